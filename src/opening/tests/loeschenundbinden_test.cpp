// "Meldungen, Startnummern und Schwimmer löschen" beside another station that binds the
// meet (which makes the files a meet may lack) and saves a club and a heat: killed at
// each of its changes, or held at each of its steps while the other station binds. No
// save reported as success is lost, no write fails, and the next opening names no damage:
// the deletion's own result is no lost file.
#include "oeffnenausderliste.h"

#include "meet/veranstaltungsverwaltung.h"
#include "people/vereindaten.h"
#include "people/vereinspeichern.h"
#include "times/laufuebersicht.h"
#include "aenderungsschritte.h"
#include "dateianlage.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "scriptedmessages.h"
#include "satzvergabe.h"
#include "sperren.h"
#include "vorgabedateien.h"
#include "vorgangsnotiz.h"
#include "warten.h"
#include "zeiten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>
#include <iostream>

#include <unistd.h>

namespace wellar {
namespace loeschenundbinden {

// "Ja" to every question (the temporary files of a killed station included).
struct JaZuAllem : test::ScriptedMessages {
    int zeige(const Meldung& m) override {
        shown.push_back(m);
        for (int k : m.kinds)
            if (k == skJa) return mrJa;
        return m.vorgabe;
    }
};

const QString kSchadensmeldung = QStringLiteral("Die Datenprüfung hat beschädigte Dateien gefunden");
const QString kZeit = QStringLiteral(" 0:30,55");

// A meet opened before: a club with two swimmers in a heat of one event, a relay team;
// Anna's handicap slot 0 set, which every binding clears.
struct Loeschmeet {
    test::MeetBuilder b{"LOESCHEN"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    int club = 0, anna = 0, berta = 0, e1 = 0;
    test::Stand anfang;

    Loeschmeet() {
        club = b.addClub("SV Nord", "NORD");
        anna = b.addSwimmer(club, "Nord", "Anna", "2010", 'W');
        berta = b.addSwimmer(club, "Nord", "Berta", "2011", 'W');
        e1 = b.addEvent({});
        const int a = b.addEntry(e1, anna, " 0:31,00");
        const int c = b.addEntry(e1, berta, " 0:32,00");
        b.setLane(e1, 1, 3, a);
        b.setLane(e1, 1, 4, c);
        meet.OeffneVeranstaltungsdateien();
        Namensatz n = meet.namenDatei().read(anna);
        n.Handicap[0] = 3;
        meet.namenDatei().write(anna, n);
        anfang = test::standVon(ordner);
    }
    void zurueck() {
        test::setzeStand(ordner, anfang);
        meet.setFolder(ordner);
    }
    // The deletion as the meet list runs it, under the meet lock.
    void loesche() {
        ASSERT_TRUE(SperreAnwendung(meet));
        meet::loescheTeildaten(*schreibrechtDerMeetsperre(meet), meet.ctx(), meet.folder(), meet::LoeschUmfang::Namen, false);
        GibSperreFrei(meet);
    }
    // The opening after a choice, with the checks the main program installs.
    bool oeffne() { return test::oeffneAusDerListe(meet, ordner); }
    // A new club through the club dialog's save.
    bool speichereVerein(const QString& name) {
        VereinEingabe e;
        e.verband = QStringLiteral("DSV - Hessen [07]");
        e.archiv = QStringLiteral("NORD");
        e.archivListe = archivDateien(meet.ctx());
        e.bezeichnung = name;
        e.langname = name;
        e.land = kLandVorgabe;
        meet.puffer().verein = meet.vereineDatei().read(0);
        return SpeichereVerein(meet, e, meet.puffer().verein).gespeichert;
    }
    // A final time typed into Anna's lane of heat 1 in the heat overview and saved.
    bool speichereLauf() {
        Laufuebersicht lu(meet, false);
        lu.ladeWettkampf(e1);
        if (!lu.ladeLauf(1) || int(lu.angaben().at(2).Name) != anna) return false;
        std::array<QString, 30> zz;
        zz.fill(kLeereZeit);
        QString fokus;
        if (lu.zuweisen(2, kZeit, zz, QStringLiteral("0"), fokus) != Zuweisung::Gespeichert) return false;
        lu.speichern();
        return true;
    }
    int vereineNamens(const QString& name) {
        int n = 0;
        for (const Vereinssatz& v : meet.vereineDatei().readAll()) n += v.Bezeichnung.trimmed() == name;
        return n;
    }
    bool annaMitZeit() {
        for (const Meldesatz& e : meet.eventFile<Meldesatz>(wkdateien::Meldung, e1).readAll())
            if (int(e.Name) == anna && e.Endzeit.text() == kZeit) return true;
        return false;
    }
    QStringList arbeitsreste() const {
        QStringList r;
        for (const QString& n : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
            if (n.contains(u'~') || istAnlagedatei(n)) r << n;
        return r;
    }
};

// The deletion killed before each of its changes; then another station binds the meet and
// saves a new club and, where the heat is still there, a time; then the meet is opened.
TEST(LoeschenUndBinden, KilledAtEveryChangeAnotherStationsBindingAndSavesAreKeptAndTheOpeningNamesNoDamage) {
    JaZuAllem msgs;
    Loeschmeet l;
    l.zurueck();
    const int aenderungen = test::aenderungenVon([&] { l.loesche(); });
    // Run through, with no station between: the next opening names nothing.
    msgs.shown.clear();
    ASSERT_TRUE(l.oeffne());
    EXPECT_FALSE(msgs.anyContains(kSchadensmeldung)) << "the deletion's own result named as damage";
    EXPECT_EQ(l.meet.schadenDatei().read(0).trimmed(), QStringLiteral("ohne"));
    ASSERT_GT(aenderungen, 5);
    int neu = 0, alt = 0;
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        l.zurueck();
        ASSERT_EQ(test::killeVorAenderung(k, [&] { l.loesche(); }), 0) << "the station was not killed";
        const int station = test::inKindprozessen(1, [&] {
            l.meet.OeffneVeranstaltungsdateien();
            return 16 | (l.speichereVerein(QStringLiteral("SV Neu")) ? 1 : 0) | (l.speichereLauf() ? 2 : 0);
        }).front();
        ASSERT_EQ(station & ~3, 16) << "a write of the other station failed: " << station;
        EXPECT_TRUE(station & 1) << "the club was not saved";
        msgs.shown.clear();
        ASSERT_TRUE(l.oeffne());
        EXPECT_FALSE(msgs.anyContains(kSchadensmeldung));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("weder im alten noch im neuen Stand")));
        EXPECT_EQ(l.vereineNamens(QStringLiteral("SV Neu")), 1) << "the club saved was lost";
        const bool geloescht = l.meet.namenDatei().count() < 3;
        geloescht ? ++neu : ++alt;
        // The heat exists only before the deletion; a time saved into it stays.
        EXPECT_EQ(bool(station & 2), !geloescht);
        if (station & 2) {
            EXPECT_TRUE(l.annaMitZeit()) << "the time saved was lost";
        }
        EXPECT_EQ(l.arbeitsreste(), QStringList());
        // Later writes go through.
        EXPECT_TRUE(l.speichereVerein(QStringLiteral("SV Danach")));
    }
    std::cout << aenderungen << " Änderungen; alt " << alt << ", neu " << neu << std::endl;
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 2);
}

