#include "import/dsvcodec.h"
#include "import/dsvmeldeimport.h"
#include "import/handicapzuordnung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {
std::string s(const QString& t) { return t.toStdString(); }
} // namespace

TEST(DsvCodec, SplitterKeepsThirtyFieldsOfHundredCharacters) {
    ScriptedMessages msgs;
    DsvKontext k;
    EXPECT_EQ(ZerlegeDSVZeile(k, QStringLiteral("VEREIN:abc;def;"), 7), QString());
    EXPECT_EQ(k.feld(1), QStringLiteral("abc"));
    EXPECT_EQ(k.feld(2), QStringLiteral("def"));
    EXPECT_TRUE(k.feld(3).isEmpty());
    EXPECT_EQ(ZerlegeDSVZeile(k, QStringLiteral("VEREIN: abc ;def"), 7), QStringLiteral("def"));
    EXPECT_EQ(k.feld(1), QStringLiteral("abc"));
    EXPECT_TRUE(k.feld(2).isEmpty());

    // Lines are taken whole; a field is cut at 100 characters.
    ZerlegeDSVZeile(k, QStringLiteral("X:") + QString(150, u'a') + QStringLiteral(";") + QString(200, u'b') + u';', 2);
    EXPECT_EQ(k.feld(1), QString(100, u'a'));
    EXPECT_EQ(k.feld(2), QString(100, u'b'));

    QString lang = QStringLiteral("X:");
    for (int i = 1; i <= 35; ++i) lang += QString::number(i) + u';';
    ZerlegeDSVZeile(k, lang, 2);
    EXPECT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es werden nicht mehr als 30\nDatenfelder pro Zeile verarbeitet !")));
    EXPECT_EQ(k.feld(1), QStringLiteral("1"));
    EXPECT_EQ(k.feld(30), QStringLiteral("30"));
}

TEST(DsvCodec, KeyListKeepsTheFirstItem) {
    DsvSchluesselListe l;
    l.fuegeHinzu(QStringLiteral("5"), 312, QStringLiteral("JG:2004-2007"));
    l.fuegeHinzu(QStringLiteral("5"), 400);
    l.fuegeHinzu(QString(25, u'x'), 7);
    EXPECT_EQ(l.LookupDsvKey(QStringLiteral("5")).value_or(-1), 312);
    EXPECT_EQ(l.angaben(QStringLiteral("5")), QStringLiteral("JG:2004-2007"));
    EXPECT_FALSE(l.LookupDsvKey(QStringLiteral("6")).has_value());
    EXPECT_FALSE(l.LookupDsvKey(QStringLiteral(" 5")).has_value());
    // IDs agree in their first 20 characters.
    EXPECT_EQ(l.LookupDsvKey(QString(20, u'x') + QStringLiteral("y")).value_or(-1), 7);
}

TEST(DsvCodec, TimesBothWays) {
    const struct {
        const char* gespeichert;
        bool fw;
        const char* dsv;
    } hin[] = {{" 1:05,34", false, "00:01:05,34"}, {"75:12,34", false, "01:15:12,34"}, {"A0512,34", true, "01:05:12,34"},
               {" 0:58,07", false, "00:00:58,07"}, {" 1:00,00", false, "00:01:00,00"}, {"12:34,56", false, "00:12:34,56"}};
    for (const auto& t : hin)
        EXPECT_EQ(FormatDsvTime(QString::fromLatin1(t.gespeichert), t.fw), QString::fromLatin1(t.dsv)) << t.gespeichert;

    const struct {
        const char* dsv;
        bool fw;
        const char* gespeichert;
        bool zuLang;
    } her[] = {{"00:01:05,34", false, " 1:05,34", false}, {"01:05:12,34", false, "65:12,34", false},
               {"00:59:59,99", false, "59:59,99", false}, {"", false, " 0:00,00", false},
               {"01:39:59,99", false, "99:59,99", false}, {"02:10:00,00", false, " 0:00,00", true},
               {"01:05:12,34", true, "A0512,34", false},  {"00:00:00,00", false, " 0:00,00", false}};
    for (const auto& t : her) {
        bool zuLang = false, ungueltig = true;
        EXPECT_EQ(DsvTimeToStored(QString::fromLatin1(t.dsv), t.fw, &zuLang, &ungueltig), QString::fromLatin1(t.gespeichert)) << t.dsv;
        EXPECT_EQ(zuLang, t.zuLang) << t.dsv;
        EXPECT_FALSE(ungueltig) << t.dsv;
    }
    // Minutes and seconds below 60 and the format's form, or no time is stored.
    for (const char* falsch : {"00:01:75,34", "00:60:00,00", "1:05,3", "00:02:-1,00", "00:01:05.34", "01:65:12,34"})
        for (const bool fw : {false, true}) {
            bool zuLang = false, ungueltig = false;
            EXPECT_EQ(DsvTimeToStored(QString::fromLatin1(falsch), fw, &zuLang, &ungueltig),
                      fw ? QStringLiteral("@0000,00") : QStringLiteral(" 0:00,00"))
                << falsch;
            EXPECT_TRUE(ungueltig) << falsch;
            EXPECT_FALSE(zuLang) << falsch;
        }
}

