// The meet list's folder commands through the list dialog.
#include "updatefrei.h"
#include "hauptfenster.h"
#include "laufanzeige.h"

#include "meet/auswahlveranstaltung.h"
#include "meet/neueveranstaltung.h"
#include "fields.h"
#include "kindprozesse.h"
#include "paths.h"
#include "standard.h"
#include "meetbuilder.h"
#include "platform/instanzsperre.h"
#include "platform/programmstart.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "verwaltungsbefehle.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// The meet list of a main window on the builder's data folder, with its folder commands
// and the meet of the builder chosen.
struct Meetliste {
    explicit Meetliste(test::MeetBuilder& b) : f(optionen(b)), wahl(f.ctx()), liste(wahl, &f) {
        f.ctx().programFolder = b.ctx().programFolder;
        f.ctx().dataFolder = b.ctx().dataFolder;
        liste.Scalieren();
        haengeVerwaltungsbefehleAn(f, liste);
        liste.show();
        liste.FormActivate();
        if (liste.LBox->count() == 0) return;
        liste.LBox->setCurrentRow(0);
        liste.LBox->item(0)->setSelected(true);
    }
    // The standard settings files are there before the main window starts.
    static StartOptionen optionen(test::MeetBuilder& b) {
        schreibeStandardDateien(b.ctx().veranFolder(), StandardDateien{});
        StartOptionen opt;
        opt.programmOrdner = b.ctx().programFolder;
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
        return opt;
    }
    TForm1 f;
    Meet wahl;
    TAuswahlVeranstaltung liste;
};

} // namespace

TEST(Verwaltungsbefehle, EditingOnlyTheNameRewritesTheTitleAndShowsNothingElse) {
    test::ScriptedMessages msgs;
    MeldungsStufeGuard profi(2);  // level-3 notes only
    test::MeetBuilder b;
    b.addEvent({});
    Meetliste ml(b);
    TForm1& f = ml.f;
    TAuswahlVeranstaltung& liste = ml.liste;
    ASSERT_EQ(liste.gewaehlterOrdner(), QStringLiteral("TESTMEET"));

    QStringList gezeigt;
    test::bedieneModal<QDialog>(
        [&](QDialog* d) {
            gezeigt << d->objectName();
            if (auto* n = qobject_cast<meet::TNeueVeranstaltung*>(d)) {
                n->EditVeranstaltung->setText(QStringLiteral("Neues Meeting"));
                n->EditBadOrt->setText(QStringLiteral("Teststadt"));
                n->EditAusrName->setText(QStringLiteral("Erika Muster"));
                n->SchalterOK->click();
            }
            if (d->isVisible()) d->reject();
        },
        [&] { liste.SchalterUmbenennen->click(); });
    ASSERT_EQ(gezeigt.size(), 1) << gezeigt.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(b.meet().titelDatei().read(0).Veranstaltungsname.text().trimmed(), QStringLiteral("Neues Meeting"));
    EXPECT_FALSE(f.meet().isOpen());
}

// The meet data dialog is open on one station while another saves into the same meet:
// the live-timing access sets the title's live-timing number (which no control shows)
// and a meet option the dialog shows but the user leaves alone. OK writes the user's
// change over the title and options as the dialog showed them: the other station's
// fields stay. Where the other station changed the meet's name too, nothing is written
// and the user is told which meet.
TEST(Verwaltungsbefehle, EditingKeepsWhatAnotherStationSavedWhileTheDialogWasOpen) {
    test::ohneAnzeigeverbindung();
    struct Fall {
        const char* name;
        bool nameAuchDort;  // the other station renames the meet as well
    };
    for (const Fall& fall : {Fall{"live-timing number and an option", false}, Fall{"the same name changed there", true}}) {
        SCOPED_TRACE(fall.name);
        test::ScriptedMessages msgs;
        MeldungsStufeGuard profi(2);
        test::MeetBuilder b;
        b.title(QStringLiteral("Kreismeisterschaften"));
        b.addEvent({});
        {
            VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
            t.AusrName.set(QStringLiteral("Erika Muster"));
            t.BadOrt.set(QStringLiteral("Teststadt"));
            b.meet().titelDatei().write(0, t);
        }
        Meetliste ml(b);
        TAuswahlVeranstaltung& liste = ml.liste;
        ASSERT_EQ(liste.gewaehlterOrdner(), QStringLiteral("TESTMEET"));
        const bool uhrzeitVorher = b.meet().optDatei().read(0).Uhrzeitausgabe;

        int gezeigt = 0;
        test::bedieneModal<meet::TNeueVeranstaltung>(
            [&](meet::TNeueVeranstaltung* d) {
                ++gezeigt;
                QTest::keyClick(d->EditVeranstaltung, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(d->EditVeranstaltung, QStringLiteral("Bezirksmeisterschaften"));
                // The other station, while the dialog shows the meet.
                const auto codes = test::inKindprozessen(1, [&] {
                    Meet m(b.ctx());
                    m.setFolder(b.meetFolder());
                    VeranstaltungTitSatz t = m.titelDatei().read(0);
                    t.LivetimingNr = int16_t(4711);
                    if (fall.nameAuchDort) t.Veranstaltungsname.set(QStringLiteral("Stadtmeisterschaften"));
                    m.titelDatei().write(0, t);
                    VeranstaltungOptSatz o = m.optDatei().read(0);
                    o.Uhrzeitausgabe = !uhrzeitVorher;
                    m.optDatei().write(0, o);
                    return 0;
                });
                EXPECT_EQ(codes, std::vector<int>{0});
                QTest::mouseClick(d->SchalterOK, Qt::LeftButton);
                if (d->isVisible()) d->reject();
            },
            [&] { QTest::mouseClick(liste.SchalterUmbenennen, Qt::LeftButton); });
        ASSERT_EQ(gezeigt, 1);
        const VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        EXPECT_EQ(int(t.LivetimingNr), 4711);
        EXPECT_EQ(bool(b.meet().optDatei().read(0).Uhrzeitausgabe), !uhrzeitVorher);
        EXPECT_EQ(t.AusrName.text(), QStringLiteral("Erika Muster"));
        if (fall.nameAuchDort) {
            EXPECT_EQ(t.Veranstaltungsname.text(), QStringLiteral("Stadtmeisterschaften"));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert() +
                                         QStringLiteral("Nicht gespeichert: die Veranstaltungsdaten von \"Kreismeisterschaften\"")));
        } else {
            EXPECT_EQ(t.Veranstaltungsname.text(), QStringLiteral("Bezirksmeisterschaften"));
            EXPECT_FALSE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
        }
    }
}

