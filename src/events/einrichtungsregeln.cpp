#include "einrichtungsregeln.h"

#include "wertungskonserven.h"
#include "wettkampfformular.h"

#include <cstring>

namespace wellar {

int schwimmstilAusBezeichnung(const QString& name) {
    const QString n = name.toUpper();
    // The order of the LENEX export: "Freistil" wins over a later word.
    if (n.contains(QStringLiteral("FREISTIL"))) return 0;
    if (n.contains(QStringLiteral("BRUST"))) return 1;
    if (n.contains(QStringLiteral("RÜCKEN"))) return 2;
    if (n.contains(QStringLiteral("SCHMETTERLING"))) return 3;
    if (n.contains(QStringLiteral("LAGEN"))) return 4;
    return -1;
}

QString schwimmstilWarnung(const QString& name, int stil) {
    const int genannt = schwimmstilAusBezeichnung(name);
    if (genannt < 0 || genannt == stil) return QString();
    const QStringList& stile = schwimmstilListe();
    const QString gewaehlt = stil >= 0 && stil < stile.size() ? stile.at(stil) : QStringLiteral("?");
    return QStringLiteral("Der Schwimmstil (DSV) \"") + gewaehlt + QStringLiteral("\"\npasst nicht zur Bezeichnung \"") +
           name.trimmed() + QStringLiteral("\" (") + stile.at(genannt) +
           QStringLiteral(").\n\nDer DSV-Export und der LENEX-Export\nwürden verschiedene Schwimmstile melden.\n\n"
                          "Soll der Wettkampf dennoch so gespeichert werden ?");
}

int staffelKonserve(const std::vector<Wertungskonservensatz>& konserven, int nr) {
    // The standard templates come in pairs: an even number scores by year, the next
    // one the same group as a whole.
    if (nr < 0 || nr + 1 >= kStandardKonserven || nr % 2 != 0 || size_t(nr + 1) >= konserven.size()) return nr;
    const Wertungskonservensatz& k = konserven[size_t(nr)];
    const Wertungskonservensatz& z = konserven[size_t(nr) + 1];
    if (!k.Sperre || !z.Sperre || !k.Einzelwertung || z.Einzelwertung) return nr;
    return nr + 1;
}

QString doppelteWertung(const WkTitelSatz& wk) {
    const int anzahl = wk.anzahlWertungen();
    for (int k = 2; k <= anzahl; ++k)
        for (int j = 1; j < k; ++j)
            if (std::memcmp(&wk.wertung(j), &wk.wertung(k), sizeof(WkWertung)) == 0)
                return QStringLiteral("Die ") + QString::number(k) + QStringLiteral(". Wertung ist dieselbe wie die ") +
                       QString::number(j) + QStringLiteral(". Wertung !\n\nIm Protokoll würde jede ihrer Gruppen\n"
                                                           "doppelt erscheinen.\n\nBitte entfernen Sie eine der beiden.");
    return QString();
}

} // namespace wellar
