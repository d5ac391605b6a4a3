#include "altersklasse.h"
#include "kindprozesse.h"
#include "meldeergebnis.h"
#include "meldeergebnishtml.h"
#include "meldeergebnislauf.h"
#include "meldgeld.h"
#include "startuhr.h"
#include "testhilfe.h"
#include "wkdateiname.h"

#include "testdateien.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>

#include <map>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Fragen : MeldeergebnisFragen {
    int laeufe = 0;
    std::vector<QString> gefragt;
    int startzeitFragen = 0;
    QString antwortStart;  // "hhmm"; empty = cancel
    int AskPlannedHeatCount(const QString& nr, bool) override {
        gefragt.push_back(nr);
        return laeufe;
    }
    bool Startzeit(int, int, Startuhr& uhr) override {
        ++startzeitFragen;
        if (antwortStart.isEmpty()) return false;
        uhr = Startuhr::ausAnfang(antwortStart);
        return true;
    }
};

MeldeergebnisOptionen optionenAus(int von, int bis) {
    MeldeergebnisOptionen o;
    o.vonWk = von;
    o.bisWk = bis;
    o.CheckMeldezeiten = false;
    return o;
}

ME_Start_Satz plan(const char* start, int pause, const char* ende) {
    ME_Start_Satz s;
    s.Startzeit.set(QString::fromLatin1(start));
    s.PauseLauf = uint16_t(pause);
    s.Endzeit.set(QString::fromLatin1(ende));
    return s;
}

// Heats of one event filled with swimmers of one club.
struct Startliste {
    MeetBuilder b;
    int verein = 0;
    explicit Startliste() {
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(verein, QStringLiteral("DSV - Bayern [05]"), QStringLiteral("SV Nord"));
    }
    int event(int bahnen, int laeufe, int staffel = 0, bool doppelt = false) {
        const int wk = b.addEvent({.name = QStringLiteral("100 m Freistil"), .bahnen = bahnen, .doppelt = doppelt,
                                   .staffelteilnehmer = staffel});
        const int plaetze = bahnen * (doppelt ? 2 : 1);
        for (int h = 1; h <= laeufe; ++h)
            for (int l = 1; l <= plaetze; ++l) {
                const int p = b.addSwimmer(verein, QStringLiteral("Name%1").arg(h * 100 + l), QStringLiteral("Vorname"),
                                           QStringLiteral("2010"), 'W');
                const int e = b.addEntry(wk, p, QStringLiteral(" 1:0%1,00").arg(l % 10));
                b.setLane(wk, h, l, e);
            }
        return wk;
    }
};

struct Druck {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
    explicit Druck(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    // Page and y of every text of the printout that equals `text`.
    std::vector<std::pair<int, double>> finde(const QString& text) const {
        std::vector<std::pair<int, double>> r;
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && !e.uebermalt && e.text == text) r.push_back({e.seite, e.y});
        return r;
    }
    const Aufzeichnungselement* element(const QString& text) const {
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text == text) return &e;
        return nullptr;
    }
};

} // namespace

TEST(Startuhr, RechnetUndSchreibtDieUhrzeit) {
    Startuhr u = Startuhr::ausAnfang(QStringLiteral("2350"));
    u.AddMinutesToStartClock(20);
    EXPECT_EQ(u.anzeige(), QStringLiteral(" 0:10"));

    Startuhr v = Startuhr::ausAnfang(QStringLiteral(" 900"));
    const double laengste = std::max(StringzeitNachReal(QStringLiteral(" 1:05,30")), StringzeitNachReal(QStringLiteral(" 0:59,80")));
    v.AdvanceStartClockByHeat(laengste, 30);
    EXPECT_EQ(v.stunden, 9);
    EXPECT_EQ(v.minuten, 1);
    EXPECT_NEAR(v.sekunden, 35.3, 1e-6);  // the sum passes a six-byte real
    EXPECT_EQ(v.text(), QStringLiteral(" 9: 1:35.30"));

    const Startuhr w = Startuhr::ausText(QStringLiteral(" 9: 5: 3.50"));
    EXPECT_EQ(w.stunden, 9);
    EXPECT_EQ(w.minuten, 5);
    EXPECT_DOUBLE_EQ(w.sekunden, 3.5);
    EXPECT_EQ(w.text(), QStringLiteral(" 9: 5: 3.50"));
    EXPECT_EQ(w.anzeige(), QStringLiteral(" 9:05"));
    EXPECT_DOUBLE_EQ(StringzeitNachReal(QStringLiteral("xx:1a,00")), 0.0);
}

TEST(WkDateiname, NamenProWettkampfBleibenImOrdner) {
    EXPECT_EQ(WkDateiname(QStringLiteral("Me_"), QStringLiteral("   1")), QStringLiteral("Me_1.htm"));
    EXPECT_EQ(WkDateipfad(QStringLiteral("/x/Kiosk"), QStringLiteral("Me_"), QStringLiteral("  4a")), QStringLiteral("/x/Kiosk/Me_4a.htm"));
    EXPECT_EQ(WkDateipfad(QStringLiteral("/x/Kiosk/"), QStringLiteral("Pro_"), QStringLiteral("   2")), QStringLiteral("/x/Kiosk/Pro_2.htm"));
    for (const char* boese : {"../a", "a/b", "..\\", "    "})
        EXPECT_TRUE(WkDateipfad(QStringLiteral("/x/Kiosk"), QStringLiteral(""), QString::fromLatin1(boese)).isEmpty()) << boese;
}

