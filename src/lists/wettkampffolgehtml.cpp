// The event order as an HTML page with links, and the smartphone page beside it.
#include "wettkampffolgeliste.h"

#include "wettkampffolgezeile.h"
#include "zahldermeldungen.h"

#include "print/wettkampffolge.h"
#include "print/wkdateiname.h"

#include "exportdatei.h"
#include "htmlrahmen.h"
#include "texte.h"

#include <QFileInfo>

#include <initializer_list>

namespace wellar {

QString GetSmartphoneFileName(const QString& name) {
    const int schnitt = name.lastIndexOf(QLatin1Char('/'));
    const QString ordner = name.left(schnitt + 1);
    QString datei = name.mid(schnitt + 1);
    const int punkt = datei.lastIndexOf(QLatin1Char('.'));
    datei = punkt < 0 ? datei + QLatin1Char('.') : datei.left(punkt + 1);
    return ordner + datei + QStringLiteral("_SPh.htm");
}

bool IsFollowUpEvent(const std::set<int>& vorlaeufe, int wk) { return wk > 0 && vorlaeufe.count(wk) > 0; }

namespace {

QString H(const QString& text) { return WandleInHTML('H', text); }

// A link prefix as typed (a relative folder, or an address): characters that do not
// belong into an address are percent-encoded, its structure stays.
QString praefixKodiert(const QString& praefix) {
    static const QByteArray erlaubt = QByteArrayLiteral("/:?#[]@!$&'()*+,;=%~");
    QString out;
    for (const char c : TrimBlanks(praefix).toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if (IsUrlSafeChar(b) || erlaubt.contains(c)) out += QLatin1Char(c);
        else out += QStringLiteral("%%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// The value of an href: the prefix, the page name URL-encoded, escaped for the
// attribute.
QString ziel(const QString& praefix, const QString& seite) { return H(praefixKodiert(praefix) + UrlEncode(seite)); }

const char* const kGruenOben =
    "  <td id=\"L07T\" colspan=\"10\" bgcolor=\"#80FF80\" style=\"border-top-left-radius: 10px; border-top-right-radius: "
    "10px; border: 0px solid black;\">&nbsp;</td>";
const char* const kGruenUnten =
    "  <td id=\"L07T\" colspan=\"10\" bgcolor=\"#80FF80\" style=\"border-bottom-left-radius: 10px; "
    "border-bottom-right-radius: 10px; border: 0px solid black;\">&nbsp;</td>";

class Htmlschreiber {
public:
    Htmlschreiber(Meet& meet, const WettkampffolgeOptionen& o, WettkampffolgeLeser& l, ExportDatei& haupt,
                  ExportDatei* sp)
        : m_(meet), o_(o), l_(l), h_(haupt), s_(sp) {
        for (const WkTitelSatz& wk : l_.alle()) vorlaeufe_.insert(int(wk.VorlaufVonWk));
        vorlaeufe_.erase(0);
    }

    QString T(const char* deutsch) const { return l_.t(QString::fromUtf8(deutsch)); }
    QString HT(const char* deutsch) const { return H(T(deutsch)); }

    static void roh(ExportDatei& d, std::initializer_list<QString> zeilen) {
        for (const QString& z : zeilen) d.schreibeRoh(z);
    }
    void beide(std::initializer_list<QString> zeilen) {
        roh(h_, zeilen);
        if (s_) roh(*s_, zeilen);
    }
    void sp(std::initializer_list<QString> zeilen) {
        if (s_) roh(*s_, zeilen);
    }

    QString kariLink() const {
        return QStringLiteral("<a href=\"") + ziel(o_.EKampfgericht, QStringLiteral("Kari-%1.htm").arg(abschnitt)) +
               QStringLiteral("\">") + HT("Kampfgericht") + QStringLiteral("</a>");
    }

    // ---- head of both pages

    void knopf(ExportDatei& d, const QString& seite, const char* begriff) {
        roh(d, {QStringLiteral(" <td id=\"C11M\" width=\"170\" bgcolor=\"#FFFF80\" style=\"cursor:pointer; border-radius: "
                               "15px; border: 1px solid black;\""),
                QStringLiteral("     onClick=\"location.href='") + H(UrlEncode(seite).replace(QLatin1Char('\''), QStringLiteral("%27"))) + QStringLiteral("';return true;\">"),
                QStringLiteral("     <b>") + HT(begriff) + QStringLiteral("</b></td>")});
    }

    void kopf(ExportDatei& d, const QString& hauptName, const QString& spName) {
        WriteHtmlHead(m_, d, o_.hintergrund, o_.banner, o_.bannerFarbe);
        d.schreibeRoh(QStringLiteral("<div align=\"center\">"));
        if (o_.allgemein) WriteHtmlMeetInfo(m_, d);
        else WriteHtmlMeetHeader(m_, d);
        d.schreibeRoh(QString());
        if (o_.linkMeldezahl) {
            roh(d, {QStringLiteral("<br>"), QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"),
                    QStringLiteral("<tr>"),
                    QStringLiteral(" <td id=\"L09B\" width=\"150\">") + HT("teilnehmende Vereine") + QStringLiteral(":</td>")});
            const QString seite = MeldzahlSeitenname(m_, o_.ganzerBereich, o_.von, o_.bis, QStringLiteral(".htm"));
            d.schreibeRoh((o_.ganzerBereich ? QStringLiteral(" <td id=\"L11T\" width=\"250\"><a href=\"")
                                            : QStringLiteral(" <td id=\"L11T\"><a href=\"")) +
                          ziel(o_.EMeldezahl, seite) + QStringLiteral("\">") + HT("Zahl der Meldungen") +
                          QStringLiteral("</a></td>"));
            roh(d, {QStringLiteral(" <td id=\"L11T\" width=\"100\">&nbsp;</td>"),
                    QStringLiteral(" <td id=\"L11T\" width=\"200\">&nbsp;</td>"), QStringLiteral("</tr>"),
                    QStringLiteral("</table>")});
        }
        if (s_) {
            roh(d, {QStringLiteral("<br>"), QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"),
                    QStringLiteral("<tr>"), QStringLiteral(" <td id=\"L09B\" width=\"150\" height=\"30\">&nbsp;</td>")});
            knopf(d, hauptName, "normale Version");
            d.schreibeRoh(QStringLiteral(" <td id=\"L09B\" width=\" 80\">&nbsp;</td>"));
            knopf(d, spName, "Smartphone-Version");
            roh(d, {QStringLiteral(" <td id=\"L11T\" width=\"130\">&nbsp;</td>"), QStringLiteral("</tr>"),
                    QStringLiteral("</table>"), QStringLiteral("<br>")});
        }
        roh(d, {QStringLiteral("<br>"),
                QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"),
                QStringLiteral("<tr>")});
    }

    void innererTitel(ExportDatei& d) {
        roh(d, {QStringLiteral("  <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"),
                QStringLiteral("  <tr><td id=\"L09T\">&nbsp;</td></tr>"),
                QStringLiteral("  <tr><td id=\"C16T\"><b>") + HT("Wettkampffolge") + QStringLiteral("</b></td></tr>")});
        if (o_.mitZeiten)
            d.schreibeRoh(QStringLiteral("  <tr><td id=\"C09T\">") +
                          H(QStringLiteral("( ") + T("Uhrzeiten ohne Gewähr") + QStringLiteral(" )")) +
                          QStringLiteral("</td></tr>"));
        roh(d, {QStringLiteral("  <tr><td id=\"C09T\">&nbsp;</td></tr>"), QStringLiteral("  </table>")});
    }

    void titel() {
        h_.schreibeRoh(QStringLiteral(" <td style=\"border-bottom: 1px solid black;\">"));
        innererTitel(h_);
        roh(h_, {QStringLiteral(" </td>"), QStringLiteral("</tr>"), QStringLiteral("<tr>"),
                 o_.mitZeiten ? QStringLiteral(" <td width=\"925\">") : QStringLiteral(" <td width=\"800\">"), QString(),
                 QStringLiteral(" <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"),
                 QStringLiteral(" <tr>")});
        for (const char* w : {" 30", " 25", " 55", "165", " 70", " 90", " 75", "125", " 10", " 80", " 90", " 60"}) {
            if (!o_.mitZeiten && QByteArray(w) == "125") continue;
            h_.schreibeRoh(QStringLiteral("  <td id=\"L09T\" width=\"") + QLatin1String(w) + QStringLiteral("\">&nbsp;</td>"));
        }
        roh(h_, {QStringLiteral(" </tr>"), QString()});
        if (!s_) return;
        s_->schreibeRoh(QStringLiteral(" <td width=\"620\">"));
        innererTitel(*s_);
        sp({QStringLiteral(" </td>"), QStringLiteral("</tr>"), QStringLiteral("</table>"), QString(),
            QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"), QStringLiteral("<tr>"),
            QStringLiteral(" <td width=\"620\">&nbsp;</td>"), QStringLiteral("</tr>"), QString()});
    }

    QString spalten() const { return o_.mitZeiten ? QStringLiteral("12") : QStringLiteral("11"); }

    // ---- the green section box of the smartphone page

    void boxSchliessen() {
        if (!s_ || !boxOffen_) return;
        sp({QStringLiteral("<tr>"), QString::fromLatin1(kGruenUnten), QStringLiteral("</tr>"), QStringLiteral("     </table>"),
            QStringLiteral("    </td>"), QStringLiteral("   </tr>"), QStringLiteral("  </table>"), QStringLiteral(" </td>"),
            QStringLiteral("</tr>"), QStringLiteral("<tr><td id=\"L11T\">&nbsp;</td></tr>")});
        boxOffen_ = false;
    }

    // The first event of the range lies in the running section: judges row and box.
    void ersterImAbschnitt() {
        sondertext('A', 0);
        if (o_.linkKampfgericht) {
            roh(h_, {QStringLiteral(" <tr>"), QStringLiteral("  <td colspan=\"5\">&nbsp;</td>"),
                     QStringLiteral("  <td colspan=\"2\" id=\"R09T\">") + kariLink() + QStringLiteral("<br>&nbsp;</td>")});
            leereZellen();
            h_.schreibeRoh(QStringLiteral(" </tr>"));
        }
        if (!s_ || !(o_.linkKampfgericht || o_.CheckAbschnittsAngaben)) return;
        boxSchliessen();
        sp({QStringLiteral("<tr><td id=\"L11T\">&nbsp;</td></tr>"), QStringLiteral("<tr>"), QStringLiteral(" <td align=\"center\">"),
            QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"), QStringLiteral("<tr>"),
            QStringLiteral(" <td align=\"center\">"),
            QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"),
            QStringLiteral("<tr>"), QString::fromLatin1(kGruenOben), QStringLiteral("</tr>")});
        boxOffen_ = true;
        if (o_.linkKampfgericht)
            sp({QStringLiteral("   <tr>"), QStringLiteral("    <td align=\"center\">"),
                QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#80FF80\" border=\"0\">"),
                QStringLiteral("   <tr>"), QStringLiteral("    <td id=\"L11T\" width=\"320\"><b>&nbsp;&nbsp;&nbsp;&nbsp;</b></td>"),
                QStringLiteral("    <td id=\"R11T\" width=\"150\">&nbsp;</td>") +
                    QStringLiteral("    <td id=\"R11T\" width=\"150\"><b>") + kariLink() +
                    QStringLiteral("</b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"),
                QStringLiteral("   </tr>"), QStringLiteral("  </table>"), QStringLiteral(" </td>"), QStringLiteral("</tr>")});
        sp({QString()});
    }

    void leereZellen() {
        if (o_.mitZeiten) h_.schreibeRoh(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
        for (int i = 0; i < 4; ++i) h_.schreibeRoh(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
    }

    void abschnittsKopf(int i) {
        abschnittGeoeffnet = true;
        if (i != o_.von)
            h_.schreibeRoh(QStringLiteral(" <tr><td id=\"L09T\" colspan=\"") + spalten() + QStringLiteral("\">&nbsp;</td></tr>"));
        abschnitt = int(l_.wk(i).Abschnitt);
        sondertext('A', 0);
        const QString titel = H(QString::number(abschnitt) + QStringLiteral(". ") + T("Veranstaltungs-Abschnitt"));
        const QString datum = o_.CheckAbschnittsAngaben ? QString() : H(l_.datumText(i));
        if (s_) {
            boxSchliessen();
            sp({QStringLiteral("<tr><td id=\"L11T\">&nbsp;</td></tr>"), QStringLiteral("<tr>"), QStringLiteral(" <td align=\"center\">"),
                QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"),
                QStringLiteral("   <tr>"), QStringLiteral("    <td align=\"center\">"),
                QStringLiteral("     <table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"), QStringLiteral("<tr>"),
                QString::fromLatin1(kGruenOben), QStringLiteral("</tr>")});
            boxOffen_ = true;
        }
        roh(h_, {QStringLiteral(" <tr>"), QStringLiteral("  <td colspan=\"4\">"),
                 QStringLiteral("   <table align=\"left\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"),
                 QStringLiteral("    <tr>"),
                 QStringLiteral("      <td id=\"L09T\">&nbsp;&nbsp;<b>") + titel + QStringLiteral("</b></td>"),
                 QStringLiteral("      <td id=\"R09T\">") + datum + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"),
                 QStringLiteral("    </tr>"), QStringLiteral("   </table>"), QStringLiteral("  </td>")});
        if (o_.linkKampfgericht) {
            roh(h_, {QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"),
                     QStringLiteral("  <td colspan=\"2\" id=\"R09T\">") + kariLink() + QStringLiteral("</td>")});
            leereZellen();
        } else {
            // The rest of the row, as wide as the width row.
            h_.schreibeRoh(QStringLiteral("  <td id=\"L09T\" colspan=\"") + (o_.mitZeiten ? QStringLiteral("8") : QStringLiteral("7")) +
                           QStringLiteral("\">&nbsp;</td>"));
        }
        h_.schreibeRoh(QStringLiteral(" </tr>"));
        sp({QStringLiteral("<tr>"), QStringLiteral(" <td align=\"center\">"),
            QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#80FF80\" border=\"0\">"), QStringLiteral("   <tr>"),
            QStringLiteral("    <td id=\"L11M\" width=\"320\" height=\"25\"><b>&nbsp;&nbsp;&nbsp;&nbsp;") + titel + QStringLiteral("</b></td>"),
            QStringLiteral("    <td id=\"R11M\" width=\"150\"><b>") + datum + QStringLiteral("</b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"),
            QStringLiteral("    <td id=\"R11M\" width=\"150\"><b>") + (o_.linkKampfgericht ? kariLink() : QString()) +
                QStringLiteral("</b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"),
            QStringLiteral("   </tr>"), QStringLiteral("  </table>"), QStringLiteral(" </td>"), QStringLiteral("</tr>"), QString()});
    }

    void abschnittsZeiten(int i) {
        m_.puffer().abschnitt = m_.abschnittDatei().read(int(l_.wk(i).Abschnitt));
        ExportSectionTimesLineHtml(m_, h_, {}, 'W', false);
        roh(h_, {QString(), QString()});
        if (s_) ExportSectionTimesLineHtml(m_, *s_, {}, 'W', true);
    }

    void neuerAbschnittImPlan() {
        if (!s_) return;
        boxSchliessen();
        sp({QStringLiteral("<tr><td id=\"L11T\">&nbsp;</td></tr>"), QString()});
    }

    void sondertext(char art, int wk) {
        if (!o_.sondertexte) return;
        const std::vector<QString> zeilen = WkFolgeSondertext(m_, art, art == 'A' ? abschnitt : wk);
        if (zeilen.empty()) return;
        for (const QString& z : zeilen)
            roh(h_, {QStringLiteral(" <tr>"),
                     QStringLiteral("  <td id=\"L09T\" colspan=\"10\">&nbsp;&nbsp;") + H(z) + QStringLiteral("</td>"),
                     QStringLiteral(" </tr>")});
        if (!s_) return;
        if (art == 'A') sp({QStringLiteral(" <tr><td id=\"L09T\"><br>&nbsp;</td></tr>")});
        sp({QStringLiteral("<tr>"), QStringLiteral(" <td align=\"center\">"),
            QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"),
            QStringLiteral("   <tr>"), QStringLiteral("    <td align=\"center\">"),
            QStringLiteral("     <table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"), QStringLiteral("<tr>"),
            QStringLiteral(" <td align=\"center\">"), QStringLiteral("  <table cellspacing=\"0\" cellpadding=\"0\" width=\"620\">"),
            QStringLiteral("<tr>"),
            QStringLiteral("  <td id=\"L07T\" colspan=\"10\" bgcolor=\"#FFFF80\" style=\"border-top-left-radius: 10px; "
                           "border-top-right-radius: 10px; border: 0px solid black;\">&nbsp;</td>"),
            QStringLiteral("</tr>")});
        for (const QString& z : zeilen)
            sp({QStringLiteral(" <tr>"),
                QStringLiteral("  <td id=\"L11T\" colspan=\"10\" bgcolor=\"#FFFF80\">&nbsp;&nbsp;") + H(z) + QStringLiteral("</td>"),
                QStringLiteral(" </tr>")});
        sp({QStringLiteral(" <tr>"),
            QStringLiteral("  <td id=\"L07T\" colspan=\"10\" bgcolor=\"#FFFF80\" style=\"border-bottom-left-radius: 10px; "
                           "border-bottom-right-radius: 10px; border: 0px solid black;\">&nbsp;&nbsp; </td>"),
            QStringLiteral(" </tr>"), QStringLiteral("  </table>"), QStringLiteral(" </td>"), QStringLiteral("</tr>"),
            QStringLiteral("     </table>"), QStringLiteral("    </td>"), QStringLiteral("   </tr>"), QStringLiteral("  </table>"),
            QStringLiteral(" </td>"), QStringLiteral("</tr>"),
            art == 'A' ? QStringLiteral(" <tr><td id=\"L09T\">&nbsp;</td></tr>") : QStringLiteral(" <tr><td id=\"L09T\"><br>&nbsp;</td></tr>")});
    }

    // ---- one event

    // The heats cell's content; `start` the cell's opening, `ende` its closing.
    QString laufZelle(const WettkampffolgeZeile& z, const QString& start, const QString& ende) const {
        const auto hidden = [&] { return AppendHiddenPluralLetter(HT("Lauf "), l_.englisch()); };
        if (z.laeufe == 1) return start + H(QStringLiteral("1 ")) + hidden() + ende;
        if (z.laeufe > 1) return start + H(QString::number(z.laeufe) + QLatin1Char(' ') + T("Läufe")) + ende;
        if (!z.zeigtLaeufe()) return start + QStringLiteral("&nbsp;") + ende;
        return start + H(z.maxText) + (z.einLauf() ? hidden() : HT("Läufe")) + ende;
    }

    QString zeitText(const WettkampffolgeZeile& z) const {
        if (!z.zeiten.geplant) return QStringLiteral("&nbsp;");
        return HideLeadingZeroHtml(z.zeiten.start.left(2)) + QLatin1Char(':') + z.zeiten.start.mid(3, 2) +
               QStringLiteral(" - ") + HideLeadingZeroHtml(z.zeiten.ende) + QLatin1Char(' ') + HT("Uhr");
    }

    struct Verweis {
        bool an;
        const QString* praefix;
        const char* seite;
        const char* begriff;
    };
    std::vector<Verweis> verweise(int i) const {
        const bool meldungsliste = o_.linkMeldungsliste && (!o_.nurZwischenEndlauf || IsFollowUpEvent(vorlaeufe_, i));
        return {{meldungsliste, &o_.EMeldungsliste, "Ml_", "Teilnehmer"},
                {o_.linkMeldeergebnis, &o_.EMeldeergebnis, "Me_", "Meldeergebnis"},
                {o_.linkProtokoll, &o_.EProtokoll, "Pro_", "Protokoll"}};
    }
    QString verweisLink(const Verweis& v, const WettkampffolgeZeile& z) const {
        return QStringLiteral("<a href=\"") + ziel(*v.praefix, WkDateiname(QString::fromLatin1(v.seite), z.nummer)) +
               QStringLiteral("\">") + HT(v.begriff) + QStringLiteral("</a>");
    }

    void WriteEventOrderRowHtml(int i, const WettkampffolgeZeile& z) {
        roh(h_, {QStringLiteral(" <tr>"), QStringLiteral("  <td id=\"L09T\">&nbsp;&nbsp;") + HT("WK") + QStringLiteral("</td>"),
                 QStringLiteral("  <td id=\"R09T\">") + H(z.nummer) + QStringLiteral("</td>"),
                 QStringLiteral("  <td id=\"R09T\">") + H(z.strecke) + QStringLiteral("</td>"),
                 QStringLiteral("  <td id=\"L09T\">&nbsp;") + H(TrimBlanks(z.titel)) + QStringLiteral("</td>"),
                 QStringLiteral("  <td id=\"L09T\">") + H(z.geschlecht) + QStringLiteral("</td>"),
                 QStringLiteral("  <td id=\"L09T\">") + H(z.jahre(QStringLiteral(" - "))) + QStringLiteral("</td>"),
                 laufZelle(z, QStringLiteral("  <td id=\"R09T\">"), QStringLiteral("</td>"))});
        if (o_.mitZeiten) h_.schreibeRoh(QStringLiteral("  <td id=\"R09T\">") + zeitText(z) + QStringLiteral("</td>"));
        h_.schreibeRoh(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
        for (const Verweis& v : verweise(i))
            h_.schreibeRoh(v.an ? QStringLiteral("  <td id=\"C09T\">") + verweisLink(v, z) + QStringLiteral("</td>")
                                : QStringLiteral("  <td id=\"C09T\">&nbsp;</td>"));
        h_.schreibeRoh(QStringLiteral(" </tr>"));
    }

    void WriteEventOrderCardHtml(int i, const WettkampffolgeZeile& z) {
        if (!s_) return;
        sp({QStringLiteral("<tr>"), QStringLiteral(" <td align=\"center\">"),
            QStringLiteral("  <table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"),
            QStringLiteral("   <tr>"), QStringLiteral("    <td>"),
            QStringLiteral("     <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" bgcolor=\"#80FFFF\" width=\"620\" "
                           "style=\"border-top-left-radius: 10px; border-top-right-radius: 10px; border: 0px solid black;\">"),
            QStringLiteral("      <tr>"), QStringLiteral("       <td id=\"L11M\" width=\" 12\" height=\"25\">&nbsp;</td>"),
            QStringLiteral("       <td id=\"L11M\" width=\" 50\"><b>") + HT("WK") + QStringLiteral("</b></td>"),
            QStringLiteral("       <td id=\"L11M\" width=\" 40\"><b>") + H(z.nummer) + QStringLiteral("</b></td>"),
            QStringLiteral("       <td id=\"R11M\" width=\" 70\"><b>") + H(z.strecke) + QStringLiteral("</b></td>"),
            QStringLiteral("       <td id=\"L11M\" width=\"200\"><b>&nbsp;") + H(TrimBlanks(z.titel)) + QStringLiteral("</b></td>"),
            QStringLiteral("       <td id=\"L11M\" width=\"105\"><b>") + H(z.geschlecht) + QStringLiteral("</b></td>"),
            QStringLiteral("       <td id=\"L11M\"            ><b>") + H(z.jahre(QStringLiteral(" - "))) + QStringLiteral("</b></td>"),
            QStringLiteral("      </tr>"), QStringLiteral("     </table>"), QStringLiteral("    </td>"), QStringLiteral("   </tr>"),
            QStringLiteral("   <tr>"), QStringLiteral("    <td>"),
            QStringLiteral("     <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"620\">"),
            QStringLiteral("      <tr>"), QStringLiteral("       <td id=\"L11M\" width=\" 12\" height=\"25\">&nbsp;</td>"),
            laufZelle(z, QStringLiteral("       <td id=\"L11M\" width=\"105\"><b>"), QStringLiteral("</b></td>")),
            QStringLiteral("       <td id=\"C11M\"            ><b>") + (o_.mitZeiten ? zeitText(z) : QStringLiteral("&nbsp;")) +
                QStringLiteral("</b></td>"),
            QStringLiteral("       <td id=\"L11M\" width=\" 12\">&nbsp;</td>")});
        for (const Verweis& v : verweise(i))
            s_->schreibeRoh(QStringLiteral("       <td id=\"C11M\" width=\"115\"><b>") + (v.an ? verweisLink(v, z) : QStringLiteral("&nbsp;")) +
                            QStringLiteral("</b></td>"));
        sp({QStringLiteral("      </tr>"), QStringLiteral("     </table>"), QStringLiteral("    </td>"), QStringLiteral("   </tr>"),
            QStringLiteral("  </table>"), QStringLiteral(" <br>&nbsp;"), QStringLiteral(" </td>"), QStringLiteral("</tr>"), QString()});
    }

    void ende() {
        roh(h_, {QStringLiteral(" <tr>"), QStringLiteral("  <td id=\"L09T\" colspan=\"") + spalten() + QStringLiteral("\">&nbsp;</td>"),
                 QStringLiteral(" </tr>"), QString(), QStringLiteral(" </table>"), QStringLiteral(" </td>"), QStringLiteral("</tr>"),
                 QString(), QStringLiteral("</table>"), QStringLiteral("<br><br>&nbsp;"), QString(), QStringLiteral("</div>"),
                 QStringLiteral("</BODY>"), QStringLiteral("</HTML>")});
        if (!s_) return;
        boxSchliessen();
        sp({QString(), QStringLiteral("</table>"), QStringLiteral("<br><br>&nbsp;"), QString(), QStringLiteral("</DIV>"),
            QStringLiteral("</BODY>"), QStringLiteral("</HTML>")});
    }

    int abschnitt = 0;
    bool abschnittGeoeffnet = false;

private:
    Meet& m_;
    const WettkampffolgeOptionen& o_;
    WettkampffolgeLeser& l_;
    ExportDatei& h_;
    ExportDatei* s_;
    std::set<int> vorlaeufe_;
    bool boxOffen_ = false;
};

} // namespace

bool WriteEventOrderHtml(Meet& meet, const WettkampffolgeOptionen& o, const QString& datei, QStringList* seiten,
                         QString* fehler) {
    WettkampffolgeLeser leser(meet, o.mitZeiten);
    const QString spDatei = GetSmartphoneFileName(datei);
    ExportDatei haupt(datei, 'H');
    if (!haupt.oeffne(fehler)) return false;
    std::unique_ptr<ExportDatei> smartphone;
    if (o.smartphone) {
        smartphone = std::make_unique<ExportDatei>(spDatei, 'H');
        if (!smartphone->oeffne(fehler)) return false;
    }
    Htmlschreiber w(meet, o, leser, haupt, smartphone.get());
    const QString hauptName = QFileInfo(datei).fileName();
    const QString spName = QFileInfo(spDatei).fileName();
    w.kopf(haupt, hauptName, spName);
    if (smartphone) w.kopf(*smartphone, hauptName, spName);
    w.titel();

    w.abschnitt = leser.startAbschnitt(o.von, o.bis);
    for (int i = o.von; i <= o.bis; ++i) {
        if (!o.gewaehlt(i)) continue;
        const WettkampffolgeZeile z = leser.zeile(i);
        const int abschnitt = int(leser.wk(i).Abschnitt);
        if (abschnitt == w.abschnitt && i == o.von) w.ersterImAbschnitt();
        if (abschnitt != w.abschnitt) w.abschnittsKopf(i);
        const bool neuerAbschnitt = i == 1 || leser.wk(i).Abschnitt != leser.wk(i - 1).Abschnitt;
        if (o.CheckAbschnittsAngaben && neuerAbschnitt) w.abschnittsZeiten(i);
        if (neuerAbschnitt) w.neuerAbschnittImPlan();
        w.sondertext('V', i);
        w.WriteEventOrderRowHtml(i, z);
        w.WriteEventOrderCardHtml(i, z);
        w.sondertext('N', i);
    }
    w.ende();

    if (smartphone && !smartphone->schliesse(fehler)) return false;
    if (!haupt.schliesse(fehler)) return false;
    if (seiten) {
        seiten->append(datei);
        if (smartphone) seiten->append(spDatei);
    }
    return true;
}

} // namespace wellar
