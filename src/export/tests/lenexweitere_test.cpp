#include "export/arbeitskopien.h"
#include "export/lenexschreiber.h"
#include "export/meldedatei.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class StummerFrager : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return false; }
    QString familienname(const QString&) override { return {}; }
};

// Attributes of every element of that name, in document order.
std::vector<QMap<QString, QString>> elemente(const QByteArray& doc, const QString& name) {
    std::vector<QMap<QString, QString>> aus;
    QXmlStreamReader r(doc);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != name) continue;
        QMap<QString, QString> a;
        for (const auto& at : r.attributes()) a.insert(at.name().toString(), at.value().toString());
        aus.push_back(a);
    }
    EXPECT_FALSE(r.hasError());
    return aus;
}

WkFlags alle(int bis) {
    WkFlags f{};
    for (int i = 1; i <= bis; ++i) f[size_t(i)] = true;
    return f;
}

} // namespace

TEST(Arbeitskopien, SwimmersWithoutLicenceGoToOneClubCopyOutsideTheFederation) {
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("BSV Nord"), QStringLiteral("BSV"));
    b.setClubDetails(club, QStringLiteral("DSV - Hessen [07]"), QStringLiteral("Behindertensport Nord"));
    const int ipc = b.addSwimmer(club, QStringLiteral("Ipc"), QStringLiteral("Ina"), QStringLiteral("2008"), 'W');
    const int ipc2 = b.addSwimmer(club, QStringLiteral("Ipc"), QStringLiteral("Ole"), QStringLiteral("2007"), 'M');
    const int dsv = b.addSwimmer(club, QStringLiteral("Dsv"), QStringLiteral("Dora"), QStringLiteral("2009"), 'W');
    auto tf = b.meet().titelDatei();
    VeranstaltungTitSatz t = tf.read(0);
    t.DBSVeranstaltung = true;
    tf.write(0, t);
    auto nf = b.meet().namenDatei();
    Namensatz d = nf.read(dsv);
    d.WkPass.set(QStringLiteral("123456"));
    nf.write(dsv, d);
    std::vector<Namen2Satz> n2(size_t(dsv + 1), Namen2Satz{});
    n2[size_t(ipc)].WkPassIPC.set(QStringLiteral("4711"));
    n2[size_t(ipc2)].WkPassDBS.set(QStringLiteral("815"));
    n2[size_t(dsv)].WkPassIPC.set(QStringLiteral("99"));
    b.meet().namen2Datei().replaceAll(n2);

    Arbeitskopien k = LegeArbeitskopienAn(b.meet(), 0);
    ASSERT_EQ(k.vereine.size(), size_t(club + 2));
    const Vereinssatz& kopie = k.vereine.back();
    EXPECT_EQ(kopie.Verband.text(), QStringLiteral("Deutschland außer DSV   ( GER )"));
    EXPECT_EQ(kopie.Kennzahl.text(), QStringLiteral("0000"));
    EXPECT_EQ(int(k.namen[size_t(ipc)].Verein), club + 1);
    EXPECT_EQ(int(k.namen[size_t(ipc2)].Verein), club + 1);
    EXPECT_EQ(int(k.namen[size_t(dsv)].Verein), club);
    // The meet files stay as they are.
    EXPECT_EQ(b.meet().vereineDatei().count(), qint64(club + 1));
    EXPECT_EQ(int(b.meet().namenDatei().read(ipc).Verein), club);

    k = LegeArbeitskopienAn(b.meet(), 2);
    EXPECT_EQ(k.vereine.size(), size_t(club + 1));
    EXPECT_EQ(k.namen[size_t(ipc)].WkPass.text(), QStringLiteral("4711"));
    EXPECT_EQ(k.namen[size_t(ipc2)].WkPass.text(), QStringLiteral("000000"));
    // Without the ID choice nobody moves.
    EXPECT_EQ(LegeArbeitskopienAn(b.meet(), -1).vereine.size(), size_t(club + 1));

    // The writer takes the copies: the swimmer goes out under the copy's club.
    StummerFrager f;
    LenexAuftrag a;
    a.auswahl = alle(0);
    a.idScheme = 0;
    k = LegeArbeitskopienAn(b.meet(), 0);
    a.kopien = &k;
    const QByteArray doc = *SchreibeLenexDokument(b.meet(), f, a);
    const auto clubs = elemente(doc, QStringLiteral("CLUB"));
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_EQ(clubs[1].value(QStringLiteral("code")), QStringLiteral("0000"));
    EXPECT_EQ(clubs[1].value(QStringLiteral("nation")), QStringLiteral("GER"));
}

