// The correction dialog keeps what the entry holds: OK with no change writes the
// stored times of every status, the record codes a record list gave, and the status
// shown chosen again changes nothing. The record marks typed are checked as they are
// left. Driven with real key and mouse events.
#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"
#include "testsupport/widgettest.h"

#include "recordfile.h"
#include "zeiten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

const QString kDisquHinweis = QStringLiteral("Diese Meldung war disqualifiziert.");
const QString kRekordLeer = QStringLiteral("Das Feld \"Rekord\" darf nicht leer sein,\n\nwenn \"weitere Rekorde\" eingetragen sind !");
const QString kRekordStLeer =
    QStringLiteral("Das Feld \"Rekord des Startschwimmers\" darf nicht leer sein,\n\nwenn \"weitere Rekorde\" eingetragen sind !");

// One entry of an event with two splits (or of a relay of four), opened in the
// correction dialog from the entry side or from the results side.
struct Fall {
    MeetBuilder b;
    int wk = 0, nr = 0;
    std::unique_ptr<Korrekturvorgang> v;

    explicit Fall(bool freiwasser = false, int staffel = 0, char geschlecht = 'W') {
        b.freiwasser(freiwasser);
        const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int person = staffel > 0 ? b.addSwimmer(nord, "SV Nord 1", "", "", 'S')
                                       : b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
        wk = b.addEvent({.geschlecht = geschlecht, .staffelteilnehmer = staffel, .zwischenzeiten = staffel ? 0 : 2});
        b.changeEvent(wk, [](WkTitelSatz& w) {
            w.minimalZeit.set(QStringLiteral(" 0:10,00"));
            w.maximalZeit.set(QStringLiteral("59:59,98"));
        });
        // The entry time in the stored form of the meet (hour letter in open water).
        nr = b.addEntry(wk, person, freiwasser ? QStringLiteral("@0105,30") : QStringLiteral(" 1:05,30"));
    }

    // Shows the dialog, runs `tue` on it once it is shown and returns whether it ended with OK.
    bool zeige(bool stamm, const std::function<void(TKorrekturMeldung&)>& tue) {
        v = std::make_unique<Korrekturvorgang>(b.meet());
        EXPECT_TRUE(bereiteKorrekturVor(b.meet(), HubModus::Korrektur,
                                        QStringLiteral("x\tx\tx\t   1\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr),
                                        *v));
        KorrekturRahmen r;
        r.arbeitsname = v->sperre.name();
        r.datenstammpflege = stamm;
        r.anzahlStaffelschwimmer = b.meet().puffer().wk.Staffelteilnehmer;
        b.meet().ctx().Datenstammpflege = stamm;
        TKorrekturMeldung k(b.meet());
        k.Scalieren();
        bool gelaufen = false;
        QTimer::singleShot(0, &k, [&] {
            tue(k);
            gelaufen = true;
            if (k.isVisible()) k.done(QDialog::Rejected);
        });
        const bool ok = k.zeige(r, QStringLiteral("Korrektur der Meldung    ( WK 1  Lauf 1  Bahn 1 )"));
        EXPECT_TRUE(gelaufen);
        b.meet().ctx().Datenstammpflege = false;
        return ok;
    }
    Korrektursatz oad() const { return RecordFile<Korrektursatz>(v->sperre.pfad(QStringLiteral("OAD"))).read(0); }
};

void klickeOK(TKorrekturMeldung& k) {
    QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
}

} // namespace

