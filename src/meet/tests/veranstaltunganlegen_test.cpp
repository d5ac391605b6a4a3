#include "veranstaltunganlegen.h"
#include "dialoghelfer.h"

#include "veranstaltungstest.h"
#include "veranstaltungsliste.h"

#include "aenderungsschritte.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace wellar;
using namespace wellar::meet;
using wellar::meet::test::DatenordnerTest;

namespace {

// Golden bytes are built field by field here, independent of the record structs.
struct Bytes {
    QByteArray b;
    explicit Bytes(int n) : b(n, '\0') {}
    Bytes& str(int off, int cap, const QByteArray& text) {
        b[off] = char(text.size());
        for (int i = 0; i < text.size(); ++i) b[off + 1 + i] = text[i];
        (void)cap;
        return *this;
    }
    Bytes& roh(int off, const QByteArray& x) {
        for (int i = 0; i < x.size(); ++i) b[off + i] = x[i];
        return *this;
    }
    Bytes& byte(int off, int v) {
        b[off] = char(v);
        return *this;
    }
};

const QByteArray kUae = QByteArray("u.\xe4.");
const QByteArray kNullzeit = " 0:00,00";

class AnlegenTest : public DatenordnerTest {
protected:
    VeranstaltungDialogSatz satz;
    VeranstaltungOptWerte opt;

