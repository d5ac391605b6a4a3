// Club address, swimmer name and payment purpose files, and the dialog of the club
// exports and relay checks.
#include "meldegeld.h"
#include "meldegeldquittung.h"
#include "texportvereine.h"
#include "vereinsexporte.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdateien.h"

#include "print/druckauftrag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

using namespace wellar;
using wellar::test::lies;

namespace {

QByteArray zipEintrag(const QString& pfad, const char* name) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, name, 0);
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

const QByteArray kSchwimmerKopf =
    "Familienname;Vorname;Jahrgang;Geschlecht;Verein;WK-Pass;Schluessel1;Schluessel2;Schluessel3;Schluessel4;Schluessel5;"
    "Handicap01;Handicap02;Handicap03;Handicap04;Handicap05;Handicap06;Handicap07;Handicap08;"
    "Handicap09;Handicap10;Handicap11;Handicap12;Handicap13;Handicap14;Handicap15;Handicap16;"
    "WKPass_DBS;WKPass_IPC;Exceptions_DBS;Nationalitaeten;Meldegeld_VZweck;";

// Club "SV Nord" (SG key 12) with Kim (divers, class "S5 " in slot 1, nations
// "GER;AUT;;"), Max (männlich); a relay placeholder, a swimmer without club.
struct Exportmeet {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    int nord = 0, sued = 0, kim = 0, max = 0;
    Exportmeet() {
        Meet& m = b.meet();
        nord = b.addClub(QStringLiteral("Nord"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("Süd"));
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("SC Süd"));
        Vereinssatz v = m.vereineDatei().read(nord);
        v.SGSchluessel.set(QStringLiteral("12"));
        v.Vereinsort.set(QStringLiteral("Zell"));
        v.Bemerkung[0].set(QStringLiteral("Halle; Eingang B"));
        m.vereineDatei().write(nord, v);
        v = m.vereineDatei().read(sued);
        v.Vereinsort.set(QStringLiteral("aachen"));
        m.vereineDatei().write(sued, v);
        kim = b.addSwimmer(nord, QStringLiteral("Kurz"), QStringLiteral("Kim"), QStringLiteral("2009"), 'D');
        max = b.addSwimmer(nord, QStringLiteral("Lang"), QStringLiteral("Max"), QStringLiteral("2008"), 'M');
        b.addSwimmer(nord, QString(20, QLatin1Char('.')), QString(20, QLatin1Char('.')), QStringLiteral("...."), '.');
        b.addSwimmer(0, QStringLiteral("Ohne"), QStringLiteral("Club"), QStringLiteral("2000"), 'W');
        Namensatz n = m.namenDatei().read(kim);
        n.Handicap[1] = 1;
        n.RangCup[0] = true;
        m.namenDatei().write(kim, n);
        std::vector<Klassensatz> k(2);
        k[0].set(QString());
        k[1].set(QStringLiteral("S5 "));
        m.schadenDatei().replaceAll(k);
        b.anonymise(kim, false);
        Namen2Satz z = m.namen2Datei().read(kim);
        z.Nationen.set(QStringLiteral("GER;AUT;;"));
        m.namen2Datei().write(kim, z);
    }
    QString pfad(const char* n) { return b.dataFolder() + QString::fromLatin1(n); }
};

} // namespace