TEST(Altersklasse1, KlassenNachDemAlterImJahrDesWettkampfs) {
    const std::map<QString, QString> faelle = {
        {"2020", "Jug. F"}, {"2016", "Jug. E"}, {"2013", "Jug. D"}, {"2011", "Jug. C"}, {"2010", "Jug. B"},
        {"2008", "Jug. A"}, {"2005", "Junior"}, {"2004", "AK 20"},  {"2000", "AK 20"},  {"1999", "AK 25"},
        {"1960", "AK 60"},  {"1899", "AK 125"}, {"1894", "AK 125"},
        {"2025", ""},       {"u.ä.", ""},       {"1893", ""}};
    for (const auto& [jg, klasse] : faelle)
        EXPECT_EQ(Altersklasse1(jg, QStringLiteral("12.05.2024"), false), klasse) << jg.toStdString();
    EXPECT_EQ(Altersklasse1(QStringLiteral("2010"), QStringLiteral("12.05.xxxx"), false), QString());
    EXPECT_EQ(Altersklasse1(QStringLiteral("1990"), QStringLiteral("12.05.2024"), true), QStringLiteral("AG 30"));
}

TEST(MeldGeld, WaechstMitNullenUndBleibtSonstGleich) {
    MeetBuilder b;
    for (int i = 0; i < 3; ++i) b.addEvent({});
    Meet& m = b.meet();
    m.meldGeldDatei().replaceAll({Real48(0.0), Real48(5.5)});
    ErweitereMeldGeld(m);
    ASSERT_EQ(m.meldGeldDatei().count(), 4);
    EXPECT_DOUBLE_EQ(m.meldGeldDatei().read(1).get(), 5.5);
    EXPECT_DOUBLE_EQ(m.meldGeldDatei().read(3).get(), 0.0);
    m.meldGeldDatei().appendAll(std::vector<Real48>(3, Real48(1.0)));
    ErweitereMeldGeld(m);
    EXPECT_EQ(m.meldGeldDatei().count(), 7);
    // A missing file stays missing: made here, its fees would read 0 where they were lost.
    m.meldGeldDatei().remove();
    ErweitereMeldGeld(m);
    EXPECT_FALSE(m.meldGeldDatei().exists());
}

// The plan record of an event beyond the end of ME-Start.Dat (or without the file):
// the records before it come without a plan, the stored ones stay as they are.
TEST(Zeitplan, SatzHinterDemDateiende) {
    MeetBuilder b;
    for (int i = 0; i < 4; ++i) b.addEvent({});
    Meet& m = b.meet();
    const ME_Start_Satz geplant = plan(" 9: 0: 0.00", 20, " 9:30: 0.00");
    const ME_Start_Satz leer = LeererZeitplansatz();
    EXPECT_EQ(leer.Startzeit.text(), QStringLiteral("00:00:00.00"));
    EXPECT_EQ(leer.Endzeit.text(), QStringLiteral("00:00:00.00"));
    EXPECT_EQ(int(leer.PauseLauf), 30);
    for (const int gespeichert : {-1, 2}) {  // -1: no file
        if (m.meStartDatei().exists()) m.meStartDatei().remove();
        if (gespeichert > 0) m.meStartDatei().replaceAll(std::vector<ME_Start_Satz>(size_t(gespeichert), geplant));
        SchreibeZeitplansatz(m, 4, geplant);
        const auto saetze = m.meStartDatei().readAll();
        ASSERT_EQ(saetze.size(), 5u) << gespeichert;
        for (int e = 0; e < 5; ++e)
            EXPECT_EQ(recordBytes(saetze[size_t(e)]), recordBytes(e == 4 || e < gespeichert ? geplant : leer))
                << gespeichert << ", Satz " << e;
    }
}

