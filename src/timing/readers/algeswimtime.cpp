#include "algeswimtime.h"

#include "rundenzeiten.h"

#include "hinweis.h"
#include "meet.h"
#include "zeiten.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace wellar {

QString algeMaske(int veranID, const QString& wkText, const QString& laufText) {
    const QString kern = aufgefuellt(QString::number(veranID), 3) + QLatin1Char('-') + aufgefuellt(wkText, 3) +
                         QLatin1Char('-') + aufgefuellt(laufText, 2);
    return kern.left(12) + QStringLiteral("*.*");
}

QString algeDatei(const QStringList& namen) {
    QString gewaehlt, bester;
    for (const QString& pfad : namen) {
        const QString name = QFileInfo(pfad).fileName();
        if (gewaehlt.isEmpty() || QString::compare(name, bester, Qt::CaseSensitive) > 0) {
            gewaehlt = pfad;
            bester = name;
        }
    }
    return gewaehlt;
}

std::optional<QString> algeZeit(const QString& feld) {
    QString t = feld.trimmed().left(10);
    if (t.isEmpty()) return QString(kLeereZeit);
    if (t.size() >= 3) t[t.size() - 3] = QLatin1Char('.');
    bool ok = false;
    const double sekunden = t.toDouble(&ok);
    // 100 minutes and more do not fit the 8-character time: no time, never a cut one.
    if (!ok || !std::isfinite(sekunden) || sekunden < 0 || sekunden >= 6000.0) return std::nullopt;
    return SecondsToTimeText(sekunden, Zeitform::Minuten).left(10).right(8);
}

std::vector<Algezeile> ZerlegeAlgeDatei(const Arbeitskopie& kopie, const QString& datei) {
    std::vector<Algezeile> out;
    bool kopf = false;
    int n = 0;
    for (const Dateizeile& dz : kopie) {
        QString z = dz.text;
        while (z.startsWith(QLatin1Char(' '))) z.remove(0, 1);
        while (z.endsWith(QLatin1Char(' '))) z.chop(1);
        if (z.isEmpty() || z.at(0).unicode() < 32) continue;
        if (!kopf) {
            kopf = true;
            continue;
        }
        if (z.contains(QStringLiteral("Alge-Timing"))) continue;
        Algezeile a;
        a.zeile = dz.nr;
        a.bahn = ++n;
        a.text = z;
        const qsizetype p = z.indexOf(QLatin1Char(';'));
        const std::optional<int> nummer = ganzzahl(p < 0 ? QString() : z.left(p).left(10));
        if (!nummer) throw Dateifehler(datei, dz.nr, z, QStringLiteral("Das erste Feld ist keine ganze Zahl von 0 bis 32767."));
        a.nummer = *nummer;
        QString rest = p < 0 ? QString() : z.mid(p + 1);
        // Only fields closed by ';' are times.
        for (qsizetype q = rest.indexOf(QLatin1Char(';')); q >= 0; q = rest.indexOf(QLatin1Char(';'))) {
            const std::optional<QString> zeit = algeZeit(rest.left(q));
            if (!zeit)
                throw Dateifehler(datei, dz.nr, z,
                                  QStringLiteral("Das Feld ") + QString::number(a.zeiten.size() + 2) +
                                      QStringLiteral(" enthält keine Zeit."));
            a.zeiten << *zeit;
            rest.remove(0, q + 1);
        }
        out.push_back(a);
    }
    return out;
}

