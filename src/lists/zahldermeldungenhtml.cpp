// The entry counts as an HTML page.
#include "meldezahllauf.h"

#include "people/aktivendaten.h"
#include "vereinsdateiname.h"
#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "personen.h"
#include "standard.h"
#include "texte.h"
#include "verbandscode.h"
#include "wktitel.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace wellar {

using namespace meldezahl;

// ---------------------------------------------------------------- HTML page

namespace {

QString H(const QString& s) { return WandleInHTML('H', s); }

const QString E = QStringLiteral("  <td id=\"L09T\">&nbsp;</td>");
const QString ER = QStringLiteral("  <td id=\"R09T\">&nbsp;</td>");

// A relative link: every path segment percent-encoded, so no name can break out of
// the attribute or point elsewhere.
QString linkZiel(const QString& pfad, const QString& name) {
    QStringList teile;
    for (const QString& t : pfad.split(QLatin1Char('/'))) teile << UrlEncode(t);
    return teile.join(QLatin1Char('/')) + UrlEncode(name) + QStringLiteral(".htm");
}

struct Seite {
    const Lauf& l;
    ExportDatei& f;
    void z(const QString& s) { f.schreibeRoh(s); }
    void leer() { f.schreibeRoh(QString()); }

    void hinweiskasten(bool proAbschnitt) {
        leer();
        z(QStringLiteral("<br>"));
        z(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#FFFFC0\" style=\"border-radius: 10px; "
                         "border: 1px solid black;\">"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L07T\" width=\"150\">&nbsp;</td>"));
        z(proAbschnitt ? QStringLiteral(" <td id=\"L07T\" width=\"657\">&nbsp;</td>")
                       : QStringLiteral(" <td id=\"L07T\" width=\"609\">&nbsp;</td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"C11M\" colspan=\"2\"><b>") + H(l.T("Vereinsspezifische Dateien")) +
          QStringLiteral("?&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") + H(l.T("Bitte den Verein anklicken")) +
          QStringLiteral(".</b></td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L07T\" colspan=\"2\">&nbsp;</td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("</table>"));
    }

    void rahmenAnfang() {
        leer();
        z(QStringLiteral("<br>"));
        z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td style=\"border-bottom: 1px solid black;\">"));
        z(QStringLiteral("  <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
        z(QStringLiteral("  <tr><td id=\"L09T\">&nbsp;</td></tr>"));
        z(QStringLiteral("  <tr><td id=\"C16T\"><b>") + H(l.T("Zahl der Meldungen")) + QStringLiteral("</b></td></tr>"));
        if (l.a.daten.proAbschnitt)
            z(QStringLiteral("  <tr><td id=\"C09T\">") + H(l.bereichZeile(true)) + QStringLiteral(" )<br>&nbsp;</td></tr>"));
        else
            z(QStringLiteral("  <tr><td id=\"C09T\">") + H(l.bereichZeile(true)) + QStringLiteral("<br>&nbsp;</td></tr>"));
        z(QStringLiteral("  </table>"));
        z(QStringLiteral(" </td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td>"));
        leer();
        z(QStringLiteral(" <table align=\"left\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    }
    void rahmenEnde() {
        z(QStringLiteral(" </table>"));
        z(QStringLiteral(" </td>"));
        z(QStringLiteral("</tr>"));
        leer();
        z(QStringLiteral("</table>"));
        leer();
    }

    void verbandswechsel(Verbandswechsel& vw, const QString& verband) {
        if (verband.left(40) == vw.vorher) return;
        if (l.a.daten.CheckSortLSV) {
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td colspan=\"10\" id=\"L09T\">&nbsp;</td>"));
            z(QStringLiteral(" </tr>"));
        }
        if (l.a.CheckLSVUeberschrift) {
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td colspan=\"10\" id=\"L09T\">&nbsp;&nbsp;<b><u>") +
              H(VerbandsAnzeigename(verband, l.englisch)) + QStringLiteral("</u></b></td>"));
            z(QStringLiteral(" </tr>"));
        }
        vw.vorher = verband.left(40);
    }

