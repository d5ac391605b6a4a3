#include "export/arbeitskopien.h"
#include "export/enmexport.h"
#include "export/lenexcodes.h"
#include "export/lenexschreiber.h"
#include "export/meldedatei.h"

#include "eintraege.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

// A document read back as a tree.
struct Knoten {
    QString name;
    QMap<QString, QString> a;
    std::vector<Knoten> kinder;
    QString attr(const QString& n) const { return a.value(n); }
    bool hat(const QString& n) const { return a.contains(n); }
    // All descendants of that name, in document order.
    std::vector<const Knoten*> alle(const QString& n) const {
        std::vector<const Knoten*> r;
        for (const Knoten& k : kinder) {
            if (k.name == n) r.push_back(&k);
            const auto sub = k.alle(n);
            r.insert(r.end(), sub.begin(), sub.end());
        }
        return r;
    }
    const Knoten* erstes(const QString& n) const {
        const auto r = alle(n);
        return r.empty() ? nullptr : r.front();
    }
};

Knoten lies(const QByteArray& bytes) {
    QXmlStreamReader r(bytes);
    Knoten wurzel;
    std::vector<Knoten*> stapel{&wurzel};
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            Knoten k;
            k.name = r.name().toString();
            for (const auto& at : r.attributes()) k.a.insert(at.name().toString(), at.value().toString());
            stapel.back()->kinder.push_back(k);
            stapel.push_back(&stapel.back()->kinder.back());
        } else if (r.isEndElement()) {
            stapel.pop_back();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " line " << r.lineNumber();
    return wurzel;
}

// xmllint must accept the document as well-formed.
void xmllint(const QByteArray& doc) {
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForStarted(-1)) << "xmllint fehlt";
    p.write(doc);
    p.closeWriteChannel();
    ASSERT_TRUE(wellar::test::wartetAufEnde(p));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

class Frager : public LenexFrager {
public:
    int zuordnungen = 0;
    bool zuordnungOk = true;
    QStringList gefragt;
    QString antwort;
    bool handicapZuordnung(Meet& meet) override {
        ++zuordnungen;
        if (!zuordnungOk) return false;
        VeranstaltungOptSatz o = meet.optDatei().read(0);
        o.HandicapZuordnungen.set(QStringLiteral("F01     B02     M03     "));
        meet.optDatei().write(0, o);
        return true;
    }
    QString familienname(const QString& name) override {
        gefragt << name;
        return antwort;
    }
};

WkFlags alle(int bis) {
    WkFlags f{};
    for (int i = 1; i <= bis; ++i) f[size_t(i)] = true;
    return f;
}

QByteArray schreibe(Meet& meet, LenexFrager& f, LenexExportArt art, int version, int bis) {
    LenexAuftrag a;
    a.art = art;
    a.version = version;
    a.auswahl = alle(bis);
    a.idScheme = 0;
    const auto d = SchreibeLenexDokument(meet, f, a);
    EXPECT_TRUE(d.has_value());
    return d.value_or(QByteArray());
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

} // namespace

// ---------------------------------------------------------------- pure rules

TEST(LenexCodes, NationRegionAndCountry) {
    struct Fall {
        const char* verband;
        const char* nation;
        const char* region;
    };
    for (const Fall& f : {Fall{"DSV - Bayern [BY]", "GER", "02"}, Fall{"DSV - Bayern", "GER", "02"},
                          Fall{"außer DSV   ( GER )", "GER", "00"}, Fall{"Deutschland außer DSV   ( GER )", "GER", "00"},
                          Fall{"Österreich   ( AUT )", "AUT", "00"}, Fall{"Auswahlmannschaft DSV, LGrp. etc.", "GER", "99"},
                          Fall{"DSV - Nirgendwo", "", "00"}, Fall{"Irgendwas", "", "00"}}) {
        const LenexNation n = ClubNationAndRegion(QString::fromUtf8(f.verband));
        EXPECT_EQ(n.nation, QString::fromUtf8(f.nation)) << f.verband;
        EXPECT_EQ(n.region, QString::fromUtf8(f.region)) << f.verband;
    }
    EXPECT_EQ(IsoCountryCode(QStringLiteral("Österreich   ( AUT )")), QStringLiteral("AT"));
    EXPECT_EQ(IsoCountryCode(QStringLiteral("Deutschland   ( GER )")), QStringLiteral("DE"));
    EXPECT_EQ(IsoCountryCode(QStringLiteral("GER")), QStringLiteral("DE"));
    EXPECT_EQ(IsoCountryCode(QStringLiteral("Jugoslawien   ( YUG )")), QString());
}

