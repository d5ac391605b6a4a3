// The start list files for timing systems (OMEGA scoreboard, ARES / Quantum lists,
// Dolphin events) and the HTML start list page.
#include "dolphinexport.h"
#include "meldeergebnishtml.h"
#include "omegaexport.h"
#include "startuhr.h"

#include "codepages.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using namespace wellar;
using namespace wellar::test;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList zeilen(const QString& pfad) {
    QStringList z = fromCp1252(lies(pfad)).split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

WkTitelSatz wkSatz(const QString& name, char g, int staffel, int splits) {
    WkTitelSatz w;
    w.Name.set(name);
    w.Geschlecht = g;
    w.Staffelteilnehmer = uint16_t(staffel);
    w.Zwischenzeiten = uint8_t(splits);
    return w;
}

// An 8-lane event, a 4x100 relay, an event with double occupancy and lettered finals.
struct Startmeet {
    MeetBuilder b;
    int club = 0, club2 = 0;
    int wkEinzel = 0, wkStaffel = 0, wkDoppel = 0, wkFinale = 0;
    Startmeet() {
        ScriptedMessages still;
        b.title(QStringLiteral("Pokal"), QStringLiteral("Ort"));
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        club2 = b.addClub(QStringLiteral("A&B <C>"), QStringLiteral("AB"));
        b.setClubDetails(club2, QStringLiteral("DSV - Bayern [05]"), QStringLiteral("A&B <C>"));
        EventSpec e;
        e.alpha = QStringLiteral("1");
        e.name = QStringLiteral("100 m Freistil");
        e.bahnen = 8;
        wkEinzel = b.addEvent(e);
        e.alpha = QStringLiteral("2");
        e.name = QStringLiteral("4x100 m Lagen");
        e.staffelteilnehmer = 4;
        e.zwischenzeiten = 1;
        wkStaffel = b.addEvent(e);
        e = EventSpec{};
        e.alpha = QStringLiteral("3");
        e.name = QStringLiteral("50 m Brust");
        e.bahnen = 2;
        e.doppelt = true;
        e.geschlecht = 'M';
        wkDoppel = b.addEvent(e);
        e.alpha = QStringLiteral("4");
        e.name = QStringLiteral("100 m Delphin");
        e.bahnen = 1;
        e.doppelt = false;
        wkFinale = b.addEvent(e);

        const int m1 = b.addSwimmer(club, QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int m2 = b.addSwimmer(club2, QStringLiteral("Berg"), QStringLiteral("Eva"), QStringLiteral("2011"), 'W');
        const int e1 = b.addEntry(wkEinzel, m1, QStringLiteral(" 1:05,00"));
        const int e2 = b.addEntry(wkEinzel, m2);
        b.setLane(wkEinzel, 1, 3, e1);
        b.setLane(wkEinzel, 1, 5, e2);
        b.setLane(wkEinzel, 1, 8, 0);

        const int team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2010"), 'S');
        const int st = b.addEntry(wkStaffel, team, QStringLiteral(" 4:30,00"));
        b.setLane(wkStaffel, 1, 3, st);
        b.setLane(wkStaffel, 1, 8, 0);
        for (int leg = 1; leg <= 4; ++leg) b.relayMember(wkStaffel, st, leg, leg == 1 ? m1 : m2);

        const int d1 = b.addEntry(wkDoppel, m1);
        const int d2 = b.addEntry(wkDoppel, m2);
        b.setLane(wkDoppel, 1, 1, d1);
        b.setLane(wkDoppel, 1, 4, d2);

        const int m3 = b.addSwimmer(club, QStringLiteral("Dritte"), QStringLiteral("Ida"), QStringLiteral("2012"), 'W');
        const int finale[] = {m1, m2, m3};
        for (int h = 1; h <= 3; ++h) b.setLane(wkFinale, h, 1, b.addEntry(wkFinale, finale[h - 1]));
        meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wkFinale).write(0, U16(1));
        b.reopen();
    }
    Meet& meet() { return b.meet(); }
};

} // namespace

