#include "meldeergebnisablauf.h"
#include "tausdruckmeldeergebnis.h"
#include "tnamenauswahl.h"
#include "twkohnelauf.h"
#include "testhilfe.h"

#include "testdateien.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "tablistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Fortschritt : Druckfortschritt {
    QStringList kopien;
    void zeige(const std::function<void()>&) override {}
    void setzeBereich(int, int) override {}
    void setzePosition(int) override {}
    void setzeKopien(const QString& t) override { kopien << t; }
    void schliesse() override {}
};

struct KeineFragen : MeldeergebnisFragen {
    int AskPlannedHeatCount(const QString&, bool) override { return 0; }
    bool Startzeit(int, int, Startuhr&) override { return true; }
};

// The time plan dialog, opened for the printer as its command opens it.
struct Zeitplandialog {
    explicit Zeitplandialog(Meet& m) : a(m), d(m, a) {
        d.Scalieren();
        d.AusgabeAufDrucker = true;
        d.nurZeitplan = true;
        d.FormActivate();
    }
    Druckauftraege a;
    TAusdruckMeldeergebnis d;
};

} // namespace

TEST(MeldeergebnisLauf, KopienUndEinAusdruckProVerein) {
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    sm.builder->setClubDetails(sm.clubNord, QString(), QStringLiteral("SV Nord Süd"));
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a(m);
    a.kit().nachrichten = [] {};
    QStringList titel;
    a.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    Fortschritt f;
    a.fortschritt = [&f]() -> Druckfortschritt* { return &f; };
    KeineFragen fragen;
    MeldeergebnisOptionen o;
    o.vonWk = 1;
    o.bisWk = 3;
    o.Kopien = 3;
    EXPECT_EQ(DruckeMeldeergebnisKopien(a, m, o, fragen, false), 3);
    EXPECT_EQ(f.kopien, (QStringList{"( Kopie 1 von 3 )", "( Kopie 2 von 3 )", "( Kopie 3 von 3 )"}));
    EXPECT_EQ(titel, (QStringList{"Meldeergebnis", "Meldeergebnis", "Meldeergebnis"}));

    // Three marked clubs, one printout each ("Ja"), each named after its club.
    const int drei = sm.builder->addClub(QStringLiteral("TSV Ost"), QStringLiteral("OST"));
    titel.clear();
    o.Kopien = 1;
    o.CheckVereinsMarkierung = true;
    o.markierteVereine = {sm.clubNord, sm.clubSued, drei};
    EXPECT_EQ(DruckeMeldeergebnisKopien(a, m, o, fragen, true), 3);
    ASSERT_EQ(titel.size(), 3);
    EXPECT_EQ(titel[0], QStringLiteral("Me_SV_Nord_Sued"));
    // "Nein": one printout marks all three.
    titel.clear();
    EXPECT_EQ(DruckeMeldeergebnisKopien(a, m, o, fragen, false), 1);
    EXPECT_EQ(titel, QStringList{"Meldeergebnis"});
}

TEST(MeldeergebnisLauf, VorbereitenUndZeitplanSicherung) {
    MeetBuilder b;
    for (int i = 0; i < 3; ++i) b.addEvent({});
    Meet& m = b.meet();
    m.meldGeldDatei().replaceAll({Real48(0.0)});
    MeldeergebnisOptionen o;
    o.CheckUhrzeit = true;
    o.EditLauf = 45;
    o.EditWK = 120;
    o.ZeitEinzeln = true;
    VeranstaltungOptSatz vorher = m.optDatei().read(0);
    vorher.UhrzeitInterWK = 77;
    m.optDatei().write(0, vorher);
    MeldeergebnisVorbereiten(m, o);
    EXPECT_EQ(m.meldGeldDatei().count(), 4);
    EXPECT_EQ(int(m.optDatei().read(0).UhrzeitInterLauf), 45);
    EXPECT_EQ(int(m.optDatei().read(0).UhrzeitInterWK), 77);  // every event asked: the event pause stays

    const QString plan = m.diskPath(QStringLiteral("ME-Start.Dat"));
    const QByteArray alt = lies(plan);
    {
        ZeitplanSicherung s(m);
        LoescheZeitplan(m, 1, 3);
        EXPECT_NE(lies(plan), alt);
    }
    EXPECT_EQ(lies(plan), alt);
    {
        ZeitplanSicherung s(m);
        LoescheZeitplan(m, 1, 3);
        s.behalten();
    }
    EXPECT_NE(lies(plan), alt);
}

