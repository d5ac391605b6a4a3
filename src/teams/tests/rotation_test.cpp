#include "teams/mannschaftsnummer.h"
#include "teams/rotation.h"

#include "fremdaenderungen.h"
#include "teamtest.h"

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

namespace {

struct RotationsMeet {
    wellar::test::MeetBuilder b;
    std::vector<int> clubs; // A … H
    Meet& meet() { return b.meet(); }

    RotationsMeet(int events, int bahnen, const std::function<QString(int)>& titel = {}) {
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.DMSVeranstaltung = true;
        b.meet().titelDatei().write(0, t);
        for (int n = 1; n <= events; ++n)
            b.addEvent({.name = titel ? titel(n) : QStringLiteral(" 100 m Freistil"), .geschlecht = n % 2 ? 'W' : 'M',
                        .bahnen = bahnen});
        for (char c = 'A'; c <= 'H'; ++c)
            clubs.push_back(b.addClub(QStringLiteral("Club ") + QChar::fromLatin1(c), QStringLiteral("ARCH_") + QChar::fromLatin1(c)));
    }

    // The club letter on each lane of heat `lauf` of event `e` ('-' empty).
    QString belegung(int e, int lauf = 1, int bahnen = 8) {
        const auto meldeerg = meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), e);
        const auto meldung = meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        QString s;
        for (int k = 1; k <= bahnen; ++k) {
            const qint64 slot = qint64(lauf - 1) * bahnen + k;
            const int nr = slot < meldeerg.count() ? int(meldeerg.read(slot)) : 0;
            const int name = nr > 0 ? int(meldung.read(nr).Name) : 0;
            if (name == 0) {
                s += QLatin1Char('-');
                continue;
            }
            const Namensatz n = meet().namenDatei().read(name);
            s += meet().vereineDatei().read(n.Verein).Bezeichnung.text().right(1);
        }
        return s;
    }
};

RotationsOptionen optionen(const QString& plan, int von = 1, int bis = 23) {
    RotationsOptionen o;
    o.vonWk = von;
    o.bisWk = bis;
    for (QChar c : plan) {
        Bahnzuordnung z;
        if (c == QLatin1Char('#')) z.zuordnung = kGesperrt;
        else if (c == QLatin1Char('=')) z.zuordnung = kWieBisher;
        else if (c == QLatin1Char('-')) z.zuordnung = kLeerRotiert;
        else z.zuordnung = QStringLiteral("Club ") + c;
        o.positionen.push_back(z);
    }
    return o;
}

} // namespace

TEST(Rotation, ClubsMoveOnByOneLaneOverEveryTakenEvent) {
    RotationsMeet m(24, 8);
    wellar::test::ScriptedMessages msg;
    struct Fall {
        Richtung richtung;
        const char *wk1, *wk3, *wk5;
    };
    for (const Fall f : {Fall{Richtung::Steigend, "ABCDEFGH", "HABCDEFG", "GHABCDEF"},
                         Fall{Richtung::Fallend, "ABCDEFGH", "BCDEFGHA", "CDEFGHAB"},
                         Fall{Richtung::Gleichbleibend, "ABCDEFGH", "ABCDEFGH", "ABCDEFGH"}}) {
        RotationsOptionen o = optionen(QStringLiteral("ABCDEFGH"));
        o.richtung = f.richtung;
        ASSERT_TRUE(rotationSetzen(m.meet(), o));
        EXPECT_EQ(m.belegung(1), QString::fromLatin1(f.wk1));
        EXPECT_EQ(m.belegung(3), QString::fromLatin1(f.wk3));
        EXPECT_EQ(m.belegung(5), QString::fromLatin1(f.wk5));
        EXPECT_EQ(m.belegung(2), QStringLiteral("--------"));
    }
    EXPECT_EQ(m.belegung(23, 1), QStringLiteral("ABCDEFGH")); // 12 taken events, fixed plan last
    // Each club has one team record, its relay placeholder, reused by every run.
    const auto namen = m.meet().namenDatei().readAll();
    EXPECT_EQ(namen.size(), 9u);
    EXPECT_EQ(char(namen[1].Geschlecht), '.');
    EXPECT_EQ(namen[1].Jahrgang.text(), QStringLiteral("...."));
    // Old entries were emptied: every event holds exactly 8 entries with a name.
    const auto meldungen = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), 3).readAll();
    EXPECT_EQ(std::count_if(meldungen.begin() + 1, meldungen.end(), [](const Meldesatz& s) { return s.Name != 0; }), 8);
    EXPECT_EQ(meldungen[1].Meldezeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_TRUE(msg.shown.empty());
}

