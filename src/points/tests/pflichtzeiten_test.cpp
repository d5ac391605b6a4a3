// ENM overview cells and store, the LENEX proof answer, disqualification from
// final times and the handicap overview.
#include "points/disquauswk.h"
#include "points/handicapuebersicht.h"
#include "points/lenexenm.h"
#include "points/pflichtzeitenuebersicht.h"
#include "points/punktewertung.h"

#include "entries/meldungsliste.h"
#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tlenexenmdatei.h"
#include "widgettest.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

// Two ENM categories "2008-2010" (template t) in two events, and one in a third
// event of another label.
struct EnmMeet {
    MeetBuilder b;
    int club = 0, anna = 0, berta = 0;
    int tJg = 0, tOffen = 0;
    int wk1 = 0, wk2 = 0, wk3 = 0;
    int e1 = 0, e2 = 0, e3 = 0;
    EnmMeet() {
        club = b.addClub("SV Nord", "Nord");
        anna = b.addSwimmer(club, "Berg", "Anna", "2009", 'W');
        berta = b.addSwimmer(club, "Alt", "Berta", "1990", 'W');
        tJg = b.addTemplate([](Wertungskonservensatz& k) {
            k.Serientitel = true;
            k.alt.set("2008");
            k.jung.set("2010");
            k.ENM = true;
        });
        tOffen = b.addTemplate([](Wertungskonservensatz& k) {
            k.Serientitel = false;
            k.Gruppentitel.set("offen");
            k.ENM = true;
        });
        wk1 = b.addEvent({.name = " 100 m Brust"});
        wk2 = b.addEvent({.name = " 200 m Brust"});
        wk3 = b.addEvent({.name = " 50 m Brust"});
        const auto regel = [](WkWertung& w) {
            w.ENMZeit.set(" 1:05,00");
            w.ENMErreichen = false;
            w.ENMPlatz = 3;
        };
        // Two categories of one label: the overview shows and stores them as one.
        b.setCategory(wk1, 1, tJg, regel);
        b.setCategory(wk1, 2, tJg, regel);
        b.setCategory(wk2, 1, tJg);
        b.setCategory(wk3, 1, tOffen, [](WkWertung& w) {
            w.ENMZeit.set("File 2");
            w.ENMErreichen = true;
        });
        e1 = b.addEntry(wk1, anna, " 1:10,00");
        e2 = b.addEntry(wk1, berta, " 1:20,00");
        e3 = b.addEntry(wk2, anna, " 2:30,00");
    }
    Meet& m() { return b.meet(); }
};

} // namespace

TEST(Pflichtzeitenuebersicht, CellTextsOfARule) {
    EnmMeet t;
    Pflichtzeitenuebersicht u(t.m());
    u.lade();
    ASSERT_EQ(u.raster.labels(), (QStringList{"2008-2010", "offen"}));
    EXPECT_EQ(u.raster.zelle(0, 0, 0), "< 1:05,00  ab 3.");
    EXPECT_EQ(u.raster.zelle(0, 2, 1), " [2]      ab 1.");
    EXPECT_EQ(u.raster.zelle(0, 2, 0), kKeineZelle);

    ENMRegel r;
    r.jgBegrenzung = true;
    const struct { const char* alt; const char* jung; const char* text; } jg[] = {
        {"u.ä.", "u.j.", " alle Jahrgänge"}, {"u.ä.", "2010", " 2010 u.ä."}, {"2008", "u.j.", " 2008 u.j."},
        {"2008", "2010", " 2008-2010"}};
    for (const auto& j : jg) {
        r.aeltester = QString::fromUtf8(j.alt);
        r.juengster = QString::fromUtf8(j.jung);
        EXPECT_EQ(u.zelltext(Pflichtzeitenuebersicht::Jahrgang, r), QString::fromUtf8(j.text));
    }
    r.jgBegrenzung = false;
    EXPECT_EQ(u.zelltext(Pflichtzeitenuebersicht::Jahrgang, r), " nein ");
    r.ohnePlatz = r.ohneENM = true;
    EXPECT_EQ(u.zelltext(Pflichtzeitenuebersicht::Extras, r), "¬Platz ¬ENM");
    r.disqu = true;
    EXPECT_EQ(u.zelltext(Pflichtzeitenuebersicht::Disqu, r), " ja / nein ");
    // Pool meet: no time-limit part.
    EXPECT_EQ(u.zelltext(Pflichtzeitenuebersicht::Abbrueche, r), " nein ");
}

