#include "aktivenarchiv.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "vereindaten.h"
#include "vereinspeichern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

VereinEingabe neuerVerein(const ProgramContext& ctx) {
    VereinEingabe e;
    e.verband = "DSV - Hessen [07]";
    e.kennzifferAktiv = true;
    e.kennziffer = "1234";
    e.archiv = "NORD";
    e.archivListe = archivDateien(ctx);
    e.bezeichnung = "  SV Neu  ";
    e.langname = " Schwimmverein Neu ";
    e.vereinsort = "Kassel";
    e.punkteG = "12";
    e.land = kLandVorgabe;
    e.telefon = "+49 561 1";
    e.eMail = " info@sv-neu.de ";
    e.bemerkungen = {"eins", QString(90, 'x')};
    e.prozentsatz = "50,00";
    e.pauschale = "-0,50";
    return e;
}

} // namespace

TEST(VereinSpeichern, ChecksInOrderAndWhatIsWritten) {
    struct Fall {
        const char* name;
        std::function<void(VereinEingabe&)> aendern;
        std::vector<int> antworten;
        const char* meldung;      // first message shown (empty: none)
        bool gespeichert;
        VereinFeld feld;
    };
    const Fall faelle[] = {
        {"valid", [](VereinEingabe&) {}, {}, "", true, VereinFeld::Keins},
        {"no association", [](VereinEingabe& e) { e.verband.clear(); }, {}, "Der Verband ist ungültig !", false, VereinFeld::Verband},
        {"ID 0000", [](VereinEingabe& e) { e.kennziffer = "0000"; }, {}, "Die Kennziffer ist ungültig !", false, VereinFeld::Kennziffer},
        {"ID 9999", [](VereinEingabe& e) { e.kennziffer = "9999"; }, {}, "Die Kennziffer ist ungültig !", false, VereinFeld::Kennziffer},
        {"selection team 9999", [](VereinEingabe& e) { e.kennzifferAktiv = false; e.kennziffer = "9999"; }, {}, "", true, VereinFeld::Keins},
        {"hyphen", [](VereinEingabe& e) { e.archiv = "a-b"; }, {}, "Der Archivname ist ungültig", false, VereinFeld::Archiv},
        {"empty archive", [](VereinEingabe& e) { e.archiv = "  "; }, {}, "Der Archivname ist ungültig", false, VereinFeld::Archiv},
        {"KARIS", [](VereinEingabe& e) { e.archiv = "karis"; }, {}, "Der Archivname ist ungültig", false, VereinFeld::Archiv},
        {"club archive file", [](VereinEingabe& e) { e.archiv = "Vereinsnamen.ARC"; }, {}, "Der Archivname ist ungültig", false, VereinFeld::Archiv},
        {"new archive refused", [](VereinEingabe& e) { e.archiv = " abc1 "; }, {mrNein}, "Soll das Archiv \"ABC1\" angelegt werden ?", false, VereinFeld::Archiv},
        {"default name", [](VereinEingabe& e) { e.bezeichnung = " Vereinsname "; }, {}, "Der Vereinsname ist ungültig !", false, VereinFeld::Bezeichnung},
        {"empty long name", [](VereinEingabe& e) { e.langname = "   "; }, {}, "Der Langname ist ungültig !", false, VereinFeld::Langname},
        {"duplicate Abbruch", [](VereinEingabe& e) { e.bezeichnung = "SV Nord"; }, {mrAbbruch}, "Die gewünschte Bezeichnung ist bereits vorhanden!", false, VereinFeld::Bezeichnung},
    };
    for (const Fall& f : faelle) {
        MeetBuilder b;
        const int nord = b.addClub("SV Nord", "NORD");
        Meet& m = b.meet();
        m.puffer().verein = m.vereineDatei().read(0);
        const int vorher = int(m.vereineDatei().count());
        VereinEingabe e = neuerVerein(b.ctx());
        f.aendern(e);
        ScriptedMessages msgs;
        for (int a : f.antworten) msgs.answer(a);
        const VereinSpeicherErgebnis r = SpeichereVerein(m, e, m.puffer().verein);
        EXPECT_EQ(r.gespeichert, f.gespeichert) << f.name;
        EXPECT_EQ(r.feld, f.feld) << f.name;
        if (*f.meldung) {
            ASSERT_FALSE(msgs.shown.empty()) << f.name;
            EXPECT_TRUE(msgs.shown.front().text.startsWith(QString::fromUtf8(f.meldung))) << f.name;
        } else {
            EXPECT_TRUE(msgs.shown.empty()) << f.name;
        }
        if (!f.gespeichert) {
            EXPECT_EQ(m.vereineDatei().count(), vorher) << f.name;
            continue;
        }
        ASSERT_EQ(r.satzNr, vorher) << f.name;
        const Vereinssatz v = m.vereineDatei().read(r.satzNr);
        EXPECT_EQ(v.SatzNr, r.satzNr);
        EXPECT_EQ(v.Bezeichnung.text(), "SV Neu");
        EXPECT_EQ(v.Langname.text(), "Schwimmverein Neu");
        EXPECT_EQ(v.Archiv.text(), "NORD");
        EXPECT_EQ(v.Verband.text(), "DSV - Hessen [07]");
        EXPECT_EQ(v.eMail.text(), "info@sv-neu.de");
        EXPECT_EQ(v.Bemerkung[1].text(), QString(80, 'x'));
        EXPECT_EQ(v.Bemerkung[4].text(), "");
        EXPECT_DOUBLE_EQ(v.PunkteG, 12.0);
        EXPECT_DOUBLE_EQ(v.Meldegeld_Prozent, 50.0);
        EXPECT_DOUBLE_EQ(v.Pauschale, -0.5);
        // The shared record holds the caller's club again (record 0 here).
        EXPECT_EQ(m.puffer().verein.SatzNr, 0);
        // The placeholders belong to the saved club.
        const auto namen = m.namenDatei().readAll();
        ASSERT_FALSE(namen.empty());
        EXPECT_EQ(namen.back().Verein, r.satzNr);
        EXPECT_EQ(namen.back().Geschlecht, '.');
        EXPECT_EQ(m.kariDatei().readAll().back().Verein, r.satzNr);
        (void)nord;
    }
}