// ------------------------------------------------------------------ OMEGA scoreboard

TEST(OmegaSteuerdateien, ZeilenEinerStaffel) {
    MeldeergebnisOptionen o;
    const WkTitelSatz w = wkSatz(QStringLiteral("4x100 m Lagen"), 'W', 4, 2);
    EXPECT_EQ(OmegaSteuerZeile(w, QStringLiteral("  12"), o), QStringLiteral("12    4 x   100 Lagen                weiblich"));
    EXPECT_TRUE(OmegaSteuer2Zeile(w, QStringLiteral("12"), o).endsWith(QStringLiteral("weiblich;   12 Zeit(en) / Meldung")));
    const QString tab = OmegaSteuTabZeile(w, 12, 25);
    EXPECT_EQ(tab.left(11), QStringLiteral("012 4x10016"));
    EXPECT_EQ(tab.mid(11, 14), QStringLiteral("Lagen        F"));
    EXPECT_TRUE(tab.endsWith(QString(28, QLatin1Char(' ')) + QStringLiteral("WR DR ER")));
    EXPECT_EQ(tab.size(), 61);
}

TEST(OmegaSteuerdateien, BahnlaengenUndDateinamen) {
    struct Fall {
        const char* distanz;
        int bahn;
        int laengen;
    };
    for (const Fall& f : {Fall{"1500", 50, 30}, Fall{"1500", 25, 60}, Fall{"1500", 0, 1500}, Fall{"200", 33, 6},
                          Fall{"100", 16, 6}, Fall{"50", 33, 2}, Fall{"4x100", 25, 16}, Fall{"", 25, 0}, Fall{"x", 50, 0}})
        EXPECT_EQ(OmegaBahnlaengen(QString::fromLatin1(f.distanz), f.bahn), f.laengen) << f.distanz << " " << f.bahn;
    bool gekuerzt = true;
    EXPECT_EQ(OmegaNamDateiname(QStringLiteral("  12"), 3, true, &gekuerzt), QStringLiteral("00012003.NAM"));
    EXPECT_FALSE(gekuerzt);
    EXPECT_EQ(OmegaNamDateiname(QStringLiteral("12"), 3, false, &gekuerzt), QStringLiteral("01203.NAM"));
    EXPECT_EQ(OmegaNamDateiname(QStringLiteral("101A"), 3, false, &gekuerzt), QStringLiteral("10103.NAM"));
    EXPECT_TRUE(gekuerzt);
    // A title without " m ": no distance, the stroke from the third character.
    const QString ohne = OmegaSteuTabZeile(wkSatz(QStringLiteral("XXSonder"), 'M', 0, 0), 1, 25);
    EXPECT_EQ(ohne.mid(3, 8), QStringLiteral("       0"));
    EXPECT_EQ(ohne.mid(11, 5), QStringLiteral("Sonde"));
}

