// The automatic DOLPHIN mode: the watch counts *.do4 files and takes over the
// race Times.TXT names last when they grew; the data-set choice of ProTime.
#include "uebernahmemeet.h"

#include "timing/tauswahlprotimedaten.h"
#include "timing/tautomatischeendzeit.h"
#include "timing/tfehlerautozeit.h"

#include "platform/dateiruhe.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace wellar;
using namespace wellar::test;

namespace {

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Rennen1.do4 and its Times.TXT (event 1, heat 1, lane 1 in 1:05,30) in `ordner`, and
// the DOLPHIN watch over it started.
struct DolphinWache {
    TFehlerAutoZeit fehler;
    std::unique_ptr<TautomatischeEndzeit> d;
    DolphinWache(Uebernahmemeet& t, const QTemporaryDir& ordner) {
        schreibe(ordner.filePath(QStringLiteral("Rennen1.do4")), "x");
        schreibe(ordner.filePath(QStringLiteral("times.txt")), "Event: 1\r\nHeat: 1\r\n1\r\nSplit # 1  01:05.30  --:--.--\r\n");
        t.gedaechtnis.LetzteAnlage = 5;  // " Colorado DOLPHIN   (Vers. 4)"
        t.gedaechtnis.Importordner = ordner.path() + QLatin1Char('/');
        d = std::make_unique<TautomatischeEndzeit>(t.meet(), t.gedaechtnis, fehler);
        d->Scalieren();
        d->show();
        d->CheckAutomatisch->click();
        klicke(d.get(), "SchalterStart");
    }
};

} // namespace

TEST(Automatik, RacesAreTakenWhenDo4FilesGrow) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    QTemporaryDir ordner;
    for (int i = 1; i <= 5; ++i) schreibe(ordner.filePath(QStringLiteral("Rennen%1.DO4").arg(i)), "x");
    schreibe(ordner.filePath(QStringLiteral("times.txt")),
             "Event: 3\r\nHeat: 1\r\nEvent: 1\r\nHeat: 1\r\n1\r\nSplit # 1  01:05.30  --:--.--\r\n");
    t.gedaechtnis.LetzteAnlage = 5;  // " Colorado DOLPHIN   (Vers. 4)"
    t.gedaechtnis.Importordner = ordner.path() + QLatin1Char('/');
    TFehlerAutoZeit fehler;
    TautomatischeEndzeit d(t.meet(), t.gedaechtnis, fehler);
    d.Scalieren();
    d.show();
    ASSERT_EQ(d.ComboAnlage->currentText(), anlage::Dolphin4);
    ASSERT_TRUE(d.CheckAutomatisch->isVisibleTo(&d));
    d.CheckAutomatisch->click();
    EXPECT_FALSE(d.SchalterOK->isVisibleTo(&d));
    EXPECT_TRUE(d.SchalterStart->isVisibleTo(&d));
    EXPECT_EQ(d.GruppeWKAuswahl->title(), QStringLiteral(" bei Doppelbahnbelegung "));
    klicke(&d, "SchalterStart");
    EXPECT_TRUE(d.Timer1->isActive());
    EXPECT_EQ(d.DateiZeit, 5);
    EXPECT_FALSE(d.GruppeQuelle->isEnabled());

    // Five files and no new one: nothing is read.
    d.Timer1Timer();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_TRUE(d.Timer1->isActive());

    // A sixth: the last event and heat of Times.TXT are taken over, without a closing note.
    schreibe(ordner.filePath(QStringLiteral("Rennen6.do4")), "x");
    d.Timer1Timer();
    EXPECT_EQ(d.DateiZeit, 6);
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(d.AuswahlWK->currentIndex(), t.wkEinzel - 1);
    EXPECT_TRUE(msgs.shown.empty());

    // Event 40 of a meet with three.
    schreibe(ordner.filePath(QStringLiteral("times.txt")), "EVENT: 40\r\nHEAT: 1\r\n");
    schreibe(ordner.filePath(QStringLiteral("Rennen7.do4")), "x");
    d.Timer1Timer();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die lfd. Wettkampf-Nr. 40\n\nist zu hoch !"));

    // No heat line.
    schreibe(ordner.filePath(QStringLiteral("times.txt")), "Event: 1\r\n");
    schreibe(ordner.filePath(QStringLiteral("Rennen8.do4")), "x");
    d.Timer1Timer();
    EXPECT_EQ(msgs.shown.back().text,
              QStringLiteral("Wettkampf-Nr. und/oder Lauf-Nr.\n\nkonnte nicht interpretiert werden !"));
    d.reject();
    EXPECT_FALSE(d.Timer1->isActive());
}

