// Upgrades of old meet folders. The old folders are written here byte by byte at the
// offsets of the old layouts, independently of the converter.
#include "ordnerupgrade.h"
#include "tippsdatei.h"
#include "upgradehinweisdruck.h"

#include "fields.h"
#include "kindprozesse.h"
#include "paths.h"
#include "meetbuilder.h"
#include "print/druckauftrag.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "dsvkopf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <map>

namespace wellar::meet {
namespace {

using test::ScriptedMessages;

// ---- a small writer of old records ----

struct Bytes {
    QByteArray b;
    explicit Bytes(int n) : b(n, '\0') {}
    Bytes& str(int off, const QString& t) {
        const QByteArray c = toCp1252(t);
        b[off] = char(c.size());
        std::memcpy(b.data() + off + 1, c.constData(), size_t(c.size()));
        return *this;
    }
    Bytes& u8(int off, int v) {
        b[off] = char(v);
        return *this;
    }
    Bytes& u16(int off, int v) {
        b[off] = char(v & 0xFF);
        b[off + 1] = char(v >> 8);
        return *this;
    }
    Bytes& real(int off, double v) {
        Real48 r(v);
        std::memcpy(b.data() + off, r.b, 6);
        return *this;
    }
};

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Files keep the spelling they had on disk.
QByteArray lies(const QString& pfad) {
    QFile f(resolvePath(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString str(const QByteArray& b, int off) { return fromCp1252(b.constData() + off + 1, uint8_t(b[off])); }
int u16(const QByteArray& b, int off) { return uint8_t(b[off]) | (uint8_t(b[off + 1]) << 8); }
double real(const QByteArray& b, int off) {
    Real48 r;
    std::memcpy(r.b, b.constData() + off, 6);
    return r.get();
}

std::map<QString, QByteArray> ordnerInhalt(const QString& pfad) {
    std::map<QString, QByteArray> m;
    QDir d(pfad);
    for (const QString& n : d.entryList(QDir::Files)) m[n] = lies(d.filePath(n));
    for (const QString& n : QDir(pfad + "Export").entryList(QDir::Files)) m["Export/" + n] = lies(pfad + "Export/" + n);
    return m;
}

const QString kAlteFusszeile[3] = {"ZUV-Wellar  -  die Software für Schwimmwettkämpfe", "Sie haben Interesse an ZUV-Wellar ?",
                                   "Infos im Internet:   www.zuv-wellar.de"};

// A meet folder at data version 4000 with every file kind, two events of section 2
// with entries and a relay.
struct AlterOrdner {
    QTemporaryDir tmp;
    QString programm, veran, pfad;
    UpgradeUmgebung u;

    AlterOrdner() {
        programm = tmp.path() + "/prog/";
        veran = tmp.path() + "/VERAN/";
        pfad = veran + "ALT/";
        QDir().mkpath(programm);
        QDir().mkpath(pfad + "Export");
        u.programmOrdner = programm;
        u.veranOrdner = veran;
        for (const char* n : {"URK_RL_E.TST", "URK_RL_S.TST", "URK_WK_E.TST", "URK_WK_S.TST", "MEDAILLE.TST"})
            schreibe(veran + n, QByteArray("Vorlage ") + n);
        schreibe(veran + "Medaillenformate.dat", Bytes(167).str(0, "Medaille").b);
        schreibe(programm + "M_Verein.dat", "alt");

        Bytes t(614);
        t.str(0, "Stadtmeisterschaften").str(71, "Nordstadt").real(98, 4000);
        t.str(104, "Veranstalter").str(473, "host@example.org").u8(558, 1).u8(561, 0).u16(576, 77).u8(559, 9);
        schreibe(pfad + "VERANST.TIT", t.b);

        QByteArray wk = Bytes(1380).b;
        const char* namen[] = {"4x100 m Lagen", "200 m Freistil"};
        const char* tage[] = {"10.05.2003", "11.05.2003"};
        for (int e = 0; e < 2; ++e) {
            Bytes r(1380);
            r.u16(0, e + 1).str(2, QString::number(e + 1)).u8(7, 2).str(8, namen[e]).str(49, tage[e]);
            r.u8(61, 6).u16(94, e == 0 ? 4 : 0).u16(96, 3).u8(1376 + 2, e == 0 ? 5 : 0);
            wk += r.b;
        }
        schreibe(pfad + "WKTITEL.DAT", wk);

        for (int e = 1; e <= 2; ++e) {
            Bytes m(370);
            m.u16(0, 1).u16(2, 1).str(4, " 1:10,00").str(13, " 1:05,00").u8(23, 'A').str(24, " 0:31,10");
            m.u16(161, e == 1 ? 1 : 0).u16(163, 3).str(365, "WR");
            schreibe(pfad + QString("Meldung.00%1").arg(e), Bytes(370).u8(23, 31).b + m.b);
        }
        QByteArray staffel = Bytes(148).b;
        for (int l = 0; l < 4; ++l) staffel += Bytes(148).u16(0, l + 1).u16(2, 1).str(4, " 0:30,00").b;
        schreibe(pfad + "Staffel.001", staffel);

        // 41 names of 120 bytes are as long as 40 of 123: only the marker may tell.
        QByteArray namen120;
        for (int i = 0; i < 41; ++i) {
            Bytes n(120);
            n.u16(0, i).u16(2, 1).str(4, QString("Name%1").arg(i)).str(82, "2010").u8(87, 'W').u8(97, 9);
            for (int k = 1; k <= 5; ++k) n.u8(97 + k, k);
            n.str(103, ".....").str(109, "jun.");
            namen120 += n.b;
        }
        schreibe(pfad + "Namen.dat", namen120);

        Bytes v(2074);
        v.u16(0, 1).str(2, "SV Nord").str(41, "NORD").str(174, " germany ").str(267, "info@sv-nord.de").real(308, 12.5);
        v.str(2023, "Schwimmverein Nord");
        schreibe(pfad + "Vereine.dat", Bytes(2074).b + v.b);

        QByteArray zz = Bytes(32).b;
        zz += Bytes(32).u16(0, 50).b;
        zz += Bytes(32).u16(30, 0).b;
        schreibe(pfad + "Z-Zeiten.dat", zz);
        schreibe(pfad + "Veranst.Opt", QByteArray("N\x05", 2));
        schreibe(pfad + "Sieger.tit", Bytes(41).str(0, "Sieger").b);
        schreibe(pfad + "Wertung.Dat", Bytes(40).str(1, "u.ä.").str(13, "Jugend A bis Jugend C").u8(39, 1).b);
        Bytes w(204);
        w.str(0, kAlteFusszeile[0]).str(51, "für Windows").str(102, kAlteFusszeile[1]).str(153, kAlteFusszeile[2]);
        schreibe(pfad + "Werbe.Dat", w.b);
        schreibe(pfad + "Abschnit.End", Bytes(61).u8(0, 3).str(20, "kein Einspruch").b);
        QByteArray rek;
        for (int i = 0; i < 3; ++i) rek += Bytes(91).str(0, QString("rekorde%1.txt").arg(i)).b;
        schreibe(pfad + "RekFiles.dat", rek);
        QByteArray hc;
        for (int i = 0; i < 5; ++i) hc += Bytes(91).str(0, QString("hc%1").arg(i)).b;
        schreibe(pfad + "Handicap.pkt", hc);
        schreibe(pfad + "ftp.ini", "host x\r\n");
        schreibe(pfad + "csv_Wahl.dat", "weg");
    }

    void upgrade() {
        UpgradeMeetFolder(u, pfad, "ALT");
        UpgradeMeetFiles(u, pfad, "ALT");
    }
};

TEST(OrdnerUpgrade, OldFolderReachesTheCurrentLayoutsInOneListBuild) {
    ScriptedMessages msgs;
    AlterOrdner o;
    o.upgrade();
    const QString p = o.pfad;

    const QByteArray titel = lies(p + "VERANST.TIT");
    ASSERT_EQ(titel.size(), 912);
    EXPECT_EQ(real(titel, 98), 51001.0);
    EXPECT_EQ(str(titel, 0), "Stadtmeisterschaften");
    EXPECT_EQ(str(titel, 350), "Deutschland   ( GER )");
    EXPECT_EQ(str(titel, 514), "???" + QString(37, ' '));
    EXPECT_EQ(str(titel, 719), "Nordstadt");
    EXPECT_EQ(uint8_t(titel[845]), 0);  // hand timing
    EXPECT_EQ(uint8_t(titel[859]), 25);
    EXPECT_EQ(QByteArray(titel.mid(846, 5)), QByteArray(5, '\0'));
    EXPECT_EQ(uint8_t(titel[862]), 1);
    EXPECT_EQ(uint8_t(titel[867]), 7);
    EXPECT_EQ(uint8_t(titel[473]), 0);  // host address moved to the options

    const QByteArray wk = lies(p + "WkTitel.DAT");
    ASSERT_EQ(wk.size(), 3 * 16832);
    const int e1 = 16832, e2 = 2 * 16832;
    EXPECT_EQ(str(wk, e1 + 8), "4x100 m Lagen");
    EXPECT_EQ(u16(wk, e1 + 96), 3);                  // category 1 kept
    EXPECT_EQ(int16_t(u16(wk, e1 + 96 + 20 * 166)), -1);  // category 21 empty
    EXPECT_EQ(char(wk[e1 + 96 + 20 * 166 + 26]), 'K');
    EXPECT_EQ(uint8_t(wk[e1 + 16532]), 1);           // best-list flag 5 became 1
    EXPECT_EQ(uint8_t(wk[e2 + 16532]), 0);
    EXPECT_EQ(uint8_t(wk[e1 + 16787]), 4);           // Lagen
    EXPECT_EQ(uint8_t(wk[e2 + 16787]), 0);           // Freistil

    const QByteArray ab = lies(p + "Abschnitt.Dat");
    ASSERT_EQ(ab.size(), 100 * 52);
    EXPECT_EQ(str(ab, 2 * 52 + 1), "11.05.2003");  // the later event of section 2
    EXPECT_EQ(str(ab, 1 * 52 + 1), "01.01.1900");

    const QByteArray m = lies(p + "Meldung.001");
    ASSERT_EQ(m.size(), 2 * 1493);
    EXPECT_EQ(str(m, 1493 + 24), " 0:31,10");
    EXPECT_EQ(str(m, 1493 + 24 + 15 * 9), " 0:00,00");
    EXPECT_EQ(u16(m, 1493 + 296), 1);     // StaffelAbNr
    EXPECT_EQ(u16(m, 1493 + 298), 3);     // place of category 1
    EXPECT_EQ(str(m, 1493 + 1290), "WR");
    EXPECT_EQ(str(m, 1493 + 1295), QString(70, ' '));
    EXPECT_EQ(lies(p + "Staffel.001").size(), 5 * 283);

    const QByteArray n = lies(p + "Namen.DAT");
    ASSERT_EQ(n.size(), 41 * 131);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(uint8_t(n[131 + 97 + k]), k);
    EXPECT_EQ(uint8_t(n[131 + 97]), 0);
    EXPECT_EQ(uint8_t(n[131 + 103]), 0);
    EXPECT_EQ(str(n, 131 + 114), ".....");
    EXPECT_EQ(str(n, 131 + 120), "jun.");

    const QByteArray v = lies(p + "Vereine.DAT");
    ASSERT_EQ(v.size(), 2 * 2202);
    EXPECT_EQ(str(v, 2202 + 186), "Deutschland   ( GER )");
    EXPECT_EQ(str(v, 2202 + 279), "info@sv-nord.de");
    EXPECT_EQ(real(v, 2202 + 380), 12.5);
    EXPECT_EQ(str(v, 2202 + 2095), "Schwimmverein Nord");
    EXPECT_EQ(real(v, 2202 + 2146), 100.0);

    const QByteArray zz = lies(p + "Z-Zeiten.dat");
    ASSERT_EQ(zz.size(), 3 * 62);
    EXPECT_EQ(u16(zz, 62 + 60), 100);   // 4x100 m
    EXPECT_EQ(u16(zz, 124 + 60), 200);

    const QByteArray opt = lies(p + "Veranst.Opt");
    ASSERT_EQ(opt.size(), 1177);
    EXPECT_EQ(str(opt, 2), "GER");
    EXPECT_EQ(str(opt, 416), "host@example.org");
    EXPECT_EQ(str(opt, 767), QString(70, ' '));

    EXPECT_EQ(str(lies(p + "Wertung.Dat"), 13), "Jugend A bis Jugend C");
    EXPECT_EQ(str(lies(p + "Werbe.Dat"), 51), "für Linux");
    const QByteArray ae = lies(p + "Abschnit.End");
    ASSERT_EQ(ae.size(), 703);
    EXPECT_EQ(uint8_t(ae[61]), 1);
    EXPECT_EQ(str(ae, 20), "kein Einspruch");
    const QByteArray rek = lies(p + "RekFiles.dat");
    ASSERT_EQ(rek.size(), 10 * 201);
    EXPECT_EQ(str(rek, 2 * 201), "rekorde2.txt");
    EXPECT_EQ(str(rek, 3 * 201), "--- nicht ausgewählt ---");
    EXPECT_EQ(lies(p + "Handicap.pkt").size(), 5 * 201);
    const QByteArray n2 = lies(p + "Namen2.Dat");
    ASSERT_EQ(n2.size(), 532);
    EXPECT_EQ(str(n2, 177), ";;;");
    EXPECT_EQ(lies(p + "ftp.ini"), QByteArray("host x\r\nlokal_Dir Export\\\r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(lies(p + "StartLimits.DAT").size(), 100 * 15);
    EXPECT_EQ(lies(p + "Medaillenformate.dat").size(), 199);
    EXPECT_FALSE(QFile::exists(p + "URK_WK_E.TST"));
    EXPECT_EQ(lies(p + "Export/URK_WK_E.TST"), "Vorlage URK_WK_E.TST");
    EXPECT_FALSE(QFile::exists(p + "csv_Wahl.dat"));
    EXPECT_FALSE(QFile::exists(o.programm + "M_Verein.dat"));
    EXPECT_EQ(lies(o.programm + "Tipps.Dat").size(), 15 * kTippSatz);
    // No second spelling of a converted file and nothing left over.
    const QStringList alle = QDir(p).entryList(QDir::Files);
    EXPECT_EQ(alle.filter("namen.dat", Qt::CaseInsensitive).size(), 1);
    EXPECT_TRUE(alle.filter("~upg").isEmpty());
    EXPECT_TRUE(alle.filter("~upgrade").isEmpty());

    // A second build changes nothing.
    const auto vorher = ordnerInhalt(p);
    o.upgrade();
    EXPECT_EQ(ordnerInhalt(p), vorher);
}

// The certificate sample files move into Export. Where the data folder has no template
// of one, the meet's own copy is that sample: it goes to Export, and stays where it is
// when the meet has no Export folder, never deleted with nothing in its place.
TEST(OrdnerUpgrade, ASampleFileWithoutATemplateMovesToExportOrStays) {
    for (const bool mitExport : {true, false}) {
        SCOPED_TRACE(mitExport);
        AlterOrdner o;
        QFile::remove(o.veran + "URK_RL_E.TST");
        schreibe(o.pfad + "URK_RL_E.TST", "eigene Musterdatei");
        if (!mitExport) QDir(o.pfad + "Export").removeRecursively();
        o.upgrade();
        if (mitExport) {
            EXPECT_FALSE(QFile::exists(o.pfad + "URK_RL_E.TST"));
            EXPECT_EQ(lies(o.pfad + "Export/URK_RL_E.TST"), "eigene Musterdatei");
            EXPECT_EQ(lies(o.pfad + "Export/URK_WK_E.TST"), "Vorlage URK_WK_E.TST");
        } else {
            EXPECT_EQ(lies(o.pfad + "URK_RL_E.TST"), "eigene Musterdatei");
        }
    }
}

TEST(OrdnerUpgrade, ACrashInAnyCommitEndsLikeACleanRun) {
    ScriptedMessages msgs;
    AlterOrdner sauber;
    sauber.upgrade();
    const auto soll = ordnerInhalt(sauber.pfad);
    // Each case crashes before the k-th rename of one step, then the list is built again.
    const struct {
        int schritt, k;
    } faelle[] = {{4102, 1}, {4102, 2}, {5114, 2}, {5114, 4}, {5605, 3}, {5606, 2}, {50905, 1}, {51001, 1}};
    for (const auto& f : faelle) {
        AlterOrdner o;
        o.u.vorUmbenennen = [&f](int schritt, int k) {
            if (schritt == f.schritt && k == f.k) throw std::runtime_error("Absturz");
        };
        EXPECT_THROW(o.upgrade(), std::runtime_error) << f.schritt;
        o.u.vorUmbenennen = {};
        o.upgrade();
        EXPECT_EQ(ordnerInhalt(o.pfad), soll) << f.schritt << "/" << f.k;
    }
}

TEST(OrdnerUpgrade, LengthsAndVersions) {
    QTemporaryDir tmp;
    UpgradeUmgebung u;
    const QString pfad = tmp.path() + "/M/";
    QDir().mkpath(pfad);
    const auto lauf = [&](const QByteArray& titel) {
        schreibe(pfad + "VERANST.TIT", titel);
        ScriptedMessages msgs;
        UpgradeMeetFolder(u, pfad, "M");
        UpgradeMeetFiles(u, pfad, "M");
        QStringList texte;
        for (const auto& m : msgs.shown) texte << m.text;
        return texte;
    };
    QStringList t = lauf(QByteArray(562, '\0'));
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains("ist zu alt."));
    // A length of no form (a cut file) is named: the meet is not listed.
    for (int laenge : {563, 911}) {
        t = lauf(QByteArray(laenge, '\0'));
        ASSERT_EQ(t.size(), 1);
        EXPECT_TRUE(t[0].contains(QStringLiteral("im Ordner \"M\"\nist beschädigt ( %1 statt 912 Bytes )").arg(laenge)));
    }
    EXPECT_TRUE(lauf(Bytes(614).real(98, 5114).b).isEmpty());
    EXPECT_EQ(lies(pfad + "VERANST.TIT").size(), 614);
    t = lauf(QByteArray(1000, '\0'));
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[1].contains("( FSVeranst = 1000 )"));
    t = lauf(Bytes(912).str(0, "Neu").real(98, 51003).b);
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].contains("\"Neu\"") && t[0].contains("\n\n5.10.03 \n\n"));
    EXPECT_TRUE(lauf(Bytes(912).real(98, 51002).b).isEmpty());
}

TEST(OrdnerUpgrade, TooFewSplitRecordsStopAtTheLastCompletedStep) {
    ScriptedMessages msgs;
    AlterOrdner o;
    o.u.programmOrdner.clear();
    UpgradeMeetFolder(o.u, o.pfad, "ALT");
    schreibe(o.pfad + "Z-Zeiten.dat", QByteArray(32 * 2, '\0'));  // one event short
    EXPECT_THROW(UpgradeMeetFiles(o.u, o.pfad, "ALT"), MeetIoError);
    EXPECT_EQ(real(lies(o.pfad + "VERANST.TIT"), 98), 5605.0);
}

TEST(OrdnerUpgrade, UpdateNotesGoIntoOneJob) {
    ScriptedMessages msgs;
    test::MeetBuilder b;
    Druckauftraege druck(b.meet());
    druck.sammeln = [] { return false; };
    druck.flaecheErzeugen = [](const QString&) { return std::unique_ptr<Druckflaeche>(new Aufzeichnungsflaeche()); };
    UpgradeHinweisDruck hinweise(druck);
    int wahl = 0;
    hinweise.druckerEinrichten = [&wahl] { ++wahl; };
    AlterOrdner a, c;
    a.u.hinweise = &hinweise;
    c.u.hinweise = &hinweise;
    a.upgrade();
    c.upgrade();
    Aufzeichnungsflaeche* seite = dynamic_cast<Aufzeichnungsflaeche*>(druck.kit().PrintHandle());
    ASSERT_NE(seite, nullptr);
    QStringList texte;
    for (const auto& e : seite->elemente()) texte << e.text;
    ASSERT_EQ(texte.size(), 8);  // two notes per folder, two lines each
    EXPECT_EQ(texte[0], "Bitte kontrollieren Sie bei der Veranstaltung im Ordner \"ALT\"");
    EXPECT_EQ(texte[1], "die WK-Titel auf \"Masters\", \"kindgerechter WK\" usw. !");
    EXPECT_EQ(texte[3], "die maximal zulässigenen Starts der Aktiven !");
    EXPECT_EQ(seite->elemente()[2].y - seite->elemente()[0].y, 135 * seite->dpiY() / 300.0);
    EXPECT_EQ(wahl, 1);
    EXPECT_EQ(std::count_if(msgs.shown.begin(), msgs.shown.end(),
                            [](const auto& m) { return m.text.startsWith("Bitte beachten Sie die"); }),
              1);
    hinweise.beenden();
    EXPECT_FALSE(hinweise.UpdateMeldungen);
}

TEST(Tippsdatei, CreatedCompletedAndNeverChanged) {
    QTemporaryDir tmp;
    const QString prog = tmp.path() + "/";
    EnsureTipsFile(prog);
    QByteArray t = lies(prog + "Tipps.Dat");
    ASSERT_EQ(t.size(), 3795);
    EXPECT_EQ(u16(t, 0), 0);
    EXPECT_EQ(u16(t, 14 * kTippSatz), 14);
    EXPECT_EQ(str(t, 4 * kTippSatz + 2), tippText(4));

    // Eleven records, the counter at -1 and tip 3 edited: four are appended.
    QByteArray elf = t.left(11 * kTippSatz);
    elf[0] = char(0xFF);
    elf[1] = char(0xFF);
    elf[3 * kTippSatz + 3] = 'X';
    schreibe(prog + "Tipps.Dat", elf);
    EnsureTipsFile(prog);
    t = lies(prog + "Tipps.Dat");
    ASSERT_EQ(t.size(), 3795);
    EXPECT_EQ(t.left(11 * kTippSatz), elf);
    for (int k = 1; k <= kAnzahlTipps; ++k) EXPECT_LE(tippText(k).size(), 250) << k;
}


TEST(OrdnerUpgrade, ACrashBeforeAnyRenameIsFinishedThroughAnotherPath) {
    ScriptedMessages msgs;
    AlterOrdner sauber;
    std::vector<std::pair<int, int>> stellen;
    sauber.u.vorUmbenennen = [&](int schritt, int k) { stellen.emplace_back(schritt, k); };
    sauber.upgrade();
    const auto soll = ordnerInhalt(sauber.pfad);
    ASSERT_GT(stellen.size(), 50u);
    for (const auto& [schritt, k] : stellen) {
        AlterOrdner o;
        o.u.vorUmbenennen = [&, s0 = schritt, k0 = k](int s, int kk) {
            if (s == s0 && kk == k0) throw std::runtime_error("Absturz");
        };
        EXPECT_THROW(o.upgrade(), std::runtime_error);
        // The data folder is reached by another path now (mounted elsewhere, or the
        // share of another workstation): the paths of the crashed run are gone.
        const QString anders = o.tmp.path() + "/anderswo/";
        ASSERT_TRUE(QDir().rename(o.veran, anders));
        o.u.vorUmbenennen = {};
        o.u.veranOrdner = anders;
        o.pfad = anders + "ALT/";
        o.upgrade();
        EXPECT_EQ(ordnerInhalt(o.pfad), soll) << schritt << "/" << k;
    }
}

// Two programs started together on one program folder complete the tips once, each
// tip at the record of its number.
TEST(Tippsdatei, CompletedOnceByProgramsStartingTogether) {
    QTemporaryDir tmp;
    const QString prog = tmp.path() + "/";
    EnsureTipsFile(prog);
    const QByteArray ganz = lies(prog + "Tipps.Dat");
    const int fehl = test::fehlrundenInKindprozessen(
        10, 4, [&] { schreibe(prog + "Tipps.Dat", ganz.left(kTippSatz)); }, [&] { EnsureTipsFile(prog); return 0; },
        [&] { return lies(prog + "Tipps.Dat") == ganz; });
    EXPECT_EQ(fehl, 0);
}

} // namespace
} // namespace wellar::meet