TEST(Zeitplan, LoeschenPruefenUndLaufauswahl) {
    MeetBuilder b;
    for (int i = 0; i < 6; ++i) b.addEvent({});
    Meet& m = b.meet();
    std::vector<ME_Start_Satz> alt(7, plan(" 9: 0: 0.00", 20, " 9:30: 0.00"));
    m.meStartDatei().replaceAll(alt);
    LoescheZeitplan(m, 3, 5);
    const auto neu = m.meStartDatei().readAll();
    for (int e = 1; e <= 6; ++e) {
        const bool geloescht = e >= 3 && e <= 5;
        EXPECT_EQ(neu[size_t(e)].Startzeit.text(), geloescht ? QStringLiteral("00:00:00.00") : QStringLiteral(" 9: 0: 0.00")) << e;
        EXPECT_EQ(int(neu[size_t(e)].PauseLauf), geloescht ? 30 : 20) << e;
    }

    // Section 1 begins at 08:30 while its first event is planned for 09:00.
    Abschnittsatz a = m.abschnittDatei().read(1);
    a.Beginn.set(QStringLiteral("08:30"));
    m.abschnittDatei().write(1, a);
    const QByteArray vorher = lies(m.diskPath(QStringLiteral("ME-Start.Dat")));
    EXPECT_FALSE(PruefeAbschnittszeiten(m));
    a.Beginn.set(QStringLiteral("09:00"));
    m.abschnittDatei().write(1, a);
    EXPECT_TRUE(PruefeAbschnittszeiten(m));
    EXPECT_EQ(lies(m.diskPath(QStringLiteral("ME-Start.Dat"))), vorher);

    // Three lettered heats: the last is the A final.
    m.eventFile<IndexSatz>(wkdateien::Meldeerg, 2).replaceAll(std::vector<IndexSatz>(1 + 3 * 6));
    EXPECT_EQ(LaufAuswahl(m, 2), (QStringList{"  1", "  2", "  3"}));
    m.eventFile<IndexSatz>(wkdateien::Meldeerg, 2).write(0, U16(1));
    EXPECT_EQ(LaufAuswahl(m, 2), (QStringList{"  C", "  B", "  A"}));
    EXPECT_EQ(LaufAuswahl(m, 1), QStringList{"  1"});

    bool legende = true;
    const QStringList zeilen = ZeitplanZeilen(m, legende);
    EXPECT_FALSE(legende);
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("\t1. Veranstaltungs-Abschnitt\tE: ")));
    EXPECT_TRUE(zeilen[2].contains(QStringLiteral(" 9:00 -  9:30 Uhr"))) << zeilen[2].toStdString();
}

TEST(MeldeergebnisText, ZeilenByteGenau) {
    ScriptedMessages msgs;
    Startliste s;
    MeetBuilder& b = s.b;
    const int wk = b.addEvent({.name = QStringLiteral("100 m Freistil"), .bahnen = 4});
    const int anna = b.addSwimmer(s.verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int joerg = b.addSwimmer(s.verein, QStringLiteral("Jörg"), QStringLiteral("Ämilie"), QStringLiteral("2011"), 'W');
    b.setLane(wk, 1, 1, b.addEntry(wk, anna, QStringLiteral(" 1:05,30")));
    b.setLane(wk, 1, 2, b.addEntry(wk, joerg, QStringLiteral(" 0:00,00")));
    b.setLane(wk, 1, 4, 0);
    Fragen fragen;
    const QString datei = b.dataFolder() + QStringLiteral("Meldeerg.txt");
    ASSERT_TRUE(ExportMeldeergebnis_TXT(b.meet(), optionenAus(wk, wk), fragen, datei));
    const QByteArray alles = lies(datei);
    // The section block comes first.
    ASSERT_TRUE(alles.startsWith("\r\n1. Veranstaltungs-Abschnitt\r\n"));
    const QByteArray text = alles.mid(alles.indexOf("Wettkampf "));
    const QByteArray erwartet = QByteArray("Wettkampf    1\t100 m Freistil\t( weiblich, alle Jahrg\xe4nge )\r\n"
                                           "\r\n"
                                           "Lauf 1:\tBahn 1:\tBerg, Anna\t\t(2010)\tSV Nord\t\r\n"
                                           "\tBahn 2:\tJ\xf6rg, \xc4milie\t\t(2011)\tSV Nord\t\r\n"
                                           "\tBahn 3:\t\t\t\t\t\r\n"
                                           "\tBahn 4:\t\t\t\t\t\r\n"
                                           "\r\n\r\n\r\n");
    EXPECT_EQ(text, erwartet) << text.toStdString();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("erfolgreich angelegt")));

    // Entry times, clock and code page 850.
    MeldeergebnisOptionen o = optionenAus(wk, wk);
    o.CheckMeldezeiten = true;
    o.CheckUhrzeit = true;
    o.EditAnfang = QStringLiteral(" 905");
    o.prZS = '8';
    ASSERT_TRUE(ExportMeldeergebnis_TXT(b.meet(), o, fragen, datei));
    const QByteArray alles850 = lies(datei);
    const QList<QByteArray> zeilen = alles850.mid(alles850.indexOf("Wettkampf ")).split('\n');
    ASSERT_GE(zeilen.size(), 5);
    EXPECT_EQ(zeilen[2], QByteArray("Lauf 1:\tBahn 1:\tBerg, Anna\t\t(2010)\tSV Nord\t 1:05,30\tcirca\r"));
    EXPECT_EQ(zeilen[3], QByteArray("\tBahn 2:\tJ\x94rg, \x8emilie\t\t(2011)\tSV Nord\t__:__,__\t 9:05\r"));
    // The heat's duration is the longest entry time plus the heat pause; written to the plan.
    const ME_Start_Satz p = b.meet().meStartDatei().read(wk);
    EXPECT_EQ(p.Startzeit.text(), QStringLiteral(" 9: 5: 0.00"));
    EXPECT_EQ(p.Endzeit.text(), QStringLiteral(" 9: 6:35.30"));
}

