#include "fields.h"
#include "scriptedmessages.h"
#include "zeiten.h"
#include "zeitpruefung.h"

#include <gtest/gtest.h>

#include <cmath>

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;

namespace {

constexpr Zeitform M = Zeitform::Minuten;
constexpr Zeitform S = Zeitform::Stunden;

QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(TimeTextToSeconds, MinuteHourAndPlainForms) {
    struct Fall { const char* text; Zeitform form; double sekunden; };
    const Fall faelle[] = {
        {" 5:12,34", M, 312.34},   {"5:12,34", M, 312.34},     {"12:03,70", M, 723.70},
        {"  :  ,  ", M, 0.0},      {" 0:00,00", M, 0.0},       {"", M, 0.0},
        {"65,3", M, 65.3},         {"65,3", S, 65.3},          {"1:12,3", M, 72.3},
        {"1:05:12,34", M, 3912.34}, {"1:05:12,34", S, 3912.34}, {" 1:05:12,34", S, 3912.34},
        {" 0:00:00,00", S, 0.0},   {"   12,50", M, 12.5},
    };
    for (const auto& f : faelle) {
        const double s = TimeTextToSeconds(u8(f.text), f.form);
        EXPECT_NEAR(s, f.sekunden, 1e-7) << f.text;
        EXPECT_EQ(Real48(s).get(), s) << f.text;  // held in the records' 6-byte real
    }
}

TEST(TimeTextToSeconds, OddTextsGiveSomeValueWithoutFailing) {
    // The ten-character form must be cut to eight before reading in a pool meet.
    EXPECT_NE(TimeTextToSeconds(u8("   5:12,34"), M), 312.34);
    EXPECT_NE(TimeTextToSeconds(u8("123:45,67"), M), 123 * 60 + 45.67);
    for (const char* t : {"abc", "1,2,3", "::::", ":", "ab:cd,ef", "-5", "99999999999999999999:1"})
        EXPECT_TRUE(std::isfinite(TimeTextToSeconds(u8(t), M))) << t;
    EXPECT_EQ(TimeTextToSeconds(u8("abc"), M), 0.0);
}

TEST(SecondsToTimeText, FormsAndCarry) {
    struct Fall { double sekunden; Zeitform form; const char* text; };
    const Fall faelle[] = {
        {72.5, M, "   1:12,50"},    {312.34, M, "   5:12,34"},       {0.0, M, "   0:00,00"},
        {59.994, M, "   0:59,99"},  {59.995, M, "   0:59,99"},       {59.996, M, "   1:00,00"},
        {119.9951, M, "   2:00,00"}, {6000.0, M, " 100:00,00"},      {600000.0, M, "10000:00,00"},
        {3912.34, S, "   1:05:12,34"}, {7199.997, S, "   2:00:00,00"}, {3599.996, S, "   1:00:00,00"},
        {3599.994, S, "   0:59:59,99"}, {0.0, S, "   0:00:00,00"},    {59.996, S, "   0:01:00,00"},
        {-72.5, M, "  -1:12,50"},   {-0.001, M, "   0:00,00"},       {-3912.34, S, "  -1:05:12,34"},
    };
    for (const auto& f : faelle) EXPECT_EQ(SecondsToTimeText(f.sekunden, f.form), u8(f.text)) << f.sekunden;
}

TEST(SecondsToShortTimeText, TwoMinutePlaces) {
    const std::pair<double, const char*> faelle[] = {
        {5.3, " 0:05,30"}, {125.5, " 2:05,50"}, {59.996, " 1:00,00"}, {599.99, " 9:59,99"},
        {6000.0, "100:00,00"}, {-5.3, "-0:05,30"},
    };
    for (const auto& [s, text] : faelle) EXPECT_EQ(SecondsToShortTimeText(s), u8(text)) << s;
}

TEST(Times, TextAndSecondsRoundTripForEveryHundredth) {
    // Every 7th hundredth up to 99:59,99 (pool) and every 997th up to 9 hours
    // (open water): text -> seconds -> text gives the same text.
    for (int h = 0; h < 100 * 6000; h += 7) {
        const QString zeit = SecondsToTimeText(h / 100.0, M).right(8);
        ASSERT_EQ(SecondsToTimeText(TimeTextToSeconds(zeit, M), M).right(8), zeit) << h;
    }
    for (int h = 0; h < 9 * 360000; h += 997) {
        const QString zeit = SecondsToTimeText(h / 100.0, S).right(11);
        ASSERT_NEAR(TimeTextToSeconds(zeit, S), h / 100.0, 1e-6) << h;
        const QString gespeichert = FormatTimeForStorage(zeit, S);
        ASSERT_EQ(gespeichert.size(), 8);
        ASSERT_EQ(FormatTimeForOutput(gespeichert, S, false), zeit) << h;
    }
}

TEST(StripTimeSeparators, LeavesTheTypedDigits) {
    EXPECT_EQ(StripTimeSeparators(u8(" 5:12,34"), M), u8("51234"));
    EXPECT_EQ(StripTimeSeparators(u8("12:03,70"), M), u8("120370"));
    EXPECT_EQ(StripTimeSeparators(u8(" 1:05:12,34"), S), u8("1051234"));
    EXPECT_EQ(StripTimeSeparators(u8("  :  ,  "), M), u8("     "));
    EXPECT_EQ(StripTimeSeparators(QString(), S), QString());
}

TEST(FormatTimeInput, TypedDigitsNotesAndSyntaxErrors) {
    struct Fall { const char* getippt; Zeitform form; const char* text; bool gueltig; char meldung; };
    const Fall faelle[] = {
        {"51234", M, " 5:12,34", true, 0},      {"051234", M, " 5:12,34", true, 'I'},
        {"51234 ", M, " 5:12,34", true, 0},     {"120370", M, "12:03,70", true, 0},
        {"56789", M, " 5:67,89", false, 'E'},   {"5123+4", M, "51:23,+4", false, 'E'},
        {"1234", M, " 1:23,4", false, 'E'},     {"", M, " :,", false, 'E'},
        {"1051234", S, " 1:05:12,34", true, 0}, {"0051234", S, " 0:05:12,34", true, 0},
        {"00051234", S, " 0:05:12,34", true, 'I'}, {"1051234 ", S, " 1:05:12,34", true, 0},
        {"1651234", S, " 1:65:12,34", false, 'E'}, {"1057234", S, " 1:05:72,34", false, 'E'},
    };
    for (const auto& f : faelle) {
        test::ScriptedMessages meldungen;
        QString zeit = u8(f.getippt);
        EXPECT_EQ(FormatTimeInput(zeit, f.form), f.gueltig) << f.getippt;
        EXPECT_EQ(zeit, u8(f.text)) << f.getippt;
        if (!f.meldung) {
            EXPECT_TRUE(meldungen.shown.empty()) << f.getippt;
            continue;
        }
        ASSERT_EQ(meldungen.shown.size(), 1u) << f.getippt;
        const Meldung& m = meldungen.shown.front();
        EXPECT_EQ(m.art, f.meldung);
        EXPECT_EQ(m.stufe, f.meldung == 'I' ? 2 : 3);
        EXPECT_EQ(m.anzahlSchalter, 1);
        EXPECT_EQ(m.kinds[0], skOK);
        EXPECT_TRUE(m.sound);
    }
}

TEST(FormatTimeInput, MessageTexts) {
    test::ScriptedMessages meldungen;
    QString zeit = u8("00051234");
    FormatTimeInput(zeit, S);
    zeit = u8("56789");
    FormatTimeInput(zeit, M);
    ASSERT_EQ(meldungen.shown.size(), 2u);
    EXPECT_EQ(meldungen.shown[0].text,
              u8("Bei weniger als 10 Stunden\n\nbrauchen Sie bei den Stunden\n\nk e i n e   führende Null einzugeben !"));
    EXPECT_EQ(meldungen.shown[1].text, u8("Syntax-Fehler bei der Zeiteingabe !\n\nEingegeben wurden:  5:67,89"));
}

TEST(FormatTimeInput, NoteFollowsTheMessageLevel) {
    test::ScriptedMessages meldungen;
    MeldungsStufeGuard profi(2);  // a note of level 2 is not shown to a "Profi"
    QString zeit = u8("051234");
    EXPECT_TRUE(FormatTimeInput(zeit, M));
    EXPECT_EQ(zeit, u8(" 5:12,34"));
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST(FormatTimeForOutput, HourLetterAndHoursSwitch) {
    struct Fall { const char* gespeichert; Zeitform form; bool stunden; const char* text; };
    const Fall faelle[] = {
        {"A0512,34", S, false, " 1:05:12,34"}, {"@0000,00", S, false, " 0:00:00,00"},
        {"L0512,34", S, false, "12:05:12,34"}, {" 0:00,00", S, false, " 0:00,00"},
        {"  :  ,  ", S, false, "  :  ,  "},    {"", S, false, ""},
        {"75:12,34", M, true, "1:15:12,34"},   {"60:00,00", M, true, "1:00:00,00"},
        {" 5:12,34", M, true, " 5:12,34"},     {"59:59,99", M, true, "59:59,99"},
        {"75:12,34", M, false, "75:12,34"},    {"A0512,34", M, true, "A0512,34"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FormatTimeForOutput(u8(f.gespeichert), f.form, f.stunden), u8(f.text)) << f.gespeichert;
}

TEST(FormatTimeForStorage, HourLetterOrAClearError) {
    EXPECT_EQ(FormatTimeForStorage(u8(" 1:05:12,34"), S), u8("A0512,34"));
    EXPECT_EQ(FormatTimeForStorage(u8("1:05:12,34"), S), u8("A0512,34"));
    EXPECT_EQ(FormatTimeForStorage(u8(" 0:05:12,34"), S), u8("@0512,34"));
    EXPECT_EQ(FormatTimeForStorage(u8("12:05:12,34"), S), u8("L0512,34"));
    EXPECT_EQ(toCp1252(FormatTimeForStorage(u8("99:00:00,00"), S)).at(0), char(163));
    EXPECT_EQ(FormatTimeForStorage(u8(" 5:12,34"), M), u8(" 5:12,34"));
    for (const char* falsch : {"", "xx:05:12,34", "-1:05:12,34", ":05:12,34"}) {
        try {
            FormatTimeForStorage(u8(falsch), S);
            ADD_FAILURE() << "no error for " << falsch;
        } catch (const ZeitFehler& e) {
            EXPECT_TRUE(e.meldung().contains(u8("keine gültige Stundenangabe"))) << falsch;
        }
    }
}

TEST(IsValidTimeText, ShownFormsOnly) {
    struct Fall { const char* text; Zeitform form; bool gueltig; };
    const Fall faelle[] = {
        {"5:12,34", M, true},      {" 5:12,34", M, true},    {"59:59,99", M, true},  {" 5:12,34xyz", M, true},
        {"12,34", M, false},       {"5:72,34", M, false},    {"5.12,34", M, false},  {"  :  ,  ", M, false},
        {"", M, false},            {"5:12,3", M, false},     {"a5:12,34", M, false},
        {"1:05:12,34", S, true},   {" 1:05:12,34", S, true}, {"05:12,34", S, false}, {" 1:65:12,34", S, false},
        {" 1:05:62,34", S, false}, {"A0512,34", S, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(IsValidTimeText(u8(f.text), f.form), f.gueltig) << f.text;
}

// An open-water time never set holds the minute form's empty time (the template of
// every entry, shown as it is): taken as the empty time where it is left untouched, not
// refused with a syntax error that keeps the dialog from storing anything else.
TEST(PruefeZeittext, UnsetHourTimeInTheMinuteFormIsTheEmptyTime) {
    test::ScriptedMessages meldungen;
    EXPECT_TRUE(PruefeZeittext(u8(" 0:00,00"), S));
    EXPECT_TRUE(PruefeZeittext(u8(" 0:00:00,00"), S));
    EXPECT_TRUE(meldungen.shown.empty());
    EXPECT_FALSE(PruefeZeittext(u8(" 5:12,34"), S));
    EXPECT_EQ(meldungen.shown.size(), 1u);
}
