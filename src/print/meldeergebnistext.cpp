// The start list as a text file and the time plan calculation that walks the same
// way without a file.
#include "meldeergebnislauf.h"

#include "exportdatei.h"
#include "hinweis.h"
#include "personen.h"
#include "sondertexte.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungslabel.h"
#include "wettkampffolge.h"
#include "wettkampftitel.h"
#include "wktitel.h"

#include <QApplication>
#include <QCursor>

namespace wellar {

namespace {

class WarteCursor {
public:
    WarteCursor() { if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { if (qApp) QApplication::restoreOverrideCursor(); }
};

class TextLauf : public MeldeergebnisLauf {
public:
    TextLauf(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen, ExportDatei& datei, bool schreiben,
             Druckfortschritt* fortschritt)
        : MeldeergebnisLauf(meet, opt, fragen), datei_(datei), schreiben_(schreiben), fortschritt_(fortschritt) {}

    // False when the user cancelled (the progress or "Wettkampf ohne Lauf").
    bool lauf();

private:
    void schreibe(const QString& zeile) {
        if (schreiben_) datei_.SchreibeInDatei(zeile.left(255));
    }
    Zeilenschreiber schreiber() {
        return [this](const QString& z) { schreibe(z); };
    }
    QString geschlechtWort() const {
        switch (char(wk_.Geschlecht)) {
        case 'M': return term(QStringLiteral("männlich"));
        case 'W': return term(QStringLiteral("weiblich"));
        case 'X': return term(QStringLiteral("mixed"));
        default: return QString();
        }
    }
    void ueberschrift(bool noch);
    void block(const QString& kopf, const std::vector<BlockEintrag>& eintraege);
    void zeile(int lauf, int bahn, bool jahrgang, const Meldesatz& m);
    QString uhrFeld() const;
    bool abgebrochen() {
        if (fortschritt_ && qApp) QApplication::processEvents();
        return benutzerAbbruch_;
    }

