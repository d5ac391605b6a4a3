#include "dsv7pruefer.h"
#include "dsvlistenwache.h"

#include "export/dsvergebnisklassisch.h"
#include "export/dsvergebnisliste.h"
#include "export/dsvschreiber.h"
#include "export/meldeversand.h"
#include "export/vereinsmeldelisteklassisch.h"
#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/dsvlauf.h"
#include "import/importlauf.h"
#include "import/dsvmeldeimport.h"
#include "import/fehlerliste.h"
#include "import/handicapzuordnung.h"

#include "codepages.h"
#include "dsvkopf.h"
#include "eintraege.h"
#include "meetbuilder.h"
#include "paths.h"
#include "personen.h"
#include "scriptedmessages.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using dsvpruefer::zeilenMit;

std::string fehlerText(const QStringList& l) { return l.join(u'\n').toStdString(); }

// A meet with every kind of record the lists carry.
struct QuellMeet {
    MeetBuilder b;
    int verein = 0, anna = 0, emil = 0, st1 = 0, st2 = 0, stKomma = 0, stJugend = 0, rita = 0;
    QuellMeet() {
        b.title(QStringLiteral("Pokal der Möwen"), QStringLiteral("Köln"));
        auto& t = b.meet().puffer().titel;
        t.Bahnlaenge = 25;
        t.Zeitnahme = 1;
        t.IBAN = QStringLiteral("DE00 1234");
        t.BIC = QStringLiteral("GENODEF1");
        b.meet().titelDatei().write(0, t);
        Abschnittsatz a{};
        a.Nummer = 1;
        a.Datum = QStringLiteral("12.05.2024");
        a.Beginn = QStringLiteral("09:00");
        b.meet().abschnittDatei().write(1, a);
        a.Nummer = 2;
        a.Beginn = QStringLiteral("15:00");
        a.NachEnde = true;
        b.meet().abschnittDatei().write(2, a);

        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        Vereinssatz v = b.meet().vereineDatei().read(verein);
        v.Langname = QStringLiteral("SV Möwe Neustadt");
        v.Kennzahl = QStringLiteral("12");
        v.Verband = QStringLiteral("DSV - Niedersachsen [09]");
        v.Partner = QStringLiteral("Karla Kranich");
        v.Land = QStringLiteral("Deutschland   ( GER )");
        v.eMail = QStringLiteral("karla@example.org");
        b.meet().vereineDatei().write(verein, v);

        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .name = " 50 m Brust", .geschlecht = 'M'});
        b.addEvent({.alpha = "3", .name = " 4x100 m Lagen", .geschlecht = 'X', .staffelteilnehmer = 4});
        b.addEvent({.alpha = "7a", .name = " 200 m Freistil", .geschlecht = 'W', .vorlaufVonWk = 5});
        b.addEvent({.alpha = "8", .name = " 200 m Freistil", .geschlecht = 'W', .abschnitt = 2});
        auto wks = b.meet().wkTitelDatei();
        WkTitelSatz w2 = wks.read(2);
        w2.Schwimmstil_DSV = 1;
        wks.write(2, w2);
        WkTitelSatz w3 = wks.read(3);
        w3.Schwimmstil_DSV = 4;
        w3.wertung(2).KonservenNr = 1;
        wks.write(3, w3);
        // "Jugend A" in an individual event with a qualifying time whose years
        // 2008 to 2010 are exempt.
        WkTitelSatz w1 = wks.read(1);
        w1.wertung(2).KonservenNr = 1;
        w1.wertung(2).ENMZeit = QStringLiteral(" 1:30,00");
        w1.wertung(2).ENMBegrenzung = true;
        w1.wertung(2).ENMAlt = QStringLiteral("2008");
        w1.wertung(2).ENMJung = QStringLiteral("2010");
        wks.write(1, w1);
        Wertungskonservensatz k = b.meet().wertungDatei().read(0);
        k.Gruppentitel = QStringLiteral("Jugend A");
        k.alt = QStringLiteral("2006");
        k.jung = QStringLiteral("2007");
        k.ENM = true;
        k.Serientitel = false;
        b.meet().wertungDatei().write(1, k);
        b.meet().optionen().negativeENMGrenze = 'J';
        b.meet().optionen().HandicapZuordnungen = handicapZuordnungText({1, 2, 3});
        b.meet().optDatei().write(0, b.meet().optionen());
        b.meet().meldGeldDatei().write(1, Real48(12.5));

        PrepareExtraNameFiles(b.meet());
        Trainersatz trainer;
        trainer = QStringLiteral("Martin Meise");
        b.meet().trainerDatei().write(1, trainer);
        anna = b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        emil = b.addSwimmer(verein, QStringLiteral("Dorn"), QStringLiteral("Emil"), QStringLiteral("2009"), 'M');
        Namen2Satz n2 = b.meet().namen2Datei().read(anna);
        n2.TrainerNr = 1;
        n2.Nationen = QStringLiteral("GER;;;");
        n2.WkPassDBS = QStringLiteral("DBS1");
        b.meet().namen2Datei().write(anna, n2);
        const QStringList klassen = LiesHandicapKlassen(b.meet());
        Namensatz na = b.meet().namenDatei().read(anna);
        na.WkPass = QStringLiteral("123456");
        for (int i = 1; i < klassen.size(); ++i)
            if (TrimBlanks(klassen[i]) == u"S5") na.Handicap[1] = uint8_t(i);
        b.meet().namenDatei().write(anna, na);
        st1 = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
        st2 = b.addSwimmer(verein, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
        stKomma = b.addSwimmer(verein, QStringLiteral("Staffel, gemischt"), QString(), QString(), 'S');
        stJugend = b.addSwimmer(verein, QStringLiteral("SV Möwe Jugend C (3)"), QString(), QString(), 'S');

        b.addEntry(1, anna, QStringLiteral(" 1:05,34"));
        b.addEntry(2, emil, QStringLiteral(" 0:35,10"));
        const int s = b.addEntry(3, st1, QStringLiteral(" 4:10,00"));
        b.relayMember(3, s, 1, anna);
        b.relayMember(3, s, 2, emil);
        b.addEntry(3, stKomma, QStringLiteral(" 4:20,00"));

        Kampfrichtersatz kr{};
        kr.Name = QStringLiteral("Rita Reiher");
        kr.Verein = int16_t(verein);
        kr.Gruppe = 1;
        kr.Abschnitt[1] = true;
        kr.Abschnitt[3] = true;
        auto karis = b.meet().kariDatei();
        rita = int(karis.exists() ? karis.count() : 1);
        if (!karis.exists()) karis.write(0, Kampfrichtersatz{});
        karis.write(rita, kr);
        QDir().mkpath(b.meet().path(QStringLiteral("Export")));
        // The clubs' entry program's club file, as the export dialog leaves it.
        RecordFile<TransferVereinssatz>(joinPath(b.dataFolder(), QStringLiteral("M_Verein_2.dat"))).createWith(TransferVereinssatz{});
    }
    Meet& meet() { return b.meet(); }
};

// The dialog's answers; the venue and host the list requires are filled into the
// meet where it lacks them.
DsvDefinitionslisteAngaben definitionsAngaben(Meet& meet) {
    VeranstaltungTitSatz& t = meet.puffer().titel;
    auto fuelle = [](auto& feld, const char* wert) {
        if (feld.text().trimmed().isEmpty()) feld = QString::fromUtf8(wert);
    };
    fuelle(t.BadName, "Stadtbad");
    fuelle(t.BadOrt, "Köln");
    fuelle(t.BadLand, "Deutschland   ( GER )");
    fuelle(t.Veranstalter, "Schwimmverband");
    fuelle(t.Ausrichter, "SV Gastgeber");
    fuelle(t.AusrName, "Hans Host");
    if (meet.optionen().AusreMail.text().trimmed().isEmpty()) {
        meet.optionen().AusreMail = QStringLiteral("host@example.org");
        meet.optDatei().write(0, meet.optionen());
    }
    DsvDefinitionslisteAngaben a;
    a.eMail = QStringLiteral("meldung@example.org");
    a.ordner = meet.path(QStringLiteral("Export"));
    a.Verein = QStringLiteral("SV Möwe");
    a.Partner = QStringLiteral("Karla Kranich");
    a.Ort = QStringLiteral("Köln");
    a.Land = QStringLiteral("Deutschland   ( GER )");
    a.Telefon = QStringLiteral("???0123");
    a.Ausschreibung = QStringLiteral("???");
    a.Meldeschluss = QStringLiteral("01.05.2024");
    a.MeldeUhrzeit = QStringLiteral("18:00");
    a.wettkaempfe = {1, 2, 3, 4, 5};
    return a;
}

} // namespace

TEST(DsvSchreiber, VersionTextAndHeaderLines) {
    EXPECT_EQ(FormatVersionText(51002), QStringLiteral("5.10.02 "));
    EXPECT_EQ(FormatVersionText(5605), QStringLiteral("5.6.05  "));
    for (int art : {1, 2, 3, 4, 8}) EXPECT_EQ(BuildDsvHeaderLine(art).size(), 66) << art;
    EXPECT_TRUE(BuildDsvHeaderLine(5).isEmpty());
}

// Every list a writer puts in place passes the watch of the test program; a list the
// checker refuses fails the test that wrote it, naming the file.
TEST(DsvListenwache, ChecksEveryListPutInPlaceAndReportsARefusedOne) {
    ScriptedMessages msgs;
    QuellMeet q;
    const int vorher = wellar::test::dsvListenGeprueft();
    ASSERT_TRUE(SchreibeWettkampfdefinitionsliste(q.meet(), 7, definitionsAngaben(q.meet())).geschrieben);
    EXPECT_EQ(wellar::test::dsvListenGeprueft(), vorher + 1);
    ASSERT_TRUE(dsvListenHaken());
    EXPECT_NONFATAL_FAILURE(dsvListenHaken()(QStringLiteral("/x/Kaputt-Wk.DSV7"),
                                             QByteArray("FORMAT:Wettkampfdefinitionsliste;7;\r\nWETTKAMPF:1;\r\n")),
                            "/x/Kaputt-Wk.DSV7");
    EXPECT_EQ(wellar::test::dsvListenGeprueft(), vorher + 2);
}

