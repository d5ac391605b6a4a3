#include "entries/floskeln.h"
#include "entries/splitwerkzeuge.h"

#include "fields.h"
#include "paths.h"

#include "print/druckauftrag.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void schreibe(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

} // namespace

TEST(Floskeln, FileRoundTripDropsForeignLinesAndRepairsTheSeparator) {
    ScriptedMessages msgs;
    MeetBuilder b;
    // Created empty in VERAN, found again in another spelling.
    const QString pfad = floskelDatei(b.ctx());
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_TRUE(lies(pfad).isEmpty());
    QFile::rename(pfad, b.ctx().veranFolder() + "floskeln.dat");
    EXPECT_EQ(floskelDatei(b.ctx()), b.ctx().veranFolder() + "floskeln.dat");

    schreibe(b.ctx().veranFolder() + "floskeln.dat",
             toCp1252(QStringLiteral("3Xabc\r\n9#neun\r\n\r\n   \r\n #blank davor\r\n2#Übergabe zu früh\r\n2#anders\r\n0#  Start  \r\n")));
    const FloskelListen l = leseFloskeln(floskelDatei(b.ctx()));
    EXPECT_EQ(l[3], QStringList{"abc"});
    EXPECT_EQ(l[2], (QStringList{"anders", "Übergabe zu früh"}));
    EXPECT_EQ(l[0], QStringList{"  Start  "});
    for (int i : {1, 4, 5, 6, 7}) EXPECT_TRUE(l[size_t(i)].isEmpty());

    schreibeFloskeln(floskelDatei(b.ctx()), l);
    EXPECT_EQ(lies(floskelDatei(b.ctx())),
              toCp1252(QStringLiteral("0#Start\r\n2#anders\r\n2#Übergabe zu früh\r\n3#abc\r\n")));
    // Looking up ignores case.
    EXPECT_EQ(findeFloskel(l[2], QStringLiteral("ANDERS")), 0);
    EXPECT_EQ(findeFloskel(l[2], QStringLiteral("ander")), -1);

    // A file that cannot be replaced is reported, the old one stays.
    schreibe(b.dataFolder() + "keinOrdner", "x");
    EXPECT_THROW(schreibeFloskeln(b.dataFolder() + "keinOrdner/FLOSKELN.DAT", l), MeetIoError);
}

// The dialog saving a change keeps the lines of the file that belong to no list (a
// digit it has no list for, a note) as they stand; its lists are written as always.
TEST(Floskeln, ASavedChangeKeepsTheLinesOfNoList) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = floskelDatei(b.ctx());
    schreibe(pfad, toCp1252(QStringLiteral("9#neun\r\n2#Wende\r\n #Notiz, nicht löschen\r\n\r\n8#acht\r\n")));
    const FloskelListen gelesen = leseFloskeln(pfad);
    FloskelListen neu = gelesen;
    neu[1] << QStringLiteral("Start zu früh");
    speichereFloskelAenderungen(pfad, gelesen, neu);
    EXPECT_EQ(lies(pfad), toCp1252(QStringLiteral("1#Start zu früh\r\n2#Wende\r\n9#neun\r\n #Notiz, nicht löschen\r\n8#acht\r\n")));
    EXPECT_EQ(leseFloskeln(pfad), neu);
}

TEST(Floskeln, BracketsMustAlternate) {
    const std::pair<const char*, bool> faelle[] = {
        {"ohne Klammern", true}, {"<a> b", true}, {"ab", true}, {"x <a> y <b> z", true},
        {"<<a>", false},         {">a<", false},  {"<a", false}, {"a>", false}, {"<a>>", false},
    };
    for (const auto& [p, gut] : faelle) EXPECT_EQ(floskelKlammernOk(QString::fromUtf8(p)), gut) << p;
    ScriptedMessages msgs;
    EXPECT_FALSE(Pruefung(QStringLiteral("<<a>")));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Strukturfehler !\n\n\"<\" und \">\" sind falsch angeordnet."));
}

