#include "telefonfeld.h"
#include "aktivendaten.h"
#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "meetbuilder.h"
#include "nationscode.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "tastatur.h"
#include "tvereindlg.h"
#include "vereindaten.h"
#include "widgettest.h"
#include "warten.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace wellar;
using namespace wellar::test;

namespace {

void rein(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}
void raus(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}
// SV Nord as saved with its association and long name, without a phone number.
int nordGespeichert(MeetBuilder& b) {
    const int nord = b.addClub("SV Nord", "NORD");
    Vereinssatz v = b.meet().vereineDatei().read(nord);
    v.Verband.set("DSV - Bayern [02]");
    v.Langname.set("SV Nord");
    v.Telefon.set("???");
    b.meet().vereineDatei().write(nord, v);
    return nord;
}
void waehle(QComboBox* c, const QString& text) {
    const int i = int(c->findText(text));
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

} // namespace

TEST(VereinDaten, ListsAndFieldRules) {
    const QStringList verbaende = vereinsVerbandListe();
    ASSERT_EQ(verbaende.size(), 19 + 3 + 49);
    EXPECT_EQ(verbaende[18], "Auswahlmannschaft DSV, LGrp. etc. [99]");
    EXPECT_EQ(verbaende[19], QString(30, '-'));
    EXPECT_EQ(verbaende[20], "Deutschland außer DSV   ( GER )");
    EXPECT_EQ(verbaende[22], "Albanien   ( ALB )");
    EXPECT_TRUE(verbaende.contains("Lettland  ( LAT )"));
    EXPECT_FALSE(verbaende.contains("Deutschland   ( GER )"));
    EXPECT_EQ(verbaende.last(), "Zypern   ( CYP )");

    const QStringList laender = vereinsLaenderListe();
    ASSERT_EQ(laender.size(), 204);
    ASSERT_EQ(LandesVorwahlen().size(), 204);
    EXPECT_EQ(vorwahlVon("Afghanistan   ( AFG )"), "+93");
    EXPECT_EQ(vorwahlVon("Jungferninseln   ( ISV )"), "+1 340");
    EXPECT_EQ(vorwahlVon(kLandVorgabe), "+49");
    EXPECT_EQ(vorwahlVon("Zypern   ( CYP )"), "+357");

    VerbandAnzeige a = verbandFuerAnzeige("DSV - Bayern", verbaende);
    EXPECT_TRUE(a.repariert);
    EXPECT_EQ(a.text, "DSV - Bayern [02]");
    a = verbandFuerAnzeige("DSV - Atlantis", verbaende);
    EXPECT_TRUE(a.nichtGefunden);
    a = verbandFuerAnzeige("andere   ( XYZ )", verbaende);
    EXPECT_TRUE(a.andereEintrag);
    a = verbandFuerAnzeige("Österreich   ( AUT )", verbaende);
    EXPECT_FALSE(a.andereEintrag || a.repariert || a.nichtGefunden);

    AndererVerband v = andererVerband("AUT", verbaende);
    EXPECT_EQ(v.eintrag, "Österreich   ( AUT )");
    EXPECT_FALSE(v.hinzufuegen);
    v = andererVerband("XYZ", verbaende);
    EXPECT_EQ(v.eintrag, "andere   ( XYZ )");
    EXPECT_TRUE(v.hinzufuegen);
    for (const char* code : {"GER", "DSV"}) {
        v = andererVerband(code, verbaende);
        EXPECT_EQ(v.eintrag, "DSV - Baden [01]");
        EXPECT_TRUE(v.landesverbandWaehlen);
    }

    const std::pair<const char*, const char*> betraege[] = {
        {"500", "5,00"}, {"-50", "-0,50"}, {"5", "0,05"}, {"000", "0,00"}, {"10000", "100,00"}, {"0500", "5,00"}};
    for (const auto& [ziffern, text] : betraege) EXPECT_EQ(betragAusZiffern(ziffern), text) << ziffern;
    EXPECT_EQ(betragZiffern("100,00"), "10000");
    EXPECT_DOUBLE_EQ(betragWert("-0,50"), -0.5);
    EXPECT_EQ(betragText(100), "100,00");
    EXPECT_EQ(ui::telefontextBeimBetreten("???", "+49"), "+49");
    EXPECT_EQ(ui::telefontextBeimVerlassen(" +49 ", "+49"), "???");
    EXPECT_EQ(ui::telefontextBeimVerlassen("", "+49"), "???");
    EXPECT_EQ(ui::telefontextBeimVerlassen("+49 221 1", "+49"), "+49 221 1");
    EXPECT_EQ(ui::telefontextBeimVerlassen("0221 1", "+49"), "+49 221 1");
}

TEST(VereinDlg, CreatesAClubAndShowsItAgain) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addClub("SV Nord", "NORD");
    Meet& m = b.meet();
    m.puffer().verein = m.vereineDatei().read(1);
    TVereinDlg d(m);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.Vereinsliste->itemText(0), "## neuer Verein ##");
    EXPECT_EQ(d.Vereinsliste->count(), 2);
    EXPECT_EQ(d.GruppeOK->title(), " Neuanlage ");
    EXPECT_EQ(d.VBezeichnung->text(), "Vereinsname");
    EXPECT_FALSE(d.VKennziffer->isEnabled());
    EXPECT_EQ(d.Land->currentText(), "Deutschland   ( GER )");
    EXPECT_EQ(d.EditProzentsatz->angezeigt(), "100,00");
    // A refused save keeps the dialog open with its input.
    d.OKBtnClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Der Verband ist ungültig !");
    EXPECT_FALSE(d.viaSchalterOK);
    msgs.shown.clear();
    // OK left the name field being typed, which filled the empty long name.
    EXPECT_EQ(d.VLangname->text(), "Vereinsname");

    d.VBezeichnung->clear();
    d.VLangname->clear();
    rein(d.VBezeichnung);
    QTest::keyClicks(d.VBezeichnung, "SC Ost");
    raus(d.VBezeichnung);
    EXPECT_EQ(d.VLangname->text(), "SC Ost");
    waehle(d.Verband, "DSV - Hessen [07]");
    EXPECT_TRUE(d.VKennziffer->isEnabled());
    QTest::keyClicks(d.VKennziffer, "4711");
    d.Archiv->setEditText(" ost1 ");
    rein(d.EditPauschale);
    d.EditPauschale->setText("1250");
    raus(d.EditPauschale);
    EXPECT_EQ(d.EditPauschale->angezeigt(), "12,50");
    d.Memo1->setPlainText("a\nb\nc\nd\ne\nf\n" + QString(90, 'x'));
    EXPECT_EQ(d.Memo1->toPlainText(), "a\nb\nc\nd\ne");
    msgs.answer(mrJa);  // create the archive
    d.OKBtnClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Soll das Archiv \"OST1\" angelegt werden ?");
    EXPECT_TRUE(QFileInfo::exists(b.dataFolder() + "ARCHIV/OST1"));
    // The caller's club is current again.
    EXPECT_EQ(m.puffer().verein.SatzNr, 1);
    EXPECT_EQ(m.puffer().verein.Bezeichnung.text(), "SV Nord");

    d.show();
    EXPECT_EQ(d.Vereinsliste->currentIndex(), 0);
    ASSERT_EQ(d.Vereinsliste->count(), 3);
    waehle(d.Vereinsliste, "SC Ost");
    EXPECT_EQ(d.GruppeOK->title(), " Korrektur ");
    EXPECT_EQ(d.VLangname->text(), "SC Ost");
    EXPECT_EQ(d.Verband->currentText(), "DSV - Hessen [07]");
    EXPECT_EQ(d.VKennziffer->angezeigt(), "4711");
    EXPECT_EQ(d.Archiv->currentText(), "OST1");
    EXPECT_EQ(d.EditPauschale->angezeigt(), "12,50");
    EXPECT_EQ(d.Memo1->toPlainText(), "a\nb\nc\nd\ne");
    EXPECT_FALSE(d.VereinGeaendert());
    // Choosing the same club again changes nothing; Abbruch keeps the caller's club.
    msgs.shown.clear();
    emit d.Vereinsliste->activated(d.Vereinsliste->currentIndex());
    EXPECT_TRUE(msgs.shown.empty());
    d.reject();
    EXPECT_EQ(m.puffer().verein.SatzNr, 1);
}

