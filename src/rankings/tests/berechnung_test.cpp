#include "testmeet.h"
#include "eintraege.h"

#include <functional>

#include <QDir>
#include <QFileInfo>

using namespace wellar;
using namespace wellar::test;

TEST(Listensatz, FrischerSatz) {
    const Listensatz s = frischerListensatz();
    EXPECT_EQ(s.Einzelergebnis[0].text(), kAchtLeer);
    EXPECT_EQ(s.EinzelAngabe[19].text(), kAchtLeer);
    EXPECT_EQ(s.Vereinsdateiname.text(), QString(40, QLatin1Char(' ')));
    EXPECT_EQ(s.Name.length(), 0);
    EXPECT_EQ(s.Name.c[39], ' ');  // blanks behind the text, as the other workstations write them
    EXPECT_EQ(int16_t(s.Teilnehmer[7]), -1);
    EXPECT_EQ(double(s.Real), 0.0);
}

TEST(Rangliste, PunkteUndTiesUndNullsumme) {
    ScriptedMessages msgs;
    RangMeet m(2, 4);
    const auto& p = m.personen;
    m.ergebnis(1, p[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
    m.ergebnis(2, p[0], 'A', QStringLiteral(" 1:01,00"), 2, 50);
    m.ergebnis(1, p[1], 'A', QStringLiteral(" 1:02,00"), 2, 80);
    m.ergebnis(2, p[1], 'A', QStringLiteral(" 1:00,50"), 1, 60);
    m.ergebnis(1, p[2], 'A', QStringLiteral(" 1:03,00"), 3, 0);  // total 0: not listed
    m.ergebnis(1, p[3], 'A', QStringLiteral(" 1:04,00"), 4, 150); // ties with Berg, later in Namen.DAT
    const Rangliste r = m.rechne(m.optionen());
    ASSERT_FALSE(r.abgebrochen);
    EXPECT_EQ(reihenfolge(r), (QStringList{QStringLiteral("Berg"), QStringLiteral("Mohn"), QStringLiteral("Kurz")}));
    EXPECT_DOUBLE_EQ(double(r.saetze[1].Real), 150.0);
    EXPECT_EQ(int(r.saetze[1].AnzahlEintraege), 2);
    EXPECT_EQ(r.saetze[1].Einzelergebnis[0].text(), QStringLiteral("     100"));
    EXPECT_EQ(r.saetze[1].EinzelAngabe[1].text(), QStringLiteral(" 1:01,00"));
    EXPECT_EQ(int16_t(r.saetze[1].EinzelPlatz[1]), 2);
    EXPECT_DOUBLE_EQ(double(r.saetze[1].SummeW), 150.0);
    EXPECT_EQ(r.saetze[1].Verein.text(), QStringLiteral("Schwimmverein Nord"));
    EXPECT_EQ(r.saetze[1].Name.text(), QStringLiteral("Berg, Anna"));
    // The scoring list is kept for the next opening.
    EXPECT_EQ(leseRangWert(m.meet())[0], m.konserve);
    EXPECT_EQ(leseRangWert(m.meet())[1], -1);

    // Equal totals keep their order in every sort order.
    RanglistenOptionen o = m.optionen();
    o.UmgekehrteReihenfolge = true;
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("Kurz"), QStringLiteral("Berg"), QStringLiteral("Mohn")}));
}

// Time addition without best N: a second entry of the given status.
TEST(Rangliste, ZeitadditionStatusEntferntOderNicht) {
    struct Fall {
        char status;
        bool nurA;
        bool gelistet;
        double summe;
    };
    const Fall faelle[] = {
        {' ', false, false, 0}, {'N', false, false, 0}, {'Z', false, false, 0}, {'D', false, false, 0},
        {'F', false, false, 0}, {'U', false, false, 0}, {'B', false, false, 0}, {'k', false, true, 60},
        {'A', false, true, 121.5}, {'D', true, true, 60}, {'N', true, true, 60},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.status) + (f.nurA ? " nurA" : ""));
        ScriptedMessages msgs;
        RangMeet m(2, 1);
        m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 0);
        m.ergebnis(2, m.personen[0], f.status, QStringLiteral(" 1:01,50"), f.status == 'A' ? 1 : 0, 0);
        RanglistenOptionen o = m.optionen(false);
        o.CheckNurStatusA = f.nurA;
        const Rangliste r = m.rechne(o);
        ASSERT_EQ(r.zeilen(), f.gelistet ? 1 : 0);
        if (f.gelistet) {
            EXPECT_DOUBLE_EQ(double(r.saetze[1].Real), f.summe);
        }
    }
}

