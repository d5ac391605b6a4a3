#include "dolphinexport.h"

#include "meetverweise.h"
#include "startlistendateien.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "texte.h"

#include <QApplication>
#include <QDir>

namespace wellar {

QString DolphinEventZeile(const WkTitelSatz& wk, int laeufe) {
    QString titel = TrimBlanks(wk.Name.text());
    switch (char(wk.Geschlecht)) {
    case 'M': titel += QStringLiteral(" (männl.)"); break;
    case 'W': titel += QStringLiteral(" (weibl.)"); break;
    case 'X': titel += QStringLiteral(" (mixed)"); break;
    default: break;
    }
    // A bare comma would split the title into two fields.
    if (titel.contains(QLatin1Char(','))) titel = InAnfuehrung(titel);
    int zeiten = int(wk.Zwischenzeiten) + 1;
    if (wk.Staffelteilnehmer >= 2) zeiten *= int(wk.Staffelteilnehmer);
    zeiten = std::min(zeiten, 10);
    return (TrimBlanks(wk.WkNrAlpha.text()) + QLatin1Char(',') + titel + QLatin1Char(',') + QString::number(laeufe) +
            QLatin1Char(',') + QString::number(zeiten) + QStringLiteral(",A"))
        .left(255);
}

bool ExportDolphinEvents(Meet& meet, const QString& ordner) {
    try {
        if (!LegeZielordnerAn(ordner)) return false;
        QByteArray inhalt;
        {
            if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
            struct Zurueck {
                ~Zurueck() { if (qApp) QApplication::restoreOverrideCursor(); }
            } zurueck;
            const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
            // No event lost from the end of WkTitel.Dat, none naming records beyond their files.
            Verweispruefung(meet).pruefeWettkaempfe();
            for (size_t e = 1; e < wks.size(); ++e) {
                meet.AssignEventFiles(int(e));
                const WkTitelSatz& wk = wks[e];
                const int L = std::max(1, int(wk.Bahnen) * (wk.Doppelbelegung ? 2 : 1));
                const int H = GetSeededHeatCount(meet, L);
                inhalt += DolphinEventZeile(wk, H).toUtf8() + "\r\n";
            }
        }
        const QString pfad = QDir(ordner).filePath(QStringLiteral("Events.csv"));
        if (!SchreibeDateiErsetzend(pfad, inhalt)) return false;
        ZeigeMeldung(QStringLiteral("Die Datei \"Events.csv\"\nwurde im Ordner\n\n") + OrdnerAnzeige(ordner) +
                         QStringLiteral("\n\nerfolgreich angelegt !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
}

} // namespace wellar