    void vereinsanfang(size_t k, const MeldezahlZeile& m) {
        z(QStringLiteral(" <tr>"));
        z(QStringLiteral("  <td id=\"R09T\">") + H(QString::number(k)) + QStringLiteral(".&nbsp;&nbsp;</td>"));
        const QString n = TrimBlanks(vereinsName(l, m));
        if (l.a.links && !m.Vereinsdatei.isEmpty()) {
            // The participant list's own file name of the club, so the link finds its page
            // (the swimmers without club have none).
            const QString name = m.Vereinsdatei;
            z(QStringLiteral("  <td id=\"L09T\"><a href=\"") + H(linkZiel(l.a.ETeilnehmer, name)) +
              QStringLiteral("\" target=\"vereinsliste\">") + H(n) + QStringLiteral("</a>&nbsp;&nbsp;</td>"));
        } else {
            z(QStringLiteral("  <td id=\"L09T\">") + H(n) + QStringLiteral("</td>"));
        }
        z(QStringLiteral("  <td id=\"L09T\">") + H(VerbandsSpalte(m.Verband, l.a.daten.CheckLSVKuerzel)) +
          QStringLiteral("</td>"));
    }

    // A count cell of the whole-range table: empty-looking for 0.
    void zelle(int wert) {
        z(QStringLiteral("  <td id=\"R09T\">") +
          (wert > 0 ? H(QString::number(wert)) + QStringLiteral("&nbsp;&nbsp;&nbsp;") : QString()) +
          QStringLiteral("&nbsp;</td>"));
    }
    void summenzelle(int wert) {
        z(QStringLiteral("  <td id=\"R09T\">") + H(QString::number(wert)) + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<br>&nbsp;</td>"));
    }

    void gruppe(bool split, int w, int m, int dd, int summe, const std::function<void(int)>& zell) {
        if (split) {
            zell(w);
            zell(m);
            if (l.d) zell(dd);
            else z(ER);
        } else {
            z(ER);
            zell(summe);
            z(ER);
        }
    }

    void gesamt() {
        const auto& a = l.a;
        rahmenAnfang();
        z(QStringLiteral(" <tr>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\" 40\">&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\"270\">&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\" 42\">&nbsp;</td>"));
        for (int i = 0; i < 6; ++i) z(QStringLiteral("  <td id=\"L09T\" width=\" 44\">&nbsp;</td>"));
        for (int i = 0; i < 2; ++i) z(QStringLiteral("  <td id=\"L09T\" width=\" 69\">&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\"  5\">&nbsp;</td>"));
        z(QStringLiteral(" </tr>"));
        const auto kopf = [&](const char* t) { z(QStringLiteral("  <td id=\"R09T\">") + H(l.T(t)) + QStringLiteral("</td>")); };
        z(QStringLiteral(" <tr>"));
        z(E), z(E), z(E);
        for (bool an : {a.CheckAktive, a.CheckMeldungen}) {
            if (an) {
                kopf("weibl.");
                kopf("männl.");
                if (l.d) kopf("diverse");
                else z(E);
            } else {
                z(E), z(E), z(E);
            }
        }
        z(E);
        if (a.CheckMeldegeld) kopf("Meldegeld");
        else z(E);
        z(E);
        z(QStringLiteral(" </tr>"));
        z(QStringLiteral(" <tr>"));
        z(E), z(E), z(E);
        const auto kopf2 = [&](bool an, const char* t, const QString& fueller) {
            if (an && l.d) {
                z(QStringLiteral("  <td colspan=\"3\" id=\"C09T\">") + H(l.T(t)) + QStringLiteral("</td>"));
            } else if (an) {
                z(QStringLiteral("  <td colspan=\"2\" id=\"R09T\">") + H(l.T(t)) + fueller);
                z(E);
            } else {
                z(QStringLiteral("  <td colspan=\"2\" id=\"R09T\">") + H(l.T(t)) + QStringLiteral("</td>"));
                z(E);
            }
        };
        kopf2(a.CheckAktive, "Aktive", QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"));
        kopf2(a.CheckMeldungen, "Einzelstarts", QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"R09T\">") + (l.r ? H(l.T("Staffeln")) : QString()) + QStringLiteral("</td>"));
        if (a.CheckMeldegeld) z(QStringLiteral("  <td id=\"R09T\">") + H(QStringLiteral("(Euro)")) + QStringLiteral("</td>"));
        else z(E);
        z(E);
        z(QStringLiteral(" </tr>"));
        const auto linie = [&] {
            z(QStringLiteral(" <tr>"));
            z(E), z(E), z(E);
            z(QStringLiteral("  <td colspan=\"9\"><hr noshade size=\"1\"></td>"));
            z(QStringLiteral(" </tr>"));
        };
        linie();
        Meldezahlen summe{};
        double geld = 0;
        Verbandswechsel vw;
        const auto zell = [this](int w) { zelle(w); };
        for (size_t k = 1; k < l.zeilen.size(); ++k) {
            const MeldezahlZeile& m = l.zeilen[k];
            verbandswechsel(vw, m.Verband);
            vereinsanfang(k, m);
            const Meldezahlen& c = m.zahlen[0];
            gruppe(a.CheckAktive, c[AktiveW], c[AktiveM], c[AktiveD], c[AktiveW] + c[AktiveM] + c[AktiveD], zell);
            gruppe(a.CheckMeldungen, c[StartsW], c[StartsM], c[StartsD],
                   c[StartsW] + c[StartsM] + c[StartsD] + c[StartsSonstige], zell);
            z(QStringLiteral("  <td id=\"R09T\">") +
              (l.r && c[Staffelstarts] > 0 ? H(QString::number(c[Staffelstarts])) + QStringLiteral("&nbsp;&nbsp;&nbsp;")
                                           : QString()) +
              QStringLiteral("&nbsp;</td>"));
            if (a.CheckMeldegeld) z(QStringLiteral("  <td id=\"R09T\">") + H(Meldegeldtext(m.Meldegeld)) + QStringLiteral("&nbsp;&nbsp;</td>"));
            else z(ER);
            z(E);
            z(QStringLiteral(" </tr>"));
            leer();
            if (a.CheckVereinsBem)
                bemerkungen(m, [&](const QString& b) {
                    z(QStringLiteral(" <tr>"));
                    z(E);
                    z(QStringLiteral("  <td colspan=\"8\" id=\"L09T\">") + H(b) + QStringLiteral("</td>"));
                    z(QStringLiteral(" </tr>"));
                    leer();
                });
            for (int i = 0; i < kMeldezahlen; ++i) summe[size_t(i)] += c[size_t(i)];
            geld += m.Meldegeld;
        }
        leer();
        linie();
        leer();
        z(QStringLiteral(" <tr>"));
        z(E), z(E), z(E);
        const auto szell = [this](int w) { summenzelle(w); };
        gruppe(a.CheckAktive, summe[AktiveW], summe[AktiveM], summe[AktiveD],
               summe[AktiveW] + summe[AktiveM] + summe[AktiveD], szell);
        gruppe(a.CheckMeldungen, summe[StartsW], summe[StartsM], summe[StartsD],
               summe[StartsW] + summe[StartsM] + summe[StartsD] + summe[StartsSonstige], szell);
        z(QStringLiteral("  <td id=\"R09T\">") + (l.r ? H(QString::number(summe[Staffelstarts])) : QString()) +
          QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<br>&nbsp;</td>"));
        if (a.CheckMeldegeld) z(QStringLiteral("  <td id=\"R09T\">") + H(Meldegeldtext(geld)) + QStringLiteral("&nbsp;&nbsp;<br>&nbsp;</td>"));
        else z(ER);
        z(E);
        z(QStringLiteral(" </tr>"));
        leer();
        rahmenEnde();
    }

    // The values of one section's cells, in column order.
    std::vector<int> abschnittsWerte(const Meldezahlen& w, bool mitKari) const {
        std::vector<int> v;
        if (l.a.CheckAktive) {
            v.push_back(w[AktiveW]);
            v.push_back(w[AktiveM]);
            if (l.d) v.push_back(w[AktiveD]);
        } else {
            v.push_back(w[AktiveW] + w[AktiveM] + w[AktiveD]);
        }
        if (l.a.CheckMeldungen) {
            v.push_back(w[StartsW]);
            v.push_back(w[StartsM]);
            if (l.d) v.push_back(w[StartsD]);
        } else {
            v.push_back(w[StartsW] + w[StartsM] + w[StartsD] + w[StartsSonstige]);
        }
        if (l.r) v.push_back(w[Staffelstarts]);
        if (mitKari) v.push_back(w[Kampfrichter]);
        return v;
    }

    void abschnitte() {
        const auto& a = l.a;
        const int erster = a.daten.von, letzter = a.daten.bis;
        const int n = letzter - erster + 1;
        const int c = (a.CheckAktive ? 2 + (l.d ? 1 : 0) : 1) + (a.CheckMeldungen ? 2 + (l.d ? 1 : 0) : 1) +
                      (l.r ? 1 : 0) + (a.daten.CheckKampfrichter ? 1 : 0);
        const int cBreite = spaltenJeAbschnitt(l);
        const int p = AbschnitteProBlock(cBreite, n);
        const int bloecke = AnzahlBloecke(p, n);
        const int w = 450 / (p * c);
        const bool einer = n == 1;
        std::vector<Meldezahlen> summen(100, Meldezahlen{});
        const auto farbe = [einer](bool flag) {
            if (einer) return QString();
            return flag ? QStringLiteral(" bgcolor=\"#FFFF80\"") : QStringLiteral(" bgcolor=\"#FFFFE0\"");
        };
        for (int b = 1; b <= bloecke; ++b) {
            std::vector<int> ab;
            for (int j = 1; j <= p; ++j)
                if (erster + (b - 1) * p + j - 1 <= letzter) ab.push_back(erster + (b - 1) * p + j - 1);
            rahmenAnfang();
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" width=\" 40\">&nbsp;</td>"));
            z(QStringLiteral("  <td id=\"L09T\" width=\"270\">&nbsp;</td>"));
            z(QStringLiteral("  <td id=\"L09T\" width=\" 42\">&nbsp;</td>"));
            for (int i = 0; i < c * p; ++i)
                z(QStringLiteral("  <td id=\"L09T\" width=\"%1\">&nbsp;</td>").arg(w));
            z(QStringLiteral("  <td id=\"L09T\" width=\"  5\">&nbsp;</td>"));
            z(QStringLiteral(" </tr>"));
            // Sections alternate between the two yellows, the lighter first.
            const auto jeAbschnitt = [&](const std::function<void(int s, const QString& attr)>& tu) {
                bool flag = true;
                for (int s : ab) {
                    flag = !flag;
                    tu(s, farbe(flag));
                }
            };
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" colspan=\"3\">&nbsp;</td>"));
            jeAbschnitt([&](int s, const QString& attr) {
                z(QStringLiteral("  <td id=\"C09T\" colspan=\"%1\"").arg(c) + attr + QStringLiteral("><b>") +
                  H(l.T("Abschnitt")) + u' ' + QString::number(s) + QStringLiteral("</b></td>"));
            });
            z(E);
            z(QStringLiteral(" </tr>"));
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" colspan=\"3\" height=\"80\">&nbsp;</td>"));
            jeAbschnitt([&](int, const QString& attr) {
                const auto kopf = [&](const QString& x, const QString& y) {
                    z(QStringLiteral("  <td id=\"R09B\"") + attr + QStringLiteral("><div class=\"verticalText\">") + x +
                      QStringLiteral("<br>") + y + QStringLiteral("</div></td>"));
                };
                for (const char* gruppe : {"Aktive", "Einzelstarts"}) {
                    const bool split = QLatin1String(gruppe) == QLatin1String("Aktive") ? a.CheckAktive : a.CheckMeldungen;
                    const QString y = H(l.T(gruppe));
                    if (split) {
                        kopf(H(l.T("weibl.")), y);
                        kopf(H(l.T("männl.")), y);
                        if (l.d) kopf(H(l.T("diverse")), y);
                    } else {
                        kopf(QStringLiteral("&nbsp;"), y);
                    }
                }
                if (l.r) kopf(QStringLiteral("&nbsp;"), H(l.T("Staffeln")));
                if (a.daten.CheckKampfrichter) kopf(QStringLiteral("&nbsp;"), H(l.T("Kampfrichter")));
            });
            z(E);
            z(QStringLiteral(" </tr>"));
            const auto linie = [&] {
                z(QStringLiteral(" <tr>"));
                z(E), z(E), z(E);
                jeAbschnitt([&](int, const QString& attr) {
                    z(QStringLiteral("  <td colspan=\"%1\"").arg(c) + attr + QStringLiteral("><hr noshade size=\"1\"></td>"));
                });
                z(QStringLiteral(" </tr>"));
            };
            linie();
            Verbandswechsel vw;
            for (size_t k = 1; k < l.zeilen.size(); ++k) {
                const MeldezahlZeile& m = l.zeilen[k];
                verbandswechsel(vw, m.Verband);
                vereinsanfang(k, m);
                jeAbschnitt([&](int s, const QString& attr) {
                    for (int v : abschnittsWerte(m.zahlen[size_t(s)], a.daten.CheckKampfrichter))
                        z(QStringLiteral("  <td id=\"R07T\"") + attr + u'>' + (v > 0 ? H(QString::number(v)) : QString()) +
                          QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
                    for (int i = 0; i < Kampfrichter; ++i) summen[size_t(s)][size_t(i)] += m.zahlen[size_t(s)][size_t(i)];
                });
                z(E);
                z(QStringLiteral(" </tr>"));
                if (b == 1 && a.CheckVereinsBem)
                    bemerkungen(m, [&](const QString& t) {
                        z(QStringLiteral(" <tr>"));
                        z(E);
                        z(QStringLiteral("  <td id=\"L09T\" colspan=\"12\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") +
                          H(t) + QStringLiteral("</td>"));
                        z(E);
                        z(QStringLiteral(" </tr>"));
                    });
                leer();
            }
            linie();
            leer();
            z(QStringLiteral(" <tr>"));
            z(E), z(E), z(E);
            jeAbschnitt([&](int s, const QString& attr) {
                for (int v : abschnittsWerte(summen[size_t(s)], false))
                    z(QStringLiteral("  <td id=\"R07T\"") + attr + u'>' + H(QString::number(v)) + QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
                if (a.daten.CheckKampfrichter) z(QStringLiteral("  <td id=\"R07T\"") + attr + QStringLiteral(">&nbsp;</td>"));
            });
            z(E);
            z(QStringLiteral(" </tr>"));
            z(QStringLiteral(" <tr><td id=\"L09T\">&nbsp;</td></tr>"));
            leer();
            rahmenEnde();
        }
    }
};

} // namespace

