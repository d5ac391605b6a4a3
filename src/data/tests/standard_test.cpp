#include "context.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "standard.h"
#include "standardpruefung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

void schreib(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(b);
}

// Standard.da3 with the given lines (1-based), every other line of `anzahl` empty.
QByteArray da3(int anzahl, std::initializer_list<std::pair<int, const char*>> zeilen) {
    QList<QByteArray> z(anzahl, QByteArray(40, ' '));
    for (const auto& [n, t] : zeilen) z[n - 1] = t;
    return z.join("\r\n") + "\r\n";
}

// A complete, valid Standard.da3 (no default needed).
QByteArray vollesDa3() {
    return da3(44, {{1, "Langname"}, {2, "Badstr. 1"}, {3, "12345"}, {4, "Badort"}, {5, "Deutschland"},
                    {6, "+49 1"}, {7, "archiv"}, {8, "J"}, {20, "Bahn 1"}, {21, "  2"}, {22, "  4"}, {23, "J"},
                    {24, "N"}, {25, "7"}, {26, "Laufanzahl ja"}, {27, "Uhrzeit nein"}, {28, "Lauf 2 fuellen ja"},
                    {29, "Urkunden nach Vereinsort ja"}, {30, "Medaillen nach Vereinsort nein"},
                    {31, "DistanzProStaffelteilnehmer nein"}, {32, "Hauptmenue standard"},
                    {33, "Sicherung Tage 30"}, {34, "WkFolge am AbschnittStart ja"}});
}

class StandardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("VERAN")));
        ctx.programFolder = tmp.path();
        ctx.dataFolder = tmp.path() + QLatin1Char('/');
    }
    QString dat() const { return tmp.path() + QStringLiteral("/VERAN/Standard.dat"); }
    QString da3Pfad() const { return tmp.path() + QStringLiteral("/VERAN/Standard.da3"); }
    // Standard.dat of 700 bytes: the defaults with some columns replaced.
    QByteArray datMit(const std::vector<std::pair<int, const char*>>& spalten) {
        QByteArray b = standardDatVorgabe().leftJustified(StandardDatLaenge, ' ');
        for (const auto& [s, t] : spalten) b.replace(s - 1, int(qstrlen(t)), t);
        return b;
    }

    QTemporaryDir tmp;
    ProgramContext ctx;
    test::ScriptedMessages meldungen;
};

} // namespace

TEST_F(StandardTest, MissingOrShortFileIsReplacedByDefaultsWithOneNote) {
    for (int groesse : {-1, 0, 381}) {
        SCOPED_TRACE(groesse);
        QFile::remove(dat());
        if (groesse >= 0) schreib(dat(), QByteArray(groesse, 'X'));
        schreib(da3Pfad(), vollesDa3());
        meldungen.shown.clear();
        ctx.standard = Standardeinstellungen{};
        ctx.standard.StdBahnen = 8;
        LiesStandardeinstellungen(ctx, false);

        const QByteArray b = lies(dat());
        ASSERT_EQ(b.size(), 700);
        EXPECT_EQ(b.left(382), standardDatVorgabe());
        EXPECT_EQ(b.mid(382), QByteArray(318, ' '));
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].art, 'I');
        // A missing or empty file is made, not overwritten.
        EXPECT_TRUE(meldungen.shown[0].text.startsWith(groesse <= 0 ? QStringLiteral("Die Standardeinstellungen wurden angelegt.")
                                                                   : QStringLiteral("Die Standardeinstellungen werden überschrieben.")))
            << meldungen.shown[0].text.toStdString();
        EXPECT_TRUE(meldungen.shown[0].text.endsWith(QStringLiteral("\" Datei / Standardeinstellungen \"")));

        const auto& s = ctx.standard;
        EXPECT_EQ(s.MessageLevel, 0);
        EXPECT_FALSE(s.StdDatumEuropa);
        EXPECT_EQ(s.StdBahnen, 5);
        EXPECT_EQ(s.StdBahnlaenge, 25);
        EXPECT_EQ(s.StdZeitnahme, 0);
        EXPECT_TRUE(s.StdWerbebanner);
        EXPECT_EQ(s.StdRanglisteBisPlatz, 100);
        EXPECT_EQ(s.StdUrkundenVonPlatz, 1);
        EXPECT_EQ(s.StdUrkundenBisPlatz, 3);
        EXPECT_EQ(s.StdStartkartenformular, 'A');
        EXPECT_EQ(s.StdZeichensatz, 'A');
        EXPECT_EQ(s.StdHTMLHintergrund, QStringLiteral("$00FFFFFF"));
        EXPECT_EQ(s.StdHTMLBannerHintergrund, QStringLiteral("$0000FFFF"));
        EXPECT_EQ(s.StdWassertemperatur, 26);
        EXPECT_EQ(s.StdKampfgerichtPositionen, 32);
        EXPECT_EQ(s.StdUntererRand, 0);
        EXPECT_TRUE(s.StdVeranstalter.isEmpty());
    }
}

