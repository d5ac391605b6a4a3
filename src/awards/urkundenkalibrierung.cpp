#include "urkundenkalibrierung.h"

#include "context.h"
#include "fields.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "texte.h"

namespace wellar {

namespace {

// One calibration record (57 bytes): its own number, the printer name and the two
// offsets in millimetres.
struct Versatzsatz {
    I16 SatzNr;
    PStr<50> Drucker;
    I16 Horizontal;
    I16 Vertikal;
};
static_assert(sizeof(Versatzsatz) == 57);

} // namespace

QString versatzDatei(const ProgramContext& ctx, bool medaillen) {
    return ctx.veranFolder() + (medaillen ? kMedaillenVersatzIni : kUrkundenVersatzIni);
}

std::optional<Druckversatz> sucheDruckversatz(const QString& datei, const QString& drucker) {
    const RecordFile<Versatzsatz> f(resolvePath(datei));
    if (!f.exists()) return std::nullopt;
    const QString gesucht = TrimBlanks(drucker).left(50);
    for (const Versatzsatz& s : f.readAll())
        if (TrimBlanks(s.Drucker.text()) == gesucht) return Druckversatz{int(s.Horizontal), int(s.Vertikal)};
    return std::nullopt;
}

VersatzKalibrierDialog& versatzKalibrierDialog() {
    static VersatzKalibrierDialog d;
    return d;
}

std::optional<Druckversatz> ermittleDruckversatz(const QString& datei, const QString& drucker, bool medaillen, QWidget* parent) {
    // A dialog that reports OK without storing a record is not asked without end.
    for (int runde = 0; runde < 3; ++runde) {
        if (auto k = sucheDruckversatz(datei, drucker)) return k;
        if (!versatzKalibrierDialog()) return Druckversatz{};
        if (!versatzKalibrierDialog()(datei, drucker, medaillen, parent)) return std::nullopt;
    }
    zeigeFehler(QStringLiteral("Die Druckversatz des Druckers\n%1\nwurde nicht gefunden !").arg(drucker));
    return std::nullopt;
}

} // namespace wellar
