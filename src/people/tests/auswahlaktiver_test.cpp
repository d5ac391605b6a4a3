#include "aktivenarchiv.h"
#include "aktivendaten.h"
#include "eintraege.h"
#include "auswahlaktiver.h"
#include "meetbuilder.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tauswahlaktiver.h"
#include "tnamendlg.h"
#include "vereinsfilter.h"
#include "wktitel.h"
#include "widgettest.h"
#include "kindprozesse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

Aktivenarchivsatz archivEintrag(const QString& familie, const QString& vorname, const QString& jg, char g) {
    Aktivenarchivsatz a;
    a.Familienname.set(familie);
    a.Vorname.set(vorname);
    a.IdNr.set(QStringLiteral("4711"));
    a.Jahrgang.set(jg);
    a.Geschlecht = g;
    return a;
}

// The persons as the withdrawal list shows them.
std::vector<GelesenePerson> gezeigt(const Meet& m, std::initializer_list<int> nummern) {
    std::vector<GelesenePerson> out;
    for (int nr : nummern) out.push_back({nr, m.namenDatei().read(nr)});
    return out;
}

} // namespace

TEST(AuswahlAktiver, ArchiveNamesNotInTheMeetAreOfferedAndTakenOverOnce) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    PrepareExtraNameFiles(m);
    const Aktivenarchiv archiv(m.ctx(), QStringLiteral("NORD"));
    archiv.fuegeHinzu(archivEintrag("Berg", "Anna", "2010", 'W'));       // = meet name: once
    const int bergAlt = archiv.fuegeHinzu(archivEintrag("Berg", "Anna", "2009", 'W'));
    const int neu = archiv.fuegeHinzu(archivEintrag("Neu", "Nora", "2012", 'W'));

    const NamenListe liste = auswahlNamen(m, "SV Nord", NamenModus::Auswahl);
    EXPECT_EQ(liste.verein, s.clubNord);
    EXPECT_EQ(liste.zeilen.filter("Berg\tAnna").size(), 2);
    EXPECT_TRUE(liste.zeilen.contains(QStringLiteral("Berg\tAnna\t2009\tW\tA%1").arg(bergAlt)));
    EXPECT_TRUE(liste.zeilen.contains(QStringLiteral("Berg\tAnna\t2010\tW\tN%1").arg(s.anna)));
    // Maintenance offers no archive names.
    EXPECT_EQ(auswahlNamen(m, "SV Nord", NamenModus::Pflege).zeilen.filter(QRegularExpression("\\tA\\d+$")).size(), 0);
    EXPECT_EQ(auswahlNamen(m, "SV West", NamenModus::Auswahl).verein, 0);

    QChar art;
    int nr = 0;
    ASSERT_TRUE(zeilenSchluessel(QStringLiteral("Neu\tNora\t2012\tW\tA%1").arg(neu), art, nr));
    EXPECT_EQ(art, QLatin1Char('A'));
    const qint64 vorher = m.namenDatei().count();
    const QByteArray namen2Vorher = recordBytes(m.namen2Datei().read(int(vorher)));
    const int person = uebernimmAuswahl(m, QStringLiteral("Neu\tNora\t2012\tW\tA%1").arg(neu), "SV Nord");
    EXPECT_EQ(person, vorher);
    const Namensatz p = m.namenDatei().read(person);
    EXPECT_EQ(p.ArchivNr, neu);
    EXPECT_EQ(p.Verein, s.clubNord);
    EXPECT_EQ(p.WkPass.text(), "4711");
    EXPECT_EQ(m.puffer().name.SatzNr, person);
    EXPECT_EQ(recordBytes(m.namen2Datei().read(person)), namen2Vorher);
    const QStringList danach = auswahlNamen(m, "SV Nord", NamenModus::Auswahl).zeilen;
    EXPECT_EQ(danach.filter("Neu\tNora").size(), 1);
    EXPECT_TRUE(danach.contains(QStringLiteral("Neu\tNora\t2012\tW\tN%1").arg(person)));
}