bool ExportZahlDerMeldungenHTML(const Meet& meet, const MeldezahlAusgabe& a, const QString& datei, QString* fehler) {
    // Written beside the target and renamed onto it at the end: a browser or an
    // upload never sees half a page, and a failed export leaves the old one.
    ExportDatei f(datei, 'H');
    if (!f.oeffne(fehler)) return false;
    const Lauf l(meet, a);
    WriteHtmlHead(meet, f, a.hintergrund, a.banner, a.bannerFarbe);
    if (a.allgemein) WriteHtmlMeetInfo(meet, f);
    else WriteHtmlMeetHeader(meet, f);
    Seite s{l, f};
    if (a.links) s.hinweiskasten(a.daten.proAbschnitt);
    if (a.daten.proAbschnitt) s.abschnitte();
    else s.gesamt();
    f.schreibeRoh(QStringLiteral("</BODY>"));
    f.schreibeRoh(QStringLiteral("</HTML>"));
    return f.schliesse(fehler);
}

void MeldeHtmlGroesse(const QString& datei) {
    const QFileInfo fi(datei);
    const qint64 groesse = fi.size();
    const qint64 kb = groesse / 1024 + 1;
    const QString kopf = QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(fi.absolutePath()) +
                         QStringLiteral("\n") + fi.fileName() + QStringLiteral("\n");
    if (groesse < 250000)
        ZeigeMeldung(kopf + QStringLiteral("wurde erfolgreich angelegt ( %1 kB ) !").arg(kb), 1, 1, skOK, 0, 0, 0, 'I', 2,
                     mrOK, false);
    else
        ZeigeMeldung(kopf + QStringLiteral("wurde angelegt, ist aber sehr groß ( %1 kB ) .").arg(kb) +
                         QStringLiteral("\n\nEs ist besser, mehrere kleine Dateien zu erstellen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

} // namespace wellar
