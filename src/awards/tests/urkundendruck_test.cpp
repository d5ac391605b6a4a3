#include "awards/medaillenetiketten.h"
#include "awards/urkundendruck.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace wellar::test {
namespace {

Mischdaten daten(const QStringList& felder, const std::vector<QStringList>& saetze) {
    Mischdaten d;
    d.felder = felder;
    for (const QStringList& s : saetze) d.haengeAn(s);
    return d;
}

struct Druckumgebung {
    MeetBuilder b;
    ScriptedMessages msgs;
    Aufzeichnungsflaeche flaeche{600};
    Druckauftraege a{b.meet()};
    QStringList titel;
    bool sammeln = false;
    int sammelnBeendet = 0;
    Druckumgebung() {
        a.kit().nachrichten = [] {};
        a.flaecheErzeugen = [this](const QString& t) {
            titel << t;
            return std::make_unique<Weiterleitung>(flaeche);
        };
        a.sammeln = [this] { return sammeln; };
        a.sammelnBeendet = [this] {
            sammeln = false;
            ++sammelnBeendet;
        };
    }
};

TEST(Urkundendruck, PositionsCalibrationConditionsAndFont) {
    Druckumgebung u;
    Mischdaten d = daten({QStringLiteral("Name"), QStringLiteral("Platz")}, {{QStringLiteral("Anna Berg"), QStringLiteral("1")},
                                                                             {QStringLiteral("Carla Ott"), QStringLiteral("2")}});
    TUrkundenIniSatz v = geloeschteUrkunde();
    v.Angaben[0].Text = QStringLiteral("<<Name>>");
    v.Angaben[0].AbstandLinks = int16_t(105);
    v.Angaben[0].AbstandOben = int16_t(80);
    v.Angaben[0].Ausrichtung = uint8_t(1);
    v.Angaben[0].Winkel = int16_t(90);
    v.Angaben[0].Farbe = 0x000000FFu;
    v.Angaben[1].Text = QStringLiteral("Sieger");
    v.Angaben[1].AbstandLinks = int16_t(200);
    v.Angaben[1].AbstandOben = int16_t(100);
    v.Angaben[1].Ausrichtung = uint8_t(2);
    v.Angaben[1].Bedingungstext = QStringLiteral("<<Platz>>\t=\t1");
    v.Angaben[2].Text = QStringLiteral("   ");
    UrkundenDruck job;
    job.daten = &d;
    job.markiert = {true, true};
    job.vorlage = v;
    job.kalibrierung = {2, 3};
    job.kopien = 3;
    EXPECT_EQ(druckeUrkunden(u.a, job), 6);
    // One collected document "Urkunden" of six pages, three copies of each record in a row.
    EXPECT_EQ(u.titel, QStringList{QStringLiteral("Urkunden")});
    EXPECT_EQ(u.flaeche.beendet(), 1);
    EXPECT_EQ(u.flaeche.seiten(), 6);
    for (int s = 1; s <= 6; ++s) {
        const auto t = u.flaeche.texte(s);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0].text, s <= 3 ? QStringLiteral("Anna Berg") : QStringLiteral("Carla Ott"));
        // (105 + 2, 80 + 3) mm at 600 dpi: 2528, 1961 device units (half that in page units).
        EXPECT_DOUBLE_EQ(t[0].x * 2, 2528);
        EXPECT_DOUBLE_EQ(t[0].y * 2, 1961);
        EXPECT_EQ(t[0].ausrichtung, Textausrichtung::Mitte);
        EXPECT_EQ(t[0].schrift.winkel, 900);
        EXPECT_EQ(t[0].farbe, QColor(255, 0, 0));
        // The condition holds for place 1 only; a line of blanks is never printed.
        EXPECT_EQ(t.size(), s <= 3 ? 2u : 1u);
        if (s <= 3) {
            EXPECT_EQ(t[1].ausrichtung, Textausrichtung::Rechts);
            EXPECT_DOUBLE_EQ(t[1].x * 2, mmZuGeraet(202, 600));
        }
    }
}

