#include "import/tmeldungenimportieren.h"

#include "hinweis.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>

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
