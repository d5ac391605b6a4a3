// The 1000-point table commands end to end through the command frame.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "points/tauswahlpunktetabelle.h"
#include "points/tdms1000pkt.h"
#include "punkte.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// A started main window with the meet SOMMER24 open in a fresh program folder.
class Punktebefehle : public ::testing::Test {
protected:
    void SetUp() override {
        StartOptionen opt;
        opt.programmOrdner = home.path() + QStringLiteral("/wellar");
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
        form = std::make_unique<TForm1>(opt);
        ASSERT_EQ(form->FormActivate(), TForm1::Startergebnis::Fertig);
        meet = form->ctx().veranFolder() + QStringLiteral("SOMMER24/");
        ASSERT_TRUE(QDir().mkpath(meet + QStringLiteral("TEMP")));
        form->meet().setFolder(meet);
    }

    QTemporaryDir home;
    test::ScriptedMessages msgs;
    std::unique_ptr<TForm1> form;
    QString meet;
};

} // namespace

TEST_F(Punktebefehle, WorldAquaticsTableEditedUnderTheMeetLock) {
    TForm1& f = *form;
    const QString pfad = f.ctx().veranFolder() + QStringLiteral("FINA1000.25");
    Pkt_1000_Satz satz;
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i) satz.zeit(i) = QStringLiteral("99:59,99");
    {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(recordBytes(satz));
    }
    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("FINATabelle1Click")));
    msgs.shown.clear();
    bool gesehen = false;
    test::bedieneModal<TDMS_1000_Pkt>(
        [&](TDMS_1000_Pkt* d) {
            gesehen = true;
            QLineEdit* e = d->zeitfeld(QStringLiteral("FM50"));
            e->setFocus();
            QApplication::processEvents();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("10234"));
            msgs.answer(mrJa);
            test::klicke(d, "SchalterOK");
        },
        [&] { f.befehl(QStringLiteral("FINATabelle1Click"), f.menuItem(QStringLiteral("FINATabelle1"))); });
    EXPECT_TRUE(gesehen);
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.read(9), QByteArray("\x08 1:02,34"));

    // A missing table: a note names it and how to provide it, and the editor opens
    // empty; cancelling creates nothing, saving creates the table.
    const QString fehlt = f.ctx().veranFolder() + QStringLiteral("FINA1000.50");
    for (const bool speichern : {false, true}) {
        msgs.shown.clear();
        bool leer = false;
        test::bedieneModal<TDMS_1000_Pkt>(
            [&](TDMS_1000_Pkt* d) {
                leer = d->Pkt_1000_Eintrag.FM50.text() == QStringLiteral(" 0:00,00");
                if (!speichern) {
                    test::klicke(d, "CancelBtn");
                    return;
                }
                QLineEdit* e = d->zeitfeld(QStringLiteral("FM50"));
                e->setFocus();
                QApplication::processEvents();
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("10234"));
                msgs.answer(mrJa);
                test::klicke(d, "SchalterOK");
            },
            [&] { f.befehl(QStringLiteral("FINATabelle2Click"), f.menuItem(QStringLiteral("FINATabelle2"))); });
        EXPECT_TRUE(leer) << speichern;
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("WorldAquatics-Tabelle, 50-m-Bahn"))) << speichern;
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("FINA1000.50"))) << speichern;
        EXPECT_EQ(QFile::exists(fehlt), speichern);
    }
    QFile neu(fehlt);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.size(), qint64(sizeof(Pkt_1000_Satz)));
    EXPECT_EQ(neu.read(9), QByteArray("\x08 1:02,34"));
}

TEST_F(Punktebefehle, MastersItemsOpenTheirTable) {
    TForm1& f = *form;
    RecordFile<Pkt_Alter_Satz>(mastersTabellenPfad(f.ctx(), true)).replaceAll({Pkt_Alter_Satz()});
    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("DMSMasters2Click")));
    QString titel;
    test::bedieneModal<QDialog>(
        [&](QDialog* d) {
            titel = d->windowTitle();
            d->accept();
        },
        [&] { f.befehl(QStringLiteral("DMSMasters2Click"), f.menuItem(QStringLiteral("DMSMasters2"))); });
    EXPECT_EQ(titel, QStringLiteral("Masters-Punktetabelle  (50-m-Bahn)"));
    // The 25 m table is missing: the standard file error names it.
    msgs.shown.clear();
    test::bedieneModal<QDialog>([&](QDialog* d) { d->accept(); },
                                [&] { f.befehl(QStringLiteral("DMSMasters2Click"), f.menuItem(QStringLiteral("DMSMasters1"))); });
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("MASTERS1000.25")));
}

TEST_F(Punktebefehle, TableFileItemsOpenTheirKindAndCheckTheLinksAfterwards) {
    TForm1& f = *form;
    std::vector<Pfadsatz> liste(5);
    for (Pfadsatz& p : liste) p.set(kNichtAusgewaehlt);
    f.meet().handicapPktDatei().replaceAll(liste);
    f.meet().enmZeitenDatei().replaceAll(liste);
    liste.resize(10, liste[1]);
    f.meet().rekFilesDatei().replaceAll(liste);
    liste[0].set(QStringLiteral(":\\VERAN\\SOMMER24\\Punktetabellen\\fehlt.csv"));
    f.meet().sonstigePktDatei().replaceAll(std::vector<Pfadsatz>(liste.begin(), liste.begin() + 5));
    // A blank title (a record of zero bytes is the file's damage).
    VeranstaltungTitSatz leer{};
    leer.Veranstaltungsname.set(QStringLiteral(" "));
    f.meet().titelDatei().replaceAll({leer});
    f.meet().wkTitelDatei().replaceAll({WkTitelSatz{}});

    const std::pair<const char*, const char*> faelle[] = {{"Handicap1Click", "Handicap1"},
                                                          {"Handicap1Click", "sonstige1"},
                                                          {"Handicap1Click", "ENMTabellen1"},
                                                          {"Rekorde1Click", "Rekorde1"}};
    QStringList titel;
    for (const auto& [befehl, item] : faelle) {
        ASSERT_TRUE(f.befehlVerfuegbar(QString::fromLatin1(befehl)));
        test::bedieneModal<QDialog>(
            [&](QDialog* d) {
                titel << d->windowTitle();
                d->reject();
            },
            [&] { f.befehl(QString::fromLatin1(befehl), f.menuItem(QString::fromLatin1(item))); });
    }
    EXPECT_EQ(titel, QStringList({QStringLiteral("handicapbezogene Punktetabellen"), QStringLiteral("sonstige Punktetabellen"),
                                  QStringLiteral("ENM - Pflichtzeiten"), QStringLiteral("Rekordzeiten")}));
    // The check after the dialog names the missing linked file.
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("sonstige Punkte-Datei   Nr. 1")));
}
