#include "startlistendateien.h"
#include "platform/systemgrund.h"

#include "fields.h"
#include "hinweis.h"

#include <QDir>
#include <QSaveFile>

namespace wellar {

bool LegeZielordnerAn(const QString& ordner) {
    if (!ordner.isEmpty() && QDir().mkpath(ordner)) return true;
    zeigeFehler(QStringLiteral("Der Ordner\n\n%1\n\nkann nicht angelegt werden.").arg(OrdnerAnzeige(ordner)));
    return false;
}

bool SchreibeDateiErsetzend(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit()) return true;
    const QString grund = systemgrundDeutsch(datei.errorString());
    datei.cancelWriting();
    zeigeFehler(QStringLiteral("Die Datei\n\n%1\n\nkonnte nicht geschrieben werden.\n(%2)").arg(pfad, grund));
    return false;
}

QByteArray AnsiZeilen(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) b += toCp1252(z) + "\r\n";
    return b;
}

QString OrdnerAnzeige(const QString& ordner) {
    QString t = QDir::toNativeSeparators(ordner);
    t.replace(QLatin1Char('/'), QStringLiteral(" / "));
    t.replace(QLatin1Char('\\'), QStringLiteral(" \\ "));
    return t.trimmed();
}

QString InAnfuehrung(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace wellar
