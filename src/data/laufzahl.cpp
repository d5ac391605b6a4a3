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
    return ganzeLaeufe(datei.readAll(), bahnen, datei.path());
}

int ganzeLaeufe(const std::vector<IndexSatz>& meldeerg, int bahnen, const QString& pfad) {
    if (meldeerg.size() < 2 || bahnen < 1) return 0;
    const int laeufe = int(meldeerg.size() - 1) / bahnen;
    for (size_t s = 1 + size_t(laeufe) * size_t(bahnen); s < meldeerg.size(); ++s)
        if (uint16_t(meldeerg[s]) != 0)
            throw MeetIoError(pfad, QStringLiteral("Die Datei ist beschädigt: der Lauf %1 ist unvollständig (%2 von %3 Bahnen)")
                                        .arg(laeufe + 1)
                                        .arg(meldeerg.size() - 1 - size_t(laeufe) * size_t(bahnen))
                                        .arg(bahnen));
    return laeufe;
}

QString laufName(uint16_t modus, int lauf, int anzahlLaeufe) {
    const int abEnde = anzahlLaeufe - lauf;
    if (modus == kModusABFinale && abEnde >= 0 && abEnde < 26)
        return QStringLiteral("  ") + QChar(char16_t(65 + abEnde));
    return QString::number(lauf).rightJustified(3, QLatin1Char(' '));
}

} // namespace wellar
