#include "meldezeitenausrangliste.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "wettkampf.h"

#include <QFile>

namespace wellar {

namespace {

// The stored entry time of a ranking time, or an empty text.
QString gespeicherteZeit(const QString& wert, Zeitform form) {
    const QString t = wert.trimmed();
    if (form == Zeitform::Stunden) {
        if (!IsValidTimeText(t, form)) return {};
        try {
            return FormatTimeForStorage(t.rightJustified(11, QLatin1Char(' ')), form);
        } catch (const ZeitFehler&) {
            return {};
        }
    }
    if (t.size() > 8 || !IsValidTimeText(t.rightJustified(8, QLatin1Char(' ')), form)) return {};
    return t.rightJustified(8, QLatin1Char(' '));
}

} // namespace

RanglistenZeiten leseRanglistenZeiten(const QByteArray& inhalt, int anzahlNamen, Zeitform form) {
    RanglistenZeiten r;
    for (QString zeile : fromCp1252(inhalt).split(QLatin1Char('\n'))) {
        zeile.remove(QLatin1Char('\r'));
        zeile = zeile.left(255);
        if (zeile.trimmed().isEmpty() || zeile.startsWith(QLatin1Char('K'))) continue;
        bool ok = false;
        const int satz = zeile.mid(1, 8).trimmed().toInt(&ok);
        if (!ok || satz < 1 || satz >= anzahlNamen || zeile.size() < 11) {
            ++r.ungueltig;
            continue;
        }
        const QString rest = zeile.mid(10);
        const QString wert = rest.left(rest.indexOf(QLatin1Char(';')));
        if (!wert.contains(QLatin1Char(':'))) {
            ++r.punkte;
            continue;
        }
        const QString zeit = gespeicherteZeit(wert, form);
        if (zeit.isEmpty()) {
            ++r.ungueltig;
            continue;
        }
        if (!r.zeiten.contains(satz)) r.zeiten.insert(satz, zeit);
    }
    return r;
}

MeldezeitUebernahme UebernehmeMeldezeitenAusRangliste(Meet& meet, const std::vector<int>& wettkaempfe) {
    MeldezeitUebernahme u;
    QFile datei(meet.diskPath(kRangEndlTxt));
    if (!datei.open(QIODevice::ReadOnly)) {
        zeigeFehler(QStringLiteral("Die Rangliste \"Export\\RangEndl.txt\"\nwurde nicht gefunden !\n\n"
                                   "Es wurden   k e i n e   Meldezeiten übernommen."));
        return u;
    }
    u.dateiGefunden = true;
    const QByteArray inhalt = datei.readAll();
    datei.close();

    const int anzahlNamen = int(meet.namenDatei().count());
    const RanglistenZeiten rz = leseRanglistenZeiten(inhalt, anzahlNamen, meet.zeitform());
    u.punkte = rz.punkte;
    u.ungueltig = rz.ungueltig;

    const int anzahlWk = std::min(meet.anzahlWettkaempfe(), kMaxWettkaempfe);
    for (int n : wettkaempfe) {
        if (n < 1 || n > anzahlWk) continue;
        const auto f = meet.eventFile<Meldesatz>(wkdateien::Meldung, n);
        if (!f.exists()) continue;
        const auto saetze = f.readAll();
        for (size_t i = 1; i < saetze.size(); ++i) {
            const auto z = rz.zeiten.constFind(int(saetze[i].Name));
            if (saetze[i].Name == 0 || z == rz.zeiten.cend()) continue;
            aendereSatz(f, qint64(i), [&](Satzaenderung<Meldesatz>& m) { m.feld(&Meldesatz::Meldezeit).set(*z); });
            ++u.geaendert;
        }
    }

    // The file has done its work; a failed write above leaves it for another try.
    QFile::remove(meet.diskPath(kRangEndlTxt));

    QString nachsatz;
    if (u.punkte > 0)
        nachsatz += QStringLiteral("\n\n%1 Punkte-Ergebnisse sind keine Zeiten\nund wurden nicht übernommen.").arg(u.punkte);
    if (u.ungueltig > 0)
        nachsatz += QStringLiteral("\n\n%1 Zeilen der Rangliste waren fehlerhaft\nund wurden übergangen.").arg(u.ungueltig);
    if (u.geaendert > 0) {
        ZeigeMeldung(QStringLiteral("Die Meldezeiten wurden aus der Rangliste übernommen.\n\n( %1 Meldungen )").arg(u.geaendert) +
                         nachsatz,
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    } else {
        ZeigeMeldung(QStringLiteral("Es wurden   k e i n e   Meldezeiten\naus der Rangliste übernommen !\n\n"
                                    "In den ausgewählten Wk-Nummern\nwurde kein Schwimmer der Rangliste gefunden.") +
                         nachsatz,
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    }
    return u;
}

} // namespace wellar