// Cancel undoes only the rows the dialog wrote, each only while it still holds what
// the dialog wrote: rows another station saved meanwhile stay and are named.
TEST(MeldeergebnisLauf, ZeitplanAbbruchNimmtNurDieEigenenZeilenZurueck) {
    ScriptedMessages msgs;
    MeetBuilder b;
    for (int i = 0; i < 3; ++i) b.addEvent({});
    Meet& m = b.meet();
    const auto zeile = [](const char* start) {
        ME_Start_Satz s = LeererZeitplansatz();
        s.Startzeit.set(QString::fromLatin1(start));
        return s;
    };
    for (int wk = 1; wk <= 3; ++wk) SchreibeZeitplansatz(m, wk, zeile("09:00:00.00"));
    {
        ZeitplanSicherung s(m);
        SchreibeZeitplansatz(m, 1, zeile("10:00:00.00"));
        SchreibeZeitplansatz(m, 2, zeile("10:10:00.00"));
        SchreibeZeitplansatz(m, 1, zeile("10:05:00.00"));
        // Another station saves event 2 and event 3 while the dialog is open.
        m.meStartDatei().write(2, zeile("11:00:00.00"));
        m.meStartDatei().write(3, zeile("12:00:00.00"));
    }
    EXPECT_EQ(m.meStartDatei().read(1).Startzeit.text(), QStringLiteral("09:00:00.00"));
    EXPECT_EQ(m.meStartDatei().read(2).Startzeit.text(), QStringLiteral("11:00:00.00"));
    EXPECT_EQ(m.meStartDatei().read(3).Startzeit.text(), QStringLiteral("12:00:00.00"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht wiederhergestellt:\nWK 2")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("WK 3")));
}

TEST(TAusdruckMeldeergebnis, ModiUndRegeln) {
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    m.listeWkFolge = QStringList{"   1", "   2", "   3"};
    Druckauftraege a(m);
    {
        TAusdruckMeldeergebnis d(m, a);
        d.Scalieren();
        d.AusgabeAufDrucker = true;
        d.FormActivate();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ausdruck des Meldeergebnisses"));
        EXPECT_EQ(d.GruppeOK->title(), QStringLiteral(" Ausdruck "));
        EXPECT_EQ(d.bisWK->currentIndex(), 2);
        // bis before von drags von along.
        d.vonWK->setCurrentIndex(2);
        d.vonWKChange();
        EXPECT_EQ(d.bisWK->currentIndex(), 2);
        d.bisWK->setCurrentIndex(0);
        d.bisWKChange();
        EXPECT_EQ(d.vonWK->currentIndex(), 0);
        // SG key, nationality and association exclude each other.
        d.CheckNationalitaet->setChecked(true);
        d.CheckSGNatVerbandClick(d.CheckNationalitaet);
        EXPECT_FALSE(d.CheckSGSchluessel->isEnabled());
        EXPECT_FALSE(d.CheckVerband->isEnabled());
        // Unticking entry times and answering "Nein" keeps them.
        d.CheckMeldezeiten->setChecked(false);
        msgs.answer(mrNein);
        d.CheckMeldezeitenClick();
        EXPECT_TRUE(d.CheckMeldezeiten->isChecked());
        // Coach distinction only with club marking.
        d.CheckVereinsMarkierung->setChecked(true);
        d.CheckVereinsMarkierungClick();
        EXPECT_TRUE(d.CheckTrainer->isEnabled());
        d.CheckVereinsMarkierung->setChecked(false);
        d.CheckVereinsMarkierungClick();
        EXPECT_FALSE(d.CheckTrainer->isEnabled());
        // An event chosen off in the range turns the group red.
        d.vonWK->setCurrentIndex(0);
        d.bisWK->setCurrentIndex(2);
        d.WkWahl[2] = false;
        EXPECT_TRUE(d.CheckWkChecked());
    }
    {
        // Export: the kinds without exporter cannot be chosen yet.
        TAusdruckMeldeergebnis d(m, a);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Export des Meldeergebnisses"));
        EXPECT_TRUE(d.DateiArten[TAusdruckMeldeergebnis::TXT]->isChecked());
        EXPECT_FALSE(d.DateiArten[TAusdruckMeldeergebnis::OMEGA]->isEnabled());
        EXPECT_EQ(d.DateiArten[TAusdruckMeldeergebnis::HTML]->toolTip(), kNochNichtVerfuegbar);
    }
}

TEST(TAusdruckMeldeergebnis, ZeitplanSpeichernPrueftNurDieAbschnitte) {
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    m.listeWkFolge = QStringList{"   1", "   2", "   3"};
    Abschnittsatz ab = m.abschnittDatei().read(1);
    ab.Beginn.set(QStringLiteral("08:30"));
    m.abschnittDatei().write(1, ab);
    ME_Start_Satz p;
    p.Startzeit.set(QStringLiteral(" 9: 0: 0.00"));
    p.PauseLauf = 30;
    p.Endzeit.set(QStringLiteral(" 9:10: 0.00"));
    for (int e = 1; e <= 3; ++e) m.meStartDatei().write(e, p);
    m.meldGeldDatei().replaceAll({Real48(0.0)});
    const QByteArray opt = lies(m.diskPath(QStringLiteral("Veranst.Opt")));
    Zeitplandialog z(m);
    TAusdruckMeldeergebnis& d = z.d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeitplan erstellen"));
    EXPECT_EQ(d.GruppeOK->title(), QStringLiteral(" Zeitplan speichern "));
    EXPECT_TRUE(d.CheckUhrzeit->isChecked());
    EXPECT_FALSE(d.CheckUhrzeit->isEnabled());
    EXPECT_FALSE(d.ListBoxWkFolge->isHidden());
    EXPECT_GE(d.ListBoxWkFolge->count(), 5);
    d.SchalterOKClick(d.SchalterOK);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte passen Sie die Abschnittszeiten")));
    EXPECT_EQ(m.meldGeldDatei().count(), 1);
    EXPECT_EQ(lies(m.diskPath(QStringLiteral("Veranst.Opt"))), opt);
    // "Zeitplan löschen" over events 2 to 3.
    d.vonWK->setCurrentIndex(1);
    d.bisWK->setCurrentIndex(2);
    d.LoeschenClick();
    EXPECT_FALSE(d.Zeitplan_geaendert->isHidden());
    EXPECT_EQ(m.meStartDatei().read(1).Startzeit.text(), QStringLiteral(" 9: 0: 0.00"));
    EXPECT_EQ(m.meStartDatei().read(2).Startzeit.text(), QStringLiteral("00:00:00.00"));
}

TEST(KleineDialoge, WkOhneLaufUndNamenauswahl) {
    TWkOhneLauf w;
    w.Uhrzeit = true;
    w.Zeitplan = true;
    w.Scalieren();
    EXPECT_EQ(w.Label4->text(), QStringLiteral("Die Uhrzeit wird für"));
    EXPECT_TRUE(w.HelpBtn->isHidden());
    EXPECT_FALSE(w.SchalterAbbruch->isHidden());
    for (const auto& [wert, wort] : std::vector<std::pair<int, QString>>{{1, "Lauf"}, {0, "Läufe"}, {2, "Läufe"}}) {
        w.SpinEdit1->setValue(wert);
        EXPECT_EQ(w.Label5->text(), wort) << wert;
    }
    w.SpinEdit1->setValue(150);
    EXPECT_EQ(w.SpinEdit1->value(), 99);

    TNamenauswahl n;
    n.Scalieren();
    for (int i = 0; i < 12; ++i) n.Namenliste->addItem(QStringLiteral("Name %1").arg(i, 2, 10, QLatin1Char('0')));
    n.SchalterAlleVereineClick();
    EXPECT_EQ(n.Ausgewaehlt->text(), QStringLiteral("( 12 ausgewählt )"));
    EXPECT_TRUE(n.SchalterOK->isEnabled());
    n.SchalterInvertierenVereineClick();
    EXPECT_EQ(n.Ausgewaehlt->text(), QStringLiteral("( 0 ausgewählt )"));
    EXPECT_FALSE(n.SchalterOK->isEnabled());
    EXPECT_TRUE(n.SchalterAbbruch->isDefault());
}

// The LENEX options reach the exporter: version, zipped, character set and day times.
TEST(TAusdruckMeldeergebnis, LenexOptionenGehenAnDenExport) {
    EXPECT_EQ(lenexWahl(QStringLiteral(" Lenex 2   ( *.LEF )")).version, QStringLiteral("2"));
    EXPECT_FALSE(lenexWahl(QStringLiteral(" Lenex 2   ( *.LEF )")).lxf);
    EXPECT_EQ(lenexWahl(QStringLiteral(" Lenex 3   ( *.LXF )")).version, QStringLiteral("3"));
    EXPECT_TRUE(lenexWahl(QStringLiteral(" Lenex 3   ( *.LXF )")).lxf);

    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    m.listeWkFolge = QStringList{"   1", "   2", "   3"};
    Druckauftraege a(m);
    MeldeergebnisExporte& ex = meldeergebnisExporte();
    const auto vorher = ex.lenex;
    struct Aufruf {
        QString version;
        bool lxf, ansi, uhrzeit;
    };
    std::vector<Aufruf> aufrufe;
    ex.lenex = [&](Meet&, const MeldeergebnisOptionen&, const QString& v, bool lxf, bool ansi, bool uhrzeit, const QString&) {
        aufrufe.push_back({v, lxf, ansi, uhrzeit});
    };
    {
        TAusdruckMeldeergebnis d(m, a);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        d.DateiArten[TAusdruckMeldeergebnis::Lenex]->click();
        EXPECT_FALSE(d.GruppeLenex->isHidden());
        EXPECT_EQ(d.LenexVersion->currentText(), QStringLiteral(" Lenex 3   ( *.LXF )"));
        d.CheckLenexUhrzeit->setChecked(true);
        d.SchalterOKClick(d.SchalterOK);
        d.LenexVersion->setCurrentIndex(0);
        EXPECT_TRUE(d.CheckLenexUhrzeit->isHidden());
        d.CheckLenexANSI->setChecked(true);
        d.SchalterOKClick(d.SchalterOK);
    }
    ex.lenex = vorher;
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0].version, QStringLiteral("3"));
    EXPECT_TRUE(aufrufe[0].lxf && aufrufe[0].uhrzeit && !aufrufe[0].ansi);
    EXPECT_EQ(aufrufe[1].version, QStringLiteral("2"));
    EXPECT_TRUE(!aufrufe[1].lxf && aufrufe[1].ansi);
}

