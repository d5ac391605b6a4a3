#include "tinitspeedschalter.h"
#include "tranglistenschluesseldlg.h"

#include "meetbuilder.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

void setzeMeetProfil(Meet& meet, const QString& name) {
    VeranstaltungOptSatz o = meet.optDatei().read(0);
    o.SpeedMenuProfil.setPadded(name);
    meet.optDatei().write(0, o);
}

int gedrueckt(const TInitSpeedSchalter& d) {
    int n = 0;
    for (const QToolButton* b : d.CheckBox) n += b->isChecked();
    return n;
}

} // namespace

TEST(Dashboard, AendernSpeichernUndUebernehmen) {
    ScriptedMessages msgs;
    MeetBuilder b;
    EnsureStandardDashboardProfile(b.ctx());
    setzeMeetProfil(b.meet(), QStringLiteral("Standard"));
    auto d = std::make_unique<TInitSpeedSchalter>(b.meet());
    d->Scalieren();
    d->show();
    EXPECT_EQ(d->LabelProfilname->text(), QStringLiteral("Standard"));
    EXPECT_EQ(d->LabelAusgewaehlt->text(), QStringLiteral("38 von 38 ausgewählt"));
    EXPECT_TRUE(d->SchalterOK->isEnabled());

    // Button 1 cannot be switched off and changes nothing.
    d->CheckBox[0]->click();
    EXPECT_TRUE(d->CheckBox[0]->isChecked());
    EXPECT_TRUE(d->LabelGeaendert->isHidden());
    EXPECT_TRUE(d->SchalterOK->isEnabled());
    // Button 8 off: changed, one fewer, OK blocked until stored or reloaded.
    d->CheckBox[7]->click();
    EXPECT_EQ(d->LabelAusgewaehlt->text(), QStringLiteral("37 von 38 ausgewählt"));
    EXPECT_FALSE(d->LabelGeaendert->isHidden());
    EXPECT_FALSE(d->SchalterOK->isEnabled());
    bedieneModal<TRanglistenSchluesselDlg>([](TRanglistenSchluesselDlg* p) { p->reject(); }, [&] { d->Schalter_LadenClick(); });
    EXPECT_EQ(gedrueckt(*d), 38);
    EXPECT_TRUE(d->LabelGeaendert->isHidden());
    EXPECT_TRUE(d->SchalterOK->isEnabled());

    // Stored under a new five-letter name.
    d->CheckBox[7]->click();
    bedieneModal<TRanglistenSchluesselDlg>(
        [](TRanglistenSchluesselDlg* p) {
            p->RadioNeu->click();
            p->EditBezeichnung->setText(QStringLiteral("Abcde"));
            p->SchalterOK->click();
        },
        [&] { d->Profil_SpeichernClick(); });
    EXPECT_EQ(d->LabelProfilname->text(), QStringLiteral("Abcde"));
    EXPECT_TRUE(d->LabelGeaendert->isHidden());
    EXPECT_TRUE(d->SchalterOK->isEnabled());
    QFile ini(speedButtonIniPfad(b.ctx()));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray bytes = ini.readAll();
    ASSERT_EQ(bytes.size(), 2 * 91);
    QByteArray erwartet = QByteArray(1, char(40)) + "Abcde" + QByteArray(35, ' ');
    for (int n = 1; n <= 50; ++n) erwartet += char(n == 8 ? 0 : 1);
    EXPECT_EQ(bytes.mid(91), erwartet);

    // OK stores the name and 40 blanks as the meet's profile.
    d->SchalterOK->click();
    EXPECT_EQ(b.meet().optDatei().read(0).SpeedMenuProfil.text(), QStringLiteral("Abcde") + QString(40, QLatin1Char(' ')));
    d = std::make_unique<TInitSpeedSchalter>(b.meet());
    d->Scalieren();
    d->show();
    EXPECT_EQ(d->LabelProfilname->text(), QStringLiteral("Abcde"));
    EXPECT_FALSE(d->CheckBox[7]->isChecked());
    EXPECT_TRUE(d->CheckBox[7]->autoRaise());

    // A name that is not found blocks OK.
    d->LadeProfil(QStringLiteral("abcde"));
    EXPECT_EQ(d->LabelProfilname->text(), QStringLiteral(">>> Fehler <<<"));
    EXPECT_FALSE(d->SchalterOK->isEnabled());
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(Dashboard, FreiwasserUndVerlorenesProfil) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.freiwasser(true);
    setzeMeetProfil(b.meet(), QStringLiteral("Weg"));
    TInitSpeedSchalter d(b.meet());
    d.Scalieren();
    d.show();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Das Anzeige-Profil\n\"Weg\"\nwurde nicht gefunden")));
    EXPECT_EQ(d.LabelProfilname->text(), QStringLiteral("Standard"));
    EXPECT_EQ(d.CheckBox[5]->toolTip(), QStringLiteral(" Stoppuhr "));
    EXPECT_EQ(d.CheckBox[28]->toolTip(), QStringLiteral(" Eingabe der Startnummern "));
    EXPECT_EQ(d.Freiwasser[3]->toolTip(), QStringLiteral(" - nicht verfügbar - "));
}

TEST(Dashboard, FehlendesBildIstDateifehler) {
    ScriptedMessages msgs;
    MeetBuilder b;
    QTemporaryDir programm;
    const QString vorher = ui::programmordner();
    ui::setProgrammordner(programm.path());
    TInitSpeedSchalter d(b.meet());
    EXPECT_THROW(d.Scalieren(), MeetIoError);
    ui::setProgrammordner(vorher);
}

} // namespace wellar::test
