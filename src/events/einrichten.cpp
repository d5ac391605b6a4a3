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

bool OpenEventSetup(Meet& meet, QWidget* parent, const std::function<void(const Schreibrecht& recht)>& unterSperre,
                    const std::function<void()>& vorDemEinrichten) {
    Meetsperre sperre(meet);
    if (!sperre.nimm()) return false;
    if (vorDemEinrichten) vorDemEinrichten();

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

        // No question without a printout behind its "Ja".
        if (!einstellungsAusdruck()) break;
        const int antwort = ZeigeMeldung(QStringLiteral("Wünschen Sie einen\nAusdruck der Wettkampf-Einstellungen ?"), 3, 2,
                                         skJa, skNein, skAbbrechen, 0, 'C', 2, mrNein, false);
        if (antwort == mrAbbrechen || antwort == mrAbbruch) continue;
        if (antwort == mrJa) einstellungsAusdruck()(meet, parent);
        break;
    }
    if (unterSperre) unterSperre(sperre.recht());
    return true;
}

} // namespace wellar
