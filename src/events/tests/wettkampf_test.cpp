#include "wettkampf.h"
#include "wettkampfformular.h"
#include "wettkampfdateien.h"

#include "kindprozesse.h"
#include "scriptedmessages.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

WkWertung kategorie(int konserve, uint8_t merkmal) {
    WkWertung w = leereWertung();
    w.KonservenNr = int16_t(konserve);
    w.Frei77.b[0] = merkmal; // bytes without meaning must travel with the category
    w.Frei136.b[29] = merkmal;
    return w;
}

WkTitelSatz mitKategorien(std::initializer_list<int> konserven) {
    WkTitelSatz wk;
    for (auto& w : wk.Wertung) w = leereWertung();
    uint8_t m = 1;
    for (int k : konserven) EXPECT_TRUE(wertungAnhaengen(wk, kategorie(k, m++)));
    return wk;
}

} // namespace

TEST(Wertungen, BlankCategoryBytes) {
    const QByteArray b = recordBytes(leereWertung());
    ASSERT_EQ(b.size(), 166);
    EXPECT_EQ(b.mid(0, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(b.mid(3, 9), QByteArray("\x08 0:00,00"));
    EXPECT_EQ(b.mid(16, 5), QByteArray("\x04u.\xE4.", 5));
    EXPECT_EQ(b.mid(21, 5), QByteArray("\x04u.j."));
    EXPECT_EQ(b[26], 'K');
    EXPECT_EQ(b[27], ' ');
    EXPECT_EQ(b.mid(64, 8), QByteArray("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));
    EXPECT_EQ(b[72], 1);
    EXPECT_EQ(b.mid(100, 66), QByteArray(66, '\0'));
}

TEST(Wertungen, RemoveRepacksByteForByte) {
    WkTitelSatz wk = mitKategorien({5, 6, 7, 8});
    const WkTitelSatz vorher = wk;
    wertungEntfernen(wk, 2);
    EXPECT_EQ(recordBytes(wk.wertung(1)), recordBytes(vorher.wertung(1)));
    EXPECT_EQ(recordBytes(wk.wertung(2)), recordBytes(vorher.wertung(3)));
    EXPECT_EQ(recordBytes(wk.wertung(3)), recordBytes(vorher.wertung(4)));
    EXPECT_EQ(recordBytes(wk).mid(96 + 3 * 166, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(wk.anzahlWertungen(), 3);
}

TEST(Wertungen, MoveCopyAndPack) {
    WkTitelSatz wk = mitKategorien({5, 6, 7});
    const WkTitelSatz vorher = wk;
    wertungVerschieben(wk, 3, 1);
    EXPECT_EQ(recordBytes(wk.wertung(1)), recordBytes(vorher.wertung(3)));
    EXPECT_EQ(recordBytes(wk.wertung(2)), recordBytes(vorher.wertung(1)));
    wertungVerschieben(wk, 1, 3);
    EXPECT_EQ(recordBytes(wk), recordBytes(vorher));

    WkTitelSatz ziel = mitKategorien({1});
    wertungenUebernehmen(ziel, vorher);
    EXPECT_EQ(recordBytes(ziel).mid(96, 99 * 166), recordBytes(vorher).mid(96, 99 * 166));

    // A gap (template -1 in slot 2) is closed; the order of the others stays.
    WkTitelSatz luecke = vorher;
    luecke.wertung(2).KonservenNr = -1;
    EXPECT_EQ(luecke.anzahlWertungen(), 1);
    packeWertungen(luecke);
    EXPECT_EQ(luecke.anzahlWertungen(), 2);
    EXPECT_EQ(recordBytes(luecke.wertung(2)), recordBytes(vorher.wertung(3)));

    WkTitelSatz voll = mitKategorien({});
    for (int i = 0; i < 99; ++i) ASSERT_TRUE(wertungAnhaengen(voll, kategorie(1, 0)));
    EXPECT_FALSE(wertungAnhaengen(voll, kategorie(1, 0)));
}

TEST(Wertungen, FieldCodecs) {
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(handicapNrAusZeichen(handicapNrZeichen(n)), n);
    EXPECT_EQ(handicapNrZeichen(3), '3');
    EXPECT_EQ(handicapNrZeichen(12), '<');
    EXPECT_EQ(handicapNrAusZeichen(' '), 0);
    EXPECT_EQ(handicapNrAusZeichen('A'), 0);

    EXPECT_EQ(handicapFilterWert(HandicapFilterArt::Nur, 0), 1);
    EXPECT_EQ(handicapFilterWert(HandicapFilterArt::Ausser, 4), -5);
    EXPECT_EQ(handicapFilterArt(-5), HandicapFilterArt::Ausser);
    EXPECT_EQ(handicapFilterKlasse(-5), 4);
    EXPECT_EQ(handicapFilterArt(0), HandicapFilterArt::Keine);

    WkWertung w = leereWertung();
    const QByteArray vorher = recordBytes(w);
    EXPECT_FALSE(setzeENMZeit(w, QStringLiteral("File 12345")));
    EXPECT_EQ(recordBytes(w), vorher); // bytes 12 to 14 stay untouched
    EXPECT_TRUE(setzeENMZeit(w, enmDateiText(2)));
    EXPECT_EQ(recordBytes(w).mid(3, 7), QByteArray("\x06" "File 2"));
    EXPECT_EQ(enmDateiNr(w), 2);
}

TEST(Titel, StandardListAndAgeColumns) {
    const QStringList& t = standardWkTitel();
    ASSERT_EQ(t.size(), 41);
    EXPECT_EQ(t.first(), QStringLiteral(" 25 m Freistil"));
    EXPECT_EQ(t.at(6), QStringLiteral(" 1500 m Freistil"));
    EXPECT_EQ(t.at(21), QStringLiteral(" 400 m Lagen"));
    EXPECT_EQ(t.at(22), QStringLiteral(" 4x25 m Freistil"));
    EXPECT_EQ(t.last(), QStringLiteral(" 4x100 m Lagen"));
    EXPECT_EQ(ageTableColumn(QStringLiteral(" 100 M FREISTIL")), 2);
    EXPECT_EQ(ageTableColumn(QStringLiteral(" 200 m Rücken")), 14);
    EXPECT_EQ(ageTableColumn(QStringLiteral(" 4x100 m Lagen")), -1);
    EXPECT_EQ(ageTableColumn(QStringLiteral("100 m Freistil")), -1);
}

TEST(Zwischenzeiten, DistancesDefaultsAndCheck) {
    WkTitelSatz wk;
    wk.Name.set(QStringLiteral(" 100 m Freistil"));
    int n = -1;
    Zwischenzeitensatz z = standardZwischenzeiten(wk, 50, &n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(z.Strecke[0], 50);
    EXPECT_EQ(z.Strecke[1], 0);
    EXPECT_EQ(z.Strecke[30], 100);
    EXPECT_TRUE(zwischenzeitenGueltig(wk, z));

    wk.Name.set(QStringLiteral(" 400 m Lagen"));
    z = standardZwischenzeiten(wk, 100, &n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(z.Strecke[2], 300);
    EXPECT_TRUE(zwischenzeitenGueltig(wk, z));
    z.Strecke[2] = 150; // not above the previous split
    EXPECT_FALSE(zwischenzeitenGueltig(wk, z));

    wk.Name.set(QStringLiteral(" 4x50 m Lagen"));
    wk.Staffelteilnehmer = 4;
    EXPECT_EQ(streckeInMetern(wk), 50);
    wk.Name.set(QStringLiteral(" 1 1/2 m Spaß"));
    wk.Staffelteilnehmer = 0;
    EXPECT_EQ(streckeAusTitel(wk.Name.text(), false, false), QStringLiteral("1 1/2"));
    EXPECT_EQ(streckeInMetern(wk), 1);
    wk.Name.set(QStringLiteral(" Kraulbeine"));
    z = standardZwischenzeiten(wk, 50);
    EXPECT_TRUE(zwischenzeitenUnbestimmt(z));
    EXPECT_FALSE(zwischenzeitenGueltig(wk, z));
}

TEST(Zwischenzeiten, FileCheckNamesFirstFaultyEvent) {
    test::MeetBuilder b;
    b.addEvent({.name = QStringLiteral(" 100 m Freistil")});
    b.addEvent({.name = QStringLiteral(" 200 m Brust")});
    Meet& m = b.meet();
    Zwischenzeitensatz z;
    z.Strecke[30] = 100;
    m.zZeitenDatei().write(1, z);
    test::ScriptedMessages msgs;
    TesteZwischenzeitenDatei(m, Schreibrecht::fuerTests()); // event 2 has distance 0
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("lfd. WK-Nr. 2 !")));
    z.Strecke[30] = 200;
    m.zZeitenDatei().write(2, z);
    msgs.shown.clear();
    TesteZwischenzeitenDatei(m, Schreibrecht::fuerTests());
    EXPECT_TRUE(msgs.shown.empty());
    z.Strecke[5] = -1;
    m.zZeitenDatei().write(2, z);
    TesteZwischenzeitenDatei(m, Schreibrecht::fuerTests());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("a l l e n")));
}

TEST(Formular, MappingTable) {
    WkTitelSatz leer;
    EventForm f;
    f.wkNrAlpha = QStringLiteral("12a");
    f.name = QStringLiteral("100 m Freistil");
    f.datum = QStringLiteral("14.06.2025");
    f.geschlecht = QStringLiteral("weiblich");
    f.bahnen = QStringLiteral(" 8, doppelt");
    f.aeltester = QStringLiteral("u.ä.");
    f.juengster = QStringLiteral("2012");
    f.minimalZeit = QStringLiteral("30,5");
    f.maximalZeit = QStringLiteral("2:10,00");
    f.bestenliste = 5;
    f.benutzeHandicap = false;
    f.trenneHandicaps = 7;

    WkTitelSatz wk = leer;
    f.minimalZeit = QStringLiteral("3050");
    ASSERT_EQ(satzAusFormular(f, 3, false, false, wk), QString());
    EXPECT_EQ(int(wk.WkNr), 3);
    EXPECT_EQ(wk.WkNrAlpha.text(), QStringLiteral("12a"));
    EXPECT_EQ(wk.Name.text(), QStringLiteral(" 100 m Freistil"));
    EXPECT_EQ(char(wk.Geschlecht), 'W');
    EXPECT_EQ(int(wk.Bahnen), 8);
    EXPECT_TRUE(wk.Doppelbelegung);
    EXPECT_EQ(int(wk.Bestenliste), 9);
    EXPECT_EQ(int(wk.trenneHandicaps), 0);
    EXPECT_EQ(wk.minimalZeit.text(), QStringLiteral(" 0:30,50"));
    EXPECT_EQ(wk.maximalZeit.text(), QStringLiteral(" 2:10,00"));

    // ISO input is stored as dd.mm.yyyy and shown as ISO again.
    f.datum = QStringLiteral("2025-06-14");
    ASSERT_EQ(satzAusFormular(f, 3, true, false, wk), QString());
    EXPECT_EQ(wk.Datum.text(), QStringLiteral("14.06.2025"));
    EXPECT_EQ(formularAusSatz(wk, true, false).datum, QStringLiteral("2025-06-14"));
    EXPECT_EQ(formularAusSatz(wk, false, false).bahnen, QStringLiteral(" 8, doppelt"));

    // An imported kind 255 is shown as unknown and kept.
    wk.Bestenliste = 255;
    EventForm g = formularAusSatz(wk, false, false);
    EXPECT_EQ(g.bestenliste, -1);
    g.datum = QStringLiteral("14.06.2025");
    g.minimalZeit = QStringLiteral(" 0:30,50");
    ASSERT_EQ(satzAusFormular(g, 3, false, false, wk), QString());
    EXPECT_EQ(int(wk.Bestenliste), 255);

    struct Fall {
        const char* feld;
        QString wert;
    };
    const Fall faelle[] = {{"datum", QStringLiteral("31.02.2025")}, {"geschlecht", QStringLiteral("divers")},
                           {"aeltester", QStringLiteral("1850")},   {"minimalZeit", QStringLiteral("1:75,00")},
                           {"wkNrAlpha", QStringLiteral("12345")}};
    for (const Fall& c : faelle) {
        EventForm h = formularAusSatz(wk, false, false);
        const QString feld = QString::fromLatin1(c.feld);
        if (feld == QStringLiteral("datum")) h.datum = c.wert;
        if (feld == QStringLiteral("geschlecht")) h.geschlecht = c.wert;
        if (feld == QStringLiteral("aeltester")) h.aeltester = c.wert;
        if (feld == QStringLiteral("minimalZeit")) h.minimalZeit = c.wert;
        if (feld == QStringLiteral("wkNrAlpha")) h.wkNrAlpha = c.wert;
        WkTitelSatz r = wk;
        EXPECT_FALSE(satzAusFormular(h, 3, false, false, r).isEmpty()) << c.feld;
        EXPECT_EQ(recordBytes(r), recordBytes(wk)) << c.feld;
    }
}

TEST(Formular, OpenWaterLimitsWithoutHourLetterReadAsZeroHours) {
    struct Fall {
        const char* gespeichert;
        const char* stundenform;
        const char* anzeige;
    } faelle[] = {{" 0:00,00", "@0000,00", " 0:00:00,00"},   {" 5:12,34", "@0512,34", " 0:05:12,34"},
                  {"75:00,10", "A1500,10", " 1:15:00,10"},   {"  :  ,  ", "@0000,00", " 0:00:00,00"},
                  {"@00,00", "@0000,00", " 0:00:00,00"},     {"E12,34", "@0512,34", " 0:05:12,34"},
                  {"A0512,34", "A0512,34", " 1:05:12,34"},  {"B3000,00", "B3000,00", " 2:30:00,00"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(freiwasserZeitgrenze(QString::fromLatin1(f.gespeichert)), QLatin1String(f.stundenform)) << f.gespeichert;
        EXPECT_EQ(zeitAnzeige(QString::fromLatin1(f.gespeichert), true), QLatin1String(f.anzeige)) << f.gespeichert;
        // What the set-up shows it stores again unchanged.
        EXPECT_EQ(zeitFeldText(QLatin1String(f.anzeige), true), QLatin1String(f.stundenform)) << f.gespeichert;
    }
    // Pool meets keep the minute form.
    EXPECT_EQ(zeitAnzeige(QStringLiteral(" 0:00,00"), false), QStringLiteral(" 0:00,00"));

    // A new event of the template record (limits " 0:00,00") gets plausible limits,
    // in open water in the hour form; limits the template sets are kept.
    WkTitelSatz vorlage;
    vorlage.minimalZeit.set(QStringLiteral(" 0:00,00"));
    vorlage.maximalZeit.set(QStringLiteral(" 0:00,00"));
    EXPECT_EQ(leererWettkampf(vorlage, 1, true).minimalZeit.text(), QStringLiteral("@0010,00"));
    EXPECT_EQ(leererWettkampf(vorlage, 1, true).maximalZeit.text(), QStringLiteral("@5959,98"));
    EXPECT_EQ(leererWettkampf(vorlage, 1, false).minimalZeit.text(), QStringLiteral(" 0:10,00"));
    EXPECT_EQ(leererWettkampf(vorlage, 1, false).maximalZeit.text(), QStringLiteral("59:59,98"));
    vorlage.minimalZeit.set(QStringLiteral(" 0:20,00"));
    vorlage.maximalZeit.set(QStringLiteral(" 5:00,00"));
    EXPECT_EQ(leererWettkampf(vorlage, 1, false).minimalZeit.text(), QStringLiteral(" 0:20,00"));
    EXPECT_EQ(leererWettkampf(vorlage, 1, false).maximalZeit.text(), QStringLiteral(" 5:00,00"));
}

TEST(Formular, ChecksAgainstOtherEvents) {
    std::vector<Wertungskonservensatz> konserven(2);
    konserven[1].Einzelwertung = true;
    std::vector<WkTitelSatz> alle(3);
    for (int i = 1; i <= 2; ++i) {
        alle[size_t(i)] = mitKategorien({0});
        alle[size_t(i)].WkNrAlpha.set(QString::number(i));
    }
    WkTitelSatz wk = alle[2];
    EXPECT_EQ(pruefeWettkampf(alle, 2, wk, konserven), QString());

    wk.WkNrAlpha.set(QStringLiteral(" 1"));
    EXPECT_TRUE(pruefeWettkampf(alle, 2, wk, konserven).contains(QStringLiteral("bereits")));
    wk.WkNrAlpha.set(QStringLiteral("2"));

    WkTitelSatz ohne = wk;
    ohne.Wertung[0].KonservenNr = -1;
    EXPECT_TRUE(pruefeWettkampf(alle, 2, ohne, konserven).startsWith(QStringLiteral("Fehler bei \" Wertung \" !")));

    WkTitelSatz vorlauf = wk;
    vorlauf.VorlaufVonWk = 3;
    EXPECT_FALSE(pruefeWettkampf(alle, 2, vorlauf, konserven).isEmpty());
    vorlauf.VorlaufVonWk = 1;
    EXPECT_EQ(pruefeWettkampf(alle, 2, vorlauf, konserven), QString());

    WkTitelSatz staffel = wk;
    staffel.Staffelteilnehmer = 4;
    EXPECT_EQ(pruefeWettkampf(alle, 2, staffel, konserven), QString());
    staffel.Wertung[0].KonservenNr = 1;
    EXPECT_TRUE(pruefeWettkampf(alle, 2, staffel, konserven).contains(QStringLiteral("Jahrgangswertungen")));
}

// The meet files with one record per event, written by several stations at once:
// each grows once per event under its lock and every station's record stays.
TEST(Wettkampfdateien, StationsTogetherGrowThePerEventFilesOnce) {
    ScriptedMessages msgs;
    test::MeetBuilder b;
    for (int i = 1; i <= 20; ++i) b.addEvent({.alpha = QString::number(i)});
    Meet& m = b.meet();

    // Split distances of events set up on four stations (ZZeiten.dat).
    m.zZeitenDatei().replaceAll({Zwischenzeitensatz{}});
    constexpr int kBis = 200;
    const auto codes = test::inKindprozessen(4, [&](int station) {
        for (int e = 1; e <= kBis; ++e) {
            if (e % 4 != station) continue;
            Zwischenzeitensatz z{};
            z.Strecke[30] = int16_t(e);
            setzeZwischenzeitenNeuerWettkampf(m, e, z);
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto zz = m.zZeitenDatei().readAll();
    EXPECT_EQ(zz.size(), size_t(kBis + 1));
    for (int e = 1; e <= kBis && e < int(zz.size()); ++e) EXPECT_EQ(int(zz[size_t(e)].Strecke[30]), e) << e;

    // The protocol marks grown to the events at the opening of several stations.
    const int fehl = test::fehlrundenInKindprozessen(
        10, 4, [&] { m.prSperreDatei().replaceAll({U8(0)}); }, [&] { ExtendProtocolLockFile(m); return 0; },
        [&] { return m.prSperreDatei().count() == m.wkTitelDatei().count(); });
    EXPECT_EQ(fehl, 0);
}

// The event set-up shows an event's split distances; another station saves a distance
// of the same event meanwhile. Only the distances this user changed are written over
// the record as shown: the other station's stays; the same distance changed at both
// refuses the save (nothing written).
TEST(Wettkampfdateien, SplitDistancesAnotherStationSavedWhileShownStay) {
    for (const int andere : {1, 0}) {
        SCOPED_TRACE(andere);
        ScriptedMessages msgs;
        test::MeetBuilder b;
        const int wk = b.addEvent({.alpha = QStringLiteral("1")});
        Meet& m = b.meet();
        Zwischenzeitensatz z{};
        z.Strecke[30] = int16_t(200);
        setzeZwischenzeitenNeuerWettkampf(m, wk, z);
        Zwischenzeitensatz gelesen = m.zZeitenDatei().read(wk);
        ASSERT_EQ(test::inKindprozessen(1, [&] {
                      Zwischenzeitensatz s = m.zZeitenDatei().read(wk);
                      s.Strecke[size_t(andere)] = int16_t(100);
                      m.zZeitenDatei().write(wk, s);
                      return 0;
                  }),
                  std::vector<int>{0});
        Zwischenzeitensatz neu = gelesen;
        neu.Strecke[0] = int16_t(50);
        const Rueckschrieb r = schreibeZwischenzeiten(m, wk, gelesen, neu);
        const Zwischenzeitensatz jetzt = m.zZeitenDatei().read(wk);
        if (andere == 0) {
            EXPECT_EQ(r, Rueckschrieb::Abgewiesen);
            EXPECT_EQ(int(jetzt.Strecke[0]), 100);
        } else {
            EXPECT_EQ(r, Rueckschrieb::Uebertragen);
            EXPECT_EQ(int(jetzt.Strecke[0]), 50);
            EXPECT_EQ(int(jetzt.Strecke[1]), 100);
            EXPECT_EQ(int(jetzt.Strecke[30]), 200);
        }
    }
}