TEST(LenexRegeln, TimesIdsStylesAndAges) {
    EXPECT_EQ(LenexTimeText(QStringLiteral(" 1:23,45"), false), QStringLiteral("00:01:23.45"));
    EXPECT_EQ(LenexTimeText(QStringLiteral("12:34,56"), false), QStringLiteral("00:12:34.56"));
    EXPECT_EQ(LenexTimeText(QStringLiteral("A0512,34"), true), QStringLiteral("01:05:12.34"));
    EXPECT_EQ(LenexHeatId(12, 3), QStringLiteral("12003"));
    EXPECT_EQ(LenexHeatId(1234, 15), QStringLiteral("1234015"));
    EXPECT_EQ(lenexCent(12.5), QStringLiteral("1250"));
    EXPECT_EQ(lenexCent(5.0), QStringLiteral("500"));
    EXPECT_EQ(lenexCent(0.0), QStringLiteral("000"));
    EXPECT_EQ(lenexStaffelNummer(QStringLiteral("2. Mannschaft")), QStringLiteral("2"));
    EXPECT_EQ(lenexStaffelNummer(QStringLiteral(".Team")), QStringLiteral("0"));
    EXPECT_EQ(lenexStaffelNummer(QStringLiteral("Eine sehr lange Staffel ohne Punkt")), QStringLiteral("Eine sehr lange Staf"));

    struct Stil {
        const char* titel;
        const char* count;
        const char* dist;
        const char* stroke;
    };
    for (const Stil& s : {Stil{"4x100 m Lagen", "4", "100", "MEDLEY"}, Stil{"100 m Brust", "1", "100", "BREAST"},
                          Stil{"Rücken 50m", "1", "", "BACK"}, Stil{" 200 m Schmetterling", "1", "200", "FLY"},
                          Stil{"4x50 m Freistil", "4", "50", "FREE"}, Stil{"25 m Beine", "1", "25", "UNKNOWN"}}) {
        const LenexStil l = lenexStil(QString::fromUtf8(s.titel), 0);
        EXPECT_EQ(l.relaycount, QString::fromUtf8(s.count)) << s.titel;
        EXPECT_EQ(l.distance, QString::fromUtf8(s.dist)) << s.titel;
        EXPECT_EQ(l.stroke, QString::fromUtf8(s.stroke)) << s.titel;
    }
    EXPECT_EQ(lenexStil(QStringLiteral("50 m Freistil"), 1).technique, QStringLiteral("KICK"));

    Wertungskonservensatz t{};
    t.Gruppentitel.set(QStringLiteral("AK 120+"));
    LenexAlter a = lenexAlterNachGruppentitel(t, 2024);
    EXPECT_EQ(a.agetotalmin + "/" + a.agetotalmax + "/" + a.agemin, QStringLiteral("120/159/-1"));
    t.Gruppentitel.set(QStringLiteral("ak 40"));
    a = lenexAlterNachGruppentitel(t, 2024);
    EXPECT_EQ(a.agemin + "/" + a.agemax + "/" + a.agetotalmin, QStringLiteral("40/44/-1"));
    t.Gruppentitel.set(QStringLiteral("Jugend C"));
    EXPECT_EQ(lenexAlterNachGruppentitel(t, 2024).agemax, QStringLiteral("13"));
    t.Gruppentitel.set(QStringLiteral("Offene Klasse"));
    t.alt.set(QStringLiteral("1960"));
    t.jung.set(QStringLiteral("u.j."));
    a = lenexAlterNachGruppentitel(t, 2024);
    EXPECT_EQ(a.agemax + "/" + a.agemin, QStringLiteral("64/-1"));

    using B = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(lenexAusschlussBereiche("2000", "2010", "2004", "2006"), (B{{"2000", "2003"}, {"2007", "2010"}}));
    EXPECT_EQ(lenexAusschlussBereiche("u.ä.", "2010", "2004", "2006"), (B{{"", "2003"}, {"2007", "2010"}}));
    EXPECT_EQ(lenexAusschlussBereiche("2000", "2010", "u.ä.", "u.j."), (B{{"2100", "2100"}}));
    EXPECT_EQ(lenexAusschlussBereiche("2005", "2010", "2000", "2003"), (B{{"2005", "2010"}}));

    Meldedateidaten d;
    d.SummeAktive = 40, d.SummeEinzelmeldungen = 60, d.SummeStaffelmeldungen = 5, d.SummeKaris = 3;
    EXPECT_EQ(BerechneSeitenzahl(d), 3);
    d.SummeAktive = 28;
    EXPECT_EQ(BerechneSeitenzahl(d), 2);  // n = 100
}

