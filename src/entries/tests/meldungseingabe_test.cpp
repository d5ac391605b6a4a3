#include "entries/csvmeldungen.h"
#include "entries/meldungseingabe.h"

#include "aktivenarchiv.h"
#include "meetbuilder.h"
#include "records.h"
#include "scriptedmessages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

struct Eingabemeet {
    test::MeetBuilder b;
    int verein = 0, wkW = 0, wkStaffel = 0, anna = 0;
    Eingabemeet() {
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        test::EventSpec s;
        s.alpha = QStringLiteral("3a");
        s.aeltester = QStringLiteral("2010");
        s.juengster = QStringLiteral("2012");
        wkW = b.addEvent(s);
        test::EventSpec st;
        st.name = QStringLiteral("4x50 m Freistil");
        st.staffelteilnehmer = 4;
        st.geschlecht = 'X';
        wkStaffel = b.addEvent(st);
        for (int wk : {wkW, wkStaffel}) {
            WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
            t.maximalZeit.set(QStringLiteral("59:59,99"));
            b.meet().wkTitelDatei().write(wk, t);
        }
        anna = b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2011"), 'W');
    }
    MeldungsFelder felder() const {
        MeldungsFelder f;
        f.familienname = QStringLiteral("Berg");
        f.vorname = QStringLiteral("Anna");
        f.jahrgang = QStringLiteral("2011");
        f.geschlecht = 'W';
        f.verein = verein;
        f.vereinZeile = QStringLiteral("SV Nord");
        f.wk = wkW;
        f.meldezeit = QStringLiteral(" 1:05,20");
        f.handicaps.fill(0);
        return f;
    }
};

} // namespace

