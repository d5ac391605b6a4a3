#include "urkundenkalibrierung.h"

#include "context.h"
#include "fields.h"
#include "kalibrierung.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "texte.h"

namespace wellar {


QString versatzDatei(const ProgramContext& ctx, bool medaillen) {
    return kalibrierDatei(ctx.programFolder, medaillen ? Kalibrierart::Medaillen : Kalibrierart::Urkunden);
}

std::optional<Druckversatz> sucheDruckversatz(const QString& datei, const QString& drucker) {
    const KalibrierEintrag k = findeKalibrierung(datei, drucker);
    if (!k.gefunden()) return std::nullopt;
    return Druckversatz{k.horizontal(), k.vertikal()};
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
    zeigeFehler(QStringLiteral("Die Kalibrierung des Druckers\n%1\nwurde nicht gefunden !").arg(drucker));
    return std::nullopt;
}

} // namespace wellar
