// The entry list dialog: control rules, homepage mode, page marks, remembered values.
#include "tausdruckmeldungsliste.h"

#include "meldungslistentest.h"

#include "dialoghelfer.h"
#include "farbfeld.h"
#include "ftpstart.h"
#include "kindprozesse.h"
#include "satzrueckschrieb.h"
#include "texte.h"
#include "wktitel.h"
#include "print/druckauftrag.h"
#include "scriptedmessages.h"
#include "testdateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QUrl>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::mltest;

namespace {

struct Freiwassermeet {
    test::MeetBuilder b;
    Freiwassermeet() {
        b.freiwasser(true);
        b.reopen();
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        for (const char* a : {"1", "2", "3"}) {
            const int wk = b.addEvent({.alpha = a, .name = " 5 km Freiwasser"});
            const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("2000"), 'W'),
                                     QStringLiteral("@0100,00"));
            schreibeMeldliste(b.meet(), wk, {e});
        }
    }
};

} // namespace

TEST(TAusdruckMeldungsliste, ControlRules) {
    test::ScriptedMessages msgs;
    sitzungsschalter() = Sitzungsschalter{};
    Freiwassermeet m;
    TAusdruckMeldungsliste d(m.b.meet(), nullptr);
    d.AusgabeAufDrucker = false;
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Export der Meldungsliste"));
    EXPECT_EQ(d.GruppeOK->title(), QStringLiteral(" Export "));
    EXPECT_FALSE(d.Umbrueche->isVisibleTo(&d));
    EXPECT_TRUE(d.RadioCSV->isVisibleTo(&d));
    EXPECT_EQ(d.vonWK->count(), 3);
    // A deselected event of the range paints " &Wk-Auswahl " red.
    d.WkWahl[2] = false;
    d.SetzeFarbe_GruppeWK();
    EXPECT_TRUE(d.GruppeWK->property("rot").toBool());
    d.bisWK->setCurrentIndex(0);
    EXPECT_FALSE(d.GruppeWK->property("rot").toBool());
    d.bisWK->setCurrentIndex(2);
    // The data file selects every event and leaves "WK einzeln" off.
    d.CheckRekorde->setChecked(true);
    d.RadioCSV->setChecked(true);
    EXPECT_FALSE(d.GruppeWK->property("rot").toBool());
    EXPECT_FALSE(d.SchalterWKeinzeln->isEnabled());
    EXPECT_FALSE(d.CheckRekorde->isChecked());
    EXPECT_TRUE(d.CheckAbmeldungenSeparat->isChecked());
    EXPECT_FALSE(d.CheckAbmeldungenSeparat->isEnabled());
    d.RadioTXT->setChecked(true);
    EXPECT_TRUE(d.SchalterWKeinzeln->isEnabled());
    // One of the club keys excludes the other two.
    d.CheckNationalitaet->setChecked(true);
    d.CheckSchluesselClick(d.CheckNationalitaet);
    EXPECT_FALSE(d.CheckSGSchluessel->isChecked());
    EXPECT_FALSE(d.CheckVerband->isEnabled());
    d.CheckNationalitaet->setChecked(false);
    d.CheckSchluesselClick(d.CheckNationalitaet);
    EXPECT_TRUE(d.CheckVerband->isEnabled());
    // The separation turns the numbering to "von schnell zu langsam" and warns.
    d.Numerierung0->setChecked(true);
    d.CheckTrennung->setChecked(true);
    d.CheckTrennungClick();
    EXPECT_TRUE(d.Numerierung1->isChecked());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Ausgabe einer Trennung")));
    d.SortiertNachStartNummer->setChecked(true);
    EXPECT_EQ(d.Numerierung1->text(), QStringLiteral("  fallende Startnummern "));
    // Without a special-text manager the button says so.
    EXPECT_FALSE(d.Stexte->isEnabled());
    EXPECT_EQ(d.Stexte->toolTip(), kNochNichtVerfuegbar);
}