TEST(MeldeergebnisText, AbbruchLaesstDieAlteDateiStehen) {
    ScriptedMessages msgs;
    Startliste s;
    const int leer = s.b.addEvent({});
    s.event(6, 1);
    const QString datei = s.b.dataFolder() + QStringLiteral("Meldeerg.txt");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    Fragen fragen;
    fragen.laeufe = -1;  // "Wettkampf ohne Lauf" cancelled
    MeldeergebnisOptionen o = optionenAus(leer, leer + 1);
    o.CheckUhrzeit = true;
    EXPECT_FALSE(ExportMeldeergebnis_TXT(s.b.meet(), o, fragen, datei));
    EXPECT_EQ(fragen.gefragt, std::vector<QString>{QStringLiteral("1")});
    EXPECT_EQ(lies(datei), QByteArray("alt"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
    EXPECT_EQ(QDir(s.b.dataFolder()).entryList({QStringLiteral("Meldeerg*")}, QDir::Files), QStringList{"Meldeerg.txt"});
}

TEST(MeldeergebnisText, ZeitplanBerechnenUndWieZuletzt) {
    ScriptedMessages msgs;
    Startliste s;
    const int wk1 = s.event(2, 2);  // entry times 1:01 and 1:02 per heat
    const int wk2 = s.b.addEvent({});
    Meet& m = s.b.meet();
    WkTitelSatz w2 = m.wkTitelDatei().read(wk2);
    w2.maximalZeit.set(QStringLiteral(" 2:00,00"));
    m.wkTitelDatei().write(wk2, w2);
    Fragen fragen;
    fragen.laeufe = 4;
    MeldeergebnisOptionen o = optionenAus(wk1, wk2);
    o.nurZeitplan = true;
    o.CheckUhrzeit = true;
    o.EditAnfang = QStringLiteral("2350");
    o.EditLauf = 30;
    o.EditWK = 60;
    ASSERT_TRUE(BerechneZeitplan(m, o, fragen));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Zeitplan wurde erstellt.")));
    // Two heats of 62 s + 30 s; then 60 s between events; four planned heats of 120 s + 30 s pass midnight.
    EXPECT_EQ(m.meStartDatei().read(wk1).Startzeit.text(), QStringLiteral("23:50: 0.00"));
    EXPECT_EQ(m.meStartDatei().read(wk1).Endzeit.text(), QStringLiteral("23:53: 4.00"));
    EXPECT_EQ(m.meStartDatei().read(wk2).Startzeit.text(), QStringLiteral("23:54: 4.00"));
    EXPECT_EQ(m.meStartDatei().read(wk2).Endzeit.text(), QStringLiteral(" 0: 4: 4.00"));

    // "wie zuletzt" takes every event's start from the plan and writes nothing.
    const QByteArray vorher = lies(m.diskPath(QStringLiteral("ME-Start.Dat")));
    o.CheckUhrzeitWieZuletzt = true;
    o.EditAnfang = QStringLiteral(" 800");
    const QString datei = s.b.dataFolder() + QStringLiteral("wz.txt");
    fragen.gefragt.clear();
    o.nurZeitplan = false;
    ASSERT_TRUE(ExportMeldeergebnis_TXT(m, o, fragen, datei));
    EXPECT_TRUE(fragen.gefragt.empty());
    EXPECT_EQ(lies(m.diskPath(QStringLiteral("ME-Start.Dat"))), vorher);
    EXPECT_TRUE(lies(datei).contains("\t23:50\r\n"));

    // A cancelled calculation deletes the plan of the range.
    fragen.laeufe = -1;
    o.CheckUhrzeitWieZuletzt = false;
    o.nurZeitplan = true;
    EXPECT_FALSE(BerechneZeitplan(m, o, fragen));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Berechnung wurde abgebrochen.")));
    EXPECT_EQ(m.meStartDatei().read(wk1).Startzeit.text(), QStringLiteral("00:00:00.00"));
}

TEST(MeldeergebnisDruck, SpaltenKopfUndUhrzeit) {
    ScriptedMessages msgs;
    Startliste s;
    const int wk = s.event(6, 2);
    Druck d(s.b.meet());
    MeldeergebnisOptionen o = optionenAus(wk, wk);
    o.CheckMeldezeiten = true;
    o.CheckUhrzeit = true;
    o.EditAnfang = QStringLiteral(" 930");
    Fragen fragen;
    ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, s.b.meet(), o, fragen, 1, 1));
    EXPECT_EQ(d.flaeche.beendet(), 1);
    EXPECT_EQ(d.flaeche.titel(), QStringLiteral("Meldeergebnis"));

    const Aufzeichnungselement* lauf = d.element(QStringLiteral("Lauf 1:"));
    ASSERT_TRUE(lauf);
    EXPECT_NEAR(lauf->x, 100, 1);
    const Aufzeichnungselement* jg = d.element(QStringLiteral("2010"));
    ASSERT_TRUE(jg);
    EXPECT_EQ(jg->ausrichtung, Textausrichtung::Mitte);
    EXPECT_NEAR(jg->x, 1075, 1);
    const Aufzeichnungselement* zeit = d.element(QStringLiteral(" 1:01,00"));
    ASSERT_TRUE(zeit);
    EXPECT_EQ(zeit->ausrichtung, Textausrichtung::Rechts);
    EXPECT_NEAR(zeit->x, 2175, 1);
    EXPECT_NEAR(zeit->y, lauf->y, 1);
    const Aufzeichnungselement* circa = d.element(QStringLiteral("circa"));
    ASSERT_TRUE(circa);
    EXPECT_NEAR(circa->x, 2300, 1);
    EXPECT_NEAR(circa->y, lauf->y, 1);
    // Heat 2 starts after the longest time (1:06) and the 30 s pause.
    ASSERT_EQ(d.finde(QStringLiteral(" 9:30")).size(), 1u);
    ASSERT_EQ(d.finde(QStringLiteral(" 9:31")).size(), 1u);
    EXPECT_NEAR(d.finde(QStringLiteral(" 9:30"))[0].second, lauf->y + 45, 1);
    const QString zeile1 = d.flaeche.zeile(1, lauf->y);
    EXPECT_TRUE(zeile1.contains(QStringLiteral("Bahn 1:"))) << zeile1.toStdString();
    EXPECT_TRUE(zeile1.contains(QStringLiteral("SV Nord")));
    // Name fitted from 480, club from 1400.
    bool nameGefunden = false, vereinGefunden = false;
    for (const auto& e : d.flaeche.texte(1)) {
        if (std::abs(e.y - lauf->y) > 1) continue;
        if (e.text.startsWith(QStringLiteral("Name101")) || e.text == QStringLiteral("N")) nameGefunden |= std::abs(e.x - 480) < 2;
        if (e.text.startsWith(QStringLiteral("SV")) || e.text == QStringLiteral("S")) vereinGefunden |= std::abs(e.x - 1400) < 2;
    }
    EXPECT_TRUE(nameGefunden);
    EXPECT_TRUE(vereinGefunden);
    // The clock went into the plan.
    EXPECT_EQ(s.b.meet().meStartDatei().read(wk).Startzeit.text(), QStringLiteral(" 9:30: 0.00"));
}

