#include "startnummern.h"
#include "startnummernliste.h"

#include "kindprozesse.h"
#include "testhilfe.h"

#include <QFile>
#include <QFileInfo>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Nummernmeet {
    MeetBuilder b;
    ScriptedMessages meldungen;
    int verein = 0;
    Nummernmeet() { verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD")); }
    Meet& meet() { return b.meet(); }
    int schwimmer(const QString& name, char g = 'W') {
        return b.addSwimmer(verein, name, QStringLiteral("Vera"), QStringLiteral("2010"), g);
    }
    // An individual event with the given swimmers' entries.
    int einzel(const std::vector<int>& personen, char g = 'W') {
        const int w = b.addEvent({.geschlecht = g});
        for (int p : personen) b.addEntry(w, p);
        return w;
    }
    Startnummernauswahl alle(char sortiert = 'F') {
        Startnummernauswahl a;
        a.vonWk = 1;
        a.bisWk = meet().anzahlWettkaempfe();
        a.vereine = {verein};
        a.sortiert = sortiert;
        return a;
    }
    qint64 groesse() const { return QFileInfo(b.meetFolder() + QStringLiteral("Start_Nr.dat")).size(); }
    QStringList nummern(const QStringList& zeilen) const {
        QStringList n;
        for (const QString& z : zeilen) n << z.split(QLatin1Char('\t')).value(5);
        return n;
    }
    // Gives a number to the slot of a key directly.
    void setze(const Startnummernschluessel& k, const QString& nr) {
        Startnummerntabelle t(meet());
        t.setzeNummer(t.suche(k), nr);
    }
};

} // namespace

TEST(Startnummern, ListingCreatesTheFileAndOneSlotPerLine) {
    Nummernmeet nm;
    const int a = nm.schwimmer(QStringLiteral("Berg")), c = nm.schwimmer(QStringLiteral("Kraus"));
    const int w = nm.einzel({a, c});
    ASSERT_FALSE(QFile::exists(nm.b.meetFolder() + QStringLiteral("Start_Nr.dat")));
    Startnummerntabelle t(nm.meet());
    EXPECT_EQ(nm.groesse(), 13);

    const QStringList z = SetzeSchwimmerliste(nm.meet(), nm.alle());
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0], QStringLiteral("Berg\tVera\tSV Nord\t   1\t\t \t#%1-1*0").arg(w));
    EXPECT_EQ(nm.groesse(), 39);
    QFile f(nm.b.meetFolder() + QStringLiteral("Start_Nr.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.mid(0, 2), QByteArray("\x01" "0", 2));
    EXPECT_EQ(bytes.mid(7, 6), QByteArray(6, '\0'));
    // Slot 1: " ", event w, entry 1, position 0.
    EXPECT_EQ(bytes.mid(13, 2), QByteArray("\x01 ", 2));
    EXPECT_EQ(bytes.mid(20, 6), QByteArray::fromHex("010001000000"));
    // A second listing finds the slots again.
    SetzeSchwimmerliste(nm.meet(), nm.alle());
    EXPECT_EQ(nm.groesse(), 39);
}

TEST(Startnummern, RelayPositionsGendersAndClubs) {
    Nummernmeet nm;
    const int staffel = nm.b.addSwimmer(nm.verein, QStringLiteral("SV Nord I"), QString(), QStringLiteral("...."), '.');
    const int r = nm.b.addEvent({.geschlecht = 'X', .staffelteilnehmer = 4});
    nm.b.addEntry(r, staffel);
    const int d = nm.schwimmer(QStringLiteral("Divers"), 'D'), m = nm.schwimmer(QStringLiteral("Mann"), 'M');
    const int x = nm.einzel({d, m}, 'X');
    nm.b.addEvent({.geschlecht = 'K'});  // no gender: never listed
    Startnummernauswahl a = nm.alle();
    a.art[0] = {false, false, false};
    a.posVon = 2;
    a.posBis = 3;
    QStringList z = SetzeSchwimmerliste(nm.meet(), a);
    ASSERT_EQ(z.size(), 2);
    EXPECT_TRUE(z[0].endsWith(QStringLiteral("\t2\t \t#%1-1*2").arg(r)));
    EXPECT_TRUE(z[1].endsWith(QStringLiteral("#%1-1*3").arg(r)));
    EXPECT_EQ(nm.groesse(), 13 * 3);

    a = nm.alle();
    a.art[1] = {false, false, false};
    a.geschlecht = 'D';
    z = SetzeSchwimmerliste(nm.meet(), a);
    ASSERT_EQ(z.size(), 1);
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("Divers")));
    EXPECT_TRUE(z[0].endsWith(QStringLiteral("#%1-1*0").arg(x)));
    a.vereine.clear();
    EXPECT_TRUE(SetzeSchwimmerliste(nm.meet(), a).isEmpty());
}

