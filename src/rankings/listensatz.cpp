#include "listensatz.h"

namespace wellar {

Listensatz frischerListensatz() {
    Listensatz s;
    setzeRangText(s.Verein, QString());
    setzeRangText(s.Schluessel, QString());
    setzeRangText(s.Name, QString());
    setzeRangText(s.Vorname, QString());
    setzeRangText(s.Familienname, QString());
    setzeRangText(s.Namenzusatz, QString());
    setzeRangText(s.Jahrgang, QString());
    for (int i = 0; i < kRangSlots; ++i) {
        setzeRangText(s.Einzelstrecke[size_t(i)], QString());
        setzeRangText(s.Einzelergebnis[size_t(i)], kAchtLeer);
        setzeRangText(s.EinzelAngabe[size_t(i)], kAchtLeer);
    }
    for (auto& t : s.Teilnehmer) t = int16_t(-1);
    setzeRangText(s.Vereinsdateiname, QString(40, QLatin1Char(' ')));
    return s;
}

} // namespace wellar