// The timing system groups: OMEGA texts and folders, the lane list of the
// time-entry module and the Dolphin folder reach their exporters.
TEST(TAusdruckMeldeergebnis, ZeitmessungsGruppenGehenAnDieExporte) {
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    m.listeWkFolge = QStringList{"   1", "   2", "   3"};
    Druckauftraege a(m);
    MeldeergebnisExporte& ex = meldeergebnisExporte();
    const MeldeergebnisExporte vorher = ex;
    std::vector<MeldeergebnisOptionen> omega, zuv;
    QString dolphinOrdner;
    ex.omega = [&](Meet&, const MeldeergebnisOptionen& o, Startuhr&, const QString&, QStringList&) { omega.push_back(o); };
    ex.zeiteingabe = [&](Meet&, const MeldeergebnisOptionen& o, Startuhr&, const QString&, QStringList&) { zuv.push_back(o); };
    ex.dolphin = [&](Meet&, const MeldeergebnisOptionen&, Startuhr&, const QString& ordner, QStringList&) { dolphinOrdner = ordner; };
    {
        TAusdruckMeldeergebnis d(m, a);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        d.DateiArten[TAusdruckMeldeergebnis::OMEGA]->click();
        EXPECT_FALSE(d.GruppeOmega->isHidden());
        EXPECT_TRUE(d.GruppeZUVZeiteingabe->isHidden());
        // Own texts start as "???": OK stays off until they are typed.
        d.Radio_definiert->click();
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        for (QLineEdit* e : {d.Omega_Edit_w, d.Omega_Edit_m, d.Omega_Edit_x}) e->setText(QStringLiteral(" Damen "));
        for (QLineEdit* e : {d.Omega_Abk_w, d.Omega_Abk_m, d.Omega_Abk_x}) e->setText(QStringLiteral("D"));
        d.OmegaTexteVerlassen();
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        d.RadioAnzeigetafel->click();
        EXPECT_FALSE(d.CheckBahnNummern->isHidden());
        d.DirectoryListBoxOmega->setText(QStringLiteral("/ziel/eins"));
        EXPECT_EQ(d.AnzeigeDateinameOmega->text(), QStringLiteral("/ziel/eins"));
        d.SchalterOKClick(d.SchalterOK);
        msgs.shown.clear();
        d.RadioQuantum->click();
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es ist nur in Ausnahmefällen sinnvoll")));

        d.DateiArten[TAusdruckMeldeergebnis::ZUV]->click();
        EXPECT_FALSE(d.GruppeZUVZeiteingabe->isHidden());
        ASSERT_GT(d.Vereinsliste->count(), 0);
        d.Vereinsliste->item(0)->setSelected(true);
        const QString gewaehlt = d.Vereinsliste->item(0)->text();
        EXPECT_TRUE(gewaehlt.startsWith(QStringLiteral(" Bahn ")));
        d.RadioVereine->click();
        EXPECT_TRUE(d.CheckKeinImportServer->isChecked() && !d.CheckKeinImportServer->isEnabled());
        d.RadioBahnen->click();
        d.Vereinsliste->item(0)->setSelected(true);
        d.SchalterOKClick(d.SchalterOK);

        d.DateiArten[TAusdruckMeldeergebnis::Dolphin]->click();
        EXPECT_FALSE(d.GruppeDolphinProtime->isHidden());
        EXPECT_TRUE(d.CheckRTDateiLoeschen->isHidden());
        d.DirectoryListBoxDolphinProTime->setText(QStringLiteral("/dolphin"));
        d.SchalterOKClick(d.SchalterOK);
    }
    ex = vorher;
    ASSERT_EQ(omega.size(), 1u);
    EXPECT_TRUE(omega[0].RadioAnzeigetafel);
    EXPECT_EQ(omega[0].Omega_Edit_w, QStringLiteral("Damen"));
    EXPECT_EQ(omega[0].omegaOrdner1, QStringLiteral("/ziel/eins"));
    ASSERT_EQ(zuv.size(), 1u);
    EXPECT_EQ(zuv[0].vereinslisteGewaehlt.size(), 1);
    EXPECT_FALSE(zuv[0].RadioVereine);
    EXPECT_EQ(zuv[0].EditImportServer, QStringLiteral("\\\\"));
    EXPECT_FALSE(zuv[0].zielOrdner.isEmpty());
    EXPECT_EQ(dolphinOrdner, QStringLiteral("/dolphin"));
}

