#include "protokolltest.h"
#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "punktestand.h"
#include "satzrueckschrieb.h"
#include "schadensduldung.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

const QString kNull = QStringLiteral(" 0:00,00");

} // namespace

TEST(Protokolldruck, SpaltenPlaetzeUndStatusgruppen) {
    Protokollumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("100 m Freistil"), .geschlecht = 'W'});
    // Points printed for this rating.
    Wertungskonservensatz k = u.meet().wertungDatei().read(0);
    k.PunkteDruck = true;
    u.meet().wertungDatei().write(0, k);
    WkTitelSatz t = u.meet().wkTitelDatei().read(wk);
    t.wertung(1).Punktewertung = '1';
    u.meet().wkTitelDatei().write(wk, t);
    const int e1 = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1, 512.4);
    const int e2 = u.eintrag(wk, QStringLiteral("Bauer"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:02,00"), 2);
    const int e3 = u.eintrag(wk, QStringLiteral("Cramer"), QStringLiteral("2011"), 'A', QStringLiteral(" 1:02,00"), 2);
    const int e4 = u.eintrag(wk, QStringLiteral("Dorn"), QStringLiteral("2011"), 'A', QStringLiteral(" 1:02,00"), 2);
    const int e5 = u.eintrag(wk, QStringLiteral("Ernst"), QStringLiteral("2012"), 'A', QStringLiteral(" 1:03,00"), 5, 0, u.sued);
    const int e6 = u.eintrag(wk, QStringLiteral("Fuchs"), QStringLiteral("2012"), 'D', kNull, 0);
    const int e7 = u.eintrag(wk, QStringLiteral("Graf"), QStringLiteral("2012"), 'N', kNull, 0);
    u.protokoll(wk, {e1, e2, e3, e4, e5, e6, e7});
    u.opt.CheckSGSchluessel = false;
    u.opt.CheckVerband = true;
    ASSERT_TRUE(u.drucke(wk, wk));

    const Aufzeichnungselement* eins = u.text(1, QStringLiteral("1."));
    ASSERT_TRUE(eins);
    EXPECT_EQ(eins->x, 170);
    EXPECT_EQ(eins->ausrichtung, Textausrichtung::Rechts);
    const double y1 = eins->y;
    EXPECT_EQ(u.flaeche.zeile(1, y1).left(4), QStringLiteral("1.Ad"));
    EXPECT_EQ(u.alle(QStringLiteral("2.")).size(), 1u);
    ASSERT_EQ(u.alle(QStringLiteral("5.")).size(), 1u);
    EXPECT_EQ(u.alle(QStringLiteral("5."))[0].y, y1 + 4 * 45);
    // Name from 200, club from 1100, association right-aligned at 1700, points at 2160.
    const Aufzeichnungselement* name = u.text(1, QStringLiteral("Adler, Eva"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, 200);
    const Aufzeichnungselement* club = u.text(1, QStringLiteral("Schwimmverein Nord 1920 e.V."));
    ASSERT_TRUE(club);
    EXPECT_EQ(club->x, 1100);
    const Aufzeichnungselement* lsv = u.text(1, QStringLiteral(" 'BAY'"));
    ASSERT_TRUE(lsv);
    EXPECT_EQ(lsv->x, 1700);
    const Aufzeichnungselement* punkte = u.text(1, QStringLiteral("  512"));
    ASSERT_TRUE(punkte);
    EXPECT_EQ(punkte->x, 2160);
    EXPECT_EQ(punkte->ausrichtung, Textausrichtung::Rechts);
    const Aufzeichnungselement* zeit = u.text(1, QStringLiteral(" 1:01,00"));
    ASSERT_TRUE(zeit);
    EXPECT_EQ(zeit->x, 1900);
    EXPECT_EQ(u.text(1, QStringLiteral("(2010)"))->x, 1060);
    // An empty line before the disqualified entry and before the one not started.
    const double yD = u.text(1, QStringLiteral("Fuchs, Eva"))->y;
    EXPECT_EQ(yD, y1 + 6 * 45);
    EXPECT_EQ(u.text(1, QStringLiteral("Graf, Eva"))->y, yD + 3 * 45); // D line, DISQUALIFIZIERT, gap
    EXPECT_TRUE(u.text(1, QStringLiteral("DISQUALIFIZIERT:")));
    EXPECT_EQ(u.text(1, QStringLiteral("nicht am Start"))->x, 1750);
    // The last printed event is remembered for the next opening.
    EXPECT_EQ(protokollLaufwerte().ZuletztGedruckterProtokollWK, wk - 1);
}

TEST(Protokolldruck, BisPlatzUndZwischenzeiten) {
    Protokollumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("200 m Lagen"), .zwischenzeiten = 7});
    const int e1 = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 2:40,00"), 1);
    const int e2 = u.eintrag(wk, QStringLiteral("Bauer"), QStringLiteral("2010"), 'A', QStringLiteral(" 2:50,00"), 0);
    const QStringList splits = {" 0:20,00", " 0:40,00", " 1:00,00", " 1:20,00", " 1:40,00", " 2:00,00", " 2:20,00"};
    u.b.setResult(wk, e1, 'A', QStringLiteral(" 2:40,00"), splits);
    u.protokoll(wk, {e1, e2});
    u.opt.RadioBisEnde = false;
    u.opt.bisNr = 3;
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_FALSE(u.text(1, QStringLiteral("Bauer, Eva"))); // unplaced: not up to place 3
    const double yName = u.text(1, QStringLiteral("Adler, Eva"))->y;
    // Four splits ending at 1725, then three ending at 1550 with the final time at 1900.
    const int xs[] = {1200, 1375, 1550, 1725, 1200, 1375, 1550};
    double yReihe1 = 0, yReihe2 = 0;
    for (int i = 0; i < 7; ++i) {
        const Aufzeichnungselement* s = u.text(1, splits[i]);
        ASSERT_TRUE(s) << i;
        EXPECT_EQ(s->x, xs[i]) << i;
        (i < 4 ? yReihe1 : yReihe2) = s->y;
    }
    EXPECT_EQ(yReihe1, yName + 45 + 35);
    EXPECT_EQ(yReihe2, yReihe1 + 45 + 35);
    const Aufzeichnungselement* ende = u.text(1, QStringLiteral(" 2:40,00"));
    EXPECT_EQ(ende->x, 1900);
    EXPECT_EQ(ende->y, yReihe2);
}

