#include "aktivenarchiv.h"
#include "archivcsv.h"
#include "archivverwaltung.h"
#include "kampfrichterarchivhaken.h"
#include "eingabefelder.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tauswahlaktiver.h"
#include "tnamendlgarchiv.h"
#include "vereinsarchiv.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

Aktivenarchivsatz eintrag(const QString& fam, const QString& vor, const QString& jg, char g, const QString& id = QString()) {
    Aktivenarchivsatz a;
    a.Familienname = fam;
    a.Vorname = vor;
    a.IdNr = id;
    a.Jahrgang = jg;
    a.Geschlecht = g;
    return a;
}

// A second meet of the data folder: its clubs (record 0 first) and names.
void zweiteVeranstaltung(MeetBuilder& b, const std::vector<std::pair<QString, QString>>& vereine,
                         const std::vector<Namensatz>& namen = {}) {
    const QString ordner = b.dataFolder() + QStringLiteral("VERAN/ZWEITE/");
    QDir().mkpath(ordner);
    std::vector<Vereinssatz> v(1);
    for (const auto& [archiv, kennzahl] : vereine) {
        Vereinssatz s;
        s.SatzNr = uint16_t(v.size());
        s.Bezeichnung = QStringLiteral("Verein %1").arg(v.size());
        s.Archiv = archiv;
        s.Kennzahl = kennzahl;
        v.push_back(s);
    }
    RecordFile<Vereinssatz>(ordner + QStringLiteral("vereine.dat")).replaceAll(v);
    std::vector<Namensatz> n(1);
    n.insert(n.end(), namen.begin(), namen.end());
    RecordFile<Namensatz>(ordner + QStringLiteral("NAMEN.DAT")).replaceAll(n);
}

Kampfrichtersatz richter(const QString& name, int verein, int gruppe) {
    Kampfrichtersatz k;
    k.Name = name;
    k.Verein = int16_t(verein);
    k.Gruppe = unsigned(gruppe);
    return k;
}

void schreibeKariArchiv(const ProgramContext& ctx, std::vector<Kampfrichtersatz> r) {
    r.insert(r.begin(), Kampfrichtersatz{});
    for (size_t i = 0; i < r.size(); ++i) r[i].SatzNrArchiv = int16_t(i);
    QDir().mkpath(ctx.archivFolder());
    RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).replaceAll(r);
}

// The archive dialog shown on entry `satz` of the archive NORD.
void zeigeEintrag(TNamenDlgArchiv& d, int satz) {
    d.Scalieren();
    d.Archivname = "NORD";
    d.KorrigiereSatzNr = int16_t(satz);
    d.show();
}

} // namespace

TEST(Archivverwaltung, UnusedArchivesGoSilentlyWhateverAMeetNamesInAnyCaseStays) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    for (const char* n : {"Nord", "Sued", "Alt"}) Aktivenarchiv(ctx, QString::fromLatin1(n)).anlegen();
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    zweiteVeranstaltung(b, {{QStringLiteral(" sued "), QStringLiteral("0815")}});
    ASSERT_EQ(listeAktivenarchive(ctx), (QStringList{"Alt", "Nord", "Sued"}));

    const ArchivNutzung nutzung = sammleArchivNutzung(ctx);
    EXPECT_EQ(loescheArchiv(ctx, Archivart::Schwimmer, "Nord", nutzung), std::optional<QString>("TESTMEET"));
    EXPECT_EQ(loescheArchiv(ctx, Archivart::Schwimmer, "Sued", nutzung), std::optional<QString>("ZWEITE"));
    EXPECT_EQ(loescheUnbenutzteArchive(ctx, Archivart::Schwimmer, listeAktivenarchive(ctx)), (QStringList{"Nord", "Sued"}));
    EXPECT_EQ(listeAktivenarchive(ctx), (QStringList{"Nord", "Sued"}));
}