TEST_F(StandardTest, FileOf382BytesKeepsItsContentAndIsPaddedTo700) {
    QByteArray b = standardDatVorgabe();
    b.replace(28, 2, "12");
    schreib(dat(), b);
    schreib(da3Pfad(), vollesDa3());
    LiesStandardeinstellungen(ctx, false);
    EXPECT_TRUE(meldungen.shown.empty());
    EXPECT_EQ(lies(dat()), b + QByteArray(318, ' '));
    EXPECT_EQ(ctx.standard.StdBahnen, 12);
}

TEST_F(StandardTest, ColumnsAreReadByTheirRules) {
    struct Fall {
        std::vector<std::pair<int, const char*>> spalten;
        std::function<void(const Standardeinstellungen&)> pruefe;
    };
    const std::vector<Fall> faelle = {
        {{{38, "j"}}, [](auto& s) { EXPECT_TRUE(s.StdStartkartenSortiert); EXPECT_FALSE(s.StdStartkartenStapeln); }},
        {{{38, "J"}}, [](auto& s) { EXPECT_TRUE(s.StdStartkartenSortiert); EXPECT_TRUE(s.StdStartkartenStapeln); }},
        {{{38, "N"}}, [](auto& s) { EXPECT_FALSE(s.StdStartkartenSortiert); }},
        {{{3, "E"}}, [](auto& s) { EXPECT_TRUE(s.StdDatumEuropa); }},
        {{{3, "X"}}, [](auto& s) { EXPECT_FALSE(s.StdDatumEuropa); }},
        {{{3, " "}}, [](auto& s) { EXPECT_FALSE(s.StdDatumEuropa); }},
        {{{31, "j"}}, [](auto& s) { EXPECT_FALSE(s.StdWerbebanner); }},
        {{{48, "C"}}, [](auto& s) { EXPECT_TRUE(s.StdDatensatzCorelDraw); }},
        {{{573, " 8"}}, [](auto& s) { EXPECT_EQ(s.StdWassertemperatur, 8); }},
        {{{573, "30"}}, [](auto& s) { EXPECT_EQ(s.StdWassertemperatur, 30); }},
        {{{623, "\x0D"}}, [](auto& s) { EXPECT_EQ(s.StdKampfgerichtPositionen, 13); }},
        {{{624, " 5"}}, [](auto& s) { EXPECT_EQ(s.StdUntererRand, 5); }},
        {{{624, "12"}}, [](auto& s) { EXPECT_EQ(s.StdUntererRand, 12); }},
        {{{1, " 2"}, {59, "2"}, {60, "9"}}, [](auto& s) {
             EXPECT_EQ(s.MessageLevel, 2);
             EXPECT_EQ(meldungsStufe(), 2);
             EXPECT_EQ(s.StdZeitnahme, 2);
             EXPECT_EQ(s.StdDruckposition, 9);
         }},
        {{{453, "Schwimmverband Nord"}, {493, "SV Gastgeber"}, {533, "Hallenbad Süd"}, {615, "J"}, {616, "N"}},
         [](auto& s) {
             EXPECT_EQ(s.StdVeranstalter, QStringLiteral("Schwimmverband Nord"));
             EXPECT_EQ(s.StdAusrichter, QStringLiteral("SV Gastgeber"));
             EXPECT_TRUE(s.StdNAStSperren);
             EXPECT_FALSE(s.StdProtokollSortieren);
         }},
    };
    schreib(da3Pfad(), vollesDa3());
    for (const auto& f : faelle) {
        QByteArray b = datMit(f.spalten);
        // Columns beyond 80 are written as Windows-1252 bytes.
        b.replace("Süd", toCp1252(QStringLiteral("Süd")) + ' ');
        schreib(dat(), b);
        LiesStandardeinstellungen(ctx, true);
        f.pruefe(ctx.standard);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "Fall: " << b.left(80).toStdString();
            break;
        }
    }
    EXPECT_EQ(ctx.standard.StdBadName, QStringLiteral("Hallenbad Süd"));
}

