#include "import/dsvcodec.h"
#include "import/dsvdatei.h"
#include "import/dsvklassisch.h"
#include "import/dsvlauf.h"
#include "import/dsvmeldeimport.h"
#include "import/fehlerliste.h"
#include "import/handicapzuordnung.h"
#include "import/importlauf.h"
#include "import/leneximport.h"
#include "import/meldearchiv.h"
#include "import/tmeldungenimportieren.h"

#include "eintraege.h"
#include "fields.h"
#include "hinweis.h"
#include "texte.h"
#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "sperren.h"
#include "personen.h"
#include "testdaten.h"
#include "platform/ziparchiv.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

using namespace wellar;
using wellar::test::MeetBuilder;

namespace {

// Writes a DSV 7 entry list of the test meet's three events and one club with the
// given person, relay and handicap lines.
bool schreibeMeldeliste7(const QString& pfad, const char* zeilen) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    const QString text = QStringLiteral(
        "FORMAT:Vereinsmeldeliste;7;\r\nERZEUGER:Testprogramm;1.0;test@example.org;\r\n"
        "VERANSTALTUNG:Pokal der Möwen;Teststadt;25;AUTOMATISCH;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
        "WETTKAMPF:1;E;1;;100;F;GL;W;;;\r\nWETTKAMPF:2;E;1;1;50;B;GL;M;;;\r\nWETTKAMPF:3;E;1;4;50;F;GL;X;;;\r\n"
        "VEREIN:SV Möwe;1234;09;GER;\r\n"
        "ANSPRECHPARTNER:Kranich, Karla;Hafenweg 1;12345;Teststadt;GER;0123 456;;karla@example.org;\r\n") +
        QString::fromUtf8(zeilen) + QStringLiteral("DATEIENDE\r\n");
    return datei.write(text.toUtf8()) > 0;
}

// Answers by the text of the message; records everything shown.
class Antworten : public MeldungsAnzeige {
public:
    Antworten() : vorher_(meldungsAnzeige()), stufe_(meldungsStufe()) {
        setMeldungsAnzeige(this);
        setMeldungsStufe(0);
    }
    ~Antworten() override {
        setMeldungsAnzeige(vorher_);
        setMeldungsStufe(stufe_);
    }
    QList<QPair<QString, int>> regeln;  // text part -> answer
    QStringList gezeigt;
    int zeige(const Meldung& m) override {
        gezeigt << m.text;
        for (const auto& r : regeln)
            if (m.text.contains(r.first)) return r.second;
        return m.vorgabe;
    }
    int anzahl(const QString& teil) const {
        int n = 0;
        for (const QString& t : gezeigt) n += t.contains(teil) ? 1 : 0;
        return n;
    }

private:
    MeldungsAnzeige* vorher_;
    int16_t stufe_;
};

class TestFrager : public ImportFrager {
public:
    int vereinNr = -1;
    bool ueberschreiben = true;
    bool titelJa = false;
    QList<ImportVerein> vereine;
    QList<TitelAbweichung> abweichungen;
    int zuordnungen = 0;
    int zeichensaetze = 0;
    QStringList familiennamen;

    VereinsAntwort verein(const ImportVerein& v) override {
        vereine << v;
        return {vereinNr, ueberschreiben};
    }
    bool titelAbweichungUebernehmen(const TitelAbweichung& a) override {
        abweichungen << a;
        return titelJa;
    }
    bool handicapZuordnung(Meet& meet) override {
        ++zuordnungen;
        meet.optionen().HandicapZuordnungen = handicapZuordnungText({1, 2, 3});
        if (meet.optDatei().exists()) meet.optDatei().write(0, meet.optionen());
        return true;
    }
    bool zeichensatz437(const QString&, const QString&) override {
        ++zeichensaetze;
        return false;
    }
    int familienname(const QString& vorgabe, QString& f) override {
        familiennamen << vorgabe;
        f.clear();
        return mrNein;
    }
};

// The meet the fixtures were written for: 100 m free women (limits 0:50 to 3:00),
// 50 m breast men and a 4x50 m free mixed relay on 12.05.2024, section 1.
struct ZielMeet {
    MeetBuilder b;
    int verein = 0;
    int ersteFreieKlasse = 0;
    QString fehlerliste;
    ZielMeet() {
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .name = " 50 m Brust", .geschlecht = 'M'});
        b.addEvent({.alpha = "3", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        WkTitelSatz w1 = meet().wkTitelDatei().read(1);
        w1.minimalZeit = QStringLiteral(" 0:50,00");
        w1.maximalZeit = QStringLiteral(" 3:00,00");
        meet().wkTitelDatei().write(1, w1);
        WkTitelSatz w2 = meet().wkTitelDatei().read(2);
        w2.Schwimmstil_DSV = 1;
        meet().wkTitelDatei().write(2, w2);
        // A class the file names in other letter case and with a blank.
        LiesHandicapKlassen(meet());
        Klassensatz k;
        k.setPadded(QStringLiteral("SB4"));
        meet().schadenDatei().write(1, k);
        const QStringList klassen = LiesHandicapKlassen(meet());
        for (int i = 1; i < klassen.size() && ersteFreieKlasse == 0; ++i)
            if (TrimBlanks(klassen[i]) == u"???") ersteFreieKlasse = i;
        fehlerlistenDruck() = [this](Meet& m) {
            QFile f(fehlerlistenPfad(m));
            if (f.open(QIODevice::ReadOnly)) fehlerliste = fromCp1252(f.readAll());
            f.close();
            QFile::remove(fehlerlistenPfad(m));
        };
    }
    ~ZielMeet() { fehlerlistenDruck() = nullptr; }
    Meet& meet() { return b.meet(); }
    std::vector<Meldesatz> meldungen(int wk) {
        meet().AssignEventFiles(wk);
        return meet().meldungDatei().readAll();
    }
    QString name(int person) {
        const Namensatz n = meet().namenDatei().read(person);
        return n.Vorname.text() + u' ' + n.Familienname.text();
    }
    int person(const QString& vorname) {
        for (const Namensatz& n : meet().namenDatei().readAll())
            if (n.Vorname.text() == vorname) return n.SatzNr;
        return -1;
    }
};

// Reads the sections and events of an event list (and its categories when asked).
void liesWettkampfliste(Meet& meet, const QByteArray& text, bool wertungen) {
    // As the command runs it: under the meet lock, taken before the run's work files.
    Meetsperre sperre(meet);
    if (!sperre.nimm(true)) ADD_FAILURE() << "meet lock refused";
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(dsvText(text));
    TestFrager f;
    DsvKontext k;
    DsvImport imp(meet, f, d, k, 'W', {});
    imp.LiesDSVAbschnitte();
    imp.LiesDSVWettkaempfe();
    if (wertungen) imp.LiesDSVWertungen();
}

ImportErgebnis importiere(ZielMeet& z, TestFrager& f, const DsvDatei& d) {
    f.vereinNr = z.verein;
    ImportAuftrag a;
    a.variante = 'M';
    a.datei = testdatei(QStringLiteral("vereinsmeldeliste.dsv7"));
    a.verein = d.verein;
    a.erledigtVerschieben = false;
    a.dsv = &d;
    return fuehreImportAus(z.meet(), f, a);
}

// Writes the DSV 7 entry list with the given lines, reads it and imports it; false when
// a step fails or the import is cancelled.
bool importiereMeldeliste7(ZielMeet& z, TestFrager& f, const char* zeilen) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("meldeliste.dsv7"));
    if (!schreibeMeldeliste7(pfad, zeilen)) return false;
    const auto d = ladeDsvDatei(pfad, 'M', f);
    return d.has_value() && !importiere(z, f, *d).abgebrochen;
}

} // namespace

// The event list import writes the title fields of its own lines over the title as
// the file holds it now: a field another station saved after this station opened the
// meet stays (the meet's copy of the title is older).
TEST(DsvImport, EventListTitleGoesOverTheTitleAsItIsNow) {
    Antworten antworten;
    MeetBuilder b;
    Meet& m = b.meet();
    m.puffer().titel = m.titelDatei().read(0);
    VeranstaltungTitSatz anderswo = m.titelDatei().read(0);
    anderswo.Wassertemperatur = 27;
    m.titelDatei().write(0, anderswo);

    DsvDatei d;
    d.zeilen = dsvArbeitskopie(dsvText("FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal der Möwen;Teststadt;25;AUTOMATISCH;\r\n"
                                       "VERANSTALTER:SV Möwe;\r\nDATEIENDE\r\n"));
    TestFrager f;
    DsvKontext k;
    DsvImport imp(m, f, d, k, 'W', {});
    imp.LiesDSVVeranstaltung();
    const VeranstaltungTitSatz t = m.titelDatei().read(0);
    EXPECT_EQ(int(t.Wassertemperatur), 27);
    EXPECT_EQ(t.Veranstaltungsname.text(), QStringLiteral("Pokal der Möwen"));
    EXPECT_EQ(t.Veranstalter.text(), QStringLiteral("SV Möwe"));
    EXPECT_EQ(recordBytes(m.puffer().titel), recordBytes(t));
}