TEST(Protokolldruck, StaffelteilnehmerOhneZwischenzeiten) {
    Protokollumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("4x100 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4});
    const int platzhalter = u.b.addSwimmer(u.nord, QStringLiteral("SV Nord"), QString(), QStringLiteral("2008"), 'W');
    const int e = u.b.addEntry(wk, platzhalter);
    u.b.setResult(wk, e, 'A', QStringLiteral(" 4:20,00"));
    u.setzePlatz(wk, e, 1);
    const char* zeiten[] = {" 1:05,00", " 2:11,00", " 3:15,50", " 4:20,00"};
    for (int leg = 1; leg <= 4; ++leg) {
        const int p = u.b.addSwimmer(u.nord, QStringLiteral("Leg%1").arg(leg), QStringLiteral("Ida"), QStringLiteral("2009"),
                                     leg % 2 ? 'W' : 'M');
        const int nr = u.b.relayMember(wk, e, leg, p);
        const auto f = u.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
        Staffelsatz s = f.read(nr);
        s.Zeiten[0].set(QString::fromLatin1(zeiten[leg - 1]));
        f.write(nr, s);
    }
    u.protokoll(wk, {e});
    u.opt.CheckLapZeiten = true;
    ASSERT_TRUE(u.drucke(wk, wk));
    for (int leg = 1; leg <= 4; ++leg) {
        const Aufzeichnungselement* z = u.text(1, QString::fromLatin1(zeiten[leg - 1]));
        ASSERT_TRUE(z) << leg;
        // The relay's own final time stands at 1900; the members' hand-over at 1725.
        const Aufzeichnungselement* name = u.text(1, QStringLiteral("Leg%1, Ida").arg(leg));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->x, 250);
    }
    EXPECT_EQ(u.alle(QStringLiteral(" 4:20,00")).size(), 2u);
    const Aufzeichnungselement* z2 = u.text(1, QStringLiteral(" 2:11,00"));
    EXPECT_EQ(z2->x, 1725);
    // Leg times in brackets for members 2 to 4, eight units below their line at 1550.
    const Aufzeichnungselement* lap2 = u.text(1, QStringLiteral("(1:06,00)"));
    ASSERT_TRUE(lap2);
    EXPECT_EQ(lap2->x, 1550);
    EXPECT_EQ(lap2->y, z2->y + 8);
    EXPECT_TRUE(u.text(1, QStringLiteral("(1:04,50)")));
    EXPECT_FALSE(u.text(1, QStringLiteral("(1:05,00)")));
    // Mixed relay: each member shows the sex letter.
    EXPECT_TRUE(u.text(1, QStringLiteral(" m")));
}

