#include "ansicht.h"

namespace wellar {

const std::array<Ansichtsgroesse, 6>& ansichtsgroessen() {
    static const std::array<Ansichtsgroesse, 6> a{{
        {640, QStringLiteral("Ansicht640"), QStringLiteral(" sehr klein"), QSize(853, 480), 1.0},
        {800, QStringLiteral("Ansicht800"), QStringLiteral(" klein"), QSize(1067, 600), 1.1},
        {1024, QStringLiteral("Ansicht1024"), QStringLiteral(" normal"), QSize(1365, 768), 1.12},
        {1200, QStringLiteral("Ansicht1200"), QStringLiteral(" groß "), QSize(1600, 900), 1.1},
        {1280, QStringLiteral("Ansicht1280"), QStringLiteral(" sehr groß"), QSize(1707, 960), 1.08},
        {1600, QStringLiteral("Ansicht1600"), QStringLiteral(" extra groß"), QSize(2133, 1200), 1.03},
    }};
    return a;
}

const Ansichtsgroesse& ansichtsgroesse(int breite) {
    for (const Ansichtsgroesse& a : ansichtsgroessen())
        if (a.breite == breite) return a;
    return ansichtsgroessen()[2];
}

int ansichtFuerBildschirm(const QSize& b) {
    if (b.width() >= 1365 && b.height() >= 768) return 1024;
    if (b.width() >= 1067 && b.height() >= 600) return 800;
    return 640;
}

} // namespace wellar
