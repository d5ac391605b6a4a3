#include "import/lenexdokument.h"

#include "testdaten.h"

#include <gtest/gtest.h>

#include <memory>

using namespace wellar;

namespace {

// Same elements, attributes and nesting; the lines may differ.
bool gleich(const LenexElement& a, const LenexElement& b) {
    if (a.tag != b.tag || a.attribute != b.attribute || a.kinder.size() != b.kinder.size()) return false;
    for (int i = 0; i < a.kinder.size(); ++i)
        if (!gleich(a.kinder[i], b.kinder[i])) return false;
    return true;
}

} // namespace

TEST(LenexDokument, EntriesFileReadWithNestingEntitiesAndUmlauts) {
    LenexDokument d = liesLenexDokument(testbytes("meldung.lef"));
    const LenexElement* meet = d.meet();
    ASSERT_TRUE(meet);
    EXPECT_EQ(meet->text("name"), QStringLiteral("Frühjahrsschwimmfest"));
    auto clubs = meet->alle("CLUB");
    ASSERT_EQ(clubs.size(), 1);
    // name is not mistaken for shortname; the entity is decoded.
    EXPECT_EQ(clubs[0]->text("name"), QStringLiteral("Schwimmverein Möwe & Co. Neustadt"));
    EXPECT_EQ(clubs[0]->text("shortname"), QStringLiteral("SV Möwe"));
    auto athleten = clubs[0]->alle("ATHLETE");
    ASSERT_EQ(athleten.size(), 4);
    // Ş is not in Windows-1252: its base letter is kept.
    EXPECT_EQ(athleten[2]->text("lastname"), QStringLiteral("Sahin"));
    EXPECT_EQ(athleten[1]->alle("ENTRY").size(), 1);
    // The official's contact is the official's, not the club's.
    EXPECT_EQ(clubs[0]->alle("CONTACT").size(), 1);
    auto events = meet->alle("SESSION")[0]->alle("EVENT");
    ASSERT_EQ(events.size(), 3);
    // attributes spread over two lines are all seen
    EXPECT_EQ(events[1]->ganzzahl("eventid"), 4002);
    EXPECT_EQ(events[1]->text("number"), QStringLiteral("2"));
    auto staffel = clubs[0]->alle("RELAY");
    ASSERT_EQ(staffel.size(), 1);
    EXPECT_EQ(staffel[0]->alle("ENTRY")[0]->alle("RELAYPOSITION").size(), 4);
}

TEST(LenexDokument, AttributesCompareByNameAndValueInAnyOrder) {
    LenexAttribute a, b;
    a.insert("eventid", "4001");
    a.insert("number", "1");
    b.insert("number", "2");
    b.insert("eventid", "4001");
    EXPECT_NE(a, b);
    b.insert("number", "1");  // replaces, does not add
    EXPECT_EQ(b.size(), 2);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.contains("number"));
    EXPECT_FALSE(a.contains("Number"));
    EXPECT_EQ(a.value("missing"), QString());
    b.insert("gender", "F");
    EXPECT_NE(a, b);
    EXPECT_NE(b, a);
}

TEST(LenexDokument, OneLineTwinsGiveTheSameTree) {
    for (auto [a, b] : {std::pair{"meldung.lef", "meldung_einzeilig.lef"},
                        std::pair{"ergebnis.lef", "ergebnis_einzeilig.lef"},
                        std::pair{"ausschreibung.lef", "ausschreibung_einzeilig.lef"}}) {
        LenexDokument x = liesLenexDokument(testbytes(a));
        LenexDokument y = liesLenexDokument(testbytes(b));
        EXPECT_TRUE(gleich(x.wurzel, y.wurzel)) << a;
    }
}

