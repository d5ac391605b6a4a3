#include "archivpruefung.h"

#include "meetbuilder.h"
#include "recordfile.h"
#include "records.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace wellar::meet {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

TEST(Archivpruefung, CorrectedNames) {
    const struct {
        const char* name;
        std::set<QString> vergeben;
        const char* neu;
    } faelle[] = {
        {"MÜLLER", {}, "MULLER"},
        {"MÜLLER", {"MULLER"}, "M_LLER"},
        {"MÜLLER", {"MULLER", "M_LLER"}, ""},
        {"GROß", {}, "GROS"},
        {"KÖNIG-ÄRA", {}, "KONIG-ARA"},
        {"müller", {}, "MüLLER"},
        {"Vereinsnamen.ARC", {}, "VEREINSNAMEN.ARC"},
    };
    for (const auto& f : faelle) {
        const auto vergeben = [&f](const QString& n) { return f.vergeben.count(n) > 0; };
        EXPECT_EQ(korrigierterArchivname(QString::fromUtf8(f.name), vergeben), QString::fromUtf8(f.neu)) << f.name;
    }
}

struct Archiv {
    MeetBuilder b;
    QString archiv;
    Archiv() {
        archiv = b.dataFolder() + "ARCHIV/";
        QDir().mkpath(archiv + "SERVICE");
    }
    void datei(const QString& n) {
        QFile f(archiv + n);
        f.open(QIODevice::WriteOnly);
        f.write(n.toUtf8());
    }
    QStringList namen() const {
        QStringList n = QDir(archiv).entryList(QDir::Files);
        n.sort();
        return n;
    }
};

TEST(Archivpruefung, RepairsInPlaceNeverReplacesAndClubsFollow) {
    ScriptedMessages msgs;
    Archiv a;
    for (const char* n : {"MÜLLER", "MULLER", "GROß", "sgwest", "SGWEST", "müller", "SGWEST2", "Vereinsnamen.ARC"})
        a.datei(QString::fromUtf8(n));
    // Two meets with clubs archived under the old names.
    const int club = a.b.addClub("SV Müller", QString::fromUtf8("MÜLLER"));
    const QString zweiterOrdner = a.b.dataFolder() + "VERAN/ZWEITE/";
    QDir().mkpath(zweiterOrdner);
    QFile::copy(a.b.meetFolder() + "Vereine.Dat", zweiterOrdner + "Vereine.Dat");

    CheckArchiveFolders(a.b.ctx());

    QStringList soll = {"GROS", "MULLER", "MüLLER", "M_LLER", "SGWEST", "SGWEST2", "VEREINSNAMEN.ARC", "sgwest"};
    soll.sort();
    EXPECT_EQ(a.namen(), soll);
    EXPECT_TRUE(QDir(a.archiv + "SERVICE").exists());
    // The file of the lower-case name stays, its content untouched; one message names it.
    QFile s(a.archiv + "sgwest");
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), "sgwest");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains("sgwest"));
    for (const QString& ordner : {a.b.meetFolder(), zweiterOrdner})
        EXPECT_EQ(RecordFile<Vereinssatz>(ordner + "Vereine.Dat").read(club).Archiv.text(), "M_LLER") << ordner.toStdString();
}

// A club reaches its archive file in any letter case and with blanks after the name:
// such a club follows the repair too, never left naming a file that is gone. Where two
// files differed only in case, the exact name decides.
TEST(Archivpruefung, ClubsNamingTheFileInAnotherCaseOrWithBlanksFollow) {
    ScriptedMessages msgs;
    Archiv a;
    for (const char* n : {"GROß", "mÜller", "KÖNIG", "köNIG"}) a.datei(QString::fromUtf8(n));
    const struct {
        const char* archiv;
        const char* neu;
    } faelle[] = {
        {"Groß", "GROS"},          // another case
        {"GROß  ", "GROS"},        // blanks after the name
        {"MÜLLER", "MULLER"},      // the file is named mÜller
        {"mÜller", "MULLER"},      // exactly the file's name
        {"KÖNIG", "KONIG"},        // exact, though köNIG differs only in case
        {"König", "König"},        // both files match: left as it is
        {"SGWEST", "SGWEST"},      // no file renamed
    };
    std::vector<int> clubs;
    for (const auto& f : faelle) clubs.push_back(a.b.addClub("SV", QString::fromUtf8(f.archiv)));

    CheckArchiveFolders(a.b.ctx());

    QStringList soll = {"GROS", "KONIG", "KöNIG", "MULLER", "SGWEST"};
    soll.sort();
    EXPECT_EQ(a.namen(), soll);
    const RecordFile<Vereinssatz> vereine(a.b.meetFolder() + "Vereine.Dat");
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(vereine.read(clubs[i]).Archiv.text(), QString::fromUtf8(faelle[i].neu)) << faelle[i].archiv;
}

TEST(Archivpruefung, NothingToRepairLeavesTheFolderAlone) {
    ScriptedMessages msgs;
    Archiv a;
    for (const char* n : {"sgwest", "müller", "Kampfrichter.ARC"}) a.datei(QString::fromUtf8(n));
    QStringList gezeigt;
    CheckArchiveFolders(a.b.ctx(), [&](const QString& t) { gezeigt << t; });
    QStringList soll = {"Kampfrichter.ARC", "müller", "sgwest"};
    soll.sort();
    EXPECT_EQ(a.namen(), soll);
    EXPECT_EQ(gezeigt.size(), 3);
    EXPECT_TRUE(msgs.shown.empty());
}

} // namespace
} // namespace wellar::meet
