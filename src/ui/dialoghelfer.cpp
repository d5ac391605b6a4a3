#include "dialoghelfer.h"

#include "context.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "scaling.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPalette>

namespace wellar {

namespace {

ProgramContext*& kontextZeiger() {
    static ProgramContext* ctx = nullptr;
    return ctx;
}

UrlOeffner& oeffnerVariable() {
    static UrlOeffner o;
    return o;
}

} // namespace

Sitzungsschalter& sitzungsschalter() {
    static Sitzungsschalter s;
    return s;
}

void setzeProgrammKontext(ProgramContext* ctx) { kontextZeiger() = ctx; }
ProgramContext* programmKontext() { return kontextZeiger(); }

void setzeUrlOeffner(UrlOeffner oeffner) { oeffnerVariable() = std::move(oeffner); }

bool oeffneUrl(const QUrl& url) {
    if (oeffnerVariable()) return oeffnerVariable()(url);
    return QDesktopServices::openUrl(url);
}

QString hilfeSeite(const QString& programmOrdner, const QString& topic) {
    return resolvePath(joinPath(programmOrdner, QStringLiteral("Hilfe/") + topic + QStringLiteral(".htm")));
}

void ShowHelpPage(const QString& topic) {
    QString ordner = ui::programmordner();
    if (ordner.isEmpty() && programmKontext()) ordner = programmKontext()->programFolder;
    bool ok = false;
    // A topic is a plain page name; anything that leaves the help folder is no page.
    if (!ordner.isEmpty() && !topic.isEmpty() && !topic.contains(QLatin1Char('/')) && !topic.contains(QLatin1Char('\\'))) {
        const QString seite = hilfeSeite(ordner, topic);
        if (QFileInfo(seite).isFile()) ok = oeffneUrl(QUrl::fromLocalFile(seite));
    }
    if (!ok) ZeigeMeldung(QStringLiteral("Die Hilfe konnte nicht gestartet werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
}

void SetHtmlExportOptions(bool exportHtml, bool ftp, bool zeitstempel, bool einzelneWk, bool verlinken) {
    Sitzungsschalter& s = sitzungsschalter();
    s.CheckExportHTML = exportHtml;
    s.CheckFTP = ftp;
    s.CheckZeitstempelHTML = zeitstempel;
    s.CheckHTMLeinzelneWK = einzelneWk;
    s.CheckVerlinken = verlinken;
}

void SaveExportFolder() {
    Sitzungsschalter& s = sitzungsschalter();
    s.gemerkterExportOrdner = s.exportOrdner;
    s.exportOrdnerGeaendert = false;
}

void RestoreExportFolder() {
    Sitzungsschalter& s = sitzungsschalter();
    if (s.exportOrdnerGeaendert) s.exportOrdner = s.gemerkterExportOrdner;
    s.exportOrdnerGeaendert = false;
}

void setzeExportOrdner(const QString& ordner) {
    Sitzungsschalter& s = sitzungsschalter();
    s.exportOrdner = ordner;
    s.exportOrdnerGeaendert = true;
}

void AskShowAgeClasses(const QString& wkNrAlpha, bool& AusgabeDerAltersklasse, bool& AltersklassenAlleWK,
                       bool& AltersklasseAlleMasters) {
    const int antwort = ZeigeMeldung(QStringLiteral("Sollen im Wettkampf Nr. ") + wkNrAlpha +
                                         QStringLiteral("\ndie Altersklassen der Aktiven angegeben werden ?"),
                                     4, 1, skJa, skAlle, skNein, skEigener, 'C', 3, 0, true);
    switch (antwort) {
    case mrJa: AusgabeDerAltersklasse = true; break;
    case mrAlle:
        AusgabeDerAltersklasse = true;
        AltersklassenAlleWK = true;
        break;
    case 2: // "Masters"
        AusgabeDerAltersklasse = false;
        AltersklasseAlleMasters = true;
        break;
    default: break;
    }
    const int programmweit = ZeigeMeldung(
        QStringLiteral("Soll diese Einstellung\n\np r o g r a m m w e i t\nfür   a l l e   Wettkampf-Nummern\n\n"
                       "bis zum Sitzungsende gelten ?"),
        2, 2, skJa, skNein, 0, 0, 'C', 3, 0, true);
    if (programmweit != mrJa) return;
    Sitzungsschalter& s = sitzungsschalter();
    s.Altersklassen_festgelegt = true;
    s.AltersklassenAlleWK = antwort == mrJa || antwort == mrAlle;
    s.AltersklasseAlleMasters = antwort == 2;
}

void AskShowAgeClasses(const Meet& meet, bool& AusgabeDerAltersklasse, bool& AltersklassenAlleWK,
                       bool& AltersklasseAlleMasters) {
    const QString nr = meet.wkTitelDatei().read(meet.aktuellerWk()).WkNrAlpha.trimmed();
    AskShowAgeClasses(nr, AusgabeDerAltersklasse, AltersklassenAlleWK, AltersklasseAlleMasters);
}

void GetSessionAgeClassChoice(bool& AltersklassenAlleWK, bool& AltersklasseAlleMasters) {
    AltersklassenAlleWK = false;
    AltersklasseAlleMasters = false;
    const Sitzungsschalter& s = sitzungsschalter();
    if (!s.Altersklassen_festgelegt) return;
    AltersklassenAlleWK = s.AltersklassenAlleWK;
    AltersklasseAlleMasters = s.AltersklasseAlleMasters;
}

QColor GetAnonymousListColor() {
    if (!sitzungsschalter().anonymModus) return QColor(Qt::white);
    if (ProgramContext* ctx = programmKontext()) ctx->anonymAusgabe = true;
    return QColor(255, 224, 224);
}

QColor GetHintColor(int stufe) {
    // The message was seen: the field keeps the background of an input field. The
    // window's own colour would make a field that still has the focus look disabled.
    if (stufe > meldungsStufe()) return QApplication::palette().color(QPalette::Base);
    return QColor(Qt::yellow);
}

} // namespace wellar