TEST_F(StandardTest, NonNumericColumnEndsLoadingButKeepsWhatWasRead) {
    schreib(da3Pfad(), vollesDa3());
    schreib(dat(), datMit({{1, " 1"}, {29, " 7"}, {33, "x 1"}}));
    ctx.standard.StdKopien = 4;
    try {
        LiesStandardeinstellungen(ctx, true);
        FAIL() << "keine Ausnahme";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.detail().contains(QStringLiteral("Spalte 33-35")));
    }
    EXPECT_EQ(ctx.standard.StdBahnen, 7);
    EXPECT_EQ(ctx.standard.StdKopien, 4);
    EXPECT_EQ(meldungsStufe(), 1);
}

TEST_F(StandardTest, Da3LinesWithDefaultsAndWarning) {
    schreib(dat(), datMit({}));
    // Only 20 lines: every later value takes its default.
    schreib(da3Pfad(), da3(20, {{2, "  Badstraße 3  "}, {8, "J"}}).replace("ß", "\xDF"));
    LiesStandardeinstellungen(ctx, false);
    const auto& s = ctx.standard;
    EXPECT_EQ(s.StdBadStrasse, QStringLiteral("Badstraße 3"));
    EXPECT_TRUE(s.StdDirektausdruckUrkunden);
    EXPECT_EQ(s.StdMedaillenVonPlatz, 1);
    EXPECT_EQ(s.StdMedaillenBisPlatz, 3);
    EXPECT_FALSE(s.StdMedaillenENM);
    EXPECT_EQ(s.Zeitstempel, QStringLiteral("5"));
    EXPECT_FALSE(s.hauptmenueClassic);
    EXPECT_EQ(s.SicherungTage, QStringLiteral("60"));
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].art, 'W');
    EXPECT_EQ(meldungen.shown[0].text,
              QStringLiteral("Bitte prüfen Sie die\nStandardeinstellungen\nund schließen diese mit\n>>  OK  <<\nab. "
                             "(Nicht mit \"Abbruch\")"));
    // The file itself is left as it was.
    EXPECT_EQ(lies(da3Pfad()).count('\n'), 20);
}