TEST(VereinDlg, AssociationRepairForeignClubsAndSwitchingClubs) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int bayern = b.addClub("SV Bayern", "BAY");
    const int wien = b.addClub("ASV Wien", "WIEN");
    const int fremd = b.addClub("Club X", "CLX");
    Meet& m = b.meet();
    const auto setze = [&](int nr, const char* verband, double punkteG) {
        Vereinssatz v = m.vereineDatei().read(nr);
        v.Verband.set(QString::fromUtf8(verband));
        v.Langname.set(v.Bezeichnung.text());
        v.Kennzahl.set("0815");
        v.PunkteG = punkteG;
        v.Meldegeld_Prozent = 100.0;
        m.vereineDatei().write(nr, v);
    };
    setze(bayern, "DSV - Bayern", 65.5);
    setze(wien, "Österreich   ( AUT )", 0);
    setze(fremd, "andere   ( XYZ )", 0);
    TVereinDlg d(m);
    d.Scalieren();
    d.show();
    const int eintraege = d.Verband->count();

    waehle(d.Vereinsliste, "SV Bayern");
    EXPECT_EQ(d.Verband->currentText(), "DSV - Bayern [02]");
    EXPECT_TRUE(d.VKennziffer->isEnabled());
    EXPECT_EQ(d.PunkteG->angezeigt(), "66");
    // The time mode shows the stored value, not what was typed since loading.
    d.PunkteG->setText("12");
    d.RadioZeiten->click();
    EXPECT_EQ(d.PunkteG->angezeigt(), " 1:05,50");
    d.RadioPunkte->click();
    // The separator cannot be chosen.
    waehle(d.Verband, QString(30, '-'));
    EXPECT_TRUE(msgs.anyContains("Dieser Wert kann nicht ausgewählt werden !"));
    EXPECT_EQ(d.Verband->currentText(), "DSV - Bayern [02]");
    // Leaving the phone field with the bare prefix leaves "???"; a number without
    // '+' is refused.
    d.Telefon->setText("???");
    rein(d.Telefon);
    EXPECT_EQ(d.Telefon->text(), "+49");
    raus(d.Telefon);
    EXPECT_EQ(d.Telefon->text(), "???");
    msgs.shown.clear();
    // A number as people write it takes the country's prefix; other text is refused.
    rein(d.Telefon);
    d.Telefon->setText("0221 123");
    raus(d.Telefon);
    EXPECT_EQ(d.Telefon->text(), "+49 221 123");
    EXPECT_TRUE(msgs.shown.empty());
    rein(d.Telefon);
    d.Telefon->setText("Büro 123");
    raus(d.Telefon);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Bitte geben Sie die Rufnummer"));
    // Saving stores the repaired association.
    d.Telefon->setText("+49 89 1");
    d.OKBtnClick();
    EXPECT_EQ(m.vereineDatei().read(bayern).Verband.text(), "DSV - Bayern [02]");
    EXPECT_EQ(m.vereineDatei().read(bayern).Telefon.text(), "+49 89 1");

    d.show();
    waehle(d.Vereinsliste, "Club X");
    EXPECT_EQ(d.Verband->count(), eintraege + 1);
    EXPECT_EQ(d.Verband->currentText(), "andere   ( XYZ )");
    EXPECT_EQ(d.VKennziffer->angezeigt(), "0815");
    EXPECT_FALSE(d.VKennziffer->isEnabled());
    // Entering and leaving a fee field is a change: switching asks, Abbruch stays.
    rein(d.EditProzentsatz);
    raus(d.EditProzentsatz);
    EXPECT_EQ(d.EditProzentsatz->angezeigt(), "100,00");
    msgs.shown.clear();
    msgs.answer(mrAbbruch);
    waehle(d.Vereinsliste, "ASV Wien");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Datensatz des Vereins wurde geändert !\n\nDatensatz speichern ?");
    EXPECT_EQ(d.Vereinsliste->currentText(), "Club X");
    msgs.answer(mrNein);
    waehle(d.Vereinsliste, "ASV Wien");
    EXPECT_EQ(d.Verband->count(), eintraege);
    EXPECT_EQ(d.Verband->currentText(), "Österreich   ( AUT )");
    // "anderer Verband" with a given code.
    NationsCodeAbfrage() = [](QWidget*) { return QStringLiteral("GER"); };
    d.SchalterAndererVereinClick();
    EXPECT_EQ(d.Verband->currentText(), "DSV - Baden [01]");
    EXPECT_TRUE(d.VKennziffer->isEnabled());
    EXPECT_TRUE(msgs.anyContains("Landesschwimmverband"));
    NationsCodeAbfrage() = [](QWidget*) { return QStringLiteral("QQQ"); };
    d.SchalterAndererVereinClick();
    EXPECT_EQ(d.Verband->currentText(), "andere   ( QQQ )");
    EXPECT_EQ(d.VKennziffer->angezeigt(), "0000");
    NationsCodeAbfrage() = nullptr;
    d.reject();
}

