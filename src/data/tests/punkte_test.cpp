#include "listenpfade.h"
#include "meetbuilder.h"
#include "punkte.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

WkTitelSatz wettkampf(const QString& name, const QString& jahr, char methode, const QString& pm, const QString& pw,
                      double faktor = 1) {
    WkTitelSatz wk;
    wk.Name = name;
    wk.Datum = QStringLiteral("12.05.") + jahr;
    wk.Geschlecht = 'M';
    WkWertung& w = wk.wertung(1);
    w.KonservenNr = 1;
    w.Punktewertung = methode;
    w.PunkteM = pm;
    w.PunkteW = pw;
    w.PunkteFaktor = faktor;
    w.maxAltersbezPunkte = 1250;
    return wk;
}

void kopiere(const QString& fixture, const QString& ziel) {
    QDir().mkpath(QFileInfo(ziel).path());
    QFile::remove(ziel);
    ASSERT_TRUE(QFile::copy(QStringLiteral(WELLAR_TESTDATA "/") + fixture, ziel));
}

// PktAlter.001 with record 0 and one band for ages 10 to 30 whose " 100 m Freistil"
// men's time is 1:00,00 (women's 1:10,00).
void altersTabelle(Meet& m) {
    Pkt_Alter_Satz leer;
    for (int i = 0; i < Pkt_Alter_Satz::kFelder; ++i) leer.zeit(i) = QStringLiteral("99:59,99");
    Pkt_Alter_Satz band = leer;
    band.SatzNr = 1;
    band.Jung = 10;
    band.Alt = 30;
    band.FM100 = QStringLiteral(" 1:00,00");
    band.FW100 = QStringLiteral(" 1:10,00");
    m.file<Pkt_Alter_Satz>(QStringLiteral("PktAlter.001")).replaceAll({leer, band});
}

} // namespace

