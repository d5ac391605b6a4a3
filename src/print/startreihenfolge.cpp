#include "startreihenfolge.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "meetverweise.h"
#include "personen.h"
#include "recordfile.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"
#include "zwischenstrecken.h"

#include <cmath>

namespace wellar {

namespace {

// Boxes per line, n = 1 .. 30; a relay member differs only at 16, 21 and 26.
const std::vector<int> kMuster[31] = {
    {},
    {2}, {3}, {4}, {5},
    {3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5},
    {5, 3, 3}, {4, 4, 4}, {5, 4, 4}, {5, 5, 4}, {5, 5, 5},
    {5, 5, 3, 3}, {5, 4, 4, 4}, {5, 5, 4, 4}, {5, 5, 5, 4}, {5, 5, 5, 5},
    {5, 5, 5, 3, 3}, {5, 5, 4, 4, 4}, {5, 5, 5, 4, 4}, {5, 5, 5, 5, 4}, {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 3, 3}, {5, 5, 5, 4, 4, 4}, {5, 5, 5, 5, 4, 4}, {5, 5, 5, 5, 5, 4}, {5, 5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5, 3, 3},
};

const QColor kSchattierung(216, 216, 216);
const QColor kRot(255, 0, 0);

bool wettkampfArtGewaehlt(int art, int staffelteilnehmer) {
    if (art == 1) return staffelteilnehmer < 2;
    if (art == 2) return staffelteilnehmer > 1;
    return true;
}

int plaetzeVon(const WkTitelSatz& wk) { return int(uint8_t(wk.Bahnen)) * (bool(wk.Doppelbelegung) ? 2 : 1); }

QString positionsText(const Meet& meet, bool doppelt, int l) {
    if (doppelt)
        return QString::number(ToDisplayedLane(meet, (l + 1) / 2)).rightJustified(3, QLatin1Char(' ')) +
               QLatin1Char(l % 2 ? 'a' : 'b');
    return QString::number(ToDisplayedLane(meet, l)).rightJustified(4, QLatin1Char(' '));
}

int strecke(const Zwischenzeitensatz& z, int i) { return int(z.Strecke[size_t(i - 1)]); }

class Liste {
public:
    Liste(Druckauftraege& a, const StartreihenfolgeOptionen& o, int bahnindex, const QString& bezeichnung)
        : a_(a), k_(a.kit()), meet_(a.kit().meet()), o_(o), bahnindex_(bahnindex), bezeichnung_(bezeichnung) {
        s_ = o.zeilenabstand ? 85 : 55;
        e_ = o.zeilenabstand ? 30 : 0;
    }
    bool drucke();

private:
    int16_t& y() { return k_.CurrentLineY; }
    void neueSeiteFortsetzung();
    void schattiere(int zeilen);
    void kastenzeilen(const std::vector<int>& muster);
    void kasten(int x, int nr, bool beschriften);
    void personZeile(const Namensatz& n);
    void block(const QString& laufLabel, const QString& posLabel, const Meldesatz& m, const Satzliste<Namensatz>& namen,
               const Satzliste<Vereinssatz>& vereine, const Staffelbeine& beine);