TEST(VereinSpeichern, NewArchiveFreeRecordsAndDuplicates) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addClub("SV Nord", "NORD");
    const int versteckt = b.addClub("Alt", "........X");
    const int frei = b.addClub("Weg");  // "........"
    b.addClub("SV Nord", "NORD2");
    Meet& m = b.meet();
    VereinEingabe e = neuerVerein(b.ctx());
    e.archiv = " abc1 ";
    e.bezeichnung = "SV Nord";
    msgs.answer(mrJa);  // create the archive
    msgs.answer(mrJa);  // first duplicate
    msgs.answer(mrJa);  // second duplicate
    const VereinSpeicherErgebnis r = SpeichereVerein(m, e, m.puffer().verein);
    ASSERT_TRUE(r.gespeichert);
    EXPECT_EQ(msgs.shown.size(), 3u);
    EXPECT_TRUE(r.archivAngelegt);
    EXPECT_EQ(r.archivName, "ABC1");
    const QFileInfo datei(b.dataFolder() + "ARCHIV/ABC1");
    ASSERT_TRUE(datei.exists());
    EXPECT_EQ(datei.size(), 71);
    EXPECT_EQ(Aktivenarchiv(b.ctx(), "ABC1").lies(0).SatzNr, 0);
    EXPECT_EQ(r.satzNr, frei);  // "........X" is hidden but not reused
    EXPECT_NE(r.satzNr, versteckt);
    EXPECT_EQ(m.vereineDatei().read(frei).Archiv.text(), "ABC1");
    for (double s : m.vereineDatei().read(frei).Speicher) EXPECT_EQ(s, 0.0);

    // "Nein" to a duplicate asks the dialog to close; nothing is written.
    const int anzahl = int(m.vereineDatei().count());
    e.archivListe = archivDateien(b.ctx());
    msgs.shown.clear();
    msgs.answer(mrNein);
    const VereinSpeicherErgebnis nein = SpeichereVerein(m, e, m.puffer().verein);
    EXPECT_FALSE(nein.gespeichert);
    EXPECT_TRUE(nein.schliessen);
    EXPECT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(m.vereineDatei().count(), anzahl);

    // Same name with another SG key is no duplicate; the new club is appended.
    msgs.shown.clear();
    e.sgSchluessel = "SG";
    e.archiv = "abc1";
    const VereinSpeicherErgebnis sg = SpeichereVerein(m, e, m.puffer().verein);
    EXPECT_TRUE(sg.gespeichert);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(sg.satzNr, anzahl);
}

