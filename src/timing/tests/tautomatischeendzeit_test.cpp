#include "uebernahmemeet.h"

#include "timing/tautomatischeendzeit.h"
#include "timing/tfehlerautozeit.h"

#include "tablistbox.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(TautomatischeEndzeit, OmegaFileFromTheHeatOverview) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    t.gedaechtnis.LetzteAnlage = 3;  // " OMEGA TimeHandling"
    t.gedaechtnis.Importordner = QStringLiteral(TIMING_DATEN "/");
    TFehlerAutoZeit fehler;
    TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
    d.Scalieren();
    fehler.Scalieren();
    d.VorgabeWK = t.wkEinzel;
    d.VorgabeStartLauf = 1;
    d.dateiWahl = [](const QString&, const QString& name, const QString&) {
        EXPECT_EQ(name, QStringLiteral("lstrslt.*"));
        return daten("lstrslt.txt");
    };
    d.show();
    EXPECT_EQ(d.ComboAnlage->currentText(), anlage::Omega);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.AnzeigeDateiname->text().isEmpty());
    EXPECT_EQ(d.vonLauf->currentText(), QStringLiteral("  1"));
    EXPECT_EQ(d.bisLauf->currentText(), QStringLiteral("  1"));
    EXPECT_EQ(d.EZeit->text(), QStringLiteral("100 m"));
    EXPECT_EQ(d.ZZeit[1]->text(), QStringLiteral("50 m"));
    EXPECT_FALSE(d.TZZeit[2]->isVisibleTo(&d));
    EXPECT_TRUE(d.CheckBackupAbgleich->isVisibleTo(&d));

    klicke(&d, "SchalterDatei");
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.AnzeigeDateiname->text().endsWith(QStringLiteral(" / lstrslt.txt")));

    QStringList gezeigt;
    bedieneModal<TFehlerAutoZeit>(
        [&](TFehlerAutoZeit* f) {
            for (int i = 0; i < f->Fehlerliste->count(); ++i) gezeigt << f->Fehlerliste->item(i)->text();
            klicke(f, "SchalterJa");
        },
        [&] { klicke(&d, "SchalterOK"); });
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral(" Lauf 1\tBahn 5\tAbmeldung")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,30"));
    // Heat 2 lay outside the chosen range.
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[5]).Endzeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(t.gedaechtnis.LetzteAnlage, 3);
    EXPECT_EQ(t.gedaechtnis.LabelZeitmessanlage, daten("lstrslt.txt"));
    EXPECT_EQ(msgs.shown.back().text, kUebernahmeBeendet);
}

TEST(TautomatischeEndzeit, DovrakProposalAndRefusedDevice) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    const QString import = t.meet().path(QStringLiteral("Import/"));
    QFile::copy(daten("WK003.txt"), import + QStringLiteral("wk001.TXT"));
    t.gedaechtnis.LetzteAnlage = 1;  // " ZUV Dovrak-Modul"
    t.gedaechtnis.Importordner = import;
    TFehlerAutoZeit fehler;
    {
        // Before any takeover of the run the proposal is checked, but OK stays off.
        TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
        d.VorgabeWK = t.wkEinzel;
        d.VorgabeStartLauf = 1;
        d.show();
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        d.reject();
    }
    t.gedaechtnis.LabelZeitmessanlage = import;
    TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
    d.VorgabeWK = t.wkEinzel;
    d.VorgabeStartLauf = 1;
    d.show();
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    // Shown as the file is spelt on disk.
    EXPECT_TRUE(d.AnzeigeDateiname->text().endsWith(QStringLiteral("wk001.TXT"))) << d.AnzeigeDateiname->text().toStdString();
    EXPECT_TRUE(msgs.shown.empty());

    // " Colorado System 5 / 6 / 4000A" is refused for the Dovrak module.
    d.ComboAnlage->setCurrentIndex(4);
    d.ComboAnlageChange();
    EXPECT_EQ(d.ComboAnlage->currentText(), anlage::ZuvDovrak);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Für die Zeitmessanlagen")));

    // Double occupancy: OK waits for the lane choice; " Doppelbelegung aufheben" is not
    // for this device.
    d.AuswahlWK->setCurrentIndex(t.wkDoppel - 1);
    d.AuswahlWKChange();
    d.OpenDialog1FileName = import + QStringLiteral("wk001.TXT");
    d.LiesDateiNamen(true);
    EXPECT_TRUE(d.ComboDoppelbelegung->isVisibleTo(&d));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.ComboDoppelbelegung->setCurrentIndex(3);
    d.ComboDoppelbelegungChange();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.ComboDoppelbelegung->setCurrentIndex(1);
    d.ComboDoppelbelegungChange();
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.optionen().doppelbelegung, 1);
    d.reject();
}

TEST(TautomatischeEndzeit, RememberedFileGoneAndLanesFromZero) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    const QString datei = t.meet().path(QStringLiteral("Import/lstrslt.txt"));
    QFile::copy(daten("lstrslt.txt"), datei);
    t.gedaechtnis.LetzteAnlage = 3;
    t.gedaechtnis.LabelZeitmessanlage = datei;
    t.gedaechtnis.Importordner = t.meet().path(QStringLiteral("Import/"));
    TFehlerAutoZeit fehler;
    {
        TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
        d.show();
        EXPECT_TRUE(d.SchalterOK->isEnabled());  // the remembered file is checked again
        EXPECT_TRUE(msgs.shown.empty());
        d.reject();
    }
    QFile::remove(datei);
    {
        TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
        d.show();
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.endsWith(QStringLiteral("lstrslt.txt\n\nkonnte nicht gefunden werden !")));
        d.reject();
    }

    // Lanes numbered from 0: OmniSport is refused, OMEGA accepted.
    auto titel = t.meet().titelDatei();
    VeranstaltungTitSatz v = titel.read(0);
    v.BahnenAbNull = true;
    titel.write(0, v);
    msgs.shown.clear();
    TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
    d.show();
    msgs.shown.clear();
    d.ComboAnlage->setCurrentIndex(8);
    d.ComboAnlageChange();
    EXPECT_EQ(d.ComboAnlage->currentText(), anlage::ZuvDovrak);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Diese Anlage wird bei\n\n\"Bahn-Nummerierung ab 0\"\n\nnicht unterstützt !"));
    d.ComboAnlage->setCurrentIndex(3);
    d.ComboAnlageChange();
    EXPECT_EQ(d.ComboAnlage->currentText(), anlage::Omega);
    EXPECT_EQ(msgs.shown.size(), 1u);
    d.reject();
}

// A heat file cut inside its last heat: the file's error, and the heat lists offer no
// heat of the event (counted down they offered one heat fewer).
TEST(TautomatischeEndzeit, ACutHeatFileOffersNoHeat) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    QFile erg(t.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkEinzel).diskPath());
    ASSERT_TRUE(erg.resize(erg.size() - qint64(sizeof(IndexSatz))));
    t.gedaechtnis.LetzteAnlage = 3;  // " OMEGA TimeHandling"
    t.gedaechtnis.Importordner = QStringLiteral(TIMING_DATEN "/");
    TFehlerAutoZeit fehler;
    TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
    d.Scalieren();
    d.VorgabeWK = t.wkEinzel;
    d.show();
    int gemeldet = 0;
    for (const auto& m : msgs.shown) gemeldet += m.text.contains(QStringLiteral("Meldeerg.001")) ? 1 : 0;
    EXPECT_EQ(gemeldet, 1);
    EXPECT_EQ(d.vonLauf->count(), 0);
    EXPECT_EQ(d.bisLauf->count(), 0);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
}
