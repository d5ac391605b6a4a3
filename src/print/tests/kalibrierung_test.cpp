#include "kalibrierdruck.h"
#include "tstartkartensetup.h"

#include "testhilfe.h"

#include "dialoghelfer.h"
#include "warten.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Umgebung {
    MeetBuilder builder;
    QTemporaryDir programm;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{builder.meet()};
    ScriptedMessages meldungen;

    Umgebung() {
        legeKalibrierDateienAn(programm.path());
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    std::unique_ptr<TStartkartenSetup> dialog(Kalibrierart art) {
        auto d = std::make_unique<TStartkartenSetup>(auftraege, programm.path(), art);
        d->drucker = QStringLiteral("Buero");
        d->Scalieren();
        d->FormShow();
        return d;
    }
};

// The darkest row or column of a grey page image along one line.
int dunkelsteStelle(const QImage& bild, bool spalte, int fest, int von, int bis) {
    int beste = -1, wert = 256;
    for (int i = von; i < bis; ++i) {
        const int g = qGray(spalte ? bild.pixel(i, fest) : bild.pixel(fest, i));
        if (g < wert) {
            wert = g;
            beste = i;
        }
    }
    return wert < 160 ? beste : -1;
}

} // namespace

TEST(StartkartenSetup, OkStoresTheShownValuesAndTheNextOpeningShowsThem) {
    Umgebung u;
    auto d = u.dialog(Kalibrierart::Startkarten);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Startkarten - Setup"));
    EXPECT_EQ(d->horizontal->value(), 0);
    EXPECT_EQ(d->horizontal->minimum(), -17);
    EXPECT_EQ(d->vertikal->maximum(), 11);
    d->horizontal->setValue(5);
    d->vertikal->setValue(2);
    d->SchalterOKClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const KalibrierEintrag k = findeKalibrierung(u.programm.path(), Kalibrierart::Startkarten, QStringLiteral("Buero"));
    EXPECT_EQ(k.horizontal(), 59);
    EXPECT_EQ(k.vertikal(), -23);

    auto wieder = u.dialog(Kalibrierart::Startkarten);
    EXPECT_EQ(wieder->horizontal->value(), 5);
    EXPECT_EQ(wieder->vertikal->value(), 2);
    // Cancel and the other kinds' files stay as they were.
    wieder->vertikal->setValue(-5);
    wieder->reject();
    EXPECT_EQ(findeKalibrierung(u.programm.path(), Kalibrierart::Startkarten, QStringLiteral("Buero")).vertikal(), -23);
    EXPECT_FALSE(findeKalibrierung(u.programm.path(), Kalibrierart::Zielrichter, QStringLiteral("Buero")).gefunden());

    // Certificates: own caption and limits, values clamped at them.
    auto urk = u.dialog(Kalibrierart::Urkunden);
    EXPECT_EQ(urk->windowTitle(), QStringLiteral(" Urkunden - Drucker kalibrieren"));
    urk->horizontal->setValue(-44);
    urk->vertikal->setValue(4);
    EXPECT_EQ(urk->werte(), (Kalibrierwerte{-30, 4}));
    EXPECT_EQ(u.dialog(Kalibrierart::QrEtiketten)->windowTitle(), QStringLiteral(" Medaillen - Drucker kalibrieren"));
}

TEST(StartkartenSetup, TestPrintFollowsTheSpinValuesNotTheStoredRecord) {
    Umgebung u;
    auto d = u.dialog(Kalibrierart::Zielrichter);
    d->horizontal->setValue(5);   // 59 units
    d->vertikal->setValue(-2);    // 23 units down
    d->SchalterProbedruckClick();
    EXPECT_EQ(u.flaeche.beendet(), 1);
    EXPECT_EQ(u.flaeche.titel(), QStringLiteral("Zielrichterformular-Probe"));
    std::vector<std::pair<double, double>> namen;
    for (const auto& e : u.flaeche.texte(1))
        if (e.text == QStringLiteral("Testname")) namen.emplace_back(e.x, e.y);
    const std::vector<std::pair<double, double>> erwartet{
        {59 + 200 + 550, 23 + 60 + 100}, {59 + 1437 + 550, 23 + 60 + 100},
        {59 + 200 + 550, 23 + 1810 + 100}, {59 + 1437 + 550, 23 + 1810 + 100}};
    EXPECT_EQ(namen, erwartet);
    for (const auto& e : u.flaeche.texte(1))
        if (e.text == QStringLiteral("Testdisziplin")) {
            EXPECT_EQ(e.schrift.winkel, 900);
        }
    EXPECT_FALSE(findeKalibrierung(u.programm.path(), Kalibrierart::Zielrichter, QStringLiteral("Buero")).gefunden());

    // The start cards' own test print belongs to the start cards dialog.
    auto karten = u.dialog(Kalibrierart::Startkarten);
    karten->SchalterProbedruckClick();
    EXPECT_TRUE(u.meldungen.anyContains(kNochNichtVerfuegbar));
    Kalibrierwerte gesehen{99, 99};
    karten->probedruckStartkarten = [&](const Kalibrierwerte& w) {
        gesehen = w;
        return true;
    };
    karten->horizontal->setValue(3);
    karten->SchalterProbedruckClick();
    EXPECT_EQ(gesehen, (Kalibrierwerte{3, 0}));
}

TEST(StartkartenSetup, CertificateTestPageLinesLieAtTheirDistancesOnARealPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_FAIL() << "pdftoppm fehlt (Paket poppler-utils)";
    Umgebung u;
    const QString pdf = u.programm.path() + QStringLiteral("/probe.pdf");
    u.auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf); };
    auto d = u.dialog(Kalibrierart::Urkunden);
    d->horizontal->setValue(-3);
    d->vertikal->setValue(4);   // 4 mm up
    d->SchalterProbedruckClick();
    ASSERT_TRUE(QFile::exists(pdf));

    // 254 dots per inch: ten pixels a millimetre.
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                         QStringLiteral("-singlefile"), pdf, u.programm.path() + QStringLiteral("/seite")});
    ASSERT_TRUE(wellar::test::wartetAufEnde(p));
    QImage bild(u.programm.path() + QStringLiteral("/seite.pgm"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_NEAR(dunkelsteStelle(bild, true, 200, 0, 1500), 1020, 2);  // 102 mm from the left at y 20 mm
    EXPECT_NEAR(dunkelsteStelle(bild, false, 150, 300, 1500), 610, 2); // 61 mm from the top at x 15 mm

    QProcess t;
    t.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(wellar::test::wartetAufEnde(t));
    const QString text = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("genau 65 mm vom oberen Blattrand"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("genau 105 mm vom linken Blattrand"))) << text.toStdString();
}