    Druckauftraege& a_;
    Druckkit& k_;
    Meet& meet_;
    StartreihenfolgeOptionen o_;
    int bahnindex_;
    QString bezeichnung_;
    int s_ = 55, e_ = 0;
    bool schattiert_ = false;
    WkTitelSatz wk_{};
    Zwischenzeitensatz z_{};
    int zNr_ = 0;  // its record of Z-Zeiten.dat
    int n_ = 0;
    bool staffel_ = false;
    int bahnlaenge_ = 0;
};

void Liste::neueSeiteFortsetzung() {
    k_.StartNewPage();
    y() = 120;
    k_.PrintEventHeadingContinued(y());
    y() += 100;
}

void Liste::schattiere(int zeilen) {
    Druckflaeche* f = k_.PrintHandle();
    if (!f) return;
    f->setzeStift(Qt::transparent, k_.PageToDeviceX(3));
    f->setzeFuellung(kSchattierung);
    k_.PrintRectangle(80, y() - 5, 2350, y() - 5 + zeilen * s_);
    f->setzeStift(Qt::black, k_.PageToDeviceX(3));
    f->setzeFuellung(std::nullopt);
}

void Liste::personZeile(const Namensatz& n) {
    k_.PrintTextFitted(480, y(), 1055, FormatPersonName(meet_, n, o_.karten.vornameVorne));
    k_.PrintText(1130, y(), QStringLiteral("("));
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(1270, y(), QStringLiteral(")"));
    k_.SetTextAlign(Textausrichtung::Mitte);
    k_.PrintText(1200, y(), n.Jahrgang.text());
    k_.SetTextAlign(Textausrichtung::Links);
}

// One box right-aligned at x on the current line; its label right-aligned at
// x − 270 in the small font.
void Liste::kasten(int x, int nr, bool beschriften) {
    k_.PrintText(x, y() + (beschriften ? 0 : e_), QStringLiteral("___ : ___ , ___"));
    if (!beschriften) return;
    k_.SetFontSizeSmaller();
    // A distance not set up is the file's error, never a box labelled "-1:".
    gesetzteStrecke(z_, nr <= n_ ? nr : 31, meet_.zZeitenDatei().path(), zNr_);
    const QString text = StreckenText(z_, n_, nr) + QLatin1Char(':');
    if (o_.wendetafel && gesetzteStrecke(z_, 31, meet_.zZeitenDatei().path(), zNr_) >= 800) {
        k_.PrintText(x - 270, y() - e_ + 10, text);
        k_.PrintText(x - 270, y() + 10, WendetafelText(z_, n_, nr, bahnlaenge_));
    } else {
        k_.PrintText(x - 270, y(), text);
    }
    k_.EndFontSizeSmaller();
}

void Liste::kastenzeilen(const std::vector<int>& muster) {
    int nr = 0;
    for (const int c : muster) {
        y() += s_;
        for (int j = 1; j <= c; ++j) kasten(2320 - (c - j) * 375, ++nr, true);
    }
}

void Liste::block(const QString& laufLabel, const QString& posLabel, const Meldesatz& m,
                  const Satzliste<Namensatz>& namen, const Satzliste<Vereinssatz>& vereine, const Staffelbeine& beine) {
    const int L = staffel_ ? StaffelBlockZeilen(n_) : BlockZeilen(n_, false);
    if (k_.AdjustBottomY(3000) - (L - 1) * s_ < y()) neueSeiteFortsetzung();
    schattiert_ = !schattiert_;
    if (schattiert_) schattiere(staffel_ ? 1 : BlockZeilen(n_, false));

    k_.PrintText(100, y(), k_.term(QStringLiteral("Lauf")) + QLatin1Char(' ') + TrimBlanks(laufLabel));
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeTextfarbe(kRot);
    k_.SetFontSizeNormal();
    k_.PrintText(275, y(), k_.term(QStringLiteral("Bahn")) + QLatin1Char(' ') + TrimBlanks(posLabel));
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeTextfarbe(Qt::black);
    k_.SetFontSizeNormal();

    // None for 0; a number beyond the file throws MeetIoError naming it.
    const auto person = [&](int nr) -> const Namensatz* { return nr > 0 ? &namen.satz(nr) : nullptr; };
    const int nameNr = int(m.Name);
    if (nameNr > 0) {
        if (const Namensatz* n = person(nameNr)) {
            if (staffel_) k_.PrintTextFitted(480, y(), 1055, n->Familienname.trimmed());
            else personZeile(*n);
            const int v = int(n->Verein);
            if (v > 0) {
                const Vereinssatz& vs = vereine.satz(v);
                k_.PrintTextFitted(1400, y(), 2000, vs.Langname.text());
                if (o_.karten.sgSchluessel) {
                    // The key on the block's colour covers the end of the club name.
                    const QString sg = QLatin1Char(' ') + vs.SGSchluessel.text();
                    if (Druckflaeche* f = k_.PrintHandle()) {
                        const QColor grund = schattiert_ ? kSchattierung : QColor(Qt::white);
                        const int w = int(f->textBreite(sg) / k_.PrintScaleX) + 1;
                        f->setzeStift(grund, 0);
                        f->setzeFuellung(grund);
                        k_.PrintRectangle(2000 - w, y(), 2000, y() + 44);
                        f->setzeStift(Qt::black, k_.PageToDeviceX(3));
                        f->setzeFuellung(std::nullopt);
                    }
                    k_.SetTextAlign(Textausrichtung::Rechts);
                    k_.PrintText(2000, y(), sg);
                    k_.SetTextAlign(Textausrichtung::Links);
                }
            }
        }
    }

    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.SetFontBoldOn();
    if (!staffel_) {
        if (n_ == 0) kasten(2320, 1, false);
        else kastenzeilen(Kastenmuster(n_, false));
    } else {
        const int teilnehmer = int(wk_.Staffelteilnehmer);
        for (int t = 1; t <= teilnehmer; ++t) {
            k_.SetTextAlign(Textausrichtung::Links);
            const Namensatz* mitglied = nullptr;
            // A relay without members named yet has no legs.
            if (nameNr > 0)
                if (const Staffelsatz* bein = beine.bein(m, t)) mitglied = person(int(bein->Name));
            k_.SetFontBoldOff();
            y() += s_;
            const int zeilen = BlockZeilen(n_, true);
            if (k_.AdjustBottomY(3000) - zeilen * s_ < y()) neueSeiteFortsetzung();
            if (schattiert_) schattiere(zeilen);
            if (mitglied) personZeile(*mitglied);
            k_.SetTextAlign(Textausrichtung::Rechts);
            k_.SetFontBoldOn();
            if (n_ == 0) {
                kasten(2320, 1, false);
            } else if (n_ == 1) {
                kasten(2320, 2, false);
                kasten(1945, 1, false);
            } else {
                kastenzeilen(Kastenmuster(n_, true));
            }
            k_.SetTextAlign(Textausrichtung::Links);
        }
    }
    k_.SetFontBoldOff();
    k_.SetTextAlign(Textausrichtung::Links);
    y() += s_;
}

bool Liste::drucke() {
    const StartkartenOptionen& ko = o_.karten;
    if (Druckfortschritt* f = a_.aktuellerFortschritt())
        f->setzeKopien(ko.sortBahnen ? QStringLiteral("Bahn:") + bezeichnung_ : QString());
    if (!a_.beginneAusdruck(QStringLiteral("Startreihenfolge ") + bezeichnung_, 1, true)) return false;
    k_.ResetPrintFont();
    const VeranstaltungTitSatz titel = meet_.titelSatz();
    bahnlaenge_ = int(uint8_t(titel.Bahnlaenge));
    const std::vector<WkTitelSatz> wks = meet_.wkTitelDatei().readAll();
    const auto zDatei = meet_.zZeitenDatei();
    const std::vector<Zwischenzeitensatz> zz = zDatei.exists() ? zDatei.readAll() : std::vector<Zwischenzeitensatz>{};
    const int letzter = std::min(ko.bisWk, int(wks.size()) - 1);
    if (ko.vonWk > letzter) return a_.beendeAusdruck();
    QString tag = wks[size_t(ko.vonWk)].Datum.text();
    int abschnitt = int(wks[size_t(ko.vonWk)].Abschnitt);

    // The progress counts this lane's positions against all positions of the range.
    int summeAbs = 0, summeAkt = 0;
    for (int w = ko.vonWk; w <= letzter; ++w) {
        const auto me = meet_.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), w);
        if (me.exists()) summeAbs += std::max(0, int(me.count()) - 1);
    }
    if (ko.stapeln) summeAbs *= 2;
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) {
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    y() = 120;
    const Satzliste<Namensatz> namen(meet_.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet_.vereineDatei());

    for (int w = ko.vonWk; w <= letzter; ++w) {
        if (a_.abgebrochen()) return false;
        meet_.AssignEventFiles(w);
        wk_ = wks[size_t(w)];
        meet_.puffer().wk = wk_;
        z_ = w < int(zz.size()) ? zz[size_t(w)] : Zwischenzeitensatz{};
        zNr_ = w;
        if (!wettkampfArtGewaehlt(ko.wettkampfArt, int(wk_.Staffelteilnehmer))) continue;
        n_ = std::clamp(int(uint8_t(wk_.Zwischenzeiten)), 0, 30);
        staffel_ = int(wk_.Staffelteilnehmer) >= 1;

        if (wk_.Datum.text() != tag || int(wk_.Abschnitt) != abschnitt || (o_.seitenwechselWk && w != ko.vonWk)) {
            k_.StartNewPage();
            y() = 120;
            tag = wk_.Datum.text();
            abschnitt = int(wk_.Abschnitt);
        }
        const int L = staffel_ ? StaffelBlockZeilen(n_) : BlockZeilen(n_, false);
        if (k_.AdjustBottomY(3000) - 120 - (L - 1) * s_ < y()) {
            k_.StartNewPage();
            y() = 120;
        }
        int nummer = 0;
        if (o_.sondertexte) k_.PrintSpecialText('S', 'V', w, nummer, true);
        k_.PrintEventHeading(y());
        y() += 120;
        if (o_.sondertexte) k_.PrintSpecialText('S', 'A', w, nummer, true);

        const bool doppelt = bool(wk_.Doppelbelegung);
        const bool passt = !ko.sortBahnen || (doppelt ? bahnindex_ >= 21 : bahnindex_ <= 20);
        const int plaetze = plaetzeVon(wk_);
        if (passt && plaetze > 0) {
            const auto me = meet_.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), w);
            const std::vector<IndexSatz> index = me.exists() ? me.readAll() : std::vector<IndexSatz>{};
            const auto md = meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), w);
            const Satzliste<Meldesatz> meldungen = md.exists() ? Satzliste<Meldesatz>(md) : Satzliste<Meldesatz>({}, md.path());
            const Staffelbeine beine(meet_, w, int(wk_.Staffelteilnehmer));
            const bool buchstaben = !index.empty() && int(index[0]) == 1;
            const int laeufe = ganzeLaeufe(index, plaetze, me.path());
            schattiert_ = false;
            for (int h = 1; h <= laeufe; ++h) {
                if (o_.seitenwechselLauf) {
                    schattiert_ = false;
                    if (h > 1) {
                        k_.StartNewPage();
                        y() = 120;
                        k_.PrintEventHeading(y());
                        y() += 120;
                    }
                }
                const QString laufLabel = laufText(h, laeufe, buchstaben);
                for (int l = 1; l <= plaetze; ++l) {
                    const QString pos = positionsText(meet_, doppelt, l);
                    if ((ko.sortBahnen && pos != bezeichnung_) || k_.Druckabbruch) continue;
                    const int slot = (h - 1) * plaetze + l;
                    const int eintrag = int(index[size_t(slot)]);
                    // An entry beyond Meldung.NNN is the file's error, never an empty lane.
                    const Meldesatz m = eintrag == 0 && meldungen.anzahl() == 0 ? Meldesatz{} : meldungen.satz(eintrag);
                    const bool imBereich = !((w == ko.vonWk && h < ko.vonLauf) || (w == ko.bisWk && h > ko.bisLauf));
                    if (imBereich && (int(m.Name) != 0 || ko.leereBahnen)) block(laufLabel, pos, m, namen, vereine, beine);
                    ++summeAkt;
                    if (Druckfortschritt* f = a_.aktuellerFortschritt())
                        f->setzePosition(summeAbs > 0 ? summeAkt * 100 / summeAbs : 100);
                    k_.verarbeiteNachrichten();
                }
            }
            y() += 90;
        }
        if (o_.sondertexte) k_.PrintSpecialText('S', 'N', w, nummer, true);
    }
    if (a_.abgebrochen()) return false;
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) f->setzePosition(100);
    return a_.beendeAusdruck();
}

} // namespace

