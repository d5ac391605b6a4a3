#include "codepages.h"
#include "fields.h"
#include "texte.h"

#include <gtest/gtest.h>

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;

namespace {

QString cp(const char* hex) { return fromCp1252(QByteArray::fromHex(hex)); }
QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(Blanks, TrimRemoveAndPad) {
    EXPECT_EQ(TrimBlanks(u8("  a b  ")), u8("a b"));
    EXPECT_EQ(TrimBlanks(u8("    ")), QString());
    EXPECT_EQ(TrimBlanks(u8("\ta \t ")), u8("\ta \t"));  // only code 32 is a blank
    EXPECT_EQ(RemoveAllBlanks(u8(" 1 2\t3 ")), u8("12\t3"));
    EXPECT_EQ(PadLeft(u8("  7"), 4), u8("   7"));
    EXPECT_EQ(PadLeft(u8(" 12345 "), 4), u8("12345"));  // trimmed, never cut
    EXPECT_EQ(PadLeft(QString(), 2), u8("  "));
}

TEST(WandleInHTML, HtmlEscapesMarkupControlsAndHighCharacters) {
    const QString erwartet = u8("M&uuml;ller &amp; S&ouml;hne &lt;K&ouml;ln&gt;");
    EXPECT_EQ(WandleInHTML('H', u8("Müller & Söhne <Köln>")), erwartet);
    EXPECT_EQ(WandleInHTML('H', u8("Müller & Söhne\t<Köln>")), erwartet);
    EXPECT_EQ(WandleInHTML('H', u8("\"x\"\r\n")), u8("&quot;x&quot;  "));
    // 128..159: entities, the five unassigned codes are dropped; 160 stays a byte.
    EXPECT_EQ(WandleInHTML('H', cp("80 81 82 8a 8d 8e 8f 90 96 9d 9e 9f a0")),
              u8("&euro;&sbquo;&Scaron;&Zcaron;&ndash;&zcaron;&Yuml;") + QChar(0xA0));
    EXPECT_EQ(WandleInHTML('H', cp("a1 ad d7 df f7 ff 7f")), u8("&iexcl;&shy;&times;&szlig;&divide;&yuml;") + QChar(0x7F));
    // Characters outside Windows-1252 (from UTF-8 sources) stay intact.
    EXPECT_EQ(WandleInHTML('H', u8("Łódź 😀")), u8("&#321;&oacute;d&#378; &#128512;"));
}

TEST(WandleInHTML, LongTextIsEscapedWholeWithoutCutEntities) {
    const QString text(60, QChar(0xE4));
    const QString html = WandleInHTML('H', text);
    EXPECT_EQ(html.size(), 60 * 6);
    EXPECT_EQ(html, QString(u8("&auml;")).repeated(60));
}

TEST(WandleInHTML, EveryByteGivesOneWellFormedPiece) {
    for (int code = 0; code < 256; ++code) {
        const char b = char(code);
        const QString piece = WandleInHTML('H', fromCp1252(&b, 1));
        if (piece.startsWith(u'&')) {
            EXPECT_TRUE(piece.endsWith(u';') && piece.count(u'&') == 1) << code;
        } else {
            EXPECT_LE(piece.size(), 1) << code;
            EXPECT_FALSE(piece == u8("<") || piece == u8(">") || piece == u8("\"")) << code;
        }
    }
}

TEST(WandleInHTML, DosModesChangeOnlyLettersFrom192AndScaronYuml) {
    QByteArray alle;
    for (int c = 192; c < 256; ++c) alle.append(char(c));
    const QString text = fromCp1252(alle);
    EXPECT_EQ(toCp1252(WandleInHTML('4', text)),
              QByteArray::fromHex("414141418e8f9280459045454949494944a54f4f4f4f99784f5555559a5950e185a08361848691878a82"
                                  "88898da18c8b3fa495a2936f94f66f97a39681797098"));
    EXPECT_EQ(toCp1252(WandleInHTML('8', text)),
              QByteArray::fromHex("b7b5b6c78e8f9280d490d2d3ded6d7d8a5a5e3e0e2e599789debe9ea9aede8e185a08361848691878a82"
                                  "88898da18c8ba5a495a2933f94f66f97a39681ece798"));
    EXPECT_EQ(toCp1252(WandleInHTML('4', u8("Ærø"))), QByteArray::fromHex("92726f"));
    EXPECT_EQ(toCp1252(WandleInHTML('8', u8("José Ñandú"))), QByteArray::fromHex("4a6f738220a5616e64a3"));
    for (char modus : {'4', '8'}) {
        EXPECT_EQ(toCp1252(WandleInHTML(modus, u8("Šš Ÿ € ° 1<2"))), QByteArray("SS Y \x80 \xb0 1<2")) << modus;
        EXPECT_EQ(WandleInHTML(modus, QString()), QString());
    }
    for (char modus : {'A', 'x'}) EXPECT_EQ(WandleInHTML(modus, u8("Müller & <Söhne>")), u8("Müller & <Söhne>"));
}

TEST(ConvertDosToAnsi, EveryHighByteOfBothCodePages) {
    QByteArray hoch;
    for (int c = 128; c < 256; ++c) hoch.append(char(c));
    EXPECT_EQ(toCp1252(ConvertDosToAnsi('4', hoch)),
              QByteArray::fromHex("c7fce9e2e4e0e5e7eaebe8efeeecc4c5c9e6c6f4f6f2fbf9ffd6dca2a3a55066e1edf3faf1d1aab0bfaf"
                                  "acbdbca1abbb2020207c2020202020202020202020202020202020202020202020202020206f2020202020"
                                  "202020202020202020202020df20b6536fb520202020202020202020b120202020f720ba20b72020b2b720"));
    const QByteArray cp850 = QByteArray::fromHex(
        "c7fce9e2e4e0e5e7eaebe8efeeecc4c5c9e6c6f4f6f2fbf9ffd6dcf8a3d8d766e1edf3faf1d1aab0bfaeacbdbca1abbb2020207c20c1c2c0a9"
        "20202020a2a520202020202020e3c320202020202020a46444cacbc8e3cdcecf20202020a6cc20d3dfd4d2f5d5b5fededadbd9fdddafb4adb1"
        "3dbeb6a7f7b8baa8b7b9b3b2b720");
    EXPECT_EQ(toCp1252(ConvertDosToAnsi('8', hoch)), cp850);
    EXPECT_EQ(toCp1252(ConvertDosToAnsi('0', hoch)), cp850);  // any mode but '4' is 850
    EXPECT_EQ(ConvertDosToAnsi('4', QByteArray::fromHex("84948ee1")), u8("äöÄß"));
    EXPECT_EQ(ConvertDosToAnsi('4', QByteArray("Abc 123")), u8("Abc 123"));
    // The overload for a line read as Windows-1252 converts the same bytes.
    EXPECT_EQ(ConvertDosToAnsi('8', fromCp1252(hoch)), ConvertDosToAnsi('8', hoch));
}

TEST(ConvertDosToAnsi, ReadsBackWhatTheDosExportWrote) {
    for (char modus : {'4', '8'}) {
        const DosCodepage page = modus == '4' ? DosCodepage::Cp437 : DosCodepage::Cp850;
        for (int c = 192; c < 256; ++c) {
            const QChar ch{char16_t(c)};
            if (dosCode(page, ch) < 0 || QStringLiteral("Ððõãø×").contains(ch)) continue;
            EXPECT_EQ(ConvertDosToAnsi(modus, toCp1252(WandleInHTML(modus, QString(ch)))), QString(ch)) << modus << c;
        }
    }
}

TEST(CodePages, TablesAgreeBothWays) {
    for (DosCodepage page : {DosCodepage::Cp437, DosCodepage::Cp850})
        for (int b = 0; b < 256; ++b) EXPECT_EQ(dosCode(page, dosZeichen(page, uint8_t(b))), b) << b;
    EXPECT_EQ(fromDos(DosCodepage::Cp850, QByteArray::fromHex("b7d1")), u8("ÀÐ"));
    EXPECT_EQ(toDos(DosCodepage::Cp437, u8("Grüße €")), QByteArray::fromHex("477281e165203f"));
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        EXPECT_EQ(cp1252Code(fromCp1252(&c, 1).at(0)), b);
    }
    EXPECT_EQ(cp1252Code(QChar(0x0142)), -1);
}

