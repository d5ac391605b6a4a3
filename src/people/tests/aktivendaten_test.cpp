#include "aktivendaten.h"
#include "eintraege.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

AktivenEingabe neuePerson(const QString& familie, const QString& vorname, const QString& jg, int geschlecht,
                          const QString& verein = QStringLiteral("SV Nord")) {
    AktivenEingabe e;
    e.familienname = familie;
    e.vorname = vorname;
    e.jahrgang = jg;
    e.geschlecht = geschlecht;
    e.verein = verein;
    e.punkte = QStringLiteral("0");
    return e;
}

// The form filled from person `nr`: the copy a deletion goes over.
AktivenEingabe gezeigt(const Meet& m, AktivenEingabe e, int nr) {
    e.gelesen = m.namenDatei().read(nr);
    return e;
}

Meldesatz meldung(const Meet& m, int wk, int nr) { return m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr); }

void setzeStatus(const Meet& m, int wk, int nr, char status) {
    const auto f = m.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    Meldesatz s = f.read(nr);
    s.Status = status;
    f.write(nr, s);
}

} // namespace

TEST(AktivenDialog, CloseChecksInOrder) {
    const QString p20(20, QLatin1Char('.'));
    struct Fall {
        const char* name;
        AktivenEingabe e;
        int aktivenName;  // 0 new, -1 Anna
        QString meldung;  // empty: saved
        AktivenFeld feld;
        bool faerben;
    };
    const std::vector<Fall> faelle = {
        {"empty family", neuePerson("", "Eva", "2010", 1), 0, "Der Familienname ist ungültig !", AktivenFeld::Familienname, true},
        {"default family", neuePerson("Familiennamen", "Eva", "2010", 1), 0, "Der Familienname ist ungültig !",
         AktivenFeld::Familienname, true},
        {"relay without name", neuePerson(" ", "", "", 3), 0, "Die Staffelbezeichnung ist ungültig !",
         AktivenFeld::Familienname, true},
        {"default first name", neuePerson("Roth", "Vorname", "2010", 1), 0, "Der Vorname ist ungültig !",
         AktivenFeld::Vorname, true},
        {"year too small", neuePerson("Roth", "Eva", "1899", 1), 0, "Der Jahrgang ist ungültig !", AktivenFeld::Jahrgang, true},
        {"year empty", neuePerson("Roth", "Eva", "    ", 1), 0, "Der Jahrgang ist ungültig !", AktivenFeld::Jahrgang, true},
        {"no gender", neuePerson("Roth", "Eva", "2100", -1), 0, "Das Geschlecht ist ungültig !", AktivenFeld::Geschlecht, true},
        {"no club", neuePerson("Roth", "Eva", "2010", 1, ""), 0, "Der Verein ist ungültig !", AktivenFeld::Verein, true},
        {"unknown club", neuePerson("Roth", "Eva", "2010", 1, "SV West"), 0, "Der Verein ist nicht decodierbar !",
         AktivenFeld::Verein, false},
        {"duplicate", neuePerson("Berg", "Anna", "2010", 1), 0, "Name ist in der aktuellen Veranstaltung schon vorhanden !",
         AktivenFeld::Familienname, false},
        {"own record unchanged", neuePerson("Berg", "Anna", "2010", 1), -1, "", AktivenFeld::Keins, false},
        {"relay needs no first name or year", neuePerson("  SV Nord I", "", "", 3), 0, "", AktivenFeld::Keins, false},
        // Past the year and gender checks, it meets the club's existing placeholder.
        {"placeholder without gender", neuePerson(p20, p20, "....", -1), 0,
         "Name ist in der aktuellen Veranstaltung schon vorhanden !", AktivenFeld::Familienname, false},
        {"leading blanks", neuePerson("   Roth", " Eva", "2010", 1, "  SV Nord"), 0, "", AktivenFeld::Keins, false},
    };
    for (const Fall& f : faelle) {
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        Meet& m = s.meet();
        const qint64 vorher = m.namenDatei().count();
        int nr = f.aktivenName < 0 ? s.anna : f.aktivenName;
        AktivenEingabe e = f.e;
        if (nr > 0) e.gelesen = m.namenDatei().read(nr);  // the person as the form shows it
        const AktivenAbschluss a = schliesseAktivenDialog(m, nr, e, {});
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(a.ausgang, AktivenAbschluss::Gespeichert) << f.name;
            EXPECT_TRUE(msgs.shown.empty()) << f.name;
            EXPECT_GT(nr, 0) << f.name;
        } else {
            EXPECT_EQ(a.ausgang, AktivenAbschluss::Offen) << f.name;
            ASSERT_EQ(msgs.shown.size(), 1u) << f.name;
            EXPECT_EQ(msgs.shown[0].text, f.meldung) << f.name;
            EXPECT_EQ(a.feld, f.feld) << f.name;
            EXPECT_EQ(a.faerben, f.faerben) << f.name;
            EXPECT_EQ(m.namenDatei().count(), vorher) << f.name;
        }
    }
}

