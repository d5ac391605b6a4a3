#include "announcer/sprechermeldungsliste.h"

#include "testhilfen.h"

#include "paths.h"

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Meldefeld {
    MeetBuilder b;
    int wk = 0;
    int verein = 0;
    std::vector<int> eintraege;
    explicit Meldefeld(bool freiwasser = false) {
        b.freiwasser(freiwasser);
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
        wk = b.addEvent({.alpha = QStringLiteral("1")});
    }
    int melde(const QString& name, const QString& jahr, const QString& zeit) {
        const int p = b.addSwimmer(verein, name, QStringLiteral("Eva"), jahr, 'W');
        const int e = b.addEntry(wk, p, zeit);
        eintraege.push_back(e);
        return e;
    }
    // The event's order file in the order of the entries made.
    void liste() {
        std::vector<IndexSatz> r{U16(0)};
        for (int e : eintraege) r.push_back(U16(uint16_t(e)));
        b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk).replaceAll(r);
    }
    AnnouncerOptions opt() const {
        AnnouncerOptions o;
        o.Liste = 'M';
        o.PresseVonWkNr = wk;
        return o;
    }
};

} // namespace

TEST(AnsagerMeldungsliste, UmbruchmarkeAlsTabelle) {
    struct Fall {
        int y;
        bool vomAnfang;
        int start, anzahl, marke;
    };
    const Fall faelle[] = {
        {300, false, 1, 62, 58},    // 60 free lines: 58 here, the last 4 on the next page
        {300, false, 1, 60, 32767}, // all fit
        {2780, false, 1, 7, 0},     // 5 free lines: a group of 7 moves whole
        {2780, false, 1, 8, 4},     // 5 free: 4 each side
        {2825, false, 1, 8, 4},     // 4 free: 4 each side
        {2850, false, 1, 8, 0},     // 3 free: break before the next entry
        {2000, true, 1, 30, 20},    // before the lines: the page ends at 2910
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SprecherUmbruchMarke(f.y, f.vomAnfang, f.start, f.anzahl), f.marke) << f.y << " " << f.anzahl;
}

TEST(AnsagerMeldungsliste, StartnummernInBloecken) {
    std::vector<int> l{0, 7, 6, 5, 4, 3, 2, 1};
    SprecherStartnummernInBloecken(l, 3, [](int nr) { return SprecherStartnummerSchluessel(QString::number(nr)); });
    EXPECT_EQ(l, (std::vector<int>{0, 5, 6, 7, 2, 3, 4, 1}));
    EXPECT_LT(SprecherStartnummerSchluessel(QStringLiteral("--- fehlt ---")), SprecherStartnummerSchluessel(QStringLiteral("1  ")));
    EXPECT_EQ(SprecherStartnummerSchluessel(QStringLiteral(" 12  ")), QStringLiteral("00000000000000000012"));
}

