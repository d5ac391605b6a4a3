#include "protime.h"

#include "rundenzeiten.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace wellar {

ProTimeDatensatzWahl& proTimeDatensatzWahl() {
    static ProTimeDatensatzWahl wahl;
    return wahl;
}

namespace {

bool istLaufzeile(const QString& z) { return z.contains(QStringLiteral("  Finish")); }
bool istZielzeile(const QString& z) { return z.left(7) == QStringLiteral(" Finish"); }

// The lane columns of a data line turned into 9-character cells.
QString wandle(const QString& spalten) {
    QString s = spalten;
    for (qsizetype i = 1; i <= s.size(); ++i) {
        QChar& c = s[i - 1];
        if (c == QLatin1Char(' ')) c = QLatin1Char('0');
        if (i % 9 == 3) c = QLatin1Char(':');
        else if (i % 9 == 6) c = QLatin1Char(',');
        else if (i % 9 == 0) c = QLatin1Char(' ');
    }
    return s;
}

} // namespace

std::vector<ProTimeBlock> ZerlegeProTime(const Arbeitskopie& kopie, const QString& datei) {
    // Seconds have places below 60: "99:99,99" is no time.
    static const QRegularExpression zelle(QStringLiteral("^[0-9][0-9]:[0-5][0-9],[0-9][0-9]$"));
    std::vector<ProTimeBlock> out;
    for (size_t i = 0; i < kopie.size(); ++i) {
        const Dateizeile& kopf = kopie[i];
        if (!istLaufzeile(kopf.text)) continue;
        ProTimeBlock b;
        b.zeile = kopf.nr;
        const std::optional<int> wk = ganzzahl(kopf.text.mid(6, 3));
        const std::optional<int> lauf = ganzzahl(kopf.text.mid(15, 3));
        if (!wk || !lauf)
            throw Dateifehler(datei, kopf.nr, kopf.text,
                              QStringLiteral("Die ") + QLatin1String(wk ? "Lauf" : "Wettkampf") +
                                  QStringLiteral("-Nummer ist keine ganze Zahl von 0 bis 32767."));
        b.wk = *wk;
        b.lauf = *lauf;
        const qsizetype p = i + 1 < kopie.size() ? kopie[i + 1].text.indexOf(QStringLiteral(" Starter")) : -1;
        if (p < 0) throw Dateifehler(datei, kopf.nr, kopf.text, QStringLiteral("Die Spaltenzeile fehlt."));
        size_t j = i + 2;
        QString letzte;
        for (; j < kopie.size(); ++j) {
            const Dateizeile& d = kopie[j];
            if (d.text.trimmed().isEmpty() || istLaufzeile(d.text)) break;
            if (istZielzeile(d.text)) continue;
            const QString roh = d.text.left(p);
            letzte = roh;
            const QString s = wandle(roh);
            std::vector<QString> reihe;
            for (qsizetype k = 0; s.size() - k >= 8;) {
                const QString c = s.mid(k, 8);
                k += 8;
                if (k < s.size() && s.at(k) == QLatin1Char(' ')) ++k;
                if (!zelle.match(c).hasMatch())
                    throw Dateifehler(datei, d.nr, d.text,
                                      QStringLiteral("Die Spalte der Bahn ") + QString::number(reihe.size() + 1) +
                                          QStringLiteral(" enthält keine Zeit."));
                QString zeit = c;
                if (zeit.at(0) == QLatin1Char('0')) zeit[0] = QLatin1Char(' ');
                reihe.push_back(zeit == kLeereZeit ? QString() : zeit);
            }
            b.reihen.push_back(std::move(reihe));
        }
        b.listenzeile = aufgefuellt(QString::number(b.wk), 3, QLatin1Char(' ')) + QLatin1Char('-') +
                        aufgefuellt(QString::number(b.lauf), 3, QLatin1Char(' ')) + QStringLiteral("  ") + letzte;
        out.push_back(std::move(b));
        i = j - 1;
    }
    return out;
}

