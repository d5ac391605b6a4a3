#include "people/csvdatei.h"
#include "people/tcsvdatenfreiwasser.h"

#include "widgettest.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(CsvDatei, DataLinesAndHeadersSplitOutsideQuotes) {
    struct Fall {
        const char* zeile;
        QStringList daten, kopf;
    };
    const std::vector<Fall> faelle = {
        {"a;b;c", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\tb;c", {"a", "b", "c"}, {"a"}},                                   // TAB ends the header
        {"  \"Meier\" ; x", {"Meier", "x"}, {"Meier", "x"}},
        {"\"Meier; Anna\";2010", {"Meier; Anna", "2010"}, {"Meier; Anna", "2010"}},  // ';' kept in quotes
        {"\"a\tb\";c", {"a\tb", "c"}, {"a\tb", "c"}},
        {"\"Sagt \"\"Hallo\"\"\";1", {"Sagt \"Hallo\"", "1"}, {"Sagt \"Hallo\"", "1"}},
        {"a;b;;d;", {"a", "b", "", "d"}, {"a", "b", "", "d"}},
        {"a;;", {"a", ""}, {"a", ""}},
        {"", {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(csvDatenzeile(QString::fromUtf8(f.zeile)), f.daten);
        EXPECT_EQ(csvKopfzeile(QString::fromUtf8(f.zeile)), f.kopf);
    }
    EXPECT_EQ(csvFeld(QString(300, u'x')).size(), 255);
}

TEST(CsvDatei, EncodingAndLineEnds) {
    auto utf16 = [](const QString& t, bool le) {
        QByteArray b = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : t) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            b.append(le ? lo : hi);
            b.append(le ? hi : lo);
        }
        return b;
    };
    struct Fall {
        const char* name;
        QByteArray bytes;
        QStringList zeilen;
        int nichtDarstellbar;
    };
    const std::vector<Fall> faelle = {
        {"utf-8 with BOM", QByteArray("\xEF\xBB\xBF" "Müller;1\r\nB;2\r\n"), {"Müller;1", "B;2"}, 0},
        {"utf-8 without BOM", QByteArray("Müller\nB"), {"Müller", "B"}, 0},
        {"windows-1252", QByteArray("M\xFCller;1\rB"), {"Müller;1", "B"}, 0},
        {"no final line end", QByteArray("a;b"), {"a;b"}, 0},
        {"CR LF ends once", QByteArray("a\r\n\r\nb"), {"a", "", "b"}, 0},
        {"not in 1252", QByteArray("Łukasz;1\nA"), {"Łukasz;1", "A"}, 1},
        {"utf-16 LE with BOM", utf16(QStringLiteral("Müller;1\r\nŁukasz;2\r\n"), true), {"Müller;1", "Łukasz;2"}, 1},
        {"utf-16 BE with BOM", utf16(QStringLiteral("Müller;1\nB"), false), {"Müller;1", "B"}, 0},
        {"quoted line break stays in its field", QByteArray("\"Meier\r\nAnna\";1\r\n\"x\"\"\ny\";2\nB"),
         {"\"Meier\nAnna\";1", "\"x\"\"\ny\";2", "B"}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CsvDatei d = csvAusBytes(f.bytes);
        QStringList erwartet;
        for (const QString& z : f.zeilen) erwartet << z;
        EXPECT_EQ(d.zeilen, erwartet);
        EXPECT_EQ(d.nichtDarstellbar.size(), f.nichtDarstellbar);
    }
    EXPECT_EQ(csvAusBytes("Łukasz").nichtDarstellbar.value(0), QStringLiteral("Zeile 1: \"Ł\""));
}

// A quote never closed would merge lines 3 to 5 into one field: the file is refused,
// naming the line where the quote opened. Closed quotes over a line break are fine.
TEST(CsvDatei, UnclosedQuoteRefusesTheFile) {
    const CsvDatei d = csvAusBytes("Name;Jahr\r\nA;2010\r\n\"Meier;2011\r\nB;2012\r\nC;2013\r\n");
    EXPECT_FALSE(d.gelesen);
    EXPECT_EQ(d.fehler, QStringLiteral("In Zeile 3 wird ein Anführungszeichen (\") geöffnet, aber nicht wieder geschlossen."));
    EXPECT_TRUE(csvAusBytes("\"a\r\nb\";1\r\n\"Sagt \"\"Hallo\"\"\";2\n").gelesen);
}

TEST(TcsvDatenFreiwasser, OkRulesPerMode) {
    auto w = [](std::initializer_list<std::pair<int, int>> gesetzt) {
        std::array<int, 11> a;
        a.fill(-1);
        for (auto [k, v] : gesetzt) a[size_t(k)] = v;
        return a;
    };
    EXPECT_TRUE(csvZuordnungVollstaendig(CsvModus::Basis, w({{1, 0}, {2, 1}, {3, 2}})));
    EXPECT_FALSE(csvZuordnungVollstaendig(CsvModus::Basis, w({{1, 0}, {2, 0}, {3, 2}})));  // same column twice
    EXPECT_FALSE(csvZuordnungVollstaendig(CsvModus::Aktivennamen, w({{1, 0}, {2, 1}, {3, 2}})));
    EXPECT_TRUE(csvZuordnungVollstaendig(CsvModus::Aktivennamen, w({{1, 0}, {2, 1}, {3, 2}, {4, 3}})));
    EXPECT_FALSE(csvZuordnungVollstaendig(CsvModus::Kampfrichter, w({{1, 0}, {3, 2}, {6, 4}, {8, 5}})));
    EXPECT_TRUE(csvZuordnungVollstaendig(CsvModus::Kampfrichter, w({{1, 0}, {3, 2}, {6, 4}, {7, 6}, {8, 5}})));
    EXPECT_TRUE(csvZuordnungVollstaendig(CsvModus::Kampfrichter, w({{1, 0}, {2, 1}, {3, 2}, {6, 4}})));
}

TEST(TcsvDatenFreiwasser, HeaderNamesPresetsAndJudgeNameColumns) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("z.csv"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Titel\r\nWk;\"Start\";;Zeit;\r\n1;2;;3\r\n");
    f.close();

    vorbelegungFreiwasser() = {QStringLiteral("Titel"), QStringLiteral("Start"), QStringLiteral("Zeit")};
    {
        TcsvDatenFreiwasser d(pfad);
        d.Scalieren();
        d.show();
        ASSERT_EQ(d.ComboBox[1]->count(), 1);  // line 1 holds only "Titel"
        EXPECT_EQ(d.ComboBox[1]->currentText(), QStringLiteral("Titel"));
        EXPECT_FALSE(d.SchalterOK->isEnabled());
    }
    {
        TcsvDatenFreiwasser d(pfad);
        d.Scalieren();
        d.Kampfrichter = true;
        d.show();
        d.ComboBox0->setCurrentIndex(1);
        ASSERT_EQ(d.ComboBox[1]->count(), 4);
        EXPECT_EQ(d.ComboBox[1]->itemText(1), QStringLiteral("Start"));
        EXPECT_TRUE(d.ComboBox[1]->itemText(2).isEmpty());
        d.ComboBox[1]->setCurrentIndex(0);
        d.ComboBox[3]->setCurrentIndex(1);
        d.ComboBox[6]->setCurrentIndex(3);
        d.ComboBox[8]->setCurrentIndex(2);
        EXPECT_FALSE(d.SchalterOK->isEnabled());  // first name without family name
        d.ComboBox[2]->setCurrentIndex(2);
        EXPECT_EQ(d.ComboBox[8]->currentIndex(), -1);  // " Name" clears both
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        EXPECT_EQ(d.spalte(6), 4);
        EXPECT_EQ(d.Namenzeile, 1);
    }
}