// A start list cut inside its last heat: the first-heat choice names the file when its
// event is chosen and stays empty instead of leaving that heat out; the check for
// events without heats does not name it again.
TEST(TAusdruckMeldeergebnis, StartListCutInsideItsLastHeatIsNamedWhenItsHeatsAreListed) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int ganz = b.addEvent({.alpha = QStringLiteral("1"), .bahnen = 4});
    const int gekuerzt = b.addEvent({.alpha = QStringLiteral("2"), .bahnen = 4});
    for (int wk : {ganz, gekuerzt})
        for (int i = 0; i < 6; ++i)
            b.setLane(wk, i / 4 + 1, i % 4 + 1,
                      b.addEntry(wk, b.addSwimmer(v, QStringLiteral("N%1%2").arg(wk).arg(i), QStringLiteral("A"), QStringLiteral("2010"), 'W')));
    Meet& m = b.meet();
    {
        // Heat 2 without its last lane: it still names two entries.
        QFile f(m.eventFile<IndexSatz>(wkdateien::Meldeerg, gekuerzt).diskPath());
        ASSERT_TRUE(f.resize(f.size() - qint64(sizeof(IndexSatz))));
    }
    m.listeWkFolge = QStringList{"   1", "   2"};
    Druckauftraege a(m);
    TAusdruckMeldeergebnis d(m, a);
    d.Scalieren();
    d.AusgabeAufDrucker = true;
    d.FormActivate();
    EXPECT_EQ(d.abNr->count(), 2);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Meldeerg.002")));
    QTest::keyClick(d.vonWK, Qt::Key_Down);
    ASSERT_EQ(d.vonWK->currentIndex(), gekuerzt - 1);
    int fehler = 0;
    for (const auto& t : msgs.shown) fehler += t.text.contains(QStringLiteral("Meldeerg.002")) ? 1 : 0;
    EXPECT_EQ(fehler, 1);
    EXPECT_EQ(d.abNr->count(), 0);
}

