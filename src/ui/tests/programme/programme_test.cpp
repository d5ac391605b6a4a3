// Every program of the suite, started as built with the check of its handler armed
// (fehlerprobe.h): a file error thrown from a slot is shown on screen with the standard
// message, and the program runs on.
#include "fehlerprobe.h"
#include "recordfile.h"
#include "warten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The programs' paths, as the build gives them on the command line.
QStringList programme;

struct Lauf {
    bool beendet = false;
    QString probe;
    QString ausgabe;
};

Lauf starte(const QString& programm) {
    QTemporaryDir ordner;
    const QString wurzel = ordner.path();
    // A program folder, a home and a runtime folder of its own: no other instance of
    // the program (or of a test) is met, and nothing of the user's is touched.
    for (const char* unter : {"home", "programm", "laufzeit"}) QDir(wurzel).mkpath(QString::fromLatin1(unter));
    QFile::setPermissions(wurzel + QStringLiteral("/laufzeit"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), wurzel + QStringLiteral("/home"));
    umgebung.insert(QStringLiteral("WELLAR_HOME"), wurzel + QStringLiteral("/programm"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), wurzel + QStringLiteral("/laufzeit"));
    const QString probe = wurzel + QStringLiteral("/probe.txt");
    umgebung.insert(QStringLiteral("WELLAR_FEHLERPROBE"), probe);

    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(wurzel);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, {});
    Lauf lauf;
    // However long a loaded machine takes: the probe ends the program itself.
    lauf.beendet = wellar::test::wartetAufEnde(p);
    lauf.ausgabe = QString::fromLocal8Bit(p.readAll());
    QFile f(probe);
    if (f.open(QIODevice::ReadOnly)) lauf.probe = QString::fromUtf8(f.readAll());
    return lauf;
}

TEST(Programme, JedesZeigtDenDateifehlerEinesSlotsUndLaeuftWeiter) {
    std::printf("%lld Programme gefunden\n", qlonglong(programme.size()));
    ASSERT_GE(programme.size(), 1) << "Der Test bekommt die Programme vom Build als Argumente.";
    const QString erwartet =
        wellar::MeetIoError(QString::fromLatin1(wellar::ui::fehlerprobeDatei), QString::fromLatin1(wellar::ui::fehlerprobeGrund))
            .meldung();
    for (const QString& programm : programme) {
        SCOPED_TRACE(programm.toStdString());
        std::printf("  %s\n", qPrintable(QFileInfo(programm).fileName()));
        const Lauf lauf = starte(programm);
        EXPECT_TRUE(lauf.beendet) << "Das Programm endete nicht; Ausgabe:\n" << lauf.ausgabe.toStdString();
        const qsizetype anfang = lauf.probe.indexOf(QStringLiteral("MELDUNG\n"));
        const qsizetype ende = lauf.probe.indexOf(QStringLiteral("ENDE DER MELDUNG\n"));
        if (anfang < 0 || ende < anfang) {
            ADD_FAILURE() << "Keine Meldung auf dem Bildschirm. Probe:\n"
                          << lauf.probe.toStdString() << "\nAusgabe:\n" << lauf.ausgabe.toStdString();
            continue;
        }
        // The message shows the standard text of the file error, file name and all.
        const QString gezeigt = lauf.probe.mid(anfang + 8, ende - anfang - 8).simplified();
        EXPECT_TRUE(gezeigt.contains(erwartet.simplified())) << gezeigt.toStdString();
        EXPECT_TRUE(gezeigt.contains(QString::fromLatin1(wellar::ui::fehlerprobeDatei))) << gezeigt.toStdString();
        // After the message the program's event loop ran on.
        EXPECT_TRUE(lauf.probe.mid(ende).contains(QStringLiteral("\nWEITER\n"))) << lauf.probe.toStdString();
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) programme << QString::fromLocal8Bit(argv[i]);
    return RUN_ALL_TESTS();
}