// A swimmer without a club has the club line "-- ohne Verein --" (record 0) at the top
// of the club list; chosen with every club line, her entry is listed and numbered.
TEST(Startnummern, ASwimmerWithoutAClubHasHerOwnClubLineAndIsListed) {
    Nummernmeet nm;
    const int a = nm.schwimmer(QStringLiteral("Berg"));
    EXPECT_FALSE(Vereinszeilen(nm.meet()).join(QLatin1Char('\n')).contains(QStringLiteral("ohne Verein")));
    const int ohne = nm.b.addSwimmer(0, QStringLiteral("Ohne"), QStringLiteral("Olga"), QStringLiteral("2010"), 'W');
    nm.einzel({a, ohne});
    const QStringList vereine = Vereinszeilen(nm.meet());
    EXPECT_EQ(vereine, (QStringList{QStringLiteral("-- ohne Verein --\t0"), QStringLiteral("SV Nord\t%1").arg(nm.verein)}));
    Startnummernauswahl auswahl = nm.alle();
    auswahl.vereine.clear();
    for (const QString& z : vereine) auswahl.vereine.insert(z.section(QLatin1Char('\t'), -1).toInt());
    QStringList zeilen = SetzeSchwimmerliste(nm.meet(), auswahl);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("Ohne\tOlga\t\t")));
    std::vector<bool> gewaehlt(2, true);
    Startnummernmaske m;
    EXPECT_EQ(WeiseStartnummernZu(nm.meet(), zeilen, gewaehlt, m, {}), 2);
    EXPECT_EQ(nm.nummern(SetzeSchwimmerliste(nm.meet(), auswahl)), (QStringList{"1", "2"}));
}

TEST(Startnummern, NumberOrderPutsLettersFirstAndDescendingReverses) {
    Nummernmeet nm;
    std::vector<int> p;
    for (const char* n : {"A", "B", "C", "D", "E"}) p.push_back(nm.schwimmer(QString::fromLatin1(n)));
    const int w = nm.einzel(p);
    const char* nummern[] = {"10", "A5", "9", "01", "1"};
    for (int i = 0; i < 5; ++i) nm.setze({w, i + 1, 0}, QString::fromLatin1(nummern[i]));
    QStringList z = nm.nummern(SetzeSchwimmerliste(nm.meet(), nm.alle('S')));
    EXPECT_EQ(z, (QStringList{"A5", "01", "1", "9", "10"}));
    z = nm.nummern(SetzeSchwimmerliste(nm.meet(), nm.alle('s')));
    EXPECT_EQ(z, (QStringList{"10", "9", "1", "01", "A5"}));
    EXPECT_EQ(StartnummerSortierschluessel(QStringLiteral(" 12 ")), QStringLiteral("0000000012          "));
    EXPECT_EQ(StartnummerSortierschluessel(QStringLiteral("A5")), QStringLiteral("0000000000A5        "));
}

