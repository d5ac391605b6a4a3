#include "punktestandlauf.h"

#include "print/druckauftrag.h"
#include "print/druckkit.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "htmlrahmen.h"

#include <QFileInfo>

#include <cmath>

namespace wellar {

char gruppenBuchstabe(int index, bool nachGruppen) { return char((nachGruppen ? 'a' : 'A') + index); }

QString punktestandTitel(const Meet& meet, int bereich, const QString& ueberschrift, const QString& letztesAlpha) {
    if (bereich < 0) return ueberschrift.trimmed();
    return TranslateTerm(meet, QStringLiteral("Ergebnis nach Wettkampf")) + QLatin1Char(' ') + letztesAlpha.trimmed();
}

QString punktestandVorschlag(bool urkunden, bool html, int bereich, const QString& ueberschrift,
                             const QString& letztesAlpha) {
    QString kopf = ueberschrift.trimmed();
    kopf.replace(QLatin1Char('/'), QLatin1Char('-'));
    kopf.replace(QLatin1Char('\\'), QLatin1Char('-'));
    const QString endung = html ? QStringLiteral(".htm") : QStringLiteral(".txt");
    const QString alpha = letztesAlpha.trimmed();
    if (urkunden) return bereich < 0 ? QStringLiteral("Urk ") + kopf + endung : QStringLiteral("Urk PktSt ") + alpha + endung;
    return bereich < 0 ? kopf + endung : QStringLiteral("PktSt ") + alpha + endung;
}

QString punktestandGroesse(qint64 bytes, bool* warnung) {
    const qint64 kb = std::llround(double(bytes) / 1024.0) + 1;
    const bool gross = bytes >= 250000;
    if (warnung) *warnung = gross;
    if (!gross) return QStringLiteral("Die Datei wurde erfolgreich angelegt ( %1 kB )!").arg(kb);
    return QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( %1 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen.")
        .arg(kb);
}

namespace {

template <typename F>
bool schreibe(const QString& pfad, char modus, QString* fehler, F inhalt) {
    ExportDatei datei(pfad, modus);
    if (!datei.oeffne(fehler)) return false;
    try {
        inhalt(datei);
    } catch (...) {
        datei.verwerfe();
        throw;
    }
    return datei.schliesse(fehler);
}

} // namespace

bool schreibePunktestandText(const Meet& meet, const QString& pfad, char zeichensatz, const PunktestandAusgabe& a,
                             QString* fehler) {
    return schreibe(pfad, zeichensatz, fehler,
                    [&](ExportDatei& d) { ExportPointsStandingText(meet, a, d.zeilenschreiber()); });
}

bool schreibePunktestandHtml(const Meet& meet, const QString& pfad, const PunktestandAusgabe& a,
                             const QString& hintergrund, bool banner, const QString& bannerFarbe, qint64* bytes,
                             QString* fehler) {
    const bool ok = schreibe(pfad, 'H', fehler, [&](ExportDatei& d) {
        WriteHtmlHead(meet, d, hintergrund, banner, bannerFarbe);
        WriteHtmlMeetHeader(meet, d);
        d.schreibeRoh(QString());
        d.schreibeRoh(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
        d.schreibeRoh(QStringLiteral("<tr>"));
        d.schreibeRoh(QStringLiteral(" <td id=\"L09T\" width=\"40\">&nbsp;</td>"));
        d.schreibeRoh(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
        d.schreibeRoh(QStringLiteral("</tr>"));
        ExportPointsStandingHtml(meet, a, 'H', [&d](const QString& z) { d.schreibeRoh(z); });
        d.schreibeRoh(QStringLiteral("</table>"));
        d.schreibeRoh(QString());
        d.schreibeRoh(QStringLiteral("</BODY>"));
        d.schreibeRoh(QStringLiteral("</HTML>"));
        d.schreibeRoh(QString());
    });
    if (ok && bytes) *bytes = QFileInfo(pfad).size();
    return ok;
}

bool schreibePunktestandUrkunden(const Meet& meet, const QString& pfad, char zeichensatz, const PunktestandAusgabe& a,
                                 bool medaillen, bool textqualifier, bool corelDraw, QString* fehler) {
    return schreibe(pfad, zeichensatz, fehler, [&](ExportDatei& d) {
        const Zeilenschreiber roh = [&d](const QString& z) { d.schreibeRoh(z); };
        if (corelDraw)
            WritePointsStandingCertificateData(meet, a, zeichensatz, roh);
        else
            WritePointsStandingCertificateCsv(meet, a, medaillen, textqualifier, roh, d.zeilenschreiber());
    });
}

bool druckePunktestand(Druckauftraege& auftraege, Meet& meet, const PunktestandAusgabe& a, const QString& titel,
                       int startSeite, int kopien) {
    Druckkit& kit = auftraege.kit();
    int seite = startSeite;
    for (int k = 1; k <= kopien; ++k) {
        kit.ladeVeranstaltung();
        if (!auftraege.beginneAusdruck(titel, seite)) return false;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
            f->setzeKopie(k, kopien);
            f->setzeBereich(0, 100);
        }
        PrintPointsStanding(kit, a, QString());
        if (auftraege.abgebrochen()) return false;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(100);
        if (!auftraege.beendeAusdruck()) return false;
        seite = kit.LastPrintedPageNumber + 1;
    }
    (void)meet;
    return true;
}

} // namespace wellar
