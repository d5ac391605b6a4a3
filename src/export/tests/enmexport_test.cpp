#include "export/enmexport.h"

#include "import/leneximport.h"
#include "import/lenexdokument.h"

#include "eintraege.h"
#include "meetbuilder.h"
#include "platform/ziparchiv.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class Frager : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return false; }
    QString familienname(const QString&) override { return {}; }
};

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

QByteArray lese(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Musterstadt Süd, last event on 14.06.2025, a 25 m pool.
struct EnmMeet {
    test::StandardMeet s = test::makeStandardMeet();
    QTemporaryDir ziel;
    EnmMeet() {
        s.builder->title(QStringLiteral("Cup"), QStringLiteral("Musterstadt Süd"));
        s.builder->changeEvent(s.wkStaffel, [](WkTitelSatz& wk) { wk.Datum.set(QStringLiteral("14.06.2025")); });
        setBahn(25);
    }
    void setBahn(int laenge) {
        auto f = s.meet().titelDatei();
        VeranstaltungTitSatz t = f.read(0);
        t.Bahnlaenge = uint8_t(laenge);
        f.write(0, t);
    }
    EnmExportAngaben angaben(bool startliste) {
        EnmExportAngaben a;
        a.startliste = startliste;
        a.ordner = ziel.path();
        for (int i = 1; i <= 3; ++i) a.auswahl[size_t(i)] = true;
        a.von = QDate(2024, 1, 1);
        a.bis = QDate(2024, 12, 31);
        return a;
    }
};

} // namespace

TEST(EnmExport, NamesConversionAndPacking) {
    EnmMeet m;
    EXPECT_EQ(BuildEnmFileName(m.s.meet(), false, false), QStringLiteral("250614-Musterstadt_Sued-ENM.LEF"));
    EXPECT_EQ(BuildEnmFileName(m.s.meet(), false, true), QStringLiteral("250614-Musterstadt_Sued-ENM.LXF"));
    EXPECT_EQ(BuildEnmFileName(m.s.meet(), true, false), QStringLiteral("250614-Musterstadt_Sued-Me.LEF"));

    struct Fall {
        int bahn;
        bool tick;
        const char* conversion;
    };
    for (const Fall& f : {Fall{25, true, "LCM_AS_SCM"}, Fall{50, true, "SCM_AS_LCM"}, Fall{33, true, ""}, Fall{25, false, "NONE"}}) {
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        m.setBahn(f.bahn);
        const auto vorher = ordnerInhalt(m.s.builder->meetFolder());
        EnmExportAngaben a = m.angaben(false);
        a.CheckBahnlaenge = f.tick;
        Frager fr;
        ASSERT_TRUE(ExportEnmLenex(m.s.meet(), fr, a));
        EXPECT_EQ(ordnerInhalt(m.s.builder->meetFolder()), vorher);
        const QByteArray doc = lese(m.ziel.filePath(QStringLiteral("250614-Musterstadt_Sued-ENM.LEF")));
        QXmlStreamReader r(doc);
        while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::StartElement && r.name() == u"QUALIFY")) {
        }
        EXPECT_EQ(r.attributes().value(QStringLiteral("conversion")).toString(), QString::fromLatin1(f.conversion));
        EXPECT_EQ(r.attributes().value(QStringLiteral("from")).toString(), QStringLiteral("2024-01-01"));
        EXPECT_EQ(r.attributes().value(QStringLiteral("until")).toString(), QStringLiteral("2024-12-31"));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurde erfolgreich angelegt.")));
    }

    // Packed: only the .LXF remains; it holds the .LEF.
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    EnmExportAngaben a = m.angaben(false);
    a.zip = true;
    Frager fr;
    ASSERT_TRUE(ExportEnmLenex(m.s.meet(), fr, a));
    EXPECT_FALSE(QFile::exists(m.ziel.filePath(QStringLiteral("250614-Musterstadt_Sued-ENM.LEF"))));
    QList<zip::Eintrag> eintraege;
    ASSERT_TRUE(zip::listeEintraege(m.ziel.filePath(QStringLiteral("250614-Musterstadt_Sued-ENM.LXF")), eintraege));
    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_EQ(eintraege[0].name, QStringLiteral("250614-Musterstadt_Sued-ENM.LEF"));
}

