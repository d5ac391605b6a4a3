#include "meldeergebnishtml.h"

#include "meldeergebnislauf.h"

#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "personen.h"
#include "sondertexte.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungslabel.h"
#include "wettkampffolge.h"
#include "wettkampftitel.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QApplication>
#include <QFileInfo>

namespace wellar {

namespace {

const QString kE = QStringLiteral(" <td id=\"L09T\">&nbsp;</td>");
const QString kKeineZeit = QStringLiteral(" 0:00,00");

QString h(const QString& t) { return WandleInHTML('H', t); }

// Without a dialog the clock asks nothing: no heats for an event without heats,
// the clock runs on at the next start.
struct KeineFragen : MeldeergebnisFragen {
    int AskPlannedHeatCount(const QString&, bool) override { return -1; }
    bool Startzeit(int, int, Startuhr&) override { return false; }
};

class HtmlLauf : public MeldeergebnisLauf {
public:
    HtmlLauf(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen, ExportDatei& d)
        : MeldeergebnisLauf(meet, opt, fragen), d_(d) {}

    void seite();

private:
    void R(const QString& z) { d_.schreibeRoh(z); }
    void navigation();
    void kopf();
    void block(bool rekorde, const std::vector<BlockEintrag>& eintraege);
    void zeile(int lauf, int l, const Meldesatz& m, bool ohneAltersklasse);
    QString personName(const Namensatz& n, const QString& x) const;
    QString uhrText() const { return uhrZeigen() ? uhr.anzeige() : QStringLiteral("&nbsp;"); }
    QString vonZelle() const {
        return QStringLiteral(" <td id=\"L07T\"><i>&nbsp;") + term(QStringLiteral("von")) + QLatin1Char(' ') +
               QString::number(laufzahl_) + QStringLiteral(":</i></td>");
    }
    bool vonZeile() const { return zeilenzaehler_ == 2 && opt_.Laufanzahl && !buchstaben_; }

