#include "export/meldeprogrammdialoge.h"
#include "export/texportmeldeprogramm.h"
#include "export/ttransferdialog.h"

#include "events/twkauswahldialog.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "meetbuilder.h"
#include "paths.h"
#include "scriptedmessages.h"
#include "testdateien.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

TEST(MeldeprogrammDialoge, TranslatedTitleCheck) {
    struct Fall {
        const char* titel;
        std::vector<const char*> meldungen;
    };
    const char* fehltM = "Der Titel ist ungültig !\n( Die Angabe \" m \" fehlt ! )";
    const char* distanz = "Der Titel ist ungültig !\n( Die Distanz ist fehlerhaft ! )";
    for (const Fall& f : {Fall{"4x50 m Freestyle", {}}, Fall{"100 m Brasse", {}}, Fall{"50m Freestyle", {fehltM, distanz}},
                          Fall{"4 x 100 m Medley", {distanz}}, Fall{"4X100 m Medley", {distanz}}, Fall{" m Dos", {distanz}}}) {
        ScriptedMessages msgs;
        EXPECT_EQ(PruefeUebersetztenTitel(QString::fromUtf8(f.titel)), f.meldungen.empty()) << f.titel;
        ASSERT_EQ(msgs.shown.size(), f.meldungen.size()) << f.titel;
        for (size_t i = 0; i < msgs.shown.size(); ++i) {
            EXPECT_EQ(msgs.shown[i].text, QString::fromUtf8(f.meldungen[i]));
            EXPECT_EQ(msgs.shown[i].art, 'E');
        }
    }
}

TEST(MeldeprogrammDialoge, TitleConversionOkOnlyWhileTicked) {
    TTitelKonvertierung d;
    d.CheckBoxOK->setChecked(true);
    d.Scalieren();
    d.show();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.CheckBoxOK->setChecked(true);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.CheckBoxOK->setChecked(false);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.close();
}

TEST(MeldeprogrammDialoge, NationCodeUpperCaseAndHelpFile) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().programFolder = b.dataFolder() + QStringLiteral("Programm");
    setzeProgrammKontext(&b.ctx());
    TSchwimmverband d;
    d.Scalieren();
    d.show();
    QTest::keyClicks(d.EditFina, QStringLiteral("g1er"));
    EXPECT_EQ(d.EditFina->angezeigt(), QStringLiteral("GER"));

    // A missing list is named by its path as it is.
    d.HilfeButtonClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, b.dataFolder() + QStringLiteral("Programm/Tools/Fina/Fina_Nat.txt\n\nwurde nicht gefunden !"));

    test::schreibe(b.dataFolder() + QStringLiteral("Programm/tools/FINA/fina_nat.TXT"), "GER Deutschland\n");
    QList<QUrl> geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u;
        return true;
    });
    d.HilfeButtonClick();
    setzeUrlOeffner({});
    setzeProgrammKontext(nullptr);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet[0].toLocalFile().endsWith(QStringLiteral("tools/FINA/fina_nat.TXT")));
    EXPECT_EQ(msgs.shown.size(), 1u);
    d.close();
}

namespace {

struct DialogMeet {
    MeetBuilder b;
    DialogMeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        for (int i = 1; i <= 5; ++i) b.addEvent({.name = " 100 m Freistil", .vorlaufVonWk = i == 3 || i == 4 ? 5 : 0});
        sitzungsschalter().exportOrdner = b.meet().path(QStringLiteral("Export/"));
        QDir().mkpath(sitzungsschalter().exportOrdner);
    }
    ~DialogMeet() { sitzungsschalter().exportOrdner.clear(); }
};

} // namespace