// Every status, as it was stored (by the heat overview, an import, a timing system):
// opened from either side and closed with OK at once, the entry keeps its final time,
// its splits and its record marks. A stopped swimmer's time stands for her place in the
// stopped field; a disqualified swimmer's time for what she swam.
TEST(KorrekturBestand, OKWithNoChangeKeepsTheStoredTimesOfEveryStatus) {
    struct Zeile {
        char status;
        bool freiwasser;
        QString endzeit;
    };
    const Zeile zeilen[] = {
        {'B', true, QStringLiteral("A2345,67")}, {'U', true, QStringLiteral("A2345,67")},
        {'D', false, QStringLiteral(" 1:04,10")}, {'F', false, QStringLiteral(" 1:04,10")},
        {'N', false, QStringLiteral(" 1:04,10")}, {'A', false, QStringLiteral(" 1:04,10")},
        {'D', true, QStringLiteral("A2345,67")},
    };
    for (const Zeile& z : zeilen) {
        for (const bool stamm : {true, false}) {
            SCOPED_TRACE(std::string(1, z.status) + (z.freiwasser ? " open water" : " pool") + (stamm ? " entry side" : " results side"));
            ScriptedMessages msgs;
            Fall f(z.freiwasser);
            const QString split = z.freiwasser ? QStringLiteral(" 0:00,00") : QStringLiteral(" 0:30,00");
            f.b.setResult(f.wk, f.nr, z.status, z.endzeit, {split});
            f.b.changeEntry(f.wk, f.nr, [](Meldesatz& m) {
                m.ZE = 3;
                m.Rekord.set(QStringLiteral("DR  "));
            });
            EXPECT_TRUE(f.zeige(stamm, klickeOK));
            const Korrektursatz s = f.oad();
            EXPECT_EQ(char(s.Status), z.status);
            EXPECT_EQ(s.Endzeit.text(), z.endzeit);
            EXPECT_EQ(s.ZZeit[0].text(), split);
            EXPECT_EQ(int(s.ZE), 3);
            EXPECT_EQ(s.Rekord.text(), QStringLiteral("DR  "));
            for (const auto& m : msgs.shown) EXPECT_NE(m.art, 'E') << m.text.toStdString();
        }
    }
}

// A record list's own code is any text of up to five characters: what the sort stored
// ("1", "*") is saved unchanged, with no message; a mark typed without a letter is
// still refused.
TEST(KorrekturBestand, AStoredRecordCodeIsSavedUnchanged) {
    for (const QString& code : {QStringLiteral("1"), QStringLiteral("*")}) {
        SCOPED_TRACE(code.toStdString());
        ScriptedMessages msgs;
        Fall f;
        f.b.setResult(f.wk, f.nr, 'A', QStringLiteral(" 1:04,10"), {QStringLiteral(" 0:30,00")});
        f.b.changeEntry(f.wk, f.nr, [&](Meldesatz& m) {
            m.Rekord.set((code + QStringLiteral("    ")).left(4));
            m.weitereRekorde.set(code + QStringLiteral(" *"));
        });
        EXPECT_TRUE(f.zeige(true, klickeOK));
        EXPECT_EQ(f.oad().Rekord.text(), (code + QStringLiteral("    ")).left(4));
        EXPECT_EQ(f.oad().weitereRekorde.text(), code + QStringLiteral(" *"));
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    }
    ScriptedMessages msgs;
    Fall f;
    f.b.setResult(f.wk, f.nr, 'A', QStringLiteral(" 1:04,10"));
    EXPECT_FALSE(f.zeige(true, [](TKorrekturMeldung& k) {
        k.Rekord->setFocus();
        QTest::keyClicks(k.Rekord, QStringLiteral("12"));
        klickeOK(k);
    }));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("ist kein Rekordvermerk")));
}