TEST(OmegaSteuerdateien, DateienInZweiOrdnernMitNamDateien) {
    Startmeet s;
    QTemporaryDir dir;
    ScriptedMessages meldungen;
    {
        // A long event number is cut for the NAM names, with one message per event.
        s.b.changeEvent(s.wkEinzel, [](WkTitelSatz& w) { w.WkNrAlpha.set(QStringLiteral("101A")); });
        s.b.setLane(s.wkEinzel, 2, 8, 0);
    }
    MeldeergebnisOptionen o;
    o.RadioAnzeigetafel = true;
    o.CheckBahnNummern = false;
    o.omegaOrdner1 = dir.filePath(QStringLiteral("eins/tief"));
    o.omegaOrdner2 = dir.filePath(QStringLiteral("zwei"));
    o.CheckZielverzeichnis2 = true;
    o.vonWk = s.wkEinzel;
    o.bisWk = s.wkEinzel;
    o.prZS = '8';
    ASSERT_TRUE(ExportMeldeergebnisOMEGA(s.meet(), o));

    int erfolg = 0, kuerzung = 0;
    for (const Meldung& m : meldungen.shown) {
        if (m.text.startsWith(QStringLiteral("Die Dateien wurden im Ordner"))) ++erfolg;
        if (m.text.startsWith(QStringLiteral("Die Wettkampf-Nr. 101A\nist zu länger als 3 Zeichen"))) ++kuerzung;
    }
    EXPECT_EQ(erfolg, 2);
    EXPECT_EQ(kuerzung, 2);  // once per event and folder
    for (const char* ordner : {"eins/tief", "zwei"}) {
        const QDir d(dir.filePath(QString::fromLatin1(ordner)));
        EXPECT_EQ(zeilen(d.filePath(QStringLiteral("STEUER.TXT"))).size(), 4);
        EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("10101.NAM"))));
        EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("10102.NAM"))));
    }
    const QByteArray nam = lies(QDir(o.omegaOrdner1).filePath(QStringLiteral("10101.NAM")));
    const QList<QByteArray> z = nam.split('\n');
    ASSERT_GE(z.size(), 8);
    EXPECT_EQ(z[0], QByteArray(80, ' ') + '\r');
    // Code page 850: "ü" is byte 0x81.
    EXPECT_EQ(z[2].left(6), QByteArray("M\x81ller", 6));
    EXPECT_EQ(z[2].size(), 81);

    // With lane numbers: 82 columns, the empty lane shows its number.
    o.CheckBahnNummern = true;
    o.CheckZielverzeichnis2 = false;
    o.prZS = 'A';
    ASSERT_TRUE(ExportMeldeergebnisOMEGA(s.meet(), o));
    const QStringList mit = zeilen(QDir(o.omegaOrdner1).filePath(QStringLiteral("101A001.NAM").rightJustified(12, QLatin1Char('0'))));
    ASSERT_EQ(mit.size(), 8);
    EXPECT_EQ(mit[0], QStringLiteral(" 1") + QString(80, QLatin1Char(' ')));
    EXPECT_EQ(mit[2].left(8), QStringLiteral(" 3Müller"));
    EXPECT_EQ(mit[2].size(), 82);
}

TEST(OmegaSteuerdateien, OrdnerDerNichtAngelegtWerdenKannMeldetKeinenErfolg) {
    Startmeet s;
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedMessages meldungen;
    MeldeergebnisOptionen o;
    o.RadioAnzeigetafel = true;
    o.omegaOrdner1 = dir.filePath(QStringLiteral("datei/unter"));
    EXPECT_FALSE(ExportMeldeergebnisOMEGA(s.meet(), o));
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("erfolgreich")));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("kann nicht angelegt werden")));
}

// ------------------------------------------------------------------ ARES / Quantum

