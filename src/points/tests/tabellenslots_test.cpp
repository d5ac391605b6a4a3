// The slots of the meet's linked table files and their dialog.
#include "points/tabellenslots.h"

#include "meetbuilder.h"
#include "points/thandicappunktetabellen.h"
#include "points/trekorddateibearbeiten.h"
#include "recordfile.h"
#include "kindprozesse.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void schreibe(const QString& pfad, const QByteArray& b) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
void setzeListe(const Meet& m, const QString& datei, const QStringList& saetze) {
    std::vector<Pfadsatz> r;
    for (const QString& s : saetze) {
        Pfadsatz p{};
        p.set(s);
        r.push_back(p);
    }
    m.file<Pfadsatz>(datei).replaceAll(r);
}
QStringList leseListe(const Meet& m, const QString& datei) {
    QStringList out;
    for (const Pfadsatz& p : m.file<Pfadsatz>(datei).readAll()) out << p.text();
    return out;
}
const QString kMeet = QStringLiteral(":\\VERAN\\TESTMEET\\");
} // namespace

TEST(Tabellenslots, RecordLinksKeepOrGainTheirPrefix) {
    MeetBuilder b;
    Meet& m = b.meet();
    // Record text as read -> record text as written again, with the slot's prefix.
    struct Fall {
        QString gelesen;
        QString geschrieben;
        QString abkuerzung;
        int handicap;
    };
    const Fall faelle[] = {
        {"3   " + kMeet + "Rekorde\\Rekorde_001.csv", "3   " + kMeet + "Rekorde\\Rekorde_001.csv", "", 3},
        {"DR  " + kMeet + "Rekorde\\liste.lef", "DR  " + kMeet + "Rekorde\\liste.lef", "DR", 1},
        {kMeet + "Rekorde\\alt.csv", "1   " + kMeet + "Rekorde\\alt.csv", "", 1},
        {"16  " + kMeet + "Rekorde\\x.TXT", "16  " + kMeet + "Rekorde\\x.TXT", "", 16},
        {"xy  " + kMeet + "Rekorde\\y.csv", "1   " + kMeet + "Rekorde\\y.csv", "", 1},
        {kMeet + "Rekorde\\z.xml", kMeet + "Rekorde\\z.xml", "", 1},
        {kNichtAusgewaehlt, kNichtAusgewaehlt, "", 1},
    };
    QStringList saetze;
    for (const Fall& f : faelle) saetze << f.gelesen;
    while (saetze.size() < 10) saetze << kNichtAusgewaehlt;
    saetze << "elfter Satz";  // beyond the ten slots: stays
    setzeListe(m, dateien::RekFilesDat, saetze);

    const std::vector<Tabellenslot> gelesen = leseTabellenslots(m, 'R');
    ASSERT_EQ(gelesen.size(), 10u);
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].gelesen.toStdString());
        EXPECT_EQ(gelesen[i].abkuerzung, faelle[i].abkuerzung);
        EXPECT_EQ(gelesen[i].handicap, faelle[i].handicap);
    }
    schreibeTabellenslots(m, 'R', leseTabellenslotSaetze(m, 'R'), gelesen);
    const QStringList neu = leseListe(m, dateien::RekFilesDat);
    ASSERT_EQ(neu.size(), 11);
    for (size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(neu[int(i)], faelle[i].geschrieben);
    EXPECT_EQ(neu[10], "elfter Satz");

    // A long record text is cut at 200 characters.
    Tabellenslot lang;
    lang.gespeichert = kMeet + QString(250, QLatin1Char('a')) + ".csv";
    EXPECT_EQ(slotSatz('R', lang).size(), 200);
    EXPECT_TRUE(slotSatz('R', lang).startsWith("1   :\\VERAN"));
}

TEST(Tabellenslots, ChosenFileMustLieInTheMeetAndNotBeZipped) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    schreibe(m.path("Rekorde/liste.lef"), "x");
    schreibe(m.path("Rekorde/paket.lxf"), "x");
    schreibe(b.dataFolder() + "/VERAN/ANDERES/Rekorde/r.csv", "x");

    EXPECT_EQ(pruefeGewaehlteDatei(m, m.path("Rekorde/liste.lef")), kMeet + "Rekorde\\liste.lef");
    EXPECT_TRUE(msgs.shown.empty());

    const QString abgelehnt[] = {b.dataFolder() + "/VERAN/ANDERES/Rekorde/r.csv",
                                 m.path("../ANDERES/Rekorde/r.csv"), m.path("Rekorde/fehlt.csv")};
    for (const QString& p : abgelehnt) {
        msgs.shown.clear();
        EXPECT_TRUE(pruefeGewaehlteDatei(m, p).isEmpty()) << p.toStdString();
        EXPECT_TRUE(msgs.anyContains("Sie können nur Dateien im Bereich\n" + m.folder())) << p.toStdString();
    }
    msgs.shown.clear();
    EXPECT_TRUE(pruefeGewaehlteDatei(m, m.path("Rekorde/paket.lxf")).isEmpty());
    EXPECT_TRUE(msgs.anyContains("LXF-Dateien sind ZIP-Dateien !"));
}