TEST(ComputeAgePoints, GoldenTable) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    vergissPunktetabellen();
    altersTabelle(m);
    PunkteTabellenSatz platz;
    platz.Punkte[0] = 50;
    platz.Punkte[99] = 1;
    m.file<PunkteTabellenSatz>(dateien::PktTabelDat).replaceAll({PunkteTabellenSatz(), platz});
    kopiere("sonstige.csv", m.path("Punktetabellen/sonstige.csv"));
    kopiere("handicap.csv", m.path("Punktetabellen/handicap.csv"));
    Pfadsatz p;
    p = QStringLiteral(":\\VERAN\\TESTMEET\\Punktetabellen\\sonstige.csv");
    m.sonstigePktDatei().write(0, p);
    // A link chosen on another machine counts from its VERAN\ on.
    p = QStringLiteral(":\\Wellar alt\\veran\\TESTMEET\\Punktetabellen\\handicap.csv");
    m.handicapPktDatei().write(0, p);

    const QString ref = QStringLiteral(" 1:00,00");
    struct Fall {
        char methode;
        const char* jahr;
        const char* zeit;
        char geschlecht;
        double erwartet;
        int platz = 1;
        double faktor = 1;
        const char* jahrgang = "2000";
        const char* klasse = "";
    };
    const Fall faelle[] = {
        // 1000-point formula, reference 60 s
        {'D', "2004", " 1:02,00", 'M', 906}, {'D', "2005", " 1:02,00", 'M', 906},
        {'F', "2009", " 1:02,00", 'M', 906}, {'F', "2010", " 1:02,00", 'M', 906},
        {'D', "2004", "50,01", 'M', 1727},   {'D', "2005", "50,01", 'M', 1726},
        {'F', "2009", "50,01", 'M', 1727},   {'F', "2010", "50,01", 'M', 1726},
        {'D', "2004", " 1:01,99", 'M', 906}, {'D', "2005", " 1:01,99", 'M', 906},
        {'F', "2009", " 1:01,99", 'M', 907}, {'F', "2010", " 1:01,99", 'M', 906},
        {'D', "2010", " 0:00,00", 'M', 0},
        // age table: the band's 1:00,00 for 100 m Freistil men
        {'a', "2004", " 1:02,00", 'M', 906, 1, 1, "1990"}, {'a', "2005", " 1:02,00", 'M', 906, 1, 1, "1990"},
        {'a', "2010", " 1:10,00", 'W', 1000, 1, 1, "1990"}, {'a', "2010", " 1:02,00", 'M', 0, 1, 1, "2005"},
        {'a', "2010", " 1:02,00", 'M', 0, 1, 1, "1950"},  // no band for 60 years
        // divers get no points from tables of men and women only
        {'D', "2010", " 1:02,00", 'D', 0}, {'F', "2010", " 1:02,00", 'D', 0}, {'a', "2010", " 1:02,00", 'D', 0, 1, 1, "1990"},
        {'Z', "2010", "40,00", 'D', 40},   {'1', "2010", "40,00", 'D', 50},
        // place table, factor 2 doubles place points and time addition
        {'1', "2010", "40,00", 'M', 100, 1, 2}, {'1', "2010", "40,00", 'M', 2, 100, 2},
        {'1', "2010", "40,00", 'M', 0, 101, 2},  {'1', "2010", "40,00", 'M', 0, 0, 2},
        {'Z', "2010", "40,00", 'M', 80, 1, 2},   {'D', "2010", " 1:02,00", 'M', 0, 1, 0},
        // other table: 500 for <= 1:10,00, 700 for < 1:05,00 (ages 20-29, M)
        {'M', "2024", " 1:04,00", 'M', 700},     {'M', "2024", " 1:05,00", 'M', 500},
        {'M', "2024", " 1:10,00", 'M', 500},     {'M', "2024", " 1:10,01", 'M', 0},
        {'M', "2024", " 1:04,00", 'W', 0},       {'M', "2000", " 1:04,00", 'M', 0},
        {'M', "2024", " 1:50,00", 'W', 300, 1, 1, "1990", "s5"},
        // handicap table: 1000 x (R / T)^e
        {'g', "2024", " 1:02,00", 'M', 906, 1, 1, "2000", " S5 "},
        {'g', "2024", " 1:10,00", 'W', 1000, 1, 1, "2010", "S5"},
        {'g', "2024", " 1:10,00", 'W', 0, 1, 1, "2000", "S5"},  // 24 years: above 19
        {'g', "2024", " 1:02,00", 'M', 0, 1, 1, "2000", ""},
    };
    for (const Fall& f : faelle) {
        const WkTitelSatz wk = wettkampf(QStringLiteral(" 100 m Freistil"), QString::fromLatin1(f.jahr), f.methode, ref,
                                         ref, f.faktor);
        EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, f.platz, QString::fromLatin1(f.zeit), QString::fromLatin1(f.jahrgang),
                                          f.geschlecht, QString::fromLatin1(f.klasse), 1),
                         f.erwartet)
            << f.methode << " " << f.jahr << " " << f.zeit << " " << f.geschlecht;
    }
    EXPECT_TRUE(msgs.shown.empty());

    // Straight line: slope and intercept of the category, the time may be 0.
    const WkTitelSatz linear = wettkampf(" 100 m Freistil", "2024", 'L', "   -5,00", "  357,00");
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, linear, 1, "40,00", "2000", 'D', "", 1), 157);
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, linear, 1, "71,40", "2000", 'M', "", 1), 0);
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, linear, 1, " 0:00,00", "2000", 'M', "", 1), 357);
    // 'K' and unknown letters give nothing.
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wettkampf(" 100 m Freistil", "2024", 'K', ref, ref), 1, "40,00", "2000", 'M', "", 1), 0);
}

