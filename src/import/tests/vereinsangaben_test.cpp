#include "import/seitendialoge.h"
#include "import/tvereinsangaben.h"
#include "import/vereinsangaben.h"

#include "meetbuilder.h"
#include "records.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

NeuerImportVerein neuerVerein(const QString& archiv = QStringLiteral("neu1")) {
    NeuerImportVerein e;
    e.verband = QStringLiteral("DSV - Bayern [02]");
    e.archiv = archiv;
    e.archivListe = {QStringLiteral("NORD")};
    e.bezeichnung = QStringLiteral(" SV Neu ");
    e.vereinsort = QStringLiteral("Neustadt");
    e.sgSchluessel = QStringLiteral("SG1");
    e.vereinsID = QStringLiteral("1234");
    e.meldenderVerein = QStringLiteral(" Schwimmverein Neustadt ");
    return e;
}

} // namespace

TEST(Vereinsangaben, NewClubChecksInOrderAndWritesNothingWhenRefused) {
    struct Fall {
        const char* name;
        QString verband, archiv, bezeichnung;
        std::vector<int> antworten;
        QString meldung;  // part of the last message shown
        ImportVereinFeld feld;
    };
    const std::vector<Fall> faelle = {
        {"nation missing", QStringLiteral("andere   (  )"), QStringLiteral("NORD"), QStringLiteral("X"), {},
         QStringLiteral("Der Verband ist ungültig !"), ImportVereinFeld::Verband},
        {"andere with DSV", QStringLiteral("andere   ( DSV )"), QStringLiteral("NORD"), QStringLiteral("X"), {},
         QStringLiteral("Der Verband ist ungültig !"), ImportVereinFeld::Verband},
        {"blank in archive", QStringLiteral("DSV - Bayern [02]"), QStringLiteral("NO RD"), QStringLiteral("X"), {},
         QStringLiteral("Der Archivname ist ungültig !"), ImportVereinFeld::Archiv},
        {"archive not created", QStringLiteral("DSV - Bayern [02]"), QStringLiteral("neu2"), QStringLiteral("X"), {mrNein},
         QStringLiteral("Soll das Archiv \"NEU2\" angelegt werden ?"), ImportVereinFeld::Archiv},
        {"no federation", QString(), QStringLiteral("nord"), QStringLiteral("X"), {},
         QStringLiteral("Der Verband ist ungültig !"), ImportVereinFeld::Verband},
        {"default name", QStringLiteral("DSV - Bayern [02]"), QStringLiteral("NORD"), QStringLiteral("Vereinsname"), {},
         QStringLiteral("Der Vereinsname ist ungültig !"), ImportVereinFeld::Bezeichnung},
        {"duplicate declined", QStringLiteral("DSV - Bayern [02]"), QStringLiteral("NORD"), QStringLiteral("SV Nord"),
         {mrNein}, QStringLiteral("bereits vorhanden"), ImportVereinFeld::Bezeichnung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const qint64 vorher = b.meet().vereineDatei().count();
        for (int a : f.antworten) msgs.answer(a);
        NeuerImportVerein e = neuerVerein(f.archiv);
        e.verband = f.verband;
        e.bezeichnung = f.bezeichnung;
        e.sgSchluessel.clear();
        const ImportVereinErgebnis r = legeImportVereinAn(b.meet(), e);
        EXPECT_EQ(r.satzNr, 0);
        EXPECT_EQ(r.feld, f.feld);
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_TRUE(msgs.shown.back().text.contains(f.meldung)) << msgs.shown.back().text.toStdString();
        EXPECT_EQ(b.meet().vereineDatei().count(), vorher);
        EXPECT_FALSE(QFileInfo::exists(b.ctx().archivFolder() + QStringLiteral("NEU2")));
    }
}

TEST(Vereinsangaben, NewClubReusesADeletedRecordAndCreatesItsArchive) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int geloescht = b.addClub(QStringLiteral("alt"));  // archive "........"
    b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    msgs.answer(mrJa);  // create the archive
    const ImportVereinErgebnis r = legeImportVereinAn(b.meet(), neuerVerein(QStringLiteral("neu1")));
    ASSERT_EQ(r.satzNr, geloescht);
    EXPECT_EQ(r.archivName, QStringLiteral("NEU1"));
    EXPECT_TRUE(QFileInfo::exists(b.ctx().archivFolder() + QStringLiteral("NEU1")));
    const Vereinssatz v = b.meet().vereineDatei().read(geloescht);
    EXPECT_EQ(v.SatzNr, geloescht);
    EXPECT_EQ(v.Bezeichnung.text(), QStringLiteral("SV Neu"));
    EXPECT_EQ(v.Archiv.text(), QStringLiteral("NEU1"));
    EXPECT_EQ(v.Kennzahl.text(), QStringLiteral("1234"));
    EXPECT_EQ(v.Langname.text(), QStringLiteral("Schwimmverein Neustadt"));
    EXPECT_EQ(v.Partner.text(), QString(30, u'.'));
    EXPECT_EQ(v.eMail.text(), QString(100, u'.'));
    EXPECT_DOUBLE_EQ(double(v.Meldegeld_Prozent), 100.0);
    EXPECT_EQ(v.Verband.text(), QStringLiteral("DSV - Bayern [02]"));
}

