// The printed entry list on the recording surface: page plan, columns, equal times,
// page marks, the open-water start list, and real PDFs of both.
#include "meldungslistendruck.h"

#include "meldungslistentest.h"

#include "print/druckauftrag.h"
#include "scriptedmessages.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::mltest;

namespace {

struct Druck {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
    explicit Druck(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    std::vector<Aufzeichnungselement> alle(const QString& text) const {
        std::vector<Aufzeichnungselement> out;
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && !e.uebermalt && e.text == text) out.push_back(e);
        return out;
    }
    const Aufzeichnungselement* element(const QString& text) const {
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && !e.uebermalt && e.text == text) return &e;
        return nullptr;
    }
};

// `anzahl` entries of one event with distinct times.
int eventMit(test::MeetBuilder& b, int club, int anzahl, const QString& alpha) {
    const int wk = b.addEvent({.alpha = alpha, .datum = "01.06.2025"});
    std::vector<int> liste;
    for (int i = 0; i < anzahl; ++i)
        liste.push_back(b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(i + 1), QStringLiteral("V"), QStringLiteral("2010"), 'W'),
                                   QStringLiteral(" 1:%1,00").arg(10 + i, 2, 10, QLatin1Char('0'))));
    schreibeMeldliste(b.meet(), wk, liste);
    return wk;
}

} // namespace

TEST(MeldungslisteDruck, PagePlan) {
    struct Fall {
        int frei, anzahl, start, soll;
    };
    const Fall faelle[] = {
        {20, 20, 0, 32767},  // all fit
        {3, 10, 1, 0},       // fewer than four free: the list starts on a new page
        {10, 30, 0, 10},     // fill the page (record 0 counts as 1)
        {10, 30, 5, 14},
        {10, 12, 1, 8},      // 2 would be carried: break early, four go over
        {10, 13, 1, 9},      // 3 would be carried
        {6, 7, 1, 0},        // seven that do not fit move whole
        {10, 14, 1, 10},     // four carried: fill
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LetzteDruckZeileME(f.frei, f.anzahl, f.start), f.soll) << f.frei << "/" << f.anzahl << "/" << f.start;
}

TEST(MeldungslisteDruck, LinesColumnsAndEqualTimes) {
    test::ScriptedMessages msgs;
    Jahrgangsmeet m;
    m.b.changeEntry(m.wk, m.jung, [](Meldesatz& s) { s.Meldezeit.set(QStringLiteral(" 1:10,00")); });
    MlAusgabeOptionen o = m.optionen();
    o.GruppeNumerierung = 0;
    o.CheckTrennung = true;
    o.SpinTrennung = 1;
    GespeicherteJahrgangsgruppen fragen(m.meet());
    Druck d(m.meet());
    ASSERT_TRUE(AusdruckMeldungsliste(d.auftraege, m.meet(), o, fragen, 1, 1));
    EXPECT_EQ(d.flaeche.beendet(), 1);
    EXPECT_EQ(d.flaeche.titel(), QStringLiteral("Meldungsliste"));
    const auto* eins = d.element(QStringLiteral("1."));
    ASSERT_TRUE(eins);
    EXPECT_NEAR(eins->x, 170, 1);
    EXPECT_EQ(eins->ausrichtung, Textausrichtung::Rechts);
    // Alt and Jung share 1:10,00: only the first line is numbered; both carry the marker.
    EXPECT_FALSE(d.element(QStringLiteral("2.")));
    ASSERT_TRUE(d.element(QStringLiteral("3.")));
    EXPECT_EQ(d.alle(QStringLiteral("<<<          ")).size(), 2u);
    ASSERT_TRUE(d.element(QStringLiteral("<<<          ")));
    EXPECT_NEAR(d.element(QStringLiteral("<<<          "))->x, 200 + 2100, 1);
    // The separation after position 1.
    const auto* trennung = d.element(o.EditTrennung);
    ASSERT_TRUE(trennung);
    EXPECT_NEAR(trennung->x, 100, 1);
    EXPECT_NEAR(trennung->y, eins->y + 45, 1);
    const auto* zeit = d.element(QStringLiteral("Meldezeit"));
    ASSERT_TRUE(zeit);
    EXPECT_NEAR(zeit->x, 2000, 1);
    const auto* jahr = d.element(QStringLiteral("2010"));
    ASSERT_TRUE(jahr);
    EXPECT_NEAR(jahr->x, 200 + 755, 1);
}

