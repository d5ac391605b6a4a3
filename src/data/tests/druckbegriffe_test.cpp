#include "begriffe.h"
#include "exportdatei.h"
#include "meetbuilder.h"
#include "wertungsgeschlecht.h"
#include "wertungslabel.h"
#include "wettkampftitel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST(Begriffe, Tabelle) {
    EXPECT_EQ(anzahlBegriffe(), 216);
    const std::pair<const char*, const char*> faelle[] = {
        {"Wettkampf", "Event"},
        {"Telefon", "Phone"},                  // the first of two rows wins
        {"Lauf", "Heat"},
        {"Lauf ", "heat "},
        {"Läufe", "heats"},
        {"Lauf 3", "Lauf 3"},                  // no row
        {"männl. ", "male   "},
        {"männl.", "male"},
        {"Zeitnehmer  Bahn 4", "Timekeeper  Lane 4"},
        {"Zeitnehmer  Bahn ", "Timekeeper  Lane "},
        {"Zeitnehmer", "Timekeeper"},
        {"Zeitnehmer-Obmann", "Chief Timekeeper"},  // found before the prefix row
        {"Wenderichter  Bahn 10", "Inspector of Turns  Lane 10"},
        {"Wenderichter", "Inspector of Turns"},
        {"wettkampf", "wettkampf"},            // case counts
        {"Wettkampf ", "Wettkampf "},
        {"d", "e"},
        {"Uhr", "h"},
        {"ENM", "ECT"},
        {"RZÜ", "TSM"},
        {"Ausrichter", "Organizer"},
        {"Veranstalter", "Promoter"},
        {"alle Jahrgänge", "all age groups"},
        {"Meldebestätigung", "Confirmation of Entries"},
        {"Verwendungszweck", "transfer purpose"},
    };
    for (const auto& [de, en] : faelle) {
        EXPECT_EQ(TranslateTerm(u8(de), true), u8(en)) << de;
        EXPECT_EQ(TranslateTerm(u8(de), false), u8(de)) << de;
    }
}

TEST(Begriffe, SchalterDerVeranstaltung) {
    test::MeetBuilder b;
    EXPECT_EQ(TranslateTerm(b.meet(), u8("Wettkampf")), u8("Wettkampf"));
    VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
    t.AusdruckInEnglisch = true;
    b.meet().titelDatei().write(0, t);
    EXPECT_EQ(TranslateTerm(b.meet(), u8("Wettkampf")), u8("Event"));
}

