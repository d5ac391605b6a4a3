// Points methods as texts, the official 1000-point time, the calculator and the
// store of the points overview.
#include "points/punktewertung.h"
#include "points/punkterechner.h"
#include "points/punkteuebersicht.h"

#include "events/wettkampf.h"
#include "meetbuilder.h"
#include "punkte.h"
#include "scriptedmessages.h"
#include "siegerehrung.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

WkTitelSatz einzel(char g, const QString& name = QStringLiteral(" 100 m Brust")) {
    WkTitelSatz wk{};
    wk.Geschlecht = g;
    wk.Name.set(name);
    return wk;
}

WkWertung wertung(char code) {
    WkWertung w = leereWertung();
    w.KonservenNr = 0;
    w.Punktewertung = code;
    return w;
}

void schreibeTabelle(const ProgramContext& ctx, char art, const std::function<void(Pkt_1000_Satz&)>& f) {
    Pkt_1000_Satz satz;
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i) satz.zeit(i) = QStringLiteral("99:59,99");
    f(satz);
    const QString pfad = AssignPointsTableFile(ctx, art, QString());
    QDir().mkpath(QFileInfo(pfad).path());
    RecordFile<Pkt_1000_Satz>(pfad).createWith(satz);
    vergissPunktetabellen();
}

} // namespace

TEST(Punktewertung, CellTextsExactToTheBlank) {
    WkWertung d = wertung('D');
    d.PunkteM.set(QStringLiteral(" 1:05,00"));
    EXPECT_EQ(methodenZelltext(einzel('W'), d), " DSV/LEN  (  1:05,00 )");
    // Mixed individual event: both times, a stored zero time shows as the largest.
    EXPECT_EQ(methodenZelltext(einzel('X'), d), " DSV/LEN  (  1:05,00 / 99:59,99 )");
    WkWertung f = wertung('F');
    EXPECT_EQ(methodenZelltext(einzel('M'), f), " WA       ( 99:59,99 )");

    WkWertung l = wertung('L');
    l.PunkteM.set(QStringLiteral("-5,00"));
    l.PunkteW.set(QStringLiteral("357,00"));
    const QString lt = methodenZelltext(einzel('W'), l);
    EXPECT_EQ(lt, " linear   (    -5,00x +  357,00 )");
    EXPECT_EQ(lt.mid(12, 8), "   -5,00");
    EXPECT_EQ(lt.mid(23, 8), "  357,00");

    WkWertung a = wertung('c');
    a.maxAltersbezPunkte = 0;
    EXPECT_EQ(methodenZelltext(einzel('W'), a), " altersbez., Tabelle 3  (1250)");
    WkWertung h = wertung('h');
    h.PktWertungZusatz = ' ';
    EXPECT_EQ(methodenZelltext(einzel('W'), h), " Handicap, Tabelle 2 (1)");
    h.PktWertungZusatz = handicapNrZeichen(12);
    EXPECT_EQ(methodenZelltext(einzel('W'), h), " Handicap, Tabelle 2 (12)");
    EXPECT_EQ(methodenZelltext(einzel('W'), wertung('N')).left(20), " sonstige, Tabelle 2");
    EXPECT_EQ(methodenZelltext(einzel('W'), wertung('K')), " keine ");
    EXPECT_EQ(methodenZelltext(einzel('W'), wertung('?')), " keine ");

    const struct { double f; const char* t; } faktoren[] = {
        {1.5, "001.500000"}, {25, "025.000000"}, {100, "100.000000"}, {12.5, "012.500000"}, {0, "000.000000"}};
    for (const auto& c : faktoren) EXPECT_EQ(faktorZelltext(c.f), c.t) << c.f;
    EXPECT_EQ(wertungsGrenzeZelltext(3), " begrenzt auf 3 der Wertung");
    EXPECT_EQ(vereinsGrenzeZelltext(0), " im Verein nicht begrenzt");
    EXPECT_EQ(liesGrenzeZelltext(" begrenzt auf 3 der Wertung"), 3);
    EXPECT_EQ(liesGrenzeZelltext(" begrenzt auf 12 des Vereins"), 12);
    EXPECT_EQ(liesGrenzeZelltext(" in der Wertung nicht begrenzt"), 0);
}

