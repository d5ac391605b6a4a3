#include "announcer/sprecherlisten.h"
#include "announcer/sprecheruhr.h"
#include "announcer/sprechervorregeln.h"

#include "rankings/ranglistengruppen.h"
#include "rankings/ranglistenprofil.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QString leer() { return QStringLiteral(" "); }

} // namespace

TEST(SprecherVorRegeln, AngeboteneListenarten) {
    struct Fall {
        const char* was;
        ListenartKontext k;
        const char* angeboten;  // one letter per kind: x offered, . blank
        int start;
        bool fest;
    };
    std::array<bool, kListenarten> nurST{};
    nurST[1] = nurST[8] = true;  // participants are never offered on an info desk
    const Fall faelle[] = {
        {"normal", {}, "xxxxxxxxxx", 0, false},
        {"Mannschaft 10 WK", {.mannschaft = true, .wkAnzahl = 10}, ".xxx.x.xxx", 1, true},
        {"Mannschaft 7 WK", {.mannschaft = true, .wkAnzahl = 7}, ".xx..xxxxx", 1, false},
        {"Mannschaft ohne WK", {.mannschaft = true, .wkAnzahl = 0}, ".xxx.x.xxx", 1, true},
        {"Mannschaft 10 WK ohne Ranglistendruck", {.mannschaft = true, .wkAnzahl = 10, .ranglisteDruckbar = false}, ".xx..x.xxx", 1, true},
        {"Freiwasser", {.freiwasser = true}, "xxxxxx.xxx", 0, false},
        {"ohne Teilnehmerlistendruck", {.teilnehmerDruckbar = false}, "xxxxxxxx.x", 0, false},
        {"Info-Desk nichts", {.infoDesk = true}, "..........", 0, false},
        {"Info-Desk S und T", {.infoDesk = true, .infoDeskListen = nurST}, ".x........", 0, false},
    };
    for (const Fall& f : faelle) {
        const ListenartAngebot a = angeboteneListenarten(f.k);
        for (int i = 0; i < kListenarten; ++i) {
            const bool soll = f.angeboten[i] == 'x';
            EXPECT_EQ(a.angeboten(i), soll) << f.was << " Art " << i;
            EXPECT_EQ(a.items[size_t(i)], soll ? listenartTexte()[size_t(i)] : leer()) << f.was << " Art " << i;
        }
        EXPECT_EQ(a.startIndex, f.start) << f.was;
        EXPECT_EQ(a.rangZeitStaffelFest, f.fest) << f.was;
    }
}

TEST(SprecherVorRegeln, BuchstabenSperreUndGeschlechter) {
    const ListenartAngebot a = angeboteneListenarten({});
    EXPECT_EQ(QString(QChar(listeBuchstabe(a, 1, false))), QStringLiteral("S"));
    EXPECT_EQ(listeBuchstabe(a, 1, true), 'M');   // open-water start list drawn by the entry list
    EXPECT_EQ(listeBuchstabe(a, 7, false), 'D');
    EXPECT_EQ(listeBuchstabe(angeboteneListenarten({.infoDesk = true}), 9, false), '?');

    // info desk, network drive, full access -> locked
    const std::array<std::array<bool, 4>, 5> sperre{{{true, false, true, true},
                                                     {false, true, false, true},
                                                     {false, true, true, false},
                                                     {false, false, false, false},
                                                     {true, true, true, true}}};
    for (const auto& s : sperre) EXPECT_EQ(ranglisteGesperrt(s[0], s[1], s[2]), s[3]);

    EXPECT_EQ(ranglisteSummenSex(2), 'X');
    EXPECT_EQ(ranglisteSummenSex(3), 'A');
    EXPECT_EQ(punktestandSummenSex(13, true), 'n');
    EXPECT_EQ(punktestandSummenSex(13, false), 'N');
    EXPECT_EQ(punktestandSummenSex(0, false), 'A');
}

TEST(SprecherVorRegeln, PlatzBereichBleibtInDenGrenzen) {
    PlatzBereich p;
    p.vonPlatzChange(1);
    p.bisPlatzChange(10);
    p.vonPlatzChange(20);  // bis follows up
    EXPECT_EQ(p.bis.wert, 20);
    EXPECT_EQ(p.bis.min, 19);
    p.bisPlatzChange(150); // never above 100
    EXPECT_EQ(p.bis.wert, 100);
    p.bisPlatzChange(5);   // never below vonPlatz's lower limit
    EXPECT_EQ(p.bis.wert, 19);
    EXPECT_LE(p.von.wert, p.bis.wert);

    PlatzBereich q;
    q.vonPlatzChange(999); // up to 999 while bisPlatz was not changed
    EXPECT_EQ(q.von.wert, 999);
    EXPECT_EQ(q.bis.wert, 100);
    EXPECT_FALSE(q.bis.aktiv);
}