TEST(AnsagerMeldungsliste, JahrgaengeAbmeldungenUndGleichstand) {
    Meldefeld f;
    f.melde(QStringLiteral("Alt"), QStringLiteral("2008"), QStringLiteral(" 1:00,00"));
    f.melde(QStringLiteral("Jung"), QStringLiteral("2012"), QStringLiteral(" 1:01,00"));
    const int z = f.melde(QStringLiteral("Weg"), QStringLiteral("2012"), QStringLiteral(" 1:02,00"));
    f.melde(QStringLiteral("Ohne"), QStringLiteral("????"), QStringLiteral(" 1:03,00"));
    f.melde(QStringLiteral("Uralt"), QStringLiteral("1850"), QStringLiteral(" 1:04,00"));
    f.liste();
    f.b.changeEntry(f.wk, z, [](Meldesatz& m) { m.Status = 'Z'; });
    for (int modus : {1, 2}) {
        AnnouncerOptions o = f.opt();
        o.GruppeJahrgaenge = modus;
        o.CheckAbmeldungenSeparat = true;
        AnsagerLauf lauf(f.b.meet());
        lauf.zeichne(f.b.meet(), o);
        const auto alt = lauf.finde(QStringLiteral("Jahrgang 2008"));
        const auto jung = lauf.finde(QStringLiteral("Jahrgang 2012"));
        const auto ohne = lauf.finde(QStringLiteral("Jahrgang ????"));
        ASSERT_TRUE(alt && jung && ohne) << modus;
        EXPECT_EQ(alt->schrift.hoehe, 60);
        EXPECT_GT(ohne->y, modus == 1 ? alt->y : jung->y);  // the unknown year last in both orders
        // A year outside 1900 to 2101 is listed with the unknown years, never left out.
        const auto uralt = lauf.finde(QStringLiteral("Uralt, Eva"));
        ASSERT_TRUE(uralt) << modus;
        EXPECT_GT(uralt->y, ohne->y);
        if (modus == 1) EXPECT_LT(jung->y, alt->y);
        else EXPECT_LT(alt->y, jung->y);
        // The withdrawn entry only at the end, without number.
        EXPECT_EQ(lauf.zaehle(QStringLiteral("Weg, Eva")), 1);
        const auto weg = lauf.finde(QStringLiteral("Weg, Eva"));
        EXPECT_GT(weg->y, ohne->y);
        const auto abg = lauf.finde(QStringLiteral("abgemeldet"));
        ASSERT_TRUE(abg);
        EXPECT_EQ(abg->y, weg->y);
        EXPECT_EQ(abg->x, 2300);
        EXPECT_EQ(lauf.a().zeile(1, weg->y).left(3), QStringLiteral("Weg"));
    }
}