TEST(DsvSchreiber, DefinitionListIsAcceptedAndCarriesItsRecords) {
    ScriptedMessages msgs;
    QuellMeet q;
    for (int version : {7, 6}) {
        const DsvSchreibErgebnis e = SchreibeWettkampfdefinitionsliste(q.meet(), version, definitionsAngaben(q.meet()));
        ASSERT_TRUE(e.geschrieben);
        EXPECT_TRUE(e.pfad.endsWith(version == 7 ? QStringLiteral("/2024-05-12-Koeln-Wk.DSV7") : QStringLiteral("/2024-05-12-Koeln-Wk.DSV6")));
        const QByteArray b = lies(e.pfad);
        EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << fehlerText(dsvpruefer::pruefe(b));
        const QStringList wk = zeilenMit(b, QStringLiteral("WETTKAMPF:"));
        ASSERT_EQ(wk.size(), 5);
        EXPECT_EQ(wk[2], QStringLiteral("WETTKAMPF:3;E;1;4;100;L;GL;X;SW;;;"));
        // Heats "7a" (record 4) feed event 8, which names them by their number.
        EXPECT_EQ(wk[3], QStringLiteral("WETTKAMPF:804;V;1;;200;F;GL;W;SW;;;"));
        EXPECT_EQ(wk[4], QStringLiteral("WETTKAMPF:8;F;2;;200;F;GL;W;SW;804;V;"));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("ABSCHNITT:")),
                  QStringList({QStringLiteral("ABSCHNITT:1;12.05.2024;;;09:00;;"), QStringLiteral("ABSCHNITT:2;12.05.2024;;;15:00;J;")}));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("BANKVERBINDUNG:")), QStringList({QStringLiteral("BANKVERBINDUNG:;DE00 1234;GENODEF1;")}));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("MELDEGELD:")).value(0), QStringLiteral("MELDEGELD:Meldegeldpauschale;0,00;;"));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("MELDEGELD:")).value(1), QStringLiteral("MELDEGELD:Wkmeldegeld;12,50;1;"));
        // Youth codes only for relays.
        const QStringList wertung = zeilenMit(b, QStringLiteral("WERTUNG:"));
        EXPECT_TRUE(wertung.contains(QStringLiteral("WERTUNG:1;E;1020000;JG;2006;2007;;Jugend A;"))) << fehlerText(wertung);
        EXPECT_TRUE(wertung.contains(QStringLiteral("WERTUNG:3;E;3020000;AK;A;;;Jugend A;"))) << fehlerText(wertung);
        // Exempt years 2008 to 2010: two records around them.
        EXPECT_EQ(zeilenMit(b, QStringLiteral("PFLICHTZEIT:")),
                  QStringList({QStringLiteral("PFLICHTZEIT:1;E;JG;0;2007;00:01:30,00;;"),
                               QStringLiteral("PFLICHTZEIT:1;E;JG;2011;0;00:01:30,00;;")}));
    }
    const TransferVereinssatz t =
        RecordFile<TransferVereinssatz>(joinPath(q.b.dataFolder(), QStringLiteral("M_Verein_2.dat"))).read(0);
    EXPECT_EQ(t.Verein.text(), QStringLiteral("SV Möwe"));
    EXPECT_EQ(t.Telefon.text(), QStringLiteral("0123"));
    EXPECT_EQ(t.Fax.text(), QString());
}

TEST(DsvSchreiber, RefusedOverwriteKeepsTheOldList) {
    ScriptedMessages msgs;
    QuellMeet q;
    const DsvSchreibErgebnis e = SchreibeWettkampfdefinitionsliste(q.meet(), 7, definitionsAngaben(q.meet()));
    ASSERT_TRUE(e.geschrieben);
    const QByteArray alt = lies(e.pfad);
    msgs.answer(mrNein);
    q.meet().puffer().titel.Veranstaltungsname = QStringLiteral("Anders");
    EXPECT_FALSE(SchreibeWettkampfdefinitionsliste(q.meet(), 7, definitionsAngaben(q.meet())).geschrieben);
    EXPECT_EQ(lies(e.pfad), alt);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
}

// The host's address goes into M_Verein_2.dat over record 0 as the dialog showed it:
// a field another station saved meanwhile and the user left stays; where that station
// changed the field the user changed too, nothing is written, the user is told and
// the list is written all the same.
TEST(DsvSchreiber, DefinitionListKeepsTheAddressAnotherStationSavedMeanwhile) {
    ScriptedMessages msgs;
    QuellMeet q;
    RecordFile<TransferVereinssatz> transfer(joinPath(q.b.dataFolder(), QStringLiteral("M_Verein_2.dat")));
    DsvDefinitionslisteAngaben a = definitionsAngaben(q.meet());
    const DsvSchreibErgebnis erste = SchreibeWettkampfdefinitionsliste(q.meet(), 7, a);
    ASSERT_TRUE(erste.geschrieben);
    a.anschriftGelesen = transfer.read(0);  // the dialog opens on the stored address

    TransferVereinssatz anders = transfer.read(0);  // another station saves its street
    anders.Strasse = QStringLiteral("Kanalweg 3");
    transfer.write(0, anders);
    a.Verein = QStringLiteral("SV Möwe 1900");  // this user changes only the club
    QFile::remove(erste.pfad);
    ASSERT_TRUE(SchreibeWettkampfdefinitionsliste(q.meet(), 7, a).geschrieben);
    EXPECT_EQ(transfer.read(0).Strasse.text(), QStringLiteral("Kanalweg 3"));
    EXPECT_EQ(transfer.read(0).Verein.text(), QStringLiteral("SV Möwe 1900"));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Nicht gespeichert")));

    a.anschriftGelesen = transfer.read(0);
    anders = transfer.read(0);
    anders.Verein = QStringLiteral("SV Kranich");
    transfer.write(0, anders);
    a.Verein = QStringLiteral("SV Möwe 1901");
    QFile::remove(erste.pfad);
    ASSERT_TRUE(SchreibeWettkampfdefinitionsliste(q.meet(), 7, a).geschrieben);
    EXPECT_EQ(transfer.read(0).Verein.text(), QStringLiteral("SV Kranich"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert: die Meldeanschrift")));
}

TEST(DsvSchreiber, ClubEntryListIsAcceptedAndReadBackIntoAnotherMeet) {
    ScriptedMessages msgs;
    QuellMeet q;
    const auto namenVorher = lies(q.meet().diskPath(QStringLiteral("Namen.DAT")));
    QString geschrieben;
    for (int version : {6, 7}) {
        DsvMeldelisteAngaben a;
        a.ordner = q.meet().path(QStringLiteral("Export"));
        a.verein = q.verein;
        a.kampfrichter = {q.rita};
        const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(q.meet(), version, a);
        ASSERT_TRUE(e.geschrieben);
        EXPECT_TRUE(e.pfad.endsWith(QStringLiteral("/2024-05-12-Koeln-SVMoeweNeustadt-Me.DSVx")));
        const QByteArray b = lies(e.pfad);
        EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << fehlerText(dsvpruefer::pruefe(b));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("VEREIN:")), QStringList({QStringLiteral("VEREIN:SV Möwe Neustadt;0012;09;GER;")}));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("KARIABSCHNITT:")), QStringList({QStringLiteral("KARIABSCHNITT:1;1;;")}));
        EXPECT_EQ(zeilenMit(b, QStringLiteral("HANDICAP:")).size(), version == 7 ? 1 : 0);
        const QStringList st = zeilenMit(b, QStringLiteral("STMELDUNG:"));
        ASSERT_EQ(st.size(), 4);
        EXPECT_EQ(st[0], QStringLiteral("STMELDUNG:1;%1;JG;0;;;").arg(q.st1));
        EXPECT_EQ(st[2], QStringLiteral("STMELDUNG:3;%1;JG;0;;;").arg(q.stKomma));
        EXPECT_EQ(st[3], QStringLiteral("STMELDUNG:3;%1;JG;0;;;").arg(q.stJugend));
        EXPECT_TRUE(QString::fromUtf8(b).contains(QStringLiteral("(* Staffel *)\r\n")));
        EXPECT_TRUE(QString::fromUtf8(b).contains(QStringLiteral("(* SV Möwe Jugend C (3) *)\r\n")));
        EXPECT_EQ(a.SummeEinzelmeldungen, 2);
        EXPECT_EQ(a.SummeStaffelmeldungen, 2);
        EXPECT_DOUBLE_EQ(a.SummeMeldegeldEinzel, 12.5);
        geschrieben = e.pfad;
        QFile::rename(e.pfad, e.pfad.left(e.pfad.size() - 4) + QStringLiteral("DSV%1").arg(version));
        geschrieben = e.pfad.left(e.pfad.size() - 4) + QStringLiteral("DSV%1").arg(version);
    }
    // The relay numbers never reach the meet's files.
    EXPECT_EQ(lies(q.meet().diskPath(QStringLiteral("Namen.DAT"))), namenVorher);

    // Read back into a meet with the same events and no entries.
    MeetBuilder z;
    const int verein = z.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
    for (int n = 1; n <= 5; ++n) {
        WkTitelSatz w = q.meet().wkTitelDatei().read(n);
        z.addEvent({.alpha = TrimBlanks(w.WkNrAlpha.text()), .name = w.Name.text(), .geschlecht = char(w.Geschlecht),
                    .abschnitt = w.Abschnitt, .staffelteilnehmer = w.Staffelteilnehmer});
        WkTitelSatz neu = z.meet().wkTitelDatei().read(n);
        neu.Schwimmstil_DSV = w.Schwimmstil_DSV;
        z.meet().wkTitelDatei().write(n, neu);
    }
    // Event "7a" stands in the file as 804; the meet that reads it knows it so.
    {
        WkTitelSatz w4 = z.meet().wkTitelDatei().read(4);
        w4.WkNrAlpha = QStringLiteral(" 804");
        z.meet().wkTitelDatei().write(4, w4);
        z.meet().listeWkFolge[3] = QStringLiteral(" 804");
    }
    class Frager : public ImportFrager {
    public:
        int v = 0;
        VereinsAntwort verein(const ImportVerein&) override { return {v, true}; }
        bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
        bool handicapZuordnung(Meet& m) override {
            m.optionen().HandicapZuordnungen = handicapZuordnungText({1, 2, 3});
            m.optDatei().write(0, m.optionen());
            return true;
        }
    } f;
    f.v = verein;
    const auto d = ladeDsvDatei(geschrieben, 'M', f);
    ASSERT_TRUE(d.has_value());
    DsvKontext k;
    DsvImport imp(z.meet(), f, *d, k, 'M', {});
    imp.LiesDSVAbschnitte();
    imp.PruefeDSVWettkaempfe();
    imp.LiesDSVVerein(QString());
    imp.LiesDSVTrainer();
    imp.LiesDSVPersonen();
    imp.LiesDSVStaffeln();
    imp.LiesDSVKampfrichter();
    z.meet().AssignEventFiles(1);
    const auto m1 = z.meet().meldungDatei().readAll();
    ASSERT_EQ(m1.size(), 2u);
    const Namensatz anna = z.meet().namenDatei().read(m1[1].Name);
    EXPECT_EQ(anna.Familienname.text(), QStringLiteral("Berg"));
    EXPECT_EQ(m1[1].Meldezeit.text(), QStringLiteral(" 1:05,34"));
    EXPECT_EQ(TrimBlanks(LiesHandicapKlassen(z.meet())[anna.Handicap[1]]), QStringLiteral("S5"));
    const Namen2Satz a2 = z.meet().namen2Datei().read(anna.SatzNr);
    EXPECT_EQ(a2.Nationen.text(), QStringLiteral("GER;;;"));
    EXPECT_EQ(a2.WkPassDBS.text(), QStringLiteral("DBS1"));
    EXPECT_EQ(z.meet().trainerDatei().read(a2.TrainerNr).text(), QStringLiteral("MEISE, MARTIN"));
    z.meet().AssignEventFiles(3);
    const auto m3 = z.meet().meldungDatei().readAll();
    ASSERT_EQ(m3.size(), 3u);
    EXPECT_EQ(z.meet().namenDatei().read(m3[1].Name).Familienname.text(), QStringLiteral("1. Mannschaft"));
    EXPECT_EQ(m3[1].Meldezeit.text(), QStringLiteral(" 4:10,00"));
    EXPECT_EQ(int(z.meet().staffelDatei().read(m3[1].StaffelAbNr).Name), int(anna.SatzNr));
    EXPECT_EQ(z.meet().namenDatei().read(z.meet().staffelDatei().read(m3[1].StaffelAbNr + 1).Name).Vorname.text(), QStringLiteral("Emil"));
    bool rita = false;
    for (const Kampfrichtersatz& kr : z.meet().kariDatei().readAll())
        if (kr.Name.text() == u"Rita Reiher") rita = kr.Gruppe == 1 && kr.Abschnitt[1] && !kr.Abschnitt[3];
    EXPECT_TRUE(rita);
    QFile::remove(fehlerlistenPfad(z.meet()));
}