TEST(ComputeAgePoints, AThousandPointCategoryWithoutBaseTimeScoresNothing) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const QString ref = QStringLiteral(" 1:00,00");
    // Empty, zero, unreadable, or the official lookup's time for an event without a row:
    // the old default reference gave 1000 x (5999,99 / 62)^3 = 906 million points.
    for (const char methode : {'D', 'F'})
        for (const char* basis : {"", " 0:00,00", "0:00,00", "xx", "99:59,99"}) {
            SCOPED_TRACE(std::string(1, methode) + " \"" + basis + "\"");
            const WkTitelSatz wk = wettkampf(" 100 m Freistil", "2024", methode, QString::fromLatin1(basis), ref);
            EXPECT_TRUE(basiszeitFehlt(m, wk, 1, 'M'));
            EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:02,00", "2000", 'M', "", 1), 0);
        }
    // In a mixed individual event each sex has its own base time.
    WkTitelSatz mixed = wettkampf(" 100 m Freistil", "2024", 'F', ref, " 0:00,00");
    mixed.Geschlecht = 'X';
    EXPECT_FALSE(basiszeitFehlt(m, mixed, 1, 'M'));
    EXPECT_TRUE(basiszeitFehlt(m, mixed, 1, 'W'));
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, mixed, 1, " 1:02,00", "2000", 'M', "", 1), 906);
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, mixed, 1, " 1:02,00", "2000", 'W', "", 1), 0);
    // Other methods never lack a base time.
    EXPECT_FALSE(basiszeitFehlt(m, wettkampf(" 100 m Freistil", "2024", 'L', "", ""), 1, 'M'));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(ComputeAgePoints, AgePointsCapFromTwoThousandFiveAndUnknownTitle) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    altersTabelle(m);
    WkTitelSatz wk = wettkampf(" 100 m Freistil", "2005", 'a', "", "");
    wk.wertung(1).maxAltersbezPunkte = 800;
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1), 800);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].art, 'W');
    EXPECT_EQ(msgs.shown[0].text,
              "Es wurden 906 Punkte berechnet.\nDiese werden auf 800 Punkte reduziert.\n\nBei Notwendigkeit ändern "
              "Sie die Punktzahl via\n\" Korrektur der Meldungen / Ergebnisse \", ");
    wk.Datum = QStringLiteral("12.05.2004");
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1), 906);
    EXPECT_EQ(msgs.shown.size(), 1u);

    wk.Name = QStringLiteral(" 100 m Kraul");
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1), 0);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].art, 'I');

    // A band without a time for the event scores nothing, before 2005 (no cap) and
    // after (no cap message): the blank table's 99:59,99, zero or empty.
    wk.Name = QStringLiteral(" 100 m Freistil");
    for (const char* zeit : {"99:59,99", " 0:00,00", ""}) {
        SCOPED_TRACE(zeit);
        Pkt_Alter_Satz band = m.file<Pkt_Alter_Satz>(QStringLiteral("PktAlter.001")).read(1);
        band.FM100 = QString::fromLatin1(zeit);
        m.file<Pkt_Alter_Satz>(QStringLiteral("PktAlter.001")).write(1, band);
        vergissPunktetabellen();
        for (const char* datum : {"12.05.2004", "12.05.2024"}) {
            wk.Datum = QString::fromLatin1(datum);
            EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1), 0);
        }
    }
    EXPECT_EQ(msgs.shown.size(), 2u);
    wk.Datum = QStringLiteral("12.05.2004");
    altersTabelle(m);
    vergissPunktetabellen();

    // A year of birth that is no number is refused with a message, not taken as 0.
    wk.Name = QStringLiteral(" 100 m Freistil");
    EXPECT_THROW(ComputeAgePoints(m, wk, 1, " 1:02,00", "20x0", 'M', "", 1), Umwandlungsfehler);
    // A missing table is a file error.
    wk.wertung(1).Punktewertung = 'b';
    EXPECT_THROW(ComputeAgePoints(m, wk, 1, " 1:02,00", "2000", 'M', "", 1), MeetIoError);
}

TEST(ComputeAgePoints, TablesAreReadAgainWhenTheyChange) {
    MeetBuilder b;
    Meet& m = b.meet();
    const QString pfad = m.path("Punktetabellen/h.csv");
    QDir().mkpath(QFileInfo(pfad).path());
    const auto schreibe = [&](const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreibe("100F;M;;0;0;1:00,00;3\n");
    Pfadsatz p;
    p = QStringLiteral(":\\VERAN\\TESTMEET\\Punktetabellen\\h.csv");
    m.handicapPktDatei().write(1, p);
    const WkTitelSatz wk = wettkampf(" 100 m Freistil", "2024", 'h', "", "");
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:00,00", "2000", 'M', "", 1), 1000);
    schreibe("100F;M;;0;0;2:00,00;1;\n");  // another size: read again
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:00,00", "2000", 'M', "", 1), 2000);
    // The row that applies with an exponent that is no number: the table's error, never
    // 0 points for the swim.
    schreibe("100F;M;;0;0;2:00,00;drei\n");
    EXPECT_THROW(ComputeAgePoints(m, wk, 1, " 1:00,00", "2000", 'M', "", 1), Umwandlungsfehler);
    // ... and one without a reference time: never the millions of points a default time gives.
    for (const QByteArray& zeit : {QByteArray(""), QByteArray("0:00,00"), QByteArray(" 0:00,00"), QByteArray("xx")}) {
        schreibe("100F;M;;0;0;" + zeit + ";3\n");
        EXPECT_THROW(ComputeAgePoints(m, wk, 1, " 1:00,00", "2000", 'M', "", 1), Umwandlungsfehler) << zeit.constData();
    }
    // A link that leads out of the data folder is not used.
    p = QStringLiteral(":\\VERAN\\..\\..\\h.csv");
    m.handicapPktDatei().write(1, p);
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk, 1, " 1:00,00", "2000", 'M', "", 1), 0);
}