    void SetUp() override {
        DatenordnerTest::SetUp();
        const NeuVorbelegung v = vorbelegungNeueVeranstaltung(ctx);
        satz = v.satz;
        opt = v.opt;
        satz.titel.Veranstaltungsname.set(QStringLiteral("Kreismeisterschaften 2024"));
        satz.Ordner = QStringLiteral("KREIS24");
        opt.posZeitstempel = 4;
    }
    void anlegen() {
        QDir().mkpath(meetOrdner(satz.Ordner));
        schreibeNeueVeranstaltung(ctx, satz, opt);
    }
    QByteArray datei(const char* name) const { return lies(meetOrdner(satz.Ordner) + QLatin1String(name)); }
};

TEST_F(AnlegenTest, PrefillFromTheStandardSettings) {
    const NeuVorbelegung v = vorbelegungNeueVeranstaltung(ctx);
    const auto& t = v.satz.titel;
    EXPECT_EQ(t.Veranstaltungsname.text(), QStringLiteral("neue Veranstaltung"));
    EXPECT_EQ(v.satz.Ordner, QStringLiteral("Ordner"));
    EXPECT_EQ(t.Ort.text(), QStringLiteral("Kiel"));
    EXPECT_EQ(t.AusrName.text(), QStringLiteral("Carla Meier"));
    EXPECT_EQ(t.AusrFax.text(), QStringLiteral("???"));
    EXPECT_EQ(t.IBAN.text(), QStringLiteral("DE12 3456 7890 1234 5678 90"));
    EXPECT_EQ(t.BadName.text(), QStringLiteral("Hallenbad am Park"));
    EXPECT_EQ(int(t.Bahnen), 6);
    EXPECT_EQ(int(t.Wassertemperatur), 27);
    EXPECT_EQ(int(t.WkTitelAngaben), 7);
    EXPECT_TRUE(t.AnzahlDerLaeufe);
    EXPECT_FALSE(t.BahnenAbNull);
    EXPECT_EQ(v.opt.ausreMail, QStringLiteral("meldung@sv-nord.de"));
    EXPECT_EQ(v.opt.kontoinhaber, QStringLiteral("SV Nord Kiel"));
    EXPECT_TRUE(v.opt.uhrzeitausgabe);
    EXPECT_FALSE(v.opt.lauf2fuellen);
    EXPECT_TRUE(v.satz.DistanzProStaffelteilnehmer);
}

TEST_F(AnlegenTest, TitleAndOptionsByteForByte) {
    anlegen();
    Bytes t(912);
    t.str(0, 70, "Kreismeisterschaften 2024").str(71, 25, "Kiel");
    t.roh(98, QByteArray::fromHex("90000000" "3a47")); // 51002 as a six-byte real
    t.str(104, 40, "Schwimmverband Nord").str(145, 40, "SV Nord 1920").str(186, 40, "Carla Meier");
    t.str(227, 40, "Uferweg 9").str(268, 40, "24105").str(309, 40, "Kiel").str(350, 40, "Deutschland   ( GER )");
    t.str(391, 40, "+49 431 555").str(432, 40, "???").str(473, 40, QByteArray(40, ' '));
    t.str(514, 40, "DE12 3456 7890 1234 5678 90").str(555, 40, "NOLADE21KIE");
    t.str(596, 40, "Hallenbad am Park").str(637, 40, "Parkweg 3").str(678, 40, "24103").str(719, 40, "Kiel");
    t.str(760, 40, "Deutschland   ( GER )").str(801, 40, "+49 431 1234");
    t.byte(842, 25).byte(843, 6).byte(844, 27).byte(845, 1).byte(851, 1).byte(854, 8).byte(859, 25);
    t.byte(862, 1).byte(864, 1).byte(865, 1).byte(867, 7);
    EXPECT_EQ(datei("Veranst.Tit").toHex(' '), t.b.toHex(' '));

    const QByteArray o = datei("Veranst.Opt");
    ASSERT_EQ(o.size(), 1177);
    EXPECT_EQ(o.at(0), 'N');
    EXPECT_EQ(o.mid(2, 4), QByteArray("\x03   ", 4));
    EXPECT_EQ(o.mid(6, 13), QByteArray("\x0cSV Nord Kiel"));
    EXPECT_EQ(o.mid(57, 4), QByteArray::fromHex("1e005a00"));
    EXPECT_EQ(o.mid(61, 71), "\x46" + QByteArray("Teilnehmerlisten/").leftJustified(70, ' '));
    EXPECT_EQ(o.mid(416, 19), QByteArray("\x12meldung@sv-nord.de"));
    EXPECT_EQ(o.mid(548, 71), "\x46" + QByteArray(70, ' ')); // no other import folder
    EXPECT_EQ(o.at(761), 1);                                  // clock time in the entry result
    EXPECT_EQ(o.mid(838, 71), "\x46" + QByteArray("Standard").leftJustified(70, ' '));
    EXPECT_EQ(o.mid(909, 13), QByteArray("\x46../Urkunden/"));
    EXPECT_EQ(o.at(1122), 4); // the chosen time-stamp position
    EXPECT_EQ(o.mid(1123), QByteArray(54, '\0'));
}

TEST_F(AnlegenTest, EventTemplateAndScoringTemplatesByteForByte) {
    anlegen();
    Bytes wk(16832);
    wk.str(2, 4, "0").byte(60, ' ').str(63, 4, kUae).str(68, 4, "u.j.").str(73, 8, kNullzeit).str(82, 8, kNullzeit);
    for (int k = 0; k < 99; ++k) {
        const int b = 96 + 166 * k;
        wk.roh(b, QByteArray::fromHex("ffff")).str(b + 3, 8, kNullzeit).str(b + 16, 4, kUae).str(b + 21, 4, "u.j.");
        wk.byte(b + 26, ' ').byte(b + 27, ' ').str(b + 28, 8, kNullzeit).str(b + 37, 8, kNullzeit);
        wk.str(b + 49, 4, kUae).str(b + 54, 4, "u.j.").roh(b + 64, QByteArray::fromHex("000000000000f03f")).byte(b + 72, 1);
    }
    for (int s = 0; s < 6; ++s) wk.str(16536 + 41 * s, 40, QByteArray(40, ' '));
    const QByteArray gelesen = datei("WkTitel.Dat");
    ASSERT_EQ(gelesen.size(), 16832); // the template only: the meet has no events
    EXPECT_EQ(gelesen, wk.b);

    const QByteArray w = datei("Wertung.Dat");
    ASSERT_EQ(w.size(), 108 * 50);
    const auto konserve = [](bool einzel, bool enm, bool pd, bool ps, bool ed, char aus, bool alsPunkte) {
        Bytes k(50);
        k.byte(0, 1).str(1, 4, kUae).str(6, 4, "u.j.").byte(11, einzel).byte(12, 1);
        k.byte(44, enm).byte(45, pd).byte(46, ps).byte(47, ed).byte(48, aus).byte(49, alsPunkte);
        return k.b;
    };
    EXPECT_EQ(w.mid(0, 50), konserve(true, false, false, false, false, ' ', false));
    EXPECT_EQ(w.mid(5 * 50, 50), konserve(false, false, false, false, true, 'N', true));
    EXPECT_EQ(w.mid(107 * 50, 50), konserve(false, true, true, true, true, 'D', false));

    const QByteArray a = datei("Abschnitt.Dat");
    ASSERT_EQ(a.size(), 100 * 52);
    Bytes s3(52);
    s3.byte(0, 3).str(1, 10, "01.01.2023").str(12, 5, "00:00").str(18, 5, "00:00").str(24, 5, "00:00");
    s3.byte(40, ' ').str(41, 10, QByteArray(10, ' '));
    EXPECT_EQ(a.mid(3 * 52, 52), s3.b);
    EXPECT_EQ(datei("PRSPERRE"), QByteArray(1, '\0'));
}

TEST_F(AnlegenTest, OrganiserClubWithArchiveAndJudge) {
    anlegen();
    const QByteArray v = datei("Vereine.Dat");
    ASSERT_EQ(v.size(), 2 * 2202);
    Bytes v0(2202);
    const QByteArray p20(20, '.'), p30(30, '.');
    v0.str(2, 20, p20).str(41, 20, p20);
    for (int off : {62, 93, 124, 155, 186, 217, 248}) v0.str(off, 30, p30);
    v0.str(279, 100, QByteArray(100, '.')).str(1580, 20, p20).str(1601, 4, "....").str(1607, 40, QByteArray(40, '.'));
    v0.str(2090, 4, "0000").str(2095, 50, QByteArray(50, '.')).roh(2146, QByteArray::fromHex("870000000048"));
    EXPECT_EQ(v.left(2202), v0.b);

    Bytes v1 = v0;
    v1.byte(0, 1).str(2, 20, "SV Nord").str(41, 20, "SVNORD.ARC").str(62, 30, "Anna Berg").str(93, 30, "Hafenstr. 1");
    v1.str(124, 30, "24103").str(155, 30, "Kiel").str(186, 30, "Deutschland").str(217, 30, "+49 431 99");
    v1.str(248, 30, "???").str(279, 100, "info@sv-nord.de").str(1580, 20, "Kiel").str(1601, 4, "SVN");
    v1.str(1607, 40, "DSV SH").str(2090, 4, "1234").str(2095, 50, "Schwimmverein Nord Kiel e.V.");
    // A shorter text leaves the placeholder's dots behind its length, as the record held them.
    QByteArray erwartet = v1.b;
    const QByteArray roh1 = v.mid(2202);
    for (int off : {2, 41, 62, 93, 124, 155, 186, 217, 248, 279, 1580, 1601, 1607, 2090, 2095})
        EXPECT_EQ(roh1.mid(off, roh1.at(off) + 1), erwartet.mid(off, erwartet.at(off) + 1)) << off;
    EXPECT_EQ(roh1.mid(2146, 6), QByteArray::fromHex("870000000048"));

    Bytes archiv(71);
    archiv.str(2, 20, p20).str(23, 20, p20).str(65, 4, "....").byte(70, 'M');
    EXPECT_EQ(lies(ctx.archivFolder() + QStringLiteral("SVNORD.ARC")), archiv.b);

    const QByteArray k = datei("Kari.dat");
    ASSERT_EQ(k.size(), 2 * 928);
    Bytes k0(928);
    k0.str(0, 30, QByteArray(30, ' '));
    EXPECT_EQ(k.left(928), k0.b);
    Bytes k1(928);
    k1.str(0, 30, QByteArray(30, '.')).byte(31, 1).roh(34, QByteArray(256, '\x01'));
    EXPECT_EQ(k.mid(928), k1.b);
}

TEST_F(AnlegenTest, PointsTablesFooterSubFoldersAndTemplates) {
    for (const char* t : {"URK_WK_E.TST", "MEDAILLE.TST"}) {
        QFile f(ctx.veranFolder() + QLatin1String(t));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Vorlage ") + t);
    }
    anlegen();
    EXPECT_EQ(datei("PktTabel.DAT"), QByteArray(1200, '\0'));
    Bytes alter(400);
    for (int i = 0; i < 44; ++i) alter.str(4 + 9 * i, 8, "99:59,99");
    for (const char* n : {"PktAlter.001", "PktAlter.002", "PktAlter.003", "PktAlter.004", "PktAlter.005"})
        EXPECT_EQ(datei(n), alter.b) << n;
    const QByteArray werbe = datei("Werbe.Dat");
    ASSERT_EQ(werbe.size(), 204);
    EXPECT_EQ(werbe.mid(1, werbe.at(0)), QByteArray("ZUV-Wellar  -  die Software f\xfcr Schwimmwettk\xe4mpfe"));
    EXPECT_EQ(werbe.mid(52, werbe.at(51)), QByteArray("f\xfcr Linux"));
    EXPECT_EQ(werbe.mid(103, werbe.at(102)), QByteArray("Sie haben Interesse an ZUV-Wellar ?"));
    // No web address to name.
    EXPECT_EQ(werbe.at(153), 0);
    EXPECT_TRUE(QFileInfo(meetOrdner(satz.Ordner) + QStringLiteral("RangWert.Dat")).exists());
    EXPECT_EQ(datei("RangWert.Dat").size(), 0);
    for (const char* sub : {"TEMP", "Export", "Import", "Omega"})
        EXPECT_TRUE(QFileInfo(meetOrdner(satz.Ordner) + QLatin1String(sub)).isDir()) << sub;
    EXPECT_EQ(datei("Export/URK_WK_E.TST"), QByteArray("Vorlage URK_WK_E.TST"));
    EXPECT_EQ(datei("Export/MEDAILLE.TST"), QByteArray("Vorlage MEDAILLE.TST"));
    EXPECT_FALSE(QFileInfo::exists(meetOrdner(satz.Ordner) + QStringLiteral("Export/URK_RL_S.TST")));
}

// A meet is a folder with its title file: a creation killed before any of its changes
// leaves either no meet, or the whole of it.
TEST_F(AnlegenTest, KilledBeforeAnyOfItsChangesTheFolderIsNoMeetOrAWholeOne) {
    const QString ordner = meetOrdner(satz.Ordner);
    const auto dateien = [&] {
        std::map<QString, QByteArray> s;
        const QDir d(ordner);
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) s[n] = lies(ordner + n);
        return s;
    };
    // The first creation also makes the organiser club's archive, which stays.
    anlegen();
    QDir(ordner).removeRecursively();
    const int aenderungen = wellar::test::aenderungenVon([&] { anlegen(); });
    const auto ganz = dateien();
    ASSERT_EQ(PruefeDateiGroesseVeranst(ordner), kTitelGroesse);
    ASSERT_GT(aenderungen, 3);
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        QDir(ordner).removeRecursively();
        ASSERT_EQ(wellar::test::killeVorAenderung(k, [&] { anlegen(); }), 0) << "the station was not killed";
        if (PruefeDateiGroesseVeranst(ordner) == kTitelGroesse) EXPECT_EQ(dateien(), ganz);
    }
}

