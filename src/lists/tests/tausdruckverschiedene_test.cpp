#include "lists/tausdruckverschiedene.h"
#include "lists/tausdruckverschiedeneregeln.h"

#include "print/druckauftrag.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(AusdruckVerschiedene, KindSetUpAsATable) {
    struct Fall {
        char art;
        bool drucker;
        std::vector<const char*> sichtbar;
        std::vector<const char*> versteckt;
        bool vereine;
        bool wkEinzeln;
    };
    const std::vector<Fall> faelle = {
        {'Z', true, {"CheckAktive", "CheckMeldegeld", "CheckVereinsMarkierung", "CheckLSVKuerzel"}, {"CheckLinkHTML", "CheckKampfrichter"}, false, true},
        {'Z', false, {"CheckLinkHTML", "CheckMeldegeld"}, {"CheckVereinsMarkierung"}, false, true},
        {'z', true, {"CheckKampfrichter", "CheckAktive"}, {"CheckMeldegeld"}, false, false},
        {'K', false, {"EditOhneVerein"}, {"CheckAktive", "CheckSGSchluessel"}, false, false},
        {'E', true, {"CheckSGSchluessel", "CheckVereineseparat", "CheckENMBetraege"}, {"CheckSortWK"}, true, false},
        {'B', true, {"CheckSortWK"}, {"CheckENMBetraege"}, true, false},
        {'A', false, {"CheckLinkHTMLKari", "CheckAllgemein", "CheckSondertexte"}, {"CheckAktive"}, false, true},
        {'W', true, {"CheckWkGrundEinstellungen", "CheckWkWertungsEinstellungen"}, {"CheckSGSchluessel"}, false, false},
    };
    for (const Fall& f : faelle) {
        const AusdruckEinrichtung e = einrichtung(f.art, f.drucker, true);
        for (const char* n : f.sichtbar) EXPECT_TRUE(e.sichtbar.value(n)) << f.art << " " << n;
        for (const char* n : f.versteckt) EXPECT_FALSE(e.sichtbar.value(n)) << f.art << " " << n;
        EXPECT_EQ(e.vereinsliste, f.vereine) << f.art;
        EXPECT_EQ(e.wkEinzeln, f.wkEinzeln) << f.art;
    }
    EXPECT_TRUE(einrichtung('K', true, true).gesetzt.value("CheckSGSchluessel"));
    EXPECT_EQ(einrichtung('z', true, false).bereichTitel, " Umfang ");
    EXPECT_TRUE(einrichtung('W', true, false).gesetzt.value("CheckWkGrundEinstellungen"));
}

TEST(AusdruckVerschiedene, EveryBoxCarriesItsGermanCaption) {
    ScriptedMessages msgs;
    MeetBuilder b;
    TAusdruckVerschiedene d(b.meet(), nullptr);
    for (const auto& [name, text] : {std::pair{"CheckWkGrundEinstellungen", " Wettkampf-Grundeinstellungen"},
                                     std::pair{"CheckWkWertungsEinstellungen", " Wertungs-Einstellungen"},
                                     std::pair{"CheckSortWK", " sortiert nach WK-Nr."}}) {
        auto* box = d.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(text)) << name;
    }
    // No box shows its inner name in place of a caption.
    for (const char* n : {"CheckAbschnittsAngaben", "CheckLinkHTMLMeldungsliste", "CheckLinkHtmlME", "CheckLinkHtmlPro",
                          "CheckLinkHTMLKari", "CheckENMBetraege", "CheckENMSumme", "CheckVereineseparat"}) {
        const QCheckBox* box = d.findChild<QCheckBox*>(QString::fromLatin1(n));
        ASSERT_NE(box, nullptr) << n;
        EXPECT_FALSE(box->text().contains(QString::fromLatin1(n + 5))) << n;
    }
}