TEST(LenexRegeln, ValuesDropWhatXmlForbidsAndStopAt255) {
    EXPECT_EQ(lenexWert(QStringLiteral("a\x01" "b\tc")), QStringLiteral("ab\tc"));
    EXPECT_EQ(lenexWert(QString(300, QLatin1Char('x'))).size(), 255);
    EXPECT_EQ(lenexWert(QStringLiteral("\xFFFF")), QString());
}

// ---------------------------------------------------------------- documents

struct Dokumentmeet {
    test::StandardMeet s = test::makeStandardMeet();
    Meet& meet() { return s.meet(); }
    MeetBuilder& b() { return *s.builder; }
};

TEST(LenexDokument, SessionsAgeGroupsHeatsAndVersions) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.title(QStringLiteral("Test & <Meet>"));
    const int w1 = b.addEvent({.name = " 100 m Freistil", .abschnitt = 1, .aeltester = "u.ä.", .juengster = "2007", .datum = "20.05.2018"});
    b.addEvent({.name = " 4x100 m Lagen", .geschlecht = 'X', .abschnitt = 2, .staffelteilnehmer = 4});
    const int w3 = b.addEvent({.name = " 50 m Brust", .geschlecht = 'M', .bahnen = 2, .abschnitt = 1});
    const int k = b.addTemplate([](Wertungskonservensatz& t) {
        t.alt.set(QStringLiteral("2005"));
        t.jung.set(QStringLiteral("2008"));
    });
    b.setCategory(w1, 1, k);
    // Five heats of two lanes, finals seeding.
    const auto me = b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, w3);
    std::vector<IndexSatz> idx(11, IndexSatz{});
    idx[0] = uint16_t(1);
    me.replaceAll(idx);
    Frager f;
    for (int version : {2, 3}) {
        LenexAuftrag a;
        a.art = LenexExportArt::Startliste;
        a.version = version;
        a.auswahl = alle(3);
        const QByteArray doc = *SchreibeLenexDokument(b.meet(), f, a);
        xmllint(doc);
        const Knoten d = lies(doc);
        const auto sessions = d.alle(QStringLiteral("SESSION"));
        ASSERT_EQ(sessions.size(), 3u);
        EXPECT_EQ(sessions[0]->attr("number") + sessions[1]->attr("number") + sessions[2]->attr("number"), QStringLiteral("121"));
        EXPECT_EQ(sessions[2]->erstes("EVENT")->attr("order"), QStringLiteral("1"));
        const Knoten* ag = sessions[0]->erstes("AGEGROUP");
        EXPECT_EQ(ag->attr("agemax"), QStringLiteral("13"));
        EXPECT_EQ(ag->attr("agemin"), QStringLiteral("11"));
        const Knoten* lagen = sessions[1]->erstes("SWIMSTYLE");
        EXPECT_EQ(lagen->attr("relaycount") + "/" + lagen->attr("distance") + "/" + lagen->attr("stroke"), QStringLiteral("4/100/MEDLEY"));
        EXPECT_EQ(d.erstes("MEET")->attr("name"), QStringLiteral("Test & <Meet>"));
        EXPECT_EQ(d.erstes("CONSTRUCTOR")->attr("name"), QStringLiteral("Wellar"));
        const auto heats = sessions[2]->alle(QStringLiteral("HEAT"));
        if (version == 2) {
            EXPECT_TRUE(heats.empty());
            EXPECT_TRUE(d.alle(QStringLiteral("TIMESTANDARDREFS")).empty());
            EXPECT_EQ(sessions[0]->erstes("EVENT")->attr("timestandardlistname"), QStringLiteral("Limite eventid=1"));
            continue;
        }
        ASSERT_EQ(heats.size(), 5u);
        EXPECT_FALSE(heats[0]->hat("final"));
        EXPECT_EQ(heats[1]->attr("final") + heats[2]->attr("final") + heats[3]->attr("final") + heats[4]->attr("final"), QStringLiteral("DCBA"));
        EXPECT_EQ(heats[2]->attr("heatid"), QStringLiteral("3003"));
        EXPECT_EQ(d.alle(QStringLiteral("TIMESTANDARDREFS")).size(), 3u);
    }
}