TEST(AktivenDialog, NewSwimmerInEmptyMeetIsRecordOne) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Meet& m = b.meet();
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    PrepareExtraNameFiles(m);
    AktivenEingabe e = neuePerson("Berg", "Anna", "2010", 1);
    e.nationen = {QStringLiteral("GER"), QString(), QStringLiteral("AUT")};
    e.trainer = QStringLiteral("  Meier, Hans / A ");
    e.punkteAlsZeit = true;
    e.punkte = QStringLiteral(" 1:05,30");
    int nr = 0;
    ASSERT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Gespeichert);
    EXPECT_EQ(nr, 1);
    QFile f(m.diskPath(dateien::NamenDat));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 262);
    EXPECT_EQ(uint8_t(bytes[131]), 1);
    EXPECT_EQ(uint8_t(bytes[132]), 0);
    EXPECT_EQ(bytes[131 + 87], 'W');
    const Namensatz n = m.namenDatei().read(1);
    EXPECT_EQ(n.Freifeld.text(), "");
    EXPECT_EQ(m.puffer().name.SatzNr, 1);
    const Namen2Satz z = m.namen2Datei().read(1);
    EXPECT_EQ(z.Nationen.text(), "GER;AUT;;");
    EXPECT_NEAR(z.PunkteVorWk1.get(), 65.30, 1e-6);
    EXPECT_EQ(m.trainerDatei().read(z.TrainerNr).text(), "MEIER, HANS / A");

    // Reopened: the codes come back; an empty coach is no coach (record 0) and takes
    // no free Trainer.dat record.
    AktivenEingabe g = ladeAktiven(m, n, false);
    EXPECT_EQ(g.nationen[0], "GER");
    EXPECT_EQ(g.nationen[1], "AUT");
    EXPECT_EQ(g.nationen[2], "");
    EXPECT_EQ(g.trainer, "MEIER, HANS / A");
    g.verein = QStringLiteral("SV Nord");
    g.trainer.clear();
    g.nationen = {QStringLiteral("GER"), QString(), QString()};
    ASSERT_EQ(schliesseAktivenDialog(m, nr, g, {}).ausgang, AktivenAbschluss::Gespeichert);
    EXPECT_EQ(m.namen2Datei().read(1).TrainerNr, 0);
    EXPECT_EQ(m.namen2Datei().read(1).Nationen.text(), "GER;;;");
    EXPECT_EQ(m.trainerDatei().count(), 2);

    // A new person starts unselected, whatever the last one had.
    const AktivenEingabe leer = ladeAktiven(m, m.namenDatei().read(0), false);
    EXPECT_EQ(leer.nationen, (std::array<QString, 3>{}));
    EXPECT_FALSE(leer.anonym);
    EXPECT_TRUE(leer.trainer.isEmpty());
}

