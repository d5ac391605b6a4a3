// Relay leg times with intermediate splits travel unchanged through both result
// formats: imported from LENEX, exported as LENEX and as DSV 7, read back.
#include "export/dsvergebnisliste.h"
#include "export/lenexschreiber.h"

#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/fehlerliste.h"
#include "import/leneximport.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class EinVerein : public ImportFrager {
public:
    VereinsAntwort verein(const ImportVerein&) override { return {1, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return true; }
};

class KeineFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return false; }
    QString familienname(const QString&) override { return {}; }
};

// One club and a 4x200 m free relay with a split at 100 m of every leg.
struct StaffelMeet {
    MeetBuilder b;
    StaffelMeet() {
        b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(1, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("SV Nord"));
        b.addEvent({.alpha = "1", .name = QStringLiteral(" 4x200 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4,
                    .zwischenzeiten = 1});
        Zwischenzeitensatz z{};
        z.Strecke[0] = 100;
        z.Strecke[30] = 200;
        b.meet().zZeitenDatei().write(1, z);
        QDir().mkpath(b.meet().path(QStringLiteral("Export")));
    }
    Meet& meet() { return b.meet(); }
    // "name 100 m split / leg end" of every leg of the first relay entry.
    QStringList beine() {
        meet().AssignEventFiles(1);
        const auto ms = meet().meldungDatei().readAll();
        QStringList aus;
        if (ms.size() < 2 || ms[1].StaffelAbNr == 0) return aus;
        for (int leg = 0; leg < 4; ++leg) {
            const Staffelsatz s = meet().staffelDatei().read(ms[1].StaffelAbNr + leg);
            const Namensatz n = meet().namenDatei().read(s.Name);
            aus << n.Familienname.text() + u' ' + s.Zeiten[0].text() + u'/' + s.Zeiten[1].text();
        }
        return aus;
    }
    void lenexEinlesen(const QByteArray& doc) {
        EinVerein f;
        LenexDokument d = liesLenexDokument(doc);
        LenexMeldeImport imp(meet(), f, d, 'E');
        ASSERT_TRUE(imp.lauf());
    }
};

QByteArray lenexStaffel() {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS><MEET name=\"Cup\" city=\"Nordstadt\">"
                   "<SESSIONS><SESSION number=\"1\" date=\"2024-05-12\"><EVENTS><EVENT eventid=\"7\" number=\"1\" gender=\"X\">"
                   "<SWIMSTYLE distance=\"200\" stroke=\"FREE\" relaycount=\"4\"/></EVENT></EVENTS></SESSION></SESSIONS>"
                   "<CLUBS><CLUB name=\"SV Nord\" code=\"1234\" nation=\"GER\" region=\"02\"><ATHLETES>";
    const char* namen[] = {"Adler", "Biber", "Dachs", "Elch"};
    for (int i = 0; i < 4; ++i)
        x += QStringLiteral("<ATHLETE athleteid=\"%1\" firstname=\"Tim\" lastname=\"%2\" birthdate=\"2008-01-01\" gender=\"M\"/>")
                 .arg(i + 1)
                 .arg(QLatin1String(namen[i]))
                 .toUtf8();
    x += "</ATHLETES><RELAYS><RELAY number=\"1\" gender=\"X\"><RESULTS><RESULT eventid=\"7\" swimtime=\"00:08:50.24\"><SPLITS>";
    // Leg k: its 100 m split 1:0k,00 and its end 2:1k,06 after the leg's start.
    int summe = 0;
    for (int k = 1; k <= 4; ++k) {
        const int split = summe + 6000 + k * 100, ende = summe + 13000 + k * 100 + 6;
        auto zeit = [](int hs) {
            return QStringLiteral("00:%1:%2.%3").arg(hs / 6000, 2, 10, QLatin1Char('0')).arg(hs / 100 % 60, 2, 10, QLatin1Char('0')).arg(hs % 100, 2, 10, QLatin1Char('0'));
        };
        x += QStringLiteral("<SPLIT distance=\"%1\" swimtime=\"%2\"/><SPLIT distance=\"%3\" swimtime=\"%4\"/>")
                 .arg((k - 1) * 200 + 100)
                 .arg(zeit(split))
                 .arg(k * 200)
                 .arg(zeit(ende))
                 .toUtf8();
        summe = ende;
    }
    x += "</SPLITS><RELAYPOSITIONS>";
    for (int k = 1; k <= 4; ++k) x += QStringLiteral("<RELAYPOSITION number=\"%1\" athleteid=\"%1\"/>").arg(k).toUtf8();
    x += "</RELAYPOSITIONS></RESULT></RESULTS></RELAY></RELAYS></CLUB></CLUBS></MEET></MEETS></LENEX>";
    return x;
}

} // namespace

