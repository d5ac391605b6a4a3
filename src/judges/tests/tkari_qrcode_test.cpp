#include "tkari_qrcode.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"
#include "print/kalibrierdruck.h"

#include "dialoghelfer.h"
#include "kalibrierung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QComboBox>
#include <QPrinter>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

// A printable sheet of one label and the program context of a fresh meet folder.
struct EtikettenDruck {
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{b.meet()};
    QStringList titel;
    QPrinter::OutputFormat altesFormat = aktuellerDrucker().outputFormat();
    EtikettenDruck() {
        setzeProgrammKontext(&b.ctx());
        legeKalibrierDateienAn(b.ctx().programFolder);
        aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString& t) {
            titel << t;
            return std::make_unique<Weiterleitung>(flaeche);
        };
    }
    ~EtikettenDruck() {
        qrKalibrierung() = {};
        aktuellerDrucker().setOutputFormat(altesFormat);
        setzeProgrammKontext(nullptr);
    }
    QList<QrZeile> zeilen() const {
        QrZeile z = leereQrZeile();
        z[0] = QStringLiteral("Muster");
        z[1] = QStringLiteral("Max");
        z[2] = QStringLiteral("SC Nord");
        z[3] = QStringLiteral("77");
        z[4] = QStringLiteral("L-1");
        z[5] = QStringLiteral("ja");
        return {z};
    }
};

TEST(TKari_QRCode, OhneKalibrierungErstKalibrierenDannDrucken) {
    ScriptedMessages msgs;
    EtikettenDruck e;
    // The calibration stores 5 mm right, 3 mm for the printer, as the dialog would.
    QStringList gefragt;
    qrKalibrierung().kalibrieren = [&](QWidget*, const QString& drucker) {
        gefragt << drucker;
        KalibrierEintrag k;
        speichereKalibrierung(kalibrierDatei(e.b.ctx().programFolder, Kalibrierart::QrEtiketten), Kalibrierart::QrEtiketten, drucker,
                              {5, 3}, k);
        return true;
    };
    TKari_QRCode d(&e.auftraege, nullptr);
    d.show();
    // The printer list ends with the PDF output, which is the current printer here.
    ASSERT_GT(d.ComboBoxDrucker->count(), 0);
    EXPECT_EQ(d.ComboBoxDrucker->itemText(d.ComboBoxDrucker->count() - 1), QStringLiteral("PDF"));
    EXPECT_EQ(d.ComboBoxDrucker->currentText(), QStringLiteral("PDF"));
    d.setzeZeilen(e.zeilen());
    d.SchalterAusdruckClick();
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("PDF")});
    EXPECT_EQ(e.titel, QStringList{QStringLiteral("Kampfrichter QR-Aufkleber")});
    int h = 0, v = 0;
    ASSERT_TRUE(sucheQrKalibrierung(e.b.ctx().programFolder, QStringLiteral("PDF"), h, v));
    EXPECT_EQ(h, 5);
    // A second print finds the record and asks nothing.
    d.SchalterAusdruckClick();
    EXPECT_EQ(gefragt.size(), 1);
    EXPECT_EQ(e.titel.size(), 2);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(TKari_QRCode, AbbruchOderNichtGespeichertDrucktNichts) {
    ScriptedMessages msgs;
    EtikettenDruck e;
    int gefragt = 0;
    bool ok = false;
    qrKalibrierung().kalibrieren = [&](QWidget*, const QString&) {
        ++gefragt;
        return ok;
    };
    TKari_QRCode d(&e.auftraege, nullptr);
    d.setzeZeilen(e.zeilen());
    d.SchalterAusdruckClick();  // cancelled
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(msgs.shown.empty());
    // OK that stores nothing: asked three times, then a clear error.
    ok = true;
    gefragt = 0;
    d.SchalterAusdruckClick();
    EXPECT_EQ(gefragt, 3);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("PDF")));
    EXPECT_TRUE(e.titel.isEmpty());
}

} // namespace
} // namespace wellar::test