TEST(VereinDlg, MailAndClubFinderOpenAddressesAsUrls) {
    ScriptedMessages msgs;
    MeetBuilder b;
    TVereinDlg d(b.meet());
    d.Scalieren();
    std::vector<QUrl> geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet.push_back(u);
        return true;
    });
    d.eMail->setText("a@b.de, \"x\"@c.de & rm");
    d.EMailClick();
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0].scheme(), "mailto");
    EXPECT_EQ(geoeffnet[0].path(), "a@b.de, \"x\"@c.de & rm");
    d.SucheVereinsIDClick();
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[1], QUrl(kVereinsfinderAdresse));
    setzeUrlOeffner([](const QUrl&) { return false; });
    d.EMailClick();
    EXPECT_TRUE(msgs.anyContains("Das E-Mail-Programm konnte nicht gestartet werden !"));
    setzeUrlOeffner({});
}

TEST(VereinDlg, DeletionOptionsRunTheirHookBeforeSaving) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addClub("SV Nord", "NORD");
    Meet& m = b.meet();
    TVereinDlg d(m);
    d.Scalieren();
    d.show();
    waehle(d.Vereinsliste, "SV Nord");
    // Without the hook, or outside master-data upkeep, the options stay disabled.
    EXPECT_FALSE(d.CheckLoeschen->isEnabled());
    std::vector<VereinLoeschWahl> aufrufe;
    VereinLoeschAktionen() = [&](TVereinDlg&, const VereinLoeschWahl& w) {
        aufrufe.push_back(w);
        return w.komplett ? VereinLoeschErgebnis::VereinGeloescht : VereinLoeschErgebnis::Ausgefuehrt;
    };
    m.ctx().Datenstammpflege = true;
    waehle(d.Vereinsliste, "## neuer Verein ##");
    EXPECT_FALSE(d.CheckLoeschen->isEnabled());
    waehle(d.Vereinsliste, "SV Nord");
    ASSERT_TRUE(d.CheckLoeschen->isEnabled());
    d.CheckLoeschen->setChecked(true);
    EXPECT_TRUE(d.CheckNamenVerschieben->isVisibleTo(&d));
    d.CheckNamenVerschieben->setChecked(true);
    d.OKBtnClick();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_TRUE(aufrufe[0].komplett && aufrufe[0].namenVerschieben);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(msgs.shown.empty());  // no save after the club is gone
    VereinLoeschAktionen() = nullptr;
    m.ctx().Datenstammpflege = false;
}

