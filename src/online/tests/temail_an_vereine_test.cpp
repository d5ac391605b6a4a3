// The mail dialog on a small meet: filling, pages, the participant-list mode, the
// server page and a run with a stand-in transport.
#include "temail_an_vereine.h"

#include "dialoghelfer.h"
#include "mailserver.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace wellar {
namespace {

void setzeVerein(Meet& m, int nr, const QString& mail, const QString& partner = QString()) {
    const auto d = m.vereineDatei();
    Vereinssatz v = d.read(nr);
    v.eMail.set(mail);
    v.Partner.set(partner);
    v.Langname.set(v.Bezeichnung.trimmed());
    d.write(nr, v);
}

struct Fixture {
    test::MeetBuilder b;
    QTemporaryDir geheim;
    TnichteMailVereine nichte;
    TOffizielleAdressen offizielle;
    std::unique_ptr<TeMail_an_Vereine> d;
    void oeffne(bool tl = false, const QSet<int>& vereine = {}) {
        d = std::make_unique<TeMail_an_Vereine>(b.meet(), &nichte, &offizielle);
        d->speicher = FtpPasswortSpeicher(geheim.filePath("z.json"));
        d->warte = [](int) {};
        d->autom_Teilnehmerliste_pdf = tl;
        d->ausgewaehlteVereine = vereine;
        d->FormActivate();
    }
    int angehakt(QListWidget* l) const {
        int n = 0;
        for (int i = 0; i < l->count(); ++i) n += l->item(i)->checkState() == Qt::Checked ? 1 : 0;
        return n;
    }
};

TEST(EMailDialog, SeitenUndTeilnehmerlistenModus) {
    test::ScriptedMessages msg;
    Fixture f;
    f.b.title(QStringLiteral("Sprintmeeting"), QStringLiteral("Köln"));
    std::vector<int> nr;
    for (int i = 1; i <= 117; ++i) {
        nr.push_back(f.b.addClub(QStringLiteral("Verein %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("V%1").arg(i)));
        setzeVerein(f.b.meet(), nr.back(), QStringLiteral("v%1@x.example").arg(i));
    }
    const int ohne = f.b.addClub(QStringLiteral("Ohne Adresse"), QStringLiteral("OA"));
    f.oeffne();
    EXPECT_EQ(f.d->ComboAuswahlVereine->count(), 3);
    EXPECT_EQ(f.d->ComboAuswahlVereine->itemText(2), QStringLiteral("Datensatz Nr.   101 - 117"));
    EXPECT_EQ(f.d->CheckListBoxVereine->count(), 50);
    EXPECT_EQ(f.angehakt(f.d->CheckListBoxVereine), 50);
    f.d->ComboAuswahlVereine->setCurrentIndex(2);
    EXPECT_EQ(f.d->CheckListBoxVereine->count(), 17);
    EXPECT_EQ(f.d->eSubj->text(), QStringLiteral("Sprintmeeting"));
    EXPECT_EQ(f.nichte.ListBox1->count(), 1);
    EXPECT_TRUE(msg.shown.empty());

    // From the participant list: three chosen clubs, one without address.
    f.oeffne(true, {nr[0], nr[1], ohne});
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].text, keineMailadresseText(QStringLiteral("Ohne Adresse")));
    EXPECT_EQ(f.angehakt(f.d->CheckListBoxVereine), 2);
    EXPECT_FALSE(f.d->CheckListBoxVereine->item(0)->text().startsWith(QLatin1Char('^')));
    EXPECT_TRUE(f.d->anhangBox[size_t(Anhangsart::VTeilnehmerlistePDF)]->isChecked());
}

TEST(EMailDialog, ServerSeite) {
    test::ScriptedMessages msg;
    Fixture f;
    const QString daten = f.b.dataFolder();
    QFile in0(daten + "/eMail.in0");
    ASSERT_TRUE(in0.open(QIODevice::WriteOnly));
    in0.write("4\r\n");
    in0.close();
    MailServerSatz s;
    s.host = QStringLiteral("smtp.example");
    s.benutzer = QStringLiteral("u");
    s.absenderAdresse = QStringLiteral("ich@sv.example");
    s.portText = QStringLiteral(" 587");
    s.tls = true;
    s.pause = 7;
    s.bccZusatz = QStringLiteral("archiv@sv.example");
    ASSERT_TRUE(schreibeMailServerSatz(daten + "/eMail.in3", s, FtpPasswortSpeicher(f.geheim.filePath("z.json"))));
    f.oeffne();
    EXPECT_EQ(f.d->serverSatz(), 1);
    QFile g(daten + "/eMail.in0");
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("1\r\n"));
    EXPECT_EQ(f.d->eHost->echoMode(), QLineEdit::Password);
    f.d->SpeedButtonClick(3);
    EXPECT_EQ(f.d->eHost->text(), QStringLiteral("smtp.example"));
    EXPECT_EQ(f.d->EPort->currentText(), QStringLiteral(" 587"));
    EXPECT_TRUE(f.d->CheckTLS->isChecked());
    EXPECT_FALSE(f.d->CheckTLS->isHidden());
    EXPECT_EQ(f.d->CheckTLS->text(), QStringLiteral(" TLS"));
    EXPECT_EQ(f.d->SpinWartezeit->value(), 7);
    EXPECT_EQ(f.d->eBCC->text(), QStringLiteral("ich@sv.example,archiv@sv.example"));
    f.d->EPort->setCurrentIndex(0);
    EXPECT_TRUE(f.d->CheckTLS->isHidden());
    // Saving keeps the password out of the shared file.
    f.d->ePass->setText(QStringLiteral("Geheim!"));
    msg.answer(mrJa);
    f.d->SchalterSpeichernClick();
    QFile h(daten + "/eMail.in3");
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    EXPECT_FALSE(h.readAll().contains("Geheim"));
    f.d->SpeedButtonClick(1);
    f.d->SpeedButtonClick(3);
    EXPECT_EQ(f.d->ePass->text(), QStringLiteral("Geheim!"));
}

TEST(EMailDialog, LaufUndVersandteDeaktivieren) {
    test::ScriptedMessages msg;
    Fixture f;
    const int a = f.b.addClub(QStringLiteral("SV Alpha"), QStringLiteral("A"));
    const int b = f.b.addClub(QStringLiteral("SV Beta"), QStringLiteral("B"));
    setzeVerein(f.b.meet(), a, QStringLiteral("a@x.example"), QStringLiteral("Meier, Hans"));
    setzeVerein(f.b.meet(), b, QStringLiteral("b@x.example"));
    f.oeffne();
    f.d->eHost->setText(QStringLiteral("smtp.example"));
    f.d->eUser->setText(QStringLiteral("u"));
    f.d->ePass->setText(QStringLiteral("p"));
    f.d->eFromName->setText(QStringLiteral("Meldestelle"));
    f.d->eFromMail->setText(QStringLiteral("ich@sv.example"));
    f.d->eMessage->setPlainText(QStringLiteral("Hallo"));
    f.d->setzeAdressliste({QStringLiteral("Presse <p@z.example>‡Frau Schulz"), QStringLiteral(" ")});
    f.d->CheckListBoxOffizielle->item(0)->setCheckState(Qt::Checked);
    f.d->CheckListBoxOffizielle->item(1)->setCheckState(Qt::Checked);  // no address: refused
    EXPECT_EQ(f.d->CheckListBoxOffizielle->item(1)->checkState(), Qt::Unchecked);
    QStringList an;
    f.d->senden = [&](const online::SmtpServer&, const online::MailNachricht& n) {
        an << n.an.first().adresse;
        return online::SmtpErgebnis{n.an.first().adresse != QLatin1String("b@x.example"), QStringLiteral("abgelehnt")};
    };
    msg.answer(mrOK);
    f.d->SchalterSendenClick();
    EXPECT_EQ(msg.shown[0].text, versandFrage(3, 1));
    EXPECT_EQ(an, (QStringList{"a@x.example", "b@x.example", "p@z.example"}));
    EXPECT_EQ(f.d->Versandergebnis->text(), QStringLiteral("Anzahl der nicht versandten E-Mails: 1"));
    EXPECT_FALSE(f.d->PanelVersandteMails->isHidden());
    EXPECT_TRUE(f.d->eStatus->toPlainText().contains(QStringLiteral("abgelehnt")));
    f.d->Schalter_versandte_MailsClick();
    EXPECT_EQ(f.d->CheckListBoxVereine->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.d->CheckListBoxVereine->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(f.d->CheckListBoxOffizielle->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.d->PanelVersandteMails->isHidden());

    // A cancelled question sends nothing.
    an.clear();
    msg.answer(mrAbbruch);
    f.d->SchalterSendenClick();
    EXPECT_TRUE(an.isEmpty());
}

TEST(EMailDialog, VormerkungenPassendeAnhaengeUndAusrichter) {
    test::ScriptedMessages msg;
    Fixture f;
    const int a = f.b.addClub(QStringLiteral("SV Alpha"), QStringLiteral("A"));
    const int b = f.b.addClub(QStringLiteral("SV Beta"), QStringLiteral("B"));
    const int c = f.b.addClub(QStringLiteral("SV Gamma"), QStringLiteral("C"));
    for (int nr : {a, b, c}) setzeVerein(f.b.meet(), nr, QStringLiteral("v%1@x.example").arg(nr));
    {
        const auto d = f.b.meet().vereineDatei();
        Vereinssatz v = d.read(b);
        v.Vormerkung_MeldeBest = true;
        d.write(b, v);
        const auto o = f.b.meet().optDatei();
        VeranstaltungOptSatz opt = o.count() > 0 ? o.read(0) : VeranstaltungOptSatz{};
        opt.AusreMail.set(QStringLiteral("ausrichter@meet.example"));
        if (o.count() > 0) o.write(0, opt); else o.append(opt);
    }
    const QString ex = f.b.meet().diskPath(QStringLiteral("Export"));
    QDir().mkpath(ex);
    // The export folder is session state that other tests of this program may have moved.
    struct Zurueck {
        QString alt = sitzungsschalter().exportOrdner;
        ~Zurueck() { sitzungsschalter().exportOrdner = alt; }
    } zurueck;
    sitzungsschalter().exportOrdner = ex;
    for (const char* n : {"ME_SV_Alpha.pdf", "me_sv_gamma.PDF"}) {
        QFile g(ex + "/" + n);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    }
    f.oeffne();
    EXPECT_EQ(f.d->CheckBCCVeranstaltung->text(), QStringLiteral(" ausrichter@meet.example"));
    EXPECT_TRUE(f.d->CheckBCCVeranstaltung->isChecked());
    EXPECT_TRUE(f.d->auftrag().veranstalterBcc);

    f.d->SchalterVormerkungenClick();
    EXPECT_EQ(f.angehakt(f.d->CheckListBoxVereine), 1);
    EXPECT_EQ(f.d->CheckListBoxVereine->item(1)->checkState(), Qt::Checked);

    f.d->anhangBox[size_t(Anhangsart::VMeldeergebnisPDF)]->setChecked(true);
    f.d->PruefeVereinsDateien();
    EXPECT_FALSE(f.d->anhangMarker[size_t(Anhangsart::VMeldeergebnisPDF)]->isHidden());  // Beta's file is missing
    f.d->SchalterpassendeAnhaengeClick();
    EXPECT_EQ(f.d->CheckListBoxVereine->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f.d->CheckListBoxVereine->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.d->CheckListBoxVereine->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(f.d->anhangMarker[size_t(Anhangsart::VMeldeergebnisPDF)]->isHidden());
    EXPECT_TRUE(f.d->WarnungFehlendeDateien->isHidden());
}

void zeigeSeiteMit(TeMail_an_Vereine& d, QWidget* w) {
    for (int i = 0; i < d.Seiten->count(); ++i)
        if (d.Seiten->widget(i)->isAncestorOf(w)) d.Seiten->setCurrentIndex(i);
    ASSERT_TRUE(w->isVisible());
}

void tippe(QLineEdit* feld, const QString& text) {
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(3, feld->height() / 2));
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
}

// A wrong sender address is refused when the field is left for "speichern": after the
// message the field holds its address again, the click goes through, and "kaputt" is
// stored nowhere.
TEST(EMailDialog, FalscheAbsenderadresseWirdNichtGespeichert) {
    test::ScriptedMessages msg;
    Fixture f;
    f.oeffne();
    f.d->show();
    zeigeSeiteMit(*f.d, f.d->SchalterSpeichern);
    const QString vorher = f.d->eFromMail->text();
    tippe(f.d->eFromMail, QStringLiteral("kaputt"));
    msg.answer(mrOK);
    msg.answer(mrJa);
    QTest::mouseClick(f.d->SchalterSpeichern, Qt::LeftButton);
    ASSERT_GE(msg.shown.size(), 1u);
    EXPECT_TRUE(msg.shown[0].text.contains(QStringLiteral("E-Mail-Adresse ist fehlerhaft")));
    EXPECT_EQ(f.d->eFromMail->text(), vorher);
    EXPECT_NE(f.d->focusWidget(), f.d->eFromMail);
    for (const QString& datei : QDir(f.b.dataFolder()).entryList({QStringLiteral("eMail.in*")})) {
        QFile g(f.b.dataFolder() + u'/' + datei);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_FALSE(g.readAll().contains("kaputt")) << datei.toStdString();
    }
}

// A refused attachment-name pattern never holds the user: after its message the field
// holds what it held before, and the step that left it (a click on another pattern, Tab,
// "speichern" of the format template) goes through without taking the refused text.
TEST(EMailDialog, AbgewiesenesMusterHaeltNichtFest) {
    struct Fall {
        int feld;
        const char* getippt;
        const char* meldung;
        int weg;  // 0 click on the next field, 1 Tab, 2 "speichern"
    };
    const Fall faelle[] = {
        {0, "ME_Verein.pdf", "Im Dateinamen muss \"<Vereinsname>\" angegeben sein !", 0},
        {0, "ME_<Vereinsname>.htm", "Die Datei-Endung \".pdf\" muss angegeben sein !", 1},
        {2, "Liste_<Vereinsname>.pdf", "Die Datei-Endung \".HTM\" muss angegeben sein !", 2},
        {6, "Meldungsliste.txt", "Die Datei-Endung \".pdf\" muss angegeben sein !", 2},
        {5, "Meldlist.pdf", "Die Datei-Endung \".HTM\" muss angegeben sein !", 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.getippt);
        test::ScriptedMessages msg;
        Fixture f;
        f.oeffne();
        f.d->show();
        QLineEdit* feld = f.d->musterEdit[size_t(c.feld)];
        QLineEdit* naechstes = f.d->musterEdit[size_t(c.feld + 1)];
        zeigeSeiteMit(*f.d, feld);
        const QString vorher = feld->text();
        tippe(feld, QString::fromUtf8(c.getippt));
        msg.answer(mrOK);
        if (c.weg == 0) QTest::mouseClick(naechstes, Qt::LeftButton, {}, QPoint(3, naechstes->height() / 2));
        if (c.weg == 1) QTest::keyClick(feld, Qt::Key_Tab);
        if (c.weg == 2) {
            f.d->EditFormatname->setText(QStringLiteral("Probe"));
            QTest::mouseClick(f.d->speichern, Qt::LeftButton);
        }
        ASSERT_GE(msg.shown.size(), 1u);
        EXPECT_EQ(msg.shown[0].text, QString::fromUtf8(c.meldung));
        EXPECT_EQ(feld->text(), vorher);
        EXPECT_NE(f.d->focusWidget(), feld);
        if (c.weg == 0) {
            EXPECT_EQ(f.d->focusWidget(), naechstes);
        }
        if (c.weg == 2) {
            EXPECT_EQ(f.d->ComboFormatvorlagen->findText(QStringLiteral("Probe")) >= 0, true);
            for (const QString& datei : QDir(f.b.dataFolder()).entryList(QDir::Files)) {
                QFile g(f.b.dataFolder() + u'/' + datei);
                ASSERT_TRUE(g.open(QIODevice::ReadOnly));
                EXPECT_FALSE(g.readAll().contains(c.getippt)) << datei.toStdString();
            }
        }
        // Typed into the next field, the keys land there.
        if (c.weg == 0) {
            QTest::keyClicks(naechstes, QStringLiteral("x"));
            EXPECT_TRUE(naechstes->text().contains(u'x'));
        }
    }
}

} // namespace
} // namespace wellar