namespace {

// Lane of cell j (from 1) by the double-occupancy choice.
int bahnVonZelle(int j, int dopp, int bahnen) {
    switch (dopp) {
    case 1: return 2 * j - 1;
    case 2: return 2 * j;
    case 3: return j <= bahnen ? 2 * j - 1 : 2 * (j - bahnen);
    default: return j;
    }
}

QString bahnText(int lane, bool doppel) {
    if (!doppel) return QString::number(lane);
    return QString::number(int(double(lane) / 2.0 - 0.1) + 1) + (lane % 2 == 1 ? QStringLiteral("a") : QStringLiteral("b"));
}

void schreibeProTimeZeit(Zielwettkampf& z, int q, int lane, const QString& zeit, int r) {
    if (z.belegt(q)) return;
    const int e = z.eintrag(q, lane);
    if (!z.vorhanden(e)) return;
    const int Z = z.zwischenzeiten;
    if (z.teilnehmer == 0) {
        const Meldesatz gelesen = z.meldung(e);
        Meldesatz m = gelesen;
        if (m.Status == 'Z') return;
        if (r > Z) {
            m.Endzeit.set(zeit);
            m.Status = 'A';
        } else if (r >= 1 && r <= 30) {
            m.ZZeit[size_t(r - 1)].set(zeit);
        }
        z.schreibe(e, gelesen, m);
        return;
    }
    const int nr = int(double(r) / double(Z + 1) - 0.005) + 1;
    const int k = r - (nr - 1) * (Z + 1);
    if (k < 1 || k > 31) return;
    const Staffelmeldung gelesen = z.staffelmeldung(e);
    if (gelesen.meldung.Status == 'Z') return;
    Staffelmeldung neu = gelesen;
    const bool endzeit = r == z.teilnehmer * (Z + 1);
    if (endzeit) {
        neu.meldung.Endzeit.set(zeit);
        neu.meldung.Status = 'A';
    }
    if (nr < 1 || nr > int(neu.beine.size())) {
        // A relay without member records takes the file's final time all the same.
        if (endzeit) z.schreibe(e, gelesen.meldung, neu.meldung);
        return;
    }
    neu.beine[size_t(nr - 1)].Zeiten[size_t(k - 1)].set(zeit);
    z.schreibe(e, gelesen, neu);
}

} // namespace