// The host's e-mail of the event list goes over the options as this station holds
// them: an address another station saved after this one opened the meet is not
// overwritten, and the line is named; a field it saved beside stays either way.
TEST(DsvImport, HostMailGoesOnlyOverTheOptionsAsHeld) {
    MeetBuilder b;
    Meet& m = b.meet();
    const auto opt = m.optDatei();
    m.optionen() = opt.read(0);
    const QString zeile = QStringLiteral("AUSRICHTER:SV Möwe;Karla Kranich;Hafenweg 1;12345;Teststadt;GER;0123;;host@example.org;");
    const auto importiere = [&] {
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(dsvText(QByteArray("FORMAT:Wettkampfdefinitionsliste;7;\r\n") + zeile.toUtf8() + "\r\nDATEIENDE\r\n"));
        TestFrager f;
        DsvKontext k;
        DsvImport imp(m, f, d, k, 'W', {});
        imp.LiesDSVVeranstaltung();
    };
    for (const bool gleichesFeld : {true, false}) {
        SCOPED_TRACE(gleichesFeld ? "the other station saved the host's e-mail" : "the other station saved another field");
        Antworten antworten;
        m.optionen() = opt.read(0);
        ASSERT_EQ(test::inKindprozessen(1, [&](int) {
                      test::aendereFremd(opt, 0, [&](VeranstaltungOptSatz& o) {
                          o.UhrzeitInterWK = int16_t(gleichesFeld ? 41 : 42);
                          if (gleichesFeld) o.AusreMail = QStringLiteral("anders@example.org");
                      });
                      return 0;
                  }),
                  std::vector<int>{0});
        importiere();
        const VeranstaltungOptSatz o = opt.read(0);
        EXPECT_EQ(int(o.UhrzeitInterWK), gleichesFeld ? 41 : 42);
        EXPECT_EQ(o.AusreMail.text(), gleichesFeld ? QStringLiteral("anders@example.org") : QStringLiteral("host@example.org"));
        EXPECT_EQ(antworten.anzahl(QStringLiteral("Nicht gespeichert: die E-Mail-Adresse des Ausrichters der Zeile\n") +
                                   zeile),
                  gleichesFeld ? 1 : 0);
        EXPECT_EQ(recordBytes(m.optionen()), recordBytes(o));
    }
}

TEST(DsvImport, ClubEntryListArrivesWithEveryRecordKindAndItsNotes) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("Staffelbezeichnung"), mrJa}, {QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    auto d = ladeDsvDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), 'M', f);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->veranstaltung, QStringLiteral("Pokal der Möwen"));
    EXPECT_EQ(d->ort, QStringLiteral("in Teststadt"));
    EXPECT_EQ(d->verein, QStringLiteral("SV Möwe"));
    // A leg of a relay the event holds no entry of.
    d->zeilen.insert(d->zeilen.size() - 1, QStringLiteral("STAFFELPERSON:502;2;101;1;"));

    const ImportErgebnis e = importiere(z, f, *d);
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_TRUE(e.staffeln);

    ASSERT_EQ(f.vereine.size(), 1);
    EXPECT_EQ(f.vereine[0].code, QStringLiteral("1234"));
    EXPECT_EQ(f.vereine[0].verbandstext, QStringLiteral("DSV - Niedersachsen [09]"));
    EXPECT_TRUE(f.abweichungen.isEmpty());  // "1" in the relay field is no relay
    const Vereinssatz v = z.meet().vereineDatei().read(z.verein);
    EXPECT_EQ(v.Partner.text(), QStringLiteral("Karla Kranich"));
    EXPECT_EQ(v.Land.text(), QStringLiteral("Deutschland   ( GER )"));
    EXPECT_EQ(v.Kennzahl.text(), QStringLiteral("1234"));
    EXPECT_EQ(v.eMail.text(), QStringLiteral("karla@example.org"));

    // 31 fields: one message for the line.
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Datenfelder pro Zeile")), 1);

    // Swimmers: the empty gender is skipped; the writer's suffix form is read.
    const int anna = z.person(QStringLiteral("Anna")), emil = z.person(QStringLiteral("Emil")),
              carla = z.person(QStringLiteral("Carla")), hanna = z.person(QStringLiteral("Hanna")),
              ida = z.person(QStringLiteral("Ida")), jana = z.person(QStringLiteral("Jana"));
    ASSERT_GT(anna, 0);
    ASSERT_GT(carla, 0);
    EXPECT_EQ(z.person(QStringLiteral("Gerd")), -1);
    const Namensatz nc = z.meet().namenDatei().read(carla);
    EXPECT_EQ(nc.Familienname.text(), QStringLiteral("Feld"));
    EXPECT_EQ(nc.Namenzusatz.text(), QStringLiteral("Zoe"));
    const Namensatz na = z.meet().namenDatei().read(anna);
    EXPECT_EQ(na.Verein, z.verein);
    EXPECT_EQ(na.WkPass.text(), QStringLiteral("123456"));
    EXPECT_EQ(char(na.Geschlecht), 'W');

    // Coaches: one record for both IDs; the unknown coach ID is noted.
    const auto trainer = z.meet().trainerDatei().readAll();
    ASSERT_EQ(trainer.size(), 2u);
    EXPECT_EQ(trainer[1].text(), QStringLiteral("MEISE, MARTIN"));
    const Namen2Satz a2 = z.meet().namen2Datei().read(anna);
    EXPECT_EQ(int(a2.TrainerNr), 1);
    EXPECT_EQ(a2.Nationen.text(), QStringLiteral("GER;;;"));
    EXPECT_EQ(z.meet().namen2Datei().read(emil).Nationen.text(), QStringLiteral("GER;AUT;;"));
    EXPECT_EQ(a2.WkPassDBS.text(), QStringLiteral("DBS1"));
    EXPECT_EQ(a2.Exceptions.text(), QStringLiteral("Ausnahme 1"));

    // Handicaps: "sb 4" finds SB4, S5 takes the first free class, the empty medley
    // field leaves its slot.
    const QStringList klassen = LiesHandicapKlassen(z.meet());
    EXPECT_EQ(TrimBlanks(klassen[z.ersteFreieKlasse]), QStringLiteral("Z9"));
    EXPECT_EQ(int(na.Handicap[1]), z.ersteFreieKlasse);
    EXPECT_EQ(int(na.Handicap[2]), 1);
    EXPECT_EQ(int(na.Handicap[3]), 0);
    EXPECT_EQ(f.zuordnungen, 1);

    // Entries: taken, refused and taken with a warning.
    auto m1 = z.meldungen(1);
    ASSERT_EQ(m1.size(), 5u);
    EXPECT_EQ(int(m1[1].Name), anna);
    EXPECT_EQ(m1[1].Meldezeit.text(), QStringLiteral(" 1:05,34"));
    EXPECT_EQ(int(m1[2].Name), hanna);
    EXPECT_EQ(m1[2].Meldezeit.text(), QStringLiteral(" 0:10,00"));  // out of range, taken
    EXPECT_EQ(int(m1[3].Name), ida);                                  // malformed, taken
    EXPECT_EQ(int(m1[4].Name), jana);
    EXPECT_EQ(m1[4].Meldezeit.text(), kNullZeit);  // 2 h 10 min: no pool time
    auto m2 = z.meldungen(2);
    ASSERT_EQ(m2.size(), 2u);
    EXPECT_EQ(int(m2[1].Name), emil);
    EXPECT_EQ(m2[1].Meldezeit.text(), QStringLiteral(" 0:35,10"));

    // Relays with their names, entries and legs.
    auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 3u);
    EXPECT_EQ(z.meet().namenDatei().read(m3[1].Name).Familienname.text(), QStringLiteral("1. Mannschaft (2004-2007)"));
    EXPECT_EQ(z.meet().namenDatei().read(m3[2].Name).Familienname.text(), QStringLiteral("2. Mannschaft (AK:80+-99)"));
    EXPECT_EQ(m3[1].Meldezeit.text(), QStringLiteral(" 2:10,00"));
    z.meet().AssignEventFiles(3);
    const auto beine = z.meet().staffelDatei().readAll();
    EXPECT_EQ(int(beine[m3[1].StaffelAbNr].Name), anna);
    EXPECT_EQ(int(beine[m3[1].StaffelAbNr + 1].Name), hanna);
    // Legs out of range or of unknown swimmers leave the placeholder member.
    const int leer = beine[m3[2].StaffelAbNr].Name;
    EXPECT_NE(leer, anna);
    for (int leg = 2; leg < 4; ++leg) EXPECT_EQ(int(beine[m3[1].StaffelAbNr + leg].Name), leer) << leg;
    for (int leg = 0; leg < 4; ++leg) EXPECT_EQ(int(beine[m3[2].StaffelAbNr + leg].Name), leer) << leg;
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Staffelbezeichnung")), 1);

    // Officials: group by code in any case, sections only set; the club's own
    // placeholder official comes first.
    const auto karis = z.meet().kariDatei().readAll();
    int rita = -1, sven = -1;
    for (size_t i = 0; i < karis.size(); ++i) {
        if (karis[i].Name.text() == u"Rita Reiher") rita = int(i);
        if (karis[i].Name.text() == u"Sven Storch") sven = int(i);
    }
    ASSERT_GT(rita, 0);
    ASSERT_GT(sven, 0);
    EXPECT_EQ(int(karis[size_t(rita)].Gruppe), 1);
    EXPECT_EQ(int(karis[size_t(sven)].Gruppe), 3);
    EXPECT_TRUE(bool(karis[size_t(rita)].Abschnitt[1]));
    EXPECT_TRUE(bool(karis[size_t(sven)].Abschnitt[1]));
    EXPECT_EQ(int(karis[size_t(sven)].Verein), z.verein);

    // Every note of the run is in the error list.
    const QString& l = z.fehlerliste;
    for (const char* teil : {"Der Abschnitt >0< liegt außerhalb", "Fehler bei der Identifizierung der Trainer-ID:\nPNMELDUNG:Dorn",
                             "Aktiven-ID (Handicap):\nHANDICAP:888", "Geschlecht fehlt:\nPNMELDUNG:Gans",
                             "Geschlecht-Fehler:\nSTARTPN:101;2;", "Jahrgangs-Fehler:\nSTARTPN:103;1;",
                             "Einzelmeldung zu einem Staffelwettkampf:\nSTARTPN:101;3;", "Veranstaltungs-ID (Name):\nSTARTPN:999",
                             "Wettkampf-Nr.:\nSTARTPN:102;9;", "unerwartete Meldezeit :      0:10,00", "Meldezeit-Fehler :",
                             "Meldezeit zu lang :     02:10:00,00", "Staffelmeldung zu einem\nEinzelwettkampf:\nSTARTST:501;1;",
                             "Veranstaltungs-ID (Staffel):\nSTARTST:503", "Die Staffel-Position >5< liegt außerhalb 1 .. 4",
                             "Das Feld 4 ist keine Zahl (>x<)", "Veranstaltungs-ID (Staffel):\nSTAFFELPERSON:504",
                             "Veranstaltungs-ID (Name):\nSTAFFELPERSON:501;3;999", "Der Abschnitt >300< liegt außerhalb",
                             "Veranstaltungs-ID (Kampfrichter):\nKARIABSCHNITT:9;1;",
                             "Die Staffel dieser Zeile ist im Wettkampf nicht gemeldet:\nSTAFFELPERSON:502;2;101;1;"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(teil))) << teil;
    EXPECT_FALSE(l.contains(QStringLiteral("STARTPN:101;1;")));
}

