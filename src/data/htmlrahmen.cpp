#include "htmlrahmen.h"
#include "bahnlaenge.h"

#include "begriffe.h"
#include "dsvkopf.h"
#include "exportdatei.h"
#include "meet.h"
#include "standard.h"
#include "texte.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace wellar {

namespace {

// Data texts: trimmed, then converted by the page's mode.
QString D(const ExportDatei& datei, const QString& text) { return WandleInHTML(datei.modus(), TrimBlanks(text)); }

// Fixed labels: translated, and written as entities so that the page reads the
// same whatever character set the browser assumes.
QString T(const Meet& meet, const QString& begriff) { return WandleInHTML('H', TranslateTerm(meet, begriff)); }

const char* const kGroessen[] = {"07", "09", "11", "13", "16"};

QString regel(QChar h, const char* groesse, QChar v, bool gedreht) {
    const QString ausrichtung = h == u'L' ? QStringLiteral("left") : h == u'C' ? QStringLiteral("center") : QStringLiteral("right");
    const QString vertikal = v == u'T' ? QStringLiteral("top") : v == u'M' ? QStringLiteral("middle") : QStringLiteral("bottom");
    const int punkte = QString::fromLatin1(groesse).toInt();
    QString r = QStringLiteral("#%1%2%3%4 {font-size: %5pt; text-align: %6; vertical-align: %7; font-family: Arial, Helvetica, sans-serif")
                    .arg(h)
                    .arg(QLatin1String(groesse))
                    .arg(v)
                    .arg(gedreht ? QStringLiteral("v") : QString())
                    .arg(punkte)
                    .arg(ausrichtung, vertikal);
    if (gedreht)
        r += QStringLiteral("; -webkit-transform: rotate(-90deg); -moz-transform: rotate(-90deg); -ms-transform: rotate(-90deg); "
                            "-o-transform: rotate(-90deg); }");
    else
        r += QStringLiteral(" }");
    return r;
}

QString datumText(const Meet& meet, const QString& datum) {
    const QString d = TrimBlanks(datum);
    return meet.ctx().standard.StdDatumEuropa && !d.isEmpty() ? DateToIsoText(d) : d;
}

void zeile(ExportDatei& datei, std::initializer_list<QString> zellen) {
    datei.schreibeRoh(QStringLiteral("<tr>"));
    for (const QString& z : zellen) datei.schreibeRoh(z);
    datei.schreibeRoh(QStringLiteral("</tr>"));
}

QString label(const Meet& meet, const QString& begriff) {
    return QStringLiteral(" <td id=\"L09B\">") + T(meet, begriff) + QStringLiteral(":</td>");
}

void trenner(ExportDatei& datei) { zeile(datei, {QStringLiteral(" <td id=\"L09B\" colspan=\"4\">&nbsp;</td>")}); }

bool angegeben(const QString& wert) { return TrimBlanks(wert) != QStringLiteral("???"); }

QString programmDatum(const Meet& meet) {
    if (!QCoreApplication::instance()) return QStringLiteral("???");
    const QFileInfo datei(QCoreApplication::applicationFilePath());
    if (!datei.exists()) return QStringLiteral("???");
    const QString d = datei.lastModified().toString(QStringLiteral("dd.MM.yyyy"));
    return meet.ctx().standard.StdDatumEuropa ? DateToIsoText(d) : d;
}

QString bahnlaenge(const Meet& meet, int laenge) {
    const QString t = BahnlaengeText(laenge);
    return t.isEmpty() ? QString() : t + T(meet, QStringLiteral("Meter"));
}

} // namespace

QString ProgrammDatum(const Meet& meet) { return programmDatum(meet); }

QString HtmlFarbe(const QString& farbe) {
    static const QRegularExpression hex(QStringLiteral("^\\$[0-9A-Fa-f]{8}$"));
    const QString h = ColorNameToHex(farbe.trimmed());
    if (!hex.match(h).hasMatch()) return QStringLiteral("FFFFFF");
    return (h.mid(7, 2) + h.mid(5, 2) + h.mid(3, 2)).toUpper();
}