    ExportDatei& d_;
};

void HtmlLauf::navigation() {
    QStringList texte = opt_.wkTexte;
    if (texte.isEmpty())
        for (int r = 1; r <= meet_.anzahlWettkaempfe(); ++r) texte << GetEventNumberText(meet_, r);
    const int i = opt_.vonWk - 1;
    const QString W = term(QStringLiteral("Wettkampf"));
    const QString praefix = opt_.ExportLaufergebnisse ? QStringLiteral("Pro_") : QStringLiteral("Me_");
    R(QString());
    R(QStringLiteral("<table width=\"725\" cellpadding=\"0\" border=\"0\">"));
    R(QStringLiteral(" <tr>"));
    R(QStringLiteral("  <td id=\"L11B\" width=\"180\">&nbsp;<br>"));
    if (i <= 0 || i - 1 >= texte.size()) {
        R(QStringLiteral("<!--  <a href=\"?\?\?\"><b><font size=\"+1\">&larr;</font> ?\?\?</b></a>-->&nbsp;"));
    } else {
        const QString T = h(TrimBlanks(texte[i - 1]));
        R(QStringLiteral("  <a href=\"") + praefix + T + QStringLiteral(".htm\"><b><font size=\"+1\">&larr;</font> ") + W +
          QLatin1Char(' ') + T + QStringLiteral("</b></a>"));
    }
    R(QStringLiteral("  </td>"));
    R(QStringLiteral("  <td id=\"C11B\">&nbsp;</td>"));
    R(QStringLiteral("  <td id=\"R11B\" width=\"180\">&nbsp;<br>"));
    if (i < 0 || i + 1 >= texte.size()) {
        R(QStringLiteral("<!--  <a href=\"?\?\?\"><b>?\?\? <font size=\"+1\">&rarr;</font></b></a>-->&nbsp;"));
    } else {
        const QString T = h(TrimBlanks(texte[i + 1]));
        R(QStringLiteral("  <a href=\"") + praefix + T + QStringLiteral(".htm\"><b>") + W + QLatin1Char(' ') + T +
          QStringLiteral(" <font size=\"+1\">&rarr;</font></b></a>"));
    }
    R(QStringLiteral("  </td>"));
    R(QStringLiteral(" </tr>"));
    R(QStringLiteral("</table>"));
}

void HtmlLauf::kopf() {
    const QString W = term(QStringLiteral("Wettkampf"));
    R(QStringLiteral("<tr>"));
    R(QStringLiteral(" <td colspan=8>"));
    R(QString());
    R(QStringLiteral("<table align=\"left\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" style=\"color: #0000FF\">"));
    R(QStringLiteral("<tr>"));
    R(QStringLiteral(" <td id=\"L16B\" width=\"170\"><b>") + W + QLatin1Char(' ') + h(GetEventNumberText(meet_, wkNr_)) +
      QStringLiteral("</b></td>"));
    R(QStringLiteral(" <td id=\"L11B\" width=\"250\"><b>") + h(TrimBlanks(BuildEventTitle(meet_, wk_, true))) +
      QStringLiteral("</b></td>"));
    QString g;
    switch (char(wk_.Geschlecht)) {
    case 'M': g = term(QStringLiteral("männlich")); break;
    case 'W': g = term(QStringLiteral("weiblich")); break;
    case 'X': g = term(QStringLiteral("mixed")); break;
    default: break;
    }
    const QString alt = wk_.AeltesterJg.text();
    const QString jung = wk_.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä.");
    const bool jungOffen = jung == QStringLiteral("u.j.");
    QString y;
    if (altOffen && jungOffen) y = h(term(QStringLiteral("alle Jahrgänge")));
    else if (altOffen) y = h(jung) + QLatin1Char(' ') + h(term(QStringLiteral("u.ä.")));
    else if (jungOffen) y = h(alt) + QLatin1Char(' ') + h(term(QStringLiteral("u.j.")));
    else y = h(alt) + QStringLiteral(" - ") + h(jung);
    R(QStringLiteral(" <td id=\"R11B\" width=\"305\"><b>( ") + h(g) + QStringLiteral(", ") + y + QStringLiteral(" )</b></td>"));
    R(QStringLiteral("</tr>"));
    R(QStringLiteral("<tr>"));
    R(QStringLiteral(" <td colspan=\"3\"><hr noshade size=\"2\" color=\"#0000FF\"><br></td>"));
    R(QStringLiteral("</tr>"));
    if (opt_.ExportLaufergebnisse) {
        R(QStringLiteral("<tr>"));
        R(QStringLiteral(" <td id=\"C16B\" colspan=\"3\"><b><font color=\"#FF0000\">") + term(QStringLiteral("inoffizielle Ergebnisse")) +
          QStringLiteral("</font></b><br>&nbsp;</td>"));
        R(QStringLiteral("</tr>"));
    }
    R(QStringLiteral("</table>"));
}

void HtmlLauf::block(bool rekorde, const std::vector<BlockEintrag>& eintraege) {
    const QString titel = rekorde ? term(QStringLiteral("Rekorde"))
                                  : term(titel_.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten"));
    R(QStringLiteral("<tr>"));
    R(QStringLiteral(" <td colspan=8>"));
    R(rekorde ? QStringLiteral("  <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"color: #AC7A07\">")
              : QStringLiteral("  <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"color: #FF0000\">"));
    R(QStringLiteral("  <tr>"));
    R(QStringLiteral("   <td id=\"L09T\" width=\" 90\"><b>") + h(titel + QLatin1Char(':')) + QStringLiteral("</b></td>"));
    const QString luecke = QStringLiteral("   <td id=\"L09T\" width=\"  5\">&nbsp;</td>");
    const QString labelFueller = QStringLiteral("   <td id=\"L09T\" width=\"125\">&nbsp;</td>");
    const QString zeitFueller = QStringLiteral("   <td id=\"L09T\" width=\" 50\">&nbsp;</td>");
    int zellen = 0;
    for (const BlockEintrag& e : eintraege) {
        if (zellen == 1 || zellen == 2) {
            R(luecke);
        } else if (zellen == 3) {
            R(QStringLiteral("  </tr>"));
            R(QStringLiteral("  <tr>"));
            R(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
            zellen = 0;
        }
        R(QStringLiteral("   <td id=\"R09T\" width=\"125\">") + h(e.label) + QStringLiteral("</td>"));
        R(QStringLiteral("   <td id=\"R09T\" width=\" 50\">") + h(e.zeit) + QStringLiteral("</td>"));
        ++zellen;
    }
    if (eintraege.empty()) {
        R(QStringLiteral("   <td id=\"R09T\" width=\"125\">") + h(term(QStringLiteral("--- keine ---"))) + QStringLiteral("</td>"));
        R(zeitFueller);
        R(luecke), R(labelFueller), R(zeitFueller), R(luecke), R(labelFueller), R(zeitFueller);
    } else if (zellen == 1) {
        R(luecke), R(labelFueller), R(zeitFueller), R(luecke), R(labelFueller), R(zeitFueller);
    } else if (zellen == 2) {
        R(luecke), R(labelFueller), R(zeitFueller);
    }
    R(QStringLiteral("  </tr>"));
    R(QStringLiteral("  <tr><td id=\"L09T\" colspan=\"9\">&nbsp;</tr>"));
    R(QStringLiteral("  </table>"));
    R(QStringLiteral(" </td>"));
    R(QStringLiteral("</tr>"));
}

QString HtmlLauf::personName(const Namensatz& n, const QString& x) const {
    if (opt_.CheckNamenzusatz) {
        if (meet_.ctx().anonymAusgabe && IsNameAnonymised(meet_, n))
            return TrimBlanks((englisch_ ? QStringLiteral("»anonymised« ") : QStringLiteral("»anonymisiert« ")) + x);
        if (opt_.CheckVorname)
            return TrimBlanks(n.Vorname.text() + QLatin1Char(' ') + n.Familienname.text() + QLatin1Char(' ') + x);
        return TrimBlanks(n.Familienname.text() + QStringLiteral(", ") + n.Vorname.text() + QLatin1Char(' ') + x);
    }
    return FormatPersonName(meet_, n, opt_.CheckVorname) + QLatin1Char(' ') + x;
}

void HtmlLauf::zeile(int lauf, int l, const Meldesatz& m, bool ohneAltersklasse) {
    Namensatz n = name(m.Name);
    const Vereinssatz& v = verein(n.Verein);
    QString S = QStringLiteral("&nbsp;");
    if (l == 1) {
        S = laufLabel(lauf);
        zeilenzaehler_ = 1;
    }
    R(QStringLiteral("<tr>"));
    R(kE);
    R(vonZeile() ? vonZelle() : QStringLiteral(" <td id=\"L09T\">") + S + QStringLiteral("</td>"));
    if (l < 0) R(kE);
    else R(QStringLiteral(" <td id=\"L09T\">") + term(QStringLiteral("Bahn")) + QLatin1Char(' ') + bahnText(l) + QStringLiteral(":</td>"));

    const bool platzhalter = opt_.CheckNurPlatzhalter;
    const QString platzhalterName = opt_.CheckVorname ? QStringLiteral(" <td id=\"L09T\">.................... ....................</td>")
                                                      : QStringLiteral(" <td id=\"L09T\">...................., ....................</td>");
    const QString platzhalterJahr = QStringLiteral(" <td id=\"L09T\">( .... )</td>");
    const auto jahrZelle = [&](const Namensatz& p) {
        if (ohneAltersklasse) return QStringLiteral(" <td id=\"L09T\">( ") + h(p.Jahrgang.text()) + QStringLiteral(" )</td>");
        return QStringLiteral(" <td id=\"L09T\">( ") + h(p.Jahrgang.text()) + QStringLiteral(" / ") + h(Altersklasse1(p.Jahrgang.text())) +
               QStringLiteral(" )</td>");
    };
    if (m.Name == 0) {
        R(kE), R(kE), R(kE), R(kE);
        n.Namenzusatz.set(QString());
    } else {
        const bool staffel = wk_.Staffelteilnehmer >= 1;
        QString x;
        if ((staffel || !platzhalter) && (opt_.CheckCupSchluessel || opt_.CheckHandicaps)) {
            QString k;
            if (opt_.CheckHandicaps) {
                const int art = wk_.trenneHandicaps > 0 ? int(wk_.trenneHandicaps) : opt_.SpinHandicap;
                if (art > 0 && art <= 16 && n.Handicap[size_t(art)] > 0) k = schadenKlasse(n.Handicap[size_t(art)]).left(40);
            }
            k += QLatin1Char(' ');
            if (opt_.CheckCupSchluessel)
                for (int i = 0; i < 5; ++i)
                    if (n.RangCup[size_t(i)]) k += QString::number(i + 1);
            k = TrimBlanks(k);
            if (!k.isEmpty()) x = QLatin1Char('(') + k + QLatin1Char(')');
        }
        if (!staffel) {
            if (platzhalter) {
                R(platzhalterName);
                R(platzhalterJahr);
            } else {
                const bool gestrichen = char(m.Status) == 'Z' && l >= 0;
                R(QStringLiteral(" <td id=\"L09T\">") + (gestrichen ? QStringLiteral("<s>") : QString()) + h(personName(n, x)) +
                  (gestrichen ? QStringLiteral("</s>") : QString()) + QStringLiteral("</td>"));
                R(jahrZelle(n));
            }
        } else {
            QString t = n.Familienname.text();
            if (!ohneAltersklasse) t += GetScoringLabelForYear(meet_, n.Jahrgang.text(), char(n.Geschlecht), wk_);
            t = TrimBlanks(t + QLatin1Char(' ') + x);
            R(QStringLiteral(" <td id=\"L09T\">") + h(GetNameAddition(n) + t) + QStringLiteral("</td>"));
            R(kE);
        }
        QString c = TrimBlanks(opt_.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
        if (opt_.CheckSGSchluessel) c += QLatin1Char(' ') + v.SGSchluessel.text();
        else if (opt_.CheckNationalitaet || opt_.CheckVerband) c += QLatin1Char(' ') + GetNationOrAssociation(v.Verband.text(), opt_.CheckVerband);
        R(QStringLiteral(" <td id=\"L09T\">") + h(TrimBlanks(c)) + QStringLiteral("</td>"));
        if (l < 0) {
            R(QStringLiteral(" <td id=\"R09T\">") + term(QStringLiteral("abgemeldet")) + QStringLiteral("</td>"));
        } else {
            if (!opt_.CheckMeldezeiten) {
                R(QStringLiteral(" <td id=\"R09T\">&nbsp;</td>"));
            } else if (opt_.ExportLaufergebnisse) {
                if (char(m.Status) == 'A')
                    R(QStringLiteral(" <td id=\"R09T\">&nbsp;") + h(FormatTimeForOutput(m.Endzeit.text(), meet_.zeitform(), true)) +
                      QStringLiteral("</td>"));
                else
                    R(QStringLiteral(" <td id=\"R09T\">?\?\?\?\?\?\?\?</td>"));
            } else if (m.Meldezeit.text() == kKeineZeit) {
                R(QStringLiteral(" <td id=\"R09T\">__:__,__</td>"));
            } else {
                R(QStringLiteral(" <td id=\"R09T\">&nbsp;") + h(FormatTimeForOutput(m.Meldezeit.text(), meet_.zeitform(), true)) +
                  QStringLiteral("</td>"));
            }
            if (uhrAn_) langsamste_ = std::max(langsamste_, dauer(m));
        }
    }
    QString U = QStringLiteral("&nbsp;");
    if (uhrAn_) {
        if (zeilenzaehler_ == 1 && uhrZeigen()) U = term(QStringLiteral("circa"));
        else if (zeilenzaehler_ == 2) U = uhrText();
    }
    if (opt_.CheckNamenzusatz) R(QStringLiteral(" <td id=\"C09T\">") + h(TrimBlanks(n.Namenzusatz.text())) + QStringLiteral("</td>"));
    else R(QStringLiteral(" <td id=\"C09T\">") + U + QStringLiteral("</td>"));
    R(QStringLiteral("</tr>"));
    ++zeilenzaehler_;

    if (m.Name == 0 || !opt_.CheckStaffelteilnehmer || wk_.Staffelteilnehmer == 0) return;
    for (int j = 1; j <= int(wk_.Staffelteilnehmer); ++j) {
        const Namensatz& p = staffelmitglied(m, j);
        R(QStringLiteral("<tr>"));
        R(kE);
        R(vonZeile() ? vonZelle() : kE);
        R(kE);
        if (platzhalter) {
            R(platzhalterName);
            R(platzhalterJahr);
        } else {
            QString x;
            if (opt_.CheckHandicaps) x = TrimBlanks(BestimmeHandicap(p)).left(40);
            R(QStringLiteral(" <td id=\"L09T\">&nbsp;&nbsp;&nbsp;&nbsp;") + h(personName(p, x)) + QStringLiteral("</td>"));
            R(jahrZelle(p));
        }
        R(kE), R(kE);
        if (uhrAn_)
            R(zeilenzaehler_ == 2 ? QStringLiteral(" <td id=\"C09T\">") + uhrText() + QStringLiteral("</td>")
                                  : QStringLiteral(" <td id=\"C09T\">&nbsp;</td>"));
        else if (opt_.CheckNamenzusatz)
            R(QStringLiteral("<td id=\"L09T\">") + h(TrimBlanks(p.Namenzusatz.text())) + QStringLiteral("</td>"));
        else
            R(QStringLiteral("<td id=\"L09T\">&nbsp;</td>"));
        R(QStringLiteral("</tr>"));
        ++zeilenzaehler_;
    }
}

void HtmlLauf::seite() {
    WriteHtmlHead(meet_, d_, opt_.hintergrundFarbe, opt_.banner, opt_.bannerFarbe);
    WriteHtmlMeetHeader(meet_, d_);
    if (opt_.vonWk >= 1 && opt_.vonWk < meet_.wkTitelDatei().count()) {
        const WkTitelSatz erster = meet_.wkTitelDatei().read(opt_.vonWk);
        tag_ = erster.Datum.text();
        abschnitt_ = erster.Abschnitt;
    }
    if (opt_.CheckVerlinken) navigation();
    R(QString());
    R(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    R(QStringLiteral("<tr>"));
    for (const char* w : {"  5", " 55", " 55", "200", " 90", "230", " 50", " 40"})
        R(QStringLiteral(" <td id=\"L09T\" width=\"") + QString::fromLatin1(w) + QStringLiteral("\">&nbsp;</td>"));
    R(QStringLiteral("</tr>"));

    const bool ergebnisse = opt_.ExportLaufergebnisse;
    int F = std::max(0, opt_.abNr);
    for (int n = opt_.vonWk; n <= opt_.bisWk; ++n) {
        if (!opt_.gewaehlt(n)) continue;
        if (n != opt_.vonWk) F = 1;
        ladeWk(n);
        uhrWkBeginn();
        altersklasseEntscheiden();
        if (F == 1 && StartsNewSection(meet_, n) && !ergebnisse) {
            ExportEventSequenceHtml(meet_, d_, {}, abschnittsfolge('S', wk_.Abschnitt, opt_));
        }
        int minuten = 0;
        if (F == 1 && !ergebnisse) ExportSpecialTextHtml(meet_, d_, {}, 'S', 'V', n, minuten);
        uhr.AddMinutesToStartClock(minuten);
        meet_.AssignEventFiles(n);
        meet_.puffer().wk = wk_;

        kopf();
        minuten = 0;
        if (!ergebnisse) ExportSpecialTextHtml(meet_, d_, {}, 'S', 'A', n, minuten);
        uhr.AddMinutesToStartClock(minuten);
        R(QStringLiteral(" </td>"));
        R(QStringLiteral("</tr>"));
        if (opt_.CheckRekorde) block(true, rekordEintraege());
        if (opt_.CheckPflichtzeiten) block(false, pflichtEintraege(false));

        if (F > 0) {
            bool erster = true;
            for (int lauf = F; lauf <= laufzahl_; ++lauf) {
                langsamste_ = 0;
                if (Leeren_Lauf_unterdruecken(lauf)) continue;
                if (!erster) {
                    R(QStringLiteral("<tr>"));
                    R(QStringLiteral(" <td id=\"L09T\" colspan=\"9\">&nbsp;</td>"));
                    R(QStringLiteral("</tr>"));
                }
                erster = false;
                for (int l = 1; l <= bahnen_; ++l) zeile(lauf, l, meldung(eintrag((lauf - 1) * bahnen_ + l)), !AusgabeDerAltersklasse_);
                if (uhrAn_) uhr.AdvanceStartClockByHeat(langsamste_, pauseLauf_);
            }
            if (laufzahl_ < 1) {
                if (uhrAn_ && !opt_.CheckUhrzeitWieZuletzt) {
                    laufzahl_ = fragen_.AskPlannedHeatCount(TrimBlanks(wk_.WkNrAlpha.text()), false);
                    for (int i = 0; i < laufzahl_; ++i)
                        uhr.AdvanceStartClockByHeat(StringzeitNachReal(wk_.maximalZeit.text()), pauseLauf_);
                }
                R(QStringLiteral("<tr>"));
                R(kE), R(kE), R(kE);
                R(QStringLiteral(" <td id=\"L09T\" colspan=\"5\">") + term(QStringLiteral("--- keine Meldungen ---")) + QStringLiteral("</td>"));
                R(QStringLiteral("</tr>"));
            }
        }
        if (opt_.CheckAbmeldungen) {
            const std::vector<int> abm = SammleAbmeldungen();
            if (!abm.empty()) R(QStringLiteral("<tr><td id=\"L09T\" colspan=\"9\">&nbsp;</td></tr>"));
            for (int nr : abm) zeile(-1, -1, meldung(nr), !AusgabeDerAltersklasse_);
        }
        minuten = 0;
        if (!ergebnisse) ExportSpecialTextHtml(meet_, d_, {}, 'S', 'N', n, minuten);
        uhr.AddMinutesToStartClock(minuten);
        uhrWkEnde();
        uhrNaechsterWk(laufzahl_ >= 1, false);
        R(QStringLiteral("<tr><td id=\"L09T\" colspan=\"9\">&nbsp;</td></tr>"));
        R(QStringLiteral("<tr><td id=\"L09T\" colspan=\"9\">&nbsp;</td></tr>"));
    }
    R(QStringLiteral("</table>"));
    R(QString());
    R(QStringLiteral("</BODY>"));
    R(QStringLiteral("</HTML>"));
}

} // namespace

bool ExportMeldeergebnisHTML(Meet& meet, const MeldeergebnisOptionen& opt, Startuhr& uhr, const QString& datei,
                             QStringList& ftpListe) {
    ExportDatei d(datei, 'H');
    QString fehler;
    if (!d.oeffne(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    KeineFragen keine;
    try {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Zurueck {
            ~Zurueck() { if (qApp) QApplication::restoreOverrideCursor(); }
        } zurueck;
        HtmlLauf lauf(meet, opt, opt.fragen ? *opt.fragen : static_cast<MeldeergebnisFragen&>(keine), d);
        lauf.seite();
        uhr = lauf.uhr;
    } catch (const MeetIoError& e) {
        d.verwerfe();
        zeigeFehler(e.meldung());
        return false;
    }
    if (!d.schliesse(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    // Only a written page goes to the upload.
    ftpListe << datei;
    const qint64 groesse = QFileInfo(datei).size();
    const qint64 kb = groesse / 1024 + 1;
    if (groesse >= kHtmlGrosseSeite)
        ZeigeMeldung(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( ") + QString::number(kb) +
                         QStringLiteral(" kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    else if (!opt.CheckHTMLeinzelneWK)
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt ( ") + QString::number(kb) + QStringLiteral(" kB )!"), 1, 1,
                     skOK, 0, 0, 0, 'I', 3, mrOK, true);
    return true;
}

} // namespace wellar