std::vector<int> Kastenmuster(int n, bool staffelmitglied) {
    if (n < 1 || n > 30 || (staffelmitglied && n == 1)) return {};
    if (staffelmitglied) {
        if (n == 16) return {5, 5, 4, 3};
        if (n == 21) return {5, 5, 5, 4, 3};
        if (n == 26) return {5, 5, 5, 5, 4, 3};
    }
    return kMuster[n];
}

int BlockZeilen(int n, bool staffelmitglied) {
    if (n == 0 || (staffelmitglied && n == 1)) return 1;
    return 2 + n / 5;
}

int StaffelBlockZeilen(int n) { return 2 * (n + 1) / 5 + 2; }

QString StreckenText(const Zwischenzeitensatz& z, int n, int k) {
    return QString::number(k <= n ? strecke(z, k) : strecke(z, 31)).left(10);
}

QString WendetafelText(const Zwischenzeitensatz& z, int n, int k, int bahnlaenge) {
    // Open water has no pool length and so no lap board.
    if (k > n || bahnlaenge <= 0) return QString();
    const double rest = double(strecke(z, 31) - strecke(z, k)) / bahnlaenge;
    const int m = int(std::nearbyint(rest));  // halves to even
    return QStringLiteral("[") + QString::number(m - 1).rightJustified(2, QLatin1Char('0')) + QStringLiteral("] ");
}