// A stored federation text that is not in the list (typed elsewhere, an older
// numbering) still makes the club one whose ID the ID check asks for: the dialog
// shows that text, keeps the ID editable and stores the ID the user types.
TEST(VereinDlg, FederationClubOutsideTheListKeepsItsIdEditable) {
    for (const char* verband : {"DSV - Hessen [7]", "DSV - Atlantis"}) {
        ScriptedMessages msgs;
        MeetBuilder b;
        const int c = b.addClub("SV Hessen", "HES");
        const int andere = b.addClub("SV Bayern", "BAY");
        Meet& m = b.meet();
        for (const auto& [nr, text] : {std::pair{c, QString::fromUtf8(verband)}, std::pair{andere, QStringLiteral("DSV - Bayern [02]")}}) {
            Vereinssatz v = m.vereineDatei().read(nr);
            v.Verband.set(text);
            v.Langname.set(v.Bezeichnung.text());
            v.Kennzahl.set("0000");
            v.Meldegeld_Prozent = 100.0;
            m.vereineDatei().write(nr, v);
        }
        TVereinDlg d(m);
        d.Scalieren();
        d.show();
        const int eintraege = d.Verband->count();
        waehle(d.Vereinsliste, "SV Hessen");
        EXPECT_EQ(d.Verband->currentText(), QString::fromUtf8(verband));
        EXPECT_EQ(d.Verband->count(), eintraege + 1) << verband;
        EXPECT_TRUE(d.VKennziffer->isEnabled()) << verband;
        EXPECT_TRUE(d.LabelKennziffer->isEnabled()) << verband;
        d.VKennziffer->setText("4711");
        d.VKennziffer->setModified(true);
        d.OKBtnClick();
        const Vereinssatz v = m.vereineDatei().read(c);
        EXPECT_EQ(v.Kennzahl.text(), "4711") << verband;
        EXPECT_EQ(v.Verband.text(), QString::fromUtf8(verband));
        // The next club does not inherit the added entry.
        d.show();
        waehle(d.Vereinsliste, "SV Bayern");
        EXPECT_EQ(d.Verband->count(), eintraege);
        EXPECT_EQ(d.Verband->currentText(), "DSV - Bayern [02]");
        d.reject();
    }
}

