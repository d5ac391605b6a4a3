#include "vereinsbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meet.h"
#include "people/tvereindlg.h"
#include "people/vereinsaktionen.h"
#include "people/vereinsdienste.h"

namespace wellar {

namespace {

// Master-data upkeep and the correction mode while the club dialog is open, also
// on an error.
class Vereinspflege {
public:
    explicit Vereinspflege(TForm1& f) : f_(f) {
        f_.ctx().Datenstammpflege = true;
        f_.Korrekturmodus = true;
    }
    ~Vereinspflege() {
        f_.ctx().Datenstammpflege = false;
        f_.Korrekturmodus = false;
    }
    Vereinspflege(const Vereinspflege&) = delete;
    Vereinspflege& operator=(const Vereinspflege&) = delete;

private:
    TForm1& f_;
};

} // namespace

void registriereVereinsBefehle(TForm1& f) {
    // "Korrektur > Vereine": then the start numbers and the club and swimmer IDs.
    f.registriereBefehl(QStringLiteral("Vereine1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        const auto ausgang = f.fuehreAus(art, [&f] {
            Vereinspflege pflege(f);
            TVereinDlg dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
        if (ausgang == Befehlsausgang::Abgelehnt) return;
        const DatenpruefungHooks& p = f.befehlshaken().pruefung;
        if (p.pruneStartNumberFile) mitFehlermeldung([&] { p.pruneStartNumberFile(f.meet()); });
        if (p.pruefeVereinsUndSchwimmerIDs) mitFehlermeldung([&] { p.pruefeVereinsUndSchwimmerIDs(f.meet()); });
    });

    // The club archive buttons and the deletion options of the club dialog.
    VereinsarchivAktionen() = &fuehreVereinsarchivAktionAus;
    VereinLoeschAktionen() = &fuehreVereinLoeschAktionAus;

    // The swimmer selection creates new clubs here.
    VereinsDienste& d = vereinsDienste();
    d.neuerVerein = [](Meet& meet, QWidget* eltern) {
        TVereinDlg dialog(meet, eltern);
        dialog.Scalieren();
        dialog.exec();
    };
}

} // namespace wellar