TEST(Pflichtzeitenuebersicht, AssignmentsKeepFileRulesFreeOfYearLimitsAndStoreClears) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    t.b.changeEntry(t.wk1, t.e1, [](Meldesatz& e) {
        e.Wertung[0].ENM = 1;
        e.Wertung[1].Nachweis = 1;
        e.Wertung[0].Platz = 4;
    });
    const QByteArray wk2Vorher = recordBytes(m.wkTitelDatei().read(t.wk2));

    Pflichtzeitenuebersicht u(m);
    u.lade();
    // A year limit over both columns: the file rule of row 3 gets " nein " and one message.
    ENMRegel grenze;
    grenze.jgBegrenzung = true;
    grenze.aeltester = "2009";
    grenze.juengster = "2010";
    EXPECT_EQ(u.zuweisen(Pflichtzeitenuebersicht::Jahrgang, {0, 0, 2, 1}, grenze), 3);
    EXPECT_EQ(u.raster.zelle(1, 0, 0), " 2009-2010");
    EXPECT_EQ(u.raster.zelle(1, 2, 1), " nein ");
    int meldungen = 0;
    for (const auto& s : msgs.shown) meldungen += s.text.contains("ENM-Jahrgangs-Begrenzungen") ? 1 : 0;
    EXPECT_EQ(meldungen, 1);
    // A file rule resets the year limit of its cells.
    ENMRegel datei;
    datei.ausDatei = true;
    datei.datei = 4;
    u.zuweisen(Pflichtzeitenuebersicht::Zeit, {1, 0, 1, 0}, datei);
    EXPECT_EQ(u.raster.zelle(1, 1, 0), " nein ");
    // Exactly open both ends is no limit.
    ENMRegel offen;
    offen.jgBegrenzung = true;
    u.zuweisen(Pflichtzeitenuebersicht::Jahrgang, {2, 1, 2, 1}, offen);
    EXPECT_EQ(u.raster.zelle(1, 2, 1), " nein ");

    EXPECT_EQ(u.speichere(), 3);
    const WkTitelSatz g1 = m.wkTitelDatei().read(t.wk1);
    for (int k : {1, 2}) {
        EXPECT_TRUE(g1.wertung(k).ENMBegrenzung) << k; // both categories of one label share the cell
        EXPECT_EQ(g1.wertung(k).ENMAlt.text(), "2009");
        EXPECT_FALSE(g1.wertung(k).ENMbeiUeberschreitung);
    }
    EXPECT_FALSE(g1.wertung(1).ENMErreichen);
    EXPECT_EQ(g1.wertung(1).ENMZeit.text(), " 1:05,00");
    const WkTitelSatz g2 = m.wkTitelDatei().read(t.wk2);
    EXPECT_EQ(g2.wertung(1).ENMZeit.text(), "File 4");
    EXPECT_FALSE(g2.wertung(1).ENMBegrenzung);
    EXPECT_NE(recordBytes(g2), wk2Vorher);
    const Meldesatz e = m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1);
    EXPECT_EQ(int(e.Wertung[0].ENM), 0);
    EXPECT_EQ(int(e.Wertung[1].Nachweis), 0);
    EXPECT_EQ(int(e.Wertung[0].Platz), 0);
}

namespace {

QByteArray antwort(int athlete, int event, int entry, const char* datum, const char* zeit, int req = 2, int rank = 0) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS><MEET name=\"Kreis\">"
               "<CLUBS><CLUB><ATHLETES><ATHLETE athleteid=\"%1\"><ENTRIES><ENTRY eventid=\"%2\" entryid=\"%3\">"
               "<MEETINFO date=\"%4\" qualificationtime=\"%5\" requirements=\"%6\" ranking=\"%7\"/>"
               "</ENTRY></ENTRIES></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>")
        .arg(athlete)
        .arg(event)
        .arg(entry)
        .arg(QString::fromLatin1(datum), QString::fromLatin1(zeit))
        .arg(req)
        .arg(rank)
        .toUtf8();
}

LenexENMOptionen zeitraum() {
    LenexENMOptionen o;
    o.vonDatum = "2024-01-01";
    o.bisDatum = "2024-06-30";
    return o;
}

} // namespace

TEST(LenexENM, TimeFormAndReading) {
    EXPECT_EQ(lenexENMZeit("00:01:05.30", false), " 1:05,30");
    EXPECT_EQ(lenexENMZeit("00:12:05.30", false), "12:05,30");
    const LenexENMAntwort a = liesLenexENMAntwort(antwort(1, 2, 3, "2024-01-01", "00:01:05.30"));
    EXPECT_TRUE(a.fehler.isEmpty());
    EXPECT_EQ(a.meetName, "Kreis");
    ASSERT_EQ(a.nachweise.size(), 1u);
    EXPECT_EQ(a.nachweise[0].athleteId, 1);
    EXPECT_EQ(a.nachweise[0].eventId, 2);
    EXPECT_EQ(a.nachweise[0].entryId, 3);
    EXPECT_FALSE(liesLenexENMAntwort("<LENEX><MEET name=\"x\"></LENEX>").fehler.isEmpty());
}

