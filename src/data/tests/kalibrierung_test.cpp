#include "kalibrierung.h"
#include "recordfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

class Kalibrierdateien : public ::testing::Test {
protected:
    void SetUp() override { legeKalibrierDateienAn(dir.path()); }
    QString datei(Kalibrierart a) const { return kalibrierDatei(dir.path(), a); }
    QTemporaryDir dir;
};

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(Kalibrierdateien, StartCardsStorePageUnitsAndShowMillimetresAgain) {
    KalibrierEintrag k = findeKalibrierung(datei(Kalibrierart::Startkarten), QStringLiteral("Buero"));
    ASSERT_FALSE(k.gefunden());  // the blank record 0 matches no printer
    speichereKalibrierung(datei(Kalibrierart::Startkarten), Kalibrierart::Startkarten, QStringLiteral(" Buero "),
                          {5, 2}, k);
    EXPECT_EQ(k.satzNr, 1);

    // The record as other workstations' programs read it: number, name, 59, -23.
    const QByteArray alles = lies(datei(Kalibrierart::Startkarten));
    ASSERT_EQ(alles.size(), 2 * 57);
    QByteArray erwartet("\x01\x00", 2);
    erwartet += char(5) + QByteArray("Buero") + QByteArray(45, '\0');
    erwartet += QByteArray("\x3b\x00\xe9\xff", 4);
    EXPECT_EQ(alles.mid(57).toHex(), erwartet.toHex());

    const KalibrierEintrag wieder = findeKalibrierung(dir.path(), Kalibrierart::Startkarten, QStringLiteral("Buero"));
    ASSERT_TRUE(wieder.gefunden());
    EXPECT_EQ(wieder.horizontal(), 59);
    EXPECT_EQ(wieder.vertikal(), -23);
    EXPECT_EQ(kalibrierAnzeige(Kalibrierart::Startkarten, wieder.satz), (Kalibrierwerte{5, 2}));

    // Saving again writes the same record in place.
    KalibrierEintrag k2 = wieder;
    speichereKalibrierung(datei(Kalibrierart::Startkarten), Kalibrierart::Startkarten, QStringLiteral("Buero"),
                          {-17, -29}, k2);
    EXPECT_EQ(RecordFile<StartkartenInitSatz>(datei(Kalibrierart::Startkarten)).count(), 2);
    EXPECT_EQ(kalibrierAnzeige(Kalibrierart::Startkarten, findeKalibrierung(datei(Kalibrierart::Startkarten),
                                                                              QStringLiteral("Buero")).satz),
              (Kalibrierwerte{-17, -29}));
}

TEST_F(Kalibrierdateien, MillimetreKindsKeepWholeMillimetresWithTheVerticalTurned) {
    KalibrierEintrag k;
    speichereKalibrierung(datei(Kalibrierart::Urkunden), Kalibrierart::Urkunden, QStringLiteral("Farblaser"), {-3, 4}, k);
    const KalibrierEintrag u = findeKalibrierung(dir.path(), Kalibrierart::Urkunden, QStringLiteral("Farblaser"));
    EXPECT_EQ(u.horizontal(), -3);
    EXPECT_EQ(u.vertikal(), -4);
    EXPECT_EQ(kalibrierAnzeige(Kalibrierart::Urkunden, u.satz), (Kalibrierwerte{-3, 4}));
    // Each kind has its own file; QR labels share the medal file.
    EXPECT_FALSE(findeKalibrierung(dir.path(), Kalibrierart::Medaillen, QStringLiteral("Farblaser")).gefunden());
    EXPECT_EQ(kalibrierDatei(dir.path(), Kalibrierart::QrEtiketten), kalibrierDatei(dir.path(), Kalibrierart::Medaillen));
}

