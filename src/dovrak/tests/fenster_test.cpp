// The window and its dialogs offscreen: a whole run over a pseudo terminal, the
// conflict dialog, the options, the meet list, the Timy window and the event order
// options.
#include "dovrakmeet.h"
#include "pty.h"
#include "tform3.h"
#include "tform_config.h"
#include "tform_sameevhe.h"
#include "tform_sendeventorderoptions.h"
#include "thauptfo.h"
#include "ttimycontrollerform.h"

#include "dovrakordner.h"
#include "einstellungen.h"
#include "scriptedmessages.h"
#include "dialoghelfer.h"
#include "scaling.h"
#include "warten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;
using wellar::dovrak::test::PseudoTerminal;
using wellar::dovrak::test::warteBis;

namespace {

// Lines "event;heat;time lane 1;time lane 2" make a heat.
struct ZeilenProtokoll : Anlagenprotokoll {
    using Anlagenprotokoll::Anlagenprotokoll;
    QByteArray puffer;
    void empfange(const QByteArray& b) override {
        puffer += b;
        for (qsizetype n; (n = puffer.indexOf('\n')) >= 0;) {
            const QList<QByteArray> f = puffer.left(n).split(';');
            puffer.remove(0, n + 1);
            LaufzeitenSatz s;
            s.Wettkampf = uint8_t(f.value(0).toInt());
            s.Lauf = uint8_t(f.value(1).toInt());
            s.Runden = 1;
            s.Strecke = 200;
            s.BahnenBelegt = uint8_t(f.size() - 2);
            for (int i = 2; i < f.size(); ++i) {
                s.bahn(i - 1).Rundenzeit[0] = f[i].toUInt();
                s.bahn(i - 1).Kennung = f[i].toUInt() ? 1 : 0;
            }
            AssignPlaces(s);
            s_.laufannahme().StoreHeat(s, false);
        }
    }
    void pufferLeeren() override { puffer.clear(); }
};

struct FensterTest : ::testing::Test {
    void SetUp() override {
        setzeDovrakOrdner(dir.path());
        einstellungenCacheLeeren();
        logZuruecksetzen();
        setzeProtokollFabrik([](int, DovrakSteuerung& s) { return std::make_unique<ZeilenProtokoll>(s); });
    }
    void TearDown() override {
        setzeProtokollFabrik({});
        einstellungenCacheLeeren();
        logZuruecksetzen();
    }
    void einstellen(const std::function<void(TConfig&)>& f) {
        TConfig c;
        ReadSettings(c);
        c.Loaded = true;
        f(c);
        ASSERT_TRUE(WriteSettings(c));
    }
    QTemporaryDir dir;
    DovrakMeet t;
};

struct ErsteVeranstaltung : VeranstaltungsAuswahl {
    int waehle(const QList<VeranstaltungsEintrag>& l) override { return l.isEmpty() ? -1 : 0; }
};

} // namespace