TEST(Punktewertung, ReadBackIntoTheFields) {
    const struct { const char* text; char wk; char code; const char* m; const char* w; } faelle[] = {
        {" DSV/LEN  (  1:05,00 )", 'W', 'D', " 1:05,00", " 0:00,00"},
        {" WA       (  1:05,00 /  1:10,00 )", 'X', 'F', " 1:05,00", " 1:10,00"},
        {" WA       (  1:05,00 /  1:10,00 )", 'M', 'F', " 1:05,00", " 0:00,00"},
        {" linear   (    -5,00x +  357,00 )", 'W', 'L', "   -5,00", "  357,00"},
        {" platzbezogen, Tabelle 2", 'W', '2', " 0:00,00", " 0:00,00"},
        {" Zeitaddition", 'W', 'Z', " 0:00,00", " 0:00,00"},
        {" irgendwas", 'W', 'K', " 0:00,00", " 0:00,00"},
    };
    for (const auto& f : faelle) {
        WkWertung w = wertung('?');
        liesMethodenZelltext(QString::fromUtf8(f.text), einzel(f.wk), w);
        EXPECT_EQ(char(w.Punktewertung), f.code) << f.text;
        EXPECT_EQ(w.PunkteM.text(), f.m) << f.text;
        EXPECT_EQ(w.PunkteW.text(), f.w) << f.text;
    }
    // Handicap numbers 10 to 16 survive the round trip (one digit would give 'K').
    for (int n : {1, 9, 10, 16}) {
        WkWertung w = wertung('M');
        w.PktWertungZusatz = handicapNrZeichen(n);
        WkWertung z = wertung('?');
        liesMethodenZelltext(methodenZelltext(einzel('W'), w), einzel('W'), z);
        EXPECT_EQ(char(z.Punktewertung), 'M') << n;
        EXPECT_EQ(handicapNrAusZeichen(z.PktWertungZusatz), n);
    }
    WkWertung a = wertung('?');
    liesMethodenZelltext(QStringLiteral(" altersbez., Tabelle 4  (1100)"), einzel('W'), a);
    EXPECT_EQ(char(a.Punktewertung), 'd');
    EXPECT_EQ(a.maxAltersbezPunkte, 1100);
    liesMethodenZelltext(QStringLiteral(" altersbez., Tabelle 1  (x)"), einzel('W'), a);
    EXPECT_EQ(a.maxAltersbezPunkte, 1250);

    WkWertung f = wertung('D');
    liesFaktorZelltext(QStringLiteral("001.500000"), f);
    EXPECT_DOUBLE_EQ(f.PunkteFaktor, 1.5);
}

TEST(Punktewertung, SlopeAndInterceptForm) {
    const struct { const char* ein; bool ok; const char* aus; } faelle[] = {
        {"-5,00", true, "   -5,00"}, {" 357,00 ", true, "  357,00"}, {"5,5", false, ""},
        {"1-2,00", false, ""},       {"--5,00", false, ""},         {"123456,00", false, ""},
        {"5.00", false, ""},         {"-33,33", true, "  -33,33"},
    };
    for (const auto& f : faelle) {
        QString t = QString::fromLatin1(f.ein);
        EXPECT_EQ(pruefeDezimalfeld(t), f.ok) << f.ein;
        if (f.ok) {
            EXPECT_EQ(t, f.aus);
        }
    }
}