TEST_F(StandardTest, OkOfTheCheckRequestOpensTheSettingsOnce) {
    schreib(dat(), datMit({}));
    schreib(da3Pfad(), da3(20, {}));
    int geoeffnet = 0;
    // The dialog's closing loads the settings again; that loading must not open it anew.
    setzeStandardPruefungOeffnen([&] {
        ++geoeffnet;
        LiesStandardeinstellungen(ctx, false);
    });
    struct Ohne {
        ~Ohne() { setzeStandardPruefungOeffnen({}); }
    } ohne;

    LiesStandardeinstellungen(ctx, false);
    EXPECT_EQ(geoeffnet, 1);
    // Asked once: the dialog's loading does not ask again.
    EXPECT_EQ(meldungen.shown.size(), 1u);
    // The dialog's own loading and a refused request open nothing.
    LiesStandardeinstellungen(ctx, true);
    EXPECT_EQ(geoeffnet, 1);
    meldungen.answer(mrAbbruch);
    LiesStandardeinstellungen(ctx, false);
    EXPECT_EQ(geoeffnet, 1);
    // Complete settings ask nothing.
    schreib(da3Pfad(), vollesDa3());
    meldungen.shown.clear();
    LiesStandardeinstellungen(ctx, false);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST_F(StandardTest, Da3KeyLines) {
    schreib(dat(), datMit({}));
    QByteArray d = vollesDa3();
    d.replace("Hauptmenue standard", "Hauptmenue classic und mehr");
    d.replace("Sicherung Tage 30", "Sicherung Tage -45");
    schreib(da3Pfad(), d);
    LiesStandardeinstellungen(ctx, false);
    EXPECT_TRUE(meldungen.shown.empty());
    const auto& s = ctx.standard;
    EXPECT_TRUE(s.hauptmenueClassic);
    EXPECT_EQ(s.SicherungTage, QStringLiteral("-45"));
    EXPECT_EQ(sicherungTage(s), -45);
    EXPECT_EQ(s.StdMedaillenVonPlatz, 2);
    EXPECT_EQ(s.StdMedaillenBisPlatz, 4);
    EXPECT_TRUE(s.StdMedaillenENM);
    EXPECT_EQ(s.Zeitstempel, QStringLiteral("7"));
    EXPECT_TRUE(s.StdUrkundenNachVereinsort);
    EXPECT_FALSE(s.StdMedaillenNachVereinsort);

    d.replace("Sicherung Tage -45", "Sicherung Tage 0");
    schreib(da3Pfad(), d);
    LiesStandardeinstellungen(ctx, false);
    EXPECT_EQ(s.SicherungTage, QStringLiteral("0"));
    EXPECT_EQ(sicherungTage(s), 0);
}

TEST_F(StandardTest, MissingDa3IsAnError) {
    schreib(dat(), datMit({{29, "11"}}));
    EXPECT_THROW(LiesStandardeinstellungen(ctx, false), MeetIoError);
    EXPECT_EQ(ctx.standard.StdBahnen, 11);
}

TEST_F(StandardTest, NetworkDataFolderReadsDatFromProgramFolderAndDa3FromDataFolder) {
    QTemporaryDir daten;
    ASSERT_TRUE(QDir(daten.path()).mkpath(QStringLiteral("VERAN")));
    ctx.dataFolder = daten.path() + QLatin1Char('/');
    schreib(dat(), datMit({{29, " 9"}}));
    schreib(daten.path() + QStringLiteral("/VERAN/Standard.dat"), datMit({{29, " 3"}}));
    schreib(daten.path() + QStringLiteral("/VERAN/Standard.da3"), vollesDa3());
    LiesStandardeinstellungen(ctx, false);
    EXPECT_EQ(ctx.standard.StdBahnen, 9);
    EXPECT_EQ(ctx.standard.StdBadOrt, QStringLiteral("Badort"));
}

TEST_F(StandardTest, BackgroundPictureOnlyInNormalMode) {
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Bilder")));
    schreib(tmp.path() + QStringLiteral("/Bilder/Halle.jpg"), "x");
    schreib(da3Pfad(), vollesDa3());
    schreib(dat(), datMit({{383, "C:\\Eigene Bilder\\Halle.jpg"}}));
    LiesStandardeinstellungen(ctx, true);
    EXPECT_TRUE(ctx.standard.hintergrundbild.isEmpty());
    LiesStandardeinstellungen(ctx, false);
    EXPECT_EQ(ctx.standard.hintergrundbild, tmp.path() + QStringLiteral("/Bilder/Halle.jpg"));
    // Dialog mode leaves the picture of the main window alone.
    schreib(dat(), datMit({}));
    LiesStandardeinstellungen(ctx, true);
    EXPECT_FALSE(ctx.standard.hintergrundbild.isEmpty());
    LiesStandardeinstellungen(ctx, false);
    EXPECT_TRUE(ctx.standard.hintergrundbild.isEmpty());
}

TEST_F(StandardTest, FailedRepairIsReportedAndDefaultsServeThisRun) {
    // A folder in place of the file: it can be neither read as a file nor replaced.
    ASSERT_TRUE(QDir().mkpath(dat()));
    schreib(da3Pfad(), vollesDa3());
    ctx.standard.StdBahnen = 8;
    LiesStandardeinstellungen(ctx, false);
    ASSERT_EQ(meldungen.shown.size(), 2u);
    EXPECT_EQ(meldungen.shown[1].art, 'E');
    EXPECT_TRUE(meldungen.shown[1].text.contains(QStringLiteral("konnte n i c h t geschrieben werden")));
    EXPECT_EQ(ctx.standard.StdBahnen, 5);
}

TEST_F(StandardTest, WriterRoundTripKeepsEveryField) {
    StandardDateien d;
    auto& w = d.werte;
    w.MessageLevel = 2;
    w.StdDatumEuropa = true;
    w.StdBahnen = 10;
    w.StdKopien = 250;
    w.StdStartkartenformular = 'I';
    w.StdStartkartenSortiert = true;
    w.StdStartkartenStapeln = false;
    w.StdRanglisteBisPlatz = 50;
    w.StdRanglisteNurBeste = 20;
    w.StdZeichensatz = '8';
    w.StdUrkundenVonPlatz = 999;
    w.StdBahnlaenge = 50;
    w.StdZeitnahme = 1;
    w.StdDruckposition = 3;
    w.StdVeranstalter = QStringLiteral("Bezirk Oberbayern");
    w.StdBadName = QStringLiteral("Müller'sches Volksbad");
    w.StdWassertemperatur = 5;
    w.StdNAStSperren = true;
    w.StdKampfgerichtPositionen = 26;
    w.StdUntererRand = 15;
    w.StdBadOrt = QStringLiteral("München");
    w.StdMedaillenBisPlatz = 6;
    w.Zeitstempel = QStringLiteral("12");
    w.StdMedaillenNachVereinsort = true;
    w.hauptmenueClassic = true;
    w.SicherungTage = QStringLiteral("-30");
    d.verein.kurzname = QStringLiteral("SV Wellenreiter");
    d.verein.vereinsort = QStringLiteral("Würzburg");
    d.verein.sgSchluessel = QStringLiteral("1234");
    d.verein.land = QStringLiteral("Deutschland   ( GER )");
    d.verein.eMail = QStringLiteral("info@example.org");
    d.verein.verband = QStringLiteral("DSV - Bayern");
    d.verein.kennziffer = QStringLiteral("0815");
    d.verein.langname = QStringLiteral("Schwimmverein Wellenreiter e.V.");
    d.verein.archiv = QStringLiteral("wellen");
    d.hintergrundbildPfad = QStringLiteral("C:\\Bilder\\x.png");
    d.untererBlattrand = 7;
    d.iban = QStringLiteral("DE02 1203 0000 0000 2020 51");
    d.kontoinhaber = QStringLiteral("Kassenwart");
    d.bahnenAbNull = true;
    d.uhrzeit = true;
    d.wkFolgeAmAbschnittStart = false;

    QString fehler;
    ASSERT_TRUE(schreibeStandardDateien(tmp.path() + QStringLiteral("/VERAN"), d, &fehler)) << fehler.toStdString();
    const QByteArray b = lies(dat());
    ASSERT_EQ(b.size(), 700);
    EXPECT_EQ(b.mid(37, 1), "j");
    EXPECT_EQ(b.mid(622, 1), QByteArray(1, char(26)));
    EXPECT_EQ(b.mid(3, 25), QByteArray(25, ' '));
    EXPECT_EQ(b.mid(124, 8), "???     ");

    const StandardDateien r = leseStandardDateien(tmp.path() + QStringLiteral("/VERAN"));
    const auto& g = r.werte;
    EXPECT_EQ(g.MessageLevel, 2);
    EXPECT_TRUE(g.StdDatumEuropa);
    EXPECT_EQ(g.StdBahnen, 10);
    EXPECT_EQ(g.StdKopien, 250);
    EXPECT_EQ(g.StdStartkartenformular, 'I');
    EXPECT_TRUE(g.StdStartkartenSortiert);
    EXPECT_FALSE(g.StdStartkartenStapeln);
    EXPECT_EQ(g.StdRanglisteBisPlatz, 50);
    EXPECT_EQ(g.StdRanglisteNurBeste, 20);
    EXPECT_EQ(g.StdZeichensatz, '8');
    EXPECT_EQ(g.StdUrkundenVonPlatz, 999);
    EXPECT_EQ(g.StdBahnlaenge, 50);
    EXPECT_EQ(g.StdZeitnahme, 1);
    EXPECT_EQ(g.StdDruckposition, 3);
    EXPECT_EQ(g.StdVeranstalter, w.StdVeranstalter);
    EXPECT_EQ(g.StdBadName, w.StdBadName);
    EXPECT_EQ(g.StdWassertemperatur, 5);
    EXPECT_TRUE(g.StdNAStSperren);
    EXPECT_EQ(g.StdKampfgerichtPositionen, 26);
    EXPECT_EQ(g.StdUntererRand, 15);
    EXPECT_EQ(g.StdBadOrt, w.StdBadOrt);
    EXPECT_EQ(g.StdMedaillenBisPlatz, 6);
    EXPECT_EQ(g.Zeitstempel, QStringLiteral("12"));
    EXPECT_TRUE(g.StdMedaillenNachVereinsort);
    EXPECT_TRUE(g.hauptmenueClassic);
    EXPECT_EQ(g.SicherungTage, QStringLiteral("-30"));
    EXPECT_EQ(r.verein.kurzname, d.verein.kurzname);
    EXPECT_EQ(r.verein.vereinsort, d.verein.vereinsort);
    EXPECT_EQ(r.verein.sgSchluessel, d.verein.sgSchluessel);
    EXPECT_EQ(r.verein.land, d.verein.land);
    EXPECT_EQ(r.verein.eMail, d.verein.eMail);
    EXPECT_EQ(r.verein.partner, QString());
    EXPECT_EQ(r.verein.verband, d.verein.verband);
    EXPECT_EQ(r.verein.kennziffer, d.verein.kennziffer);
    EXPECT_EQ(r.verein.langname, d.verein.langname);
    EXPECT_EQ(r.verein.archiv, d.verein.archiv);
    EXPECT_EQ(r.hintergrundbildPfad, d.hintergrundbildPfad);
    EXPECT_EQ(r.untererBlattrand, 7);
    EXPECT_EQ(r.iban, d.iban);
    EXPECT_EQ(r.kontoinhaber, d.kontoinhaber);
    EXPECT_TRUE(r.bahnenAbNull);
    EXPECT_TRUE(r.uhrzeit);
    EXPECT_FALSE(r.laufanzahl);
    EXPECT_FALSE(r.wkFolgeAmAbschnittStart);

    // The written Standard.da3 has its 44 lines and needs no default.
    StandardDateien x;
    EXPECT_FALSE(leseStandardDa3(lies(da3Pfad()), x));
    EXPECT_EQ(lies(da3Pfad()).count('\n'), 44);
}

TEST_F(StandardTest, WriterWithoutStandardClubAndIbanPlaceholder) {
    StandardDateien d;
    d.verein.kurzname = QStringLiteral("  ");
    d.verein.vereinsort = QStringLiteral("Irgendwo");
    d.verein.langname = QStringLiteral("Langer Name");
    d.iban = IbanPlatzhalter;
    ASSERT_TRUE(schreibeStandardDateien(tmp.path() + QStringLiteral("/VERAN"), d));
    const QByteArray b = lies(dat());
    EXPECT_EQ(b.mid(80, 20), QByteArray("???").leftJustified(20));
    EXPECT_EQ(b.mid(100, 20), QByteArray("???").leftJustified(20));
    EXPECT_EQ(b.mid(342, 40), QByteArray("???").leftJustified(40));
    const QList<QByteArray> z = lies(da3Pfad()).split('\n');
    EXPECT_EQ(z[0], QByteArray("???").leftJustified(50) + '\r');
    EXPECT_EQ(z[6], QByteArray("???").leftJustified(20) + '\r');
    EXPECT_EQ(z[8], QByteArray(40, ' ') + '\r');
}

TEST_F(StandardTest, WriterRefusesANumberWiderThanItsColumnsAndKeepsTheFile) {
    schreib(dat(), "alt");
    StandardDateien d;
    d.werte.StdBahnen = 100;
    QString fehler;
    EXPECT_FALSE(schreibeStandardDateien(tmp.path() + QStringLiteral("/VERAN"), d, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Bahnen")));
    EXPECT_EQ(lies(dat()), "alt");
}

TEST_F(StandardTest, StartUpCreatesAndPadsDa3AndLoaderAsksToCheck) {
    QString fehler;
    ASSERT_TRUE(bereiteStandardDa3Vor(tmp.path() + QStringLiteral("/VERAN"), &fehler)) << fehler.toStdString();
    const QList<QByteArray> z = lies(da3Pfad()).split('\n');
    ASSERT_EQ(z.size(), 76); // 75 lines and the end after the last
    EXPECT_EQ(z[7], QByteArray("J").leftJustified(20) + '\r');
    EXPECT_EQ(z[6], QByteArray("???").leftJustified(20) + '\r');
    EXPECT_EQ(z[16], QByteArray("???").leftJustified(60) + '\r');
    EXPECT_EQ(z[0], QByteArray("???").leftJustified(50) + '\r');
    EXPECT_EQ(z[74], QByteArray(40, ' ') + '\r');

    schreib(dat(), datMit({}));
    LiesStandardeinstellungen(ctx, false);
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].art, 'W');

    // An existing short file without a final line end gets its line ended first.
    schreib(da3Pfad(), "eins\r\nzwei");
    ASSERT_TRUE(bereiteStandardDa3Vor(tmp.path() + QStringLiteral("/VERAN")));
    const QList<QByteArray> y = lies(da3Pfad()).split('\n');
    ASSERT_EQ(y.size(), 76);
    EXPECT_EQ(y[1], "zwei\r");
}

TEST(StandardHelfer, ViewSizeTextAndIsoDate) {
    EXPECT_EQ(GetViewSizeText(1200), QStringLiteral("1200"));
    EXPECT_EQ(GetViewSizeText(640), QStringLiteral("640"));
    EXPECT_EQ(DateToIsoText(QStringLiteral("01.02.2025")), QStringLiteral("2025-02-01"));
    EXPECT_EQ(DateToIsoText(QStringLiteral("31.12.2024 und mehr")), QStringLiteral("2024-12-31"));
    // Other texts are rearranged the same way.
    EXPECT_EQ(DateToIsoText(QStringLiteral("?\?.?\?.?\?\?\?")), QStringLiteral("?\?\?\?-?\?-?\?"));
}

TEST_F(StandardTest, Da3IsPaddedTo75LinesAndLongerFilesStay) {
    QByteArray siebzig;
    for (int i = 0; i < 70; ++i) siebzig += "Zeile " + QByteArray::number(i) + "\r\n";
    schreib(da3Pfad(), siebzig);
    ASSERT_TRUE(bereiteStandardDa3Vor(tmp.path() + QStringLiteral("/VERAN")));
    const QByteArray gefuellt = lies(da3Pfad());
    EXPECT_EQ(gefuellt.count('\n'), 75);
    EXPECT_TRUE(gefuellt.startsWith(siebzig));
    EXPECT_TRUE(gefuellt.endsWith(QByteArray(40, ' ') + "\r\n"));

    QByteArray achtzig = siebzig;
    for (int i = 70; i < 80; ++i) achtzig += "Zeile " + QByteArray::number(i) + "\r\n";
    schreib(da3Pfad(), achtzig);
    ASSERT_TRUE(bereiteStandardDa3Vor(tmp.path() + QStringLiteral("/VERAN")));
    EXPECT_EQ(lies(da3Pfad()), achtzig);
}
