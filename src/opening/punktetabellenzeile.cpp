#include "punktetabellenzeile.h"

#include <QStringList>

namespace wellar {

bool CheckPointsTableLine(const QString& zeile, QString& fehlerwort, Zeitform form) {
    fehlerwort.clear();
    // Empty lines, a single blank and lines starting with a control character pass.
    if (zeile.isEmpty() || zeile.at(0).unicode() < 32 || (zeile.at(0).unicode() == 32 && zeile.size() == 1)) return true;
    if (zeile.toUpper().contains(QStringLiteral("ALT;JUNG;GESCHLECHT;HANDICAP;PUNKTE;"))) return true;

    QString text = zeile;
    if (!text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
    QStringList felder = text.split(QLatin1Char(';'));
    felder.removeLast();  // the text after the last ';'
    for (QString& f : felder) f = f.trimmed();

    const auto ganzzahl = [](const QString& s) {
        bool ok = false;
        s.toInt(&ok);
        return ok;
    };
    const auto feld = [&](int i) { return i < felder.size() ? felder.at(i) : QString(); };

    if (!ganzzahl(feld(0))) fehlerwort = QStringLiteral(" >alt< ");
    else if (!ganzzahl(feld(1))) fehlerwort = QStringLiteral(" >jung< ");
    else if (feld(2).isEmpty() || !QStringLiteral("MWX").contains(feld(2).at(0).toUpper())) fehlerwort = QStringLiteral(" >Geschlecht< ");
    else if (!ganzzahl(feld(4))) fehlerwort = QStringLiteral(" >Punkte< ");
    else {
        for (int i = 5; i < felder.size(); ++i) {
            QString zeit = felder.at(i);
            if (zeit.startsWith(QLatin1Char('<'))) zeit.remove(0, 1);
            if (!IsValidTimeText(zeit, form)) {
                fehlerwort = QStringLiteral(" >Zeitformat< ");
                break;
            }
        }
    }
    return fehlerwort.isEmpty();
}

} // namespace wellar
