#include "import/handicapzuordnung.h"
#include "import/importlauf.h"
#include "import/leneximport.h"

#include "dateioeffnungen.h"
#include "eintraege.h"
#include "personen.h"
#include "texte.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "testdaten.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class TestFrager : public ImportFrager {
public:
    int vereinNr = -1;
    bool ueberschreiben = true;
    bool titelJa = false;
    QList<ImportVerein> vereine;
    QList<TitelAbweichung> abweichungen;
    int zuordnungen = 0;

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
};

// The meet the fixtures were written for: 100 m free women, 50 m breast men and a
// 4x50 m free mixed relay on 12.05.2024, section 1.
struct ZielMeet {
    MeetBuilder b;
    int verein = 0;
    ZielMeet() {
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .name = " 50 m Brust", .geschlecht = 'M'});
        b.addEvent({.alpha = "3", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        Zwischenzeitensatz z{};
        z.Strecke[0] = 50;
        z.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(1, z);
        Zwischenzeitensatz r{};
        r.Strecke[30] = 50;
        b.meet().zZeitenDatei().write(3, r);
    }
    Meet& meet() { return b.meet(); }
    bool importiere(const QString& datei, char modus, TestFrager& f) { return importiereText(testbytes(datei), modus, f); }
    bool importiereText(const QByteArray& text, char modus, TestFrager& f) {
        f.vereinNr = verein;
        LenexDokument d = liesLenexDokument(text);
        LenexMeldeImport imp(meet(), f, d, modus);
        return imp.lauf();
    }
    std::vector<Meldesatz> meldungen(int wk) {
        meet().AssignEventFiles(wk);
        return meet().meldungDatei().readAll();
    }
    QString name(int person) {
        const Namensatz n = meet().namenDatei().read(person);
        return n.Vorname.text() + u' ' + n.Familienname.text();
    }
};

// Names of the files that differ between two snapshots.
QStringList unterschiede(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b) {
    QStringList aus;
    for (const QString& k : a.keys())
        if (a.value(k) != b.value(k)) aus << k;
    for (const QString& k : b.keys())
        if (!a.contains(k)) aus << k;
    return aus;
}

QMap<QString, QByteArray> ordnerInhalt(const QString& ordner) {
    QMap<QString, QByteArray> aus;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        aus.insert(QDir(ordner).relativeFilePath(p), f.readAll());
    }
    return aus;
}

// Another station writes while the note on an "außer Konkurrenz" result is on screen.
class NotizMitFremdemSchreiben : public ScriptedMessages {
public:
    std::function<void()> schritt;
    int zeige(const Meldung& m) override {
        if (schritt && m.text.contains(QStringLiteral("außer Konkurrenz"))) std::exchange(schritt, nullptr)();
        return ScriptedMessages::zeige(m);
    }
};

} // namespace

TEST(LenexImport, EntriesOfAClubArriveWithRelayLegsHandicapsAndLicences) {
    ScriptedMessages msgs;
    ZielMeet z;
    TestFrager f;
    const size_t personenVorher = z.meet().namenDatei().readAll().size();
    ASSERT_TRUE(z.importiere(QStringLiteral("meldung.lef"), 'M', f));

    ASSERT_EQ(f.vereine.size(), 1);
    EXPECT_EQ(f.vereine[0].langname, QStringLiteral("Schwimmverein Möwe & Co. Neustadt"));
    EXPECT_EQ(f.vereine[0].kurzname, QStringLiteral("SV Möwe"));
    EXPECT_EQ(f.vereine[0].verbandstext, QStringLiteral("DSV - Nordrhein-Westfalen [17]"));
    EXPECT_TRUE(f.abweichungen.isEmpty());

    auto m1 = z.meldungen(1);
    ASSERT_EQ(m1.size(), 3u);
    EXPECT_EQ(z.name(m1[1].Name), QStringLiteral("Lena Jäger"));
    EXPECT_EQ(m1[1].Meldezeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(z.name(m1[2].Name), QStringLiteral("Mia Klein"));
    EXPECT_EQ(m1[2].Meldezeit.text(), kNullZeit);
    auto m2 = z.meldungen(2);
    ASSERT_EQ(m2.size(), 2u);
    EXPECT_EQ(z.name(m2[1].Name), QStringLiteral("Jörg Groß"));
    EXPECT_EQ(m2[1].Meldezeit.text(), kNullZeit);  // "NT"

    auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 2u);
    const Namensatz staffel = z.meet().namenDatei().read(m3[1].Name);
    EXPECT_EQ(staffel.Familienname.text(), QStringLiteral("1. Mannschaft"));
    EXPECT_EQ(char(staffel.Geschlecht.b[0]), 'S');
    EXPECT_EQ(m3[1].Meldezeit.text(), QStringLiteral(" 2:10,00"));
    const QStringList beine = {"Lena Jäger", "Jörg Groß", "Ömer Sahin", "Mia Klein"};
    for (int leg = 0; leg < 4; ++leg)
        EXPECT_EQ(z.name(z.meet().staffelDatei().read(m3[1].StaffelAbNr + leg).Name), beine[leg]) << leg;

    // Every athlete and the relay team arrive once, with the club chosen.
    const auto namen = z.meet().namenDatei().readAll();
    // (plus the club's relay placeholder that the relay entry brings)
    ASSERT_EQ(namen.size(), personenVorher + 6);
    for (size_t i = personenVorher; i < namen.size(); ++i) EXPECT_EQ(int(namen[i].Verein), z.verein);
    const Namensatz lena = namen[personenVorher], joerg = namen[personenVorher + 1];
    EXPECT_EQ(lena.WkPass.text(), QStringLiteral("123456"));
    EXPECT_EQ(char(lena.Geschlecht.b[0]), 'W');
    EXPECT_EQ(lena.Jahrgang.text(), QStringLiteral("2011"));
    EXPECT_EQ(joerg.WkPass.text(), QString());
    EXPECT_EQ(z.meet().namen2Datei().read(int(personenVorher) + 1).WkPassDBS.text(), QStringLiteral("D-77"));

    // Handicaps 5 / GER.GB / 0 in the slots of free, breast and medley.
    EXPECT_EQ(f.zuordnungen, 1);
    const QStringList klassen = LiesHandicapKlassen(z.meet());
    EXPECT_EQ(klassen.value(joerg.Handicap[1]).trimmed(), QStringLiteral("S5"));
    EXPECT_EQ(klassen.value(joerg.Handicap[2]).trimmed(), QStringLiteral("SB14"));
    EXPECT_EQ(klassen.value(joerg.Handicap[3]).trimmed(), QStringLiteral("ohne"));

    // Contact data overwritten; "AT" is Austria.
    const Vereinssatz v = z.meet().vereineDatei().read(z.verein);
    EXPECT_EQ(v.Partner.text(), QStringLiteral("Erika Muster"));
    EXPECT_EQ(v.Land.text(), QStringLiteral("Österreich   ( AUT )"));

    // The relay's age attributes are kept for the scoring group question.
    RecordFile<Bytes<262>> jgak(staffelJgAKPfad(z.meet()));
    ASSERT_EQ(jgak.count(), 2);
    const QByteArray s = recordBytes(jgak.read(1));
    EXPECT_EQ(s.at(0), 'L');
    EXPECT_EQ(QString::fromLatin1(s.mid(7, uint8_t(s.at(6)))),
              QStringLiteral("agetotalmin=\"????\"~agetotalmax=\"????\"\nagemin=\"10\"~agemax=\"-1\""));
}