TEST(LenexDokument, AthletesResultsStatusesHandicapAndRelays) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    MeetBuilder& b = m.b();
    test::StandardMeet& s = m.s;
    b.setClubDetails(s.clubNord, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Nord"));
    // Entries 1..3 of the free style event: A, B, D; a comment on the first.
    b.setResult(s.wkFreistil, 1, 'A', QStringLiteral(" 1:04,10"));
    b.setResult(s.wkFreistil, 2, 'B', QStringLiteral(" 1:11,00"));
    b.setResult(s.wkFreistil, 3, 'D', QStringLiteral(" 1:01,00"));
    // Relay with one split per leg of 100: first split at 50.
    b.changeEvent(s.wkStaffel, [](WkTitelSatz& wk) { wk.Zwischenzeiten = 1; });
    Zwischenzeitensatz z{};
    z.Strecke[0] = 50;
    z.Strecke[30] = 100;
    b.meet().zZeitenDatei().write(s.wkStaffel, z);
    // Relay teams are name records of gender 'S'.
    const int teamNord = b.addSwimmer(s.clubNord, QStringLiteral("1. Mannschaft"), QString(), QStringLiteral("...."), 'S');
    const int teamSued = b.addSwimmer(s.clubSued, QStringLiteral("2. Mannschaft"), QString(), QStringLiteral("...."), 'S');
    b.changeEntry(s.wkStaffel, 1, [&](Meldesatz& e) { e.Name = uint16_t(teamNord); });
    b.changeEntry(s.wkStaffel, 2, [&](Meldesatz& e) { e.Name = uint16_t(teamSued); });
    b.relayMember(s.wkStaffel, 1, 1, s.anna);
    b.relayMember(s.wkStaffel, 1, 2, s.berta);
    b.setResult(s.wkStaffel, 1, 'A', QStringLiteral(" 2:05,00"));
    b.setResult(s.wkStaffel, 2, 'N');
    b.relayMember(s.wkStaffel, 2, 1, s.carla);
    // Handicap classes S5, SB4, SM6 in slots 1..3 of Anna.
    auto nf = b.meet().namenDatei();
    Namensatz anna = nf.read(s.anna);
    anna.Handicap[1] = 6;       // S5 (ohne, AB, S1.. -> record 6)
    anna.Handicap[2] = 20;      // SB4 (S14 at 15, SB1 at 16)
    anna.Handicap[3] = 37;      // SM6 (SM1 at 30)
    nf.write(s.anna, anna);
    Frager f;
    f.zuordnungOk = true;
    LenexAuftrag a;
    a.art = LenexExportArt::Ergebnisse;
    a.version = 3;
    a.auswahl = alle(3);
    a.idScheme = 1;
    const QByteArray doc = *SchreibeLenexDokument(b.meet(), f, a);
    lenexIdScheme() = 0;
    xmllint(doc);
    EXPECT_EQ(f.zuordnungen, 1);
    const Knoten d = lies(doc);
    const Knoten* nord = d.erstes("CLUB");
    EXPECT_EQ(nord->attr("name"), QStringLiteral("Schwimmverein Nord"));
    EXPECT_EQ(nord->attr("nation") + nord->attr("region"), QStringLiteral("GER02"));
    QMap<QString, const Knoten*> athleten;
    for (const Knoten* at : d.alle(QStringLiteral("ATHLETE"))) athleten.insert(at->attr("lastname"), at);
    const Knoten* h = athleten.value(QStringLiteral("Berg"))->erstes("HANDICAP");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->attr("free") + h->attr("breast") + h->attr("medley"), QStringLiteral("546"));
    const Knoten* rAnna = athleten.value(QStringLiteral("Berg"))->erstes("RESULT");
    EXPECT_EQ(rAnna->attr("resultid"), QStringLiteral("00100001"));
    EXPECT_EQ(rAnna->attr("swimtime"), QStringLiteral("00:01:04.10"));
    EXPECT_FALSE(rAnna->hat("place"));
    const Knoten* rBerta = athleten.value(QStringLiteral("Kraus"))->erstes("RESULT");
    EXPECT_EQ(rBerta->attr("status"), QString());
    EXPECT_EQ(rBerta->attr("swimtime"), QStringLiteral("00:01:11.00"));  // stopped: her time stays
    EXPECT_EQ(athleten.value(QStringLiteral("Özdemir"))->erstes("RESULT")->attr("status"), QStringLiteral("DSQ"));
    EXPECT_FALSE(athleten.value(QStringLiteral("Weiß"))->erstes("HANDICAP"));

    const auto relays = d.alle(QStringLiteral("RELAY"));
    ASSERT_EQ(relays.size(), 2u);
    const auto splits = relays[0]->alle(QStringLiteral("SPLIT"));
    ASSERT_EQ(splits.size(), 8u);
    EXPECT_EQ(splits[2]->attr("distance") + "," + splits[3]->attr("distance"), QStringLiteral("150,200"));
    const auto pos = relays[0]->alle(QStringLiteral("RELAYPOSITION"));
    ASSERT_EQ(pos.size(), 2u);
    EXPECT_EQ(pos[1]->attr("athleteid"), QString::number(s.berta));
    EXPECT_TRUE(relays[1]->alle(QStringLiteral("RELAYPOSITIONS")).empty());  // status N
    EXPECT_EQ(relays[1]->erstes("RESULT")->attr("status"), QStringLiteral("DNS"));
    EXPECT_EQ(relays[0]->attr("number") + relays[1]->attr("number"), QStringLiteral("12"));
}