TEST(Startnummern, TypedNumbersAskWhenHeldElsewhereAndDeletingCompactsTheFile) {
    Nummernmeet nm;
    const int w = nm.einzel({nm.schwimmer(QStringLiteral("Berg")), nm.schwimmer(QStringLiteral("Kraus")),
                             nm.schwimmer(QStringLiteral("Lange"))});
    QStringList z = SetzeSchwimmerliste(nm.meet(), nm.alle());
    auto neu = SchreibeEingabe(nm.meet(), z[0], QStringLiteral(" 7 "));
    ASSERT_TRUE(neu);
    EXPECT_EQ(nm.nummern({*neu}), QStringList{"7"});
    // "7" again: the question names the holder; "Nein" keeps the slot, "Ja" gives both.
    nm.meldungen.answer(mrNein);
    EXPECT_FALSE(SchreibeEingabe(nm.meet(), z[1], QStringLiteral("7")));
    ASSERT_EQ(nm.meldungen.shown.size(), 1u);
    EXPECT_EQ(nm.meldungen.shown[0].text,
              QStringLiteral("Diese Startnummer ist bereits vergeben für:\n\nBerg, Vera\n( SV Nord )\nWK    1\n\n"
                             "Startnummer dennoch akzeptieren ?"));
    nm.meldungen.answer(mrJa);
    EXPECT_TRUE(SchreibeEingabe(nm.meet(), z[1], QStringLiteral("7")));
    // An empty number conflicts only with another empty one, not with " ".
    nm.meldungen.shown.clear();
    EXPECT_TRUE(SchreibeEingabe(nm.meet(), z[2], QString()));
    EXPECT_TRUE(nm.meldungen.shown.empty());
    EXPECT_EQ(nm.nummern(SetzeSchwimmerliste(nm.meet(), nm.alle())), (QStringList{"7", "7", ""}));

    // Deleting two: the file shrinks by two records, both lines show " ".
    z = SetzeSchwimmerliste(nm.meet(), nm.alle());
    EXPECT_EQ(nm.groesse(), 13 * 4);
    nm.meldungen.answer(mrNein);
    EXPECT_FALSE(LoescheStartnummern(nm.meet(), z, {true, false, true}));
    EXPECT_EQ(nm.groesse(), 13 * 4);
    nm.meldungen.answer(mrJa);
    EXPECT_TRUE(LoescheStartnummern(nm.meet(), z, {true, false, true}));
    EXPECT_EQ(nm.groesse(), 13 * 2);
    EXPECT_EQ(nm.nummern(z), (QStringList{" ", "7", " "}));
    EXPECT_FALSE(QFile::exists(nm.b.meetFolder() + QStringLiteral("Start_Nr.NEU")));
    Startnummerntabelle t(nm.meet());
    EXPECT_EQ(t.satz(1).Nr.text(), QStringLiteral("7"));
    EXPECT_EQ(int(t.satz(1).Satz), 2);
    (void)w;
}

// Numbers given on four stations together, one of them deleting its own again: each
// station's slots land where the file really ends and keep their numbers.
TEST(Startnummern, SlotsOfStationsTogetherKeepTheirNumbers) {
    Nummernmeet nm;
    Startnummerntabelle(nm.meet()).speichereNeue();
    constexpr int kJe = 15;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int j = 1; j <= kJe; ++j) {
            const Startnummernschluessel k{station + 1, j, 0};
            nm.setze(k, QStringLiteral("%1-%2").arg(station).arg(j));
            if (station == 0) Startnummerntabelle(nm.meet()).loesche({k});
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    Startnummerntabelle t(nm.meet());
    EXPECT_EQ(t.anzahl(), 1 + 3 * kJe);
    for (int station = 0; station < 4; ++station)
        for (int j = 1; j <= kJe; ++j) {
            const int slot = t.finde({station + 1, j, 0});
            if (station == 0) {
                EXPECT_EQ(slot, -1) << j;
            } else {
                ASSERT_GT(slot, 0) << station << " " << j;
                EXPECT_EQ(t.satz(slot).Nr.text(), QStringLiteral("%1-%2").arg(station).arg(j));
            }
        }
}

TEST(Startnummern, MaskNumbers) {
    Startnummernmaske m;
    m.praefix = QStringLiteral("A");
    m.laenge = 3;
    m.vornullen = true;
    EXPECT_EQ(BildeStartnummer(m, 7, 0), QStringLiteral("A007"));
    m.staffelSuffix = true;
    EXPECT_EQ(BildeStartnummer(m, 7, 2), QStringLiteral("A007-2"));
    m.suffix = QStringLiteral("X");
    m.staffelSuffix = false;
    EXPECT_EQ(BildeStartnummer(m, 7, 2), QStringLiteral("A007X"));
    m.ziffern[4] = false;
    for (int c : {4, 14, 40, 45, 49, 54}) EXPECT_FALSE(ZiffernErlaubt(m, c)) << c;
    for (int c : {3, 15, 39, 50}) EXPECT_TRUE(ZiffernErlaubt(m, c)) << c;
    EXPECT_EQ(zaehlerLaengeFuer(QStringLiteral("AB"), QStringLiteral("-#")), 2);
    EXPECT_EQ(zaehlerLaengeFuer(QStringLiteral("ABC"), QStringLiteral("-#")), std::nullopt);
    EXPECT_EQ(zaehlerLaengeFuer(QStringLiteral("ABCD"), QStringLiteral("X")), std::nullopt);
}