TEST(DsvImport, IgnorierenSilencesOnlyItsFamily) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("Geschlecht-Fehler"), mrIgnorieren}, {QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    const auto d = ladeDsvDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), 'M', f);
    ASSERT_TRUE(d.has_value());
    importiere(z, f, *d);
    // After "Ignorieren" at the gender error the later identification and year
    // errors are notes only; the entry-time warnings still show.
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Jahrgangs-Fehler")), 0);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Veranstaltungs-ID (Name)")), 0);
    // "1:05,3" is no time of the format: reported as such, not as out of range.
    EXPECT_EQ(antworten.anzahl(QStringLiteral("unerwartete Meldezeit")), 1);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Meldezeit-Fehler :     1:05,3")), 1);
    EXPECT_TRUE(z.fehlerliste.contains(QStringLiteral("Jahrgangs-Fehler")));
}

TEST(DsvImport, FormatSixTwinAndByteOrderMarkGiveTheSameMeet) {
    QTemporaryDir tmp;
    QFile::copy(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), tmp.filePath(QStringLiteral("mit_bom.DSV7")));
    {
        QFile f(tmp.filePath(QStringLiteral("mit_bom.DSV7")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray b = f.readAll();
        f.seek(0);
        f.write("\xEF\xBB\xBF" + b);
    }
    auto ergebnis = [](const QString& pfad, int& warnungen, int& veraltet) {
        Antworten antworten;
        antworten.regeln = {{QStringLiteral("Staffelbezeichnung"), mrJa}, {QStringLiteral("WB-konforme"), mrJa}};
        ZielMeet z;
        TestFrager f;
        const auto d = ladeDsvDatei(pfad, 'M', f);
        EXPECT_TRUE(d.has_value());
        if (!d) return QStringList();
        importiere(z, f, *d);
        warnungen = antworten.anzahl(QStringLiteral("im falschen Zeichensatz"));
        veraltet = antworten.anzahl(QStringLiteral("\"Datenformat 6\" ist veraltet"));
        QStringList aus;
        for (int wk = 1; wk <= 3; ++wk)
            for (const Meldesatz& m : z.meldungen(wk)) aus << z.name(m.Name) + m.Meldezeit.text();
        for (const Namensatz& n : z.meet().namenDatei().readAll())
            aus << n.Familienname.text() + QString::number(n.Handicap[1]) + z.meet().namen2Datei().read(n.SatzNr).Nationen.text();
        return aus;
    };
    int w7 = 0, v7 = 0, w6 = 0, v6 = 0, wb = 0, vb = 0;
    const QStringList sieben = ergebnis(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), w7, v7);
    const QStringList sechs = ergebnis(testdatei(QStringLiteral("vereinsmeldeliste.dsv6")), w6, v6);
    const QStringList bom = ergebnis(tmp.filePath(QStringLiteral("mit_bom.DSV7")), wb, vb);
    EXPECT_EQ(bom, sieben);
    EXPECT_EQ(w7, 0);
    EXPECT_EQ(wb, 1);
    EXPECT_EQ(v6, 1);
    EXPECT_EQ(v7, 0);
    // Format 6 carries no nations; everything else is the same.
    ASSERT_EQ(sechs.size(), sieben.size());
    EXPECT_TRUE(sieben.join(u'|').contains(QStringLiteral("GER;AUT;;")));
    EXPECT_FALSE(sechs.join(u'|').contains(QStringLiteral("GER")));
}

TEST(DsvImport, UnknownEventRefusesTheWholeFileWithOneNote) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    const auto d = ladeDsvDatei(testdatei(QStringLiteral("unbekannter_wettkampf.dsv7")), 'M', f);
    ASSERT_TRUE(d.has_value());
    const qint64 personen = z.meet().namenDatei().count();
    const ImportErgebnis e = importiere(z, f, *d);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("kann nicht interpretiert werden")), 1);
    EXPECT_EQ(z.fehlerliste.count(QStringLiteral("WETTKAMPF: >")), 1);
    EXPECT_EQ(z.meet().namenDatei().count(), personen);
    EXPECT_EQ(z.meldungen(1).size(), 1u);
    EXPECT_TRUE(f.vereine.isEmpty());
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Importieren der Meldungen wurde abgebrochen")), 1);
}

TEST(DsvImport, FileChoiceRefusesWrongVersionAndKind) {
    Antworten antworten;
    TestFrager f;
    QTemporaryDir tmp;
    // A format 6 list named .DSV7.
    const QString falsch = tmp.filePath(QStringLiteral("liste.dsv7"));
    QFile::copy(testdatei(QStringLiteral("vereinsmeldeliste.dsv6")), falsch);
    EXPECT_FALSE(ladeDsvDatei(falsch, 'M', f).has_value());
    EXPECT_EQ(antworten.anzahl(QStringLiteral("ist keine Meldedatei\nim Sinne des DSV-Standards (Version 7) !")), 1);
    // An entry list is no result list.
    EXPECT_FALSE(ladeDsvDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), 'E', f).has_value());
    EXPECT_EQ(antworten.anzahl(QStringLiteral("ist keine Ergebnisdatei")), 1);
    EXPECT_EQ(dsvEndung(QStringLiteral("a.Dsv7")), DsvEndung::Dsv7);
    EXPECT_EQ(dsvEndung(QStringLiteral("a.dsv6")), DsvEndung::Dsv6);
    EXPECT_EQ(dsvEndung(QStringLiteral("a.txt")), DsvEndung::Klassisch);
    EXPECT_EQ(dsvEndung(QStringLiteral("a.lef")), DsvEndung::Keine);
}

TEST(DsvImport, CutOffListIsRefusedBeforeAnythingIsRead) {
    Antworten antworten;
    TestFrager f;
    QTemporaryDir tmp;
    QFile ganz(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")));
    ASSERT_TRUE(ganz.open(QIODevice::ReadOnly));
    const QByteArray b = ganz.readAll();
    // Cut after the first entry line, and once more in the middle of a line.
    for (const qsizetype ende : {b.indexOf("STARTPN:102"), b.indexOf("STARTPN:102") + 5}) {
        const QString pfad = tmp.filePath(QStringLiteral("abgeschnitten.dsv7"));
        QFile aus(pfad);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly | QIODevice::Truncate));
        aus.write(b.left(ende));
        aus.close();
        EXPECT_FALSE(ladeDsvDatei(pfad, 'M', f).has_value());
        EXPECT_TRUE(QFile::exists(pfad));
    }
    EXPECT_EQ(antworten.anzahl(QStringLiteral("die Schlusszeile \"DATEIENDE\" fehlt")), 2);
    EXPECT_TRUE(ladeDsvDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), 'M', f).has_value());

    // A complete list closed by a DOS editor: Ctrl-Z and blanks after "DATEIENDE".
    for (const QByteArray& schluss : {QByteArray("\x1A"), QByteArray("\x1A\r\n"), QByteArray("  \r\n\x1A\x1A \r\n")}) {
        const QString pfad = tmp.filePath(QStringLiteral("dos.dsv7"));
        QFile aus(pfad);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly | QIODevice::Truncate));
        aus.write(b + schluss);
        aus.close();
        const auto d = ladeDsvDatei(pfad, 'M', f);
        ASSERT_TRUE(d.has_value()) << schluss.toHex().constData();
        EXPECT_EQ(d->zeilen.last(), QStringLiteral("DATEIENDE"));
    }
    EXPECT_EQ(antworten.anzahl(QStringLiteral("die Schlusszeile \"DATEIENDE\" fehlt")), 2);
}

TEST(DsvImport, EventListNumbersBeyondTheirFieldsAreRefusedNamingTheLine) {
    Antworten antworten;
    MeetBuilder b;
    const QByteArray text = "FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;08:00;08:30;09:00;;\r\n"
                            "WETTKAMPF:1;V;1;70000;100;F;GL;M;SW;;;\r\nWETTKAMPF:2;V;1;;70000;F;GL;M;SW;;;\r\n"
                            "WETTKAMPF:3;V;300;;100;F;GL;M;SW;;;\r\nWETTKAMPF:4;V;1;99999999999;100;F;GL;M;SW;;;\r\n"
                            "WETTKAMPF:5;V;1;4;100;F;GL;X;SW;;;\r\nDATEIENDE\r\n";
    liesWettkampfliste(b.meet(), text, false);
    const auto wks = b.meet().wkTitelDatei().readAll();
    ASSERT_EQ(wks.size(), 2u);
    EXPECT_EQ(wks[1].Name.text(), QStringLiteral(" 4x100 m Freistil"));
    EXPECT_EQ(int(wks[1].Staffelteilnehmer), 4);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("außerhalb des zulässigen Bereiches")), 4);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("WETTKAMPF:1;V;1;70000;")), 1);
}