void ProTimeLeser::uebernimm(Autozeitlauf& lauf) {
    const Autozeitoptionen& o = lauf.optionen;
    const QString pfad = joinPath(o.quelle, kProTimeErgebnisdatei);
    const std::optional<QByteArray> inhalt = liesZeitdatei(pfad);
    if (!inhalt) return;
    std::vector<ProTimeBlock> bloecke;
    try {
        bloecke = ZerlegeProTime(ErstelleArbeitskopie(*inhalt, o.anlage), pfad);
    } catch (const Dateifehler& f) {
        zeigeFehler(f.meldung());
        zeigeAbgebrochen();
        return;
    }

    int wk = o.wk, erster = o.vonLauf, letzter = o.bisLauf;
    if (o.proTimeZeiten) {
        QStringList zeilen;
        for (const ProTimeBlock& b : bloecke) zeilen << b.listenzeile;
        const QStringList texte = laufTexteVon(lauf.meet, o.wk);
        const QString laufText = o.vonLauf >= 1 && o.vonLauf <= texte.size() ? texte[o.vonLauf - 1] : QString();
        const QString hinweis = QStringLiteral("für den einzulesenden WK ") + o.wkNrAlpha.trimmed() +
                                QStringLiteral(" Lauf ") + laufText.trimmed() + QStringLiteral(" aus:");
        const ProTimeDatensatzWahl& wahl = proTimeDatensatzWahl();
        const int i = wahl ? wahl(zeilen, hinweis) : -1;
        if (i < 0 || i >= int(bloecke.size())) {
            zeigeAbgebrochen();
            return;
        }
        const ProTimeBlock& b = bloecke[size_t(i)];
        if (b.wk != o.wk || b.lauf != o.vonLauf) {
            const int antwort = ZeigeMeldung(
                QStringLiteral("Ziel-Lauf:        WK ") + o.wkNrAlpha + QStringLiteral("   Lauf ") +
                    QString::number(o.vonLauf) + QStringLiteral("\nDatei-Code:        WK ") + QString::number(b.wk) +
                    QStringLiteral("   Lauf ") + QString::number(b.lauf) + QStringLiteral("\n\nDaten übernehmen ?"),
                2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false);
            if (antwort != mrJa) {
                zeigeAbgebrochen();
                return;
            }
            wk = b.wk;
            erster = letzter = b.lauf;
        }
    }
    auto gewollt = [&](const ProTimeBlock& b) { return b.wk == wk && b.lauf >= erster && b.lauf <= letzter; };
    auto ziellauf = [&](const ProTimeBlock& b) { return o.proTimeZeiten ? o.vonLauf : b.lauf; };

    const Laufsperren sperren(lauf.meet, o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
    Zielwettkampf z(lauf.meet, o, &sperren);
    const int dopp = z.doppel ? o.doppelbelegung : -1;

    // Check: the lanes of each wanted block's last data line.
    Fehlersammlung f;
    z.meldeBelegte(f);
    for (const ProTimeBlock& b : bloecke) {
        if (!gewollt(b) || b.reihen.empty()) continue;
        const int q = ziellauf(b);
        std::vector<int> bahnen;
        const std::vector<QString>& reihe = b.reihen.back();
        for (int j = 1; j <= int(reihe.size()); ++j)
            if (!reihe[size_t(j - 1)].isEmpty()) bahnen.push_back(bahnVonZelle(j, dopp, z.bahnen));
        std::sort(bahnen.begin(), bahnen.end());
        const QString ort = QStringLiteral(" Lauf ") + QString::number(q) + QStringLiteral("\tBahn ");
        for (int l : bahnen)
            if (l > z.L) f.neu(ort + bahnText(l, z.doppel) + QStringLiteral("\tBahn-Nr. ist zu hoch"));
        for (int l : bahnen) {
            if (l > z.L) continue;
            const int e = z.eintrag(q, l);
            if (e == 0)
                f.neu(ort + bahnText(l, z.doppel) + QStringLiteral("\tBahn ist leer"));
            else if (!z.vorhanden(e))
                f.neu(ort + bahnText(l, z.doppel) + QStringLiteral("\tMeldung nicht gefunden"));
            else if (z.meldung(e).Status == 'Z')
                f.neu(ort + bahnText(l, z.doppel) + QStringLiteral("\tAbmeldung"));
        }
    }
    if (f.fehler && !lauf.fehler.uebrigeZeitenEinlesen(f.zeilen)) {
        zeigeAbgebrochen();
        return;
    }

    // Import: no clearing; every cell with a time is written.
    const int grenze = z.teilnehmer > 0 ? z.teilnehmer * (z.zwischenzeiten + 1) : z.zwischenzeiten + 1;
    for (const ProTimeBlock& b : bloecke) {
        if (!gewollt(b)) continue;
        const int q = ziellauf(b);
        for (int r = 1; r <= int(b.reihen.size()) && r <= grenze; ++r) {
            const std::vector<QString>& reihe = b.reihen[size_t(r - 1)];
            for (int j = 1; j <= int(reihe.size()); ++j) {
                const QString& zeit = reihe[size_t(j - 1)];
                const int l = bahnVonZelle(j, dopp, z.bahnen);
                if (!zeit.isEmpty() && l <= z.L) schreibeProTimeZeit(z, q, l, zeit, r);
            }
        }
    }
    zeigeBeendet(3);
}

} // namespace wellar
