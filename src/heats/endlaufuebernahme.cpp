#include "endlaufuebernahme.h"

#include "akauswahl.h"
#include "eintraege.h"
#include "endlaufloeschen.h"
#include "indexdatei.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "siegerehrung.h"
#include "wktitel.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace wellar {

QString ergebnisText(const Meldesatz& m) {
    switch (char(m.Status)) {
    case ' ': return QStringLiteral("????????");
    case 'A': {
        QString t = m.Endzeit.text();
        if (uint8_t(m.ZE) != 0) t += QStringLiteral(" ZE %1").arg(uint8_t(m.ZE));
        return t;
    }
    case 'D': return QStringLiteral("disqualifiziert");
    case 'F': return QStringLiteral("aufgegeben");
    case 'N': return QStringLiteral("nicht am Start");
    case 'U': return QStringLiteral("Zeit überschritten");
    case 'Z': return QStringLiteral("abgemeldet");
    case 'k': return QLatin1Char('(') + m.Endzeit.text() + QLatin1Char(')');
    default: return QString();
    }
}

namespace {

// Persons and clubs by number; a number beyond its file is the file error.
struct Personen {
    Satzliste<Namensatz> namen;
    Satzliste<Vereinssatz> vereine;
    explicit Personen(const Meet& meet) : namen(meet.namenDatei()), vereine(meet.vereineDatei()) {}
    Namensatz name(int n) const { return namen.satz(n); }
    QString verein(const Namensatz& n) const { return vereine.satz(n.Verein).Bezeichnung.trimmed(); }
};

QString personenTeil(const Personen& p, const Namensatz& n, bool ohneVorname) {
    const QChar tab = QLatin1Char('\t');
    return n.Familienname.trimmed() + tab + (ohneVorname ? QString() : n.Vorname.trimmed()) + tab + n.Jahrgang.text() + tab +
           p.verein(n);
}

// The row of source entry `e`, as the list shows it and the take-over finds it again.
QString protokollZeile(const Personen& p, const Meldesatz& m, int e, bool staffel) {
    return personenTeil(p, p.name(m.Name), staffel) + QLatin1Char('\t') + ergebnisText(m) + QLatin1Char('\t') +
           QString::number(e);
}

// The person columns of a ranking row for name record `nr`.
QString ranglistenPerson(const Personen& p, int nr) {
    const Namensatz n = p.name(nr);
    return personenTeil(p, n, char(n.Geschlecht) == 'S');
}

} // namespace

QStringList protokollZeilen(const Meet& meet, int event, bool nurAngetreten) {
    QStringList out;
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    const auto prot = meet.eventFile<IndexSatz>(wkdateien::Protokol, event);
    const auto mdatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    if (!prot.exists() || !mdatei.exists()) return out;
    const auto index = prot.readAll();
    const Satzliste<Meldesatz> meldungen(mdatei);
    const Personen p(meet);
    for (size_t i = 1; i < index.size(); ++i) {
        const int e = uint16_t(index[i]);
        if (e < 1) continue;
        const Meldesatz& m = meldungen.satz(e);
        if (nurAngetreten && char(m.Status) != 'A') continue;
        out << protokollZeile(p, m, e, wk.Staffelteilnehmer != 0);
    }
    return out;
}

RanglistenQuelle leseRangEndl(const Meet& meet) {
    RanglistenQuelle q;
    QFile f(meet.diskPath(QStringLiteral("Export/RangEndl.txt")));
    if (f.open(QIODevice::ReadOnly)) {
        q.dateiDa = true;
        const Personen p(meet);
        while (!f.atEnd()) {
            QByteArray roh = f.readLine();
            while (roh.endsWith('\n') || roh.endsWith('\r')) roh.chop(1);
            const QString zeile = fromCp1252(roh.left(255));
            if (zeile.isEmpty()) continue;
            if (zeile.startsWith(QLatin1Char('K'))) {
                const QString nr = QString::number(zeile.mid(1).section(QLatin1Char(';'), 0, 0).trimmed().toInt());
                if (!q.wertungen.contains(nr)) q.wertungen << nr;
                continue;
            }
            const QString nummer = zeile.mid(1, 8);
            const int name = nummer.trimmed().toInt();
            const QString wert = zeile.mid(10).section(QLatin1Char(';'), 0, 0);
            q.punkte = !wert.contains(QLatin1Char(':'));
            const QString z = ranglistenPerson(p, name) + QLatin1Char('\t') + (q.punkte ? wert : zeitAusgerichtet(wert)) +
                              QLatin1Char('\t') + nummer;
            if (!q.zeilen.contains(z)) q.zeilen << z;
        }
    }
    while (q.wertungen.size() < kMaxWertungen) q.wertungen << QStringLiteral("-1");
    return q;
}