TEST(Protokolldruck, AbschnittsendeNurUeberDenGelesenenSatz) {
    // While the section end dialog is open Dovrak writes the section's clock time or
    // another station's printout a name; the dialog's OK writes only its own changes.
    struct Fall {
        const char* name;
        std::function<void(AbschnittEndeSatz&)> andere;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"Dovrak writes the end time", [](AbschnittEndeSatz& a) { a.ZeitVeranstaltung.set(QStringLiteral("17:50")); }, false},
        {"another referee", [](AbschnittEndeSatz& a) { a.Schiri[1].set(QStringLiteral("Berg")); }, false},
        {"the same recorder field", [](AbschnittEndeSatz& a) { a.PKF[0].set(QStringLiteral("Otto")); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Protokollumgebung u;
        const int wk = u.b.addEvent({});
        const int e = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
        u.protokoll(wk, {e});
        const auto datei = u.meet().file<AbschnittEndeSatz>(dateien::AbschnittEnde);
        u.fragen.abschnitt = [&](AbschnittEndeSatz& s, int abschnitt, bool) {
            AbschnittEndeSatz dort = datei.read(abschnitt);
            f.andere(dort);
            datei.write(abschnitt, dort);
            s.PKF[0].set(QStringLiteral("Meier"));
            s.Zeile[0].set(QStringLiteral("Danke"));
        };
        ASSERT_TRUE(u.drucke(wk, wk));
        const AbschnittEndeSatz nachher = datei.read(1);
        EXPECT_EQ(u.meldungen.anyContains(test::kopfSatzInzwischenGeaendert()), f.abgewiesen);
        if (f.abgewiesen) {
            // Nothing of this dialog written over the other station's name.
            EXPECT_EQ(nachher.PKF[0].text(), QStringLiteral("Otto"));
            EXPECT_EQ(nachher.Zeile[0].text(), datei.read(0).Zeile[0].text());
            continue;
        }
        EXPECT_EQ(nachher.PKF[0].text(), QStringLiteral("Meier"));
        EXPECT_EQ(nachher.Zeile[0].text(), QStringLiteral("Danke"));
        AbschnittEndeSatz erwartet = datei.read(0);
        f.andere(erwartet);
        EXPECT_EQ(nachher.ZeitVeranstaltung.text(), erwartet.ZeitVeranstaltung.text());
        EXPECT_EQ(nachher.Schiri[1].text(), erwartet.Schiri[1].text());
    }
}

TEST(Protokolldruck, AbschnittsendeMitUnterschriften) {
    Protokollumgebung u;
    const int wk = u.b.addEvent({});
    const int e = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
    u.protokoll(wk, {e});
    u.fragen.abschnitt = [](AbschnittEndeSatz& s, int abschnitt, bool ende) {
        EXPECT_EQ(abschnitt, 1);
        EXPECT_TRUE(ende);
        s.Schiris = 6;
        s.Linie = true;
        s.Schiri[0].set(QStringLiteral("Schulz"));
        s.PKF[0].set(QStringLiteral("Meier"));
        s.PKF[1].set(QStringLiteral("Otto"));
        s.PKF[2].set(QStringLiteral("Roth"));
        s.ZeitVeranstaltung.set(QStringLiteral("17:45"));
        s.Zeile[0].set(QStringLiteral("A"));
        s.Zeile[2].set(QStringLiteral("BBBB"));
    };
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(u.fragen.abschnittsenden, 1);
    // The record was written back (the file made with record 0 and section 1).
    const auto datei = u.meet().file<AbschnittEndeSatz>(dateien::AbschnittEnde);
    ASSERT_EQ(datei.count(), 2);
    EXPECT_EQ(datei.read(1).PKF[2].text(), QStringLiteral("Roth"));
    const Aufzeichnungselement* ende = u.text(1, QStringLiteral("Ende der Veranstaltung:"));
    ASSERT_TRUE(ende);
    EXPECT_EQ(ende->x, 650);
    const double y1 = ende->y - 45;
    EXPECT_TRUE(u.text(1, QStringLiteral("17:45 Uhr")));
    std::vector<std::pair<double, double>> linien;
    for (const auto& el : u.flaeche.elemente())
        if (el.art == Aufzeichnungselement::Art::Linie && el.y == y1 + 260) linien.push_back({el.x, el.x2});
    const std::vector<std::pair<double, double>> erwartet = {{160, 560}, {720, 1120}, {1280, 1680}, {1840, 2240}};
    EXPECT_EQ(linien, erwartet);
    EXPECT_EQ(u.alle(QStringLiteral("(Protokollführer)")).size(), 3u);
    EXPECT_EQ(u.text(1, QStringLiteral("(Schiedsrichter)"))->x, 360);
    // Two text lines (the empty one skipped) share one left edge.
    EXPECT_EQ(u.text(1, QStringLiteral("A"))->x, u.text(1, QStringLiteral("BBBB"))->x);
    EXPECT_EQ(u.text(1, QStringLiteral("BBBB"))->y, u.text(1, QStringLiteral("A"))->y + 45);
}

TEST(Protokolldruck, KopienUndAbbruch) {
    Protokollumgebung u;
    const int wk = u.b.addEvent({});
    const int e = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
    u.protokoll(wk, {e});
    u.opt.Kopien = 3;
    u.opt.AbSeite = 7;
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(u.flaeche.beendet(), 3);
    EXPECT_EQ(u.fortschritt.kopien, (QStringList{"( Kopie 1 von 3 )", "( Kopie 2 von 3 )", "( Kopie 3 von 3 )"}));
    EXPECT_EQ(u.alle(QStringLiteral("Adler, Eva")).size(), 3u);
    EXPECT_EQ(u.auftraege.kit().LastPrintedPageNumber, 7); // each copy begins on the same page
    EXPECT_EQ(protokollLaufwerte().ZuletztGedruckterProtokollWK, wk - 1);

    // Cancelled in copy 2: copy 3 is not printed and the remembered event stays.
    Protokollumgebung v;
    const int wk2 = v.b.addEvent({});
    const int e2 = v.eintrag(wk2, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
    v.protokoll(wk2, {e2});
    v.opt.Kopien = 3;
    protokollLaufwerte().ZuletztGedruckterProtokollWK = -1;
    protokollLaufwerte().AngabenSeitenstart.Wk = 77; // the page start data of an earlier printout
    v.beiNachricht = [&v] {
        if (v.fortschritt.kopien.size() == 2) v.auftraege.kit().Druckabbruch = true;
    };
    EXPECT_FALSE(v.drucke(wk2, wk2));
    EXPECT_EQ(v.fortschritt.kopien.size(), 2);
    EXPECT_EQ(v.flaeche.beendet(), 1);
    EXPECT_EQ(v.flaeche.verworfen(), 1);
    EXPECT_EQ(protokollLaufwerte().ZuletztGedruckterProtokollWK, -1);
    EXPECT_EQ(protokollLaufwerte().AngabenSeitenstart.Wk, 77); // put back for a last-page restart
    EXPECT_FALSE(v.auftraege.kit().Druckabbruch);
}

TEST(Protokolldruck, VeralteteProtokolldatei) {
    Protokollumgebung u;
    const int wk = u.b.addEvent({});
    u.setzeProtokollSperre(wk, 1);
    bool gesichert = false;
    // "Nein": the range is output unsorted.
    u.meldungen.answer(mrNein);
    EXPECT_TRUE(PruefeObSortiertWurde(u.meet(), u.opt, wk, wk, gesichert));
    // "Ja" while the sort is not available: said so, and the job ends.
    u.meldungen.shown.clear();
    EXPECT_FALSE(PruefeObSortiertWurde(u.meet(), u.opt, wk, wk, gesichert));
    EXPECT_TRUE(u.meldungen.anyContains(QStringLiteral("noch nicht zur Verfügung")));
    // Export: "Ja" ends it with the warning.
    u.opt.AusgabeAufDrucker = false;
    u.meldungen.shown.clear();
    EXPECT_FALSE(PruefeObSortiertWurde(u.meet(), u.opt, wk, wk, gesichert));
    EXPECT_TRUE(u.meldungen.anyContains(QStringLiteral("Auftrag wurde abgebrochen !")));
    // "Ja" with the sort at hand: the backup it asks for is announced around its run.
    u.opt.AusgabeAufDrucker = true;
    const auto vorher = protokollHaken().sortieren;
    protokollHaken().sortieren = [&](int, int, bool& sichern, bool& unterordner) {
        u.setzeProtokollSperre(wk, 0);
        sichern = true;
        unterordner = false;
        return true;
    };
    std::vector<bool> anzeige;
    EXPECT_TRUE(PruefeObSortiertWurde(u.meet(), u.opt, wk, wk, gesichert, [&](bool an) { anzeige.push_back(an); }));
    protokollHaken().sortieren = vorher;
    EXPECT_TRUE(gesichert);
    EXPECT_EQ(anzeige, std::vector<bool>({true, false}));
}

namespace {

// An event of women with one entry and its swim-off file: a swim-off of SC Süd swum
// with 300 points and one not swum; the printout of its swim-offs is asked for.
int mitNachschwimmern(Protokollumgebung& u, bool punktestandDanach = false) {
    const int wk = u.b.addEvent({.geschlecht = 'W'});
    const int e = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
    u.protokoll(wk, {e});
    if (punktestandDanach) {
        const int k = u.b.addTemplate([](Wertungskonservensatz& w) {
            w.ErgebnisDruck = true;
            w.ErgebnisAusWK = 'A';
            w.ErgebnisAlsPunkte = true;
        });
        u.b.setCategory(wk, 1, k);
    }
    const int p1 = u.b.addSwimmer(u.sued, QStringLiteral("Nacht"), QStringLiteral("Nina"), QStringLiteral("2010"), 'W');
    const int p2 = u.b.addSwimmer(u.sued, QStringLiteral("Neu"), QStringLiteral("Nora"), QStringLiteral("2010"), 'W');
    std::vector<Meldesatz> n(3, u.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(0));
    n[1].Name = uint16_t(p1);
    n[1].Status = 'A';
    n[1].Endzeit.set(QStringLiteral(" 1:00,50"));
    n[1].Nachschwimmer = true;
    n[1].Wertung[0].Punkte = 300.0;
    n[2].Name = uint16_t(p2);
    n[2].Status = 'N';
    n[2].Nachschwimmer = true;
    u.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wk).replaceAll(n);
    u.opt.CheckNachschwimmer = true;
    u.fragen.nachschwimmer = {wk};
    return wk;
}

QByteArray vereinsdatei(Protokollumgebung& u) {
    QFile f(u.meet().diskPath(dateien::VereineDat));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts the points standing hook back after a test.
struct PunktestandHaken {
    decltype(protokollHaken().punktestand) vorher = protokollHaken().punktestand;
    ~PunktestandHaken() { protokollHaken().punktestand = vorher; }
};

} // namespace

TEST(Protokolldruck, NachschwimmerLassenVereinsdateiUnveraendert) {
    Protokollumgebung u;
    const int wk = mitNachschwimmern(u);
    const QByteArray vorher = vereinsdatei(u);
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(u.fragen.nachschwimmerFragen, 1);
    const QString text = u.flaeche.seitenText(u.flaeche.seiten());
    EXPECT_TRUE(text.contains(QStringLiteral("(Nachschwimmer)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nacht, Nina")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 1:00,50")));
    EXPECT_EQ(vereinsdatei(u), vorher);
}

// The swim-off points count in the copy's points standing; another station that sets
// the club's start points meanwhile keeps its value, and each copy counts once.
TEST(Protokolldruck, NachschwimmerpunkteZaehlenNurImAusdruck) {
    Protokollumgebung u;
    const int wk = mitNachschwimmern(u, true);
    u.opt.Kopien = 2;
    PunktestandHaken zurueck;
    std::vector<double> stand;
    protokollHaken().punktestand = [&](Druckkit&, int, char, bool, bool, const QString&, const Vereinszuschlaege& z) {
        PunktestandParameter p;
        p.bereich = 0; // the start values alone
        p.geschlechter = QStringLiteral("W");
        p.startZuschlaege = z;
        const Punktestand s = ComputePointsStanding(u.meet(), p);
        stand.push_back(s.vereine.size() == 1 ? s.vereine[0].Wert : -1);
        // Another station sets SC Süd's start points while the job prints.
        const pid_t pid = kindprozess();
        if (pid == 0) {
            int code = 1;
            try {
                aendereFremd(u.meet().vereineDatei(), u.sued, [&](Vereinssatz& v) { v.PunkteW = 50.0 * double(stand.size()); });
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        EXPECT_EQ(warteAufStation(pid), 0);
    };
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(stand, (std::vector<double>{300.0, 350.0}));
    const Vereinssatz v = u.meet().vereineDatei().read(u.sued);
    EXPECT_EQ(double(v.PunkteW), 100.0);
    EXPECT_EQ(double(v.PunkteM), 0.0);
    EXPECT_EQ(double(v.PunkteG), 0.0);
}

// A station killed while it prints leaves the club file as it was.
TEST(Protokolldruck, NachschwimmerpunkteNachAbbruchDerStationNichtInDerVereinsdatei) {
    Protokollumgebung u;
    const int wk = mitNachschwimmern(u, true);
    const QByteArray vorher = vereinsdatei(u);
    PunktestandHaken zurueck;
    const pid_t pid = kindprozess();
    if (pid == 0) {
        // Killed right after the swim-offs were printed, before the copy ends.
        protokollHaken().punktestand = [](Druckkit&, int, char, bool, bool, const QString&, const Vereinszuschlaege& z) {
            _exit(z.empty() ? 3 : 0);
        };
        try {
            u.drucke(wk, wk);
        } catch (...) {
        }
        _exit(2);
    }
    EXPECT_EQ(warteAufStation(pid), 0);
    EXPECT_EQ(vereinsdatei(u), vorher);
}

TEST(Protokolldruck, StartzeitAbbruchBeendetDenAuftrag) {
    Protokollumgebung u;
    Abschnittsatz a{};
    a.Nummer = 1;
    a.Beginn.set(QStringLiteral("00:30"));
    a.NachEnde = true;
    u.meet().abschnittDatei().replaceAll({Abschnittsatz{}, a});
    const int wk = u.b.addEvent({});
    const int e = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
    u.protokoll(wk, {e});
    u.opt.Kopien = 2;
    u.fragen.startzeitOk = false;
    EXPECT_FALSE(u.drucke(wk, wk));
    EXPECT_EQ(u.fragen.startzeitFragen, 1);
    EXPECT_EQ(u.flaeche.beendet(), 0);
    // Confirmed: stored as "hh:mm" and no longer relative.
    u.fragen.startzeitOk = true;
    ASSERT_TRUE(u.drucke(wk, wk));
    const Abschnittsatz neu = u.meet().abschnittDatei().read(1);
    EXPECT_EQ(neu.Beginn.text(), QStringLiteral("09:30"));
    EXPECT_FALSE(neu.NachEnde);
}

// The start typed at the question goes only into the start of the section as read
// before it: a date saved at another station meanwhile stays, the same field changed
// there is refused and said; a damaged section record ends the printout with the file's
// error and is never rewritten.
TEST(Protokolldruck, StartzeitNurUeberDenGelesenenAbschnitt) {
    struct Fall {
        const char* name;
        bool beschaedigt;
        std::function<void(Abschnittsatz&)> fremd;
        QString beginn, datum;
        int fragen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"date changed", false, [](Abschnittsatz& x) { x.Datum.set(QStringLiteral("02.06.2026")); },
         QStringLiteral("09:30"), QStringLiteral("02.06.2026"), 1, nullptr},
        {"start changed", false, [](Abschnittsatz& x) { x.Beginn.set(QStringLiteral("10:15")); x.NachEnde = false; },
         QStringLiteral("10:15"), QStringLiteral("01.06.2026"), 1, "inzwischen an einem anderen Arbeitsplatz geändert"},
        {"damaged", true, {}, QString(), QString(), 0, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Protokollumgebung u;
        ScriptedMessages& msgs = u.meldungen;
        Abschnittsatz a{};
        a.Nummer = 1;
        a.Datum.set(QStringLiteral("01.06.2026"));
        a.Beginn.set(QStringLiteral("00:30"));
        a.NachEnde = true;
        if (f.beschaedigt) std::memset(static_cast<void*>(&a), 0xFF, sizeof(a));
        u.meet().abschnittDatei().replaceAll({Abschnittsatz{}, a});
        const int wk = u.b.addEvent({});
        const int e = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:01,00"), 1);
        u.protokoll(wk, {e});
        u.fragen.waehrendStartzeit = [&] {
            Abschnittsatz x = u.meet().abschnittDatei().read(1);
            f.fremd(x);
            u.meet().abschnittDatei().write(1, x);
        };
        if (f.beschaedigt) {
            // The printout ends with the file's error naming the record, as every output
            // does over a damaged record it would print, and changes nothing.
            try {
                u.drucke(wk, wk);
                ADD_FAILURE() << "no file error for the damaged section";
            } catch (const MeetIoError& err) {
                EXPECT_TRUE(err.path().endsWith(QStringLiteral("Abschnitt.Dat"), Qt::CaseInsensitive)) << err.path().toStdString();
                EXPECT_TRUE(err.detail().contains(QStringLiteral("Satz 1"))) << err.detail().toStdString();
            }
            EXPECT_EQ(u.fragen.startzeitFragen, 0);
            const Schadensduldung wieErLiegt;
            EXPECT_EQ(recordBytes(u.meet().abschnittDatei().read(1)), recordBytes(a));
            continue;
        }
        ASSERT_TRUE(u.drucke(wk, wk));
        EXPECT_EQ(u.fragen.startzeitFragen, f.fragen);
        const Abschnittsatz neu = u.meet().abschnittDatei().read(1);
        {
            EXPECT_EQ(neu.Beginn.text(), f.beginn);
            EXPECT_EQ(neu.Datum.text(), f.datum);
            EXPECT_FALSE(neu.NachEnde);
        }
        if (f.meldung) EXPECT_TRUE(msgs.anyContains(QString::fromUtf8(f.meldung)));
        else EXPECT_TRUE(msgs.shown.empty());
    }
}

TEST(Protokolldruck, EchtesPdfZumAnsehen) {
    Protokollumgebung u;
    const int wk1 = u.b.addEvent({.name = QStringLiteral("200 m Lagen"), .zwischenzeiten = 3});
    QStringList splits = {QStringLiteral(" 0:30,10"), QStringLiteral(" 1:05,20"), QStringLiteral(" 1:48,90")};
    for (int i = 0; i < 12; ++i) {
        const int e = u.eintrag(wk1, QStringLiteral("Schwimmerin%1").arg(i), QStringLiteral("%1").arg(2008 + i % 4), 'A',
                                QStringLiteral(" 2:%1,00").arg(20 + i), i + 1);
        u.b.setResult(wk1, e, 'A', QStringLiteral(" 2:%1,00").arg(20 + i), splits);
        u.setzePlatz(wk1, e, i + 1);
    }
    std::vector<int> reihenfolge;
    for (int i = 1; i <= 12; ++i) reihenfolge.push_back(i);
    u.protokoll(wk1, reihenfolge);
    const int wk2 = u.b.addEvent({.name = QStringLiteral("4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4,
                                  .zwischenzeiten = 1});
    const int team = u.b.addSwimmer(u.nord, QStringLiteral("SV Nord"), QString(), QStringLiteral("2008"), 'W');
    const int s = u.b.addEntry(wk2, team);
    u.b.setResult(wk2, s, 'A', QStringLiteral(" 2:01,00"));
    u.setzePlatz(wk2, s, 1);
    for (int leg = 1; leg <= 4; ++leg) {
        const int p = u.b.addSwimmer(u.nord, QStringLiteral("Staffel%1").arg(leg), QStringLiteral("Ida"), QStringLiteral("2009"), 'W');
        const int nr = u.b.relayMember(wk2, s, leg, p);
        const auto f = u.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk2);
        Staffelsatz st = f.read(nr);
        st.Zeiten[0].set(QStringLiteral(" 0:%1,00").arg(15 + 30 * (leg - 1), 2, 10, QLatin1Char('0')).replace(QStringLiteral(" 0:75"), QStringLiteral(" 1:15")));
        st.Zeiten[1].set(QStringLiteral(" %1:%2,00").arg(leg / 2).arg((30 * leg) % 60, 2, 10, QLatin1Char('0')));
        f.write(nr, st);
    }
    u.protokoll(wk2, {s});
    const int p1 = u.b.addSwimmer(u.sued, QStringLiteral("Nacht"), QStringLiteral("Nina"), QStringLiteral("2010"), 'W');
    std::vector<Meldesatz> n(2, u.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk1).read(0));
    n[1].Name = uint16_t(p1);
    n[1].Status = 'A';
    n[1].Endzeit.set(QStringLiteral(" 2:25,50"));
    n[1].Nachschwimmer = true;
    u.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wk2).replaceAll(n);
    u.opt.CheckNachschwimmer = true;
    u.opt.CheckLapZeiten = true;
    u.opt.CheckZeitstempel = true;
    u.opt.EditZeitstempel = QStringLiteral("18:05");
    u.fragen.nachschwimmer = {wk2};
    u.fragen.abschnitt = [](AbschnittEndeSatz& a, int, bool) {
        a.Schiris = 1;
        a.Schiri[0].set(QStringLiteral("Schulz"));
        a.PKF[0].set(QStringLiteral("Meier"));
    };
    const QString pfad = QCoreApplication::applicationDirPath() + QStringLiteral("/protokoll.pdf");
    u.auftraege.flaecheErzeugen = [pfad](const QString&) { return std::make_unique<PdfFlaeche>(pfad); };
    ASSERT_TRUE(u.drucke(wk1, wk2));
    EXPECT_GT(QFile(pfad).size(), 1000);
}

TEST(Protokolldruck, SeitenumbruchVorMarkiertemWettkampf) {
    Protokollumgebung u;
    const int wk1 = u.b.addEvent({});
    const int wk2 = u.b.addEvent({});
    const int wk3 = u.b.addEvent({});
    for (int wk : {wk1, wk2, wk3}) {
        const int e = u.eintrag(wk, QStringLiteral("N%1").arg(wk), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
        u.protokoll(wk, {e});
    }
    WkTitelSatz t = u.meet().wkTitelDatei().read(wk2);
    t.Seitenumbruch = 4;
    u.meet().wkTitelDatei().write(wk2, t);
    u.opt.CheckVorname = true;
    ASSERT_TRUE(u.drucke(wk1, wk2));
    EXPECT_TRUE(u.text(1, QStringLiteral("Eva N1")));
    EXPECT_TRUE(u.text(2, QStringLiteral("Eva N2")));
    // Page start data of the last page: its event and first line.
    EXPECT_EQ(protokollLaufwerte().AngabenSeitenstart.Wk, wk2);
    EXPECT_EQ(protokollLaufwerte().AngabenSeitenstart.SeitenNr, 2);
}

namespace {

// Women's events of `u`, one for each name, whose first scoring groups the swimmers by
// year over all years.
std::vector<int> wettkaempfeNachJahrgang(Protokollumgebung& u, const QStringList& namen) {
    Meet& m = u.meet();
    Wertungskonservensatz einzeln = m.wertungDatei().read(0);
    einzeln.Einzelwertung = true;
    einzeln.alt.set(QStringLiteral("u.ä."));
    einzeln.jung.set(QStringLiteral("u.j."));
    m.wertungDatei().append(einzeln);
    std::vector<int> wks;
    for (const QString& name : namen) {
        const int wk = u.b.addEvent({.name = name, .geschlecht = 'W'});
        WkTitelSatz t = m.wkTitelDatei().read(wk);
        t.wertung(1).KonservenNr = 1;
        m.wkTitelDatei().write(wk, t);
        wks.push_back(wk);
    }
    return wks;
}

} // namespace

// An event nobody has swum yet prints its heading but no empty year-group headings;
// a year group with a line to print keeps its heading.
TEST(Protokolldruck, JahrgangOhneGeschwommeneMeldungBleibtOhneUeberschrift) {
    Protokollumgebung u;
    const auto wks = wettkaempfeNachJahrgang(u, {QStringLiteral("100 m Freistil"), QStringLiteral("50 m Brust")});
    const int offen = wks[0], geschwommen = wks[1];
    const int a = u.eintrag(offen, QStringLiteral("Adler"), QStringLiteral("2010"), ' ', kNull, 0);
    const int b = u.eintrag(offen, QStringLiteral("Bauer"), QStringLiteral("2012"), ' ', kNull, 0);
    u.protokoll(offen, {a, b});
    const int c = u.eintrag(geschwommen, QStringLiteral("Cramer"), QStringLiteral("2011"), 'A', QStringLiteral(" 0:40,00"), 1);
    const int d = u.eintrag(geschwommen, QStringLiteral("Dorn"), QStringLiteral("2013"), ' ', kNull, 0);
    u.protokoll(geschwommen, {c, d});
    ASSERT_TRUE(u.drucke(offen, geschwommen));
    EXPECT_TRUE(u.alle(QStringLiteral("Jahrgang 2010")).empty());
    EXPECT_TRUE(u.alle(QStringLiteral("Jahrgang 2012")).empty());
    EXPECT_TRUE(u.alle(QStringLiteral("Jahrgang 2013")).empty());
    EXPECT_EQ(u.alle(QStringLiteral("Jahrgang 2011")).size(), 1u);
}

// Swimmers whose year is no number form the group of the year 2101: its heading says
// that the year is unknown (the exports take the same heading).
TEST(Protokolldruck, GruppeOhneJahrgangHeisstSo) {
    Protokollumgebung u;
    const int wk = wettkaempfeNachJahrgang(u, {QStringLiteral("50 m Brust")})[0];
    const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2011"), 'A', QStringLiteral(" 0:40,00"), 1);
    const int b = u.eintrag(wk, QStringLiteral("Bauer"), QString(), 'A', QStringLiteral(" 0:41,00"), 1);
    u.protokoll(wk, {a, b});
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(u.alle(QStringLiteral("Jahrgang unbekannt")).size(), 1u);
    EXPECT_TRUE(u.alle(QStringLiteral("Jahrgang 2101")).empty());
    EXPECT_EQ(u.alle(QStringLiteral("Jahrgang 2011")).size(), 1u);
}

// A year that is a number beyond 1890..2110 belongs to no year: the swimmer is listed
// in the unknown-year group, not left out of every group.
TEST(Protokolldruck, JahrgangAusserhalbDerGrenzenZaehltAlsOhne) {
    Protokollumgebung u;
    const int wk = wettkaempfeNachJahrgang(u, {QStringLiteral("50 m Brust")})[0];
    const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2011"), 'A', QStringLiteral(" 0:40,00"), 1);
    const int b = u.eintrag(wk, QStringLiteral("Bauer"), QStringLiteral("1850"), 'A', QStringLiteral(" 0:41,00"), 1);
    const int c = u.eintrag(wk, QStringLiteral("Cramer"), QStringLiteral("9999"), 'A', QStringLiteral(" 0:42,00"), 2);
    u.protokoll(wk, {a, b, c});
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(u.alle(QStringLiteral("Jahrgang unbekannt")).size(), 1u);
    EXPECT_EQ(u.alle(QStringLiteral("Jahrgang 2011")).size(), 1u);
    for (const QString& name : {QStringLiteral("Adler"), QStringLiteral("Bauer"), QStringLiteral("Cramer")}) {
        bool gedruckt = false;
        for (const auto& e : u.flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text.contains(name) && !e.uebermalt) gedruckt = true;
        EXPECT_TRUE(gedruckt) << name.toStdString();
    }
}

// An event that separates handicap classes prints every swimmer under her class: a
// class that Schaden.Kla holds beyond 75 under its own name, one the file does not hold
// ends the job with the file's error naming Namen.DAT's record, never a protocol
// without her.
TEST(Protokolldruck, HandicapKlasseUeber75ImEigenenAbschnittOderDateifehler) {
    for (const int saetze : {75, 81}) {
        SCOPED_TRACE(saetze);
        Protokollumgebung u;
        Meet& m = u.meet();
        const int wk = u.b.addEvent({.name = QStringLiteral("50 m Brust"), .geschlecht = 'W'});
        u.b.changeEvent(wk, [](WkTitelSatz& w) {
            w.trenneHandicaps = 1;
            w.wertung(1).HandicapTrennung = true;
        });
        std::vector<Klassensatz> kl(static_cast<size_t>(saetze));
        kl[0].set(QStringLiteral("ohne"));
        kl[5].set(QStringLiteral("S5"));
        if (saetze > 80) kl[80].set(QStringLiteral("S80"));
        m.schadenDatei().replaceAll(kl);
        const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2011"), 'A', QStringLiteral(" 0:40,00"), 1);
        const int b = u.eintrag(wk, QStringLiteral("Bauer"), QStringLiteral("2011"), 'A', QStringLiteral(" 0:41,00"), 1);
        const int personB = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(b).Name;
        for (const auto& [e, klasse] : {std::pair{a, 5}, std::pair{b, 80}}) {
            const int p = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(e).Name;
            Namensatz n = m.namenDatei().read(p);
            n.Handicap[1] = uint8_t(klasse);
            m.namenDatei().write(p, n);
        }
        u.protokoll(wk, {a, b});
        const auto gedruckt = [&](const QString& t) {
            for (const auto& el : u.flaeche.elemente())
                if (el.art == Aufzeichnungselement::Art::Text && el.text.contains(t) && !el.uebermalt) return true;
            return false;
        };
        if (saetze > 80) {
            ASSERT_TRUE(u.drucke(wk, wk));
            EXPECT_TRUE(gedruckt(QStringLiteral("Bauer")));
            EXPECT_TRUE(gedruckt(QStringLiteral("S80")));
            EXPECT_TRUE(gedruckt(QStringLiteral("S5")));
            continue;
        }
        try {
            u.drucke(wk, wk);
            ADD_FAILURE() << "Klasse 80 hinter Schaden.Kla ohne Dateifehler";
        } catch (const MeetIoError& err) {
            EXPECT_TRUE(err.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << err.path().toStdString();
            EXPECT_TRUE(err.detail().contains(QStringLiteral("genannt von Namen.DAT Satz %1, Handicap").arg(personB)))
                << err.detail().toStdString();
        }
        EXPECT_FALSE(gedruckt(QStringLiteral("Adler")));
    }
}
