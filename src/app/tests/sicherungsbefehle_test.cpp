// The backup commands of the main window and its backup steps.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "events/umnummerierung.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "sicherung.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

class Sicherungsbefehle : public ::testing::Test {
protected:
    Sicherungsbefehle() {
        opt.programmOrdner = home.path() + QStringLiteral("/wellar");
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
    }
    QTemporaryDir home;
    StartOptionen opt;
    test::ScriptedMessages msgs;
};

// Closes the next modal dialog (looking for it for up to five seconds) and reports
// its name.
void schliesseNaechstenDialog(QString& name) {
    auto* uhr = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, [uhr, versuche, &name] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) {
            name = w->objectName();
            w->close();
        }
        if (w || ++*versuche > 500) uhr->deleteLater();
    });
    uhr->start(10);
}

TEST_F(Sicherungsbefehle, DieVierBefehleSindDaUndOeffnenIhreDialoge) {
    TForm1 f(opt);
    f.haken().alteSicherungenAnbieten = {};
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    const std::pair<const char*, const char*> befehle[] = {
        {"DatensicherungErstellen1Click", "TDatensicherung"},
        {"DatensicherungZurueck1Click", "TDatenRetour"},
        {"DatensicherungLoeschen1Click", "TDatensicherung_loeschen"},
        {"ZipDateientpacken1Click", "TZip_entpackenDlg"},
    };
    for (const auto& [befehl, dialog] : befehle) {
        EXPECT_TRUE(f.befehlVerfuegbar(QString::fromLatin1(befehl))) << befehl;
        QString gezeigt;
        schliesseNaechstenDialog(gezeigt);
        f.befehl(QString::fromLatin1(befehl), nullptr);
        EXPECT_EQ(gezeigt, QString::fromLatin1(dialog)) << befehl;
    }
    EXPECT_TRUE(f.menuItem(QStringLiteral("DatensicherungErstellen1"))->isEnabled());
}

TEST_F(Sicherungsbefehle, UmnummerierenSichertVorherMitUnterordnern) {
    TForm1 f(opt);
    test::MeetBuilder b;
    b.addEvent({});
    QDir().mkpath(b.meetFolder() + QStringLiteral("Export"));
    QFile(b.meetFolder() + QStringLiteral("Export/liste.txt")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(haengeWettkampfAn(b.meet(), WkTitelSatz{}));
    const QString slot = tempSicherungsPfad(b.ctx(), QStringLiteral("TESTMEET"), 1);
    ASSERT_TRUE(QFileInfo::exists(slot));
    QList<zip::Eintrag> e;
    ASSERT_TRUE(zip::listeEintraege(slot, e));
    bool export_ = false;
    for (const auto& x : e) export_ = export_ || x.name == QStringLiteral("Export/liste.txt");
    EXPECT_TRUE(export_);
    EXPECT_TRUE(f.LabelDatenpruefung->isHidden());
}

} // namespace