TEST(LenexENM, ProofsOfThePeriodMeetTheRule) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    // Required 1:05,00, to be beaten: 1:05,00 itself is no proof; on both period ends.
    const struct { const char* datum; const char* zeit; bool nachweis; } faelle[] = {
        {"2024-01-01", "00:01:04.99", true},
        {"2024-06-30", "00:01:04.99", true},
        {"2023-12-31", "00:01:00.00", false},
        {"2024-03-01", "00:01:05.00", false},
    };
    for (const auto& f : faelle) {
        t.b.changeEntry(t.wk1, t.e1, [](Meldesatz& e) { e.Wertung[0].Nachweis = 0; });
        wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, f.datum, f.zeit)), zeitraum());
        const Meldesatz e = m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1);
        EXPECT_EQ(int(e.Wertung[0].Nachweis), f.nachweis ? 1 : 0) << f.datum << " " << f.zeit;
        EXPECT_EQ(e.Meldezeit.text(), " 1:10,00"); // pure proof check: entry time untouched
    }
    // A swimmer outside the template years proves nothing.
    wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.berta, t.wk1, t.e2, "2024-03-01", "00:00:50.00")), zeitraum());
    EXPECT_EQ(int(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e2).Wertung[0].Nachweis), 0);

    // Overwrite and rejection list.
    LenexENMOptionen o = zeitraum();
    o.meldezeitenUeberschreiben = true;
    o.meldungenAbweisen = true;
    o.alleRequirements = true;
    o.rankingGrenze = 5;
    t.b.setClubDetails(t.club, "DSV", "Schwimmverein Nord");
    wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:04.00", 2, 7)), o);
    EXPECT_EQ(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1).Meldezeit.text(), " 1:04,00");
    const auto fehler = rankingFehlerDatei(m).readAll();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_TRUE(fehler[0].text().trimmed().endsWith(";7;5")) << fehler[0].text().toStdString();
    EXPECT_TRUE(fehler[0].text().startsWith("Schwimmverein Nord;")) << fehler[0].text().toStdString();
}

// An error text stands last in its line of 170 characters in Ranking.Err: one that does
// not fit whole behind the entry's fields ends the run before anything is written; one
// that fits is read back whole.
TEST(LenexENM, AnErrorTextIsStoredWholeOrTheRunEnds) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    t.b.setClubDetails(t.club, "DSV", "Schwimmverein Nord");
    LenexENMOptionen o = zeitraum();
    o.meldezeitenUeberschreiben = true;
    o.meldungenAbweisen = true;
    const int platz = 170 - int(QStringLiteral("Schwimmverein Nord;;Berg, Anna;1;100 m Brust;;").size());
    o.fehlertext0 = QString(platz + 1, u'x');
    const QByteArray datei = antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:04.00", 0);
    EXPECT_TRUE(wendeLenexENMAn(m, liesLenexENMAntwort(datei), o).abgebrochen);
    EXPECT_EQ(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1).Meldezeit.text(), " 1:10,00");
    EXPECT_EQ(rankingFehlerDatei(m).count(), 0);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Fehlertext ist zu lang !\n\nBei \"Berg, Anna, WK 1\" nimmt die Liste der "
                                                "abzuweisenden Meldungen höchstens %1 Zeichen des Fehlertextes auf.")
                                     .arg(platz)));
    o.fehlertext0 = QString(platz, u'y');
    EXPECT_FALSE(wendeLenexENMAn(m, liesLenexENMAntwort(datei), o).abgebrochen);
    const auto fehler = rankingFehlerDatei(m).readAll();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(rankingFeld(fehler[0].text(), 7), o.fehlertext0);
}

// The period typed into the dialog, key by key, chooses the proofs: one of 10 January
// falls into 5 to 20 January and is taken.
TEST(LenexENM, ThePeriodTypedInTheDialogChoosesTheProofs) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    QTemporaryDir dir;
    QFile lef(dir.filePath(QStringLiteral("antwort.lef")));
    ASSERT_TRUE(lef.open(QIODevice::WriteOnly));
    lef.write(antwort(t.anna, t.wk1, t.e1, "2024-01-10", "00:01:04.00"));
    lef.close();
    TLenexENMDatei d(m);
    d.setzeDatei(lef.fileName());
    d.show();
    aktiviere(&d);
    for (const auto& [feld, tasten] : {std::pair{d.VonDatum, "05012024"}, std::pair{d.BisDatum, "20012024"}}) {
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClicks(feld, QString::fromLatin1(tasten));
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    EXPECT_EQ(d.BisDatum->angezeigt().toStdString(), "20.01.2024");
    msgs.answer(mrJa);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("SchalterOK")), Qt::LeftButton);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Fehler im Abfragezeitraum")));
    EXPECT_EQ(int(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1).Wertung[0].Nachweis), 1);
}