TEST(DsvImport, TimesGendersAndYearsAreCheckedBeforeTheyAreStored) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("Staffelbezeichnung"), mrNein}};
    ZielMeet z;
    const QByteArray text = "FORMAT:Vereinsmeldeliste;7;\r\nABSCHNITT:1;12.05.2024;;;\r\nWETTKAMPF:1;E;1;;100;F;GL;W;;;\r\n"
                            "WETTKAMPF:3;E;1;4;50;F;GL;X;;;\r\nVEREIN:SV Möwe;1234;09;GER;\r\n"
                            "PNMELDUNG:Berg, Anna;;101;W;2010;;;;;;\r\nPNMELDUNG:Quer, Quinn;;102;Q;2010;;;;;;\r\n"
                            "PNMELDUNG:Jahr, Jana;;103;W;ABCD;;;;;;\r\nPNMELDUNG:Dorn, Dana;;104;W;2011;;;;;;\r\n"
                            "PNMELDUNG:Ende, Eva;;105;W;2011;;;;;;\r\n"
                            "STARTPN:101;1;00:00:88,34;\r\nSTARTPN:102;1;00:01:10,00;\r\nSTARTPN:103;1;00:01:10,00;\r\n"
                            "STARTPN:104;1;00:01:75,34;\r\nSTARTPN:105;1;00:01:10,00;\r\n"
                            "STMELDUNG:1;501;JG;2004;2007;;\r\nSTARTST:501;3;00:02:-1,00;\r\nDATEIENDE\r\n";
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(dsvText(text));
    TestFrager f;
    f.vereinNr = z.verein;
    DsvKontext k;
    const qint64 personen = z.meet().namenDatei().count();
    DsvImport imp(z.meet(), f, d, k, 'M', {});
    imp.lauf();
    // Quinn (gender Q) and Jana (year ABCD) are not stored, nor their entries.
    EXPECT_EQ(z.person(QStringLiteral("Quinn")), -1);
    EXPECT_EQ(z.person(QStringLiteral("Jana")), -1);
    for (const Namensatz& n : z.meet().namenDatei().readAll()) {
        EXPECT_NE(n.Jahrgang.text(), QStringLiteral("ABCD"));
        EXPECT_NE(char(n.Geschlecht), 'Q');
    }
    EXPECT_GT(z.meet().namenDatei().count(), personen);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Geschlecht ungültig (>Q<)")), 1);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Jahrgang ungültig (>ABCD<)")), 1);
    // Entries whose time is no time are taken without it.
    QMap<QString, QString> zeiten;
    for (const Meldesatz& m : z.meldungen(1))
        if (m.SatzNr > 0) zeiten.insert(z.meet().namenDatei().read(m.Name).Vorname.text(), m.Meldezeit.text());
    EXPECT_EQ(zeiten, (QMap<QString, QString>{{"Anna", kNullZeit}, {"Dana", kNullZeit}, {"Eva", QStringLiteral(" 1:10,00")}}));
    const auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 2u);
    EXPECT_EQ(m3[1].Meldezeit.text(), kNullZeit);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Meldezeit-Fehler :     00:00:88,34")), 1);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Meldezeit-Fehler :     00:02:-1,00")), 1);
}

TEST(DsvImport, RelayAgeRecordsAndTheYouthTeamForm) {
    Antworten antworten;
    ZielMeet z;
    // A youth team championship meet: events a multiple of 5, section 1 in 2024.
    auto titel = z.meet().puffer().titel;
    titel.DMSVeranstaltung = true;
    z.meet().puffer().titel = titel;
    z.b.addEvent({.alpha = "4", .name = " 100 m Rücken"});
    z.b.addEvent({.alpha = "5", .name = " 100 m Lagen"});
    Abschnittsatz s1{};
    s1.Nummer = 1;
    s1.Datum = QStringLiteral("12.05.2024");
    z.meet().abschnittDatei().write(1, s1);
    const QByteArray text = "FORMAT:Vereinsmeldeliste;7;\r\nABSCHNITT:1;12.05.2024;;;\r\nWETTKAMPF:3;E;1;4;50;F;GL;X;;;\r\nVEREIN:SV Möwe;1234;09;GER;\r\n"
                            "STMELDUNG:1;501;JG;2010;2011;;\r\nSTMELDUNG:2;502;AK;21;22;;\r\nSTMELDUNG:3;503;JG;20xx;2011;;\r\n"
                            "STARTST:501;3;00:02:10,00;\r\nSTARTST:502;3;00:02:20,00;\r\nDATEIENDE\r\n";
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(dsvText(text));
    TestFrager f;
    f.vereinNr = z.verein;
    DsvKontext k;
    DsvImport imp(z.meet(), f, d, k, 'M', {});
    imp.LiesDSVAbschnitte();
    imp.PruefeDSVWettkaempfe();
    imp.LiesDSVVerein(QString());
    imp.LiesDSVStaffeln();
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Staffelbezeichnung")), 0);
    auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 3u);
    const Namensatz b = z.meet().namenDatei().read(m3[1].Name);
    EXPECT_EQ(b.Familienname.text(), QStringLiteral("Jugend B (1)"));
    EXPECT_EQ(b.Jahrgang.text(), QStringLiteral("1903"));
    // "21" is a class of its own: the plain team name.
    EXPECT_EQ(z.meet().namenDatei().read(m3[2].Name).Familienname.text(), QStringLiteral("2. Mannschaft"));
    EXPECT_TRUE(QFile::exists(fehlerlistenPfad(z.meet())));

    struct StaffelJgAK {
        uint16_t art;
        int16_t wk, satz;
        QString angaben;
    };
    QFile jgak(staffelJgAKPfad(z.meet()));
    ASSERT_TRUE(jgak.open(QIODevice::ReadOnly));
    const QByteArray bytes = jgak.readAll();
    ASSERT_EQ(bytes.size(), 3 * 262);
    auto satz = [&](int i) {
        const char* p = bytes.constData() + i * 262;
        StaffelJgAK s{uint16_t(uint8_t(p[0])), int16_t(uint8_t(p[2])), int16_t(uint8_t(p[4])),
                      fromCp1252(QByteArray(p + 7, uint8_t(p[6])))};
        return s;
    };
    EXPECT_EQ(satz(1).art, 'D');
    EXPECT_EQ(satz(1).wk, 3);
    EXPECT_EQ(satz(1).satz, 1);
    EXPECT_EQ(satz(1).angaben, QStringLiteral("JG:2010-2011"));
    EXPECT_EQ(satz(2).angaben, QStringLiteral("AK:21-22"));
}

TEST(DsvImport, ClassicDosFileArrivesSectionBySection) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    const auto d = ladeDsvDatei(testdatei(QStringLiteral("klassisch_dos850.dsv")), 'M', f);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->art, 'd');
    EXPECT_EQ(d->format, 4);
    EXPECT_EQ(d->veranstaltung, QStringLiteral("Pokal der Möwen"));
    EXPECT_EQ(d->verein, QStringLiteral("SV Möwe"));
    EXPECT_EQ(f.zeichensaetze, 0);  // its umlauts read alike in both DOS code pages
    EXPECT_EQ(antworten.anzahl(QStringLiteral("\"Datenformat 4\" ist veraltet")), 1);
    for (const QString& zeile : d->zeilen) EXPECT_FALSE(zeile.contains(QStringLiteral("Hand"))) << zeile.toStdString();

    const ImportErgebnis e = importiere(z, f, *d);
    EXPECT_FALSE(e.abgebrochen);
    ASSERT_EQ(f.vereine.size(), 1);
    EXPECT_EQ(f.vereine[0].verbandstext, QStringLiteral("DSV - Niedersachsen [09]"));
    const Vereinssatz v = z.meet().vereineDatei().read(z.verein);
    EXPECT_EQ(v.Partner.text(), QStringLiteral("Karla Kranich"));
    EXPECT_EQ(v.Strasse.text(), QStringLiteral("Hafenweg 1"));
    EXPECT_EQ(v.eMail.text(), QStringLiteral("karla@example.org"));

    const int joerg = z.person(QStringLiteral("Jörg"));
    ASSERT_GT(joerg, 0);
    const Namensatz nj = z.meet().namenDatei().read(joerg);
    EXPECT_EQ(nj.Familienname.text(), QStringLiteral("Müller"));
    EXPECT_EQ(nj.Jahrgang.text(), QStringLiteral("1998"));
    const Namensatz nc = z.meet().namenDatei().read(z.person(QStringLiteral("Carla")));
    EXPECT_EQ(nc.Namenzusatz.text(), QStringLiteral("Zoe"));

    auto m2 = z.meldungen(2);
    ASSERT_EQ(m2.size(), 2u);
    EXPECT_EQ(m2[1].Meldezeit.text(), QStringLiteral(" 0:35,10"));
    auto m1 = z.meldungen(1);
    ASSERT_EQ(m1.size(), 2u);
    EXPECT_EQ(m1[1].Meldezeit.text(), QStringLiteral(" 1:05,30"));
    auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 2u);
    EXPECT_EQ(z.meet().namenDatei().read(m3[1].Name).Familienname.text(), QStringLiteral("2. Mannschaft Jug. B"));
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Geschlecht-Fehler!")), 1);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Meldezeit ist nicht identifizierbar!\nMeldung wird nicht übernommen")), 1);

    int rita = 0;
    for (const Kampfrichtersatz& k : z.meet().kariDatei().readAll())
        if (k.Name.text() == u"Reiher, Rita") {
            ++rita;
            EXPECT_EQ(int(k.Gruppe), 1);
            EXPECT_TRUE(bool(k.Abschnitt[1]));
        }
    EXPECT_EQ(rita, 1);
}