TEST(Rotation, LockedAndKeptLanesStayOutAndAnEmptyLaneRotatesAlong) {
    RotationsMeet m(24, 8);
    wellar::test::ScriptedMessages msg;
    RotationsOptionen erst = optionen(QStringLiteral("ABCDEFGH"), 1, 5);
    erst.richtung = Richtung::Gleichbleibend;
    ASSERT_TRUE(rotationSetzen(m.meet(), erst));

    ASSERT_TRUE(rotationSetzen(m.meet(), optionen(QStringLiteral("#BC-EFG="), 1, 5)));
    EXPECT_EQ(m.belegung(1), QStringLiteral("-BC-EFGH"));
    EXPECT_EQ(m.belegung(3), QStringLiteral("-GBC-EFH"));
    EXPECT_EQ(m.belegung(5), QStringLiteral("-FGBC-EH"));
    // Lane 1's old entry is emptied and its slot 0.
    EXPECT_EQ(int(m.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), 3).read(1)), 0);
    const auto meldungen = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), 3).readAll();
    EXPECT_EQ(std::count_if(meldungen.begin() + 1, meldungen.end(), [](const Meldesatz& s) { return s.Name != 0; }), 6);
}

// Another station saves into a lane's old entry between the seeding's read and its
// emptying: the entry keeps it and stays on its lane in that event, its team gets no
// second entry there, the other lanes are seeded, and the user is told once.
TEST(Rotation, OldEntryChangedElsewhereStaysOnItsLane) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&)> andererPlatz;
        const char* belegung; // the team of the old entry keeps it and gets no second
    };
    for (const Fall& f : {Fall{"final time", wellar::test::endzeitKorrigiert, "HBFEDC-A"},
                          Fall{"other team", wellar::test::andererSchwimmer, "HCFED-BA"}}) {
        SCOPED_TRACE(f.name);
        RotationsMeet m(6, 8);
        wellar::test::ScriptedMessages msg;
        RotationsOptionen erst = optionen(QStringLiteral("ABCDEFGH"), 1, 3);
        erst.richtung = Richtung::Gleichbleibend;
        ASSERT_TRUE(rotationSetzen(m.meet(), erst));
        const auto meldungen = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), 3);
        const int b = int(m.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), 3).read(2));
        Meldesatz fremd{};
        RotationsOptionen o = optionen(QStringLiteral("HGFEDCBA"), 1, 3);
        o.richtung = Richtung::Gleichbleibend;
        o.nachDemLesen = [&](int e, int nr) {
            if (e != 3 || nr != b) return;
            Meldesatz x = meldungen.read(nr);
            f.andererPlatz(x);
            meldungen.write(nr, x);
            fremd = x;
        };
        ASSERT_TRUE(rotationSetzen(m.meet(), o));
        EXPECT_EQ(m.belegung(1), QStringLiteral("HGFEDCBA"));
        EXPECT_EQ(m.belegung(3), QString::fromLatin1(f.belegung));
        EXPECT_EQ(int(m.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), 3).read(2)), b);
        EXPECT_EQ(recordBytes(meldungen.read(b)), recordBytes(fremd));
        const auto alle = meldungen.readAll();
        EXPECT_EQ(std::count_if(alle.begin() + 1, alle.end(), [](const Meldesatz& s) { return s.Name != 0; }), 7);
        EXPECT_EQ(msg.shown.size(), 1u);
        EXPECT_TRUE(msg.anyContains(QStringLiteral("Nicht gespeichert:\nWK 3: Club B")));
        // Club G, planned for that lane, gets no start in event 3: named too.
        EXPECT_TRUE(msg.anyContains(QStringLiteral("\nWK 3: Club G")));
        EXPECT_TRUE(msg.anyContains(QStringLiteral(" (kein Start)")));
    }
}