TEST(ListPaths, RerootAndStoredForm) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    QDir().mkpath(b.meetFolder() + "Rekorde");
    QFile f(b.meetFolder() + "Rekorde/X.csv");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(RerootListPath(ctx, kNichtAusgewaehlt), kNichtAusgewaehlt);
    EXPECT_EQ(RerootListPath(ctx, ":\\Anderer Ordner\\Veran\\testmeet\\rekorde\\x.CSV"),
              b.meetFolder() + "Rekorde/X.csv");
    EXPECT_EQ(RerootListPath(ctx, "C:\\Tabellen\\x.csv"), "C:\\Tabellen\\x.csv");
    EXPECT_EQ(nutzbarerListenpfad(ctx, "C:\\Tabellen\\x.csv"), QString());
    EXPECT_EQ(nutzbarerListenpfad(ctx, ":\\VERAN\\..\\..\\etc\\passwd"), QString());
    EXPECT_EQ(nutzbarerListenpfad(ctx, ":\\XVERAN\\a.csv"), QString());
    EXPECT_EQ(gespeicherterListenpfad(ctx, b.meetFolder() + "Rekorde/X.csv"), ":\\VERAN\\TESTMEET\\Rekorde\\X.csv");
    EXPECT_EQ(gespeicherterListenpfad(ctx, "/tmp/x.csv"), QString());
}

TEST(ComputeAgePoints, EventKey) {
    EXPECT_EQ(punkteWkSchluessel(" 100 m Freistil"), "100F");
    EXPECT_EQ(punkteWkSchluessel(" 4x50 m Lagen"), "4x50L");
    EXPECT_EQ(punkteWkSchluessel(" m Rücken"), "0R");
    EXPECT_EQ(punkteWkSchluessel(" 50 m Beine"), "50X");
    EXPECT_EQ(punkteWkSchluessel("50 m Brust Beine"), "50B");
    EXPECT_EQ(punkteWkSchluessel("Freistil-Sprint"), "0F");  // no " m ": no distance
    EXPECT_EQ(punkteWkSchluessel(" 12345678901 m Freistil"), "1234567890F");
    EXPECT_EQ(standardEinzeltitel().size(), 22);
}