TEST(Startnummern, AssistantCases) {
    struct Fall {
        const char* name;
        int start, schritt, laenge;
        int verboten;      // a digit not allowed, -1 none
        const char* belegt; // a number held by a slot outside the list
        std::vector<const char*> soll;
        bool fehler;
    };
    const Fall faelle[] = {
        {"plain", 1, 1, 6, -1, "", {"1", "2", "3"}, false},
        {"held elsewhere", 1, 1, 6, -1, "2", {"1", "3", "4"}, false},
        {"digit 4", 3, 1, 6, 4, "", {"3", "5", "6"}, false},
        {"overflow", 95, 5, 2, -1, "", {"95", " ", " "}, true},
    };
    for (const Fall& f : faelle) {
        Nummernmeet nm;
        const int w = nm.einzel({nm.schwimmer(QStringLiteral("A")), nm.schwimmer(QStringLiteral("B")),
                                 nm.schwimmer(QStringLiteral("C"))});
        if (*f.belegt) {
            const int v = nm.einzel({nm.schwimmer(QStringLiteral("Z"))});
            nm.setze({v, 1, 0}, QString::fromLatin1(f.belegt));
        }
        Startnummernauswahl a = nm.alle();
        a.bisWk = w;
        QStringList z = SetzeSchwimmerliste(nm.meet(), a);
        std::vector<bool> g(3, true);
        Startnummernmaske m;
        m.startwert = f.start;
        m.schritt = f.schritt;
        m.laenge = f.laenge;
        m.pro = Startnummernmaske::Meldung;
        if (f.verboten >= 0) m.ziffern[size_t(f.verboten)] = false;
        WeiseStartnummernZu(nm.meet(), z, g, m, {});
        QStringList soll;
        for (const char* s : f.soll) soll << QString::fromLatin1(s);
        EXPECT_EQ(nm.nummern(z), soll) << f.name;
        EXPECT_EQ(nm.meldungen.anyContains(QStringLiteral("Die max. Zählerlänge (2)\nwurde überschritten:\n100")), f.fehler)
            << f.name;
        EXPECT_EQ(nm.nummern(SetzeSchwimmerliste(nm.meet(), a)), soll) << f.name;
    }
}

