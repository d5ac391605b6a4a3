// The folders of src/ stack: src/platform at the very bottom (it includes nothing of the
// others), src/data beside it, src/ui above them,
// the subsystems above that (they may use one another), the opening above the
// subsystems and the main program on top; a helper program (a folder with a main.cpp
// of its own) uses only the bottom and src/ui (its tests may play the main program's
// side of the files they share). A folder includes headers of its own and
// of folders below it, never of a folder above. The folders and their includes are read
// from the sources as they stand, so a new folder is judged as a subsystem unless it is
// one of the named floors.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace raeume {

const QString kQuelle = QStringLiteral(WELLAR_SOURCE_DIR) + QStringLiteral("/src");

enum class Stock { Boden, Oberflaeche, Teilsystem, Testhilfe, Oeffnung, Hauptprogramm, Helfer };

bool istHelferprogramm(const QString& ordner) {
    return ordner != QLatin1String("app") && QFileInfo(kQuelle + u'/' + ordner + QStringLiteral("/main.cpp")).isFile();
}

Stock stockVon(const QString& ordner) {
    if (ordner == QLatin1String("data") || ordner == QLatin1String("platform")) return Stock::Boden;
    if (ordner == QLatin1String("ui")) return Stock::Oberflaeche;
    if (ordner == QLatin1String("testsupport")) return Stock::Testhilfe;
    if (ordner == QLatin1String("opening")) return Stock::Oeffnung;
    if (ordner == QLatin1String("app")) return Stock::Hauptprogramm;
    if (istHelferprogramm(ordner)) return Stock::Helfer;
    return Stock::Teilsystem;
}

// May sources of `von` (their tests where `test`) include a header of `ziel`?
bool darf(const QString& von, const QString& ziel, bool test) {
    if (von == ziel) return true;
    const Stock v = stockVon(von), z = stockVon(ziel);
    if (z == Stock::Testhilfe) return test;
    if (z == Stock::Helfer) return false;
    // The Linux layers lie below the meet data: the data may use them, not the other way.
    if (von == QLatin1String("platform")) return z == Stock::Boden && ziel == QLatin1String("platform");
    if (z == Stock::Boden) return true;
    // A helper program's tests may play the main program's side of what they share.
    if (v == Stock::Helfer) return z == Stock::Oberflaeche || (test && z == Stock::Teilsystem);
    switch (v) {
    case Stock::Boden: return false;
    case Stock::Oberflaeche: return false;
    case Stock::Teilsystem: return z == Stock::Oberflaeche || z == Stock::Teilsystem;
    case Stock::Testhilfe: return z == Stock::Oberflaeche || z == Stock::Teilsystem;
    case Stock::Oeffnung: return z == Stock::Oberflaeche || z == Stock::Teilsystem;
    case Stock::Hauptprogramm: return true;
    case Stock::Helfer: return false;
    }
    return false;
}

} // namespace raeume

TEST(Raeume, JederOrdnerBindetNurEigenesUndDarunterLiegendesEin) {
    using raeume::kQuelle;
    static const QRegularExpression zeile(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                          QRegularExpression::MultilineOption);
    const QStringList ordner = QDir(kQuelle).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GT(ordner.size(), 20);
    int dateien = 0, gelesen = 0;
    QStringList falsch;
    for (const QString& von : ordner) {
        QDirIterator it(kQuelle + u'/' + von, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            const QString relativ = QDir(kQuelle).relativeFilePath(pfad);
            const bool test = relativ.contains(QStringLiteral("/tests/"));
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) continue;
            ++dateien;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = zeile.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                // Where the compiler finds it: beside the file, in its own folder, in a
                // folder named by the include, or on the paths every room has (data, ui; the
                // tests also testsupport).
                QString ziel;
                if (QFileInfo(QFileInfo(pfad).absolutePath() + u'/' + name).isFile()
                    || QFileInfo(kQuelle + u'/' + von + u'/' + name).isFile())
                    ziel = von;
                else if (name.contains(u'/') && ordner.contains(name.section(u'/', 0, 0))
                         && QFileInfo(kQuelle + u'/' + name).isFile())
                    ziel = name.section(u'/', 0, 0);
                else {
                    for (const char* unten : {"data", "ui", "testsupport"})
                        if (ziel.isEmpty() && QFileInfo(kQuelle + u'/' + QLatin1String(unten) + u'/' + name).isFile())
                            ziel = QLatin1String(unten);
                }
                if (ziel.isEmpty()) continue; // generated (ui_*.h, moc) or of the system
                ++gelesen;
                if (!raeume::darf(von, ziel, test)) falsch << relativ + QStringLiteral(": \"") + name + u'"';
            }
        }
    }
    std::printf("%d folders, %d files, %d includes of the project read\n", int(ordner.size()), dateien, gelesen);
    EXPECT_GT(gelesen, 5000);
    EXPECT_TRUE(falsch.isEmpty()) << falsch.join(u'\n').toStdString();
}