TEST(Vereinsangaben, DuplicateAnsweredJaCreatesASecondClub) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    NeuerImportVerein e = neuerVerein(QStringLiteral("nord"));
    e.bezeichnung = QStringLiteral("SV Nord");
    e.sgSchluessel.clear();
    msgs.answer(mrJa);
    EXPECT_EQ(legeImportVereinAn(b.meet(), e).satzNr, 2);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("bereits vorhanden")));
}

TEST(Vereinsangaben, FederationListKeepsOneAndereEntry) {
    QStringList l = importVerbandListe();
    ASSERT_EQ(l.size(), 71);
    EXPECT_EQ(setzeImportVerband(l, QStringLiteral("Österreich   ( AUT )")), QStringLiteral("Österreich   ( AUT )"));
    EXPECT_EQ(setzeImportVerband(l, QStringLiteral("andere   ( BRA )")), QStringLiteral("andere   ( BRA )"));
    EXPECT_EQ(setzeImportVerband(l, QStringLiteral("andere   ( USA )")), QStringLiteral("andere   ( USA )"));
    EXPECT_EQ(l.size(), 72);
    EXPECT_EQ(l.last(), QStringLiteral("andere   ( USA )"));
    EXPECT_TRUE(setzeImportVerband(l, QStringLiteral("gibt es nicht")).isEmpty());
    EXPECT_EQ(l.size(), 71);
    EXPECT_TRUE(vereinsarchivMoeglich(QStringLiteral("DSV - Bayern [02]"), QStringLiteral(" 12 ")));
    EXPECT_FALSE(vereinsarchivMoeglich(QStringLiteral("DSV - Bayern [02]"), QStringLiteral("0000")));
    EXPECT_FALSE(vereinsarchivMoeglich(QStringLiteral("Österreich   ( AUT )"), QStringLiteral("12")));
}

TEST(Vereinsangaben, ClubArchiveStoresFindsAndOverwritesAfterTheQuestion) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    EXPECT_FALSE(liesVereinAusArchiv(b.ctx(), QStringLiteral("1234")).has_value());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("kein passender Datensatz")));

    Vereinsarchivdaten d{QStringLiteral(" SV Neu"), QStringLiteral("Schwimmverein Neustadt"), QStringLiteral("Neustadt"),
                         QStringLiteral("1234"), QStringLiteral("NEU1"), QStringLiteral("DSV - Bayern [02]")};
    ASSERT_TRUE(archiviereVerein(b.ctx(), d));
    d.kennzahl = QStringLiteral("5678");
    ASSERT_TRUE(archiviereVerein(b.ctx(), d));
    QFile f(Vereinsarchiv(b.ctx()).pfad());
    EXPECT_EQ(f.size(), 3 * 923);
    const Vereinsarchivsatz s = RecordFile<Vereinsarchivsatz>(Vereinsarchiv(b.ctx()).pfad()).read(1);
    EXPECT_EQ(s.Bezeichnung.text(), QStringLiteral("SV Neu") + QString(64, u' '));
    EXPECT_EQ(s.Reserve[6].text(), QString(70, u' '));

    d.kennzahl = QStringLiteral("1234");
    d.vereinsort = QStringLiteral("Altstadt");
    msgs.answer(mrNein);
    EXPECT_FALSE(archiviereVerein(b.ctx(), d));
    EXPECT_EQ(liesVereinAusArchiv(b.ctx(), QStringLiteral(" 1234"))->vereinsort, QStringLiteral("Neustadt"));
    msgs.answer(mrJa);
    EXPECT_TRUE(archiviereVerein(b.ctx(), d));
    EXPECT_EQ(liesVereinAusArchiv(b.ctx(), QStringLiteral("1234"))->vereinsort, QStringLiteral("Altstadt"));
    EXPECT_EQ(f.size(), 3 * 923);
}

