#include "zielrichterzettel.h"

#include "testhilfe.h"

#include "kalibrierung.h"

#include <QTemporaryDir>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Zettelmeet {
    MeetBuilder b;
    QTemporaryDir programm;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{b.meet()};
    ScriptedMessages meldungen;

    Zettelmeet() {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
        legeKalibrierDateienAn(programm.path());
    }
    // An event with `laeufe` heats of 2 lanes.
    int wettkampf(const QString& name, int laeufe, const QString& alpha = QString()) {
        const int w = b.addEvent({.alpha = alpha, .name = name, .bahnen = 2});
        if (laeufe > 0) b.setLane(w, laeufe, 2, 0);
        return w;
    }
};

QStringList laeufe(const std::vector<Zielrichterposten>& p) {
    QStringList r;
    for (const auto& x : p) r << x.wk + QLatin1Char('/') + x.lauf;
    return r;
}

} // namespace

TEST(Zielrichterzettel, ItemsFillersAndStackedOrder) {
    Zettelmeet zm;
    const int a = zm.wettkampf(QStringLiteral(" 100 m Freistil"), 3);
    const int b = zm.wettkampf(QStringLiteral(" 50 m Brust"), 2);
    ZielrichterOptionen o;
    o.vonWk = a;
    o.bisWk = b;
    Zielrichterzettel z = BereiteZielrichterZettel(zm.b.meet(), o, {});
    ASSERT_EQ(z.alle.size(), 8u);
    EXPECT_EQ(z.seiten(), 2);
    EXPECT_EQ(laeufe(z.alle), (QStringList{"1/1", "1/2", "1/3", "2/1", "2/2", " / ", " / ", " / "}));
    EXPECT_EQ(z.alle[0].titel, QStringLiteral("100 m Freistil, weiblich"));
    // Page order: page 1 holds the items 1 to 4.
    EXPECT_EQ(z.position[0][0], z.alle[0]);
    EXPECT_EQ(z.position[3][0], z.alle[3]);

    // Stacked: page 1 holds 1, 3, 5, 7; reversed 2, 4, 6, 8.
    o.stapeln = true;
    z = BereiteZielrichterZettel(zm.b.meet(), o, {});
    for (int p = 0; p < 4; ++p) EXPECT_EQ(z.position[size_t(p)][0], z.alle[size_t(2 * p)]) << p;
    o.umgekehrt = true;
    z = BereiteZielrichterZettel(zm.b.meet(), o, {});
    for (int p = 0; p < 4; ++p) EXPECT_EQ(z.position[size_t(p)][0], z.alle[size_t(2 * p + 1)]) << p;

    // A limited heat range of the first and last event.
    o = {};
    o.vonWk = a;
    o.bisWk = b;
    o.vonLauf = 2;
    o.bisLauf = 1;
    z = BereiteZielrichterZettel(zm.b.meet(), o, {});
    EXPECT_EQ(laeufe(z.alle), (QStringList{"1/2", "1/3", "2/1", " / "}));
}

TEST(Zielrichterzettel, LetteredHeatsEventsWithoutHeatsAndTitlesWithHashes) {
    Zettelmeet zm;
    const int a = zm.wettkampf(QStringLiteral(" 100 m Freistil #2 Finale"), 3);
    zm.b.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), a).write(0, U16(1));
    const int b = zm.wettkampf(QStringLiteral(" 800 m Freistil"), 0, QStringLiteral("12a"));
    ZielrichterOptionen o;
    o.vonWk = a;
    o.bisWk = b;
    o.bisLauf = 1;  // not for an event without heats
    QString gefragt;
    const Zielrichterzettel z = BereiteZielrichterZettel(zm.b.meet(), o, [&](const QString& wk) {
        gefragt = wk;
        return 3;
    });
    EXPECT_EQ(gefragt.trimmed(), QStringLiteral("12a"));
    EXPECT_EQ(laeufe(z.alle), (QStringList{"1/C", "1/B", "1/A", "12a/1", "12a/2", "12a/3", " / ", " / "}));
    // A title holding "#" stays whole.
    EXPECT_EQ(z.alle[0].titel, QStringLiteral("100 m Freistil #2 Finale, weiblich"));
}

TEST(Zielrichterzettel, CalibrationByExactPrinterNameAndFourSlipsAPage) {
    Zettelmeet zm;
    const int a = zm.wettkampf(QStringLiteral(" 100 m Freistil"), 5);
    ZielrichterOptionen o;
    o.vonWk = o.bisWk = a;
    o.namen = true;
    const Zielrichterzettel z = BereiteZielrichterZettel(zm.b.meet(), o, {});
    const QString datei = kalibrierDatei(zm.programm.path(), Kalibrierart::Zielrichter);
    KalibrierEintrag k;
    speichereKalibrierung(datei, Kalibrierart::Zielrichter, QStringLiteral("Buero"), {0, 0}, k);
    k.satz.Horizontal = int16_t(10);
    k.satz.Vertikal = int16_t(-20);
    RecordFile<StartkartenInitSatz>(datei).write(k.satzNr, k.satz);

    // Another case is another printer: the dialog; its cancel prints nothing.
    int gefragt = 0;
    Zettelergebnis r = DruckeZielrichterZettel(zm.auftraege, z, o, QStringLiteral("Meier"), zm.programm.path(),
                                               QStringLiteral("BUERO"), [&] { return ++gefragt, false; });
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(r.AusgangSperre);
    EXPECT_FALSE(r.gedruckt);
    EXPECT_EQ(zm.flaeche.seiten(), 0);

    r = DruckeZielrichterZettel(zm.auftraege, z, o, QStringLiteral("Meier"), zm.programm.path(),
                                QStringLiteral(" Buero "), {});
    EXPECT_TRUE(r.gedruckt);
    EXPECT_EQ(zm.flaeche.seiten(), 2);
    EXPECT_EQ(zm.flaeche.titel(), QStringLiteral("Zielrichter-Formular"));
    const auto bei = [&](int seite, double x, double y) {
        QStringList t;
        for (const auto& e : zm.flaeche.texte(seite))
            if (std::abs(e.x - x) < 1.5 && std::abs(e.y - y) < 1.5) t << e.text;
        return t;
    };
    // Slip 4 of page 1 (bottom right) is heat 4; page 2 has heat 5 and fillers.
    EXPECT_EQ(bei(1, 10 + 1437 + 550, -20 + 1810 + 100), QStringList{"Meier"});
    EXPECT_EQ(bei(1, 10 + 1437 + 550, -20 + 1810 + 200), QStringList{"ZR"});
    EXPECT_EQ(bei(1, 10 + 1437 + 750, -20 + 1810 + 300), QStringList{"4"});
    EXPECT_EQ(bei(2, 10 + 200 + 750, -20 + 60 + 300), QStringList{"5"});
    EXPECT_EQ(bei(2, 10 + 200 - 70, -20 + 60 + 760), QStringList{"100 m Freistil, weiblich"});
    EXPECT_EQ(bei(2, 10 + 1437 + 550, -20 + 60 + 200), QStringList{"ZR"});  // a filler slip
}