TEST(TExportMeldeprogramm, OpensWithPlaceholdersGermanyAndOkDisabled) {
    ScriptedMessages msgs;
    DialogMeet m;
    TExportMeldeprogramm d(m.b.meet(), 'M', MeldeschlussTexte{}, nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Meldeprogramm versenden"));
    for (QLineEdit* e : {d.Verein, d.Partner, d.Strasse, d.PLZ, d.Ort, d.Telefon, d.Fax, d.eMail}) EXPECT_EQ(e->text(), QStringLiteral("???"));
    EXPECT_EQ(d.Land->currentText(), QStringLiteral("Deutschland   ( GER )"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.Meldeschluss->angezeigt(), QStringLiteral("01.01.2023"));
    EXPECT_TRUE(d.CheckZip->isChecked());
    EXPECT_EQ(d.Zielverzeichnis(), m.b.meet().path(QStringLiteral("Export/Transfer")));
    EXPECT_TRUE(QFileInfo(d.Zielverzeichnis()).isDir());
    EXPECT_EQ(d.WkAuswahlListe, std::vector<bool>({false, true, true, true, true, false}));

    d.Verein->setText(QStringLiteral("SV Möwe"));
    d.eMail->setText(QStringLiteral("a@example.org"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.Land->setCurrentText(QStringLiteral("Österreich   ( AUT )"));
    // The phone field's steps take the prefix of the country chosen now.
    d.show();
    ui::betreteFeld(d.Telefon);
    EXPECT_EQ(d.Telefon->text(), QStringLiteral("+43"));
    EXPECT_TRUE(ui::verlasseFeld(d.Telefon));
    EXPECT_EQ(d.Telefon->text(), QStringLiteral("???"));
    d.hide();
    EXPECT_TRUE(msgs.shown.empty());

    TExportMeldeprogramm w(m.b.meet(), 'W', MeldeschlussTexte{}, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wettkampffolge versenden"));
    EXPECT_FALSE(w.CheckZip->isChecked());
    EXPECT_FALSE(w.GruppeZiel->isEnabled());
    EXPECT_EQ(w.dateiVersion(), 2);
    EXPECT_EQ(withSlash(w.Zielverzeichnis()), m.b.meet().path(QStringLiteral("Export/")));
}

TEST(TExportMeldeprogramm, PastDeadlineRefusedKeepsTheDialogAndWritesNothing) {
    ScriptedMessages msgs;
    DialogMeet m;
    TExportMeldeprogramm d(m.b.meet(), 'W', MeldeschlussTexte{}, nullptr);
    d.Meldeschluss->setText(QStringLiteral("01.01.2020"));
    msgs.answer(mrNein);
    d.SchalterOKClick();
    EXPECT_TRUE(d.Ausgangsperre);
    EXPECT_FALSE(d.labelsGeaendert());
    EXPECT_EQ(d.result(), 0);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Der Meldeschluss\n\nliegt in der Vergangenheit !")));
    EXPECT_FALSE(QFileInfo::exists(m.b.meet().path(QStringLiteral("Meldeschluss.dat"))));
}

TEST(TExportMeldeprogramm, ConfirmedLenexAnnouncementEndToEnd) {
    ScriptedMessages msgs;
    DialogMeet m;
    TExportMeldeprogramm d(m.b.meet(), 'W', MeldeschlussTexte{}, nullptr);
    d.Verein->setText(QStringLiteral("SV Möwe"));
    d.Partner->setText(QStringLiteral("Karla Kranich"));
    d.eMail->setText(QStringLiteral("a@example.org"));
    d.Meldeschluss->setText(QStringLiteral("01.05.2099"));
    d.MeldeUhrzeit->setText(QStringLiteral("18:00"));
    d.setzeDateiVersion(3);
    int auswahlGezeigt = 0;
    test::bedieneModal<TWkAuswahlDialog>(
        [&](TWkAuswahlDialog* w) {
            ++auswahlGezeigt;
            // Event 5 is fed by heats: it may not be entered.
            EXPECT_FALSE(w->WKListe()->item(4)->isSelected());
            test::klicke(w, "SchalterOK");
        },
        [&] { d.SchalterOKClick(); });
    EXPECT_EQ(auswahlGezeigt, 1);
    EXPECT_FALSE(d.Ausgangsperre);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_TRUE(d.isEnabled());
    EXPECT_TRUE(d.labelsGeaendert());
    EXPECT_EQ(d.labels().Meldeschluss, QStringLiteral("01.05.2099"));
    EXPECT_EQ(LiesMeldeschluss(m.b.meet()).MeldeUhrzeit, QStringLiteral("18:00"));
    EXPECT_EQ(LiesMeldeanschrift(m.b.ctx()).Verein.text(), QStringLiteral("SV Möwe"));
    EXPECT_EQ(QDir(m.b.meet().path(QStringLiteral("Export"))).entryList(QDir::Files),
              QStringList({QStringLiteral("240512-Koeln-Wk.LXF")}));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.endsWith(QStringLiteral("wurde erfolgreich angelegt.")));
}

// The stored country is shown and kept on OK as it stands, the first country of the
// list and one the list lacks alike: only no country at all shows Germany.
TEST(TExportMeldeprogramm, AStoredCountryIsKeptOnOk) {
    for (const QString& land : {QStringLiteral("Albanien   ( ALB )"), QStringLiteral("Kanada   ( CAN )")}) {
        SCOPED_TRACE(land.toStdString());
        ScriptedMessages msgs;
        DialogMeet m;
        TransferVereinssatz gelesen = LiesMeldeanschrift(m.b.ctx());
        Meldeanschrift a = meldeanschriftAus(gelesen);
        a.Verein = QStringLiteral("SV Möwe");
        a.eMail = QStringLiteral("a@example.org");
        a.Land = land;
        ASSERT_TRUE(SpeichereMeldeanschrift(m.b.ctx(), gelesen, a));

        TExportMeldeprogramm d(m.b.meet(), 'W', MeldeschlussTexte{}, nullptr);
        EXPECT_EQ(d.Land->currentText(), land);
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        d.Meldeschluss->setText(QStringLiteral("01.05.2099"));
        d.setzeDateiVersion(3);
        test::bedieneModal<TWkAuswahlDialog>([&](TWkAuswahlDialog* w) { test::klicke(w, "SchalterOK"); },
                                             [&] { d.SchalterOKClick(); });
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(LiesMeldeanschrift(m.b.ctx()).Land.text(), land);
    }
}

// The address is typed with real keys, in a window the window system has activated
// and in one it has not: "???" goes away as a field is entered and comes back when
// it is left empty, a click into the phone field keeps the offered prefix in front of
// what is typed, a number as people write it at home becomes international, and the
// e-mail address is checked when left, whatever the window.
TEST(TExportMeldeprogramm, AddressTypedWithRealKeysInAnyWindow) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        ScriptedMessages msgs;
        DialogMeet m;
        TExportMeldeprogramm d(m.b.meet(), 'M', MeldeschlussTexte{}, nullptr);
        if (aktiv) {
            d.show();
            test::aktiviere(&d);
        } else {
            test::zeigeOhneAktivierung(&d);
        }
        const QPoint vorn(3, d.Verein->height() / 2);
        QTest::mouseClick(d.Verein, Qt::LeftButton, {}, vorn);
        QTest::keyClicks(d.Verein, QStringLiteral("SV Nord"));
        QTest::keyClick(d.Verein, Qt::Key_Tab);
        EXPECT_EQ(d.Verein->text(), QStringLiteral("SV Nord"));

        ui::betreteFeld(d.Partner);
        EXPECT_EQ(d.Partner->text(), QString());
        QTest::keyClick(d.Partner, Qt::Key_Tab);
        EXPECT_EQ(d.Partner->text(), QStringLiteral("???"));

        QTest::mouseClick(d.Telefon, Qt::LeftButton, {}, vorn);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.Telefon->text(), QStringLiteral("+49"));
        QTest::keyClicks(d.Telefon, QStringLiteral(" 0221 654321"));
        QTest::keyClick(d.Telefon, Qt::Key_Tab);
        EXPECT_EQ(d.Telefon->text(), QStringLiteral("+49 221 654321"));

        ui::betreteFeld(d.Fax);
        QCoreApplication::processEvents();
        QTest::keyClick(d.Fax, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.Fax, QStringLiteral("0221654321"));
        QTest::keyClick(d.Fax, Qt::Key_Tab);
        EXPECT_EQ(d.Fax->text(), QStringLiteral("+49 221654321"));
        EXPECT_TRUE(msgs.shown.empty());

        ui::betreteFeld(d.eMail);
        QTest::keyClicks(d.eMail, QStringLiteral("kein-at-zeichen"));
        QTest::keyClick(d.eMail, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Die E-Mail-Adresse ist fehlerhaft !")));
        EXPECT_TRUE(ui::hatFensterfokus(d.eMail));
        d.close();
    }
}

// The entry file's address: phone and e-mail are checked when left, also in a window
// the window system has not activated; a refused one keeps the focus with its message.
TEST(TTransferDialog, PhoneAndMailCheckedWhenLeftInAnyWindow) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        ScriptedMessages msgs;
        DialogMeet m;
        Meldedateidaten daten;
        daten.A.Vereinsname = QStringLiteral("SV Nord");
        TTransferDialog d(m.b.meet(), daten);
        if (aktiv) {
            d.show();
            test::aktiviere(&d);
        } else {
            test::zeigeOhneAktivierung(&d);
        }
        ui::betreteFeld(d.TelefonA);
        QTest::keyClick(d.TelefonA, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.TelefonA, QStringLiteral("221 654321"));
        QTest::keyClick(d.TelefonA, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Bitte geben Sie die Rufnummer")));
        EXPECT_TRUE(ui::hatFensterfokus(d.TelefonA));
        QTest::keyClick(d.TelefonA, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.TelefonA, QStringLiteral("+49 221 654321"));
        QTest::keyClick(d.TelefonA, Qt::Key_Tab);
        EXPECT_EQ(d.TelefonA->text(), QStringLiteral("+49 221 654321"));
        EXPECT_FALSE(ui::hatFensterfokus(d.TelefonA));

        ui::betreteFeld(d.eMailA);
        QTest::keyClicks(d.eMailA, QStringLiteral("kein-at-zeichen"));
        QTest::keyClick(d.eMailA, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(msgs.shown.size(), 2u);
        EXPECT_TRUE(msgs.shown[1].text.startsWith(QStringLiteral("Die E-Mail-Adresse ist fehlerhaft !")));
        EXPECT_TRUE(ui::hatFensterfokus(d.eMailA));
        d.close();
    }
}

// A translated title without " m " is refused when its field is left, Enter included:
// the dialog stays open until the title can be read.
TEST(TUebersetzung, EnterDoesNotTakeAnUnreadableTitle) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        ScriptedMessages msgs;
        TUebersetzung d;
        if (aktiv) {
            d.show();
            test::aktiviere(&d);
        } else {
            test::zeigeOhneAktivierung(&d);
        }
        ui::betreteFeld(d.Englisch);
        QTest::keyClicks(d.Englisch, QStringLiteral("Freestyle"));
        QTest::keyClick(d.Englisch, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(d.isVisible());
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Der Titel ist ungültig !")));
        EXPECT_TRUE(ui::hatFensterfokus(d.Englisch));
        QTest::keyClick(d.Englisch, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.Englisch, QStringLiteral("100 m Freestyle"));
        QTest::keyClick(d.Englisch, Qt::Key_Return);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
}