TEST(SprecherVorRegeln, BesteUndMinimumBeiZeitAddition) {
    BesteMinimum b;
    b.ComboAdditionChange(1);
    b.CheckBesteClick(true);  // shown at 3, minimum follows and is locked
    EXPECT_EQ(b.beste, 3);
    EXPECT_EQ(b.minimum, 3);
    EXPECT_FALSE(b.minimumAktiv);
    b.BesteChange(25);
    EXPECT_EQ(b.beste, 20);
    EXPECT_EQ(b.minimum, 20);
    b.ComboAdditionChange(0); // points: the minimum is free again
    EXPECT_TRUE(b.minimumAktiv);
    b.BesteChange(4);
    EXPECT_EQ(b.minimum, 20);
    b.CheckBesteClick(false);
    EXPECT_FALSE(b.besteSichtbar);
}

TEST(SprecherVorRegeln, TeilnehmerlistenVersionen) {
    struct Fall {
        int radio;
        bool freiwasser;
        char buchstabe;
        // abm, uhr, staffel, startnr, zeiten, handicaps, alleNamen: -1 keeps, 0 off, 1 on; then enabled
        std::array<int, 7> an;
        std::array<bool, 7> aktiv;
    };
    const Fall faelle[] = {
        {0, false, 'N', {0, 0, 0, 0, 0, 0, 0}, {false, false, false, false, false, false, true}},
        {1, false, 'M', {-1, 0, -1, -1, 0, 0, 0}, {true, false, true, true, false, true, false}},
        {4, false, 'M', {-1, 0, -1, -1, 0, 0, 0}, {true, false, true, true, false, true, false}},
        {2, false, 'S', {-1, -1, -1, 0, 0, 0, 0}, {true, true, true, false, false, true, false}},
        {2, true, 'S', {-1, -1, -1, 0, 0, 0, 0}, {true, true, true, true, false, true, false}},
        {3, false, 'P', {0, 0, 1, 0, -1, 0, 0}, {false, false, false, false, true, false, false}},
    };
    for (const Fall& f : faelle) {
        const TeilnehmerSchalter t = teilnehmerVersion(f.radio, f.freiwasser);
        const std::array<Kastenzustand, 7> z{t.abmeldungMeldezeit, t.uhrzeit, t.staffel, t.startnummern,
                                               t.zeitenPunkte, t.handicapsRang, t.alleNamen};
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(z[i].bleibt, f.an[i] == -1) << f.radio << " " << i;
            if (f.an[i] >= 0) {
                EXPECT_EQ(z[i].an, f.an[i] == 1) << f.radio << " " << i;
            }
            EXPECT_EQ(z[i].aktiv, f.aktiv[i]) << f.radio << " " << i;
        }
        EXPECT_EQ(teilnehmerVersionBuchstabe(f.radio), f.buchstabe);
    }
}

TEST(SprecherVorRegeln, WettkampfBereichUndPunktestandBasis) {
    SprecherWkFlags w{};
    SetzeWKBereich(w, 3, 5);
    EXPECT_FALSE(w[2]);
    EXPECT_TRUE(w[3] && w[4] && w[5]);
    EXPECT_FALSE(w[6]);
    EXPECT_FALSE(CheckWkChecked(w, 3, 5));
    w[4] = false;
    EXPECT_TRUE(CheckWkChecked(w, 3, 5));
    EXPECT_FALSE(CheckWkChecked(w, 5, 3));

    SprecherWkFlags basis{};
    SprecherWkFlags wahl{};
    EXPECT_EQ(punktestandBasis(wahl, 10, basis), 0);
    wahl[2] = wahl[7] = wahl[12] = true;
    EXPECT_EQ(punktestandBasis(wahl, 10, basis), 7);  // event 12 was not listed
    EXPECT_TRUE(basis[2] && basis[7]);
    EXPECT_FALSE(basis[12]);
}

// ------------------------------------------------------------------ clock

