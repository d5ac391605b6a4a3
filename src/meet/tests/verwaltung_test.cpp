#include "datumaendern.h"
#include "eintraege.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "nachrichteneinstellungen.h"
#include "paths.h"
#include "personen.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "sperren.h"
#include "startlimits.h"
#include "tnachrichtenversand.h"
#include "veranstaltungsverwaltung.h"
#include "wktitel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using namespace wellar::meet;
using namespace wellar::test;

namespace {

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Relative path -> content of every file below `ordner` (folders as "<dir>").
std::map<QString, QByteArray> baum(const QString& ordner) {
    std::map<QString, QByteArray> out;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(ordner).relativeFilePath(p);
        out[rel] = it.fileInfo().isDir() ? QByteArray("<dir>") : lies(p);
    }
    return out;
}

WkTitelSatz wk(const char* name, bool dezimal = false) {
    WkTitelSatz w;
    w.Name.set(QString::fromUtf8(name));
    w.EndzeitIstDezimal = dezimal;
    return w;
}

} // namespace

TEST(Veranstaltungsverwaltung, SplitTimesAreRecountedPerInterval) {
    struct Fall {
        const char* name;
        bool intervall50;
        int erwartet;
    };
    const Fall faelle[] = {
        {" 50 m Freistil", true, 0},   {" 100 m Freistil", true, 1}, {" 200 m Brust", true, 3},
        {" 400 m Lagen", true, 7},     {" 1500 m Freistil", true, 29}, {" 4x100 m Freistil", true, 1},
        {" 100 m Lagen", true, 0},     {" 100 m Freistil", false, 0}, {" 200 m Brust", false, 1},
        {" 1500 m Freistil", false, 14}, {" 200 m Lagen", false, 0},  {" 4x100 m Freistil", false, 0},
        {" Wettkampftitel", true, 0},  {" 5000 m Freiwasser", true, 0}, {" 5000 m Freiwasser", false, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(neueZwischenzeiten(wk(f.name), f.intervall50), f.erwartet) << f.name;
    EXPECT_EQ(neueZwischenzeiten(wk(" 200 m Brust", true), true), 0);  // a decimal result

    MeetBuilder b;
    EventSpec s;
    s.name = QStringLiteral(" 200 m Brust");
    const int e = b.addEvent(s);
    zaehleZwischenzeitenNeu(b.meet(), true);
    EXPECT_EQ(b.meet().wkTitelDatei().read(e).Zwischenzeiten, 3);
}

// Split counts recounted on one station while others change their events: each
// event keeps what its station wrote last.
TEST(Veranstaltungsverwaltung, RecountKeepsEventsOtherStationsChange) {
    MeetBuilder b;
    const int lang = b.addEvent({.name = QStringLiteral(" 400 m Freistil")});
    std::vector<int> kurz;
    for (int i = 0; i < 3; ++i) kurz.push_back(b.addEvent({.name = QStringLiteral(" 50 m Freistil")}));
    constexpr int kJe = 30;
    const auto codes = inKindprozessen(4, [&](int station) {
        const auto datei = b.meet().wkTitelDatei();
        for (int j = 0; j < kJe; ++j) {
            if (station == 0) {
                zaehleZwischenzeitenNeu(b.meet(), j % 2 == 0);
                continue;
            }
            const int e = kurz[size_t(station - 1)];
            WkTitelSatz wk = datei.read(e);
            wk.Name.set(QStringLiteral(" 50 m S%1-%2").arg(station).arg(j));
            datei.write(e, wk);
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    for (int station = 1; station <= 3; ++station)
        EXPECT_EQ(b.meet().wkTitelDatei().read(kurz[size_t(station - 1)]).Name.text(),
                  QStringLiteral(" 50 m S%1-%2").arg(station).arg(kJe - 1));
    EXPECT_EQ(b.meet().wkTitelDatei().read(lang).Zwischenzeiten, 3);
}

TEST(Veranstaltungsverwaltung, CopyLeavesTempEmptyAndFailsCleanly) {
    MeetBuilder b;
    const QString veran = QDir(b.ctx().veranFolder()).absolutePath();
    const QString quelle = b.meetFolder();
    schreibe(quelle + QStringLiteral("TEMP/CLSPERRE"), "x");
    schreibe(quelle + QStringLiteral("TEMP/Client.001"), "y");
    schreibe(quelle + QStringLiteral("Export/Liste.txt"), "Liste");
    // A meet folder named TEMP beside it stays untouched.
    schreibe(veran + QStringLiteral("/TEMP/Veranst.Tit"), "fremd");
    const auto vorher = baum(quelle);

    ASSERT_EQ(kopiereVeranstaltung(b.ctx(), QStringLiteral("TESTMEET"), QStringLiteral("KOPIE")), KopierErgebnis::Kopiert);
    auto erwartet = vorher;
    erwartet.erase(QStringLiteral("TEMP/CLSPERRE"));
    erwartet.erase(QStringLiteral("TEMP/Client.001"));
    erwartet.erase(QStringLiteral("TEMP/Transfer"));
    EXPECT_EQ(baum(veran + QStringLiteral("/KOPIE")), erwartet);
    EXPECT_EQ(baum(quelle), vorher);
    EXPECT_EQ(lies(veran + QStringLiteral("/TEMP/Veranst.Tit")), QByteArray("fremd"));

    // A name taken in another letter case is refused; a copy failing half-way
    // leaves nothing behind.
    EXPECT_EQ(kopiereVeranstaltung(b.ctx(), QStringLiteral("TESTMEET"), QStringLiteral("kopie")),
              KopierErgebnis::ZielVorhanden);
    int n = 0;
    const DateiKopierer bricht = [&n](const QString& von, const QString& nach) {
        return ++n < 4 && QFile::copy(von, nach);
    };
    EXPECT_EQ(kopiereVeranstaltung(b.ctx(), QStringLiteral("TESTMEET"), QStringLiteral("ZWEI"), bricht),
              KopierErgebnis::KopierenFehlgeschlagen);
    EXPECT_FALSE(QFileInfo::exists(veran + QStringLiteral("/ZWEI")));
    EXPECT_EQ(QDir(veran).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("KOPIE"), QStringLiteral("TEMP"), QStringLiteral("TESTMEET")}));
    EXPECT_EQ(baum(quelle), vorher);

    // Moving: one rename, never onto a name of another letter case.
    EXPECT_FALSE(verschiebeVeranstaltung(b.ctx(), QStringLiteral("KOPIE"), QStringLiteral("testmeet")));
    EXPECT_TRUE(verschiebeVeranstaltung(b.ctx(), QStringLiteral("KOPIE"), QStringLiteral("NEU")));
    EXPECT_EQ(baum(veran + QStringLiteral("/NEU")), erwartet);
}

TEST(Veranstaltungsverwaltung, DeletingHarmsNothingOutsideTheNamedMeet) {
    MeetBuilder b;
    const QString veran = QDir(b.ctx().veranFolder()).absolutePath();
    QTemporaryDir draussen;
    schreibe(draussen.path() + QStringLiteral("/wichtig.txt"), "bleibt");
    ASSERT_TRUE(QFile::link(draussen.path(), veran + QStringLiteral("/LINK")));
    for (const char* name : {"", ".", "..", "TESTMEET/..", "../VERAN"})
        EXPECT_FALSE(loescheVeranstaltungsordner(b.ctx(), QString::fromLatin1(name))) << name;
    EXPECT_TRUE(QFileInfo::exists(b.meetFolder() + QStringLiteral("Veranst.Tit")));
    EXPECT_TRUE(loescheVeranstaltungsordner(b.ctx(), QStringLiteral("LINK")));
    EXPECT_FALSE(QFileInfo(veran + QStringLiteral("/LINK")).isSymLink());
    EXPECT_EQ(lies(draussen.path() + QStringLiteral("/wichtig.txt")), QByteArray("bleibt"));
    EXPECT_TRUE(loescheVeranstaltungsordner(b.ctx(), QStringLiteral("testmeet")));
    EXPECT_FALSE(QFileInfo::exists(b.meetFolder()));
    EXPECT_TRUE(QFileInfo::exists(veran));
}

TEST(Veranstaltungsverwaltung, DeletingAMeetRemovesItsLockAndMarkersLast) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString ordner = QDir(b.meetFolder()).absolutePath();
    schreibe(ordner + "/Export/liste.txt", "Liste");
    QDir().mkpath(ordner + "/TEMP");
    ASSERT_TRUE(SperreAnwendung(b.meet()));
    // A heat lock left behind, and a station that has not backed off yet.
    schreibe(ordner + "/TEMP/W001L002.STF", "Bahnen");
    schreibe(ordner + "/TEMP/Client.004", "");

    // A second station of the meet tries to register after every step.
    ProgramContext andereCtx = b.ctx();
    Meet andere(andereCtx);
    andere.setFolder(b.meetFolder());
    QStringList weg;
    bool eingetreten = false;
    ASSERT_TRUE(loescheMeetordner(ordner, [&](const QString& pfad) {
        weg << QDir(ordner).relativeFilePath(pfad);
        if (!QFileInfo(ordner + "/TEMP").isDir()) return;
        if (MeldeClientAn(andere)) {
            eingetreten = true;
            MeldeClientAb(andere);
        }
    }));
    EXPECT_FALSE(eingetreten) << weg.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(ordner));
    // Data first, then the work files of TEMP, the markers, TEMP with the lock.
    ASSERT_GE(weg.size(), 4);
    EXPECT_EQ(weg.mid(weg.size() - 3), (QStringList{"TEMP/W001L002.STF", "TEMP/Client.004", "."}));
    EXPECT_TRUE(weg.contains("Veranst.Tit") && weg.contains("Export"));
}

TEST(Veranstaltungsverwaltung, CaseTwinsAreFoundByTheirExactName) {
    MeetBuilder b;
    const QString veran = QDir(b.ctx().veranFolder()).absolutePath();
    for (const char* n : {"Kreis", "KREIS"}) schreibe(veran + "/" + n + "/Veranst.Tit", n);
    // "KREIS" sorts first: a case-blind search would always hit it.
    ASSERT_TRUE(loescheVeranstaltungsordner(b.ctx(), QStringLiteral("Kreis")));
    EXPECT_FALSE(QFileInfo::exists(veran + "/Kreis"));
    EXPECT_EQ(lies(veran + "/KREIS/Veranst.Tit"), QByteArray("KREIS"));

    schreibe(veran + "/Kreis/Veranst.Tit", "Kreis");
    ASSERT_TRUE(verschiebeVeranstaltung(b.ctx(), QStringLiteral("Kreis"), QStringLiteral("BEZIRK")));
    EXPECT_EQ(lies(veran + "/BEZIRK/Veranst.Tit"), QByteArray("Kreis"));
    EXPECT_EQ(lies(veran + "/KREIS/Veranst.Tit"), QByteArray("KREIS"));
    schreibe(veran + "/Kreis/Veranst.Tit", "Kreis");
    ASSERT_EQ(kopiereVeranstaltung(b.ctx(), QStringLiteral("Kreis"), QStringLiteral("KOPIE")), KopierErgebnis::Kopiert);
    EXPECT_EQ(lies(veran + "/KOPIE/Veranst.Tit"), QByteArray("Kreis"));

    // A name that matches the twins only in another case picks neither.
    EXPECT_FALSE(loescheVeranstaltungsordner(b.ctx(), QStringLiteral("kreis")));
    EXPECT_FALSE(verschiebeVeranstaltung(b.ctx(), QStringLiteral("kreis"), QStringLiteral("LAND")));
    EXPECT_TRUE(QFileInfo::exists(veran + "/Kreis") && QFileInfo::exists(veran + "/KREIS"));
}

TEST(Veranstaltungsverwaltung, RenamesNeverReplaceWhereTheFileSystemCannotRefuse) {
    QTemporaryDir tmp;
    const QString t = tmp.path();
    for (const bool ohne : {false, true}) {
        ohneRenameNoreplace() = ohne;
        QDir(t).removeRecursively();
        QDir().mkpath(t);
        schreibe(t + "/A/x", "a");
        schreibe(t + "/B/x", "b");
        schreibe(t + "/datei", "1");
        schreibe(t + "/belegt", "2");
        EXPECT_EQ(umbenennenOhneErsetzen(t + "/A", t + "/B"), Umbenennung::ZielDa) << ohne;
        EXPECT_EQ(umbenennenOhneErsetzen(t + "/datei", t + "/belegt"), Umbenennung::ZielDa) << ohne;
        EXPECT_EQ(umbenennenOhneErsetzen(t + "/fehlt", t + "/neu"), Umbenennung::QuelleFehlt) << ohne;
        EXPECT_EQ(lies(t + "/B/x"), QByteArray("b"));
        EXPECT_EQ(lies(t + "/belegt"), QByteArray("2"));
        EXPECT_EQ(umbenennenOhneErsetzen(t + "/A", t + "/C"), Umbenennung::Ok) << ohne;
        EXPECT_EQ(umbenennenOhneErsetzen(t + "/datei", t + "/neu"), Umbenennung::Ok) << ohne;
        EXPECT_EQ(lies(t + "/C/x"), QByteArray("a"));
        EXPECT_EQ(lies(t + "/neu"), QByteArray("1"));
        EXPECT_FALSE(QFileInfo::exists(t + "/A") || QFileInfo::exists(t + "/datei")) << ohne;
        EXPECT_TRUE(benenneUmOhneErsetzen(t + "/C", t + "/D")) << ohne;
        EXPECT_FALSE(benenneUmOhneErsetzen(t + "/D", t + "/b")) << ohne;
    }
    ohneRenameNoreplace() = false;
}

TEST(Veranstaltungsverwaltung, CrashedCopiesAreRemovedUnlessStillRunning) {
    MeetBuilder b;
    const QString veran = QDir(b.ctx().veranFolder()).absolutePath() + "/";
    schreibe(veran + ".kopie-abgebr/Veranst.Tit", "halb");
    schreibe(veran + ".kopie-abgebr.sperre", "");
    schreibe(veran + ".kopie-laeuft/Veranst.Tit", "halb");
    Arbeitsvermerk laeuft;
    ASSERT_TRUE(laeuft.lege(veran + ".kopie-laeuft.sperre"));
    // Cut off before its note existed: a copy makes its note first, so no running
    // copy is without one.
    schreibe(veran + ".kopie-ohne/Veranst.Tit", "?");
    EXPECT_TRUE(raeumeKopierResteAuf(b.ctx()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(veran + ".kopie-abgebr") || QFileInfo::exists(veran + ".kopie-abgebr.sperre"));
    EXPECT_TRUE(QFileInfo::exists(veran + ".kopie-laeuft/Veranst.Tit"));
    EXPECT_FALSE(QFileInfo::exists(veran + ".kopie-ohne"));
    // A finished copy leaves neither folder nor note behind.
    laeuft.entferne();
    QDir(veran + ".kopie-laeuft").removeRecursively();
    ASSERT_EQ(kopiereVeranstaltung(b.ctx(), QStringLiteral("TESTMEET"), QStringLiteral("KOPIE")), KopierErgebnis::Kopiert);
    EXPECT_TRUE(QDir(veran).entryList({".kopie*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(Veranstaltungsverwaltung, PartialDeletionScopes) {
    struct Fall {
        LoeschUmfang umfang;
        bool meldungenWeg, namenWeg, vereineWeg;
    };
    const Fall faelle[] = {{LoeschUmfang::Startnummern, false, false, false},
                           {LoeschUmfang::Meldungen, true, false, false},
                           {LoeschUmfang::Namen, true, true, false},
                           {LoeschUmfang::Vereine, true, true, true}};
    for (const Fall& f : faelle) {
        ScriptedMessages msgs;
        MeetBuilder b;
        const int verein = b.addClub("SV Test");
        const int person = b.addSwimmer(verein, "Muster", "Eva", "2010", 'W');
        int e = 0;
        for (int i = 0; i < 3; ++i) e = b.addEvent({});
        const int m = b.addEntry(e, person, QStringLiteral(" 1:00,00"));
        b.setLane(e, 1, 1, m);
        Meet& meet = b.meet();
        Startnummernsatz nr;
        nr.Nr.set(QStringLiteral("17"));
        meet.startNrDatei().replaceAll({nr, nr});
        schreibe(meet.path(QStringLiteral("ABSCHNIT.END")), "x");
        schreibe(meet.path(QStringLiteral("Siegerehrung.dat")), QByteArray(910, 'x'));
        schreibe(meet.path(QStringLiteral("MeldungN.003")), QByteArray(1493, 'x'));
        schreibe(meet.path(QStringLiteral("NeueRekorde.dat")), "DR; 25; 0; 0; 100F; W; 0:59,12; ; 3\r\n");
        schreibe(meet.path(QStringLiteral("KARI.001")), "x");
        meet.kariDatei().replaceAll({Kampfrichtersatz{}, Kampfrichtersatz{}});
        PrepareExtraNameFiles(meet);
        // The swimmer's own extra data (nationality, coach, licences) and a fee reference.
        Namen2Satz zusatz = meet.namen2Datei().read(person);
        zusatz.Nationen.set(QStringLiteral("AUT;;;"));
        zusatz.TrainerNr = 3;
        zusatz.WkPassDBS.set(QStringLiteral("D-77"));
        zusatz.Anonym = true;
        zusatz.Verwendungszweck.set(QStringLiteral("Meldegeld SV Test"));
        meet.namen2Datei().write(person, zusatz);

        loescheTeildaten(Schreibrecht::fuerTests(), b.ctx(), meet.folder(), f.umfang, false);
        const auto startnummern = meet.startNrDatei().readAll();
        ASSERT_EQ(startnummern.size(), 1u);
        EXPECT_EQ(startnummern[0].Nr.text(), QStringLiteral("0"));
        const QString meldung = meet.diskPath(QStringLiteral("Meldung.003"));
        if (f.meldungenWeg) {
            EXPECT_EQ(QFileInfo(meldung).size(), 1493);
            EXPECT_EQ(QFileInfo(meet.diskPath(QStringLiteral("Staffel.003"))).size(), 283);
            for (const char* n : {"Meldlist.003", "Meldeerg.003", "Protokol.003"})
                EXPECT_EQ(QFileInfo(meet.diskPath(QString::fromLatin1(n))).size(), 2) << n;
            EXPECT_EQ(QFileInfo(meet.diskPath(QStringLiteral("Meldtext.003"))).size(), 455);
            EXPECT_FALSE(QFileInfo::exists(meet.diskPath(QStringLiteral("ABSCHNIT.END"))));
            EXPECT_FALSE(QFileInfo::exists(meet.diskPath(QStringLiteral("Siegerehrung.dat"))));
            EXPECT_FALSE(QFileInfo::exists(meet.diskPath(QStringLiteral("MeldungN.003"))));
            EXPECT_FALSE(QFileInfo::exists(meet.diskPath(QStringLiteral("NeueRekorde.dat"))));
            const auto namen2 = meet.file<Namen2Satz>(dateien::Namen2Dat).readAll();
            ASSERT_GE(namen2.size(), 5001u);
            EXPECT_EQ(recordBytes(namen2[5000]), recordBytes(namen2[0]));
            // A swimmer who stays keeps her own data; what belonged to her entries goes.
            const Namen2Satz& z = namen2[size_t(person)];
            EXPECT_EQ(z.Nationen.text(), f.namenWeg ? namen2[0].Nationen.text() : QStringLiteral("AUT;;;"));
            EXPECT_EQ(int(z.TrainerNr), f.namenWeg ? int(namen2[0].TrainerNr) : 3);
            EXPECT_EQ(z.WkPassDBS.text(), f.namenWeg ? namen2[0].WkPassDBS.text() : QStringLiteral("D-77"));
            EXPECT_EQ(bool(z.Anonym), !f.namenWeg);
            EXPECT_EQ(z.Verwendungszweck.text(), namen2[0].Verwendungszweck.text());
        } else {
            EXPECT_GT(QFileInfo(meldung).size(), 1493);
            EXPECT_TRUE(QFileInfo::exists(meet.diskPath(QStringLiteral("ABSCHNIT.END"))));
            EXPECT_TRUE(QFileInfo::exists(meet.diskPath(QStringLiteral("NeueRekorde.dat"))));
        }
        EXPECT_EQ(meet.namenDatei().count() == 1, f.namenWeg);
        EXPECT_EQ(meet.vereineDatei().count() == 1, f.vereineWeg);
        EXPECT_EQ(QFileInfo::exists(meet.diskPath(QStringLiteral("KARI.001"))), !f.vereineWeg);
        EXPECT_EQ(meet.kariDatei().count() == 1, f.vereineWeg);
        EXPECT_TRUE(QFileInfo::exists(meet.diskPath(QStringLiteral("WkTitel.Dat"))));
    }
}

// The extra data of a person (coach, nationalities, IDs) go with the person: deleting
// only the entries keeps every person's record; where the persons go, and in records no
// person holds, the template stands.
TEST(Veranstaltungsverwaltung, PartialDeletionKeepsTheExtraDataOfThePersonsItKeeps) {
    for (const LoeschUmfang umfang : {LoeschUmfang::Meldungen, LoeschUmfang::Namen}) {
        SCOPED_TRACE(int(umfang));
        ScriptedMessages msgs;
        MeetBuilder b;
        const int verein = b.addClub("SV Test");
        const int person = b.addSwimmer(verein, "Muster", "Eva", "2010", 'W');
        const int e = b.addEvent({});
        b.addEntry(e, person, QStringLiteral(" 1:00,00"));
        Meet& meet = b.meet();
        PrepareExtraNameFiles(meet);
        const auto namen2 = meet.namen2Datei();
        Namen2Satz z = namen2.read(person);
        z.TrainerNr = 1;
        z.Anonym = true;
        z.Nationen.set(QStringLiteral("GER;AUT;;"));
        z.WkPassDBS.set(QStringLiteral("DBS-4711"));
        namen2.write(person, z);
        // Left behind by a person deleted earlier: no person holds it.
        Namen2Satz alt = z;
        alt.WkPassDBS.set(QStringLiteral("alt"));
        namen2.write(person + 1, alt);
        const Namen2Satz vorlage = namen2.read(0);

        loescheTeildaten(Schreibrecht::fuerTests(), b.ctx(), meet.folder(), umfang, false);
        const auto nachher = namen2.readAll();
        ASSERT_GE(nachher.size(), 5001u);
        const bool behalten = umfang == LoeschUmfang::Meldungen;
        // Where the persons go the file starts anew.
        const Namen2Satz leer = behalten ? vorlage : mitNationenplaetzen(namen2Vorlage());
        EXPECT_EQ(meet.namenDatei().count() > person, behalten);
        EXPECT_EQ(recordBytes(nachher[size_t(person)]), recordBytes(behalten ? z : leer));
        EXPECT_EQ(recordBytes(nachher[size_t(person) + 1]), recordBytes(leer));
        EXPECT_EQ(recordBytes(nachher[5000]), recordBytes(leer));
    }
}

// Section dates changed on one station while others change their events of another
// section, as stations do (named fields under the record lock): each event keeps what
// its station wrote last.
TEST(Veranstaltungsverwaltung, DateChangeKeepsEventsOtherStationsChange) {
    ScriptedMessages msgs;
    MeetBuilder b;
    EventSpec s;
    s.datum = QStringLiteral("10.06.2023");
    b.addEvent(s);
    s.abschnitt = 2;
    s.datum = QStringLiteral("11.06.2023");
    std::vector<int> andere;
    for (int i = 0; i < 3; ++i) andere.push_back(b.addEvent(s));
    Meet& m = b.meet();
    constexpr int kJe = 100;
    const auto codes = inKindprozessen(4, [&](int station) {
        const auto datei = m.wkTitelDatei();
        for (int j = 0; j < kJe; ++j) {
            if (station == 0) {
                // The dialog loads the dates it shows, then writes.
                DatumAenderung wechsel;
                wechsel.lade(datei.readAll());
                wechsel.zuweisen(1, 8 + j % 2, 6, 2023, false);
                wechsel.zuweisen(2, 11, 6, 2023, false);
                schreibeDatumAenderung(Schreibrecht::fuerTests(), m, wechsel, false, [] { return false; });
                continue;
            }
            const int e = andere[size_t(station - 1)];
            aendereSatz(datei, e, [&](Satzaenderung<WkTitelSatz>& wk) {
                wk.feld(&WkTitelSatz::Name).set(QStringLiteral("S%1-%2").arg(station).arg(j));
            });
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    for (int station = 1; station <= 3; ++station)
        EXPECT_EQ(m.wkTitelDatei().read(andere[size_t(station - 1)]).Name.text(), QStringLiteral("S%1-%2").arg(station).arg(kJe - 1));
    EXPECT_EQ(m.abschnittDatei().read(1).Datum.text(), QStringLiteral("09.06.2023"));
}

TEST(Veranstaltungsverwaltung, DatesAndYearsMoveToTheNextYear) {
    ScriptedMessages msgs;
    MeetBuilder b;
    EventSpec s;
    s.datum = QStringLiteral("10.06.2023");
    s.aeltester = QStringLiteral("2010");
    s.juengster = QStringLiteral("u.j.");
    const int e1 = b.addEvent(s);
    s.abschnitt = 2;
    s.datum = QStringLiteral("11.06.2023");
    s.aeltester = QStringLiteral("....");
    s.juengster = QStringLiteral("2012");
    const int e2 = b.addEvent(s);
    Meet& m = b.meet();
    b.changeEvent(e1, [](WkTitelSatz& w) {
        w.wertung(1).KonservenNr = int16_t(0);
        w.wertung(1).ENMBegrenzung = true;
        w.wertung(1).ENMAlt.set(QStringLiteral("2008"));
        w.wertung(1).ENMJung.set(QStringLiteral("u.j."));
        w.wertung(2).KonservenNr = int16_t(0);
        w.wertung(2).ENMAlt.set(QStringLiteral("2000"));  // no own range: stays
    });
    StartLimitSatz l = standardStartLimit();
    StartLimitSatz l1 = l;
    l1.AeltesterJg.set(QStringLiteral("2005"));
    m.file<StartLimitSatz>(kStartLimitsDat).replaceAll({l, l1});

    DatumAenderung d;
    d.lade(m.wkTitelDatei().readAll());
    ASSERT_EQ(d.benutzteZeilen().size(), 2u);
    EXPECT_FALSE(d.vollstaendig());
    d.zuweisen(1, 8, 6, 2024, false);
    EXPECT_EQ(d.DeltaJahr, 1);
    EXPECT_TRUE(d.jahrFest());
    EXPECT_EQ(d.vorgeschlagenesJahr(2), 2024);
    d.zuweisen(2, 9, 6, d.vorgeschlagenesJahr(2), false);
    ASSERT_TRUE(d.vollstaendig());
    schreibeDatumAenderung(Schreibrecht::fuerTests(), m, d, true, [] { return false; });

    const WkTitelSatz w1 = m.wkTitelDatei().read(e1);
    const WkTitelSatz w2 = m.wkTitelDatei().read(e2);
    EXPECT_EQ(w1.Datum.text(), QStringLiteral("08.06.2024"));
    EXPECT_EQ(w2.Datum.text(), QStringLiteral("09.06.2024"));
    EXPECT_EQ(w1.AeltesterJg.text(), QStringLiteral("2011"));
    EXPECT_EQ(w1.JuengsterJg.text(), QStringLiteral("u.j."));
    EXPECT_EQ(w2.AeltesterJg.text(), QStringLiteral("...."));
    EXPECT_EQ(w2.JuengsterJg.text(), QStringLiteral("2013"));
    EXPECT_EQ(w1.wertung(1).ENMAlt.text(), QStringLiteral("2009"));
    EXPECT_EQ(w1.wertung(2).ENMAlt.text(), QStringLiteral("2000"));
    EXPECT_EQ(m.abschnittDatei().read(1).Datum.text(), QStringLiteral("08.06.2024"));
    const auto ak = m.file<AK_Dateisatz>(QStringLiteral("Meldlist.AK")).readAll();
    EXPECT_EQ(ak.size(), 4u);  // one record more than WkTitel.Dat
    EXPECT_EQ(int(ak[3].SatzNr), 3);
    EXPECT_EQ(ak[1].Daten[0].alt.text(), QStringLiteral("    "));
    EXPECT_EQ(m.file<StartLimitSatz>(kStartLimitsDat).read(1).AeltesterJg.text(), QStringLiteral("2006"));
    EXPECT_EQ(m.file<StartLimitSatz>(kStartLimitsDat).read(0).AeltesterJg.text(), QStringLiteral("u.ä."));

    d.rueckgaengig();
    EXPECT_EQ(d.DeltaJahr, 0);
    EXPECT_FALSE(d.vollstaendig());
    d.zuweisen(1, 1, 7, 2023, true);
    EXPECT_FALSE(d.vollstaendig());  // another old date
    EXPECT_EQ(SetzeNeuerJahrgang(QStringLiteral("u.ä."), 5), QStringLiteral("u.ä."));
    EXPECT_EQ(SetzeNeuerJahrgang(QStringLiteral("19x0"), 5), QStringLiteral("19x0"));
}

TEST(Veranstaltungsverwaltung, TemplateImportAsksAndKeepsTheOldFileOnCancel) {
    MeetBuilder quelle(QStringLiteral("QUELLE"));
    MeetBuilder ziel(QStringLiteral("ZIEL"));
    const QString von = quelle.meetFolder();
    const QString nach = ziel.meetFolder();
    schreibe(nach + QStringLiteral("Fontpool.dat"), "alt");
    schreibe(nach + QStringLiteral("Urkundenformate.dat"), "bisher");
    {
        ScriptedMessages msgs;
        msgs.answer(mrJa);  // delete Fontpool.dat
        holeFormatdatei(von, nach, true);
        ASSERT_GE(msgs.shown.size(), 3u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Urkunden-Formatvorlagen\nder Versionen 4")));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("keine Urkunden-Formatvorlagen gefunden")));
        EXPECT_FALSE(QFileInfo::exists(nach + QStringLiteral("Fontpool.dat")));
    }
    schreibe(von + QStringLiteral("URKUNDENFORMATE.DAT"), "neu");
    {
        ScriptedMessages msgs;
        msgs.answer(mrNein);
        holeFormatdatei(von, nach, true);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurde abgebrochen !")));
        EXPECT_EQ(lies(nach + QStringLiteral("Urkundenformate.dat")), QByteArray("bisher"));
    }
    {
        ScriptedMessages msgs;
        holeFormatdatei(von, nach, true);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Urkunden-Formatvorlagen wurden importiert.")));
        EXPECT_EQ(lies(nach + QStringLiteral("Urkundenformate.dat")), QByteArray("neu"));
        holeFormatdatei(von, nach, false);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("keine Medaillen-Formatvorlagen gefunden")));
    }
}

TEST(Veranstaltungsverwaltung, MailAddressesAreCollectedOnceAndSavedWhereAccepted) {
    MeetBuilder a(QStringLiteral("A"));
    MeetBuilder b(QStringLiteral("B"));
    auto verein = [](MeetBuilder& m, const char* name, const char* lang, const char* mail) {
        const int v = m.addClub(name);
        Vereinssatz s = m.meet().vereineDatei().read(v);
        s.Langname.set(QString::fromUtf8(lang));
        s.eMail.set(QString::fromUtf8(mail));
        m.meet().vereineDatei().write(v, s);
    };
    verein(a, "SVN", "SV Nord", "info@nord.de");
    verein(a, "SVO", "SV Ost", "kein Eintrag");
    verein(a, "SVS", "SV Süd", "a@sued.de;b@sued.de");
    verein(b, "SVN", "sv nord", "INFO@nord.de");
    verein(b, "SVW", "SV Nord", "west@nord.de");
    const QStringList z = sammleMailZeilen({a.meetFolder(), b.meetFolder()});
    EXPECT_EQ(z, (QStringList{QStringLiteral("SV Nord <info@nord.de>"), QStringLiteral("SV Nord <west@nord.de>"),
                              QStringLiteral("SV Süd <a@sued.de;b@sued.de>")}));

    ScriptedMessages msgs;
    QTemporaryDir anderswo;
    QStringList vorschlaege;
    int runde = 0;
    msgs.answer(mrNein);  // not outside the standard folder
    const bool ok = SammleMailAdressen(a.ctx(), {a.meetFolder(), b.meetFolder()}, [&](const QString& v) {
        vorschlaege << v;
        return ++runde == 1 ? anderswo.filePath(QStringLiteral("x.txt")) : v + QStringLiteral("/adressen.txt");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(runde, 2);
    EXPECT_FALSE(QFileInfo::exists(anderswo.filePath(QStringLiteral("x.txt"))));
    const QByteArray inhalt = lies(vorschlaege.last() + QStringLiteral("/adressen.txt"));
    EXPECT_TRUE(inhalt.startsWith("SV Nord <info@nord.de>\r\n"));
    EXPECT_TRUE(inhalt.contains("SV S\xFC" "d <a@sued.de;b@sued.de>\r\n"));

    MeetBuilder leer(QStringLiteral("LEER"));
    EXPECT_TRUE(SammleMailAdressen(leer.ctx(), {leer.meetFolder()}, [](const QString& v) {
        return v + QStringLiteral("/leer.txt");
    }));
    EXPECT_EQ(QFileInfo(joinPath(leer.ctx().programFolder, QStringLiteral("eMail-Adressen/leer.txt"))).size(), 0);
    EXPECT_FALSE(SammleMailAdressen(leer.ctx(), {leer.meetFolder()}, [](const QString&) { return QString(); }));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurde abgebrochen !")));
}

TEST(Veranstaltungsverwaltung, MessageSettingsKeepAProgramNotFoundNow) {
    ScriptedMessages msgs;
    QTemporaryDir programm;
    const QString p = programm.path();
    const QString skript = p + QStringLiteral("/bote");
    schreibe(skript, "#!/bin/sh\n");
    QFile::setPermissions(skript, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    schreibe(p + QStringLiteral("/text.txt"), "x");
    ASSERT_TRUE(schreibeNachrichteneinstellungen(p, {skript, QStringLiteral("  -x  ")}));
    EXPECT_EQ(lies(newsDatei(p)), (QFile::encodeName(skript) + "\r\n-x\r\n"));
    EXPECT_TRUE(istProgramm(skript));
    EXPECT_FALSE(istProgramm(p + QStringLiteral("/text.txt")));
    EXPECT_FALSE(istProgramm(p));

    {
        TNachrichtenversand d(p);
        d.show();
        EXPECT_EQ(d.Dateiverweis->text(), skript);
        EXPECT_TRUE(d.CancelBtn->isEnabled());
        EXPECT_TRUE(d.DateiAnzeige->text().contains(QStringLiteral(" / ")));
        d.uebernimmDatei(p + QStringLiteral("/text.txt"));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Sie können nur Programme (*.exe) auswählen !")));
        EXPECT_EQ(d.Dateiverweis->text(), skript);
    }
    // The program is not there now (a drive not connected): what is stored stays, and
    // OK with no change writes it as it was.
    QFile::remove(skript);
    const QByteArray vorher = lies(newsDatei(p));
    TNachrichtenversand d(p);
    d.show();
    EXPECT_EQ(d.Dateiverweis->text(), skript);
    EXPECT_EQ(d.Parameter->text(), QStringLiteral("-x"));
    EXPECT_TRUE(d.CancelBtn->isEnabled());
    EXPECT_TRUE(d.SchalterLoeschen->isEnabled());
    d.SchalterOKClick();
    EXPECT_EQ(lies(newsDatei(p)), vorher);
}

TEST(Veranstaltungsverwaltung, MessageSettingsNeverRewriteAFileTheyCouldNotRead) {
    ScriptedMessages msgs;
    QTemporaryDir programm;
    const QString p = programm.path();
    // News.dat is there but cannot be read (here: a link to a folder stands in its place).
    ASSERT_TRUE(QDir().mkdir(p + QStringLiteral("/ordner")));
    ASSERT_TRUE(QFile::link(p + QStringLiteral("/ordner"), p + QStringLiteral("/News.dat")));
    {
        TNachrichtenversand d(p);
        d.show();
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_FALSE(d.OKBtn->isEnabled());
        EXPECT_TRUE(d.CancelBtn->isEnabled());
        d.SchalterOKClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(QFileInfo(p + QStringLiteral("/News.dat")).isSymLink());

    // A missing one is made by OK.
    ASSERT_TRUE(QFile::remove(p + QStringLiteral("/News.dat")));
    TNachrichtenversand d(p);
    d.show();
    EXPECT_TRUE(d.OKBtn->isEnabled());
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lies(newsDatei(p)), QByteArray("\r\n\r\n"));
}