// What a result stands on goes out as stored: a swimmer stopped by the meet management
// keeps her final time (her place among the stopped), a time field that holds nothing
// is "NT" (never a cut text such as "00:"), and version 3, which carries no places or
// points, writes the result of an event without a scoring category.
TEST(LenexDokument, StoppedTimeNoTimeAndResultsWithoutCategory) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    MeetBuilder& b = m.b();
    test::StandardMeet& s = m.s;
    b.changeEvent(s.wkFreistil, [](WkTitelSatz& wk) { wk.Zwischenzeiten = 1; });
    Zwischenzeitensatz z{};
    z.Strecke[0] = 50;
    b.meet().zZeitenDatei().write(s.wkFreistil, z);
    b.setResult(s.wkFreistil, 1, 'B', QStringLiteral(" 1:11,00"));
    b.changeEntry(s.wkFreistil, 1, [](Meldesatz& e) { e.ZZeit[0].set(QString()); });
    b.setResult(s.wkFreistil, 2, 'A', QStringLiteral(" 1:04,10"));
    b.changeEntry(s.wkFreistil, 2, [](Meldesatz& e) { e.Meldezeit.set(QString()); });
    const auto ergebnis = [&](const Knoten& d, int person) -> const Knoten* {
        for (const Knoten* at : d.alle(QStringLiteral("ATHLETE")))
            if (at->attr("athleteid") == QString::number(person)) return at->erstes("RESULT");
        return nullptr;
    };
    const int gestoppt = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkFreistil).read(1).Name;
    const int geschwommen = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkFreistil).read(2).Name;
    Frager f;
    for (int version : {2, 3}) {
        SCOPED_TRACE(version);
        const QByteArray doc = schreibe(b.meet(), f, LenexExportArt::Ergebnisse, version, 3);
        xmllint(doc);
        const Knoten d = lies(doc);
        const Knoten* r = ergebnis(d, gestoppt);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->attr("status"), QString());
        EXPECT_EQ(r->attr("swimtime"), QStringLiteral("00:01:11.00"));
        ASSERT_TRUE(r->erstes("SPLIT"));
        EXPECT_EQ(r->erstes("SPLIT")->attr("swimtime"), QStringLiteral("NT"));
    }
    LenexAuftrag a;
    a.art = LenexExportArt::Vereinsmeldung;
    a.version = 3;
    a.auswahl = alle(3);
    a.verein = b.meet().namenDatei().read(geschwommen).Verein;
    const Knoten meldung = lies(*SchreibeLenexDokument(b.meet(), f, a));
    bool gefunden = false;
    for (const Knoten* at : meldung.alle(QStringLiteral("ATHLETE")))
        if (at->attr("athleteid") == QString::number(geschwommen)) {
            ASSERT_TRUE(at->erstes("ENTRY"));
            EXPECT_EQ(at->erstes("ENTRY")->attr("entrytime"), QStringLiteral("NT"));
            gefunden = true;
        }
    EXPECT_TRUE(gefunden);

    // No scoring category in the event: version 3 still holds both results.
    b.changeEvent(s.wkFreistil, [](WkTitelSatz& wk) {
        for (int g = 1; g <= kMaxWertungen; ++g) wk.wertung(g).KonservenNr = -1;
    });
    const Knoten ohne = lies(schreibe(b.meet(), f, LenexExportArt::Ergebnisse, 3, 3));
    ASSERT_TRUE(ergebnis(ohne, gestoppt));
    ASSERT_TRUE(ergebnis(ohne, geschwommen));
    EXPECT_EQ(ergebnis(ohne, geschwommen)->attr("swimtime"), QStringLiteral("00:01:04.10"));
    EXPECT_EQ(ergebnis(ohne, geschwommen)->attr("resultid"), QStringLiteral("00100002"));
}

