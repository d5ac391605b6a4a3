#include "wertungsgeschlecht.h"

namespace wellar {

char wertungsGeschlecht(const WkWertung& w) {
    const char g = char(w.Geschlecht);
    return g == 'W' || g == 'M' ? g : 0;
}

void setzeWertungsGeschlecht(WkWertung& w, char geschlecht) {
    w.Geschlecht = geschlecht == 'W' || geschlecht == 'M' ? geschlecht : char(0);
}

bool geschlechtInGruppe(char gruppe, char person) {
    return (gruppe != 'W' && gruppe != 'M') || person == gruppe;
}

QString titelMitGeschlecht(const QString& titel, char gruppe, const std::function<QString(const QString&)>& term) {
    if (gruppe != 'W' && gruppe != 'M') return titel;
    const QString wort = gruppe == 'W' ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    const QString gezeigt = term ? term(wort) : wort;
    return titel.trimmed().isEmpty() ? gezeigt : titel + QStringLiteral(", ") + gezeigt;
}

} // namespace wellar