TEST_F(FensterTest, RunOverPseudoTerminalStoresTwoHeatsAndExportsOne) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    QUdpSocket hoerer;
    ASSERT_TRUE(hoerer.bind(QHostAddress::LocalHost, 0));
    einstellen([&](TConfig& c) {
        c.Anlage = kOmegaAres21;
        c.MainProgramPath = t.b.dataFolder();
        c.ComPort = pty.slave();
        c.WebExportEnabled = true;
        c.NetworkingEnabled = true;
        c.Host = QStringLiteral("127.0.0.1");
        c.Port = hoerer.localPort();
    });
    Thauptfo f;
    QStringList hinweise;
    f.setzeHinweisAnzeige([&](const QString& text, char art) { hinweise << QString(QLatin1Char(art)) + QLatin1Char('|') + text; });
    ErsteVeranstaltung wahl;
    f.setzeVeranstaltungsAuswahl(&wahl);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZUV-Dovrak [keine Veranstaltung]"));

    f.openbtnClick();
    ASSERT_TRUE(f.steuerung().portOffen());
    EXPECT_EQ(f.steuerung().status(), 2);
    f.Veranstaltung1Click();
    ASSERT_EQ(f.steuerung().status(), 3);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZUV-Dovrak: Testmeeting"));

    // Split over two writes, two heats in the second.
    pty.schreibe("1;1;140000;13");
    warteBis([] { return false; }, 50);
    pty.schreibe("8000;0;139000\n1;2;141000;0\n");
    const QString meet = f.steuerung().meet();
    ASSERT_TRUE(warteBis([&] { return gespeicherteLaeufe(meet, 1).size() == 2; }));
    auto* wk = f.findChild<QComboBox*>(QStringLiteral("wkbox"));
    auto* lauf = f.findChild<QComboBox*>(QStringLiteral("laufbox"));
    ASSERT_TRUE(wk && lauf);
    EXPECT_EQ(wk->currentText(), QStringLiteral("001"));
    EXPECT_EQ(lauf->currentText(), QStringLiteral("02"));
    const auto* umgebung = f.findChild<QPlainTextEdit*>(QStringLiteral("umgebungmemo"));
    EXPECT_TRUE(umgebung->toPlainText().contains(QStringLiteral("Wk 7 , Lauf 01 empfangen.")));
    EXPECT_TRUE(umgebung->toPlainText().contains(QStringLiteral("Wk 7 , Lauf 02 empfangen.")));

    // Heat 1 shown: places in order, the lane without a time has no row.
    lauf->setCurrentIndex(0);
    f.zeigeLauf(1, 1);
    ASSERT_NE(f.zeitLabel(QStringLiteral("p1")), nullptr);
    EXPECT_EQ(f.zeitLabel(QStringLiteral("p1"))->text(), QStringLiteral("1."));
    EXPECT_EQ(f.zeitLabel(QStringLiteral("b1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(f.zeitLabel(QStringLiteral("b2"))->text(), QStringLiteral("4"));
    EXPECT_EQ(f.zeitLabel(QStringLiteral("b3"))->text(), QStringLiteral("1"));
    EXPECT_EQ(f.zeitLabel(QStringLiteral("e1"))->text(), QStringLiteral("2:18,00"));
    EXPECT_EQ(f.zeitLabel(QStringLiteral("b4")), nullptr);

    // The inline editor: 0,0,5,4,3,2 is 0:54,32, stored with overwrite.
    QLabel* e2 = f.zeitLabel(QStringLiteral("e2"));
    ASSERT_NE(e2, nullptr);
    f.BeginTimeEdit(e2);
    auto* ed = f.findChild<QLineEdit*>(QStringLiteral("e2_edit"));
    ASSERT_NE(ed, nullptr);
    ed->setText(QStringLiteral("005432"));
    emit ed->editingFinished();
    LaufzeitenSatz s;
    ASSERT_TRUE(ReadColRecord(meet, 1, 1, s));
    EXPECT_EQ(s.endzeit(4), 54320u);
    EXPECT_TRUE(umgebung->toPlainText().contains(QStringLiteral("*Wk 7 , Lauf 01 empfangen.")));

    // Manual export of the selected heat: message and the notice datagram.
    f.RefreshHeatLists(true);
    f.exportbtnClick();
    EXPECT_TRUE(hinweise.contains(QStringLiteral("I|Daten erfolgreich exportiert!")));
    ASSERT_TRUE(warteBis([&] { return hoerer.hasPendingDatagrams(); }));
    EXPECT_EQ(hoerer.receiveDatagram().data(), QByteArray("EXPORT#1#2"));

    f.openbtnClick();
    EXPECT_FALSE(f.steuerung().portOffen());
    EXPECT_EQ(f.steuerung().status(), 0);
}

// Escape in the conflict dialog is an answer: the heat waits, reception goes on and
// a race 0.7 s later is stored; the waiting heat is asked for again after it.
TEST_F(FensterTest, EscapeInTheConflictDialogKeepsTheConsoleReceiving) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    einstellen([&](TConfig& c) {
        c.Anlage = kOmegaAres21;
        c.MainProgramPath = t.b.dataFolder();
        c.ComPort = pty.slave();
    });
    Thauptfo f;
    f.setzeHinweisAnzeige([](const QString&, char) {});
    ErsteVeranstaltung wahl;
    f.setzeVeranstaltungsAuswahl(&wahl);
    f.show();
    f.openbtnClick();
    ASSERT_TRUE(f.steuerung().portOffen());
    f.Veranstaltung1Click();
    ASSERT_EQ(f.steuerung().status(), 3);
    const QString meet = f.steuerung().meet();

    int escapes = 0;
    bool haengt = false;
    f.konfliktDialog()->beimZeigen = [&](TForm_SameEvHe& d) {
        ++escapes;
        QTest::keyClick(&d, Qt::Key_Escape);
        // Should the dialog keep waiting after all, end it so the test reports instead of
        // hanging (before the waits below give up).
        QTimer::singleShot(wellar::test::kWartefristMs / 2, &d, [&d, &haengt] {
            if (!d.busy()) return;
            haengt = true;
            d.verwerfen->click();
            d.okBtn->click();
        });
    };
    pty.schreibe("1;1;140000\n");
    ASSERT_TRUE(warteBis([&] { return gespeicherteLaeufe(meet, 1).size() == 1; }));
    // A heat without numbers: the dialog asks for them and is left with Escape.
    pty.schreibe("0;0;141000\n");
    ASSERT_TRUE(warteBis([&] { return escapes == 1 && !f.konfliktDialog()->busy(); }));
    EXPECT_FALSE(f.konfliktDialog()->isVisible());
    EXPECT_EQ(f.steuerung().laufannahme().wartend(), 1u);
    warteBis([] { return false; }, 700);
    pty.schreibe("1;2;142000\n");
    ASSERT_TRUE(warteBis([&] { return gespeicherteLaeufe(meet, 1).size() == 2; }));
    EXPECT_FALSE(haengt);
    LaufzeitenSatz s;
    ASSERT_TRUE(ReadColRecord(meet, 1, 1, s));
    EXPECT_EQ(s.endzeit(1), 140000u);
    ASSERT_TRUE(ReadColRecord(meet, 1, 2, s));
    EXPECT_EQ(s.endzeit(1), 142000u);
    // The waiting heat was asked for again and waits once more.
    ASSERT_TRUE(warteBis([&] { return escapes == 2 && !f.konfliktDialog()->busy(); }));
    EXPECT_EQ(f.steuerung().laufannahme().wartend(), 1u);
    f.openbtnClick();
}

TEST_F(FensterTest, ConflictDialogAnswersAndIsSingleUse) {
    TForm_SameEvHe d;
    LaufzeitenSatz s;
    s.Wettkampf = 3;
    s.Lauf = 2;
    EXPECT_TRUE(TForm_SameEvHe::labelText(1, 0, 0).startsWith(QStringLiteral("Ein Datensatz mit Wettkampfnummer 0 und Laufnummer 0 wurde empfangen!Geben sie")));
    EXPECT_TRUE(TForm_SameEvHe::labelText(0, 3, 2).contains(QStringLiteral("nicht die Wettkmapfbezeichnung")));
    bool kopieren = false;
    int verschachtelt = -1;
    d.beimZeigen = [&](TForm_SameEvHe& f) {
        EXPECT_TRUE(f.andere->isVisible() == false || !f.andere->isChecked());
        LaufzeitenSatz z;
        bool k = false;
        verschachtelt = f.AskHeatNumbers(1, k, z) ? 1 : 0;  // busy: refused at once
        f.andere->click();
        f.wkbox->setText(QStringLiteral("4"));
        f.laufbox->setText(QStringLiteral("1"));
        f.okBtn->click();
    };
    ASSERT_TRUE(d.AskHeatNumbers(2, kopieren, s));
    EXPECT_EQ(verschachtelt, 0);
    EXPECT_EQ(int(s.Wettkampf), 4);
    EXPECT_EQ(int(s.Lauf), 1);
    // "Verwerfen" gives 0/0.
    d.beimZeigen = [](TForm_SameEvHe& f) {
        f.verwerfen->click();
        f.okBtn->click();
    };
    ASSERT_TRUE(d.AskHeatNumbers(2, kopieren, s));
    EXPECT_EQ(int(s.Wettkampf), 0);
    EXPECT_EQ(int(s.Lauf), 0);
    // Mode 0 offers copying; numbers above 255 cannot be typed.
    s.Wettkampf = 1;
    s.Lauf = 1;
    d.beimZeigen = [](TForm_SameEvHe& f) {
        EXPECT_TRUE(f.copyBox->isVisible());
        EXPECT_TRUE(f.wkbox->isEnabled());
        f.wkbox->setText(QString());
        QTest::keyClicks(f.wkbox, QStringLiteral("300"));
        EXPECT_NE(f.wkbox->text(), QStringLiteral("300"));
        f.wkbox->setText(QStringLiteral("2"));
        f.copyBox->setChecked(true);
        f.okBtn->click();
    };
    ASSERT_TRUE(d.AskHeatNumbers(0, kopieren, s));
    EXPECT_TRUE(kopieren);
    EXPECT_EQ(int(s.Wettkampf), 2);
}

TEST_F(FensterTest, OptionsMapControlsAndLockPortControlsWhileConnected) {
    TConfig c;
    ReadSettings(c);
    c.MessageReceive = QStringLiteral("MELDE;BUERO");
    c.FileAccess = true;
    c.ExportWrite = true;
    c.BahnFuerKanal[3] = 5;
    TForm_Config d;
    d.lade(c, false);
    EXPECT_FALSE(d.comportbox->isEnabled());
    EXPECT_FALSE(d.zuvWaehlen->isEnabled());
    EXPECT_FALSE(d.timyKanal[0]->isEnabled());
    EXPECT_TRUE(d.trunclog->isEnabled());
    EXPECT_EQ(d.expmessagebox->count(), 2);
    EXPECT_EQ(d.timyKanal[3]->currentText(), QStringLiteral("5"));
    EXPECT_EQ(d.timyKanal[0]->currentText(), QStringLiteral("START"));
    d.manmessagebox->addItem(QStringLiteral("Sprecher"));
    d.manmessagebox->addItem(QStringLiteral("kampfgericht"));
    // File access off and on again: "Daten direkt speichern" comes back, and OK keeps it.
    d.zuvFileAccess->setChecked(false);
    EXPECT_TRUE(d.importdatei->isChecked());
    d.zuvFileAccess->setChecked(true);
    EXPECT_TRUE(d.direkt->isChecked());
    {
        TConfig wieder = c;
        d.uebernimm(wieder);
        EXPECT_TRUE(wieder.FileAccess);
        EXPECT_TRUE(wieder.ExportWrite);
    }
    d.zuvFileAccess->setChecked(false);
    EXPECT_FALSE(d.exportgroup->isEnabled());
    d.webexport->setChecked(false);
    d.server[1][0]->setText(QStringLiteral("db2.example"));
    d.timyKanal[4]->setCurrentIndex(0);
    TConfig neu = c;
    d.uebernimm(neu);
    EXPECT_EQ(neu.ButtonMessageReceive, QStringLiteral("SPRECHER;KAMPFGERICHT"));
    EXPECT_FALSE(neu.FileAccess);
    EXPECT_FALSE(neu.ExportWrite);
    EXPECT_FALSE(neu.WebExportEnabled);
    EXPECT_EQ(neu.WebExportServer[1].Server, QStringLiteral("db2.example"));
    EXPECT_EQ(neu.BahnFuerKanal[4], 0);

    // "&Abbrechen" leaves the record as it was.
    TConfig vorher = c;
    QTimer::singleShot(0, &d, [&] { d.abbrechenBtn->click(); });
    EXPECT_FALSE(d.EditSettings(c, true));
    EXPECT_EQ(c.MessageReceive, vorher.MessageReceive);

    // The main folder must hold VERAN; the Tromsel folder Send.exe.
    wellar::test::ScriptedMessages meldungen;
    QTemporaryDir ohne, mit;
    QDir(mit.path()).mkdir(QStringLiteral("veran"));
    QStringList wahl{ohne.path(), mit.path()};
    d.ordnerWahl = [&](const QString&) { return wahl.isEmpty() ? QString() : wahl.takeFirst(); };
    qputenv("WELLAR_HOME", dir.path().toUtf8());
    d.zuvOrdner->clear();
    d.zuvOrdnerWaehlen();
    EXPECT_TRUE(d.zuvOrdner->text().isEmpty());
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Kann \"VERAN\" nicht finden!")));
    d.zuvOrdnerWaehlen();
    EXPECT_EQ(d.zuvOrdner->text(), mit.path());
    QFile(mit.path() + QStringLiteral("/send.EXE")).open(QIODevice::WriteOnly);
    wahl = QStringList{ohne.path(), mit.path()};
    d.tromselOrdnerWaehlen();
    EXPECT_EQ(d.tromselOrdner->text(), mit.path());
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Kann \"Send.exe\" nicht finden!")));
    // Wellar's last data folder is proposed.
    QFile lp(dir.path() + QStringLiteral("/LastPath.dat"));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    lp.write(mit.path().toUtf8() + "\r\n");
    lp.close();
    d.zuvOrdner->clear();
    meldungen.answer(mrJa);
    d.zuvOrdnerWaehlen();
    EXPECT_EQ(d.zuvOrdner->text(), mit.path());
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Der folgende Ordner wurde als ZUV-Ordner identifiziert:")));
    qunsetenv("WELLAR_HOME");
}