TEST(Startnummern, AssistantRelaysAndPersons) {
    Nummernmeet nm;
    const int r = nm.b.addEvent({.geschlecht = 'X', .staffelteilnehmer = 4});
    for (const char* n : {"SV Nord I", "SV Nord II"})
        nm.b.addEntry(r, nm.b.addSwimmer(nm.verein, QString::fromLatin1(n), QString(), QStringLiteral("...."), '.'));
    Startnummernauswahl a = nm.alle();
    a.art[0] = {false, false, false};
    QStringList z = SetzeSchwimmerliste(nm.meet(), a);
    ASSERT_EQ(z.size(), 8);
    std::vector<bool> g(8, true);
    Startnummernmaske m;
    m.startwert = 5;
    m.staffelSuffix = true;
    WeiseStartnummernZu(nm.meet(), z, g, m, {});
    EXPECT_EQ(nm.nummern(z), (QStringList{"5-1", "5-2", "5-3", "5-4", "6-1", "6-2", "6-3", "6-4"}));

    // One swimmer in three events: one number per person of the selection, three per entry.
    Nummernmeet pm;
    const int anna = pm.schwimmer(QStringLiteral("Berg"));
    const int emil = pm.schwimmer(QStringLiteral("Lange"));
    for (int i = 0; i < 3; ++i) pm.einzel({anna, emil});
    for (const auto pro : {Startnummernmaske::PersonAuswahl, Startnummernmaske::Meldung}) {
        z = SetzeSchwimmerliste(pm.meet(), pm.alle('W'));
        g.assign(size_t(z.size()), true);
        Startnummernmaske mm;
        mm.pro = pro;
        pm.meldungen.answer(mrJa);  // overwrite the numbers of the first round
        WeiseStartnummernZu(pm.meet(), z, g, mm, {});
        const QStringList n = pm.nummern(z);
        // The second round passes over 1 and 2: other lines still hold them.
        if (pro == Startnummernmaske::PersonAuswahl) EXPECT_EQ(n, (QStringList{"1", "2", "1", "2", "1", "2"}));
        else EXPECT_EQ(n, (QStringList{"3", "4", "5", "6", "7", "8"}));
    }

    // Across the meet: a swimmer holding 17 and 23 is asked to choose.
    Nummernmeet gm;
    const int berta = gm.schwimmer(QStringLiteral("Kraus"));
    const int w1 = gm.einzel({berta}), w2 = gm.einzel({berta}), w3 = gm.einzel({berta});
    gm.setze({w1, 1, 0}, QStringLiteral("23"));
    gm.setze({w2, 1, 0}, QStringLiteral("17"));
    Startnummernauswahl nur = gm.alle();
    nur.vonWk = nur.bisWk = w3;
    z = SetzeSchwimmerliste(gm.meet(), nur);
    g.assign(1, true);
    Startnummernmaske mg;
    mg.pro = Startnummernmaske::PersonGlobal;
    QStringList angeboten;
    WeiseStartnummernZu(gm.meet(), z, g, mg, [&](const QString& name, const QString& verein, const QStringList& n) {
        angeboten = n;
        EXPECT_EQ(name, QStringLiteral("Kraus, Vera"));
        EXPECT_EQ(verein, QStringLiteral("SV Nord"));
        return n.last();
    });
    EXPECT_EQ(angeboten, (QStringList{"17", "23"}));
    EXPECT_EQ(gm.nummern(z), QStringList{"23"});
}