TEST(DsvCodec, EntryTimeForm) {
    const struct {
        const char* zeit;
        bool ok;
    } faelle[] = {{" 1:05,34", true}, {"12:05,34", true},  {" 0:00,00", true},   {" 1:05:12,34", true},
                  {" 1:05,3", false}, {"123:05,34", false}, {" 1:65,34", false}, {"5,3", false}};
    for (const auto& f : faelle) EXPECT_EQ(PruefeMeldezeitFormat(QString::fromLatin1(f.zeit)), f.ok) << f.zeit;
}

TEST(DsvCodec, NamesNationsEventNumbersAndScoringIds) {
    EXPECT_EQ(s(MakeAsciiName(QStringLiteral("Köln-Süd 2"), QString(), 8)), "KoelnSue");
    EXPECT_EQ(s(MakeAsciiName(QStringLiteral("Müllheim"), QString(), 8)), "Muellhei");
    EXPECT_EQ(s(MakeAsciiName(QStringLiteral("SV Möwe Neustadt"), QStringLiteral("SG1"), 12)), "SVMoeweNeuSG");
    EXPECT_EQ(s(CleanDsvField(QStringLiteral(" ???a;b\nc "))), "a#b#c");
    EXPECT_EQ(s(NationTextOfCode(QStringLiteral("ger"))), "Deutschland   ( GER )");
    EXPECT_EQ(s(NationTextOfCode(QStringLiteral("XYZ"))), "andere   ( XYZ )");
    EXPECT_EQ(s(NationTextOfCode(QStringLiteral("LAT"))), "Lettland  ( LAT )");
    EXPECT_EQ(s(NationTextOfCode(QString())), "Deutschland   ( GER )");
    EXPECT_EQ(s(NationCodeOfText(QStringLiteral("Deutschland   ( GER )"))), "GER");
    EXPECT_EQ(s(DSVVerbandstext(QStringLiteral("7"), QStringLiteral("ger"))), "DSV - Hessen [07]");
    EXPECT_EQ(s(DSVVerbandstext(QString(), QStringLiteral("GER"))), "Deutschland außer DSV   ( GER )");

    WkTitelSatz wk{};
    wk.WkNrAlpha = QStringLiteral(" 12a");
    EXPECT_EQ(s(DsvEventNumber(wk, 7)), "807");
    wk.WkNrAlpha = QStringLiteral("  12");
    EXPECT_EQ(s(DsvEventNumber(wk, 7)), "12");

    EXPECT_EQ(s(BildeWertungsID(12, 3, 2009, false, 0)), "12030900");
    EXPECT_EQ(s(BildeWertungsID(12, 3, 2009, true, 0)), "1012030900");
    EXPECT_EQ(s(BildeWertungsID(3, 2, 0, true, 0)), "1003020000");

    // Kinds: heats feed event 2, which feeds nothing.
    std::vector<WkTitelSatz> wks(4);
    wks[2].VorlaufVonWk = 1;
    wks[3].VorlaufVonWk = 0;
    EXPECT_EQ(DsvEventKind(wks, 1, false), u'F');
    EXPECT_EQ(DsvEventKind(wks, 2, false), u'V');
    EXPECT_EQ(DsvEventKind(wks, 3, false), u'E');
    EXPECT_EQ(DsvEventKind(wks, 3, true), u'N');
}

