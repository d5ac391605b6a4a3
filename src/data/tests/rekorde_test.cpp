#include "meetbuilder.h"
#include "rekorde.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Rekordmeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    WkTitelSatz wk;
    Rekordmeet() {
        Meet& m = b.meet();
        VeranstaltungTitSatz t = m.titelDatei().read(0);
        t.Bahnlaenge = 25;
        m.titelDatei().write(0, t);
        QDir().mkpath(b.meetFolder() + "Rekorde");
        for (const char* n : {"rekorde.csv", "rekorde.lef"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(WELLAR_TESTDATA "/") + n, b.meetFolder() + "Rekorde/" + n));
        slot(0, "1   :\\VERAN\\TESTMEET\\Rekorde\\rekorde.csv");
        slot(1, "LR  :\\Wellar\\Veran\\testmeet\\rekorde\\REKORDE.lef");
        const int nr = b.addEvent({.alpha = "5", .name = " 100 m Freistil", .geschlecht = 'W', .aeltester = "2008",
                                   .juengster = "2011", .datum = "12.05.2024"});
        wk = m.wkTitelDatei().read(nr);
    }
    void slot(int i, const QString& text) {
        Pfadsatz p;
        p = text;
        b.meet().rekFilesDatei().write(i, p);
    }
    QStringList pruefe(int wkNr, const QString& zeit, const QString& jahrgang = "2008", char g = 'W') {
        return rekordCodes(CheckRecords(b.meet(), wk, wkNr, zeit, jahrgang, g, QString(), 0, false));
    }
    QStringList liste(int wkNr = 5) {
        QStringList out;
        for (const RekordZeile& z : rekordListe(b.meet(), wk, wkNr)) out << z.alsText();
        return out;
    }
    QStringList neueRekorde() {
        QFile f(b.meetFolder() + kNeueRekordeDat);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
};

} // namespace

TEST(Records, TimeNormalForm) {
    EXPECT_EQ(normalisiereRekordzeit("59,12"), " 0:59,12");
    EXPECT_EQ(normalisiereRekordzeit("1:02,3"), " 1:02,30");
    EXPECT_EQ(normalisiereRekordzeit("12:34,56"), "12:34,56");
    EXPECT_EQ(rekordCodes("    DR    LR      "), (QStringList{"DR", "LR"}));
}

TEST(Records, CheckModeEqualTimeAndNotedRecords) {
    Rekordmeet r;
    // Equal to the record is a record; the age bands and the course count.
    EXPECT_EQ(r.pruefe(5, " 0:59,12"), (QStringList{"DR", "JR"}));
    EXPECT_EQ(r.pruefe(5, " 0:59,13"), (QStringList{"JR"}));
    EXPECT_EQ(r.pruefe(5, " 0:58,50", "2000"), (QStringList{"DR", "LR"}));
    // The same swim checked again leaves one line.
    EXPECT_EQ(r.pruefe(5, " 0:59,12"), (QStringList{"DR", "JR"}));
    EXPECT_EQ(r.neueRekorde(), (QStringList{"DR; 25; 0; 0; 100F; W; 0:59,12; ; 5", "JR; 25; 15; 18; 100F; W; 0:59,12; ; 5",
                                            "JR; 25; 15; 18; 100F; W; 0:59,13; ; 5", "DR; 25; 0; 0; 100F; W; 0:58,50; ; 5",
                                            "LR  ; 25; -1; 0; 100F; W; 0:58,50; ; 5"}));
    // Event 7 compares with the 58,50 noted in event 5; events 3 and 5 do not.
    EXPECT_EQ(r.pruefe(7, " 0:59,00", "2000"), QStringList{});
    EXPECT_EQ(r.pruefe(7, " 0:58,40", "2000"), (QStringList{"DR", "LR"}));
    EXPECT_EQ(r.pruefe(3, " 0:59,00", "2000"), (QStringList{"DR"}));
    EXPECT_EQ(r.pruefe(5, " 0:59,00", "2000"), (QStringList{"DR"}));
    // No time, and legs-only events, are never compared.
    EXPECT_EQ(r.pruefe(8, " 0:00,00"), QStringList{});
    r.wk.Ausuebung = 1;
    EXPECT_EQ(r.pruefe(8, " 0:30,00"), QStringList{});
    EXPECT_TRUE(r.liste().isEmpty());
    EXPECT_TRUE(r.msgs.shown.empty());

    // Removing an event's lines before it is checked again.
    ASSERT_TRUE(entferneNeueRekordeDesWettkampfs(r.b.meet(), 5));
    EXPECT_EQ(r.neueRekorde(), (QStringList{"DR; 25; 0; 0; 100F; W; 0:58,40; ; 7", "LR  ; 25; -1; 0; 100F; W; 0:58,40; ; 7",
                                            "DR; 25; 0; 0; 100F; W; 0:59,00; ; 3"}));
    // With nothing left to remove the file is not replaced (a sort asks for every event).
    const auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(r.b.meetFolder() + kNeueRekordeDat).constData(), &st);
        return st.st_ino;
    };
    const auto vorher = inode();
    ASSERT_TRUE(entferneNeueRekordeDesWettkampfs(r.b.meet(), 5));
    EXPECT_EQ(inode(), vorher);
    ASSERT_TRUE(entferneNeueRekordeDesWettkampfs(r.b.meet(), 3));
    EXPECT_NE(inode(), vorher);
    EXPECT_EQ(r.neueRekorde().size(), 2);
    // A missing file is created empty, as before.
    ASSERT_TRUE(QFile::remove(r.b.meetFolder() + kNeueRekordeDat));
    ASSERT_TRUE(entferneNeueRekordeDesWettkampfs(r.b.meet(), 5));
    EXPECT_TRUE(QFile::exists(r.b.meetFolder() + kNeueRekordeDat));
}