TEST(VereinSpeichern, ArchiveLinksDroppedOnlyBySuccessfulSave) {
    ScriptedMessages msgs;
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    for (int p : {s.anna, s.berta, s.carla}) {
        Namensatz n = m.namenDatei().read(p);
        n.ArchivNr = 5;
        m.namenDatei().write(p, n);
    }
    // The caller's club is Süd; the dialog shows Nord.
    m.puffer().verein = m.vereineDatei().read(s.clubSued);
    Vereinssatz gezeigt = m.vereineDatei().read(s.clubNord);
    VereinEingabe e = neuerVerein(s.builder->ctx());
    e.listenwahl = 1;
    e.vereinsname = s.clubSued;
    e.altArchiv = "NORD";
    e.archiv = "SUED";
    e.bezeichnung = "SV Nord";
    e.langname = "";  // refused after the archive check
    EXPECT_FALSE(SpeichereVerein(m, e, gezeigt).gespeichert);
    EXPECT_EQ(m.namenDatei().read(s.anna).ArchivNr, 5);
    EXPECT_EQ(m.namenDatei().read(s.berta).ArchivNr, 5);

    e.langname = "Schwimmverein Nord";
    const VereinSpeicherErgebnis r = SpeichereVerein(m, e, gezeigt);
    ASSERT_TRUE(r.gespeichert);
    EXPECT_EQ(r.satzNr, s.clubNord);
    EXPECT_EQ(m.namenDatei().read(s.anna).ArchivNr, 0);
    EXPECT_EQ(m.namenDatei().read(s.berta).ArchivNr, 0);
    EXPECT_EQ(m.namenDatei().read(s.carla).ArchivNr, 5);  // other club
    EXPECT_EQ(gezeigt.SatzNr, s.clubSued);  // back to the caller's club
    EXPECT_EQ(m.vereineDatei().read(s.clubNord).Archiv.text(), "SUED");
}

TEST(VereinSpeichern, FailedArchiveCreationIsReportedAndNothingWritten) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    // ARCHIV is a plain file here, so no archive can be created inside it.
    QDir(b.dataFolder()).rmdir("ARCHIV");
    QFile f(b.dataFolder() + "ARCHIV");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const int vorher = int(m.vereineDatei().count());
    VereinEingabe e = neuerVerein(b.ctx());
    e.archiv = "NEU1";
    e.archivListe.clear();
    msgs.answer(mrJa);
    const VereinSpeicherErgebnis r = SpeichereVerein(m, e, m.puffer().verein);
    EXPECT_FALSE(r.gespeichert);
    EXPECT_FALSE(r.archivAngelegt);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_TRUE(msgs.shown[1].text.startsWith("Das Archiv \"NEU1\" konnte  n i c h t  angelegt werden !"));
    EXPECT_EQ(m.vereineDatei().count(), vorher);
}