TEST(Floskeln, FunctionKeyTakesTheNthLineOfItsGroup) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = floskelDatei(b.ctx());
    schreibe(pfad, "2#eins\r\n 2#blank\r\n1#anders\r\n2#zwei\r\n\r\n2#drei\r\n2#vier\r\n");
    EXPECT_EQ(floskelFuerTaste(pfad, 2, 3), std::optional<QString>("2#drei"));   // Ctrl+F3
    EXPECT_EQ(floskelFuerTaste(pfad, 1, 1), std::optional<QString>("1#anders")); // Shift+F1
    EXPECT_FALSE(floskelFuerTaste(pfad, 2, 5).has_value());
    EXPECT_FALSE(floskelFuerTaste(pfad, 7, 1).has_value());
}

TEST(Floskeln, BreakingForPrintAndMemo) {
    EXPECT_EQ(brichFuerDruck(QString(200, u'x')), (QStringList{QString(90, u'x'), QString(90, u'x'), QString(20, u'x')}));
    const QString wort = QStringLiteral("abcdefghi ");   // 10 characters
    const QString lang = (wort.repeated(20)).trimmed();  // 199 characters
    const QStringList teile = brichFuerDruck(lang);
    ASSERT_EQ(teile.size(), 3);
    EXPECT_EQ(teile[0], wort.repeated(9).trimmed());
    EXPECT_EQ(teile[1], wort.repeated(9).trimmed());
    EXPECT_EQ(teile[2], wort.repeated(2).trimmed());

    // In the memo: broken from the first line, then the announcement; later lines stay.
    const QStringList memo = setzeFloskelEin({"alt 1", "alt 2", "alt 3", "alt 4", "alt 5"}, lang, "14:05", false);
    EXPECT_EQ(memo, (QStringList{teile[0], teile[1], teile[2], "(Uhrzeit der Bekanntgabe: 14:05 Uhr)", "alt 5"}));
    EXPECT_EQ(setzeFloskelEin({}, "kurz", "00:00", true), (QStringList{"kurz", "(Time of announcement: 00:00 h)"}));
    // A word longer than a line is cut hard after 90 characters.
    EXPECT_EQ(setzeFloskelEin({}, QString(95, u'y'), "00:00", false).mid(0, 2), (QStringList{QString(90, u'y'), "yyyyy"}));
    EXPECT_EQ(begrenzeSondertext({"1", "2", "3", "4", "5", "6"}).size(), 5);
    EXPECT_EQ(begrenzeSondertext({QString(99, u'z')}).first().size(), 90);
}

