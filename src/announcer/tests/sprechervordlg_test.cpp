#include "announcer/tsprechervordlg.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include "context.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Aufbau {
    MeetBuilder b;
    std::vector<int> wks;
    explicit Aufbau(int anzahl = 3) {
        const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
        const int p = b.addSwimmer(v, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        for (int i = 0; i < anzahl; ++i) {
            wks.push_back(b.addEvent({.alpha = QString::number(i + 1)}));
            b.addEntry(wks.back(), p, QStringLiteral(" 1:05,30"));
        }
    }
    void mannschaft() {
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.DMSVeranstaltung = true;
        b.meet().titelDatei().write(0, t);
    }
};

// The dialog opened and activated as the command does, the screen recorded.
struct Lauf {
    TSprecherVorDlg d;
    std::vector<AnnouncerOptions> gezeigt;
    Lauf(Meet& meet, const SprecherVorAufruf& a = {}) : d(meet, a) {
        d.bildschirm = [this](QWidget*, AnnouncerOptions& o) { gezeigt.push_back(o); };
        d.Scalieren();
        d.show();
    }
    void liste(int index) { d.ComboListenart->setCurrentIndex(index); }
};

SprecherVorAufruf infoDesk(std::initializer_list<int> listen) {
    SprecherVorAufruf a;
    a.infoDesk = true;
    a.Passwort = QStringLiteral("Abcdefgh");
    for (int i : listen) a.infoDeskListen[size_t(i)] = true;
    return a;
}

} // namespace

TEST(SprecherVorDlg, PunktestandNachGruppen) {
    Aufbau a;
    Lauf l(a.b.meet());
    ASSERT_EQ(l.d.ComboListenart->count(), 10);
    EXPECT_EQ(l.d.Liste, 'M');
    l.liste(6);
    EXPECT_EQ(l.d.Liste, 'U');
    EXPECT_FALSE(l.d.vonWK->isEnabled());
    l.d.CheckGruppen->setChecked(true);
    l.d.OKBtn->click();
    ASSERT_EQ(l.gezeigt.size(), 1u);
    const AnnouncerOptions& o = l.gezeigt[0];
    EXPECT_EQ(o.Liste, 'U');
    EXPECT_EQ(o.PresseSummenSex, 'n');
    EXPECT_EQ(o.PresseVonWkNr, 1);
    EXPECT_EQ(o.PresseBisWkNr, 3);
    EXPECT_EQ(o.Pkt_1_bis_WK, 3);
    EXPECT_EQ(o.weitesteWKNr, 3);
    EXPECT_TRUE(o.PresseAlsPunkte);
}

TEST(SprecherVorDlg, PunktestandEinzelnAbgebrochenZeigtNichts) {
    Aufbau a;
    Lauf l(a.b.meet());
    int gefragt = 0;
    l.d.wkAuswahl = [&](QWidget*, const WkAuswahlEingabe& e) -> std::optional<WkAuswahlErgebnis> {
        ++gefragt;
        EXPECT_EQ(e.modus, WkAuswahlModus::Pressebildschirm);
        EXPECT_EQ(e.memo->value(1), QStringLiteral("berücksichtigt."));
        if (gefragt == 1) return std::nullopt;
        WkAuswahlErgebnis r;
        r.zeilen = 3;
        return r;  // nothing chosen
    };
    l.liste(6);
    l.d.CheckBoxWkEinzeln->setChecked(true);
    EXPECT_TRUE(l.d.EditUeberschriftPkt->isEnabled());
    l.d.OKBtn->click();
    EXPECT_TRUE(l.gezeigt.empty());
    l.d.OKBtn->click();
    ASSERT_EQ(l.gezeigt.size(), 1u);
    EXPECT_EQ(l.gezeigt[0].Pkt_1_bis_WK, -1);
    EXPECT_EQ(l.gezeigt[0].weitesteWKNr, 0);
}