TEST_F(AnlegenTest, WithoutOrganiserClubOnlyThePlaceholderClub) {
    richteEin(wellar::meet::test::beispielStandard(false));
    anlegen();
    EXPECT_EQ(datei("Vereine.Dat").size(), 2202);
    EXPECT_FALSE(QFileInfo::exists(meetOrdner(satz.Ordner) + QStringLiteral("Kari.dat")));
    EXPECT_FALSE(QFileInfo::exists(ctx.archivFolder()));
}

TEST_F(AnlegenTest, ExistingArchiveIsNeverOverwritten) {
    QDir().mkpath(ctx.archivFolder());
    {
        QFile f(ctx.archivFolder() + QStringLiteral("SVNORD.ARC"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("swimmers of the club");
    }
    anlegen();
    EXPECT_EQ(lies(ctx.archivFolder() + QStringLiteral("SVNORD.ARC")), QByteArray("swimmers of the club"));
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST_F(AnlegenTest, ArchiveThatDoesNotOpenIsReportedAndLeftAlone) {
    // A folder where the archive file should be: it exists but cannot be opened.
    QDir().mkpath(ctx.archivFolder() + QStringLiteral("SVNORD.ARC/inhalt"));
    anlegen();
    EXPECT_TRUE(QFileInfo(ctx.archivFolder() + QStringLiteral("SVNORD.ARC/inhalt")).isDir());
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_TRUE(meldungen.shown[0].text.contains(QStringLiteral("konnte nicht geöffnet werden")));
    EXPECT_EQ(meldungen.shown[0].art, 'E');
    // The club and its judge are written all the same.
    EXPECT_EQ(datei("Vereine.Dat").size(), 2 * 2202);
    EXPECT_EQ(datei("Kari.dat").size(), 2 * 928);
}

TEST_F(AnlegenTest, ArchiveNameLeavingTheArchiveFolderIsRefused) {
    auto d = wellar::meet::test::beispielStandard();
    d.verein.archiv = QStringLiteral("../VERAN");
    richteEin(d);
    anlegen();
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_TRUE(meldungen.shown[0].text.contains(QStringLiteral("ist ungültig")));
    EXPECT_TRUE(QFileInfo(ctx.veranFolder()).isDir());
}

// The command around the file work, with a scripted dialog and list.
class FakeUmgebung : public AnlegenUmgebung {
public:
    QString ordner = QStringLiteral("KREIS24");
    bool bestaetigen = true;
    bool dmsOk = true;
    bool listeNimmt = true;
    QString veranFolder;
    QStringList zeilen;
    QString markiert = QStringLiteral("-");
    int dmsAufrufe = 0;
    bool dms = false;

    bool zeigeDialog(NeuVorbelegung& v) override {
        if (!bestaetigen) return false;
        v.satz.titel.Veranstaltungsname.set(QStringLiteral("Kreismeisterschaften 2024"));
        v.satz.titel.DMSVeranstaltung = dms;
        v.satz.Ordner = ordner;
        QDir().mkpath(veranFolder + ordner); // as the dialog's folder check does
        return true;
    }
    bool listenzeileHinzufuegen(const QString& z) override {
        if (listeNimmt) zeilen << z;
        return listeNimmt;
    }
    void listenzeileEntfernen() override { zeilen.removeLast(); }
    bool dmsEinrichten(const QString&) override {
        ++dmsAufrufe;
        return dmsOk;
    }
    void markiereVeranstaltung(const QString& o) override { markiert = o; }
};

TEST_F(AnlegenTest, TheNoteNamesTheMenuTheMainWindowShows) {
    struct Fall {
        bool klassisch;
        const char* bereich;
    };
    for (const Fall& fall : {Fall{false, "\" Veranstaltung | Wettkampf-Folge \""}, Fall{true, "\" Init | Wettkampf \""}}) {
        sitzungsschalter().klassischesMenue = fall.klassisch;
        FakeUmgebung u;
        u.veranFolder = ctx.veranFolder();
        meldungen.shown.clear();
        ASSERT_FALSE(SchalterNeuClick(ctx, u).isEmpty());
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Bitte wählen Sie die Veranstaltung aus\nund geben dann im Bereich\n\n") +
                                               QString::fromUtf8(fall.bereich) + QStringLiteral("\n\ndie Wettkampf-Folge an."));
        QDir(u.veranFolder + QStringLiteral("KREIS24")).removeRecursively();
    }
    sitzungsschalter().klassischesMenue = false;
}

TEST_F(AnlegenTest, CommandCreatesListsAndSelectsTheNewMeet) {
    FakeUmgebung u;
    u.veranFolder = ctx.veranFolder();
    EXPECT_EQ(SchalterNeuClick(ctx, u), QStringLiteral("KREIS24"));
    EXPECT_EQ(u.zeilen, QStringList{QStringLiteral("Kreismeisterschaften 2024\t??.??.????\tKREIS24")});
    EXPECT_EQ(u.markiert, QStringLiteral("KREIS24"));
    EXPECT_EQ(lies(meetOrdner(QStringLiteral("KREIS24")) + QStringLiteral("Veranst.Tit")).size(), 912);
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].stufe, 1);
    EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("Bitte wählen Sie die Veranstaltung aus")));
}

