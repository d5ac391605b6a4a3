#include "wettkampfloeschen.h"

#include "hinweis.h"
#include "umnummerierung.h"
#include "wettkampfdateien.h"

#include <algorithm>

namespace wellar {

LoeschAngaben loeschAngaben(const WkTitelSatz& wk) {
    LoeschAngaben a;
    a.nummer = wk.WkNrAlpha.trimmed().left(70);
    a.titel = wk.Name.trimmed().left(70);
    a.jahrgaenge = (wk.AeltesterJg.trimmed() + QStringLiteral(" - ") + wk.JuengsterJg.trimmed()).left(70);
    QString g;
    switch (char(wk.Geschlecht)) {
    case 'M': g = QStringLiteral("männlich"); break;
    case 'W': g = QStringLiteral("weiblich"); break;
    case 'X': g = QStringLiteral("mixed"); break;
    default: break;
    }
    a.art = (g + (wk.Staffelteilnehmer != 0 ? QStringLiteral(", Staffel") : QStringLiteral(", Einzel"))).left(70);
    return a;
}

void loescheWettkampfNach(Meet& meet, int nr, LoeschUmfang umfang) {
    if (umfang == LoeschUmfang::GanzerWettkampf) loescheWettkampf(meet, nr);
    else loescheMeldungenDesWettkampfs(meet, nr);
    ExtendProtocolLockFile(meet);
}

bool DeleteSelectedEvents(Meet& meet, std::vector<int> wettkaempfe, const LoeschBestaetigung& bestaetige) {
    std::sort(wettkaempfe.begin(), wettkaempfe.end());
    wettkaempfe.erase(std::unique(wettkaempfe.begin(), wettkaempfe.end()), wettkaempfe.end());
    bool abgebrochen = false;
    for (auto it = wettkaempfe.rbegin(); it != wettkaempfe.rend(); ++it) {
        const int nr = *it;
        if (nr < 1 || nr > meet.anzahlWettkaempfe()) continue;
        meet.AssignEventFiles(nr);
        const WkTitelSatz wk = meet.wkTitelDatei().read(nr);
        LoeschUmfang umfang = LoeschUmfang::NurMeldungen;
        if (!bestaetige(loeschAngaben(wk), umfang)) {
            abgebrochen = true;
            break;
        }
        loescheWettkampfNach(meet, nr, umfang);
    }
    if (abgebrochen)
        ZeigeMeldung(QStringLiteral("Der Vorgang wurde abgebrochen !\n\nBitte prüfen Sie die Wettkampf-Folge\nbzw. die Meldungen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    else
        ZeigeMeldung(QStringLiteral("Die Löschaufträge wurden\n\nerfolgreich abgearbeitet."), 1, 1, skOK, 0, 0, 0, 'I', 3,
                     mrOK, false);
    return !abgebrochen;
}

} // namespace wellar