TEST(StaffelBeine, LegTimesAfterTheirSplitsSurviveLenexAndDsv7) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    StaffelMeet quelle;
    quelle.lenexEinlesen(lenexStaffel());
    // The leg's end follows its split; the split is not overwritten.
    const QStringList soll = {"Adler  1:01,00/ 2:11,06", "Biber  3:13,06/ 4:23,12", "Dachs  5:26,12/ 6:36,18",
                              "Elch  7:40,18/ 8:50,24"};
    EXPECT_EQ(quelle.beine(), soll);

    // Out as LENEX and back.
    KeineFragen fr;
    LenexAuftrag a;
    a.art = LenexExportArt::Ergebnisse;
    a.auswahl[1] = true;
    a.idScheme = 0;
    const auto lenex = SchreibeLenexDokument(quelle.meet(), fr, a);
    ASSERT_TRUE(lenex.has_value());
    StaffelMeet ueberLenex;
    ueberLenex.lenexEinlesen(*lenex);
    EXPECT_EQ(ueberLenex.beine(), soll);

    // Out as a DSV 7 event result list and back.
    DsvErgebnislisteAngaben d;
    d.ordner = quelle.meet().path(QStringLiteral("Export"));
    d.wettkaempfe = {1};
    const DsvSchreibErgebnis w = SchreibeWettkampfergebnisliste(quelle.meet(), 7, d);
    ASSERT_TRUE(w.geschrieben);
    StaffelMeet ueberDsv;
    EinVerein f;
    const auto datei = ladeDsvDatei(w.pfad, 'E', f);
    ASSERT_TRUE(datei.has_value());
    DsvKontext k;
    DsvErgebnisImport imp(ueberDsv.meet(), f, *datei, k);
    EXPECT_TRUE(imp.lauf_E());
    QFile::remove(fehlerlistenPfad(ueberDsv.meet()));
    EXPECT_EQ(ueberDsv.beine(), soll);
}

// A relay leg beyond Staffel.NNN or a leg's swimmer beyond Namen.DAT ends the LENEX
// results with that file's error: no split times or relay position are left out.
TEST(StaffelBeine, LegOrSwimmerBeyondItsFileEndsTheLenexExport) {
    for (const bool bein : {true, false}) {
        SCOPED_TRACE(bein ? "leg" : "swimmer");
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        StaffelMeet quelle;
        quelle.lenexEinlesen(lenexStaffel());
        Meet& meet = quelle.meet();
        meet.AssignEventFiles(1);
        Meldesatz m = meet.meldungDatei().read(1);
        if (bein) {
            m.StaffelAbNr = 4000;
            meet.meldungDatei().write(1, m);
        } else {
            Staffelsatz s = meet.staffelDatei().read(m.StaffelAbNr + 2);
            s.Name = 4000;
            meet.staffelDatei().write(m.StaffelAbNr + 2, s);
        }
        KeineFragen fr;
        LenexAuftrag a;
        a.art = LenexExportArt::Ergebnisse;
        a.auswahl[1] = true;
        a.idScheme = 0;
        try {
            SchreibeLenexDokument(meet, fr, a);
            ADD_FAILURE() << "LENEX without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(bein ? QStringLiteral("Staffel.001") : QStringLiteral("Namen.DAT"), Qt::CaseInsensitive))
                << e.path().toStdString();
        }
    }
}