TEST(AuswahlAktiver, WithdrawalForTheWholeMeetAsksForStartedEntries) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    const int e2 = s.builder->addEntry(s.wkBrust, s.anna);
    const int e3 = s.builder->addEntry(s.wkStaffel, s.anna);
    const auto status = [&](int wk, int nr, char st) {
        const auto f = m.eventFile<Meldesatz>(wkdateien::Meldung, wk);
        Meldesatz x = f.read(nr);
        x.Status = st;
        f.write(nr, x);
    };
    status(s.wkBrust, e2, 'N');
    status(s.wkStaffel, e3, 'A');
    setzeProtokollSperre(m, s.wkFreistil, 0);
    msgs.answer(mrNein);  // 'N' entry keeps its status
    msgs.answer(mrJa);    // started entry is withdrawn
    meldeGesamtAb(m, gezeigt(m, {s.anna}));
    const auto st = [&](int wk, int nr) { return char(m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr).Status); };
    EXPECT_EQ(st(s.wkFreistil, 1), 'Z');
    EXPECT_EQ(st(s.wkBrust, e2), 'N');
    EXPECT_EQ(st(s.wkStaffel, e3), 'Z');
    ASSERT_EQ(msgs.shown.size(), 3u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Anna Berg\nwar in WK 2 nicht am Start."));
    EXPECT_TRUE(msgs.shown[1].text.startsWith("Anna Berg\nist in WK 3 bereits angetreten."));
    EXPECT_TRUE(msgs.shown[2].text.startsWith("Die Abmeldungen wurden eingearbeitet."));
    EXPECT_TRUE(m.namenDatei().read(s.anna).Abmeldung);
    EXPECT_EQ(protokollSperre(m, s.wkFreistil), 1);
    // Withdrawn persons are no longer listed in this use.
    EXPECT_EQ(auswahlNamen(m, "SV Nord", NamenModus::Abmeldungen).zeilen.filter("Berg").size(), 0);
}

// Another station writes the person between the run's read and its write: its change
// stays beside the withdrawal mark; a record that is another person now is neither
// marked nor loses entries, and the user is told instead of the note.
TEST(AuswahlAktiver, WithdrawalWritesOnlyOverThePersonItRead) {
    struct Fall {
        const char* name;
        std::function<void(Namensatz&)> fremd;
        bool annaAbgemeldet;
        const char* jahrgang, *vorname;  // of Anna's record afterwards
    };
    const Fall faelle[] = {
        {"other year", [](Namensatz& n) { n.Jahrgang.set("2011"); }, true, "2011", "Anna"},
        {"another person now", [](Namensatz& n) { n.Vorname.set("Nina"); n.Familienname.set("Neu"); }, false, "2010", "Nina"},
    };
    for (const Fall& f : faelle) {
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        Meet& m = s.meet();
        meldeGesamtAb(m, gezeigt(m, {s.anna, s.berta}), [&](int nr) {
            if (nr != s.anna) return;
            Namensatz n = m.namenDatei().read(nr);
            f.fremd(n);
            m.namenDatei().write(nr, n);
        });
        const Namensatz anna = m.namenDatei().read(s.anna);
        EXPECT_EQ(bool(anna.Abmeldung), f.annaAbgemeldet) << f.name;
        EXPECT_EQ(anna.Jahrgang.text(), f.jahrgang) << f.name;
        EXPECT_EQ(anna.Vorname.text(), f.vorname) << f.name;
        const auto st = [&](int nr) { return char(m.eventFile<Meldesatz>(wkdateien::Meldung, s.wkFreistil).read(nr).Status); };
        EXPECT_EQ(st(1), f.annaAbgemeldet ? 'Z' : ' ') << f.name;
        EXPECT_EQ(st(2), 'Z') << f.name;  // Berta
        EXPECT_TRUE(m.namenDatei().read(s.berta).Abmeldung) << f.name;
        ASSERT_EQ(msgs.shown.size(), 1u) << f.name;
        if (f.annaAbgemeldet) {
            EXPECT_TRUE(msgs.shown[0].text.startsWith("Die Abmeldungen wurden eingearbeitet.")) << f.name;
        } else {
            EXPECT_TRUE(msgs.shown[0].text.startsWith(test::kopfSatzInzwischenGeaendert() + "Nicht abgemeldet:\nAnna Berg\n\n"
                                                      "Vor dem Sortieren"))
                << f.name;
        }
    }
}