// An archive name typed with an umlaut is refused with its message, never taken with
// the letter left out; the name typed then is the club's archive.
TEST(TVereinsangaben, ArchiveNameTypedWithAnUmlautIsRefused) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    TVereinsangaben d(b.meet());
    d.Scalieren();
    d.meldenderVerein->setText(QStringLiteral("Schwimmclub Süd"));
    d.VBezeichnung->setText(QStringLiteral("SC Süd"));
    d.waehleVerband(QStringLiteral("DSV - Hessen [07]"));
    int runde = 0;
    test::bedieneModal<TVereinsangaben>(
        [&](TVereinsangaben* dlg) {
            QLineEdit* zeile = dlg->Archiv->lineEdit();
            if (runde++ == 0) {
                test::aktiviere(dlg);
                QTest::mouseClick(zeile, Qt::LeftButton);
                for (QChar c : QStringLiteral("Süd"))
                    QTest::sendKeyEvent(QTest::Click, zeile, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
                QTest::keyClick(zeile, Qt::Key_Tab);
                EXPECT_EQ(dlg->Archiv->currentText().toUpper().toStdString(), "SÜD");
            } else {
                dlg->Archiv->setEditText(QStringLiteral("sued"));
            }
            test::klicke(dlg, "SchalterOK");
        },
        [&] { d.exec(); });
    EXPECT_EQ(runde, 2);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Archivname ist ungültig !")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("\"SD\"")));
    EXPECT_EQ(b.meet().vereineDatei().read(2).Archiv.text().toStdString(), "SUED");
}

TEST(TVereinsangaben, FileClubEqualToAListTextIsTakenAndTeamMeetsOfferOnlyExistingClubs) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    {
        TVereinsangaben d(b.meet());
        d.Scalieren();
        d.meldenderVerein->setText(QStringLiteral("SV Nord"));
        test::bedieneModal<TVereinsangaben>([](TVereinsangaben* dlg) { test::klicke(dlg, "SchalterOK"); },
                                            [&] { d.exec(); });
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.WSVVereinNr, nord);
        EXPECT_FALSE(d.WSVVereinUeberschreiben);
    }
    {
        // A new club with an unknown archive: "Nein" keeps the dialog open.
        TVereinsangaben d(b.meet());
        d.Scalieren();
        d.meldenderVerein->setText(QStringLiteral("Schwimmclub West"));
        d.VBezeichnung->setText(QStringLiteral("SC West"));
        d.waehleVerband(QStringLiteral("DSV - Hessen [07]"));
        int runde = 0;
        test::bedieneModal<TVereinsangaben>(
            [&](TVereinsangaben* dlg) {
                EXPECT_TRUE(dlg->RadioNeuerVerein->isChecked());
                dlg->Archiv->setEditText(QStringLiteral("west"));
                msgs.answer(runde == 0 ? mrNein : mrJa);
                ++runde;
                test::klicke(dlg, "SchalterOK");
            },
            [&] { d.exec(); });
        EXPECT_EQ(runde, 2);
        EXPECT_EQ(d.WSVVereinNr, 2);
        EXPECT_TRUE(d.WSVVereinUeberschreiben);
        EXPECT_EQ(b.meet().vereineDatei().read(2).Archiv.text(), QStringLiteral("WEST"));
    }
    {
        // A team championship of 23 events.
        auto t = b.meet().titelDatei().read(0);
        t.DMSVeranstaltung = true;
        b.meet().puffer().titel = t;
        for (int i = 0; i < 23; ++i) b.addEvent({});
        TVereinsangaben d(b.meet());
        d.Scalieren();
        d.meldenderVerein->setText(QStringLiteral("ganz anders"));
        test::bedieneModal<TVereinsangaben>(
            [](TVereinsangaben* dlg) {
                EXPECT_FALSE(dlg->RadioNeuerVerein->isEnabled());
                EXPECT_TRUE(dlg->RadioBestehenderVerein->isChecked());
                EXPECT_FALSE(dlg->SchalterOK->isEnabled());
                test::klicke(dlg, "SchalterAbbruch");
            },
            [&] { d.exec(); });
        EXPECT_EQ(d.WSVVereinNr, 0);
    }
}