TEST(Urkundendruck, PersonalisedJobsAndClubDocuments) {
    Druckumgebung u;
    Mischdaten d = daten({QStringLiteral("Familienname"), QStringLiteral("Vorname"), QStringLiteral("Verein"), QStringLiteral("Vereinsdateiname")},
                         {{QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("SV Nord"), QStringLiteral("SV Nord")},
                          {QStringLiteral("Ott"), QStringLiteral("Carla"), QStringLiteral("SC Sued"), QStringLiteral("SC Sued")},
                          {QStringLiteral("Kraus"), QStringLiteral("Berta"), QStringLiteral("SV Nord"), QStringLiteral("SV Nord")}});
    TUrkundenIniSatz v = geloeschteUrkunde();
    v.Angaben[0].Text = QStringLiteral("<<Vorname>>");
    UrkundenDruck job;
    job.daten = &d;
    job.markiert = {true, true, false};
    job.vorlage = v;
    job.kopien = 2;
    job.personalisiert = true;
    // An open collected document is ended before, and the certificates never join it.
    u.sammeln = true;
    u.a.Jobtitel = QStringLiteral("Protokoll");
    ASSERT_TRUE(u.a.BeginPrintJob(false));
    EXPECT_EQ(druckeUrkunden(u.a, job), 4);
    ASSERT_EQ(u.titel.size(), 5);
    EXPECT_EQ(u.titel[0], QStringLiteral("Protokoll"));
    for (int i = 1; i <= 4; ++i) {
        const QString erwartet = i <= 2 ? QStringLiteral("Urk_SV Nord_Berg_Anna_") : QStringLiteral("Urk_SC Sued_Ott_Carla_");
        EXPECT_TRUE(u.titel[i].startsWith(erwartet)) << u.titel[i].toStdString();
    }
    EXPECT_EQ(u.flaeche.beendet(), 5);

    // "alle Vereine automatisch": one document per club, in the sorted order of the club list.
    Druckumgebung w;
    job.personalisiert = false;
    job.kopien = 1;
    job.einzelnerVerein = true;
    job.alleVereine = true;
    EXPECT_EQ(druckeUrkunden(w.a, job), 3);
    EXPECT_EQ(w.titel, (QStringList{QStringLiteral("Urk_SC Sued"), QStringLiteral("Urk_SV Nord")}));
    EXPECT_EQ(w.flaeche.beendet(), 2);
    // Every certificate is on its page (a dropped one leaves the page empty).
    ASSERT_FALSE(w.flaeche.texte(2).empty());
    ASSERT_FALSE(w.flaeche.texte(3).empty());
    EXPECT_EQ(w.flaeche.texte(2)[0].text, QStringLiteral("Anna"));
    EXPECT_EQ(w.flaeche.texte(3)[0].text, QStringLiteral("Berta"));
}