// Two workstations saving swimmers with new coaches: each coach takes a free record of
// its own, so every swimmer keeps the coach that was entered.
TEST(AktivenDialog, NewCoachesOfTwoWorkstationsNeverShareARecord) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Meet& m = b.meet();
    b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    PrepareExtraNameFiles(m);
    Trainersatz leer;
    leer.setPadded(QString());
    m.trainerDatei().replaceAll(std::vector<Trainersatz>(300, leer));
    constexpr int kJe = 120;
    const auto codes = test::inKindprozessen(2, [&](int station) {
        for (int i = 0; i < kJe; ++i) {
            AktivenEingabe e = neuePerson(QStringLiteral("S%1-%2").arg(station).arg(i), "Eva", "2010", 1);
            e.trainer = QStringLiteral("TRAINER %1-%2").arg(station).arg(i);
            int nr = 0;
            if (schliesseAktivenDialog(m, nr, e, {}).ausgang != AktivenAbschluss::Gespeichert) return 1;
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    const auto namen = m.namenDatei().readAll();
    ASSERT_EQ(namen.size(), size_t(1 + 2 * kJe));
    for (size_t i = 1; i < namen.size(); ++i) {
        const QString wer = namen[i].Familienname.text();
        EXPECT_EQ(m.trainerDatei().read(m.namen2Datei().read(qint64(i)).TrainerNr).text(), QStringLiteral("TRAINER ") + wer.mid(1))
            << wer.toStdString();
    }
}

// The form was filled before another station saved the same swimmer: what the user
// changed goes over the swimmer as it is now; where both changed the same field, or
// the swimmer was renamed, that record is not saved, the user is told and the form
// stays open.
TEST(AktivenDialog, SavesOnlyOverThePersonTheFormWasFilledFrom) {
    struct Fall {
        const char* name;
        std::function<void(Namensatz&, Namen2Satz&)> fremd; // the other station, between opening and OK
        std::function<void(AktivenEingabe&)> eigen;          // the user's edits
        AktivenAbschluss::Ausgang ausgang;
        const char* meldung;                                 // empty: none
        const char* jahrgang, *wkPass, *vorname, *nationen, *wkPassDBS, *exceptions; // in the files afterwards
    };
    const std::vector<Fall> faelle = {
        {"other year, own ID", [](Namensatz& n, Namen2Satz&) { n.Jahrgang.set("2011"); },
         [](AktivenEingabe& e) { e.wkPass = "4711"; }, AktivenAbschluss::Gespeichert, "",
         "2011", "4711", "Anna", "GER;;;", "", ""},
        {"other nations, own DBS ID", [](Namensatz&, Namen2Satz& z) { z.Nationen.set("AUT;;;"); },
         [](AktivenEingabe& e) { e.wkPassDBS = "D7"; }, AktivenAbschluss::Gespeichert, "",
         "2010", "", "Anna", "AUT;;;", "D7", ""},
        {"both the year", [](Namensatz& n, Namen2Satz&) { n.Jahrgang.set("2011"); },
         [](AktivenEingabe& e) { e.jahrgang = "2012"; e.wkPassDBS = "D7"; }, AktivenAbschluss::Offen,
         "Nicht gespeichert: Anna Berg", "2011", "", "Anna", "GER;;;", "", ""},
        {"renamed meanwhile", [](Namensatz& n, Namen2Satz&) { n.Vorname.set("Annika"); },
         [](AktivenEingabe& e) { e.wkPass = "4711"; }, AktivenAbschluss::Offen,
         "Nicht gespeichert: Anna Berg", "2010", "", "Annika", "GER;;;", "", ""},
        {"both the exceptions", [](Namensatz&, Namen2Satz& z) { z.Exceptions.set("S5"); },
         [](AktivenEingabe& e) { e.wkPass = "4711"; e.exceptions = "S6"; }, AktivenAbschluss::Offen,
         "Nicht gespeichert: Zusatzangaben von Anna Berg", "2010", "4711", "Anna", "GER;;;", "", "S5"},
    };
    for (const Fall& f : faelle) {
        auto s = makeStandardMeet();
        Meet& m = s.meet();
        PrepareExtraNameFiles(m);
        Namen2Satz z0 = m.namen2Datei().read(s.anna);
        z0.Nationen.set("GER;;;");
        m.namen2Datei().write(s.anna, z0);

        ScriptedMessages msgs;
        m.puffer().name = m.namenDatei().read(s.anna);
        AktivenEingabe e = ladeAktiven(m, m.puffer().name, false);
        e.verein = QStringLiteral("SV Nord");
        Namensatz n = m.namenDatei().read(s.anna);
        Namen2Satz z = m.namen2Datei().read(s.anna);
        f.fremd(n, z);
        m.namenDatei().write(s.anna, n);
        m.namen2Datei().write(s.anna, z);
        f.eigen(e);

        int nr = s.anna;
        EXPECT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, f.ausgang) << f.name;
        if (*f.meldung) {
            ASSERT_EQ(msgs.shown.size(), 1u) << f.name;
            EXPECT_TRUE(msgs.shown[0].text.startsWith(test::kopfSatzInzwischenGeaendert())) << f.name;
            EXPECT_TRUE(msgs.shown[0].text.endsWith(QString::fromUtf8(f.meldung))) << f.name;
        } else {
            EXPECT_TRUE(msgs.shown.empty()) << f.name;
        }
        const Namensatz jetzt = m.namenDatei().read(s.anna);
        const Namen2Satz jetzt2 = m.namen2Datei().read(s.anna);
        EXPECT_EQ(jetzt.Jahrgang.text(), f.jahrgang) << f.name;
        EXPECT_EQ(jetzt.WkPass.text(), f.wkPass) << f.name;
        EXPECT_EQ(jetzt.Vorname.text(), f.vorname) << f.name;
        EXPECT_EQ(jetzt2.Nationen.text(), f.nationen) << f.name;
        EXPECT_EQ(jetzt2.WkPassDBS.trimmed(), f.wkPassDBS) << f.name;
        EXPECT_EQ(jetzt2.Exceptions.trimmed(), f.exceptions) << f.name;
    }
}

// Another station (the meet open on its own) changes the year of the person a form
// shows. A save without the form's copy writes nothing; a person just saved is the
// copy a second OK on the same form writes over.
TEST(AktivenDialog, AStoredPersonIsWrittenOnlyOverTheFormsCopy) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    PrepareExtraNameFiles(m);
    Meet andere(m.ctx());
    andere.setFolder(m.folder());
    andere.OeffneVeranstaltungsdateien();
    const auto andererJahrgang = [&](int nr) {
        Namensatz n = andere.namenDatei().read(nr);
        n.Jahrgang.set("2011");
        andere.namenDatei().write(nr, n);
    };

    {
        ScriptedMessages msgs;
        AktivenEingabe e = ladeAktiven(m, m.namenDatei().read(s.anna), false);
        e.verein = QStringLiteral("SV Nord");
        e.gelesen.reset();
        e.gelesen2.reset();
        andererJahrgang(s.anna);
        e.wkPass = "4711";
        int nr = s.anna;
        EXPECT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Offen);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith(test::kopfSatzInzwischenGeaendert()));
        const Namensatz jetzt = m.namenDatei().read(s.anna);
        EXPECT_EQ(jetzt.Jahrgang.text(), "2011");
        EXPECT_EQ(jetzt.WkPass.text(), "");
    }

    ScriptedMessages msgs;
    AktivenEingabe e = neuePerson("Roth", "Eva", "2010", 1);
    int nr = 0;
    const AktivenAbschluss erst = schliesseAktivenDialog(m, nr, e, {});
    ASSERT_EQ(erst.ausgang, AktivenAbschluss::Gespeichert);
    ASSERT_TRUE(erst.gelesen);
    EXPECT_EQ(int(erst.gelesen->SatzNr), nr);
    andererJahrgang(nr);
    e.gelesen = erst.gelesen;
    e.gelesen2 = erst.gelesen2;
    e.wkPass = "4711";
    ASSERT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Gespeichert);
    const Namensatz jetzt = m.namenDatei().read(nr);
    EXPECT_EQ(jetzt.Jahrgang.text(), "2011");
    EXPECT_EQ(jetzt.WkPass.text(), "4711");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(AktivenDialog, NationTexts) {
    EXPECT_EQ(nationenListe().size(), 205);
    EXPECT_EQ(nationenListe()[nationIndex("GER")], "Deutschland   ( GER )");
    EXPECT_EQ(nationCode("Deutschland   ( GER )"), "GER");
    EXPECT_EQ(nationCode(kNichtAusgewaehlt), "");
    EXPECT_EQ(zerlegeNationen("GER;;;"), (std::array<QString, 3>{"GER", "", ""}));
    EXPECT_EQ(zerlegeNationen("GER"), (std::array<QString, 3>{"###", "###", "###"}));
    EXPECT_EQ(nationIndex("###"), 0);
    EXPECT_EQ(verbindeNationen({"", "AUT", ""}), "AUT;;;");
}

