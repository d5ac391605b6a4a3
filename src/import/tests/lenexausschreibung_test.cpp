#include "import/lenexausschreibung.h"
#include "import/importlauf.h"

#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "paths.h"
#include "scriptedmessages.h"
#include "testdaten.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

struct LeeresMeet {
    MeetBuilder b;
    LeeresMeet() {
        Abschnittsatz a = b.meet().abschnittDatei().read(1);
        a.Nummer = 2;
        b.meet().abschnittDatei().append(a);
        Wertungskonservensatz k = b.meet().wertungDatei().read(0);
        k.alt = QStringLiteral("u.ä.");
        k.jung = QStringLiteral("u.j.");
        b.meet().wertungDatei().append(k);
    }
    bool importiere(const QByteArray& bytes) {
        LenexDokument d = liesLenexDokument(bytes);
        LenexAusschreibungImport imp(b.meet(), d);
        return imp.lauf();
    }
    QMap<QString, QByteArray> inhalt() {
        QMap<QString, QByteArray> aus;
        QDirIterator it(b.meetFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            aus.insert(it.filePath(), f.readAll());
        }
        return aus;
    }
};

} // namespace

TEST(LenexAusschreibung, EventsCategoriesFeesAndSplitsOfAnEmptyMeet) {
    ScriptedMessages msgs;
    LeeresMeet z;
    Meet& m = z.b.meet();
    ASSERT_TRUE(z.importiere(testbytes("ausschreibung.lef")));
    const auto wks = m.wkTitelDatei().readAll();
    ASSERT_EQ(wks.size(), 5u);

    struct Soll {
        const char* alpha;
        const char* name;
        char geschlecht;
        int abschnitt;
        const char* datum;
        int zwischenzeiten;
        int staffel;
        int proSchwimmer;
        const char* alt;
        const char* jung;
        int stil;  // the DSV stroke the name names
    };
    const Soll soll[] = {
        {"1", " 400 m Freistil", 'W', 1, "01.06.2024", 3, 0, 400, "2011", "2014", 0},
        {"2", " 200 m Lagen", 'M', 1, "01.06.2024", 0, 0, 200, "u.ä.", "u.j.", 4},
        {"3", " 4x100 m Lagen", 'X', 2, "02.06.2024", 0, 4, 100, "u.ä.", "u.j.", 4},
        {"4", " 1500 m Freistil", 'X', 2, "02.06.2024", 14, 0, 1500, "u.ä.", "u.j.", 0},
    };
    for (int i = 0; i < 4; ++i) {
        const WkTitelSatz& w = wks[size_t(i + 1)];
        const Soll& s = soll[i];
        EXPECT_EQ(int(w.WkNr), i + 1);
        EXPECT_EQ(w.WkNrAlpha.text(), QString::fromLatin1(s.alpha));
        EXPECT_EQ(w.Name.text(), QString::fromLatin1(s.name));
        EXPECT_EQ(char(w.Geschlecht.b[0]), s.geschlecht) << i;
        EXPECT_EQ(int(w.Abschnitt), s.abschnitt) << i;
        EXPECT_EQ(w.Datum.text(), QString::fromLatin1(s.datum)) << i;
        EXPECT_EQ(int(w.Zwischenzeiten), s.zwischenzeiten) << i;
        EXPECT_EQ(int(w.Staffelteilnehmer), s.staffel) << i;
        EXPECT_EQ(int(w.Schwimmstil_DSV), s.stil) << i;
        EXPECT_EQ(w.AeltesterJg.text(), QString::fromUtf8(s.alt)) << i;
        EXPECT_EQ(w.JuengsterJg.text(), QString::fromUtf8(s.jung)) << i;
        EXPECT_EQ(w.minimalZeit.text(), QStringLiteral(" 0:10,00"));
        const Zwischenzeitensatz z = m.zZeitenDatei().read(i + 1);
        EXPECT_EQ(int(z.Strecke[30]), s.proSchwimmer) << i;
        for (int k = 1; k <= 30; ++k) EXPECT_EQ(int(z.Strecke[size_t(k - 1)]), k <= s.zwischenzeiten ? k * 100 : 0);
        m.AssignEventFiles(i + 1);
        EXPECT_EQ(m.meldungDatei().count(), 1);
    }
    // 10-11 and 12-13 in 2024: categories 2013-2014 and 2011-2012.
    const Wertungskonservensatz k1 = m.wertungDatei().read(wks[1].wertung(1).KonservenNr);
    const Wertungskonservensatz k2 = m.wertungDatei().read(wks[1].wertung(2).KonservenNr);
    EXPECT_EQ(k1.alt.text() + u'-' + k1.jung.text(), QStringLiteral("2013-2014"));
    EXPECT_EQ(k2.alt.text() + u'-' + k2.jung.text(), QStringLiteral("2011-2012"));
    EXPECT_LT(int(wks[1].wertung(3).KonservenNr), 0);
    // An open age group equal to the event's range uses template 1.
    EXPECT_EQ(int(wks[2].wertung(1).KonservenNr), 1);

    // Fees in euros: the meet's and the event's; CHF is left out.
    EXPECT_EQ(m.meldGeldDatei().count(), 200);
    EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(0)), 8.0);
    EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(1)), 15.0);
    EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(2)), 0.0);
    EXPECT_EQ(m.abschnittDatei().read(2).Datum.text(), QStringLiteral("02.06.2024"));
    EXPECT_EQ(m.prSperreDatei().count(), 5);
}