// Another station saves into the entry while the answer is applied: a field the proofs
// do not touch stays beside the proof mark; an entry time it changed too is not written
// over (the swimmer is named, the proof mark not counted).
TEST(LenexENM, ProofsGoOverTheEntryAsItIsNow) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&)> anderswo;
        bool abgewiesen;
    };
    const Fall faelle[] = {
        {"another field", [](Meldesatz& e) { e.Status = 'D'; e.keinMeldegeld = true; }, false},
        {"the entry time", [](Meldesatz& e) { e.Meldezeit.set(" 1:02,00"); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EnmMeet t;
        ScriptedMessages msgs;
        Meet& m = t.m();
        LenexENMOptionen o = zeitraum();
        o.meldezeitenUeberschreiben = true;
        bool einmal = false;
        const LenexENMErgebnis r = wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:04.00")),
                                                   o, [&](int, int) {
                                                       if (einmal) return;
                                                       einmal = true;
                                                       t.b.changeEntry(t.wk1, t.e1, f.anderswo);
                                                   });
        const Meldesatz e = m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1);
        if (f.abgewiesen) {
            EXPECT_EQ(e.Meldezeit.text(), " 1:02,00");
            EXPECT_EQ(int(e.Wertung[0].Nachweis), 0);
            EXPECT_EQ(r.nachweiseGesetzt, 0);
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:")));
        } else {
            EXPECT_EQ(char(e.Status), 'D');
            EXPECT_TRUE(bool(e.keinMeldegeld));
            EXPECT_EQ(int(e.Wertung[0].Nachweis), 1);
            EXPECT_EQ(e.Meldezeit.text(), " 1:04,00");
            EXPECT_GT(r.nachweiseGesetzt, 0);
            EXPECT_FALSE(msgs.anyContains(QStringLiteral("Nicht gespeichert:")));
        }
    }
}

TEST(LenexENM, OnlyAValidTimeProvesAndTheRestIsNamed) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    LenexENMOptionen o = zeitraum();
    o.meldezeitenUeberschreiben = true;
    // No time, "NT", empty, zero and (in a pool meet) an hour the time fields cannot
    // hold: no proof mark, the entry time stays, the closing message names the swim.
    const char* const keineZeiten[] = {"NT", "", "00:00:00.00", "1:04,00", "01:00:50.00"};
    for (const char* z : keineZeiten) {
        SCOPED_TRACE(z);
        msgs.shown.clear();
        const LenexENMErgebnis r = wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", z)), o);
        const Meldesatz e = m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1);
        EXPECT_EQ(int(e.Wertung[0].Nachweis), 0);
        EXPECT_EQ(e.Meldezeit.text(), " 1:10,00");
        EXPECT_EQ(r.ohneZeit, 1);
        EXPECT_FALSE(msgs.anyContains("erfolgreich"));
        EXPECT_TRUE(msgs.anyContains("1 Nachweise ohne gültige Zeit wurden nicht übernommen"));
        EXPECT_TRUE(msgs.anyContains("Berg, Anna, WK"));
    }
    // A missing qualificationtime attribute.
    QByteArray ohne = antwort(t.anna, t.wk1, t.e1, "2024-03-01", "x");
    ohne.replace("qualificationtime=\"x\" ", "");
    EXPECT_EQ(wendeLenexENMAn(m, liesLenexENMAntwort(ohne), o).ohneZeit, 1);
    EXPECT_EQ(int(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1).Wertung[0].Nachweis), 0);
}

// A category that takes its required time from a file proves nothing where the file
// has no row for the swimmer (or cannot be found): the proof is named, never taken.
TEST(LenexENM, AFileWithoutAFittingRowProvesNothing) {
    for (const bool mitDatei : {true, false}) {
        SCOPED_TRACE(mitDatei);
        EnmMeet t;
        ScriptedMessages msgs;
        Meet& m = t.m();
        if (mitDatei) {
            QDir().mkpath(t.b.meetFolder() + "Pflichtzeiten");
            QFile f(t.b.meetFolder() + "Pflichtzeiten/Datei_2.csv");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("ZZZ;X;0;0; 0:20,00;\r\n");
            f.close();
            Pfadsatz p;
            p = QStringLiteral(":\\VERAN\\TESTMEET\\Pflichtzeiten\\Datei_2.csv");
            m.enmZeitenDatei().write(1, p);
        }
        const int e = t.b.addEntry(t.wk3, t.anna, " 0:40,00");
        const LenexENMErgebnis r =
            wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.anna, t.wk3, e, "2024-03-01", "00:00:35.00")), zeitraum());
        EXPECT_EQ(int(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk3)).read(e).Wertung[0].Nachweis), 0);
        EXPECT_EQ(r.nachweiseGesetzt, 0);
        EXPECT_EQ(r.ohnePflichtzeit, 1);
        EXPECT_FALSE(msgs.anyContains("erfolgreich"));
        EXPECT_TRUE(msgs.anyContains("keine Pflichtzeit in der Pflichtzeiten-Datei"));
        EXPECT_TRUE(msgs.anyContains("Berg, Anna, WK"));
    }
}

