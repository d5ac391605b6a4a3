#include "linuxliste.h"

#include "hauptfenster.h"
#include "hinweis.h"

namespace wellar {

const QList<NichtBaubarerBefehl>& nichtBaubareBefehle() {
    // Every command of the menus has its function on Linux.
    static const QList<NichtBaubarerBefehl> liste;
    return liste;
}

QString nichtBaubarGrund(const QString& handler) {
    for (const NichtBaubarerBefehl& b : nichtBaubareBefehle())
        if (b.handler == handler) return b.grund;
    return QString();
}

void zeigeNichtBaubar(const QString& grund) {
    ZeigeMeldung(kUnterLinuxNichtVerfuegbar + QStringLiteral("\n\n") + grund, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

void registriereNichtBaubareBefehle(TForm1& f) {
    for (const NichtBaubarerBefehl& b : nichtBaubareBefehle()) {
        const QString grund = b.grund;
        f.registriereBefehl(b.handler, [grund](QObject*) { zeigeNichtBaubar(grund); });
    }
}

} // namespace wellar
