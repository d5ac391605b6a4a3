#include "verknuepftetabellen.h"

#include "listenpfade.h"
#include "schadensduldung.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;


namespace {

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

void link(const RecordFile<Pfadsatz>& datei, int nr, const QString& text) {
    Pfadsatz p;
    p = text;
    datei.write(nr - 1, p);
}

} // namespace

TEST(LinkedTables, LineChecks) {
    struct Fall {
        int art;  // 0 ENM, 1 handicap, 2 record
        const char* zeile;
        const char* fehler;
    };
    const Fall faelle[] = {
        {0, "1A;m;0;2010;1:05,30;", ""},
        {0, "1A;m;0;2010;1:05,30", " >Semikolon nach Pflichtzeit< "},
        {0, "1A;F;x;2010;1:65,30;", " >Geschlecht <  >alt<  >Zeitformat< "},
        {0, "# Kommentar", ""},
        {0, "   ", ""},
        {1, "100F;M;S5;10;0;1:00,00;2,5", ""},
        {1, "100F;Q;S5;a;0;1:00,00;2a-", " >Geschlecht <  >Alter von<  >Exponent <  >Exponent< "},
        {1, "WK;Geschlecht", ""},
        {2, "Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap", ""},
        {2, "DR;25;0;0;100F;W;0:59,12;", ""},
        {2, "DR;x;0;0;100F;W;0:59,12", " >Bahn<  >abschl. Semikolon< "},
        {2, "DR;25;0;b;100F;Y;59;", " >Alter bis<  >Geschlecht<  >Zeitformat< "},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        const QString z = QString::fromUtf8(f.zeile);
        const bool ok = f.art == 0 ? pruefeEnmZeile(z, false, fehler)
                        : f.art == 1 ? pruefeHandicapZeile(z, false, fehler)
                                     : pruefeRekordZeile(z, false, fehler);
        EXPECT_EQ(fehler, QString::fromUtf8(f.fehler).replace(" <  >", "<  >")) << f.zeile;
        EXPECT_EQ(ok, fehler.isEmpty());
    }
}

TEST(LinkedTables, CopiedMeetLinksAreRepointedUnderTheLock) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    schreibe(b.meetFolder() + "Pflichtzeiten/Datei_1.csv", "# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap\r\n1A;m;0;2010;1:05,30;\r\n");
    schreibe(b.meetFolder() + "Rekorde/r.csv", "DR;25;0;0;100F;W;0:59,12;\r\n");
    link(m.enmZeitenDatei(), 1, ":\\VERAN\\ALTMEET\\Pflichtzeiten\\Datei_1.csv");
    link(m.rekFilesDatei(), 2, "KR  :\\VERAN\\AltMeet\\Rekorde\\r.csv");

    // Without the lock: the file of this meet is checked, nothing is written.
    CheckLinkedTableFiles(m, false);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(m.enmZeitenDatei().read(0).text(), ":\\VERAN\\ALTMEET\\Pflichtzeiten\\Datei_1.csv");
    EXPECT_FALSE(QFile::exists(b.meetFolder() + "Werbung.Dat"));

    CheckLinkedTableFiles(m, true);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(m.enmZeitenDatei().read(0).text(), ":\\VERAN\\TESTMEET\\Pflichtzeiten\\Datei_1.csv");
    EXPECT_EQ(m.rekFilesDatei().read(1).text(), "KR  :\\VERAN\\TESTMEET\\Rekorde\\r.csv");
    EXPECT_TRUE(QFile::exists(b.meetFolder() + "Werbung.Dat"));
}

// A link to another meet's file that this meet does not hold keeps its path: the
// readers still find the table there, and the check names it where it lies.
TEST(LinkedTables, ALinkToAFileThisMeetLacksKeepsItsPath) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    schreibe(b.dataFolder() + "VERAN/ALTMEET/Pflichtzeiten/gemeinsam.csv", "1A;m;0;2010;1:05,30;\r\n");
    link(m.enmZeitenDatei(), 1, ":\\VERAN\\ALTMEET\\Pflichtzeiten\\gemeinsam.csv");
    link(m.enmZeitenDatei(), 2, ":\\VERAN\\ALTMEET\\Pflichtzeiten\\nirgends.csv");
    CheckLinkedTableFiles(m, true);
    EXPECT_EQ(m.enmZeitenDatei().read(0).text(), ":\\VERAN\\ALTMEET\\Pflichtzeiten\\gemeinsam.csv");
    EXPECT_EQ(m.enmZeitenDatei().read(1).text(), ":\\VERAN\\ALTMEET\\Pflichtzeiten\\nirgends.csv");
    QStringList texte;
    for (const Meldung& x : msgs.shown) texte << x.text;
    EXPECT_EQ(texte, (QStringList{"ENM-Pflichtzeiten-Datei   Nr. 1\n[  gemeinsam.csv  ]\n\nDatei liegt außerhalb der "
                                  "Veranstaltung!\n\nKorrektur via\n\" ENM / Pflichtzeiten \"",
                                  "ENM-Pflichtzeiten-Datei   Nr. 2\n[  nirgends.csv  ]\nnicht gefunden!\n\nKorrektur via\n\" "
                                  "ENM / Pflichtzeiten \""}));
}