namespace {

// For every heat label, the pages on which its lane lines stand.
std::map<int, std::map<int, int>> laufSeiten(const Druck& d, int laeufe, int zeilen, int bahnen) {
    std::map<int, std::map<int, int>> r;  // heat -> page -> lines
    for (int h = 1; h <= laeufe; ++h)
        for (int l = 1; l <= zeilen; ++l)
            for (const auto& [seite, y] : d.finde(QStringLiteral("Name%1, Vorname").arg(h * 100 + l)))
                ++r[h][seite];
    (void)bahnen;
    return r;
}

} // namespace

TEST(MeldeergebnisDruck, SeitenplanHaeltLaeufeZusammen) {
    ScriptedMessages msgs;
    {
        Startliste s;
        const int wk = s.event(8, 12);
        Druck d(s.b.meet());
        Fragen fragen;
        ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, s.b.meet(), optionenAus(wk, wk), fragen, 1, 1));
        const auto seiten = laufSeiten(d, 12, 8, 8);
        ASSERT_EQ(seiten.size(), 12u);
        EXPECT_GT(d.flaeche.seiten(), 1);
        for (const auto& [h, s2] : seiten) EXPECT_EQ(s2.size(), 1u) << "heat " << h << " split";
    }
    {
        // 5 lanes with double occupancy: 10 lines per heat may break, keeping 4 on each side.
        Startliste s;
        const int wk = s.event(5, 12, 0, true);
        Druck d(s.b.meet());
        Fragen fragen;
        ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, s.b.meet(), optionenAus(wk, wk), fragen, 1, 1));
        const auto seiten = laufSeiten(d, 12, 10, 10);
        int geteilt = 0;
        for (const auto& [h, s2] : seiten) {
            int summe = 0;
            for (const auto& [seite, n] : s2) summe += n;
            EXPECT_EQ(summe, 10) << "heat " << h;
            if (s2.size() > 1) {
                ++geteilt;
                for (const auto& [seite, n] : s2) EXPECT_GE(n, 4) << "heat " << h;
            }
        }
        EXPECT_GE(geteilt, 1);
        ASSERT_FALSE(d.finde(QStringLiteral("1a:")).empty() && d.finde(QStringLiteral("Bahn 1a:")).empty());
    }
}

