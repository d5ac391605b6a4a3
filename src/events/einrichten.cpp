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

// Releases the meet lock when the command ends, however it ends.
class SperrenWaechter {
public:
    explicit SperrenWaechter(Meet& meet) : meet_(meet) {}
    ~SperrenWaechter() {
        try {
            GibSperreFrei(meet_);
        } catch (const MeetIoError& e) {
            zeigeFehler(e.meldung());
        }
    }
    SperrenWaechter(const SperrenWaechter&) = delete;
    SperrenWaechter& operator=(const SperrenWaechter&) = delete;

private:
    Meet& meet_;
};

} // namespace

void setzeEinstellungsAusdruck(std::function<void(Meet&, QWidget*)> ausdruck) {
    einstellungsAusdruck() = std::move(ausdruck);
}

void OpenEventSetup(Meet& meet, QWidget* parent) {
    if (PruefeSperre(meet) || !SperreAnwendung(meet)) return;
    SperrenWaechter waechter(meet);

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