TEST(Floskeln, CompletionJoinsTheChosenPartsAndNumbers) {
    ScriptedMessages msgs;
    const auto m = zerlegeFloskel(QStringLiteral("a<b#><c>d"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->alternativen, 2);
    EXPECT_EQ(m->zahlen, 1);
    EXPECT_EQ(fuegeFloskelZusammen(*m, 1, {"5"}), QStringLiteral("ab5d"));
    EXPECT_EQ(fuegeFloskelZusammen(*m, 2, {"5"}), QStringLiteral("acd"));
    // An empty gap adds nothing; the blanks around it stay.
    const auto bahn = zerlegeFloskel(QStringLiteral("auf Bahn # nach der # . Wende "));
    ASSERT_TRUE(bahn);
    EXPECT_EQ(fuegeFloskelZusammen(*bahn, 0, {"3", ""}), QStringLiteral("auf Bahn 3 nach der  . Wende"));
    // A plain phrase comes back trimmed, with its last character.
    const auto einfach = zerlegeFloskel(QStringLiteral("  Fehlstart."));
    ASSERT_TRUE(einfach);
    EXPECT_EQ(fuegeFloskelZusammen(*einfach, 0, {}), QStringLiteral("Fehlstart."));
    // A leading alternative gets a blank label in front.
    const auto vorn = zerlegeFloskel(QStringLiteral("<Rücken><Brust> falsch"));
    ASSERT_TRUE(vorn);
    EXPECT_EQ(vorn->teile.front().text, QStringLiteral(" "));
    EXPECT_EQ(fuegeFloskelZusammen(*vorn, 2, {}), QStringLiteral("Brust falsch"));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(Floskeln, CompletionRefusesWhatOverrunsItsFields) {
    const QString zuVieleTexte = QStringLiteral("a#").repeated(20) + u'a';
    const QString zuVieleAuswahlen = QStringLiteral("<a>").repeated(11);
    const QString zuVieleZahlen = QString(11, u'#');
    for (const QString& p : {zuVieleTexte, zuVieleAuswahlen, zuVieleZahlen, QStringLiteral("<a<b>>")}) {
        ScriptedMessages msgs;
        EXPECT_FALSE(zerlegeFloskel(p).has_value()) << p.toStdString();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Diese Formulierung kann nicht vervollständigt werden")));
    }
    // The limits themselves pass.
    ScriptedMessages msgs;
    EXPECT_TRUE(zerlegeFloskel(QStringLiteral("<a>").repeated(10)).has_value());
    EXPECT_TRUE(zerlegeFloskel(QString(10, u'#')).has_value());
}

TEST(Floskeln, PkfPrintoutLabelsTheFunctionKeys) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(b.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&flaeche](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    FloskelListen l;
    for (int i = 1; i <= 13; ++i) l[1] << QStringLiteral("Freistil %1").arg(i, 2, 10, QLatin1Char('0'));
    l[0] << QString(200, u'x');
    ASSERT_TRUE(DruckeFormulierungen(auftraege, l, true));
    EXPECT_EQ(flaeche.titel(), QStringLiteral("Disqualifikations-Formulierungen"));
    const QString seite1 = flaeche.seitenText(1);
    EXPECT_TRUE(seite1.contains(QStringLiteral("Disqualifikations-Formulierungen")));
    // "Start" never gets a key hint; Freistil does.
    EXPECT_TRUE(seite1.contains(QStringLiteral("Start F1:")));
    EXPECT_TRUE(seite1.contains(QStringLiteral("Freistil ( Shift )")));
    QStringList texte;
    for (const auto& e : flaeche.texte(1)) texte << e.text;
    EXPECT_TRUE(texte.contains(QStringLiteral("F12:")));
    EXPECT_TRUE(texte.contains(QStringLiteral("13:")));
    EXPECT_FALSE(texte.contains(QStringLiteral("F13:")));
    // 200 characters without blank: 90, 90 and 20 on three lines.
    EXPECT_TRUE(texte.contains(QString(90, u'x')));
    EXPECT_TRUE(texte.contains(QString(20, u'x')));
    EXPECT_EQ(texte.count(QString(90, u'x')), 2);
}

TEST(Splits, InsertAndDeleteShiftTheLaterSplits) {
    const QString leer = QStringLiteral(" 0:00,00");
    auto splits = [] {
        std::array<QString, 30> z;
        z.fill(QStringLiteral(" 0:00,00"));
        z[0] = " 0:30,00";
        z[1] = " 1:05,00";
        z[2] = " 1:40,00";
        z[3] = " 2:15,00";
        z[4] = " 9:99,99";   // beyond the event's splits: untouched
        return z;
    };
    struct Fall {
        char version;
        int k;
        bool incl;
        QString endVorher;
        std::array<const char*, 4> erwartet;
        QString endNachher;
    };
    const Fall faelle[] = {
        {'E', 2, false, " 2:50,00", {" 0:30,00", " 0:00,00", " 1:05,00", " 1:40,00"}, " 2:50,00"},
        {'E', 2, true, " 2:50,00", {" 0:30,00", " 0:00,00", " 1:05,00", " 1:40,00"}, " 2:15,00"},
        {'E', 4, false, " 2:50,00", {" 0:30,00", " 1:05,00", " 1:40,00", " 0:00,00"}, " 2:50,00"},
        {'L', 2, true, " 2:50,00", {" 0:30,00", " 1:40,00", " 2:15,00", " 2:50,00"}, " 0:00,00"},
        {'L', 2, false, " 2:50,00", {" 0:30,00", " 1:40,00", " 2:15,00", " 0:00,00"}, " 2:50,00"},
    };
    for (const Fall& f : faelle) {
        auto z = splits();
        QString e = f.endVorher;
        verschiebeZwischenzeiten(z, e, 4, f.k, f.version, f.incl, leer);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(z[size_t(i)], QString::fromLatin1(f.erwartet[size_t(i)])) << f.version << f.k << i;
        EXPECT_EQ(z[4], QStringLiteral(" 9:99,99"));
        EXPECT_EQ(e, f.endNachher) << f.version << f.k << f.incl;
    }
}

TEST(Splits, DiagnosisShowsLapsAndWritesCorrectionsBack) {
    DiagnoseGitter g = diagnoseEinzel({" 0:30,00", " 1:05,00"}, " 1:40,00", true, false);
    EXPECT_EQ(g.titel, (QStringList{"  Zwischenzeit 1", "  Zwischenzeit 2", "  Endzeit"}));
    EXPECT_EQ(g.zellen, (QStringList{"     0:30,00    (0:30,00)", "     1:05,00    (0:35,00)", "     1:40,00    (0:35,00)"}));
    // An empty split: its lap and the next are zero.
    g = diagnoseEinzel({" 0:30,00", " 0:00,00"}, " 1:40,00", true, false);
    EXPECT_TRUE(g.zellen[1].endsWith("(0:00,00)"));
    EXPECT_TRUE(g.zellen[2].endsWith("(0:00,00)"));
    // Without splits the final time is its own lap; a status without times shows titles only.
    EXPECT_TRUE(diagnoseEinzel({}, " 1:02,00", true, false).zellen[0].endsWith("(1:02,00)"));
    EXPECT_TRUE(diagnoseEinzel({" 0:30,00"}, " 1:02,00", false, false).zellen.isEmpty());

    // Back: one-digit minutes get their blank again; a row without ':' is left alone.
    g = diagnoseEinzel({" 0:30,00", " 1:05,00"}, " 1:40,00", true, false);
    g.zellen[1] = "    1:02,00    (0:32,00)";
    g.zellen[0] = "    (kaputt)";
    std::array<QString, 30> z;
    z[0] = "alt";
    QString e;
    diagnoseEinzelZurueck(g, z, e);
    EXPECT_EQ(z[0], QStringLiteral("alt"));
    EXPECT_EQ(z[1], QStringLiteral(" 1:02,00"));
    EXPECT_EQ(e, QStringLiteral(" 1:40,00"));
    EXPECT_EQ(diagnoseZeit("   12:01,00    (1:00,00)"), QStringLiteral("12:01,00"));

    // A relay of four with one split: eight rows below the header, laps across the members.
    std::vector<Staffelsatz> beine(4);
    const char* zeiten[4][2] = {{" 0:30,00", " 1:00,00"}, {" 1:31,00", " 2:02,00"}, {" 2:30,00", " 3:01,00"},
                                {" 3:30,00", " 4:01,20"}};
    for (int r = 0; r < 4; ++r)
        for (int q = 0; q < 2; ++q) beine[size_t(r)].Zeiten[size_t(q)].set(QString::fromLatin1(zeiten[r][q]));
    g = diagnoseStaffel(beine, 1, true, false);
    ASSERT_EQ(g.titel.size(), 8);
    EXPECT_EQ(g.titel[2], QStringLiteral("2. Schwimmer, 1. Zeit"));
    EXPECT_TRUE(g.zellen[2].endsWith("(0:31,00)"));   // member 2 starts from member 1's leg end
    g.zellen[7] = "    4:01,10    (0:31,10)";
    g.zellen[2] = "    1:30,50    (0:30,50)";
    QString end = " 4:01,20";
    diagnoseStaffelZurueck(g, beine, end, false);
    EXPECT_EQ(beine[1].Zeiten[0].text(), QStringLiteral(" 1:30,50"));
    EXPECT_EQ(beine[3].Zeiten[1].text(), QStringLiteral(" 4:01,10"));
    EXPECT_EQ(end, QStringLiteral(" 4:01,10"));   // the last member's leg end is the final time
}