// A contact's country code the table does not know ("GER" where a two-letter code
// belongs, "XY") keeps the country stored for the club and is named; a known one is taken.
TEST(LenexImport, AnUnknownContactCountryKeepsTheStoredCountryAndIsNamed) {
    for (const char* code : {"GER", "XY", "DE"}) {
        SCOPED_TRACE(code);
        ScriptedMessages msgs;
        ZielMeet z;
        Vereinssatz v = z.meet().vereineDatei().read(z.verein);
        v.Land.set(QStringLiteral("Schweiz   ( SUI )"));
        z.meet().vereineDatei().write(z.verein, v);
        QByteArray text = testbytes(QStringLiteral("meldung.lef"));
        ASSERT_TRUE(text.contains("country=\"AT\""));
        text.replace("country=\"AT\"", QByteArray("country=\"") + code + "\"");
        TestFrager f;
        ASSERT_TRUE(z.importiereText(text, 'M', f));
        const Vereinssatz nachher = z.meet().vereineDatei().read(z.verein);
        EXPECT_EQ(nachher.Partner.text(), QStringLiteral("Erika Muster"));
        const bool bekannt = QByteArray(code) == "DE";
        EXPECT_EQ(nachher.Land.text(), bekannt ? QStringLiteral("Deutschland   ( GER )") : QStringLiteral("Schweiz   ( SUI )"));
        EXPECT_EQ(msgs.anyContains(QStringLiteral("das Land \"%1\" ist unbekannt").arg(QLatin1String(code))), !bekannt);
    }
}

TEST(LenexImport, OneLineTwinsGiveByteIdenticalMeets) {
    for (auto [a, b, modus] : {std::tuple{"meldung.lef", "meldung_einzeilig.lef", 'M'},
                               std::tuple{"ergebnis.lef", "ergebnis_einzeilig.lef", 'E'}}) {
        ScriptedMessages msgs;
        ZielMeet x, y;
        TestFrager fx, fy;
        ASSERT_TRUE(x.importiere(QString::fromLatin1(a), modus, fx));
        ASSERT_TRUE(y.importiere(QString::fromLatin1(b), modus, fy));
        const auto ix = ordnerInhalt(x.b.meetFolder()), iy = ordnerInhalt(y.b.meetFolder());
        EXPECT_EQ(ix.keys(), iy.keys()) << a;
        for (const QString& k : ix.keys()) EXPECT_TRUE(ix.value(k) == iy.value(k)) << a << " " << k.toStdString();
    }
}

TEST(LenexImport, ResultsWithStatusRemarkSplitsAndRelayLegs) {
    ScriptedMessages msgs;
    ZielMeet z;
    TestFrager f;
    ASSERT_TRUE(z.importiere(QStringLiteral("ergebnis.lef"), 'E', f));
    EXPECT_EQ(f.vereine[0].verbandstext, QStringLiteral("Deutschland außer DSV   ( GER )"));

    auto m1 = z.meldungen(1);
    ASSERT_EQ(m1.size(), 2u);
    EXPECT_EQ(char(m1[1].Status.b[0]), 'A');
    EXPECT_EQ(m1[1].Endzeit.text(), QStringLiteral(" 1:02,34"));
    EXPECT_EQ(m1[1].ZZeit[0].text(), QStringLiteral(" 0:30,10"));
    ASSERT_GT(int(m1[1].TextAngaben), 0);
    const Meldetextsatz t = z.meet().meldtextDatei().read(m1[1].TextAngaben);
    EXPECT_EQ(t.Zeile[0].text(), QStringLiteral("Bestzeit & Vereinsrekord").leftJustified(80, u' '));
    EXPECT_EQ(t.Zeile[1].text(), QString(20, u' '));

    auto m2 = z.meldungen(2);
    ASSERT_EQ(m2.size(), 2u);
    EXPECT_EQ(char(m2[1].Status.b[0]), 'N');
    EXPECT_EQ(m2[1].Endzeit.text(), kNullZeit);

    auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 2u);
    EXPECT_EQ(m3[1].Endzeit.text(), QStringLiteral(" 2:01,00"));
    // Splits at 50, 100, 150: each leg's own end, the last leg gets none.
    const QStringList beine = {"Anna Weiß", "Ben Krämer", "Cem Dvorák", "Dora Ost"};
    const QStringList zeiten = {" 0:30,00", " 1:00,50", " 1:31,00", QString()};
    for (int leg = 0; leg < 4; ++leg) {
        const Staffelsatz s = z.meet().staffelDatei().read(m3[1].StaffelAbNr + leg);
        EXPECT_EQ(z.name(s.Name), beine[leg]) << leg;
        if (zeiten[leg].isEmpty())
            EXPECT_NE(s.Zeiten[0].text(), QStringLiteral(" 1:31,00"));
        else
            EXPECT_EQ(s.Zeiten[0].text(), zeiten[leg]) << leg;
    }
    // The events that received results need a new protocol.
    for (int wk = 1; wk <= 3; ++wk) EXPECT_EQ(int(z.meet().prSperreDatei().read(wk)), 1) << wk;
}

