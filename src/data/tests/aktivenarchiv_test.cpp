#include "aktivenarchiv.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "personen.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

Aktivenarchivsatz eintrag(const QString& familie, const QString& vorname, const QString& jg, char g) {
    Aktivenarchivsatz a;
    a.Familienname.set(familie);
    a.Vorname.set(vorname);
    a.IdNr.set(QStringLiteral("ID-") + familie);
    a.Jahrgang.set(jg);
    a.Geschlecht = g;
    return a;
}

// A second meet of the same data folder, its files spelled as another machine wrote them.
Meet zweiteVeranstaltung(MeetBuilder& b) {
    const QString ordner = b.ctx().veranFolder() + QStringLiteral("ZWEI/");
    QDir().mkpath(ordner);
    Meet m(b.ctx());
    m.setFolder(ordner);
    Vereinssatz v0;
    v0.Archiv.set(QStringLiteral("........"));
    Vereinssatz v1;
    v1.SatzNr = 1;
    v1.Bezeichnung.set(QStringLiteral("SV Nord"));
    v1.Archiv.set(QStringLiteral("NORD"));
    RecordFile<Vereinssatz>(ordner + QStringLiteral("VEREINE.DAT")).replaceAll({v0, v1});
    return m;
}

} // namespace

TEST(Aktivenarchiv, CreateAddDeleteReuseAndRead) {
    MeetBuilder b;
    const Aktivenarchiv a(b.ctx(), QStringLiteral("ABC"));
    ASSERT_TRUE(a.gueltig());
    EXPECT_EQ(a.pfad(), b.ctx().archivFolder() + QStringLiteral("ABC"));
    a.anlegen();
    EXPECT_EQ(QFileInfo(a.pfad()).size(), 71);
    EXPECT_TRUE(a.eintraege().empty());
    const Aktivenarchivsatz vorlage = a.lies(0);
    EXPECT_EQ(vorlage.SatzNr, 0);
    EXPECT_EQ(vorlage.Familienname.text(), QString(20, QLatin1Char('.')));
    EXPECT_EQ(vorlage.Jahrgang.text(), "....");
    EXPECT_EQ(char(vorlage.Geschlecht), 'M');

    EXPECT_EQ(a.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W')), 1);
    EXPECT_EQ(a.fuegeHinzu(eintrag("Nordstaffel", "", "2010", 'S')), 2);
    EXPECT_EQ(a.fuegeHinzu(eintrag("Kraus", "Berta", "2011", 'W')), 3);
    a.loesche(2);
    EXPECT_EQ(recordBytes(a.lies(2)), recordBytes(vorlage));
    auto liste = a.eintraege();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1].SatzNr, 3);
    // The freed record is taken by the next entry.
    EXPECT_EQ(a.fuegeHinzu(eintrag("Lange", "Emil", "2012", 'M')), 2);
    Aktivenarchivsatz gelesen = a.lies(2);
    EXPECT_EQ(gelesen.SatzNr, 2);
    Aktivenarchivsatz e = gelesen;
    e.Jahrgang.set(QStringLiteral("2013"));
    EXPECT_TRUE(a.aendere(gelesen, e));
    EXPECT_EQ(a.lies(2).Jahrgang.text(), "2013");
    EXPECT_EQ(QFileInfo(a.pfad()).size(), 4 * 71);

    // A file cut inside a record is read as far as whole records go.
    QFile f(a.pfad());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("xyz");
    f.close();
    EXPECT_EQ(a.eintraege().size(), 3u);
}

TEST(Aktivenarchiv, MissingFileAndBadNamesFail) {
    MeetBuilder b;
    const Aktivenarchiv fehlt(b.ctx(), QStringLiteral("FEHLT"));
    EXPECT_THROW(fehlt.eintraege(), MeetIoError);
    EXPECT_THROW(fehlt.fuegeHinzu(eintrag("A", "B", "2000", 'M')), MeetIoError);
    for (const char* name : {"", "........", "../VERAN/X", "A/B"}) {
        const Aktivenarchiv a(b.ctx(), QString::fromUtf8(name));
        EXPECT_FALSE(a.gueltig()) << name;
        EXPECT_THROW(a.anlegen(), MeetIoError) << name;
    }
}