TEST(Records, ListModeAgesGendersAndNotedTimes) {
    Rekordmeet r;
    // Years 2008 to 2011 in 2024: ages 13 to 16.
    EXPECT_EQ(r.liste(), (QStringList{"DR#0#-1## 0:59,12", "JR#15#16## 1:02,30", "HR#0#-1#S5# 1:30,00", "LR  #-1#-1##00:58,50"}));
    r.pruefe(4, " 0:59,00", "2010");
    EXPECT_EQ(r.liste().first(), "DR#0#-1## 0:59,00");
    EXPECT_EQ(r.liste(4).first(), "DR#0#-1## 0:59,12");

    // A mixed individual event lists every gender with its letter.
    r.wk.Geschlecht = 'X';
    EXPECT_EQ(r.liste(3), (QStringList{"DR#0#-1#w# 0:59,12", "JR#15#16#w# 1:02,30", "MR#0#-1#m# 0:52,00",
                                       "HR#0#-1#S5, w# 1:30,00", "LR  #-1#-1#w#00:58,50"}));
    VeranstaltungTitSatz t = r.b.meet().titelDatei().read(0);
    t.AusdruckInEnglisch = true;
    r.b.meet().titelDatei().write(0, t);
    EXPECT_EQ(r.liste(3).first(), "DR#0#-1#f# 0:59,12");
}

TEST(Records, MissingAndMalformedFilesAreReportedBySlot) {
    Rekordmeet r;
    r.slot(2, "1   :\\VERAN\\TESTMEET\\Rekorde\\fehlt.csv");
    r.slot(3, "1   C:\\Rekorde\\ausserhalb.csv");  // not in VERAN: never used, no message
    r.slot(4, "1   :\\VERAN\\..\\..\\x.csv");      // leads out of the data folder
    r.liste();
    ASSERT_EQ(r.msgs.shown.size(), 1u);
    EXPECT_EQ(r.msgs.shown[0].text, "Rekord-Datei Nr. 3\nnicht gefunden !");
    EXPECT_EQ(r.msgs.shown[0].art, 'E');

    QFile f(r.b.meetFolder() + "Rekorde/kaputt.lef");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<LENEX>\n<RECORDLIST course=\"LCM\">\n<AGEGROUP agemin=\"x\" agemax=\"3\"/>\n</RECORDLIST></LENEX>\n");
    f.close();
    QFile c(r.b.meetFolder() + "Rekorde/kaputt.csv");
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write("DR;25;0;0;100F;W;59,12;\nDR;25;zehn;0;100F;W;59,12;\n");
    c.close();
    r.slot(2, "XX  :\\VERAN\\TESTMEET\\Rekorde\\kaputt.lef");
    r.slot(4, "1   :\\VERAN\\TESTMEET\\Rekorde\\kaputt.csv");
    r.msgs.shown.clear();
    // The good slots still give their records.
    EXPECT_EQ(r.liste().size(), 4u);  // nothing of the broken CSV file, not even its first line
    ASSERT_EQ(r.msgs.shown.size(), 2u);
    EXPECT_TRUE(r.msgs.shown[0].text.startsWith("Rekord-Datei Nr. 3\n[  kaputt.lef  ]\n\nZeile 3:"));
    EXPECT_TRUE(r.msgs.shown[1].text.startsWith("Rekord-Datei Nr. 5\n[  kaputt.csv  ]\n\nZeile 2:"));
}

