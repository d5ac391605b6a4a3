#include "import/handicapzuordnung.h"
#include "import/tmeldungenimportieren.h"
#include "import/tzuordnungen.h"

#include "hinweis.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdaten.h"
#include "widgettest.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;

TEST(TMeldungenImportieren, FileChoiceFillsTheLabelsAndARefusedFileEmptiesThem) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    TMeldungenImportieren d(b.meet());
    d.Variante = 'M';
    d.Scalieren();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.SchalterAbbruch->text(), QStringLiteral("Ende"));

    ASSERT_TRUE(d.waehleDatei(testdatei("meldung.lef")));
    EXPECT_EQ(d.AnzeigeVeranstaltung->text(), QStringLiteral("Frühjahrsschwimmfest"));
    EXPECT_EQ(d.AnzeigeOrt->text(), QStringLiteral("in Teststadt"));
    EXPECT_EQ(d.AnzeigeVerein->text(), QStringLiteral("Schwimmverein Möwe & Co. Neustadt"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.CheckErledigt->isEnabled());
    EXPECT_EQ(d.SchalterAbbruch->text(), QStringLiteral("Abbruch"));

    EXPECT_FALSE(d.waehleDatei(testdatei("fehlerhaft.lef")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Zeile 28")));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.AnzeigeVeranstaltung->text().isEmpty());
}

// An EVENT inside another EVENT leaves open which event its lines belong to: the
// file is refused when it is chosen, in every mode, naming the file and both lines,
// before anything of it is stored.
TEST(TMeldungenImportieren, ANestedEventRefusesTheFileInEveryMode) {
    struct Fall {
        char variante;
        const char* datei;
        QList<std::pair<QByteArray, QByteArray>> ersetzen;  // in this order
        int innen, aussen;
    };
    const Fall faelle[] = {
        {'M', "meldung.lef", {{"relaycount=\"1\" /></EVENT>", "relaycount=\"1\" />"}, {"<EVENT eventid=\"6500\"", "</EVENT><EVENT eventid=\"6500\""}}, 11, 9},
        {'E', "ergebnis.lef", {{"relaycount=\"1\"/></EVENT>", "relaycount=\"1\"/>"}, {"<EVENT eventid=\"30\"", "</EVENT><EVENT eventid=\"30\""}}, 9, 8},
        {'W', "ausschreibung.lef",
         {{"</AGEGROUPS>\r\n</EVENT>\r\n", "</AGEGROUPS>\r\n"}, {"</AGEGROUPS></EVENT>\r\n</EVENTS>", "</AGEGROUPS></EVENT>\r\n</EVENT>\r\n</EVENTS>"}},
         16, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        QByteArray bytes = testbytes(QString::fromLatin1(f.datei));
        for (const auto& [alt, neu] : f.ersetzen) {
            const qsizetype p = bytes.indexOf(alt);
            ASSERT_GE(p, 0) << alt.toStdString();
            bytes.replace(p, alt.size(), neu);
        }
        ASSERT_TRUE(QDir().mkpath(b.meetFolder() + QStringLiteral("Import")));
        const QString datei = b.meetFolder() + QStringLiteral("Import/Verschachtelt.lef");
        {
            QFile out(datei);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        TMeldungenImportieren d(b.meet());
        d.Variante = f.variante;
        d.Scalieren();
        EXPECT_FALSE(d.waehleDatei(datei));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Verschachtelt.lef, Zeile %1:").arg(f.innen)) &&
                    msgs.anyContains(QStringLiteral("innerhalb des Wettkampfs aus Zeile %1.").arg(f.aussen)))
            << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
        EXPECT_FALSE(d.SchalterOK->isEnabled());
    }
}

TEST(TMeldungenImportieren, ModesSetTheirCaptions) {
    test::MeetBuilder b;
    TMeldungenImportieren e(b.meet());
    e.Variante = 'E';
    e.Scalieren();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Ergebnisse importieren"));
    EXPECT_TRUE(e.CheckPlatzhalter->isHidden());
    TMeldungenImportieren w(b.meet());
    w.Variante = 'W';
    w.Scalieren();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wettkampffolge importieren"));
    EXPECT_TRUE(w.CheckErledigt->isHidden());
    EXPECT_TRUE(w.AnzeigeVerein->isHidden());
}

TEST(TMeldungenImportieren, TheRunShowsTheWaitCursorAndLeavesNoneBehind) {
    // Records the cursor each message of the run is shown under.
    class Zeiger : public MeldungsAnzeige {
    public:
        Zeiger() : vorher_(meldungsAnzeige()) { setMeldungsAnzeige(this); }
        ~Zeiger() override { setMeldungsAnzeige(vorher_); }
        QList<int> formen;
        int zeige(const Meldung& m) override {
            const QCursor* c = QApplication::overrideCursor();
            formen << (c ? int(c->shape()) : -1);
            return m.vorgabe;
        }

    private:
        MeldungsAnzeige* vorher_;
    } zeiger;
    test::MeetBuilder b;
    TMeldungenImportieren d(b.meet());
    d.Variante = 'E';
    d.Scalieren();
    ASSERT_TRUE(d.waehleDatei(testdatei("ergebnis.lef")));
    d.SchalterOK->click();
    ASSERT_FALSE(zeiger.formen.isEmpty());
    EXPECT_EQ(zeiger.formen.first(), int(Qt::WaitCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The handicap mapping opened at 0, 0, 0 (no mapping yet) stores nothing until each
// stroke has a slot of its own; the slots are chosen with the arrow keys.
TEST(TZuordnungen, OkOnlyForACompleteMappingOfThreeSlots) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::MeetBuilder b;
        TZuordnungen d(b.meet());
        d.Scalieren();
        if (aktiv) {
            d.show();
            test::aktiviere(&d);
        } else {
            test::zeigeOhneAktivierung(&d);
        }
        auto* ok = test::kind<QPushButton>(&d, "SchalterOK");
        const auto gespeichert = [&] { return b.meet().optDatei().read(0).HandicapZuordnungen.text(); };
        const QString vorher = gespeichert();
        ASSERT_EQ(d.Handicap_F->value() + d.Handicap_B->value() + d.Handicap_M->value(), 0);
        EXPECT_FALSE(ok->isEnabled());
        QTest::keyClick(d.Handicap_F, Qt::Key_Return);  // OK is the default button
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(gespeichert(), vorher);

        // Up presses per field: 1,1,2 and 0,2,3 are no mapping, 1,2,3 is.
        const struct {
            int f, b, m;
            bool gueltig;
        } faelle[] = {{1, 1, 2, false}, {0, 2, 3, false}, {1, 2, 3, true}};
        for (const auto& fall : faelle) {
            for (auto [feld, wert] : {std::pair{d.Handicap_F, fall.f}, {d.Handicap_B, fall.b}, {d.Handicap_M, fall.m}}) {
                feld->setFocus();
                while (feld->value() > 0) QTest::keyClick(feld, Qt::Key_Down);
                for (int i = 0; i < wert; ++i) QTest::keyClick(feld, Qt::Key_Up);
                EXPECT_EQ(feld->value(), wert);
            }
            EXPECT_EQ(ok->isEnabled(), fall.gueltig) << fall.f << fall.b << fall.m;
        }
        // Typing is no way to choose, nor is deleting.
        QTest::keyClicks(d.Handicap_M, QStringLiteral("9"));
        for (const Qt::Key taste : {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Delete})
            QTest::keyClick(d.Handicap_M, taste);
        EXPECT_EQ(d.Handicap_M->value(), 3);
        EXPECT_EQ(d.Handicap_M->text(), QStringLiteral("3"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(gespeichert(), QStringLiteral("F01     B02     M03     "));
    }
}

TEST(Handicapzuordnung, SlotZeroOrASlotTwiceIsNoCompleteMapping) {
    const std::pair<const char*, bool> faelle[] = {
        {"F01     B02     M03     ", true}, {"F00     B00     M00     ", false}, {"F01     B01     M02     ", false},
        {"F01     B02     ", false},        {"F16     B02     M09     ", true},  {"F1      B2      M3      ", true},
    };
    for (const auto& [text, vollstaendig] : faelle)
        EXPECT_EQ(handicapZuordnungVollstaendig(QString::fromLatin1(text)), vollstaendig) << text;
}
