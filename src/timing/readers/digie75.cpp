#include "digie75.h"

#include "rundenzeiten.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "wktitel.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace wellar {

QString digiDateiname(const QString& wkText, const QString& laufText) {
    return QStringLiteral("W") + aufgefuellt(wkText, 3) + QStringLiteral("L") + aufgefuellt(laufText, 3) +
           QStringLiteral(".TXT");
}

std::optional<QString> digiZeit(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)[.,](\\d\\d)$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // Minutes and seconds have places below 60: "00:01:75.00" is no time.
    if (m.captured(2).toInt() > 59 || m.captured(3).toInt() > 59) return std::nullopt;
    const int minuten = m.captured(1).toInt() * 60 + m.captured(2).toInt();
    // Longer than 99 minutes does not fit the 8-character time: refused, never
    // taken as "no time" (the lane would end without its final time).
    if (minuten > 99) return std::nullopt;
    return QString::number(minuten).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(':') + m.captured(3) +
           QLatin1Char(',') + m.captured(4);
}

std::vector<Digizeile> ZerlegeDigiDatei(const Arbeitskopie& kopie, int dopp, const QString& datei) {
    std::vector<Digizeile> out;
    for (size_t i = 1; i < kopie.size(); ++i) {
        QString z = kopie[i].text;
        z.replace(QLatin1Char('\t'), QLatin1Char(';'));
        z.remove(QLatin1Char(' '));
        if (z.isEmpty() || z.at(0).unicode() < 32) continue;
        const QStringList felder = z.split(QLatin1Char(';'));
        auto fehler = [&](const QString& grund) { return Dateifehler(datei, kopie[i].nr, kopie[i].text, grund); };
        if (felder.size() < 5) throw fehler(QStringLiteral("Es fehlen Spalten."));
        Digizeile d;
        d.zeile = kopie[i].nr;
        const std::optional<int> bahn = ganzzahl(felder[0]);
        const std::optional<int> nummer = ganzzahl(felder[3]);
        if (!bahn) throw fehler(QStringLiteral("Die Spalte Lane enthält keine ganze Zahl von 0 bis 32767."));
        if (!nummer) throw fehler(QStringLiteral("Die Spalte Lap# enthält keine ganze Zahl von 0 bis 32767."));
        const std::optional<QString> zeit = digiZeit(felder[4]);
        if (!zeit) throw fehler(QStringLiteral("Die Spalte Lap Time enthält keine Zeit bis 99:59,99."));
        // Lane 0 stays no lane whatever the double-occupancy choice.
        d.bahn = *bahn;
        if (d.bahn > 0 && dopp == 1) d.bahn = 2 * d.bahn - 1;
        else if (d.bahn > 0 && dopp == 2) d.bahn = 2 * d.bahn;
        d.nummer = *nummer;
        d.zeit = *zeit;
        out.push_back(d);
    }
    return out;
}

