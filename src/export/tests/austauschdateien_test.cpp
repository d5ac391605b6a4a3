// Exchange files as federations and other programs read them: no required field of a
// DSV 7 list written empty, no value our own readers refuse, every time the meet
// holds in the list, and a gap in one club's data stops only that club's file.
#include "dsv7pruefer.h"

#include "export/arbeitskopien.h"
#include "export/dsvergebnisklassisch.h"
#include "export/dsvschreiber.h"
#include "export/ergebnisexport.h"
#include "export/lenexschreiber.h"
#include "export/meldeversand.h"
#include "export/meldungenexport.h"
#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/dsvmeldeimport.h"
#include "import/fehlerliste.h"

#include "codepages.h"
#include "meetbuilder.h"
#include "paths.h"
#include "platform/ziparchiv.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

// Helpers with names of their own: the test files are compiled together in batches.
namespace {

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string fehlerzeilen(const QStringList& l) { return l.join(u'\n').toStdString(); }

std::string meldungstexte(const ScriptedMessages& msgs) {
    QStringList t;
    for (const auto& m : msgs.shown) t << m.text;
    return fehlerzeilen(t);
}

// Every line of a DSV 7 list in its format and with its required fields.
void gueltigeListe(const QByteArray& b) {
    EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << fehlerzeilen(dsvpruefer::pruefe(b));
    EXPECT_TRUE(dsvpruefer::leerePflichtfelder(b).isEmpty()) << fehlerzeilen(dsvpruefer::leerePflichtfelder(b));
}

class OhneLenexFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

void vereinMitKontakt(MeetBuilder& b, int v, const QString& lang, const QString& eMail) {
    b.setClubDetails(v, QStringLiteral("DSV - Baden [01]"), lang);
    auto f = b.meet().vereineDatei();
    Vereinssatz c = f.read(v);
    c.Kennzahl.set(QStringLiteral("0123"));
    c.Partner.set(QStringLiteral("Paula Partner"));
    c.Strasse.set(QStringLiteral("Hafenweg 1"));
    c.PLZ.set(QStringLiteral("50667"));
    c.Ort.set(QStringLiteral("Köln"));
    c.Land.set(QStringLiteral("Deutschland   ( GER )"));
    c.Telefon.set(QStringLiteral("+49 221 1"));
    c.eMail.set(eMail);
    f.write(v, c);
}

void ergebnisfolge(MeetBuilder& b, int wk, const std::vector<int>& folge) {
    auto f = b.meet().eventFile<IndexSatz>(QStringLiteral("Protokol."), wk);
    f.createWith(U16(0));
    for (int n : folge) f.append(U16(uint16_t(n)));
}

// A meet of Köln with complete host data; club "Gut" with a placed and a
// disqualified swimmer, club "Luecke" whose placed swimmer has no year.
struct Austauschmeet {
    MeetBuilder b;
    int gut = 0, luecke = 0, wk = 0, platz = 0, ds = 0, ohneJahr = 0;
    Austauschmeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.BadName.set(QStringLiteral("Stadtbad"));
        t.BadOrt.set(QStringLiteral("Köln"));
        t.BadLand.set(QStringLiteral("Deutschland   ( GER )"));
        t.Veranstalter.set(QStringLiteral("Schwimmverband"));
        t.Ausrichter.set(QStringLiteral("SV Gastgeber"));
        t.AusrName.set(QStringLiteral("Hans Host"));
        t.Bahnlaenge = 25;
        t.Zeitnahme = 1;
        b.meet().titelDatei().write(0, t);
        b.meet().puffer().titel = t;
        VeranstaltungOptSatz o = b.meet().optDatei().read(0);
        o.AusreMail.set(QStringLiteral("host@example.org"));
        b.meet().optDatei().write(0, o);
        b.meet().optionen() = o;
        Abschnittsatz a{};
        a.Nummer = 1;
        a.Datum = QStringLiteral("12.05.2024");
        a.Beginn = QStringLiteral("09:00");
        b.meet().abschnittDatei().write(1, a);

        gut = b.addClub(QStringLiteral("SV Gut"), QStringLiteral("GUT"));
        vereinMitKontakt(b, gut, QStringLiteral("SV Gut"), QStringLiteral("gut@example.org"));
        luecke = b.addClub(QStringLiteral("SV Luecke"), QStringLiteral("LUE"));
        vereinMitKontakt(b, luecke, QStringLiteral("SV Luecke"), QStringLiteral("luecke@example.org"));
        wk = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'M'});
        Zwischenzeitensatz s{};
        s.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(wk, s);
        const int max = b.addSwimmer(gut, QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("2008"), 'M');
        const int otto = b.addSwimmer(gut, QStringLiteral("Otto"), QStringLiteral("Olaf"), QStringLiteral("2009"), 'M');
        const int kurt = b.addSwimmer(luecke, QStringLiteral("Kurz"), QStringLiteral("Kurt"), QStringLiteral("    "), 'M');
        platz = b.addEntry(wk, max, QStringLiteral(" 1:05,00"));
        ds = b.addEntry(wk, otto, QStringLiteral(" 1:06,00"));
        ohneJahr = b.addEntry(wk, kurt, QStringLiteral(" 1:07,00"));
        b.setPlacing(wk, platz, 1, 'A', QStringLiteral(" 1:02,34"), 1, 0);
        b.setPlacing(wk, ohneJahr, 1, 'A', QStringLiteral(" 1:03,00"), 2, 0);
        b.setPlacing(wk, ds, 1, 'D', QStringLiteral(" 1:10,44"), 0, 0);
        ergebnisfolge(b, wk, {platz, ohneJahr, ds});
    }
    QString exportOrdner() { return b.meetFolder() + QStringLiteral("Export/"); }
};

// The LENEX results of the events, as the export writes them.
std::optional<QByteArray> lenexErgebnisse(Meet& meet, LenexFrager& frager, std::initializer_list<int> wettkaempfe) {
    LenexAuftrag a;
    a.art = LenexExportArt::Ergebnisse;
    a.version = 3;
    for (const int wk : wettkaempfe) a.auswahl[size_t(wk)] = true;
    return SchreibeLenexDokument(meet, frager, a);
}

