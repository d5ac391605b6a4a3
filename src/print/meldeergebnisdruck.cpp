// The printed start list: page plan, heats and lanes, blocks, withdrawals, clock.
#include "meldeergebnislauf.h"

#include "laufzahl.h"
#include "personen.h"
#include "texte.h"
#include "vereinsdateiname.h"
#include "verbandscode.h"
#include "wertungslabel.h"
#include "wettkampffolge.h"
#include "wktitel.h"

#include <algorithm>
#include <array>
#include <map>

namespace wellar {

namespace {

const QColor kGelb(255, 255, 0);

class DruckLauf : public MeldeergebnisLauf {
public:
    DruckLauf(Druckauftraege& a, Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen)
        : MeldeergebnisLauf(meet, opt, fragen), a_(a), k_(a.kit()) {}

    bool lauf(int kopieNr, int kopienZahl);

private:
    int B() const { return k_.AdjustBottomY(3100); }
    int16_t& y() { return k_.CurrentLineY; }
    void neueSeite() {
        k_.StartNewPage();
        y() = 120;
    }
    void SetzeLetzteDruckZeile(int startRecord, bool start);
    int ersterSlot() const { return bahnen_ * (abLauf_ - 1) + 1; }
    void fortsetzungsSeite(int slot, bool& replan, bool& umbruch);

    void DruckeMeldeergebnisZeile(int lauf, int bahn, const Meldesatz& m, bool druckJg, int fns1, int fns2);
    void vonZeile();
    void ExceptionHinweis(const Namensatz& n);
    void opak(int x, const QString& text, const QColor& farbe);
    void band(const QColor& farbe);
    void placeholder();
    void jahrgang(const Namensatz& n, bool druckJg, int xAuf, int xZu, int xJg, int xStrich, int xKlasse);
    QColor CoachMarkColor(const Namensatz& n);
    void RankCoaches();

    void PrintRecordsBlock();
    void PrintQualifyingTimesBlock();
    void blockEintrag(const BlockEintrag& e, const QString& farbe);

    int ErmittleMeldesumme() const;