TEST(DsvSchreiber, AssociationErrorLeavesNoFile) {
    ScriptedMessages msgs;
    QuellMeet q;
    Vereinssatz v = q.meet().vereineDatei().read(q.verein);
    v.Verband = QStringLiteral("Deutschland");
    q.meet().vereineDatei().write(q.verein, v);
    DsvMeldelisteAngaben a;
    a.ordner = q.meet().path(QStringLiteral("Export"));
    a.verein = q.verein;
    const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(q.meet(), 7, a);
    EXPECT_FALSE(e.geschrieben);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Datenfehler bei Verein")));
    EXPECT_TRUE(QDir(a.ordner).entryList(QDir::Files).isEmpty());
}

TEST(DsvSchreiber, MastersAgeGroupsAndRelayNumbers) {
    QuellMeet q;
    const struct {
        const char* jahr;
        const char* gruppe;
    } faelle[] = {{"1975", "45"}, {"2010", ""}, {"1920", "100"}, {"2030", "100"}, {"", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(MastersAltersklasse(q.meet(), QString::fromLatin1(f.jahr)), QString::fromLatin1(f.gruppe)) << f.jahr;
    const auto nummern = NummeriereStaffeln(q.meet(), q.verein);
    EXPECT_EQ(nummern.value(q.st1), QStringLiteral("1"));
    EXPECT_EQ(nummern.value(q.st2), QStringLiteral("2"));
    EXPECT_EQ(nummern.value(q.stKomma), QStringLiteral("-3"));
    EXPECT_EQ(nummern.value(q.stJugend), QStringLiteral("-3"));
    // A run over all clubs numbers the teams once: each club's teams keep the numbers
    // the club's own numbering gives them, with another club's teams between them.
    const int andererVerein = q.b.addClub(QStringLiteral("SV Hai"), QStringLiteral("Hai"));
    const int fremd = q.b.addSwimmer(andererVerein, QStringLiteral("Mixed"), QString(), QString(), 'S');
    const int fremd1 = q.b.addSwimmer(andererVerein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int eigenesNachFremd = q.b.addSwimmer(q.verein, QStringLiteral("Mixed"), QString(), QString(), 'S');
    const auto alle = NummeriereStaffeln(q.meet(), -1);
    for (const int v : {q.verein, andererVerein})
        for (auto [r, nummer] : NummeriereStaffeln(q.meet(), v).asKeyValueRange()) EXPECT_EQ(alle.value(r), nummer) << v << " " << r;
    EXPECT_EQ(alle.value(fremd), QStringLiteral("-2"));
    EXPECT_EQ(alle.value(fremd1), QStringLiteral("1"));
    EXPECT_EQ(alle.value(eigenesNachFremd), QStringLiteral("-4"));
}

TEST(DsvSchreiber, DefinitionListSetsUpAnEmptyMeet) {
    ScriptedMessages msgs;
    QuellMeet q;
    const DsvSchreibErgebnis e = SchreibeWettkampfdefinitionsliste(q.meet(), 7, definitionsAngaben(q.meet()));
    ASSERT_TRUE(e.geschrieben);

    MeetBuilder z;
    class Frager : public ImportFrager {
    public:
        VereinsAntwort verein(const ImportVerein&) override { return {}; }
        bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
        bool handicapZuordnung(Meet&) override { return false; }
    } f;
    const auto d = ladeDsvDatei(e.pfad, 'W', f);
    ASSERT_TRUE(d.has_value());
    fehlerlistenDruck() = [](Meet& m) { QFile::remove(fehlerlistenPfad(m)); };
    ImportAuftrag a;
    a.variante = 'W';
    a.datei = e.pfad;
    a.dsv = &*d;
    const ImportErgebnis r = fuehreImportAus(z.meet(), f, a);
    fehlerlistenDruck() = nullptr;
    EXPECT_FALSE(r.abgebrochen);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Angaben der Ausschreibung wurden eingearbeitet.")));

    const VeranstaltungTitSatz t = z.meet().titelDatei().read(0);
    EXPECT_EQ(t.Veranstaltungsname.text(), QStringLiteral("Pokal der Möwen"));
    EXPECT_EQ(int(t.Bahnlaenge), 25);
    EXPECT_EQ(int(t.Zeitnahme), 1);
    EXPECT_EQ(t.IBAN.text(), QStringLiteral("DE00 1234"));
    EXPECT_EQ(z.meet().abschnittDatei().read(2).Beginn.text(), QStringLiteral("15:00"));
    EXPECT_TRUE(bool(z.meet().abschnittDatei().read(2).NachEnde));

    const auto wks = z.meet().wkTitelDatei().readAll();
    ASSERT_EQ(wks.size(), 6u);
    const struct {
        const char* alpha;
        const char* name;
        char g;
        int staffel, abschnitt, zwischen;
    } soll[] = {{"1", " 100 m Freistil", 'W', 0, 1, 0}, {"2", " 50 m Brust", 'M', 0, 1, 0}, {"3", " 4x100 m Lagen", 'X', 4, 1, 0},
                {"804", " 200 m Freistil", 'W', 0, 1, 1}, {"8", " 200 m Freistil", 'W', 0, 2, 1}};
    for (int n = 1; n <= 5; ++n) {
        const WkTitelSatz& w = wks[size_t(n)];
        const auto& s = soll[n - 1];
        EXPECT_EQ(TrimBlanks(w.WkNrAlpha.text()), QString::fromLatin1(s.alpha)) << n;
        EXPECT_EQ(w.Name.text(), QString::fromUtf8(s.name)) << n;
        EXPECT_EQ(char(w.Geschlecht), s.g) << n;
        EXPECT_EQ(int(w.Staffelteilnehmer), s.staffel) << n;
        EXPECT_EQ(int(w.Abschnitt), s.abschnitt) << n;
        EXPECT_EQ(int(w.Zwischenzeiten), s.zwischen) << n;
        EXPECT_EQ(w.Datum.text(), QStringLiteral("12.05.2024")) << n;
    }
    EXPECT_EQ(int(wks[4].VorlaufVonWk), 5);
    EXPECT_EQ(int(z.meet().zZeitenDatei().read(4).Strecke[0]), 100);
    EXPECT_EQ(int(z.meet().zZeitenDatei().read(4).Strecke[30]), 200);
    EXPECT_EQ(int(z.meet().zZeitenDatei().read(3).Strecke[30]), 100);

    // Categories: "Jugend A" of the relay, the years of the individual event with
    // their qualifying time from the meet's file.
    const auto konserven = z.meet().wertungDatei().readAll();
    auto titel = [&](const WkTitelSatz& w, int slot) {
        const int k = w.wertung(slot).KonservenNr;
        return k < 0 ? QString() : konserven[size_t(k)].Gruppentitel.text() + u'|' + konserven[size_t(k)].alt.text() + u'|' +
                                       konserven[size_t(k)].jung.text();
    };
    QStringList staffel;
    for (int s = 1; s <= 3; ++s) staffel << titel(wks[3], s);
    EXPECT_TRUE(staffel.contains(QStringLiteral("Jugend A|2007|2008"))) << staffel.join(u' ').toStdString();
    EXPECT_EQ(wks[1].wertung(1).ENMZeit.text(), QStringLiteral("File 1"));
    EXPECT_TRUE(bool(konserven[size_t(wks[1].wertung(1).KonservenNr)].ENM));
    QFile pz(z.meet().path(QStringLiteral("Pflichtzeiten/Datei_1.csv")));
    ASSERT_TRUE(pz.open(QIODevice::ReadOnly));
    const QString zeilen = QString::fromLatin1(pz.readAll());
    EXPECT_TRUE(zeilen.startsWith(QStringLiteral("# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap\r\n")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("1;X;0;2007; 1:30,00;;\r\n")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("1;X;2011;0; 1:30,00;;\r\n")));
    EXPECT_DOUBLE_EQ(z.meet().meldGeldDatei().read(1).get(), 12.5);
    EXPECT_DOUBLE_EQ(z.meet().meldGeldDatei().read(0).get(), 0.0);
}

TEST(DsvSchreiber, EventListReaderCases) {
    ScriptedMessages msgs;
    MeetBuilder z;
    QString text = QStringLiteral("FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal;Ort;x;HANDZEIT;\r\n"
                                  "ABSCHNITT:1;12.05.2024;;;09:00;;\r\n"
                                  "WETTKAMPF:1;E;1;;1500;F;GL;M;SW;;;\r\nWETTKAMPF:2;E;1;;1700;F;GL;W;XX;;;\r\n"
                                  "WETTKAMPF:3;E;1;;200;L;GL;X;FS;;;\r\nWETTKAMPF:4;E;1;4;50;F;GL;X;SW;;;\r\n");
    text += QStringLiteral("WERTUNG:4;E;1;AK;80+;;;x;\r\nWERTUNG:1;E;1;AK;C;;;x;\r\nWERTUNG:1;E;1;AK;45;;;x;\r\nWERTUNG:1;E;1;AK;Q;;;x;\r\n");
    for (int i = 0; i < 21; ++i) text += QStringLiteral("WERTUNG:2;E;1;JG;%1;%1;;x;\r\n").arg(1980 + i);
    for (int i = 0; i < 100; ++i) text += QStringLiteral("WERTUNG:3;E;1;JG;%1;%1;;x;\r\n").arg(1920 + i);
    text += QStringLiteral("PFLICHTZEIT:1;E;JG;2000;2005;00:20:00,00;M;\r\nPFLICHTZEIT:1;E;JG;2000;2005;00:20:00,00;M;\r\n"
                           "MELDEGELD:Meldegeldpauschale;12,5;;\r\nMELDEGELD:Einzelmeldegeld;3,75;;\r\nMELDEGELD:Staffelmeldegeld;8,00;;\r\n"
                           "MELDEGELD:Wkmeldegeld;4,125;2;\r\nMELDEGELD:Wkmeldegeld;1,00;77;\r\nDATEIENDE\r\n");
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(text);
    class Frager : public ImportFrager {
    public:
        VereinsAntwort verein(const ImportVerein&) override { return {}; }
        bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
        bool handicapZuordnung(Meet&) override { return false; }
    } f;
    DsvKontext k;
    DsvImport imp(z.meet(), f, d, k, 'W', {});
    EXPECT_TRUE(imp.lauf_W());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("zur Bahnlänge der Veranstaltung")));
    EXPECT_EQ(int(z.meet().titelDatei().read(0).Bahnlaenge), 25);
    const auto wks = z.meet().wkTitelDatei().readAll();
    ASSERT_EQ(wks.size(), 5u);
    EXPECT_EQ(int(wks[1].Zwischenzeiten), 14);
    EXPECT_EQ(int(wks[2].Zwischenzeiten), 15);
    EXPECT_EQ(int(wks[2].Bestenliste), 9);
    EXPECT_EQ(int(wks[3].Zwischenzeiten), 0);  // 200 m medley
    EXPECT_EQ(wks[3].Name.text(), QStringLiteral(" 200 m Lagen"));
    EXPECT_EQ(wks[4].Name.text(), QStringLiteral(" 4x50 m Freistil"));

    const auto konserven = z.meet().wertungDatei().readAll();
    auto klasse = [&](int wk, int slot) {
        const WkTitelSatz w = z.meet().wkTitelDatei().read(wk);
        const int jetzt = w.wertung(slot).KonservenNr;
        if (jetzt < 0) return QString();
        const Wertungskonservensatz kv = z.meet().wertungDatei().read(jetzt);
        return kv.Gruppentitel.text() + u'|' + kv.alt.text() + u'|' + kv.jung.text();
    };
    // Slot 1 holds the template of a new event; the file's categories follow.
    const WkTitelSatz w4 = z.meet().wkTitelDatei().read(4);
    int erster = 1;
    while (w4.wertung(erster).KonservenNr >= 0 && erster < 20 && klasse(4, erster).left(2) != u"80") ++erster;
    EXPECT_EQ(klasse(4, erster), QStringLiteral("80-99 Jahre|1900|1900"));
    QStringList eins;
    for (int s = 1; s <= 20; ++s) eins << klasse(1, s);
    EXPECT_TRUE(eins.contains(QStringLiteral("Jugend C|2011|2012"))) << eins.join(u' ').toStdString();
    EXPECT_TRUE(eins.contains(QStringLiteral("Altersklasse 45|1975|1979")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("der Altersklasse:\nWERTUNG:1;E;1;AK;Q;")));
    // Every slot of the event record is taken (21 categories beside the new event's
    // own); only beyond the 99 slots is the rest noted.
    QStringList zwei;
    for (int s = 1; s <= kMaxWertungen; ++s) zwei << klasse(2, s);
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(zwei.contains(QStringLiteral("x|%1|%1").arg(1980 + i)) || zwei.contains(QStringLiteral("|%1|%1").arg(1980 + i))) << i;
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Wettkampf-Nr. 2 ist unvollständig.")));
    EXPECT_FALSE(klasse(3, kMaxWertungen).isEmpty());
    {
        QFile fl(fehlerlistenPfad(z.meet()));
        ASSERT_TRUE(fl.open(QIODevice::ReadOnly));
        const QString notizen = fromCp1252(fl.readAll());
        EXPECT_TRUE(notizen.contains(QStringLiteral("Es werden maximal 99 Wertungen pro Wettkampf unterstützt.\nWettkampf-Nr. 3 ist unvollständig.")))
            << notizen.toStdString();
        EXPECT_FALSE(notizen.contains(QStringLiteral("Wettkampf-Nr. 2 ist unvollständig.")));
    }

    QFile pz(z.meet().path(QStringLiteral("Pflichtzeiten/Datei_1.csv")));
    ASSERT_TRUE(pz.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(pz.readAll()), QStringLiteral("# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap\r\n1;M;2000;2005;20:00,00;;\r\n"));

    const auto geld = z.meet().meldGeldDatei().readAll();
    EXPECT_DOUBLE_EQ(geld[0].get(), 12.5);
    EXPECT_DOUBLE_EQ(geld[1].get(), 3.75);
    EXPECT_DOUBLE_EQ(geld[2].get(), 4.125);
    EXPECT_DOUBLE_EQ(geld[4].get(), 8.0);
    EXPECT_TRUE(QFile::exists(fehlerlistenPfad(z.meet())));
}

namespace {

// The source meet with results: places, every unplaced status, splits, a
// disqualified relay and one with legs and their times.
struct ErgebnisMeet : QuellMeet {
    QMap<QString, int> personen;
    ErgebnisMeet() {
        auto wks = b.meet().wkTitelDatei();
        WkTitelSatz w1 = wks.read(1);
        w1.Zwischenzeiten = 1;
        wks.write(1, w1);
        Zwischenzeitensatz z1{};
        z1.Strecke[0] = 50;
        z1.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(1, z1);
        Zwischenzeitensatz z3{};
        z3.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(3, z3);
        auto platz = [&](int wk, int entry, int p) {
            b.addToProtocol(wk, entry);
            b.meet().AssignEventFiles(wk);
            Meldesatz m = b.meet().meldungDatei().read(entry);
            m.Wertung[0].Platz = uint16_t(p);
            b.meet().meldungDatei().write(entry, m);
        };
        b.setResult(1, 1, 'A', QStringLiteral(" 1:04,00"), {QStringLiteral(" 0:31,00")});
        platz(1, 1, 1);
        const struct {
            const char* name;
            char status;
            int platz;
        } weitere[] = {{"Hanna", 'U', 0}, {"Berta", 'A', 2}, {"Erna", 'N', 0}, {"Clara", 'A', 10},
                       {"Dora", 'Z', 0},  {"Gina", 'F', 0},  {"Frieda", 'D', 0}};
        for (const auto& w : weitere) {
            const int p = b.addSwimmer(verein, QStringLiteral("Test"), QString::fromLatin1(w.name), QStringLiteral("2010"), 'W');
            personen.insert(QString::fromLatin1(w.name), p);
            const int e = b.addEntry(1, p, QStringLiteral(" 1:10,00"));
            b.setResult(1, e, w.status, w.status == 'A' ? QStringLiteral(" 1:%1,00").arg(5 + w.platz, 2, 10, QLatin1Char('0')) : kNullZeit);
            platz(1, e, w.platz);
        }
        // Emil disqualified with a remark.
        b.setResult(2, 1, 'D', kNullZeit);
        b.meet().AssignEventFiles(2);
        Meldesatz m = b.meet().meldungDatei().read(1);
        auto texte = b.meet().meldtextDatei();
        m.TextAngaben = uint16_t(texte.count());
        Meldetextsatz t = texte.read(0);
        t.Zeile[0] = QStringLiteral("Wende nicht regelgerecht");
        texte.append(t);
        b.meet().meldungDatei().write(1, m);
        // Relay 1 swum with the legs' times, the comma team disqualified on leg 3.
        b.setResult(3, 1, 'A', QStringLiteral(" 4:05,00"));
        platz(3, 1, 1);
        b.meet().AssignEventFiles(3);
        Meldesatz r1 = b.meet().meldungDatei().read(1);
        for (int leg = 0; leg < 2; ++leg) {
            Staffelsatz s = b.meet().staffelDatei().read(r1.StaffelAbNr + leg);
            s.Zeiten[0] = QStringLiteral(" 1:0%1,00").arg(leg + 1);
            b.meet().staffelDatei().write(r1.StaffelAbNr + leg, s);
        }
        b.setResult(3, 2, 'D', kNullZeit);
        b.meet().AssignEventFiles(3);
        Meldesatz r2 = b.meet().meldungDatei().read(2);
        r2.DisquStaffelSchwimmer = 3;
        b.meet().meldungDatei().write(2, r2);
    }
};

DsvErgebnislisteAngaben ergebnisAngaben(Meet& meet) {
    DsvErgebnislisteAngaben a;
    a.ordner = meet.path(QStringLiteral("Export"));
    a.wettkaempfe = {1, 2, 3};
    a.sgSchluessel = true;
    return a;
}

// A meet with the source's first three events and no entries.
struct ZielOhneMeldungen {
    MeetBuilder z;
    int verein = 0;
    explicit ZielOhneMeldungen(QuellMeet& q) {
        verein = z.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        for (int n = 1; n <= 5; ++n) {
            WkTitelSatz w = q.meet().wkTitelDatei().read(n);
            z.addEvent({.alpha = n == 4 ? QStringLiteral("804") : TrimBlanks(w.WkNrAlpha.text()), .name = w.Name.text(),
                        .geschlecht = char(w.Geschlecht), .abschnitt = w.Abschnitt, .staffelteilnehmer = w.Staffelteilnehmer});
            WkTitelSatz neu = z.meet().wkTitelDatei().read(n);
            neu.Schwimmstil_DSV = w.Schwimmstil_DSV;
            neu.Zwischenzeiten = w.Zwischenzeiten;
            z.meet().wkTitelDatei().write(n, neu);
            z.meet().zZeitenDatei().write(n, q.meet().zZeitenDatei().read(n));
        }
    }
    std::vector<Meldesatz> meldungen(int wk) {
        z.meet().AssignEventFiles(wk);
        return z.meet().meldungDatei().readAll();
    }
};

class ErgebnisFrager : public ImportFrager {
public:
    int v = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {v, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

} // namespace

TEST(DsvSchreiber, SortOrderOfTheEventResultList) {
    QStringList schluessel = {"1;E;1010000;9999;ZU;A", "1;E;1010000;  10;;A", "1;E;1010000;9999;AB;A", "1;E;1010000;   2;;A",
                              "1;E;1010000;9999;na;A", "1;E;1010000;   1;;C", "1;E;1010000;9999;DS;A", "1;E;1010000;   1;;A",
                              "1;E;1010000;9999;AU;A", "1;E;1010000;   0;;A"};
    std::stable_sort(schluessel.begin(), schluessel.end(), dsvSortierVorher);
    EXPECT_EQ(schluessel, QStringList({"1;E;1010000;   0;;A", "1;E;1010000;   1;;A", "1;E;1010000;   1;;C", "1;E;1010000;   2;;A",
                                       "1;E;1010000;  10;;A", "1;E;1010000;9999;AB;A", "1;E;1010000;9999;AU;A", "1;E;1010000;9999;DS;A",
                                       "1;E;1010000;9999;na;A", "1;E;1010000;9999;ZU;A"}));
}

// Split distances not set up (-1: a record of bytes FF) of an event whose splits or
// legs carry times: the result list ends with the error of Z-Zeiten.dat, never
// "PNZWISCHENZEIT:…;-1;" or a leg's distance of -1 to -4.
TEST(DsvSchreiber, SplitDistancesNotSetUpAreTheFilesError) {
    for (const int wk : {1, 3}) {
        SCOPED_TRACE(wk);
        ScriptedMessages msgs;
        ErgebnisMeet q;
        q.meet().zZeitenDatei().writeRaw(wk, QByteArray(int(sizeof(Zwischenzeitensatz)), '\xFF'));
        DsvKontext k;
        auto a = ergebnisAngaben(q.meet());
        a.wettkaempfe = {wk};
        try {
            SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(dateien::ZZeitenDat)) << e.meldung().toStdString();
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz %1").arg(wk))) << e.meldung().toStdString();
        }
    }
}

// The masters groups count a swimmer's age from the year of the first section: a
// section date that is none ends every list with the error of Abschnitt.Dat naming
// the section (never a swimmer born 2010 as masters "100", never "ABSCHNITT:1;;;;"),
// and nothing is written. With a date, the same meet's lists go out.
TEST(DsvSchreiber, MastersGroupsAndSectionLinesOnlyFromAKnownDate) {
    const auto abschnittsfehler = [](const std::function<void()>& schreibe) {
        try {
            schreibe();
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(dateien::AbschnittDat)) << e.meldung().toStdString();
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Der Abschnitt 1 hat kein gültiges Datum"))) << e.meldung().toStdString();
        }
    };
    for (const char* datum : {"", "??.??.????", "31.02.2024", "12.05.20", "2024-05-12"}) {
        SCOPED_TRACE(datum);
        ScriptedMessages msgs;
        ErgebnisMeet q;
        Abschnittsatz s = q.meet().abschnittDatei().read(1);
        s.Datum = QString::fromLatin1(datum);
        q.meet().abschnittDatei().write(1, s);
        abschnittsfehler([&] { MastersAltersklasse(q.meet(), QStringLiteral("2010")); });
        DsvKontext k;
        auto a = ergebnisAngaben(q.meet());
        abschnittsfehler([&] { SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k); });
        abschnittsfehler([&] { SchreibeWettkampfergebnisliste(q.meet(), 7, a); });
        DsvMeldelisteAngaben m;
        m.ordner = a.ordner;
        m.verein = q.verein;
        abschnittsfehler([&] { SchreibeVereinsmeldeliste(q.meet(), 7, m); });
        EXPECT_TRUE(QDir(a.ordner).entryList({QStringLiteral("*.DSV*")}, QDir::Files).isEmpty());
    }
    ScriptedMessages msgs;
    ErgebnisMeet q;
    EXPECT_EQ(MastersAltersklasse(q.meet(), QStringLiteral("2010")), QString());
    DsvKontext k;
    auto a = ergebnisAngaben(q.meet());
    const QByteArray liste = lies(SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k).pfad);
    EXPECT_TRUE(zeilenMit(liste, QStringLiteral("ABSCHNITT:")).contains(QStringLiteral("ABSCHNITT:1;12.05.2024;09:00;;")));
}

