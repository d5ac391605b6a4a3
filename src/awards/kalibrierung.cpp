#include "kalibrierung.h"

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
struct Kalibriersatz {
    I16 SatzNr;
    PStr<50> Drucker;
    I16 Horizontal;
    I16 Vertikal;
};
static_assert(sizeof(Kalibriersatz) == 57);

} // namespace

QString kalibrierDatei(const ProgramContext& ctx, bool medaillen) {
    return ctx.veranFolder() + (medaillen ? kMedailleIni : kUrkundenIni);
}

std::optional<Kalibrierung> sucheKalibrierung(const QString& datei, const QString& drucker) {
    const RecordFile<Kalibriersatz> f(resolvePath(datei));
    if (!f.exists()) return std::nullopt;
    const QString gesucht = TrimBlanks(drucker).left(50);
    for (const Kalibriersatz& s : f.readAll())
        if (TrimBlanks(s.Drucker.text()) == gesucht) return Kalibrierung{int(s.Horizontal), int(s.Vertikal)};
    return std::nullopt;
}

KalibrierDialog& kalibrierDialog() {
    static KalibrierDialog d;
    return d;
}

std::optional<Kalibrierung> ermittleKalibrierung(const QString& datei, const QString& drucker, bool medaillen, QWidget* parent) {
    // A dialog that reports OK without storing a record is not asked without end.
    for (int runde = 0; runde < 3; ++runde) {
        if (auto k = sucheKalibrierung(datei, drucker)) return k;
        if (!kalibrierDialog()) return Kalibrierung{};
        if (!kalibrierDialog()(datei, drucker, medaillen, parent)) return std::nullopt;
    }
    zeigeFehler(QStringLiteral("Die Kalibrierung des Druckers\n%1\nwurde nicht gefunden !").arg(drucker));
    return std::nullopt;
}

} // namespace wellar