// On a laptop in the 1024 view the whole club dialog is seen without scrolling.
TEST(VereinDlg, OnALaptopTheWholeDialogIsInViewWithoutScrolling) {
    ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    MeetBuilder b;
    b.addClub("SV Nord", "NORD");
    Meet& m = b.meet();
    m.puffer().verein = m.vereineDatei().read(1);
    TVereinDlg d(m);
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    EXPECT_EQ(d.findChild<QScrollArea*>(), nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{d.Vereinsliste, d.VBezeichnung, d.eMail, d.Memo1, d.CheckPlatzhalter,
                                                      d.OKBtn, d.CancelBtn, d.HelpBtn})
        EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    // A name and a place of their full 20 characters are seen whole.
    for (const auto& [feld, text] : {std::pair{d.VBezeichnung, QStringLiteral("SG Wassersportfreund")},
                                     std::pair{d.VOrt, QStringLiteral("Mönchengladbach-Rhey")}}) {
        feld->setText(text);
        EXPECT_GE(feld->width(), feld->fontMetrics().horizontalAdvance(text) + 10) << feld->objectName().toStdString();
    }
    // So is a postcode of five digits.
    EXPECT_GE(d.PLZ->width(), ui::feldbreite(d.PLZ, QStringLiteral("00000")));
    ui::setViewWidth(640);
}

// A meet office types over the preset values: the fee, the percentage, the points
// carried in and the phone number, each field entered by a click, in a window the
// window system has activated and in one it has not. What was typed is what is stored.
TEST(VereinDlg, TypedOverAClickedFieldIsWhatIsStored) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not activated");
        ScriptedMessages msgs;
        MeetBuilder b;
        const int nord = b.addClub("SV Nord", "NORD");
        Meet& m = b.meet();
        Vereinssatz v = m.vereineDatei().read(nord);
        v.Verband.set("DSV - Bayern [02]");
        v.Langname.set("SV Nord");
        v.Pauschale = 10.0;
        v.Meldegeld_Prozent = 100.0;
        v.PunkteG = 10;
        v.Telefon.set("???");
        m.vereineDatei().write(nord, v);
        TVereinDlg d(m);
        d.Scalieren();
        zeigeOhneAktivierung(&d);
        if (aktiv) aktiviere(&d);
        waehle(d.Vereinsliste, "SV Nord");
        ASSERT_EQ(d.EditPauschale->angezeigt(), "10,00");
        ASSERT_EQ(d.PunkteG->angezeigt(), "10");
        // The phone field clicked shows the country code and takes the number behind it.
        const std::pair<QLineEdit*, const char*> eingaben[] = {
            {d.EditPauschale, "750"}, {d.EditProzentsatz, "8000"}, {d.PunkteG, "1234"}, {d.Telefon, " 221 654321"}};
        for (const auto& [feld, text] : eingaben) {
            QTest::mouseClick(feld, Qt::LeftButton);
            QApplication::processEvents();
            QTest::keyClicks(feld, QString::fromLatin1(text));
        }
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        const Vereinssatz n = m.vereineDatei().read(nord);
        EXPECT_DOUBLE_EQ(double(n.Pauschale), 7.5);
        EXPECT_DOUBLE_EQ(double(n.Meldegeld_Prozent), 80.0);
        EXPECT_DOUBLE_EQ(double(n.PunkteG), 1234.0);
        EXPECT_EQ(n.Telefon.text(), "+49 221 654321");
    }
}

// A club saved with only its phone changed keeps what the form cannot show as it is
// stored: a country written in words of another program, points carried in as a time
// with hundredths (shown in points mode as a whole number), a fee percentage of three
// decimals, and a remark after an empty one. Another club shown next finds the country
// list as it was.
TEST(VereinDlg, ASaveKeepsWhatTheFormCannotShowAsStored) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = nordGespeichert(b);
    b.addClub("SV Süd", "SUED");
    Meet& m = b.meet();
    Vereinssatz v = m.vereineDatei().read(nord);
    v.Land.set("Schweiz");
    v.PunkteM = 65.43;
    v.Meldegeld_Prozent = 100.0 / 3.0;
    v.Bemerkung[1].set("zweite");
    m.vereineDatei().write(nord, v);
    TVereinDlg d(m);
    d.Scalieren();
    zeigeOhneAktivierung(&d);
    waehle(d.Vereinsliste, "SV Nord");
    EXPECT_EQ(d.Land->currentText(), "Schweiz");
    EXPECT_EQ(d.PunkteM->angezeigt(), "65");
    QTest::mouseClick(d.Telefon, Qt::LeftButton);
    QApplication::processEvents();
    d.Telefon->selectAll();
    QTest::keyClicks(d.Telefon, "+41 31 1234");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    const Vereinssatz n = m.vereineDatei().read(nord);
    EXPECT_EQ(n.Telefon.text(), "+41 31 1234");
    EXPECT_EQ(n.Land.text(), "Schweiz");
    EXPECT_EQ(recordBytes(n.PunkteM), recordBytes(v.PunkteM));
    EXPECT_EQ(recordBytes(n.Meldegeld_Prozent), recordBytes(v.Meldegeld_Prozent));
    EXPECT_EQ(n.Bemerkung[0].text(), "");
    EXPECT_EQ(n.Bemerkung[1].text(), "zweite");

    TVereinDlg zweiter(m);
    zweiter.Scalieren();
    zeigeOhneAktivierung(&zweiter);
    waehle(zweiter.Vereinsliste, "SV Nord");
    waehle(zweiter.Vereinsliste, "SV Süd");
    EXPECT_EQ(zweiter.Land->currentText(), kLandVorgabe);
    EXPECT_EQ(zweiter.Land->findText("Schweiz"), -1);
    zweiter.reject();
}