TEST(AusdruckVerschiedene, SmallRules) {
    EXPECT_EQ(pfadangabe("  abc "), "abc/");
    EXPECT_EQ(pfadangabe("abc/"), "abc/");
    EXPECT_EQ(pfadangabe(""), "");

    struct Bereich {
        char art;
        int von, bis;
        bool vonGeaendert;
        int erwVon, erwBis;
    };
    const Bereich bereiche[] = {
        {'K', 2, 15, true, 2, 11}, {'K', 1, 15, false, 6, 15}, {'Z', 7, 3, true, 7, 7}, {'Z', 7, 3, false, 3, 3},
        {'Z', 1, 40, true, 1, 40},
    };
    for (const Bereich& b : bereiche) {
        int von = b.von, bis = b.bis;
        klammereBereich(b.art, von, bis, b.vonGeaendert);
        EXPECT_EQ(von, b.erwVon);
        EXPECT_EQ(bis, b.erwBis);
    }

    std::vector<bool> wahl(10, true);
    EXPECT_FALSE(WkAuswahlUnvollstaendig(wahl, 1, 5));
    wahl[3] = false;
    EXPECT_TRUE(WkAuswahlUnvollstaendig(wahl, 1, 5));
    EXPECT_FALSE(WkAuswahlUnvollstaendig(wahl, 4, 9));

    EXPECT_FALSE(rekordDatenOk(true, 1, true, false, "???"));
    EXPECT_FALSE(rekordDatenOk(true, 1, true, false, "  "));
    EXPECT_TRUE(rekordDatenOk(true, 1, true, false, "Omega"));
    EXPECT_TRUE(rekordDatenOk(true, 1, false, false, "???"));
    EXPECT_FALSE(rekordDatenOk(true, 0, false, false, ""));

    const std::pair<char, const char*> hilfe[] = {{'A', "Ausdruck_Wettkampffolge"}, {'K', "Kampfrichter_Liste"},
                                                  {'r', "Ausdruck_Rekordliste"},   {'z', "Ausdruck_Meldezahl"},
                                                  {'W', "Ausdruck_Wettkampfeinstellungen"}, {'x', ""}};
    for (const auto& [art, thema] : hilfe) EXPECT_EQ(hilfeThema(art, true), thema) << art;
    EXPECT_EQ(hilfeThema('Z', false), "Export_Meldezahl");

    const auto hp = homepageVorgaben('A', "#HP#ML#KR#");
    EXPECT_TRUE(hp.value("CheckLinkHTMLMeldungsliste"));
    EXPECT_TRUE(hp.value("CheckLinkHTMLKari"));
    EXPECT_FALSE(hp.value("CheckLinkHtmlME"));
    EXPECT_TRUE(homepageVorgaben('Z', "#HP#TL#").value("CheckLinkHTML"));
    EXPECT_TRUE(homepageVorgaben('K', "#HP#TL#").isEmpty());
}

TEST(AusdruckVerschiedene, RecordMarksEachOnceIgnoringCase) {
    MeetBuilder b;
    const int c = b.addClub("SV");
    const int p = b.addSwimmer(c, "A", "B", "2000", 'M');
    const int q = b.addSwimmer(c, "C", "D", "2000", 'M');
    const int wk = b.addEvent({});
    const int e1 = b.addEntry(wk, p);
    const int e2 = b.addEntry(wk, q);
    b.changeEntry(wk, e1, [](Meldesatz& m) {
        m.Status = 'A';
        m.weitereRekorde.set("A1 ; B2;C3");
    });
    b.changeEntry(wk, e2, [](Meldesatz& m) {
        m.Status = 'A';
        m.Rekord.set("b2");
        m.RekordSt.set("D4");
    });
    EXPECT_EQ(FuelleRekordvermerke(b.meet(), 1, 1), (QStringList{"A1", "B2", "C3", "D4"}));
}