// Seeding anew over a heat already swum: an entry with a result (a time, a
// disqualification, a non-start) keeps its lane and its result, and is named with the
// team that therefore gets no start; entries without a result are replaced.
TEST(Rotation, AnEntryWithAResultKeepsItsLane) {
    for (const char status : {'A', 'D', 'N'}) {
        SCOPED_TRACE(status);
        RotationsMeet m(6, 8);
        wellar::test::ScriptedMessages msg;
        RotationsOptionen erst = optionen(QStringLiteral("ABCDEFGH"), 1, 3);
        erst.richtung = Richtung::Gleichbleibend;
        ASSERT_TRUE(rotationSetzen(m.meet(), erst));
        const auto meldungen = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), 3);
        const int b = int(m.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), 3).read(2));
        Meldesatz geschwommen = meldungen.read(b);
        geschwommen.Status = status;
        geschwommen.Endzeit.set(QStringLiteral(" 4:12,34"));
        meldungen.write(b, geschwommen);

        RotationsOptionen o = optionen(QStringLiteral("HGFEDCBA"), 1, 3);
        o.richtung = Richtung::Gleichbleibend;
        ASSERT_TRUE(rotationSetzen(m.meet(), o));
        EXPECT_EQ(m.belegung(1), QStringLiteral("HGFEDCBA"));
        EXPECT_EQ(m.belegung(3), QStringLiteral("HBFEDC-A"));
        EXPECT_EQ(int(m.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), 3).read(2)), b);
        EXPECT_EQ(recordBytes(meldungen.read(b)), recordBytes(geschwommen));
        ASSERT_EQ(msg.shown.size(), 1u);
        EXPECT_TRUE(msg.anyContains(QStringLiteral("schon ein Ergebnis und bleiben auf ihrer Bahn:\nWK 3: Club B\nWK 3: Club G (kein Start)")));
        EXPECT_FALSE(msg.anyContains(QStringLiteral("Nicht gespeichert")));
    }
}

TEST(Rotation, LaterHeatsAndExtraPositions) {
    RotationsMeet m(4, 4);
    wellar::test::ScriptedMessages msg;
    RotationsOptionen o = optionen(QStringLiteral("ABCDEFGH"), 1, 3);
    o.lauf = 2;
    ASSERT_TRUE(rotationSetzen(m.meet(), o));
    EXPECT_EQ(m.belegung(1, 1, 4), QStringLiteral("----"));
    EXPECT_EQ(m.belegung(1, 2, 4), QStringLiteral("ABCD"));
    EXPECT_EQ(m.belegung(1, 3, 4), QStringLiteral("EFGH"));
    EXPECT_EQ(m.belegung(3, 2, 4), QStringLiteral("HABC"));
    EXPECT_EQ(m.belegung(3, 3, 4), QStringLiteral("DEFG"));
    const std::vector<int> wk{1, 3};
    EXPECT_EQ(maxLauf(m.meet(), wk), 4);
    EXPECT_TRUE(laufTeilweiseBelegt(m.meet(), wk, 2));
    EXPECT_FALSE(laufTeilweiseBelegt(m.meet(), wk, 4));
    EXPECT_EQ(maxLauf(m.meet(), {2}), 1);
}

