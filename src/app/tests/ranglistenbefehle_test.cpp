// The ranking runs of "Meldezeiten aus der Rangliste" and "Teilnehmer aus der Rangliste".
#include "updatefrei.h"
#include "hauptfenster.h"

#include "events/twkauswahldialog.h"
#include "heats/endlaufuebernahme.h"
#include "heats/tsortieren_me_pro.h"
#include "meetbuilder.h"
#include "rankings/tranglistendlg.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Ranglistenbefehle, EntryTimesFollowOnlyAnOkOfTheRanking) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    test::MeetBuilder b;
    const int konserve = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("u.ä."));
        k.jung.set(QStringLiteral("u.j."));
        k.Serientitel = true;
    });
    for (const char* a : {"1", "2"}) b.setCategory(b.addEvent({.alpha = a}), 1, konserve);
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("MeldezeitenausderRangliste1Click")));

    struct Fall {
        bool schreiber;     // the merge file writer installed
        bool ok;            // the ranking dialog left through OK
        bool wkAuswahl;     // the entry-time choice follows
    };
    const auto installiert = ranglistenSchreiber().mergeDatei;
    for (const Fall& fall : {Fall{false, false, false}, Fall{false, true, false}, Fall{true, true, true}}) {
        const QString was = QStringLiteral("Schreiber %1, OK %2").arg(fall.schreiber).arg(fall.ok);
        msgs.shown.clear();
        ranglistenSchreiber().mergeDatei = nullptr;
        if (fall.schreiber)
            ranglistenSchreiber().mergeDatei = [](const RanglistenDateiAuftrag& a) {
                QFile d(a.datei);
                return d.open(QIODevice::WriteOnly) && d.write("K3;\r\n") > 0 ? Dateiergebnis::Geschrieben
                                                                                : Dateiergebnis::Fehler;
            };
        bool gewaehlt = false;
        int sortierdialoge = 0;
        test::bedieneModal<QDialog>(
            [&](QDialog* d) {
                if (auto* r = qobject_cast<TRanglistenDlg*>(d)) {
                    EXPECT_EQ(r->windowTitle(), QStringLiteral("Meldezeiten aus der Rangliste")) << was.toStdString();
                    if (fall.ok) {
                        r->fuegeWertungEin(int16_t(konserve), true);
                        r->SchalterOK->click();
                    }
                    // Without the writer OK leaves the dialog open.
                    if (r->isVisible()) r->SchalterAbbruch->click();
                } else if (auto* w = qobject_cast<TWkAuswahlDialog*>(d)) {
                    gewaehlt = true;
                    w->reject();
                } else if (auto* s = qobject_cast<TSortieren_Me_Pro*>(d)) {
                    // The entry-list sort offered afterwards, cancelled here.
                    ++sortierdialoge;
                    s->reject();
                }
            },
            [&] { f.befehl(QStringLiteral("MeldezeitenausderRangliste1Click"), nullptr); });
        ranglistenSchreiber().mergeDatei = installiert;
        EXPECT_EQ(gewaehlt, fall.wkAuswahl) << was.toStdString();
        // Whatever the ranking's outcome the entry-list sort is offered ("Ja" by
        // default); its dialog cancelled, the start-list sort is not asked for.
        EXPECT_EQ(sortierdialoge, 1) << was.toStdString();
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("die Meldungsliste\n\nfür"))) << was.toStdString();
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("das Meldeergebnis"))) << was.toStdString();
        EXPECT_EQ(f.RanglisteViaSchalterOK, fall.wkAuswahl) << was.toStdString();
        EXPECT_EQ(msgs.anyContains(kNochNichtVerfuegbar), !fall.schreiber && fall.ok) << was.toStdString();
    }

    // The finalists' ranking is installed and ends false without a written file.
    ASSERT_TRUE(ranglisteFuerEndlauf());
    bool ergebnis = true;
    test::bedieneModal<TRanglistenDlg>(
        [&](TRanglistenDlg* r) {
            EXPECT_EQ(r->windowTitle(), QStringLiteral("Rangliste für Endlaufteilnehmer"));
            r->SchalterAbbruch->click();
        },
        [&] { ergebnis = ranglisteFuerEndlauf()(f.meet(), &f); });
    EXPECT_FALSE(ergebnis);
}