TEST_F(AnlegenTest, CancelWritesNothing) {
    FakeUmgebung u;
    u.veranFolder = ctx.veranFolder();
    u.bestaetigen = false;
    EXPECT_TRUE(SchalterNeuClick(ctx, u).isEmpty());
    EXPECT_TRUE(u.zeilen.isEmpty());
    EXPECT_EQ(QDir(ctx.veranFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(AnlegenTest, RefusedListLineEndsBeforeAnyFile) {
    FakeUmgebung u;
    u.veranFolder = ctx.veranFolder();
    u.listeNimmt = false;
    EXPECT_TRUE(SchalterNeuClick(ctx, u).isEmpty());
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Fehler beim Einlesen in die Listbox !")));
    EXPECT_FALSE(QFileInfo::exists(meetOrdner(QStringLiteral("KREIS24")) + QStringLiteral("Veranst.Tit")));
}

TEST_F(AnlegenTest, CancelledTeamCompetitionSetUpLeavesNothingBehind) {
    FakeUmgebung u;
    u.veranFolder = ctx.veranFolder();
    u.dms = true;
    u.dmsOk = false;
    EXPECT_TRUE(SchalterNeuClick(ctx, u).isEmpty());
    EXPECT_EQ(u.dmsAufrufe, 1);
    EXPECT_TRUE(u.zeilen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(meetOrdner(QStringLiteral("KREIS24"))));
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("Bitte wählen Sie")));
}

} // namespace