TEST(LenexDokument, Encodings) {
    const QByteArray utf8 = QStringLiteral("Jäger").toUtf8();
    const QByteArray ansi = QByteArray("J\xE4ger");
    struct Fall {
        QByteArray kopf;
        QByteArray name;
        LenexZeichensatz erwartet;
    };
    const QList<Fall> faelle = {
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", utf8, LenexZeichensatz::Utf8},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", utf8, LenexZeichensatz::Utf8},
        {"<?xml version=\"1.0\" encoding=\"Windows-1252\"?>", ansi, LenexZeichensatz::Windows1252},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", ansi, LenexZeichensatz::Latin1},
        {"<?xml version=\"1.0\"?>", utf8, LenexZeichensatz::Utf8},
        {"<?xml version=\"1.0\"?>", ansi, LenexZeichensatz::Windows1252},
        {"", ansi, LenexZeichensatz::Windows1252},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", utf8, LenexZeichensatz::Utf8},
    };
    for (const Fall& f : faelle) {
        QByteArray bytes = f.kopf + "\r\n<LENEX><MEETS><MEET name=\"" + f.name + "\" city=\"A\"/></MEETS></LENEX>";
        LenexDokument d = liesLenexDokument(bytes);
        EXPECT_EQ(d.zeichensatz, f.erwartet) << f.kopf.constData();
        ASSERT_TRUE(d.meet());
        EXPECT_EQ(d.meet()->text("name"), QStringLiteral("Jäger")) << f.kopf.constData();
    }
    EXPECT_TRUE(liesLenexDokument("\xEF\xBB\xBF<LENEX/>").mitBom);
    // The Windows-1252 euro sign and quotes are read as such.
    EXPECT_EQ(dekodiereLenex("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\x80"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>€"));
    EXPECT_EQ(aufWindows1252(QStringLiteral("Dvořák Œuvre Łódź")), QStringLiteral("Dvorák Œuvre ?ódz"));
}

TEST(LenexDokument, MalformedFilesAreRefusedNamingTheLine) {
    try {
        liesLenexDokument(testbytes("fehlerhaft.lef"));
        FAIL() << "not refused";
    } catch (const LenexFehler& e) {
        EXPECT_EQ(e.zeile(), 28);
        EXPECT_TRUE(e.text().contains(QStringLiteral("Zeile 28"))) << e.text().toStdString();
    }
    EXPECT_THROW(liesLenexDokument("<?xml version=\"1.0\"?>\n<MEETS/>"), LenexFehler);
    EXPECT_THROW(liesLenexDokument(""), LenexFehler);
    EXPECT_THROW(liesLenexDatei(testdatei("gibtesnicht.lef")), LenexFehler);
}

TEST(LenexDokument, WholeNumbers) {
    LenexDokument d = liesLenexDokument("<LENEX>\n\n<E a=\" 12 \" b=\"x1\" c=\"\" d=\"-3\"/></LENEX>");
    const LenexElement& e = d.wurzel.kinder[0];
    EXPECT_EQ(e.ganzzahl("a"), 12);
    EXPECT_EQ(e.ganzzahl("d"), -3);
    EXPECT_EQ(e.ganzzahlOderMinus1("b"), -1);
    EXPECT_EQ(e.ganzzahlOderMinus1("fehlt"), -1);
    for (const char* name : {"b", "c", "fehlt"}) {
        try {
            e.ganzzahl(name);
            FAIL() << name;
        } catch (const LenexFehler& f) {
            EXPECT_TRUE(f.text().contains(QStringLiteral("Zeile 3"))) << f.text().toStdString();
        }
    }
    EXPECT_EQ(e.wert("a"), QStringLiteral("12"));
}

TEST(LenexDokument, DeepNestingIsRefusedAndDeepTreesAreFreedWithoutRecursion) {
    // 400,000 nested elements: refused with a message, no crash.
    QByteArray b = "<LENEX version=\"3.0\">";
    for (int i = 0; i < 400000; ++i) b += "<A>";
    try {
        liesLenexDokument(b);
        FAIL() << "not refused";
    } catch (const LenexFehler& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("tiefer verschachtelt"))) << e.text().toStdString();
    }
    // Nesting up to the limit is read.
    QByteArray tief = "<LENEX version=\"3.0\">";
    for (int i = 1; i < kLenexMaxTiefe; ++i) tief += "<A>";
    for (int i = 1; i < kLenexMaxTiefe; ++i) tief += "</A>";
    tief += "</LENEX>";
    EXPECT_NO_THROW(liesLenexDokument(tief));

    // A tree built by hand as deep as the hostile file is freed (and its shared
    // copy keeps its children).
    auto wurzel = std::make_unique<LenexElement>();
    LenexElement* e = wurzel.get();
    for (int i = 0; i < 400000; ++i) {
        e->kinder.append(LenexElement{});
        e = &e->kinder.last();
        e->tag = QStringLiteral("A");
    }
    LenexElement kopie = wurzel->kinder.first();
    wurzel.reset();
    EXPECT_EQ(kopie.kinder.size(), 1);
    EXPECT_EQ(kopie.kinder.first().tag, QStringLiteral("A"));
}