// Einstellungen.ini keeps 255 characters of the port and of each list of recipients:
// the port box takes no more and says so for each key beyond; a recipient that no
// longer fits is refused with a message, never cut away on OK.
TEST_F(FensterTest, APortOrRecipientsBeyondWhatTheSettingsKeepAreRefused) {
    wellar::test::ScriptedMessages meldungen;
    TConfig c;
    ReadSettings(c);
    TForm_Config d;
    d.lade(c, true);
    d.show();
    d.comportbox->setFocus();
    d.comportbox->lineEdit()->selectAll();
    const QString port = QStringLiteral("/dev/serial/by-id/") + QString(240, u'x');
    QTest::keyClicks(d.comportbox, port);
    EXPECT_EQ(d.comportbox->currentText(), port.left(255));
    ASSERT_EQ(meldungen.shown.size(), 3u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Dieses Feld nimmt höchstens 255 Zeichen auf !"));

    meldungen.shown.clear();
    QPushButton* dazu = nullptr;
    for (QPushButton* k : d.manmessagebox->parentWidget()->findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("Hinzufügen")) dazu = k;
    ASSERT_NE(dazu, nullptr);
    QString name = QString(200, u'a');
    d.eingabe = [&](const QString&, QString& t) {
        t = name;
        return true;
    };
    dazu->click();
    name = QString(60, u'b');
    dazu->click();
    EXPECT_EQ(d.manmessagebox->count(), 1);
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Die Empfänger nehmen zusammen höchstens 255 Zeichen auf !"));
    TConfig neu = c;
    d.uebernimm(neu);
    EXPECT_EQ(neu.ComPort, port.left(255));
    EXPECT_EQ(neu.ButtonMessageReceive, QString(200, u'A'));
}

TEST_F(FensterTest, MeetListSortsByClickedColumn) {
    TForm3 d;
    QList<VeranstaltungsEintrag> l;
    const auto e = [](const char* n, const char* datum, QDate erster, const char* ordner) {
        VeranstaltungsEintrag v;
        v.name = QString::fromUtf8(n);
        v.datum = QString::fromLatin1(datum);
        v.erster = erster;
        v.ordner = QString::fromLatin1(ordner);
        v.pfad = QStringLiteral("/x/") + v.ordner;
        return v;
    };
    l << e("Cup", "01.03.2024", QDate(2024, 3, 1), "CUP") << e("Abend", "05.05.2024 - 06.05.2024", QDate(2024, 5, 5), "ABEND")
      << e("Bezirk", "01.01.2023", QDate(2023, 1, 1), "BEZ");
    d.fuelle(l);
    EXPECT_EQ(d.liste->topLevelItem(0)->text(0), QStringLiteral("Abend"));
    EXPECT_EQ(d.eintragDerZeile(0), 1);
    d.spalteGeklickt(1);  // "Datum" again: ascending
    EXPECT_EQ(d.liste->topLevelItem(0)->text(0), QStringLiteral("Bezirk"));
    d.spalteGeklickt(0);  // a new column keeps the direction
    EXPECT_EQ(d.liste->topLevelItem(0)->text(0), QStringLiteral("Abend"));
    EXPECT_EQ(d.liste->topLevelItem(0)->text(2), QStringLiteral("ABEND"));
}

TEST_F(FensterTest, TimyWindowShowsRelayLapsAndFollowsTheCollector) {
    TTimyTimeCollector c;
    std::array<int32_t, 9> karte{0, 1, 2, 5, 4, 3, 6, 7, 8};
    c.SetChannelMap(karte);
    TTimyControllerForm f(c, t.meet());
    f.cbWettkampf->setCurrentIndex(t.wkStaffel - 1);
    f.wettkampfGewaehlt();
    // 4 members, 1 split each: 8 laps of 25 m over 200 m.
    ASSERT_EQ(f.grdZeiten->columnCount(), 8);
    EXPECT_EQ(f.grdZeiten->horizontalHeaderItem(0)->text(), QStringLiteral("25 m"));
    EXPECT_EQ(f.grdZeiten->horizontalHeaderItem(7)->text(), QStringLiteral("200 m"));
    EXPECT_EQ(c.wettkampf, t.wkStaffel);
    // Escape hides the window; the next start impulse brings it back.
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    ASSERT_FALSE(f.isVisible());
    c.StartHeat(6, t.wkEinzel, 12, 2);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.labStaus->text(), QStringLiteral("START"));
    EXPECT_EQ(f.labRace->text(), QStringLiteral("#0012"));
    EXPECT_EQ(f.cbWettkampf->currentIndex(), t.wkEinzel - 1);
    EXPECT_EQ(f.grdZeiten->verticalHeaderItem(3)->text(), QStringLiteral("Bahn 4"));
    c.AddChannelTime(4, 31450);  // channel 4 is lane 4
    ASSERT_NE(f.grdZeiten->item(3, 0), nullptr);
    EXPECT_EQ(f.grdZeiten->item(3, 0)->text(), QStringLiteral("0:31,45"));
    c.FinishHeat();
    EXPECT_EQ(f.labStaus->text(), QStringLiteral("RESET"));
}

