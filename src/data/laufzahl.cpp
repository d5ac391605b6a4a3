#include "laufzahl.h"

#include "meet.h"
#include "wktitel.h"

namespace wellar {

QString GetMaxHeatsText(const Meet& meet) { return GetMaxHeatsText(meet, GetLaneCount(meet)); }

QString GetMaxHeatsText(const Meet& meet, int bahnen) {
    int meldungen = 0;
    const std::vector<Meldesatz> alle = meet.meldungDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].Name != 0) ++meldungen;
    // An event without lanes can hold no heat.
    if (meldungen == 0 || bahnen < 1) return QStringLiteral("0 ");
    return QStringLiteral("max. %1 ").arg((meldungen + bahnen - 1) / bahnen);
}

int GetSeededHeatCount(const Meet& meet) { return GetSeededHeatCount(meet, GetLaneCount(meet)); }

int GetSeededHeatCount(const Meet& meet, int bahnen) {
    const auto datei = meet.meldeergDatei();
    if (!datei.exists() || bahnen < 1) return 0;
    return int(std::max<qint64>(0, datei.count() - 1) / bahnen);
}

QString laufName(uint16_t modus, int lauf, int anzahlLaeufe) {
    const int abEnde = anzahlLaeufe - lauf;
    if (modus == kModusABFinale && abEnde >= 0 && abEnde < 26)
        return QStringLiteral("  ") + QChar(char16_t(65 + abEnde));
    return QString::number(lauf).rightJustified(3, QLatin1Char(' '));
}

} // namespace wellar