TEST(AktivenDialog, DeletingHandsEntriesOverThreeWays) {
    const auto anna = [](StandardMeet& s) {
        AktivenEingabe e = gezeigt(s.meet(), neuePerson("Berg", "Anna", "2010", 1), s.anna);
        e.loeschen = true;
        return e;
    };
    {   // complete: the entries go, the record is free
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        AktivenEingabe e = anna(s);
        e.loeschart = Loeschart::Komplett;
        setzeProtokollSperre(m, s.wkFreistil, 0);
        setzeProtokollSperre(m, s.wkBrust, 0);
        int nr = s.anna;
        ASSERT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Geloescht);
        EXPECT_EQ(nr, 0);
        EXPECT_EQ(m.namenDatei().read(s.anna).Verein, 0);
        EXPECT_EQ(m.namenDatei().read(s.anna).Geschlecht, '.');
        EXPECT_NE(meldung(m, s.wkFreistil, 1).Name, s.anna);
        EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);
        EXPECT_EQ(protokollSperre(m, s.wkBrust), 0);
    }
    {   // reserved: the club's last placeholder takes the entries
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        const int platzhalter = GetClubRelayNameRecord(m, s.clubNord);
        int nr = s.anna;
        ASSERT_EQ(schliesseAktivenDialog(m, nr, anna(s), {}).ausgang, AktivenAbschluss::Geloescht);
        EXPECT_EQ(meldung(m, s.wkFreistil, 1).Name, platzhalter);
        EXPECT_EQ(m.namenDatei().read(s.anna).Verein, 0);
        EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);
    }
    {   // reserved without a placeholder: the deleted record becomes it
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        const int west = s.builder->addClub(QStringLiteral("SV West"), QStringLiteral("WEST"));
        const int wera = s.builder->addSwimmer(west, QStringLiteral("Wolf"), QStringLiteral("Wera"), QStringLiteral("2010"), 'W');
        const int eintrag = s.builder->addEntry(s.wkFreistil, wera);
        AktivenEingabe e = gezeigt(m, neuePerson("Wolf", "Wera", "2010", 1, "SV West"), wera);
        e.loeschen = true;
        int nr = wera;
        ASSERT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Geloescht);
        const Namensatz p = m.namenDatei().read(wera);
        EXPECT_EQ(p.Verein, west);
        EXPECT_EQ(p.Geschlecht, '.');
        EXPECT_EQ(meldung(m, s.wkFreistil, eintrag).Name, wera);
    }
    {   // taken over by a chosen swimmer; leaving the search without one writes nothing
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        Meet& m = s.meet();
        AktivenEingabe e = anna(s);
        e.loeschart = Loeschart::Verschmelzen;
        int gefragt = -1;
        int nr = s.anna;
        msgs.answer(mrJa);
        const AktivenAbschluss ohne = schliesseAktivenDialog(m, nr, e, [&](int neg) {
            gefragt = neg;
            return std::optional<int>();
        });
        EXPECT_EQ(ohne.ausgang, AktivenAbschluss::Offen);
        EXPECT_EQ(gefragt, s.anna);
        EXPECT_EQ(m.namenDatei().read(s.anna).Verein, s.clubNord);
        EXPECT_EQ(meldung(m, s.wkFreistil, 1).Name, s.anna);
        msgs.answer(mrJa);
        ASSERT_EQ(schliesseAktivenDialog(m, nr, e, [&](int) { return std::optional<int>(s.berta); }).ausgang,
                  AktivenAbschluss::Geloescht);
        EXPECT_EQ(meldung(m, s.wkFreistil, 1).Name, s.berta);
        EXPECT_EQ(m.namenDatei().read(s.anna).Verein, 0);
    }
    {   // "Nein" to the question and unknown data leave everything
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        Meet& m = s.meet();
        msgs.answer(mrNein);
        int nr = s.anna;
        EXPECT_EQ(schliesseAktivenDialog(m, nr, anna(s), {}).ausgang, AktivenAbschluss::Offen);
        AktivenEingabe fremd = gezeigt(m, neuePerson("Niemand", "Nina", "2010", 1), s.anna);
        fremd.loeschen = true;
        EXPECT_EQ(schliesseAktivenDialog(m, nr, fremd, {}).ausgang, AktivenAbschluss::Offen);
        EXPECT_EQ(msgs.shown.back().text, "Name ist in der aktuellen Veranstaltung nicht vorhanden !");
        EXPECT_EQ(m.namenDatei().read(s.anna).Verein, s.clubNord);
    }
}