TEST(Rotation, UnknownClubWritesNothing) {
    RotationsMeet m(24, 8);
    wellar::test::ScriptedMessages msg;
    RotationsOptionen o = optionen(QStringLiteral("ABCDEFGH"));
    o.positionen[5].zuordnung = QStringLiteral("Club Z");
    const qint64 namen = m.meet().namenDatei().count();
    EXPECT_FALSE(rotationSetzen(m.meet(), o));
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].text, QStringLiteral("Die Vereinsbezeichnung\n\"Club Z\"\nwurde nicht gefunden !"));
    EXPECT_EQ(m.meet().namenDatei().count(), namen);
    EXPECT_EQ(m.belegung(1), QStringLiteral("--------"));
}

TEST(Rotation, YouthTeamsByClassAndNumberInEveryStrokeBlock) {
    const QStringList klassen{QStringLiteral("Jugend E"), QStringLiteral("Jugend D"), QStringLiteral("Jugend D"),
                              QStringLiteral("Jugend C"), QStringLiteral("Jugend C"), QStringLiteral("Jugend B"),
                              QStringLiteral("Jugend B"), QStringLiteral("Jugend A"), QStringLiteral("Jugend A")};
    RotationsMeet m(45, 4, [&](int n) { return QStringLiteral(" 4x100 m Freistil, ") + klassen[(n - 1) % 9]; });
    wellar::test::ScriptedMessages msg;
    ASSERT_TRUE(istDmsJ(m.meet()));
    RotationsOptionen o = optionen(QStringLiteral("ABCD"), 6, 45);
    o.dmsJ = true;
    o.sprung = 9;
    o.richtung = Richtung::Gleichbleibend;
    o.positionen[1].mannschaftsNr = 2;
    ASSERT_TRUE(rotationSetzen(m.meet(), o));
    for (int e : {6, 15, 24, 33, 42}) EXPECT_EQ(m.belegung(e, 1, 4), QStringLiteral("ABCD")) << e;
    EXPECT_EQ(m.belegung(7, 1, 4), QStringLiteral("----"));
    const auto namen = m.meet().namenDatei().readAll();
    ASSERT_EQ(namen.size(), 5u);
    EXPECT_EQ(namen[2].Familienname.text(), QStringLiteral("Jugend B (2)"));
    EXPECT_EQ(namen[2].Jahrgang.text(), QStringLiteral("1903"));
    EXPECT_EQ(char(namen[2].Geschlecht), 'S');
    EXPECT_EQ(namen[2].Vorname.text(), QString());
    EXPECT_EQ(namen[2].Freifeld.text(), QStringLiteral("....."));
    EXPECT_EQ(int(namen[2].SatzNr), 2);
    EXPECT_EQ(namen[1].Familienname.text(), QStringLiteral("Jugend B"));
    // A second seeding finds the records again.
    ASSERT_TRUE(rotationSetzen(m.meet(), o));
    EXPECT_EQ(m.meet().namenDatei().count(), 5);

    EXPECT_EQ(mannschaftsSatz(3, true, QStringLiteral(" 4x100 m Lagen, Junioren"), 0).Jahrgang.text(), QStringLiteral("1905"));
    EXPECT_EQ(mannschaftsSatz(3, true, QStringLiteral(" 4x100 m Lagen, offene Klasse"), 12).Familienname.text(),
              QStringLiteral("offene Klasse (12)"));
}

TEST(Rotation, PositionsAndLimits) {
    wellar::test::MeetBuilder b;
    const int wk8 = b.addEvent({.bahnen = 8});
    const int wk10 = b.addEvent({.bahnen = 10, .doppelt = true});
    const int wk6 = b.addEvent({.bahnen = 6});
    EXPECT_EQ(positionsLabels(b.meet(), wk8, 1, 0).first(), QStringLiteral("Bahn 1:"));
    EXPECT_EQ(positionsLabels(b.meet(), wk10, 1, 0).mid(0, 2), (QStringList{QStringLiteral("Bahn 1a:"), QStringLiteral("Bahn 1b:")}));
    const QStringList zwei = positionsLabels(b.meet(), wk8, 3, 1);
    EXPECT_EQ(zwei.size(), 16);
    EXPECT_EQ(zwei[8], QStringLiteral("L 4  B 1:"));
    EXPECT_EQ(positionsLabels(b.meet(), wk8, 1, 9).size(), 40);
    EXPECT_EQ(maxZusatzLaeufe(b.meet(), {wk8}), 4);
    EXPECT_EQ(maxZusatzLaeufe(b.meet(), {wk10}), 1);
    EXPECT_TRUE(bahnenGleich(b.meet(), {wk8}));
    EXPECT_FALSE(bahnenGleich(b.meet(), {wk8, wk6}));
    EXPECT_EQ(maxZusatzLaeufe(b.meet(), {wk8, wk6}), 0);
    EXPECT_EQ(genommeneWk(1, 23, 2).size(), 12u);
    EXPECT_EQ(genommeneWk(2, 45, 9), (std::vector<int>{2, 11, 20, 29, 38}));
}

