#include "einrichten.h"

#include "hinweis.h"
#include "sperren.h"
#include "twettkampfeinrichten.h"

namespace wellar {

namespace {

std::function<void(Meet&, QWidget*)>& einstellungsAusdruck() {
    static std::function<void(Meet&, QWidget*)> a;
    return a;
}

} // namespace

void setzeEinstellungsAusdruck(std::function<void(Meet&, QWidget*)> ausdruck) {
    einstellungsAusdruck() = std::move(ausdruck);
}

void OpenEventSetup(Meet& meet, QWidget* parent) {
    Meetsperre sperre(meet);
    if (!sperre.nimm()) return;

    TWettkampfEinrichten dialog(meet, parent);
    dialog.NurZwischenzeitenkontrolle = false;
    dialog.Scalieren();
    for (;;) {
        meet.AssignEventFiles(0);
        do {
            dialog.Rueckgabe = 1;
            dialog.exec();
        } while (dialog.Rueckgabe == 4);
        meet.AssignEventFiles(0);

        const int antwort = ZeigeMeldung(QStringLiteral("Wünschen Sie einen\nAusdruck der Wettkampf-Einstellungen ?"), 3, 2,
                                         skJa, skNein, skAbbrechen, 0, 'C', 2, mrNein, false);
        if (antwort == mrAbbrechen || antwort == mrAbbruch) continue;
        if (antwort == mrJa && einstellungsAusdruck()) einstellungsAusdruck()(meet, parent);
        break;
    }
}

} // namespace wellar
