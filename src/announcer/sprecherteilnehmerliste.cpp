#include "sprecherteilnehmerliste.h"

#include "altersklasse.h"
#include "personen.h"
#include "texte.h"
#include "wertungslabel.h"
#include "zeiten.h"

#include "lists/teilnehmerdaten.h"

#include <cmath>
#include <map>
#include <tuple>

namespace wellar {

int TeilnehmerSeitengrenze(int y, int zeilen) {
    constexpr int kGrenze = 2950;
    if (y + 45 * zeilen <= kGrenze) return kGrenze;
    if (zeilen < 8 || y + 180 > kGrenze) return y - 10;
    if (y + 45 * (zeilen - 4) < kGrenze) return y + 45 * (zeilen - 4);
    return kGrenze;
}

namespace {

class Teilnehmerseiten {
public:
    Teilnehmerseiten(Ansager& a, const Teilnehmerdaten& d)
        : a_(a), kit_(a.kit), o_(a.opt), d_(d), englisch_(d.titel().AusdruckInEnglisch), freiwasser_(d.titel().Freiwasser) {}
    void zeichne();

private:
    int16_t& y() { return a_.y(); }
    QString t(const QString& s) const { return a_.term(s); }
    QString wkNummer(int wk) const { return d_.wkNummer(wk).trimmed(); }
    void DrawParticipantPageHeader();
    void neueSeite();
    void PlanParticipantBlock(size_t ab);
    bool StartParticipantBlock(size_t r);
    void DrawParticipantName(const NamenPuffersatz& p);
    QString klammer(const NamenPuffersatz& p) const;
    void zeichneKlammer(const NamenPuffersatz& p);
    void ranglistenSchluessel(const NamenPuffersatz& p);
    void DrawParticipantHandicap(const std::array<uint8_t, 17>& hc, const WkTitelSatz& wk);
    void startnummer(int wk, int eintrag, int bein, const Meldesatz& m, bool staffel);
    void abmeldeKreis();
    void DrawRelayMembers(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& w, const Meldesatz& m);
    QString meldezeit(const Meldesatz& m) const { return FormatTimeForOutput(m.Meldezeit.text(), zeitform(freiwasser_), true); }
    void versionN(size_t r);
    void versionMS(size_t r);
    void versionP(size_t r);