// Another station (a process of its own) saves a fee or the split distances of the
// new event between the import's read and its write: its value stays, the import
// stops and names the record; a record the other station left is written.
TEST(LenexAusschreibung, FeesAndSplitsGoOnlyOverWhatTheImportRead) {
    struct Fall {
        const char* name;
        QString datei;
        qint64 nr;
        std::function<void(Meet&, qint64)> anderswo;
        const char* genannt;  // nullptr: nothing refused
        std::function<void(Meet&)> pruefe;
    };
    const Fall faelle[] = {
        {"Meldegeld von WK 1", dateien::MeldGeldDat, 1,
         [](Meet& m, qint64 nr) { test::aendereFremd(m.meldGeldDatei(), nr, [](Real48& g) { g = Real48(20.0); }); },
         "Nicht gespeichert: das Meldegeld von WK 1 (400 m Freistil)",
         [](Meet& m) { EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(1)), 20.0); }},
        {"Meldegeld von WK 2", dateien::MeldGeldDat, 1,
         [](Meet& m, qint64) { test::aendereFremd(m.meldGeldDatei(), 2, [](Real48& g) { g = Real48(20.0); }); }, nullptr,
         [](Meet& m) {
             EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(1)), 15.0);
             EXPECT_DOUBLE_EQ(double(m.meldGeldDatei().read(2)), 20.0);
         }},
        {"Zwischenzeiten von WK 1", dateien::ZZeitenDat, 1,
         [](Meet& m, qint64 nr) { test::aendereFremd(m.zZeitenDatei(), nr, [](Zwischenzeitensatz& z) { z.Strecke[0] = 50; }); },
         "Nicht gespeichert: die Zwischenzeiten von WK 1 (400 m Freistil)",
         [](Meet& m) { EXPECT_EQ(int(m.zZeitenDatei().read(1).Strecke[0]), 50); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        LeeresMeet z;
        Meet& m = z.b.meet();
        bool geschehen = false;
        const auto hook = [&](const QString& datei, qint64 nr) {
            if (geschehen || datei.compare(fall.datei, Qt::CaseInsensitive) != 0 || nr != fall.nr) return;
            geschehen = true;
            EXPECT_EQ(test::inKindprozessen(1, [&](int) {
                          fall.anderswo(m, nr);
                          return 0;
                      }),
                      std::vector<int>{0});
        };
        QString fehler;
        try {
            LenexDokument d = liesLenexDokument(testbytes("ausschreibung.lef"));
            LenexAusschreibungImport imp(m, d, hook);
            EXPECT_TRUE(imp.lauf());
        } catch (const MeetIoError& e) {
            fehler = e.meldung();
        }
        ASSERT_TRUE(geschehen);
        if (fall.genannt) {
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(fall.genannt))) << fehler.toStdString();
        } else {
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        }
        fall.pruefe(m);
    }
}