// The message program gets the data folder as one argument, however it is spelled;
// a failed start names the program.
TEST(Verwaltungsbefehle, MessageProgramStartsWithTheDataFolderAsOneArgument) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    StartOptionen opt;
    opt.programmOrdner = b.ctx().programFolder;
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    TForm1 f(opt);
    f.ctx().dataFolder = QStringLiteral("/daten/Verein \"Nord\" Süd/");
    QList<QStringList> starts;
    bool gelingt = true;
    setzeProgrammstarter([&](const QString& p, const QStringList& a, const QString&) {
        starts << (QStringList{p} + a);
        return gelingt;
    });
    f.befehl(QStringLiteral("NewsVersand1Click"), nullptr);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_TRUE(starts[0][0].endsWith(QStringLiteral("/nuvoret")));
    EXPECT_EQ(starts[0].mid(1), QStringList{QStringLiteral("/daten/Verein \"Nord\" Süd/")});
    EXPECT_TRUE(msgs.shown.empty());

    gelingt = false;
    f.befehl(QStringLiteral("NewsVersand1Click"), nullptr);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].art, 'E');
    EXPECT_EQ(msgs.shown[0].text, QLatin1Char('"') + starts[0][0] + QStringLiteral("\" konnte nicht gestartet werden !"));
    setzeProgrammstarter({});
}

// The heat display: the note, Kestrov.dat in the program folder (meet folder, view
// width and design width), the start there without arguments, the in-use test.
TEST(Verwaltungsbefehle, HeatDisplayGetsItsHandOverFileAndStartsInTheProgramFolder) {
    EXPECT_EQ(kestrovDatInhalt(QStringLiteral("/daten/VERAN/Nord"), 1024), QByteArray("/daten/VERAN/Nord/\r\n0102400640\r\n"));
    EXPECT_EQ(kestrovDatInhalt(QStringLiteral("/daten/VERAN/Nord/"), 640), QByteArray("/daten/VERAN/Nord/\r\n0064000640\r\n"));

    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addEvent({});
    StartOptionen opt;
    opt.programmOrdner = b.ctx().programFolder;
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    f.meet().setFolder(b.meetFolder());
    ui::setViewWidth(1280);
    QList<QStringList> starts;
    QString ordner;
    setzeProgrammstarter([&](const QString& p, const QStringList& a, const QString& o) {
        starts << (QStringList{p} + a);
        ordner = o;
        return true;
    });
    msgs.shown.clear();
    f.befehl(QStringLiteral("Laufanzeige1Click"), nullptr);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_TRUE(starts[0][0].endsWith(QStringLiteral("/kestrov")));
    EXPECT_EQ(starts[0].size(), 1);
    EXPECT_EQ(ordner, b.ctx().programFolder);
    QFile k(QDir(b.ctx().programFolder).filePath(QStringLiteral("Kestrov.dat")));
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), toCp1252(withSlash(b.meetFolder())) + "\r\n0128000640\r\n");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Bitte beachten Sie:")));
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(QDir(b.meetFolder() + QStringLiteral("TEMP")).entryList(QDir::Files).filter(QStringLiteral("Client")).isEmpty());

    // A display that runs already is not started again.
    const QTemporaryDir marken;
    const QByteArray laufzeitOrdner = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", marken.path().toLocal8Bit());
    QFile programm(begleitprogramm(QStringLiteral("kestrov")));
    const bool programmDa = programm.exists() || (programm.open(QIODevice::WriteOnly) && (programm.close(), true));
    Instanzsperre laeuft(QStringLiteral("kestrov"));
    laeuft.belegeUndPruefe();
    msgs.shown.clear();
    f.befehl(QStringLiteral("Laufanzeige1Click"), nullptr);
    EXPECT_EQ(starts.size(), 1);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Das Programm wurde bereits geöffnet."));
    if (!programmDa) programm.remove();
    if (laufzeitOrdner.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", laufzeitOrdner);
    setzeProgrammstarter({});
    ui::setViewWidth(640);
}