// Another station saves between the form being filled and the user's "Ja" (or
// between filling and OK): the person is deleted only as the form showed it.
TEST(AktivenDialog, DeletingOnlyThePersonAsShown) {
    struct Antworten : ScriptedMessages {
        std::function<void()> beimFragen;
        int zeige(const Meldung& m) override {
            if (m.text == QStringLiteral("Soll der Name gelöscht werden?") && beimFragen) beimFragen();
            return ScriptedMessages::zeige(m);
        }
    };
    enum Wann { VorOk, BeiDerFrage };
    struct Fall {
        const char* name;
        Wann wann;
        std::function<void(Namensatz&)> fremd; // none: nothing changed
        const char* familienname;              // in the file afterwards (empty: deleted)
    };
    const std::vector<Fall> faelle = {
        {"unchanged", BeiDerFrage, {}, ""},
        {"ID given at the question", BeiDerFrage, [](Namensatz& n) { n.WkPass.set("4711"); }, "Berg"},
        {"taken by another swimmer at the question", BeiDerFrage,
         [](Namensatz& n) { n.Familienname.set("Kern"); n.Vorname.set("Carla"); }, "Kern"},
        {"ID given before OK", VorOk, [](Namensatz& n) { n.WkPass.set("4711"); }, "Berg"},
    };
    for (const Fall& f : faelle) {
        auto s = makeStandardMeet();
        Antworten msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        const auto namen = m.namenDatei();
        AktivenEingabe e = ladeAktiven(m, namen.read(s.anna), false);
        e.verein = QStringLiteral("SV Nord");
        e.loeschen = true;
        const auto aendere = [&] {
            if (!f.fremd) return;
            Namensatz n = namen.read(s.anna);
            f.fremd(n);
            namen.write(s.anna, n);
        };
        if (f.wann == VorOk) aendere();
        else msgs.beimFragen = aendere;
        const Meldesatz vorher = meldung(m, s.wkFreistil, 1);
        int nr = s.anna;
        const AktivenAbschluss a = schliesseAktivenDialog(m, nr, e, {});
        const Namensatz jetzt = namen.read(s.anna);
        if (!*f.familienname) {
            EXPECT_EQ(a.ausgang, AktivenAbschluss::Geloescht) << f.name;
            EXPECT_EQ(jetzt.Verein, 0) << f.name;
            EXPECT_EQ(msgs.shown.size(), 1u) << f.name;
            continue;
        }
        EXPECT_EQ(a.ausgang, AktivenAbschluss::Offen) << f.name;
        EXPECT_EQ(nr, s.anna) << f.name;
        EXPECT_EQ(jetzt.Familienname.text(), f.familienname) << f.name;
        EXPECT_EQ(jetzt.Verein, s.clubNord) << f.name;
        EXPECT_EQ(recordBytes(meldung(m, s.wkFreistil, 1)), recordBytes(vorher)) << f.name;
        ASSERT_EQ(msgs.shown.size(), 2u) << f.name;
        EXPECT_EQ(msgs.shown[1].text, test::kopfSatzInzwischenGeaendert() + "Nicht gelöscht: Anna Berg") << f.name;
    }
}