TEST(LenexAusschreibung, OneLineTwinGivesTheSameMeet) {
    ScriptedMessages msgs;
    LeeresMeet x, y;
    ASSERT_TRUE(x.importiere(testbytes("ausschreibung.lef")));
    ASSERT_TRUE(y.importiere(testbytes("ausschreibung_einzeilig.lef")));
    const auto a = x.inhalt(), b = y.inhalt();
    ASSERT_EQ(a.size(), b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) EXPECT_TRUE(ia.value() == ib.value());
}

TEST(LenexAusschreibung, RefusedBeforeAnythingIsWritten) {
    ScriptedMessages msgs;
    {
        // A section the meet has no record for.
        MeetBuilder b;
        b.meet().wertungDatei().append(b.meet().wertungDatei().read(0));
        LenexDokument d = liesLenexDokument(testbytes("ausschreibung.lef"));
        LenexAusschreibungImport imp(b.meet(), d);
        try {
            imp.lauf();
            FAIL();
        } catch (const LenexFehler& e) {
            EXPECT_EQ(e.zeile(), 20);
            EXPECT_TRUE(e.text().contains(QStringLiteral("Abschnitt 2")));
        }
        EXPECT_EQ(b.meet().wkTitelDatei().count(), 1);
    }
    {
        // An age that is not a number.
        LeeresMeet z;
        QByteArray bytes = testbytes("ausschreibung.lef");
        bytes.replace("agemin=\"12\"", "agemin=\"zw\"");
        EXPECT_THROW(z.importiere(bytes), LenexFehler);
        EXPECT_EQ(z.b.meet().wkTitelDatei().count(), 1);
    }
    {
        // Numbers beyond the field they go to are refused, not wrapped.
        const struct {
            const char* von;
            const char* nach;
            int zeile;
        } faelle[] = {
            {"distance=\"100\" stroke=\"MEDLEY\" relaycount=\"4\"", "distance=\"100\" stroke=\"MEDLEY\" relaycount=\"70000\"", 22},
            {"distance=\"1500\"", "distance=\"70000\"", 23},
            {"<SESSION number=\"2\"", "<SESSION number=\"258\"", 20},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.nach);
            LeeresMeet z;
            QByteArray bytes = testbytes("ausschreibung.lef");
            ASSERT_TRUE(bytes.contains(f.von));
            bytes.replace(f.von, f.nach);
            const auto vorher = z.inhalt();
            try {
                z.importiere(bytes);
                ADD_FAILURE() << "not refused";
            } catch (const LenexFehler& e) {
                EXPECT_EQ(e.zeile(), f.zeile);
                EXPECT_TRUE(e.text().contains(QStringLiteral("außerhalb des zulässigen Bereiches"))) << e.text().toStdString();
            }
            EXPECT_EQ(z.inhalt(), vorher);
        }
    }
    {
        // The 201st event.
        LeeresMeet z;
        const WkTitelSatz leer = z.b.meet().wkTitelDatei().read(0);
        z.b.meet().wkTitelDatei().appendAll(std::vector<WkTitelSatz>(197, leer));
        EXPECT_FALSE(z.importiere(testbytes("ausschreibung.lef")));
        EXPECT_EQ(z.b.meet().wkTitelDatei().count(), 198);
        EXPECT_FALSE(msgs.shown.empty());
    }
}

