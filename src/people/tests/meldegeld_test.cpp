#include "kindprozesse.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "meldegeldwerte.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tmeldegelddialog.h"
#include "widgettest.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

using namespace wellar;
using namespace wellar::test;

namespace {

QByteArray geldBytes(const Meet& m) {
    QFile f(m.diskPath(dateien::MeldGeldDat));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int addStil(MeetBuilder& b, const char* name, int stil, int staffel = 0) {
    const int wk = b.addEvent({.name = QString::fromUtf8(name), .staffelteilnehmer = staffel});
    b.changeEvent(wk, [stil](WkTitelSatz& w) { w.Schwimmstil_DSV = unsigned(stil); });
    return wk;
}

} // namespace

TEST(Meldegeld, LinesShortTitlesAndAmounts) {
    MeetBuilder b;
    addStil(b, " 100 m Freistil", 0);
    addStil(b, " 4x100 m Lagen", 4, 4);
    addStil(b, "Sonderwertung", 0);
    addStil(b, " m Brust", 1);
    addStil(b, " 200 m Spezial", 9);
    b.changeEvent(1, [](WkTitelSatz& w) { w.WkNrAlpha = "12a"; });
    // A short file: the flat fee and event 1 only.
    b.meet().meldGeldDatei().replaceAll({Real48(7.5), Real48(12.5)});

    const MeldegeldListe l = LiesMeldegeldListe(b.meet());
    EXPECT_EQ(l.pauschale.text(), "7,50");
    const QStringList erwartet = {"Wk   12a\t100F\t12,50", "Wk     2\t4x100L\t0,00", "Wk     3\t0F\t0,00",
                                  "Wk     4\t0B\t0,00",    "Wk     5\t200\t0,00"};
    EXPECT_EQ(l.zeilen, erwartet);
    EXPECT_EQ(l.staffel, (std::vector<bool>{false, true, false, false, false}));
    // Grown by the size rule to events + 1 records of 0.00.
    EXPECT_EQ(b.meet().meldGeldDatei().count(), 6);
}

TEST(Meldegeld, AmountDigitsWhileTyping) {
    struct Fall { const char* betrag; int max; const char* ziffern; };
    const Fall faelle[] = {{"2,50", 4, "250"}, {"12,50", 4, "1250"}, {"0,00", 4, "000"}, {"99,99", 4, "9999"},
                           {"100,00", 4, ""},  {"999,99", 5, "99999"}, {"-1,00", 4, ""}, {"abc", 4, ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(MeldegeldZiffern(QString::fromLatin1(f.betrag), f.max), QString::fromLatin1(f.ziffern)) << f.betrag;
    EXPECT_EQ(MeldegeldAusZiffern("250"), "2,50");
    EXPECT_EQ(MeldegeldAusZiffern("1250"), "12,50");
    EXPECT_EQ(MeldegeldAusZiffern("5"), "0,05");
    EXPECT_EQ(MeldegeldAusZiffern(""), "0,00");
}

TEST(Meldegeld, DialogAssignsSavesInPlaceAndCancelKeepsTheFees) {
    MeetBuilder b;
    for (int i = 0; i < 3; ++i) addStil(b, " 100 m Freistil", 0);
    addStil(b, " 4x50 m Freistil", 0, 4);
    ScriptedMessages msgs;
    // Cancel after typing and assigning: only the size rule changed the file.
    {
        TMeldegeldDialog d(b.meet());
        d.Scalieren();
        d.show();
        EXPECT_TRUE(d.GruppeWK->isVisible());
        EXPECT_FALSE(d.SchalterZuweisen->isEnabled());
        d.SchalterAlleClick();
        d.EditEuroEnter();
        d.EditEuro->setText("500");
        d.EditEuroExit();
        EXPECT_EQ(d.EditEuro->angezeigt(), "5,00");
        d.SchalterZuweisenClick();
        EXPECT_EQ(d.WkListe->item(2)->text(), "Wk     3\t100F\t5,00");
        d.reject();
    }
    EXPECT_EQ(geldBytes(b.meet()), QByteArray(5 * 6, '\0'));

    TMeldegeldDialog d(b.meet());
    d.Scalieren();
    d.show();
    d.SchalterEinzelClick();
    EXPECT_EQ(d.WkListe->selectedItems().size(), 3);
    d.EditEuro->setText("5,00");
    d.SchalterZuweisenClick();
    d.SchalterStaffelClick();
    ASSERT_EQ(d.WkListe->selectedItems().size(), 1);
    d.EditEuro->setText("100,00");
    d.SchalterZuweisenClick();
    d.EditPauschaleEnter();
    d.EditPauschale->setText("12050");
    d.EditPauschaleExit();
    EXPECT_EQ(d.EditPauschale->angezeigt(), "120,50");
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QByteArray bytes = geldBytes(b.meet());
    ASSERT_EQ(bytes.size(), 30);
    EXPECT_EQ(Geldbetrag::ausReal(recordFromBytes<Real48>(bytes.mid(0, 6)).get()).text(), "120,50");
    EXPECT_EQ(Geldbetrag::ausReal(recordFromBytes<Real48>(bytes.mid(6, 6)).get()).text(), "5,00");
    EXPECT_EQ(bytes.mid(24, 6), QByteArray::fromHex("870000000048"));
}

TEST(Meldegeld, WithoutEventsOnlyTheFlatFeeAndWithoutRelaysNoAssignment) {
    MeetBuilder b;
    ScriptedMessages msgs;
    {
        TMeldegeldDialog d(b.meet());
        d.Scalieren();
        d.show();
        EXPECT_FALSE(d.GruppeWK->isVisible());
        d.EditPauschale->setText("3,00");
        d.SchalterOKClick();
        EXPECT_EQ(b.meet().meldGeldDatei().count(), 1);
        EXPECT_EQ(Geldbetrag::ausReal(b.meet().meldGeldDatei().read(0).get()).text(), "3,00");
    }
    addStil(b, " 100 m Freistil", 0);
    TMeldegeldDialog d(b.meet());
    d.Scalieren();
    d.GruppeOK->setTitle(" Export ");
    d.show();
    d.SchalterAlleClick();
    EXPECT_TRUE(d.SchalterZuweisen->isEnabled());
    d.SchalterStaffelClick();
    EXPECT_TRUE(d.WkListe->selectedItems().isEmpty());
    EXPECT_FALSE(d.SchalterZuweisen->isEnabled());
    // An amount beyond the field's mask is not cut: the field starts empty, the line keeps it.
    d.WkListe->item(0)->setText("Wk     1\t100F\t150,00");
    d.WkListe->setCurrentRow(0);
    d.LiesMeldegeld();
    d.EditEuroEnter();
    EXPECT_EQ(d.EditEuro->angezeigt(), "");
    d.EditEuroExit();
    EXPECT_EQ(d.WkListe->item(0)->text(), "Wk     1\t100F\t150,00");
}

// Another station sets the fee of event 2 while the dialog shows the fees: the flat
// fee set here is written over the amount as shown and event 2 keeps the other
// station's fee; the same fee changed at both stations is not written, and the dialog
// shows the fees as they are now instead of closing.
TEST(Meldegeld, AFeeAnotherStationSetWhileShownStays) {
    for (const int andere : {2, 0}) {
        SCOPED_TRACE(andere);
        MeetBuilder b;
        for (int i = 0; i < 3; ++i) addStil(b, " 100 m Freistil", 0);
        ScriptedMessages msgs;
        TMeldegeldDialog d(b.meet());
        d.Scalieren();
        d.show();
        ASSERT_EQ(inKindprozessen(1, [&] {
                      b.meet().meldGeldDatei().write(andere, Real48(7.0));
                      return 0;
                  }),
                  std::vector<int>{0});
        d.EditPauschaleEnter();
        d.EditPauschale->setText("300");
        d.EditPauschaleExit();
        d.SchalterOKClick();
        const auto f = b.meet().meldGeldDatei();
        if (andere == 0) {
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_TRUE(msgs.anyContains(kopfSatzInzwischenGeaendert()));
            EXPECT_DOUBLE_EQ(double(f.read(0)), 7.0);
            EXPECT_EQ(d.EditPauschale->angezeigt(), "7,00");
        } else {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_DOUBLE_EQ(double(f.read(0)), 3.0);
            EXPECT_DOUBLE_EQ(double(f.read(2)), 7.0);
        }
    }
}