// While the deletion is held before each of its steps, another station binds the meet:
// no file error ("Datei nicht gefunden"), no file made beside the deletion, which ends
// whole; the next opening names no damage.
TEST(LoeschenUndBinden, BindingWhileTheDeletionRunsMeetsNoMissingFile) {
    JaZuAllem msgs;
    Loeschmeet l;
    l.zurueck();
    const int schritte = test::schritteVon([&] { l.loesche(); });
    ASSERT_GT(schritte, 5);
    int gewartet = 0, gestoppt = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        l.zurueck();
        const test::Begegnung b = test::begegneBeiSchritt(
            k, [&] { l.loesche(); },
            [&] {
                l.meet.OeffneVeranstaltungsdateien();
                return 0;
            },
            {l.meet.namenDatei(), l.meet.schadenDatei(), l.meet.kariDatei()});
        EXPECT_EQ(b.andere, 0) << "the binding met a file error";
        gewartet += b.gewartet;
        // Before its note the deletion finds Anna's record changed by the binding and
        // stops unchanged, as against any other station's write.
        EXPECT_TRUE(b.vorgang == 1 || (b.vorgang == 2 && k == 1)) << b.vorgang;
        gestoppt += b.vorgang == 2;
        msgs.shown.clear();
        ASSERT_TRUE(l.oeffne());
        EXPECT_FALSE(msgs.anyContains(kSchadensmeldung));
        EXPECT_EQ(l.meet.namenDatei().count() < 3, b.vorgang == 1);
        EXPECT_EQ(l.meet.schadenDatei().count(), qint64(neueHandicapKlassen().size()));
        EXPECT_EQ(l.arbeitsreste(), QStringList());
    }
    std::cout << schritte << " Schritte, gewartet " << gewartet << ", gestoppt " << gestoppt << std::endl;
    EXPECT_GT(gewartet, 2);
}

// A binding that read the persons just before the deletion wrote its note, and whose change
// of Anna's handicap slot then waits for the lock (held by a third station until the note
// is there) and for the deletion: the person it read is gone, nothing is left to clear,
// and the binding ends without a file error.
TEST(LoeschenUndBinden, ABindingThatReadThePersonsBeforeTheDeletionEndsWithoutAFileError) {
    JaZuAllem msgs;
    Loeschmeet l;
    l.zurueck();
    const auto namen = l.meet.namenDatei();
    const QString notiz = l.meet.path(vorgangsnotiz::kName);
    int gehalten[2];
    ASSERT_EQ(pipe(gehalten), 0);
    const pid_t halter = test::kindprozess();
    if (halter == 0) {
        const Satzsperre sperre(namen);
        char c = 0;
        (void)!write(gehalten[1], &c, 1);
        _exit(test::wartetBis([&] { return QFileInfo::exists(notiz); }) ? 0 : 3);
    }
    close(gehalten[1]);
    char c = 0;
    ASSERT_EQ(read(gehalten[0], &c, 1), 1);
    close(gehalten[0]);
    const pid_t binder = test::kindprozess();
    if (binder == 0) {
        int code = 99;
        try {
            l.meet.OeffneVeranstaltungsdateien();
            code = 0;
        } catch (...) {
        }
        _exit(code);
    }
    ASSERT_TRUE(test::wartetBis([&] { return stationWartetAufSatzsperre(namen); }));
    l.loesche();
    EXPECT_EQ(test::warteAufStation(halter), 0);
    EXPECT_EQ(test::warteAufStation(binder), 0) << "the binding met a file error";
    msgs.shown.clear();
    ASSERT_TRUE(l.oeffne());
    EXPECT_FALSE(msgs.anyContains(kSchadensmeldung));
    EXPECT_LT(l.meet.namenDatei().count(), 3);
}

} // namespace loeschenundbinden
} // namespace wellar