TEST(Archivverwaltung, JudgesListedByClubIdAndDeletedUnlessAMeetUsesTheId) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    schreibeKariArchiv(ctx, {richter("Meier, Anna", 1234, 2), richter("Ohne, Otto", 0, 1), richter("Klein, Karl", 555, 3),
                             richter(" ", 1234, 1), richter("Lang, Lea", 1234, 5)});
    zweiteVeranstaltung(b, {{QStringLiteral("X"), QStringLiteral("1234")}, {QStringLiteral("Y"), QStringLiteral("abc")}});
    EXPECT_EQ(kampfrichterArchivVereine(ctx), (QStringList{"     555", "    -- ohne Verein --", "    1234"}));
    EXPECT_EQ(kampfrichterArchivID("    -- ohne Verein --"), 0);
    EXPECT_EQ(kampfrichterArchivID("     555"), 555);
    EXPECT_EQ(kampfrichterArchivZeilen(ctx, 1234), (QStringList{"Meier, Anna\t\tGr. 2\t\t1", "Lang, Lea\t\tGr. 5\t\t5"}));
    EXPECT_EQ(archivZeilenNummer("Lang, Lea\t\tGr. 5\t\t5"), 5);
    EXPECT_EQ(archivZeilenNummer("Berg\tAnna\t2010\tW\tA12"), 12);

    const ArchivNutzung nutzung = sammleArchivNutzung(ctx);
    EXPECT_TRUE(loescheArchiv(ctx, Archivart::Kampfrichter, "    1234", nutzung).has_value());
    EXPECT_EQ(loescheUnbenutzteArchive(ctx, Archivart::Kampfrichter, kampfrichterArchivVereine(ctx)), QStringList{"    1234"});
    EXPECT_EQ(kampfrichterArchivVereine(ctx), QStringList{"    1234"});
    // Deleted judges are copies of record 0; the file keeps its length.
    const auto alle = RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).readAll();
    ASSERT_EQ(alle.size(), 6u);
    EXPECT_EQ(recordBytes(alle[2]), recordBytes(alle[0]));
    EXPECT_EQ(alle[1].Name.text(), "Meier, Anna");
}

// Another station gives a freed record to another club's judge while the club's
// judges are being deleted: that judge stays, the club's go.
TEST(Archivverwaltung, DeletingJudgesOfAnIdLeavesARecordReusedMeanwhile) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    schreibeKariArchiv(ctx, {richter("Klein, Karl", 555, 3), richter("Lang, Lea", 555, 2)});
    const RecordFile<Kampfrichtersatz> f(kampfrichterArchivDatei(ctx));
    const auto andereStation = [&] {
        Kampfrichtersatz k = richter("Roth, Rita", 777, 1);
        k.SatzNrArchiv = 2;
        f.write(2, k);
    };
    EXPECT_FALSE(loescheArchiv(ctx, Archivart::Kampfrichter, "     555", sammleArchivNutzung(ctx), andereStation));
    const auto alle = f.readAll();
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(recordBytes(alle[1]), recordBytes(alle[0]));
    EXPECT_EQ(alle[2].Name.text(), "Roth, Rita");
    EXPECT_EQ(alle[2].Verein, 777);
}

TEST(NamenDlgArchiv, InputChecksInTheirOrder) {
    struct Fall {
        ArchivEingabe e;
        const char* feld;  // nullptr: accepted
        const char* text;
        int stufe;
    };
    const Fall faelle[] = {
        {{"Berg", "Anna", "2010", "", 1}, nullptr, "", 0},
        {{"   ", "Anna", "2010", "", 1}, "EFamilienname", "Der Familienname ist ungültig !", 2},
        {{"Familienname", "Anna", "2010", "", 1}, "EFamilienname", "Der Familienname ist ungültig !", 2},
        {{"", "", "", "", 3}, "EFamilienname", "Die Staffelbezeichnung ist ungültig !", 2},
        {{"SV Nord I", "", "", "", 3}, nullptr, "", 0},
        {{"Berg", "Vorname", "2010", "", 0}, "EVorname", "Der Vorname ist ungültig !", 2},
        {{"Berg", "Anna", "1899", "", 1}, "EJahrgang", "Der Jahrgang ist ungültig !", 1},
        {{"Berg", "Anna", "2101", "", 1}, "EJahrgang", "Der Jahrgang ist ungültig !", 1},
        {{"Berg", "Anna", "2010", "", -1}, "ComboGeschlecht", "Das Geschlecht ist ungültig !", 2},
        {{"  Berg", "Anna", "1900", "", 2}, nullptr, "", 0},
    };
    for (const auto& f : faelle) {
        const auto r = pruefeArchivEingabe(f.e);
        if (!f.feld) {
            EXPECT_FALSE(r) << f.e.familienname.toStdString();
            continue;
        }
        ASSERT_TRUE(r) << f.e.familienname.toStdString();
        EXPECT_STREQ(r->feld, f.feld);
        EXPECT_EQ(r->text, QString::fromUtf8(f.text));
        EXPECT_EQ(r->stufe, f.stufe);
    }
    const auto s = archivSatzAusEingabe({"  Berg-Langername-Sehr", "Anna", "2010", "ID", 3}, 7);
    EXPECT_EQ(s.SatzNr, 7);
    EXPECT_EQ(s.Familienname.text(), "  Berg-Langername-Se");  // stored as typed, cut to 20
    EXPECT_EQ(s.Vorname.text(), "");
    EXPECT_EQ(char(s.Geschlecht), 'S');
}