// The relay's split distances of bytes FF (-1: none set up): the LENEX results end with
// the error of Z-Zeiten.dat naming the event's record, never SPLIT distances of -1 to -4
// written with success. The same for a fee the club's entries write and MeldGeld.DAT
// does not hold (a file emptied or short): never a FEE of "000".
TEST(LenexDokument, SplitDistancesAndFeesNotThereAreTheFilesError) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    MeetBuilder& b = m.b();
    test::StandardMeet& s = m.s;
    b.changeEvent(s.wkStaffel, [](WkTitelSatz& wk) { wk.Zwischenzeiten = 1; });
    b.meet().zZeitenDatei().writeRaw(s.wkStaffel, QByteArray(int(sizeof(Zwischenzeitensatz)), '\xFF'));
    const int team = b.addSwimmer(s.clubNord, QStringLiteral("1. Mannschaft"), QString(), QStringLiteral("...."), 'S');
    b.changeEntry(s.wkStaffel, 1, [&](Meldesatz& e) { e.Name = uint16_t(team); });
    b.relayMember(s.wkStaffel, 1, 1, s.anna);
    b.setResult(s.wkStaffel, 1, 'A', QStringLiteral(" 2:05,00"));
    const auto erwarteFehler = [&](LenexExportArt art, const QString& datei, qint64 satz) {
        Frager f;
        f.zuordnungOk = true;
        LenexAuftrag a;
        a.art = art;
        a.version = 3;
        a.auswahl = alle(3);
        a.verein = s.clubNord;
        try {
            SchreibeLenexDokument(b.meet(), f, a);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(datei)) << e.meldung().toStdString();
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz %1").arg(satz))) << e.meldung().toStdString();
        }
    };
    erwarteFehler(LenexExportArt::Ergebnisse, dateien::ZZeitenDat, s.wkStaffel);
    const auto geld = b.meet().meldGeldDatei();
    geld.replaceAll({Real48(10.0)});
    erwarteFehler(LenexExportArt::Vereinsmeldung, dateien::MeldGeldDat, 1);
    geld.replaceAll({});
    erwarteFehler(LenexExportArt::Vereinsmeldung, dateien::MeldGeldDat, 0);
    lenexIdScheme() = 0;
}

TEST(LenexDokument, HandicapMappingCancelledWritesNothing) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    Frager f;
    f.zuordnungOk = false;
    LenexAuftrag a;
    a.version = 3;
    a.auswahl = alle(3);
    a.idScheme = 2;
    EXPECT_FALSE(SchreibeLenexDokument(m.meet(), f, a).has_value());
    lenexIdScheme() = 0;
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
}

// A stored mapping with slot 0 or a slot twice would export every class from the
// wrong slot: the writer asks for the mapping and, cancelled, refuses with a reason.
TEST(LenexDokument, AnIncompleteHandicapMappingIsAskedForAndRefused) {
    for (const char* gespeichert : {"F00     B00     M00     ", "F01     B01     M02     "}) {
        SCOPED_TRACE(gespeichert);
        ScriptedMessages msgs;
        Dokumentmeet m;
        VeranstaltungOptSatz o = m.meet().optDatei().read(0);
        o.HandicapZuordnungen.set(QString::fromLatin1(gespeichert));
        m.meet().optDatei().write(0, o);
        Frager f;
        f.zuordnungOk = false;
        LenexAuftrag a;
        a.art = LenexExportArt::Ergebnisse;
        a.version = 3;
        a.auswahl = alle(3);
        a.idScheme = 1;
        EXPECT_FALSE(SchreibeLenexDokument(m.meet(), f, a).has_value());
        lenexIdScheme() = 0;
        EXPECT_EQ(f.zuordnungen, 1);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Die Zuordnung der Handicaps ist nicht vollständig !\n\nDer Export wurde abgebrochen !"));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
    }
}