TEST(VereinsExporte, SwimmersCsvCodePageAndCorelDraw) {
    Exportmeet e;
    VereinsExportOptionen o;
    o.gruppe = 'S';
    o.sgSchluessel = true;
    o.prZS = '8';
    ASSERT_TRUE(ExportVereinsadressen(e.b.meet(), o, e.pfad("Aktive.csv")));
    const QByteArray t = lies(e.pfad("Aktive.csv"));
    const QList<QByteArray> z = t.split('\n');
    ASSERT_EQ(z.size(), 4);  // header, Kim, Max, end
    EXPECT_EQ(z[0], kSchwimmerKopf + "\r");
    EXPECT_TRUE(z[1].startsWith("Kurz;Kim;2009;divers;SV Nord12;;ja;nein;nein;nein;nein;S5 ;;")) << z[1].toStdString();
    EXPECT_TRUE(z[1].endsWith(";;GER - AUT -;;\r")) << z[1].toStdString();
    EXPECT_TRUE(z[2].startsWith("Lang;Max;2008;m\x84nnlich;")) << z[2].toStdString();
    EXPECT_EQ(z[1].count(';'), kSchwimmerKopf.count(';'));
    EXPECT_TRUE(e.msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt !")));

    o.dateiArt = 'C';
    o.prZS = 'A';
    ASSERT_TRUE(ExportVereinsadressen(e.b.meet(), o, e.pfad("Aktive.txt")));
    const QByteArray c = lies(e.pfad("Aktive.txt"));
    EXPECT_TRUE(c.startsWith("32\r\n\\Familienname\\\r\n\\Vorname\\\r\n")) << c.left(80).toStdString();
    EXPECT_TRUE(c.contains("\\Meldegeld_VZweck\\\r\n\r\n\\Kurz\\\r\n\\Kim\\\r\n")) << c.toStdString();
}

TEST(VereinsExporte, OpenWaterStartNumberPairs) {
    Exportmeet e;
    Meet& m = e.b.meet();
    e.b.freiwasser(true);
    const int wk1 = e.b.addEvent({.alpha = "1", .name = " 5 km Freiwasser"});
    const int wk2 = e.b.addEvent({.alpha = "2", .name = " 3x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
    const int a = e.b.addEntry(wk1, e.kim, QStringLiteral("@0100,00"));
    const int team = e.b.addEntry(wk2, e.b.addSwimmer(e.nord, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), 'S'),
                                  QStringLiteral("@0100,00"));
    e.b.relayMember(wk2, team, 2, e.kim);
    const auto nummer = [&](int wk, int satz, int bein, const char* nr) {
        Startnummernsatz s;
        s.Nr.set(QString::fromLatin1(nr));
        s.WK = int16_t(wk);
        s.Satz = int16_t(satz);
        s.Staffelpos = int16_t(bein);
        if (!m.startNrDatei().exists()) m.startNrDatei().createWith(Startnummernsatz{});
        m.startNrDatei().append(s);
    };
    nummer(wk1, a, 0, "17");
    nummer(wk2, team, 2, "40-2");
    VereinsExportOptionen o;
    o.gruppe = 'S';
    o.startnummern = true;
    o.nurMitStartnummern = true;
    o.vonWk = wk1;
    o.bisWk = wk2;
    ASSERT_TRUE(ExportVereinsadressen(m, o, e.pfad("Aktive.csv")));
    const QList<QByteArray> z = lies(e.pfad("Aktive.csv")).split('\n');
    ASSERT_EQ(z.size(), 3);  // Max has no number: left out
    EXPECT_TRUE(z[0].endsWith("Meldegeld_VZweck;Wk01;Startnummer01;Wk02;Startnummer02;Wk03;Startnummer03;Wk04;Startnummer04;"
                              "Wk05;Startnummer05;Wk06;Startnummer06;Wk07;Startnummer07;Wk08;Startnummer08;Wk09;Startnummer09;"
                              "Wk10;Startnummer10;\r"));
    EXPECT_TRUE(z[1].contains(";1;17;2;40-2;;;;")) << z[1].toStdString();
    EXPECT_EQ(z[1].count(';'), z[0].count(';'));
}

// A record by number beyond its file is the file error naming that file: never a
// blank club column, a start number pair left out, or "erfolgreich".
TEST(VereinsExporte, RecordBeyondItsFileIsTheFileError) {
    struct Fall {
        const char* name;
        std::function<void(Exportmeet&, VereinsExportOptionen&)> schaden;
        const char* datei;
    };
    const Fall faelle[] = {
        {"swimmer of a club beyond Vereine.Dat",
         [](Exportmeet& e, VereinsExportOptionen& o) {
             o.gruppe = 'S';
             Namensatz n = e.b.meet().namenDatei().read(e.kim);
             n.Verein = 99;
             e.b.meet().namenDatei().write(e.kim, n);
         },
         "Vereine.Dat"},
        {"payment purpose of a club beyond Vereine.Dat",
         [](Exportmeet& e, VereinsExportOptionen& o) {
             o.gruppe = 'Z';
             SetzeVZweck(e.b.meet(), 99, QStringLiteral("Startgeld"), 12.5);
         },
         "Vereine.Dat"},
        {"relay legs beyond Staffel.",
         [](Exportmeet& e, VereinsExportOptionen& o) {
             e.b.freiwasser(true);
             const int wk = e.b.addEvent({.alpha = "1", .name = " 3x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
             const int team = e.b.addEntry(wk, e.b.addSwimmer(e.nord, QStringLiteral("Nord 1"), QString(), QString(), 'S'),
                                           QStringLiteral("@0100,00"));
             e.b.changeEntry(wk, team, [](Meldesatz& m) { m.StaffelAbNr = 50; });
             o.gruppe = 'S';
             o.startnummern = true;
             o.vonWk = o.bisWk = wk;
         },
         "Staffel.001"},
    };
    for (const Fall& c : faelle) {
        Exportmeet e;
        VereinsExportOptionen o;
        c.schaden(e, o);
        try {
            ExportVereinsadressen(e.b.meet(), o, e.pfad("Export.csv"));
            ADD_FAILURE() << c.name << ": no file error";
        } catch (const MeetIoError& err) {
            EXPECT_TRUE(err.path().endsWith(QString::fromLatin1(c.datei))) << c.name << ": " << err.meldung().toStdString();
        }
        EXPECT_FALSE(e.msgs.anyContains(QStringLiteral("erfolgreich"))) << c.name;
    }
}

TEST(VereinsExporte, ClubsSortQuotingXlsxAndNoRecord) {
    Exportmeet e;
    Meet& m = e.b.meet();
    VereinsExportOptionen o;
    o.gruppe = 'V';
    o.sgSchluessel = true;
    o.nachOrt = true;
    MeldegeldSumme summe;
    summe.prMeldegeld = {0.0, 23.0, 0.0};
    summe.prEinzelmeldungen = {0, 3, 0};
    summe.prStaffelmeldungen = {0, 1, 0};
    o.meldegeld = &summe;
    ASSERT_TRUE(ExportVereinsadressen(m, o, e.pfad("Vereine.csv")));
    const QList<QByteArray> z = lies(e.pfad("Vereine.csv")).split('\n');
    ASSERT_EQ(z.size(), 4);
    EXPECT_EQ(z[0], "Vereinsname;Partner;Strasse;PLZ;Wohnort;Land;Telefon;Fax;E-Mail;Vereinsort;Verband;ID;Bemerkung1;Bemerkung2;"
                    "Bemerkung3;Bemerkung4;Bemerkung5;SortierSchluessel;Einzelmeldungen;Staffelmeldungen;Meldegeld\r");
    // "aachen" before "Zell": letters compared as capitals.
    EXPECT_TRUE(z[1].startsWith("SC S\xfc" "d ;")) << z[1].toStdString();
    EXPECT_EQ(z[2], "SV Nord 12;;;;;;;;;Zell;DSV;;\"Halle; Eingang B\";;;;;;3;1;23,00\r");
    // XLSX: each value one cell, Unicode.
    o.dateiArt = 'X';
    ASSERT_TRUE(ExportVereinsadressen(m, o, e.pfad("Vereine.xlsx")));
    const QByteArray strings = zipEintrag(e.pfad("Vereine.xlsx"), "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("<t>Halle; Eingang B</t>")) << strings.toStdString();
    EXPECT_TRUE(strings.contains("SC S\xc3\xbc" "d")) << strings.toStdString();
    // Payment purposes: no file yet -> created blank, nothing exported, the old file stays.
    test::schreibe(e.pfad("Verwendungszwecke.csv"), "alt");
    o.gruppe = 'Z';
    o.dateiArt = 'T';
    EXPECT_FALSE(ExportVereinsadressen(m, o, e.pfad("Verwendungszwecke.csv")));
    EXPECT_TRUE(QFile::exists(m.path(kVerwendungszweckDat)));
    EXPECT_EQ(lies(e.pfad("Verwendungszwecke.csv")), "alt");
    EXPECT_TRUE(e.msgs.anyContains(QStringLiteral("da kein Datensatz abzuspeichern war !")));
    SetzeVZweck(m, e.nord, QStringLiteral("Meldegeld SV Nord"), 23.0);
    ASSERT_TRUE(ExportVereinsadressen(m, o, e.pfad("Verwendungszwecke.csv")));
    EXPECT_EQ(lies(e.pfad("Verwendungszwecke.csv")),
              "Vereinsname;SG-Schl\xfcssel;Verwendungszweck;Betrag\r\nSV Nord;12;Meldegeld SV Nord;23,00\r\n");
}
TEST(TExportVereine, CheckModesLayoutAndLimits) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addEvent({.alpha = "1", .geschlecht = 'X', .staffelteilnehmer = 4});
    b.addEvent({.alpha = "2", .geschlecht = 'X', .staffelteilnehmer = 4});
    TExportVereine d(b.meet(), nullptr);
    d.ExportGruppe = 'M';
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Prüfung der mixed-Staffeln"));
    EXPECT_TRUE(d.PanelMixedPruefung->isVisibleTo(&d));
    EXPECT_FALSE(d.Druckerwechsel->isEnabled());
    EXPECT_FALSE(d.CheckOrt->isVisibleTo(&d));
    d.RadioVerein->setChecked(true);
    EXPECT_TRUE(d.CheckOrt->isVisibleTo(&d));
    d.SpinWmin->setValue(3);
    d.SpinMinMaxChange(d.SpinWmin);
    EXPECT_EQ(d.SpinWmax->value(), 3);
    d.SpinMmax->setValue(0);
    d.SpinMmin->setValue(2);
    d.SpinMinMaxChange(d.SpinMmin);
    EXPECT_EQ(d.SpinMmax->value(), 2);
    const StaffelPruefOptionen o = d.pruefOptionen();
    EXPECT_EQ(o.version, kMixedPruefung);
    EXPECT_EQ(o.bisWk, 2);
    d.ExportGruppe = 'U';
    d.FormActivate();
    EXPECT_FALSE(d.PanelMixedPruefung->isVisibleTo(&d));
    EXPECT_EQ(d.pruefOptionen().version, kFehlendeTeilnehmer);
}

TEST(TExportVereine, FileModesLayout) {
    Exportmeet e;
    e.b.freiwasser(true);
    e.b.addEvent({.alpha = "1", .name = " 5 km Freiwasser"});
    TExportVereine d(e.b.meet(), nullptr);
    d.ExportGruppe = 'S';
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Export der Schwimmernamen"));
    EXPECT_FALSE(d.CheckMeldegeld->isVisibleTo(&d));
    EXPECT_TRUE(d.CheckStartnummern->isVisibleTo(&d));
    EXPECT_EQ(d.GruppeWK->title(), QStringLiteral(" Startnummern-Bereich "));
    EXPECT_FALSE(d.GruppeWK->isVisibleTo(&d));
    d.CheckStartnummern->setChecked(true);
    EXPECT_TRUE(d.GruppeWK->isVisibleTo(&d));
    // The merge text clears and disables the start numbers; CSV enables them again.
    d.RadioCorel->setChecked(true);
    EXPECT_FALSE(d.CheckStartnummern->isChecked());
    EXPECT_FALSE(d.CheckStartnummern->isEnabled());
    d.RadioTextverarbeitung->setChecked(true);
    EXPECT_TRUE(d.CheckStartnummern->isEnabled());
    EXPECT_FALSE(d.CheckStartnummern->isChecked());
    // Clubs: the fee range appears with the fee box, the final-heat box checked.
    d.ExportGruppe = 'V';
    d.FormActivate();
    EXPECT_TRUE(d.CheckMeldegeld->isVisibleTo(&d));
    EXPECT_FALSE(d.vonWK->isVisibleTo(&d));
    d.CheckMeldegeld->setChecked(true);
    d.CheckMeldegeldClick();
    EXPECT_TRUE(d.vonWK->isVisibleTo(&d));
    EXPECT_TRUE(d.CheckEndlauf->isChecked());
    // The fee dialog cancelled: nothing is asked or written.
    bool gefragt = false;
    d.meldegeldDialog = [](QWidget*) { return false; };
    d.speichernDialog = [&](const QString&, const QString&) {
        gefragt = true;
        return QString();
    };
    d.SchalterOKClick();
    EXPECT_FALSE(gefragt);
    // Purposes: no CorelDraw, CSV chosen.
    d.ExportGruppe = 'Z';
    d.FormActivate();
    EXPECT_FALSE(d.RadioCorel->isVisibleTo(&d));
    EXPECT_TRUE(d.RadioTextverarbeitung->isChecked());
    EXPECT_FALSE(d.GroupBox2->isVisibleTo(&d));
}

// Receipts: flat fee 10,00, the club's surcharge 5,00, three entries at 4,00 of which
// one is free -> 23,00; two copies of three clubs are six one-page jobs, club after club.
TEST(MeldegeldQuittung, PageAndJobs) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    Meet& m = b.meet();
    std::vector<int> clubs;
    for (const char* n : {"SV Nord", "SC Süd", "TV West"}) {
        clubs.push_back(b.addClub(QString::fromUtf8(n)));
        b.setClubDetails(clubs.back(), QStringLiteral("DSV"), QString::fromUtf8(n));
    }
    Vereinssatz v = m.vereineDatei().read(clubs[0]);
    v.Pauschale = 5.0;
    v.Meldegeld_Prozent = 100.0;
    m.vereineDatei().write(clubs[0], v);
    const int wk = b.addEvent({.alpha = "1", .datum = "07.06.2025"});
    std::vector<int> e;
    for (int i = 0; i < 3; ++i)
        e.push_back(b.addEntry(wk, b.addSwimmer(clubs[0], QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'),
                               QStringLiteral(" 1:00,00")));
    b.changeEntry(wk, e[2], [](Meldesatz& s) { s.keinMeldegeld = true; });
    m.meldGeldDatei().replaceAll({MeldegeldSatz(10.0), MeldegeldSatz(4.0)});
    const MeldegeldSumme summe = SammleMeldegeldAngaben(m, 1, 1, true, false);
    EXPECT_DOUBLE_EQ(summe.meldegeld(clubs[0]), 23.0);
    v.Meldegeld_Prozent = 50.0;
    m.vereineDatei().write(clubs[0], v);
    EXPECT_DOUBLE_EQ(SammleMeldegeldAngaben(m, 1, 1, true, false).meldegeld(clubs[0]), 19.0);

    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    QStringList jobs;
    auftraege.flaecheErzeugen = [&](const QString& titel) {
        jobs << titel;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    QuittungsAngaben a;
    a.vonText = a.bisText = QStringLiteral("1");
    a.datum = QuittungsDatum(QStringLiteral("2025-06-07"), true);
    EXPECT_EQ(a.datum, QStringLiteral("07.06.2025"));
    m.puffer().wk.Datum.set(QStringLiteral("01.01.2000"));
    ASSERT_TRUE(Quittungsdruck(auftraege, m, QStringLiteral("SV Nord"), clubs[0], summe, a));
    QStringList texte;
    for (const auto& el : flaeche.elemente())
        if (el.art == Aufzeichnungselement::Art::Text) texte << el.text.trimmed();
    for (const char* t : {"Meldegeld-Quittung", "( WK 1 - 1 )", "3", "10,00", "5,00", "23,00", "07.06.2025", "Stück"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texte.contains(QStringLiteral("*)  Abmeldungen: nicht gezählt")));
    EXPECT_EQ(m.puffer().wk.Datum.text(), QStringLiteral("01.01.2000"));  // the shared record is put back

    jobs.clear();
    AusdruckMeldegeldQuittungen(auftraege, m, {{QStringLiteral("SC Süd"), clubs[1]}, {QStringLiteral("SV Nord"), clubs[0]}, {QStringLiteral("TV West"), clubs[2]}},
                                2, summe, a);
    EXPECT_EQ(jobs, (QStringList{"Quittung SC Sued", "Quittung SC Sued", "Quittung SV Nord", "Quittung SV Nord", "Quittung TV West",
                                 "Quittung TV West"}));
}
