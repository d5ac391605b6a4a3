// What a user types is what is stored: an input mask comes with the field's entering
// step and its check, which src/ui installs with the field's declaration. No library or
// program above src/ui calls the mask setter of a line edit itself. The compiled files
// tell, whatever the spelling at the call: each call leaves a reference to the setter.
#include "warten.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The first argument is meetui, which sets masks; then the files above src/ui.
QStringList dateien;

const QString kSetzer = QStringLiteral("QLineEdit::setInputMask(");

// The symbols a compiled file takes from elsewhere, demangled: a shared library or
// program its dynamic ones, a static library those of its members.
QStringList fremdeSymbole(const QString& datei) {
    QStringList argumente{QStringLiteral("-C"), QStringLiteral("--undefined-only")};
    if (!datei.endsWith(QStringLiteral(".a"))) argumente.prepend(QStringLiteral("-D"));
    argumente << datei;
    QProcess nm;
    nm.start(QStringLiteral("nm"), argumente);
    if (!wellar::test::wartetAufEnde(nm) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) {
        ADD_FAILURE() << "nm las " << datei.toStdString() << " nicht: " << nm.errorString().toStdString()
                      << QString::fromLocal8Bit(nm.readAllStandardError()).toStdString();
        return {};
    }
    return QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

int aufrufeDesSetzers(const QString& datei) {
    int n = 0;
    for (const QString& s : fremdeSymbole(datei)) n += s.contains(kSetzer) ? 1 : 0;
    return n;
}

TEST(Masken, NurSrcUiSetztEingabemasken) {
    ASSERT_GE(dateien.size(), 2) << "Der Test bekommt meetui und die Dateien darüber vom Build als Argumente.";
    // src/ui sets masks: the search finds the setter where it is called.
    EXPECT_GE(aufrufeDesSetzers(dateien.first()), 1) << dateien.first().toStdString();
    int mitSetzer = 0;
    for (qsizetype i = 1; i < dateien.size(); ++i) {
        const int n = aufrufeDesSetzers(dateien[i]);
        if (n > 0) ++mitSetzer;
        EXPECT_EQ(n, 0) << QFileInfo(dateien[i]).fileName().toStdString()
                        << " setzt Eingabemasken selbst; sie gehören in die Deklaration des Feldes (feldart.h) "
                           "oder seine Schritte (eingabefelder.h).";
    }
    std::printf("%lld Bibliotheken und Programme über src/ui geprüft, %d setzen Masken selbst\n",
                qlonglong(dateien.size() - 1), mitSetzer);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) dateien << QString::fromLocal8Bit(argv[i]);
    return RUN_ALL_TESTS();
}