// "Abbrechen" in the save dialog ends the export: nothing is written and the choices
// the main window remembers for the next export stay as they were.
TEST(TAusdruckMeldeergebnis, AbbrechenImSpeichernDialogLaesstDieGemerktenHtmlOptionen) {
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    m.listeWkFolge = QStringList{"   1", "   2", "   3"};
    Druckauftraege a(m);
    MeldeergebnisExporte& ex = meldeergebnisExporte();
    const auto vorher = ex.html;
    int htmlSeiten = 0;
    ex.html = [&](Meet&, const MeldeergebnisOptionen&, Startuhr&, const QString&, QStringList&) {
        ++htmlSeiten;
        return true;
    };
    Sitzungsschalter& s = sitzungsschalter();
    const Sitzungsschalter gemerkt = s;
    s.CheckExportHTML = false;
    s.CheckFTP = false;
    s.CheckVerlinken = false;
    s.CheckFtpOrdner = false;
    int speichernGefragt = 0;
    {
        TAusdruckMeldeergebnis d(m, a);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        d.speichernDialog = [&](const QString&, const QString&) {
            ++speichernGefragt;
            return QString();
        };
        d.DateiArten[TAusdruckMeldeergebnis::HTML]->click();
        d.CheckFTP->setChecked(true);
        d.CheckVerlinken->setChecked(true);
        d.ftpOrdner->setChecked(true);
        d.SchalterOKClick(d.SchalterOK);
    }
    ex.html = vorher;
    const Sitzungsschalter danach = s;
    s = gemerkt;
    EXPECT_EQ(speichernGefragt, 1);
    EXPECT_EQ(htmlSeiten, 0);
    EXPECT_FALSE(danach.CheckExportHTML);
    EXPECT_FALSE(danach.CheckFTP);
    EXPECT_FALSE(danach.CheckVerlinken);
    EXPECT_FALSE(danach.CheckFtpOrdner);
}