// A second station writes between the list and the withdrawal: an entry whose status
// it set while the run asked its questions keeps that status, and a person record it
// gave another person after the list was read is neither marked nor loses entries.
// Either is named with its event; the person stays listed, no note of success follows,
// and an event none of whose entries was reached stays unmarked.
TEST(AuswahlAktiver, WithdrawalNamesWhatAnotherStationChangedAndClaimsNoSuccess) {
    struct Fall {
        const char* name;
        bool waehrendDesLaufs;  // B writes after the run read the entries, else right after the list
        std::function<void(Meet&, const test::StandardMeet&)> stationB;
        const char* genannt;
        char status;  // of Anna's freestyle entry afterwards
    };
    const Fall faelle[] = {
        {"entry started meanwhile", true,
         [](Meet& m, const test::StandardMeet& s) {
             const auto f = m.eventFile<Meldesatz>(wkdateien::Meldung, s.wkFreistil);
             Meldesatz x = f.read(1);
             x.Status = 'A';
             x.Endzeit.set(QStringLiteral(" 1:02,00"));
             f.write(1, x);
         },
         "Nicht abgemeldet:\nAnna Berg, WK 1", 'A'},
        {"person replaced after the list", false,
         [](Meet& m, const test::StandardMeet& s) {
             Namensatz n = m.namenDatei().read(s.anna);
             n.Vorname.set("Nina");
             n.Familienname.set("Neu");
             m.namenDatei().write(s.anna, n);
         },
         "Nicht abgemeldet:\nAnna Berg", ' '},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        Meet& m = s.meet();
        setzeProtokollSperre(m, s.wkFreistil, 0);
        const auto b = [&] { EXPECT_EQ(inKindprozessen(1, [&](int) { f.stationB(m, s); return 0; }), std::vector<int>{0}); };
        std::vector<GelesenePerson> liste;
        for (const GelesenePerson& g : auswahlNamen(m, "SV Nord", NamenModus::Abmeldungen).personen)
            if (g.nr == s.anna) liste.push_back(g);
        ASSERT_EQ(liste.size(), 1u);
        if (!f.waehrendDesLaufs) b();
        meldeGesamtAb(m, liste, [&](int) {
            if (f.waehrendDesLaufs) b();
        });
        EXPECT_EQ(char(m.eventFile<Meldesatz>(wkdateien::Meldung, s.wkFreistil).read(1).Status), f.status);
        EXPECT_FALSE(m.namenDatei().read(s.anna).Abmeldung);
        EXPECT_EQ(auswahlNamen(m, "SV Nord", NamenModus::Abmeldungen).personen.size(),
                  auswahlNamen(m, "SV Nord", NamenModus::Pflege).personen.size());
        // The event is marked out of date before its entry is written: a refused write may
        // leave the mark, which asks for one more sort and hides no change.
        if (f.status == ' ') EXPECT_EQ(protokollSperre(m, s.wkFreistil), 0);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, test::kopfSatzInzwischenGeaendert() + "" + QString::fromUtf8(f.genannt));
    }
}

// Withdrawn from the whole meet, by the selection or by the swimmer dialog: the
// swim-off entries are withdrawn with the others.
TEST(AuswahlAktiver, WithdrawalForTheWholeMeetTakesTheSwimOffsToo) {
    const std::pair<const char*, std::function<void(Meet&, int)>> wege[] = {
        {"Auswahl", [](Meet& m, int p) { meldeGesamtAb(m, gezeigt(m, {p})); }},
        {"Aktivendialog", [](Meet& m, int p) { meldeAktivenUeberallAb(m, m.namenDatei().read(p)); }},
    };
    for (const auto& [name, melde] : wege) {
        SCOPED_TRACE(name);
        auto s = makeStandardMeet();
        ScriptedMessages msgs;
        Meet& m = s.meet();
        const int n = AddEntry(m, false, s.wkBrust, s.anna, QStringLiteral(" 0:00,00"), true, false, false);
        const int andere = AddEntry(m, false, s.wkBrust, s.dirk, QStringLiteral(" 0:00,00"), true, false, false);
        setzeProtokollSperre(m, s.wkBrust, 0);
        melde(m, s.anna);
        const auto datei = m.eventFile<Meldesatz>(wkdateien::MeldungN, s.wkBrust);
        EXPECT_EQ(char(datei.read(n).Status), 'Z');
        EXPECT_EQ(char(datei.read(andere).Status), ' ');
        EXPECT_EQ(protokollSperre(m, s.wkBrust), 1);
    }
}

