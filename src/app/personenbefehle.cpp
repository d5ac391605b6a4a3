#include "personenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meet.h"
#include "people/tauswahlaktiver.h"
#include "people/thandicaps.h"
#include "scaling.h"

namespace wellar {

namespace {

// Master-data upkeep (the window's correction mode) while the command's dialogs are
// open, also on an error.
class Datenstammpflege {
public:
    Datenstammpflege(TForm1& f, bool an) : f_(f) {
        f_.ctx().Datenstammpflege = an;
        f_.Korrekturmodus = an;
    }
    ~Datenstammpflege() {
        f_.ctx().Datenstammpflege = false;
        f_.Korrekturmodus = false;
    }
    Datenstammpflege(const Datenstammpflege&) = delete;
    Datenstammpflege& operator=(const Datenstammpflege&) = delete;

private:
    TForm1& f_;
};

Befehlsart registriert() {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    return art;
}

} // namespace

void registrierePersonenBefehle(TForm1& f) {
    // "Korrektur > Schwimmer" and "Schwimmernamen > importieren": keeping names and clubs.
    f.registriereBefehl(QStringLiteral("Schwimmer1Click"), [&f](QObject*) {
        Befehlsart art = registriert();
        art.datenpruefung = true;
        art.startnummern = true;
        f.fuehreAus(art, [&f] {
            Meet& meet = f.meet();
            Datenstammpflege pflege(f, true);
            meet.puffer().name = meet.namenDatei().read(0);
            TAuswahlAktiver dialog(meet, &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    // "Abmeldungen > gesamte Veranstaltung": shown again as long as it ends with OK.
    f.registriereBefehl(QStringLiteral("gesamteVeranstaltung1Click"), [&f](QObject*) {
        Befehlsart art = registriert();
        art.datenpruefung = true;
        f.fuehreAus(art, [&f] {
            Meet& meet = f.meet();
            Datenstammpflege pflege(f, false);
            TAuswahlAktiver dialog(meet, &f);
            dialog.Scalieren();
            for (;;) {
                meet.puffer().name = meet.namenDatei().read(0);
                dialog.Abmeldungen = true;
                if (dialog.exec() != QDialog::Accepted) break;
            }
        });
    });
    // "Handicaps > Bezeichnungen" renames the classes, "Siegertitel" the victory titles.
    f.registriereBefehl(QStringLiteral("Handicaps1Click"), [&f](QObject* sender) {
        const bool sieger = sender && sender->objectName().contains(QStringLiteral("Siegertitel"));
        f.fuehreAus(registriert(), [&f, sieger] {
            THandicaps dialog(f.meet(), &f);
            dialog.Version = sieger ? 'S' : 'H';
            dialog.Scalieren();
            dialog.exec();
        });
    });
}

} // namespace wellar