namespace {

// A classic file of format 5 with one event and the club; `rest` follows the club.
QByteArray klassischeDatei(const QByteArray& abschnitte, const QByteArray& rest) {
    return "VEREINSMELDELISTE: FORMAT:5;\r\nVERANSTALTUNG: Pokal; Teststadt;\r\nABSCHNITT: 1; 12.05.2024; 09:00;\r\n" +
           abschnitte + "WETTKAMPF: 1; 1; 100FW;\r\nVEREIN: SV Möwe;\r\nVEREINSNUMMER: 1234; LSV: 09; NATION: GER;\r\n"
           "ANSPRECHPARTNER: Karla Kranich; Weg 1; 12345; Teststadt; ; ; ; ;\r\n" + rest + "DATEIENDE\r\n";
}

bool importiereKlassisch(ZielMeet& z, const QByteArray& text) {
    TestFrager f;
    f.vereinNr = z.verein;
    DsvDatei d;
    d.art = 'd';
    d.format = 5;
    d.zeilen = klassischeArbeitskopie(text, f);
    KlassischerImport imp(z.meet(), f, d, {});
    return imp.lauf();
}

} // namespace

TEST(DsvImport, ClassicFileWithAFloodOfErrorsShowsAFewAndAsksOnce) {
    // One STARTS line of 2,000 ';' behind a swimmer: a thousand bad event numbers.
    const QByteArray text = klassischeDatei(QByteArray(), "PNMELDUNG: Berg, Anna; ; W; 2010; ;\r\nSTARTS: " + QByteArray(2000, ';') + "\r\n");
    for (const int antwort : {mrJa, mrNein}) {
        SCOPED_TRACE(antwort);
        Antworten antworten;
        antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}, {QStringLiteral("Import fortsetzen"), antwort}};
        ZielMeet z;
        EXPECT_EQ(importiereKlassisch(z, text), antwort == mrJa);
        const int fehler = antworten.anzahl(QStringLiteral("WK-Nummer"));
        EXPECT_EQ(fehler, KlassischerImport::kMeldungenProAbschnitt);
        EXPECT_EQ(antworten.anzahl(QStringLiteral("Import fortsetzen")), 1);
        EXPECT_EQ(antworten.anzahl(QStringLiteral("wurden nicht einzeln angezeigt")), 1);
        EXPECT_LE(antworten.gezeigt.size(), 10);
    }
}

// An ABSCHNITT line of 2,000 ';' asks its question within the message limit, not
// 667 times.
TEST(DsvImport, ClassicSectionFloodAsksWithinTheMessageLimit) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    EXPECT_TRUE(importiereKlassisch(z, klassischeDatei("ABSCHNITT: " + QByteArray(2000, ';') + "\r\n", QByteArray())));
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Meldungen dennoch importieren ?")), KlassischerImport::kMeldungenProAbschnitt);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Import fortsetzen")), 1);
    QFile liste(fehlerlistenPfad(z.meet()));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fromCp1252(liste.readAll()).contains(QStringLiteral("Meldungen dennoch importieren ?")));
}

// A person with a gender or year the format does not know is not stored, nor are
// her entries; the persons around her are.
TEST(DsvImport, ClassicPersonWithBadGenderOrYearIsNotStored) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    const qint64 vorher = z.meet().namenDatei().count();
    EXPECT_TRUE(importiereKlassisch(z, klassischeDatei(QByteArray(), "PNMELDUNG: Quer, Quentin; ; Q; 2010; ;\r\nSTARTS: 1; 1:05,00;\r\n"
                                                                     "PNMELDUNG: Jahr, Jana; ; W; 20X0; ;\r\nSTARTS: 1; 1:06,00;\r\n"
                                                                     "PNMELDUNG: Berg, Anna; ; W; 2010; ;\r\nSTARTS: 1; 1:07,00;\r\n")));
    EXPECT_EQ(z.person(QStringLiteral("Quentin")), -1);
    EXPECT_EQ(z.person(QStringLiteral("Jana")), -1);
    EXPECT_GT(z.person(QStringLiteral("Anna")), 0);
    EXPECT_EQ(z.meet().namenDatei().count(), vorher + 1);
    EXPECT_EQ(z.meldungen(1).size(), 2u);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Geschlecht ungültig (>Q<)")), 1);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Jahrgang ungültig (>20X0<)")), 1);
}

// An event number that ends a STARTS section without its entry time field is named;
// the starts before it are taken.
TEST(DsvImport, ClassicStartWithoutItsTimeFieldIsNamed) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    const size_t vorher = z.meldungen(1).size();
    EXPECT_TRUE(importiereKlassisch(z, klassischeDatei(QByteArray(), "PNMELDUNG: Berg, Anna; ; W; 2010; ;\r\nSTARTS: 1; 1:07,00; 2;\r\n")));
    EXPECT_EQ(z.meldungen(1).size(), vorher + 1);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Zur WK-Nummer fehlt die Meldezeit!")), 1);
    for (const QString& t : antworten.gezeigt) {
        if (t.contains(QStringLiteral("fehlt die Meldezeit"))) {
            EXPECT_TRUE(t.endsWith(QStringLiteral("Anna Berg\nWK: 2"))) << t.toStdString();
        }
    }
}

TEST(DsvImport, ClassicKeywordReaderAndTimes) {
    // The rightmost keyword wins; "EINZELMELDEGELD:" is not "MELDEGELD:";
    // "PFLICHTZEIT:" opens a section only up to format 4.
    const QStringList zeilen = {QStringLiteral("kopf"),        QStringLiteral("WETTKAMPF: 1 VEREIN: SV"),
                                QStringLiteral("a"),           QStringLiteral("EINZELMELDEGELD: 5"),
                                QStringLiteral("MELDEGELD: 1"), QStringLiteral("PFLICHTZEIT: x"),
                                QStringLiteral("b")};
    KennwortLeser fuenf(zeilen, 5);
    EXPECT_EQ(fuenf.LiesBisKennwort(), 4);
    EXPECT_EQ(fuenf.LiesBisKennwort(), 13);
    EXPECT_EQ(fuenf.Textzeile, QStringList({QStringLiteral("VEREIN: SV"), QStringLiteral("a")}));
    EXPECT_EQ(fuenf.LiesBisKennwort(), 9);
    EXPECT_EQ(fuenf.LiesBisKennwort(), 0);
    EXPECT_EQ(fuenf.Textzeile, QStringList({QStringLiteral("MELDEGELD: 1"), QStringLiteral("PFLICHTZEIT: x"), QStringLiteral("b")}));
    EXPECT_TRUE(fuenf.ohneDateiende());
    KennwortLeser vier(zeilen, 4);
    for (int i = 0; i < 3; ++i) vier.LiesBisKennwort();
    EXPECT_EQ(vier.LiesBisKennwort(), 10);

    const struct {
        const char* jahr;
        const char* ergebnis;
    } jahre[] = {{"98", "1998"}, {"24", "2024"}, {"05", "2005"}, {"7", "0007"}, {"12005", "2005"}};
    for (const auto& j : jahre)
        EXPECT_EQ(klassischerJahrgang(QString::fromLatin1(j.jahr), QStringLiteral("2024")), QString::fromLatin1(j.ergebnis)) << j.jahr;

    const struct {
        const char* feld;
        bool freiwasser;
        bool gelesen;
        const char* zeit;
        bool meldung;
    } zeiten[] = {
        {"1:05,3", false, true, " 1:05,30", false},     {"05:32,10", false, true, " 5:32,10", false},
        {":59,12", false, true, " 0:59,12", false},     {"59,12", false, false, "", true},
        {"1:75,00", false, true, " 0:00,00", true},     {"", false, true, " 0:00,00", false},
        {"1h05:32,1", true, true, " 1h05:32,10", false}, {"1h05:32", true, true, " 1h05:32,00", false},
        {"1h5:32,1", true, false, "", true},
    };
    for (const auto& t : zeiten) {
        const KlassischeZeit z = klassischeMeldezeit(QString::fromLatin1(t.feld), t.freiwasser);
        EXPECT_EQ(z.gelesen, t.gelesen) << t.feld;
        if (t.gelesen) {
            EXPECT_EQ(z.zeit, QString::fromLatin1(t.zeit)) << t.feld;
        }
        EXPECT_EQ(!z.fehler.isEmpty(), t.meldung) << t.feld;
    }
}

TEST(DsvImport, DialogTakesDsvFilesAndRefusesOtherTypes) {
    Antworten antworten;
    ZielMeet z;
    TMeldungenImportieren dlg(z.meet());
    dlg.Variante = 'M';
    dlg.Scalieren();
    ASSERT_TRUE(dlg.waehleDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7"))));
    EXPECT_EQ(dlg.AnzeigeVerein->text(), QStringLiteral("SV Möwe"));
    EXPECT_EQ(dlg.AnzeigeOrt->text(), QStringLiteral("in Teststadt"));
    EXPECT_TRUE(dlg.SchalterOK->isEnabled());
    EXPECT_FALSE(dlg.CheckNurStaffelteilnehmer->isEnabled());
    dlg.CheckPlatzhalter->click();
    EXPECT_TRUE(dlg.CheckNurStaffelteilnehmer->isEnabled());
    // The legs option belongs to DSV 6/7 lists only.
    dlg.CheckNurStaffelteilnehmer->setChecked(true);
    ASSERT_TRUE(dlg.waehleDatei(testdatei(QStringLiteral("klassisch_dos850.dsv"))));
    EXPECT_FALSE(dlg.CheckNurStaffelteilnehmer->isEnabled());
    EXPECT_FALSE(dlg.CheckNurStaffelteilnehmer->isChecked());

    EXPECT_FALSE(dlg.waehleDatei(QStringLiteral("/tmp/liste.xyz")));
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Der Dateityp \".XYZ\"\n\nwird nicht unterstützt !")), 1);
    EXPECT_FALSE(dlg.SchalterOK->isEnabled());

    TMeldungenImportieren ergebnisse(z.meet());
    ergebnisse.Variante = 'E';
    ergebnisse.Scalieren();
    EXPECT_FALSE(ergebnisse.waehleDatei(testdatei(QStringLiteral("klassisch_dos850.dsv"))));
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Der Dateityp \".DSV\"")), 1);
}

