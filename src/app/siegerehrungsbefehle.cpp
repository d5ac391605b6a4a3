#include "siegerehrungsbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "awards/tsiegerehrung_regie.h"

namespace wellar {

void registriereSiegerehrungsBefehle(TForm1& f) {
    // The control desk opens without the multi-user lock test: it only marks
    // ceremonies as held, under the ceremony list's own lock.
    f.registriereBefehl(QStringLiteral("Siegerehrung2Click"), [&f](QObject*) {
        Befehlsart art;
        f.fuehreAus(art, [&f] {
            TSiegerehrung_Regie d(f.meet(), &f);
            d.Scalieren();
            d.exec();
        });
    });
}

} // namespace wellar