TEST(AusdruckVerschiedene, OkStoresPathsExtendsFeesAndRunsTheCountsPerCopy) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int c = b.addClub("SV Alpha");
    b.setClubDetails(c, "DSV - Bayern [02]", "Schwimmverein Alpha");
    const int p = b.addSwimmer(c, "A", "B", "2000", 'M');
    for (int i = 0; i < 3; ++i) b.addEntry(b.addEvent({}), p);
    Meet& m = b.meet();
    // Fees of the first event only: OK lengthens the file to every event.
    ASSERT_TRUE(QFile::resize(m.folder() + "MeldGeld.DAT", qint64(sizeof(MeldegeldSatz))));
    registriereEigeneAusdruckSchreiber();
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    QStringList titel;
    auftraege.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };

    TAusdruckVerschiedene d(m, &auftraege);
    d.Scalieren();
    d.Druckvariante = 'Z';
    d.AusgabeAufDrucker = true;
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), "Zahl der Meldungen");
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.ETeilnehmer->setText("teilnehmer");
    d.Kopien->setValue(2);
    d.box("CheckVereinsMarkierung")->setChecked(true);
    d.vereinsMarkierung = [c](QWidget*) {
        return std::optional<std::vector<std::pair<int, bool>>>(std::vector<std::pair<int, bool>>{{c, true}});
    };
    d.SchalterOKClick();
    EXPECT_EQ(leseLinkPfade(m)[0], "teilnehmer/");
    EXPECT_EQ(m.meldGeldDatei().count(), m.wkTitelDatei().count());
    // One marked club: one pass per copy, titled after the club.
    ASSERT_EQ(titel.size(), 2);
    EXPECT_TRUE(titel[0].startsWith("AM_Schwimmverein")) << titel[0].toStdString();

    // No copies: nothing printed, the paths are stored all the same.
    titel.clear();
    d.Kopien->setValue(0);
    d.ETeilnehmer->setText("x");
    d.SchalterOKClick();
    EXPECT_TRUE(titel.isEmpty());
    EXPECT_EQ(leseLinkPfade(m)[0], "x/");

    // Section quick choice and the caption of the link to the counts page.
    m.listeAbschnittVon = QStringList{"1", "3"};
    m.listeAbschnittBis = QStringList{"2", "3"};
    d.SpinAbschnittClick(1);
    d.SpinAbschnittClick(1);
    EXPECT_EQ(d.vonWK->currentIndex(), 2);
    EXPECT_EQ(d.bisWK->currentIndex(), 2);
    EXPECT_EQ(d.box("CheckLinkHTMLMeldezahl")->text(), " Link zu \"MeldZahl_3_3.htm\"");
    d.SpinAbschnittClick(1); // no fourth section
    EXPECT_EQ(d.vonWK->currentIndex(), 2);
    d.SpeedVonWkClick();
    d.SpeedBisWkClick();
    EXPECT_EQ(d.bisWK->currentIndex(), 0); // already at the end: back to the start of the range
    // A deselected event of the range turns the range caption red.
    d.WkWahl[2] = false;
    d.SpeedBisWkClick();
    EXPECT_TRUE(d.GruppeWK->styleSheet().contains("red"));

    // A kind without writer keeps OK disabled.
    const AusdruckSchreiberSatz gemerkt = ausdruckSchreiber()['B'];
    ausdruckSchreiber().erase('B');
    TAusdruckVerschiedene e(m, &auftraege);
    e.Druckvariante = 'B';
    e.FormActivate();
    EXPECT_FALSE(e.SchalterOK->isEnabled());
    ausdruckSchreiber()['B'] = gemerkt;
}

TEST(AusdruckVerschiedene, FileOutputOfJudgesAndCountPages) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int c = b.addClub("SV");
    const int p = b.addSwimmer(c, "A", "B", "2000", 'M');
    b.addEntry(b.addEvent({.abschnitt = 1}), p);
    b.addEntry(b.addEvent({.abschnitt = 2}), p);
    Meet& m = b.meet();
    m.kariDatei().write(0, Kampfrichtersatz{});
    registriereEigeneAusdruckSchreiber();
    QDir().mkpath(m.folder() + "Export");

    TAusdruckVerschiedene d(m, nullptr);
    d.Druckvariante = 'K';
    d.AusgabeAufDrucker = false;
    d.FormActivate();
    QStringList vorschlaege;
    d.speichernDialog = [&](const QString& v, const QString&, const QString&) {
        vorschlaege << v;
        return m.folder() + "Export/" + v;
    };
    d.SchalterOKClick();
    EXPECT_EQ(vorschlaege.value(0), "Kari.csv");
    EXPECT_TRUE(QFile::exists(m.folder() + "Export/Kari.csv"));

    // Counts per section as HTML for part of the sections: no dialog, fixed name.
    TAusdruckVerschiedene z(m, nullptr);
    z.Druckvariante = 'z';
    z.AusgabeAufDrucker = false;
    z.FormActivate();
    z.speichernDialog = d.speichernDialog;
    z.DateiArtKnoepfe[1]->click();
    z.bisWK->setCurrentIndex(0);
    vorschlaege.clear();
    z.SchalterOKClick();
    EXPECT_TRUE(vorschlaege.isEmpty());
    EXPECT_TRUE(QFile::exists(m.folder() + "Export/MeldZahl_1_1.htm"));
}