TEST(SprecherVorDlg, MannschaftMitZehnWettkaempfen) {
    Aufbau a(10);
    a.mannschaft();
    Lauf l(a.b.meet());
    EXPECT_EQ(l.d.ComboListenart->currentIndex(), 1);
    for (int i : {0, 4, 6}) EXPECT_EQ(l.d.ComboListenart->itemText(i), QStringLiteral(" "));
    l.liste(3);
    EXPECT_EQ(l.d.Liste, 'R');
    EXPECT_EQ(l.d.ComboAddition->currentText(), QStringLiteral("Zeit-Addition"));
    EXPECT_EQ(l.d.ComboStaffel->currentText(), QStringLiteral("nur Staffeln"));
    EXPECT_FALSE(l.d.ComboAddition->isEnabled());
    EXPECT_FALSE(l.d.CheckBeste->isEnabled());
    // The minimum cannot be switched off.
    l.d.CheckMinimum->click();
    EXPECT_TRUE(l.d.CheckMinimum->isChecked());
    l.liste(4);
    EXPECT_EQ(l.d.Liste, '?');
    EXPECT_FALSE(l.d.OKBtn->isEnabled());
    EXPECT_TRUE(l.d.GruppeOptionen->isHidden());
}

TEST(SprecherVorDlg, InfoDeskEndetNurMitDemPasswort) {
    Aufbau a;
    ScriptedMessages m;
    Lauf l(a.b.meet(), infoDesk({}));
    EXPECT_TRUE(l.d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(l.d.windowTitle(), QStringLiteral("ZUV-Wellar          Info-Desk"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(l.d.ComboListenart->itemText(i), QStringLiteral(" "));
    EXPECT_TRUE(l.d.GruppeOptionen->isHidden());
    EXPECT_FALSE(l.d.OKBtn->isEnabled());
    EXPECT_TRUE(l.d.RadioFernsteuerung->isHidden());
    EXPECT_TRUE(l.d.GruppeVollbild->isHidden());
    l.d.CheckUhrzeit->setChecked(true);
    l.d.CheckUhrzeitClick();
    EXPECT_TRUE(l.d.CheckUhrzeitWieZuletzt->isChecked());
    EXPECT_FALSE(l.d.CheckUhrzeitWieZuletzt->isEnabled());
    QString eingabe;
    l.d.passwortAbfrage = [&](QWidget*) -> std::optional<QString> { return eingabe; };
    for (const QString& falsch : {QStringLiteral("abcdefgh"), QStringLiteral("Abcdefg")}) {
        eingabe = falsch;
        l.d.CancelBtn->click();
        EXPECT_TRUE(l.d.isVisible()) << falsch.toStdString();
        l.d.close();  // the window manager's close asks too
        EXPECT_TRUE(l.d.isVisible());
    }
    eingabe = QStringLiteral("Abcdefgh");
    l.d.CancelBtn->click();
    EXPECT_FALSE(l.d.isVisible());
    EXPECT_TRUE(m.shown.empty());
}

TEST(SprecherVorDlg, GesperrteRanglisteBisEinProfilGeladenIst) {
    Aufbau a;
    Lauf l(a.b.meet(), infoDesk({0, 1, 3, 8}));
    EXPECT_EQ(l.d.ComboListenart->itemText(8), QStringLiteral(" "));  // never participants
    EXPECT_FALSE(l.d.GruppeNummerierung->isEnabled());
    EXPECT_EQ(l.d.GruppeNummerierung->currentIndex(), 1);
    l.liste(3);
    EXPECT_TRUE(l.d.rangGesperrt());
    EXPECT_FALSE(l.d.OKBtn->isEnabled());
    EXPECT_FALSE(l.d.vonPlatz->isEnabled());
    EXPECT_TRUE(l.d.ProfilLaden->isEnabled());

    RanglistenProfilSatz p{};
    p.VonWk = 1;
    p.BisWk = 2;
    p.WkWahl[1] = true;          // event 2 only; event 3 out of the range
    p.Addition = 129;            // times, reversed order
    p.Geschlecht = 2;
    p.Beste = 0;
    p.Minimum = 2;
    p.VonPlatz = 1;
    p.BisPlatz = 8;
    p.Ueberschrift.set(QStringLiteral("Bestenliste"));
    p.HandicapKlasse = 0;
    l.d.ranglistenProfil = [&](QWidget*) -> std::optional<RanglistenProfilSatz> { return p; };
    l.d.ProfilLaden->click();
    EXPECT_TRUE(l.d.OKBtn->isEnabled());
    EXPECT_FALSE(l.d.vonPlatz->isEnabled());  // the options stay locked
    EXPECT_EQ(l.d.ComboAddition->currentIndex(), 1);
    EXPECT_TRUE(l.d.CheckUmgekehrteReihenfolge->isChecked());
    EXPECT_FALSE(l.d.CheckBeste->isChecked());
    EXPECT_FALSE(l.d.CheckHandicapsRL->isChecked());
    EXPECT_EQ(l.d.SpinHandicapsRL->value(), 1);
    l.d.OKBtn->click();
    ASSERT_EQ(l.gezeigt.size(), 1u);
    const AnnouncerOptions& o = l.gezeigt[0];
    EXPECT_EQ(o.PresseVonWkNr, 2);
    EXPECT_EQ(o.PresseBisWkNr, 3);
    EXPECT_EQ(o.PresseSummenSex, 'X');
    EXPECT_FALSE(o.PresseAlsPunkte);
    EXPECT_TRUE(o.WkEinzeln);       // event 3 is not taken into account
    EXPECT_EQ(o.Minimum, 2);
    EXPECT_EQ(o.RanglistTitel, QStringLiteral("Bestenliste"));
    EXPECT_EQ(o.PresseBisPos, 8);
}

TEST(SprecherVorDlg, StartlisteMitUhrUndEinmaligemHinweis) {
    Aufbau a;
    ScriptedMessages m;
    sitzungsschalter().CheckUhrzeitAusgabe = false;
    Lauf l(a.b.meet());
    l.liste(1);
    EXPECT_EQ(l.d.Liste, 'S');
    l.d.CheckUhrzeit->click();
    EXPECT_TRUE(l.d.CheckUhrzeitWieZuletzt->isChecked());
    EXPECT_TRUE(l.d.ZeitSteuerelemente->isHidden());
    l.d.CheckUhrzeitWieZuletzt->click();
    EXPECT_FALSE(l.d.ZeitSteuerelemente->isHidden());
    EXPECT_EQ(l.d.anfang(), QStringLiteral(" 800"));
    l.d.EditLauf->setValue(30);
    l.d.OKBtn->click();
    l.d.OKBtn->click();
    ASSERT_EQ(l.gezeigt.size(), 2u);
    EXPECT_TRUE(l.gezeigt[0].UhrzeitAusgabe);
    EXPECT_FALSE(l.gezeigt[0].UhrzeitWieZuletzt);
    EXPECT_EQ(a.b.meet().meStartDatei().read(1).Startzeit.text(), QStringLiteral(" 8: 0: 0.00"));
    int hinweise = 0;
    for (const Meldung& x : m.shown) hinweise += x.text.contains(QStringLiteral("\"Lauf X\"")) ? 1 : 0;
    EXPECT_EQ(hinweise, 1);
    EXPECT_TRUE(sitzungsschalter().CheckUhrzeitAusgabe);
    sitzungsschalter().CheckUhrzeitAusgabe = false;
}

// The start time typed with the keys, after a click into the field: a time of day is
// stored as the clock's start; one that is none is refused with the message and
// nothing is stored or shown.
TEST(SprecherVorDlg, StartzeitWirdGetipptOderAbgewiesen) {
    struct Fall {
        const char* getippt;
        const char* gespeichert;  // nullptr: refused
    };
    for (const Fall& f : {Fall{"9:30", " 9:30: 0.00"}, Fall{"0930", " 9:30: 0.00"}, Fall{"1745", "17:45: 0.00"},
                          Fall{"2575", nullptr}, Fall{"93", nullptr}}) {
        SCOPED_TRACE(f.getippt);
        Aufbau a;
        ScriptedMessages m;
        sitzungsschalter().CheckUhrzeitAusgabe = false;
        Lauf l(a.b.meet());
        l.liste(1);
        l.d.CheckUhrzeit->click();
        l.d.CheckUhrzeitWieZuletzt->click();
        QTest::mouseClick(l.d.EditAnfang, Qt::LeftButton);
        QApplication::processEvents();
        QTest::keyClicks(l.d.EditAnfang, QString::fromLatin1(f.getippt));
        l.d.OKBtn->click();
        const auto satz = a.b.meet().meStartDatei();
        if (f.gespeichert) {
            EXPECT_FALSE(m.anyContains(ui::kMeldungUhrzeit));
            ASSERT_EQ(l.gezeigt.size(), 1u);
            EXPECT_EQ(satz.read(1).Startzeit.text(), QString::fromLatin1(f.gespeichert));
        } else {
            EXPECT_TRUE(m.anyContains(ui::kMeldungUhrzeit));
            EXPECT_TRUE(l.gezeigt.empty());
            EXPECT_TRUE(!satz.exists() || satz.count() < 2 || satz.read(1).Startzeit.text().isEmpty());
        }
        sitzungsschalter().CheckUhrzeitAusgabe = false;
    }
}

TEST(SprecherVorDlg, MedaillenspiegelUebergibtSeineListen) {
    Aufbau a;
    const int t = a.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("u.ä."));
        k.jung.set(QStringLiteral("u.j."));
        k.Serientitel = true;
    });
    a.b.setCategory(a.wks[0], 1, t);
    Lauf l(a.b.meet());
    l.liste(7);
    EXPECT_EQ(l.d.Liste, 'D');
    EXPECT_TRUE(l.d.WkOptionen->isHidden());
    ASSERT_EQ(l.d.Wertungsliste->count(), 1);
    l.d.SchalterKeineWertungen->click();
    EXPECT_FALSE(l.d.OKBtn->isEnabled());
    l.d.SchalterAlleWertungen->click();
    EXPECT_TRUE(l.d.OKBtn->isEnabled());
    // The place limit belongs to the swimmers' version.
    EXPECT_FALSE(l.d.CheckBisPlatz->isEnabled());
    l.d.GruppeVersion->setCurrentIndex(1);
    EXPECT_TRUE(l.d.CheckBisPlatz->isEnabled());
    l.d.CheckSGSchluessel2->setChecked(true);
    l.d.OKBtn->click();
    ASSERT_EQ(l.gezeigt.size(), 1u);
    const AnnouncerOptions& o = l.gezeigt[0];
    EXPECT_EQ(o.GruppeVersionItemIndex, 1);
    EXPECT_EQ(o.WKListe, std::vector<bool>({true, true, true}));
    EXPECT_EQ(o.Wertungsliste, QStringList({QStringLiteral(" alle Jahrgänge\t( Gruppe )")}));
    EXPECT_EQ(o.WertungslisteAuswahl, std::vector<bool>({true}));
    EXPECT_TRUE(o.SGSchluessel);
}