TEST(Aktivenarchiv, ListingSkipsJudgeAndClubArchivesFoldersAndHiddenFiles) {
    MeetBuilder b;
    const QString ordner = b.ctx().archivFolder();
    for (const char* n : {"ZETA", "abc", "Kampfrichter.ARC", "VEREINSNAMEN.arc", ".versteckt", "MITTE"}) {
        QFile f(ordner + QString::fromUtf8(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(ordner + QStringLiteral("SERVICE"));
    EXPECT_EQ(listeAktivenarchive(b.ctx()), (QStringList{"abc", "MITTE", "ZETA"}));
}

TEST(Aktivenarchiv, DeleteAndReplaceClearLinksInEveryMeet) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    const Aktivenarchiv archiv(b.ctx(), QStringLiteral("NORD"));
    ASSERT_TRUE(archiv.exists());
    const int anna = archiv.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
    const int berta = archiv.fuegeHinzu(eintrag("Kraus", "Berta", "2011", 'W'));

    Meet& m1 = b.meet();
    const auto verknuepfe = [](const RecordFile<Namensatz>& f, int club, int archivNr) {
        Namensatz n;
        n.SatzNr = uint16_t(f.count());
        n.Verein = uint16_t(club);
        n.Familienname.set(QStringLiteral("X"));
        n.Geschlecht = 'W';
        n.ArchivNr = uint16_t(archivNr);
        return int(f.append(n));
    };
    const int m1Anna = verknuepfe(m1.namenDatei(), nord, anna);
    const int m1Berta = verknuepfe(m1.namenDatei(), nord, berta);
    // Same number, but its club uses another archive: stays linked.
    const int m1Fremd = verknuepfe(m1.namenDatei(), sued, anna);

    Meet m2 = zweiteVeranstaltung(b);
    const RecordFile<Namensatz> namen2(m2.folder() + QStringLiteral("namen.dat"));
    namen2.createWith(Namensatz{});
    const int m2Anna = verknuepfe(namen2, 1, anna);

    archiv.loesche(anna);
    EXPECT_EQ(m1.namenDatei().read(m1Anna).ArchivNr, 0);
    EXPECT_EQ(m1.namenDatei().read(m1Berta).ArchivNr, berta);
    EXPECT_EQ(m1.namenDatei().read(m1Fremd).ArchivNr, anna);
    EXPECT_EQ(namen2.read(m2Anna).ArchivNr, 0);
    EXPECT_TRUE(QFileInfo::exists(m2.folder() + QStringLiteral("namen.dat")));
    EXPECT_FALSE(QFileInfo::exists(m2.folder() + QStringLiteral("Namen.DAT")));

    archiv.ersetzeInhalt({eintrag("Neu", "Nina", "2014", 'W'), eintrag("Neu", "Nils", "2015", 'M')});
    const auto liste = archiv.eintraege();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].SatzNr, 1);
    EXPECT_EQ(liste[1].SatzNr, 2);
    EXPECT_EQ(archiv.lies(0).Jahrgang.text(), "....");
    EXPECT_EQ(QFileInfo(archiv.pfad()).size(), 3 * 71);
    EXPECT_EQ(m1.namenDatei().read(m1Berta).ArchivNr, 0);
    EXPECT_EQ(m1.namenDatei().read(m1Fremd).ArchivNr, anna);
}