TEST_F(Kalibrierdateien, LookupByTrimmedNameFirstFiftyCharactersExactFirstMatch) {
    const QString lang = QStringLiteral("Drucker_im_Kampfrichterraum_am_Beckenrand_Nord_01234567");  // 56
    KalibrierEintrag k;
    speichereKalibrierung(datei(Kalibrierart::Startkarten), Kalibrierart::Startkarten, lang, {1, 1}, k);
    EXPECT_EQ(k.satz.Drucker.text(), lang.left(50));
    // Names differing only after character 50 are one printer.
    EXPECT_EQ(findeKalibrierung(datei(Kalibrierart::Startkarten), lang.left(50) + QStringLiteral("XYZ")).satzNr, 1);

    // A second record of the same name is never reached; case counts.
    KalibrierEintrag neu;
    speichereKalibrierung(datei(Kalibrierart::Startkarten), Kalibrierart::Startkarten, QStringLiteral("laser"), {2, 0}, neu);
    StartkartenInitSatz doppelt = neu.satz;
    doppelt.SatzNr = int16_t(3);
    RecordFile<StartkartenInitSatz>(datei(Kalibrierart::Startkarten)).append(doppelt);
    EXPECT_EQ(findeKalibrierung(datei(Kalibrierart::Startkarten), QStringLiteral("\tlaser  ")).satzNr, 2);
    EXPECT_FALSE(findeKalibrierung(datei(Kalibrierart::Startkarten), QStringLiteral("Laser")).gefunden());
    // No printer name finds nothing, not the blank record.
    EXPECT_FALSE(findeKalibrierung(datei(Kalibrierart::Startkarten), QStringLiteral("  ")).gefunden());
}

TEST(KalibrierEintrag, FilesFoundInAnySpellingAndRecreatedWhenGone) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/veran"));
    QFile f(dir.path() + QStringLiteral("/veran/startkar.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(kalibrierDatei(dir.path(), Kalibrierart::Startkarten).endsWith(QStringLiteral("veran/startkar.ini")));

    // A missing file finds nothing; saving gives it the blank record 0 first.
    const QString urk = kalibrierDatei(dir.path(), Kalibrierart::Urkunden);
    EXPECT_FALSE(findeKalibrierung(urk, QStringLiteral("A")).gefunden());
    KalibrierEintrag k;
    speichereKalibrierung(urk, Kalibrierart::Urkunden, QStringLiteral("A"), {1, 2}, k);
    EXPECT_EQ(k.satzNr, 1);
    EXPECT_EQ(lies(urk).left(57), QByteArray(2, '\0') + char(50) + QByteArray(50, ' ') + QByteArray(4, '\0'));
}

TEST(KalibrierEintrag, LimitsAndCaptionsPerKind) {
    struct Fall {
        Kalibrierart art;
        Kalibrierbereich b;
        const char* titel;
    };
    const Fall faelle[] = {
        {Kalibrierart::Startkarten, {-17, 29, -29, 11}, "Startkarten - Setup"},
        {Kalibrierart::Zielrichter, {-17, 29, -29, 11}, "Startkarten - Setup"},
        {Kalibrierart::Urkunden, {-30, 30, -30, 30}, " Urkunden - Drucker kalibrieren"},
        {Kalibrierart::Medaillen, {-30, 30, -30, 30}, " Medaillen - Drucker kalibrieren"},
        {Kalibrierart::QrEtiketten, {-30, 30, -30, 30}, " Medaillen - Drucker kalibrieren"},
    };
    for (const Fall& f : faelle) {
        const Kalibrierbereich b = kalibrierBereich(f.art);
        EXPECT_EQ(std::tie(b.hMin, b.hMax, b.vMin, b.vMax), std::tie(f.b.hMin, f.b.hMax, f.b.vMin, f.b.vMax));
        EXPECT_EQ(kalibrierTitel(f.art), QString::fromUtf8(f.titel));
    }
}

// Two stations calibrate the same new printer: each read the file before the other
// saved, so neither found it. The second save lands in the record the first one
// appended, not in a second record for the same printer, which the lookup would
// never find again.
TEST_F(Kalibrierdateien, TwoStationsSavingANewPrinterShareOneRecord) {
    const QString pfad = datei(Kalibrierart::Startkarten);
    KalibrierEintrag a = findeKalibrierung(pfad, QStringLiteral("Buero"));
    KalibrierEintrag b = findeKalibrierung(pfad, QStringLiteral("Buero"));
    speichereKalibrierung(pfad, Kalibrierart::Startkarten, QStringLiteral("Buero"), {5, 2}, a);
    speichereKalibrierung(pfad, Kalibrierart::Startkarten, QStringLiteral("Buero"), {-3, 4}, b);
    EXPECT_EQ(RecordFile<StartkartenInitSatz>(pfad).count(), 2);
    EXPECT_EQ(b.satzNr, 1);
    EXPECT_EQ(kalibrierAnzeige(Kalibrierart::Startkarten, findeKalibrierung(pfad, QStringLiteral("Buero")).satz),
              (Kalibrierwerte{-3, 4}));
}