TEST(TAusdruckMeldungsliste, HomepageModeAndRememberedSeparation) {
    test::ScriptedMessages msgs;
    sitzungsschalter() = Sitzungsschalter{};
    sitzungsschalter().CheckExportHTML = true;
    sitzungsschalter().CheckFTP = true;
    sitzungsschalter().CheckTrennungMeldungsliste = true;
    sitzungsschalter().LabelMeldungslisteTrennung = QStringLiteral("--- Reserve ---\t7");
    setzeBesondereMarke(QStringLiteral("#HP#einzeln#verlinkt#"));
    Freiwassermeet m;
    TAusdruckMeldungsliste d(m.b.meet(), nullptr);
    d.AusgabeAufDrucker = false;
    d.Scalieren();
    d.FormActivate();
    setzeBesondereMarke(QString());
    EXPECT_TRUE(d.RadioHTML->isChecked());
    EXPECT_FALSE(d.CheckFTP->isChecked());
    EXPECT_FALSE(d.CheckFTP->isEnabled());
    EXPECT_TRUE(d.CheckHTMLeinzelneWK->isChecked());
    EXPECT_TRUE(d.CheckVerlinken->isChecked());
    EXPECT_FALSE(d.vonWK->isEnabled());
    EXPECT_FALSE(d.SpeedVonWK->isEnabled());
    EXPECT_FALSE(d.SpinAbschnitt->isEnabled());
    EXPECT_EQ(d.bisWK->currentIndex(), 2);
    EXPECT_EQ(d.EditTrennung->text(), QStringLiteral("--- Reserve ---"));
    EXPECT_EQ(d.SpinTrennung->value(), 7);
    EXPECT_TRUE(d.CheckTrennung->isChecked());
    // The run: every event as its own page, named by the event number.
    const QString ordner = m.b.dataFolder() + QStringLiteral("hp/");
    QDir().mkpath(ordner);
    d.speichernDialog = [&](const QString&, const QString&, bool) { return ordner + QStringLiteral("Ml_xxxx.htm"); };
    msgs.answer(mrNein);  // not named as start list files
    d.SchalterOKClick();
    for (const char* n : {"Ml_1.htm", "Ml_2.htm", "Ml_3.htm"}) EXPECT_TRUE(QFile::exists(ordner + QString::fromUtf8(n))) << n;
    EXPECT_EQ(d.FTPListe.size(), 3);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Dateien wurden erfolgreich angelegt !")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("kB )")));
    sitzungsschalter() = Sitzungsschalter{};
}

TEST(TAusdruckMeldungsliste, PageMarksToggleBitZeroOnly) {
    test::MeetBuilder b;
    std::vector<int> wks;
    for (int u : {2, 3, 0, 9}) {
        const int wk = b.addEvent({});
        b.changeEvent(wk, [u](WkTitelSatz& w) { w.Seitenumbruch = uint8_t(u); });
        wks.push_back(wk);
    }
    const Umbruchmarken vorher = meldungslistenUmbrueche(b.meet());
    EXPECT_FALSE(vorher.marken[size_t(wks[0])]);
    EXPECT_TRUE(vorher.marken[size_t(wks[1])]);
    EXPECT_FALSE(vorher.marken[size_t(wks[3])]);
    std::vector<bool> marken = vorher.marken;
    marken[size_t(wks[0])] = true;   // 2 -> 3
    marken[size_t(wks[1])] = false;  // 3 -> 2
    marken[size_t(wks[3])] = true;   // above 7: stays
    EXPECT_TRUE(schreibeMeldungslistenUmbrueche(b.meet(), vorher, marken).empty());
    const int soll[] = {3, 2, 0, 9};
    for (size_t i = 0; i < wks.size(); ++i)
        EXPECT_EQ(int(b.meet().wkTitelDatei().read(wks[i]).Seitenumbruch), soll[i]) << i;
}

// Another station sets page marks while this one's event choice is open: a mark on an
// event this user left alone stays; where both changed the same event's mark, the
// other station's stays and the event is named.
TEST(TAusdruckMeldungsliste, PageMarksWriteOnlyWhatTheUserChangedOverWhatWasShown) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    std::vector<int> wks;
    for (int u : {0, 2, 0, 3}) {
        const int wk = b.addEvent({});
        b.changeEvent(wk, [u](WkTitelSatz& w) { w.Seitenumbruch = uint8_t(u); });
        wks.push_back(wk);
    }
    Druckauftraege auftraege(b.meet());
    TAusdruckMeldungsliste d(b.meet(), &auftraege);
    d.wkAuswahl = [&](bool seitenumbrueche, std::vector<bool>& f) {
        EXPECT_TRUE(seitenumbrueche);
        f[size_t(wks[0])] = true;   // 0 -> 1
        f[size_t(wks[3])] = false;  // 3 -> 2
        EXPECT_EQ(test::inKindprozessen(1, [&](int) {
                      b.changeEvent(wks[1], [](WkTitelSatz& w) { w.Seitenumbruch = 3; });  // untouched here
                      b.changeEvent(wks[3], [](WkTitelSatz& w) { w.Seitenumbruch = 7; });  // changed here too
                      return 0;
                  }),
                  std::vector<int>{0});
        return true;
    };
    d.UmbruecheClick();
    const int soll[] = {1, 3, 0, 7};
    for (size_t i = 0; i < wks.size(); ++i)
        EXPECT_EQ(int(b.meet().wkTitelDatei().read(wks[i]).Seitenumbruch), soll[i]) << i;
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, test::kopfSatzInzwischenGeaendert() + QStringLiteral("Seitenumbruch nicht geändert:\nWK ") +
                                      TrimBlanks(GetEventNumberText(b.meet(), wks[3])));
}