// The legs of a relay entered without members (StaffelAbNr 0) are appended when an
// entry list names its swimmers: the leg is filled, never dropped, and no other
// team's legs are touched.
TEST(DsvImport, RelayWithoutLegsGetsItsLegsFromTheEntryList) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("Staffelbezeichnung"), mrJa}, {QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    const auto voll = ladeDsvDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), 'M', f);
    ASSERT_TRUE(voll.has_value());
    ASSERT_FALSE(importiere(z, f, *voll).abgebrochen);
    z.b.changeEntry(3, 1, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    z.meet().AssignEventFiles(3);
    const auto beineVorher = z.meet().staffelDatei().readAll();

    ASSERT_TRUE(importiereMeldeliste7(z, f, "PNMELDUNG:Berg, Anna;123456;101;W;2010;;;GER;;;\r\nSTMELDUNG:1;501;JG;2004;2007;;\r\n"
                                            "STAFFELPERSON:501;3;101;2;\r\n"));

    const auto m3 = z.meldungen(3);
    ASSERT_GE(m3.size(), 3u);
    const auto beine = z.meet().staffelDatei().readAll();
    ASSERT_EQ(beine.size(), beineVorher.size() + 4);  // four new legs, at the end
    EXPECT_EQ(int(m3[1].StaffelAbNr), int(beineVorher.size()));
    EXPECT_EQ(int(beine[m3[1].StaffelAbNr + 1].Name), z.person(QStringLiteral("Anna")));
    // The other relay's legs and the template stay as they were.
    for (size_t i = 0; i < beineVorher.size(); ++i) EXPECT_EQ(recordBytes(beine[i]), recordBytes(beineVorher[i])) << i;
}

// A coach ID is looked up as the TRAINER lines gave it, whatever its form; one that
// no TRAINER line gave is named in the error list, never passed over in silence.
TEST(DsvImport, ACoachIdOfAnyFormIsLookedUpAndOneNotGivenIsNamed) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    ASSERT_TRUE(importiereMeldeliste7(z, f, "TRAINER:T7;Kranich, Karl;\r\n"
                                            "PNMELDUNG:Berg, Anna;123456;101;W;2010;;T7;GER;;;\r\n"
                                            "PNMELDUNG:Dorn, Emil;234567;102;M;2009;;X9;GER;;;\r\n"
                                            "PNMELDUNG:Feld, Ida;345678;103;W;2011;;;GER;;;\r\n"));
    const auto trainer = z.meet().trainerDatei().readAll();
    ASSERT_EQ(trainer.size(), 2u);
    EXPECT_EQ(int(z.meet().namen2Datei().read(z.person(QStringLiteral("Anna"))).TrainerNr), 1);
    EXPECT_EQ(int(z.meet().namen2Datei().read(z.person(QStringLiteral("Emil"))).TrainerNr), 0);
    EXPECT_EQ(z.fehlerliste.count(QStringLiteral("Trainer-ID")), 1);
    EXPECT_TRUE(z.fehlerliste.contains(QStringLiteral(";X9;"))) << z.fehlerliste.toStdString();
}

// A judge's group the format does not know (or none) makes a new AUS judge as before,
// and the error list names it; the three known groups, in any letter case, are no note.
TEST(DsvImport, AJudgesGroupTheFormatDoesNotKnowIsNamed) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    TestFrager f;
    ASSERT_TRUE(importiereMeldeliste7(z, f, "KARIMELDUNG:1;Reiher, Rita;wkr;\r\nKARIMELDUNG:2;Specht, Sven;AUS;\r\n"
                                            "KARIMELDUNG:3;Meise, Mia;Sch;\r\nKARIMELDUNG:4;Star, Stefan;SR;\r\n"
                                            "KARIMELDUNG:5;Amsel, Anke;;\r\n"));
    QMap<QString, int> gruppe;
    for (const Kampfrichtersatz& k : z.meet().kariDatei().readAll()) gruppe[TrimBlanks(k.Name.text())] = k.Gruppe;
    EXPECT_EQ(gruppe.value(QStringLiteral("Rita Reiher")), 1);
    EXPECT_EQ(gruppe.value(QStringLiteral("Sven Specht")), 2);
    EXPECT_EQ(gruppe.value(QStringLiteral("Mia Meise")), 3);
    EXPECT_EQ(gruppe.value(QStringLiteral("Stefan Star")), 2);
    EXPECT_EQ(gruppe.value(QStringLiteral("Anke Amsel")), 2);
    EXPECT_EQ(z.fehlerliste.count(QStringLiteral("Kampfrichter-Gruppe")), 2) << z.fehlerliste.toStdString();
    EXPECT_TRUE(z.fehlerliste.contains(QStringLiteral(">SR<"))) << z.fehlerliste.toStdString();
    EXPECT_TRUE(z.fehlerliste.contains(QStringLiteral("KARIMELDUNG:5;Amsel, Anke;;"))) << z.fehlerliste.toStdString();
}

// An entry fee of a kind the event list reader does not know is named in the error
// list; the fees of the known kinds are taken.
TEST(DsvImport, EventListFeeOfAnUnknownKindIsNamed) {
    Antworten antworten;
    MeetBuilder b;
    Meet& m = b.meet();
    Meetsperre sperre(m);
    ASSERT_TRUE(sperre.nimm(true));
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(dsvText("FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;08:00;08:30;09:00;;\r\n"
                                       "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n"
                                       "MELDEGELD:Meldegeldpauschale;20,00;;\r\nMELDEGELD:Mannschaftsmeldegeld;50,00;;\r\n"
                                       "MELDEGELD:Wkmeldegeld;4,50;1;\r\nDATEIENDE\r\n"));
    TestFrager f;
    DsvKontext k;
    DsvImport imp(m, f, d, k, 'W', {});
    imp.LiesDSVAbschnitte();
    imp.LiesDSVWettkaempfe();
    imp.LiesDSVMeldegelder();
    EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(0)), 20.0);
    EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(1)), 4.5);
    QFile liste(fehlerlistenPfad(m));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    const QString text = fromCp1252(liste.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Die Meldegeld-Art >Mannschaftsmeldegeld< ist unbekannt"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Meldegeld-Art")), 1);
}

// A qualifying time of the event list that cannot be read, or is longer than a pool
// meet stores, is named with its line and not taken; never a time of 0:00 in the
// qualifying-time file.
TEST(DsvImport, EventListQualifyingTimeThatCannotBeReadIsNamedNotZero) {
    Antworten antworten;
    MeetBuilder b;
    Meet& m = b.meet();
    Meetsperre sperre(m);
    ASSERT_TRUE(sperre.nimm(true));
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(dsvText("FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;08:00;08:30;09:00;;\r\n"
                                       "WETTKAMPF:1;E;1;;1500;F;GL;W;SW;;;\r\n"
                                       "PFLICHTZEIT:1;E;JG;2000;2005;00:20:00,00;;\r\n"
                                       "PFLICHTZEIT:1;E;JG;2006;2007;20:00,00;;\r\n"
                                       "PFLICHTZEIT:1;E;JG;2008;2009;02:10:00,00;;\r\nDATEIENDE\r\n"));
    TestFrager f;
    DsvKontext k;
    DsvImport imp(m, f, d, k, 'W', {});
    imp.LiesDSVAbschnitte();
    imp.LiesDSVWettkaempfe();
    imp.LiesDSVPflichtzeiten();
    QFile zeiten(m.path(QStringLiteral("Pflichtzeiten/Datei_1.csv")));
    ASSERT_TRUE(zeiten.open(QIODevice::ReadOnly));
    const QString inhalt = fromCp1252(zeiten.readAll());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("1;X;2000;2005;20:00,00;;"))) << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains(QStringLiteral("2006"))) << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains(QStringLiteral("2008"))) << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains(QStringLiteral(" 0:00,00"))) << inhalt.toStdString();
    QFile liste(fehlerlistenPfad(m));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    const QString text = fromCp1252(liste.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Pflichtzeit-Fehler :     20:00,00\nPFLICHTZEIT:1;E;JG;2006;2007;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pflichtzeit zu lang :     02:10:00,00\nPFLICHTZEIT:1;E;JG;2008;2009;"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Diese Pflichtzeit wird nicht übernommen.")), 2);
}

// A scoring category another workstation adds while an event list is read (here while
// a note is on screen) keeps its record: the next new category of the list is looked
// for and appended under the record lock, never written over it from a count taken before.
TEST(DsvImport, EventListCategoriesNeverOverwriteOneAddedMeanwhile) {
    MeetBuilder b;
    Wertungskonservensatz fremd{};
    fremd.Gruppentitel.set(QStringLiteral("Fremde Gruppe"));
    fremd.alt.set(QStringLiteral("1990"));
    fremd.jung.set(QStringLiteral("1991"));
    class Zwischendurch : public Antworten {
    public:
        std::function<void()> schritt;
        int zeige(const Meldung& m) override {
            if (schritt) std::exchange(schritt, nullptr)();
            return Antworten::zeige(m);
        }
    } antworten;
    qint64 fremdNr = -1;
    antworten.schritt = [&] { fremdNr = b.meet().wertungDatei().append(fremd); };
    const QByteArray text = "FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;08:00;08:30;09:00;;\r\n"
                            "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n"
                            "WERTUNG:1;E;1010000;JG;2007;2008;;A;\r\nWERTUNG:9;E;9010000;JG;2000;2001;;B;\r\n"
                            "WERTUNG:1;E;1020000;JG;2005;2006;;C;\r\nDATEIENDE\r\n";
    liesWettkampfliste(b.meet(), text, true);
    ASSERT_GT(fremdNr, 0);
    const auto konserven = b.meet().wertungDatei().readAll();
    EXPECT_EQ(recordBytes(konserven[size_t(fremdNr)]), recordBytes(fremd));
    const WkTitelSatz wk = b.meet().wkTitelDatei().read(1);
    QStringList jahre;
    for (int s = 1; s <= 2; ++s) {
        const int nr = wk.wertung(s).KonservenNr;
        ASSERT_GE(nr, 0);
        ASSERT_LT(size_t(nr), konserven.size());
        jahre << konserven[size_t(nr)].alt.text() + u'-' + konserven[size_t(nr)].jung.text();
    }
    EXPECT_EQ(jahre, (QStringList{QStringLiteral("2007-2008"), QStringLiteral("2005-2006")}));
}