TEST(ReplaceUmlauts, KeysOfLettersDigitsAndUnderscore) {
    const std::pair<const char*, const char*> faelle[] = {
        {"SG Köln-Süd 1.0", "SG_Koeln_Sued_1_0"},
        {"Größe/Übung.txt", "Groesse_Uebung_txt"},
        {"ÄÖÜäöüß", "AeOeUeaeoeuess"},
        {"José_2", "Jos__2"},
        {"", ""},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(ReplaceUmlauts(u8(ein)), u8(aus)) << ein;
}

TEST(TransliterateToAscii, PlainLettersForSortKeys) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Ærøskøbing", "AEroskobing"},
        {"Šárka", "Šarka"},
        {"æŒœŸÿ¡¢", "aeOEoeYeyeic"},
        {"ÀÁÂÃÅÄ àáâãåä", "AAAAAAe aaaaaae"},
        {"ÇçÈÉÊËèéêëÌÍÎÏìíîïÐðÑñ", "CcEEEEeeeeIIIIiiiiDdNn"},
        {"ÒÓÔÕØÖòóôõøöÙÚÛÜùúûüÝýß", "OOOOOOeooooooeUUUUeuuuueYyss"},
        {"ŽžÞþ×÷", "ŽžÞþ×÷"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(TransliterateToAscii(u8(ein)), u8(aus)) << ein;
}

TEST(SpaceOutBackslashes, SeparatorsBetweenBlanks) {
    EXPECT_EQ(SpaceOutBackslashes(u8("C:\\Daten\\Export\\")), u8("C: \\ Daten \\ Export \\ "));
    EXPECT_EQ(SpaceOutBackslashes(u8("Meet#1")), u8("Meet \\ 1"));
    EXPECT_EQ(SpaceOutBackslashes(u8("/srv/wellar/")), u8(" / srv / wellar / "));
}

TEST(ColorNameToHex, SixteenBasicColours) {
    const std::pair<const char*, const char*> faelle[] = {
        {"clRed", "$000000FF"},     {"clGreen", "$00008000"}, {"clYellow", "$0000FFFF"}, {"clBlue", "$00FF0000"},
        {"clAqua", "$00FFFF00"},    {"clPurple", "$00800080"}, {"clFuchsia", "$00FF00FF"}, {"clNavy", "$00800000"},
        {"clLime", "$0000FF00"},    {"clBlack", "$00000000"}, {"clTeal", "$00808000"},   {"clOlive", "$00008080"},
        {"clMaroon", "$00000080"},  {"clGray", "$00808080"},  {"clSilver", "$00C0C0C0"}, {"clWhite", "$00FFFFFF"},
        {"clred", "clred"},         {"clBtnFace", "clBtnFace"}, {"$00123456", "$00123456"}, {"clRed ", "clRed "},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(ColorNameToHex(u8(ein)), u8(aus)) << ein;
}