// The form shows one record; the deletion goes over exactly that one, never over a
// record the search finds with the same data: an earlier duplicate, or the person
// another station (the meet open on its own) moved to another record meanwhile.
TEST(AktivenDialog, DeletingGoesOverTheShownRecordNotTheSearchHit) {
    {   // the same person twice: the later one is shown and goes, the first stays
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        const int doppelt = s.builder->addSwimmer(s.clubNord, QStringLiteral("Berg"), QStringLiteral("Anna"),
                                                  QStringLiteral("2010"), 'W');
        ASSERT_GT(doppelt, s.anna);
        AktivenEingabe e = ladeAktiven(m, m.namenDatei().read(doppelt), false);
        e.verein = QStringLiteral("SV Nord");
        e.loeschen = true;
        e.loeschart = Loeschart::Komplett;
        int nr = doppelt;
        ASSERT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Geloescht);
        EXPECT_EQ(m.namenDatei().read(doppelt).Verein, 0);
        EXPECT_EQ(m.namenDatei().read(s.anna).Verein, s.clubNord);
        EXPECT_EQ(meldung(m, s.wkFreistil, 1).Name, s.anna);
    }
    {   // station B moves Anna to a new record and gives hers to Carla: nothing goes
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        AktivenEingabe e = ladeAktiven(m, m.namenDatei().read(s.anna), false);
        e.verein = QStringLiteral("SV Nord");
        e.loeschen = true;
        Meet andere(m.ctx());
        andere.setFolder(m.folder());
        andere.OeffneVeranstaltungsdateien();
        const auto namen = andere.namenDatei();
        Namensatz anna = namen.read(s.anna);
        const int neuerPlatz = int(namen.count());
        anna.SatzNr = uint16_t(neuerPlatz);
        namen.append(anna);
        Namensatz carla = namen.read(s.anna);
        carla.Familienname.set("Kern");
        carla.Vorname.set("Carla");
        namen.write(s.anna, carla);
        int nr = s.anna;
        EXPECT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Offen);
        EXPECT_EQ(m.namenDatei().read(neuerPlatz).Familienname.text(), "Berg");
        EXPECT_EQ(m.namenDatei().read(neuerPlatz).Verein, s.clubNord);
        EXPECT_EQ(m.namenDatei().read(s.anna).Familienname.text(), "Kern");
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown.back().text, test::kopfSatzInzwischenGeaendert() + "Nicht gelöscht: Anna Berg");
    }
}