TEST(Wettkampftitel, Zusaetze) {
    // Event 4 is the preliminary of event 5; event 6 stands alone; 7 is heats of
    // 8 and at the same time has its own preliminary 9: an intermediate round.
    std::vector<WkTitelSatz> wks(10);
    for (int i = 1; i < 10; ++i) wks[size_t(i)].WkNr = int16_t(i);
    wks[4].VorlaufVonWk = 5;
    wks[7].VorlaufVonWk = 8;
    wks[9].VorlaufVonWk = 7;
    wks[3].VorlaufVonWk = 3;  // itself is no preliminary
    const Runden r(wks);
    EXPECT_EQ(r.GetRoundWord(4, false), u8("Vorlauf"));
    EXPECT_EQ(r.GetRoundWord(5, false), u8("Finale"));
    EXPECT_EQ(r.GetRoundWord(7, true), u8("intermediate"));
    EXPECT_EQ(r.GetRoundWord(6, false), QString());
    EXPECT_FALSE(r.HasPreliminaryEvent(3));

    struct Fall {
        int angaben;
        bool englisch;
        const char* titel;
        int art, ausuebung, wk;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {7, false, "100 m Freistil", 1, 2, 5, "100 m Freistil (Finale/Arme/Masters)"},
        {7, true, "100 m Freistil", 1, 2, 5, "100 m Freestyle (final/arms/masters)"},
        {0, false, "100 m Freistil", 1, 2, 5, "100 m Freistil"},
        {4, false, "100 m Freistil", 1, 2, 6, "100 m Freistil"},          // no empty brackets
        {5, false, "50 m Brust", 0, 1, 6, "50 m Brust (Beine)"},         // no separator before
        {2, false, "50 m Brust", 9, 1, 6, "50 m Brust"},                 // kind 9 is none
        {6, false, "50 m Brust", 3, 0, 4, "50 m Brust (Vorlauf/vereinfacht)"},
        {0, true, "100 m Rücken", 0, 0, 6, "100 m Backstroke"},
        {0, true, "100 m Brust", 0, 0, 6, "100 m Breaststroke"},
        {0, true, "4x50 m Lagen-Staffel", 0, 0, 6, "4x50 m Medley"},
        {0, true, "100 m Kraul", 0, 0, 6, "100 m Kraul"},
        {2, true, "Staffel", 4, 0, 6, "Staffel (Para)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BuildEventTitle(u8(f.titel), f.art, f.ausuebung, f.wk, true, {f.angaben, f.englisch}, r), u8(f.erwartet))
            << f.titel << " " << f.angaben;
    EXPECT_EQ(TranslateStrokeName(u8(" Schmetterling-Schwimmen "), true), u8("Butterfly"));
    EXPECT_EQ(TranslateStrokeName(u8("Brust"), false), u8("Brust"));
}

// The practice form that lists, cards and dialogs put behind a title.
TEST(Wettkampftitel, AusuebungsZusatz) {
    const char* const erwartet[] = {"", " (Beine)", " (Arme)", " (Start)", " (Wende)", " (Gleiten)", " (Extras)", ""};
    for (int a = 0; a <= 7; ++a) EXPECT_EQ(ausuebungsZusatz(a), u8(erwartet[a])) << a;
    EXPECT_EQ(ausuebungsZusatz(-1), QString());
    EXPECT_EQ(ausuebungsZusatz(255), QString());
}

TEST(Wertungslabel, Jahrgaenge) {
    auto konserve = [](const char* alt, const char* jung, bool serie, const char* gruppe = "") {
        Wertungskonservensatz k;
        k.alt.set(u8(alt));
        k.jung.set(u8(jung));
        k.Serientitel = serie;
        k.Gruppentitel.set(u8(gruppe));
        return k;
    };
    const std::vector<Wertungskonservensatz> konserven = {
        konserve("u.ä.", "u.j.", true),           // 0
        konserve("2010", "2011", true),           // 1
        konserve("u.ä.", "1960", true),           // 2
        konserve("2012", "u.j.", true),           // 3
        konserve("1990", "2000", false, " Jugend B  "), // 4
    };
    WkTitelSatz wk;
    for (auto& w : wk.Wertung) w.KonservenNr = -1;
    wk.wertung(1).KonservenNr = 1;
    wk.wertung(3).KonservenNr = 2;  // an empty slot before does not end the search
    wk.wertung(4).KonservenNr = 3;
    wk.wertung(5).KonservenNr = 4;
    wk.wertung(6).KonservenNr = 0;
    const std::pair<const char*, const char*> faelle[] = {
        {"2011", " (2010-2011)"}, {"1950", " (1960 u.ä.)"}, {"2015", " (2012 u.j.)"}, {"1995", " (Jugend B)"},
        {"2005", ""},  // only the open category 0 holds it: empty, and the search stops
        {"1899", ""}, {"0000", ""}, {"u.ä.", ""}, {"", ""},
    };
    for (const auto& [jahr, label] : faelle) EXPECT_EQ(GetScoringLabelForYear(u8(jahr), 'W', wk, konserven), u8(label)) << jahr;

    // Years without a label read no category at all; a slot beyond the file is an error.
    int gelesen = 0;
    auto zaehlend = [&](int nr) {
        ++gelesen;
        return konserven[size_t(nr)];
    };
    GetScoringLabelForYear(u8("1899"), 'W', wk, zaehlend);
    GetScoringLabelForYear(u8("u.j."), 'W', wk, zaehlend);
    EXPECT_EQ(gelesen, 0);
    wk.wertung(1).KonservenNr = 40;
    EXPECT_THROW(GetScoringLabelForYear(u8("2011"), 'W', wk, konserven), MeetIoError);
}

// A mixed event's women's and men's groups: each label goes to its own gender only;
// a relay team or a diverse swimmer takes the first group of both genders.
TEST(Wertungslabel, GruppeNachGeschlecht) {
    auto konserve = [](const char* gruppe) {
        Wertungskonservensatz k;
        k.alt.set(u8("u.ä."));
        k.jung.set(u8("u.j."));
        k.Serientitel = false;
        k.Gruppentitel.set(u8(gruppe));
        return k;
    };
    const std::vector<Wertungskonservensatz> konserven = {konserve("Frauen"), konserve("Männer"), konserve("Offen")};
    WkTitelSatz wk;
    for (auto& w : wk.Wertung) w.KonservenNr = -1;
    for (int k = 1; k <= 3; ++k) wk.wertung(k).KonservenNr = int16_t(k - 1);
    setzeWertungsGeschlecht(wk.wertung(1), 'W');
    setzeWertungsGeschlecht(wk.wertung(2), 'M');
    const std::pair<char, const char*> faelle[] = {{'W', " (Frauen)"}, {'M', " (Männer)"}, {'D', " (Offen)"}, {'S', " (Offen)"}};
    for (const auto& [geschlecht, label] : faelle)
        EXPECT_EQ(GetScoringLabelForYear(u8("2005"), geschlecht, wk, konserven), u8(label)) << geschlecht;
}

TEST(ExportDatei, ModiZeilenendenUndNurBeiErfolgErsetzt) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("liste.txt"));
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt\r\n");
    }
    auto inhalt = [&] {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const std::pair<char, QByteArray> faelle[] = {
        {'A', QByteArray("M\xFC" "ller & S\xF6hne\r\n<b>\r\n")},
        {'4', QByteArray("M\x81" "ller & S\x94hne\r\n<b>\r\n")},
        {'8', QByteArray("M\x81" "ller & S\x94hne\r\n<b>\r\n")},
        {'H', QByteArray("M&uuml;ller &amp; S&ouml;hne\r\n<b>\r\n")},
    };
    for (const auto& [modus, erwartet] : faelle) {
        const QByteArray vorher = inhalt();
        ExportDatei e(pfad, modus);
        ASSERT_TRUE(e.oeffne());
        e.SchreibeInDatei(u8("  Müller & Söhne  "));
        e.schreibeRoh(u8("<b>"));
        EXPECT_EQ(inhalt(), vorher);  // nothing replaced before the close
        ASSERT_TRUE(e.schliesse());
        EXPECT_EQ(inhalt(), erwartet) << modus;
    }
    {
        ExportDatei e(pfad, 'A');
        ASSERT_TRUE(e.oeffne());
        e.SchreibeInDatei(u8("halb"));
        // abandoned: the file stays
    }
    EXPECT_EQ(inhalt(), faelle[3].second);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.txt"});

    ExportDatei fehlt(dir.filePath(QStringLiteral("gibtsnicht/liste.txt")), 'A');
    QString fehler;
    EXPECT_FALSE(fehlt.oeffne(&fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht geschrieben werden")));
    ExportDatei html(pfad, 'H');
    EXPECT_FALSE(html.TabWarningPending);
    html.beginneHtmlSeite();
    EXPECT_TRUE(html.TabWarningPending);
}