TEST(Urkundenvorlage, SortingSampleAndUnknownFields) {
    TUrkundenIniSatz v = geloeschteUrkunde();
    const int pos[3][2] = {{105, 80}, {20, 80}, {105, 60}};
    for (int i = 0; i < 3; ++i) {
        v.Angaben[size_t(i)].Text = QStringLiteral("Z%1").arg(i);
        v.Angaben[size_t(i)].AbstandLinks = int16_t(pos[i][0]);
        v.Angaben[size_t(i)].AbstandOben = int16_t(pos[i][1]);
    }
    v.Angaben[3].AbstandOben = int16_t(50);   // empty: goes last with 0
    v.Angaben[4].Text = QStringLiteral("Z4");
    v.Angaben[4].AbstandOben = int16_t(250);
    sortiereZeilen(v);
    const QStringList texte{v.Angaben[0].Text.text(), v.Angaben[1].Text.text(), v.Angaben[2].Text.text(), v.Angaben[3].Text.text()};
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Z2"), QStringLiteral("Z1"), QStringLiteral("Z0"), QStringLiteral("Z4")}));
    EXPECT_EQ(int(v.Angaben[0].AbstandOben), 60);
    EXPECT_EQ(int(v.Angaben[1].AbstandLinks), 20);
    EXPECT_EQ(int(v.Angaben[4].AbstandOben), 0);
    EXPECT_EQ(int(v.Angaben[49].AbstandOben), 0);

    const TUrkundenIniSatz m = musterVorlage();
    EXPECT_EQ(m.Angaben[0].Text.text(), QStringLiteral("<<Name>>"));
    EXPECT_EQ(int(m.Angaben[0].Schriftgroesse), 16);
    EXPECT_EQ(int(m.Angaben[5].AbstandOben), 140);
    EXPECT_EQ(uint32_t(m.Angaben[0].Farbe), kFensterTextfarbe);
    Mischdaten d = daten({QStringLiteral("Name"), QStringLiteral("Verein")}, {});
    // The first line with an unknown field stops the scan.
    EXPECT_EQ(unbekanntesMischfeld(m, d), QStringLiteral("Disziplin"));
    ScriptedMessages msgs;
    msgs.answer(mrNein);
    EXPECT_FALSE(frageUnbekanntesFeld(QStringLiteral("Platz")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("(\"Platz\")\n\nAusdruck starten ?")));
}