TEST(Punktewertung, OfficialTimeLookup) {
    MeetBuilder b;
    schreibeTabelle(b.ctx(), 'D', [](Pkt_1000_Satz& s) {
        s.LM400 = QStringLiteral(" 4:10,00");
        s.LW400 = QStringLiteral(" 4:40,00");
        s.FX4x100 = QStringLiteral(" 3:30,00");
    });
    schreibeTabelle(b.ctx(), '2', [](Pkt_1000_Satz& s) { s.FM100 = QStringLiteral(" 0:46,00"); });
    schreibeTabelle(b.ctx(), '5', [](Pkt_1000_Satz& s) { s.FM100 = QStringLiteral(" 0:47,00"); });
    Meet& m = b.meet();

    EXPECT_EQ(offiziellerTitel("100 m F Vorlauf"), " 100 m Freistil");
    EXPECT_EQ(offiziellerTitel("Staffel"), " St");

    QString r1 = "x", r2 = "y";
    SucheOffizielle1000PktZeit(m, 'D', einzel('M', "400 m lagen"), r1, r2);
    EXPECT_EQ(r1, " 4:10,00");
    SucheOffizielle1000PktZeit(m, 'D', einzel('X', "400 m Lagen"), r1, r2);
    EXPECT_EQ(r1, " 4:10,00");
    EXPECT_EQ(r2, " 4:40,00");
    WkTitelSatz staffel = einzel('X', "4x100 m Freistil");
    staffel.Staffelteilnehmer = 4;
    r2 = "y";
    SucheOffizielle1000PktZeit(m, 'D', staffel, r1, r2);
    EXPECT_EQ(r1, " 3:30,00");
    EXPECT_EQ(r2, "y");
    SucheOffizielle1000PktZeit(m, 'D', einzel('W', " 25 m Rücken"), r1, r2);
    EXPECT_EQ(r1, "99:59,99");
    r1 = "alt";
    SucheOffizielle1000PktZeit(m, 'D', einzel('D', " 400 m Lagen"), r1, r2);
    EXPECT_EQ(r1, "alt");

    // WorldAquatics: the pool length chooses the table; open water reads the 25 m one.
    for (const auto& [bahn, zeit] : {std::pair{25, " 0:46,00"}, {50, " 0:47,00"}, {0, " 0:46,00"}}) {
        m.puffer().titel.Bahnlaenge = uint8_t(bahn);
        SucheOffizielle1000PktZeit(m, 'F', einzel('M', " 100 m Freistil"), r1, r2);
        EXPECT_EQ(r1, zeit) << bahn;
    }
}

TEST(Punkterechner, PointsOfATime) {
    ScriptedMessages msgs;
    MeetBuilder b;
    schreibeTabelle(b.ctx(), '2', [](Pkt_1000_Satz& s) { s.FM100 = QStringLiteral(" 1:00,00"); });
    const qint64 wkAnzahl = b.meet().wkTitelDatei().count();

    const struct { const char* zeit; const char* faktor; const char* aus; } faelle[] = {
        {" 1:06,00", "001.000000", "751 Punkte"},
        {" 1:06,00", "002.000000", "1502 Punkte"},
        {" 0:54,00", "001.000000", "1371 Punkte"},
        {" 0:00,00", "001.000000", ""},
    };
    for (const auto& f : faelle) {
        RechnerEingabe e;
        e.tabelle = 1;
        e.disziplin = " 100 m Freistil";
        e.zeit = f.zeit;
        e.faktor = f.faktor;
        EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), f.aus) << f.zeit;
    }
    // A discipline the table holds no time for ("99:59,99", " 0:00,00") shows no points.
    schreibeTabelle(b.ctx(), '5', [](Pkt_1000_Satz& s) {
        s.FM100 = QStringLiteral(" 1:00,00");
        s.FM200 = QStringLiteral(" 0:00,00");
    });
    for (const char* disziplin : {" 50 m Freistil", " 200 m Freistil"}) {
        RechnerEingabe e;
        e.tabelle = 2;
        e.disziplin = disziplin;
        e.zeit = " 1:06,00";
        EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), kKeineReferenzzeit) << disziplin;
        e.disziplin = " 100 m Freistil";
        EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), "751 Punkte");
    }
    EXPECT_EQ(rechnerWettkampf(b.meet(), RechnerEingabe{}).Datum.text(), "01.01.2023");
    EXPECT_EQ(b.meet().wkTitelDatei().count(), wkAnzahl);

    // Masters table: a time far below the band's reference is cut to 1250 with the
    // routine's message.
    Pkt_Alter_Satz leer;
    for (int i = 0; i < Pkt_Alter_Satz::kFelder; ++i) leer.zeit(i) = QStringLiteral("99:59,99");
    Pkt_Alter_Satz band = leer;
    band.SatzNr = 1;
    band.Jung = 40;
    band.Alt = 44;
    band.FM100 = QStringLiteral(" 1:00,00");
    const QString masters = mastersTabellenPfad(b.ctx(), false);
    QDir().mkpath(QFileInfo(masters).path());
    RecordFile<Pkt_Alter_Satz>(masters).replaceAll({leer, band});
    vergissPunktetabellen();
    RechnerEingabe e;
    e.tabelle = 3;
    e.alter = 40;
    e.disziplin = " 100 m Freistil";
    e.zeit = " 0:40,00";
    EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), "1250 Punkte");
    EXPECT_TRUE(msgs.anyContains("Punkte reduziert."));
    // An age the table has no band for is said, not shown as 0 points.
    for (const int alter : {5, 39, 45}) {
        e.alter = alter;
        EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), kKeineAltersklasse) << alter;
    }
    e.alter = 44;
    EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), "1250 Punkte");
    e.alter = 40;
    // A relay is no masters discipline.
    e.disziplin = " 4x100 m Freistil";
    EXPECT_EQ(berechneRechnerPunkte(b.meet(), e), "");

    EXPECT_EQ(rechnerTabellen(false).size(), 5);
    EXPECT_EQ(rechnerTabellen(true).size(), 10);
}