TEST(NamenDlgArchiv, DeleteFreesTheEntryAndClearsOnlyItsOwnLinks) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const ProgramContext& ctx = b.ctx();
    const Aktivenarchiv nord(ctx, "NORD");
    nord.anlegen();
    nord.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
    const int nr = nord.fuegeHinzu(eintrag("Kraus", "Berta", "2011", 'W'));
    const int club = b.addClub("SV Nord", "NORD");
    const int andere = b.addClub("SV West", "WEST");
    const int berta = b.addSwimmer(club, "Kraus", "Berta", "2011", 'W');
    const int fremd = b.addSwimmer(andere, "Fremd", "Frieda", "2011", 'W');
    for (int p : {berta, fremd}) {
        Namensatz n = b.meet().namenDatei().read(p);
        n.ArchivNr = unsigned(nr);
        b.meet().namenDatei().write(p, n);
    }
    Namensatz zweit{};
    zweit.Verein = 1;
    zweit.ArchivNr = unsigned(nr);
    zweiteVeranstaltung(b, {{QStringLiteral("nord"), QStringLiteral("0")}}, {zweit});
    const qint64 groesse = QFileInfo(nord.pfad()).size();

    TNamenDlgArchiv d(ctx);
    zeigeEintrag(d, nr);
    EXPECT_EQ(d.EFamilienname->text(), "Kraus");
    EXPECT_EQ(d.ComboGeschlecht->currentIndex(), 1);
    d.CheckLoeschen->setChecked(true);
    d.OKBtnClick();
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QFileInfo(nord.pfad()).size(), groesse);
    EXPECT_EQ(nord.eintraege().size(), 1u);
    EXPECT_EQ(b.meet().namenDatei().read(berta).ArchivNr, 0);
    EXPECT_EQ(b.meet().namenDatei().read(fremd).ArchivNr, nr);
    EXPECT_EQ(RecordFile<Namensatz>(b.dataFolder() + "VERAN/ZWEITE/NAMEN.DAT").read(1).ArchivNr, 0);
}

// Another station deletes the swimmer shown and adds another into the freed entry, with
// a meet linked to the newcomer: deleting from the dialog leaves both alone and says so.
TEST(NamenDlgArchiv, DeleteLeavesASwimmerAnotherStationPutInTheEntry) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const Aktivenarchiv nord(b.ctx(), "NORD");
    nord.anlegen();
    const int nr = nord.fuegeHinzu(eintrag("Kraus", "Berta", "2011", 'W'));
    const int club = b.addClub("SV Nord", "NORD");
    const int clara = b.addSwimmer(club, "Neu", "Clara", "2012", 'W');
    TNamenDlgArchiv d(b.ctx());
    zeigeEintrag(d, nr);
    ASSERT_EQ(d.EFamilienname->text(), "Kraus");

    const Aktivenarchiv andere(b.ctx(), "NORD");  // the other station
    andere.loesche(nr);
    ASSERT_EQ(andere.fuegeHinzu(eintrag("Neu", "Clara", "2012", 'W')), nr);
    Namensatz n = b.meet().namenDatei().read(clara);
    n.ArchivNr = unsigned(nr);
    b.meet().namenDatei().write(clara, n);

    d.CheckLoeschen->setChecked(true);
    d.OKBtnClick();
    d.accept();
    EXPECT_EQ(nord.lies(nr).Familienname.text(), "Neu");
    EXPECT_EQ(b.meet().namenDatei().read(clara).ArchivNr, nr);
    EXPECT_TRUE(msgs.anyContains("Nicht gelöscht: Berta Kraus"));
}