TEST(LenexImport, RefusedFilesChangeNothing) {
    ScriptedMessages msgs;
    ZielMeet z;
    const auto vorher = ordnerInhalt(z.b.meetFolder());
    TestFrager f;
    EXPECT_THROW(z.importiere(QStringLiteral("fehlerhaft.lef"), 'E', f), LenexFehler);

    // A non-number event id in the last entry: refused before the first record is written.
    QByteArray b = testbytes(QStringLiteral("meldung.lef"));
    b.replace("<ENTRY eventid=\"4001\" />", "<ENTRY eventid=\"4OO1\" />");
    LenexDokument d = liesLenexDokument(b);
    f.vereinNr = z.verein;
    LenexMeldeImport imp(z.meet(), f, d, 'M');
    try {
        imp.lauf();
        FAIL() << "not refused";
    } catch (const LenexFehler& e) {
        EXPECT_EQ(e.zeile(), 33);
    }
    EXPECT_EQ(unterschiede(ordnerInhalt(z.b.meetFolder()), vorher), QStringList());

    // Two events with one id: the women's result would land in the men's event.
    b = testbytes(QStringLiteral("ergebnis.lef"));
    b.replace("<EVENT eventid=\"20\"", "<EVENT eventid=\"10\"");
    LenexDokument doppelt = liesLenexDokument(b);
    LenexMeldeImport imp3(z.meet(), f, doppelt, 'E');
    try {
        imp3.lauf();
        FAIL() << "not refused";
    } catch (const LenexFehler& e) {
        EXPECT_EQ(e.zeile(), 9);
        EXPECT_TRUE(e.text().contains(QStringLiteral("Die Wettkampf-ID \"10\""))) << e.text().toStdString();
    }
    EXPECT_EQ(unterschiede(ordnerInhalt(z.b.meetFolder()), vorher), QStringList());

    // An event number the meet does not know.
    b = testbytes(QStringLiteral("meldung.lef"));
    b.replace("number=\"2\" gender=\"M\"", "number=\"9\" gender=\"M\"");
    LenexDokument d2 = liesLenexDokument(b);
    LenexMeldeImport imp2(z.meet(), f, d2, 'M');
    EXPECT_FALSE(imp2.lauf());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Wettkampf \"9\"")));
    EXPECT_EQ(unterschiede(ordnerInhalt(z.b.meetFolder()), vorher), QStringList());
}

// A results file of many athletes, each with handicaps and a result: the import reads
// the meet's options and event titles once for the run, not once per athlete or
// result, and no file once per result. A file the run writes is read again after the
// batch hands its locks back (every quarter second, or for a message), so the bound
// of those counts the sections of the run.
TEST(LenexImport, AResultsImportReadsEachMeetFileOncePerSectionNotPerResult) {
    ScriptedMessages msgs;
    ZielMeet z;
    {
        const auto f = z.meet().optDatei();
        VeranstaltungOptSatz o = f.read(0);
        o.HandicapZuordnungen = handicapZuordnungText({1, 2, 3});
        f.write(0, o);
    }
    constexpr int kAktive = 120;
    QByteArray text = testbytes(QStringLiteral("ergebnis.lef"));
    const qsizetype von = text.indexOf("<ATHLETES>") + int(qstrlen("<ATHLETES>")), bis = text.indexOf("</ATHLETES>");
    QByteArray aktive;
    for (int i = 1; i <= kAktive; ++i)
        aktive += QStringLiteral("<ATHLETE athleteid=\"%1\" firstname=\"Vorname%1\" lastname=\"Name%1\" birthdate=\"2010-01-01\" gender=\"F\">"
                                 "<HANDICAP free=\"5\" breast=\"5\" medley=\"5\"/>"
                                 "<RESULTS><RESULT eventid=\"10\" swimtime=\"00:01:%2.00\"/></RESULTS></ATHLETE>\n")
                      .arg(i)
                      .arg(10 + i % 40)
                      .toUtf8();
    text.replace(von, bis - von, aktive);
    const qsizetype relais = text.indexOf("<RELAYS>");
    text.remove(relais, text.indexOf("</RELAYS>") + int(qstrlen("</RELAYS>")) - relais);
    const LenexDokument d = liesLenexDokument(text);
    TestFrager f;
    f.vereinNr = z.verein;
    ImportAuftrag a;
    a.variante = 'E';
    a.datei = z.b.meetFolder() + QStringLiteral("ergebnis.lef");
    a.erledigtVerschieben = false;
    a.lenex = &d;

    const size_t meldungenVorher = msgs.shown.size();
    QElapsedTimer uhr;
    uhr.start();
    const Dateioeffnungen oeffnungen;
    const ImportErgebnis r = fuehreImportAus(z.meet(), f, a);
    const qint64 abschnitte = 2 + uhr.elapsed() / 250 + qint64(msgs.shown.size() - meldungenVorher);
    ASSERT_FALSE(r.abgebrochen);
    EXPECT_EQ(int(z.meldungen(1).size()), kAktive + 1);
    EXPECT_EQ(f.zuordnungen, 0);
    const Namensatz letzte = z.meet().namenDatei().read(z.meet().namenDatei().count() - 1);
    EXPECT_NE(int(letzte.Handicap[1]), 0);

    std::printf("%d results: %lld opens, %lld sections; Veranst.Opt %lld, WkTitel.Dat %lld; more than 2: %s\n", kAktive,
                qlonglong(oeffnungen.gesamt()), qlonglong(abschnitte), qlonglong(oeffnungen.von(QStringLiteral("Veranst.Opt"))),
                qlonglong(oeffnungen.von(QStringLiteral("WkTitel.Dat"))), qPrintable(oeffnungen.oefterAls(2)));
    EXPECT_LE(oeffnungen.von(QStringLiteral("Veranst.Opt")), 2);
    EXPECT_LE(oeffnungen.von(QStringLiteral("WkTitel.Dat")), 2);
    EXPECT_EQ(oeffnungen.oefterAls(3 * abschnitte), QString());
}