TEST(Mannschaftsnummer, NumbersInClubNames) {
    wellar::test::MeetBuilder b;
    wellar::test::ScriptedMessages msg;
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    b.setClubDetails(nord, QString(), QStringLiteral("Sportclub Nord e.V."));
    Meet& m = b.meet();

    Mannschaftsverein v = findeMannschaftsverein(m, QStringLiteral("SC Nord"));
    EXPECT_EQ(v.verein, nord);
    EXPECT_EQ(v.nummer, 0);
    EXPECT_FALSE(aenderungMoeglich(v, 0, vereinsListe(m)));
    ASSERT_TRUE(aenderungMoeglich(v, 2, vereinsListe(m)));
    EXPECT_EQ(neuerVereinsname(v, 2), QStringLiteral("SC Nord (2)"));
    EXPECT_EQ(WriteTeamClub(m, v, 2, true), QStringLiteral("SC Nord (2)"));
    const int zwei = int(m.vereineDatei().count()) - 1;
    EXPECT_EQ(m.vereineDatei().read(zwei).Langname.text(), QStringLiteral("Sportclub Nord e.V. (2)"));
    EXPECT_EQ(m.vereineDatei().read(zwei).Vereinsort.text(), QStringLiteral("Teststadt"));
    EXPECT_EQ(int(m.vereineDatei().read(zwei).SatzNr), zwei);
    const auto namen = m.namenDatei().readAll();
    EXPECT_EQ(int(namen.back().Verein), zwei);
    EXPECT_EQ(char(namen.back().Geschlecht), '.');

    // The name is taken now, also written with other blanks.
    EXPECT_FALSE(aenderungMoeglich(v, 2, vereinsListe(m)));
    EXPECT_FALSE(aenderungMoeglich(v, 2, {QStringLiteral("SC Nord(2)")}));

    // Back without number, meet-wide; the long name loses " (2)" wherever it stands.
    Vereinssatz s = m.vereineDatei().read(zwei);
    s.Langname.set(QStringLiteral("Sportclub Nord (2) e.V."));
    m.vereineDatei().write(zwei, s);
    Mannschaftsverein z = findeMannschaftsverein(m, QStringLiteral("SC Nord (2)"));
    EXPECT_EQ(z.verein, zwei);
    EXPECT_EQ(z.rumpf, QStringLiteral("SC Nord"));
    EXPECT_EQ(z.nummer, 2);
    const qint64 vorher = m.vereineDatei().count();
    EXPECT_EQ(WriteTeamClub(m, z, 0, false), QStringLiteral("SC Nord"));
    EXPECT_EQ(m.vereineDatei().count(), vorher);
    EXPECT_EQ(m.vereineDatei().read(zwei).Langname.text(), QStringLiteral("Sportclub Nord e.V."));

    struct Fall {
        const char* name;
        const char* rumpf;
        int nummer;
    };
    for (const Fall f : {Fall{"SG Ost (12)", "SG Ost", 12}, Fall{"SG (Ost) (3)", "SG", 3}, Fall{"SV West (x)", "SV West", 0}}) {
        const int c = b.addClub(QString::fromUtf8(f.name), QStringLiteral("X"));
        const Mannschaftsverein w = findeMannschaftsverein(m, QString::fromUtf8(f.name));
        EXPECT_EQ(w.verein, c) << f.name;
        EXPECT_EQ(w.rumpf, QString::fromUtf8(f.rumpf)) << f.name;
        EXPECT_EQ(w.nummer, f.nummer) << f.name;
    }
}

