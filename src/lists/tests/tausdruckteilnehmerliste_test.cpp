// The participant list dialog: its option rules and an export run.
#include "tausdruckteilnehmerliste.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Teilnehmerlistenregeln, StatesByVariantOutputAndKind) {
    using V = Listenvariante;
    struct Fall {
        V v;
        bool drucker;
        Dateiart art;
        bool freiwasser;
        V varianteDanach;
        Dateiart artDanach;
        Optionszustand meldezeit, staffel, startnummern, streichen;
        bool csv;
    };
    const Fall faelle[] = {
        // the confirmation in export: entry times on and fixed, no CSV
        {V::Bestaetigung, false, Dateiart::TXT, false, V::Bestaetigung, Dateiart::TXT, {false, true}, {true, {}}, {true, {}}, {false, false}, false},
        // a letter variant sends a chosen CSV back to TXT
        {V::Meldebogen, false, Dateiart::CSV, false, V::Meldebogen, Dateiart::TXT, {false, true}, {true, {}}, {true, {}}, {false, false}, false},
        {V::ME, true, Dateiart::TXT, false, V::ME, Dateiart::TXT, {true, false}, {true, {}}, {true, {}}, {true, {}}, false},
        {V::ME, false, Dateiart::CSV, false, V::ME, Dateiart::CSV, {false, true}, {false, false}, {true, {}}, {false, false}, true},
        {V::ST, false, Dateiart::HTML, false, V::ST, Dateiart::HTML, {false, true}, {true, {}}, {false, false}, {true, {}}, true},
        {V::ST, true, Dateiart::TXT, true, V::ST, Dateiart::TXT, {true, true}, {true, {}}, {true, false}, {true, {}}, false},
        {V::Pro, false, Dateiart::TXT, false, V::Pro, Dateiart::TXT, {false, false}, {false, true}, {false, false}, {false, false}, true},
        {V::Name, true, Dateiart::TXT, false, V::Name, Dateiart::TXT, {false, false}, {false, false}, {false, false}, {false, false}, false},
    };
    for (const Fall& f : faelle) {
        const auto z = Teilnehmerlistenregeln(f.v, f.drucker, f.art, f.freiwasser, false);
        const std::string was = std::to_string(int(f.v)) + (f.drucker ? " Drucker" : " Datei");
        EXPECT_EQ(z.variante, f.varianteDanach) << was;
        EXPECT_EQ(z.art, f.artDanach) << was;
        EXPECT_EQ(z.CheckMeldezeit, f.meldezeit) << was;
        EXPECT_EQ(z.CheckStaffelteilnehmer, f.staffel) << was;
        EXPECT_EQ(z.CheckStartnummern, f.startnummern) << was;
        EXPECT_EQ(z.Check_Abmeldung_streichen, f.streichen) << was;
        EXPECT_EQ(z.csvAktiv, f.csv) << was;
    }
    // Choosing CSV while a letter is chosen switches to the entry-list position.
    EXPECT_EQ(Teilnehmerlistenregeln(V::Bestaetigung, false, Dateiart::XLSX, false, false, true).variante, V::ME);
    // The results list offers certificate links only in HTML export.
    EXPECT_TRUE(Teilnehmerlistenregeln(V::Pro, false, Dateiart::HTML, false, false).urkundenSichtbar);
    EXPECT_FALSE(Teilnehmerlistenregeln(V::ProVerein, false, Dateiart::HTML, false, false).urkundenSichtbar);
    // Homepage collection: no CSV and a fixed range for the start list.
    const auto hp = Teilnehmerlistenregeln(V::ST, false, Dateiart::HTML, false, true);
    EXPECT_FALSE(hp.csvAktiv);
    EXPECT_FALSE(hp.wkAuswahlAktiv);
}

TEST(TAusdruckTeilnehmerliste, ConfirmationExportOpensWithFixedEntryTimesAndNoCsv) {
    test::StandardMeet s = test::makeStandardMeet();
    TAusdruckTeilnehmerliste d(s.meet(), nullptr);
    d.Scalieren();
    d.setzeBestaetigungVorgewaehlt(true);
    d.AusgabeAufDrucker = false;
    d.FormActivate();
    EXPECT_TRUE(d.RadioBestaetigung->isChecked());
    EXPECT_FALSE(d.RadioCSV->isEnabled());
    EXPECT_FALSE(d.RadioExcel->isEnabled());
    EXPECT_TRUE(d.CheckMeldezeit->isChecked());
    EXPECT_FALSE(d.CheckMeldezeit->isEnabled());
    EXPECT_TRUE(d.RadioTXT->isChecked());
    EXPECT_FALSE(d.CheckEMail->isEnabled());  // no mail dialog yet
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Export der Teilnehmerliste"));
}

TEST(TAusdruckTeilnehmerliste, CollectiveCsvOfTwoClubsAndOwnFilesOnYes) {
    test::StandardMeet s = test::makeStandardMeet();
    QTemporaryDir dir;
    for (int antwort : {mrNein, mrJa}) {
        test::ScriptedMessages meldungen;
        TAusdruckTeilnehmerliste d(s.meet(), nullptr);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        d.RadioCSV->setChecked(true);
        EXPECT_TRUE(d.RadioME->isChecked());
        const QString ordner = dir.filePath(QString::number(antwort));
        QDir().mkpath(ordner);
        d.speichernDialog = [&](const QString&, const QString&) { return ordner + QStringLiteral("/egal.csv"); };
        meldungen.answer(mrJa);    // the entry list is current
        meldungen.answer(mrOK);    // only the folder is read
        meldungen.answer(antwort); // an own file per club?
        ASSERT_EQ(d.gewaehlteVereine().size(), 2u);
        d.SchalterOKClick();
        const QStringList dateien = QDir(ordner).entryList(QDir::Files);
        if (antwort == mrNein) {
            ASSERT_EQ(dateien.size(), 1);
            EXPECT_TRUE(dateien.first().startsWith(QStringLiteral("Teilnehmerlisten ")));
            EXPECT_TRUE(dateien.first().endsWith(QStringLiteral(".csv")));
        } else {
            EXPECT_EQ(dateien.size(), 2);
        }
        EXPECT_TRUE(meldungen.anyContains(QStringLiteral("wurde erfolgreich angelegt !")));
    }
}