std::array<bool, 41> belegteBahnen(const Meet& meet, const StartkartenOptionen& o) {
    std::array<bool, 41> belegt{};
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (int w = o.vonWk; w <= o.bisWk && w < int(wks.size()); ++w) {
        const WkTitelSatz& wk = wks[size_t(w)];
        if (!wettkampfArtGewaehlt(o.wettkampfArt, int(wk.Staffelteilnehmer))) continue;
        const bool d = bool(wk.Doppelbelegung);
        const int erste = d ? 21 : 1;
        const int letzte = d ? 20 + 2 * int(uint8_t(wk.Bahnen)) : int(uint8_t(wk.Bahnen));
        for (int i = erste; i <= letzte && i <= 40; ++i) belegt[size_t(i)] = true;
    }
    return belegt;
}

bool AusdruckListe(Druckauftraege& auftraege, const StartreihenfolgeOptionen& o, int bahnindex,
                   const QString& bahnbezeichnung) {
    Liste l(auftraege, o, bahnindex, bahnbezeichnung);
    return l.drucke();
}

int DruckeStartreihenfolge(Druckauftraege& auftraege, const StartreihenfolgeOptionen& o) {
    Druckkit& kit = auftraege.kit();
    Meet& meet = kit.meet();
    kit.Druckabbruch = false;
    int gedruckt = 0;
    // Every event's section and links within their files, and no event lost from the end
    // of WkTitel.Dat: a list by lanes never leaves one out or prints it in another section.
    Verweispruefung(meet).pruefeWettkaempfe();
    const auto bahnen = bahnbezeichnungen(meet);
    const std::array<bool, 41> belegt = belegteBahnen(meet, o.karten);
    for (int i = 1; i <= 40; ++i) {
        if (kit.Druckabbruch || !belegt[size_t(i)]) continue;
        const QString b = bahnen[size_t(i - 1)];
        if (!frageJaNein(QStringLiteral("Ausdruck der Start-Reihenfolge für\nBahn") + b +
                             QStringLiteral("\n\nSoll diese Liste gedruckt werden ?"),
                         1, 3))
            continue;
        if (AusdruckListe(auftraege, o, i, b)) ++gedruckt;
    }
    kit.ResetPrintFont();
    kit.Druckabbruch = false;
    return gedruckt;
}

} // namespace wellar