namespace {

struct Digilauf {
    int lauf = 0;
    QString laufText;
    QString name;
    bool fehlt = false;
    std::vector<Digizeile> zeilen;
};

// Check and import of one heat; false when the user stopped at the error list.
bool uebernimmDigiLauf(Autozeitlauf& lauf, const Laufsperren& sperren, const Digilauf& d) {
    const Autozeitoptionen& o = lauf.optionen;
    Zielwettkampf z(lauf.meet, o, &sperren);
    const int n = o.Strecke[31];
    const int dopp = z.doppel ? o.doppelbelegung : -1;
    const int hoechste = z.teilnehmer > 0 ? n * z.teilnehmer : n;
    const QString laufText = QStringLiteral(" Lauf ") + d.laufText;

    Fehlersammlung f;
    if (z.belegt(d.lauf)) f.neu(laufText + QStringLiteral("\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet"));
    for (const Digizeile& s : d.zeilen) {
        const QString ort =
            laufText + QStringLiteral("\tBahn ") + QString::number(ToDisplayedLane(lauf.meet, s.bahn)) + QLatin1Char('\t');
        if (d.lauf > z.H) {
            f.neu(laufText + QStringLiteral("\t\tLauf-Nr. ist zu hoch"));
        } else if (s.bahn == 0) {
            continue;
        } else if (s.bahn < 0 || s.bahn > z.L) {
            f.neu(ort + QStringLiteral("Bahn-Nr. ist zu hoch"));
        } else if (s.nummer > hoechste) {
            f.neu(ort + QStringLiteral("\" ") + QString::number(s.nummer) + QStringLiteral(". Zeit \"  ist zu viel"));
        } else {
            const int e = z.eintrag(d.lauf, s.bahn);
            if (e == 0)
                f.neu(ort + QStringLiteral("Bahn ist leer"));
            else if (!z.vorhanden(e))
                f.neu(ort + QStringLiteral("Meldung nicht gefunden"));
            else if (z.meldung(e).Status == 'Z')
                f.neu(ort + QStringLiteral("Abmeldung"));
        }
    }
    if (f.fehler && !lauf.fehler.uebrigeZeitenEinlesen(f.zeilen)) return false;

    // Each heat is cleared only once its own check has passed.
    z.loescheLauf(d.lauf, dopp, false);
    if (d.lauf > z.H) return true;
    for (const Digizeile& s : d.zeilen) {
        if (s.bahn < 1 || s.bahn > z.L || s.nummer < 1 || s.nummer > hoechste) continue;
        if (z.teilnehmer == 0) {
            if (!z.ZeitNichtZugeordnet(s.nummer)) z.SchreibeEinzelZeit(d.lauf, s.bahn, s.nummer, s.zeit);
            continue;
        }
        const int m = staffelMitglied(s.nummer, n);
        const int k = s.nummer - (m - 1) * n;
        if (!z.ZeitNichtZugeordnet(k)) z.SchreibeStaffelZeit(d.lauf, s.bahn, m, k, s.zeit);
    }
    return true;
}

} // namespace

void DigiE75Leser::uebernimm(Autozeitlauf& lauf) {
    const Autozeitoptionen& o = lauf.optionen;
    const WkTitelSatz satz = lauf.meet.wkTitelDatei().read(o.wk);
    if (satz.Staffelteilnehmer > 0 && o.Strecke[31] <= 0) {
        zeigeFehler(kStaffelOhneAbschnittszeit);
        zeigeAbgebrochen();
        return;
    }
    const QStringList texte = laufTexteVon(lauf.meet, o.wk);
    const int dopp = satz.Doppelbelegung ? o.doppelbelegung : -1;
    // Every file of the range is read before the first heat is touched; the run
    // stops at the first missing one.
    std::vector<Digilauf> laeufe;
    for (int h = o.vonLauf; h <= o.bisLauf; ++h) {
        Digilauf d;
        d.lauf = h;
        d.laufText = h >= 1 && h <= texte.size() ? texte[h - 1] : QString::number(h).rightJustified(3);
        d.name = digiDateiname(o.wkNrAlpha, d.laufText);
        const QString pfad = resolvePath(joinPath(o.quelle, d.name));
        QFile datei(pfad);
        if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
            d.fehlt = true;
            laeufe.push_back(d);
            break;
        }
        try {
            d.zeilen = ZerlegeDigiDatei(ErstelleArbeitskopie(datei.readAll(), o.anlage), dopp, pfad);
        } catch (const Dateifehler& f) {
            zeigeFehler(f.meldung());
            zeigeAbgebrochen();
            return;
        }
        laeufe.push_back(d);
    }
    const Laufsperren sperren(lauf.meet, o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
    bool weiter = true;
    for (const Digilauf& d : laeufe) {
        if (d.fehlt) {
            zeigeFehler(QStringLiteral("Die Datei \"") + d.name + QStringLiteral("\"\n\n( WK ") + o.wkNrAlpha.trimmed() +
                        QStringLiteral("   Lauf ") + d.laufText.trimmed() + QStringLiteral(" )\n\nwurde nicht gefunden."));
            weiter = false;
            break;
        }
        if (!uebernimmDigiLauf(lauf, sperren, d)) {
            weiter = false;
            break;
        }
    }
    if (weiter)
        zeigeBeendet(2);
    else
        zeigeAbgebrochen();
}

} // namespace wellar
