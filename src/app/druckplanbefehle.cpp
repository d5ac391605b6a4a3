#include "druckplanbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "print/druckplanung.h"

namespace wellar {

namespace {

class Befehlsplan : public Planausfuehrer {
public:
    explicit Befehlsplan(TForm1& f) : f_(f) {}
    bool fuehreAus(const Auftragsart& art) override {
        const QString handler = QString::fromLatin1(art.befehl);
        if (!f_.befehlVerfuegbar(handler)) return true;
        const int vorher = f_.befehlsfehler();
        f_.befehl(handler, f_.menuItem(QString::fromLatin1(art.sender)));
        return f_.befehlsfehler() == vorher;
    }

private:
    TForm1& f_;
};

} // namespace

void fuehreDruckplanAus(TForm1& f, int satzNr) {
    Befehlsplan plan(f);
    mitFehlermeldung([&] { RunPrintPlan(f.meet(), satzNr, plan); });
}

} // namespace wellar