TEST(EnmExport, OverwriteRefusedLeavesEverythingAndAFailedWriteIsReported) {
    EnmMeet m;
    QFile alt(m.ziel.filePath(QStringLiteral("250614-musterstadt_sued-me.lef")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    // A stale scratch file of earlier versions no longer counts.
    QFile scratch(m.ziel.filePath(QStringLiteral("ENM.LEF")));
    ASSERT_TRUE(scratch.open(QIODevice::WriteOnly));
    scratch.close();
    {
        ScriptedMessages msgs;
        msgs.answer(mrNein);
        Frager fr;
        EXPECT_FALSE(ExportEnmLenex(m.s.meet(), fr, m.angaben(true)));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Eine gleichnamige Datei besteht bereits !")));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
        EXPECT_EQ(lese(alt.fileName()), QByteArray("alt"));
    }
    {
        ScriptedMessages msgs;
        Frager fr;
        EnmExportAngaben a = m.angaben(false);
        EXPECT_TRUE(ExportEnmLenex(m.s.meet(), fr, a));
        EXPECT_EQ(msgs.shown.size(), 1u);  // the success note only
    }
    {
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Frager fr;
        EnmExportAngaben a = m.angaben(false);
        // A folder in the way of the final name: the rename cannot succeed.
        QFile::remove(m.ziel.filePath(QStringLiteral("250614-Musterstadt_Sued-ENM.LEF")));
        ASSERT_TRUE(QDir(m.ziel.path()).mkdir(QStringLiteral("250614-Musterstadt_Sued-ENM.LEF")));
        EXPECT_FALSE(ExportEnmLenex(m.s.meet(), fr, a));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("n i c h t")));
    }
}

// ---------------------------------------------------------------- round trip

namespace {

class ImportFragerNachName : public ImportFrager {
public:
    Meet* meet = nullptr;
    VereinsAntwort verein(const ImportVerein& v) override {
        const auto vs = meet->vereineDatei().readAll();
        for (size_t i = 1; i < vs.size(); ++i)
            if (vs[i].Bezeichnung.trimmed() == v.kurzname) return {int(i), false};
        return {-1, false};
    }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return true; }
};

// The meet that exports: two clubs, individual and relay results with splits.
struct Quelle {
    test::StandardMeet s = test::makeStandardMeet();
    Quelle() {
        MeetBuilder& b = *s.builder;
        b.setClubDetails(s.clubNord, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("SV Nord"));
        b.setClubDetails(s.clubSued, QStringLiteral("Österreich   ( AUT )"), QStringLiteral("SC Süd"));
        b.changeEvent(s.wkFreistil, [](WkTitelSatz& wk) { wk.Zwischenzeiten = 1; });
        Zwischenzeitensatz z{};
        z.Strecke[0] = 50;
        z.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(s.wkFreistil, z);
        Zwischenzeitensatz r{};
        r.Strecke[30] = 50;
        b.meet().zZeitenDatei().write(s.wkStaffel, r);
        b.setResult(s.wkFreistil, 1, 'A', QStringLiteral(" 1:04,10"), {QStringLiteral(" 0:31,00")});
        b.setResult(s.wkFreistil, 2, 'D', QStringLiteral(" 1:11,00"), {QStringLiteral(" 0:34,00")});
        b.setResult(s.wkFreistil, 3, 'F');
        b.setResult(s.wkBrust, 1, 'N');
        b.setResult(s.wkBrust, 2, 'Z');
        const int teamNord = b.addSwimmer(s.clubNord, QStringLiteral("1. Mannschaft"), QString(), QStringLiteral("...."), 'S');
        const int teamSued = b.addSwimmer(s.clubSued, QStringLiteral("1. Mannschaft"), QString(), QStringLiteral("...."), 'S');
        b.changeEntry(s.wkStaffel, 1, [&](Meldesatz& e) { e.Name = uint16_t(teamNord); });
        b.changeEntry(s.wkStaffel, 2, [&](Meldesatz& e) { e.Name = uint16_t(teamSued); });
        b.relayMember(s.wkStaffel, 1, 1, s.anna);
        b.relayMember(s.wkStaffel, 1, 2, s.berta);
        b.relayMember(s.wkStaffel, 1, 3, s.emil);
        b.relayMember(s.wkStaffel, 1, 4, b.addSwimmer(s.clubNord, QStringLiteral("Vogt"), QStringLiteral("Ida"), QStringLiteral("2010"), 'W'));
        b.setResult(s.wkStaffel, 1, 'A', QStringLiteral(" 2:05,00"));
        b.setResult(s.wkStaffel, 2, 'A', QStringLiteral(" 2:15,00"));
        for (int leg = 1; leg <= 4; ++leg) {
            const int rec = b.relayMember(s.wkStaffel, 1, leg);
            auto f = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, s.wkStaffel);
            Staffelsatz st = f.read(rec);
            st.Zeiten[0].set(QStringLiteral(" 0:3%1,00").arg(leg));
            f.write(rec, st);
        }
    }
};