TEST(LenexErgebnisse, StatusPlaceAndPointsInVersion2) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = " 100 m Freistil"});
    const int k2 = b.addTemplate([](Wertungskonservensatz& t) {
        t.alt.set(QStringLiteral("2010"));
        t.jung.set(QStringLiteral("2011"));
    });
    b.setCategory(wk, 2, k2);
    struct Fall {
        char status;
        const char* lenex;
        const char* place;
        const char* points;
    };
    const Fall faelle[] = {{'A', "", "3", "412"},     {'D', "DSQ", "-1", "412"}, {'F', "DNF", "-1", "412"}, {'U', "DNF", "-1", "412"},
                           {'N', "DNS", "-1", "412"}, {'Z', "WDR", "-1", "412"}, {'k', "EXH", "-1", "0"},    {' ', "ERR", "-1", "0"}};
    for (const Fall& f : faelle) {
        const int p = b.addSwimmer(club, QStringLiteral("Status%1").arg(QChar(f.status)), QStringLiteral("X"), QStringLiteral("2010"), 'W');
        const int e = b.addEntry(wk, p, QStringLiteral(" 1:00,00"));
        b.setResult(wk, e, f.status, QStringLiteral(" 1:01,00"));
        b.changeEntry(wk, e, [](Meldesatz& m) {
            m.Wertung[0].Platz = 3;
            m.Wertung[0].Punkte = 411.6;
        });
        // The protocol names the swum entry that holds a place (else the file lost it).
        if (f.status == 'A') b.meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).replaceAll({IndexSatz{}, IndexSatz(uint16_t(e))});
    }
    // A swimmer born outside the second category's years gets one result only.
    const int alt = b.addSwimmer(club, QStringLiteral("Alt"), QStringLiteral("Al"), QStringLiteral("1990"), 'W');
    b.addEntry(wk, alt, QStringLiteral(" 1:00,00"));
    StummerFrager fr;
    LenexAuftrag a;
    a.version = 2;
    a.auswahl = alle(1);
    a.idScheme = 0;
    const auto results = elemente(*SchreibeLenexDokument(b.meet(), fr, a), QStringLiteral("RESULT"));
    ASSERT_EQ(results.size(), std::size(faelle) * 2 + 1);
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const auto& r = results[2 * i];
        EXPECT_EQ(r.value(QStringLiteral("status")), QString::fromLatin1(faelle[i].lenex)) << faelle[i].status;
        EXPECT_EQ(r.value(QStringLiteral("place")), QString::fromLatin1(faelle[i].place)) << faelle[i].status;
        EXPECT_EQ(r.value(QStringLiteral("points")), QString::fromLatin1(faelle[i].points)) << faelle[i].status;
        EXPECT_EQ(r.value(QStringLiteral("agegroupid")), QStringLiteral("1"));
        EXPECT_EQ(results[2 * i + 1].value(QStringLiteral("agegroupid")), QStringLiteral("2"));
        EXPECT_FALSE(r.contains(QStringLiteral("resultid")));
    }
}

