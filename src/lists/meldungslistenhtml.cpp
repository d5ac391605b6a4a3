// The entry list as an HTML page: link table, heading boxes, blocks and rows.
#include "meldungslistenexport.h"

#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "personen.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungslabel.h"
#include "wettkampftitel.h"
#include "wktitel.h"

#include "print/sondertexte.h"
#include "print/wettkampffolge.h"
#include "print/wkdateiname.h"

#include <QFileInfo>

namespace wellar {

namespace {

QString h(const QString& t) { return WandleInHTML('H', t); }

const QString kLeerZeile8 = QStringLiteral("<tr><td id=\"L09T\" colspan=\"8\">&nbsp;</td></tr>");
const QString kLeerZeile9 = QStringLiteral("<tr><td id=\"L09T\" colspan=\"9\">&nbsp;</td></tr>");

class HtmlMl : public Meldungslistenlauf {
public:
    HtmlMl(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen, ExportDatei& datei)
        : Meldungslistenlauf(meet, opt, fragen, MlAusgabe::Html), d_(datei) {}

    void seite();

private:
    void z(const QString& t) { d_.schreibeRoh(t); }
    void linktabelle();
    void kopfblock(int e);
    void block(bool rekorde, const QString& kopf, const std::vector<BlockEintrag>& eintraege);
    void spaltenzeile(bool modus0);
    void gruppe(const MlGruppe& g);
    void zeile(const MlPosten& p, bool jahrNur);
    QString jahrZelle(const Namensatz& n, bool jahrNur) {
        return jahrNur ? QStringLiteral(" <td id=\"L09T\">( ") + h(n.Jahrgang.text()) + QStringLiteral(" )</td>")
                       : QStringLiteral(" <td id=\"L09T\">( ") + h(n.Jahrgang.text()) + QStringLiteral(" / ") +
                             h(Altersklasse1(n.Jahrgang.text())) + QStringLiteral(" )</td>");
    }
    void altersklasse();