// Another station changes the archived swimmer while the dialog shows it: what the
// user changed goes over the entry as it is now; the same field changed on both sides,
// or another swimmer in the entry now, is not saved, the user is told and the dialog
// stays open.
TEST(NamenDlgArchiv, SavesOnlyOverTheEntryTheDialogShowed) {
    struct Fall {
        const char* name;
        std::function<void(Aktivenarchivsatz&)> fremd;
        bool gespeichert;
        const char* vorname, *id, *jahrgang;  // of the entry afterwards
    };
    const Fall faelle[] = {
        {"other ID, own year", [](Aktivenarchivsatz& a) { a.IdNr = QStringLiteral("4711"); }, true, "Anna", "4711", "2009"},
        {"both the year", [](Aktivenarchivsatz& a) { a.Jahrgang = QStringLiteral("2011"); }, false, "Anna", "", "2011"},
        {"another swimmer now", [](Aktivenarchivsatz& a) { a.Vorname = QStringLiteral("Nina"); }, false, "Nina", "", "2010"},
    };
    for (const Fall& f : faelle) {
        MeetBuilder b;
        ScriptedMessages msgs;
        const Aktivenarchiv a(b.ctx(), "NORD");
        a.anlegen();
        const int anna = a.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
        TNamenDlgArchiv d(b.ctx());
        zeigeEintrag(d, anna);
        Aktivenarchivsatz x = a.lies(anna);
        f.fremd(x);
        RecordFile<Aktivenarchivsatz>(a.pfad()).write(anna, x);
        d.EJahrgang->setText("2009");
        d.OKBtnClick();
        d.accept();
        EXPECT_EQ(d.isVisible(), !f.gespeichert) << f.name;
        const Aktivenarchivsatz jetzt = a.lies(anna);
        EXPECT_EQ(jetzt.Vorname.text(), f.vorname) << f.name;
        EXPECT_EQ(jetzt.IdNr.text(), f.id) << f.name;
        EXPECT_EQ(jetzt.Jahrgang.text(), f.jahrgang) << f.name;
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert() + "Nicht gespeichert: Anna Berg"), !f.gespeichert)
            << f.name;
    }
}

TEST(NamenDlgArchiv, RelayEntryOpensAsRelayAndARefusedYearKeepsTheDialogOpen) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const Aktivenarchiv a(b.ctx(), "NORD");
    a.anlegen();
    const int staffel = a.fuegeHinzu(eintrag("SV Nord I", "x", "", 'S'));
    const int anna = a.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
    TNamenDlgArchiv d(b.ctx());
    zeigeEintrag(d, staffel);
    EXPECT_EQ(d.ComboGeschlecht->currentIndex(), 3);
    EXPECT_EQ(d.TFamilienname->text(), " Staffelbezeichnung");
    EXPECT_FALSE(d.EVorname->isEnabled());
    d.OKBtnClick();
    d.accept();
    EXPECT_EQ(a.lies(staffel).Vorname.text(), "");
    EXPECT_EQ(a.lies(staffel).Familienname.text(), "SV Nord I");

    d.KorrigiereSatzNr = int16_t(anna);
    d.show();
    EXPECT_TRUE(d.EVorname->isEnabled());
    d.EJahrgang->setText("1899");
    d.OKBtnClick();
    d.accept();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(msgs.anyContains("Der Jahrgang ist ungültig !"));
    EXPECT_EQ(a.lies(anna).Jahrgang.text(), "2010");
}

// Names and an ID typed to the end of their fields, key by key: the entry holds what
// the fields show, nothing of it cut off unseen.
TEST(NamenDlgArchiv, TextTypedToTheEndOfAFieldIsStoredAsShown) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const Aktivenarchiv a(b.ctx(), "NORD");
    a.anlegen();
    const int anna = a.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
    TNamenDlgArchiv d(b.ctx());
    zeigeEintrag(d, anna);
    const QString lang = QStringLiteral("Abcdefghijklmnopqrstuvwxy");  // 25 characters
    for (QLineEdit* f : {d.EFamilienname, d.EVorname, d.EWkPass}) {
        f->clear();
        QTest::keyClicks(f, lang);
    }
    const QString fam = d.EFamilienname->text(), vor = d.EVorname->text(), id = d.EWkPass->text();
    d.OKBtnClick();
    d.accept();
    EXPECT_FALSE(d.isVisible());
    const Aktivenarchivsatz jetzt = a.lies(anna);
    EXPECT_EQ(jetzt.Familienname.text(), fam);
    EXPECT_EQ(jetzt.Vorname.text(), vor);
    EXPECT_EQ(jetzt.IdNr.text(), id);
    EXPECT_EQ(fam, lang.left(20));
}

