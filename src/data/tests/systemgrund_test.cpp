// The system's reason for a failed file call reaches the user in German: every error
// number has a German text, a reason as Qt's file classes give it is put into German,
// and no source of the programs takes the C library's own text.
#include "systemgrund.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

namespace wellar {
namespace {

TEST(Systemgrund, EveryErrorNumberHasAGermanReason) {
    for (int nr = 0; nr < 256; ++nr) {
        const QString system = QString::fromLocal8Bit(std::strerror(nr));
        EXPECT_FALSE(systemgrund(nr).isEmpty()) << nr;
        EXPECT_NE(systemgrund(nr), system) << nr;
        EXPECT_EQ(systemgrundDeutsch(system), systemgrund(nr)) << nr;
    }
    EXPECT_EQ(systemgrundDeutsch(QStringLiteral("Zielordner fehlt")), QStringLiteral("Zielordner fehlt"));
}

TEST(Systemgrund, NoSourceTakesTheSystemsOwnText) {
    const QRegularExpression aufruf(QStringLiteral("(?<![A-Za-z0-9_])strerror(_r)?\\s*\\("));
    int dateien = 0;
    QDirIterator it(QStringLiteral(WELLAR_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.contains(QLatin1String("/tests/")) || pfad.endsWith(QLatin1String("/systemgrund.cpp"))) continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        ++dateien;
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (!zeilen[i].trimmed().startsWith(QLatin1String("//")) && zeilen[i].contains(aufruf))
                ADD_FAILURE() << pfad.toStdString() << ":" << i + 1 << ": the system's English text (systemgrund.h gives it in German)";
    }
    std::cout << "Quelldateien durchsucht: " << dateien << std::endl;
    EXPECT_GT(dateien, 100);
}

} // namespace
} // namespace wellar