TEST(Punkteuebersicht, ColumnsAssignmentAndStoreOfMarkedRowsOnly) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "Nord");
    const int anna = b.addSwimmer(club, "Berg", "Anna", "2009", 'W');
    const int t1 = b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = true;
        k.alt.set("2008");
        k.jung.set("2010");
        k.PunkteDruck = true;
    });
    const int t2 = b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = false;
        k.Gruppentitel.set("offen");
        k.PunkteDruck = true;
    });
    const int tOhne = b.addTemplate([](Wertungskonservensatz& k) { k.PunkteDruck = false; });
    const int wk1 = b.addEvent({.name = " 100 m Brust"});
    const int wk2 = b.addEvent({.name = " 200 m Brust"});
    const int wk3 = b.addEvent({.name = " 50 m Brust"});
    b.setCategory(wk1, 1, t1, [](WkWertung& w) { w.Punktewertung = 'D'; });
    b.setCategory(wk1, 2, t2);
    b.setCategory(wk2, 1, t1);
    b.setCategory(wk3, 1, tOhne);
    b.setCategory(wk3, 2, t2);
    const int e1 = b.addEntry(wk1, anna);
    b.changeEntry(wk1, e1, [](Meldesatz& m) {
        m.Wertung[0].Platz = 2;
        m.Wertung[0].Punkte = 400;
        m.Wertung[5].Nachweis = 1;
    });
    Meet& m = b.meet();
    m.file<IndexSatz>(Meet::eventFileName("Protokol.", wk1)).replaceAll({IndexSatz(0), IndexSatz(1)});
    const QByteArray wk3Vorher = recordBytes(m.wkTitelDatei().read(wk3));

    Punkteuebersicht u(m);
    u.lade();
    ASSERT_EQ(u.raster.labels(), (QStringList{"2008-2010", "offen"}));
    EXPECT_TRUE(u.alteDSVTabelle);
    EXPECT_EQ(u.raster.kopf(0), "    1");
    EXPECT_FALSE(u.raster.gueltig(2, 0)); // wk3 has no 2008-2010 category
    EXPECT_EQ(u.raster.zelle(Punkteuebersicht::Methode, 0, 0), " DSV/LEN  ( 99:59,99 )");

    // A rectangle over rows 1-2 and both columns: only cells holding a category change.
    const int n = u.zuweisen(Punkteuebersicht::Methode, {0, 0, 1, 1}, " platzbezogen, Tabelle 2");
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(u.raster.markiert(0));
    EXPECT_TRUE(u.raster.markiert(1));
    EXPECT_FALSE(u.raster.markiert(2));
    EXPECT_EQ(u.raster.kopf(1), "»     2");
    u.zuweisen(Punkteuebersicht::GrenzeWertung, {0, 0, 0, 0}, wertungsGrenzeZelltext(3));

    EXPECT_EQ(u.speichere(), 2);
    const WkTitelSatz g1 = m.wkTitelDatei().read(wk1);
    EXPECT_EQ(char(g1.wertung(1).Punktewertung), '2');
    EXPECT_EQ(char(g1.wertung(2).Punktewertung), '2');
    EXPECT_EQ(g1.wertung(1).BegrenzungWertung, 3);
    EXPECT_EQ(char(m.wkTitelDatei().read(wk2).wertung(1).Punktewertung), '2');
    EXPECT_EQ(recordBytes(m.wkTitelDatei().read(wk3)), wk3Vorher);
    // The changed event's results are gone: protocol order, places, points, proofs.
    const auto prot = m.file<IndexSatz>(Meet::eventFileName("Protokol.", wk1)).readAll();
    ASSERT_EQ(prot.size(), 1u);
    EXPECT_EQ(int(prot[0]), 0);
    const Meldesatz me = m.file<Meldesatz>(Meet::eventFileName("Meldung.", wk1)).read(e1);
    EXPECT_EQ(int(me.Wertung[0].Platz), 0);
    EXPECT_EQ(double(me.Wertung[0].Punkte), 0.0);
    EXPECT_EQ(int(me.Wertung[5].Nachweis), 0);
}

