#include "dsvkopf.h"

namespace wellar {

QString FormatVersionText(int version) {
    QString t = QString::number(version).left(20);
    if (t.size() < 5) t.insert(1, u'0');
    if (t.size() < 6) t.prepend(u'0');
    t.insert(2, u'.');
    t.insert(5, u'.');
    if (t.at(3) == u'0') {
        t.remove(3, 1);
        t += u' ';
    }
    if (t.at(0) == u'0') {
        t.remove(0, 1);
        t += u' ';
    }
    return t;
}

QString BuildDsvHeaderLine(int art, const QDateTime& jetzt) {
    auto zeile = [](const QString& text) { return text.leftJustified(63, u' ') + QStringLiteral(" *)"); };
    switch (art) {
    case 1:
    case 4: return QStringLiteral("(* ") + QString(60, u'-') + QStringLiteral(" *)");
    case 2: return zeile(QStringLiteral("(*  ZUV-WELLAR").leftJustified(38, u' ') + QStringLiteral("Version ") + FormatVersionText(kProgrammVersion));
    case 3: return zeile(QStringLiteral("(*  Wettkampfverwaltung für Schwimmvereine"));
    case 8: return zeile(QStringLiteral("(*  Datei erstellt am:  ") + jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    default: return QString();
    }
}

void ReplaceUmlautsInPlace(QString& text) {
    static const std::pair<QString, QString> kErsatz[] = {
        {QStringLiteral("Ä"), QStringLiteral("Ae")}, {QStringLiteral("Ö"), QStringLiteral("Oe")},
        {QStringLiteral("Ü"), QStringLiteral("Ue")}, {QStringLiteral("ä"), QStringLiteral("ae")},
        {QStringLiteral("ö"), QStringLiteral("oe")}, {QStringLiteral("ü"), QStringLiteral("ue")},
        {QStringLiteral("ß"), QStringLiteral("ss")}};
    for (const auto& [von, nach] : kErsatz) text.replace(von, nach);
    text.truncate(255);
}

} // namespace wellar