TEST_F(FensterTest, EventOrderOptionsLockNumbersForNonNumericLabels) {
    TForm_SendEventOrderOptions d;
    WkFolgeOptionen o = wkFolgeVorschlag(t.meet(), {}, {QStringLiteral("A"), QStringLiteral("B")});
    d.lade(o);
    EXPECT_TRUE(d.nummernGruppe->isEnabled());
    EXPECT_TRUE(d.wettkampfnummer->isChecked());
    EXPECT_FALSE(d.rekordDatei->isEnabled());
    EXPECT_EQ(d.speicherPosition->count(), 8);
    EXPECT_EQ(d.speicherPosition->currentText(), QStringLiteral("1: A"));
    d.laufendeNummer->setChecked(true);
    d.speicherPosition->setCurrentIndex(2);
    d.uebernimm(o);
    EXPECT_FALSE(o.wettkampfnummer);
    EXPECT_EQ(o.speicherPosition, 3);
    QTimer::singleShot(0, &d, [&] { d.reject(); });
    EXPECT_FALSE(d.frage(o));
}

TEST_F(FensterTest, HelpMenuOpensDovraksPageOfTheProgramFolder) {
    QTemporaryDir programm;
    ASSERT_TRUE(QDir().mkpath(programm.filePath(QStringLiteral("Hilfe"))));
    QFile seite(programm.filePath(QStringLiteral("Hilfe/Dovrak.htm")));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    const QString vorher = ui::programmordner();
    ui::setProgrammordner(programm.path());
    QStringList geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u.toLocalFile();
        return true;
    });
    {
        Thauptfo f;
        auto* hilfe = f.findChild<QAction*>(QStringLiteral("Hilfe1"));
        ASSERT_NE(hilfe, nullptr);
        EXPECT_EQ(hilfe->shortcut(), QKeySequence(Qt::Key_F1));
        hilfe->trigger();
    }
    setzeUrlOeffner({});
    ui::setProgrammordner(vorher);
    EXPECT_EQ(geoeffnet, QStringList{QFileInfo(seite).absoluteFilePath()});
}