TEST(SprecherVorDlg, TeilnehmerlisteBrauchtEinenVerein) {
    Aufbau a;
    a.b.addClub(QStringLiteral("Geloescht"));  // archive "........": not listed
    a.b.addClub(QStringLiteral("  SC Sued "), QStringLiteral("SC Sued"));
    Lauf l(a.b.meet());
    l.liste(8);
    EXPECT_EQ(l.d.Liste, 'T');
    ASSERT_EQ(l.d.Vereinsliste->count(), 2);
    EXPECT_TRUE(l.d.Vereinsliste->item(1)->text().startsWith(QStringLiteral("SC Sued")));
    EXPECT_TRUE(l.d.Vereinsliste->item(1)->text().endsWith(QStringLiteral("\t3")));
    EXPECT_FALSE(l.d.OKBtn->isEnabled());
    l.d.Vereinsliste->setCurrentRow(1);
    EXPECT_TRUE(l.d.OKBtn->isEnabled());
    EXPECT_TRUE(l.d.CheckSGSchluessel->isChecked());
    EXPECT_FALSE(l.d.CheckSGSchluessel->isEnabled());
    l.d.bisWK->setCurrentIndex(0);
    l.d.AlleNamen->click();  // the whole range, locked
    EXPECT_EQ(l.d.bisWK->currentIndex(), 2);
    EXPECT_FALSE(l.d.WkOptionen->isEnabled());
    l.d.RadioPro->click();
    EXPECT_TRUE(l.d.CheckTLStaffelteilnehmer->isChecked());
    EXPECT_FALSE(l.d.AlleNamen->isChecked());
    EXPECT_TRUE(l.d.WkOptionen->isEnabled());
    l.d.OKBtn->click();
    ASSERT_EQ(l.gezeigt.size(), 1u);
    EXPECT_EQ(l.gezeigt[0].PresseVereinNr, 3);
    EXPECT_EQ(l.gezeigt[0].TeilnehmerlistenVersion, 'P');
    EXPECT_EQ(l.gezeigt[0].PresseBisWkNr, 3);
}