// The status shown chosen again in the list (by keyboard) asks nothing and keeps the
// disqualification text; a real change still asks.
TEST(KorrekturBestand, TheStatusShownChosenAgainChangesNothing) {
    ScriptedMessages msgs;
    Fall f;
    f.b.setResult(f.wk, f.nr, 'D', QStringLiteral(" 0:00,00"));
    const QString text = QStringLiteral("Wende nicht regelgerecht");
    EXPECT_TRUE(f.zeige(true, [&](TKorrekturMeldung& k) {
        k.ESondertext->setPlainText(text);
        ASSERT_EQ(k.ComboStatus->currentIndex(), ksDisqualifiziert);
        k.ComboStatus->setFocus();
        // Open the list and take the item it shows.
        QTest::keyClick(k.ComboStatus, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(k.ComboStatus->view(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(msgs.anyContains(kDisquHinweis));
        EXPECT_EQ(k.ESondertext->toPlainText(), text);
        klickeOK(k);
    }));
    EXPECT_EQ(f.oad().Text.Zeile[0].text(), text);
    EXPECT_FALSE(msgs.anyContains(kDisquHinweis));
}

// "weitere Rekorde" without "Rekord": refused as the final-time group is left (Enter,
// Tab) and on OK, with the message of the empty field; the start swimmer's alike.
TEST(KorrekturBestand, FurtherRecordsWithoutARecordAreRefused) {
    struct Weg {
        const char* name;
        bool startschwimmer;
        std::function<void(TKorrekturMeldung&, QLineEdit*)> verlasse;
    };
    const Weg wege[] = {
        {"Enter", false, [](TKorrekturMeldung&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"Tab", false, [](TKorrekturMeldung&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"OK", false, [](TKorrekturMeldung& k, QLineEdit*) { klickeOK(k); }},
        {"start swimmer, Enter", true, [](TKorrekturMeldung&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"start swimmer, OK", true, [](TKorrekturMeldung& k, QLineEdit*) { klickeOK(k); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        ScriptedMessages msgs;
        Fall f(false, w.startschwimmer ? 4 : 0, 'M');
        // Swum: the marks are open; a relay's final time is its last swimmer's.
        f.b.setResult(f.wk, f.nr, 'A', QStringLiteral(" 1:04,10"));
        if (w.startschwimmer) {
            f.b.changeEntry(f.wk, f.nr, [](Meldesatz& m) { m.Rekord.set(QStringLiteral("DR  ")); });
            const int letzter = f.b.relayMember(f.wk, f.nr, 4);
            Staffelsatz s = f.b.meet().staffelDatei().read(letzter);
            s.Zeiten[0].set(QStringLiteral(" 1:04,10"));
            f.b.meet().staffelDatei().write(letzter, s);
        }
        const bool ok = f.zeige(true, [&](TKorrekturMeldung& k) {
            QLineEdit* e = w.startschwimmer ? k.weitereRekordeStartschwimmer : k.weitereRekorde;
            ASSERT_TRUE(e->isVisible() && e->isEnabled());
            e->setFocus();
            QTest::keyClicks(e, QStringLiteral("LR"));
            w.verlasse(k, e);
            QApplication::processEvents();
            EXPECT_TRUE(msgs.anyContains(w.startschwimmer ? kRekordStLeer : kRekordLeer));
            if (k.isVisible()) {
                EXPECT_EQ(k.focusWidget(), w.startschwimmer ? k.RekordStartschwimmer : k.Rekord);
                // Filled in, the marks are taken.
                msgs.shown.clear();
                QLineEdit* rekord = w.startschwimmer ? k.RekordStartschwimmer : k.Rekord;
                rekord->setFocus();
                QTest::keyClicks(rekord, QStringLiteral("ER"));
                klickeOK(k);
                EXPECT_TRUE(msgs.shown.empty());
            }
        });
        EXPECT_TRUE(ok);
        const Korrektursatz s = f.oad();
        EXPECT_EQ(w.startschwimmer ? s.RekordSt.text() : s.Rekord.text(), QStringLiteral("ER  "));
        EXPECT_EQ(w.startschwimmer ? s.weitereRekordeSt.text() : s.weitereRekorde.text(), QStringLiteral("LR"));
    }
}

// An entry not started yet, opened from the entry side: no time can be saved under its
// status, so its times and marks are locked as they are stored, and OK keeps them;
// choosing "angetreten" opens them.
TEST(KorrekturBestand, ANotStartedEntryOpensWithItsTimesLocked) {
    ScriptedMessages msgs;
    Fall f;
    EXPECT_TRUE(f.zeige(true, [](TKorrekturMeldung& k) {
        ASSERT_EQ(k.ComboStatus->currentIndex(), ksNichtAngetreten);
        for (QWidget* w : {static_cast<QWidget*>(k.EZeit), static_cast<QWidget*>(k.ZZeit[0]),
                           static_cast<QWidget*>(k.Rekord), static_cast<QWidget*>(k.weitereRekorde)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        klickeOK(k);
    }));
    EXPECT_EQ(char(f.oad().Status), ' ');
    EXPECT_EQ(f.oad().Endzeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();

    Fall g;
    EXPECT_TRUE(g.zeige(true, [](TKorrekturMeldung& k) {
        k.ComboStatus->setFocus();
        QTest::keyClick(k.ComboStatus, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(k.ComboStatus->currentIndex(), ksAngetreten);
        ASSERT_TRUE(k.EZeit->isEnabled());
        k.EZeit->setFocus();
        QTest::keyClicks(k.EZeit, QStringLiteral("10410"));
        klickeOK(k);
    }));
    EXPECT_EQ(char(g.oad().Status), 'A');
    EXPECT_EQ(g.oad().Endzeit.text(), QStringLiteral(" 1:04,10"));
}

// A disqualified relay as a results list stores it: every leg with its time. OK with no
// change keeps all four legs; the disqualified swimmer chosen anew clears the legs from
// her on, as before.
TEST(KorrekturBestand, ADisqualifiedRelayKeepsItsLegTimesUnlessTheSwimmerIsChosenAnew) {
    struct Zeile {
        const char* name;
        int neuerSchwimmer; // 0: nothing changed
        std::array<bool, 4> behalten;
    };
    const Zeile zeilen[] = {
        {"no change", 0, {true, true, true, true}},
        {"swimmer 3 chosen", 3, {true, true, false, false}},
    };
    const QString zeiten[] = {QStringLiteral(" 0:30,00"), QStringLiteral(" 1:00,00"), QStringLiteral(" 1:30,00"),
                              QStringLiteral(" 2:00,00")};
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        ScriptedMessages msgs;
        Fall f(false, 4, 'M');
        f.b.setResult(f.wk, f.nr, 'D', QStringLiteral(" 2:00,00"));
        f.b.changeEntry(f.wk, f.nr, [](Meldesatz& m) { m.DisquStaffelSchwimmer = 2; });
        for (int bein = 1; bein <= 4; ++bein) {
            const int satz = f.b.relayMember(f.wk, f.nr, bein);
            Staffelsatz s = f.b.meet().staffelDatei().read(satz);
            s.Zeiten[0].set(zeiten[bein - 1]);
            f.b.meet().staffelDatei().write(satz, s);
        }
        EXPECT_TRUE(f.zeige(false, [&](TKorrekturMeldung& k) {
            ASSERT_TRUE(k.SpinDisquStaffelschwimmer->isVisible());
            EXPECT_EQ(k.SpinDisquStaffelschwimmer->value(), 2);
            if (z.neuerSchwimmer) k.SpinDisquStaffelschwimmer->setValue(z.neuerSchwimmer);
            klickeOK(k);
        }));
        const RecordFile<Staffelsatz> stf(f.v->sperre.pfad(QStringLiteral("STF")));
        for (int bein = 1; bein <= 4; ++bein)
            EXPECT_EQ(stf.read(bein).Zeiten[0].text(), z.behalten[size_t(bein - 1)] ? zeiten[bein - 1] : QStringLiteral(" 0:00,00"))
                << "leg " << bein;
        EXPECT_EQ(int(f.oad().DisquStaffelSchwimmer), z.neuerSchwimmer ? z.neuerSchwimmer : 2);
    }
}