TEST(AresListen, EintraegeUndDateien) {
    Startmeet s;
    ScriptedMessages meldungen;
    EventSpec e;
    e.alpha = QStringLiteral("5");
    e.name = QStringLiteral("50 m Brust-Freistil");
    e.vorlaufVonWk = 0;
    const int wkVorlauf = s.b.addEvent(e);
    e.alpha = QStringLiteral("6");
    e.vorlaufVonWk = 0;
    const int wkFinal = s.b.addEvent(e);
    s.b.changeEvent(wkVorlauf, [&](WkTitelSatz& w) { w.VorlaufVonWk = uint16_t(0); });
    s.b.changeEvent(wkFinal, [&](WkTitelSatz& w) { w.VorlaufVonWk = uint16_t(wkVorlauf); });
    // Every event has its split distances and a planned start.
    Zwischenzeitensatz zz{};
    zz.Strecke[30] = 100;
    ME_Start_Satz start;
    start.Startzeit.set(QStringLiteral(" 9: 5: 0.00"));
    for (int wk = 0; wk <= wkFinal; ++wk) {
        s.meet().zZeitenDatei().write(wk, zz);
        s.meet().meStartDatei().write(wk, start);
    }
    // ... but event 5, which the plan holds no times for.
    {
        ME_Start_Satz ohne;
        ohne.Startzeit.set(QStringLiteral("00:00:00.00"));
        ohne.Endzeit.set(QStringLiteral("00:00:00.00"));
        s.meet().meStartDatei().write(5, ohne);
    }
    // A name in a quoted field keeps its quote doubled; a person without club is left out.
    const int zitat = s.b.addSwimmer(s.club, QStringLiteral("O\"Neil"), QStringLiteral("Tom"), QStringLiteral("u.ä."), 'M');
    s.b.addSwimmer(s.club, QStringLiteral("Ohne"), QStringLiteral("Verein"), QStringLiteral("2000"), 'M');
    {
        auto n = s.meet().namenDatei();
        Namensatz ohne = n.read(n.count() - 1);
        ohne.Verein = 0;
        n.write(n.count() - 1, ohne);
    }

    QTemporaryDir dir;
    MeldeergebnisOptionen o;
    o.omegaOrdner1 = dir.path();
    ASSERT_TRUE(ExportMeldeergebnisOMEGA(s.meet(), o)) << (meldungen.shown.empty() ? std::string() : meldungen.shown.back().text.toStdString());
    const QDir d(dir.path());
    const QStringList stil = zeilen(d.filePath(QStringLiteral("LSTSTYLE.TXT")));
    EXPECT_EQ(stil, (QStringList{QStringLiteral("idStyle;Style;StyleAbrév"), QStringLiteral("0;\"FREISTIL\";\"FR\""),
                                 QStringLiteral("1;\"RÜCKEN\";\"BA\""), QStringLiteral("2;\"BRUST\";\"BR\""),
                                 QStringLiteral("3;\"SCHMETTERLING\";\"BU\""), QStringLiteral("4;\"LAGEN\";\"ME\""),
                                 QStringLiteral("5;\"SONSTIGES\";\"XX\"")}));
    const QStringList lang = zeilen(d.filePath(QStringLiteral("LSTLONG.TXT")));
    EXPECT_EQ(lang.size(), 4);  // 100 m (individual), 4x100 m, 50 m
    EXPECT_TRUE(lang.contains(QStringLiteral("1;\"4x100 m\";400;4"))) << lang.join(QLatin1Char('|')).toStdString();

    const QStringList rennen = zeilen(d.filePath(QStringLiteral("LSTRACE.TXT")));
    ASSERT_EQ(rennen.size(), 7);
    EXPECT_EQ(rennen[4], QStringLiteral("4;3;3;0;5;\"M\";\"2024/05/12\";\"09:05\""));
    EXPECT_TRUE(rennen[5].startsWith(QStringLiteral("5;4;0;2;0;")));  // Brust-Freistil is freestyle
    EXPECT_TRUE(rennen[5].endsWith(QStringLiteral(";\"\""))) << rennen[5].toStdString();  // no start time, never 00:00
    const QStringList runden = zeilen(d.filePath(QStringLiteral("LSTROUND.TXT")));
    EXPECT_EQ(runden[4], QStringLiteral("3;\"Entscheidung\";\"E\";\"Lauf\";\"1  2  3  \""));
    EXPECT_EQ(runden[5], QStringLiteral("4;\"Finale\";\"F\";\"Lauf\";\"\""));
    EXPECT_EQ(runden[6], QStringLiteral("5;\"Vorlauf\";\"V\";\"Lauf\";\"\""));
    const QStringList titel = zeilen(d.filePath(QStringLiteral("LSTTITPR.TXT")));
    EXPECT_EQ(titel[4], QStringLiteral("4;0;\"\"100m Sonstiges männlich\" ;\"\""));

    const QStringList konk = zeilen(d.filePath(QStringLiteral("LSTCONC.TXT")));
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("LSTCOMP.TXT"))));
    EXPECT_EQ(konk[0], QStringLiteral("id;bib;lastname;firstname;birthyear;abNat;abCat"));
    EXPECT_TRUE(konk.contains(QStringLiteral("%1;\"%1\";\"O\"\"Neil\";\"Tom\";\"0\";\"\";\"m\"").arg(zitat)));
    EXPECT_FALSE(konk.join(QLatin1Char('|')).contains(QStringLiteral("Ohne")));
    EXPECT_TRUE(konk.join(QLatin1Char('|')).contains(QStringLiteral(";\"SV Nord\";\"SV Nord 1\";\"2010\";\"\";\"S\"")));

    const QStringList startliste = zeilen(d.filePath(QStringLiteral("LSTSTART.TXT")));
    EXPECT_TRUE(startliste.contains(QStringLiteral("1;0;0;3;0;1;")));
    EXPECT_TRUE(startliste.contains(QStringLiteral("1;0;0;1;0;0;")));  // empty lane: the template's name
    EXPECT_EQ(zeilen(d.filePath(QStringLiteral("LSTCAT.TXT")))[1], QStringLiteral("\"weiblich\";\"w\""));
}