TEST(MeldungOK, ChecksInOrderGiveARefusalOrAPendingLine) {
    struct Fall {
        const char* name;
        std::function<void(MeldungsFelder&)> aendern;
        std::vector<int> antworten;
        QString meldung;  // empty: accepted
        MeldungsFeld feld;
        int stufe;
    };
    const std::vector<Fall> faelle = {
        {"three blanks", [](MeldungsFelder& f) { f.familienname = QStringLiteral("   "); }, {},
         QStringLiteral("Der Familienname ist ungültig !"), MeldungsFeld::Familienname, 2},
        {"relay name blank", [](MeldungsFelder& f) { f.familienname = QStringLiteral(" "); f.geschlecht = 'S'; }, {},
         QStringLiteral("Die Staffelbezeichnung ist ungültig !"), MeldungsFeld::Familienname, 2},
        {"first name", [](MeldungsFelder& f) { f.vorname.clear(); }, {}, QStringLiteral("Der Vorname ist ungültig !"),
         MeldungsFeld::Vorname, 2},
        {"year 1899", [](MeldungsFelder& f) { f.jahrgang = QStringLiteral("1899"); }, {},
         QStringLiteral("Der Jahrgang ist ungültig !"), MeldungsFeld::Jahrgang, 1},
        {"no gender", [](MeldungsFelder& f) { f.geschlecht = 0; }, {}, QStringLiteral("Das Geschlecht ist ungültig !"),
         MeldungsFeld::Geschlecht, 2},
        {"individual into relay", [](MeldungsFelder& f) { f.wk = 2; }, {},
         QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !"), MeldungsFeld::Geschlecht, 3},
        {"relay into individual",
         [](MeldungsFelder& f) { f.familienname = QStringLiteral("1. Mannschaft"); f.vorname.clear(); f.jahrgang.clear(); f.geschlecht = 'S'; },
         {mrJa}, QStringLiteral("Staffel-Meldung zu einem Einzel-Wettkampf !"), MeldungsFeld::Geschlecht, 3},
        {"year declined", [](MeldungsFelder& f) { f.jahrgang = QStringLiteral("2015"); }, {mrJa, mrNein},
         QStringLiteral("Falscher Jahrgang !"), MeldungsFeld::Jahrgang, 3},
        {"gender declined", [](MeldungsFelder& f) { f.vorname = QStringLiteral("Ben"); f.geschlecht = 'M'; }, {mrJa},
         QStringLiteral("Falsches Geschlecht !"), MeldungsFeld::Geschlecht, 3},
        {"time declined", [](MeldungsFelder& f) { f.meldezeit = QStringLiteral("99:00,00"); }, {mrNein},
         QStringLiteral("Meldezeit liegt nicht zwischen  0:00,00 und 59:59,99 !"), MeldungsFeld::Meldezeit, 3},
        {"accepted", [](MeldungsFelder& f) { f.familienname = QStringLiteral(" Berg"); }, {}, QString(), MeldungsFeld::Keins, 3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::ScriptedMessages msgs;
        Eingabemeet m;
        MeldungsFelder f = m.felder();
        fall.aendern(f);
        for (int a : fall.antworten) msgs.answer(a);
        MeldungsAbfragen abfragen;
        const MeldungsPruefErgebnis r = pruefeMeldung(m.b.meet(), f, abfragen);
        if (fall.meldung.isEmpty()) {
            ASSERT_TRUE(r.ok);
            EXPECT_TRUE(msgs.shown.empty());
            EXPECT_EQ(r.zeile, QStringLiteral("   3a\tBerg\tAnna\t2011\tSV Nord\t 1:05,20\t1\t%1\t").arg(m.anna));
            continue;
        }
        EXPECT_FALSE(r.ok);
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_TRUE(msgs.shown.back().text.contains(fall.meldung)) << msgs.shown.back().text.toStdString();
        EXPECT_EQ(r.feld, fall.feld);
        EXPECT_EQ(r.stufe, fall.stufe);
    }
}

TEST(MeldungOK, PersonFoundTakenFromTheArchiveOrCreated) {
    test::ScriptedMessages msgs;
    Eingabemeet m;
    Aktivenarchivsatz a{};
    a.Familienname = QStringLiteral("Clausen");
    a.Vorname = QStringLiteral("Cora");
    a.Jahrgang = QStringLiteral("2010");
    a.Geschlecht = 'W';
    const int archivNr = Aktivenarchiv(m.b.ctx(), QStringLiteral("NORD")).fuegeHinzu(a);
    const qint64 vorher = m.b.meet().namenDatei().count();
    MeldungsAbfragen abfragen;

    MeldungsFelder f = m.felder();
    f.familienname = QStringLiteral("Clausen");
    f.vorname = QStringLiteral("Cora");
    f.jahrgang = QStringLiteral("2010");
    MeldungsPruefErgebnis r = pruefeMeldung(m.b.meet(), f, abfragen);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(msgs.shown.empty());  // no question for an archive person
    const Namensatz n = m.b.meet().namenDatei().read(r.person);
    EXPECT_EQ(r.person, vorher);
    EXPECT_EQ(n.ArchivNr, archivNr);
    EXPECT_EQ(n.Verein, m.verein);
    EXPECT_TRUE(n.Namenzusatz.text().isEmpty());

    // The same person with another name suffix is a new person, after the question.
    f = m.felder();
    f.namenzusatz = QStringLiteral("jun.");
    f.handicaps[2] = 5;
    msgs.answer(mrJa);
    msgs.answer(mrJa);  // handicaps right
    bool seite = false;
    abfragen.handicapSeite = [&](bool an) { seite = seite || an; };
    r = pruefeMeldung(m.b.meet(), f, abfragen);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(seite);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Name neu anlegen ?")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Sind die Handicaps richtig ausgewählt ?")));
    const Namensatz neu = m.b.meet().namenDatei().read(r.person);
    EXPECT_EQ(neu.Namenzusatz.text(), QStringLiteral("jun."));
    EXPECT_EQ(neu.Handicap[3], 5);
    EXPECT_EQ(neu.ArchivNr, 0);
    EXPECT_EQ(m.b.meet().namenDatei().count(), vorher + 2);

    // CSV: "Ignorieren" answers Ja and switches the questions off.
    msgs.shown.clear();
    f.csv = true;
    f.namenzusatz.clear();
    f.handicaps[2] = 0;
    f.vorname = QStringLiteral("Dora");
    f.meldezeit = QStringLiteral("99:00,00");
    msgs.answer(mrIgnorieren);
    msgs.answer(mrIgnorieren);
    ASSERT_TRUE(pruefeMeldung(m.b.meet(), f, abfragen).ok);
    EXPECT_FALSE(abfragen.neuerName);
    EXPECT_FALSE(abfragen.falscheMeldezeit);
    f.vorname = QStringLiteral("Emma");
    msgs.shown.clear();
    ASSERT_TRUE(pruefeMeldung(m.b.meet(), f, abfragen).ok);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(MeldungOK, PersonLimitRefusesTheNextPerson) {
    for (const auto& [anzahl, ok] : std::vector<std::pair<int, bool>>{{5000, false}, {4999, true}}) {
        test::ScriptedMessages msgs;
        Eingabemeet m;
        const auto namen = m.b.meet().namenDatei();
        std::vector<Namensatz> fuell(size_t(anzahl - namen.count()), namen.read(0));
        namen.appendAll(fuell);
        MeldungsFelder f = m.felder();
        f.vorname = QStringLiteral("Neu");
        MeldungsAbfragen abfragen;
        SCOPED_TRACE(anzahl);
        EXPECT_EQ(pruefeMeldung(m.b.meet(), f, abfragen).ok, ok);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Keine weiteren Aktiven möglich !")), !ok);
    }
}