class Importfragen : public ImportFrager {
public:
    VereinsAntwort verein(const ImportVerein&) override { return {0, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

// Takes every club of a file as club `v`, its contact included, and every event.
class Vereinsfrager : public ImportFrager {
public:
    int v = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {v, true}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return true; }
};

} // namespace

// A person without a year stops only their own club's list: the other clubs' lists
// are written, and the user is told which club's list is missing and why. The
// club list carries a disqualified swimmer's time as the event list does.
TEST(Austauschdateien, ClubResultListsStopOnlyAtTheClubWithAGap) {
    for (const int item : {3, 4, 5}) {  // classic 5, DSV 6, DSV 7
        SCOPED_TRACE(item);
        Austauschmeet k;
        ScriptedMessages msgs;
        OhneLenexFragen frager;
        Exportlauf lauf;
        ErgebnisExportOptionen o;
        o.formatItem = item;
        o.wettkaempfe = {k.wk};
        o.DateiArt = 'V';
        o.vereine = {k.luecke, k.gut};
        QDir().mkpath(k.exportOrdner());
        EXPECT_TRUE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
        const QStringList dateien = QDir(k.exportOrdner()).entryList(QDir::Files);
        ASSERT_EQ(dateien.size(), 1) << fehlerzeilen(dateien);
        EXPECT_TRUE(dateien[0].contains(QStringLiteral("Gut"))) << dateien[0].toStdString();
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("abgebrochen")));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("SV Luecke: Es fehlt der Jahrgang bei: Kurz, Kurt")));
        if (item != 5) continue;
        const QByteArray b = dateiInhalt(k.exportOrdner() + dateien[0]);
        gueltigeListe(b);
        const QStringList ergebnisse = dsvpruefer::zeilenMit(b, QStringLiteral("PERSONENERGEBNIS:"));
        ASSERT_EQ(ergebnisse.size(), 2) << fehlerzeilen(ergebnisse);
        // The disqualified swimmer (record 2 of Namen.DAT's club persons) keeps his time.
        EXPECT_EQ(ergebnisse.filter(QStringLiteral(";0;00:01:10,44;DS;")).size(), 1) << fehlerzeilen(ergebnisse);
    }
}

// The definition list: an empty required field is named and nothing is written
// (not even the host's address for the clubs' entry program); empty remarks leave
// out their record instead of writing it empty.
TEST(Austauschdateien, DefinitionListRefusesEmptyRequiredFields) {
    Austauschmeet k;
    ScriptedMessages msgs;
    QDir().mkpath(k.exportOrdner());
    const QString transfer = joinPath(k.b.dataFolder(), QStringLiteral("M_Verein_2.dat"));
    RecordFile<TransferVereinssatz>(transfer).createWith(TransferVereinssatz{});
    const QByteArray transferVorher = dateiInhalt(transfer);
    DsvDefinitionslisteAngaben a;
    a.ordner = k.exportOrdner();
    a.Verein = QStringLiteral("SV Gastgeber");
    a.Partner = QStringLiteral("Karla Kranich");
    a.Ort = QStringLiteral("Köln");
    a.Land = QStringLiteral("Deutschland   ( GER )");
    a.Telefon = QStringLiteral("0221 1");
    a.eMail = QStringLiteral("meldung@example.org");
    a.Ausschreibung = QStringLiteral("???");
    a.Besonderes = QStringLiteral("???");
    a.Meldeschluss = QStringLiteral("01.05.2024");
    a.MeldeUhrzeit = QStringLiteral("18:00");
    a.wettkaempfe = {k.wk};

    VeranstaltungTitSatz t = k.b.meet().puffer().titel;
    t.BadName.set(QString());
    k.b.meet().puffer().titel = t;
    DsvDefinitionslisteAngaben ohneMail = a;
    ohneMail.eMail = QStringLiteral("???");
    const DsvSchreibErgebnis e = SchreibeWettkampfdefinitionsliste(k.b.meet(), 7, ohneMail);
    EXPECT_FALSE(e.geschrieben);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Seite \"Bad\": Wettkampfstätte")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Meldeadresse: E-Mail")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
    EXPECT_TRUE(QDir(k.exportOrdner()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dateiInhalt(transfer), transferVorher);

    t.BadName.set(QStringLiteral("Stadtbad"));
    k.b.meet().puffer().titel = t;
    msgs.shown.clear();
    const DsvSchreibErgebnis gut = SchreibeWettkampfdefinitionsliste(k.b.meet(), 7, a);
    ASSERT_TRUE(gut.geschrieben);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("erfolgreich")));
    const QByteArray b = dateiInhalt(gut.pfad);
    gueltigeListe(b);
    EXPECT_TRUE(dsvpruefer::zeilenMit(b, QStringLiteral("BESONDERES:")).isEmpty());
    EXPECT_EQ(dsvpruefer::zeilenMit(b, QStringLiteral("VERANSTALTUNGSORT:")), QStringList{QStringLiteral("VERANSTALTUNGSORT:Stadtbad;;;Köln;GER;;;;")});
}