TEST(LenexENM, AMismatchWritesNothing) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    const QByteArray vorher = m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).readRangeRaw(0, 100);
    // A good proof first, then a bad one: nothing of the answer is written.
    const struct { int athlete, event, entry; const char* meldung; } faelle[] = {
        {0, 1, 0, "zu hoher Melde"},   // entry 0 is the template of new entries
        {0, 1, 99, "zu hoher Melde"},
        {0, 9, 1, "lfd. WK-Nr. 9"},    // event beyond the meet
        {99, 1, 1, "Namen-Datensatz"},
        {-1, 1, 1, "statt"},           // another swimmer's entry
    };
    for (const auto& f : faelle) {
        msgs.shown.clear();
        LenexENMAntwort a = liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:00.00"));
        LenexENMNachweis n = a.nachweise[0];
        n.athleteId = f.athlete == 0 ? t.anna : f.athlete == -1 ? t.berta : f.athlete;
        n.eventId = f.event == 1 ? t.wk1 : f.event;
        n.entryId = f.entry == 1 ? t.e1 : f.entry;
        a.nachweise.push_back(n);
        const LenexENMErgebnis r = wendeLenexENMAn(m, a, zeitraum());
        EXPECT_TRUE(r.abgebrochen) << f.meldung;
        EXPECT_TRUE(msgs.anyContains(QString::fromUtf8(f.meldung))) << f.meldung;
        EXPECT_TRUE(msgs.anyContains("abgebrochen"));
        EXPECT_EQ(m.file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).readRangeRaw(0, 100), vorher) << f.meldung;
    }
    // An event outside the chosen range is ignored without a message.
    LenexENMOptionen o = zeitraum();
    o.vonWk = o.bisWk = t.wk2;
    msgs.shown.clear();
    EXPECT_FALSE(wendeLenexENMAn(m, liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:00.00")), o)
                     .abgebrochen);
}

TEST(DisquAusWk, ConditionsAndWrites) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "Nord");
    const int a = b.addSwimmer(club, "A", "A", "2009", 'W');
    const int c = b.addSwimmer(club, "C", "C", "2009", 'W');
    const int x = b.addSwimmer(club, "X", "X", "2009", 'W');
    const int wkE = b.addEvent({.name = " 100 m Brust"});
    const int wkV = b.addEvent({.name = " 200 m Brust"});
    const int eA = b.addEntry(wkE, a), eC = b.addEntry(wkE, c), eX = b.addEntry(wkE, x);
    const int vA = b.addEntry(wkV, a), vC = b.addEntry(wkV, c), vX = b.addEntry(wkV, x);
    b.setResult(wkE, eA, 'A', " 1:00,00"); // exactly half of 2:00,00
    b.setResult(wkE, eC, 'A', " 1:00,01");
    b.setResult(wkE, eX, 'A', " 0:30,00");
    b.setResult(wkV, vA, 'A', " 2:00,00");
    b.setResult(wkV, vC, 'A', " 2:00,00");
    b.setResult(wkV, vX, 'N'); // never swam: no final time, skipped
    (void)vX;
    Meet& m = b.meet();

    // Percentage table over E = D: margin included, slower variant too.
    const struct { bool erste; const char* pct; int anzahl; } faelle[] = {{true, "50", 1}, {false, "50", 0}, {true, "49", 2}};
    for (const auto& f : faelle) {
        for (int e : {eA, eC, eX}) b.changeEntry(wkE, e, [](Meldesatz& s) { s.Status = 'A'; });
        b.setResult(wkE, eA, 'A', " 1:00,00");
        b.setResult(wkE, eC, 'A', " 1:00,01");
        b.setResult(wkE, eX, 'A', " 0:30,00");
        DisquOptionen o;
        o.wkD = o.wkE = wkE;
        o.wkV = wkV;
        o.ersteRichtung = f.erste;
        o.prozentText = f.pct;
        EXPECT_EQ(DisqualifiziereAusWk(m, o), f.anzahl) << f.pct << f.erste;
    }
    // Value form and the text line: " schneller" by at least 60 s.
    for (int e : {eA, eC}) b.setResult(wkE, e, 'A', e == eA ? " 1:00,00" : " 1:00,01");
    DisquOptionen o;
    o.wkD = o.wkE = wkE;
    o.wkV = wkV;
    o.prozent = false;
    o.wert = " 1:00,00";
    o.text = "Zeitgrenze";
    EXPECT_EQ(DisqualifiziereAusWk(m, o), 1);
    const Meldesatz d = m.file<Meldesatz>(Meet::eventFileName("Meldung.", wkE)).read(eA);
    EXPECT_EQ(char(d.Status), 'D');
    EXPECT_EQ(d.Endzeit.text(), " 0:00,00");
    ASSERT_GT(int(d.TextAngaben), 0);
    EXPECT_EQ(m.file<Meldetextsatz>(Meet::eventFileName("Meldtext.", wkE)).read(d.TextAngaben).Zeile[0].text(), "Zeitgrenze");
    EXPECT_EQ(char(m.file<Meldesatz>(Meet::eventFileName("Meldung.", wkE)).read(eX).Status), 'A');
}

