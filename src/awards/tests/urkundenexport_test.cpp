#include "awards/urkundenexport.h"

#include "fields.h"
#include "meet.h"
#include "wettkampftitel.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace wellar::test {
namespace {

// A meet with one category per event and the given protocol orders.
struct ExportMeet {
    MeetBuilder b;
    ScriptedMessages msgs;
    int nord = 0, sued = 0;
    int alle = 0;   // template "u.ä." to "u.j."
    ExportMeet() {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("Schwimmverein Nord"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("Schwimmclub Süd; 1920"));
        alle = b.addTemplate([](Wertungskonservensatz& w) {
            w.alt.set(QStringLiteral("u.ä."));
            w.jung.set(QStringLiteral("u.j."));
            w.Serientitel = true;
        });
    }
    int event(const EventSpec& s, int konserve) {
        const int wk = b.addEvent(s);
        b.changeEvent(wk, [](WkTitelSatz& w) {
            for (auto& k : w.Wertung) k.KonservenNr = int16_t(-1);
        });
        b.setCategory(wk, 1, konserve);
        return wk;
    }
    void protokoll(int wk, const std::vector<int>& eintraege, const QString& art = wkdateien::Protokol) {
        std::vector<IndexSatz> s{IndexSatz(uint16_t(0))};
        for (int e : eintraege) s.push_back(IndexSatz(uint16_t(e)));
        b.meet().eventFile<IndexSatz>(art, wk).replaceAll(s);
    }
    UrkundenExportOptionen optionen(std::vector<int> wks) {
        UrkundenExportOptionen o;
        o.wettkaempfe = std::move(wks);
        o.alleMoeglichenWertungen = true;
        o.vereine = {nord, sued};
        o.frageAltersklassen = [](int, bool& a, bool&, bool&) { a = true; };
        return o;
    }
    QString datei() const { return b.meetFolder() + QStringLiteral("urk.txt"); }
    QByteArray exportiere(UrkundenExportOptionen o) {
        ExportUrkundenWk(b.meet(), datei(), o);
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString titel(int wk) { return BuildEventTitle(b.meet(), b.meet().wkTitelDatei().read(wk), true).trimmed(); }
    // A women's event scored by single years from `alt` to `jung`, with a swimmer of the
    // club born in each of `jahre` (no year where empty), each first of her year, in
    // its protocol.
    int nachJahrgaengen(const QString& alt, const QString& jung, const QStringList& jahre) {
        const int einzel = b.addTemplate([&](Wertungskonservensatz& w) {
            w.alt.set(alt);
            w.jung.set(jung);
            w.Einzelwertung = true;
        });
        const int wk = event({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'W'}, einzel);
        std::vector<int> e;
        for (const QString& jahr : jahre) {
            const int p = b.addSwimmer(nord, QStringLiteral("N") + jahr, QStringLiteral("V"), jahr, 'W');
            e.push_back(b.addEntry(wk, p));
            b.setPlacing(wk, e.back(), 1, ' ', QStringLiteral(" 0:40,00"), 1, 0);
        }
        protokoll(wk, e);
        return wk;
    }
    // The group column of every row the export of `wk` writes, in order.
    QStringList gruppen(int wk) {
        QStringList g;
        for (const QByteArray& z : exportiere(optionen({wk})).split('\n').mid(1))
            if (!z.isEmpty()) g << QString::fromLatin1(z).section(QLatin1Char(';'), 8, 8);
        return g;
    }
};

TEST(UrkundenExport, WordLayoutTieQuotingAndClubFileName) {
    ExportMeet m;
    const int wk = m.event({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'}, m.alle);
    const int anna = m.b.addSwimmer(m.nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int berta = m.b.addSwimmer(m.sued, QStringLiteral("Kraus"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
    const int carla = m.b.addSwimmer(m.sued, QStringLiteral("Özdemir"), QStringLiteral("Carla"), QStringLiteral("2011"), 'W');
    const int ea = m.b.addEntry(wk, anna), eb = m.b.addEntry(wk, berta), ec = m.b.addEntry(wk, carla);
    m.b.setPlacing(wk, ec, 1, ' ', QStringLiteral(" 1:02,45"), 1, 512.4);
    m.b.setPlacing(wk, ea, 1, ' ', QStringLiteral(" 1:05,30"), 3, 0);
    m.b.setPlacing(wk, eb, 1, ' ', QStringLiteral(" 1:05,30"), 3, 0);
    m.protokoll(wk, {ec, ea, eb});
    const QString t = m.titel(wk);
    const QString erwartet =
        QStringLiteral("Name;Jahrgang;Namenzusatz;Geschlecht;Verein;Disziplin;Endzeit;Punkte;Gruppe;Platz;Vereinsdateiname\r\n"
                       "Carla Özdemir;2011;;weiblich;\"Schwimmclub Süd; 1920\";%1;1:02,45;512;alle Jahrgänge;1;Schwimmclub_Sued__1920\r\n"
                       "Anna Berg;2010;;weiblich;Schwimmverein Nord;%1;1:05,30;0;alle Jahrgänge;3;Schwimmverein_Nord\r\n"
                       "Berta Kraus;2011;;weiblich;\"Schwimmclub Süd; 1920\";%1;1:05,30;0;alle Jahrgänge;3;Schwimmclub_Sued__1920\r\n")
            .arg(t);
    EXPECT_EQ(fromCp1252(m.exportiere(m.optionen({wk}))).toStdString(), erwartet.toStdString());
    EXPECT_TRUE(m.msgs.anyContains(QStringLiteral("erfolgreich angelegt")));

    // Only places 1 to 2 and one club: no row at all, the file is removed.
    auto o = m.optionen({wk});
    o.bisPlatz = 2;
    o.vereine = {m.nord};
    o.direktausdruck = true;
    EXPECT_TRUE(m.exportiere(o).isEmpty());
    EXPECT_FALSE(QFile::exists(m.datei()));
    EXPECT_TRUE(m.msgs.anyContains(QStringLiteral("n i c h t   angelegt")));
    EXPECT_TRUE(m.msgs.anyContains(QStringLiteral("Urkunden-Test-Datei")));
}

TEST(UrkundenExport, SingleYearGroupsYoungestFirstAndTheYearList) {
    ExportMeet m;
    const int wk = m.nachJahrgaengen(QStringLiteral("2005"), QStringLiteral("2008"),
                                     {QStringLiteral("2005"), QStringLiteral("2006"), QStringLiteral("2007"), QStringLiteral("2008")});
    EXPECT_EQ(m.gruppen(wk), (QStringList{QStringLiteral("Jahrgang 2008"), QStringLiteral("Jahrgang 2007"), QStringLiteral("Jahrgang 2006"),
                                    QStringLiteral("Jahrgang 2005")}));
    auto o = m.optionen({wk});
    o.alleMoeglichenWertungen = false;
    o.wertungen[1] = true;
    o.jahrgangsauswahl = true;
    o.jahrgaenge = {2006};
    EXPECT_EQ(m.exportiere(o).count('\n'), 2);
}

// Swimmers without a year form the group of the year 2101; its label says the year is unknown.
TEST(UrkundenExport, TheGroupWithoutAYearIsLabelledUnknown) {
    ExportMeet m;
    const int wk = m.nachJahrgaengen(QStringLiteral("2005"), QStringLiteral("u.j."), {QStringLiteral("2005"), QString()});
    EXPECT_EQ(m.gruppen(wk), (QStringList{QStringLiteral("Jahrgang unbekannt"), QStringLiteral("Jahrgang 2005")}));
}

TEST(UrkundenExport, ClubPassesWriteEachTestProtocolRowOnce) {
    ExportMeet m;
    const int dritter = m.b.addClub(QStringLiteral("Aaa Verein"), QStringLiteral("AAA"));
    const int wk = m.event({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'}, m.alle);
    std::vector<int> e;
    for (int club : {m.sued, m.nord, dritter}) {
        const int p = m.b.addSwimmer(club, QStringLiteral("F%1").arg(club), QStringLiteral("V"), QStringLiteral("2010"), 'W');
        e.push_back(m.b.addEntry(wk, p));
    }
    // "SC Süd" sorts before "SV Nord"; the third club is not chosen.
    // Unplaced but in a test protocol: the place test is skipped, the club test is not.
    m.protokoll(wk, e, wkdateien::TestProt);
    auto o = m.optionen({wk});
    o.nachVereinen = true;
    const QByteArray out = m.exportiere(o);
    const QList<QByteArray> z = out.split('\n');
    ASSERT_EQ(z.size(), 4);   // header, two rows, the empty rest
    EXPECT_TRUE(z[1].startsWith("V F" + QByteArray::number(m.sued)));
    EXPECT_TRUE(z[2].startsWith("V F" + QByteArray::number(m.nord)));
}

TEST(UrkundenExport, MedalsOpenWaterEnglishAndRelays) {
    ExportMeet m;
    m.b.freiwasser(true);
    auto t = m.b.meet().titelDatei().read(0);
    t.AusdruckInEnglisch = true;
    m.b.meet().titelDatei().write(0, t);
    const int wk = m.event({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4}, m.alle);
    const int team = m.b.addSwimmer(m.nord, QStringLiteral("SV Nord"), QString(), QString(), '.');
    const int e = m.b.addEntry(wk, team);
    m.b.setPlacing(wk, e, 1, ' ', QStringLiteral("A0512,34"), 1, 0);
    m.protokoll(wk, {e});
    auto o = m.optionen({wk});
    o.medaillen = true;
    const QString out = fromCp1252(m.exportiere(o));
    const QStringList z = out.split(QStringLiteral("\r\n"));
    EXPECT_EQ(z[0], QStringLiteral("Name;Jahrgang;StartNr;Namenzusatz;Geschlecht;Verein;Ueberschrift;Ergebnis;Punkte;Gruppe;Platz;Vereinsdateiname"));
    const QStringList f = z[1].split(QLatin1Char(';'));
    ASSERT_EQ(f.size(), 12);
    EXPECT_EQ(f[4], QStringLiteral("mixed"));
    EXPECT_EQ(f[5], QStringLiteral("SV Nord"));   // medals: the short club name
    EXPECT_EQ(f[7], QStringLiteral("1:05:12,34 hours"));
    EXPECT_TRUE(f[10].endsWith(QStringLiteral(" 1")));
}

TEST(UrkundenExport, CorelCountWithOneRelayMemberAndHandicapBeyondTheClassFile) {
    ExportMeet m;
    const int wk = m.event({.name = QStringLiteral(" 1x50 m Freistil"), .geschlecht = 'W', .staffelteilnehmer = 1}, m.alle);
    const int team = m.b.addSwimmer(m.nord, QStringLiteral("SV Nord"), QString(), QString(), '.');
    const int anna = m.b.addSwimmer(m.nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int e = m.b.addEntry(wk, team);
    m.b.relayMember(wk, e, 1, anna);
    m.b.setPlacing(wk, e, 1, ' ', QStringLiteral(" 0:30,00"), 1, 0);
    m.protokoll(wk, {e});
    auto o = m.optionen({wk});
    o.corel = true;
    o.vornameSeparat = true;
    const QStringList z = fromCp1252(m.exportiere(o)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(z[0], QStringLiteral("14"));
    EXPECT_EQ(z[1], QStringLiteral("\\Vorname\\"));
    EXPECT_EQ(z[12], QStringLiteral("\\Staffelteilnehmer1\\"));
    EXPECT_EQ(z[13], QStringLiteral("\\StaffelteilnehmerJG1\\"));
    EXPECT_EQ(z[15], QStringLiteral(""));
    EXPECT_EQ(z[16 + 11], QStringLiteral("\\Anna Berg\\"));
    EXPECT_EQ(z[16 + 12], QStringLiteral("\\2010\\"));
    EXPECT_EQ(z[16 + 14], QStringLiteral(""));

    // A class byte beyond Schaden.Kla is that file's error, never an empty handicap name.
    m.b.changeEvent(wk, [](WkTitelSatz& w) {
        w.trenneHandicaps = uint8_t(1);
        w.wertung(1).HandicapTrennung = true;
    });
    m.b.changeEvent(wk, [](WkTitelSatz&) {});
    auto p = m.b.meet().namenDatei().read(team);
    p.Handicap[1] = uint8_t(200);
    m.b.meet().namenDatei().write(team, p);
    o.corel = false;
    o.handicaps = true;
    try {
        m.exportiere(o);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
}

// A protocol row naming an entry beyond Meldung., or an entry naming a swimmer
// beyond Namen.DAT, is the file error naming the file: never a certificate left out.
TEST(UrkundenExport, RecordBeyondItsFileIsTheFileError) {
    struct Fall {
        const char* name;
        std::function<void(ExportMeet&, int, int)> schaden;
        const char* datei;
    };
    const Fall faelle[] = {
        {"protocol row beyond Meldung.", [](ExportMeet& m, int wk, int e) { m.protokoll(wk, {e, 40}); }, "Meldung.001"},
        {"swimmer beyond Namen.DAT",
         [](ExportMeet& m, int wk, int e) { m.b.changeEntry(wk, e, [](Meldesatz& s) { s.Name = 400; }); }, "Namen.DAT"},
    };
    for (const Fall& c : faelle) {
        ExportMeet m;
        const int wk = m.event({.name = QStringLiteral(" 100 m Freistil")}, m.alle);
        const int e = m.b.addEntry(wk, m.b.addSwimmer(m.nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W'));
        m.b.setPlacing(wk, e, 1, 'A', QStringLiteral(" 1:00,00"), 1, 0);
        m.protokoll(wk, {e});
        c.schaden(m, wk, e);
        try {
            m.exportiere(m.optionen({wk}));
            ADD_FAILURE() << c.name << ": no file error";
        } catch (const MeetIoError& err) {
            EXPECT_TRUE(err.path().endsWith(QString::fromLatin1(c.datei))) << c.name << ": " << err.meldung().toStdString();
        }
    }
}

} // namespace
} // namespace wellar::test