// The club entry list: the check before the export names a missing e-mail, the
// list refuses to go out without one, and what the user types in the entry file
// dialog reaches the file.
TEST(Austauschdateien, ClubEntryListTakesTheContactOfTheDialog) {
    Austauschmeet k;
    ScriptedMessages msgs;
    auto f = k.b.meet().vereineDatei();
    Vereinssatz v = f.read(k.gut);
    v.eMail.set(QString());
    f.write(k.gut, v);
    EXPECT_TRUE(FehlendeVereinsangaben(k.b.meet(), k.gut, true).contains(QStringLiteral("E-Mail")));
    EXPECT_FALSE(FehlendeVereinsangaben(k.b.meet(), k.gut).contains(QStringLiteral("E-Mail")));

    QDir().mkpath(k.exportOrdner());
    DsvMeldelisteAngaben ma;
    ma.ordner = k.exportOrdner();
    ma.verein = k.gut;
    EXPECT_FALSE(SchreibeVereinsmeldeliste(k.b.meet(), 7, ma).geschrieben);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es fehlen Angaben zum Ansprechpartner: E-Mail")));
    EXPECT_TRUE(QDir(k.exportOrdner()).entryList(QDir::Files).isEmpty());

    for (const QString& getippt : {QStringLiteral("eva@example.org"), QStringLiteral("???")}) {
        SCOPED_TRACE(getippt.toStdString());
        msgs.shown.clear();
        Meldedateidaten d;
        MeldungenExportAngaben a;
        a.ordner = k.exportOrdner();
        a.DSVFormat = 7;
        a.verein = k.gut;
        a.vonWK = k.wk;
        a.bisWK = k.wk;
        MeldungenExportSchritte s;
        s.transfer = [&](Meldedateidaten& dd, const QString&, const QList<KampfrichterWahl>&) {
            dd.A = Meldeadresse{QStringLiteral("SV Gut"), QStringLiteral("Eva Eintrag"), QStringLiteral("Weg 2"), QStringLiteral("50667"),
                                QStringLiteral("Köln"), QStringLiteral("Deutschland   ( GER )"), QStringLiteral("+49 221 2"), QStringLiteral("???"),
                                getippt};
            return true;
        };
        Exportlauf lauf;
        const QString zip = ExportiereMeldungen(k.b.meet(), a, d, s, lauf);
        if (getippt == u"???") {
            EXPECT_TRUE(zip.isEmpty());
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("E-Mail")));
            EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
            continue;
        }
        ASSERT_FALSE(zip.isEmpty());
        QTemporaryDir aus;
        ASSERT_TRUE(zip::entpacke(zip, aus.path(), {}));
        const QStringList dsv = QDir(aus.path()).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
        ASSERT_EQ(dsv.size(), 1);
        const QByteArray b = dateiInhalt(aus.filePath(dsv[0]));
        gueltigeListe(b);
        EXPECT_EQ(dsvpruefer::zeilenMit(b, QStringLiteral("ANSPRECHPARTNER:")),
                  QStringList{QStringLiteral("ANSPRECHPARTNER:Eintrag, Eva;Weg 2;50667;Köln;GER;+49 221 2;;eva@example.org;")});
        QFile::remove(zip);
    }
}

// The women's and men's groups of a mixed event stay groups of their gender, with
// or without an open group beside them; in an event of one gender a group of the
// other gender is named and left out.
TEST(Austauschdateien, MixedEventKeepsItsGenderGroups) {
    ScriptedMessages msgs;
    MeetBuilder z;
    const QString liste = QStringLiteral(
        "FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal;Ort;25;HANDZEIT;\r\nABSCHNITT:1;12.05.2024;;;09:00;;\r\n"
        "WETTKAMPF:1;E;1;;400;F;GL;X;SW;;;\r\nWETTKAMPF:2;E;1;;100;F;GL;X;SW;;;\r\nWETTKAMPF:3;E;1;;100;B;GL;W;SW;;;\r\n"
        "WERTUNG:1;E;1;JG;0;0;W;offen weiblich;\r\nWERTUNG:1;E;2;JG;0;0;M;offen männlich;\r\n"
        "WERTUNG:2;E;3;JG;0;0;;offen;\r\nWERTUNG:2;E;4;JG;2000;2010;W;Mädchen;\r\n"
        "WERTUNG:3;E;5;JG;0;0;W;offen weiblich;\r\nWERTUNG:3;E;6;JG;0;0;M;offen männlich;\r\nDATEIENDE\r\n");
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(liste);
    Importfragen f;
    DsvKontext k;
    DsvImport imp(z.meet(), f, d, k, 'W', {});
    ASSERT_TRUE(imp.lauf_W());
    // Each group as "years/gender", '-' for both genders.
    auto gruppen = [&](int wk) {
        QStringList g;
        const WkTitelSatz w = z.meet().wkTitelDatei().read(wk);
        for (int s = 1; s <= w.anzahlWertungen(); ++s) {
            const Wertungskonservensatz t = z.meet().wertungDatei().read(w.wertung(s).KonservenNr);
            const char c = wertungsGeschlecht(w.wertung(s));
            g << t.alt.text() + u'-' + t.jung.text() + u'/' + (c ? QChar::fromLatin1(c) : u'-');
        }
        return g;
    };
    EXPECT_EQ(gruppen(1), QStringList({QStringLiteral("u.ä.-u.j./W"), QStringLiteral("u.ä.-u.j./M")}));
    EXPECT_EQ(gruppen(2), QStringList({QStringLiteral("u.ä.-u.j./-"), QStringLiteral("2000-2010/W")}));
    EXPECT_EQ(gruppen(3), QStringList({QStringLiteral("u.ä.-u.j./-")}));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("beide Geschlechter")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Wertung nach Geschlecht in einem Wettkampf anderen Geschlechts:\nWERTUNG:3;E;6;")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("WERTUNG:1;E;")));
    QFile::remove(fehlerlistenPfad(z.meet()));
}