TEST(Aktivenarchiv, ArchiveIsDeletedOnlyWhenNoMeetNamesIt) {
    MeetBuilder b;
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    zweiteVeranstaltung(b);
    const Aktivenarchiv frei(b.ctx(), QStringLiteral("FREI"));
    frei.anlegen();
    EXPECT_TRUE(aktivenarchivInGebrauch(b.ctx(), QStringLiteral("NORD")));
    EXPECT_FALSE(loescheAktivenarchiv(b.ctx(), QStringLiteral("NORD")));
    EXPECT_TRUE(QFileInfo::exists(b.ctx().archivFolder() + QStringLiteral("NORD")));
    EXPECT_TRUE(loescheAktivenarchiv(b.ctx(), QStringLiteral("FREI")));
    EXPECT_FALSE(frei.exists());
    EXPECT_EQ(listeAktivenarchive(b.ctx()), (QStringList{"NORD"}));
}

TEST(Personenlimit, FiveThousandRecordsAreTheEnd) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Meet& m = b.meet();
    EXPECT_TRUE(NeuePersonMoeglich(m));
    std::vector<Namensatz> viele(kMaxPersonensaetze - 1, Namensatz{});
    m.namenDatei().appendAll(viele);
    EXPECT_EQ(m.namenDatei().count(), kMaxPersonensaetze);
    EXPECT_FALSE(NeuePersonMoeglich(m));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Keine weiteren Aktiven möglich !");

    // The archive takeover refuses too and writes nothing.
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    (void)nord;
    const Aktivenarchiv archiv(b.ctx(), QStringLiteral("NORD"));
    int nr = archiv.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
    EXPECT_FALSE(AddNameFromArchive(m, nr, QStringLiteral("SV Nord")));
    EXPECT_EQ(m.namenDatei().count(), kMaxPersonensaetze);
}

// Entry numbers have 16 bits: a replacement takes the first 65,535 entries and says
// so; entries added by two workstations never share a record.
TEST(Aktivenarchiv, ReplacementStopsAtTheLastNumberAndAddsNeverShareARecord) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const Aktivenarchiv archiv(b.ctx(), QStringLiteral("NORD"));
    const Aktivenarchivsatz vorlage = archiv.lies(0);
    std::vector<Aktivenarchivsatz> viele(size_t(kMaxArchiveintraege) + 2, eintrag("Viel", "Vera", "2010", 'W'));
    viele.back().Familienname.set(QStringLiteral("Letzte"));
    EXPECT_EQ(archiv.ersetzeInhalt(viele), kMaxArchiveintraege);
    const auto alle = RecordFile<Aktivenarchivsatz>(archiv.pfad()).readAll();
    ASSERT_EQ(alle.size(), size_t(kMaxArchiveintraege) + 1);
    EXPECT_EQ(recordBytes(alle[0]), recordBytes(vorlage));
    EXPECT_EQ(int(alle.back().SatzNr), kMaxArchiveintraege);
    EXPECT_EQ(alle.back().Familienname.text(), QStringLiteral("Viel"));

    archiv.ersetzeInhalt({eintrag("Frei", "Fritz", "2000", 'M'), eintrag("Frei", "Frida", "2001", 'W')});
    archiv.loesche(1);
    constexpr int kJe = 100;
    const auto codes = test::inKindprozessen(2, [&](int station) {
        for (int i = 0; i < kJe; ++i) archiv.fuegeHinzu(eintrag(QStringLiteral("S%1-%2").arg(station).arg(i), "Eva", "2010", 'W'));
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    const auto eintraege = archiv.eintraege();
    ASSERT_EQ(eintraege.size(), size_t(1 + 2 * kJe));  // Frida and the new ones, the freed record taken again
    QSet<QString> namen;
    for (size_t i = 0; i < eintraege.size(); ++i) namen.insert(eintraege[i].Familienname.text());
    EXPECT_EQ(namen.size(), qsizetype(eintraege.size()));
    EXPECT_EQ(QFileInfo(archiv.pfad()).size(), qint64(3 + 2 * kJe - 1) * 71);
}