TEST(Medaillenetiketten, GridBreaksAndSheets) {
    Mischdaten d;
    d.felder = {QStringLiteral("Verein")};
    const QStringList vereine{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"),
                              QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")};
    for (const QString& v : vereine) d.haengeAn({v});
    MedaillenDruck m;
    m.daten = &d;
    m.markiert.assign(8, true);
    m.vorlage = medaillenMuster(QString(), QString(), QString(), QString());
    const auto plaetze = [&] {
        std::vector<int> p;
        for (const Etikettplatz& e : planeEtiketten(m)) p.push_back((e.blatt - 1) * 100 + e.platz);
        return p;
    };
    // Start label 5 on 4 columns: row 2, column 1.
    m.startEtikett = 5;
    EXPECT_EQ(etikettMitte(m.vorlage, {}, 5), etikettMitte(m.vorlage, {}, 1) + QPoint(0, 46));
    EXPECT_EQ(plaetze().front(), 5);
    // Club change after label 6 with a row break: the next label is 9.
    m.startEtikett = 1;
    m.zeilenumbruch = true;
    EXPECT_EQ(plaetze(), (std::vector<int>{1, 2, 3, 4, 5, 6, 9, 10}));
    // After label 8 nothing is skipped.
    d.werte[6][0] = QStringLiteral("A");
    d.werte[7][0] = QStringLiteral("A");
    d.haengeAn({QStringLiteral("B")});
    m.markiert.assign(9, true);
    EXPECT_EQ(plaetze().back(), 9);
    // A page break starts the next club on a new sheet; label 25 starts a sheet too.
    m.zeilenumbruch = false;
    m.seitenumbruch = true;
    EXPECT_EQ(plaetze().back(), 101);
    m.seitenumbruch = false;
    m.kopien = 3;
    const auto p = plaetze();
    EXPECT_EQ(p[23], 24);
    EXPECT_EQ(p[24], 101);
    // Centres of the sample sheet: (33, 30), (79, 30), row 2 (33, 76).
    EXPECT_EQ(etikettMitte(m.vorlage, {}, 1), QPoint(33, 30));
    EXPECT_EQ(etikettMitte(m.vorlage, {}, 2), QPoint(79, 30));
    EXPECT_EQ(etikettMitte(m.vorlage, {}, 5), QPoint(33, 76));
    EXPECT_EQ(etikettMitte(m.vorlage, {2, -1}, 1), QPoint(35, 29));
}

TEST(Medaillenetiketten, TextsOfOneLabel) {
    using P = std::pair<QString, QString>;
    EXPECT_EQ(teileUeberschrift(QStringLiteral("100 m Freistil Finale")), P(QStringLiteral("100 m"), QStringLiteral("Freistil")));
    EXPECT_EQ(teileUeberschrift(QStringLiteral("Brust Jahrgang 2010")), P(QStringLiteral("Brust"), QStringLiteral("Jahrgang")));
    EXPECT_EQ(teileUeberschrift(QStringLiteral("Lagen")), P(QString(), QStringLiteral("Lagen")));
    EXPECT_EQ(eckPlatz(QStringLiteral(" 1. Platz ")), QStringLiteral("Platz"));
    EXPECT_EQ(eckPlatz(QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(medaillenDatum(QStringLiteral("01.06.2024"), QStringLiteral("02.06.2024")), QStringLiteral("01.-02.06.2024"));
    EXPECT_EQ(medaillenDatum(QStringLiteral("30.06.2024"), QStringLiteral("01.07.2024")), QStringLiteral("30.06.-01.07.2024"));
    EXPECT_EQ(medaillenDatum(QStringLiteral("31.12.2024"), QStringLiteral("01.01.2025")), QStringLiteral("31.12.2024-01.01.2025"));
    EXPECT_EQ(medaillenAngabenText(medaillenAngabenAus(kMedaillenAngabenVorgabe)), QStringLiteral("JJJJJJJJNNNNNNNN"));

    Druckumgebung u;
    Mischdaten d;
    d.felder = {QStringLiteral("Ueberschrift"), QStringLiteral("Gruppe"), QStringLiteral("Name"), QStringLiteral("Verein"),
                QStringLiteral("Ergebnis"), QStringLiteral("Platz")};
    d.haengeAn({QStringLiteral("100 m Freistil"), QStringLiteral("Jahrgang 2010"), QStringLiteral("Anna Berg"), QStringLiteral("SV Nord"),
                QStringLiteral("1:05,30 Minuten"), QStringLiteral("1. Platz")});
    MedaillenDruck m;
    m.daten = &d;
    m.markiert = {true};
    m.vorlage = medaillenMuster(QStringLiteral("Schwimmfest"), QStringLiteral("Bad"), QStringLiteral("01.06.2024"), QStringLiteral("01.06.2024"));
    m.vorlage.Durchmesser = uint16_t(50);
    m.angaben = medaillenAngabenAus(kMedaillenAngabenVorgabe);
    ASSERT_TRUE(druckeMedaillen(u.a, m));
    EXPECT_EQ(u.titel, QStringList{QStringLiteral("Medaille")});
    const QPoint c = etikettMitte(m.vorlage, {}, 1);
    const auto mm = [](double seiteneinheit) { return seiteneinheit * 2 / 600.0 * 25.4; };
    std::map<QString, Aufzeichnungselement> t;
    QString rand;
    for (const auto& e : u.flaeche.texte(1)) {
        if (e.text.size() == 1) rand += e.text;
        else t[e.text] = e;
    }
    // The rim texts character by character: the upper one from its first, the lower one from its last.
    QString unten = QStringLiteral("Bad, 01.06.2024");
    std::reverse(unten.begin(), unten.end());
    EXPECT_EQ(rand, QStringLiteral("Schwimmfest") + unten);
    EXPECT_NEAR(mm(t[QStringLiteral("Anna Berg")].y), c.y() - 3, 0.05);
    EXPECT_NEAR(mm(t[QStringLiteral("SV Nord")].y), c.y() + 2, 0.05);
    EXPECT_NEAR(mm(t[QStringLiteral("100 m")].y), c.y() - 18, 0.05);
    EXPECT_NEAR(mm(t[QStringLiteral("Freistil")].y), c.y() - 14, 0.05);
    EXPECT_NEAR(mm(t[QStringLiteral("Platz")].x), c.x() - 25 + 3, 0.05);
    EXPECT_TRUE(t.count(QStringLiteral("1. Platz")));
}

} // namespace
} // namespace wellar::test