TEST(TAusdruckMeldungsliste, RangeButtonsSectionsPrinterColoursAndHelp) {
    test::ScriptedMessages msgs;
    sitzungsschalter() = Sitzungsschalter{};
    test::MeetBuilder b;
    for (int i = 0; i < 5; ++i) b.addEvent({});
    b.meet().listeAbschnittVon = {QStringLiteral("1"), QStringLiteral("3")};
    b.meet().listeAbschnittBis = {QStringLiteral("2"), QStringLiteral("5")};
    Druckauftraege auftraege(b.meet());
    bool sammeln = false;
    auftraege.sammeln = [&] { return sammeln; };
    TAusdruckMeldungsliste d(b.meet(), &auftraege);
    d.Scalieren();
    d.FormActivate();
    // Both ends apart: both buttons raised. "von WK" on the first event makes a one-event range.
    EXPECT_FALSE(d.SpeedVonWK->isFlat());
    EXPECT_FALSE(d.SpeedBisWk->isFlat());
    d.SpeedVonWKClick();
    EXPECT_EQ(d.vonWK->currentIndex(), 4);
    EXPECT_TRUE(d.SpeedBisWk->isFlat());  // both on the last event
    d.SpeedVonWKClick();
    EXPECT_EQ(d.vonWK->currentIndex(), 0);
    d.SpeedBisWkClick();  // already the last: goes to the start
    EXPECT_EQ(d.bisWK->currentIndex(), 0);
    EXPECT_TRUE(d.SpeedVonWK->isFlat());
    EXPECT_FALSE(d.SpeedBisWk->isFlat());
    // Section quick choice: down at 0 does nothing, up to 2, not beyond.
    d.SpinAbschnitt->stepDown();
    EXPECT_EQ(d.SpinAbschnittTag, 0);
    d.SpinAbschnitt->stepUp();
    EXPECT_EQ(d.vonWK->currentIndex(), 0);
    EXPECT_EQ(d.bisWK->currentIndex(), 1);
    d.SpinAbschnitt->stepUp();
    d.SpinAbschnitt->stepUp();
    EXPECT_EQ(d.SpinAbschnittTag, 2);
    EXPECT_EQ(d.vonWK->currentIndex(), 2);
    EXPECT_EQ(d.bisWK->currentIndex(), 4);
    d.SpinAbschnitt->stepDown();
    EXPECT_EQ(d.bisWK->currentIndex(), 1);
    // The printer button needs the set-up and is off while print jobs are collected.
    EXPECT_FALSE(d.Druckerwechsel->isEnabled());
    d.druckerWechsel = [](QWidget*) { return true; };
    d.FormActivate();
    EXPECT_TRUE(d.Druckerwechsel->isEnabled());
    sammeln = true;
    d.FormActivate();
    EXPECT_FALSE(d.Druckerwechsel->isEnabled());
    // Print mode shows "Seitenumbrüche"; "Son&dertexte" stays at the top of its column.
    d.show();
    QCoreApplication::processEvents();
    const int obenDruck = d.Stexte->y();
    // Colours: the chosen colour goes into the pages; the banner colour shows only with the banner.
    ui::setzeFarbwaehler([](const QColor&, QWidget*) { return QColor(0x12, 0x34, 0x56); });
    d.SchalterHTMLHintergrund->click();
    ui::setzeFarbwaehler({});
    EXPECT_EQ(d.optionen().hintergrundFarbe, QStringLiteral("$00563412"));
    d.VarudEVAVidozed->setChecked(false);
    EXPECT_FALSE(d.ShapeBanner->isVisibleTo(&d));
    d.VarudEVAVidozed->setChecked(true);
    EXPECT_TRUE(d.SchalterBannerHintergrund->isVisibleTo(&d));
    // Help by mode.
    const QString programm = b.dataFolder() + QStringLiteral("Programm/");
    for (const char* s : {"Ausdruck_Meldungsliste.htm", "Export_Meldungsliste.htm"}) test::schreibe(programm + "Hilfe/" + s, "<html></html>");
    b.ctx().programFolder = programm;
    setzeProgrammKontext(&b.ctx());
    QStringList seiten;
    setzeUrlOeffner([&](const QUrl& u) {
        seiten << QFileInfo(u.toLocalFile()).fileName();
        return true;
    });
    d.HelpBtn->click();
    d.AusgabeAufDrucker = false;
    d.FormActivate();
    d.HelpBtn->click();
    setzeUrlOeffner({});
    setzeProgrammKontext(nullptr);
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Ausdruck_Meldungsliste.htm"), QStringLiteral("Export_Meldungsliste.htm")}));
    // Export mode hides "Seitenumbrüche": "Son&dertexte" moves down half a button.
    QCoreApplication::processEvents();
    d.layout()->activate();
    EXPECT_FALSE(d.Umbrueche->isVisibleTo(&d));
    EXPECT_GT(d.Stexte->y(), obenDruck);
    d.close();
    sitzungsschalter() = Sitzungsschalter{};
}