    ExportDatei& d_;
};

void HtmlMl::linktabelle() {
    const MlAusgabeOptionen& o = mlOpt();
    const QString praefix = o.alsMeldeergebnis ? QStringLiteral("Me_") : QStringLiteral("Ml_");
    const int idx = o.vonWk - 1;
    const auto text = [&](int i) { return i >= 0 && i < o.wkTexte.size() ? TrimBlanks(o.wkTexte[i]) : QString(); };
    // The link target is the per-event file name; a number that would leave the
    // folder gives no link.
    const auto ziel = [&](const QString& nr) { return UrlEncode(WkDateiname(praefix, nr)); };
    z(QString());
    z(QStringLiteral("<table width=\"725\" cellpadding=\"0\" border=\"0\">"));
    z(QStringLiteral(" <tr>"));
    z(QStringLiteral("  <td id=\"L11B\">&nbsp;<br>"));
    const QString vor = text(idx - 1);
    if (idx > 0 && !WkDateipfad(QStringLiteral("/"), praefix, vor).isEmpty())
        z(QStringLiteral("  <a href=\"") + ziel(vor) + QStringLiteral("\"><b><font size=\"+1\">&larr;</font> ") +
          h(term(QStringLiteral("Wettkampf"))) + QLatin1Char(' ') + h(vor) + QStringLiteral("</b></a>"));
    else
        z(QStringLiteral("<!--  <a href=\"???\"><b><font size=\"+1\">&larr;</font> ???" "</b></a>-->&nbsp;"));
    z(QStringLiteral("  </td>"));
    z(QStringLiteral("  <td id=\"R11B\">&nbsp;<br>"));
    const QString nach = text(idx + 1);
    if (idx + 1 < o.wkTexte.size() && !WkDateipfad(QStringLiteral("/"), praefix, nach).isEmpty())
        z(QStringLiteral("  <a href=\"") + ziel(nach) + QStringLiteral("\"><b>") + h(term(QStringLiteral("Wettkampf"))) +
          QLatin1Char(' ') + h(nach) + QStringLiteral(" <font size=\"+1\">&rarr;</font></b></a>"));
    else
        z(QStringLiteral("<!--  <a href=\"???\"><b>??? <font size=\"+1\">&rarr;</font></b></a>-->&nbsp;"));
    z(QStringLiteral("  </td>"));
    z(QStringLiteral(" </tr>"));
    z(QStringLiteral("</table>"));
}

void HtmlMl::kopfblock(int e) {
    int nummer = 0;
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td colspan=\"8\">"));
    z(QString());
    z(QStringLiteral("<table align=\"left\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" style=\"color: #0000FF\">"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td id=\"L16B\" width=\"170\"><b>") + h(term(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + TrimBlanks(GetEventNumberText(meet_, e))) +
      QStringLiteral("</b></td>"));
    z(QStringLiteral(" <td id=\"L11B\" width=\"250\"><b>") + h(TrimBlanks(BuildEventTitle(meet_, wk_, true))) + QStringLiteral("</b></td>"));
    z(QStringLiteral(" <td id=\"R11B\" width=\"305\"><b>") + h(geschlechtJahre()) + QStringLiteral("</b></td>"));
    z(QStringLiteral("</tr>"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td colspan=\"3\"><hr noshade size=\"2\" color=\"#0000FF\"><br></td>"));
    z(QStringLiteral("</tr>"));
    z(QStringLiteral("</table>"));
    ExportSpecialTextHtml(meet_, d_, {}, 'M', 'A', e, nummer);
    z(QStringLiteral(" </td>"));
    z(QStringLiteral("</tr>"));
    z(QString());
}

void HtmlMl::block(bool rekorde, const QString& kopf, const std::vector<BlockEintrag>& eintraege) {
    const QString c125 = QStringLiteral("   <td id=\"L09T\" width=\"125\">&nbsp;</td>");
    const QString c50 = QStringLiteral("   <td id=\"L09T\" width=\" 50\">&nbsp;</td>");
    const QString c5 = QStringLiteral("   <td id=\"L09T\" width=\"  5\">&nbsp;</td>");
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td colspan=8>"));
    z(rekorde ? QStringLiteral("  <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"color: #AC7A07\">")
              : QStringLiteral("  <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"color: #FF0000\">"));
    z(QStringLiteral("  <tr>"));
    z(QStringLiteral("   <td id=\"L09T\" width=\" 90\"><b>") + h(kopf) + QStringLiteral("</b></td>"));
    int zaehler = 0;
    for (const BlockEintrag& e : eintraege) {
        if (zaehler == 1 || zaehler == 2) {
            z(c5);
        } else if (zaehler == 3) {
            z(QStringLiteral("  </tr>"));
            z(QStringLiteral("  <tr>"));
            z(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
            zaehler = 0;
        }
        z(QStringLiteral("   <td id=\"R09T\" width=\"125\">") + h(e.label) + QStringLiteral("</td>"));
        z(QStringLiteral("   <td id=\"R09T\" width=\" 50\">") + h(e.zeit) + QStringLiteral("</td>"));
        ++zaehler;
    }
    if (eintraege.empty()) {
        z(QStringLiteral("   <td id=\"R09T\" width=\"125\">") + h(term(QStringLiteral("--- keine ---"))) + QStringLiteral("</td>"));
        for (const QString& c : {c50, c5, c125, c50, c5, c125, c50}) z(c);
    } else if (zaehler == 1) {
        for (const QString& c : {c5, c125, c50, c5, c125, c50}) z(c);
    } else if (zaehler == 2) {
        for (const QString& c : {c5, c125, c50}) z(c);
    }
    z(QStringLiteral("  </tr>"));
    z(QStringLiteral("  <tr><td id=\"L09T\" colspan=\"9\">&nbsp;</tr>"));
    z(QStringLiteral("  </table>"));
    z(QStringLiteral(" </td>"));
    z(QStringLiteral("</tr>"));
}

void HtmlMl::spaltenzeile(bool modus0) {
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td id=\"L09B\">&nbsp;</td>"));
    if (freiwasser()) {
        z(QStringLiteral(" <td id=\"R09B\"><u>") + h(term(QStringLiteral("Start-Nr."))) + QStringLiteral("</u>&nbsp;&nbsp;</td>"));
        z(QStringLiteral(" <td id=\"L09B\">&nbsp;</td>"));
    } else {
        z(QStringLiteral(" <td id=\"L09B\">&nbsp;</td>"));
    }
    z(modus0 ? QStringLiteral(" <td id=\"L11B\" colspan=\"2\">&nbsp;</td>") : QStringLiteral(" <td id=\"L09B\" colspan=\"2\">&nbsp;</td>"));
    z(QStringLiteral(" <td id=\"R09B\"><u>") + h(term(QStringLiteral("Meldezeit"))) + QStringLiteral("</u></td>"));
    z(QStringLiteral("</tr>"));
}

void HtmlMl::zeile(const MlPosten& p, bool jahrNur) {
    const MlAusgabeOptionen& o = mlOpt();
    const Meldesatz& m = meldung(p.meldung);
    const Namensatz& n = name(m.Name);
    const bool staffelWk = wk_.Staffelteilnehmer > 0;
    const bool zurueck = char(m.Status) == 'Z';
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td id=\"R09T\">") + (p.zeigePosition ? QString::number(p.position) + QLatin1Char('.') : QStringLiteral(" ")) +
      QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
    if (freiwasser()) {
        if (zurueck) {
            z(QStringLiteral(" <td id=\"L09T\">") + h(term(QStringLiteral("abgemeldet"))) + QStringLiteral("&nbsp;&nbsp;</td>"));
        } else {
            QString nr;
            if (staffelWk && !o.CheckStaffelteilnehmer) {
                nr = startNr(m.SatzNr, 1);
                nr = nr == QStringLiteral("--- fehlt ---") ? QStringLiteral("&nbsp;") : h(TrimBlanks(StaffelStartnummerOhneBein(nr))) + QStringLiteral("&nbsp;&nbsp;");
            } else {
                nr = startNr(m.SatzNr, 0);
                nr = staffelWk && nr == QStringLiteral("--- fehlt ---") ? QStringLiteral("&nbsp;")
                                                                        : h(TrimBlanks(nr)) + QStringLiteral("&nbsp;&nbsp;");
            }
            z(QStringLiteral(" <td id=\"R09T\">") + nr + QStringLiteral("</td>"));
        }
    }
    QString extra;
    if (o.CheckHandicaps || o.CheckCupSchluessel) {
        const QString mk = marken(n);
        if (!mk.isEmpty()) extra = QLatin1Char('(') + mk + QLatin1Char(')');
    }
    if (!staffelWk) {
        z(QStringLiteral(" <td id=\"L09T\">") + h(FormatPersonName(meet_, n, o.CheckVorname) + QLatin1Char(' ') + extra) + QStringLiteral("</td>"));
        z(jahrZelle(n, jahrNur));
    } else {
        QString t = GetNameAddition(n) + TrimBlanks(n.Familienname.text());
        if (ausgabeDerAltersklasse()) t += GetScoringLabelForYear(meet_, n.Jahrgang.text(), char(n.Geschlecht), wk_);
        z(QStringLiteral(" <td id=\"L09T\">") + h(t + QLatin1Char(' ') + extra) + QStringLiteral("</td>"));
        z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
    }
    const Vereinssatz& v = verein(n.Verein);
    QString club = TrimBlanks(o.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
    if (o.CheckSGSchluessel) club += QLatin1Char(' ') + v.SGSchluessel.text();
    else if (o.CheckNationalitaet || o.CheckVerband) club += QLatin1Char(' ') + GetNationOrAssociation(v.Verband.text(), o.CheckVerband);
    z(QStringLiteral(" <td id=\"L09T\">") + h(TrimBlanks(club)) + QStringLiteral("</td>"));
    z(QStringLiteral(" <td id=\"R09T\">&nbsp;&nbsp;") + h(zeitAnzeige(m)) + QStringLiteral("</td>"));
    if (!freiwasser() && zurueck)
        z(QStringLiteral(" <td id=\"L09T\">&nbsp;&nbsp;") + h(term(QStringLiteral("abgemeldet"))) + QStringLiteral("</td>"));
    if (!zurueck) {
        if (o.CheckTrennung && p.achtung)
            z(freiwasser() ? QStringLiteral(" <td id=\"L09T\">&nbsp;&nbsp;&nbsp;&nbsp;&lt;&lt;</td>")
                           : QStringLiteral(" <td id=\"L09T\">&nbsp;&nbsp;&nbsp;&nbsp;&lt;&lt;&lt;</td>"));
        else
            z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
    }
    z(QStringLiteral("</tr>"));
    if (o.CheckStaffelteilnehmer && staffelWk) {
        const std::vector<Staffelsatz> beine = mlBeine(m);
        for (int k = 1; k <= int(beine.size()); ++k) {
            const Namensatz& t = name(beine[size_t(k - 1)].Name);
            z(QStringLiteral("<tr>"));
            z(QStringLiteral(" <td id=\"R09T\">&nbsp;</td>"));
            if (freiwasser())
                z(zurueck ? QStringLiteral(" <td id=\"R09T\">&nbsp;</td>")
                          : QStringLiteral(" <td id=\"R09T\">") + h(TrimBlanks(startNr(m.SatzNr, k))) + QStringLiteral("&nbsp;&nbsp;</td>"));
            QString hc;
            if (o.CheckHandicaps) hc = TrimBlanks(BestimmeHandicap(t));
            z(QStringLiteral(" <td id=\"L09T\">") + h(FormatPersonName(meet_, t, o.CheckVorname) + QLatin1Char(' ') + hc) + QStringLiteral("</td>"));
            z(jahrZelle(t, jahrNur));
            z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            if (!freiwasser()) z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            z(QStringLiteral("</tr>"));
        }
    }
}

void HtmlMl::gruppe(const MlGruppe& g) {
    const auto t = [this](const QString& s) { return term(s); };
    const bool modus0 = mlOpt().GruppeJahrgaenge == 0;
    if (!modus0 || g.h > 0) {
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L11B\" colspan=\"6\"><b>") + h(QStringLiteral("  ") + g.kopf) + QStringLiteral("</b></td>"));
        z(QStringLiteral("</tr>"));
    }
    spaltenzeile(modus0);
    const size_t n = g.posten.size();
    for (size_t k = 0; k < n; ++k) {
        const MlPosten& p = g.posten[k];
        switch (p.art) {
        case MlArt::Lauf:
            if (k == 0)
                z(QStringLiteral("<tr>\n <td id=\"L09T\" colspan=\"8\"><b><u>") + h(t(QStringLiteral("Lauf")) + QLatin1Char(' ') + QString::number(p.zahl)) +
                  QStringLiteral("</u></b></td>\n</tr>"));
            else
                z(QStringLiteral("<tr>\n <td id=\"L09T\" colspan=\"8\">&nbsp;<br><b><u>") +
                  h(t(QStringLiteral("Lauf")) + QLatin1Char(' ') + QString::number(p.zahl)) + QStringLiteral("</u></b></td>\n</tr>"));
            break;
        case MlArt::Anzahl:
            if (freiwasser()) {
                z(kLeerZeile8);
                z(QStringLiteral("<tr><td id=\"L09T\" colspan=\"8\">") + h(Anzahlzeile(p.zahl, t)) + QStringLiteral("</td></tr>"));
                z(kLeerZeile8);
            }
            break;
        case MlArt::Trennung:
            z(QStringLiteral("<tr>"));
            z(QStringLiteral(" <td id=\"L09T\" colspan=\"8\"><b>") + h(p.text) + QStringLiteral("</b></td>"));
            z(QStringLiteral("</tr>"));
            break;
        case MlArt::Eintrag: zeile(p, !ausgabeDerAltersklasse()); break;
        }
    }
    z(kLeerZeile9);
}

void HtmlMl::altersklasse() {
    const MlAusgabeOptionen& o = mlOpt();
    if (o.CheckHTMLeinzelneWK && o.DruckAltersklasse && !alleWk() && !(alleMasters() && wk_.Bestenliste == 1)) {
        // Every page asks for its own event.
        setzeAusgabeDerAltersklasse(ZeigeMeldung(QStringLiteral("Sollen im Wettkampf Nr. ") + TrimBlanks(GetEventNumberText(meet_, wkNr_)) +
                                                     QStringLiteral("\ndie Altersklassen der Aktiven angegeben werden ?"),
                                                 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa);
        return;
    }
    altersklasseEntscheiden();
}

void HtmlMl::seite() {
    const MlAusgabeOptionen& o = mlOpt();
    WriteHtmlHead(meet_, d_, o.hintergrundFarbe, o.banner, o.bannerFarbe);
    WriteHtmlMeetHeader(meet_, d_);
    if (o.CheckVerlinken) linktabelle();
    z(QString());
    z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    z(QStringLiteral("<tr>"));
    const std::vector<int> breiten = freiwasser() ? std::vector<int>{40, 70, 200, 90, 230, 50} : std::vector<int>{40, 200, 90, 230, 50, 70};
    for (int b : breiten) z(QStringLiteral(" <td id=\"L09T\" width=\"%1\">&nbsp;</td>").arg(b, 3));
    z(QStringLiteral("</tr>"));
    for (int e = o.vonWk; e <= o.bisWk; ++e) {
        if (!o.gewaehlt(e)) continue;
        ladeMeldungsliste(e);
        altersklasse();
        int nummer = 0;
        if (StartsNewSection(meet_, e)) {
            ExportEventSequenceHtml(meet_, d_, {}, abschnittsfolge('M', wk_.Abschnitt, o));
            ladeWk(e);
        }
        ExportSpecialTextHtml(meet_, d_, {}, 'M', 'V', e, nummer);
        kopfblock(e);
        if (o.CheckRekorde) block(true, term(QStringLiteral("Rekorde")) + QLatin1Char(':'), rekordEintraege());
        if (o.CheckPflichtzeiten)
            block(false,
                  term(titel_.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten")) + QLatin1Char(':'),
                  pflichtEintraege(false));
        if (o.CheckUhrzeit) {
            const ME_Start_Satz& r = planSatz(e);
            const QString s = r.Startzeit.text();
            const auto zwei = [](const QString& t) { return QStringLiteral("%1").arg(t.trimmed().toInt(), 2, 10, QLatin1Char('0')); };
            z(QStringLiteral("<tr>"));
            z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            z(QStringLiteral(" <td id=\"R09T\" colspan=\"7\"><b>") +
              h(term(QStringLiteral("Beginn")) + QLatin1Char(' ') + term(QStringLiteral("circa"))) + QLatin1Char(' ') + zwei(s.mid(0, 2)) +
              QLatin1Char(':') + zwei(s.mid(3, 2)) + QStringLiteral("</b><br><br>&nbsp;</td>"));
            z(QStringLiteral("</tr>"));
        }
        const MlWettkampf w = gruppiere();
        if (w.keineMeldungen) {
            z(QStringLiteral("<tr>"));
            z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
            z(QStringLiteral(" <td id=\"L09T\" colspan=\"7\">") + h(term(QStringLiteral("--- keine Meldungen ---"))) + QStringLiteral("</td>"));
            z(QStringLiteral("</tr>"));
        } else {
            for (const MlGruppe& g : w.gruppen) gruppe(g);
            for (const MlPosten& p : w.abmeldungen) zeile(p, !ausgabeDerAltersklasse());
        }
        z(kLeerZeile9);
        ExportSpecialTextHtml(meet_, d_, {}, 'M', 'N', e, nummer);
    }
    z(QStringLiteral("</table>"));
    z(QString());
    z(QStringLiteral("</BODY>"));
    z(QStringLiteral("</HTML>"));
}

} // namespace

void MeldeMeldungslistenGroesse(qint64 bytes) {
    const qint64 kb = bytes / 1024 + 1;
    if (bytes >= 250000)
        ZeigeMeldung(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( %1 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen.")
                         .arg(kb),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    else
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt ( %1 kB )!").arg(kb), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

bool ExportMeldungslisteHTML(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                             const QString& datei, bool melden, QStringList& ftpListe) {
    ExportDatei d(datei, 'H');
    QString fehler;
    if (!d.oeffne(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    HtmlMl lauf(meet, opt, fragen, d);
    lauf.seite();
    if (!d.schliesse(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    ftpListe << datei;
    if (melden) MeldeMeldungslistenGroesse(QFileInfo(datei).size());
    return true;
}

} // namespace wellar