namespace {

void abschnitt(Meet& meet, int nr, const QString& beginn, bool nachEnde) {
    const auto f = meet.abschnittDatei();
    if (!f.exists()) f.create();
    while (f.count() <= nr) f.append(Abschnittsatz{});
    Abschnittsatz s = f.read(nr);
    s.Nummer = uint8_t(nr);
    s.Beginn.set(beginn);
    s.NachEnde = nachEnde;
    f.write(nr, s);
}

QByteArray bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

TEST(SprecherUhr, AbschnittsbeginnWirdAngeboten) {
    MeetBuilder b;
    b.addEvent({.abschnitt = 1});
    b.addEvent({.abschnitt = 1});
    b.addEvent({.abschnitt = 2});
    b.addEvent({.abschnitt = 3});
    Meet& m = b.meet();
    abschnitt(m, 2, QStringLiteral("09:30"), true);
    abschnitt(m, 3, QStringLiteral("00:00"), false);
    const auto a = SetzeAbschnittBeginnZeit(m, 3);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->anfang, QStringLiteral("0930"));
    EXPECT_TRUE(a->nachEnde);
    EXPECT_FALSE(SetzeAbschnittBeginnZeit(m, 2));  // does not start a section
    EXPECT_FALSE(SetzeAbschnittBeginnZeit(m, 4));  // "00:00"
    EXPECT_FALSE(SetzeAbschnittBeginnZeit(m, 1));  // section 1 has no record: read as empty

    const UhrFelder f = uhrWieZuletztFelder(m, 3, false);
    EXPECT_EQ(f.EditAnfang, QStringLiteral("0930"));
    EXPECT_EQ(uhrWieZuletztFelder(m, 4, false).EditAnfang, QStringLiteral(" 800"));
}

TEST(SprecherUhr, ZeigenSpeichertStartzeitUndPausen) {
    MeetBuilder b;
    b.addEvent({});
    const int wk = b.addEvent({});
    Meet& m = b.meet();
    VeranstaltungOptSatz vo = m.optDatei().read(0);
    vo.UhrzeitInterLauf = 45;
    vo.UhrzeitInterWK = 120;
    m.optDatei().write(0, vo);

    struct Fall {
        bool einzeln;
        int interWk;  // stored afterwards
    };
    for (const Fall f : {Fall{false, 75}, Fall{true, 120}}) {
        UhrEingabe e;
        e.CheckUhrzeit = true;
        e.CheckUhrzeitWieZuletzt = false;
        e.ZeitEinzeln = f.einzeln;
        e.felder = {QStringLiteral(" 800"), 30, 75};
        if (f.einzeln) {
            vo.UhrzeitInterWK = 120;
            m.optDatei().write(0, vo);
        }
        AnnouncerOptions o;
        UhrzeitUebernehmen(m, wk, e, o);
        EXPECT_EQ(o.UhrzeitStd, 8);
        EXPECT_EQ(o.UhrzeitMin, 0);
        EXPECT_EQ(o.InterLauf, 30);
        EXPECT_EQ(o.InterWK, 75);
        EXPECT_EQ(o.WkEinzeln, f.einzeln);
        const ME_Start_Satz s = m.meStartDatei().read(wk);
        EXPECT_EQ(s.Startzeit.text(), QStringLiteral(" 8: 0: 0.00"));
        EXPECT_EQ(int(s.PauseLauf), 30);
        EXPECT_EQ(s.Endzeit.text(), QString());
        const QByteArray opt = bytes(m.optDatei().diskPath());
        EXPECT_EQ(uint8_t(opt[57]) | (uint8_t(opt[58]) << 8), 30);
        EXPECT_EQ(uint8_t(opt[59]) | (uint8_t(opt[60]) << 8), f.interWk);
    }

    // "wie zuletzt": the stored start and pause, the typed event pause, nothing written.
    const QByteArray vorher = bytes(m.meStartDatei().diskPath()) + bytes(m.optDatei().diskPath());
    UhrEingabe e;
    e.CheckUhrzeit = true;
    e.CheckUhrzeitWieZuletzt = true;
    e.felder = {QStringLiteral("1100"), 10, 40};
    AnnouncerOptions o;
    UhrzeitUebernehmen(m, wk, e, o);
    EXPECT_EQ(o.UhrzeitStd, 8);
    EXPECT_EQ(o.InterLauf, 30);
    EXPECT_EQ(o.InterWK, 40);
    EXPECT_EQ(bytes(m.meStartDatei().diskPath()) + bytes(m.optDatei().diskPath()), vorher);
    EXPECT_EQ(uhrWieZuletztFelder(m, wk, true).EditAnfang, QStringLiteral(" 8 0"));
}