// A fee the meet cannot keep is never lost in silence: one in another currency (or
// without one) is named with its line after the import, one whose value is no number
// refuses the file, naming the line, before anything is written; a club's fee is not
// the meet's and is left as before.
TEST(LenexAusschreibung, FeesNotTakenAreNamed) {
    {
        ScriptedMessages msgs;
        LeeresMeet z;
        QByteArray bytes = testbytes("ausschreibung.lef");
        ASSERT_TRUE(bytes.contains("<FEE currency=\"EUR\" value=\"1500\"/>"));
        bytes.replace("<FEE currency=\"EUR\" value=\"1500\"/>", "<FEE value=\"1500\"/>");
        ASSERT_TRUE(z.importiere(bytes));
        EXPECT_DOUBLE_EQ(double(z.b.meet().meldGeldDatei().read(1)), 0.0);
        EXPECT_TRUE(msgs.anyContains("Zeile 11: 15,00 (ohne Währung)"));
        EXPECT_TRUE(msgs.anyContains("Zeile 17: 9,00 CHF"));
        EXPECT_FALSE(msgs.anyContains("8,00"));
    }
    for (const char* wert : {"15,00", "zwölf", ""}) {
        SCOPED_TRACE(wert);
        ScriptedMessages msgs;
        LeeresMeet z;
        QByteArray bytes = testbytes("ausschreibung.lef");
        bytes.replace("value=\"1500\"", QByteArray("value=\"") + wert + '"');
        const auto vorher = z.inhalt();
        try {
            z.importiere(bytes);
            ADD_FAILURE() << "not refused";
        } catch (const LenexFehler& e) {
            EXPECT_EQ(e.zeile(), 11);
        }
        EXPECT_EQ(z.inhalt(), vorher);
    }
}

TEST(LenexAusschreibung, EventWithoutGenderIsMixedAsInTheResultsImport) {
    ScriptedMessages msgs;
    LeeresMeet z;
    QByteArray bytes = testbytes("ausschreibung.lef");
    ASSERT_TRUE(bytes.contains(" gender=\"A\""));
    bytes.replace(" gender=\"A\"", "");
    ASSERT_TRUE(z.importiere(bytes));
    EXPECT_EQ(char(z.b.meet().wkTitelDatei().read(4).Geschlecht.b[0]), 'X');
}

// An EVENT inside another EVENT: the file does not say which event the inner lines
// belong to. Reading the file refuses it, naming the file and the line, so no import
// can start and the meet stays as it was (it stored the outer event and then stopped
// as if another station had changed it).
TEST(LenexAusschreibung, NestedEventsAreRefusedNamingFileAndLine) {
    ScriptedMessages msgs;
    LeeresMeet z;
    QByteArray bytes = testbytes("ausschreibung.lef");
    // Event 2 moves inside event 1 (line 9), whose end now follows it: event 2 stands in line 16.
    const QByteArray ende = "</AGEGROUPS>\r\n</EVENT>\r\n";
    ASSERT_TRUE(bytes.contains(ende));
    bytes.replace(ende, "</AGEGROUPS>\r\n");
    const QByteArray zwei = "</AGEGROUPS></EVENT>\r\n</EVENTS>";
    ASSERT_TRUE(bytes.contains(zwei));
    bytes.replace(zwei, "</AGEGROUPS></EVENT>\r\n</EVENT>\r\n</EVENTS>");
    ASSERT_TRUE(QDir().mkpath(z.b.meetFolder() + QStringLiteral("Import")));
    const QString datei = z.b.meetFolder() + QStringLiteral("Import/Sprintmeeting.lef");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const auto vorher = z.inhalt();
    try {
        liesLenexDatei(datei);
        ADD_FAILURE() << "not refused";
    } catch (const LenexFehler& f) {
        EXPECT_EQ(f.zeile(), 16);
        EXPECT_TRUE(f.text().contains(QStringLiteral("Sprintmeeting.lef")) && f.text().contains(QStringLiteral("Zeile 16:")) &&
                    f.text().contains(QStringLiteral("aus Zeile 9")))
            << f.text().toStdString();
    }
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("anderen Arbeitsplatz")));
    EXPECT_EQ(z.inhalt(), vorher);
}