struct Ziel {
    MeetBuilder b;
    Ziel() {
        b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W', .zwischenzeiten = 1});
        b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'M'});
        b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4});
        Zwischenzeitensatz z{};
        z.Strecke[0] = 50;
        z.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(1, z);
        Zwischenzeitensatz r{};
        r.Strecke[30] = 50;
        b.meet().zZeitenDatei().write(3, r);
    }
    void importiere(const QByteArray& doc, char modus) {
        ImportFragerNachName f;
        f.meet = &b.meet();
        LenexDokument d = liesLenexDokument(doc);
        LenexMeldeImport imp(b.meet(), f, d, modus);
        ASSERT_TRUE(imp.lauf());
    }
    // "Familienname/Status/Endzeit/Splits" of every entry of an event, sorted.
    QStringList ergebnisse(Meet& m, int wk, bool mitEndzeit) {
        QStringList aus;
        const auto namen = m.namenDatei().readAll();
        const auto vereine = m.vereineDatei().readAll();
        const auto ms = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
        const auto st = m.eventFile<Staffelsatz>(wkdateien::Staffel, wk).readAll();
        const WkTitelSatz w = m.wkTitelDatei().read(wk);
        for (size_t r = 1; r < ms.size(); ++r) {
            if (ms[r].Name == 0) continue;
            const Namensatz& n = namen[ms[r].Name];
            QString z = vereine[n.Verein].Bezeichnung.trimmed() + u'/';
            if (n.Geschlecht != 'S') z += n.Familienname.trimmed();
            if (mitEndzeit) z += u'/' + QString(QChar(char16_t(uint8_t(char(ms[r].Status))))) + u'/' + ms[r].Endzeit.text() + u'/' + ms[r].ZZeit[0].text();
            else z += u'/' + ms[r].Meldezeit.text();
            for (int leg = 1; leg <= int(w.Staffelteilnehmer); ++leg) {
                const size_t rec = size_t(ms[r].StaffelAbNr) + size_t(leg) - 1;
                if (rec == 0 || rec >= st.size()) continue;
                z += u'|' + (st[rec].Name ? namen[st[rec].Name].Familienname.trimmed() : QString()) + (mitEndzeit ? u':' + st[rec].Zeiten[0].text() : QString());
            }
            aus << z;
        }
        aus.sort();
        return aus;
    }
};

} // namespace