// An event list names no years of an event: a template record 0 without year limits
// (as older meets hold it) gives events open to all years, one with limits keeps them.
TEST(DsvImport, EventListEventsOfATemplateWithoutYearLimitsAreOpen) {
    const QByteArray text = "FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;08:00;08:30;09:00;;\r\n"
                            "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\nDATEIENDE\r\n";
    const std::pair<const char*, const char*> faelle[][2] = {
        {{"", ""}, {"u.ä.", "u.j."}},
        {{"    ", "u.j."}, {"u.ä.", "u.j."}},
        {{"2000", "2005"}, {"2000", "2005"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall[0].first);
        Antworten antworten;
        MeetBuilder b;
        b.changeEvent(0, [&](WkTitelSatz& w) {
            w.AeltesterJg.set(QString::fromUtf8(fall[0].first));
            w.JuengsterJg.set(QString::fromUtf8(fall[0].second));
        });
        liesWettkampfliste(b.meet(), text, false);
        const auto wks = b.meet().wkTitelDatei().readAll();
        ASSERT_EQ(wks.size(), 2u);
        EXPECT_EQ(wks[1].AeltesterJg.text(), QString::fromUtf8(fall[1].first));
        EXPECT_EQ(wks[1].JuengsterJg.text(), QString::fromUtf8(fall[1].second));
    }
}

// A handicap class another workstation names while an entry list is read (here while
// a note is on screen) keeps its slot: the list's next new class takes a slot still free.
TEST(DsvImport, HandicapClassNamedMeanwhileKeepsItsSlot) {
    class Zwischendurch : public Antworten {
    public:
        std::function<void()> schritt;
        int zeige(const Meldung& m) override {
            if (schritt && m.text.contains(QStringLiteral("HANDICAP:888"))) std::exchange(schritt, nullptr)();
            return Antworten::zeige(m);
        }
    } antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    int fremd = -1;
    antworten.schritt = [&] {
        const auto klassen = LiesHandicapKlassen(z.meet());
        for (int i = 1; i < klassen.size() && fremd < 0; ++i)
            if (TrimBlanks(klassen[i]) == u"???") fremd = i;
        Klassensatz k;
        k.setPadded(QStringLiteral("X1"));
        z.meet().schadenDatei().write(fremd, k);
    };
    TestFrager f;
    ASSERT_TRUE(importiereMeldeliste7(z, f, "PNMELDUNG:Berg, Anna;123456;101;W;2010;;;GER;;;\r\nPNMELDUNG:Dorn, Emil;234567;102;M;2009;;;GER;;;\r\n"
                                            "HANDICAP:101;;;Z8;;;;\r\nHANDICAP:888;;;S9;;;;\r\nHANDICAP:102;;;Z7;;;;\r\n"));
    ASSERT_GT(fremd, 0);
    const QStringList klassen = LiesHandicapKlassen(z.meet());
    EXPECT_EQ(TrimBlanks(klassen[fremd]), QStringLiteral("X1"));
    const int emil = z.person(QStringLiteral("Emil"));
    const int klasse = z.meet().namenDatei().read(emil).Handicap[1];
    EXPECT_NE(klasse, fremd);
    EXPECT_EQ(TrimBlanks(klassen[klasse]), QStringLiteral("Z7"));
}

// A club's DSV 7 list sent as a ZIP archive arrives exactly as the plain file does,
// and it is the archive that goes to "erledigt".
TEST(DsvImport, ZippedEntryListArrivesLikeThePlainFile) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("Staffelbezeichnung"), mrJa}, {QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet plain, gepackt;
    TestFrager f;
    const auto d = ladeDsvDatei(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), 'M', f);
    ASSERT_TRUE(d.has_value());
    importiere(plain, f, *d);

    const QString importOrdner = gepackt.b.meetFolder() + QStringLiteral("Import/");
    QDir().mkpath(importOrdner);
    const QString liesmich = importOrdner + QStringLiteral("liesmich.txt");
    QFile t(liesmich);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("Bitte melden Sie sich rechtzeitig.");
    t.close();
    const QString archiv = importOrdner + QStringLiteral("Moewe.ZIP");
    ASSERT_TRUE(zip::packeDateien({testdatei(QStringLiteral("vereinsmeldeliste.dsv7")), liesmich}, archiv));

    TMeldungenImportieren dlg(gepackt.meet());
    dlg.Variante = 'M';
    dlg.Scalieren();
    ASSERT_TRUE(dlg.waehleDatei(archiv));
    EXPECT_EQ(dlg.AnzeigeVerein->text(), QStringLiteral("SV Möwe"));
    EXPECT_TRUE(dlg.SchalterOK->isEnabled());

    const MeldeArchivWahl w = entpackeMeldeDatei(archiv, f);
    const auto aus = ladeDsvDatei(w.datei, 'M', f);
    ASSERT_TRUE(aus.has_value());
    f.vereinNr = gepackt.verein;
    ImportAuftrag a;
    a.variante = 'M';
    a.datei = archiv;
    a.verein = aus->verein;
    a.erledigtVerschieben = true;
    a.dsv = &*aus;
    EXPECT_FALSE(fuehreImportAus(gepackt.meet(), f, a).abgebrochen);
    for (int wk = 1; wk <= 3; ++wk) {
        const auto m1 = plain.meldungen(wk), m2 = gepackt.meldungen(wk);
        ASSERT_EQ(m1.size(), m2.size()) << wk;
        for (size_t i = 0; i < m1.size(); ++i) EXPECT_EQ(m1[i].Name, m2[i].Name) << wk;
    }
    EXPECT_GT(gepackt.meldungen(1).size(), 1u);
    EXPECT_TRUE(QFile::exists(importOrdner + QStringLiteral("erledigt/Moewe.ZIP")));
    EXPECT_FALSE(QFile::exists(archiv));

    // Outside the entries import packed files must be unpacked first.
    TMeldungenImportieren ergebnisse(gepackt.meet());
    ergebnisse.Variante = 'E';
    ergebnisse.Scalieren();
    EXPECT_FALSE(ergebnisse.waehleDatei(importOrdner + QStringLiteral("ergebnis.lxf")));
    EXPECT_EQ(antworten.anzahl(QStringLiteral("Gepackte Lenex-Dateien müssen erst entpackt werden.")), 1);
}

TEST(DsvImport, EventComparisonTakesEachPartFromItsOwnField) {
    Antworten antworten;
    ZielMeet z;
    TestFrager f;
    f.titelJa = true;
    QFile quelle(testdatei(QStringLiteral("vereinsmeldeliste.dsv7")));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    QByteArray b = quelle.readAll();
    // A 1500 m event whose gender field is left empty, and one with kind "X".
    ASSERT_TRUE(b.contains("WETTKAMPF:1;E;1;;100;F;GL;W;;;"));
    b.replace("WETTKAMPF:1;E;1;;100;F;GL;W;;;", "WETTKAMPF:1;E;1;;1500;F;GL;;;;");
    b.replace("WETTKAMPF:3;E;1;4;50;F;GL;X;;;", "WETTKAMPF:3;E;1;4;50;F;X;X;;;");
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("liste.dsv7"));
    QFile ziel(pfad);
    ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
    ziel.write(b);
    ziel.close();
    const auto d = ladeDsvDatei(pfad, 'M', f);
    ASSERT_TRUE(d.has_value());
    DsvKontext k;
    DsvImport imp(z.meet(), f, *d, k, 'M', {});
    imp.LiesDSVAbschnitte();
    imp.PruefeDSVWettkaempfe();
    ASSERT_EQ(f.abweichungen.size(), 2);
    EXPECT_EQ(f.abweichungen[0].datei.titel, QStringLiteral(" 1500 m Freistil   [ GL ]"));
    EXPECT_EQ(f.abweichungen[0].datei.geschlecht, QStringLiteral(" !!! falsche Angabe !!!"));
    EXPECT_EQ(f.abweichungen[1].datei.titel, QStringLiteral(" 4x50 m Freistil   [ X  ]"));
    EXPECT_EQ(f.abweichungen[1].datei.geschlecht, QStringLiteral(" mixed"));
    QFile::remove(fehlerlistenPfad(z.meet()));
}

namespace {

// A copy of fixture `name` in `ordner` with `zeilen` inserted before the first line
// starting with `vor` (the fixtures' own encoding is kept: the lines are ASCII).
QString fixtureMit(const QTemporaryDir& ordner, const QString& name, const QByteArray& vor, const QByteArray& zeilen) {
    QFile quelle(testdatei(name));
    EXPECT_TRUE(quelle.open(QIODevice::ReadOnly));
    QByteArray text = quelle.readAll();
    const qsizetype pos = text.indexOf("\n" + vor);
    EXPECT_GT(pos, 0);
    text.insert(pos + 1, zeilen);
    const QString pfad = ordner.filePath(name);
    QFile ziel(pfad);
    EXPECT_TRUE(ziel.open(QIODevice::WriteOnly));
    ziel.write(text);
    return pfad;
}

} // namespace