TEST(LenexDokument, OfficialsPseudoClubsAndTheirMarksStayInMemory) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    MeetBuilder& b = m.b();
    const auto kf = b.meet().kariDatei();
    std::vector<Kampfrichtersatz> karis(1, Kampfrichtersatz{});
    const auto kari = [&](const QString& name, int verein, const QString& alt) {
        Kampfrichtersatz k{};
        k.Name.set(name);
        k.Verein = int16_t(verein);
        k.Gruppe = 1;
        k.alternativVerein.set(alt);
        karis.push_back(k);
    };
    kari(QStringLiteral("Hans Meier"), m.s.clubNord, QString());
    kari(QStringLiteral("Anna Maria Schulz"), m.s.clubNord, QString());
    kari(QStringLiteral("Lehmann, Jo"), 0, QStringLiteral("Landesverband"));
    kari(QStringLiteral("Eva Roth"), 0, QString());
    kf.replaceAll(karis);
    // Section 1's remarks name the body of the clubless officials.
    std::vector<KariBemerkungssatz> bem(6);
    bem[5].set(QStringLiteral("Kampfgericht Bezirk"));
    b.meet().file<KariBemerkungssatz>(QStringLiteral("KariBem.001")).replaceAll(bem);
    const auto vorher = ordnerInhalt(b.meetFolder());
    Frager f;
    f.antwort = QStringLiteral("Maria Schulz");
    const QByteArray doc = schreibe(b.meet(), f, LenexExportArt::EnmAnfrage, 3, 3);
    EXPECT_EQ(ordnerInhalt(b.meetFolder()), vorher);
    EXPECT_EQ(f.gefragt, QStringList{QStringLiteral("Anna Maria Schulz")});
    const Knoten d = lies(doc);
    const auto clubs = d.alle(QStringLiteral("CLUB"));
    ASSERT_EQ(clubs.size(), 4u);
    const auto off = clubs[0]->alle(QStringLiteral("OFFICIAL"));
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0]->attr("lastname") + "|" + off[0]->attr("firstname"), QStringLiteral("Meier|Hans"));
    EXPECT_EQ(off[1]->attr("lastname") + "|" + off[1]->attr("firstname"), QStringLiteral("Maria Schulz|Anna"));
    EXPECT_EQ(clubs[2]->attr("name"), QStringLiteral("Kampfgericht Bezirk"));
    EXPECT_EQ(clubs[2]->erstes("OFFICIAL")->attr("lastname"), QStringLiteral("Roth"));
    EXPECT_EQ(clubs[3]->attr("name") + clubs[3]->attr("code"), QStringLiteral("Landesverband0000"));
    EXPECT_EQ(clubs[3]->erstes("OFFICIAL")->attr("firstname"), QStringLiteral("Jo"));
}

TEST(LenexDokument, TimeStandardListsInExclusionMode) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int w = b.addEvent({.name = " 100 m Freistil", .datum = "12.05.2024"});
    const int k = b.addTemplate([](Wertungskonservensatz& t) {
        t.alt.set(QStringLiteral("2000"));
        t.jung.set(QStringLiteral("2010"));
    });
    b.setCategory(w, 1, k, [](WkWertung& s) {
        s.ENMZeit.set(QStringLiteral(" 0:59,90"));
        s.ENMBegrenzung = true;
        s.ENMAlt.set(QStringLiteral("2004"));
        s.ENMJung.set(QStringLiteral("2006"));
    });
    VeranstaltungOptSatz o = b.meet().optDatei().read(0);
    o.negativeENMGrenze = 'J';
    b.meet().optDatei().write(0, o);
    Frager f;
    const Knoten d = lies(schreibe(b.meet(), f, LenexExportArt::EnmAnfrage, 3, 1));
    const auto listen = d.alle(QStringLiteral("TIMESTANDARDLIST"));
    ASSERT_EQ(listen.size(), 2u);
    EXPECT_EQ(listen[0]->erstes("AGEGROUP")->attr("agemax") + "-" + listen[0]->erstes("AGEGROUP")->attr("agemin"), QStringLiteral("24-21"));
    EXPECT_EQ(listen[1]->erstes("AGEGROUP")->attr("agemax") + "-" + listen[1]->erstes("AGEGROUP")->attr("agemin"), QStringLiteral("17-14"));
    EXPECT_EQ(listen[0]->erstes("TIMESTANDARD")->attr("swimtime"), QStringLiteral("00:00:59.90"));
    EXPECT_EQ(listen[1]->attr("timestandardlistid"), QStringLiteral("1"));
}