// Points carried in as times: a time typed over the preset one after a click is
// stored; one the time check refuses is never stored, and OK waits for it.
TEST(VereinDlg, PointsAsTimesTypedOverAClickAndRefusedOnOk) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = b.addClub("SV Nord", "NORD");
    Meet& m = b.meet();
    Vereinssatz v = m.vereineDatei().read(nord);
    v.Verband.set("DSV - Bayern [02]");
    v.Langname.set("SV Nord");
    v.PunkteM = 65.5;
    m.vereineDatei().write(nord, v);
    TVereinDlg d(m);
    d.Scalieren();
    zeigeOhneAktivierung(&d);
    waehle(d.Vereinsliste, "SV Nord");
    d.RadioZeiten->click();
    ASSERT_EQ(d.PunkteM->angezeigt(), " 1:05,50");
    QTest::mouseClick(d.PunkteM, Qt::LeftButton);
    QTest::keyClicks(d.PunkteM, "17");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(msgs.anyContains("Syntax-Fehler bei der Zeiteingabe"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_DOUBLE_EQ(double(m.vereineDatei().read(nord).PunkteM), 65.5);
    QTest::mouseClick(d.PunkteM, Qt::LeftButton);
    QTest::keyClicks(d.PunkteM, "10250");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(double(m.vereineDatei().read(nord).PunkteM), 62.5, 1e-6);
}

// A faulty mail address or a separator line chosen as the association, followed at
// once by a click on OK: refused with the field's message, nothing is stored, the
// dialog stays open.
TEST(VereinDlg, AFaultyAddressOrSeparatorIsRefusedOnOkAndNotStored) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not activated");
        ScriptedMessages msgs;
        MeetBuilder b;
        const int nord = b.addClub("SV Nord", "NORD");
        Meet& m = b.meet();
        Vereinssatz v = m.vereineDatei().read(nord);
        v.Verband.set("DSV - Bayern [02]");
        v.Langname.set("SV Nord");
        v.eMail.set("info@nord.de");
        m.vereineDatei().write(nord, v);
        TVereinDlg d(m);
        d.Scalieren();
        zeigeOhneAktivierung(&d);
        if (aktiv) aktiviere(&d);
        waehle(d.Vereinsliste, "SV Nord");

        // A click into a text places the cursor: the user selects the old address first.
        QTest::mouseClick(d.eMail, Qt::LeftButton);
        QApplication::processEvents();
        QTest::keyClick(d.eMail, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.eMail, "info@nord");
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith("Die E-Mail-Adresse ist fehlerhaft !"));
        EXPECT_EQ(d.focusWidget(), d.eMail);
        EXPECT_EQ(m.vereineDatei().read(nord).eMail.text(), "info@nord.de");
        QTest::keyClick(d.eMail, Qt::Key_End);
        QTest::keyClicks(d.eMail, ".de");
        msgs.shown.clear();

        d.Verband->setCurrentIndex(int(d.Verband->findText(QString(30, '-'))));
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, "Der Verband ist ungültig !");
        EXPECT_EQ(m.vereineDatei().read(nord).Verband.text(), "DSV - Bayern [02]");
    }
}