TEST(DsvSchreiber, ResultListsAreAcceptedAndReadBack) {
    ScriptedMessages msgs;
    ErgebnisMeet q;
    DsvKontext k;
    for (int version : {6, 7}) {
        auto a = ergebnisAngaben(q.meet());
        const DsvSchreibErgebnis v = SchreibeVereinsergebnisliste(q.meet(), version, q.verein, a, k);
        ASSERT_TRUE(v.geschrieben);
        EXPECT_TRUE(v.pfad.endsWith(QStringLiteral("/2024-05-12-Koeln-SVMoeweNeustadt-Pr.DSV%1").arg(version)));
        const QByteArray bv = lies(v.pfad);
        EXPECT_TRUE(dsvpruefer::pruefe(bv).isEmpty()) << fehlerText(dsvpruefer::pruefe(bv));
        const DsvSchreibErgebnis w = SchreibeWettkampfergebnisliste(q.meet(), version, a);
        ASSERT_TRUE(w.geschrieben);
        const QByteArray bw = lies(w.pfad);
        EXPECT_TRUE(dsvpruefer::pruefe(bw).isEmpty()) << fehlerText(dsvpruefer::pruefe(bw));
        if (version != 7) continue;

        EXPECT_TRUE(zeilenMit(bv, QStringLiteral("PNZWISCHENZEIT:")).contains(QStringLiteral("PNZWISCHENZEIT:%1;1;E;50;00:00:31,00;").arg(q.anna)));
        EXPECT_TRUE(zeilenMit(bv, QStringLiteral("STAFFEL:")).contains(QStringLiteral("STAFFEL:1;000300001;JG;0;;")));
        const QStringList stz = zeilenMit(bv, QStringLiteral("STZWISCHENZEIT:"));
        EXPECT_EQ(stz, QStringList({QStringLiteral("STZWISCHENZEIT:000300001;3;E;1;100;00:01:01,00;"),
                                    QStringLiteral("STZWISCHENZEIT:000300001;3;E;2;200;00:01:02,00;")}));
        EXPECT_TRUE(zeilenMit(bv, QStringLiteral("STAFFELERGEBNIS:")).contains(QStringLiteral("STAFFELERGEBNIS:000300002;3;E;3010000;0;00:00:00,00;DS;3;;;")));
        EXPECT_TRUE(zeilenMit(bv, QStringLiteral("PERSONENERGEBNIS:"))
                        .contains(QStringLiteral("PERSONENERGEBNIS:%1;2;E;2010000;0;00:00:00,00;DS;Wende nicht regelgerecht;;").arg(q.emil)));

        // The event result list: places, then the unplaced by reason.
        QStringList reihenfolge;
        for (const QString& z : zeilenMit(bw, QStringLiteral("PNERGEBNIS:1;")))
            if (z.contains(QStringLiteral(";1010000;"))) reihenfolge << z.section(u';', 5, 5).section(QStringLiteral(", "), 1) + u'/' + z.section(u';', 3, 4);
        EXPECT_EQ(reihenfolge, QStringList({"Anna/1;", "Berta/2;", "Clara/10;", "Dora/0;AB", "Gina/0;AU", "Frieda/0;DS", "Erna/0;NA",
                                            "Hanna/0;ZU"}))
            << reihenfolge.join(u' ').toStdString();
    }

    // Both list kinds read back into a meet without entries.
    for (const QString& liste : {QStringLiteral("2024-05-12-Koeln-Pr.DSV7"), QStringLiteral("2024-05-12-Koeln-SVMoeweNeustadt-Pr.DSV7")}) {
        ZielOhneMeldungen ziel(q);
        ErgebnisFrager f;
        f.v = ziel.verein;
        const auto d = ladeDsvDatei(joinPath(q.meet().path(QStringLiteral("Export")), liste), 'E', f);
        ASSERT_TRUE(d.has_value()) << liste.toStdString();
        EXPECT_EQ(d->vereinsergebnisliste, liste.contains(QStringLiteral("SVMoewe")));
        DsvKontext k2;
        DsvErgebnisImport imp(ziel.z.meet(), f, *d, k2);
        EXPECT_TRUE(imp.lauf_E());
        const auto m1 = ziel.meldungen(1);
        ASSERT_EQ(m1.size(), 9u) << liste.toStdString();
        QMap<QString, const Meldesatz*> nachName;
        for (size_t i = 1; i < m1.size(); ++i) nachName.insert(ziel.z.meet().namenDatei().read(m1[i].Name).Vorname.text(), &m1[i]);
        ASSERT_TRUE(nachName.contains(QStringLiteral("Anna")));
        EXPECT_EQ(char(nachName[QStringLiteral("Anna")]->Status), 'A');
        EXPECT_EQ(nachName[QStringLiteral("Anna")]->Endzeit.text(), QStringLiteral(" 1:04,00"));
        EXPECT_EQ(nachName[QStringLiteral("Anna")]->ZZeit[0].text(), QStringLiteral(" 0:31,00"));
        const struct {
            const char* name;
            char status;
        } status[] = {{"Dora", 'Z'}, {"Gina", 'F'}, {"Frieda", 'D'}, {"Erna", 'N'}, {"Hanna", 'U'}};
        for (const auto& s : status) EXPECT_EQ(char(nachName.value(QString::fromLatin1(s.name))->Status), s.status) << s.name;
        const auto m2 = ziel.meldungen(2);
        ASSERT_EQ(m2.size(), 2u);
        EXPECT_EQ(char(m2[1].Status), 'D');
        EXPECT_EQ(TrimBlanks(ziel.z.meet().meldtextDatei().read(m2[1].TextAngaben).Zeile[0].text()), QStringLiteral("Wende nicht regelgerecht"));
        const auto m3 = ziel.meldungen(3);
        ASSERT_EQ(m3.size(), 3u);
        EXPECT_EQ(m3[1].Endzeit.text(), QStringLiteral(" 4:05,00"));
        EXPECT_EQ(int(m3[2].DisquStaffelSchwimmer), 3);
        const Staffelsatz leg2 = ziel.z.meet().staffelDatei().read(m3[1].StaffelAbNr + 1);
        EXPECT_EQ(ziel.z.meet().namenDatei().read(leg2.Name).Vorname.text(), QStringLiteral("Emil"));
        EXPECT_EQ(leg2.Zeiten[0].text(), QStringLiteral(" 1:02,00"));
        EXPECT_EQ(protokollSperre(ziel.z.meet(), 1), 1);
        QFile::remove(fehlerlistenPfad(ziel.z.meet()));
    }
}

