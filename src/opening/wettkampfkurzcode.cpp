#include "wettkampfkurzcode.h"

#include "meet.h"

namespace wellar {

QString eventShortCode(const QString& name, char geschlecht) {
    const int m = name.indexOf(QStringLiteral(" m "));
    // A title without " m " has no distance.
    QString strecke = m < 0 ? QString() : name.left(m).trimmed();
    if (strecke.isEmpty()) strecke = QStringLiteral("0");

    // The first word of this list that the title holds decides, not its place in the title.
    static const std::pair<const char*, char> kLagen[] = {{"Freistil", 'F'}, {"Kraul", 'F'},         {"Brust", 'B'},
                                                          {"Rücken", 'R'},   {"Schmetterling", 'S'}, {"Lagen", 'L'}};
    char lage = 'X';
    for (const auto& [wort, buchstabe] : kLagen) {
        if (name.contains(QString::fromUtf8(wort))) {
            lage = buchstabe;
            break;
        }
    }
    char g = geschlecht;
    if (g >= 'a' && g <= 'z') g = char(g - 'a' + 'A');
    return (strecke + QLatin1Char(' ') + QLatin1Char(lage) + QLatin1Char(g)).left(10);
}

QString BuildEventShortCode(const Meet& meet, int wk, int* letzterWk) {
    const auto datei = meet.wkTitelDatei();
    if (letzterWk) *letzterWk = int(datei.count()) - 1;
    const WkTitelSatz satz = datei.read(wk);
    return eventShortCode(satz.Name.text(), char(satz.Geschlecht));
}

} // namespace wellar