TEST(LenexRundreise, ResultsAndStartListImportUnchanged) {
    ScriptedMessages msgs;
    Quelle q;
    Frager fr;
    LenexAuftrag a;
    a.art = LenexExportArt::Ergebnisse;
    a.version = 3;
    for (int i = 1; i <= 3; ++i) a.auswahl[size_t(i)] = true;
    a.idScheme = 0;
    const QByteArray ergebnisse = *SchreibeLenexDokument(q.s.meet(), fr, a);
    // Through an archive, as the results export leaves it.
    QTemporaryDir tmp;
    QFile lef(tmp.filePath(QStringLiteral("e.lef")));
    ASSERT_TRUE(lef.open(QIODevice::WriteOnly));
    lef.write(ergebnisse);
    lef.close();
    ASSERT_TRUE(zip::packeDateien({lef.fileName()}, tmp.filePath(QStringLiteral("e.lxf"))));
    QTemporaryDir aus;
    ASSERT_TRUE(zip::entpacke(tmp.filePath(QStringLiteral("e.lxf")), aus.path(), {}));

    Ziel z;
    z.importiere(lese(aus.filePath(QStringLiteral("e.lef"))), 'E');
    for (int wk = 1; wk <= 3; ++wk) {
        QStringList erwartet = z.ergebnisse(q.s.meet(), wk, true);
        // 'F' goes out as DNF and comes back as 'F'; 'U' would fold into it.
        EXPECT_EQ(z.ergebnisse(z.b.meet(), wk, true).join(u'\n').toStdString(), erwartet.join(u'\n').toStdString()) << wk;
    }

    a.art = LenexExportArt::Startliste;
    Ziel z2;
    z2.importiere(*SchreibeLenexDokument(q.s.meet(), fr, a), 'M');
    for (int wk = 1; wk <= 3; ++wk) EXPECT_EQ(z2.ergebnisse(z2.b.meet(), wk, false).join(u'\n').toStdString(), z.ergebnisse(q.s.meet(), wk, false).join(u'\n').toStdString()) << wk;
}

TEST(LenexRundreise, TimeExceededFoldsIntoGaveUpAndARemarkTravels) {
    ScriptedMessages msgs;
    Quelle q;
    MeetBuilder& b = *q.s.builder;
    b.setResult(q.s.wkFreistil, 2, 'U', QStringLiteral(" 1:11,00"));
    b.setResult(q.s.wkFreistil, 3, 'k', QStringLiteral(" 1:03,00"));
    std::vector<Meldetextsatz> texte(2, Meldetextsatz{});
    texte[1].Zeile[0].set(QStringLiteral("Fehlstart"));
    texte[1].Zeile[2].set(QStringLiteral("Bahn 3"));
    b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, q.s.wkFreistil).replaceAll(texte);
    b.changeEntry(q.s.wkFreistil, 1, [](Meldesatz& m) { m.TextAngaben = 1; });
    Frager fr;
    LenexAuftrag a;
    a.version = 3;
    for (int i = 1; i <= 3; ++i) a.auswahl[size_t(i)] = true;
    a.idScheme = 0;
    Ziel z;
    z.importiere(*SchreibeLenexDokument(q.s.meet(), fr, a), 'E');
    QMap<QString, QString> status;
    const auto namen = z.b.meet().namenDatei().readAll();
    const auto ms = z.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, 1).readAll();
    QString bemerkung;
    for (size_t r = 1; r < ms.size(); ++r) {
        if (ms[r].Name == 0) continue;
        status.insert(namen[ms[r].Name].Familienname.trimmed(), QString(QChar(char16_t(uint8_t(char(ms[r].Status))))));
        if (ms[r].TextAngaben > 0)
            bemerkung = z.b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, 1).read(ms[r].TextAngaben).Zeile[0].trimmed();
    }
    EXPECT_EQ(status.value(QStringLiteral("Kraus")), QStringLiteral("F"));
    EXPECT_EQ(status.value(QStringLiteral("Özdemir")), QStringLiteral("k"));
    EXPECT_EQ(bemerkung, QStringLiteral("Fehlstart Bahn 3"));
}

TEST(LenexRundreise, RelayEntryWithoutLegRecordsNamesNoLegs) {
    // The second team's first leg record is 0: records 1.. belong to the first team.
    ScriptedMessages msgs;
    Quelle q;
    q.s.builder->changeEntry(q.s.wkStaffel, 2, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    Frager fr;
    LenexAuftrag a;
    a.version = 3;
    for (int i = 1; i <= 3; ++i) a.auswahl[size_t(i)] = true;
    a.idScheme = 0;
    QXmlStreamReader r(*SchreibeLenexDokument(q.s.meet(), fr, a));
    QStringList teams;  // relay number of each RELAYPOSITION written
    QString team;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        if (r.name() == u"CLUB") team = r.attributes().value(QStringLiteral("name")).toString();
        if (r.name() == u"RELAYPOSITION") teams << team;
    }
    EXPECT_TRUE(teams.contains(QStringLiteral("SV Nord"))) << teams.join(u',').toStdString();
    EXPECT_FALSE(teams.contains(QStringLiteral("SC Süd"))) << teams.join(u',').toStdString();
}