TEST(LinkedTables, MessagesForMissingOutsideFaultyAndUnsetLinks) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    // UTF-8 with a byte-order mark before a comment.
    schreibe(b.meetFolder() + "Pflichtzeiten/bom.csv", "\xEF\xBB\xBF# WK;Geschlecht\r\n1A;m;0;2010;1:05,30;\r\n");
    schreibe(b.dataFolder() + "VERAN/h.csv", "100F;M;S5;10;0;1:00,00;2\r\n");
    schreibe(b.meetFolder() + "Rekorde/r.csv", "DR;25;0;0;100F;W;0:59,12;\r\nDR;25;0;0;100F;W;0:59,12\r\n");
    link(m.enmZeitenDatei(), 1, ":\\VERAN\\TESTMEET\\Pflichtzeiten\\bom.csv");
    link(m.enmZeitenDatei(), 2, ":\\VERAN\\TESTMEET\\Pflichtzeiten\\weg.csv");
    link(m.handicapPktDatei(), 1, ":\\VERAN\\h.csv");
    link(m.rekFilesDatei(), 1, "1   :\\VERAN\\TESTMEET\\Rekorde\\r.csv");
    link(m.rekFilesDatei(), 2, "LR  :\\VERAN\\TESTMEET\\Rekorde\\weg.lef");
    // Categories refer to ENM link 3 twice, to "File x" and to other-points table 2.
    const int wk = b.addEvent({.alpha = "1"});
    WkTitelSatz s = m.wkTitelDatei().read(wk);
    s.wertung(1).ENMZeit = "File 3";
    s.wertung(2).ENMZeit = "File 3";
    s.wertung(3).ENMZeit = "File x";
    s.wertung(4).Punktewertung = 'N';
    m.wkTitelDatei().write(wk, s);
    schreibe(b.meetFolder() + "Werbung.Dat", "fehlt.jpg\r\n");

    CheckLinkedTableFiles(m, true);
    QStringList texte;
    for (const Meldung& x : msgs.shown) {
        texte << x.text;
        EXPECT_EQ(x.art, 'E');
    }
    const QStringList erwartet{
                         "ENM-Pflichtzeiten-Datei   Nr. 1\n[  bom.csv  ]\n\nFehler in Zeile 1 !\n\nCodierung: \"UTF-8 BOM\" statt \"ANSI\"",
                         "ENM-Pflichtzeiten-Datei   Nr. 2\n[  weg.csv  ]\nnicht gefunden!\n\nKorrektur via\n\" ENM / Pflichtzeiten \"",
                         "ENM-Pflichtzeiten-Datei   Nr. 3\nsoll benutzt werden,\nist aber nicht hinterlegt !\n\nKorrektur via\n\" ENM / Pflichtzeiten \"",
                         "ENM-Pflichtzeiten-Datei   Nr. x\nsoll benutzt werden,\nist aber nicht hinterlegt !\n\nKorrektur via\n\" ENM / Pflichtzeiten \"",
                         "sonstige Punkte-Datei   Nr. 2\nsoll benutzt werden,\nist aber nicht hinterlegt !\n\nKorrektur via\n\" Punktetabellen / sonstige \"",
                         "handicapbezogene Punkte-Datei   Nr. 1\n[  h.csv  ]\n\nDatei liegt außerhalb der Veranstaltung!\n\nKorrektur via\n\" Punktetabellen / Handicap \"",
                         "Rekordzeiten-Datei   Nr. 1\n[  r.csv  ]\n\nFehler in Zeile 2 !\n >abschl. Semikolon< ",
                         "Rekordzeiten-Datei   Nr. 2\n[  weg.lef  ]\nnicht gefunden!\n\nKorrektur via\n\" Rekordzeiten \"",
                         "Werbegrafik-Datei \n[  fehlt.jpg  ]\nnicht gefunden!\n\nKorrektur via\n\" Werbegrafik \"",
                     };
    for (int i = 0; i < std::max(texte.size(), erwartet.size()); ++i)
        EXPECT_EQ(texte.value(i).toStdString(), erwartet.value(i).toStdString()) << i;
}

// A link record of bytes FF in ENM-Zeiten.dat or Handicap.pkt is damage the opening's
// report named before the check runs (it reads past named damage): it is shown as no
// file name ("[  ÿÿÿ…  ] nicht gefunden!"), and a category that uses the link is not told
// it is unset.
TEST(LinkedTables, ALinkRecordOfBytesFFIsNoFileName) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int wk = b.addEvent({.alpha = "1"});
    WkTitelSatz s = m.wkTitelDatei().read(wk);
    s.wertung(1).ENMZeit = "File 5";
    s.wertung(2).Punktewertung = 'g';  // handicap table 1
    m.wkTitelDatei().write(wk, s);
    for (const auto& [datei, satz] : {std::pair{m.enmZeitenDatei(), 4}, std::pair{m.handicapPktDatei(), 0}})
        datei.writeRaw(satz, QByteArray(int(sizeof(Pfadsatz)), '\xFF'));
    {
        const Schadensduldung oeffnung;
        CheckLinkedTableFiles(m, false);
    }
    QStringList texte;
    for (const Meldung& x : msgs.shown) texte << x.text;
    EXPECT_TRUE(texte.isEmpty()) << texte.join(u'\n').toStdString();
}
