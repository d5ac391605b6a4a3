#include "staffelpruefung.h"

#include "meldungsbestand.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "verbandscode.h"
#include "wktitel.h"

#include "print/druckauftrag.h"

#include <QFileInfo>

#include <algorithm>

namespace wellar {

namespace {

bool platzhalter(const Namensatz& n) {
    const QString punkte(20, QLatin1Char('.'));
    return n.Familienname.text() == punkte && n.Vorname.text() == punkte && n.Jahrgang.text() == QStringLiteral("....") &&
           char(n.Geschlecht) == '.';
}

bool statusGeprueft(int version, char status) {
    if (version == kFehlendeTeilnehmer) return status == ' ';
    return status == ' ' || status == 'A' || status == 'D' || status == 'F' || status == 'U' || status == 'k';
}

QByteArray gross(const QString& s) {
    QByteArray b = toCp1252(s);
    for (char& c : b)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return b;
}

QByteArray vereinsSchluessel(const StaffelBefund& b) { return toCp1252(b.langname.left(40) + b.sg.left(4)); }

QString vereinsText(const StaffelBefund& b, bool sg) {
    QString t = TrimBlanks(b.langname);
    if (sg) t += QLatin1Char(' ') + TrimBlanks(b.sg);
    return t;
}

} // namespace

std::vector<StaffelBefund> sammleStaffelBefunde(const Meet& meet, const StaffelPruefOptionen& o) {
    std::vector<StaffelBefund> befunde;
    const std::vector<WkTitelSatz> titel = meet.wkTitelDatei().readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    // Record 0 stands for "none" (a leg without a swimmer, a team without a club).
    const auto name = [&](int n) { return n > 0 ? namen.satz(n) : Namensatz{}; };
    const auto verein = [&](int n) { return n > 0 ? vereine.satz(n) : Vereinssatz{}; };
    for (int e = std::max(1, o.vonWk); e <= o.bisWk && size_t(e) < titel.size(); ++e) {
        const WkTitelSatz& wk = titel[size_t(e)];
        const int anzahl = wk.Staffelteilnehmer;
        if (anzahl <= 0) continue;
        if (o.version == kMixedPruefung && char(wk.Geschlecht) != 'X') continue;
        const Staffelbeine legs(meet, e, anzahl);
        // Regular entries first, then the swim-off entries.
        for (const Meldungseintrag& eintrag : meldungenDesWettkampfs(meet, e)) {
            const Meldesatz& m = eintrag.daten;
            if (!statusGeprueft(o.version, char(m.Status))) continue;
            int frauen = 0, maenner = 0, divers = 0;
            const std::vector<Staffelsatz> beine = legs.von(m);
            // A relay without member records lacks every member.
            bool leer = int(beine.size()) < anzahl;
            for (const Staffelsatz& bein : beine) {
                const Namensatz s = name(bein.Name);
                const char g = char(s.Geschlecht);
                if (g == 'W') ++frauen;
                else if (g == 'M') ++maenner;
                else if (g == 'D') ++divers;
                if (bein.Name == 0 || platzhalter(s)) leer = true;
            }
            bool markiert = false;
            if (o.version == kMixedPruefung)
                markiert = frauen < o.wMin || frauen > o.wMax || maenner < o.mMin || maenner > o.mMax ||
                           frauen + maenner + divers != anzahl;
            else
                markiert = leer;
            if (!markiert) continue;
            const Namensatz team = name(m.Name);
            const Vereinssatz v = verein(team.Verein);
            StaffelBefund b;
            b.langname = v.Langname.text().left(40);
            b.sg = v.SGSchluessel.text();
            b.ort = v.Vereinsort.text();
            b.verband = v.Verband.text();
            b.wk = e;
            b.nachschwimmer = bool(m.Nachschwimmer);
            b.satz = int(eintrag.satz);
            b.team = team.Familienname.text();
            befunde.push_back(b);
        }
    }
    return befunde;
}

void sortiereStaffelBefunde(std::vector<StaffelBefund>& b, const StaffelPruefOptionen& o) {
    std::stable_sort(b.begin(), b.end(), [&o](const StaffelBefund& x, const StaffelBefund& y) {
        if (o.sortierung == 0) {
            if (x.wk != y.wk) return x.wk < y.wk;
            return vereinsSchluessel(x) < vereinsSchluessel(y);
        }
        if (o.nachVerband && gross(x.verband) != gross(y.verband)) return gross(x.verband) < gross(y.verband);
        if (o.nachOrt && gross(x.ort) != gross(y.ort)) return gross(x.ort) < gross(y.ort);
        if (vereinsSchluessel(x) != vereinsSchluessel(y)) return vereinsSchluessel(x) < vereinsSchluessel(y);
        return x.wk < y.wk;
    });
}

bool druckeStaffelPruefung(Druckauftraege& auftraege, const Meet& meet, const StaffelPruefOptionen& o,
                           const std::vector<StaffelBefund>& befunde) {
    const bool mixed = o.version == kMixedPruefung;
    const QString titel = mixed ? QStringLiteral("\"Geschlecht\"-Fehler bei den mixed-Staffeln") : QStringLiteral("fehlende Staffelteilnehmer");
    Druckkit& k = auftraege.kit();
    Meet& m = k.meet();
    // Every page head shows the date of the last event; the event record in use is
    // put back afterwards, also when the job does not start.
    struct Zurueck {
        Meet& m;
        WkTitelSatz wk;
        ~Zurueck() { m.puffer().wk = wk; }
    } zurueck{m, m.puffer().wk};
    const std::vector<WkTitelSatz> alleWk = meet.wkTitelDatei().readAll();
    const WkTitelSatz letzter = alleWk.size() > 1 ? alleWk.back() : WkTitelSatz{};
    m.puffer().wk = letzter;
    k.ladeVeranstaltung();
    if (!auftraege.beginneAusdruck(mixed ? QStringLiteral("Prüfung mixed-Staffeln") : QStringLiteral("fehlende Staffelteilnehmer"), 1))
        return false;
    k.ResetPrintFont();
    const QString bereich = QStringLiteral("WK ") + TrimBlanks(o.vonText) + QStringLiteral("  -  WK ") + TrimBlanks(o.bisText);
    const QString kriterium = QStringLiteral("Kriterium:     weibl.: %1 - %2     männl.: %3 - %4").arg(o.wMin).arg(o.wMax).arg(o.mMin).arg(o.mMax);
    int y = 120;
    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    k.SetFontUnderlineOn();
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(1200, y, titel);
    y += 80;
    k.PrintText(1200, y, bereich);
    if (mixed) {
        y += 80;
        k.PrintText(1200, y, kriterium);
    }
    k.SetFontSizeNormal();
    k.SetFontBoldOff();
    k.SetFontUnderlineOff();
    y += 120;
    k.SetTextAlign(Textausrichtung::Links);
    y += 45;
    bool grau = true;  // toggled before the first group, which is plain
    QString gruppe;
    bool ersteZeile = true;
    for (const StaffelBefund& b : befunde) {
        if (y > k.AdjustBottomY(2960)) {
            m.puffer().wk = letzter;
            k.StartNewPage();
            y = 120;
            k.SetFontBoldOn();
            k.SetFontUnderlineOn();
            k.SetFontHeight(50);
            k.SetTextAlign(Textausrichtung::Mitte);
            k.PrintText(1200, y, titel + QStringLiteral("     (Fortsetzung)"));
            y += 50;
            k.PrintText(1200, y, bereich);
            if (mixed) {
                y += 50;
                k.PrintText(1200, y, kriterium);
            }
            y += 75;
            k.SetFontHeight(45);
            k.SetFontBoldOff();
            k.SetFontUnderlineOff();
            k.SetTextAlign(Textausrichtung::Links);
            y += 45;
        }
        const WkTitelSatz wk = b.wk > 0 ? satzAus(alleWk, b.wk, meet.wkTitelDatei().path()) : WkTitelSatz{};
        const QString team = TrimBlanks(b.team);
        const QString club = vereinsText(b, o.sgSchluessel);
        QString wkText = QStringLiteral("WK ") + TrimBlanks(wk.WkNrAlpha.text());
        if (b.nachschwimmer) wkText += QStringLiteral(" (N)");
        const QString schluessel = o.sortierung == 0 ? QString::number(b.wk) : club;
        if (ersteZeile || schluessel != gruppe) grau = !grau;
        ersteZeile = false;
        gruppe = schluessel;
        if (Druckflaeche* f = k.PrintHandle(); f && grau) {
            const QColor farbe(216, 216, 216);
            f->setzeStift(farbe, 0);
            f->setzeFuellung(farbe);
            k.PrintRectangle(80, y - 5, 2300, y + 55);
            f->setzeStift(Qt::black, k.PageToDeviceX(3));
            f->setzeFuellung(std::nullopt);
        }
        if (o.sortierung == 0) {
            k.PrintText(300, y, wkText);
            k.PrintText(600, y, team);
            k.PrintText(1200, y, club);
        } else {
            if (o.nachVerband) k.PrintText(300, y, GetNationOrAssociation(b.verband, true));
            k.PrintText(500, y, club);
            k.PrintText(1500, y, wkText);
            k.PrintText(1800, y, team);
        }
        y += 60;
        if (auftraege.abgebrochen()) return false;
    }
    k.PrintText(150, y + 30, QStringLiteral("-----  Ende der Liste  -----"));
    return auftraege.beendeAusdruck();
}

bool StaffelPruefung(Druckauftraege& auftraege, const Meet& meet, const StaffelPruefOptionen& o) {
    std::vector<StaffelBefund> b = sammleStaffelBefunde(meet, o);
    sortiereStaffelBefunde(b, o);
    return druckeStaffelPruefung(auftraege, meet, o, b);
}

} // namespace wellar