TEST(AuswahlAktiver, NewNameLoopsUntilCancelAndListsTheSavedName) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    m.ctx().Datenstammpflege = true;
    PrepareExtraNameFiles(m);
    m.puffer().name = m.namenDatei().read(0);
    TAuswahlAktiver d(m);
    d.Scalieren();
    int gezeigt = 0;
    bedieneModal<TNamenDlg>(
        [&](TNamenDlg* n) {
            ++gezeigt;
            if (gezeigt == 1) {
                EXPECT_EQ(n->AktuellBenutzterVerein, "SV Nord");
                EXPECT_EQ(n->ComboVerein->currentText(), "SV Nord");
                EXPECT_FALSE(n->CheckLoeschen->isVisible());
                n->EFamilienname->setText("Roth");
                n->EVorname->setText("Rita");
                n->EJahrgang->setText("2011");
                n->ComboGeschlecht->setCurrentIndex(1);
                klicke(n, "OKBtn");
            } else {
                klicke(n, "CancelBtn");
            }
        },
        [&] {
            bedieneModal<TAuswahlAktiver>(
                [&](TAuswahlAktiver* a) {
                    EXPECT_EQ(a->SchalterOK->text(), "&Ende");
                    EXPECT_FALSE(a->SchalterCancel->isVisible());
                    a->Vereine->setCurrentIndex(a->Vereine->findText("SV Nord"));
                    a->VereineChange();
                    klicke(a, "SchalterName");
                    bool gefunden = false;
                    for (int i = 0; i < a->Namen->count(); ++i) gefunden |= a->Namen->item(i)->text().startsWith("Roth\tRita");
                    EXPECT_TRUE(gefunden);
                    klicke(a, "SchalterOK");
                },
                [&] { d.exec(); });
        });
    EXPECT_EQ(gezeigt, 2);
    const Namensatz rita = m.namenDatei().read(m.namenDatei().count() - 1);
    EXPECT_EQ(rita.Familienname.text(), "Roth");
    EXPECT_EQ(rita.Verein, s.clubNord);
    m.ctx().Datenstammpflege = false;
}

TEST(AuswahlAktiver, CancelRestoresTheCallersName) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    m.puffer().name = m.namenDatei().read(s.berta);
    TAuswahlAktiver d(m);
    d.Scalieren();
    bedieneModal<TAuswahlAktiver>(
        [&](TAuswahlAktiver* a) {
            EXPECT_EQ(a->Vereine->currentText(), "SV Nord");
            EXPECT_EQ(a->Namen->selectedItems().size(), 1);
            a->Vereine->setCurrentIndex(a->Vereine->findText("SC Süd"));
            a->VereineChange();
            a->Namen->item(0)->setSelected(true);
            m.puffer().name = m.namenDatei().read(s.carla);
            klicke(a, "SchalterCancel");
        },
        [&] { d.exec(); });
    EXPECT_EQ(m.puffer().name.SatzNr, s.berta);
}

TEST(AuswahlAktiver, ClubListFollowsTheClubFilter) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    Vereinssatz nord = m.vereineDatei().read(s.clubNord);
    nord.Verband.set(QStringLiteral("DSV - Baden"));
    m.vereineDatei().write(s.clubNord, nord);
    Vereinssatz sued = m.vereineDatei().read(s.clubSued);
    sued.Verband.set(QStringLiteral("Österreich ( AUT )"));
    m.vereineDatei().write(s.clubSued, sued);
    s.builder->addClub(QStringLiteral("Gelöscht"));
    EXPECT_EQ(auswahlVereine(m), (QStringList{"SV Nord", "SC Süd"}));
    vereinsFilterZustand() = {VereinsFilterModus::Nur, 1};
    EXPECT_EQ(auswahlVereine(m), (QStringList{"SV Nord"}));
    vereinsFilterZustand() = {};
}