// Swim-off entries go with a deleted or merged person like its entries: left on
// the freed record, the next person saved there would take them over.
TEST(AktivenDialog, NachschwimmerGehenMitDenMeldungen) {
    for (const Loeschart art : {Loeschart::Komplett, Loeschart::Reserviert, Loeschart::Verschmelzen}) {
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Meet& m = s.meet();
        const int platzhalter = GetClubRelayNameRecord(m, s.clubNord);
        const int nach = AddEntry(m, false, s.wkFreistil, s.anna, QStringLiteral(" 1:10,00"), true, true, false);
        ASSERT_GT(nach, 0);
        AktivenEingabe e = gezeigt(m, neuePerson("Berg", "Anna", "2010", 1), s.anna);
        e.loeschen = true;
        e.loeschart = art;
        int nr = s.anna;
        ASSERT_EQ(schliesseAktivenDialog(m, nr, e, [&](int) { return std::optional<int>(s.berta); }).ausgang,
                  AktivenAbschluss::Geloescht);
        const int erwartet = art == Loeschart::Komplett ? 0 : art == Loeschart::Reserviert ? platzhalter : s.berta;
        EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::MeldungN, s.wkFreistil).read(nach).Name), erwartet) << int(art);
        EXPECT_FALSE(benutzteNamen(m).count(s.anna)) << int(art);
    }
}

TEST(AktivenDialog, RelayMembersCannotBeDeleted) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    EXPECT_FALSE(IstStaffelteilnehmer(m, s.anna));
    const auto f = m.eventFile<Staffelsatz>(wkdateien::Staffel, s.wkStaffel);
    Staffelsatz st = f.read(1);
    st.Name = uint16_t(s.anna);
    f.write(1, st);
    EXPECT_TRUE(IstStaffelteilnehmer(m, s.anna));
}

TEST(AktivenDialog, WithdrawalChangesStatusesByKind) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    const int e2 = s.builder->addEntry(s.wkBrust, s.anna);
    const int e3 = s.builder->addEntry(s.wkStaffel, s.anna);
    setzeStatus(m, s.wkBrust, e2, 'N');
    setzeStatus(m, s.wkStaffel, e3, 'A');
    const int e4 = [&] {
        ScriptedMessages ja;
        ja.answer(mrJa);
        return s.builder->addEntry(s.wkFreistil, s.anna);
    }();
    setzeStatus(m, s.wkFreistil, e4, 'Z');
    for (int wk : {s.wkFreistil, s.wkBrust, s.wkStaffel}) setzeProtokollSperre(m, wk, 0);
    const QByteArray z4 = recordBytes(meldung(m, s.wkFreistil, e4));

    AktivenEingabe e = ladeAktiven(m, m.namenDatei().read(s.anna), false);
    e.verein = QStringLiteral("SV Nord");
    e.abmeldung = true;
    int nr = s.anna;
    ASSERT_EQ(schliesseAktivenDialog(m, nr, e, {}).ausgang, AktivenAbschluss::Gespeichert);
    EXPECT_TRUE(m.namenDatei().read(s.anna).Abmeldung);
    EXPECT_EQ(char(meldung(m, s.wkFreistil, 1).Status), 'Z');
    EXPECT_EQ(char(meldung(m, s.wkBrust, e2).Status), 'Z');
    EXPECT_EQ(char(meldung(m, s.wkStaffel, e3).Status), 'Z');
    EXPECT_EQ(recordBytes(meldung(m, s.wkFreistil, e4)), z4);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Anna Berg\nist in WK 3 bereits angetreten."));
    EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);
    EXPECT_EQ(protokollSperre(m, s.wkBrust), 1);
    EXPECT_EQ(char(meldung(m, s.wkFreistil, 2).Status), ' ');
}