TEST(LenexDokument, HostileTextsStayWellFormedInBothEncodings) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    MeetBuilder& b = m.b();
    const QString boese = QStringLiteral("<a & \"b\"> \x07 €");
    b.setClubDetails(m.s.clubNord, QStringLiteral("DSV - Baden"), boese);
    b.setResult(m.s.wkFreistil, 1, 'A', QStringLiteral(" 1:04,10"));
    auto tf = b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, m.s.wkFreistil);
    std::vector<Meldetextsatz> texte(2, Meldetextsatz{});
    for (int z = 0; z < 5; ++z) texte[1].Zeile[size_t(z)].set(QString(90, QLatin1Char('a' + z)));
    tf.replaceAll(texte);
    b.changeEntry(m.s.wkFreistil, 1, [](Meldesatz& e) { e.TextAngaben = 1; });
    Frager f;
    for (bool iso : {false, true}) {
        LenexAuftrag a;
        a.art = LenexExportArt::Startliste;
        a.auswahl = alle(3);
        a.isoDeclaration = iso;
        const QByteArray doc = *SchreibeLenexDokument(b.meet(), f, a);
        xmllint(doc);
        EXPECT_TRUE(doc.contains("\r\n"));
        EXPECT_EQ(doc.contains("&#8364;"), iso);
        const Knoten d = lies(doc);
        EXPECT_EQ(d.erstes("CLUB")->attr("name"), QStringLiteral("<a & \"b\">  €"));
        a.art = LenexExportArt::Ergebnisse;
        const Knoten e = lies(*SchreibeLenexDokument(b.meet(), f, a));
        EXPECT_EQ(e.erstes("RESULT")->attr("comment").size(), 255);
    }
}

TEST(LenexDokument, GoldenSmallDocument) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.title(QStringLiteral("Kurzbahn-Cup"), QStringLiteral("Musterstadt"));
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.setClubDetails(club, QStringLiteral("DSV - Hessen [07]"), QStringLiteral("SV Nord 1900"));
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    b.addEvent({.name = " 100 m Freistil"});
    b.addEntry(1, anna, QStringLiteral(" 1:05,30"));
    b.setLane(1, 1, 3, 1);
    setzeLenexHersteller({QStringLiteral("Wellar"), QStringLiteral("5.10.02"), {}});
    lenexMeetKontakt() = {};
    Frager f;
    const QByteArray doc = schreibe(b.meet(), f, LenexExportArt::Startliste, 3, 1);
    const QByteArray erwartet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<LENEX version=\"3.0\">\r\n"
        "  <CONSTRUCTOR name=\"Wellar\" registration=\"\" version=\"5.10.02\">\r\n"
        "    <CONTACT name=\"\" street=\"\" city=\"\" zip=\"\" country=\"\" phone=\"\" fax=\"\" email=\"\"/>\r\n"
        "  </CONSTRUCTOR>\r\n";
    EXPECT_TRUE(doc.startsWith(erwartet)) << doc.left(400).toStdString();
    EXPECT_TRUE(doc.contains("      <CLUB code=\"\" name=\"SV Nord 1900\" shortname=\"SV Nord\" nation=\"GER\" region=\"07\">\r\n"))
        << doc.toStdString();
    EXPECT_TRUE(doc.contains("                <ENTRY eventid=\"1\" entrytime=\"00:01:05.30\" heatid=\"1001\" lane=\"3\"/>\r\n"))
        << doc.toStdString();
    EXPECT_TRUE(doc.endsWith("</LENEX>\r\n"));
}

// A swimmer's handicap class beyond Schaden.Kla is that file's error, never no class.
TEST(LenexDokument, AHandicapClassBeyondTheClassFileIsItsError) {
    ScriptedMessages msgs;
    Dokumentmeet m;
    auto nf = m.meet().namenDatei();
    Namensatz anna = nf.read(m.s.anna);
    anna.Handicap[1] = 200;
    nf.write(m.s.anna, anna);
    Frager f;
    f.zuordnungOk = true;
    LenexAuftrag a;
    a.art = LenexExportArt::Ergebnisse;
    a.version = 3;
    a.auswahl = alle(3);
    a.idScheme = 1;
    try {
        (void)SchreibeLenexDokument(m.meet(), f, a);
        ADD_FAILURE() << "export without error";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Schaden.Kla"), Qt::CaseInsensitive)) << e.path().toStdString();
    }
    lenexIdScheme() = 0;
}