// A long name is shortened so that " (n)" fits whole: the new club never carries the
// old club's exact name, its number reads back, and the duplicate check sees it.
TEST(Mannschaftsnummer, LongNamesKeepTheirNumber) {
    wellar::test::MeetBuilder b;
    wellar::test::ScriptedMessages msg;
    Meet& m = b.meet();
    struct Fall {
        const char* name;
        int nummer;
        const char* neu;
    };
    for (const Fall f : {Fall{"Schwimmverein Hameln", 2, "Schwimmverein Ha (2)"}, Fall{"SG Neukölln Berlin", 2, "SG Neukölln Berl (2)"},
                         Fall{"SG Neukölln Berlin", 12, "SG Neukölln Ber (12)"}}) {
        const QString name = QString::fromUtf8(f.name), neu = QString::fromUtf8(f.neu);
        const int alt = b.addClub(name, QStringLiteral("X"));
        b.setClubDetails(alt, QString(), QStringLiteral("Schwimmverein mit einem sehr langen Namen von fünfzig Zeichen"));
        const Mannschaftsverein v = findeMannschaftsverein(m, name);
        ASSERT_EQ(v.verein, alt) << f.name;
        EXPECT_EQ(neuerVereinsname(v, f.nummer), neu) << f.name;
        EXPECT_EQ(WriteTeamClub(m, v, f.nummer, true), neu) << f.name;
        const Vereinssatz s = m.vereineDatei().read(m.vereineDatei().count() - 1);
        EXPECT_EQ(s.Bezeichnung.text(), neu);
        EXPECT_TRUE(s.Langname.text().endsWith(QStringLiteral(" (%1)").arg(f.nummer))) << s.Langname.text().toStdString();
        const Mannschaftsverein zurueck = findeMannschaftsverein(m, neu);
        EXPECT_EQ(zurueck.nummer, f.nummer) << f.name;
        EXPECT_FALSE(aenderungMoeglich(v, f.nummer, vereinsListe(m))) << f.name;
        // The first club keeps its own name: the rotation tells the two teams apart.
        EXPECT_EQ(findeMannschaftsverein(m, name).verein, alt) << f.name;
        Vereinssatz weg = m.vereineDatei().read(alt);
        weg.Archiv.set(QStringLiteral("........"));
        m.vereineDatei().write(alt, weg);
    }
}

// The team number dialog renames the club it found when it opened: another station
// renaming that club meanwhile keeps its name (the user is told), and a field another
// station saved beside the name stays when the rename goes through.
TEST(Mannschaftsnummer, RenameGoesOnlyOverTheClubAsFound) {
    wellar::test::MeetBuilder b;
    wellar::test::ScriptedMessages msg;
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    Meet& m = b.meet();
    const auto datei = m.vereineDatei();

    const Mannschaftsverein v = findeMannschaftsverein(m, QStringLiteral("SC Nord"));
    Vereinssatz anderswo = datei.read(nord);
    anderswo.Ort.set(QStringLiteral("Kiel"));
    datei.write(nord, anderswo);
    EXPECT_EQ(WriteTeamClub(m, v, 3, false), QStringLiteral("SC Nord (3)"));
    EXPECT_EQ(datei.read(nord).Ort.text(), QStringLiteral("Kiel"));

    const Mannschaftsverein w = findeMannschaftsverein(m, QStringLiteral("SC Nord (3)"));
    anderswo = datei.read(nord);
    anderswo.Bezeichnung.set(QStringLiteral("SC Süd"));
    datei.write(nord, anderswo);
    EXPECT_THROW(WriteTeamClub(m, w, 0, false), MeetIoError);
    EXPECT_EQ(datei.read(nord).Bezeichnung.text(), QStringLiteral("SC Süd"));
}