TEST(MeldeergebnisDruck, StaffelMitZehnSchwimmernBrichtVorMitglied) {
    ScriptedMessages msgs;
    Startliste s;
    MeetBuilder& b = s.b;
    const int wk = b.addEvent({.name = QStringLiteral("10x50 m Freistil"), .bahnen = 2, .staffelteilnehmer = 10});
    int lfd = 0;
    for (int h = 1; h <= 8; ++h)
        for (int l = 1; l <= 2; ++l) {
            const int team = b.addSwimmer(s.verein, QStringLiteral("Team%1").arg(h * 10 + l), QString(), QStringLiteral("2010"), 'X');
            const int e = b.addEntry(wk, team, QStringLiteral(" 5:00,00"));
            b.setLane(wk, h, l, e);
            for (int j = 1; j <= 10; ++j)
                b.relayMember(wk, e, j, b.addSwimmer(s.verein, QStringLiteral("M%1").arg(++lfd), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
        }
    Druck d(b.meet());
    MeldeergebnisOptionen o = optionenAus(wk, wk);
    o.CheckStaffelteilnehmer = true;
    Fragen fragen;
    ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, b.meet(), o, fragen, 1, 1));
    int brueche = 0;
    lfd = 0;
    for (int t = 1; t <= 16; ++t) {
        std::vector<int> seiten;
        for (int j = 1; j <= 10; ++j) {
            const auto f = d.finde(QStringLiteral("M%1, V").arg(++lfd));
            ASSERT_EQ(f.size(), 1u);
            seiten.push_back(f[0].first);
        }
        if (seiten.front() == seiten.back()) continue;
        ++brueche;
        // The break comes after at least 4 and before the last 3 members.
        int vorher = 0;
        while (seiten[size_t(vorher)] == seiten.front()) ++vorher;
        EXPECT_GE(vorher, 4) << "team " << t;
        EXPECT_LE(vorher, 7) << "team " << t;
    }
    EXPECT_GE(brueche, 1);
}

TEST(MeldeergebnisText, AbbruchImFortschrittSchreibtNichts) {
    ScriptedMessages msgs;
    Startliste s;
    const int wk = s.event(6, 3);
    const QString datei = s.b.dataFolder() + QStringLiteral("neu.txt");
    struct Abbrecher : Druckfortschritt {
        std::function<void()> abbrechen;
        void zeige(const std::function<void()>& a) override { abbrechen = a; }
        void setzeBereich(int, int) override {}
        void setzePosition(int) override {
            if (abbrechen) abbrechen();
        }
        void setzeKopien(const QString&) override {}
        void schliesse() override {}
    } fortschritt;
    Fragen fragen;
    EXPECT_FALSE(ExportMeldeergebnis_TXT(s.b.meet(), optionenAus(wk, wk), fragen, datei, &fortschritt));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
}

TEST(MeldeergebnisText, RekordeUndPflichtzeitenBloecke) {
    ScriptedMessages msgs;
    Startliste s;
    Meet& m = s.b.meet();
    VeranstaltungTitSatz t = m.titelDatei().read(0);
    t.Bahnlaenge = 25;
    t.OffizielleVeranstaltung = true;
    m.titelDatei().write(0, t);
    schreibe(s.b.meetFolder() + QStringLiteral("Rekorde/rekorde.csv"),
             QByteArray("Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap\r\n"
                        "DR;25;0;0;100F;W;0:59,12;\r\n"
                        "JR;25;10;12;100F;W;1:02,34;\r\n"
                        "AR;25;18;0;100F;W;1:00,00;\r\n"
                        "BR;25;12;12;100F;W;1:01,00;\r\n"));
    Pfadsatz p;
    p = QStringLiteral("1   :\\VERAN\\TESTMEET\\Rekorde\\rekorde.csv");
    m.rekFilesDatei().write(0, p);
    const int wk = s.event(2, 1);
    MeldeergebnisOptionen o = optionenAus(wk, wk);
    o.CheckRekorde = true;
    o.CheckPflichtzeiten = true;
    Fragen fragen;
    const QString datei = s.b.dataFolder() + QStringLiteral("r.txt");
    ASSERT_TRUE(ExportMeldeergebnis_TXT(m, o, fragen, datei));
    const QByteArray text = lies(datei);
    EXPECT_TRUE(text.contains("Rekorde:\tDR:\t 0:59,12\tJR, 2012-2014:\t 1:02,34\tAR, 2006 u.\xe4.:\t 1:00,00\r\n"
                              "\tBR, 2012:\t 1:01,00\r\n\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Pflichtzeiten:\t--- keine ---\r\n\r\n")) << text.toStdString();

    // The printout puts three records in a row; the fourth opens the next row 45 lower.
    Druck d(m);
    MeldeergebnisOptionen od = o;
    ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, m, od, fragen, 1, 1));
    const Aufzeichnungselement* dr = d.element(QStringLiteral("DR:"));
    const Aufzeichnungselement* br = d.element(QStringLiteral("BR, 2012:"));
    ASSERT_TRUE(dr && br);
    EXPECT_NEAR(dr->x, 860, 1);
    EXPECT_NEAR(br->x, 860, 1);
    EXPECT_NEAR(br->y, dr->y + 45, 1);
    ASSERT_TRUE(d.element(QStringLiteral("AR, 2006 u.ä.:")));
    EXPECT_NEAR(d.element(QStringLiteral("AR, 2006 u.ä.:"))->x, 2120, 1);
}