QStringList zielZeilen(const Meet& meet, int event, bool endzeiten) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    const auto mdatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    if (!mdatei.exists()) return {};
    const auto meldungen = mdatei.readAll();
    const Personen p(meet);
    QStringList sortiert;
    for (size_t i = 1; i < meldungen.size(); ++i) {
        const Meldesatz& m = meldungen[i];
        if (m.Name == 0) continue;
        const QString zeit = endzeiten ? m.Endzeit.text() : m.Meldezeit.text();
        sortiert << zeit + QLatin1Char('\t') + personenTeil(p, p.name(m.Name), wk.Staffelteilnehmer != 0) + QLatin1Char('\t') + zeit;
    }
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QStringList out;
    for (const QString& s : sortiert) out << s.section(QLatin1Char('\t'), 1);
    return out;
}

bool setzeProtokollZurueck(const Meet& meet, int event, const std::function<void(int, int)>& nachDemLesen) {
    const auto prot = meet.eventFile<IndexSatz>(wkdateien::Protokol, event);
    if (prot.exists() && prot.count() > 1)
        ZeigeMeldung(QStringLiteral("Das Protokoll für WK ") + GetEventNumberText(meet, event) +
                         QStringLiteral(" muss komplett neu sortiert und ausgedruckt werden !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    leereIndexdatei(prot);
    RemoveCeremonyEntries(meet, 'W', event);
    const auto mdatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    if (!mdatei.exists()) return true;
    const auto alle = mdatei.readAll();
    // Place, points and ENM mark are rebuilt by the next protocol sort; the proof of the
    // compulsory time was given by hand and stays, as the sort keeps it too.
    const auto ohneSortierwerte = [](Meldesatz m) {
        for (MeldeWertung& w : m.Wertung) {
            MeldeWertung leer{};
            leer.Nachweis = w.Nachweis;
            w = leer;
        }
        return m;
    };
    QStringList abgewiesen;
    for (size_t i = 1; i < alle.size(); ++i) {
        Meldesatz gelesen = alle[i];
        Meldesatz m = ohneSortierwerte(gelesen);
        if (recordBytes(m) == recordBytes(gelesen)) continue;
        if (nachDemLesen) nachDemLesen(event, int(i));
        // A time or status another station saved since the read stays; a scoring it
        // set meanwhile is not cleared unseen.
        if (schreibeUeberGelesenes(mdatei, qint64(i), gelesen, m, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen)
            abgewiesen << benenneMeldung(meet, event, gelesen);
    }
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Wertungen nicht zurückgesetzt:\n") + abgewiesen.join(u'\n')));
    return abgewiesen.isEmpty();
}

bool UebernehmeAusgewaehlteEintraege(Meet& meet, const QStringList& zeilen, const Uebernahme& u) {
    const WkTitelSatz ziel = meet.wkTitelDatei().read(u.ziel);
    const auto quellDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, u.quelle);
    const bool quellStaffel = !u.rangliste && meet.wkTitelDatei().read(u.quelle).Staffelteilnehmer != 0;
    const Personen personen(meet);
    bool abgewiesen = false;
    // Rows whose number names another entry or person now than the list showed.
    QStringList listeGeaendert;
    QStringList nichtUebernommen;
    const auto anderer = [&](const QString& z) {
        listeGeaendert << (z.section(QLatin1Char('\t'), 0, 0) + QLatin1Char(' ') + z.section(QLatin1Char('\t'), 1, 1)).trimmed();
    };
    for (const QString& z : zeilen) {
        bool ok = false;
        const int nr = z.section(QLatin1Char('\t'), -1).trimmed().toInt(&ok);
        if (!ok) {
            ZeigeMeldung(QStringLiteral("Der ausgesuchte Eintrag kann nicht ausgewertet werden !\nÜbernahme wird abgebrochen !"), 1,
                         1, skOK, 0, 0, 0, 'E', 3, 0, true);
            return false;
        }
        if (u.rangliste) {
            // The person the row showed, never another one that holds the number now.
            if (ranglistenPerson(personen, nr) != z.section(QLatin1Char('\t'), 0, 3)) {
                anderer(z);
                continue;
            }
            const QString wert = spalte(z, 5);
            const QString zeit = wert.contains(QLatin1Char(':')) ? zeitAusgerichtet(wert) : punkteAlsZeit(wert);
            AddEntry(meet, false, u.ziel, nr, zeit, false, false, false);
            continue;
        }
        const Meldesatz s = quellDatei.read(nr);
        // The entry the row showed, as it showed it: another station may have deleted
        // it and given its record to another entry, or changed its result since.
        if (s.Name == 0 || protokollZeile(personen, s, nr, quellStaffel) != z) {
            anderer(z);
            continue;
        }
        if (!u.endzeitenBehalten) {
            AddEntry(meet, false, u.ziel, s.Name, s.Endzeit.text(), false, false, false);
            continue;
        }
        const int e = AddEntry(meet, false, u.ziel, s.Name, s.Meldezeit.text(), false, false, false);
        // A declined duplicate gives no new entry to copy the times into.
        if (e < 0) continue;
        const auto zielDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, u.ziel);
        const auto zielStaffel = meet.eventFile<Staffelsatz>(wkdateien::Staffel, u.ziel);
        // The new entry and the legs it got, read together and written back together.
        Staffelmeldung gelesen;
        gelesen.meldung = zielDatei.read(e);
        gelesen.beine = liesStaffelbeine(zielStaffel, gelesen.meldung, uint16_t(ziel.Staffelteilnehmer));
        Staffelmeldung neu = gelesen;
        Meldesatz& n = neu.meldung;
        n.Name = s.Name;
        n.Meldezeit = s.Meldezeit;
        n.Endzeit = s.Endzeit;
        n.ZE = s.ZE;
        n.Status = s.Status;
        n.ZZeit = s.ZZeit;
        n.Nachschwimmer = s.Nachschwimmer;
        n.keinePunkte = s.keinePunkte;
        if (s.TextAngaben != 0) {
            const auto quellText = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, u.quelle);
            const auto zielText = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, u.ziel);
            zielText.createIfMissing(meldetextVorlage());
            n.TextAngaben = uint16_t(zielText.append(quellText.read(s.TextAngaben)));
        }
        // The members go over the legs the new entry got; a source relay without
        // member records leaves them empty.
        if (!neu.beine.empty()) {
            const int quellBeine = uint16_t(meet.wkTitelDatei().read(u.quelle).Staffelteilnehmer);
            const std::vector<Staffelsatz> beine =
                liesStaffelbeine(meet.eventFile<Staffelsatz>(wkdateien::Staffel, u.quelle), s, quellBeine);
            for (size_t i = 0; i < std::min(beine.size(), neu.beine.size()); ++i) {
                const U16 satzNr = neu.beine[i].SatzNr;
                neu.beine[i] = beine[i];
                neu.beine[i].SatzNr = satzNr;
            }
        }
        if (u.nachDemLesen) u.nachDemLesen(u.ziel, e);
        // The new entry and its members only over what was read: another station may
        // already have given it a heat, a time or a proof, or its legs a swimmer.
        // Refused, neither is written and the source is kept too.
        if (schreibeStaffelmeldungUeberGelesenes(meet, zielDatei, u.ziel, e, zielStaffel, gelesen, neu) ==
            Rueckschrieb::Abgewiesen) {
            abgewiesen = true;
            nichtUebernommen << benenneMeldung(meet, u.quelle, s);
            continue;
        }
        if (u.quelleLoeschen) {
            Meldesatz leer = quellDatei.read(0);
            leer.SatzNr = uint16_t(nr);
            Meldesatz quelle = s;
            if (u.nachDemLesen) u.nachDemLesen(u.quelle, nr);
            if (schreibeUeberGelesenesRaw(quellDatei, nr, recordBytes(quelle), recordBytes(leer), aufbauGeleerteMeldung()).art ==
                Rueckschrieb::Abgewiesen) {
                abgewiesen = true;
                nichtUebernommen << benenneMeldung(meet, u.quelle, s) + QStringLiteral(" (übernommen, aber hier nicht gelöscht)");
                continue;
            }
            // The source start list must not name the emptied record any more.
            entferneAusIndexdateien(meet, u.quelle, nr);
        }
    }
    if (!listeGeaendert.isEmpty() || abgewiesen) {
        QString text;
        if (!listeGeaendert.isEmpty())
            text = QStringLiteral("Die Liste wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\nNicht übernommen:\n") +
                   listeGeaendert.join(QLatin1Char('\n'));
        if (abgewiesen)
            text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                    textSatzInzwischenGeaendert(QStringLiteral("Nicht übernommen:\n") + nichtUebernommen.join(u'\n'));
        zeigeFehler(text);
        abgewiesen = true;
    }
    if (!setzeProtokollZurueck(meet, u.ziel, u.nachDemLesen)) abgewiesen = true;
    if (u.quelleLoeschen && u.quelle != u.ziel && !setzeProtokollZurueck(meet, u.quelle, u.nachDemLesen)) abgewiesen = true;
    // A refusal told above is no success.
    if (!abgewiesen)
        ZeigeMeldung(QStringLiteral("Die Übernahme der ausgewählten Teilnehmer wurde erfolgreich beendet !"), 1, 1, skOK, 0, 0, 0,
                     'I', 2, 0, true);
    return true;
}

} // namespace wellar

namespace wellar {

RanglisteFuerEndlauf& ranglisteFuerEndlauf() {
    static RanglisteFuerEndlauf haken;
    return haken;
}

} // namespace wellar
