// A saved print plan runs through the main window's commands.
#include "druckplanbefehle.h"
#include "hauptfenster.h"
#include "meetbuilder.h"
#include "print/druckplanung.h"
#include "scriptedmessages.h"
#include "updatefrei.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace wellar;

namespace {

struct Planumgebung {
    Planumgebung() {
        opt.programmOrdner = b.ctx().programFolder;
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        f = std::make_unique<TForm1>(opt);
        f->meet().setFolder(b.meet().folder());
        DruckePlanenSatz plan = DruckePlanenSatz::leer(QStringLiteral("Abschnitt 1"));
        plan.SatzNr = 1;
        plan.EinzelAuftrag[2].Art = 7;                        // entry 3: protocol
        plan.EinzelAuftrag[2].Wert1 = 4;
        plan.EinzelAuftrag[6].Art = 10;                       // entry 7: records list
        plan.EinzelAuftrag[6].Text1.setPadded(QStringLiteral("Profil"));
        plan.EinzelAuftrag[8].Art = 99;                       // unknown: nothing runs
        b.meet().file<DruckePlanenSatz>(kDruckplanungDat).replaceAll({planVorlage(), plan});
        for (const char* h : {"Protokoll2Click", "ENMListe1Click"}) {
            const QString name = QString::fromLatin1(h);
            f->registriereBefehl(name, [this, name](QObject* sender) {
                const PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
                gerufen << name + QLatin1Char('/') + (sender ? sender->objectName() : QString()) + QLatin1Char('/') +
                               QString::number(p.Wert1) + QLatin1Char('/') + p.Text1.trimmed();
                if (fehlerIn == name) throw std::runtime_error("Schreibfehler");
            });
        }
    }
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    StartOptionen opt;
    std::unique_ptr<TForm1> f;
    QStringList gerufen;
    QString fehlerIn;
};

} // namespace

TEST(Druckplan, EntriesRunInOrderWithTheirValuesWhichAreClearedAfterwards) {
    Planumgebung u;
    fuehreDruckplanAus(*u.f, 1);
    EXPECT_EQ(u.gerufen, (QStringList{QStringLiteral("Protokoll2Click/Protokoll3/4/"),
                                      QStringLiteral("ENMListe1Click/Rekordliste1/0/Profil")}));
    const PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
    EXPECT_EQ(p.Wert1, 0);
    EXPECT_EQ(p.Text1, QString(70, QLatin1Char(' ')));
    ASSERT_FALSE(u.msgs.shown.empty());
    EXPECT_EQ(u.msgs.shown.back().text, QStringLiteral("Die Liste der Druckaufträge ist abgearbeitet."));
}

TEST(Druckplan, AnErrorInACommandEndsThePlanWithoutTheFinalNote) {
    Planumgebung u;
    u.fehlerIn = QStringLiteral("Protokoll2Click");
    fuehreDruckplanAus(*u.f, 1);
    EXPECT_EQ(u.gerufen.size(), 1);
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert1, 0);
    EXPECT_FALSE(u.msgs.anyContains(QStringLiteral("abgearbeitet")));

    // A plan beyond the file: the standard error, nothing runs.
    u.gerufen.clear();
    u.msgs.shown.clear();
    fuehreDruckplanAus(*u.f, 5);
    EXPECT_TRUE(u.gerufen.isEmpty());
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_EQ(u.msgs.shown[0].art, 'E');
}