TEST(DsvSchreiber, TeamChampionshipClassesAndTheEventLimit) {
    ScriptedMessages msgs;
    QuellMeet q;
    // Five events in a team championship: classes from the event's years alone; a
    // difference outside the classes keeps the years and the category's name.
    auto& t = q.meet().puffer().titel;
    t.DMSVeranstaltung = true;
    q.meet().titelDatei().write(0, t);
    WkTitelSatz w2 = q.meet().wkTitelDatei().read(2);
    w2.AeltesterJg = QStringLiteral("1990");
    w2.JuengsterJg = QStringLiteral("2000");
    q.meet().wkTitelDatei().write(2, w2);
    WkTitelSatz w3 = q.meet().wkTitelDatei().read(3);
    w3.AeltesterJg = QStringLiteral("2010");
    w3.JuengsterJg = QStringLiteral("2011");
    q.meet().wkTitelDatei().write(3, w3);
    const DsvSchreibErgebnis e = SchreibeWettkampfdefinitionsliste(q.meet(), 7, definitionsAngaben(q.meet()));
    ASSERT_TRUE(e.geschrieben);
    const QByteArray b = lies(e.pfad);
    EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << fehlerText(dsvpruefer::pruefe(b));
    const QStringList w = zeilenMit(b, QStringLiteral("WERTUNG:"));
    EXPECT_TRUE(w.contains(QStringLiteral("WERTUNG:1;E;1010000;JG;0;0;;offene Klasse;"))) << fehlerText(w);
    EXPECT_TRUE(w.contains(QStringLiteral("WERTUNG:2;E;2010000;JG;1990;2000;;;"))) << fehlerText(w);
    EXPECT_TRUE(w.contains(QStringLiteral("WERTUNG:3;E;3010000;AK;B;;;Jugend B;"))) << fehlerText(w);

    // More than 200 events refuse the announcement before anything is written.
    MeetBuilder z;
    QString text = QStringLiteral("FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;;;09:00;;\r\n");
    for (int n = 1; n <= 201; ++n) text += QStringLiteral("WETTKAMPF:%1;E;1;;100;F;GL;W;SW;;;\r\n").arg(n);
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(text + QStringLiteral("DATEIENDE\r\n"));
    ErgebnisFrager f;
    DsvKontext k;
    DsvImport imp(z.meet(), f, d, k, 'W', {});
    EXPECT_FALSE(imp.lauf_W());
    EXPECT_EQ(z.meet().wkTitelDatei().count(), 1);
    EXPECT_FALSE(msgs.shown.empty());
}