TEST(LenexImport, DifferingEventTitleAskedAndItsEntriesSkippedOnNo) {
    ScriptedMessages msgs;
    ZielMeet z;
    QByteArray b = testbytes(QStringLiteral("meldung.lef"));
    b.replace("stroke=\"FREE\" distance=\"100\"", "stroke=\"BACK\" distance=\"100\"");
    LenexDokument d = liesLenexDokument(b);
    TestFrager f;
    f.vereinNr = z.verein;
    LenexMeldeImport imp(z.meet(), f, d, 'M');
    ASSERT_TRUE(imp.lauf());
    ASSERT_EQ(f.abweichungen.size(), 1);
    const TitelAbweichung& a = f.abweichungen[0];
    EXPECT_EQ(a.wkNrAlpha, QStringLiteral("   1"));
    EXPECT_EQ(a.meet.titel, QStringLiteral("100 m Freistil"));
    EXPECT_EQ(a.datei.titel, QStringLiteral("100 m Rücken"));
    EXPECT_TRUE(a.titelAnders);
    EXPECT_FALSE(a.geschlechtAnders || a.abschnittAnders || a.datumAnders);
    EXPECT_EQ(z.meldungen(1).size(), 1u);
    EXPECT_EQ(z.meldungen(2).size(), 2u);
}

TEST(LenexImport, EventIdsOfAnySizeAreMapped) {
    // Other programs number their events with large ids, spread far apart.
    ScriptedMessages msgs;
    ZielMeet z;
    TestFrager f;
    QByteArray b = testbytes(QStringLiteral("ergebnis.lef"));
    b.replace("eventid=\"10\"", "eventid=\"1\"").replace("eventid=\"20\"", "eventid=\"1054321\"").replace("eventid=\"30\"", "eventid=\"2000000\"");
    f.vereinNr = z.verein;
    LenexDokument d = liesLenexDokument(b);
    LenexMeldeImport imp(z.meet(), f, d, 'E');
    ASSERT_TRUE(imp.lauf());
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Spannweite")));
    auto m1 = z.meldungen(1);
    ASSERT_EQ(m1.size(), 2u);
    EXPECT_EQ(m1[1].Endzeit.text(), QStringLiteral(" 1:02,34"));
    auto m2 = z.meldungen(2);
    ASSERT_EQ(m2.size(), 2u);
    EXPECT_EQ(char(m2[1].Status.b[0]), 'N');
    auto m3 = z.meldungen(3);
    ASSERT_EQ(m3.size(), 2u);
    EXPECT_EQ(z.name(z.meet().staffelDatei().read(m3[1].StaffelAbNr + 3).Name), QStringLiteral("Dora Ost"));
}

TEST(LenexImport, TimesThatCannotBeStoredAreReportedOnceAndNotStored) {
    ScriptedMessages msgs;
    ZielMeet z;
    TestFrager f;
    QByteArray b = testbytes(QStringLiteral("ergebnis.lef"));
    b.replace("swimtime=\"00:01:02.34\"", "swimtime=\"1:02.34\"")
        .replace("swimtime=\"00:02:01.00\"", "swimtime=\"01:45:12.34\"")
        .replace("swimtime=\"00:00:30.10\"", "swimtime=\"00:00:75.10\"");
    f.vereinNr = z.verein;
    LenexDokument d = liesLenexDokument(b);
    LenexMeldeImport imp(z.meet(), f, d, 'E');
    ASSERT_TRUE(imp.lauf());
    // Neither swum result is taken; the non-ranked one keeps its status.
    EXPECT_EQ(z.meldungen(1).size(), 1u);
    EXPECT_EQ(z.meldungen(3).size(), 1u);
    ASSERT_EQ(z.meldungen(2).size(), 2u);
    EXPECT_EQ(char(z.meldungen(2)[1].Status.b[0]), 'N');
    int meldungen = 0;
    for (const auto& m : msgs.shown)
        if (m.text.contains(QStringLiteral("Angaben der Datei konnten nicht übernommen werden"))) {
            ++meldungen;
            EXPECT_TRUE(m.text.contains(QStringLiteral("swimtime=\"1:02.34\"> ist keine gültige Zeit"))) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(QStringLiteral("swimtime=\"01:45:12.34\"> ist zu lang"))) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(QStringLiteral("Zeile 19"))) << m.text.toStdString();
        }
    EXPECT_EQ(meldungen, 1);

    // An entry time of 3 h 20 min in a pool meet: the entry is taken without it.
    ZielMeet z2;
    QByteArray e = testbytes(QStringLiteral("meldung.lef"));
    ASSERT_TRUE(e.contains("entrytime=\"00:01:05.30\""));
    e.replace("entrytime=\"00:01:05.30\"", "entrytime=\"03:20:00.00\"");
    f.vereinNr = z2.verein;
    LenexDokument d2 = liesLenexDokument(e);
    LenexMeldeImport imp2(z2.meet(), f, d2, 'M');
    ASSERT_TRUE(imp2.lauf());
    const auto m1 = z2.meldungen(1);
    ASSERT_EQ(m1.size(), 3u);
    for (size_t i = 1; i < m1.size(); ++i) EXPECT_EQ(m1[i].Meldezeit.text(), kNullZeit) << i;
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("entrytime=\"03:20:00.00\"> ist zu lang")));
}