// Another station saves into the entry of D between the run's read and its write:
// a field the run leaves alone stays beside the disqualification; where both changed
// the same field, or another swimmer holds the place now, the run writes nothing
// there, does not count it, and says so.
TEST(DisquAusWk, WritesOnlyOverTheEntryAsRead) {
    const std::vector<Fremdaenderung> faelle = {
        {"proof and fee waiver", nachweisUndMeldegeldfrei, false},
        {"final time corrected meanwhile", endzeitKorrigiert, true},
        {"another swimmer in the place", andererSchwimmer, true},
    };
    for (const Fremdaenderung& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        MeetBuilder b;
        const int club = b.addClub("SV Nord", "Nord");
        const int a = b.addSwimmer(club, "A", "A", "2009", 'W');
        b.addSwimmer(club, "B", "B", "2009", 'W');
        const int wkD = b.addEvent({.name = " 100 m Brust"});
        const int wkV = b.addEvent({.name = " 200 m Brust"});
        const int e = b.addEntry(wkD, a);
        b.setResult(wkD, e, 'A', " 1:00,00");
        b.setResult(wkV, b.addEntry(wkV, a), 'A', " 2:30,00");
        const auto datei = b.meet().file<Meldesatz>(Meet::eventFileName("Meldung.", wkD));
        Meldesatz erwartet;
        DisquOptionen o;
        o.wkD = o.wkE = wkD;
        o.wkV = wkV;
        o.nachDemLesen = [&](int n) {
            Meldesatz x = datei.read(n);
            f.andererPlatz(x);
            datei.write(n, x);
            erwartet = x;
        };
        EXPECT_EQ(DisqualifiziereAusWk(b.meet(), o), f.abgewiesen ? 0 : 1);
        const Meldesatz jetzt = datei.read(e);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(char(jetzt.Status), 'D');
        EXPECT_EQ(jetzt.Endzeit.text(), " 0:00,00");
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
        EXPECT_TRUE(bool(jetzt.keinMeldegeld));
        EXPECT_TRUE(msgs.shown.empty());
    }
}

TEST(DisquAusWk, CategoryListsOverlapAndYearFit) {
    MeetBuilder b;
    const int t1 = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set("2008");
        k.jung.set("2010");
        k.PunkteDruck = true;
    });
    const int t2 = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set("u.ä.");
        k.jung.set("u.j.");
        k.PunkteDruck = true;
    });
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, t1);
    b.setCategory(wk, 3, t2);
    auto l = disquKategorien(b.meet(), wk, true);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].slot, 3); // keeps its slot number across the gap
    EXPECT_TRUE(l[0].zeile.startsWith("2008 - 2010\t"));
    EXPECT_TRUE(l[1].zeile.startsWith("alle Jahrgänge\t"));
    EXPECT_TRUE(disquUeberschneidung(l));
    disquVorauswahl(l, true);
    EXPECT_FALSE(l[0].ausgewaehlt);
    EXPECT_TRUE(JahrgangPasst("2009", l[0]));
    EXPECT_FALSE(JahrgangPasst("2011", l[0]));
    EXPECT_TRUE(JahrgangPasst("abc", l[1])); // 2101 lies in the open category
}

TEST(HandicapUebersicht, ModesListAndAssign) {
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "Nord");
    const int anna = b.addSwimmer(club, "Berg", "Anna", "2009", 'W');
    const int bert = b.addSwimmer(club, "Adler", "Bert", "2011", 'M');
    const int rel = b.addSwimmer(club, "SV Nord", "", "", 'S');
    const int oth = b.addSwimmer(club, "Xaver", "Y", "2000", '.');
    (void)oth;
    Meet& m = b.meet();
    // Schaden.Kla with 10 classes grows to 76.
    std::vector<Klassensatz> zehn(10);
    for (int i = 0; i < 10; ++i) zehn[size_t(i)].setPadded(QStringLiteral("Klasse %1").arg(i));
    m.schadenDatei().replaceAll(zehn);

    HandicapUebersicht h(m, 'H');
    const QStringList klassen = h.werte();
    EXPECT_EQ(m.schadenDatei().count(), 76);
    EXPECT_EQ(m.schadenDatei().read(75).text().trimmed(), "???");
    h.nummer = 3;
    QStringList l = h.listeVerein(club);
    ASSERT_EQ(l.size(), 3); // the '.' record is never listed
    EXPECT_TRUE(l[0].startsWith("\tAdler\tBert\t2011\t"));
    h.staffel = false;
    EXPECT_EQ(h.listeVerein(club).size(), 2);
    const QByteArray vorher = m.namenDatei().readRangeRaw(0, 10);
    EXPECT_EQ(h.zuweisen({anna, bert}, klassen.at(5)), 2);
    const QByteArray nachher = m.namenDatei().readRangeRaw(0, 10);
    for (int i = 0; i < nachher.size(); ++i) {
        const int satz = i / 131, off = i % 131;
        const bool erwartet = (satz == anna || satz == bert) && off == 100;
        EXPECT_EQ(nachher[i] != vorher[i], erwartet) << satz << " " << off;
    }
    EXPECT_TRUE(h.listeVerein(club)[1].contains(klassen.at(5)));
    // Year order, then descending.
    h.sortierung = 2;
    EXPECT_TRUE(h.listeVerein(club)[0].contains("Berg"));
    h.sortierung = 3;
    EXPECT_TRUE(h.listeVerein(club)[0].contains("Adler"));
    EXPECT_EQ(HandicapUebersicht::satzAusZeile(h.listeVerein(club)[0]), bert);

    // Trainer: the first empty record from 1 on.
    std::vector<Trainersatz> tr(3);
    tr[1].set("SCHMIDT");
    m.trainerDatei().replaceAll(tr);
    HandicapUebersicht t(m, 'T');
    t.werte();
    t.zuweisen({anna}, "MÜLLER");
    EXPECT_EQ(m.trainerDatei().read(2).text(), "MÜLLER");
    EXPECT_EQ(int(m.namen2Datei().read(anna).TrainerNr), 2);
    t.zuweisen({anna}, "SCHMIDT");
    EXPECT_EQ(int(m.namen2Datei().read(anna).TrainerNr), 1);

    // Ranking key 2 and the anonymisation wish.
    HandicapUebersicht r(m, 'R');
    r.nummer = 2;
    r.zuweisen({bert}, "ja");
    EXPECT_TRUE(m.namenDatei().read(bert).RangCup[1]);
    EXPECT_FALSE(m.namenDatei().read(bert).RangCup[0]);
    EXPECT_TRUE(r.listeVerein(club)[0].contains("\tja\t"));
    HandicapUebersicht a(m, 'A');
    a.werte();
    a.zuweisen({rel}, "ja");
    EXPECT_TRUE(m.namen2Datei().read(rel).Anonym);
    EXPECT_FALSE(m.namen2Datei().read(anna).Anonym);
}