TEST(LenexStartliste, CountsEntriesFeesAndDayTimesWithoutTouchingTheFeeFile) {
    ScriptedMessages msgs;
    test::StandardMeet s = test::makeStandardMeet();
    MeetBuilder& b = *s.builder;
    // Fees of event 1 only; the file ends before events 2 and 3.
    b.meet().meldGeldDatei().replaceAll({Real48(10.0), Real48(5.0)});
    b.changeEntry(s.wkFreistil, 2, [](Meldesatz& m) { m.keinMeldegeld = true; });
    b.setLane(s.wkFreistil, 1, 1, 1);
    b.setLane(s.wkFreistil, 1, 2, 2);
    b.setLane(s.wkFreistil, 2, 6, 3);  // fills the index up to heat 2
    ME_Start_Satz st{};
    st.Startzeit.set(QStringLiteral("09:00:00,00"));
    st.PauseLauf = 30;
    auto ms = b.meet().meStartDatei();
    std::vector<ME_Start_Satz> zeiten(4, ME_Start_Satz{});
    zeiten[size_t(s.wkFreistil)] = st;
    ms.replaceAll(zeiten);
    const int teamNord = b.addSwimmer(s.clubNord, QStringLiteral("1. Mannschaft"), QString(), QStringLiteral("...."), 'S');
    b.changeEntry(s.wkStaffel, 1, [&](Meldesatz& m) { m.Name = uint16_t(teamNord); });
    b.changeEntry(s.wkStaffel, 2, [&](Meldesatz& m) { m.Name = uint16_t(teamNord); });
    Meldedateidaten d;
    StummerFrager fr;
    LenexAuftrag a;
    a.art = LenexExportArt::Startliste;
    a.auswahl = alle(3);
    a.zaehler = &d;
    a.withDaytimes = true;
    const QByteArray doc = *SchreibeLenexDokument(b.meet(), fr, a);
    EXPECT_EQ(b.meet().meldGeldDatei().count(), 2);
    EXPECT_EQ(d.SummeEinzelmeldungen, 5);
    EXPECT_EQ(d.SummeAktive, 5);
    EXPECT_EQ(d.SummeStaffelmeldungen, 2);
    EXPECT_DOUBLE_EQ(d.SummeMeldegeldEinzel, 10.0);
    EXPECT_DOUBLE_EQ(d.SummeMeldegeldStaffel, 0.0);
    const auto heats = elemente(doc, QStringLiteral("HEAT"));
    ASSERT_GE(heats.size(), 2u);
    EXPECT_EQ(heats[0].value(QStringLiteral("daytime")), QStringLiteral("09:00"));
    // Heat 1: longest entry 1:10,00 plus 30 s pause.
    EXPECT_EQ(heats[1].value(QStringLiteral("daytime")), QStringLiteral("09:01"));
    const auto entries = elemente(doc, QStringLiteral("ENTRY"));
    EXPECT_EQ(entries[0].value(QStringLiteral("heatid")) + "/" + entries[0].value(QStringLiteral("lane")), QStringLiteral("1001/1"));
    // An entry in no lane.
    bool ohneLauf = false;
    for (const auto& e : entries)
        if (e.value(QStringLiteral("heat")) == QStringLiteral("0") && e.value(QStringLiteral("lane")) == QStringLiteral("0")) ohneLauf = true;
    EXPECT_TRUE(ohneLauf);
}

// An event the time plan holds no times for (00:00 to 00:00, the empty plan row) has
// heats without day times: never 00:00 and what follows from midnight.
TEST(LenexStartliste, EventWithoutPlanHasNoDayTimes) {
    ScriptedMessages msgs;
    test::StandardMeet s = test::makeStandardMeet();
    MeetBuilder& b = *s.builder;
    b.setLane(s.wkFreistil, 1, 1, 1);
    b.setLane(s.wkBrust, 1, 1, 1);
    ME_Start_Satz geplant{};
    geplant.Startzeit.set(QStringLiteral("09:00:00,00"));
    ME_Start_Satz leer{};
    leer.Startzeit.set(QStringLiteral("00:00:00.00"));
    leer.Endzeit.set(QStringLiteral("00:00:00.00"));
    leer.PauseLauf = 30;
    std::vector<ME_Start_Satz> zeiten(4, leer);
    zeiten[size_t(s.wkFreistil)] = geplant;
    b.meet().meStartDatei().replaceAll(zeiten);
    StummerFrager fr;
    LenexAuftrag a;
    a.art = LenexExportArt::Startliste;
    a.auswahl = alle(2);
    a.withDaytimes = true;
    const QByteArray doc = *SchreibeLenexDokument(b.meet(), fr, a);
    const auto heats = elemente(doc, QStringLiteral("HEAT"));
    ASSERT_EQ(heats.size(), 2u);
    EXPECT_EQ(heats[0].value(QStringLiteral("daytime")), QStringLiteral("09:00"));
    EXPECT_FALSE(heats[1].contains(QStringLiteral("daytime"))) << heats[1].value(QStringLiteral("daytime")).toStdString();
}

// Heat day times of an event beyond ME-Start.Dat are that file's error, not starts at 00:00.
TEST(LenexStartliste, DayTimesOfAnEventBeyondTheStartFileAreItsError) {
    ScriptedMessages msgs;
    test::StandardMeet s = test::makeStandardMeet();
    MeetBuilder& b = *s.builder;
    b.setLane(s.wkFreistil, 1, 1, 1);
    b.meet().meStartDatei().replaceAll(std::vector<ME_Start_Satz>(size_t(s.wkFreistil), ME_Start_Satz{}));
    StummerFrager fr;
    LenexAuftrag a;
    a.art = LenexExportArt::Startliste;
    a.auswahl = alle(3);
    a.withDaytimes = true;
    try {
        (void)SchreibeLenexDokument(b.meet(), fr, a);
        ADD_FAILURE() << "export without error";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("ME-Start.Dat"), Qt::CaseInsensitive)) << e.path().toStdString();
    }
}