// A missing record file is reported once per run of the start list, not once per event.
TEST(MeldeergebnisText, FehlendeRekorddateiEinmalProLauf) {
    ScriptedMessages msgs;
    Startliste s;
    Meet& m = s.b.meet();
    Pfadsatz p;
    p = QStringLiteral("1   :\\VERAN\\TESTMEET\\Rekorde\\fehlt.csv");
    m.rekFilesDatei().write(0, p);
    const int von = s.event(2, 1);
    s.event(2, 1);
    const int bis = s.event(2, 1);
    MeldeergebnisOptionen o = optionenAus(von, bis);
    o.CheckRekorde = true;
    Fragen fragen;
    const auto gemeldet = [&] {
        int n = 0;
        for (const auto& meldung : msgs.shown) n += meldung.text.startsWith(QStringLiteral("Rekord-Datei Nr. 1\nnicht gefunden !")) ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(ExportMeldeergebnis_TXT(m, o, fragen, s.b.dataFolder() + QStringLiteral("r.txt")));
    EXPECT_EQ(gemeldet(), 1);
    Druck d(m);
    ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, m, o, fragen, 1, 1));
    EXPECT_EQ(gemeldet(), 2);
}

TEST(MeldeergebnisText, RekordzeitOhneDoppelpunktBleibtBegrenzt) {
    EXPECT_EQ(rekordzeitText(QStringLiteral("1:02,34")), QStringLiteral(" 1:02,34"));
    EXPECT_EQ(rekordzeitText(QStringLiteral("00:58,50")), QStringLiteral(" 0:58,50"));
    EXPECT_EQ(rekordzeitText(QStringLiteral("12:34,56")), QStringLiteral("12:34,56"));
    EXPECT_EQ(rekordzeitText(QStringLiteral("59,12")), QStringLiteral("59,12"));
}

TEST(Bahnliste, BahnenAllerWettkaempfe) {
    MeetBuilder b;
    b.addEvent({.bahnen = 6});
    b.addEvent({.bahnen = 6, .doppelt = true});
    QStringList erwartet;
    for (int i = 1; i <= 6; ++i)
        erwartet << QStringLiteral(" Bahn %1").arg(i) << QStringLiteral(" Bahn %1a").arg(i) << QStringLiteral(" Bahn %1b").arg(i);
    EXPECT_EQ(SetzeVereinsliste_Bahnen(b.meet()), erwartet);
    VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
    t.BahnenAbNull = true;
    b.meet().titelDatei().write(0, t);
    b.meet().puffer().titel = t;
    EXPECT_EQ(SetzeVereinsliste_Bahnen(b.meet()).first(), QStringLiteral(" Bahn 0"));
}

// A damaged meet file ends every start-list output with the file's error: no blank
// lane, no "erfolgreich". One file damaged per case.
TEST(MeldeergebnisDefekt, DateiFehlerBeendetJedeAusgabe) {
    struct Fall {
        const char* name;
        const char* datei;  // the file the error names
        std::function<void(MeetBuilder&, int wk, int letzte)> beschaedige;
        int staffel = 0;
    };
    const std::vector<Fall> faelle{
        {"Meldung gekürzt", "Meldung.001",
         [](MeetBuilder& b, int wk, int) {
             // As after a crash during a write: the last entry record is cut short.
             const QString pfad = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).diskPath();
             QFile f(pfad);
             ASSERT_TRUE(f.resize(f.size() - 10));
         }},
        {"Person fehlt", "Namen.DAT",
         [](MeetBuilder& b, int wk, int letzte) { b.changeEntry(wk, letzte, [](Meldesatz& m) { m.Name = 4000; }); }},
        {"Verein fehlt", "Vereine.Dat",
         [](MeetBuilder& b, int wk, int letzte) {
             const int person = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(letzte).Name;
             Namensatz n = b.meet().namenDatei().read(person);
             n.Verein = 900;
             b.meet().namenDatei().write(person, n);
         }},
        {"Staffelteilnehmer fehlen", "Staffel.001",
         [](MeetBuilder& b, int wk, int letzte) { b.changeEntry(wk, letzte, [](Meldesatz& m) { m.StaffelAbNr = 4000; }); }, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        Startliste s;
        const int wk = s.event(4, 1, f.staffel);
        const int letzte = int(s.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).count()) - 1;
        f.beschaedige(s.b, wk, letzte);
        MeldeergebnisOptionen o = optionenAus(wk, wk);
        o.CheckStaffelteilnehmer = true;
        const auto nenntDatei = [&](const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromUtf8(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        };
        Fragen fragen;
        const QString datei = s.b.dataFolder() + QStringLiteral("Meldeerg.txt");
        try {
            ExportMeldeergebnis_TXT(s.b.meet(), o, fragen, datei);
            ADD_FAILURE() << "text export without error";
        } catch (const MeetIoError& e) {
            nenntDatei(e);
        }
        EXPECT_FALSE(QFile::exists(datei));
        Druck d(s.b.meet());
        try {
            DruckeMeldeergebnis(d.auftraege, s.b.meet(), o, fragen, 1, 1);
            ADD_FAILURE() << "printout without error";
        } catch (const MeetIoError& e) {
            nenntDatei(e);
        }
        EXPECT_EQ(d.flaeche.beendet(), 0);
        Startuhr uhr;
        QStringList ftp;
        const QString seite = s.b.dataFolder() + QStringLiteral("Me_1.htm");
        EXPECT_FALSE(ExportMeldeergebnisHTML(s.b.meet(), o, uhr, seite, ftp));
        EXPECT_TRUE(ftp.isEmpty());
        EXPECT_FALSE(QFile::exists(seite));
        EXPECT_TRUE(msgs.anyContains(QString::fromUtf8(f.datei)));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
    }
}