// A number is never cut to the 6 characters of a slot: cut, "ABC05-1" to "ABC05-4" would
// all be stored as "ABC05-" (the relay positions pass the duplicate check), and a typed
// suffix would be lost. The assistant stops and says so; nothing of the number is written.
TEST(Startnummern, ANumberLongerThanSixCharactersIsNeverCut) {
    struct Fall {
        const char* name;
        bool staffel;
        const char* praefix;
        const char* suffix;
        const char* gemeldet;
    };
    const Fall faelle[] = {
        {"relay position as suffix", true, "ABC", "", "Die Startnummer\nABC05-1\nhat mehr als 6 Zeichen."},
        {"typed suffix", false, "ABCD", "X", "Die Startnummer\nABCD05X\nhat mehr als 6 Zeichen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Nummernmeet nm;
        Startnummernauswahl a = nm.alle();
        if (f.staffel) {
            const int r = nm.b.addEvent({.geschlecht = 'X', .staffelteilnehmer = 4});
            nm.b.addEntry(r, nm.b.addSwimmer(nm.verein, QStringLiteral("SV Nord I"), QString(), QStringLiteral("...."), '.'));
            a.bisWk = r;
            a.art[0] = {false, false, false};
        } else {
            a.bisWk = nm.einzel({nm.schwimmer(QStringLiteral("A")), nm.schwimmer(QStringLiteral("B"))});
        }
        QStringList z = SetzeSchwimmerliste(nm.meet(), a);
        ASSERT_EQ(z.size(), f.staffel ? 4 : 2);
        std::vector<bool> g(size_t(z.size()), true);
        Startnummernmaske m;
        m.praefix = QString::fromLatin1(f.praefix);
        m.suffix = QString::fromLatin1(f.suffix);
        m.laenge = 2;
        m.vornullen = true;
        m.startwert = 5;
        m.staffelSuffix = f.staffel;
        m.pro = Startnummernmaske::Meldung;
        EXPECT_EQ(WeiseStartnummernZu(nm.meet(), z, g, m, {}), 0);
        EXPECT_TRUE(nm.meldungen.anyContains(QString::fromLatin1(f.gemeldet)));
        // What the slots hold, read anew: no number at all.
        for (const QString& nr : nm.nummern(SetzeSchwimmerliste(nm.meet(), a))) EXPECT_EQ(nr, QStringLiteral(" "));
    }
}

// An entry whose swimmer or club lies beyond its file is the file's error in the
// list of the start number dialog, never a line left out.
TEST(Startnummern, SwimmerOrClubBeyondItsFileIsTheFilesError) {
    for (const bool verein : {false, true}) {
        Nummernmeet nm;
        const int a = nm.schwimmer(QStringLiteral("Berg"));
        const int w = nm.einzel({a});
        if (verein) {
            Namensatz n = nm.meet().namenDatei().read(a);
            n.Verein = 900;
            nm.meet().namenDatei().write(a, n);
        } else {
            nm.b.changeEntry(w, 1, [](Meldesatz& m) { m.Name = 4000; });
        }
        Startnummernauswahl auswahl = nm.alle();
        auswahl.vereine.insert(900);
        try {
            SetzeSchwimmerliste(nm.meet(), auswahl);
            ADD_FAILURE() << "list without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(verein ? QStringLiteral("Vereine.Dat") : QStringLiteral("Namen.DAT"), Qt::CaseInsensitive))
                << e.path().toStdString();
        }
    }
}

TEST(Startnummernliste, GroupsOfThreeHeadingsAndSortOrder) {
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a(b.meet());
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    std::vector<Startnummernzeile> rows;
    for (int i = 1; i <= 7; ++i) rows.push_back({QStringLiteral("Name%1").arg(i), QStringLiteral("SV"), QStringLiteral("1"), {}, QString::number(i)});
    Startnummernlistenkopf kopf;
    kopf.datum = datumAusIso(QStringLiteral("2024-05-31"));
    EXPECT_EQ(kopf.datum, QStringLiteral("31.05.2024"));
    ASSERT_TRUE(DruckeStartnummernliste(a, rows, kopf));
    std::vector<double> ys;
    for (const auto& e : flaeche.texte(1))
        if (e.text.startsWith(QStringLiteral("Name")) && e.x >= 149 && e.x <= 151 && e.text != QStringLiteral("Name, Vorname"))
            ys.push_back(e.y);
    EXPECT_EQ(ys, (std::vector<double>{460, 505, 550, 620, 665, 710, 780}));
    EXPECT_TRUE(flaeche.seitenText(1).contains(QStringLiteral("31.05.2024")));
    EXPECT_TRUE(flaeche.seitenText(1).contains(QStringLiteral("Startnummern")));

    // Empty: the frame closes 45 below the first row's place; a second heading makes the box 380 high.
    Aufzeichnungsflaeche leer;
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(leer); };
    kopf.ueberschrift2 = QStringLiteral("Kreismeisterschaften");
    ASSERT_TRUE(DruckeStartnummernliste(a, {}, kopf));
    std::vector<double> rahmen;
    for (const auto& e : leer.elemente())
        if (e.art == Aufzeichnungselement::Art::RundRechteck && std::abs(e.x - 100) < 1) rahmen.push_back(e.y2);
    EXPECT_EQ(rahmen, (std::vector<double>{280, 585}));

    // Pre-sorted by the dialog's number key (9 before 10) or by character codes.
    std::vector<Startnummernzeile> n{{"A", "", "", "", "9"}, {"B", "", "", "", "10"}};
    Startnummernsortierung s = sortierungFuer('S');
    EXPECT_TRUE(istVorsortiert('S', s));
    s.absteigend[1] = true;
    EXPECT_FALSE(istVorsortiert('S', s));
    SortiereZeilen(n, s);
    EXPECT_EQ(n[0].nr, QStringLiteral("10"));
    s.prio[1] = SpalteNr;
    EXPECT_FALSE(prioritaetenGueltig(s));
    EXPECT_EQ(SetzeEinzellisten({QStringLiteral("Berg\tVera\tSV\t   1\t\t7\t#1-1*0"),
                                 QStringLiteral("SV Nord I\t \tSV\t   2\t3\t8\t#2-1*3")})[1].name,
              QStringLiteral("SV Nord I"));
}