TEST(Tabellenslots, NewTableTakesTheFirstFreeNumber) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    schreibe(m.path("Punktetabellen/Handicap_Punkte_001.csv"), "a");
    schreibe(m.path("Punktetabellen/Handicap_Punkte_002.csv"), "b");
    const QString p3 = legeNeueTabelleAn(m, 'P');
    EXPECT_TRUE(p3.endsWith("Punktetabellen/Handicap_Punkte_003.csv")) << p3.toStdString();
    EXPECT_EQ(lies(p3), QByteArray("Disziplin;Geschlecht;Startklasse;min. Alter;max. Alter;Zeit;Exponent\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(msgs.anyContains("Anlage der \"leeren\" Datei"));
    EXPECT_EQ(lies(m.path("Punktetabellen/Handicap_Punkte_001.csv")), QByteArray("a"));

    QFile::remove(m.path("Punktetabellen/Handicap_Punkte_001.csv"));
    EXPECT_TRUE(legeNeueTabelleAn(m, 'P').endsWith("Handicap_Punkte_001.csv"));

    // Each kind in its folder with its heading line.
    const QString e = legeNeueTabelleAn(m, 'E');
    EXPECT_TRUE(e.endsWith("Pflichtzeiten/ENM_Pflichtzeiten_001.csv")) << e.toStdString();
    EXPECT_TRUE(lies(e).startsWith("# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap\r\n"));
    EXPECT_TRUE(legeNeueTabelleAn(m, 'R').endsWith("Rekorde/Rekorde_001.csv"));
    EXPECT_TRUE(lies(legeNeueTabelleAn(m, 'S')).startsWith("jung;alt;Geschlecht;Handicap;Punkte;50F;"));
}

TEST(Tabellenslots, DialogFillsChoosesAndSavesRecordSlots) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    schreibe(m.path("Rekorde/Rekorde_001.csv"), "Rekord;Bahn\r\n");
    schreibe(m.path("Rekorde/liste.lef"), "x");
    QStringList saetze(10, kNichtAusgewaehlt);
    saetze[0] = kMeet + "Rekorde\\fehlt.csv";
    setzeListe(m, dateien::RekFilesDat, saetze);

    THandicapPunktetabellen d(m);
    d.Version = 'R';
    QStringList antworten{m.path("Rekorde/Rekorde_001.csv"), m.path("Rekorde/liste.lef"),
                          b.dataFolder() + "/VERAN/ANDERES/x.csv"};
    d.waehleDatei = [&](const QString&, const QString&, const QString& filter) {
        EXPECT_TRUE(filter.contains("gepacktes Lenex  (*.lxf)"));
        return antworten.takeFirst();
    };
    d.show();
    EXPECT_EQ(d.windowTitle(), "Rekordzeiten");
    EXPECT_TRUE(d.durchsuchen[9]->isVisible());
    // A missing file shows on yellow and gets no edit button; empty slots have none either.
    EXPECT_EQ(d.Anzeige[0]->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(d.Anzeige[0]->text().contains(" / Rekorde / fehlt.csv"));
    EXPECT_FALSE(d.Setup[0]->isVisible());
    EXPECT_EQ(d.Anzeige[1]->text(), kNichtAusgewaehlt);
    EXPECT_TRUE(d.SpinHandicap[0]->isVisible());

    d.durchsuchenClick(1);
    EXPECT_TRUE(d.SpinHandicap[1]->isVisible());
    EXPECT_TRUE(d.Setup[1]->isVisible());
    d.SpinHandicap[1]->setValue(3);
    d.durchsuchenClick(2);
    EXPECT_TRUE(d.EditRekord[2]->isVisible());
    EXPECT_EQ(d.EditRekord[2]->text(), "WR");
    EXPECT_FALSE(d.Setup[2]->isVisible());
    d.EditRekord[2]->setText("DR");
    // Another meet's file leaves the slot as it was.
    d.durchsuchenClick(3);
    EXPECT_TRUE(msgs.anyContains("Sie können nur Dateien im Bereich"));
    EXPECT_EQ(d.Anzeige[3]->text(), kNichtAusgewaehlt);
    // Right click empties a slot.
    d.leereSlot(0);
    EXPECT_FALSE(d.SpinHandicap[0]->isVisible());

    // Nothing reaches the list file before OK.
    EXPECT_EQ(leseListe(m, dateien::RekFilesDat), saetze);
    d.SchalterOKClick();
    const QStringList neu = leseListe(m, dateien::RekFilesDat);
    EXPECT_EQ(neu[0], kNichtAusgewaehlt);
    EXPECT_EQ(neu[1], "3   " + kMeet + "Rekorde\\Rekorde_001.csv");
    EXPECT_EQ(neu[2], "DR  " + kMeet + "Rekorde\\liste.lef");
    EXPECT_EQ(neu[3], kNichtAusgewaehlt);
}