TEST(MeldungslisteDruck, PageMarksAndLongLists) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk1 = eventMit(b, club, 80, QStringLiteral("1"));
    const int wk2 = eventMit(b, club, 2, QStringLiteral("2"));
    // Event 1 starts at the top of page 1: its page mark gives no empty page.
    b.changeEvent(wk1, [](WkTitelSatz& w) { w.Seitenumbruch = 1; });
    b.changeEvent(wk2, [](WkTitelSatz& w) { w.Seitenumbruch = 3; });
    MlAusgabeOptionen o;
    o.vonWk = wk1;
    o.bisWk = wk2;
    o.GruppeNumerierung = 0;
    GespeicherteJahrgangsgruppen fragen(b.meet());
    Druck d(b.meet());
    ASSERT_TRUE(AusdruckMeldungsliste(d.auftraege, b.meet(), o, fragen, 1, 1));
    // 80 lines fill page 1, go on on page 2; event 2 has its own page 3.
    ASSERT_EQ(d.flaeche.seiten(), 3);
    int aufSeite1 = 0, aufSeite2 = 0;
    for (int i = 1; i <= 80; ++i) {
        const auto* e = d.element(QString::number(i) + QLatin1Char('.'));
        ASSERT_TRUE(e) << i;
        (e->seite == 1 ? aufSeite1 : aufSeite2) += 1;
    }
    EXPECT_GE(aufSeite2, 4);
    EXPECT_GT(aufSeite1, 40);
    EXPECT_TRUE(d.flaeche.seitenText(2).contains(QStringLiteral("noch Wettkampf")));
    EXPECT_TRUE(d.flaeche.seitenText(3).contains(QStringLiteral("N1, V")) || d.flaeche.seitenText(3).contains(QStringLiteral("V N1")));
}

TEST(MeldungslisteDruck, OpenWaterStartListAndPdf) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "1", .name = " 3x1 km Staffel", .staffelteilnehmer = 3});
    std::vector<int> liste;
    for (int welle : {2, 10, 11}) {
        const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Nord %1").arg(welle), QString(), QStringLiteral("1980"), '.'),
                                 QStringLiteral("@0100,00"));
        b.changeEntry(wk, e, [&](Meldesatz& s) { s.FreiwasserLaufNr = uint8_t(welle); });
        liste.push_back(e);
    }
    schreibeMeldliste(b.meet(), wk, liste);
    Startnummernsatz s;
    s.Nr.set(QStringLiteral("123-1"));
    s.WK = int16_t(wk);
    s.Satz = int16_t(liste[0]);
    s.Staffelpos = 1;
    b.meet().startNrDatei().replaceAll({Startnummernsatz{}, s});
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.FreiwasserMeldeergebnis = true;
    GespeicherteJahrgangsgruppen fragen(b.meet());
    {
        Druck d(b.meet());
        ASSERT_TRUE(AusdruckMeldungsliste(d.auftraege, b.meet(), o, fragen, 1, 1));
        EXPECT_EQ(d.flaeche.titel(), QStringLiteral("Meldeergebnis"));
        for (const char* l : {"Lauf 2", "Lauf 10", "Lauf 11"}) EXPECT_TRUE(d.element(QString::fromUtf8(l))) << l;
        EXPECT_EQ(d.alle(QStringLiteral(">>>>>  1 Eintrag  <<<<<")).size(), 3u);
        const auto* nr = d.element(QStringLiteral("123  "));
        ASSERT_TRUE(nr);
        EXPECT_NEAR(nr->x, 435, 1);
        EXPECT_FALSE(d.element(QStringLiteral("123-1  ")));
    }
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/Meldeergebnis_Freiwasser.pdf");
    QFile::remove(pdf);
    Druckauftraege auftraege(b.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf); };
    ASSERT_TRUE(AusdruckMeldungsliste(auftraege, b.meet(), o, fragen, 1, 1));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST(MeldungslisteDruck, EntryListPdfAndYearGroupCancel) {
    test::ScriptedMessages msgs;
    Jahrgangsmeet m;
    MlAusgabeOptionen o = m.optionen();
    o.CheckRekorde = true;
    o.CheckPflichtzeiten = true;
    GespeicherteJahrgangsgruppen fragen(m.meet());
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/Meldungsliste.pdf");
    QFile::remove(pdf);
    {
        Druckauftraege auftraege(m.meet());
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf); };
        ASSERT_TRUE(AusdruckMeldungsliste(auftraege, m.meet(), o, fragen, 1, 1));
    }
    EXPECT_GT(QFile(pdf).size(), 1000);
    // Cancelling the year groups ends the printout; nothing reaches the printer.
    struct Abbruch : MeldungslistenFragen {
        int Jahrgangsgruppen(int, const QString&, std::array<AkAngaben, kAnzahlAkGruppen>&) override { return 2; }
    } abbruch;
    o.GruppeJahrgaenge = 3;
    Druck d(m.meet());
    EXPECT_FALSE(AusdruckMeldungsliste(d.auftraege, m.meet(), o, abbruch, 1, 1));
    EXPECT_EQ(d.flaeche.beendet(), 0);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Druckauftrag wurde abgebrochen !")));
}