// The start time of the time plan: the default 8:00 and a section's begin stored with
// a blank hour digit are shown as they are and pass the dialog's own check on OK;
// the mask used to drop the blank and show "80:0".
TEST(TAusdruckMeldeergebnis, ZeitplanZeigtDieAnfangszeitUnverschoben) {
    const struct {
        const char* beginn;
        const char* gezeigt;
    } faelle[] = {{"00:00", " 8:00"}, {" 9:30", " 9:30"}, {"10:15", "10:15"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.beginn);
        ScriptedMessages msgs;
        StandardMeet sm = makeStandardMeet();
        Meet& m = sm.meet();
        Abschnittsatz ab = m.abschnittDatei().read(1);
        ab.Beginn.set(QString::fromLatin1(fall.beginn));
        m.abschnittDatei().write(1, ab);
        Zeitplandialog z(m);
        TAusdruckMeldeergebnis& d = z.d;
        EXPECT_EQ(d.EditAnfang->angezeigterMaskentext(), QString::fromLatin1(fall.gezeigt));
        EXPECT_TRUE(d.EditAnfang->hasAcceptableInput());
        EXPECT_TRUE(ui::pruefeUhrzeitfeld(d.EditAnfang));
        EXPECT_FALSE(msgs.anyContains(ui::kMeldungUhrzeit));
    }
}