namespace {

// A LENEX record file in the meet's Rekorde folder on slot `slotNr` with code `code`.
void lenexDatei(Rekordmeet& r, int slotNr, const QString& name, const QByteArray& inhalt, const char* code = "LR  ") {
    QFile f(r.b.meetFolder() + "Rekorde/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    r.slot(slotNr, QString::fromLatin1(code) + ":\\VERAN\\TESTMEET\\Rekorde\\" + name);
}

QByteArray rekordliste(const char* kopf, const char* altersgruppe, const char* rekorde) {
    return QByteArray("<RECORDLIST ") + kopf + ">\n" + altersgruppe + "\n<RECORDS>\n" + rekorde + "</RECORDS>\n</RECORDLIST>\n";
}

}  // namespace

// A relay is checked against an age-limited list only with its members' ages as the
// list computes them (each member, or TOTAL the sum); without them only lists
// without an age limit apply. Each RECORDLIST starts without the ages of the one
// before it.
TEST(Records, RelaysAgainstAgeLimitedListsWithTheirMembersAges) {
    Rekordmeet r;
    r.slot(0, "--- nicht ausgewählt ---");
    const QByteArray staffel = "<RECORD swimtime=\"00:02:30.00\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" relaycount=\"4\"/></RECORD>\n";
    const QByteArray einzel = "<RECORD swimtime=\"00:01:30.00\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"1\"/></RECORD>\n";
    lenexDatei(r, 1, "staffeln.lef",
               "<LENEX version=\"3.0\">\n<RECORDLISTS>\n" +
                   rekordliste("course=\"SCM\" gender=\"F\"", "<AGEGROUP agemin=\"-1\" agemax=\"15\"/>", staffel + einzel) +
                   rekordliste("course=\"SCM\" gender=\"F\"", "<AGEGROUP agemin=\"100\" agemax=\"119\" calculate=\"TOTAL\"/>",
                               staffel.constData()) +
                   rekordliste("course=\"SCM\" gender=\"F\"", "", staffel + einzel) + "</RECORDLISTS>\n</LENEX>\n");
    lenexDatei(r, 2, "u16.lef", "<LENEX>\n" + rekordliste("course=\"SCM\" gender=\"F\"", "<AGEGROUP agemin=\"-1\" agemax=\"15\"/>", staffel) + "</LENEX>\n", "JR  ");
    const int nr = r.b.addEvent({.alpha = "6", .name = " 4x50 m Freistil", .geschlecht = 'W', .staffelteilnehmer = 4});
    const WkTitelSatz wk = r.b.meet().wkTitelDatei().read(nr);

    const struct {
        const char* fall;
        QStringList jahrgaenge;
        QStringList codes;
    } faelle[] = {
        {"juniors: every list", {"2010", "2011", "2012", "2009"}, {"LR", "LR", "JR"}},
        {"one member of 17", {"2010", "2007", "2012", "2009"}, {"LR"}},
        {"masters, 110 in all", {"1994", "1999", "1999", "1994"}, {"LR", "LR"}},
        {"a member without a year", {"2010", "", "2012", "2009"}, {"LR"}},
        {"no members", {}, {"LR"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(r.b.meetFolder() + kNeueRekordeDat);
        EXPECT_EQ(rekordCodes(CheckRecords(r.b.meet(), wk, 6, " 2:20,00", QString(), 'W', QString(), 0, false, nullptr,
                                           nullptr, &f.jahrgaenge)),
                  f.codes);
    }
    // A swimmer of 30 finds the record of the open list after the under-16 list.
    QFile::remove(r.b.meetFolder() + kNeueRekordeDat);
    EXPECT_EQ(r.pruefe(5, " 1:20,00", "1994"), QStringList{"LR"});
    EXPECT_TRUE(r.msgs.shown.empty());
}

// A RECORD without SWIMSTYLE is left out: it never takes the discipline of the
// record before it.
TEST(Records, RecordWithoutSwimstyleIsLeftOut) {
    Rekordmeet r;
    r.slot(0, "--- nicht ausgewählt ---");
    lenexDatei(r, 1, "ohnestil.lef",
               "<LENEX>\n" +
                   rekordliste("course=\"SCM\" gender=\"F\"", "",
                               "<RECORD swimtime=\"00:00:50.00\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\"/></RECORD>\n"
                               "<RECORD swimtime=\"00:09:00.00\"><ATHLETE lastname=\"X\"/></RECORD>\n") +
                   "</LENEX>\n");
    EXPECT_EQ(r.pruefe(5, " 0:55,00"), QStringList{});
    EXPECT_TRUE(r.neueRekorde().isEmpty());
}

// A pool meet shows a LENEX record of an hour and more in minutes, never as the few
// minutes left after its hours; beyond the 99 minutes of the pool form the hours stay.
TEST(Records, ALenexRecordOfAnHourAndMoreKeepsItsHoursInAPoolMeet) {
    Rekordmeet r;
    r.slot(0, "--- nicht ausgewählt ---");
    const auto rekord = [](const char* zeit, const char* strecke) {
        return QByteArray("<RECORD swimtime=\"") + zeit + "\"><SWIMSTYLE distance=\"" + strecke +
               "\" stroke=\"FREE\"/></RECORD>\n";
    };
    lenexDatei(r, 1, "lang.lef",
               "<LENEX>\n" + rekordliste("course=\"SCM\" gender=\"F\"", "", rekord("01:05:12.34", "1500") + rekord("00:12:00.00", "800")) +
                   "</LENEX>\n");
    lenexDatei(r, 2, "sehrlang.lef",
               "<LENEX>\n" + rekordliste("course=\"SCM\" gender=\"F\"", "", rekord("02:10:00.00", "1500")) + "</LENEX>\n",
               "JR  ");
    const int w1500 = r.b.addEvent({.alpha = "9", .name = " 1500 m Freistil", .geschlecht = 'W', .datum = "12.05.2024"});
    const int w800 = r.b.addEvent({.alpha = "10", .name = " 800 m Freistil", .geschlecht = 'W', .datum = "12.05.2024"});
    r.wk = r.b.meet().wkTitelDatei().read(w800);
    EXPECT_EQ(r.liste(w800), QStringList{"LR  #0#99##12:00,00"});
    r.wk = r.b.meet().wkTitelDatei().read(w1500);
    EXPECT_EQ(r.liste(w1500), (QStringList{"LR  #0#99##65:12,34", "JR  #0#99##02:10:00,00"}));
    EXPECT_EQ(r.pruefe(w1500, "66:00,00"), QStringList{"JR"});
    EXPECT_EQ(r.pruefe(w1500, "64:00,00"), (QStringList{"LR", "JR"}));
    EXPECT_TRUE(r.msgs.shown.empty());
}

// A record file cut off in the middle is read once per check and left out as a whole
// with one German message, whatever the number of swims checked.
TEST(Records, BrokenRecordFileIsReportedOnceAndLeftOut) {
    Rekordmeet r;
    r.slot(0, "--- nicht ausgewählt ---");
    const QByteArray ganz = "<LENEX>\n" +
                            rekordliste("course=\"SCM\" gender=\"F\"", "",
                                        "<RECORD swimtime=\"00:01:30.00\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\"/></RECORD>\n"
                                        "<RECORD swimtime=\"00:03:00.00\"><SWIMSTYLE distance=\"200\" stroke=\"FREE\"/></RECORD>\n") +
                            "</LENEX>\n";
    lenexDatei(r, 1, "abgeschnitten.lef", ganz.left(ganz.indexOf("<RECORD swimtime=\"00:03") + 20));
    Rekordpruefung pruefung;
    for (const char* zeit : {" 1:10,00", " 1:05,00", " 1:00,00"})
        EXPECT_EQ(rekordCodes(CheckRecords(r.b.meet(), r.wk, 5, zeit, "2008", 'W', QString(), 0, false, nullptr, &pruefung)),
                  QStringList{});
    ASSERT_EQ(r.msgs.shown.size(), 1u);
    const QString text = r.msgs.shown[0].text;
    EXPECT_TRUE(text.startsWith("Rekord-Datei Nr. 2\n[  abgeschnitten.lef  ]\n\nZeile ")) << text.toStdString();
    EXPECT_TRUE(text.contains("kein vollständiges, fehlerfreies XML-Dokument")) << text.toStdString();
    EXPECT_TRUE(r.neueRekorde().isEmpty());
    // A new check reports it again.
    Rekordpruefung neu;
    CheckRecords(r.b.meet(), r.wk, 5, " 1:00,00", "2008", 'W', QString(), 0, false, nullptr, &neu);
    EXPECT_EQ(r.msgs.shown.size(), 2u);
}
// The swimmer's handicap class comes from Namen.DAT: a swimmer beyond it is the file
// error naming it, not a swimmer of no class whose time is checked against others'.
TEST(Records, SwimmerBeyondTheNamesIsAFileError) {
    Rekordmeet r;
    try {
        CheckRecords(r.b.meet(), r.wk, 5, " 0:59,12", "2008", 'W', QString(), 4000, false);
        ADD_FAILURE() << "checked";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith("Namen.DAT")) << e.path().toStdString();
    }
    EXPECT_TRUE(r.neueRekorde().isEmpty());
}