TEST(SprecherUhr, NeueVeranstaltungOhneStartdatei) {
    MeetBuilder b;
    const int wk = b.addEvent({});
    Meet& m = b.meet();
    m.meStartDatei().remove();
    EXPECT_EQ(liesMEStart(m, wk).Startzeit.text(), QString());
    UhrEingabe e;
    e.CheckUhrzeit = true;
    e.CheckUhrzeitWieZuletzt = true;
    AnnouncerOptions o;
    UhrzeitUebernehmen(m, wk, e, o);  // read as empty: no error, nothing written
    EXPECT_EQ(o.UhrzeitStd, 0);
    EXPECT_FALSE(m.meStartDatei().exists());
}

// ------------------------------------------------------------------ medal-table lists

namespace {

// Three events: two individual events sharing an all-years single-year template,
// a relay with a 2005-2008 group template.
struct Medaillenmeet {
    MeetBuilder b;
    int alle = 0, gruppe = 0;
    Medaillenmeet() {
        const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
        const int p1 = b.addSwimmer(v, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2011"), 'W');
        const int p2 = b.addSwimmer(v, QStringLiteral("Hof"), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
        const int p3 = b.addSwimmer(v, QStringLiteral("Ohne"), QStringLiteral("Jahr"), QString(), 'W');
        const int p4 = b.addSwimmer(v, QStringLiteral("Alt"), QStringLiteral("Ida"), QStringLiteral("2006"), 'W');
        alle = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Einzelwertung = true;
            k.Serientitel = true;
        });
        gruppe = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("2005"));
            k.jung.set(QStringLiteral("2008"));
            k.Einzelwertung = true;
            k.Serientitel = true;
        });
        const int w1 = b.addEvent({.alpha = QStringLiteral("1")});
        const int w2 = b.addEvent({.alpha = QStringLiteral("2")});
        const int w3 = b.addEvent({.alpha = QStringLiteral("3"), .staffelteilnehmer = 4});
        b.setCategory(w1, 1, alle);
        b.setCategory(w2, 1, alle);
        b.setCategory(w3, 1, gruppe);
        b.addEntry(w1, p1);
        b.addEntry(w1, p3);
        b.addEntry(w2, p2);
        b.addEntry(w3, p4);
        b.addEntry(w3, p1);  // 2011 lies outside 2005-2008
    }
    QStringList zeilen(const AuswahlListe& l) const {
        QStringList r;
        for (const AuswahlZeile& z : l) r << z.text + (z.gewaehlt ? QStringLiteral("*") : QString());
        return r;
    }
};

} // namespace

TEST(SprecherMedaillenListen, WertungenUndJahrgaengeDerGewaehltenWettkaempfe) {
    Medaillenmeet m;
    SprecherMedaillenListen l(m.b.meet());
    l.RadioMedaillenClick(m.b.meet().listeWkFolge);
    // Two events with the same template give one line.
    EXPECT_EQ(m.zeilen(l.Wertungsliste),
              QStringList({QStringLiteral(" 2005-2008\t( einzeln )*"), QStringLiteral(" alle Jahrgänge\t( einzeln )*")}));
    ASSERT_EQ(l.WertungslisteSprache.size(), 2);
    EXPECT_EQ(l.WertungslisteSprache[1].section(QChar(15), 0, 0), QStringLiteral(" alle Jahrgänge\t( einzeln )"));
    // A missing year counts as 2102, listed only for the template open to all years.
    EXPECT_EQ(m.zeilen(l.Jahrgaenge), QStringList({QStringLiteral(" 2006*"), QStringLiteral(" 2010*"), QStringLiteral(" 2011*"),
                                                   QStringLiteral(" 2102*")}));
    EXPECT_EQ(auswahlAnzeige(l.Jahrgaenge), QStringLiteral("( 4 ausgewählt )"));
    EXPECT_TRUE(l.okErlaubt());

    // Unticking individual events drops their lines; ticking again chooses every event anew.
    l.CheckEinzel = false;
    l.SchalterAlleWKClick();
    EXPECT_EQ(m.zeilen(l.WKListe), QStringList({QStringLiteral("   1"), QStringLiteral("   2"), QStringLiteral("   3*")}));
    EXPECT_EQ(m.zeilen(l.Wertungsliste), QStringList({QStringLiteral(" 2005-2008\t( einzeln )*")}));
    EXPECT_EQ(m.zeilen(l.Jahrgaenge), QStringList({QStringLiteral(" 2006*")}));
    l.CheckEinzel = true;
    l.SchalterAlleWKClick();
    EXPECT_EQ(gewaehlteZeilen(l.WKListe), 3);

    l.SchalterKeineWertungenClick();
    EXPECT_FALSE(l.okErlaubt());
    EXPECT_TRUE(l.Jahrgaenge.empty());
}

