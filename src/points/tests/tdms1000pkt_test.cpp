// The 1000-point table editor: input rules of its time edits, the Enter order and
// what a save writes.
#include "points/tdms1000pkt.h"

#include "meetbuilder.h"
#include "punkte.h"
#include "scriptedmessages.h"
#include "widgettest.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QByteArray tabellenBytes() {
    Pkt_1000_Satz satz;
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i) satz.zeit(i) = QStringLiteral("99:59,99");
    satz.Res_01 = QStringLiteral("x");
    return recordBytes(satz) + QByteArray(540, '\x11');
}

void schreibe(const QString& pfad, const QByteArray& b) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tippe(QLineEdit* e, const char* ziffern) {
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(ziffern));
}

} // namespace

TEST(TDMS_1000_Pkt, EnterOrderZeroRefusalAndSave) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = AssignPointsTableFile(b.ctx(), '2', QString());
    const QByteArray vorher = tabellenBytes();
    schreibe(pfad, vorher);

    TDMS_1000_Pkt d(b.ctx());
    d.Tabelle = '2';
    d.lade();
    d.show();
    aktiviere(&d);
    EXPECT_EQ(kind<QLabel>(&d, "LabelTabelle")->text(), "WorldAquatics 25-m-Bahn");
    EXPECT_EQ(d.zeitfeld("LX4x100")->text(), "99:59,99");
    EXPECT_EQ(d.findChildren<QLineEdit*>().size(), 50);

    // Enter moves down the columns and wraps within the page.
    const std::pair<const char*, const char*> folgen[] = {
        {"FM4x200", "FW50"}, {"FW4x200", "FX4x50"}, {"FX4x100", "FM50"}, {"BM200", "BW50"},
        {"BW200", "BM50"},   {"LX4x100", "LM100"},
    };
    for (const auto& [von, nach] : folgen) {
        QLineEdit* e = d.zeitfeld(von);
        d.seiten()->setCurrentWidget(e->parentWidget()->parentWidget());
        e->setFocus();
        QApplication::processEvents();
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(d.zeitfeld(nach)->hasFocus()) << von << " -> " << nach;
    }

    // " 0:00,00" is refused and the focus returns to the edit on its page.
    d.seiten()->setCurrentIndex(1);
    QLineEdit* brust = d.zeitfeld("BM100");
    tippe(brust, "000000");
    d.seiten()->setCurrentIndex(3);
    d.zeitfeld("SM50")->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown.back().text, "\" 0:00,00\" ist hier nicht erlaubt !");
    EXPECT_EQ(d.seiten()->currentIndex(), 1);
    EXPECT_TRUE(brust->hasFocus());
    tippe(brust, "10500");
    d.seiten()->setCurrentIndex(0);
    tippe(d.zeitfeld("FM50"), "10234");
    d.zeitfeld("FM100")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.zeitfeld("FM50")->text(), " 1:02,34");

    // "Nein" (the focused button) writes nothing.
    msgs.shown.clear();
    msgs.answer(mrNein);
    klicke(&d, "SchalterOK");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Sollen evtl. vorgenommene Änderungen in dieser Tabelle\ngespeichert werden ?");
    EXPECT_EQ(msgs.shown[0].defaultSchalter, 2);
    EXPECT_EQ(msgs.shown[0].vorgabe, mrJa);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lies(pfad), vorher);

    // "Ja": only the edited fields change; reserved fields and record 1 stay.
    d.show();
    msgs.answer(mrJa);
    klicke(&d, "SchalterOK");
    const QByteArray nachher = lies(pfad);
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.left(9), QByteArray("\x08 1:02,34"));
    Pkt_1000_Satz erwartet = recordFromBytes<Pkt_1000_Satz>(vorher.left(540));
    erwartet.FM50 = QStringLiteral(" 1:02,34");
    erwartet.BM100 = QStringLiteral(" 1:05,00");
    EXPECT_EQ(nachher.left(540), recordBytes(erwartet));
    EXPECT_EQ(nachher.mid(540), vorher.mid(540));
    EXPECT_FALSE(QFile::exists(AssignPointsTableFile(b.ctx(), '5', QString())));
}

TEST(TDMS_1000_Pkt, HeadingsAndMissingTable) {
    MeetBuilder b;
    EXPECT_EQ(TDMS_1000_Pkt::ueberschrift('D'), "DSV / LEN\n(veraltet)");
    EXPECT_EQ(TDMS_1000_Pkt::ueberschrift('5'), "WorldAquatics 50-m-Bahn");
    // A fresh data folder has no table: the editor opens empty after a note that names
    // the table and how to provide it; the file comes only with saving.
    ScriptedMessages msgs;
    TDMS_1000_Pkt d(b.ctx());
    d.Tabelle = 'D';
    EXPECT_NO_THROW(d.lade());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("DSV-/LEN-Tabelle")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("1000_PKT")));
    EXPECT_EQ(d.Pkt_1000_Eintrag.FM50.text(), QStringLiteral(" 0:00,00"));
    EXPECT_FALSE(QFile::exists(AssignPointsTableFile(b.ctx(), 'D', QString())));
}

// "1234" typed into a field and OK clicked with the mouse: leaving the field refuses
// the time, and OK stores nothing until the time is mended.
TEST(TDMS_1000_Pkt, RefusedTimeLeftByAMouseClickOnOkIsNotStored) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = AssignPointsTableFile(b.ctx(), '5', QString());
    const QByteArray vorher = tabellenBytes();
    schreibe(pfad, vorher);
    TDMS_1000_Pkt d(b.ctx());
    d.Tabelle = '5';
    d.lade();
    d.show();
    aktiviere(&d);

    QLineEdit* feld = d.zeitfeld("FM50");
    tippe(feld, "1234");
    klicke(&d, "SchalterOK");
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("gespeichert werden ?")));
    EXPECT_EQ(lies(pfad), vorher);
    EXPECT_TRUE(d.isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(feld->hasFocus());

    // Mended, the time is stored.
    tippe(feld, "123400");
    klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lies(pfad).left(9), QByteArray("\x08") + "12:34,00");
}

// The window system has not activated the editor: the times typed into the field the
// program or a click put the focus into replace the shown ones and are stored.
TEST(TDMS_1000_Pkt, TimesTypedInAWindowNotActivatedAreStored) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = AssignPointsTableFile(b.ctx(), '5', QString());
    schreibe(pfad, tabellenBytes());
    TDMS_1000_Pkt d(b.ctx());
    d.Tabelle = '5';
    d.lade();
    zeigeOhneAktivierung(&d);
    QLineEdit* fm50 = d.zeitfeld("FM50");
    fm50->setFocus();
    QTest::keyClicks(fm50, "10234");
    QLineEdit* fm100 = d.zeitfeld("FM100");
    QTest::mouseClick(fm100, Qt::LeftButton);
    QTest::keyClicks(fm100, "21500");
    msgs.answer(mrJa);
    klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const Pkt_1000_Satz s = recordFromBytes<Pkt_1000_Satz>(lies(pfad).left(540));
    EXPECT_EQ(s.FM50.text(), " 1:02,34");
    EXPECT_EQ(s.FM100.text(), " 2:15,00");
}