TEST(DsvSchreiber, ResultListCases) {
    ScriptedMessages msgs;
    ErgebnisMeet q;
    // One split per leg at 50 m of a 4x100 m relay: leg 2 gives 150 and 200.
    WkTitelSatz w3 = q.meet().wkTitelDatei().read(3);
    w3.Zwischenzeiten = 1;
    q.meet().wkTitelDatei().write(3, w3);
    Zwischenzeitensatz z3{};
    z3.Strecke[0] = 50;
    z3.Strecke[30] = 100;
    q.meet().zZeitenDatei().write(3, z3);
    q.meet().AssignEventFiles(3);
    const Meldesatz r1 = q.meet().meldungDatei().read(1);
    Staffelsatz leg2 = q.meet().staffelDatei().read(r1.StaffelAbNr + 1);
    leg2.Zeiten[0] = QStringLiteral(" 0:30,00");
    leg2.Zeiten[1] = QStringLiteral(" 1:02,00");
    q.meet().staffelDatei().write(r1.StaffelAbNr + 1, leg2);
    // A swum entry without a place, and a compulsory participant.
    q.meet().AssignEventFiles(1);
    Meldesatz ohnePlatz = q.meet().meldungDatei().read(2);  // Hanna
    ohnePlatz.Status = 'A';
    ohnePlatz.Endzeit = QStringLiteral(" 1:20,00");
    q.meet().meldungDatei().write(2, ohnePlatz);
    Meldesatz pflicht = q.meet().meldungDatei().read(3);  // Berta
    pflicht.Pflichtteilnehmer = true;
    q.meet().meldungDatei().write(3, pflicht);

    DsvKontext k;
    auto a = ergebnisAngaben(q.meet());
    msgs.answer(mrNein);
    const QByteArray verein = lies(SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k).pfad);
    const QByteArray wk = lies(SchreibeWettkampfergebnisliste(q.meet(), 7, a).pfad);
    int fragen = 0;
    for (const auto& m : msgs.shown) fragen += m.text.contains(QStringLiteral("ohne Platzierung")) ? 1 : 0;
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(a.keinPlatz0);
    const QString hanna = QString::number(q.personen[QStringLiteral("Hanna")]);
    const QString berta = QString::number(q.personen[QStringLiteral("Berta")]);
    EXPECT_TRUE(zeilenMit(verein, QStringLiteral("PERSONENERGEBNIS:") + hanna + u';').isEmpty());
    EXPECT_FALSE(zeilenMit(verein, QStringLiteral("PERSONENERGEBNIS:") + berta + u';').isEmpty());
    EXPECT_FALSE(QString::fromUtf8(wk).contains(QStringLiteral(";") + berta + QStringLiteral(";W;2010;")));
    QStringList distanzen;
    for (const QString& z : zeilenMit(verein, QStringLiteral("STZWISCHENZEIT:000300001;3;E;2;"))) distanzen << z.section(u';', 4, 4);
    EXPECT_EQ(distanzen, QStringList({QStringLiteral("150"), QStringLiteral("200")}));

    // Version 6 of a disabled-sports meet names the ID system in front.
    auto& t = q.meet().puffer().titel;
    t.DBSVeranstaltung = true;
    a.lenexId = 1;
    const DsvSchreibErgebnis dbs = SchreibeWettkampfergebnisliste(q.meet(), 6, a);
    EXPECT_TRUE(dbs.pfad.endsWith(QStringLiteral("/DBS-2024-05-12-Koeln-Pr.DSV6")));
    EXPECT_TRUE(SchreibeWettkampfergebnisliste(q.meet(), 7, a).pfad.endsWith(QStringLiteral("/2024-05-12-Koeln-Pr.DSV7")));
}

// A swim the meet management stopped goes out as swum with its place and the time it
// was stopped at, in both result lists: never with the zero time.
TEST(DsvSchreiber, AStoppedSwimKeepsItsTime) {
    ScriptedMessages msgs;
    ErgebnisMeet q;
    q.meet().AssignEventFiles(1);
    const auto meldungen = q.meet().meldungDatei();
    const int clara = q.personen[QStringLiteral("Clara")];
    for (qint64 e = 1; e < meldungen.count(); ++e) {
        Meldesatz m = meldungen.read(e);
        if (m.Name != clara) continue;
        m.Status = 'B';
        m.Endzeit = QStringLiteral(" 1:15,00");
        meldungen.write(e, m);
    }
    DsvKontext k;
    auto a = ergebnisAngaben(q.meet());
    const QByteArray verein = lies(SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k).pfad);
    const QByteArray wk = lies(SchreibeWettkampfergebnisliste(q.meet(), 7, a).pfad);
    const QStringList vereinsZeilen = zeilenMit(verein, QStringLiteral("PERSONENERGEBNIS:") + QString::number(clara) + u';');
    ASSERT_EQ(vereinsZeilen.size(), 1);
    EXPECT_TRUE(vereinsZeilen[0].contains(QStringLiteral(";10;00:01:15,00;;"))) << vereinsZeilen[0].toStdString();
    QStringList wkZeilen;
    for (const QString& z : zeilenMit(wk, QStringLiteral("PNERGEBNIS:1;")))
        if (z.contains(QStringLiteral(";") + QString::number(clara) + u';')) wkZeilen << z;
    ASSERT_EQ(wkZeilen.size(), 1);
    EXPECT_TRUE(wkZeilen[0].contains(QStringLiteral("00:01:15,00"))) << wkZeilen[0].toStdString();
    EXPECT_FALSE(wkZeilen[0].contains(QStringLiteral("00:00:00,00"))) << wkZeilen[0].toStdString();
}

// A record beyond its file (a file cut short, a stale link) ends the result and entry
// lists with that file's error: no blank swimmer, club or relay member goes into the
// file for the federation (before: "PNERGEBNIS:1;E;1010000;1;;,;000000;4000; ;..."),
// and no file is left behind.
TEST(DsvSchreiber, RecordBeyondItsFileIsTheFilesError) {
    enum Liste { Wettkampf, Verein, Meldeliste };
    struct Fall {
        const char* name;
        Liste liste;
        const char* datei;
        std::function<void(ErgebnisMeet&)> beschaedige;
    };
    const auto beinWeg = [](ErgebnisMeet& q) { q.b.changeEntry(3, 1, [](Meldesatz& m) { m.StaffelAbNr = 4000; }); };
    const auto mitgliedWeg = [](ErgebnisMeet& q) {
        q.meet().AssignEventFiles(3);
        const int r = q.meet().meldungDatei().read(1).StaffelAbNr;
        Staffelsatz s = q.meet().staffelDatei().read(r);
        s.Name = 4000;
        q.meet().staffelDatei().write(r, s);
    };
    const std::vector<Fall> faelle{
        {"swimmer", Wettkampf, "Namen.DAT", [](ErgebnisMeet& q) { q.b.changeEntry(1, 1, [](Meldesatz& m) { m.Name = 4000; }); }},
        {"club", Wettkampf, "Vereine.Dat",
         [](ErgebnisMeet& q) {
             Namensatz n = q.meet().namenDatei().read(q.anna);
             n.Verein = 900;
             q.meet().namenDatei().write(q.anna, n);
         }},
        {"leg, event list", Wettkampf, "Staffel.003", beinWeg},
        {"leg, club list", Verein, "Staffel.003", beinWeg},
        {"leg, entry list", Meldeliste, "Staffel.003", beinWeg},
        {"relay member, event list", Wettkampf, "Namen.DAT", mitgliedWeg},
        {"relay member, club list", Verein, "Namen.DAT", mitgliedWeg},
        {"relay member, entry list", Meldeliste, "Namen.DAT", mitgliedWeg},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        ErgebnisMeet q;
        f.beschaedige(q);
        DsvKontext k;
        auto a = ergebnisAngaben(q.meet());
        DsvMeldelisteAngaben m;
        m.ordner = a.ordner;
        m.verein = q.verein;
        try {
            if (f.liste == Wettkampf) SchreibeWettkampfergebnisliste(q.meet(), 7, a);
            if (f.liste == Verein) SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k);
            if (f.liste == Meldeliste) SchreibeVereinsmeldeliste(q.meet(), 7, m);
            ADD_FAILURE() << "list without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        }
        EXPECT_EQ(QDir(a.ordner).entryList(QDir::Files), QStringList());
    }
}

TEST(DsvSchreiber, RelayEntryWithoutLegRecordsNamesNoLegs) {
    // A relay entry whose first leg record is 0 has no legs: records 1.. belong to
    // another team.
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    ErgebnisMeet q;
    q.meet().AssignEventFiles(3);
    Meldesatz r2 = q.meet().meldungDatei().read(2);
    r2.StaffelAbNr = 0;
    q.meet().meldungDatei().write(2, r2);
    DsvKontext k;
    auto a = ergebnisAngaben(q.meet());
    const QByteArray verein = lies(SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k).pfad);
    const QByteArray wk = lies(SchreibeWettkampfergebnisliste(q.meet(), 7, a).pfad);
    for (const QByteArray& b : {verein, wk}) {
        EXPECT_FALSE(zeilenMit(b, QStringLiteral("STAFFELPERSON:000300001;")).isEmpty());
        EXPECT_EQ(zeilenMit(b, QStringLiteral("STAFFELPERSON:000300002;")), QStringList());
        EXPECT_EQ(zeilenMit(b, QStringLiteral("STZWISCHENZEIT:000300002;")), QStringList());
    }
    DsvMeldelisteAngaben m;
    m.ordner = q.meet().path(QStringLiteral("Export"));
    m.verein = q.verein;
    const QByteArray meldungen = lies(SchreibeVereinsmeldeliste(q.meet(), 7, m).pfad);
    EXPECT_FALSE(zeilenMit(meldungen, QStringLiteral("STAFFELPERSON:%1;").arg(q.st1)).isEmpty());
    EXPECT_EQ(zeilenMit(meldungen, QStringLiteral("STAFFELPERSON:%1;").arg(q.stKomma)), QStringList());
}

// ---------------------------------------------------------------- values a list must not lack