// Both entry imports find or append their judges under the lock of Kari.DAT: judges
// another workstation adds meanwhile all stay.
TEST(DsvImport, JudgesOfAnImportAndOfAnotherWorkstationAllStay) {
    struct Fall {
        const char* datei;
        const char* vor;
        const char* zeile;     // %1: a running number
        const char* gespeichert;  // the name as stored
    } faelle[] = {
        {"vereinsmeldeliste.dsv7", "KARIMELDUNG:1;", "KARIMELDUNG:%1;Import%1, Rolf;wkr;\r\n", "Rolf Import%1"},
        {"klassisch_dos850.dsv", "KARIMELDUNG: Reiher", "KARIMELDUNG: Import%1, Rolf; 1; ABSCHNITTE: 1;\r\n", "Import%1, Rolf"},
    };
    constexpr int kJe = 150;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        Antworten antworten;
        antworten.regeln = {{QStringLiteral("Staffelbezeichnung"), mrJa}, {QStringLiteral("WB-konforme"), mrJa}};
        ZielMeet z;
        z.meet().kariDatei().createWith(Kampfrichtersatz{});
        QTemporaryDir ordner;
        QByteArray zeilen;
        for (int i = 0; i < kJe; ++i) zeilen += QString::fromLatin1(fall.zeile).arg(100 + i).toLatin1();
        TestFrager f;
        const auto d = ladeDsvDatei(fixtureMit(ordner, QString::fromLatin1(fall.datei), fall.vor, zeilen), 'M', f);
        ASSERT_TRUE(d.has_value());
        // The other workstation adds judges until the import is through.
        const QString fertig = ordner.filePath(QStringLiteral("fertig"));
        const auto codes = test::inKindprozessen(2, [&](int station) {
            if (station == 0) {
                const bool ok = !importiere(z, f, *d).abgebrochen;
                QFile(fertig).open(QIODevice::WriteOnly);
                return ok ? 0 : 1;
            }
            for (int i = 0; !QFile::exists(fertig) && i < 3000; ++i) {
                Kampfrichtersatz k{};
                k.Name.set(QStringLiteral("Nebenbei%1, Nora").arg(i));
                z.meet().kariDatei().append(k);
            }
            return 0;
        });
        EXPECT_EQ(codes, (std::vector<int>{0, 0}));
        QMap<QString, int> wieOft;
        int nebenbei = 0;
        for (const Kampfrichtersatz& k : z.meet().kariDatei().readAll()) {
            ++wieOft[k.Name.text()];
            if (k.Name.text().startsWith(QStringLiteral("Nebenbei"))) ++nebenbei;
        }
        for (int i = 0; i < nebenbei; ++i) EXPECT_EQ(wieOft.value(QStringLiteral("Nebenbei%1, Nora").arg(i)), 1) << i;
        for (int i = 0; i < kJe; ++i) {
            EXPECT_EQ(wieOft.value(QString::fromLatin1(fall.gespeichert).arg(100 + i)), 1) << i;
        }
    }
}

// The classic judges' licence group is kept in one byte: "300" would become 44. Such a
// line is refused and named; the other judges arrive.
TEST(DsvImport, ClassicJudgeWithALicenceGroupBeyondOneByteIsRefused) {
    Antworten antworten;
    antworten.regeln = {{QStringLiteral("WB-konforme"), mrJa}};
    ZielMeet z;
    QTemporaryDir ordner;
    TestFrager f;
    const auto d = ladeDsvDatei(fixtureMit(ordner, QStringLiteral("klassisch_dos850.dsv"), "KARIMELDUNG: Reiher",
                                           "KARIMELDUNG: Gross, Gerd; 300; ABSCHNITTE: 1;\r\n"),
                                'M', f);
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(importiere(z, f, *d).abgebrochen);
    EXPECT_EQ(antworten.anzahl(QStringLiteral("ist die Lizenz-Gruppe >300< ungültig (0 bis 255).\n\n"
                                              "Zeile: KARIMELDUNG: Gross, Gerd")),
              1)
        << antworten.gezeigt.join(u'|').toStdString();
    QStringList namen;
    for (const Kampfrichtersatz& k : z.meet().kariDatei().readAll()) namen << k.Name.text();
    EXPECT_FALSE(namen.contains(QStringLiteral("Gross, Gerd")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Reiher, Rita")));
}

// A placeholder entry is taken over only where it still holds the placeholder: one
// another station took between finding and writing keeps that station's swimmer and
// the next placeholder is taken; one whose time another station changed meanwhile is
// refused; a fee waiver given meanwhile stays beside the takeover.
TEST(DsvImport, PlaceholderTakenOnlyWhereItIsStillFree) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&, int fremd)> andererPlatz;
        int ergebnis; // 1: first placeholder, 2: second, -1: refused
    };
    const std::vector<Fall> faelle = {
        {"taken by another swimmer", [](Meldesatz& x, int fremd) { x.Name = uint16_t(fremd); }, 2},
        {"entry time changed", [](Meldesatz& x, int) { x.Meldezeit.set(QStringLiteral(" 1:11,11")); }, -1},
        {"fee waived", [](Meldesatz& x, int) { x.keinMeldegeld = true; }, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MeetBuilder b;
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = b.addEvent({.alpha = "1"});
        const int platzhalter = b.addSwimmer(club, QString(20, u'.'), QString(20, u'.'), QStringLiteral("...."), '.');
        const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int fremd = b.addSwimmer(club, QStringLiteral("Dorn"), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
        const int p1 = b.addEntry(wk, platzhalter);
        // A second placeholder entry (the builder takes one entry per person and event).
        const int p2 = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Ohne"), QString(), QStringLiteral("2010"), 'W'));
        b.changeEntry(wk, p2, [&](Meldesatz& x) { x.Name = uint16_t(platzhalter); });
        Meet& m = b.meet();
        m.AssignEventFiles(wk);
        const auto datei = m.meldungDatei();
        std::map<qint64, Meldesatz> erwartet;
        const qint64 k = uebernehmePlatzhalter(m, platzhalter, anna, QStringLiteral(" 1:05,00"), false, [&](qint64 nr) {
            if (!erwartet.empty()) return;
            Meldesatz x = datei.read(nr);
            fall.andererPlatz(x, fremd);
            datei.write(nr, x);
            erwartet[nr] = x;
        });
        ASSERT_EQ(erwartet.size(), 1u);
        ASSERT_EQ(erwartet.begin()->first, p1);
        const Meldesatz e1 = datei.read(p1), e2 = datei.read(p2);
        if (fall.ergebnis == -1) {
            EXPECT_EQ(k, -1);
            EXPECT_EQ(recordBytes(e1), recordBytes(erwartet[p1]));
            EXPECT_EQ(int(e2.Name), platzhalter);
            continue;
        }
        const Meldesatz& genommen = fall.ergebnis == 1 ? e1 : e2;
        EXPECT_EQ(k, fall.ergebnis == 1 ? p1 : p2);
        EXPECT_EQ(int(genommen.Name), anna);
        EXPECT_EQ(genommen.Meldezeit.text(), QStringLiteral(" 1:05,00"));
        if (fall.ergebnis == 1) {
            EXPECT_TRUE(e1.keinMeldegeld);
            EXPECT_EQ(int(e2.Name), platzhalter);
        } else {
            EXPECT_EQ(recordBytes(e1), recordBytes(erwartet[p1]));
        }
    }
    // No entry holds the placeholder (any more): nothing is taken.
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "1"});
    const int platzhalter = b.addSwimmer(club, QString(20, u'.'), QString(20, u'.'), QStringLiteral("...."), '.');
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    b.addEntry(wk, anna);
    b.meet().AssignEventFiles(wk);
    EXPECT_EQ(uebernehmePlatzhalter(b.meet(), platzhalter, anna, QStringLiteral(" 1:05,00"), false), 0);
}

// A relay entry read without legs gets its legs under the entry file's lock, only over
// the entry as it is then: a fee waiver another station gave meanwhile stays, legs it
// gave meanwhile are kept (none appended), and a place another team holds now is left.
TEST(DsvImport, RelayLegsGivenOnlyOverTheEntryAsItIsNow) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&, qint64 alteBeine, int fremd)> andererPlatz;
        bool neueBeine, genommen;
    };
    const std::vector<Fall> faelle = {
        {"fee waived", [](Meldesatz& x, qint64, int) { x.keinMeldegeld = true; }, true, true},
        {"legs given", [](Meldesatz& x, qint64 alt, int) { x.StaffelAbNr = uint16_t(alt); }, false, true},
        {"another team", [](Meldesatz& x, qint64, int fremd) { x.Name = uint16_t(fremd); }, false, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MeetBuilder b;
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = b.addEvent({.alpha = "1", .name = " 4x50 m Freistil", .staffelteilnehmer = 4});
        const int team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QString(), 'S');
        const int fremd = b.addSwimmer(club, QStringLiteral("SV Nord 2"), QString(), QString(), 'S');
        const int e = b.addEntry(wk, team);
        Meet& m = b.meet();
        m.AssignEventFiles(wk);
        const auto datei = m.meldungDatei();
        const qint64 alteBeine = datei.read(e).StaffelAbNr;
        ASSERT_GT(alteBeine, 0);
        b.changeEntry(wk, e, [](Meldesatz& x) { x.StaffelAbNr = 0; });
        m.AssignEventFiles(wk);
        const Meldesatz gelesen = datei.read(e);
        Meldesatz x = gelesen;
        fall.andererPlatz(x, alteBeine, fremd);
        datei.write(e, x);
        const qint64 beineVorher = m.staffelDatei().count();
        const std::optional<Meldesatz> r = gibStaffelBeine(m, e, gelesen, 4, team, false);
        const Meldesatz jetzt = datei.read(e);
        EXPECT_EQ(m.staffelDatei().count(), beineVorher + (fall.neueBeine ? 4 : 0));
        EXPECT_EQ(r.has_value(), fall.genommen);
        if (!fall.genommen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(x));
            continue;
        }
        EXPECT_EQ(recordBytes(*r), recordBytes(jetzt));
        EXPECT_EQ(qint64(jetzt.StaffelAbNr), fall.neueBeine ? beineVorher : alteBeine);
        EXPECT_EQ(bool(jetzt.keinMeldegeld), bool(x.keinMeldegeld));
    }
}