// The archive name and the group typed with capitals, keys as the keyboard sends them
// (Shift pressed and released around each capital): the club record holds what was typed.
TEST(VereinDlg, ArchiveNameAndGroupTypedWithCapitalsAreStored) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not activated");
        ScriptedMessages msgs;
        MeetBuilder b;
        const int nord = nordGespeichert(b);
        Meet& m = b.meet();
        TVereinDlg d(m);
        d.Scalieren();
        zeigeOhneAktivierung(&d);
        if (aktiv) aktiviere(&d);
        waehle(d.Vereinsliste, "SV Nord");
        for (const auto& [box, text] : {std::pair{d.Archiv, "SVMUS"}, std::pair{d.VSortierschluessel, "Bezirk Nord"}}) {
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            QApplication::processEvents();
            stelleAn(d.windowHandle(), Qt::Key_A, Qt::ControlModifier);  // over the archive name shown
            stelleAn(d.windowHandle(), QString::fromLatin1(text));
            QApplication::processEvents();
        }
        msgs.answer(mrJa);  // the new archive is created
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        const Vereinssatz n = m.vereineDatei().read(nord);
        EXPECT_EQ(n.Archiv.text(), "SVMUS");
        EXPECT_EQ(n.SortierSchluessel.text(), "Bezirk Nord");
    }
}

// A club picked from the list by mouse and keys, in the form as it opens (nothing
// typed): no question about a change, and the club is shown. Picking the new-club
// entry again afterwards asks nothing either; a name typed is asked about.
TEST(VereinDlg, PickingAClubFromTheUntouchedFormAsksNothing) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not activated");
        ScriptedMessages msgs;
        MeetBuilder b;
        b.addClub("SV Nord", "NORD");
        b.addClub("SV Süd", "SUED");
        Meet& m = b.meet();
        TVereinDlg d(m);
        d.Scalieren();
        zeigeOhneAktivierung(&d);
        if (aktiv) aktiviere(&d);
        QApplication::processEvents();
        const auto waehleMitMaus = [&](const QString& text) {
            QTest::mouseClick(d.Vereinsliste, Qt::LeftButton);
            QApplication::processEvents();
            QAbstractItemView* liste = d.Vereinsliste->view();
            ASSERT_TRUE(liste->isVisible());
            const int ziel = int(d.Vereinsliste->findText(text));
            ASSERT_GE(ziel, 0);
            for (int i = liste->currentIndex().row(); i < ziel; ++i) QTest::keyClick(liste, Qt::Key_Down);
            for (int i = liste->currentIndex().row(); i > ziel; --i) QTest::keyClick(liste, Qt::Key_Up);
            QTest::keyClick(liste, Qt::Key_Return);
            QApplication::processEvents();
        };
        waehleMitMaus(QStringLiteral("SV Nord"));
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        EXPECT_EQ(d.VBezeichnung->text(), "SV Nord");
        EXPECT_EQ(d.GruppeOK->title(), " Korrektur ");
        waehleMitMaus(QStringLiteral("SV Süd"));
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        EXPECT_EQ(d.VBezeichnung->text(), "SV Süd");
        waehleMitMaus(QStringLiteral("## neuer Verein ##"));
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        waehleMitMaus(QStringLiteral("SV Nord"));
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        EXPECT_EQ(d.VBezeichnung->text(), "SV Nord");
        // A name typed is a change: picking another club asks, Abbruch keeps the form.
        QTest::mouseClick(d.VBezeichnung, Qt::LeftButton);
        QTest::keyClick(d.VBezeichnung, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.VBezeichnung, QStringLiteral("SV Ost"));
        msgs.answer(mrAbbruch);
        waehleMitMaus(QStringLiteral("SV Süd"));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, "Datensatz des Vereins wurde geändert !\n\nDatensatz speichern ?");
        EXPECT_EQ(d.VBezeichnung->text(), "SV Ost");
        d.reject();
    }
}

// A long name emptied and OK clicked: the save is refused with its message and the
// field keeps the focus. It is drawn as an input field, not in the window's colour
// that makes it look disabled.
TEST(VereinDlg, ARefusedFieldKeepsTheLookOfAnInputField) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = nordGespeichert(b);
    Meet& m = b.meet();
    TVereinDlg d(m);
    d.Scalieren();
    d.show();
    aktiviere(&d);
    waehle(d.Vereinsliste, "SV Nord");
    // The background at the right end of a field, away from its text and cursor.
    const auto grund = [](QLineEdit* f) {
        const QImage bild = f->grab().toImage();
        return bild.pixelColor(bild.width() - 6, bild.height() / 2);
    };
    const QColor vorher = grund(d.VLangname);
    QTest::mouseClick(d.VLangname, Qt::LeftButton);
    QTest::keyClick(d.VLangname, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d.VLangname, Qt::Key_Delete);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(msgs.anyContains("Der Langname ist ungültig !"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.VLangname);
    EXPECT_EQ(grund(d.VLangname), vorher);
    EXPECT_NE(grund(d.VLangname), d.palette().color(QPalette::Window));
    EXPECT_EQ(m.vereineDatei().read(nord).Langname.text(), "SV Nord");
    d.reject();
}