TEST(MeldungenSpeichern, DeclinedDuplicateStoresTwoEntriesAndTwoStartNumbers) {
    test::ScriptedMessages msgs;
    Eingabemeet m;
    const int ben = m.b.addSwimmer(m.verein, QStringLiteral("Berg"), QStringLiteral("Ben"), QStringLiteral("2011"), 'M');
    QStringList zeilen = {
        QStringLiteral("   3a\tBerg\tAnna\t2011\tSV Nord\t 1:05,20\t1\t%1\t11").arg(m.anna),
        QStringLiteral("   3a\tBerg\tAnna\t2011\tSV Nord\t 1:06,00\t1\t%1\t12").arg(m.anna),
        QStringLiteral("   3a\tBerg\tBen\t2011\tSV Nord\t 1:07,00\t1\t%1\t13").arg(ben),
    };
    msgs.answer(mrNein);  // the duplicate
    EXPECT_EQ(speichereMeldungen(m.b.meet(), zeilen), 2);
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Doppelte Meldung !")));
    const auto meldungen = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wkW).readAll();
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[1].Meldezeit.text(), QStringLiteral(" 1:05,20"));
    EXPECT_EQ(meldungen[2].Name, ben);
    const auto starts = m.b.meet().startNrDatei().readAll();
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[starts.size() - 2].Nr.text(), QStringLiteral("11"));
    EXPECT_EQ(starts.back().Nr.text(), QStringLiteral("13"));
    EXPECT_EQ(starts.back().Satz, 2);

    zeilen = {QStringLiteral("   3a\tX\tY\t2011\tSV Nord\t 1:05,20\t1\tN5\t")};
    EXPECT_EQ(speichereMeldungen(m.b.meet(), zeilen), 0);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Namen-Nr. ist nicht decodierbar!")));
}

TEST(Eingabelisten, PeopleListMixesMeetAndArchiveAndPrefixSelection) {
    test::ScriptedMessages msgs;
    Eingabemeet m;
    Aktivenarchivsatz a{};
    a.Familienname = QStringLiteral("Berg");
    a.Vorname = QStringLiteral("Anna");
    a.Jahrgang = QStringLiteral("2011");
    a.Geschlecht = 'W';
    Aktivenarchiv(m.b.ctx(), QStringLiteral("NORD")).fuegeHinzu(a);  // already in the meet
    a.Familienname = QStringLiteral("Meier");
    a.Vorname = QStringLiteral("Mia");
    Aktivenarchiv(m.b.ctx(), QStringLiteral("NORD")).fuegeHinzu(a);
    const QStringList l = eingabePersonen(m.b.meet(), m.verein);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QStringLiteral("Berg\tAnna\t2011\t weiblich\t\t"));
    EXPECT_EQ(l[1], QStringLiteral("Meier\tMia\t2011\t weiblich\t\t"));
    EXPECT_EQ(besteNamenszeile(l, QStringLiteral("ME")), 1);
    EXPECT_EQ(besteNamenszeile(l, QStringLiteral("x")), -1);

    const WkAnzeige jung = wkAnzeige(m.b.meet(), QStringLiteral("3A"), 'W', QStringLiteral("2015"));
    EXPECT_EQ(jung.wk, m.wkW);
    EXPECT_TRUE(jung.rot);
    EXPECT_EQ(jung.jahrgaenge, QStringLiteral("2010 - 2012"));
    EXPECT_FALSE(wkAnzeige(m.b.meet(), QStringLiteral("3a"), 'W', QStringLiteral("2011")).rot);
    EXPECT_FALSE(wkAnzeige(m.b.meet(), QStringLiteral("2"), 'S', QStringLiteral("1900")).rot);
    EXPECT_EQ(wkAnzeige(m.b.meet(), QStringLiteral("9"), 'W', QString()).wk, 0);
}