// A swimmer or club beyond its file ends the scoreboard files and the ARES lists with
// that file's error: no blank name or club is written, no "erfolgreich" shown.
TEST(AresListen, PersonOderVereinHinterDemDateiendeIstDerDateifehler) {
    struct Fall {
        const char* name;
        bool anzeigetafel;
        const char* datei;
        std::function<void(Startmeet&)> beschaedige;
    };
    const auto ersterSchwimmer = [](Startmeet& s) {
        return int(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel).read(1).Name);
    };
    const auto vereinWeg = [&](Startmeet& s) {
        Namensatz n = s.meet().namenDatei().read(ersterSchwimmer(s));
        n.Verein = 900;
        s.meet().namenDatei().write(ersterSchwimmer(s), n);
    };
    const std::vector<Fall> faelle{
        {"scoreboard swimmer", true, "Namen.DAT",
         [](Startmeet& s) { s.b.changeEntry(s.wkEinzel, 1, [](Meldesatz& m) { m.Name = 4000; }); }},
        {"scoreboard club", true, "Vereine.Dat", vereinWeg},
        {"ARES club", false, "Vereine.Dat", vereinWeg},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Startmeet s;
        f.beschaedige(s);
        ScriptedMessages meldungen;
        QTemporaryDir dir;
        MeldeergebnisOptionen o;
        o.RadioAnzeigetafel = f.anzeigetafel;
        o.omegaOrdner1 = dir.path();
        o.vonWk = o.bisWk = s.wkEinzel;
        EXPECT_FALSE(ExportMeldeergebnisOMEGA(s.meet(), o));
        EXPECT_TRUE(meldungen.anyContains(QString::fromLatin1(f.datei)));
        EXPECT_FALSE(meldungen.anyContains(QStringLiteral("erfolgreich")));
    }
}

// ------------------------------------------------------------------ Dolphin