// The contact's place, typed after a click, is seen whole beside its postcode in every
// view a laptop offers, and the dialog still fits the screen.
TEST(VereinDlg, ThePlaceOfTheContactIsSeenWhole) {
    ui::installiereBildschirmpassung();
    for (const int ansicht : {640, 800, 1024}) {
        SCOPED_TRACE(ansicht);
        ScriptedMessages msgs;
        ui::setViewWidth(ansicht);
        MeetBuilder b;
        b.addClub("SV Nord", "NORD");
        Meet& m = b.meet();
        TVereinDlg d(m);
        d.Scalieren();
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
        aktiviere(&d);
        for (const auto& [feld, text] :
             {std::pair{d.PLZ, QStringLiteral("41236")}, std::pair{d.Ort, QStringLiteral("Mönchengladbach-Rheydt")}}) {
            QTest::mouseClick(feld, Qt::LeftButton);
            stelleAn(d.windowHandle(), text);
            QApplication::processEvents();
            ASSERT_EQ(feld->text(), text);
            // The text and the cursor behind it stand inside the field's frame.
            feld->setCursorPosition(0);
            EXPECT_GE(feld->width(), feld->fontMetrics().horizontalAdvance(text) + 10) << feld->objectName().toStdString();
        }
        EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
        d.reject();
    }
    ui::setViewWidth(640);
}

namespace {

// SV Nord in the club dialog as it opens modally: "ABCDE" typed into its emptied SG
// key, then Alt+O. On a display of its own the keys come from the keyboard of the
// window system; offscreen the characters come as the window system hands them to
// the window (through the window to the field), Alt+O as a key of the field.
// The fifth character is refused with the message every full field gives, and Alt+O
// presses OK: the club is saved with "ABCD", no "o" typed anywhere.
void sgSchluesselUndAltO() {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = nordGespeichert(b);
    Meet& m = b.meet();
    TVereinDlg d(m);
    d.Scalieren();
    const bool x = hatFenstersystemtastatur();
    bool getippt = false;
    QTimer::singleShot(0, &d, [&] {
        waehle(d.Vereinsliste, "SV Nord");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d, kWartefristMs));
        if (laufenderFenstermanager() != Fenstermanager::Keiner) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, kWartefristMs)) << "nie aktiviert";
        }
        d.VSchluessel->clear();
        d.VSchluessel->setFocus();
        if (x) tippeAufDerTastatur(&d, QStringLiteral("ABCDE"));
        else stelleAn(d.windowHandle(), QStringLiteral("ABCDE"));
        // The keys are the program's once it read them; the message comes with the last.
        static_cast<void>(QTest::qWaitFor([&] { return !msgs.shown.empty(); }, kWartefristMs));
        EXPECT_EQ(d.VSchluessel->text(), "ABCD");
        if (x) drueckeAufDerTastatur(&d, QStringLiteral("alt+o"));
        else QTest::keyClick(d.focusWidget(), Qt::Key_O, Qt::AltModifier);
        static_cast<void>(QTest::qWaitFor([&] { return !d.isVisible(); }, kWartefristMs));
        getippt = true;
        if (d.isVisible()) d.done(QDialog::Rejected);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted) << d.VSchluessel->text().toStdString();
    ASSERT_TRUE(getippt);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Dieses Feld nimmt höchstens 4 Zeichen auf !");
    const Vereinssatz v = m.vereineDatei().read(nord);
    EXPECT_EQ(v.SGSchluessel.text(), "ABCD");
    EXPECT_EQ(v.Bezeichnung.text(), "SV Nord");
}

} // namespace

TEST(VereinDlg, AFifthCharacterOfTheSgKeyIsRefusedAndAltOPressesOK) {
    eigeneAnzeige();
    sgSchluesselUndAltO();
}

TEST(VereinDlgUnterX, AFifthCharacterOfTheSgKeyIsRefusedAndAltOPressesOKWithoutAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Keiner);
    sgSchluesselUndAltO();
}

TEST(VereinDlgUnterX, AFifthCharacterOfTheSgKeyIsRefusedAndAltOPressesOKWithAWindowManager) {
    aufEigenerAnzeige(Fenstermanager::Openbox);
    sgSchluesselUndAltO();
}
