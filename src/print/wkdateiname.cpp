#include "wkdateiname.h"

#include "hinweis.h"
#include "paths.h"
#include "texte.h"

#include <QStringList>

namespace wellar {

QString WkDateiname(const QString& praefix, const QString& wkNrAlpha, const QString& endung) {
    return praefix + TrimBlanks(wkNrAlpha) + endung;
}

QString WkDateipfad(const QString& ordner, const QString& praefix, const QString& wkNrAlpha, const QString& endung) {
    const QString nr = TrimBlanks(wkNrAlpha);
    // The number comes from the meet's files: it must name a file, not a way out.
    if (nr.isEmpty() || nr.contains(QLatin1Char('/')) || nr.contains(QLatin1Char('\\')) || nr.contains(QStringLiteral("..")))
        return QString();
    const QString pfad = joinPath(ordner, WkDateiname(praefix, nr, endung));
    if (!isInsideFolder(ordner, pfad)) return QString();
    return pfad;
}

void zeigeWkSeitenErgebnis(const QStringList& ohneDatei, bool fehler, int stufe, bool stumm) {
    if (ohneDatei.isEmpty() && !fehler) {
        if (!stumm)
            ZeigeMeldung(QStringLiteral("Die Dateien wurden erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', stufe, mrOK, false);
        return;
    }
    QString text;
    if (fehler) text = QStringLiteral("Nicht alle Dateien konnten angelegt werden (siehe die Fehlermeldungen) !");
    if (!ohneDatei.isEmpty()) {
        QStringList nummern;
        for (const QString& wk : ohneDatei) nummern << TrimBlanks(wk);
        if (!text.isEmpty()) text += QStringLiteral("\n\n");
        text += QStringLiteral("Für folgende Wettkämpfe wurde keine Datei angelegt,\nweil ihre Wettkampf-Nummer kein Dateiname "
                               "sein kann (/, \\ oder ..):\n\n") +
                nummern.join(QStringLiteral(", ")) +
                QStringLiteral("\n\nBitte die Wettkampf-Nummern ändern und die Dateien erneut anlegen.");
    }
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

} // namespace wellar