void WriteHtmlHead(const Meet& meet, ExportDatei& datei, const QString& hintergrund, bool banner,
                   const QString& bannerFarbe) {
    const VeranstaltungTitSatz t = meet.titelSatz();
    const QString name = D(datei, t.Veranstaltungsname.text());
    auto w = [&](const QString& z) { datei.schreibeRoh(z); };
    w(QStringLiteral("<HTML>"));
    w(QStringLiteral("<HEAD>"));
    w(QStringLiteral("<TITLE>") + name + QStringLiteral("</TITLE>"));
    w(QStringLiteral("<META NAME=\"author\" CONTENT=\"ZUV-WELLAR\">"));
    w(QStringLiteral("<META NAME=\"description\" CONTENT=\"") + name + QStringLiteral("\">"));
    w(QStringLiteral("<META http-equiv=\"Cache-Control\" content=\"no-cache, no-store, must-revalidate\">"));
    w(QStringLiteral("<META http-equiv=\"Pragma\" content=\"no-cache\">"));
    w(QStringLiteral("<META http-equiv=\"Expires\" content=\"0\">"));
    w(QStringLiteral("<META http-equiv=\"refresh\" content=\"30\">"));
    w(QString());
    w(QStringLiteral("<style type=\"text/css\">"));
    w(QStringLiteral("<!--"));
    w(QString());
    for (const QChar h : {u'L', u'C', u'R'}) {
        for (const QChar v : {u'T', u'M', u'B'}) {
            for (const char* g : kGroessen) w(regel(h, g, v, false));
            w(QString());
        }
    }
    for (const char* g : kGroessen) w(regel(u'R', g, u'B', true));
    w(QString());
    w(QStringLiteral(".verticalText {  writing-mode: vertical-rl; transform:  translateX(42px) rotate(180deg);; };"));
    w(QStringLiteral("//-->"));
    w(QStringLiteral("</style>"));
    w(QString());
    w(QStringLiteral("</HEAD>"));
    w(QString());
    w(QStringLiteral("<BODY TEXT=\"#000000\" BGCOLOR=\"#") + HtmlFarbe(hintergrund) +
      QStringLiteral("\" LINK=\"#FF0000\" ALINK=\"#FF0000\" VLINK=\"#0000FF\">"));
    w(QString());
    if (banner) {
        w(QStringLiteral("<table bgcolor=\"#") + HtmlFarbe(bannerFarbe) +
          QStringLiteral("\" style=\"border-radius: 10px; border: 1px solid black;\">"));
        w(QStringLiteral("<tr><td id=\"C09T\">"));
        w(QStringLiteral("&nbsp;&nbsp;&nbsp;Diese Internet-Seite wurde <b>automatisch</b> erstellt mit "
                         "<a href=\"http://www.zuv-wellar.de\" target=\"ef\">ZUV-WELLAR</a>,&nbsp;&nbsp;&nbsp;<br>"));
        w(QStringLiteral("&nbsp;&nbsp;&nbsp;dem netzwerkf&auml;higen Linux-Programm f&uuml;r <b>alle</b> "
                         "Schwimmveranstaltungen.&nbsp;&nbsp;&nbsp;<br>"));
        w(QStringLiteral("</td></tr>"));
        w(QStringLiteral("</table>"));
    }
    datei.beginneHtmlSeite();
}

QString HtmlVeranstaltungsdatum(const Meet& meet) {
    const auto wkDatei = meet.wkTitelDatei();
    const qint64 n = wkDatei.exists() ? wkDatei.count() : 0;
    if (n < 2) return QString();
    const QString erstes = datumText(meet, wkDatei.read(1).Datum.text());
    const QString letztes = datumText(meet, wkDatei.read(n - 1).Datum.text());
    if (erstes == letztes) return erstes;
    return erstes + QStringLiteral("&nbsp;-&nbsp;") + letztes;
}

