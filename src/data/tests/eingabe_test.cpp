#include "eingabe.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

void erwarteFehler(const test::ScriptedMessages& m, const QString& text, bool sound) {
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].text, text);
    EXPECT_EQ(m.shown[0].art, 'E');
    EXPECT_EQ(m.shown[0].stufe, 3);
    EXPECT_EQ(m.shown[0].anzahlSchalter, 1);
    EXPECT_EQ(m.shown[0].kinds[0], skOK);
    EXPECT_EQ(m.shown[0].sound, sound);
}

} // namespace

TEST(CheckInternationalPhone, MustBeginWithPlus) {
    {
        test::ScriptedMessages m;
        EXPECT_FALSE(CheckInternationalPhone(u8("   +49 221 1234567")));
        EXPECT_TRUE(m.shown.empty());
    }
    for (const char* falsch : {"0221 1234567", "49 221", "", "   "}) {
        test::ScriptedMessages m;
        EXPECT_TRUE(CheckInternationalPhone(u8(falsch))) << falsch;
        erwarteFehler(m,
                      u8("Bitte geben Sie die Rufnummer\nin internationaler Schreibweise an !\n\n"
                         "z.B.:    +49 221 1234567\n( +49 für Deutschland, 221 für Köln )"),
                      true);
    }
    test::ScriptedMessages m;  // only the first 40 characters count
    EXPECT_TRUE(CheckInternationalPhone(QString(40, u' ') + u8("+49")));
}

TEST(CheckEmailAddressList, SevenTestsInOrderFirstFaultReported) {
    struct Fall { const char* liste; const char* meldung; };
    const Fall faelle[] = {
        {"info@sv-koeln.de", nullptr},
        {" a@b.de , c@d.org,", nullptr},
        {"", nullptr},
        {" , ,, ", nullptr},
        {"info.sv-koeln.de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( kein \"@\" vorhanden )"},
        {"a@b@c.de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( mehrere \"@\" vorhanden )"},
        {"a@b.de; c@d.de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( mehrere \"@\" vorhanden )"},
        {"@b.de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( kein Zeichen vor \"@\" vorhanden )"},
        {"a b@c.de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( Leerzeichen vorhanden )"},
        {"a@.b.de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( Domain beginnt mit \".\" )"},
        {"a@bde", "Die E-Mail-Adresse ist fehlerhaft !\n\n( \".\" in Domain erwartet )"},
        {"a.b@de", "Die E-Mail-Adresse ist fehlerhaft !\n\n( \".\" in Domain erwartet )"},
        {"a@b.de.", "Die E-Mail-Adresse ist fehlerhaft !\n\n( Domain endet mit \".\" )"},
        {"a@b.de, c@d", "Eine E-Mail-Adresse ist fehlerhaft !\n\n( \".\" in Domain erwartet )"},
        {"x, a@b@c, @d", "Eine E-Mail-Adresse ist fehlerhaft !\n\n( kein \"@\" vorhanden )"},
    };
    for (const auto& f : faelle) {
        test::ScriptedMessages m;
        EXPECT_EQ(CheckEmailAddressList(u8(f.liste)), f.meldung != nullptr) << f.liste;
        if (f.meldung) erwarteFehler(m, u8(f.meldung), true);
        else EXPECT_TRUE(m.shown.empty()) << f.liste;
    }
    QStringList sammelliste;
    CheckEmailAddressList(u8(" b@c.de ,a@b.de,, x@y.org"), &sammelliste);
    EXPECT_EQ(sammelliste, QStringList({u8("b@c.de"), u8("a@b.de"), u8("x@y.org")}));
}

TEST(CheckFolderName, AbsolutePathOfAnExistingFolder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkdir(u8("Größe")));
    {
        test::ScriptedMessages m;
        EXPECT_FALSE(CheckFolderName(tmp.path()));
        EXPECT_FALSE(CheckFolderName(tmp.path() + u8("/Größe/")));
        EXPECT_TRUE(m.shown.empty());
    }
    const QString fehlt = tmp.path() + u8("/fehlt");
    for (const QString& falsch : {fehlt, QString(), u8("relativ"), u8("\\\\server\\freigabe"), tmp.path() + u8("/x/..")}) {
        test::ScriptedMessages m;
        EXPECT_TRUE(CheckFolderName(falsch)) << falsch.toStdString();
        erwarteFehler(m, u8("Ungültiger Verzeichnisname\n\n\"") + falsch + u8("\""), false);
    }
}

TEST(ForbiddenNameCharacters, RemovedAndKeysDropped) {
    EXPECT_EQ(RemoveForbiddenCharacters(u8("O'Neil, Jr./Sr.?")), u8("ONeil Jr.Sr."));
    EXPECT_EQ(RemoveForbiddenCharacters(u8("!a\\b;c")), u8("abc"));
    for (char16_t c : {u'!', u'\'', u',', u'/', u';', u'?', u'\\'}) EXPECT_EQ(FilterForbiddenKey(c), 0) << int(c);
    for (char16_t c : {u'-', u'a', u'ü', u' ', u'.'}) EXPECT_EQ(FilterForbiddenKey(c), c) << int(c);
}

TEST(AmountText, DigitsAndEightCharacterValue) {
    const std::pair<const char*, const char*> ende[] = {
        {"1250", "   12,50"}, {"005", "    0,05"}, {"1234567", "12345,67"}, {"0000", "    0,00"},
        {"012", "    0,12"}, {"0001250", "   12,50"}, {"5", "    0,05"}, {"", "    0,00"}, {" 250 ", "    2,50"},
    };
    for (const auto& [ziffern, text] : ende) {
        EXPECT_EQ(betragstext(u8(ziffern)), u8(text)) << ziffern;
        EXPECT_EQ(betragstext(u8(ziffern)).size(), 8);
    }
    EXPECT_EQ(betragsziffern(u8("   12,50")), u8("1250"));
    EXPECT_EQ(betragsziffern(u8("    0,05")), u8("005"));
    EXPECT_EQ(betragsziffern(u8("12345,67")), u8("1234567"));
    EXPECT_EQ(betragstext(betragsziffern(u8("   12,50"))), u8("   12,50"));
}
