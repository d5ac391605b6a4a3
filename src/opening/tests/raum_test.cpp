// The opening is a room of its own between the subsystems and the main program: its
// files include nothing of src/app and no header of Qt Widgets (its questions go
// through ZeigeMeldung, the window's services through hooks), and no folder below it
// includes it. The includes are read from the sources as they stand.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kRaumQuelle = QStringLiteral(WELLAR_SOURCE_DIR) + QStringLiteral("/src");
const QString kWidgetsKoepfe = QStringLiteral(WELLAR_QTWIDGETS_DIR);

struct Einbindung {
    QString datei;   // relative to src/
    QString name;    // as written
    bool eckig;      // <...>
};

// The #include lines of the sources below `ordner` (relative to src/), tests left out
// where `ohneTests`.
std::vector<Einbindung> einbindungen(const QString& ordner, bool ohneTests) {
    static const QRegularExpression zeile(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                          QRegularExpression::MultilineOption);
    std::vector<Einbindung> e;
    QDirIterator it(kRaumQuelle + u'/' + ordner, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = QDir(kRaumQuelle).relativeFilePath(pfad);
        if (ohneTests && relativ.contains(QStringLiteral("/tests/"))) continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = zeile.globalMatch(text); m.hasNext();) {
            const auto treffer = m.next();
            e.push_back({relativ, treffer.captured(2), treffer.captured(1) == u"<"});
        }
    }
    return e;
}

bool gibt(const QString& pfad) { return QFileInfo(pfad).isFile(); }

} // namespace

TEST(Raum, TheOpeningIncludesOnlyWhatLiesBelowItAndNoWidget) {
    ASSERT_TRUE(QFileInfo(kWidgetsKoepfe).isDir()) << kWidgetsKoepfe.toStdString();
    const auto alle = einbindungen(QStringLiteral("opening"), true);
    int eigene = 0;
    QStringList falsch;
    for (const Einbindung& e : alle) {
        if (e.eckig) {
            // Qt's widget headers lie in one folder: none of them belongs in the room.
            if (gibt(kWidgetsKoepfe + u'/' + e.name)) falsch << e.datei + QStringLiteral(": <") + e.name + u'>';
            continue;
        }
        ++eigene;
        bool unten = false;
        if (e.name.contains(u'/')) {
            // A header of another folder, named with its folder: a subsystem or a lower room.
            const QString ordner = e.name.section(u'/', 0, 0);
            unten = ordner != QLatin1String("app") && gibt(kRaumQuelle + u'/' + e.name);
        } else {
            // A bare name: the room's own, or one of src/data and src/ui.
            for (const char* ordner : {"opening", "data", "ui"})
                unten = unten || gibt(kRaumQuelle + u'/' + QLatin1String(ordner) + u'/' + e.name);
        }
        if (!unten) falsch << e.datei + QStringLiteral(": \"") + e.name + u'"';
    }
    std::printf("%d includes of the room read, %d of them of the project\n", int(alle.size()), eigene);
    EXPECT_GT(eigene, 20);
    EXPECT_TRUE(falsch.isEmpty()) << falsch.join(u'\n').toStdString();
}

TEST(Raum, NoFolderBelowTheOpeningIncludesIt) {
    int gelesen = 0;
    QStringList falsch;
    for (const QString& ordner : QDir(kRaumQuelle).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The main program above it may; the room itself does.
        if (ordner == QLatin1String("app") || ordner == QLatin1String("opening")) continue;
        for (const Einbindung& e : einbindungen(ordner, false)) {
            ++gelesen;
            if (!e.eckig && e.name.startsWith(QStringLiteral("opening/"))) falsch << e.datei + QStringLiteral(": ") + e.name;
        }
    }
    std::printf("%d includes of the folders below the room read\n", gelesen);
    EXPECT_GT(gelesen, 1000);
    EXPECT_TRUE(falsch.isEmpty()) << falsch.join(u'\n').toStdString();
}