TEST(DsvSchreiber, CheckerRefusesBlankFieldsAndMissingYears) {
    const QByteArray kopf = "FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n";
    const struct {
        const char* zeile;
        const char* fehler;
    } faelle[] = {
        {"WETTKAMPF:1;E;1;;1500;F;GL; ;SW;;;", "Feld 8 nur Leerzeichen"},
        {"WETTKAMPF:1;E;1;;1500;F;GL;X; ;;;", "Feld 9 nur Leerzeichen"},
        // A field whose content the checker reads nowhere else.
        {"WETTKAMPF:1;E;1;;1500;F;GL;X;SW;;;\r\nPNERGEBNIS:1;E;1;1;; ;0;35;W;2010;;SV;0;00:01:00,00;;;SUI;;;", "Feld 6 nur Leerzeichen"},
        {"WETTKAMPF:1;E;1;;1500;F;GL;X;SW;;;\r\nPNERGEBNIS:1;E;1;1;;Berg, Anna;0;35;W;;;SV;0;00:01:00,00;;;SUI;;;", "Feld 10"},
        {"WETTKAMPF:1;E;1;;1500;F;GL;X;SW;;;\r\nPNERGEBNIS:1;E;1;1;;Berg, Anna;0;35;W;2010;;SV;0;00:01:00,00;;;SUI;;;", nullptr},
    };
    for (const auto& f : faelle) {
        const QStringList fehler = dsvpruefer::pruefe(kopf + f.zeile + "\r\nDATEIENDE\r\n");
        if (!f.fehler) {
            EXPECT_TRUE(fehler.isEmpty()) << fehlerText(fehler);
        } else {
            EXPECT_TRUE(fehler.join(u'\n').contains(QString::fromLatin1(f.fehler))) << f.zeile << "\n" << fehlerText(fehler);
        }
    }
}

TEST(DsvSchreiber, EventWithoutGenderIsWrittenMixedAndEveryListPasses) {
    ScriptedMessages msgs;
    ErgebnisMeet q;
    // As an import of another program leaves a mixed event: no gender at all.
    WkTitelSatz w2 = q.meet().wkTitelDatei().read(2);
    w2.Geschlecht.setCode(uint8_t(' '));
    q.meet().wkTitelDatei().write(2, w2);
    const DsvSchreibErgebnis def = SchreibeWettkampfdefinitionsliste(q.meet(), 7, definitionsAngaben(q.meet()));
    ASSERT_TRUE(def.geschrieben);
    DsvMeldelisteAngaben ma;
    ma.ordner = q.meet().path(QStringLiteral("Export"));
    ma.verein = q.verein;
    const DsvSchreibErgebnis meld = SchreibeVereinsmeldeliste(q.meet(), 7, ma);
    ASSERT_TRUE(meld.geschrieben);
    DsvKontext k;
    auto a = ergebnisAngaben(q.meet());
    const DsvSchreibErgebnis verein = SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k);
    const DsvSchreibErgebnis wettkampf = SchreibeWettkampfergebnisliste(q.meet(), 7, a);
    ASSERT_TRUE(verein.geschrieben && wettkampf.geschrieben);
    for (const QString& pfad : {def.pfad, meld.pfad, verein.pfad, wettkampf.pfad}) {
        SCOPED_TRACE(pfad.toStdString());
        const QByteArray b = lies(pfad);
        EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << fehlerText(dsvpruefer::pruefe(b));
        EXPECT_TRUE(zeilenMit(b, QStringLiteral("WETTKAMPF:2;")).value(0).contains(QStringLiteral(";50;B;GL;X;")));
    }
    // The older format puts the gender behind the distance: 'X' there too.
    Exportlauf lauf;
    KlassischeErgebnisAngaben ka;
    ka.wettkaempfe = {1, 2, 3};
    KlassischeMeldelisteAngaben km;
    km.verein = q.verein;
    km.bisWK = 3;
    Meldedateidaten md;
    for (const QByteArray& b : {ErstelleVereinsergebnisliste(q.meet(), q.verein, ka, lauf), SchreibeVereinsmeldelisteKlassisch(q.meet(), km, md, lauf)}) {
        const QString t = QString::fromLatin1(b);
        const qsizetype i = t.indexOf(QStringLiteral("(* WK \"2\""));
        ASSERT_GE(i, 0) << b.toStdString();
        const QString zeile = t.left(i).section(QStringLiteral("\r\n"), -1);
        EXPECT_TRUE(zeile.contains(QStringLiteral(" 50 B X; "))) << zeile.toStdString();
    }
}

TEST(DsvSchreiber, PersonsWithoutYearAreNamedAndNoListIsWritten) {
    ScriptedMessages msgs;
    ErgebnisMeet q;
    // Anna swims alone and in the relay; Emil has a year of two digits.
    for (const auto& [person, jahr] : {std::pair{q.anna, QString()}, std::pair{q.emil, QStringLiteral("09")}}) {
        Namensatz n = q.meet().namenDatei().read(person);
        n.Jahrgang = jahr;
        q.meet().namenDatei().write(person, n);
    }
    const QString ordner = q.meet().path(QStringLiteral("Export"));
    DsvMeldelisteAngaben ma;
    ma.ordner = ordner;
    ma.verein = q.verein;
    DsvKontext k;
    auto a = ergebnisAngaben(q.meet());
    const std::function<DsvSchreibErgebnis()> listen[] = {
        [&] { return SchreibeVereinsmeldeliste(q.meet(), 7, ma); },
        [&] { return SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k); },
        [&] { return SchreibeWettkampfergebnisliste(q.meet(), 6, a); },
    };
    for (const auto& schreibe : listen) {
        msgs.shown.clear();
        const DsvSchreibErgebnis e = schreibe();
        EXPECT_FALSE(e.geschrieben);
        EXPECT_FALSE(QFileInfo::exists(e.pfad)) << e.pfad.toStdString();
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es fehlt der Jahrgang bei:\n\nBerg, Anna\nDorn, Emil\n\nExport wird abgebrochen")));
    }
    EXPECT_TRUE(QDir(ordner).entryList(QDir::Files).isEmpty());
}

TEST(DsvSchreiber, ContactOfDotsIsMissingAndNeverWritten) {
    ScriptedMessages msgs;
    QuellMeet q;
    // The contact an import gives a club it created.
    Vereinssatz v = q.meet().vereineDatei().read(q.verein);
    const QString punkte(30, u'.');
    v.Partner = punkte;
    v.Strasse = punkte;
    v.PLZ = punkte;
    v.Ort = punkte;
    v.Land = punkte;
    v.Telefon = punkte;
    v.Fax = punkte;
    v.eMail = QString(100, u'.');
    q.meet().vereineDatei().write(q.verein, v);
    EXPECT_EQ(FehlendeVereinsangaben(q.meet(), q.verein),
              QStringList({"Ansprechpartner", QStringLiteral("Straße"), "PLZ", "Ort", "Telefon", "Land"}));
    Meldedateidaten d;
    FuelleMeldendenVerein(q.meet(), q.verein, d);
    TransferEingaben t;
    t.A = {"SV Gast", "Gerd Gast", "Weg 1", "12345", "Gaststadt", QStringLiteral("Deutschland   ( GER )"), "0123", "", ""};
    t.M = d.M;
    t.landAGewaehlt = t.landMGewaehlt = true;
    t.versicherungen.fill(true);
    EXPECT_FALSE(TransferOkMoeglich(t));
    t.M = t.A;
    EXPECT_TRUE(TransferOkMoeglich(t));

    DsvMeldelisteAngaben a;
    a.ordner = q.meet().path(QStringLiteral("Export"));
    a.verein = q.verein;
    // The list itself refuses a contact without name and e-mail, naming both; the
    // draft for the entry file dialog's counts leaves the dots out.
    EXPECT_FALSE(SchreibeVereinsmeldeliste(q.meet(), 7, a).geschrieben);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es fehlen Angaben zum Ansprechpartner: Ansprechpartner, E-Mail")));
    EXPECT_TRUE(FehlendeVereinsangaben(q.meet(), q.verein, true).contains(QStringLiteral("E-Mail")));
    a.entwurf = true;
    const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(q.meet(), 7, a);
    ASSERT_TRUE(e.geschrieben);
    EXPECT_EQ(zeilenMit(lies(e.pfad), QStringLiteral("ANSPRECHPARTNER:")), QStringList({QStringLiteral("ANSPRECHPARTNER:;;;;;;;;")}));
}

// ---------------------------------------------------------------- lists written by other programs