// A relay entered without member records (StaffelAbNr 0) in the classic result
// lists: zero leg times in its row and no member lines, as the DSV 6/7 lists do.
TEST(Austauschdateien, ClassicListsOfARelayWithoutMembers) {
    Austauschmeet k;
    ScriptedMessages msgs;
    auto& b = k.b;
    const int wk = b.addEvent({.name = QStringLiteral("4x100 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4, .zwischenzeiten = 1});
    Zwischenzeitensatz s{};
    s.Strecke[0] = 50;
    s.Strecke[30] = 100;
    b.meet().zZeitenDatei().write(wk, s);
    const int team = b.addSwimmer(k.gut, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
    const int m = b.addEntry(wk, team);
    b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 4:00,00"), 1, 0);
    b.changeEntry(wk, m, [](Meldesatz& e) { e.StaffelAbNr = 0; });
    ergebnisfolge(b, wk, {m});
    KlassischeErgebnisAngaben a;
    a.DSVFormat = 4;
    a.wettkaempfe = {wk};
    Exportlauf lauf;
    const QStringList z = fromCp1252(ErstelleWettkampfergebnisliste(b.meet(), LegeArbeitskopienAn(b.meet(), -1), a, lauf)).split(QStringLiteral("\r\n"));
    const qsizetype i = z.indexOf(QStringLiteral("WK:     2; E;"));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(z[i + 1].endsWith(QStringLiteral("; 0:00,00;  0:00,00;  0:00,00;  0:00,00;  4:00,00;"))) << z[i + 1].toStdString();
    EXPECT_EQ(z[i + 2], QStringLiteral("DATEIENDE"));
    EXPECT_TRUE(lauf.ausgelassen.isEmpty());

    const QStringList v = fromCp1252(ErstelleVereinsergebnisliste(b.meet(), k.gut, a, lauf)).split(QStringLiteral("\r\n"));
    const qsizetype j = v.indexOf(QStringLiteral("STERGEBNIS: 2; ;"));
    ASSERT_GE(j, 0) << fehlerzeilen(v);
    EXPECT_TRUE(v[j + 1].endsWith(QStringLiteral("; 0:00,00;  0:00,00;  0:00,00;  0:00,00;  4:00,00;"))) << v[j + 1].toStdString();
    EXPECT_EQ(v[j + 2], QStringLiteral("DATEIENDE"));
}

// LENEX results: a person without a year is named before anything is written, and no
// document is made (LENEX requires every athlete's birth date); without that person
// the document goes out, and a disqualification remark leaves out the announcement
// time nobody filled in.
TEST(Austauschdateien, LenexWithoutYearAndWithoutEmptyAnnouncementTime) {
    Austauschmeet k;
    ScriptedMessages msgs;
    auto texte = k.b.meet().eventFile<Meldetextsatz>(QStringLiteral("Meldtext."), k.wk);
    Meldetextsatz t{};
    t.Zeile[0].set(QStringLiteral("Wende nicht regelgerecht (Uhrzeit der Bekanntgabe: __:__ Uhr)"));
    if (!texte.exists() || texte.count() == 0) texte.createWith(Meldetextsatz{});
    const qint64 nr = texte.count();
    texte.append(t);
    k.b.changeEntry(k.wk, k.ds, [nr](Meldesatz& m) { m.TextAngaben = uint16_t(nr); });
    OhneLenexFragen frager;
    LenexAuftrag a;
    a.art = LenexExportArt::Ergebnisse;
    a.version = 3;
    a.auswahl[size_t(k.wk)] = true;
    EXPECT_FALSE(SchreibeLenexDokument(k.b.meet(), frager, a).has_value());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Ohne Jahrgang kann die LENEX-Datei nicht erstellt werden.\nEs fehlt der Jahrgang bei:\n\nKurz, Kurt")));
    // A club's entries: only that club's athletes count.
    a.art = LenexExportArt::Vereinsmeldung;
    a.verein = k.gut;
    EXPECT_TRUE(SchreibeLenexDokument(k.b.meet(), frager, a).has_value());
    a.verein = k.luecke;
    EXPECT_FALSE(SchreibeLenexDokument(k.b.meet(), frager, a).has_value());

    Namensatz kurt = k.b.meet().namenDatei().read(3);
    ASSERT_EQ(kurt.Familienname.text(), QStringLiteral("Kurz"));
    kurt.Jahrgang = QStringLiteral("2007");
    k.b.meet().namenDatei().write(3, kurt);
    a.art = LenexExportArt::Ergebnisse;
    const auto doc = SchreibeLenexDokument(k.b.meet(), frager, a);
    ASSERT_TRUE(doc.has_value());
    const QString x = QString::fromUtf8(*doc);
    EXPECT_EQ(x.count(QStringLiteral("<ATHLETE ")), x.count(QStringLiteral("birthdate=\"")));
    EXPECT_TRUE(x.contains(QStringLiteral("birthdate=\"2007-01-01\"")));
    EXPECT_TRUE(x.contains(QStringLiteral("birthdate=\"2008-01-01\"")));
    EXPECT_TRUE(x.contains(QStringLiteral("comment=\"Wende nicht regelgerecht\""))) << x.toStdString();
    EXPECT_FALSE(x.contains(QStringLiteral("__:__")));
}

// A LENEX export writes the persons it has something of: a club's swimmer who never
// swam (no entry, no result) is left out and needs no year; one who swam only in a
// relay goes out with the relay's position and is named when the year is missing.
TEST(Austauschdateien, LenexLeavesOutPersonsWithNothingToExport) {
    Austauschmeet k;
    ScriptedMessages msgs;
    auto& b = k.b;
    Namensatz kurt = b.meet().namenDatei().read(3);
    kurt.Jahrgang = QStringLiteral("2007");
    b.meet().namenDatei().write(3, kurt);
    b.addSwimmer(k.gut, QStringLiteral("Nie"), QStringLiteral("Nina"), QStringLiteral("    "), 'W');
    const int wkStaffel = b.addEvent({.name = QStringLiteral("4x50 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4});
    const int team = b.addSwimmer(k.gut, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int m = b.addEntry(wkStaffel, team);
    b.setPlacing(wkStaffel, m, 1, 'A', QStringLiteral(" 2:00,00"), 1, 0);
    int staffelOhneJahr = 0;
    for (int i = 1; i <= 4; ++i) {
        const int p = b.addSwimmer(k.gut, QStringLiteral("Bein%1").arg(i), QStringLiteral("Bert"), i == 4 ? QStringLiteral("    ") : QStringLiteral("2006"), 'M');
        if (i == 4) staffelOhneJahr = p;
        b.relayMember(wkStaffel, m, i, p);
    }
    ergebnisfolge(b, wkStaffel, {m});
    OhneLenexFragen frager;
    struct Fall {
        const char* name;
        LenexExportArt art;
        bool mitStaffel;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"results, individual event", LenexExportArt::Ergebnisse, false, true},
        {"results with the relay", LenexExportArt::Ergebnisse, true, false},
        {"club entries with the relay", LenexExportArt::Vereinsmeldung, true, true},  // entries carry no positions
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        msgs.shown.clear();
        LenexAuftrag a;
        a.art = f.art;
        a.version = 3;
        a.verein = k.gut;
        a.auswahl[size_t(k.wk)] = true;
        a.auswahl[size_t(wkStaffel)] = f.mitStaffel;
        const auto doc = SchreibeLenexDokument(b.meet(), frager, a);
        ASSERT_EQ(doc.has_value(), f.geschrieben);
        if (!doc) {
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Ohne Jahrgang kann die LENEX-Datei nicht erstellt werden.\nEs fehlt der Jahrgang bei:\n\nBein4, Bert")));
            EXPECT_FALSE(msgs.anyContains(QStringLiteral("Nie, Nina")));
            continue;
        }
        const QString x = QString::fromUtf8(*doc);
        EXPECT_EQ(x.count(QStringLiteral("<ATHLETE ")), x.count(QStringLiteral("birthdate=\"")));
        EXPECT_FALSE(x.contains(QStringLiteral("lastname=\"Nie\"")));
        EXPECT_FALSE(x.contains(QStringLiteral("lastname=\"Bein4\"")));
        EXPECT_TRUE(x.contains(QStringLiteral("lastname=\"Muster\"")));
    }
    // With the year the relay member goes out, and the athlete its position names.
    Namensatz bein = b.meet().namenDatei().read(staffelOhneJahr);
    bein.Jahrgang = QStringLiteral("2006");
    b.meet().namenDatei().write(staffelOhneJahr, bein);
    const auto doc = lenexErgebnisse(b.meet(), frager, {k.wk, wkStaffel});
    ASSERT_TRUE(doc.has_value());
    const QString x = QString::fromUtf8(*doc);
    EXPECT_TRUE(x.contains(QStringLiteral("athleteid=\"%1\"").arg(staffelOhneJahr))) << x.toStdString();
    EXPECT_TRUE(x.contains(QStringLiteral("lastname=\"Bein4\"")));
    EXPECT_FALSE(x.contains(QStringLiteral("lastname=\"Nie\"")));
}

// A club's swimmer with nothing in the meet (no year, no entry, no result) stops
// neither DSV 7 club list of the club: as the LENEX export, they leave her out and
// write the rest, the members of the club's relay included; a relay member without a
// year still stops both lists, named.
TEST(Austauschdateien, Dsv7ClubListsLeaveOutPersonsWithNothingToExport) {
    Austauschmeet k;
    ScriptedMessages msgs;
    OhneLenexFragen frager;
    auto& b = k.b;
    const int nie = b.addSwimmer(k.gut, QStringLiteral("Nie"), QStringLiteral("Nina"), QStringLiteral("    "), 'W');
    const int wkStaffel = b.addEvent({.name = QStringLiteral("4x50 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4});
    const int team = b.addSwimmer(k.gut, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int staffel = b.addEntry(wkStaffel, team, QStringLiteral(" 2:05,00"));
    b.setPlacing(wkStaffel, staffel, 1, 'A', QStringLiteral(" 2:00,00"), 1, 0);
    int nurStaffel = 0;
    for (int i = 1; i <= 4; ++i) {
        const int p = b.addSwimmer(k.gut, QStringLiteral("Bein%1").arg(i), QStringLiteral("Bert"), QStringLiteral("2006"), 'M');
        if (i == 4) nurStaffel = p;
        b.relayMember(wkStaffel, staffel, i, p);
    }
    ergebnisfolge(b, wkStaffel, {staffel});
    QDir().mkpath(k.exportOrdner());

    const auto ergebnisliste = [&]() -> std::optional<QByteArray> {
        QDir(k.exportOrdner()).removeRecursively();
        QDir().mkpath(k.exportOrdner());
        Exportlauf lauf;
        ErgebnisExportOptionen o;
        o.formatItem = 5;
        o.wettkaempfe = {k.wk, wkStaffel};
        o.DateiArt = 'V';
        o.vereine = {k.gut};
        ExportiereErgebnisse(b.meet(), o, k.exportOrdner(), frager, lauf);
        const QStringList dateien = QDir(k.exportOrdner()).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
        if (dateien.isEmpty()) return std::nullopt;
        return dateiInhalt(k.exportOrdner() + dateien[0]);
    };
    const auto meldeliste = [&]() -> std::optional<QByteArray> {
        DsvMeldelisteAngaben ma;
        ma.ordner = k.exportOrdner();
        ma.verein = k.gut;
        ma.ohneUeberschreibfrage = true;
        const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(b.meet(), 7, ma);
        if (!e.geschrieben) return std::nullopt;
        return dateiInhalt(e.pfad);
    };

    const auto erg = ergebnisliste();
    ASSERT_TRUE(erg.has_value()) << meldungstexte(msgs);
    gueltigeListe(*erg);
    const QStringList personen = dsvpruefer::zeilenMit(*erg, QStringLiteral("PERSON:"));
    EXPECT_EQ(personen.size(), 6) << fehlerzeilen(personen);  // Max, Otto and the four members
    EXPECT_FALSE(QString::fromUtf8(*erg).contains(QStringLiteral("Nie, Nina")));
    EXPECT_EQ(personen.filter(QStringLiteral(";%1;M;2006;").arg(nurStaffel)).size(), 1) << fehlerzeilen(personen);
    EXPECT_EQ(dsvpruefer::zeilenMit(*erg, QStringLiteral("STAFFELPERSON:")).size(), 4);

    const auto meld = meldeliste();
    ASSERT_TRUE(meld.has_value()) << meldungstexte(msgs);
    gueltigeListe(*meld);
    const QStringList pn = dsvpruefer::zeilenMit(*meld, QStringLiteral("PNMELDUNG:"));
    EXPECT_EQ(pn.size(), 6) << fehlerzeilen(pn);
    EXPECT_TRUE(pn.filter(QStringLiteral(";%1;W;").arg(nie)).isEmpty()) << fehlerzeilen(pn);
    EXPECT_EQ(dsvpruefer::zeilenMit(*meld, QStringLiteral("STAFFELPERSON:")).size(), 4);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Jahrgang")));

    // The LENEX results are written as well, without her (the other club's swimmer
    // without a year given one).
    Namensatz kurt = b.meet().namenDatei().read(3);
    kurt.Jahrgang = QStringLiteral("2007");
    b.meet().namenDatei().write(3, kurt);
    const auto doc = lenexErgebnisse(b.meet(), frager, {k.wk, wkStaffel});
    ASSERT_TRUE(doc.has_value());
    EXPECT_FALSE(QString::fromUtf8(*doc).contains(QStringLiteral("lastname=\"Nie\"")));

    // A relay member without a year is named and stops both lists.
    Namensatz bein = b.meet().namenDatei().read(nurStaffel);
    bein.Jahrgang = QStringLiteral("    ");
    b.meet().namenDatei().write(nurStaffel, bein);
    msgs.shown.clear();
    EXPECT_FALSE(ergebnisliste().has_value());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("SV Gut: Es fehlt der Jahrgang bei: Bein4, Bert"))) << meldungstexte(msgs);
    msgs.shown.clear();
    EXPECT_FALSE(meldeliste().has_value());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es fehlt der Jahrgang bei:\n\nBein4, Bert"))) << meldungstexte(msgs);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Nie, Nina")));
}

// A club's swimmer with a year and nothing in the meet is a person of the club as
// every other: both DSV 7 club lists name her (only a person without a year and with
// nothing in the list is left out).
TEST(Austauschdateien, Dsv7ClubListsNameAPersonWithAYearAndNothingToExport) {
    Austauschmeet k;
    ScriptedMessages msgs;
    OhneLenexFragen frager;
    const int nina = k.b.addSwimmer(k.gut, QStringLiteral("Jahr"), QStringLiteral("Nina"), QStringLiteral("2010"), 'W');
    k.b.addSwimmer(k.gut, QStringLiteral("Ohne"), QStringLiteral("Olga"), QStringLiteral("    "), 'W');
    QDir().mkpath(k.exportOrdner());

    Exportlauf lauf;
    ErgebnisExportOptionen o;
    o.formatItem = 5;
    o.wettkaempfe = {k.wk};
    o.DateiArt = 'V';
    o.vereine = {k.gut};
    ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf);
    const QStringList dateien = QDir(k.exportOrdner()).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
    ASSERT_EQ(dateien.size(), 1) << meldungstexte(msgs);
    const QByteArray erg = dateiInhalt(k.exportOrdner() + dateien[0]);
    gueltigeListe(erg);
    const QStringList personen = dsvpruefer::zeilenMit(erg, QStringLiteral("PERSON:"));
    EXPECT_EQ(personen.filter(QStringLiteral("PERSON:Jahr, Nina;000000;%1;W;2010;").arg(nina)).size(), 1) << fehlerzeilen(personen);
    EXPECT_TRUE(personen.filter(QStringLiteral("Ohne, Olga")).isEmpty()) << fehlerzeilen(personen);

    DsvMeldelisteAngaben ma;
    ma.ordner = k.exportOrdner();
    ma.verein = k.gut;
    ma.ohneUeberschreibfrage = true;
    const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(k.b.meet(), 7, ma);
    ASSERT_TRUE(e.geschrieben) << meldungstexte(msgs);
    const QByteArray meld = dateiInhalt(e.pfad);
    gueltigeListe(meld);
    const QStringList pn = dsvpruefer::zeilenMit(meld, QStringLiteral("PNMELDUNG:"));
    EXPECT_EQ(pn.filter(QStringLiteral("PNMELDUNG:Jahr, Nina;000000;%1;W;2010;").arg(nina)).size(), 1) << fehlerzeilen(pn);
    EXPECT_TRUE(pn.filter(QStringLiteral("Ohne, Olga")).isEmpty()) << fehlerzeilen(pn);
    EXPECT_EQ(ma.SummeAktive, 3);  // Max, Otto, Nina
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Jahrgang")));
}

// A relay of the club with another club's swimmer on a leg: the club entry list
// defines her as a person of the list, so every leg comes back when the list is read
// into another meet (the leg named an ID the file never defined, and the reader
// dropped it).
TEST(Austauschdateien, Dsv7ClubEntryListBringsBackEveryLegOfARelayWithAnotherClubsSwimmer) {
    Austauschmeet k;
    ScriptedMessages msgs;
    auto& b = k.b;
    const int wkStaffel = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4});
    const int team = b.addSwimmer(k.gut, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int staffel = b.addEntry(wkStaffel, team, QStringLiteral(" 2:05,00"));
    QStringList beine;
    for (int i = 1; i <= 3; ++i) {
        b.relayMember(wkStaffel, staffel, i, b.addSwimmer(k.gut, QStringLiteral("Bein%1").arg(i), QStringLiteral("Bert"), QStringLiteral("2006"), 'M'));
        beine << QStringLiteral("Bein%1").arg(i);
    }
    const int gast = b.addSwimmer(k.luecke, QStringLiteral("Gast"), QStringLiteral("Gustav"), QStringLiteral("2005"), 'M');
    b.relayMember(wkStaffel, staffel, 4, gast);
    beine << QStringLiteral("Gast");
    QDir().mkpath(k.exportOrdner());

    DsvMeldelisteAngaben ma;
    ma.ordner = k.exportOrdner();
    ma.verein = k.gut;
    const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(b.meet(), 7, ma);
    ASSERT_TRUE(e.geschrieben) << meldungstexte(msgs);
    const QByteArray liste = dateiInhalt(e.pfad);
    gueltigeListe(liste);
    const QStringList pn = dsvpruefer::zeilenMit(liste, QStringLiteral("PNMELDUNG:"));
    EXPECT_EQ(pn.filter(QStringLiteral("PNMELDUNG:Gast, Gustav;000000;%1;M;2005;").arg(gast)).size(), 1) << fehlerzeilen(pn);
    // Her own starts are her club's list's.
    EXPECT_TRUE(dsvpruefer::zeilenMit(liste, QStringLiteral("STARTPN:%1;").arg(gast)).isEmpty());
    EXPECT_EQ(dsvpruefer::zeilenMit(liste, QStringLiteral("STAFFELPERSON:")).size(), 4);

    // Read into a meet with the same events and no entries.
    MeetBuilder z;
    const int verein = z.addClub(QStringLiteral("SV Gut"), QStringLiteral("GUT"));
    for (int n = 1; n <= wkStaffel; ++n) {
        const WkTitelSatz w = b.meet().wkTitelDatei().read(n);
        z.addEvent({.name = w.Name.text(), .geschlecht = char(w.Geschlecht), .staffelteilnehmer = w.Staffelteilnehmer});
    }
    Vereinsfrager f;
    f.v = verein;
    const QString dsv7 = e.pfad.chopped(4) + QStringLiteral("DSV7");
    ASSERT_TRUE(QFile::rename(e.pfad, dsv7));
    const auto d = ladeDsvDatei(dsv7, 'M', f);
    ASSERT_TRUE(d.has_value());
    DsvKontext kontext;
    DsvImport imp(z.meet(), f, *d, kontext, 'M', {});
    imp.LiesDSVAbschnitte();
    imp.PruefeDSVWettkaempfe();
    imp.LiesDSVVerein(QString());
    imp.LiesDSVTrainer();
    imp.LiesDSVPersonen();
    imp.LiesDSVStaffeln();
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Identifizierung"))) << meldungstexte(msgs);
    z.meet().AssignEventFiles(wkStaffel);
    const auto meldungen = z.meet().meldungDatei().readAll();
    ASSERT_EQ(meldungen.size(), 2u);
    const std::vector<Staffelsatz> gelesen = liesStaffelbeine(z.meet().staffelDatei(), meldungen[1], 4);
    ASSERT_EQ(gelesen.size(), 4u);
    QStringList namen;
    for (const Staffelsatz& s : gelesen) namen << (s.Name > 0 ? TrimBlanks(z.meet().namenDatei().read(s.Name).Familienname.text()) : QString());
    EXPECT_EQ(namen.join(QStringLiteral(", ")).toStdString(), beine.join(QStringLiteral(", ")).toStdString());
    QFile::remove(fehlerlistenPfad(z.meet()));
}

namespace {

// Club "Gut" of the exchange meet with a 4x50 m relay (placed first) whose legs 1 to 3
// its own swimmers swim and leg 4 a guest of club "Luecke".
struct GastStaffel {
    Austauschmeet k;
    int wkStaffel = 0, team = 0, staffel = 0, gast = 0;
    GastStaffel(const QString& gastPass, const QString& gastJahr) {
        auto& b = k.b;
        wkStaffel = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4});
        team = b.addSwimmer(k.gut, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
        staffel = b.addEntry(wkStaffel, team, QStringLiteral(" 2:05,00"));
        b.setPlacing(wkStaffel, staffel, 1, 'A', QStringLiteral(" 2:00,00"), 1, 0);
        for (int i = 1; i <= 3; ++i)
            b.relayMember(wkStaffel, staffel, i,
                          b.addSwimmer(k.gut, QStringLiteral("Bein%1").arg(i), QStringLiteral("Bert"), QStringLiteral("2006"), 'M'));
        gast = b.addSwimmer(k.luecke, QStringLiteral("Gast"), QStringLiteral("Gustav"), gastJahr, 'M');
        Namensatz n = b.meet().namenDatei().read(gast);
        n.WkPass = gastPass;
        b.meet().namenDatei().write(gast, n);
        b.relayMember(wkStaffel, staffel, 4, gast);
        ergebnisfolge(b, wkStaffel, {staffel});
        QDir().mkpath(k.exportOrdner());
    }
};

} // namespace

// The guest of a club's lists comes back as herself: a club entry list, the club's
// result list and the event result list, each read into a meet that holds her under
// her own club with her DSV ID, give her leg that record, and no second "Gast,
// Gustav" of the team's club is made (the ID check would ask about it).
TEST(Austauschdateien, Dsv7ListsBringAGuestLegBackToHerOwnClub) {
    for (const char art : {'M', 'V', 'W'}) {
        SCOPED_TRACE(art);
        ScriptedMessages msgs;
        OhneLenexFragen lenex;
        GastStaffel g(QStringLiteral("123456"), QStringLiteral("2005"));
        QString datei;
        if (art == 'M') {
            DsvMeldelisteAngaben ma;
            ma.ordner = g.k.exportOrdner();
            ma.verein = g.k.gut;
            const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(g.k.b.meet(), 7, ma);
            ASSERT_TRUE(e.geschrieben) << meldungstexte(msgs);
            datei = e.pfad.chopped(4) + QStringLiteral("DSV7");
            ASSERT_TRUE(QFile::rename(e.pfad, datei));
        } else {
            Exportlauf lauf;
            ErgebnisExportOptionen o;
            o.formatItem = 5;
            o.wettkaempfe = {g.wkStaffel};
            o.DateiArt = art;
            o.vereine = {g.k.gut};
            ASSERT_TRUE(ExportiereErgebnisse(g.k.b.meet(), o, g.k.exportOrdner(), lenex, lauf)) << meldungstexte(msgs);
            const QStringList dateien = QDir(g.k.exportOrdner()).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
            ASSERT_EQ(dateien.size(), 1);
            datei = g.k.exportOrdner() + dateien[0];
        }

        MeetBuilder z;
        const int gut = z.addClub(QStringLiteral("SV Gut"), QStringLiteral("GUT"));
        const int luecke = z.addClub(QStringLiteral("SV Luecke"), QStringLiteral("LUE"));
        Abschnittsatz abschnitt = g.k.b.meet().abschnittDatei().read(1);
        z.meet().abschnittDatei().write(1, abschnitt);
        for (int n = 1; n <= g.wkStaffel; ++n) {
            const WkTitelSatz w = g.k.b.meet().wkTitelDatei().read(n);
            z.addEvent({.name = w.Name.text(), .geschlecht = char(w.Geschlecht), .staffelteilnehmer = w.Staffelteilnehmer});
        }
        const int ihrSatz = z.addSwimmer(luecke, QStringLiteral("Gast"), QStringLiteral("Gustav"), QStringLiteral("2005"), 'M');
        Namensatz ihr = z.meet().namenDatei().read(ihrSatz);
        ihr.WkPass = QStringLiteral("123456");
        z.meet().namenDatei().write(ihrSatz, ihr);
        const auto bytes = [](const Namensatz& n) { return QByteArray(reinterpret_cast<const char*>(&n), int(sizeof n)); };
        const QByteArray ihrSatzVorher = bytes(ihr);

        Vereinsfrager f;
        f.v = gut;
        const auto d = ladeDsvDatei(datei, art == 'M' ? 'M' : 'E', f);
        ASSERT_TRUE(d.has_value());
        DsvKontext kontext;
        if (art == 'M') {
            DsvImport imp(z.meet(), f, *d, kontext, 'M', {});
            ASSERT_TRUE(imp.lauf()) << meldungstexte(msgs);
        } else {
            DsvErgebnisImport imp(z.meet(), f, *d, kontext);
            ASSERT_TRUE(imp.lauf_E()) << meldungstexte(msgs);
        }
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Identifizierung"))) << meldungstexte(msgs);

        z.meet().AssignEventFiles(g.wkStaffel);
        const auto meldungen = z.meet().meldungDatei().readAll();
        ASSERT_EQ(meldungen.size(), 2u);
        const std::vector<Staffelsatz> beine = liesStaffelbeine(z.meet().staffelDatei(), meldungen[1], 4);
        ASSERT_EQ(beine.size(), 4u);
        EXPECT_EQ(int(beine[3].Name), ihrSatz);
        for (int leg = 0; leg < 3; ++leg) EXPECT_EQ(int(z.meet().namenDatei().read(beine[size_t(leg)].Name).Verein), gut) << leg;
        int gaeste = 0;
        for (const Namensatz& n : z.meet().namenDatei().readAll()) gaeste += TrimBlanks(n.Familienname.text()) == u"Gast";
        EXPECT_EQ(gaeste, 1);
        // Her record stays as her own club's entries gave it.
        EXPECT_EQ(bytes(z.meet().namenDatei().read(ihrSatz)), ihrSatzVorher);
        QFile::remove(fehlerlistenPfad(z.meet()));
    }
}

// A guest without a year (which the lists require) stops none of the host club's
// lists: each goes out with her leg left empty, and the closing message names the
// leg. The club's own swimmers and starts are all in the lists.
TEST(Austauschdateien, Dsv7ListsGoOutWithTheLegOfAGuestWithoutYearNamed) {
    ScriptedMessages msgs;
    OhneLenexFragen frager;
    GastStaffel g(QStringLiteral("123456"), QStringLiteral("    "));
    const QString bein = QStringLiteral("Strecke 4: Gast, Gustav (SV Luecke)");
    const QString hinweis = QStringLiteral("Ohne Jahrgang wurden diese Staffelschwimmer anderer Vereine nicht übertragen");

    // The entry file of the club, as the export sends it.
    Meldedateidaten d;
    MeldungenExportAngaben a;
    a.ordner = g.k.exportOrdner();
    a.DSVFormat = 7;
    a.verein = g.k.gut;
    a.vonWK = 1;
    a.bisWK = g.wkStaffel;
    MeldungenExportSchritte s;
    s.transfer = [](Meldedateidaten&, const QString&, const QList<KampfrichterWahl>&) { return true; };
    Exportlauf lauf;
    const QString zip = ExportiereMeldungen(g.k.b.meet(), a, d, s, lauf);
    ASSERT_FALSE(zip.isEmpty()) << meldungstexte(msgs);
    EXPECT_TRUE(msgs.anyContains(hinweis) && msgs.anyContains(bein)) << meldungstexte(msgs);
    QTemporaryDir aus;
    ASSERT_TRUE(zip::entpacke(zip, aus.path(), {}));
    const QStringList dsv = QDir(aus.path()).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
    ASSERT_EQ(dsv.size(), 1);
    const QByteArray meld = dateiInhalt(aus.filePath(dsv[0]));
    gueltigeListe(meld);
    EXPECT_TRUE(dsvpruefer::zeilenMit(meld, QStringLiteral("PNMELDUNG:Gast")).isEmpty());
    EXPECT_EQ(dsvpruefer::zeilenMit(meld, QStringLiteral("STAFFELPERSON:")).size(), 3);
    EXPECT_EQ(dsvpruefer::zeilenMit(meld, QStringLiteral("STARTPN:")).size(), 2);  // Max and Otto
    EXPECT_EQ(dsvpruefer::zeilenMit(meld, QStringLiteral("STARTST:")).size(), 1);
    QFile::remove(zip);

    // The club's result list and the event result list.
    for (const char art : {'V', 'W'}) {
        SCOPED_TRACE(art);
        msgs.shown.clear();
        QDir(g.k.exportOrdner()).removeRecursively();
        QDir().mkpath(g.k.exportOrdner());
        Exportlauf elauf;
        ErgebnisExportOptionen o;
        o.formatItem = 5;
        o.wettkaempfe = {g.wkStaffel};
        o.DateiArt = art;
        o.vereine = {g.k.gut};
        EXPECT_TRUE(ExportiereErgebnisse(g.k.b.meet(), o, g.k.exportOrdner(), frager, elauf)) << meldungstexte(msgs);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("erfolgreich angelegt")) && msgs.anyContains(hinweis) && msgs.anyContains(bein))
            << meldungstexte(msgs);
        const QStringList dateien = QDir(g.k.exportOrdner()).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
        ASSERT_EQ(dateien.size(), 1) << meldungstexte(msgs);
        const QByteArray erg = dateiInhalt(g.k.exportOrdner() + dateien[0]);
        gueltigeListe(erg);
        EXPECT_EQ(dsvpruefer::zeilenMit(erg, QStringLiteral("STAFFELPERSON:")).size(), 3);
        EXPECT_FALSE(QString::fromUtf8(erg).contains(QStringLiteral("Gast, Gustav")));
    }
}