TEST(Rangliste, ZweiWertungenEinesWettkampfs) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    // Two categories whose years both hold the swimmer (born 2010); the overlap question
    // keeps both.
    const int jung = m.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2005"));
        k.jung.set(QStringLiteral("2012"));
        k.PunkteDruck = true;
    });
    m.b.setCategory(1, 2, jung);
    m.b.setCategory(1, 1, m.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("1990"));
        k.jung.set(QStringLiteral("2010"));
        k.PunkteDruck = true;
    }));
    const int e = m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 30);
    m.b.changeEntry(1, e, [](Meldesatz& s) {
        s.Wertung[1].Platz = 2;
        s.Wertung[1].Punkte = 20.0;
    });
    KeineFragen beide;
    beide.antwort = std::vector<bool>{true, true};
    const Rangliste punkte = BereiteRangliste(m.meet(), m.optionen(true), beide, false);
    EXPECT_EQ(beide.gefragt, 1);
    ASSERT_EQ(punkte.zeilen(), 1);
    EXPECT_DOUBLE_EQ(double(punkte.saetze[1].Real), 50.0);
    EXPECT_EQ(int(punkte.saetze[1].AnzahlEintraege), 2);
    const Rangliste zeit = m.rechne(m.optionen(false));
    ASSERT_EQ(zeit.zeilen(), 1);
    EXPECT_DOUBLE_EQ(double(zeit.saetze[1].Real), 60.0);
    EXPECT_EQ(int(zeit.saetze[1].AnzahlEintraege), 1);
}

// The merge data names the club's file as the certificate data does: umlauts spelt
// out, blanks, hyphens and dots made '_', the SG key behind.
TEST(Rangliste, VereinsdateinameWieDieUrkundendaten) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    m.b.setClubDetails(m.verein, QStringLiteral("DSV"), QStringLiteral(" Schwimmverein Höhenkirchen-Süd e.V. "));
    {
        const auto f = m.meet().vereineDatei();
        Vereinssatz v = f.read(m.verein);
        v.SGSchluessel.set(QStringLiteral("SG-1"));
        f.write(m.verein, v);
    }
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 30);
    const Rangliste r = m.rechne(m.optionen(true));
    ASSERT_EQ(r.zeilen(), 1);
    EXPECT_EQ(r.saetze[1].Vereinsdateiname.trimmed(), QStringLiteral("Schwimmverein_Hoehenkirchen_Sued_e_V_SG_1"));
}

TEST(Rangliste, BesteDreiVonFuenf) {
    ScriptedMessages msgs;
    RangMeet m(5, 2);
    const double punkte[] = {10, 50, 30, 40, 20};
    const char* zeiten[] = {" 1:05,00", " 1:01,00", " 1:03,00", " 1:02,00", " 1:04,00"};
    for (int i = 0; i < 5; ++i) m.ergebnis(m.wks[size_t(i)], m.personen[0], 'A', QString::fromLatin1(zeiten[i]), 1, punkte[i]);
    // The second swimmer swims only twice.
    for (int i = 0; i < 2; ++i) m.ergebnis(m.wks[size_t(i)], m.personen[1], 'A', QStringLiteral(" 1:00,00"), 2, 5);

    RanglistenOptionen o = m.optionen(true);
    o.CheckBeste = true;
    o.Beste = 3;
    const Rangliste p = m.rechne(o);
    ASSERT_GE(p.zeilen(), 1);
    EXPECT_DOUBLE_EQ(double(p.saetze[1].Real), 120.0);
    EXPECT_EQ(p.saetze[1].Einzelergebnis[0].text(), QStringLiteral("      50"));

    o.PunkteAddition = false;
    const Rangliste t = m.rechne(o);
    ASSERT_EQ(t.zeilen(), 1);  // two times are not three: dropped
    EXPECT_EQ(t.saetze[1].Familienname.text(), QStringLiteral("Berg"));
    EXPECT_DOUBLE_EQ(double(t.saetze[1].Real), 61 + 62 + 63);
    EXPECT_EQ(t.saetze[1].Einzelergebnis[0].text(), QStringLiteral(" 1:01,00"));
}

TEST(Rangliste, GleichePunkteRueckenDasNeuereHoch) {
    ScriptedMessages msgs;
    RangMeet m(2, 1);
    m.b.changeEvent(2, [](WkTitelSatz& wk) { wk.Name.set(QStringLiteral(" 50 m Brust")); });
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 40);
    m.ergebnis(2, m.personen[0], 'A', QStringLiteral(" 0:40,00"), 1, 40);
    RanglistenOptionen o = m.optionen(true);
    o.CheckBeste = true;
    o.Beste = 1;
    const Rangliste r = m.rechne(o);
    ASSERT_EQ(r.zeilen(), 1);
    EXPECT_TRUE(r.saetze[1].Einzelstrecke[0].text().contains(QStringLiteral("Brust")));
}