TEST(DolphinEvents, ZeilenUndDatei) {
    EXPECT_EQ(DolphinEventZeile(wkSatz(QStringLiteral("100 m Freistil"), 'M', 0, 1), 4), QStringLiteral(",100 m Freistil (männl.),4,2,A"));
    WkTitelSatz w = wkSatz(QStringLiteral("4x50 m Lagen"), 'X', 4, 1);
    w.WkNrAlpha.set(QStringLiteral("  12"));
    EXPECT_EQ(DolphinEventZeile(w, 0), QStringLiteral("12,4x50 m Lagen (mixed),0,8,A"));
    EXPECT_EQ(DolphinEventZeile(wkSatz(QStringLiteral("1500 m Freistil"), 'W', 0, 14), 1), QStringLiteral(",1500 m Freistil (weibl.),1,10,A"));
    // A comma in the title would split the field.
    EXPECT_EQ(DolphinEventZeile(wkSatz(QStringLiteral("100 m Lagen, Finale"), 'W', 0, 0), 1),
              QStringLiteral(",\"100 m Lagen, Finale (weibl.)\",1,1,A"));

    Startmeet s;
    QTemporaryDir dir;
    ScriptedMessages meldungen;
    ASSERT_TRUE(ExportDolphinEvents(s.meet(), dir.filePath(QStringLiteral("Export"))));
    const QByteArray b = lies(dir.filePath(QStringLiteral("Export/Events.csv")));
    EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(b, QByteArray("1,100 m Freistil (weibl.),1,1,A\r\n2,4x100 m Lagen (weibl.),1,8,A\r\n"
                            "3,50 m Brust (m\xC3\xA4nnl.),1,1,A\r\n4,100 m Delphin (m\xC3\xA4nnl.),3,1,A\r\n"));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Die Datei \"Events.csv\"\nwurde im Ordner")));
}

// ------------------------------------------------------------------ clock

TEST(Startuhr, NormierungUndAnzeige) {
    struct Fall {
        int std, min;
        double sek, dazu;
        const char* anzeige;
    };
    for (const Fall& f : {Fall{23, 50, 0, 480 + 120, " 0:00"}, Fall{10, 59, 75, 0, "11:00"}, Fall{47, 0, 0, 0, "23:00"},
                          Fall{48, 0, 0, 0, " 0:00"}, Fall{9, 4, 59.9, 0, " 9:04"}}) {
        Startuhr u;
        u.stunden = f.std;
        u.minuten = f.min;
        u.sekunden = f.sek;
        u.addiereSekunden(f.dazu);
        EXPECT_EQ(u.anzeige(), QString::fromLatin1(f.anzeige)) << f.std << ":" << f.min;
    }
    Startuhr u;
    u.stunden = 10;
    u.minuten = 59;
    u.sekunden = 75;
    u.AddMinutesToStartClock(0);
    EXPECT_EQ(u.text(), QStringLiteral("11: 0:15.00"));
    EXPECT_EQ(Startuhr::ausText(QStringLiteral(" 9: 5: 0.00")).text(), QStringLiteral(" 9: 5: 0.00"));
}

// ------------------------------------------------------------------ HTML

namespace {

struct KeineUhrFragen : MeldeergebnisFragen {
    int antwort = 3;
    int gefragt = 0;
    int AskPlannedHeatCount(const QString&, bool) override {
        ++gefragt;
        return antwort;
    }
    bool Startzeit(int, int, Startuhr&) override { return true; }
};

QString htmlSeite(Meet& meet, const MeldeergebnisOptionen& o, const QString& pfad) {
    Startuhr uhr;
    QStringList ftp;
    if (!ExportMeldeergebnisHTML(meet, o, uhr, pfad, ftp)) return QString();
    EXPECT_EQ(ftp, QStringList{pfad});
    return fromCp1252(lies(pfad));
}

} // namespace