TEST(AnsagerMeldungsliste, LaufeinteilungGleichstandUndTrennung) {
    Meldefeld f;
    const QStringList zeiten = {QStringLiteral(" 1:00,00"), QStringLiteral(" 1:01,00"), QStringLiteral(" 1:02,00"),
                                QStringLiteral(" 1:05,00"), QStringLiteral(" 1:05,00"), QStringLiteral(" 1:05,00"),
                                QStringLiteral(" 1:09,00")};
    for (int i = 0; i < zeiten.size(); ++i) f.melde(QStringLiteral("Name%1").arg(i + 1), QStringLiteral("2010"), zeiten[i]);
    f.liste();
    AnnouncerOptions o = f.opt();
    o.CheckLaufeinteilung = true;
    o.RadioMaxMeldungen = true;
    o.SpinPersonenProLauf = 3;
    o.CheckTrennung = true;
    o.SpinTrennung = 5;
    AnsagerLauf lauf(f.b.meet());
    lauf.zeichne(f.b.meet(), o);
    for (const char* t : {"Lauf 1", "Lauf 2", "Lauf 3", "1.", "2.", "3.", "4.", "7."}) EXPECT_TRUE(lauf.finde(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(lauf.finde(QStringLiteral("5.")));
    EXPECT_FALSE(lauf.finde(QStringLiteral("6.")));
    EXPECT_FALSE(lauf.finde(QStringLiteral("Lauf 4")));
    // Tie marks at the three equal times, the separation after entry 5.
    EXPECT_EQ(lauf.zaehle(QStringLiteral("<<<          ")), 3);
    const auto trennung = lauf.finde(o.EditTrennung);
    ASSERT_TRUE(trennung);
    EXPECT_EQ(trennung->y, lauf.finde(QStringLiteral("Name5, Eva"))->y + 45);
    // Pool meets draw no count lines.
    EXPECT_EQ(lauf.zaehle(QStringLiteral(">>>>>  3 Einträge  <<<<<")), 0);
}

TEST(AnsagerMeldungsliste, FreiwasserZaehlzeilenUndWellen) {
    Meldefeld f(true);
    for (int i = 0; i < 7; ++i) f.melde(QStringLiteral("Name%1").arg(i + 1), QStringLiteral("2010"), QStringLiteral("@0000,00"));
    f.liste();
    AnnouncerOptions o = f.opt();
    o.CheckLaufeinteilung = true;
    o.SpinPersonenProLauf = 3;
    AnsagerLauf lauf(f.b.meet());
    lauf.zeichne(f.b.meet(), o);
    EXPECT_EQ(lauf.zaehle(QStringLiteral(">>>>>  3 Einträge  <<<<<")), 2);
    EXPECT_EQ(lauf.zaehle(QStringLiteral(">>>>>  1 Eintrag  <<<<<")), 1);
    const auto mz = lauf.finde(QStringLiteral("Meldezeit"));
    const auto nr = lauf.finde(QStringLiteral("Start-Nr."));
    ASSERT_TRUE(mz && nr);
    EXPECT_EQ(mz->x, 2300);
    EXPECT_EQ(nr->x, 435);

    // The open-water start list: waves are the heats, entries without wave are left out.
    const int wellen[] = {2, 1, 1, 0, 2, 1, 2};
    for (int i = 0; i < 7; ++i) f.b.changeEntry(f.wk, f.eintraege[size_t(i)], [&](Meldesatz& m) { m.FreiwasserLaufNr = uint8_t(wellen[i]); });
    f.b.changeEntry(f.wk, f.eintraege[1], [](Meldesatz& m) { m.Meldezeit.set(QStringLiteral("A0000,00")); });
    AnnouncerOptions w = f.opt();
    w.FreiwasserMeldeergebnis = true;
    AnsagerLauf start(f.b.meet());
    start.zeichne(f.b.meet(), w);
    EXPECT_FALSE(start.finde(QStringLiteral("Name4, Eva")));
    EXPECT_TRUE(start.finde(QStringLiteral("Lauf 1")));
    EXPECT_TRUE(start.finde(QStringLiteral("Lauf 2")));
    EXPECT_EQ(start.zaehle(QStringLiteral(">>>>>  3 Einträge  <<<<<")), 2);
    // Wave 1: the slowest first, entries without time before all others.
    const double y2 = start.finde(QStringLiteral("Name2, Eva"))->y;
    const double y3 = start.finde(QStringLiteral("Name3, Eva"))->y;
    const double y6 = start.finde(QStringLiteral("Name6, Eva"))->y;
    EXPECT_LT(y3, y2);
    EXPECT_LT(y6, y2);
    EXPECT_LT(y2, start.finde(QStringLiteral("Name1, Eva"))->y);
}

TEST(AnsagerMeldungsliste, RekordeUndKeineMeldungen) {
    Meldefeld f;
    AnnouncerOptions o = f.opt();
    o.CheckRekordeME = true;
    o.Pflichtzeiten = true;
    AnsagerLauf lauf(f.b.meet());
    lauf.zeichne(f.b.meet(), o);
    const auto rek = lauf.finde(QStringLiteral("Rekorde:"));
    ASSERT_TRUE(rek);
    EXPECT_EQ(rek->y, 150);
    const auto keine = lauf.finde(QStringLiteral("--- keine ---"));
    ASSERT_TRUE(keine);
    EXPECT_EQ(keine->y, 150);
    EXPECT_EQ(keine->x, 860);
    EXPECT_TRUE(lauf.finde(QStringLiteral("Richtzeiten:")));
    EXPECT_EQ(lauf.finde(QStringLiteral("Richtzeiten:"))->y, 240);
    EXPECT_TRUE(lauf.finde(QStringLiteral("--- keine Meldungen ---")));
}

TEST(AnsagerMeldungsliste, FreiwasserNachStartnummern) {
    Meldefeld f(true);
    for (int i = 0; i < 4; ++i) f.melde(QStringLiteral("Name%1").arg(i + 1), QStringLiteral("2010"), QStringLiteral("@0000,00"));
    f.liste();
    const int welle[] = {2, 1, 2, 1};
    const char* nummer[] = {"7", "30", "5", "4"};
    std::vector<Startnummernsatz> nr(1);
    for (int i = 0; i < 4; ++i) {
        f.b.changeEntry(f.wk, f.eintraege[size_t(i)], [&](Meldesatz& m) { m.FreiwasserLaufNr = uint8_t(welle[i]); });
        Startnummernsatz s{};
        s.Nr.set(QString::fromUtf8(nummer[i]));
        s.WK = int16_t(f.wk);
        s.Satz = int16_t(f.eintraege[size_t(i)]);
        nr.push_back(s);
    }
    f.b.meet().startNrDatei().replaceAll(nr);
    AnnouncerOptions o = f.opt();
    o.FreiwasserMeldeergebnis = true;
    o.SortiertNachStartNummer = true;
    AnsagerLauf lauf(f.b.meet());
    lauf.zeichne(f.b.meet(), o);
    // Waves ascending, start numbers ascending inside each wave (as text keys).
    QStringList reihe;
    std::multimap<double, QString> z;
    for (const auto& e : lauf.a().texte(1))
        if (e.x == 435 && e.text.endsWith(QStringLiteral("  "))) z.insert({e.y, e.text.trimmed()});
    for (const auto& [y, t] : z) reihe << t;
    EXPECT_EQ(reihe, (QStringList{QStringLiteral("4"), QStringLiteral("30"), QStringLiteral("5"), QStringLiteral("7")}));
    EXPECT_FALSE(lauf.finde(QStringLiteral("1.")));  // no numbers when sorted by start number
}

TEST(AnsagerMeldungsliste, AltersklassenWieImProtokollOhneLeereGruppen) {
    Meldefeld f;
    f.melde(QStringLiteral("Klein"), QStringLiteral("2012"), QStringLiteral(" 1:10,00"));
    f.melde(QStringLiteral("Mittel"), QStringLiteral("2013"), QStringLiteral(" 1:11,00"));
    f.liste();
    const int jugend = f.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2008"));
        k.jung.set(QStringLiteral("2009"));
        k.Gruppentitel.set(QStringLiteral("Jugend A"));
    });
    const int kinder = f.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2012"));
        k.jung.set(QStringLiteral("u.j."));
        k.Serientitel = true;
    });
    f.b.setCategory(f.wk, 1, jugend);
    f.b.setCategory(f.wk, 2, kinder);
    AnnouncerOptions o = f.opt();
    o.GruppeJahrgaenge = 4;
    AnsagerLauf lauf(f.b.meet());
    lauf.zeichne(f.b.meet(), o);
    EXPECT_FALSE(lauf.finde(QStringLiteral("Jugend A")));
    const auto kopf = lauf.finde(QStringLiteral("Jahrgänge 2012 u.j."));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(lauf.zaehle(QStringLiteral("Meldezeit")), 1);
    EXPECT_GT(lauf.finde(QStringLiteral("Mittel, Eva"))->y, kopf->y);
}

TEST(AnsagerMeldungsliste, ZeitgrenzenUngleicherBreiteAlsZeiten) {
    Meldefeld f;
    for (const char* z : {" 1:10,00", " 1:08,00", " 1:04,00", " 1:02,00"})
        f.melde(QStringLiteral("N%1").arg(f.eintraege.size() + 1), QStringLiteral("2010"), QString::fromUtf8(z));
    f.liste();
    AnnouncerOptions o = f.opt();
    o.CheckLaufeinteilung = true;
    o.RadioMaxMeldungen = false;
    o.Zeit[0] = QStringLiteral(" 0:01:05,00");  // typed in the hour form: 65 seconds
    AnsagerLauf lauf(f.b.meet());
    lauf.zeichne(f.b.meet(), o);
    const auto l2 = lauf.finde(QStringLiteral("Lauf 2"));
    ASSERT_TRUE(l2);
    EXPECT_LT(l2->y, lauf.finde(QStringLiteral("N3, Eva"))->y);
    EXPECT_GT(l2->y, lauf.finde(QStringLiteral("N2, Eva"))->y);
    EXPECT_FALSE(lauf.finde(QStringLiteral("Lauf 3")));
}