// Another station chooses a file for slot 2 while the dialog is open: OK writes slot 1
// over the slot as read and slot 2 keeps the other station's choice; the same slot
// chosen at both stations is not written, and the dialog shows the slots as they are.
TEST(Tabellenslots, ASlotAnotherStationChoseWhileShownStays) {
    for (const int andere : {1, 0}) {
        SCOPED_TRACE(andere);
        ScriptedMessages msgs;
        MeetBuilder b;
        Meet& m = b.meet();
        schreibe(m.path("Rekorde/Rekorde_001.csv"), "Rekord;Bahn\r\n");
        setzeListe(m, dateien::RekFilesDat, QStringList(10, kNichtAusgewaehlt));
        THandicapPunktetabellen d(m);
        d.Version = 'R';
        d.waehleDatei = [&](const QString&, const QString&, const QString&) { return m.path("Rekorde/Rekorde_001.csv"); };
        d.show();
        ASSERT_EQ(inKindprozessen(1, [&] {
                      QStringList saetze(10, kNichtAusgewaehlt);
                      saetze[andere] = "1   " + kMeet + "Rekorde\\von_B.csv";
                      setzeListe(m, dateien::RekFilesDat, saetze);
                      return 0;
                  }),
                  std::vector<int>{0});
        d.durchsuchenClick(0);
        d.SchalterOKClick();
        const QStringList neu = leseListe(m, dateien::RekFilesDat);
        if (andere == 0) {
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_TRUE(msgs.anyContains(kopfSatzInzwischenGeaendert()));
            EXPECT_TRUE(neu[0].endsWith("von_B.csv"));
        } else {
            EXPECT_EQ(neu[0], "1   " + kMeet + "Rekorde\\Rekorde_001.csv");
            EXPECT_TRUE(neu[1].endsWith("von_B.csv"));
        }
    }
}

TEST(Tabellenslots, DialogEditsASlotFileThroughTheEditor) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    QDir().mkpath(m.path("TEMP"));
    schreibe(m.path("Punktetabellen/h.csv"), "Disziplin;Geschlecht\r\n");
    setzeListe(m, dateien::HandicapPkt, {kMeet + "Punktetabellen\\h.csv", kNichtAusgewaehlt, kNichtAusgewaehlt,
                                         kNichtAusgewaehlt, kNichtAusgewaehlt});
    THandicapPunktetabellen d(m);
    d.Version = 'P';
    bool gezeigt = false;
    d.editorAnzeige = [&](TRekordDatei_Bearbeiten& e) {
        gezeigt = true;
        EXPECT_EQ(e.windowTitle(), " Handicap-Punktetabelle bearbeiten ");
        return false;
    };
    d.show();
    EXPECT_EQ(d.windowTitle(), "handicapbezogene Punktetabellen");
    EXPECT_FALSE(d.durchsuchen[5]->isVisible());
    EXPECT_FALSE(d.SpinHandicap[0]->isVisible());
    ASSERT_TRUE(d.Setup[0]->isVisible());
    d.Setup[0]->click();
    EXPECT_TRUE(gezeigt);
    // The new file is not put into a slot.
    d.neueDateiAnlegen->click();
    EXPECT_TRUE(QFile::exists(m.path("Punktetabellen/Handicap_Punkte_001.csv")));
    EXPECT_EQ(d.slot(1).gespeichert, kNichtAusgewaehlt);
}

// A list that lost its last slots (a copy cut it short) shows no empty slot in their
// place: reading it is the file's error, naming the list, for every kind of list.
TEST(Tabellenslots, AListThatLostASlotIsTheFilesErrorNotAnEmptySlot) {
    for (const auto& [version, datei] : {std::pair{'P', dateien::HandicapPkt}, std::pair{'S', dateien::SonstigePkt},
                                         std::pair{'E', dateien::ENMZeitenDat}, std::pair{'R', dateien::RekFilesDat}}) {
        SCOPED_TRACE(datei.toStdString());
        ScriptedMessages msgs;
        MeetBuilder b;
        Meet& m = b.meet();
        const RecordFile<Pfadsatz> liste = m.file<Pfadsatz>(datei);
        ASSERT_GE(liste.count(), 5);
        QFile f(liste.path());
        ASSERT_TRUE(f.resize(3 * qint64(sizeof(Pfadsatz))));
        try {
            leseTabellenslotSaetze(m, version);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.meldung().contains(QFileInfo(liste.path()).fileName())) << e.meldung().toStdString();
        }
    }
}