// Two races finished while a message held the watch: Times.TXT names only the last, which
// is taken; the earlier race is named as not taken instead of being passed over in silence.
TEST(Automatik, SeveralNewRacesInOneTickAreNamed) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    QTemporaryDir ordner;
    DolphinWache w(t, ordner);
    TautomatischeEndzeit& d = *w.d;
    schreibe(ordner.filePath(QStringLiteral("Rennen2.do4")), "x");
    schreibe(ordner.filePath(QStringLiteral("Rennen3.do4")), "x");
    d.Timer1Timer();
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,30"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Seit der letzten Abfrage sind 2 Rennen-Dateien")));
    EXPECT_TRUE(d.Timer1->isActive());
    d.reject();
}

// The target event's heat file cut inside its last heat: its error once, nothing taken,
// and the race is read again at the next tick, once the file is whole. Counted down, the
// race went in from a file that could not be trusted.
TEST(Automatik, ARefusedHeatFileIsReadAgainAtTheNextTick) {
    Uebernahmemeet t;
    ScriptedMessages msgs;
    QTemporaryDir ordner;
    DolphinWache w(t, ordner);
    TautomatischeEndzeit& d = *w.d;
    ASSERT_EQ(d.DateiZeit, 1);

    QFile erg(t.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, t.wkEinzel).diskPath());
    ASSERT_TRUE(erg.open(QIODevice::ReadOnly));
    const QByteArray ganz = erg.readAll();
    erg.close();
    ASSERT_TRUE(erg.resize(ganz.size() - qint64(sizeof(IndexSatz))));
    schreibe(ordner.filePath(QStringLiteral("Rennen2.do4")), "x");
    for (int tick = 0; tick < 2; ++tick) {
        d.Timer1Timer();
        EXPECT_EQ(d.DateiZeit, 1);
        EXPECT_TRUE(d.Timer1->isActive());
    }
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Meldeerg.001"))) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 0:00,00"));

    schreibe(erg.fileName(), ganz);
    d.Timer1Timer();
    EXPECT_EQ(d.DateiZeit, 2);
    EXPECT_EQ(t.meldung(t.wkEinzel, t.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(msgs.shown.size(), 1u);
    d.reject();
}

TEST(Automatik, FileAtRest) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Times.TXT"));
    EXPECT_FALSE(WarteAufRuhendeDatei(pfad, 100, 300));
    schreibe(pfad, "Event: 1\r\n");
    // A still file is still after the quiet time, however slow the machine (the longest
    // wait far beyond it).
    EXPECT_TRUE(WarteAufRuhendeDatei(pfad, 100, 30000));
    // A file that keeps growing is given up after the longest wait.
    std::atomic<bool> halt{false};
    std::thread schreiber([&] {
        QFile f(pfad);
        f.open(QIODevice::Append);
        while (!halt) {
            f.write("x");
            f.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(WarteAufRuhendeDatei(pfad, 200, 500));
    // Given up after the longest wait (a wait without end would not return at all):
    // ten times it is far more than a loaded machine adds.
    EXPECT_LT(uhr.elapsed(), 5000);
    halt = true;
    schreiber.join();
}

TEST(Automatik, ProTimeChoiceDialog) {
    TAuswahlProTimeDaten d;
    d.FormActivate({QStringLiteral("  1-  1  00:31.45"), QStringLiteral("  1-  5  01:20.00")},
                   QStringLiteral("für den einzulesenden WK 1 Lauf 2 aus:"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("für den einzulesenden WK 1 Lauf 2 aus:"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.gewaehlt(), -1);
    d.ListBox1->setCurrentRow(1);
    d.ListBox1Click();
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.gewaehlt(), 1);
}
