#include "vereinsdateiteile.h"

#include "dsvklassisch.h"
#include "import/dsvcodec.h"
#include "personen.h"
#include "texte.h"

#include <QHash>

namespace wellar {

namespace {

QString dsvVereinsGrundteil(const Vereinssatz& v, DsvVereinsteilart art) {
    if (art == DsvVereinsteilart::Dsv6) return MakeAsciiName(v.Langname.text(), v.SGSchluessel.text(), 16);
    return DsvDateinamenTeil(TrimBlanks(v.Langname.text()) + TrimBlanks(v.SGSchluessel.text()));
}

// The parts of clubs 1 to `bis` - 1.
std::vector<QString> dsvVereinsteileBis(const std::vector<Vereinssatz>& vereine, DsvVereinsteilart art, size_t bis) {
    std::vector<QString> teile(bis);
    QHash<QString, int> gesehen;  // case-folded part -> clubs so far
    for (size_t i = 1; i < bis; ++i) {
        teile[i] = dsvVereinsGrundteil(vereine[i], art);
        if (isDeletedClub(vereine[i])) continue;
        const int n = ++gesehen[teile[i].toCaseFolded()];
        if (n > 1) teile[i] += QStringLiteral("_%1").arg(n);
    }
    return teile;
}

} // namespace

std::vector<QString> DsvVereinsteile(const std::vector<Vereinssatz>& vereine, DsvVereinsteilart art) {
    return dsvVereinsteileBis(vereine, art, vereine.size());
}

QString DsvVereinsteil(const std::vector<Vereinssatz>& vereine, int verein, DsvVereinsteilart art) {
    if (verein < 1 || size_t(verein) >= vereine.size()) return {};
    // Only the clubs up to this one decide its suffix.
    return dsvVereinsteileBis(vereine, art, size_t(verein) + 1)[size_t(verein)];
}

} // namespace wellar