TEST(LenexImport, TimesKeysAndCountryTexts) {
    struct Z {
        const char* lenex;
        bool freiwasser;
        const char* gezeigt;
        Zeitpruefung pruefung;
    };
    const Zeitpruefung gut = Zeitpruefung::Gut, falsch = Zeitpruefung::Ungueltig, lang = Zeitpruefung::ZuLang;
    for (const Z& z : {Z{"00:01:02.34", false, " 1:02,34", gut}, Z{"00:12:05.10", false, "12:05,10", gut},
                       Z{"01:02:03.45", false, "62:03,45", gut}, Z{"NT", false, " 0:00,00", gut}, Z{"", false, " 0:00,00", gut},
                       Z{"01:02:03.45", true, " 1:02:03,45", gut}, Z{"NT", true, " 0:00:00,00", gut},
                       // Seconds and minutes below 60; other forms are no time.
                       Z{"00:01:75.34", false, " 0:00,00", falsch}, Z{"00:60:00.00", true, " 0:00:00,00", falsch},
                       Z{"1:02.34", false, " 0:00,00", falsch}, Z{"00:01:02.3", false, " 0:00,00", falsch},
                       // 100 minutes and more do not fit a pool meet's field; open water keeps the hours.
                       Z{"01:39:59.99", false, "99:59,99", gut}, Z{"01:45:12.34", false, " 0:00,00", lang},
                       Z{"03:20:00.00", false, " 0:00,00", lang}, Z{"01:45:12.34", true, " 1:45:12,34", gut}}) {
        Zeitpruefung p = Zeitpruefung::Gut;
        EXPECT_EQ(lenexZeit(QString::fromLatin1(z.lenex), z.freiwasser, &p), QString::fromLatin1(z.gezeigt)) << z.lenex;
        EXPECT_EQ(p, z.pruefung) << z.lenex;
    }

    EXPECT_EQ(titelSchluessel(QStringLiteral(" 4x100 m Lagen")), QStringLiteral("4x100L"));
    EXPECT_EQ(titelSchluessel(QStringLiteral(" 400 m Freistil")), QStringLiteral("400F"));
    EXPECT_EQ(titelSchluessel(QStringLiteral(" 4 x 100 m Lagen")), QStringLiteral("4 x 100L"));
    EXPECT_EQ(titelSchluessel(QStringLiteral(" 50 m Beine")), QStringLiteral("50X"));

    EXPECT_EQ(lenexVerbandstext("17", "ger"), QStringLiteral("DSV - Nordrhein-Westfalen [17]"));
    EXPECT_EQ(lenexVerbandstext("99", "GER"), QStringLiteral("Auswahlmannschaft DSV, LGrp. etc. [99]"));
    EXPECT_EQ(lenexVerbandstext("", "GER"), QStringLiteral("Deutschland außer DSV   ( GER )"));
    EXPECT_EQ(lenexVerbandstext("", "AUT"), QStringLiteral("Österreich   ( AUT )"));
    EXPECT_EQ(lenexVerbandstext("", "aut"), QStringLiteral("andere   ( aut )"));
    EXPECT_EQ(landAusLaendercode("AT"), QStringLiteral("Österreich   ( AUT )"));
    EXPECT_EQ(landAusLaendercode("AU"), QString());
    EXPECT_EQ(landAusLaendercode("DE"), QStringLiteral("Deutschland   ( GER )"));
    EXPECT_EQ(landAusLaendercode("GER"), QString());

    struct H {
        char strich;
        const char* wert;
        const char* klasse;
    };
    for (const H& h : {H{'F', "5", "S5"}, H{'F', "GER.GB", "S14"}, H{'F', "0", "ohne"}, H{'F', "ger.ab", "AB"},
                       H{'B', "GER.GB", "SB14"}, H{'M', "9", "SM9"}, H{'F', "20", ""}, H{'F', "34", ""}})
        EXPECT_EQ(handicapKlassenname(h.strich, QString::fromLatin1(h.wert)), QString::fromLatin1(h.klasse)) << h.wert;

    EXPECT_EQ(handicapZuordnungText({1, 2, 3}), QStringLiteral("F01     B02     M03     "));
    EXPECT_EQ(handicapSlot(QStringLiteral("F01     B12     M03     "), u'B'), 12);
    EXPECT_FALSE(handicapZuordnungVollstaendig(QStringLiteral("F01     B02     ")));
}

TEST(LenexImport, SameSwimmerTwiceAppendedOnceAndArchiveNumberTaken) {
    ScriptedMessages msgs;
    ZielMeet z;
    Namenarchivsatz a = archivVorlage();
    a.SatzNr = 77;
    a.Familienname = QStringLiteral("Jäger");
    a.Vorname = QStringLiteral("Lena");
    a.Jahrgang = QStringLiteral("2011");
    a.Geschlecht = 'W';
    RecordFile<Namenarchivsatz>(clubArchivePath(z.b.ctx(), z.meet().vereineDatei().read(z.verein))).append(a);
    TestFrager f;
    const qint64 erster = z.meet().namenDatei().count();
    ASSERT_TRUE(z.importiere(QStringLiteral("meldung.lef"), 'M', f));
    const auto vorher = z.meet().namenDatei().count();
    EXPECT_EQ(int(z.meet().namenDatei().read(erster).ArchivNr), 77);
    EXPECT_EQ(int(z.meet().namenDatei().read(erster + 1).ArchivNr), 0);
    // The second import finds every person; its entries are duplicates the user refuses.
    ASSERT_TRUE(z.importiere(QStringLiteral("meldung_einzeilig.lef"), 'M', f));
    EXPECT_EQ(z.meet().namenDatei().count(), vorher);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Meldung wurde nicht übernommen:")));
}

namespace {

// An entry file of clubs (short name, their athletes and relays) for events 1 and 3.
QByteArray staffelMeldung(const QList<std::pair<QString, QString>>& vereine) {
    QByteArray x = R"(<?xml version="1.0" encoding="utf-8"?>
<LENEX version="3.0"><MEETS><MEET city="Teststadt" name="Frühjahrsschwimmfest" course="SCM" nation="GER"><SESSIONS>
<SESSION date="2024-05-12" number="1"><EVENTS>
<EVENT number="1" gender="F" eventid="4001"><SWIMSTYLE stroke="FREE" distance="100" relaycount="1" /></EVENT>
<EVENT eventid="6500" gender="X" number="3"><SWIMSTYLE distance="50" relaycount="4" stroke="FREE"/></EVENT>
</EVENTS></SESSION></SESSIONS><CLUBS>)";
    int id = 100;
    for (const auto& [kurz, inhalt] : vereine)
        x += QStringLiteral("<CLUB shortname=\"%1\" name=\"%1\" code=\"%2\" nation=\"GER\" region=\"17\">%3</CLUB>")
                 .arg(kurz)
                 .arg(++id)
                 .arg(inhalt)
                 .toUtf8();
    return x + "</CLUBS></MEET></MEETS></LENEX>";
}

QString staffelnOhnePositionen(int anzahl) {
    QString r = QStringLiteral("<RELAYS>");
    for (int n = 1; n <= anzahl; ++n)
        r += QStringLiteral("<RELAY number=\"%1\" gender=\"X\"><ENTRIES><ENTRY eventid=\"6500\" entrytime=\"00:02:10.00\"/>"
                            "</ENTRIES></RELAY>")
                 .arg(n);
    return r + QStringLiteral("</RELAYS>");
}