TEST(Punkteuebersicht, StoringAMarkedRowKeepsWhatItsUnchangedCellsCannotShow) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int t1 = b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = false;
        k.Gruppentitel.set("Masters");
        k.PunkteDruck = true;
    });
    const int t2 = b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = false;
        k.Gruppentitel.set("offen");
        k.PunkteDruck = true;
    });
    const int wk = b.addEvent({.name = " 100 m Brust"});
    // A masters table method has no text in the overview; a factor finer than its six
    // decimals; the second time of a single-sex event, which the cell does not show.
    b.setCategory(wk, 1, t1, [](WkWertung& w) {
        w.Punktewertung = 'f';
        w.PunkteFaktor = 1.2345678;
        w.maxAltersbezPunkte = 1000;
    });
    b.setCategory(wk, 2, t2, [](WkWertung& w) {
        w.Punktewertung = 'F';
        w.PunkteM.set(" 1:05,00");
        w.PunkteW.set(" 1:10,00");
    });
    Meet& m = b.meet();
    const WkTitelSatz vorher = m.wkTitelDatei().read(wk);

    Punkteuebersicht u(m);
    u.lade();
    ASSERT_EQ(u.raster.labels(), (QStringList{"Masters", "offen"}));
    // Only the "offen" cap changes; the row is marked and stored.
    u.zuweisen(Punkteuebersicht::GrenzeVerein, {0, 1, 0, 1}, vereinsGrenzeZelltext(2));
    ASSERT_EQ(u.speichere(), 1);
    WkTitelSatz erwartet = vorher;
    erwartet.wertung(2).BegrenzungVerein = 2;
    EXPECT_EQ(recordBytes(m.wkTitelDatei().read(wk)), recordBytes(erwartet));

    // A changed cell is still read back as its text says.
    Punkteuebersicht u2(m);
    u2.lade();
    u2.zuweisen(Punkteuebersicht::Methode, {0, 0, 0, 0}, " platzbezogen, Tabelle 1");
    ASSERT_EQ(u2.speichere(), 1);
    const WkTitelSatz nachher = m.wkTitelDatei().read(wk);
    EXPECT_EQ(char(nachher.wertung(1).Punktewertung), '1');
    EXPECT_DOUBLE_EQ(double(nachher.wertung(1).PunkteFaktor), double(vorher.wertung(1).PunkteFaktor));
    EXPECT_EQ(recordBytes(nachher.wertung(2)), recordBytes(erwartet.wertung(2)));
}

TEST(Punkteuebersicht, OfficialTimesPerRowAndAgeMethodRule) {
    MeetBuilder b;
    schreibeTabelle(b.ctx(), '2', [](Pkt_1000_Satz& s) {
        s.BW100 = QStringLiteral(" 1:05,00");
        s.BW200 = QStringLiteral(" 2:20,00");
    });
    const int t = b.addTemplate([](Wertungskonservensatz& k) { k.PunkteDruck = true; });
    const int wk1 = b.addEvent({.name = " 100 m Brust"});
    const int wk2 = b.addEvent({.name = " 200 m Brust"});
    const int wk3 = b.addEvent({.name = " 100 m Brust Vorlauf"});
    const int wk4 = b.addEvent({.alpha = "4a", .name = " 25 m Brust", .geschlecht = 'W'});
    for (int wk : {wk1, wk2, wk3, wk4}) b.setCategory(wk, 1, t);
    Punkteuebersicht u(b.meet());
    u.lade();
    u.zuweisenOffiziell({0, 0, 1, 0}, 'F');
    EXPECT_EQ(u.raster.zelle(0, 0, 0), " WA       (  1:05,00 )");
    EXPECT_EQ(u.raster.zelle(0, 1, 0), " WA       (  2:20,00 )");
    EXPECT_TRUE(u.ohneBasiszeit.isEmpty());
    // The table has no 25 m row: the event is named, as it will score nothing.
    u.zuweisenOffiziell({1, 0, 3, 0}, 'F');
    EXPECT_EQ(u.ohneBasiszeit, QStringList{QStringLiteral("WK 4a  25 m Brust")});
    ScriptedMessages msgs;
    meldeOhneBasiszeit(u.ohneBasiszeit);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("keine Basiszeit für\nWK 4a  25 m Brust\n")));
    EXPECT_TRUE(u.altersMethodeErlaubt(0));
    EXPECT_FALSE(u.altersMethodeErlaubt(2));
}