namespace {

struct Algelauf {
    int lauf = 0;
    QString laufText;
    QString datei;
    std::vector<Algezeile> zeilen;
};

int hundertstel(const QString& zeit) { return int(std::nearbyint(TimeTextToSeconds(zeit, Zeitform::Minuten) * 100.0)); }

bool uebernimmAlgeLauf(Autozeitlauf& lauf, const Laufsperren& sperren, const Algelauf& d, Fehlersammlung& f) {
    Autozeitoptionen o = lauf.optionen;
    o.vonLauf = o.bisLauf = d.lauf;
    Zielwettkampf z(lauf.meet, o, &sperren);
    const QString laufText = QStringLiteral(" Lauf ") + QString::number(d.lauf);

    bool neu = false;
    if (z.belegt(d.lauf)) {
        f.neu(laufText + QStringLiteral("\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet"));
        neu = true;
    }
    for (const Algezeile& a : d.zeilen) {
        if (a.nummer == 0 || z.doppel) continue;
        const QString ort = laufText + QStringLiteral("\t Bahn ") + QString::number(a.bahn) + QLatin1Char('\t');
        QString grund;
        if (a.bahn > z.L) {
            grund = QStringLiteral("Bahn-Nr. ist zu hoch");
        } else {
            grund = platzFehler(z, d.lauf, a.bahn);
        }
        if (grund.isEmpty()) continue;
        f.neu(ort + grund);
        neu = true;
    }
    if (neu && !lauf.fehler.uebrigeZeitenEinlesen(f.zeilen)) return false;

    z.loescheLauf(d.lauf, -1, true);
    const int S = o.Strecke[31];
    for (const Algezeile& a : d.zeilen) {
        if (a.bahn > z.L || a.nummer < 1) continue;
        const int e = z.eintrag(d.lauf, a.bahn);
        if (!z.vorhanden(e) || z.meldung(e).Status == 'Z') continue;
        const int c = int(a.zeiten.size());
        // The backup watch is compared only where a line has four times or more.
        if (o.backupAbgleich && c >= 4) {
            const int x = hundertstel(a.zeiten[c - 4]);
            const int y = hundertstel(a.zeiten[c - 2]);
            if (x > 0 && y > 0 && std::abs(x - y) > 20)
                ZeigeMeldung(QStringLiteral("Große Abweichung einer Backup-Zeit !\n\nBitte kontrollieren Sie:\nLauf ") +
                                 QString::number(d.lauf) + QStringLiteral("        Bahn ") + QString::number(a.bahn),
                             1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        }
        if (c == 0) continue;
        if (z.teilnehmer == 0) {
            for (int p = 1; p <= c; ++p) z.SchreibeEinzelZeit(d.lauf, a.bahn, p, a.zeiten[p - 1]);
            continue;
        }
        for (int m = 1; m <= z.teilnehmer; ++m) {
            if (o.jederZweiteStaffelteilnehmer && m % 2 == 1) continue;
            const int g = o.jederZweiteStaffelteilnehmer ? m / 2 : m;
            for (int q = 1; q <= S; ++q) {
                const int pos = (g - 1) * S + q;
                if (pos > c) {
                    ZeigeMeldung(QStringLiteral("Es sind nicht genügend Zeiten vorhanden."), 1, 1, skOK, 0, 0, 0, 'E', 3,
                                 mrOK, false);
                    break;
                }
                z.SchreibeStaffelZeit(d.lauf, a.bahn, m, q, a.zeiten[pos - 1]);
            }
        }
    }
    return true;
}

} // namespace

void AlgeLeser::uebernimm(Autozeitlauf& lauf) {
    const Autozeitoptionen& o = lauf.optionen;
    lauf.gedaechtnis.CheckBackupAbgleich = o.backupAbgleich;
    const WkTitelSatz satz = lauf.meet.wkTitelDatei().read(o.wk);
    if (satz.Staffelteilnehmer > 0 && o.Strecke[31] <= 0) {
        zeigeFehler(kStaffelOhneAbschnittszeit);
        return;
    }
    // Every heat file of the range is read before the first heat is touched.
    const std::optional<std::vector<Algelauf>> laeufe = liesLaufdateien<Algelauf>(
        lauf.meet, o,
        [&](const Algelauf& d) {
            return algeDatei(dateienNachMaske(o.quelle, algeMaske(o.veranID, o.wkNrAlpha, d.laufText)));
        },
        [&](Algelauf& d, const QByteArray& inhalt) {
            d.zeilen = ZerlegeAlgeDatei(ErstelleArbeitskopie(inhalt, o.anlage), d.datei);
        });
    if (!laeufe) return;
    const Laufsperren sperren(lauf.meet, o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
    Fehlersammlung f;
    for (const Algelauf& d : *laeufe) {
        if (d.datei.isEmpty()) {
            zeigeKeineLaufdatei(o, d.laufText);
            continue;
        }
        const QString kopf = QStringLiteral("\nDie Übernahme der Endzeiten\n\nfür Lauf ") + QString::number(d.lauf);
        if (uebernimmAlgeLauf(lauf, sperren, d, f))
            ZeigeMeldung(kopf + QStringLiteral("\n\nist beendet !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        else
            ZeigeMeldung(kopf + QStringLiteral("\n\nwurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    }
}

} // namespace wellar