// "Abbrechen" in the save dialog ends the command: every club keeps its confirmation
// mark and no club is mailed; the same run with a folder chosen clears and mails.
TEST(TAusdruckTeilnehmerliste, CancelledSaveClearsNoMarkAndSendsNoMail) {
    for (const bool abbrechen : {true, false}) {
        SCOPED_TRACE(abbrechen ? "cancelled" : "saved");
        test::StandardMeet s = test::makeStandardMeet();
        QTemporaryDir dir;
        test::ScriptedMessages meldungen;
        const auto vereine = s.meet().vereineDatei();
        for (int nr : {s.clubNord, s.clubSued}) {
            Vereinssatz v = vereine.read(nr);
            v.Vormerkung_MeldeBest = true;
            vereine.write(nr, v);
        }
        TAusdruckTeilnehmerliste d(s.meet(), nullptr);
        int mails = 0;
        d.mailsVersenden = [&](bool, bool, const QStringList&) { ++mails; };
        d.meldegeldDialog = [](QWidget*) { return true; };
        d.Scalieren();
        d.setzeBestaetigungVorgewaehlt(true);
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        d.show();  // the run reads the switches the user sees
        d.RadioHTML->setChecked(true);
        d.SchalterVormerkungenClick();
        ASSERT_TRUE(d.CheckEMail->isVisible() && d.CheckEMail->isChecked());
        ASSERT_TRUE(d.Check_Vormerkung->isVisible() && d.Check_Vormerkung->isChecked());
        d.speichernDialog = [&](const QString&, const QString&) { return abbrechen ? QString() : dir.filePath(QStringLiteral("egal.htm")); };
        meldungen.answer(mrJa);    // the entry list is current
        meldungen.answer(mrNein);  // no bank account
        meldungen.answer(mrNein);  // no deadline
        d.SchalterOKClick();
        for (int nr : {s.clubNord, s.clubSued}) EXPECT_EQ(bool(vereine.read(nr).Vormerkung_MeldeBest), abbrechen) << nr;
        EXPECT_EQ(mails, abbrechen ? 0 : 1);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), abbrechen ? 0 : 2);
    }
}

TEST(TAusdruckTeilnehmerliste, CollectiveFileName) {
    EXPECT_EQ(SammelDateiName(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), QStringLiteral("Teilnehmerlisten 240305-070809"));
}

#include "tak_meldungsliste.h"

TEST(TAK_Meldungsliste, OpensEmptyWithOkOffAndRefusesABadYear) {
    test::MeetBuilder b;
    test::ScriptedMessages meldungen;
    TAK_Meldungsliste d(b.meet());
    d.Scalieren();
    d.lfdWkNr = 7;
    d.FormActivate();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_EQ(b.meet().file<AK_Dateisatz>(kMeldlistAK).count(), 8);
    d.zeilen[0].Aeltester->setText(QStringLiteral("2005"));
    d.zeilen[0].Juengster->setText(QStringLiteral("2000"));
    EXPECT_FALSE(d.JgExit(1));
    EXPECT_TRUE(meldungen.anyContains(kJahrgangsfehler));
    d.zeilen[0].Juengster->setText(QStringLiteral("2008"));
    EXPECT_TRUE(d.JgExit(1));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.nichtSpeichern->setChecked(true);
    d.SchalterOKClick();
    EXPECT_EQ(d.SammleAngaben(1).AK_Jung, QStringLiteral("2008"));
    EXPECT_EQ(b.meet().file<AK_Dateisatz>(kMeldlistAK).read(7).Daten[0].alt.text(), QStringLiteral("    "));
}

// The certificate path of the HTML list: left as shown, what another station stored since
// stays; typed here while the other station changed it too, it is refused by name.
TEST(TAusdruckTeilnehmerliste, HtmlKeepsTheCertificatePathAnotherStationStoredMeanwhile) {
    test::StandardMeet s = test::makeStandardMeet();
    QTemporaryDir dir;
    test::ScriptedMessages meldungen;
    const auto andereStation = [&](const char* pfad) {
        VeranstaltungOptSatz o = s.meet().optDatei().read(0);
        o.relLinkUrkunden_TeilListe.setPadded(QString::fromLatin1(pfad));
        s.meet().optDatei().write(0, o);
    };
    const auto gespeichert = [&] { return s.meet().optDatei().read(0).relLinkUrkunden_TeilListe.text().trimmed(); };
    TAusdruckTeilnehmerliste d(s.meet(), nullptr);
    d.Scalieren();
    d.AusgabeAufDrucker = false;
    d.FormActivate();
    d.RadioHTML->setChecked(true);
    d.speichernDialog = [&](const QString&, const QString&) { return dir.filePath(QStringLiteral("egal.htm")); };
    andereStation("andere/");
    d.SchalterOKClick();
    EXPECT_EQ(gespeichert(), QStringLiteral("andere/"));
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("Nicht gespeichert")));
    d.EUrkunden->setText(QStringLiteral("meine/"));
    andereStation("dritte/");
    d.SchalterOKClick();
    EXPECT_EQ(gespeichert(), QStringLiteral("dritte/"));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Nicht gespeichert: der Pfad zu den Urkunden")));
}