TEST(Rangliste, VorlaufBeachten) {
    ScriptedMessages msgs;
    RangMeet m(2, 2);
    m.b.changeEvent(1, [](WkTitelSatz& wk) { wk.VorlaufVonWk = 2; });
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);  // heats
    m.ergebnis(1, m.personen[1], 'A', QStringLiteral(" 1:01,00"), 2, 90);
    m.ergebnis(2, m.personen[0], 'A', QStringLiteral(" 0:59,00"), 1, 10);   // final
    RanglistenOptionen o = m.optionen(true);
    o.Vorlauf = true;
    Rangliste r = m.rechne(o);
    ASSERT_EQ(r.zeilen(), 2);
    EXPECT_EQ(reihenfolge(r), (QStringList{QStringLiteral("Kurz"), QStringLiteral("Berg")}));
    EXPECT_DOUBLE_EQ(double(r.saetze[2].Real), 10.0);
    // Final not chosen: every heats result counts.
    o.WkWahl[2] = false;
    r = m.rechne(o);
    EXPECT_EQ(reihenfolge(r), (QStringList{QStringLiteral("Berg"), QStringLiteral("Kurz")}));
    EXPECT_DOUBLE_EQ(double(r.saetze[1].Real), 100.0);
}

TEST(Rangliste, SortierungNachEintraegen) {
    ScriptedMessages msgs;
    RangMeet m(3, 3);
    const auto& p = m.personen;
    m.ergebnis(1, p[0], 'A', QStringLiteral(" 1:00,00"), 1, 90);
    m.ergebnis(1, p[1], 'A', QStringLiteral(" 1:00,00"), 2, 20);
    m.ergebnis(2, p[1], 'A', QStringLiteral(" 1:00,00"), 1, 20);
    m.ergebnis(1, p[2], 'A', QStringLiteral(" 1:00,00"), 3, 10);
    m.ergebnis(2, p[2], 'A', QStringLiteral(" 1:00,00"), 2, 10);
    RanglistenOptionen o = m.optionen(true);
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("Berg"), QStringLiteral("Kurz"), QStringLiteral("Lang")}));
    o.NachEintraegenSteigend = true;
    o.NachEintraegenSinkend = true;  // both: descending wins
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("Kurz"), QStringLiteral("Lang"), QStringLiteral("Berg")}));
    o.UmgekehrteReihenfolge = true;  // turns the total only
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("Lang"), QStringLiteral("Kurz"), QStringLiteral("Berg")}));
    o.NachEintraegenSinkend = false;
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("Berg"), QStringLiteral("Lang"), QStringLiteral("Kurz")}));
    // Minimum 2 drops the single entry.
    o = m.optionen(true);
    o.Minimum = 2;
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("Kurz"), QStringLiteral("Lang")}));
}

TEST(Rangliste, UeberschneidungFragtUndAbbruchLaesstNichts) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    m.b.setCategory(1, 2, m.konserve);  // same years twice: overlap
    const int e = m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 30);
    m.b.changeEntry(1, e, [](Meldesatz& s) {
        s.Wertung[1].Platz = 1;
        s.Wertung[1].Punkte = 7.0;
    });
    KeineFragen f;
    f.antwort = std::vector<bool>{false, true};  // only the second category counts
    Rangliste r = BereiteRangliste(m.meet(), m.optionen(), f, false);
    EXPECT_EQ(f.gefragt, 1);
    EXPECT_TRUE(f.letzte.titel.startsWith(QStringLiteral("Im Wettkampf    1 überschneiden sich\ndie Jahrgangsgrenzen !")));
    EXPECT_EQ(f.letzte.wertungen.value(0), QStringLiteral("alle Jahrgänge\tGruppe\t\t1"));
    ASSERT_EQ(r.zeilen(), 1);
    EXPECT_DOUBLE_EQ(double(r.saetze[1].Real), 7.0);

    f.antwort.reset();  // overlap dialog cancelled
    r = BereiteRangliste(m.meet(), m.optionen(), f, false);
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_TRUE(r.saetze.empty());

    KeineFragen abbruch;
    abbruch.antwort = std::vector<bool>{true, true};
    abbruch.abbrechenNach = 0;
    r = BereiteRangliste(m.meet(), m.optionen(), abbruch, false);
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_TRUE(QDir(m.meet().path(QStringLiteral("TEMP"))).entryList({QStringLiteral("Rang*")}, QDir::Files).isEmpty());
}