TEST(TAusdruckMeldeergebnis, AbschnittsschnellwahlUeberAbschnittOhneSatz) {
    // Events in sections 1 and 2, Abschnitt.Dat with the record of section 1 only
    // (a meet whose events name a section its file does not hold yet).
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    Abschnittsatz ab = m.abschnittDatei().read(1);
    ab.Beginn.set(QStringLiteral("09:30"));
    m.abschnittDatei().write(1, ab);
    ASSERT_EQ(m.abschnittDatei().count(), 2);
    sm.builder->changeEvent(sm.wkStaffel, [](WkTitelSatz& w) { w.Abschnitt = 2; });
    m.listeWkFolge = QStringList{"   1", "   2", "   3"};
    m.listeAbschnittVon = QStringList{"1", "3"};
    m.listeAbschnittBis = QStringList{"2", "3"};
    Druckauftraege a(m);
    TAusdruckMeldeergebnis d(m, a);
    d.Scalieren();
    d.AusgabeAufDrucker = true;
    d.FormActivate();
    d.show();
    d.SpinAbschnitt->setFocus();
    // Up: section 1 with its begin time; up again: section 2, no begin time to offer.
    EXPECT_NO_THROW(QTest::keyClick(d.SpinAbschnitt, Qt::Key_Up));
    EXPECT_EQ(d.vonWK->currentIndex(), 0);
    EXPECT_EQ(d.bisWK->currentIndex(), 1);
    EXPECT_EQ(d.EditAnfang->angezeigterMaskentext(), QStringLiteral("09:30"));
    EXPECT_NO_THROW(QTest::keyClick(d.SpinAbschnitt, Qt::Key_Up));
    EXPECT_EQ(d.vonWK->currentIndex(), 2);
    EXPECT_EQ(d.bisWK->currentIndex(), 2);
    EXPECT_EQ(d.SpinAbschnitt->value(), 0);
    for (const auto& meldung : msgs.shown) ADD_FAILURE() << meldung.text.toStdString();
    // Down: back to section 1.
    QTest::keyClick(d.SpinAbschnitt, Qt::Key_Down);
    EXPECT_EQ(d.vonWK->currentIndex(), 0);
    EXPECT_EQ(d.bisWK->currentIndex(), 1);
}