TEST(HandicapUebersicht, HeatsAndEntryList) {
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "Nord");
    const int wk = b.addEvent({.bahnen = 2});
    std::vector<int> personen;
    for (int i = 0; i < 6; ++i) {
        const int p = b.addSwimmer(club, QStringLiteral("N%1").arg(i), "V", "2009", 'W');
        const int e = b.addEntry(wk, p, i == 0 ? " 0:00,00" : " 1:05,30");
        // 11 heats' worth of lanes is too many; heats 1, 2 and 10 only.
        (void)e;
        personen.push_back(p);
    }
    Meet& m = b.meet();
    std::vector<IndexSatz> liste{IndexSatz(0)};
    for (int e = 1; e <= 6; ++e) liste.push_back(IndexSatz(uint16_t(e)));
    m.eventFile<IndexSatz>("Meldlist.", wk).replaceAll(liste);
    b.setLane(wk, 1, 1, 1);
    b.setLane(wk, 2, 1, 2);
    b.setLane(wk, 10, 2, 3);
    HandicapUebersicht h(m, 'L');
    const QStringList laeufe = h.laufEintraege(wk);
    ASSERT_EQ(laeufe.size(), 10);
    EXPECT_EQ(laeufe[0], "  1");
    const QStringList l = h.listeLaeufe(wk, 1, 10);
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].startsWith("\t 1  /  1\t"));
    EXPECT_TRUE(l[1].startsWith("\t 10  /  2\t")); // heat numbers compare as text
    // A final: the last heats are named by letters.
    m.eventFile<IndexSatz>("Meldeerg.", wk).write(0, IndexSatz(1));
    EXPECT_EQ(h.laufEintraege(wk).last(), "  A");
    EXPECT_EQ(h.laufEintraege(wk).first(), "  J");

    HandicapUebersicht ml(m, 'M');
    const QStringList ml1 = ml.listeMeldungen(wk);
    ASSERT_EQ(ml1.size(), 6);
    EXPECT_TRUE(ml1[0].startsWith("\t 1:05,30\t") || ml1.last().startsWith("\t __:__,__\t"));
    bool leer = false;
    for (const QString& z : ml1) leer = leer || z.startsWith("\t __:__,__\t");
    EXPECT_TRUE(leer);
}