TEST(Rangliste, DatenDateiMitMinimum) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    std::vector<Listensatz> sto(4, frischerListensatz());
    for (int i = 1; i < 4; ++i) {
        setzeRangText(sto[size_t(i)].Familienname, QStringLiteral("S%1").arg(i));
        sto[size_t(i)].AnzahlEintraege = uint16_t(i);
        sto[size_t(i)].Real = 10.0 * i;
    }
    m.meet().file<Listensatz>(kRanglistSto).replaceAll(sto);
    RanglistenOptionen o = m.optionen();
    o.DatenAusDatensatzDatei = true;
    o.Minimum = 2;
    EXPECT_EQ(reihenfolge(m.rechne(o)), (QStringList{QStringLiteral("S3"), QStringLiteral("S2")}));
}

TEST(Rangliste, StaffelnSammelnTeilnehmer) {
    ScriptedMessages msgs;
    RangMeet m(0, 2);
    const int team = m.b.addSwimmer(m.verein, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("    "), 'S');
    const int wk = m.b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'W', .staffelteilnehmer = 2});
    m.b.setCategory(wk, 1, m.konserve);
    m.wks.push_back(wk);
    const int e = m.ergebnis(wk, team, 'A', QStringLiteral(" 2:00,00"), 1, 12);
    m.b.relayMember(wk, e, 1, m.personen[0]);
    m.b.relayMember(wk, e, 2, m.personen[1]);
    RanglistenOptionen o = m.optionen();
    o.Einzelstarts = false;
    o.Staffelstarts = true;
    const Rangliste r = m.rechne(o);
    ASSERT_EQ(r.zeilen(), 1);
    EXPECT_EQ(int16_t(r.saetze[1].Teilnehmer[0]), m.personen[0]);
    EXPECT_EQ(int16_t(r.saetze[1].Teilnehmer[1]), m.personen[1]);
    EXPECT_EQ(int16_t(r.saetze[1].Teilnehmer[2]), -1);
}

// A swim stopped by the meet management ('B') and swum again: the swim-off entry is
// entered in the swim-off file MeldungN., and its result is the one ranked.
TEST(Rangliste, NachschwimmerAusDerNachschwimmerdatei) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    const int wk = m.wks[0], p = m.personen[0];
    m.ergebnis(wk, p, 'B', QStringLiteral(" 0:00,00"), 0, 0);
    const int n = AddEntry(m.meet(), false, wk, p, QStringLiteral(" 0:00,00"), true, true, false);
    ASSERT_GT(n, 0);
    const auto datei = m.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    Meldesatz s = datei.read(n);
    s.Nachschwimmer = true;
    s.Status = 'A';
    s.Endzeit.setPadded(QStringLiteral(" 1:04,00"));
    s.Wertung[0].Platz = 1;
    s.Wertung[0].Punkte = 321.0;
    datei.write(n, s);
    const Rangliste r = m.rechne(m.optionen());
    ASSERT_EQ(r.zeilen(), 1);
    EXPECT_DOUBLE_EQ(double(r.saetze[1].Real), 321.0);
}

// A number beyond its file (an entry's swimmer, a swimmer's club) is the file error
// naming the file: never a swimmer left unranked or ranked without a club.
TEST(Rangliste, SatzHinterDemDateiendeIstDerDateifehler) {
    struct Fall {
        const char* name;
        std::function<void(RangMeet&, int)> schaden;
        const char* datei;
    };
    const Fall faelle[] = {
        {"Meldung eines Schwimmers hinter Namen.DAT",
         [](RangMeet& m, int e) { m.b.changeEntry(m.wks[0], e, [](Meldesatz& s) { s.Name = 400; }); }, "Namen.DAT"},
        {"Schwimmer eines Vereins hinter Vereine.Dat",
         [](RangMeet& m, int) {
             Namensatz n = m.meet().namenDatei().read(m.personen[0]);
             n.Verein = 77;
             m.meet().namenDatei().write(m.personen[0], n);
         },
         "Vereine.Dat"},
    };
    for (const Fall& c : faelle) {
        ScriptedMessages msgs;
        RangMeet m(1, 1);
        c.schaden(m, m.ergebnis(m.wks[0], m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 10));
        try {
            m.rechne(m.optionen());
            ADD_FAILURE() << c.name << ": kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(c.datei))) << c.name << ": " << e.meldung().toStdString();
        }
    }
}