TEST(MeldeergebnisHTML, SeiteMitZeilenVerweisenUndUhr) {
    Startmeet s;
    ScriptedMessages meldungen;
    // A withdrawn entry seeded in a lane is struck through.
    s.b.setResult(s.wkDoppel, 2, 'Z', QStringLiteral(" 0:00,00"));
    QTemporaryDir dir;
    KeineUhrFragen fragen;
    MeldeergebnisOptionen o;
    o.vonWk = s.wkEinzel;
    o.bisWk = s.wkFinale;
    o.CheckVerlinken = true;
    o.CheckStaffelteilnehmer = true;
    o.CheckUhrzeit = true;
    o.EditAnfang = QStringLiteral(" 900");
    o.EditLauf = 30;
    o.fragen = &fragen;
    const QString html = htmlSeite(s.meet(), o, dir.filePath(QStringLiteral("Me_1.htm")));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("<!--  <a href=\"?\?\?\"><b><font size=\"+1\">&larr;</font> ?\?\?</b></a>-->&nbsp;\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("  <a href=\"Me_2.htm\"><b>Wettkampf 2 <font size=\"+1\">&rarr;</font></b></a>\r\n")));
    // Club names are escaped.
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"L09T\">A&amp;B &lt;C&gt;</td>\r\n")));
    EXPECT_FALSE(html.contains(QStringLiteral("A&B <C>")));
    // Entry time or blank time, and the clock in the first two rows of a heat.
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"R09T\">__:__,__</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"L09T\">Lauf 1:</td>\r\n <td id=\"L09T\">Bahn 1:</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"C09T\">circa</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"C09T\"> 9:00</td>\r\n")));
    // Double occupancy and lettered finals.
    for (const char* bahn : {"Bahn 1a:", "Bahn 1b:", "Bahn 2a:", "Bahn 2b:"}) EXPECT_TRUE(html.contains(QLatin1String(bahn))) << bahn;
    EXPECT_TRUE(html.contains(QStringLiteral("<s>Berg, Eva </s>")) || html.contains(QStringLiteral("<s>Berg, Eva</s>")));
    const qsizetype a = html.indexOf(QStringLiteral("Lauf C:")), b = html.indexOf(QStringLiteral("Lauf B:")),
                    c = html.indexOf(QStringLiteral("Lauf A:"));
    EXPECT_TRUE(a > 0 && a < b && b < c);
    // The relay's members, indented.
    EXPECT_TRUE(html.contains(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;Müller, Anna")) ||
                html.contains(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;M&uuml;ller, Anna")));
    if (HasFailure()) std::cerr << html.toStdString();
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\r\n\r\n</BODY>\r\n</HTML>\r\n")));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt (")));
    // The plan of the events is stored.
    EXPECT_EQ(s.meet().meStartDatei().read(s.wkEinzel).Startzeit.text(), QStringLiteral(" 9: 0: 0.00"));
}

TEST(MeldeergebnisHTML, WettkampfOhneLaeufeUndErgebnismodus) {
    Startmeet s;
    ScriptedMessages meldungen;
    EventSpec e;
    e.alpha = QStringLiteral("5");
    const int leer = s.b.addEvent(e);
    s.b.changeEvent(leer, [](WkTitelSatz& w) { w.maximalZeit.set(QStringLiteral(" 2:00,00")); });
    s.b.setResult(s.wkEinzel, 1, 'A', QStringLiteral(" 1:01,23"));
    QTemporaryDir dir;
    KeineUhrFragen fragen;
    MeldeergebnisOptionen o;
    o.vonWk = s.wkEinzel;
    o.bisWk = leer;
    o.WkWahl = std::vector<bool>(size_t(leer + 1), false);
    o.WkWahl[size_t(s.wkEinzel)] = o.WkWahl[size_t(leer)] = true;
    o.CheckUhrzeit = true;
    o.EditAnfang = QStringLiteral("1000");
    o.EditLauf = 0;
    o.EditWK = 0;
    o.fragen = &fragen;
    o.ExportLaufergebnisse = true;
    const QString html = htmlSeite(s.meet(), o, dir.filePath(QStringLiteral("Pro_x.htm")));
    EXPECT_EQ(fragen.gefragt, 1);
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"L09T\" colspan=\"5\">--- keine Meldungen ---</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("inoffizielle Ergebnisse")));
    EXPECT_TRUE(html.contains(QStringLiteral(" <td id=\"R09T\">?\?\?\?\?\?\?\?</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("1:01,23</td>")));
    // Three heats of the maximum time: 10:00 + 1:05 (the heat of event 1) + 3 x 2:00.
    EXPECT_EQ(s.meet().meStartDatei().read(leer).Endzeit.text(), QStringLiteral("10: 7: 5.00"));
}