TEST(DsvSchreiber, EventListOfAnotherProgramKeepsFeesBothGenderTimesAndGenderGroups) {
    ScriptedMessages msgs;
    MeetBuilder z;
    const QString text = QStringLiteral(
        "FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal;Ort;25;HANDZEIT;\r\nABSCHNITT:1;12.05.2024;;;09:00;;\r\n"
        "WETTKAMPF:1;E;1;;1500;F;GL;X;SW;;;\r\nWETTKAMPF:2;E;1;4;100;F;GL;X;SW;;;\r\nWETTKAMPF:3;E;1;;100;F;GL;W;SW;;;\r\n"
        "WERTUNG:1;E;1;JG;2000;2005;W;Mädchen;\r\nWERTUNG:1;E;2;JG;2000;2005;M;Jungen;\r\nWERTUNG:1;E;3;JG;2000;2005;;alle;\r\n"
        "WERTUNG:2;E;4;JG;2000;2005;X;mixed;\r\nWERTUNG:3;E;5;JG;2000;2005;W;Mädchen;\r\n"
        "PFLICHTZEIT:1;E;JG;2000;2005;00:20:00,00;;\r\n"
        "MELDEGELD:MELDEGELDPAUSCHALE;10,00;;\r\nMELDEGELD:EINZELMELDEGELD;3,50;;\r\nMELDEGELD:STAFFELMELDEGELD;8,00;;\r\n"
        "MELDEGELD:WKMELDEGELD;4,00;3;\r\nDATEIENDE\r\n");
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(text);
    ErgebnisFrager f;
    DsvKontext k;
    DsvImport imp(z.meet(), f, d, k, 'W', {});
    ASSERT_TRUE(imp.lauf_W());

    // Fee kinds in capitals, as the format's own examples write them.
    const auto geld = z.meet().meldGeldDatei().readAll();
    EXPECT_DOUBLE_EQ(geld[0].get(), 10.0);
    EXPECT_DOUBLE_EQ(geld[1].get(), 3.5);
    EXPECT_DOUBLE_EQ(geld[2].get(), 8.0);
    EXPECT_DOUBLE_EQ(geld[3].get(), 4.0);

    // A time for both genders in the form the qualifying-time table reads.
    QFile pz(z.meet().path(QStringLiteral("Pflichtzeiten/Datei_1.csv")));
    ASSERT_TRUE(pz.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(pz.readAll()).endsWith(QStringLiteral("\r\n1;X;2000;2005;20:00,00;;\r\n")));

    // A women's or men's group of a mixed event stays a group of that gender beside
    // the event's open group; a group of the event's own gender is a plain group.
    auto geschlechter = [&](int wk) {
        QString g;
        const WkTitelSatz w = z.meet().wkTitelDatei().read(wk);
        for (int s = 1; s <= w.anzahlWertungen(); ++s) g += wertungsGeschlecht(w.wertung(s)) ? QChar::fromLatin1(wertungsGeschlecht(w.wertung(s))) : u'-';
        return g;
    };
    EXPECT_EQ(geschlechter(1), QStringLiteral("WM-"));
    EXPECT_EQ(geschlechter(2), QStringLiteral("-"));
    EXPECT_EQ(geschlechter(3), QStringLiteral("-"));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Wertung nach Geschlecht")));

    // Written back for an event and a time without a gender, as older meets hold
    // them: the time is for both genders, which the field (M, W or D) shows by staying empty.
    WkTitelSatz w1 = z.meet().wkTitelDatei().read(1);
    w1.Geschlecht.setCode(uint8_t(' '));
    z.meet().wkTitelDatei().write(1, w1);
    ASSERT_TRUE(pz.seek(0));
    QByteArray csv = pz.readAll();
    pz.close();
    ASSERT_TRUE(csv.contains("\r\n1;X;2000;"));
    csv.replace("\r\n1;X;2000;", "\r\n1;;2000;");
    ASSERT_TRUE(pz.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pz.write(csv);
    pz.close();
    RecordFile<TransferVereinssatz>(joinPath(z.dataFolder(), QStringLiteral("M_Verein_2.dat"))).createWith(TransferVereinssatz{});
    QDir().mkpath(z.meet().path(QStringLiteral("Export")));
    DsvDefinitionslisteAngaben da = definitionsAngaben(z.meet());
    da.wettkaempfe = {1, 2, 3};
    const DsvSchreibErgebnis def = SchreibeWettkampfdefinitionsliste(z.meet(), 7, da);
    ASSERT_TRUE(def.geschrieben);
    EXPECT_EQ(zeilenMit(lies(def.pfad), QStringLiteral("PFLICHTZEIT:")), QStringList({QStringLiteral("PFLICHTZEIT:1;E;JG;2000;2005;00:20:00,00;;")}));
    QFile::remove(fehlerlistenPfad(z.meet()));
}

TEST(DsvSchreiber, ResultsOfAnotherProgramKeepDisqualifiedTimesAndFiftyMetreSplits) {
    ScriptedMessages msgs;
    QuellMeet q;
    ZielOhneMeldungen ziel(q);
    // 100 m events with no split position: the file's 50 m splits need one.
    for (int wk : {1, 3}) {
        Zwischenzeitensatz s{};
        s.Strecke[30] = 100;
        ziel.z.meet().zZeitenDatei().write(wk, s);
    }
    auto importiere = [&](const QString& zeilen) {
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
                                                  "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\nWETTKAMPF:3;E;1;4;100;L;GL;X;SW;;;\r\n"
                                                  "VEREIN:SV Möwe;0012;09;GER;\r\n") +
                                   zeilen + QStringLiteral("DATEIENDE\r\n"));
        ErgebnisFrager f;
        f.v = ziel.verein;
        DsvKontext k;
        DsvErgebnisImport imp(ziel.z.meet(), f, d, k);
        EXPECT_TRUE(imp.lauf_E());
    };
    importiere(QStringLiteral(
        "PNERGEBNIS:1;E;1010000;0;DS;Berg, Anna;123456;101;W;2010;;SV Möwe;0012;00:01:10,00;Wende;;GER;;;\r\n"
        "PNZWISCHENZEIT:101;1;E;50;00:00:33,00;\r\n"
        "PNERGEBNIS:1;E;1010000;1;;Feld, Clara;;102;W;2010;;SV Möwe;0012;00:01:05,00;;;GER;;;\r\n"
        "PNZWISCHENZEIT:102;1;E;50;00:00:31,00;\r\n"
        "STERGEBNIS:3;E;3010000;1;;1;000300001;SV Möwe;0012;00:04:10,00;;;;\r\n"
        "STZWISCHENZEIT:000300001;3;E;1;50;00:00:30,00;\r\nSTZWISCHENZEIT:000300001;3;E;1;100;00:01:01,00;\r\n"
        "STZWISCHENZEIT:000300001;3;E;2;150;00:00:32,00;\r\nSTZWISCHENZEIT:000300001;3;E;2;200;00:01:03,00;\r\n"));
    Meet& m = ziel.z.meet();
    EXPECT_EQ(int(m.wkTitelDatei().read(1).Zwischenzeiten), 1);
    EXPECT_EQ(int(m.zZeitenDatei().read(1).Strecke[0]), 50);
    const auto m1 = ziel.meldungen(1);
    ASSERT_EQ(m1.size(), 3u);
    EXPECT_EQ(char(m1[1].Status), 'D');
    EXPECT_EQ(m1[1].Endzeit.text(), QStringLiteral(" 1:10,00"));
    EXPECT_EQ(m1[1].ZZeit[0].text(), QStringLiteral(" 0:33,00"));
    EXPECT_EQ(m1[2].Endzeit.text(), QStringLiteral(" 1:05,00"));
    EXPECT_EQ(m1[2].ZZeit[0].text(), QStringLiteral(" 0:31,00"));
    // The relay's legs: the split, then the end of the leg behind it.
    EXPECT_EQ(int(m.wkTitelDatei().read(3).Zwischenzeiten), 1);
    const auto m3 = ziel.meldungen(3);
    ASSERT_EQ(m3.size(), 2u);
    const Staffelsatz leg1 = m.staffelDatei().read(m3[1].StaffelAbNr), leg2 = m.staffelDatei().read(m3[1].StaffelAbNr + 1);
    EXPECT_EQ(leg1.Zeiten[0].text() + u'|' + leg1.Zeiten[1].text(), QStringLiteral(" 0:30,00| 1:01,00"));
    EXPECT_EQ(leg2.Zeiten[0].text() + u'|' + leg2.Zeiten[1].text(), QStringLiteral(" 0:32,00| 1:03,00"));
    EXPECT_FALSE(QFile::exists(fehlerlistenPfad(m)));

    // Once splits are stored their positions stay: 25 m splits are named as dropped;
    // a split at the full distance is the final time, nothing dropped.
    importiere(QStringLiteral("PNERGEBNIS:1;E;1010000;1;;Igel, Ida;;103;W;2011;;SV Möwe;0012;00:01:06,00;;;GER;;;\r\n"
                              "PNZWISCHENZEIT:103;1;E;25;00:00:15,00;\r\nPNZWISCHENZEIT:103;1;E;50;00:00:32,00;\r\n"
                              "PNZWISCHENZEIT:103;1;E;100;00:01:06,00;\r\n"
                              "STERGEBNIS:3;E;3010000;2;;2;000300002;SV Möwe;0012;00:04:20,00;;;;\r\n"
                              "STZWISCHENZEIT:000300002;3;E;1;25;00:00:14,00;\r\nSTZWISCHENZEIT:000300002;3;E;1;50;00:00:31,00;\r\n"
                              "STZWISCHENZEIT:000300002;3;E;1;100;00:01:02,00;\r\n"));
    EXPECT_EQ(int(m.zZeitenDatei().read(1).Strecke[0]), 50);
    EXPECT_EQ(ziel.meldungen(1)[3].ZZeit[0].text(), QStringLiteral(" 0:32,00"));
    const auto m3b = ziel.meldungen(3);
    ASSERT_EQ(m3b.size(), 3u);
    const Staffelsatz leg1b = m.staffelDatei().read(m3b[2].StaffelAbNr);
    EXPECT_EQ(leg1b.Zeiten[0].text() + u'|' + leg1b.Zeiten[1].text(), QStringLiteral(" 0:31,00| 1:02,00"));
    QFile liste(fehlerlistenPfad(m));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    const QString notiz = fromCp1252(liste.readAll());
    EXPECT_TRUE(notiz.contains(QStringLiteral("Wettkampf 1: Zwischenzeiten über 25 m haben im Wettkampf keinen Platz."))) << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral("Wettkampf 3: Zwischenzeiten über 25 m haben im Wettkampf keinen Platz."))) << notiz.toStdString();
    liste.close();
    QFile::remove(fehlerlistenPfad(m));
}

// A split stored only in a swim-off entry keeps the event's split positions too.
TEST(DsvSchreiber, SplitOfASwimOffEntryKeepsTheSplitPositions) {
    ScriptedMessages msgs;
    QuellMeet q;
    ZielOhneMeldungen ziel(q);
    Meet& m = ziel.z.meet();
    Zwischenzeitensatz s{};
    s.Strecke[0] = 75;
    s.Strecke[30] = 100;
    m.zZeitenDatei().write(1, s);
    Meldesatz nachschwimmer = meldungsVorlage();
    nachschwimmer.SatzNr = 1;
    nachschwimmer.Name = uint16_t(ziel.z.addSwimmer(ziel.verein, "Kern", "Karla", "2010", 'W'));
    nachschwimmer.ZZeit[0].set(QStringLiteral(" 0:50,00"));
    m.file<Meldesatz>(QStringLiteral("MeldungN.001")).replaceAll({meldungsVorlage(), nachschwimmer});
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(QStringLiteral(
        "FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n"
        "VEREIN:SV Möwe;0012;09;GER;\r\n"
        "PNERGEBNIS:1;E;1010000;1;;Feld, Clara;;102;W;2010;;SV Möwe;0012;00:01:05,00;;;GER;;;\r\n"
        "PNZWISCHENZEIT:102;1;E;50;00:00:31,00;\r\nDATEIENDE\r\n"));
    ErgebnisFrager f;
    f.v = ziel.verein;
    DsvKontext k;
    DsvErgebnisImport imp(m, f, d, k);
    EXPECT_TRUE(imp.lauf_E());
    EXPECT_EQ(int(m.zZeitenDatei().read(1).Strecke[0]), 75);
    EXPECT_EQ(int(m.zZeitenDatei().read(1).Strecke[1]), 0);
    QFile liste(fehlerlistenPfad(m));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fromCp1252(liste.readAll()).contains(QStringLiteral("Wettkampf 1: Zwischenzeiten über 50 m")));
    liste.close();
    QFile::remove(fehlerlistenPfad(m));
}

// A disqualification text keeps the announcement time the office filled in and
// leaves out the template's placeholder that nobody filled.
TEST(DsvSchreiber, AnUnfilledAnnouncementTimeIsLeftOutOfTheReason) {
    ScriptedMessages msgs;
    ErgebnisMeet q;
    struct Fall {
        const char* zeile2;
        const char* grund;
    };
    for (const Fall& fall : {Fall{"(Uhrzeit der Bekanntgabe: __:__ Uhr)", "Wende nicht korrekt"},
                             Fall{"(Time of announcement: __:__ h)", "Wende nicht korrekt"},
                             Fall{"(Uhrzeit der Bekanntgabe: 14:05 Uhr)", "Wende nicht korrekt (Uhrzeit der Bekanntgabe: 14:05 Uhr)"}}) {
        q.meet().AssignEventFiles(2);
        const Meldesatz m = q.meet().meldungDatei().read(1);
        auto texte = q.meet().meldtextDatei();
        Meldetextsatz t = texte.read(m.TextAngaben);
        t.Zeile[0] = QStringLiteral("Wende nicht korrekt");
        t.Zeile[1] = QString::fromUtf8(fall.zeile2);
        texte.write(m.TextAngaben, t);
        auto a = ergebnisAngaben(q.meet());
        DsvKontext k;
        const QString pfad = SchreibeVereinsergebnisliste(q.meet(), 7, q.verein, a, k).pfad;
        const QByteArray bv = lies(pfad);
        QFile::remove(pfad);
        EXPECT_TRUE(zeilenMit(bv, QStringLiteral("PERSONENERGEBNIS:")).contains(
            QStringLiteral("PERSONENERGEBNIS:%1;2;E;2010000;0;00:00:00,00;DS;%2;;").arg(q.emil).arg(QString::fromUtf8(fall.grund))))
            << fall.zeile2;
    }
}