// The club was loaded into the form before another station saved it: what the form
// changed goes over the club as it is now; the same field changed on both sides, or
// another club in the record now, is not saved, and the links into the old archive
// stay until a save succeeds.
TEST(VereinSpeichern, SavesOnlyOverTheClubTheFormWasLoadedFrom) {
    struct Fall {
        const char* name;
        std::function<void(Vereinssatz&)> fremd;  // the other station, between loading and saving
        std::function<void(VereinEingabe&)> eigen; // the user's edits
        bool gespeichert;
        const char* telefon, *ort, *bezeichnung;   // in the file afterwards
        double speicher3;
    };
    const Fall faelle[] = {
        {"other phone, own place", [](Vereinssatz& v) { v.Telefon.set("0561 2"); },
         [](VereinEingabe& e) { e.ort = "Kassel"; }, true, "0561 2", "Kassel", "SV Nord", 0.0},
        {"points of an event", [](Vereinssatz& v) { v.Speicher[3] = 12.5; },
         [](VereinEingabe& e) { e.ort = "Kassel"; }, true, "", "Kassel", "SV Nord", 12.5},
        {"both the phone", [](Vereinssatz& v) { v.Telefon.set("0561 2"); },
         [](VereinEingabe& e) { e.ort = "Kassel"; e.telefon = "0561 3"; }, false, "0561 2", "", "SV Nord", 0.0},
        {"another club now", [](Vereinssatz& v) { v.Bezeichnung.set("SV Nordost"); },
         [](VereinEingabe& e) { e.ort = "Kassel"; }, false, "", "", "SV Nordost", 0.0},
    };
    for (const Fall& f : faelle) {
        MeetBuilder b;
        const int nord = b.addClub("SV Nord", "NORD");
        b.addClub("SC Süd", "SUED");
        const int anna = b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
        Meet& m = b.meet();
        Namensatz n = m.namenDatei().read(anna);
        n.ArchivNr = 5;
        m.namenDatei().write(anna, n);
        Vereinssatz v = m.vereineDatei().read(nord);
        v.Verband.set("DSV - Hessen [07]");
        v.Langname.set("Schwimmverein Nord");
        m.vereineDatei().write(nord, v);

        // The form as the dialog fills it from the club read.
        m.puffer().verein = m.vereineDatei().read(nord);
        const Vereinssatz& g = m.puffer().verein;
        VereinEingabe e;
        e.listenwahl = 1;
        e.vereinsname = nord;
        e.gelesen = g;
        e.verband = g.Verband.text();
        e.altArchiv = g.Archiv.text();
        e.archiv = "SUED";  // the club changes its archive too
        e.archivListe = archivDateien(b.ctx());
        e.bezeichnung = g.Bezeichnung.text();
        e.langname = g.Langname.text();
        e.vereinsort = g.Vereinsort.text();
        e.punkteM = e.punkteW = e.punkteG = "0";

        Vereinssatz fremd = m.vereineDatei().read(nord);
        f.fremd(fremd);
        m.vereineDatei().write(nord, fremd);
        f.eigen(e);

        ScriptedMessages msgs;
        const VereinSpeicherErgebnis r = SpeichereVerein(m, e, m.puffer().verein);
        EXPECT_EQ(r.gespeichert, f.gespeichert) << f.name;
        const Vereinssatz jetzt = m.vereineDatei().read(nord);
        EXPECT_EQ(jetzt.Telefon.text(), f.telefon) << f.name;
        EXPECT_EQ(jetzt.Ort.text(), f.ort) << f.name;
        EXPECT_EQ(jetzt.Bezeichnung.text(), f.bezeichnung) << f.name;
        EXPECT_DOUBLE_EQ(jetzt.Speicher[3].get(), f.speicher3) << f.name;
        EXPECT_EQ(jetzt.Archiv.text(), f.gespeichert ? "SUED" : "NORD") << f.name;
        EXPECT_EQ(m.namenDatei().read(anna).ArchivNr, f.gespeichert ? 0 : 5) << f.name;
        if (f.gespeichert) {
            EXPECT_TRUE(msgs.shown.empty()) << f.name;
        } else {
            ASSERT_EQ(msgs.shown.size(), 1u) << f.name;
            EXPECT_EQ(msgs.shown[0].text, test::kopfSatzInzwischenGeaendert() + "Nicht gespeichert: SV Nord") << f.name;
        }
    }
}