// OK stores the link paths over VERANST.OPT as it is now: a path the user left keeps
// what another station stored while the dialog was open; where that station changed the
// path the user changed too, its path stays and the user is told.
TEST(AusdruckVerschiedene, OkKeepsLinkPathsAnotherStationStoredMeanwhile) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({});
    Meet& m = b.meet();
    const auto andereStation = [&](PStr<70> VeranstaltungOptSatz::*feld, const char* pfad) {
        VeranstaltungOptSatz o = m.optDatei().read(0);
        (o.*feld).setPadded(QString::fromLatin1(pfad));
        m.optDatei().write(0, o);
    };
    TAusdruckVerschiedene d(m, nullptr);
    d.Druckvariante = 'W';
    d.AusgabeAufDrucker = true;
    d.FormActivate();
    d.Kopien->setValue(0);
    andereStation(&VeranstaltungOptSatz::relLinkProtokoll, "prot/");
    d.ETeilnehmer->setText("teilnehmer/");
    d.SchalterOKClick();
    EXPECT_EQ(leseLinkPfade(m)[0], "teilnehmer/");
    EXPECT_EQ(leseLinkPfade(m)[2], "prot/");
    EXPECT_EQ(d.EProtokoll->text(), "prot/");
    EXPECT_FALSE(msgs.anyContains("Nicht gespeichert"));

    andereStation(&VeranstaltungOptSatz::relLinkTeilnehmer, "andere/");
    d.ETeilnehmer->setText("meine/");
    d.SchalterOKClick();
    EXPECT_EQ(leseLinkPfade(m)[0], "andere/");
    EXPECT_TRUE(msgs.anyContains("Nicht gespeichert: relative Pfadangaben zu Teilnehmerlisten"));
}

TEST(AusdruckVerschiedene, RecordDataFileKindsColoursPrinterAndDate) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int c = b.addClub("SV", "SV");
    const int p = b.addSwimmer(c, "A", "B", "2000", 'M');
    const int wk = b.addEvent({});
    const int e = b.addEntry(wk, p);
    b.changeEntry(wk, e, [](Meldesatz& m) {
        m.Status = 'A';
        m.Rekord.set("DR");
    });
    Meet& m = b.meet();
    VeranstaltungTitSatz t = m.titelDatei().read(0);
    t.Zeitnahme = 1;
    m.titelDatei().write(0, t);
    registriereEigeneAusdruckSchreiber();

    // Record application forms: CSV only, the data group decides OK.
    TAusdruckVerschiedene d(m, nullptr);
    d.Druckvariante = 'r';
    d.AusgabeAufDrucker = false;
    d.FormActivate();
    EXPECT_EQ(d.Druckvariante, 'R');
    EXPECT_TRUE(d.DateiArtKnoepfe[2]->isChecked());
    EXPECT_FALSE(d.DateiArtKnoepfe[0]->isEnabled());
    EXPECT_TRUE(d.GruppeRekordDaten->isVisibleTo(&d));
    EXPECT_FALSE(d.GruppeOptionen->isVisibleTo(&d));
    EXPECT_TRUE(d.ComboZeitmessung->isVisibleTo(&d));
    ASSERT_EQ(d.ListBoxRekorde->count(), 1);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.ComboRekordDatensatz->setCurrentIndex(1);
    d.ListBoxRekorde->item(0)->setSelected(true);
    EXPECT_EQ(d.AnzeigeZahlRekordvermerke->text(), "( 1 ausgewählt )");
    EXPECT_FALSE(d.SchalterOK->isEnabled());  // timing system still "???"
    d.ComboZeitmessung->setEditText("Omega");
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    const AusdruckOptionen o = d.optionen();
    EXPECT_EQ(o.rekordFormat, 1);
    EXPECT_EQ(o.rekordMarken, QStringList{"DR"});
    EXPECT_TRUE(o.zeitmessungSichtbar);
    EXPECT_EQ(ausdruckDateiVorschlag(m, o), "Rekord_Anmeldungen.csv");

    // The file is written, the question answered "Nein": nothing opens.
    QDir().mkpath(m.folder() + "Export");
    d.speichernDialog = [&](const QString& v, const QString&, const QString&) { return m.folder() + "Export/" + v; };
    msgs.answer(mrNein);
    d.SchalterOKClick();
    EXPECT_TRUE(QFile::exists(m.folder() + "Export/Rekord_Anmeldungen.csv"));

    // ENM list as CSV: no per-club or amounts; text brings them back.
    TAusdruckVerschiedene n(m, nullptr);
    n.Druckvariante = 'E';
    n.AusgabeAufDrucker = false;
    n.FormActivate();
    EXPECT_TRUE(n.box("CheckENMBetraege")->isVisibleTo(&n));
    n.box("CheckENMBetraege")->click();
    EXPECT_TRUE(n.box("CheckENMSumme")->isVisibleTo(&n));
    n.DateiArtKnoepfe[1]->click();
    EXPECT_FALSE(n.box("CheckENMBetraege")->isVisibleTo(&n));
    EXPECT_FALSE(n.box("CheckENMSumme")->isVisibleTo(&n));
    EXPECT_FALSE(n.box("CheckVereineseparat")->isVisibleTo(&n));
    n.DateiArtKnoepfe[0]->click();
    EXPECT_TRUE(n.box("CheckVereineseparat")->isVisibleTo(&n));

    // HTML colours: a chosen colour reaches the options, a cancelled dialog changes nothing.
    TAusdruckVerschiedene r(m, nullptr);
    r.Druckvariante = 'R';
    r.AusgabeAufDrucker = false;
    r.FormActivate();
    r.DateiArtKnoepfe[1]->click();
    EXPECT_TRUE(r.GruppeHTML->isVisibleTo(&r));
    r.farbDialog = [](const QColor&, QWidget*) { return QColor(0x12, 0x34, 0x56); };
    r.SchalterHTMLHintergrundClick();
    EXPECT_EQ(r.optionen().hintergrund, "$00563412");
    r.farbDialog = [](const QColor&, QWidget*) { return QColor(); };
    r.SchalterHTMLHintergrundClick();
    EXPECT_EQ(r.optionen().hintergrund, "$00563412");
    r.VarudEVAVidozed->setChecked(false);
    r.VarudEVAVidozedClick();
    EXPECT_FALSE(r.SchalterBannerHintergrund->isVisibleTo(&r));

    // Printer output: the printer change is offered unless print jobs are collected; the date has its mask.
    TAusdruckVerschiedene w(m, nullptr);
    w.Druckvariante = 'W';
    w.AusgabeAufDrucker = true;
    int gewechselt = 0;
    w.druckerWechsel = [&](QWidget*) { return ++gewechselt > 0; };
    w.druckauftraegeSammeln = [] { return false; };
    w.FormActivate();
    EXPECT_TRUE(w.Druckerwechsel->isEnabled());
    w.Druckerwechsel->click();
    EXPECT_EQ(gewechselt, 1);
    EXPECT_FALSE(w.Datum->inputMask().isEmpty());
    EXPECT_EQ(w.Datum->angezeigt(), "12.05.2024");
    w.box("CheckWkGrundEinstellungen")->click();
    w.box("CheckWkWertungsEinstellungen")->click();
    EXPECT_FALSE(w.SchalterOK->isEnabled());
    w.druckauftraegeSammeln = [] { return true; };
    w.FormActivate();
    EXPECT_FALSE(w.Druckerwechsel->isEnabled());
}