namespace {
void schreibeBytes(const QString& pfad, const QByteArray& b) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
QByteArray leseBytes(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Punktetabellen, MissingOrShortTablesAreFileErrors) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    vergissPunktetabellen();
    const QString fina = AssignPointsTableFile(m.ctx(), '2', QString());
    const QString masters = mastersTabellenPfad(m.ctx(), false);
    const auto nenntDatei = [](auto&& aufruf, const QString& pfad) {
        try {
            aufruf();
            ADD_FAILURE() << "no error for " << pfad.toStdString();
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.meldung().contains(QFileInfo(pfad).fileName(), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
    };
    // Missing (a fresh data folder has none): the error names the table in German and
    // says how to provide it; no English system text. Reading creates nothing.
    nenntDatei([&] { lese1000PunkteTabelle(fina); }, fina);
    try {
        lese1000PunkteTabelle(fina);
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("WorldAquatics-Tabelle, 25-m-Bahn"))) << e.meldung().toStdString();
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("\"1.000-Punkte-Zeiten\"")));
        EXPECT_FALSE(e.meldung().contains(QStringLiteral("No such file")));
    }
    EXPECT_FALSE(QFile::exists(fina));
    WkTitelSatz wk = wettkampf(" 100 m Freistil", "2024", 'f', "", "");
    nenntDatei([&] { ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1); }, masters);
    try {
        leseAltersTabelle(masters);
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("Masters-Tabelle, 25-m-Bahn"))) << e.meldung().toStdString();
    }
    EXPECT_FALSE(QFile::exists(masters));
    // The table editor provides a missing table; from then on it is read.
    Pkt_1000_Satz neu;
    neu.FM50.set(QStringLiteral(" 0:21,00"));
    EXPECT_TRUE(schreibe1000PunkteTabelle(fina, Pkt_1000_Satz(), neu));
    EXPECT_EQ(lese1000PunkteTabelle(fina).FM50.text(), QStringLiteral(" 0:21,00"));
    QFile::remove(fina);

    // Shorter than one record: an error, not points from a partial record.
    schreibeBytes(fina, QByteArray(539, ' '));
    nenntDatei([&] { lese1000PunkteTabelle(fina); }, fina);
    nenntDatei([&] { schreibe1000PunkteTabelle(fina, Pkt_1000_Satz(), Pkt_1000_Satz()); }, fina);
    EXPECT_EQ(leseBytes(fina).size(), 539);
    schreibeBytes(masters, QByteArray(399, '\x05'));
    nenntDatei([&] { ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1); }, masters);
    nenntDatei([&] { leseAltersTabelle(masters); }, masters);
    wk.wertung(1).Punktewertung = 'a';
    schreibeBytes(altersTabellenPfad(m, 1), QByteArray(10, '\0'));
    nenntDatei([&] { ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1); }, altersTabellenPfad(m, 1));
    // A place table whose record is missing.
    m.file<PunkteTabellenSatz>(dateien::PktTabelDat).replaceAll(std::vector<PunkteTabellenSatz>(3));
    wk.wertung(1).Punktewertung = '3';
    nenntDatei([&] { ComputeAgePoints(m, wk, 1, " 1:02,00", "1990", 'M', "", 1); }, m.path(dateien::PktTabelDat));
    nenntDatei([&] { lesePunkteTabelle(m, 4); }, m.path(dateien::PktTabelDat));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(Punktetabellen, WritingRecordZeroKeepsEveryOtherByte) {
    MeetBuilder b;
    Meet& m = b.meet();
    const QString pfad = AssignPointsTableFile(m.ctx(), '5', QString());
    // Record 0 with reserved fields set, then a second record that must survive.
    Pkt_1000_Satz satz;
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i) satz.zeit(i) = QStringLiteral("99:59,99");
    satz.Res_03 = QStringLiteral("frei");
    QByteArray vorher = recordBytes(satz);
    vorher.append(QByteArray(540, '\x7f'));
    vorher.append("rest");
    schreibeBytes(pfad, vorher);

    const Pkt_1000_Satz gelesen = lese1000PunkteTabelle(pfad);
    EXPECT_EQ(gelesen.Res_03.text(), "frei");
    EXPECT_EQ(gelesen.zeit(Pkt_1000_Satz::index("LX4x100")).text(), "99:59,99");
    Pkt_1000_Satz neu = gelesen;
    neu.FM50 = QStringLiteral(" 1:02,34");
    EXPECT_TRUE(schreibe1000PunkteTabelle(pfad, gelesen, neu));
    const QByteArray nachher = leseBytes(pfad);
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.left(9), QByteArray("\x08 1:02,34"));
    EXPECT_EQ(nachher.mid(9), vorher.mid(9));
}

// The table lives in the data folder that every meet and station shares: a time
// another station saved while this editor was open stays beside the one typed here,
// and the same time changed on both sides is not written over.
TEST(Punktetabellen, EditorWritesOnlyItsTimesOverTheTableAsItIsNow) {
    MeetBuilder b;
    const QString pfad = AssignPointsTableFile(b.meet().ctx(), '5', QString());
    Pkt_1000_Satz satz;
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i) satz.zeit(i) = QStringLiteral(" 1:00,00");
    schreibeBytes(pfad, recordBytes(satz));
    const Pkt_1000_Satz gelesen = lese1000PunkteTabelle(pfad);

    Pkt_1000_Satz anderswo = gelesen;
    anderswo.FW100 = QStringLiteral(" 0:58,00");
    schreibeBytes(pfad, recordBytes(anderswo));

    Pkt_1000_Satz neu = gelesen;
    neu.FM50 = QStringLiteral(" 0:22,00");
    EXPECT_TRUE(schreibe1000PunkteTabelle(pfad, gelesen, neu));
    EXPECT_EQ(lese1000PunkteTabelle(pfad).FW100.text(), " 0:58,00");
    EXPECT_EQ(lese1000PunkteTabelle(pfad).FM50.text(), " 0:22,00");

    neu.FW100 = QStringLiteral(" 0:59,00");
    EXPECT_FALSE(schreibe1000PunkteTabelle(pfad, gelesen, neu));
    EXPECT_EQ(lese1000PunkteTabelle(pfad).FW100.text(), " 0:58,00");
}

TEST(Punktetabellen, AgeTableReaderSharedWithScoring) {
    MeetBuilder b;
    Meet& m = b.meet();
    vergissPunktetabellen();
    altersTabelle(m);
    const auto saetze = leseAltersTabelle(altersTabellenPfad(m, 1));
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1].Jung, 10);
    EXPECT_EQ(saetze[1].FM100.text(), " 1:00,00");
    EXPECT_EQ(QByteArray(Pkt_Alter_Satz::name(43)), "LW400");
    EXPECT_EQ(Pkt_1000_Satz::index("FX4x50"), 46);
}
