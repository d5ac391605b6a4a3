#include "sondertexte.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"

namespace wellar {

SondertextManager& sondertextManager() {
    static SondertextManager manager;
    return manager;
}

QString SondertextDateiname(char liste, char position, int wk) {
    QString name = QStringLiteral("SD");
    switch (liste) {
    case 'M': name += QStringLiteral("ME"); break;
    case 'P': name += QStringLiteral("PR"); break;
    case 'S': name += QStringLiteral("ST"); break;
    default: break;
    }
    switch (position) {
    case 'A': name += QStringLiteral("ANF."); break;
    case 'N': name += QStringLiteral("NACH."); break;
    case 'V': name += QStringLiteral("VOR."); break;
    default: break;
    }
    return (name + dreistellig(wk)).left(12);
}

std::optional<std::vector<Sondertextzeile>> LiesSondertext(const Meet& meet, char liste, char position, int wk) {
    const RecordFile<PStr<255>> datei = meet.file<PStr<255>>(SondertextDateiname(liste, position, wk));
    if (!meet.isOpen() || !datei.exists()) return std::nullopt;
    std::vector<Sondertextzeile> zeilen;
    for (const PStr<255>& satz : datei.readAll()) {
        Sondertextzeile z;
        QString t = satz.text();
        if (t.startsWith(QChar(11))) {
            z.zahl = true;
            bool ok = false;
            z.wert = t.mid(1).trimmed().toInt(&ok);
            if (!ok) throw MeetIoError(datei.diskPath(), QStringLiteral("keine gültige Zahl: \"%1\"").arg(t.mid(1)));
        }
        while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) t.chop(1);
        z.text = t.isEmpty() ? QStringLiteral(" ") : t;
        zeilen.push_back(z);
    }
    return zeilen;
}

void ExportSpecialTextTxt(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste,
                          char position, int wk, int& nummer) {
    nummer = 0;
    const auto zeilen = LiesSondertext(meet, liste, position, wk);
    if (!zeilen) return;
    const Zeilenschreiber schreibe = schreiber ? schreiber : datei.zeilenschreiber();
    datei.schreibeRoh(QString());
    for (const Sondertextzeile& z : *zeilen) {
        if (z.zahl) nummer = z.wert;
        else schreibe(z.text);
    }
    for (int i = 0; i < 3; ++i) datei.schreibeRoh(QString());
}

void ExportSpecialTextHtml(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste,
                           char position, int wk, int& nummer) {
    nummer = 0;
    const auto zeilen = LiesSondertext(meet, liste, position, wk);
    if (!zeilen) return;
    const Zeilenschreiber schreibe = schreiber ? schreiber : datei.zeilenschreiber();
    if (datei.TabWarningPending) {
        for (const Sondertextzeile& z : *zeilen) {
            if (z.zahl || !z.text.contains(QLatin1Char('\t'))) continue;
            ZeigeMeldung(QStringLiteral("In Sondertexten enthaltene Tabulator-Sprünge\nkönnen leider nicht\n"
                                        "in die HTML-Datei aufgenommen werden !\n\n"
                                        "Bitte überprüfen Sie das Layout der Sondertexte per Hand."),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
            datei.TabWarningPending = false;
            break;
        }
    }
    for (const char* zeile :
         {"", "<tr>", " <td colspan=\"20\">",
          "  <table align=\"left\" cellspacing=\"0\" cellpadding=\"5\" bgcolor=\"#FFFFC0\" style=\"border-radius: 10px; "
          "border: 1px solid black;\" width=\"100%\" align=\"left\">",
          "   <tr><td id=\"L09T\">", "       <b>"})
        datei.schreibeRoh(QString::fromUtf8(zeile));
    for (const Sondertextzeile& z : *zeilen) {
        if (z.zahl) {
            nummer = z.wert;
            continue;
        }
        QString t = z.text;
        t.replace(QLatin1Char('\t'), QLatin1Char(' '));
        schreibe(t);
        datei.schreibeRoh(QStringLiteral("<br>"));
    }
    for (const char* zeile : {"       </b>", "   </td></tr>", "  </table>", " </td>", "</tr>",
                              "<tr><td id=\"09T\" colspan=\"20\">&nbsp;</td></tr>", ""})
        datei.schreibeRoh(QString::fromUtf8(zeile));
}

} // namespace wellar