TEST(TAbfrage_Dlg, OneSelectionAcrossBothListsEnablesOK) {
    TAbfrage_Dlg d({QStringLiteral("a.lef"), QStringLiteral("b.DSV7")}, {QStringLiteral("c.dsv6")});
    d.Scalieren();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.ListBox_aktuell->setCurrentRow(1);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.ListBox_veraltet->setCurrentRow(0);
    EXPECT_TRUE(d.ListBox_aktuell->selectedItems().isEmpty());
    EXPECT_EQ(d.gewaehlt(), QStringLiteral("c.dsv6"));
}

TEST(TBestimmeZeichensatz, WithoutAChangeTheAnswerIs437) {
    bool antwort = false;
    test::bedieneModal<TBestimmeZeichensatz>(
        [](TBestimmeZeichensatz* d) {
            EXPECT_TRUE(d->Radio437->isChecked());
            EXPECT_EQ(d->Anzeige850->text(), QStringLiteral("Müller"));
            test::klicke(d, "SchalterOK");
        },
        [&] { antwort = frageZeichensatz(nullptr, QStringLiteral("Mller"), QStringLiteral("Müller")); });
    EXPECT_TRUE(antwort);
}

TEST(TVereinsangaben, ClubOfTheSameNumberIsPreselectedWhenTheNameDiffers) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addClub(QStringLiteral("SV Ost"), QStringLiteral("OST"));
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    Vereinssatz v = b.meet().vereineDatei().read(nord);
    v.Kennzahl = QStringLiteral("12");
    b.meet().vereineDatei().write(nord, v);
    const struct {
        const char* nummer;
        bool bestehend;
    } faelle[] = {{"0012", true}, {"0000", false}, {"", false}, {"13", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        TVereinsangaben d(b.meet());
        d.Scalieren();
        d.meldenderVerein->setText(QStringLiteral("Schwimmverein Nord e.V."));
        d.VereinsID->setText(QString::fromLatin1(f.nummer));
        test::bedieneModal<TVereinsangaben>(
            [&](TVereinsangaben* dlg) {
                EXPECT_EQ(dlg->RadioBestehenderVerein->isChecked(), f.bestehend);
                if (f.bestehend) {
                    EXPECT_EQ(dlg->ComboVereine->currentText(), importVereinsText(b.meet().vereineDatei().read(nord)));
                }
                // Without the preselection OK would stay in the dialog: leave it, so
                // the club number below tells.
                test::klicke(dlg, f.bestehend && dlg->RadioBestehenderVerein->isChecked() ? "SchalterOK" : "SchalterAbbruch");
            },
            [&] { d.exec(); });
        EXPECT_EQ(d.WSVVereinNr, f.bestehend ? nord : 0);
    }
}

// A club taken for a second import keeps the confirmation mark the first one set,
// also when the box is left unticked this time.
TEST(Vereinsangaben, ExistingClubKeepsItsConfirmationMarkWhenTheBoxIsLeftUnticked) {
    struct Fall {
        bool vorher, angekreuzt, nachher;
    };
    for (const Fall f : {Fall{true, false, true}, Fall{false, true, true}, Fall{false, false, false}, Fall{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << f.vorher << f.angekreuzt);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        const int nr = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        Vereinssatz v = b.meet().vereineDatei().read(nr);
        v.Vormerkung_MeldeBest = f.vorher;
        b.meet().vereineDatei().write(nr, v);
        ASSERT_EQ(nimmImportVerein(b.meet(), importVereinsText(v), f.angekreuzt), nr);
        EXPECT_EQ(bool(b.meet().vereineDatei().read(nr).Vormerkung_MeldeBest), f.nachher);
    }
}
