#include "altersklasse.h"

#include "begriffe.h"
#include "meet.h"

namespace wellar {

QString Altersklasse1(const QString& jahrgang, const QString& datum, bool englisch) {
    bool okJahr = false, okJg = false;
    const int jahr = datum.mid(6, 4).trimmed().toInt(&okJahr);
    const int jg = jahrgang.trimmed().toInt(&okJg);
    if (!okJahr || !okJg) return QString();
    const int alter = jahr - jg;
    if (alter < 0 || alter > 130) return QString();
    const auto t = [englisch](const char* s) { return TranslateTerm(QString::fromUtf8(s), englisch); };
    QString text;
    if (alter <= 7) text = t("Jug.") + QStringLiteral(" F");
    else if (alter <= 9) text = t("Jug.") + QStringLiteral(" E");
    else if (alter <= 11) text = t("Jug.") + QStringLiteral(" D");
    else if (alter <= 13) text = t("Jug.") + QStringLiteral(" C");
    else if (alter <= 15) text = t("Jug.") + QStringLiteral(" B");
    else if (alter <= 17) text = t("Jug.") + QStringLiteral(" A");
    else if (alter <= 19) text = t("Junior");
    else if (alter >= 125) text = t("AK") + QStringLiteral(" 125");
    else text = t("AK") + QLatin1Char(' ') + QString::number(alter / 5 * 5);
    return text.left(10);
}

QString Altersklasse1(const Meet& meet, const QString& jahrgang, const QString& datum) {
    return Altersklasse1(jahrgang, datum, meet.titelSatz().AusdruckInEnglisch);
}

} // namespace wellar