TEST(CsvMeldungen, ClubKeysFederationTextsAndIds) {
    EXPECT_EQ(csvVerbandstext(QStringLiteral("5")), QStringLiteral("[05]"));
    EXPECT_EQ(csvVerbandstext(QStringLiteral("99")), QStringLiteral("[99]"));
    EXPECT_EQ(csvVerbandstext(QStringLiteral("AUT")), QStringLiteral("( AUT )"));
    EXPECT_EQ(csvVerbandstext(QStringLiteral("0")), QStringLiteral("( 0 )"));
    EXPECT_EQ(csvVerbandstext(QStringLiteral("42")), QStringLiteral("( GER )"));
    EXPECT_EQ(csvVereinsID(QStringLiteral("12")), QStringLiteral("0012"));
    EXPECT_EQ(csvVereinsID(QStringLiteral("123456")), QStringLiteral("1234"));
    EXPECT_EQ(csvVereinsID(QStringLiteral("abc")), QStringLiteral("0000"));
    EXPECT_EQ(csvVereinsSchluessel(QStringLiteral("SV X, e.V."), QStringLiteral("1"), true), QStringLiteral("SV X e.V.~1"));
    EXPECT_EQ(csvVereinsSchluessel(QStringLiteral("SV X"), QStringLiteral("1"), false), QStringLiteral("SV X~"));

    CsvVereinszuordnung z;
    z.merke(csvVereinsSchluessel(QStringLiteral("TSV X"), {}, false), 4);
    EXPECT_EQ(z.suche(csvVereinsSchluessel(QStringLiteral("TSV X"), {}, false)), 4);
    EXPECT_EQ(z.suche(csvVereinsSchluessel(QStringLiteral("SV X"), {}, false)), 0);  // not a tail match
}

TEST(CsvMeldungen, MappingFileAndOkRule) {
    Eingabemeet m;
    QStringList w = liesCsvWahl(m.b.meet());
    ASSERT_EQ(w.size(), 36);
    EXPECT_EQ(w[0], QStringLiteral(" "));
    QFile f(m.b.meet().path(QStringLiteral("csv_Wahl.dat")));
    EXPECT_EQ(f.size(), 36 * 3);
    EXPECT_EQ(csvWahlIndex({QStringLiteral("Name"), QStringLiteral("VORNAME")}, QStringLiteral("vorname")), 1);
    EXPECT_EQ(csvWahlIndex({QStringLiteral("Name")}, QStringLiteral(" ")), -1);

    // A file of 24 lines maps persons and handicaps only.
    QStringList kurz;
    for (int i = 0; i < 24; ++i) kurz << QStringLiteral("F%1").arg(i + 1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kurz.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();
    w = liesCsvWahl(m.b.meet());
    EXPECT_EQ(w[23], QStringLiteral("F24"));
    EXPECT_TRUE(w[24].isEmpty());
    ASSERT_TRUE(schreibeCsvWahl(m.b.meet(), w));
    EXPECT_EQ(liesCsvWahl(m.b.meet()), w);

    CsvSpalten s;
    s.fill(-1);
    for (int k : {1, 2, 3, 4, 7, 25}) s[size_t(k)] = k;
    EXPECT_FALSE(csvZuordnungOK(s, true));
    s[26] = 26;
    EXPECT_TRUE(csvZuordnungOK(s, true));
    EXPECT_FALSE(csvZuordnungOK(s, false));
    s[29] = 29;
    s[30] = 30;
    EXPECT_TRUE(csvZuordnungOK(s, false));
}