// A swimmer, club or entry beyond its file (a file cut short, a stale link) ends the
// proof answer, the disqualification and the handicap lists with that file's error:
// no decision on a blank record, nothing half written, no lane left out.
TEST(LenexENM, RecordBeyondItsFileIsTheFilesError) {
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void(EnmMeet&)> lauf;
    };
    const std::vector<Fall> faelle{
        {"club of a rejected entry", "Vereine.Dat",
         [](EnmMeet& t) {
             Namensatz n = t.m().namenDatei().read(t.anna);
             n.Verein = 900;
             t.m().namenDatei().write(t.anna, n);
             LenexENMOptionen o = zeitraum();
             o.meldezeitenUeberschreiben = true;
             o.meldungenAbweisen = true;
             o.alleRequirements = true;
             wendeLenexENMAn(t.m(), liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:04.00", 2, 7)), o);
         }},
        {"swimmer of the proof's entry", "Namen.DAT",
         [](EnmMeet& t) {
             t.b.changeEntry(t.wk1, t.e1, [](Meldesatz& e) { e.Name = 4000; });
             wendeLenexENMAn(t.m(), liesLenexENMAntwort(antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:04.00")), zeitraum());
         }},
        {"swimmer of a disqualification", "Namen.DAT",
         [](EnmMeet& t) {
             t.b.setResult(t.wk1, t.e1, 'A', " 1:00,00");
             t.b.setResult(t.wk1, t.e2, 'A', " 1:00,00");
             t.b.changeEntry(t.wk1, t.e2, [](Meldesatz& e) { e.Name = 4000; });
             DisquOptionen o;
             o.wkD = o.wkE = o.wkV = t.wk1;
             o.prozentText = "0";
             DisqualifiziereAusWk(t.m(), o);
         }},
        {"entry of a lane", "Meldung.001",
         [](EnmMeet& t) {
             t.b.setLane(t.wk1, 1, 1, 4000);
             t.b.setLane(t.wk1, 1, int(t.m().wkTitelDatei().read(t.wk1).Bahnen), 0);
             HandicapUebersicht(t.m(), 'L').listeLaeufe(t.wk1, 1, 1);
         }},
        {"swimmer of a lane", "Namen.DAT",
         [](EnmMeet& t) {
             t.b.setLane(t.wk1, 1, 1, t.e1);
             t.b.setLane(t.wk1, 1, int(t.m().wkTitelDatei().read(t.wk1).Bahnen), 0);
             t.b.changeEntry(t.wk1, t.e1, [](Meldesatz& e) { e.Name = 4000; });
             HandicapUebersicht(t.m(), 'L').listeLaeufe(t.wk1, 1, 1);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EnmMeet t;
        ScriptedMessages msgs;
        try {
            f.lauf(t);
            ADD_FAILURE() << "no error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        }
        if (QString::fromLatin1(f.name).contains("lane")) continue;
        // Only the damage itself changed the entries; nothing of the run was written.
        const auto nachher = t.m().file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).readAll();
        for (const Meldesatz& m : nachher) EXPECT_NE(char(m.Status), 'D');
        EXPECT_NE(t.m().file<Meldesatz>(Meet::eventFileName("Meldung.", t.wk1)).read(t.e1).Meldezeit.text(), " 1:04,00");
        EXPECT_TRUE(!rankingFehlerDatei(t.m()).exists() || rankingFehlerDatei(t.m()).readAll().empty());
    }
}

TEST(Freiwasser, StoredHourFormInProofsAndDisqualification) {
    EXPECT_EQ(lenexENMZeit("01:05:12.30", true), "A0512,30");
    EXPECT_EQ(lenexENMZeit("00:05:12.30", true), "@0512,30");

    ScriptedMessages msgs;
    MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub("SV Nord", "Nord");
    const int a = b.addSwimmer(club, "A", "A", "2009", 'W');
    const int wk = b.addEvent({.name = " 5 km Freiwasser"});
    const int e = b.addEntry(wk, a);
    b.setResult(wk, e, 'A', "A0000,00");
    DisquOptionen o;
    o.wkD = o.wkE = o.wkV = wk;
    o.prozentText = "0"; // E equals V: "schneller by 0 %" holds
    EXPECT_EQ(DisqualifiziereAusWk(b.meet(), o), 1);
    const Meldesatz d = b.meet().file<Meldesatz>(Meet::eventFileName("Meldung.", wk)).read(e);
    EXPECT_EQ(char(d.Status), 'D');
    EXPECT_EQ(d.Endzeit.text(), "@0000,00");
}

// Rejections stored by stations together each keep theirs; emptying the old list
// on request still starts it over.
TEST(LenexENM, RejectionsOfStationsTogetherAllStay) {
    EnmMeet t;
    ScriptedMessages msgs;
    Meet& m = t.m();
    LenexENMOptionen o = zeitraum();
    o.meldungenAbweisen = true;
    o.alleRequirements = true;
    o.rankingGrenze = 5;
    const QByteArray xml = antwort(t.anna, t.wk1, t.e1, "2024-03-01", "00:01:04.00", 2, 7);
    constexpr int kJe = 10;
    const auto codes = inKindprozessen(4, [&] {
        for (int j = 0; j < kJe; ++j) wendeLenexENMAn(m, liesLenexENMAntwort(xml), o);
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    EXPECT_EQ(rankingFehlerDatei(m).readAll().size(), size_t(4 * kJe));
    o.alteFehlerlisteLoeschen = true;
    wendeLenexENMAn(m, liesLenexENMAntwort(xml), o);
    EXPECT_EQ(rankingFehlerDatei(m).readAll().size(), 1u);
}

// Anonymisation wishes set on four stations at once, each for its own swimmers, with
// Namen2.dat shorter than Namen.DAT: it grows once per swimmer under its lock and
// every wish stays.
TEST(HandicapUebersicht, WishesOfStationsTogetherGrowNamen2Once) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"));
    std::vector<int> personen;
    for (int i = 0; i < 120; ++i)
        personen.push_back(b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("A"), QStringLiteral("2010"), 'W'));
    Meet& m = b.meet();
    m.namen2Datei().replaceAll({Namen2Satz{}});
    const auto codes = inKindprozessen(4, [&](int station) {
        HandicapUebersicht h(m, 'A');
        for (size_t i = 0; i < personen.size(); ++i)
            if (int(i) % 4 == station && h.zuweisen({personen[i]}, QStringLiteral("ja")) != 1) return 1;
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto n2 = m.namen2Datei().readAll();
    EXPECT_EQ(n2.size(), size_t(personen.back() + 1));
    for (int p : personen) EXPECT_TRUE(size_t(p) < n2.size() && n2[size_t(p)].Anonym) << p;
}