TEST(ArchivCsv, SwimmerArchiveRoundTripGivesNewNumbersAndClearsLinksInBothMeets) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    const Aktivenarchiv a(ctx, "NORD");
    a.anlegen();
    a.fuegeHinzu(eintrag("Frei", "Fritz", "2000", 'M'));
    a.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W', "4711"));
    a.fuegeHinzu(eintrag("Se;mi \"Q\"", "Lea", "2012", 'D'));
    a.loesche(1);
    const int club = b.addClub("SV Nord", "NORD");
    const int anna = b.addSwimmer(club, "Berg", "Anna", "2010", 'W');
    Namensatz n = b.meet().namenDatei().read(anna);
    n.ArchivNr = 2;
    b.meet().namenDatei().write(anna, n);
    Namensatz zweit{};
    zweit.Verein = 1;
    zweit.ArchivNr = 3;
    zweiteVeranstaltung(b, {{QStringLiteral("Nord"), QStringLiteral("")}}, {zweit});

    const QStringList zeilen = archivCsvZeilen(ctx, Archivart::Schwimmer, "NORD", "NORD");
    EXPECT_EQ(zeilen, (QStringList{kKopfSchwimmerarchiv, "Berg;Anna;4711;2010;W;", "\"Se;mi \"\"Q\"\"\";Lea;;2012;D;"}));
    const auto import = liesSchwimmerarchivCsv(zeilen.join("\r\n") + "\r\n");
    ASSERT_TRUE(import.kopfRichtig);
    EXPECT_TRUE(import.fehler.isEmpty());
    a.ersetzeInhalt(import.saetze);
    const auto neu = a.eintraege();
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_EQ(neu[0].SatzNr, 1);
    EXPECT_EQ(neu[0].Familienname.text(), "Berg");
    EXPECT_EQ(neu[1].Familienname.text(), "Se;mi \"Q\"");
    EXPECT_EQ(b.meet().namenDatei().read(anna).ArchivNr, 0);
    EXPECT_EQ(RecordFile<Namensatz>(b.dataFolder() + "VERAN/ZWEITE/NAMEN.DAT").read(1).ArchivNr, 0);
}

// A long name that holds a line break (pasted before one-line fields took none) is
// written on the line of its club: a program that reads the file line by line gets
// every club whole.
TEST(ArchivCsv, AClubsLongNameWithALineBreakIsWrittenOnOneLine) {
    MeetBuilder b;
    Vereinsarchiv(b.ctx()).haengeAn({QStringLiteral("SV Nord"), QStringLiteral("Nord\r\nSüd"), QStringLiteral("Nordstadt"),
                                     QStringLiteral("4711"), QStringLiteral("NORD"), QStringLiteral("DSV")});
    const QStringList zeilen = archivCsvZeilen(b.ctx(), Archivart::Vereine, QString(), QString());
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("SV Nord;Nord Süd;Nordstadt;4711;"))) << zeilen[1].toStdString();
    const auto v = liesVereinsarchivCsv(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), Vereinsarchiv::leererSatz());
    ASSERT_EQ(v.saetze.size(), 1u);
    EXPECT_TRUE(v.fehler.isEmpty());
}

TEST(ArchivCsv, SwimmerAndClubLinesAreCheckedAndRefusedLinesListed) {
    const QString schwimmer = kKopfSchwimmerarchiv + "\r\nMeier;Anna;;2010;w;\r\n\r\nOhne;Gesch;;2010;x;\r\n;Leer;;2010;M;\r\n"
                                                     "Kurz;Karl;;2011\r\n";
    const auto s = liesSchwimmerarchivCsv(schwimmer);
    ASSERT_EQ(s.saetze.size(), 1u);
    EXPECT_EQ(char(s.saetze[0].Geschlecht), 'W');
    EXPECT_EQ(s.saetze[0].IdNr.text(), "");
    ASSERT_EQ(s.fehler.size(), 3);
    EXPECT_TRUE(s.fehler[0].startsWith("Fehler in Zeile 4 !"));
    EXPECT_TRUE(s.fehler[2].startsWith("Fehler in Zeile 6 !"));

    QString kopf = kKopfVereinsarchiv;
    EXPECT_FALSE(liesVereinsarchivCsv(kopf.replace("max. 50", "max. 51"), Vereinsarchiv::leererSatz()).kopfRichtig);
    const QString vereine = kKopfVereinsarchiv +
                            "\r\nSV A;Schwimmverein A;Aort;0123;DSV - Bayern;ARCH;\r\nSV B;Lang B;Bort;123;DSV;B;\r\n"
                            "SV C;Lang C;Cort;12a4;DSV;C;\r\nSV D;Lang D;Dort;4567;DSV;D\r\n";
    const auto v = liesVereinsarchivCsv(vereine, Vereinsarchiv::leererSatz());
    ASSERT_TRUE(v.kopfRichtig);
    ASSERT_EQ(v.saetze.size(), 1u);
    EXPECT_EQ(v.saetze[0].Kennzahl.text().trimmed(), "0123");
    EXPECT_EQ(v.saetze[0].Kennzahl.text().size(), 70);
    EXPECT_EQ(v.fehler.size(), 3);
    EXPECT_TRUE(v.fehler[0].startsWith("Fehler in Zeile 3 !"));
}