TEST(SprecherMedaillenListen, ProfilMitVerschwundenenEintraegen) {
    Medaillenmeet m;
    ScriptedMessages meldungen;
    SprecherMedaillenListen l(m.b.meet());
    l.RadioMedaillenClick(m.b.meet().listeWkFolge);
    SpiegelProfilSatz p{};
    p.WkTexte[0].set(QStringLiteral("   3"));
    p.WkTexte[1].set(QStringLiteral("  99"));  // deleted event
    p.WertungsTexte[0].set(QStringLiteral(" 2005-2008\t( einzeln )"));
    p.JahrgangsTexte[0].set(QStringLiteral(" 2006"));
    p.JahrgangsTexte[1].set(QStringLiteral(" 1999"));
    p.Version.set(QStringLiteral(" Aktive"));
    p.Maennlich = p.Weiblich = p.Mixed = p.Einzel = p.Staffel = true;
    p.BisPlatz = 0;
    const QStringList versionen{QStringLiteral(" Vereine"), QStringLiteral(" Aktive")};
    const SpiegelProfilWerte w = SpiegelProfilAnwenden(l, p, versionen, 0);
    EXPECT_EQ(w.GruppeVersion, 1);
    EXPECT_FALSE(w.CheckBisPlatz);
    EXPECT_EQ(w.SpinBisPlatz, 50);
    EXPECT_EQ(m.zeilen(l.WKListe), QStringList({QStringLiteral("   1"), QStringLiteral("   2"), QStringLiteral("   3*")}));
    EXPECT_EQ(gewaehlteZeilen(l.Wertungsliste), 1);
    EXPECT_EQ(m.zeilen(l.Jahrgaenge), QStringList({QStringLiteral(" 2006*")}));
    ASSERT_EQ(meldungen.shown.size(), 2u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Der Wettkampf\n\n99\n\nkann nicht ausgewählt werden !"));
    EXPECT_EQ(meldungen.shown[1].text, QStringLiteral("Der Jahrgang\n\n1999\n\nkann nicht ausgewählt werden !"));

    p.Version.set(QStringLiteral(" Staffeln"));
    p.BisPlatz = 12;
    const SpiegelProfilWerte v = SpiegelProfilAnwenden(l, p, versionen, 0);
    EXPECT_EQ(v.GruppeVersion, 0);
    EXPECT_TRUE(v.CheckBisPlatz);
    EXPECT_EQ(v.SpinBisPlatz, 12);
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Die Version\n\nStaffeln\n\nkann nicht ausgewählt werden !")));
}

TEST(SprecherRanglistenWahl, ProfilWirdUebernommen) {
    RanglistenProfilSatz p{};
    p.VonWk = 2;
    p.BisWk = 4;
    p.WkWahl[2] = true;
    p.Addition = 129;
    p.Beste = 0;
    p.HandicapKlasse = 0;
    p.WertungArray[0] = 7;
    p.WertungArray[19] = 3;
    for (auto& x : p.WertungBeruecksichtigen) x = true;
    p.WertungBeruecksichtigen[99 * 2 + 4] = false;  // event 3, category 5
    SprecherRanglistenWahl w;
    w.CheckHandicapsRL = true;
    w.SpinHandicapsRL = 5;
    w.WertungArray.fill(-1);
    RanglistenProfilUebernehmen(p, w);
    EXPECT_EQ(w.ComboAddition, 1);
    EXPECT_TRUE(w.CheckUmgekehrteReihenfolge);
    EXPECT_FALSE(w.CheckBeste);
    EXPECT_FALSE(w.CheckHandicapsRL);
    EXPECT_EQ(w.SpinHandicapsRL, 1);
    EXPECT_TRUE(w.WkWahl[3]);
    EXPECT_FALSE(w.WkWahl[2]);
    EXPECT_EQ(w.WertungArray[1], 7);
    EXPECT_EQ(w.WertungArray[20], 3);
    EXPECT_EQ(w.WertungArray[21], -1);
    EXPECT_FALSE(w.WertungBeruecksichtigen[3][5]);
    EXPECT_TRUE(w.WertungBeruecksichtigen[3][4]);

    p.Addition = 0;
    p.Beste = 4;
    p.HandicapKlasse = 9;
    RanglistenProfilUebernehmen(p, w);
    EXPECT_EQ(w.ComboAddition, 0);
    EXPECT_FALSE(w.CheckUmgekehrteReihenfolge);
    EXPECT_TRUE(w.CheckBeste);
    EXPECT_EQ(w.Beste, 4);
    EXPECT_EQ(w.SpinHandicapsRL, 9);
}