class VereinsFrager : public TestFrager {
public:
    QMap<QString, int> nummern;
    VereinsAntwort verein(const ImportVerein& v) override { return {nummern.value(v.kurzname, -1), false}; }
};

// Every leg of every relay entry of event 3 names the placeholder of the team's club.
void beineSindPlatzhalterDesVereins(ZielMeet& z) {
    const auto m3 = z.meldungen(3);
    ASSERT_GE(m3.size(), 2u);
    for (size_t i = 1; i < m3.size(); ++i) {
        const Namensatz team = z.meet().namenDatei().read(m3[i].Name);
        for (int leg = 0; leg < 4; ++leg) {
            const Namensatz bein = z.meet().namenDatei().read(z.meet().staffelDatei().read(m3[i].StaffelAbNr + leg).Name);
            EXPECT_EQ(char(bein.Geschlecht.b[0]), '.') << i << "/" << leg << " " << bein.Familienname.text().toStdString();
            EXPECT_EQ(int(bein.Verein), int(team.Verein)) << i << "/" << leg;
        }
    }
}

} // namespace

TEST(LenexImport, NewPersonsNeverOverwriteARelayPlaceholder) {
    // Two relays of one club: the second team must not land on the placeholder the
    // first relay entry brought.
    {
        ScriptedMessages msgs;
        ZielMeet z;
        VereinsFrager f;
        f.nummern.insert(QStringLiteral("SV Möwe"), z.verein);
        LenexDokument d = liesLenexDokument(staffelMeldung({{QStringLiteral("SV Möwe"), staffelnOhnePositionen(2)}}));
        ASSERT_TRUE(LenexMeldeImport(z.meet(), f, d, 'M').lauf());
        ASSERT_EQ(z.meldungen(3).size(), 3u);
        beineSindPlatzhalterDesVereins(z);
    }
    // Two clubs: the swimmers of the second must not land on the first one's placeholder.
    {
        ScriptedMessages msgs;
        ZielMeet z;
        const int sued = z.b.addClub(QStringLiteral("TSV Süd"), QStringLiteral("SUED"));
        VereinsFrager f;
        f.nummern.insert(QStringLiteral("SV Möwe"), z.verein);
        f.nummern.insert(QStringLiteral("TSV Süd"), sued);
        const QString athleten = QStringLiteral(
            "<ATHLETES><ATHLETE athleteid=\"201\" lastname=\"Süd\" firstname=\"Sina\" birthdate=\"2011-01-01\" "
            "gender=\"F\"><ENTRIES><ENTRY eventid=\"4001\"/></ENTRIES></ATHLETE>"
            "<ATHLETE athleteid=\"202\" lastname=\"Süd\" firstname=\"Svea\" birthdate=\"2010-01-01\" "
            "gender=\"F\"><ENTRIES><ENTRY eventid=\"4001\"/></ENTRIES></ATHLETE></ATHLETES>");
        LenexDokument d = liesLenexDokument(staffelMeldung(
            {{QStringLiteral("SV Möwe"), staffelnOhnePositionen(1)}, {QStringLiteral("TSV Süd"), athleten}}));
        ASSERT_TRUE(LenexMeldeImport(z.meet(), f, d, 'M').lauf());
        beineSindPlatzhalterDesVereins(z);
        const auto m1 = z.meldungen(1);
        ASSERT_EQ(m1.size(), 3u);
        EXPECT_EQ(z.name(m1[1].Name), QStringLiteral("Sina Süd"));
        EXPECT_EQ(z.name(m1[2].Name), QStringLiteral("Svea Süd"));
    }
}

TEST(LenexImport, PersonsWithoutYearAreNamedInTheClosingMessage) {
    ScriptedMessages msgs;
    ZielMeet z;
    TestFrager f;
    QByteArray b = testbytes(QStringLiteral("meldung.lef"));
    ASSERT_TRUE(b.contains("birthdate=\"2011-03-04\" "));
    b.replace("birthdate=\"2011-03-04\" ", "");
    f.vereinNr = z.verein;
    LenexDokument d = liesLenexDokument(b);
    LenexMeldeImport imp(z.meet(), f, d, 'M');
    ASSERT_TRUE(imp.lauf());
    // Taken, and named: a DSV list cannot carry the person until the year is added.
    bool gefunden = false;
    for (const Namensatz& n : z.meet().namenDatei().readAll())
        if (n.Vorname.text() == u"Lena") gefunden = TrimBlanks(n.Jahrgang.text()).isEmpty();
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("1 Aktive wurden ohne Jahrgang übernommen:\n\nZeile 23: Jäger, Lena")));
}

// A long result remark goes on in lines 3 to 5 of the entry's text; what is longer
// than those hold is named in the closing message, never cut without a word.
TEST(LenexImport, ALongResultCommentIsKeptWholeOrNamed) {
    for (const int laenge : {300, 400}) {
        SCOPED_TRACE(laenge);
        ScriptedMessages msgs;
        ZielMeet z;
        TestFrager f;
        QString bemerkung;
        for (int i = 0; bemerkung.size() < laenge; ++i) bemerkung += QStringLiteral("Wort%1 ").arg(i, 3, 10, QLatin1Char('0'));
        bemerkung.truncate(laenge);
        QByteArray text = testbytes(QStringLiteral("ergebnis.lef"));
        ASSERT_TRUE(text.contains("comment=\"Bestzeit &amp; Vereinsrekord\""));
        text.replace("comment=\"Bestzeit &amp; Vereinsrekord\"", "comment=\"" + bemerkung.toUtf8() + "\"");
        ASSERT_TRUE(z.importiereText(text, 'E', f));
        const auto m1 = z.meldungen(1);
        ASSERT_EQ(m1.size(), 2u);
        const Meldetextsatz t = z.meet().meldtextDatei().read(m1[1].TextAngaben);
        QString gespeichert = t.Zeile[0].text() + t.Zeile[1].text();
        for (size_t k = 2; k < 5; ++k) gespeichert += t.Zeile[k].text();
        EXPECT_EQ(gespeichert, bemerkung.left(370));
        EXPECT_EQ(msgs.anyContains(QStringLiteral("die Bemerkung hat 400 Zeichen")), laenge > 370);
        if (laenge > 370) {
            EXPECT_TRUE(msgs.anyContains(bemerkung.mid(370)));
        }
    }
}