TEST(ArchivCsv, NameImportChecksLinesAndAddsNothingTheSecondTime) {
    MeetBuilder b;
    const int club = b.addClub("SV Nord");
    b.addSwimmer(club, "Berg", "Anna", "2010", 'W');
    const QString text = "Name;Vorname;Jg;G;ID\r\n"
                         "Berg;Anna;2010;W;\r\n"
                         "Neu;Nora;2012;w;77\r\n"
                         "Falsch;Xaver;2010;x;\r\n"
                         "Alt;Adam;1899;M;\r\n"
                         "\r\n"
                         "\"Quote\";Q;2001;D;\r\n"
                         "SV Nord I;;;S;\r\n";
    const NamenImportSpalten sp{1, 2, 3, 4, 5};
    const NamenImportErgebnis e = importiereNamen(b.meet(), club, text, sp);
    EXPECT_EQ(e.uebernommen, 3);
    EXPECT_EQ(e.doppelt, 1);
    ASSERT_EQ(e.fehler.size(), 2);
    EXPECT_TRUE(e.fehler[0].startsWith("Fehler in Zeile 4 !"));
    EXPECT_TRUE(e.fehler[1].startsWith("Fehler in Zeile 5 !"));
    const auto namen = b.meet().namenDatei().readAll();
    const Namensatz& nora = namen[namen.size() - 3];
    EXPECT_EQ(nora.Familienname.text(), "Neu");
    EXPECT_EQ(char(nora.Geschlecht), 'W');
    EXPECT_EQ(nora.WkPass.text(), "77");
    EXPECT_EQ(nora.Freifeld.text(), ".....");
    EXPECT_EQ(nora.SatzNr, int(namen.size() - 3));
    EXPECT_EQ(namen[namen.size() - 2].Familienname.text(), "Quote");
    EXPECT_EQ(char(namen.back().Geschlecht), 'S');
    const NamenImportErgebnis zwei = importiereNamen(b.meet(), club, text, sp);
    EXPECT_EQ(zwei.uebernommen, 0);
    EXPECT_EQ(b.meet().namenDatei().count(), qint64(namen.size()));
}

TEST(Archivverwaltung, ManagerShowsTheJudgesArchiveAndDeletesAllUnusedSilently) {
    MeetBuilder b;
    ScriptedMessages msgs;
    schreibeKariArchiv(b.ctx(), {richter("Meier, Anna", 1234, 2), richter("Ohne, Otto", 0, 1)});
    b.ctx().Datenstammpflege = true;
    TAuswahlAktiver d(b.meet());
    d.Scalieren();
    d.Archiv = true;
    d.Kampfrichter = true;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Kampfrichter-Archiv");
    EXPECT_EQ(d.GruppeVerein->title(), " Archiv der &Vereins-Kennzahl ");
    EXPECT_EQ(d.SchalterOK->text(), "&Ende");
    EXPECT_TRUE(d.SchalterImportieren->isEnabled());
    EXPECT_FALSE(d.SchalterExportieren->isEnabled());
    ASSERT_EQ(d.Vereine->count(), 2);
    d.Vereine->setCurrentIndex(1);
    d.VereineChange();
    ASSERT_EQ(d.Namen->count(), 1);
    EXPECT_EQ(d.Namen->item(0)->text(), "Meier, Anna\t\tGr. 2\t\t1");
    EXPECT_TRUE(d.SchalterExportieren->isEnabled());
    d.SchalterAlleLoeschenClick();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(d.Vereine->count(), 0);
    b.ctx().Datenstammpflege = false;
}