TEST(AusdruckVerschiedene, EventOrderFileKindsAndLinkPaths) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.addEvent({});
    b.addEvent({});
    TAusdruckVerschiedene d(b.meet(), nullptr);
    d.Druckvariante = 'A';
    d.AusgabeAufDrucker = false;
    d.FormActivate();
    ASSERT_EQ(d.DateiArtKnoepfe.size(), 4);
    EXPECT_FALSE(d.box("CheckLinkHtmlPro")->isEnabled());
    d.DateiArtKnoepfe[1]->click();
    EXPECT_TRUE(d.box("CheckLinkHtmlPro")->isEnabled());
    EXPECT_TRUE(d.box("CheckSmartphone")->isVisibleTo(&d));
    d.box("CheckLinkHtmlPro")->click();
    EXPECT_TRUE(d.EProtokoll->isVisibleTo(&d));
    EXPECT_FALSE(d.ETeilnehmer->isVisibleTo(&d));
    d.box("CheckLinkHTMLMeldungsliste")->click();
    EXPECT_TRUE(d.Radio_Endlauf->isVisibleTo(&d));
    // A workbook: no event choice, no section texts or start times.
    d.WkWahl[1] = false;
    d.DateiArtKnoepfe[3]->click();
    EXPECT_FALSE(d.SchalterWKeinzeln->isEnabled());
    EXPECT_TRUE(d.WkWahl[1]);
    EXPECT_FALSE(d.box("CheckStartzeiten")->isChecked());
    EXPECT_FALSE(d.box("CheckAllgemein")->isEnabled());
    EXPECT_EQ(ausdruckDateiVorschlag(b.meet(), d.optionen()), "Wk-Folge.xlsx");
}