    Ansager& a_;
    Druckkit& kit_;
    const AnnouncerOptions& o_;
    const Teilnehmerdaten& d_;
    bool englisch_, freiwasser_;
    std::vector<NamenPuffersatz> p_;
    std::vector<Wertungskonservensatz> konserven_;
    std::map<std::tuple<int, int, int>, QString> startNummern_;
    const NamenPuffersatz* vorher_ = nullptr;  // nullptr: the start marker
    int grenze_ = 2950;
    int blockAnfang_ = 0;
    bool rangZeile_ = false;
    double zeitSumme_ = 0, punkteSumme_ = 0;
    bool zeitGueltig_ = false, punkteGueltig_ = false;
};

void Teilnehmerseiten::DrawParticipantPageHeader() {
    const Vereinssatz* v = d_.verein(o_.PresseVereinNr);
    kit_.SetFontHeight(50);
    kit_.PrintText(120, 55, t(QStringLiteral("Teilnehmerliste des Vereins:")));
    kit_.SetFontHeight(45);
    kit_.SetFontBoldOn();
    kit_.SetFontSizeLarge();
    if (v) kit_.PrintText(800, 30, v->Langname.text() + QLatin1Char(' ') + v->SGSchluessel.text());
    kit_.SetFontBoldOff();
    kit_.SetFontSizeNormal();
    if (!(o_.PresseVonWkNr == 1 && o_.PresseBisWkNr == d_.anzahlWettkaempfe()))
        kit_.PrintText(120, 155, QStringLiteral("( ") + t(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + wkNummer(o_.PresseVonWkNr) +
                                     QStringLiteral(" - ") + wkNummer(o_.PresseBisWkNr) + QStringLiteral(" )"));
    switch (o_.TeilnehmerlistenVersion) {
    case 'M':
        kit_.PrintText(1100, 155, t(QStringLiteral("WK")));
        if (o_.RadioME) {
            kit_.PrintText(1200, 155, QStringLiteral("/"));
            kit_.PrintText(1240, 155, t(QStringLiteral("Position")));
        }
        break;
    case 'N': kit_.PrintText(1800, 155, t(QStringLiteral("Bemerkungen"))); break;
    case 'P':
        kit_.PrintText(1000, 155, t(QStringLiteral("WK")));
        kit_.PrintText(1200, 155, t(QStringLiteral("Disziplin")));
        a_.rechts(1930, 155, t(QStringLiteral("Endzeit")));
        if (!freiwasser_) a_.rechts(2130, 155, t(QStringLiteral("Punkte")));
        a_.rechts(2260, 155, t(QStringLiteral("Platz")));
        break;
    case 'S':
        kit_.PrintText(1100, 155, t(QStringLiteral("WK")));
        kit_.PrintText(1200, 155, QStringLiteral("/"));
        kit_.PrintText(1240, 155, t(QStringLiteral("Lauf")));
        if (!freiwasser_) {
            kit_.PrintText(1350, 155, QStringLiteral("/"));
            kit_.PrintText(1390, 155, t(QStringLiteral("Bahn")));
        }
        break;
    default: break;
    }
    if (o_.Abmeldung) {
        a_.rechts(2300, 110, t(QStringLiteral("Abmeldungen")));
        a_.rechts(2300, 155, t(QStringLiteral("hier ankreuzen")));
    }
    if (o_.mitStartnummer) a_.rechts(2300, 155, t(QStringLiteral("Start-Nr.")));
    if (o_.mitMeldezeit) a_.rechts(1930, 155, t(QStringLiteral("Meldezeit")));
    if (o_.mitUhrzeit) a_.rechts(1680, 155, t(QStringLiteral("Zeitplan")));
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    kit_.PrintRoundRectangle(100, 10, 2320, 215, 50);
    y() = 270;
}

void Teilnehmerseiten::neueSeite() {
    a_.SaveAnnouncerPage();
    DrawParticipantPageHeader();
    grenze_ = 2950;
}

void Teilnehmerseiten::PlanParticipantBlock(size_t ab) {
    int n = 0;
    for (size_t r = ab; r < p_.size() && p_[r].gleichePerson(p_[ab]); ++r) {
        const char v = o_.TeilnehmerlistenVersion;
        if (v == 'M' || v == 'S') {
            ++n;
        } else if (v == 'P') {
            const Teilnehmerdaten::Wettkampf* w = d_.wettkampf(p_[r].WK);
            const Meldesatz* m = w ? w->meldung(p_[r].Meldung) : nullptr;
            int k = 0;
            if (m && char(m->Status) == 'A')
                for (const MeldeWertung& x : m->Wertung) k += x.Platz > 0;
            n += std::max(k, 1);
        }
    }
    if (o_.Zeitaddition || o_.Punkteaddition) ++n;
    grenze_ = TeilnehmerSeitengrenze(y(), n);
}

bool Teilnehmerseiten::StartParticipantBlock(size_t r) {
    const bool neu = !vorher_ || !p_[r].gleichePerson(*vorher_);
    if (!neu) return false;
    if (vorher_) {
        y() = int16_t(y() + 45);
        if (rangZeile_ && y() - blockAnfang_ < 100) y() = int16_t(y() + 45);
    }
    PlanParticipantBlock(r);
    if (y() >= grenze_) neueSeite();
    return true;
}

QString Teilnehmerseiten::klammer(const NamenPuffersatz& p) const {
    QString geschlecht;
    if (o_.CheckGeschlechtTL) {
        switch (p.Geschlecht) {
        case 'D': geschlecht = QStringLiteral("d|"); break;
        case 'M': geschlecht = QStringLiteral("m|"); break;
        case 'W': geschlecht = englisch_ ? QStringLiteral("f|") : QStringLiteral("w|"); break;
        default: break;
        }
    }
    QString ak;
    if (o_.CheckAltersklasseTL && p.Jahrgang != QStringLiteral("....")) {
        const Teilnehmerdaten::Wettkampf* w = d_.wettkampf(p.WK);
        const Teilnehmerdaten::Wettkampf* erster = d_.wettkampf(d_.vonWk());
        const QString datum = w ? w->wk.Datum.text() : erster ? erster->wk.Datum.text() : QString();
        ak = (QLatin1Char('|') + AltersklasseText(p.Jahrgang, datum, englisch_)).left(20);
    }
    return QLatin1Char('(') + geschlecht + p.Jahrgang + ak + QLatin1Char(')');
}

void Teilnehmerseiten::zeichneKlammer(const NamenPuffersatz& p) {
    const bool klein = o_.CheckGeschlechtTL && o_.CheckAltersklasseTL;
    if (klein) kit_.SetFontSizeSmall();
    kit_.PrintTextFitted(700, y(), 970, klammer(p));
    if (klein) kit_.SetFontSizeNormal();
}

void Teilnehmerseiten::DrawParticipantName(const NamenPuffersatz& p) {
    const QString anonym = englisch_ ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«");
    if (!p.istStaffel()) {
        kit_.PrintTextFitted(100, y(), 680,
                             p.anonym ? anonym
                                      : GetBufferNameAddition(p) + TrimBlanks(p.Familienname) + QStringLiteral(", ") + TrimBlanks(p.Vorname));
        zeichneKlammer(p);
        return;
    }
    QString name = TrimBlanks(p.Familienname);
    if (p.anonym) {
        name = anonym;
    } else if (o_.CheckAltersklasseTL) {
        const Teilnehmerdaten::Wettkampf* w = d_.wettkampf(p.WK);
        if (w) name += GetScoringLabelForYear(p.Jahrgang, p.Geschlecht, w->wk, konserven_);
    }
    kit_.PrintTextFitted(100, y(), 750, name);
}

void Teilnehmerseiten::ranglistenSchluessel(const NamenPuffersatz& p) {
    if (!o_.CheckRangSchluesselTL || std::none_of(p.RangCup.begin(), p.RangCup.end(), [](bool b) { return b; })) return;
    kit_.PrintText(250, y() + 45, QStringLiteral("RLS"));
    for (int k = 1; k <= 5; ++k)
        if (p.RangCup[size_t(k - 1)]) kit_.PrintText(340 + 30 * (k - 1), y() + 45, QString::number(k));
    rangZeile_ = true;
}

void Teilnehmerseiten::DrawParticipantHandicap(const std::array<uint8_t, 17>& hc, const WkTitelSatz& wk) {
    if (!o_.CheckHandicapsTL) return;
    const int art = wk.trenneHandicaps > 0 ? int(wk.trenneHandicaps) : o_.SpinHandicapTL;
    if (art <= 0 || art > 16 || hc[size_t(art)] == 0) return;
    kit_.PrintTextFitted(1980, y(), o_.Abmeldung || o_.mitStartnummer ? 2100 : 2300, d_.handicapKlasse(hc[size_t(art)]));
}

void Teilnehmerseiten::startnummer(int wk, int eintrag, int bein, const Meldesatz& m, bool staffel) {
    if (!o_.mitStartnummer || char(m.Status) == 'Z') return;
    const auto it = startNummern_.find({wk, eintrag, bein});
    if (it != startNummern_.end()) a_.rechts(2300, y(), it->second + QStringLiteral("  "));
    else if (!staffel) a_.rechts(2300, y(), QStringLiteral("--- fehlt ---"));
}

void Teilnehmerseiten::abmeldeKreis() {
    if (!o_.Abmeldung) return;
    if (kit_.PrintHandle()) kit_.PrintHandle()->setzeFuellung(std::nullopt);
    kit_.PrintRoundRectangle(2260, y() - 45, 2300, y() - 5, 40);
}

void Teilnehmerseiten::DrawRelayMembers(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& w, const Meldesatz& m) {
    // A team without members has no legs; a leg beyond Staffel. is the file error.
    const std::vector<Staffelsatz> beine = w.beine.von(m);
    for (int i = 1; i <= int(beine.size()); ++i) {
        if (rangZeile_ && y() - blockAnfang_ < 60) y() = int16_t(y() + 45);
        if (y() >= grenze_) neueSeite();
        const Namensatz& n = d_.person(beine[size_t(i - 1)].Name);
        kit_.PrintTextFitted(180, y(), 680, FormatPersonName(d_.meet(), n, false));
        NamenPuffersatz mitglied;
        mitglied.Jahrgang = n.Jahrgang.text();
        mitglied.Geschlecht = char(n.Geschlecht);
        mitglied.WK = p.WK;
        zeichneKlammer(mitglied);
        std::array<uint8_t, 17> hc{};
        for (size_t k = 0; k < 17; ++k) hc[k] = n.Handicap[k];
        DrawParticipantHandicap(hc, w.wk);
        startnummer(w.nr, p.Meldung, i, m, false);
        y() = int16_t(y() + 45);
    }
}

void Teilnehmerseiten::versionN(size_t r) {
    const NamenPuffersatz& p = p_[r];
    if (vorher_ && p.Familienname == vorher_->Familienname && p.Vorname == vorher_->Vorname && p.Jahrgang == vorher_->Jahrgang) return;
    DrawParticipantName(p);
    kit_.PrintTextFitted(1200, y(), 1775, p.WkPass);
    const auto hatPass = [](const NamenPuffersatz& x) { return !TrimBlanks(x.WkPassDBS).isEmpty() || !TrimBlanks(x.WkPassIPC).isEmpty(); };
    if (hatPass(p)) {
        if (!TrimBlanks(p.WkPass).isEmpty()) y() = int16_t(y() + 45);
        QString pass;
        if (!p.WkPassDBS.isEmpty()) pass = p.WkPassDBS + QStringLiteral(" (DBS)");
        if (!p.WkPassIPC.isEmpty()) {
            if (!pass.isEmpty()) pass += QStringLiteral("     ");
            pass += p.WkPassIPC + QStringLiteral(" (IPC)");
        }
        kit_.PrintTextFitted(1200, y(), 1775, pass.left(70));
    }
    y() = int16_t(y() + 45);
    kit_.PrintLine(1800, y(), 2300, y());
    y() = int16_t(y() + 45);
    const int m = r + 1 < p_.size() && !TrimBlanks(p_[r + 1].WkPass).isEmpty() && hatPass(p_[r + 1]) ? 1 : 0;
    if (kit_.AdjustBottomY(2950 - 45 * m) < y()) neueSeite();
}

void Teilnehmerseiten::versionMS(size_t r) {
    const NamenPuffersatz& p = p_[r];
    if (StartParticipantBlock(r)) {
        DrawParticipantName(p);
        rangZeile_ = false;
        blockAnfang_ = y();
        ranglistenSchluessel(p);
    }
    if (y() >= grenze_) {
        neueSeite();
        rangZeile_ = false;
    }
    const Teilnehmerdaten::Wettkampf* w = d_.wettkampf(p.WK);
    const Meldesatz* m = w ? w->meldung(p.Meldung) : nullptr;
    if (!w || !m) {
        y() = int16_t(y() + 45);
        return;
    }
    const bool staffel = w->wk.Staffelteilnehmer > 0;
    const int yy = y();
    if (o_.TeilnehmerlistenVersion == 'M') {
        if (o_.RadioME) kit_.PrintText(1200, yy, QStringLiteral("/"));
        a_.rechts(1180, yy, wkNummer(p.WK));
        if (o_.RadioMelde) kit_.PrintTextFitted(1200, yy, 1700, w->titelText);
        const std::optional<int> pos = d_.listenPosition(p.WK, p.Meldung);
        if (pos && o_.RadioME) a_.rechts(1350, yy, QString::number(*pos));
        if (!pos && o_.RadioME) kit_.PrintText(1240, yy, t(QStringLiteral("nicht in der Meldungsliste")));
        else if (o_.mitMeldezeit) a_.rechts(1930, yy, meldezeit(*m));
        DrawParticipantHandicap(p.Handicap, w->wk);
    } else {
        kit_.PrintText(1200, yy, QStringLiteral("/"));
        a_.rechts(1180, yy, wkNummer(p.WK));
        int lauf = 0;
        if (freiwasser_) {
            if (m->FreiwasserLaufNr > 0) {
                lauf = m->FreiwasserLaufNr;
                a_.rechts(1310, yy, QString::number(lauf));
                if (o_.mitMeldezeit) a_.rechts(1930, yy, meldezeit(*m));
            } else {
                kit_.PrintText(1240, yy, t(QStringLiteral("nicht im Meldeergebnis")));
            }
        } else if (const auto platz = d_.startplatz(p.WK, p.Meldung)) {
            lauf = platz->lauf;
            a_.rechts(1310, yy, d_.laufText(p.WK, lauf));
            const int ab = d_.titel().BahnenAbNull ? 1 : 0;
            if (w->wk.Doppelbelegung) {
                a_.rechts(1450, yy, QString::number((platz->slot + 1) / 2 - ab));
                kit_.PrintText(1450, yy, platz->slot % 2 == 1 ? QStringLiteral("a") : QStringLiteral("b"));
            } else {
                a_.rechts(1450, yy, QString::number(platz->slot - ab));
            }
            if (o_.mitMeldezeit) a_.rechts(1930, yy, meldezeit(*m));
            kit_.PrintText(1350, yy, QStringLiteral("/"));
        } else {
            kit_.PrintText(1240, yy, t(QStringLiteral("nicht im Meldeergebnis")));
        }
        DrawParticipantHandicap(p.Handicap, w->wk);
        if (lauf > 0 && o_.mitUhrzeit) a_.rechts(1680, yy, d_.EstimateHeatStartTime(p.WK, lauf));
    }
    startnummer(p.WK, p.Meldung, 0, *m, staffel);
    y() = int16_t(y() + 45);
    abmeldeKreis();
    if (o_.CheckTLStaffelteilnehmer && staffel) DrawRelayMembers(p, *w, *m);
}

void Teilnehmerseiten::versionP(size_t r) {
    const NamenPuffersatz& p = p_[r];
    if (StartParticipantBlock(r)) {
        DrawParticipantName(p);
        zeitSumme_ = punkteSumme_ = 0;
        zeitGueltig_ = o_.Zeitaddition;
        punkteGueltig_ = o_.Punkteaddition;
    }
    if (y() >= grenze_) neueSeite();
    const Teilnehmerdaten::Wettkampf* w = d_.wettkampf(p.WK);
    const Meldesatz* m = w ? w->meldung(p.Meldung) : nullptr;
    if (!w || !m) {
        y() = int16_t(y() + 45);
        return;
    }
    const int yy = y();
    a_.rechts(1080, yy, wkNummer(p.WK));
    kit_.PrintTextFitted(1200, yy, 1700, w->titelText);
    const char st = char(m->Status);
    const Zeitform form = zeitform(freiwasser_);
    QString wort;
    switch (st) {
    case 'A': a_.rechts(1930, yy, FormatTimeForOutput(m->Endzeit.text(), form, true)); break;
    case 'B': wort = QStringLiteral("Abbr. d. WK-Leitung"); break;
    case 'D': wort = QStringLiteral("disqualifiziert"); break;
    case 'F': wort = QStringLiteral("aufgegeben"); break;
    case 'N': wort = QStringLiteral("nicht am Start"); break;
    case 'U': wort = QStringLiteral("Zeit überschritten"); break;
    case 'Z': wort = QStringLiteral("abgemeldet"); break;
    case 'k':
        a_.rechts(1900, yy, m->Endzeit.text());
        kit_.PrintText(2000, yy, t(QStringLiteral("außer Konkurrenz")));
        break;
    default: wort = QStringLiteral("Fehler"); break;
    }
    if (!wort.isEmpty()) kit_.PrintText(1750, yy, t(wort));
    if (st == 'A' || st == 'B') {
        int gezeigt = 0;
        for (const MeldeWertung& x : m->Wertung) {
            if (x.Platz == 0) continue;
            if (++gezeigt > 1) {
                y() = int16_t(y() + 45);
                if (y() >= grenze_) neueSeite();
                a_.rechts(1700, y(), t(QStringLiteral("weitere Wertung")) + QLatin1Char(':'));
            }
            const double pkt = x.Punkte;
            if (pkt > 0) {
                a_.rechts(2100, y(), QString::number(double(std::llround(pkt)), 'f', 0));
                punkteSumme_ += pkt;
            }
            a_.rechts(2230, y(), QString::number(int(x.Platz)));
        }
    }
    if (st == 'A') zeitSumme_ += TimeTextToSeconds(m->Endzeit.text(), form);
    else if (st != 'k') zeitGueltig_ = false;
    y() = int16_t(y() + 45);
    if (w->wk.Staffelteilnehmer > 0 && (st == 'A' || st == 'k') && o_.CheckTLStaffelteilnehmer) DrawRelayMembers(p, *w, *m);
    if (!o_.Zeitaddition && !o_.Punkteaddition) return;
    const bool letzter = r + 1 >= p_.size() || p_[r + 1].Familienname != p.Familienname || p_[r + 1].Vorname != p.Vorname ||
                         p_[r + 1].Jahrgang != p.Jahrgang;
    if (!letzter) return;
    y() = int16_t(y() - 45);
    if (o_.Zeitaddition) {
        kit_.PrintLine(1725, y() + 44, 1910, y() + 44);
        a_.rechts(1900, y() + 45, zeitGueltig_ ? SecondsToTimeText(zeitSumme_, form) : QStringLiteral("------"));
    }
    if (o_.Punkteaddition) {
        kit_.PrintLine(1980, y() + 44, 2130, y() + 44);
        a_.rechts(2100, y() + 45, punkteGueltig_ ? QString::number(double(std::llround(punkteSumme_)), 'f', 0) : QStringLiteral("------"));
    }
    y() = int16_t(y() + 90);
}

void Teilnehmerseiten::zeichne() {
    NamenPufferOptionen po;
    po.nachJahrgang = !o_.nachNamenSortiert;
    po.alleNamen = o_.AlleNamen;
    p_ = d_.NamenPufferAnlegen(o_.PresseVereinNr, po);
    const auto wd = a_.meet.wertungDatei();
    if (wd.exists()) konserven_ = wd.readAll();
    if (o_.mitStartnummer) {
        const auto f = a_.meet.startNrDatei();
        if (f.exists())
            for (const Startnummernsatz& s : f.readAll())
                startNummern_.emplace(std::make_tuple(int(s.WK), int(s.Satz), int(s.Staffelpos)), s.Nr.text());
    }

    a_.beginne();
    DrawParticipantPageHeader();
    grenze_ = 2950;
    for (size_t r = 0; r < p_.size(); ++r) {
        switch (o_.TeilnehmerlistenVersion) {
        case 'N': versionN(r); break;
        case 'M':
        case 'S': versionMS(r); break;
        case 'P': versionP(r); break;
        default: break;
        }
        vorher_ = &p_[r];
    }
}

} // namespace

void SprecherTeilnehmerliste(Ansager& a) {
    const Teilnehmerdaten d(a.meet, std::max(1, a.opt.PresseVonWkNr), a.opt.PresseBisWkNr);
    Teilnehmerseiten s(a, d);
    s.zeichne();
}

} // namespace wellar