// Another station changes the archived judge while the judges dialog shows it: the
// dialog's changes go over the judge as it is now; the same field changed on both
// sides, or another judge in the record now, is neither changed nor deleted, and the
// user is told.
TEST(Archivverwaltung, JudgeChangedOrDeletedOnlyOverWhatTheDialogShowed) {
    struct Fall {
        const char* name;
        std::function<void(Kampfrichtersatz&)> fremd;  // the other station, while the dialog is open
        int gruppe;                                    // the dialog's; 0 deletes
        const char* nameDanach, *bemerkungDanach;
        int gruppeDanach;
        bool abgewiesen;
    };
    const Fall faelle[] = {
        {"other remark, own group", [](Kampfrichtersatz& k) { k.Bemerkung[0] = QStringLiteral("Schwimmrichter"); }, 3,
         "Meier, Anna", "Schwimmrichter", 3, false},
        {"both the group", [](Kampfrichtersatz& k) { k.Gruppe = 1u; }, 3, "Meier, Anna", "", 1, true},
        {"deleted, other remark", [](Kampfrichtersatz& k) { k.Bemerkung[1] = QStringLiteral("x"); }, 0, "", "", 0, false},
        {"deleted, another judge now", [](Kampfrichtersatz& k) { k = richter("Neu, Nina", 1234, 1); }, 0, "Neu, Nina", "", 1,
         true},
    };
    for (const Fall& f : faelle) {
        MeetBuilder b;
        ScriptedMessages msgs;
        schreibeKariArchiv(b.ctx(), {richter("Meier, Anna", 1234, 2)});
        const RecordFile<Kampfrichtersatz> archiv(kampfrichterArchivDatei(b.ctx()));
        TAuswahlAktiver d(b.meet());
        d.Scalieren();
        d.Archiv = true;
        d.Kampfrichter = true;
        d.show();
        ASSERT_EQ(d.Vereine->count(), 1) << f.name;
        d.Vereine->setCurrentIndex(0);
        d.VereineChange();
        ASSERT_EQ(d.Namen->count(), 1) << f.name;
        d.Namen->item(0)->setSelected(true);
        kampfrichterArchivDialog() = [&](Meet&, QWidget*, const KampfrichterArchivVorgabe& v) {
            Kampfrichtersatz k = archiv.read(1);
            f.fremd(k);
            archiv.write(1, k);
            KampfrichterArchivErgebnis e;
            e.angabenGeaendert = true;
            e.gruppe = f.gruppe;
            e.name = v.name;
            e.alternativVerein = v.alternativVerein;
            e.bemerkungen = v.bemerkungen;
            return e;
        };
        d.SchalterAendernClick();
        kampfrichterArchivDialog() = {};
        const Kampfrichtersatz k = archiv.read(1);
        EXPECT_EQ(k.Name.text(), f.nameDanach) << f.name;
        EXPECT_EQ(k.Bemerkung[0].text(), f.bemerkungDanach) << f.name;
        EXPECT_EQ(int(k.Gruppe), f.gruppeDanach) << f.name;
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert() + "Nicht gespeichert: Meier, Anna"), f.abgewiesen)
            << f.name;
    }
}

// Opening an archived judge changes nothing on disk: a group the box cannot show (5)
// stays as stored when the dialog is left without a change, and a save keeps each
// remark in its place, an empty first remark included.
TEST(Archivverwaltung, OpeningAJudgeWritesNothingAndASaveKeepsTheRemarksInPlace) {
    for (const bool speichern : {false, true}) {
        SCOPED_TRACE(speichern ? "saved" : "left unchanged");
        MeetBuilder b;
        ScriptedMessages msgs;
        Kampfrichtersatz lea = richter("Lang, Lea", 1234, 5);
        lea.Bemerkung[1] = QStringLiteral("zweite");
        schreibeKariArchiv(b.ctx(), {lea});
        const RecordFile<Kampfrichtersatz> archiv(kampfrichterArchivDatei(b.ctx()));
        const QByteArray vorher = recordBytes(archiv.read(1));
        TAuswahlAktiver d(b.meet());
        d.Scalieren();
        d.Archiv = true;
        d.Kampfrichter = true;
        d.show();
        d.Vereine->setCurrentIndex(0);
        d.VereineChange();
        ASSERT_EQ(d.Namen->count(), 1);
        d.Namen->item(0)->setSelected(true);
        QStringList gezeigt;
        kampfrichterArchivDialog() = [&](Meet&, QWidget*, const KampfrichterArchivVorgabe& v) {
            EXPECT_EQ(recordBytes(archiv.read(1)), vorher);
            gezeigt = v.bemerkungen;
            KampfrichterArchivErgebnis e;
            e.angabenGeaendert = speichern;
            e.gruppe = 3;
            e.name = v.name;
            e.alternativVerein = v.alternativVerein;
            e.bemerkungen = v.bemerkungen;
            return e;
        };
        if (speichern) msgs.answer(mrJa);
        d.SchalterAendernClick();
        kampfrichterArchivDialog() = {};
        EXPECT_EQ(gezeigt, QStringList({QString(), QStringLiteral("zweite")}));
        const Kampfrichtersatz k = archiv.read(1);
        EXPECT_EQ(int(k.Gruppe), speichern ? 3 : 5);
        EXPECT_EQ(k.Bemerkung[0].text(), "");
        EXPECT_EQ(k.Bemerkung[1].text(), "zweite");
        if (!speichern) EXPECT_EQ(recordBytes(k), vorher);
    }
}