TEST(DsvCodec, AgeClassCodesOnlyForRelaysWhereTheyBelong) {
    WkTitelSatz einzel{};
    einzel.AeltesterJg = QStringLiteral("2008");
    einzel.JuengsterJg = QStringLiteral("u.j.");
    WkTitelSatz staffel = einzel;
    staffel.Staffelteilnehmer = 4;
    Wertungskonservensatz k{};
    auto ak = [&](const QString& titel, const WkTitelSatz& wk, bool relay) {
        k.Gruppentitel = titel;
        return s(WriteDsvAgeClass(QStringLiteral("2006"), QStringLiteral("2012"), relay, wk, k));
    };
    EXPECT_EQ(ak(QStringLiteral("80 - 99 Jahre"), staffel, false), "AK;80+;;");
    EXPECT_EQ(ak(QStringLiteral("Jugend B"), staffel, false), "AK;B;;");
    EXPECT_EQ(ak(QStringLiteral("Jugend B"), einzel, true), "AK;B;;");
    EXPECT_EQ(ak(QStringLiteral("Jugend B"), einzel, false), "JG;2008;2012;");
    EXPECT_EQ(ak(QStringLiteral("AK 80+"), einzel, false), "JG;2008;2012;");
    EXPECT_EQ(ak(QStringLiteral("Junioren"), staffel, false), "AK;J;;");
    EXPECT_EQ(ak(QStringLiteral("Altersklasse 45"), einzel, false), "AK;45;;");
    k.Serientitel = true;
    EXPECT_EQ(ak(QStringLiteral("Altersklasse 45"), einzel, false), "JG;2008;2012;");
    k.Gruppentitel = QStringLiteral("offen");
    EXPECT_EQ(s(WriteDsvAgeClass(QStringLiteral("u.ä."), QStringLiteral("u.j."), false, einzel, k)), "JG;2008;0;");
}

TEST(DsvCodec, FamilyNameFirstAsksOncePerName) {
    DsvKontext k;
    int fragen = 0;
    k.familiennameFrage = [&](const QString&) {
        ++fragen;
        return QStringLiteral("von Berg");
    };
    EXPECT_EQ(s(FamilyNameFirst(k, QStringLiteral("Berg, Anna"))), "Berg, Anna");
    EXPECT_EQ(s(FamilyNameFirst(k, QStringLiteral("  Anna    Berg "))), "Berg, Anna");
    EXPECT_EQ(s(FamilyNameFirst(k, QStringLiteral("Anna von Berg"))), "von Berg, Anna");
    EXPECT_EQ(s(FamilyNameFirst(k, QStringLiteral("Anna von Berg"))), "von Berg, Anna");
    EXPECT_EQ(fragen, 1);
    Namensatz n{};
    n.Familienname = QStringLiteral("Feld");
    n.Vorname = QStringLiteral("Carla");
    n.Namenzusatz = QStringLiteral("Zoe");
    MeetBuilder b;
    EXPECT_EQ(s(DsvSwimmerName(b.meet(), n)), "Feld, Zoe#Carla");
}

TEST(DsvCodec, HandicapSlotsAboveSixteenAreRefused) {
    MeetBuilder b;
    DsvKontext k;
    auto setze = [&](const QString& text) {
        b.meet().optionen().HandicapZuordnungen = text;
        b.meet().optDatei().write(0, b.meet().optionen());
    };
    int gefragt = 0;
    auto zuordnen = [&] {
        ++gefragt;
        setze(QStringLiteral("F01     B02     M17     "));
        return true;
    };
    setze(QString());
    EXPECT_FALSE(LiesHandicapZuordnungen(b.meet(), k, zuordnen));
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(k.HandicapSlotM, 0);
    setze(handicapZuordnungText({1, 2, 3}));
    EXPECT_TRUE(LiesHandicapZuordnungen(b.meet(), k, zuordnen));
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(k.HandicapSlotB, 2);
}

TEST(DsvCodec, ListFrameWritesBesideAndAsksBeforeOverwriting) {
    ScriptedMessages msgs;
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("2024-05-12-Koeln-Wk.DSV7"));
    {
        DsvListe l(pfad);
        ASSERT_TRUE(l.oeffne());
        l.zeile(QStringLiteral("FORMAT:Wettkampfdefinitionsliste;7;"));
        l.schreibe(QStringLiteral("VERANSTALTUNG:Pokal;Köln;25;HANDZEIT;"));
        l.zeile();
        l.WriteDsvFileEnd();
        EXPECT_FALSE(QFile::exists(pfad));  // nothing in place before it is complete
        ASSERT_TRUE(l.schliesse());
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    f.close();
    EXPECT_EQ(inhalt, QByteArray("FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal;K\xC3\xB6ln;25;HANDZEIT;\r\nDATEIENDE\r\n"));
    EXPECT_TRUE(msgs.shown.empty());

    // "Nein" to the overwrite question leaves the old file untouched; a writer that
    // ends without closing leaves nothing behind.
    msgs.answer(mrNein);
    DsvListe nein(pfad);
    EXPECT_FALSE(nein.oeffne());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?")));
    {
        msgs.answer(mrJa);
        DsvListe abgebrochen(pfad);
        ASSERT_TRUE(abgebrochen.oeffne());
        abgebrochen.zeile(QStringLiteral("halb"));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), inhalt);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