    ExportDatei& datei_;
    bool schreiben_;
    Druckfortschritt* fortschritt_;
    bool benutzerAbbruch_ = false;
};

void TextLauf::ueberschrift(bool noch) {
    const QString nr = GetEventNumberText(meet_, wkNr_);
    const QString titel = BuildEventTitle(meet_, wk_, true);
    const QString g = geschlechtWort();
    QString z;
    if (noch) {
        z = term(QStringLiteral("noch Wettkampf")) + QLatin1Char(' ') + nr + QLatin1Char('\t') + titel + QLatin1Char('\t');
        if (!g.isEmpty()) z += QStringLiteral("( ") + g + QStringLiteral(" )");
    } else {
        z = term(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + nr + QLatin1Char('\t') + titel + QLatin1Char('\t');
        if (!g.isEmpty()) {
            const QString alt = wk_.AeltesterJg.text();
            const QString jung = wk_.JuengsterJg.text();
            const bool altOffen = alt == QStringLiteral("u.ä.");
            const bool jungOffen = jung == QStringLiteral("u.j.");
            QString jahre;
            if (altOffen && jungOffen) jahre = term(QStringLiteral("alle Jahrgänge"));
            else if (altOffen) jahre = jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
            else if (jungOffen) jahre = alt + QLatin1Char(' ') + term(QStringLiteral("u.j."));
            else jahre = alt + QStringLiteral(" - ") + jung;
            z += QStringLiteral("( ") + g + QStringLiteral(", ") + jahre + QStringLiteral(" )");
        }
    }
    schreibe(z);
}

void TextLauf::block(const QString& kopf, const std::vector<BlockEintrag>& eintraege) {
    QString z = kopf + QLatin1Char(':');
    int n = 0;
    for (const BlockEintrag& e : eintraege) {
        if (n == 3) {
            schreibe(z);
            z.clear();
            n = 0;
        }
        z += QLatin1Char('\t') + e.label + QLatin1Char('\t') + e.zeit;
        ++n;
    }
    if (eintraege.empty()) z += QLatin1Char('\t') + term(QStringLiteral("--- keine ---"));
    schreibe(z);
    schreibe(QString());
}

QString TextLauf::uhrFeld() const {
    if (!uhrAn_) return QString();
    // Without a plan for the event the field stays, empty.
    if (zeilenzaehler_ == 1) return QLatin1Char('\t') + (uhrZeigen() ? term(QStringLiteral("circa")) : QString());
    if (zeilenzaehler_ == 2) return QLatin1Char('\t') + uhrAnzeige();
    return QString();
}

void TextLauf::zeile(int lauf, int bahn, bool jahrgang, const Meldesatz& m) {
    const Namensatz& n = name(m.Name);
    const Vereinssatz& v = verein(n.Verein);
    QString z;
    if (bahn == 1) {
        z += laufLabel(lauf);
        zeilenzaehler_ = 1;
    }
    if (zeilenzaehler_ == 2 && opt_.Laufanzahl && !buchstaben_)
        z += QLatin1Char(' ') + term(QStringLiteral("von")) + QLatin1Char(' ') + QString::number(laufzahl_) + QLatin1Char(':');
    if (bahn < 0) z += QStringLiteral("\t\t");
    else z += QLatin1Char('\t') + term(QStringLiteral("Bahn")) + QLatin1Char(' ') + bahnText(bahn) + QStringLiteral(":\t");

    const auto personName = [&](const Namensatz& p) {
        if (opt_.CheckNamenzusatz) {
            if (meet_.ctx().anonymAusgabe && IsNameAnonymised(meet_, p))
                return englisch_ ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«");
            return TrimBlanks(opt_.CheckVorname ? TrimBlanks(p.Vorname.text()) + QLatin1Char(' ') + TrimBlanks(p.Familienname.text())
                                                : TrimBlanks(p.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(p.Vorname.text()));
        }
        return FormatPersonName(meet_, p, opt_.CheckVorname);
    };
    const auto platzhalter = [&] {
        return opt_.CheckVorname ? QStringLiteral(".................... ....................")
                                 : QStringLiteral("...................., ....................");
    };
    const auto zusatzFeld = [&]() -> QString {
        if (!opt_.CheckCupSchluessel && !opt_.CheckHandicaps) return QString();
        QString t;
        if (opt_.CheckHandicaps) {
            const int k = wk_.trenneHandicaps > 0 ? int(wk_.trenneHandicaps) : opt_.SpinHandicap;
            if (k > 0 && k <= 16 && n.Handicap[size_t(k)] > 0) t = schadenKlasse(n.Handicap[size_t(k)]).left(40);
        }
        t += QLatin1Char(' ');
        if (opt_.CheckCupSchluessel)
            for (int i = 0; i < 5; ++i)
                if (n.RangCup[size_t(i)]) t += QString::number(i + 1);
        t = TrimBlanks(t);
        return t.isEmpty() ? QString() : QLatin1Char('(') + t + QLatin1Char(')');
    };

    if (m.Name == 0) {
        z += QStringLiteral("\t\t\t\t");
    } else {
        if (wk_.Staffelteilnehmer == 0) {
            if (opt_.CheckNurPlatzhalter) {
                z += platzhalter() + QStringLiteral("\t\t(....)\t");
            } else {
                z += personName(n) + QLatin1Char('\t');
                z += zusatzFeld();
                if (jahrgang) z += QStringLiteral("\t(") + n.Jahrgang.text() + QStringLiteral(")\t");
                else z += QStringLiteral("\t(") + n.Jahrgang.text() + QLatin1Char('/') + Altersklasse1(n.Jahrgang.text()) + QStringLiteral(")\t");
            }
        } else {
            z += GetNameAddition(n) + TrimBlanks(n.Familienname.text());
            if (!jahrgang) z += GetScoringLabelForYear(meet_, n.Jahrgang.text(), char(n.Geschlecht), wk_);
            z += QLatin1Char('\t') + zusatzFeld() + QStringLiteral("\t\t");
        }
        z += TrimBlanks(opt_.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
        if (opt_.CheckSGSchluessel) z += QLatin1Char(' ') + v.SGSchluessel.text();
        else if (opt_.CheckNationalitaet || opt_.CheckVerband)
            z += QLatin1Char(' ') + GetNationOrAssociation(v.Verband.text(), opt_.CheckVerband);
        z += QLatin1Char('\t');
        if (bahn < 0) {
            z += term(QStringLiteral("abgemeldet"));
        } else {
            if (opt_.CheckMeldezeiten) z += zeitText(m);
            if (uhrAn_) langsamste_ = std::max(langsamste_, dauer(m));
        }
        if (opt_.CheckNamenzusatz) z += QLatin1Char('\t') + TrimBlanks(n.Namenzusatz.text());
    }
    z += uhrFeld();
    schreibe(z);
    ++zeilenzaehler_;

    if (m.Name == 0 || wk_.Staffelteilnehmer == 0 || !opt_.CheckStaffelteilnehmer) return;
    for (int k = 1; k <= int(wk_.Staffelteilnehmer); ++k) {
        QString s;
        if (zeilenzaehler_ == 2 && opt_.Laufanzahl && !buchstaben_)
            s += QLatin1Char(' ') + term(QStringLiteral("von")) + QLatin1Char(' ') + QString::number(laufzahl_) + QLatin1Char(':');
        const Namensatz& p = staffelmitglied(m, k);
        if (opt_.CheckNurPlatzhalter) {
            s += QStringLiteral("\t\t") + platzhalter() + QStringLiteral("\t\t(....)");
        } else {
            s += QStringLiteral("\t\t");
            if (opt_.CheckNamenzusatz && meet_.ctx().anonymAusgabe && IsNameAnonymised(meet_, p))
                s += (englisch_ ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«")) + QLatin1Char('\t');
            else
                s += QStringLiteral("   ") + personName(p) + QLatin1Char('\t');
            if (opt_.CheckHandicaps) s += TrimBlanks(BestimmeHandicap(p));
            if (AusgabeDerAltersklasse_)
                s += QStringLiteral("\t(") + p.Jahrgang.text() + QLatin1Char('/') + Altersklasse1(p.Jahrgang.text()) + QLatin1Char(')');
            else
                s += QStringLiteral("\t(") + p.Jahrgang.text() + QLatin1Char(')');
        }
        if (opt_.CheckNamenzusatz) s += QStringLiteral("\t\t\t") + TrimBlanks(p.Namenzusatz.text());
        if (uhrAn_ && zeilenzaehler_ == 2) s += QStringLiteral("\t\t\t") + uhrAnzeige();
        schreibe(s);
        ++zeilenzaehler_;
    }
}

bool TextLauf::lauf() {
    WarteCursor cursor;
    if (fortschritt_) {
        fortschritt_->zeige([this] { benutzerAbbruch_ = true; });
        fortschritt_->setzeBereich(0, std::max(1, opt_.bisWk - opt_.vonWk + 1));
        fortschritt_->setzePosition(0);
    }
    int abLauf = std::max(opt_.abNr, 1);
    {
        const WkTitelSatz erster = meet_.wkTitelDatei().read(opt_.vonWk);
        tag_ = erster.Datum.text();
        abschnitt_ = erster.Abschnitt;
    }
    bool ok = true;
    for (int e = opt_.vonWk; e <= opt_.bisWk; ++e) {
        if (e != opt_.vonWk) abLauf = 1;
        if (fortschritt_) fortschritt_->setzePosition(e - opt_.vonWk);
        if (abgebrochen()) {
            ok = false;
            break;
        }
        if (!opt_.gewaehlt(e)) continue;
        ladeWk(e);
        uhrWkBeginn();
        altersklasseEntscheiden();
        int nummer = 0;
        if (abLauf == 1 && StartsNewSection(meet_, e)) {
            ExportEventSequenceTxt(meet_, datei_, schreiber(), abschnittsfolge('S', wk_.Abschnitt, opt_));
        }
        if (abLauf == 1) {
            ExportSpecialTextTxt(meet_, datei_, schreiber(), 'S', 'V', e, nummer);
            uhr.AddMinutesToStartClock(nummer);
        }
        meet_.AssignEventFiles(e);
        meet_.puffer().wk = wk_;

        const bool noch = e == opt_.vonWk && abLauf > 1;
        ueberschrift(noch);
        if (!noch) {
            ExportSpecialTextTxt(meet_, datei_, schreiber(), 'S', 'A', e, nummer);
            uhr.AddMinutesToStartClock(nummer);
        }
        schreibe(QString());
        if (opt_.CheckRekorde) block(term(QStringLiteral("Rekorde")), rekordEintraege());
        if (opt_.CheckPflichtzeiten)
            block(term(titel_.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten")),
                  pflichtEintraege(false));

        if (abLauf >= 1) {
            for (int h = abLauf; h <= laufzahl_; ++h) {
                if (abgebrochen()) break;
                langsamste_ = 0;
                if (Leeren_Lauf_unterdruecken(h)) continue;
                for (int b = 1; b <= bahnen_; ++b) zeile(h, b, !AusgabeDerAltersklasse_, meldung(eintrag((h - 1) * bahnen_ + b)));
                schreibe(QString());
                if (uhrAn_) uhr.AdvanceStartClockByHeat(langsamste_, pauseLauf_);
            }
            if (benutzerAbbruch_) {
                ok = false;
                break;
            }
        }
        if (laufzahl_ < 1) {
            if (uhrAn_ && !opt_.CheckUhrzeitWieZuletzt) {
                laufzahl_ = fragen_.AskPlannedHeatCount(TrimBlanks(wk_.WkNrAlpha.text()), opt_.nurZeitplan);
                for (int i = 0; i < laufzahl_; ++i) uhr.AdvanceStartClockByHeat(StringzeitNachReal(wk_.maximalZeit.text()), pauseLauf_);
            }
            schreibe(QStringLiteral("\t\t") + term(QStringLiteral("--- keine Meldungen ---")));
        }
        if (opt_.CheckAbmeldungen) {
            const std::vector<int> abm = SammleAbmeldungen();
            for (int nr : abm) zeile(-1, -1, !AusgabeDerAltersklasse_, meldung(nr));
            if (!abm.empty()) schreibe(QString());
        }
        schreibe(QString());
        schreibe(QString());
        ExportSpecialTextTxt(meet_, datei_, schreiber(), 'S', 'N', e, nummer);
        uhr.AddMinutesToStartClock(nummer);
        uhrWkEnde();
        if (laufzahl_ == -1) {
            ok = false;
            break;
        }
        uhrNaechsterWk(laufzahl_ > 0, false);
    }
    if (fortschritt_) fortschritt_->schliesse();
    return ok;
}

} // namespace

bool ExportMeldeergebnis_TXT(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen, const QString& datei,
                             Druckfortschritt* fortschritt) {
    ExportDatei ziel(datei, opt.prZS);
    QString fehler;
    if (!ziel.oeffne(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    TextLauf lauf(meet, opt, fragen, ziel, true, fortschritt);
    if (!lauf.lauf()) {
        // The old file stays as it was.
        ziel.verwerfe();
        ZeigeMeldung(QStringLiteral("Der Export wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return false;
    }
    if (!ziel.schliesse(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
    return true;
}

bool BerechneZeitplan(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen) {
    // The walk only moves the clock and stores the plan: no work file.
    ExportDatei keine(QString(), 'A');
    TextLauf lauf(meet, opt, fragen, keine, false, nullptr);
    if (!lauf.lauf()) {
        LoescheZeitplan(meet, opt.vonWk, opt.bisWk);
        ZeigeMeldung(QStringLiteral("Die Berechnung wurde abgebrochen."), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return false;
    }
    ZeigeMeldung(QStringLiteral("Der Zeitplan wurde erstellt."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace wellar