// An archive holds 65,535 swimmers: a file with more is taken in part, and the note
// says how many were taken, never "erfolgreich".
TEST(Archivverwaltung, ImportBeyondTheLastArchiveNumberSaysHowManyWereTaken) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.addClub("SV Nord", "NORD");
    b.ctx().Datenstammpflege = true;
    QByteArray text = (kKopfSchwimmerarchiv + QStringLiteral("\r\n")).toUtf8();
    for (int i = 0; i < kMaxArchiveintraege + 2; ++i) text += "Viel;Vera;;2010;W;\r\n";
    ensureFolder(archivServiceOrdner(b.ctx()));
    QFile f(archivCsvPfad(b.ctx(), "NORD"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    TAuswahlAktiver d(b.meet());
    d.Scalieren();
    d.Archiv = true;
    d.show();
    d.Vereine->setCurrentIndex(d.Vereine->findText("NORD"));
    ASSERT_EQ(d.Vereine->currentText(), "NORD");
    msgs.answer(mrOK);  // the archive is overwritten
    msgs.answer(mrJa);  // really replaced
    d.SchalterImportierenClick();
    EXPECT_EQ(RecordFile<Aktivenarchivsatz>(Aktivenarchiv(b.ctx(), "NORD").pfad()).count(), kMaxArchiveintraege + 1);
    EXPECT_TRUE(msgs.anyContains("Übernommen wurden die ersten 65.535 von 65.537 Einträgen;\ndie übrigen 2 Einträge"));
    EXPECT_FALSE(msgs.anyContains("erfolgreich"));
    b.ctx().Datenstammpflege = false;
}

// A name refused on Enter keeps the focus. A user who saw the message sees the field
// as an input field still; one whose message level hid it sees it in the hint colour,
// which goes when the field is left. The entry stays as it was.
TEST(NamenDlgArchiv, RefusedNameLosesItsHintColourWhenLeft) {
    for (const int16_t stufe : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(stufe);
        MeetBuilder b;
        ScriptedMessages msgs;
        MeldungsStufeGuard benutzer(stufe);
        const Aktivenarchiv a(b.ctx(), "NORD");
        a.anlegen();
        const int anna = a.fuegeHinzu(eintrag("Berg", "Anna", "2010", 'W'));
        TNamenDlgArchiv d(b.ctx());
        zeigeEintrag(d, anna);
        aktiviere(&d);
        const QColor normal = d.EFamilienname->palette().color(QPalette::Base);
        ui::betreteFeld(d.EFamilienname);
        QTest::keyClick(d.EFamilienname, Qt::Key_Backspace);
        QTest::keyClick(d.EFamilienname, Qt::Key_Return);
        EXPECT_EQ(msgs.anyContains("Der Familienname ist ungültig !"), stufe == 0);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.EFamilienname->hasFocus());
        EXPECT_EQ(d.EFamilienname->palette().color(QPalette::Base), stufe == 0 ? normal : QColor(Qt::yellow));
        QTest::keyClick(d.EFamilienname, Qt::Key_Tab);
        EXPECT_FALSE(d.EFamilienname->hasFocus());
        EXPECT_EQ(d.EFamilienname->palette().color(QPalette::Base), normal);
        EXPECT_EQ(a.lies(anna).Familienname.text(), "Berg");
    }
}