// Another station writes the new entry while its result is being read (here while the
// note on the "außer Konkurrenz" result is on screen): what it saved stays beside the
// result; a status it gave is not overwritten, and the result is reported as not taken.
TEST(LenexImport, ResultGoesOnlyOverTheEntryAsAdded) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"fee waived, proof ticked",
         [](Meldesatz& x) {
             x.keinMeldegeld = true;
             x.Wertung[0].Nachweis = 1u;
         },
         false},
        {"did not start", [](Meldesatz& x) { x.Status = 'N'; }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NotizMitFremdemSchreiben msgs;
        ZielMeet z;
        Meldesatz erwartet;
        msgs.schritt = [&] {
            z.meet().AssignEventFiles(1);
            const auto datei = z.meet().meldungDatei();
            const qint64 nr = datei.count() - 1;
            Meldesatz x = datei.read(nr);
            fall.andererPlatz(x);
            datei.write(nr, x);
            erwartet = x;
        };
        QByteArray text = testbytes(QStringLiteral("ergebnis.lef"));
        ASSERT_TRUE(text.contains("status=\"\" comment="));
        text.replace("status=\"\" comment=", "status=\"EXH\" comment=");
        TestFrager f;
        ASSERT_TRUE(z.importiereText(text, 'E', f));
        ASSERT_FALSE(msgs.schritt) << "the note came";
        const auto m1 = z.meldungen(1);
        ASSERT_EQ(m1.size(), 2u);
        if (fall.abgewiesen) {
            EXPECT_EQ(recordBytes(m1[1]), recordBytes(erwartet));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(char(m1[1].Status.b[0]), 'k');
        EXPECT_EQ(m1[1].Endzeit.text(), QStringLiteral(" 1:02,34"));
        EXPECT_EQ(m1[1].ZZeit[0].text(), QStringLiteral(" 0:30,10"));
        EXPECT_GT(int(m1[1].TextAngaben), 0);
        EXPECT_TRUE(m1[1].keinMeldegeld);
        EXPECT_EQ(int(m1[1].Wertung[0].Nachweis), 1);
        EXPECT_FALSE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
    }
}

// Another station writes the new relay entry or one of its legs while the relay's
// result is being read (while the note on its "außer Konkurrenz" result is on screen):
// a time it gave a leg stays beside the splits; a status it gave the entry refuses the
// result, and then no split and no swimmer has gone into the legs either.
TEST(LenexImport, RelayResultGoesOnlyOverTheEntryAndLegsAsAdded) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&, Staffelsatz& bein1)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"a time of leg 1 beside its end", [](Meldesatz&, Staffelsatz& s) { s.Zeiten[10].set(QStringLiteral(" 0:15,00")); },
         false},
        {"did not start", [](Meldesatz& m, Staffelsatz&) { m.Status = 'N'; }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NotizMitFremdemSchreiben msgs;
        ZielMeet z;
        QByteArray beineVorher;
        msgs.schritt = [&] {
            z.meet().AssignEventFiles(3);
            const auto datei = z.meet().meldungDatei();
            const qint64 nr = datei.count() - 1;
            Meldesatz m = datei.read(nr);
            Staffelsatz s = z.meet().staffelDatei().read(m.StaffelAbNr);
            fall.andererPlatz(m, s);
            datei.write(nr, m);
            z.meet().staffelDatei().write(m.StaffelAbNr, s);
            beineVorher = RecordFile<Staffelsatz>::join(z.meet().staffelDatei().readAll());
        };
        QByteArray text = testbytes(QStringLiteral("ergebnis.lef"));
        const QByteArray staffel = "<RESULT eventid=\"30\" swimtime=\"00:02:01.00\">";
        ASSERT_TRUE(text.contains(staffel));
        text.replace(staffel, "<RESULT eventid=\"30\" swimtime=\"00:02:01.00\" status=\"EXH\">");
        TestFrager f;
        ASSERT_TRUE(z.importiereText(text, 'E', f));
        ASSERT_FALSE(msgs.schritt) << "the note came";
        const auto m3 = z.meldungen(3);
        ASSERT_EQ(m3.size(), 2u);
        if (fall.abgewiesen) {
            EXPECT_EQ(char(m3[1].Status.b[0]), 'N');
            EXPECT_EQ(RecordFile<Staffelsatz>::join(z.meet().staffelDatei().readAll()), beineVorher);
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(char(m3[1].Status.b[0]), 'k');
        EXPECT_EQ(m3[1].Endzeit.text(), QStringLiteral(" 2:01,00"));
        const Staffelsatz s = z.meet().staffelDatei().read(m3[1].StaffelAbNr);
        EXPECT_EQ(s.Zeiten[0].text(), QStringLiteral(" 0:30,00"));
        EXPECT_EQ(s.Zeiten[10].text(), QStringLiteral(" 0:15,00"));
        EXPECT_EQ(z.name(s.Name), QStringLiteral("Anna Weiß"));
        EXPECT_FALSE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
    }
}