    Druckauftraege& a_;
    Druckkit& k_;
    int LetzteDruckZeile = 32767;
    int abLauf_ = 1;
    std::vector<BlockEintrag> rekorde_;
    std::vector<BlockEintrag> pflicht_;
    int spalte_ = 0;
    bool nichtsGedruckt_ = true;
    std::array<int, 5> trainer_{};
    bool trainerGerankt_ = false;
    int fortschritt_ = 0;
};

void DruckLauf::SetzeLetzteDruckZeile(int startRecord, bool start) {
    int L = bahnen_;
    if (opt_.CheckStaffelteilnehmer && wk_.Staffelteilnehmer > 0) {
        L = int(wk_.Staffelteilnehmer) + 1;
        if (L > 7) L = 4;
    }
    int A = (B() - y() - 120) / 45;
    if (opt_.CheckRekorde && start) {
        const int n = int(rekorde_.size());
        const int k = int((n - 0.5) / 3);
        A -= 2 + (k >= 1 ? k : 0);
    }
    if (opt_.CheckPflichtzeiten && start) {
        const int n = int(pflicht_.size());
        int t = 0;
        for (int v = 3; v <= 33; v += 3)
            if (n > v) ++t;
        A -= 2 + t;
    }
    const int saetze = int(meldeerg_.size());
    laufzahl_ = ganzeLaeufe(meldeerg_, bahnen_, meet_.meldeergDatei().path());
    const int R = saetze > startRecord ? (saetze - startRecord) / bahnen_ : 0;
    if (R == 0) {
        LetzteDruckZeile = A >= 2 ? 32767 : 0;
        return;
    }
    if (R * (L + 1) - 1 <= A) {
        LetzteDruckZeile = 32767;
    } else if (A < L) {
        LetzteDruckZeile = 0;
    } else {
        const int k = (A + 1) / (L + 1);
        LetzteDruckZeile = k * L + startRecord - 1;
        // A long heat may break after at least 4 lines, leaving at least 4 for the next page.
        if (L > 9 && opt_.Seitenumbruch)
            for (int j = L - 4; j >= 4; --j)
                if (k * (L + 1) + j <= A) {
                    LetzteDruckZeile += j;
                    break;
                }
    }
}

int DruckLauf::ErmittleMeldesumme() const {
    int summe = 0;
    for (int e = opt_.vonWk; e <= opt_.bisWk; ++e) {
        const auto d = meet_.eventFile<IndexSatz>(wkdateien::Meldeerg, e);
        if (d.exists()) summe += int(std::max<qint64>(0, d.count() - 1));
    }
    const WkTitelSatz erster = meet_.wkTitelDatei().read(opt_.vonWk);
    const int bahnen = std::max(1, int(erster.Bahnen) * (erster.Doppelbelegung ? 2 : 1));
    return std::max(0, summe - (std::max(opt_.abNr, 1) - 1) * bahnen);
}

void DruckLauf::fortsetzungsSeite(int slot, bool& replan, bool& umbruch) {
    neueSeite();
    LetzteDruckZeile = 32767;
    SetzeLetzteDruckZeile(slot, false);
    replan = true;
    k_.PrintEventHeadingContinued(y());
    y() += 120;
    umbruch = true;
}

void DruckLauf::opak(int x, const QString& text, const QColor& farbe) {
    Druckflaeche* f = k_.PrintHandle();
    if (!f) return;
    const QColor stift = f->stiftfarbe();
    const int breite = f->stiftbreite();
    const auto fuellung = f->fuellung();
    const int w = int(f->textBreite(text) / k_.PrintScaleX) + 1;
    f->setzeStift(farbe, 0);
    f->setzeFuellung(farbe);
    k_.PrintRectangle(x - w, y(), x, y() + 44);
    f->setzeStift(stift, breite);
    f->setzeFuellung(fuellung);
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(x, y(), text);
    k_.SetTextAlign(Textausrichtung::Links);
}

void DruckLauf::band(const QColor& farbe) {
    Druckflaeche* f = k_.PrintHandle();
    if (!f) return;
    const QColor stift = f->stiftfarbe();
    const int breite = f->stiftbreite();
    const auto fuellung = f->fuellung();
    f->setzeStift(farbe, 0);
    f->setzeFuellung(farbe);
    k_.PrintRectangle(470, y(), 2185, y() + 44);
    f->setzeStift(stift, breite);
    f->setzeFuellung(fuellung);
}

void DruckLauf::vonZeile() {
    k_.SetFontHeight(40);
    k_.SetFontItalicOn();
    k_.PrintText(100, y(), QLatin1Char(' ') + term(QStringLiteral("von")) + QLatin1Char(' ') + QString::number(laufzahl_) +
                               QLatin1Char(':'));
    k_.SetFontItalicOff();
    k_.SetFontHeight(45);
}

void DruckLauf::ExceptionHinweis(const Namensatz& n) {
    if (!opt_.CheckExceptions) return;
    const Namen2Satz* z = namen2(n.SatzNr);
    if (!z || TrimBlanks(z->Exceptions.text()).isEmpty()) return;
    k_.SetFontSizeSmall();
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(475, y(), QStringLiteral("*"));
    k_.SetTextAlign(Textausrichtung::Links);
    k_.EndFontSizeSmall();
}

void DruckLauf::placeholder() {
    k_.PrintTextFitted(480, y(), 1005,
                       opt_.CheckVorname ? QStringLiteral(".................... ....................")
                                         : QStringLiteral("...................., ...................."));
    k_.PrintText(1005, y(), QStringLiteral("("));
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(1145, y(), QStringLiteral(")"));
    k_.SetTextAlign(Textausrichtung::Mitte);
    k_.PrintText(1075, y(), QStringLiteral("...."));
    k_.SetTextAlign(Textausrichtung::Links);
}

void DruckLauf::jahrgang(const Namensatz& n, bool druckJg, int xAuf, int xZu, int xJg, int xStrich, int xKlasse) {
    k_.PrintText(xAuf, y(), QStringLiteral("("));
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(xZu, y(), QStringLiteral(")"));
    k_.SetTextAlign(Textausrichtung::Mitte);
    k_.PrintText(xJg, y(), n.Jahrgang.text());
    if (!druckJg) {
        k_.PrintText(xStrich, y(), QStringLiteral("/"));
        k_.PrintText(xKlasse, y(), Altersklasse1(n.Jahrgang.text()));
    }
    k_.SetTextAlign(Textausrichtung::Links);
}

void DruckLauf::RankCoaches() {
    // Once per printout, in memory: nothing is written.
    trainerGerankt_ = true;
    trainer_.fill(0);
    if (!opt_.CheckTrainer) return;
    const auto trainerDatei = meet_.trainerDatei();
    const std::vector<Trainersatz> trainer = trainerDatei.exists() ? trainerDatei.readAll() : std::vector<Trainersatz>();
    std::map<int, int> anzahl;
    for (size_t i = 1; i < namen_.size(); ++i) {
        if (!opt_.VereinAusgewaehlt(namen_[i].Verein)) continue;
        const Namen2Satz* z = namen2(int(i));
        if (!z) continue;
        const int c = z->TrainerNr;
        if (c <= 0 || size_t(c) >= trainer.size() || TrimBlanks(trainer[size_t(c)].text()).isEmpty()) continue;
        ++anzahl[c];
    }
    std::vector<std::pair<int, int>> rang(anzahl.begin(), anzahl.end());
    std::stable_sort(rang.begin(), rang.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t r = 0; r < 5 && r < rang.size(); ++r) trainer_[r] = rang[r].first;
}

QColor DruckLauf::CoachMarkColor(const Namensatz& n) {
    if (!opt_.CheckTrainer) return kGelb;
    if (!trainerGerankt_) RankCoaches();
    const Namen2Satz* z = namen2(n.SatzNr);
    const int c = z ? int(z->TrainerNr) : 0;
    static const QColor farben[5] = {QColor(255, 128, 128), QColor(128, 255, 255), QColor(128, 255, 128), QColor(192, 192, 128),
                                     QColor(192, 128, 255)};
    if (c > 0)
        for (int r = 0; r < 5; ++r)
            if (trainer_[size_t(r)] == c) return farben[r];
    return kGelb;
}

void DruckLauf::DruckeMeldeergebnisZeile(int lauf, int bahn, const Meldesatz& m, bool druckJg, int fns1, int fns2) {
    const Namensatz& n = name(m.Name);
    const Vereinssatz& v = verein(n.Verein);
    const bool markiert = opt_.CheckVereinsMarkierung && m.Name != 0 && opt_.VereinAusgewaehlt(n.Verein);
    if (bahn == 1) {
        zeilenzaehler_ = 1;
        k_.PrintText(100, y(), laufLabel(lauf));
        if (uhrZeigen()) {
            k_.SetTextAlign(Textausrichtung::Rechts);
            k_.PrintText(2300, y(), term(QStringLiteral("circa")));
            k_.PrintText(2300, y() + 45, uhrAnzeige());
            k_.SetTextAlign(Textausrichtung::Links);
        }
    }
    if (zeilenzaehler_ == 2 && opt_.Laufanzahl && !buchstaben_) vonZeile();
    if (bahn >= 0) {
        const QString nr = bahnText(bahn) + QLatin1Char(':');
        const int bahnen = int(wk_.Bahnen) - (titel_.BahnenAbNull ? 1 : 0);
        if (bahnen > 9) {
            k_.PrintText(275, y(), term(QStringLiteral("Bahn")));
            k_.SetTextAlign(Textausrichtung::Rechts);
            k_.PrintText(450, y(), nr);
            k_.SetTextAlign(Textausrichtung::Links);
        } else {
            k_.PrintText(275, y(), term(QStringLiteral("Bahn")) + QLatin1Char(' ') + nr);
        }
    }
    ++zeilenzaehler_;
    bool& anonym = meet_.ctx().anonymAusgabe;
    const bool anonymAlt = anonym;
    if (m.Name == 0) {
        y() += 45;
        return;
    }
    QColor hinter = Qt::white;
    if (markiert) {
        if (opt_.CheckNichtAnonymisieren) anonym = false;
        hinter = CoachMarkColor(n);
        band(hinter);
    }
    const bool hcOption = opt_.CheckHandicaps || opt_.CheckCupSchluessel;
    const auto personName = [&](const Namensatz& p) {
        if (opt_.CheckNamenzusatz) {
            if (anonym && IsNameAnonymised(meet_, p))
                return englisch_ ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«");
            return opt_.CheckVorname ? TrimBlanks(p.Vorname.text()) + QLatin1Char(' ') + TrimBlanks(p.Familienname.text())
                                     : TrimBlanks(p.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(p.Vorname.text());
        }
        return FormatPersonName(meet_, p, opt_.CheckVorname);
    };
    const auto hcText = [&] {
        QString t;
        if (opt_.CheckHandicaps) {
            const int k = wk_.trenneHandicaps > 0 ? int(wk_.trenneHandicaps) : opt_.SpinHandicap;
            if (k > 0 && k <= 16 && n.Handicap[size_t(k)] > 0) t = schadenKlasse(n.Handicap[size_t(k)]);
        }
        t += QLatin1Char(' ');
        if (opt_.CheckCupSchluessel)
            for (int i = 0; i < 5; ++i)
                if (n.RangCup[size_t(i)]) t += QString::number(i + 1);
        return TrimBlanks(t);
    };
    const bool durch = char(m.Status) == 'Z' && bahn >= 0;
    if (wk_.Staffelteilnehmer == 0) {
        if (opt_.CheckNurPlatzhalter) {
            placeholder();
        } else {
            if (durch) k_.SetFontStrikeOutOn();
            ExceptionHinweis(n);
            k_.PrintTextFitted(480, y(), 1005, personName(n));
            if (durch) k_.SetFontStrikeOutOff();
            if (hcOption) {
                const QString t = hcText();
                if (!t.isEmpty()) opak(1005, QStringLiteral(" (") + t + QLatin1Char(')'), hinter);
            }
            if (druckJg) {
                if (hcOption) jahrgang(n, true, 1080, 1220, 1150, 0, 0);
                else jahrgang(n, true, 1005, 1145, 1075, 0, 0);
            } else {
                if (hcOption) jahrgang(n, false, 1080, 1370, 1150, 1210, 1290);
                else jahrgang(n, false, 1005, 1295, 1075, 1135, 1215);
            }
        }
    } else {
        if (durch) k_.SetFontStrikeOutOn();
        QString staffelName = GetNameAddition(n) + n.Familienname.text();
        if (!druckJg) staffelName += GetScoringLabelForYear(meet_, n.Jahrgang.text(), char(n.Geschlecht), wk_);
        k_.PrintTextFitted(480, y(), 1005, staffelName);
        if (durch) k_.SetFontStrikeOutOff();
        if (hcOption) {
            const QString t = hcText();
            if (!t.isEmpty()) opak(druckJg ? 1250 : 1130, QStringLiteral(" (") + t + QLatin1Char(')'), hinter);
        }
    }
    k_.PrintTextFitted(1400, y(), opt_.CheckSGSchluessel ? 1970 : 2000,
                       opt_.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
    if (opt_.CheckSGSchluessel) opak(1970, QLatin1Char(' ') + v.SGSchluessel.text(), hinter);
    else if (opt_.CheckNationalitaet || opt_.CheckVerband)
        opak(1970, QLatin1Char(' ') + GetNationOrAssociation(v.Verband.text(), opt_.CheckVerband), hinter);
    k_.SetTextAlign(Textausrichtung::Rechts);
    if (bahn < 0) k_.PrintText(2225, y(), term(QStringLiteral("abgemeldet")));
    else if (opt_.CheckMeldezeiten) k_.PrintText(2175, y(), zeitText(m));
    k_.SetTextAlign(Textausrichtung::Links);
    if (opt_.CheckNamenzusatz) k_.PrintText(2200, y(), TrimBlanks(n.Namenzusatz.text()));
    if (uhrAn_ && bahn >= 0) langsamste_ = std::max(langsamste_, dauer(m));

    const int mitglieder = int(wk_.Staffelteilnehmer);
    if (opt_.CheckStaffelteilnehmer && mitglieder > 0) {
        for (int j = 1; j <= mitglieder; ++j) {
            y() += 45;
            if (j == fns1 || j == fns2) {
                neueSeite();
                k_.PrintEventHeadingContinued(y());
                y() += 120;
            }
            if (zeilenzaehler_ == 2 && opt_.Laufanzahl && !buchstaben_) vonZeile();
            const Namensatz& p = staffelmitglied(m, j);
            if (opt_.CheckNurPlatzhalter) {
                placeholder();
            } else {
                k_.PrintTextFitted(550, y(), 1125, personName(p));
                if (opt_.CheckHandicaps) {
                    const QString t = BestimmeHandicap(p);
                    if (!t.isEmpty()) opak(druckJg ? 1250 : 1130, t, Qt::white);
                }
                if (druckJg) jahrgang(p, true, 1260, 1400, 1330, 0, 0);
                else jahrgang(p, false, 1185, 1475, 1255, 1315, 1395);
            }
            if (opt_.CheckNamenzusatz) k_.PrintText(2200, y(), TrimBlanks(p.Namenzusatz.text()));
            ++zeilenzaehler_;
        }
    }
    anonym = anonymAlt;
    y() += 45;
}

void DruckLauf::blockEintrag(const BlockEintrag& e, const QString& farbe) {
    if (spalte_ == 3) {
        y() += 45;
        spalte_ = 0;
        if (y() > B()) {
            neueSeite();
            k_.PrintEventHeadingContinued(y());
            y() += 100;
            SetzeLetzteDruckZeile(ersterSlot(), true);
            k_.SetPrintColor(farbe);
        }
    }
    if (e.zeit.size() > 8) k_.SetFontHeight(40);
    static const int xs[3][2] = {{860, 1040}, {1490, 1670}, {2120, 2300}};
    k_.SetTextAlign(Textausrichtung::Rechts);
    k_.PrintText(xs[spalte_][0], y(), e.label);
    k_.PrintText(xs[spalte_][1], y(), e.zeit);
    k_.SetTextAlign(Textausrichtung::Links);
    nichtsGedruckt_ = false;
    ++spalte_;
    k_.SetFontHeight(45);
}

void DruckLauf::PrintRecordsBlock() {
    k_.SetPrintColor(QStringLiteral("gold"));
    k_.SetFontBoldOn();
    k_.PrintText(100, y(), term(QStringLiteral("Rekorde")) + QLatin1Char(':'));
    k_.SetFontBoldOff();
    spalte_ = 0;
    nichtsGedruckt_ = true;
    for (const BlockEintrag& e : rekorde_) blockEintrag(e, QStringLiteral("gold"));
    if (nichtsGedruckt_) {
        k_.SetTextAlign(Textausrichtung::Rechts);
        k_.PrintText(860, y(), term(QStringLiteral("--- keine ---")));
        k_.SetTextAlign(Textausrichtung::Links);
    }
    y() += 90;
    SetzeLetzteDruckZeile(ersterSlot(), true);
    k_.SetPrintColor(QStringLiteral("schwarz"));
}

void DruckLauf::PrintQualifyingTimesBlock() {
    k_.SetPrintColor(QStringLiteral("rot"));
    k_.SetFontBoldOn();
    k_.PrintText(100, y(),
                 term(titel_.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten")) + QLatin1Char(':'));
    k_.SetFontBoldOff();
    spalte_ = 0;
    nichtsGedruckt_ = true;
    for (const BlockEintrag& e : pflicht_) blockEintrag(e, QStringLiteral("rot"));
    if (nichtsGedruckt_) {
        k_.SetTextAlign(Textausrichtung::Rechts);
        k_.PrintText(860, y(), term(QStringLiteral("--- keine ---")));
        k_.SetTextAlign(Textausrichtung::Links);
    }
    y() += 90;
    k_.SetPrintColor(QStringLiteral("schwarz"));
}

bool DruckLauf::lauf(int kopieNr, int kopienZahl) {
    abLauf_ = std::max(opt_.abNr, 1);
    QString job = QStringLiteral("Meldeergebnis");
    if (opt_.jobVerein > 0) {
        const Vereinssatz& v = verein(opt_.jobVerein);
        job = QStringLiteral("Me_") + Vereinsdateiname(v);
    }
    if (!a_.beginneAusdruck(job, opt_.AbSeite)) return false;
    Druckfortschritt* fort = a_.aktuellerFortschritt();
    if (fort) {
        fort->setzeKopie(kopieNr, kopienZahl);
        fort->setzeBereich(0, ErmittleMeldesumme());
        fort->setzePosition(0);
    }
    {
        const WkTitelSatz erster = meet_.wkTitelDatei().read(opt_.vonWk);
        tag_ = erster.Datum.text();
        abschnitt_ = erster.Abschnitt;
    }
    LetzteDruckZeile = 32767;
    for (int e = opt_.vonWk; e <= opt_.bisWk; ++e) {
        if (abbruch_) k_.Druckabbruch = true;
        if (a_.abgebrochen()) return false;
        if (!opt_.gewaehlt(e)) continue;
        if (e != opt_.vonWk) abLauf_ = 1;
        ladeWk(e);
        uhrWkBeginn();
        const uint8_t umbruch = wk_.Seitenumbruch;
        if (wk_.Datum.text() != tag_ || int(wk_.Abschnitt) != abschnitt_ ||
            ((umbruch == 2 || umbruch == 3 || umbruch == 6 || umbruch == 7) && y() > 120)) {
            neueSeite();
            tag_ = wk_.Datum.text();
            abschnitt_ = wk_.Abschnitt;
        }
        altersklasseEntscheiden();
        int nummer = 0;
        if (abLauf_ == 1 && StartsNewSection(meet_, e)) {
            PrintEventSequence(k_, abschnittsfolge('S', wk_.Abschnitt, opt_));
        }
        meet_.AssignEventFiles(e);
        meet_.puffer().wk = wk_;
        if (abLauf_ == 1) {
            k_.PrintSpecialText('S', 'V', e, nummer, true);
            uhr.AddMinutesToStartClock(nummer);
        }
        meet_.AssignEventFiles(e);
        meet_.puffer().wk = wk_;
        rekorde_ = opt_.CheckRekorde ? rekordEintraege() : std::vector<BlockEintrag>();
        pflicht_ = opt_.CheckPflichtzeiten ? pflichtEintraege(true) : std::vector<BlockEintrag>();

        SetzeLetzteDruckZeile(ersterSlot(), true);
        if (LetzteDruckZeile == 0) {
            neueSeite();
            SetzeLetzteDruckZeile(ersterSlot(), true);
        }
        if (e == opt_.vonWk && abLauf_ > 1) {
            k_.PrintEventHeadingContinued(y());
            y() += 120;
        } else {
            k_.PrintEventHeading(y());
            y() += 120;
            k_.PrintSpecialText('S', 'A', e, nummer, true);
            uhr.AddMinutesToStartClock(nummer);
            y() -= 120;
            SetzeLetzteDruckZeile(ersterSlot(), true);
            y() += 120;
        }
        if (opt_.CheckRekorde) {
            k_.HeadingLineY = 0;
            PrintRecordsBlock();
        }
        if (opt_.CheckPflichtzeiten) {
            k_.HeadingLineY = 0;
            PrintQualifyingTimesBlock();
        }
        SetzeLetzteDruckZeile(ersterSlot(), false);

        if (abLauf_ >= 1) {
            bool replan = false;
            for (int h = 1; h <= laufzahl_; ++h) {
                langsamste_ = 0;
                if (h < abLauf_ || Leeren_Lauf_unterdruecken(h)) {
                    if (uhrAn_ && opt_.CheckUhrzeitWieZuletzt)
                        for (int b = 1; b <= bahnen_; ++b) {
                            const int nr = eintrag(bahnen_ * (h - 1) + b);
                            if (nr > 0) langsamste_ = std::max(langsamste_, dauer(meldung(nr)));
                        }
                    replan = true;
                } else {
                    bool jetzt = replan;
                    replan = false;
                    bool umbruchGesetzt = false;
                    for (int b = 1; b <= bahnen_; ++b) {
                        const int slot = bahnen_ * (h - 1) + b;
                        if (jetzt) {
                            SetzeLetzteDruckZeile(slot, false);
                            jetzt = false;
                        }
                        if (LetzteDruckZeile < slot && !umbruchGesetzt) {
                            const bool kopfAllein = k_.HeadingLineY > 0;
                            if (kopfAllein) k_.BlankPageFromHeading();
                            neueSeite();
                            LetzteDruckZeile = 32767;
                            SetzeLetzteDruckZeile(slot, false);
                            replan = true;
                            if (kopfAllein) {
                                k_.PrintEventHeading(y());
                                y() += 120;
                                int n2 = 0;
                                k_.PrintSpecialText('S', 'A', e, n2, true);
                                y() -= 120;
                            } else {
                                k_.PrintEventHeadingContinued(y());
                            }
                            k_.HeadingLineY = 0;
                            y() += 120;
                            umbruchGesetzt = true;
                        }
                        if (a_.abgebrochen()) return false;
                        const int nr = eintrag(slot);
                        const Meldesatz& m = meldung(nr);
                        int fns1 = 200, fns2 = 200;
                        const int mitglieder = int(wk_.Staffelteilnehmer);
                        if (opt_.CheckStaffelteilnehmer && mitglieder > 0) {
                            const int noetig = nr == 0 ? 1 : mitglieder + 1;
                            if (y() + noetig * 45 > B()) {
                                if (nr == 0) {
                                    fortsetzungsSeite(slot, replan, umbruchGesetzt);
                                } else {
                                    fns1 = (B() - y()) / 45;
                                    if (mitglieder < 8 || fns1 < 5) {
                                        fortsetzungsSeite(slot, replan, umbruchGesetzt);
                                        fns1 = 200;
                                    } else {
                                        fns1 = std::min(fns1, mitglieder - 3);
                                        const int rest = mitglieder - fns1 + 1;
                                        if (B() < rest * 45 + 240) fns2 = std::min((B() - 240) / 45 + fns1, mitglieder - 3);
                                    }
                                }
                            }
                        }
                        DruckeMeldeergebnisZeile(h, b, m, !AusgabeDerAltersklasse_, fns1, fns2);
                        if (fort) fort->setzePosition(++fortschritt_);
                        k_.HeadingLineY = 0;
                    }
                    y() += 45;
                }
                if (uhrAn_) uhr.AdvanceStartClockByHeat(langsamste_, pauseLauf_);
            }
            if (laufzahl_ < 1) {
                k_.HeadingLineY = 0;
                if (uhrAn_ && !opt_.CheckUhrzeitWieZuletzt) {
                    laufzahl_ = fragen_.AskPlannedHeatCount(TrimBlanks(wk_.WkNrAlpha.text()), false);
                    for (int i = 0; i < laufzahl_; ++i)
                        uhr.AdvanceStartClockByHeat(StringzeitNachReal(wk_.maximalZeit.text()), pauseLauf_);
                }
                k_.PrintTextFitted(480, y(), 1235, term(QStringLiteral("--- keine Meldungen ---")));
                y() += 90;
            }
        }
        if (opt_.CheckAbmeldungen) {
            std::vector<int> liste = SammleAbmeldungen();
            while (!liste.empty()) {
                int n = int(liste.size());
                if (n >= 6) n = 3;
                if (B() < y() + n * 45) {
                    neueSeite();
                    k_.PrintEventHeadingContinued(y());
                    y() += 100;
                    SetzeLetzteDruckZeile(ersterSlot(), true);
                }
                DruckeMeldeergebnisZeile(-1, -1, meldung(liste.front()), !AusgabeDerAltersklasse_, 200, 200);
                liste.erase(liste.begin());
            }
            y() += 45;
        }
        y() += 90;
        k_.PrintSpecialText('S', 'N', e, nummer, true);
        uhr.AddMinutesToStartClock(nummer);
        uhrWkEnde();
        uhrNaechsterWk(laufzahl_ > 0, true);
    }
    if (abbruch_) k_.Druckabbruch = true;
    if (a_.abgebrochen()) return false;
    if (fort) fort->setzePosition(ErmittleMeldesumme());
    return a_.beendeAusdruck();
}

} // namespace

bool DruckeMeldeergebnis(Druckauftraege& auftraege, Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen,
                         int kopieNr, int kopienZahl) {
    DruckLauf lauf(auftraege, meet, opt, fragen);
    return lauf.lauf(kopieNr, kopienZahl);
}

} // namespace wellar