void WriteHtmlMeetHeader(const Meet& meet, ExportDatei& datei) {
    const VeranstaltungTitSatz t = meet.titelSatz();
    auto wert = [](const QString& text) { return QStringLiteral(" <td id=\"L11B\"><b>") + text + QStringLiteral("</b></td>"); };
    datei.schreibeRoh(QString());
    datei.schreibeRoh(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
    zeile(datei, {QStringLiteral(" <td id=\"L09T\" width=\"150\">&nbsp;</td>"), QStringLiteral(" <td id=\"L09T\">&nbsp;</td>")});
    zeile(datei, {label(meet, QStringLiteral("Veranstaltung")), wert(D(datei, t.Veranstaltungsname.text()))});
    zeile(datei, {label(meet, QStringLiteral("Ort")), wert(D(datei, t.Ort.text()))});
    zeile(datei, {label(meet, QStringLiteral("Datum")), wert(HtmlVeranstaltungsdatum(meet))});
    datei.schreibeRoh(QStringLiteral("</table>"));
}

void WriteHtmlMeetInfo(const Meet& meet, ExportDatei& datei) {
    const VeranstaltungTitSatz t = meet.titelSatz();
    // The options through their door as the title: lost or damaged, the file's error.
    const QString eMail = meet.optionenSatz().AusreMail.text();
    auto breit = [](const QString& text) {
        return QStringLiteral(" <td id=\"L11B\" colspan=\"3\"><b>") + text + QStringLiteral("</b></td>");
    };
    const QString leer = QStringLiteral(" <td id=\"R09T\">&nbsp;</td>");

    datei.schreibeRoh(QString());
    datei.schreibeRoh(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
    zeile(datei, {QStringLiteral(" <td id=\"L09T\" width=\"150\">&nbsp;</td>"), QStringLiteral(" <td id=\"L09T\" width=\"250\">&nbsp;</td>"),
                  QStringLiteral(" <td id=\"L09T\" width=\"100\">&nbsp;</td>"), QStringLiteral(" <td id=\"L09T\" width=\"200\">&nbsp;</td>")});
    zeile(datei, {label(meet, QStringLiteral("Veranstaltung")), breit(D(datei, t.Veranstaltungsname.text()))});
    trenner(datei);
    zeile(datei, {label(meet, QStringLiteral("Veranstalter")), breit(D(datei, t.Veranstalter.text()))});
    trenner(datei);
    zeile(datei, {label(meet, QStringLiteral("Ausrichter")), breit(D(datei, t.Ausrichter.text()))});

    // Host address with telephone, fax and e-mail where given.
    QString labels = QStringLiteral(" <td id=\"L09T\"><br>");
    QString werte = QStringLiteral(" <td id=\"L09T\"><br>");
    const std::pair<QString, QString> kontakt[] = {{QStringLiteral("Telefon"), t.AusrTelefon.text()},
                                                    {QStringLiteral("Fax"), t.AusrFax.text()},
                                                    {QStringLiteral("E-Mail"), eMail}};
    for (const auto& [begriff, wert] : kontakt) {
        if (!angegeben(wert)) continue;
        labels += T(meet, begriff) + QStringLiteral(":<br>");
        werte += D(datei, wert) + QStringLiteral("<br>");
    }
    zeile(datei, {leer,
                  QStringLiteral(" <td id=\"L09T\">") + D(datei, t.AusrName.text()) + QStringLiteral("<br>") + D(datei, t.AusrStrasse.text()) +
                      QStringLiteral("<br>") + D(datei, t.AusrPLZ.text()) + QLatin1Char(' ') + D(datei, t.AusrOrt.text()) +
                      QStringLiteral("<br>") + D(datei, t.AusrLand.text()) + QStringLiteral("</td>"),
                  labels + QStringLiteral("</td>"), werte + QStringLiteral("</td>")});
    trenner(datei);

    zeile(datei, {QStringLiteral(" <td id=\"L09B\">") + T(meet, QStringLiteral("Wettkampfstätte")) + QStringLiteral(":</td>"),
                  breit(D(datei, t.BadName.text()))});
    QString badLabels = QStringLiteral(" <td id=\"L09T\">");
    QString badWerte = QStringLiteral(" <td id=\"L09T\">");
    if (!t.Freiwasser) {
        badLabels += T(meet, QStringLiteral("Bahnlänge")) + QStringLiteral(":<br>") + T(meet, QStringLiteral("Startbahnen")) +
                     QStringLiteral(":<br>");
        badWerte += bahnlaenge(meet, t.Bahnlaenge) + QStringLiteral("<br>") + QString::number(int(t.Bahnen)) + QStringLiteral("<br>");
    }
    badLabels += T(meet, QStringLiteral("Wasser")) + QLatin1Char(':');
    badWerte += QString::number(int(t.Wassertemperatur)) + QStringLiteral(" &deg;C");
    if (angegeben(t.BadTelefon.text())) {
        badLabels += QStringLiteral("<br>") + T(meet, QStringLiteral("Telefon")) + QLatin1Char(':');
        badWerte += QStringLiteral("<br>") + D(datei, t.BadTelefon.text());
    }
    zeile(datei, {leer,
                  QStringLiteral(" <td id=\"L09T\">") + D(datei, t.BadStrasse.text()) + QStringLiteral("<br>") + D(datei, t.BadPLZ.text()) +
                      QLatin1Char(' ') + D(datei, t.BadOrt.text()) + QStringLiteral("<br>") + D(datei, t.BadLand.text()) +
                      QStringLiteral("</td>"),
                  badLabels + QStringLiteral("</td>"), badWerte + QStringLiteral("</td>")});
    trenner(datei);

    zeile(datei, {label(meet, QStringLiteral("Datum")),
                  QStringLiteral(" <td id=\"L11B\"><b>") + HtmlVeranstaltungsdatum(meet) + QStringLiteral("</b></td>"),
                  QStringLiteral(" <td id=\"L11B\" colspan=\"2\"><span id=\"09B\">") + T(meet, QStringLiteral("erstellt mit")) +
                      QStringLiteral("</span><font color=\"#0000FF\"><b>&nbsp;&nbsp;ZUV-WELLAR</b></font></td>")});

    datei.schreibeRoh(QStringLiteral("<tr>"));
    datei.schreibeRoh(label(meet, QStringLiteral("Zeitmessung")));
    static const char* const kZeitnahme[] = {"Handzeitnahme", "automatische Zeitmessung", "halbautomatische Zeitmessung"};
    if (t.Zeitnahme < 3)
        datei.schreibeRoh(QStringLiteral(" <td id=\"L11B\"><b>") + T(meet, QString::fromUtf8(kZeitnahme[int(t.Zeitnahme)])) +
                          QStringLiteral("</b></td>"));
    datei.schreibeRoh(QStringLiteral(" <td colspan=\"2\" id=\"L09T\">Version ") + FormatVersionText(kProgrammVersion) +
                      QStringLiteral("&nbsp;&nbsp;(") + programmDatum(meet) + QStringLiteral(")</td>"));
    datei.schreibeRoh(QStringLiteral("</tr>"));
    datei.schreibeRoh(QStringLiteral("</table>"));
}

bool IsUrlSafeChar(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
    case '!': case '\'': case '(': case ')': case '*': case '-': case '.': case '_': case '~': return true;
    default: return false;
    }
}

QString UrlEncode(const QString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUrlSafeChar(c)) {
            out += QLatin1Char(char(c));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[c >> 4]);
            out += QLatin1Char(kHex[c & 15]);
        }
    }
    return out;
}

QString AppendHiddenPluralLetter(const QString& text, bool englisch) {
    QString t = text.left(50);
    if (t.endsWith(u' ')) t.chop(1);
    t += englisch ? QStringLiteral("<font style=\"color:rgba(0,0,0,0)\">s</font>")
                  : QStringLiteral("<font style=\"color:rgba(0,0,0,0)\">e</font>");
    // Never cut into the mark-up: a cut tag would spoil the rest of the page.
    return t;
}

QString HideLeadingZeroHtml(const QString& text) {
    QString t = text.left(30);
    if (t.startsWith(u' ')) t[0] = u'0';
    if (t.startsWith(u'0')) t = QStringLiteral("<font style=\"color:rgba(0,0,0,0)\">0</font>") + t.mid(1);
    return t.left(70);
}

} // namespace wellar