// A relay without `number` takes the next free team number of its club (after the
// highest its relays carry in the file), the same in every run of the file, and the
// closing message names it.
TEST(LenexImport, RelayWithoutNumberTakesTheNextFreeNumberOfItsClub) {
    ScriptedMessages msgs;
    ZielMeet z;
    VereinsFrager f;
    f.nummern.insert(QStringLiteral("SV Möwe"), z.verein);
    const QString relays = QStringLiteral(
        "<RELAYS><RELAY gender=\"X\"><ENTRIES><ENTRY eventid=\"6500\" entrytime=\"00:02:10.00\"/></ENTRIES></RELAY>"
        "<RELAY number=\"2\" gender=\"X\"><ENTRIES><ENTRY eventid=\"6500\" entrytime=\"00:02:11.00\"/></ENTRIES></RELAY>"
        "<RELAY number=\"\" gender=\"X\"><ENTRIES><ENTRY eventid=\"6500\" entrytime=\"00:02:12.00\"/></ENTRIES></RELAY></RELAYS>");
    for (int lauf = 0; lauf < 2; ++lauf) {
        LenexDokument d = liesLenexDokument(staffelMeldung({{QStringLiteral("SV Möwe"), relays}}));
        ASSERT_TRUE(LenexMeldeImport(z.meet(), f, d, 'M').lauf());
    }
    QStringList teams;
    for (const Meldesatz& m : z.meldungen(3))
        if (m.Name > 0) teams << TrimBlanks(z.meet().namenDatei().read(m.Name).Familienname.text());
    // The second run finds the same three teams (its entries are asked about as doubles).
    EXPECT_EQ(teams.mid(0, 3), QStringList({QStringLiteral("3. Mannschaft"), QStringLiteral("2. Mannschaft"), QStringLiteral("4. Mannschaft")}));
    QSet<int> namen;
    for (const Meldesatz& m : z.meldungen(3))
        if (m.Name > 0) namen.insert(m.Name);
    EXPECT_EQ(namen.size(), 3);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("2 Staffeln ohne Nummer erhielten die nächste freie Nummer ihres Vereins:\n\nZeile ")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral(": SV Möwe, 3. Mannschaft\nZeile "))) << "the note names the club";
    EXPECT_FALSE(teams.contains(QStringLiteral(". Mannschaft")));
}

// A relay leg may name an athlete of a club further down the file: the legs get their
// swimmers once the whole file is read, in an entries and a results file alike; a leg
// whose athlete no ATHLETE of the file carries stays empty and is named.
TEST(LenexImport, RelayLegsNamingALaterClubsAthleteGetHerOnceTheFileIsRead) {
    for (const char modus : {'M', 'E'}) {
        SCOPED_TRACE(modus);
        ScriptedMessages msgs;
        ZielMeet z;
        const int sued = z.b.addClub(QStringLiteral("TSV Süd"), QStringLiteral("SUED"));
        VereinsFrager f;
        f.nummern.insert(QStringLiteral("SV Möwe"), z.verein);
        f.nummern.insert(QStringLiteral("TSV Süd"), sued);
        const QString element = modus == 'M' ? QStringLiteral("<ENTRIES><ENTRY eventid=\"6500\" entrytime=\"00:02:10.00\">")
                                             : QStringLiteral("<RESULTS><RESULT eventid=\"6500\" swimtime=\"00:02:10.00\">");
        const QString ende = modus == 'M' ? QStringLiteral("</ENTRY></ENTRIES>") : QStringLiteral("</RESULT></RESULTS>");
        const QString moewe = QStringLiteral(
            "<ATHLETES><ATHLETE athleteid=\"101\" lastname=\"Nord\" firstname=\"Nele\" birthdate=\"2011-01-01\" gender=\"F\"/></ATHLETES>"
            "<RELAYS><RELAY number=\"1\" gender=\"X\">") + element + QStringLiteral(
            "<RELAYPOSITIONS><RELAYPOSITION number=\"1\" athleteid=\"101\"/><RELAYPOSITION number=\"2\" athleteid=\"201\"/>\n"
            "<RELAYPOSITION number=\"3\" athleteid=\"202\"/>\n<RELAYPOSITION number=\"4\" athleteid=\"999\"/></RELAYPOSITIONS>") +
            ende + QStringLiteral("</RELAY></RELAYS>");
        const QString suedAthleten = QStringLiteral(
            "<ATHLETES><ATHLETE athleteid=\"201\" lastname=\"Süd\" firstname=\"Sina\" birthdate=\"2011-01-01\" gender=\"F\"/>"
            "<ATHLETE athleteid=\"202\" lastname=\"Süd\" firstname=\"Svea\" birthdate=\"2010-01-01\" gender=\"F\"/></ATHLETES>");
        LenexDokument d = liesLenexDokument(staffelMeldung({{QStringLiteral("SV Möwe"), moewe}, {QStringLiteral("TSV Süd"), suedAthleten}}));
        ASSERT_TRUE(LenexMeldeImport(z.meet(), f, d, modus).lauf());
        const auto m3 = z.meldungen(3);
        ASSERT_EQ(m3.size(), 2u);
        QStringList beine;
        QList<int> vereine;
        for (int leg = 0; leg < 4; ++leg) {
            const int p = z.meet().staffelDatei().read(m3[1].StaffelAbNr + leg).Name;
            const Namensatz n = z.meet().namenDatei().read(p);
            beine << (char(n.Geschlecht.b[0]) == '.' ? QStringLiteral("-") : z.name(p));
            vereine << int(n.Verein);
        }
        EXPECT_EQ(beine, QStringList({QStringLiteral("Nele Nord"), QStringLiteral("Sina Süd"), QStringLiteral("Svea Süd"), QStringLiteral("-")}));
        EXPECT_EQ(vereine.mid(1, 2), QList<int>({sued, sued}));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Zeile 8: <RELAYPOSITION number=\"4\" athleteid=\"999\">: kein Aktiver der Datei hat diese ID")))
            << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
    }
}

// An entry or result naming an event the file does not define is named in the
// closing message, and so is a result whose status the meet has no letter for (it
// would be taken as a swim); the other lines of the person are taken.
TEST(LenexImport, LinesWithAnEventOrStatusTheFileDoesNotDefineAreNamed) {
    ScriptedMessages msgs;
    ZielMeet z;
    TestFrager f;
    QByteArray b = testbytes(QStringLiteral("ergebnis.lef"));
    ASSERT_TRUE(b.contains("<RESULT eventid=\"20\" swimtime=\"00:00:00.00\" status=\"DNS\"/>"));
    b.replace("<RESULT eventid=\"20\" swimtime=\"00:00:00.00\" status=\"DNS\"/>",
              "<RESULT eventid=\"20\" swimtime=\"NT\" status=\"SICK\"/><RESULT eventid=\"77\" swimtime=\"00:00:40.00\"/>");
    ASSERT_TRUE(z.importiereText(b, 'E', f));
    EXPECT_EQ(z.meldungen(2).size(), 1u);
    EXPECT_EQ(z.meldungen(1).size(), 2u);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("<RESULT status=\"SICK\"> ist kein Status, den die Veranstaltung kennt")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("<RESULT eventid=\"77\"> nennt keinen Wettkampf der Datei")));
}