// A relay whose members are not named yet (StaffelAbNr 0) prints empty member lines,
// never the template record 0 and the members of the relay entered before it (legs 1
// to 3, which a leg number taken from StaffelAbNr 0 would reach).
TEST(MeldeergebnisDefekt, StaffelOhneTeilnehmerZeigtKeineFremden) {
    ScriptedMessages msgs;
    Startliste s;
    MeetBuilder& b = s.b;
    const int wk = b.addEvent({.name = QStringLiteral("4x50 m Freistil"), .bahnen = 2, .staffelteilnehmer = 4});
    const int t1 = b.addSwimmer(s.verein, QStringLiteral("SV Nord"), QString(), QString(), 'S');
    const int t2 = b.addSwimmer(s.verein, QStringLiteral("SV Nord II"), QString(), QString(), 'S');
    const int e1 = b.addEntry(wk, t1, QStringLiteral(" 2:00,00"));
    const int e2 = b.addEntry(wk, t2, QStringLiteral(" 2:10,00"));
    b.setLane(wk, 1, 1, e1);
    b.setLane(wk, 1, 2, e2);
    for (int j = 1; j <= 4; ++j)
        b.relayMember(wk, e1, j, b.addSwimmer(s.verein, QStringLiteral("Fremd%1").arg(j), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
    b.changeEntry(wk, e2, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    MeldeergebnisOptionen o = optionenAus(wk, wk);
    o.CheckStaffelteilnehmer = true;
    Fragen fragen;
    const QString datei = b.dataFolder() + QStringLiteral("Meldeerg.txt");
    ASSERT_TRUE(ExportMeldeergebnis_TXT(b.meet(), o, fragen, datei));
    // Each of the other relay's members appears once: under its own relay only.
    const QByteArray text = lies(datei);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(text.count(QStringLiteral("Fremd%1").arg(j).toLatin1()), 1) << text.toStdString();
}

// Time plans deleted on four stations at once, each for its own events: ME-Start.Dat
// grows once per event under its lock.
TEST(Zeitplan, DeletedOnStationsTogetherGrowsThePlanOnce) {
    MeetBuilder b;
    b.addEvent({});
    Meet& m = b.meet();
    m.meStartDatei().replaceAll({plan(" 9: 0: 0.00", 20, " 9:30: 0.00")});
    constexpr int kBis = 200;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int e = 1; e <= kBis; ++e)
            if (e % 4 == station) LoescheZeitplan(m, e, e);
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    EXPECT_EQ(m.meStartDatei().count(), kBis + 1);
}

// "Uhrzeit wie zuletzt" over an event the time plan holds no times for (its plan row
// empty): its heats show no start time in the printout, the text export and the HTML
// page, never "circa 0:00" from midnight; a planned event keeps its clock.
TEST(MeldeergebnisText, WieZuletztOhneZeitplanKeineUhrzeit) {
    ScriptedMessages msgs;
    Startliste s;
    const int wk1 = s.event(2, 1);
    const int wk2 = s.event(2, 1);
    Meet& m = s.b.meet();
    std::vector<ME_Start_Satz> saetze(size_t(wk2) + 1, LeererZeitplansatz());
    saetze[size_t(wk1)] = plan("10:00: 0.00", 30, "10:05: 0.00");
    m.meStartDatei().replaceAll(saetze);
    MeldeergebnisOptionen o = optionenAus(wk1, wk2);
    o.CheckUhrzeit = true;
    o.CheckUhrzeitWieZuletzt = true;
    o.EditAnfang = QStringLiteral(" 800");
    Fragen fragen;

    Druck d(m);
    ASSERT_TRUE(DruckeMeldeergebnis(d.auftraege, m, o, fragen, 1, 1));
    EXPECT_EQ(d.finde(QStringLiteral("10:00")).size(), 1u);
    EXPECT_EQ(d.finde(QStringLiteral("circa")).size(), 1u);
    for (const auto& e : d.flaeche.elemente())
        EXPECT_FALSE(e.text.startsWith(QStringLiteral(" 0:"))) << e.text.toStdString();

    const QString text = s.b.dataFolder() + QStringLiteral("wz.txt");
    ASSERT_TRUE(ExportMeldeergebnis_TXT(m, o, fragen, text));
    const QByteArray t = lies(text);
    EXPECT_TRUE(t.contains("\t10:00\r\n")) << t.toStdString();
    EXPECT_EQ(t.count("circa"), 1) << t.toStdString();
    EXPECT_FALSE(t.contains(" 0:0")) << t.toStdString();

    Startuhr uhr;
    QStringList ftp;
    const QString seite = s.b.dataFolder() + QStringLiteral("Me_wz.htm");
    ASSERT_TRUE(ExportMeldeergebnisHTML(m, o, uhr, seite, ftp));
    const QByteArray h = lies(seite);
    EXPECT_TRUE(h.contains(">10:00<")) << h.toStdString();
    EXPECT_EQ(h.count("circa"), 1);
    EXPECT_FALSE(h.contains(" 0:0")) << h.toStdString();
}
