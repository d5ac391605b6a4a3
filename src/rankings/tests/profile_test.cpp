#include "ranglistendatendatei.h"
#include "ranglistenprofil.h"
#include "testmeet.h"
#include "tranglistendlg.h"
#include "tranglistenschluesseldlg.h"

#include "dashboardprofile.h"
#include "kindprozesse.h"
#include "profildateien.h"
#include "print/druckauftrag.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace wellar;
using namespace wellar::test;

namespace {

RanglistenProfilSatz profil(const QString& name, const QString& ueberschrift, int16_t konserve) {
    RanglistenProfilSatz p{};
    setzeRangText(p.Profilname, name);
    setzeRangText(p.Ueberschrift, ueberschrift);
    p.BisPlatz = int16_t(999);
    p.VonPlatz = int16_t(1);
    p.Minimum = 1;
    for (auto& w : p.WertungArray) w = int16_t(-1);
    p.WertungArray[0] = konserve;
    for (auto& b : p.WkWahl) b = true;
    for (auto& b : p.WertungBeruecksichtigen) b = true;
    return p;
}

// A group record of Rang_Profilgruppen.dat naming the given profiles.
QByteArray gruppe(const QString& name, const QStringList& profile) {
    QByteArray b(kDruckePlanenSatzGroesse, '\0');
    const QByteArray n = toCp1252(name);
    b[2] = char(n.size());
    b.replace(3, n.size(), n);
    for (int e = 0; e < profile.size(); ++e) {
        const QByteArray p = toCp1252(profile[e]);
        const int ab = 33 + e * 367 + 12;
        b[ab] = char(p.size());
        b.replace(ab + 1, p.size(), p);
    }
    return b;
}

void schreibeGruppen(const Meet& meet, const std::vector<QByteArray>& gruppen) {
    QByteArray alles = profilgruppenVorlagesatz();
    for (const QByteArray& g : gruppen) alles += g;
    RawRecordFile(meet.path(kRangProfilgruppenDatei), kDruckePlanenSatzGroesse).replaceAllRaw(alles);
}

QStringList profilnamen(const Meet& meet) {
    QStringList l;
    for (const auto& p : meet.file<RanglistenProfilSatz>(kRangProfDatei).readAll()) l << p.Profilname.text();
    return l;
}

} // namespace

TEST(RanglistenProfile, SatzHinUndZurueck) {
    ScriptedMessages msgs;
    RangMeet m(6, 1);
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.Scalieren();
    d.show();
    d.fuegeWertungEin(int16_t(m.konserve), true);
    d.ComboAddition->setCurrentIndex(1);
    d.CheckUmgekehrteReihenfolge->setChecked(true);
    d.CheckBeste->setChecked(false);
    d.Beste->setValue(7);
    d.CheckHandicaps->setChecked(true);
    d.SpinHandicaps->setValue(3);
    d.WkWahl[4] = false;
    d.WertungBeruecksichtigen[5][2] = false;
    d.ComboSchluessel[3]->setCurrentIndex(2);
    d.EditUeberschrift->setText(QStringLiteral("Mehrkampf"));
    d.CheckNurStatusA->setChecked(true);

    const RanglistenProfilSatz p = RanglistenProfilAusDialog(d, QStringLiteral("Zeiten"));
    const QByteArray b = recordBytes(p);
    EXPECT_EQ(uint8_t(b[250]), 129);      // "Zeit-Addition" reversed
    EXPECT_EQ(uint8_t(b[253]), 0);        // " nur die besten" off
    EXPECT_EQ(b[45 + 3], '\0');           // event 4 not chosen
    EXPECT_EQ(b[45 + 4], '\1');
    EXPECT_EQ(b[501 + 99 * 4 + 1], '\0'); // event 5, category 2
    EXPECT_EQ(b[501 + 99 * 4 + 2], '\1');
    EXPECT_EQ(uint8_t(b[20301]), 3);
    EXPECT_EQ(uint8_t(b[262 + 3]), 2);
    EXPECT_EQ(b[20304], '\1');
    EXPECT_EQ(b.mid(20305, 17), QByteArray(17, '\0'));
    EXPECT_EQ(p.Ueberschrift.text(), QStringLiteral("Mehrkampf"));

    TRanglistenDlg e(auftraege);
    e.DateiAusgabe = true;
    e.Scalieren();
    e.show();
    e.Beste->setValue(5);
    ApplyRankingProfile(e, p);
    EXPECT_EQ(e.ComboAddition->currentIndex(), 1);
    EXPECT_TRUE(e.CheckUmgekehrteReihenfolge->isChecked());
    EXPECT_FALSE(e.CheckBeste->isChecked());
    EXPECT_EQ(e.Beste->value(), 5);  // the spin stays
    EXPECT_TRUE(e.CheckHandicaps->isChecked());
    EXPECT_EQ(e.SpinHandicaps->value(), 3);
    EXPECT_FALSE(e.WkWahl[4]);
    EXPECT_FALSE(e.WertungBeruecksichtigen[5][2]);
    EXPECT_EQ(e.WertungArray[0], m.konserve);
    EXPECT_EQ(e.ComboSchluessel[3]->currentIndex(), 2);
    EXPECT_EQ(e.EditUeberschrift->text(), QStringLiteral("Mehrkampf"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Stammt dieses Profil aus anderen Ranglisten-Bereichen")));

    // Best N on: the box is ticked and the spin takes the number.
    RanglistenProfilSatz q = p;
    q.Beste = 4;
    q.Addition = 0;
    ApplyRankingProfile(e, q);
    EXPECT_TRUE(e.CheckBeste->isChecked());
    EXPECT_EQ(e.Beste->value(), 4);
    EXPECT_FALSE(e.CheckUmgekehrteReihenfolge->isChecked());
}

TEST(RanglistenProfile, PunktestandBehaeltDieAddition) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.UrkundenExport = d.Vereinsergebnis = true;
    d.Scalieren();
    d.ComboAddition->setCurrentIndex(1);
    d.show();
    RanglistenProfilSatz p = profil(QStringLiteral("P"), QStringLiteral("X"), int16_t(m.konserve));
    p.Geschlecht = 1;
    ApplyRankingProfile(d, p);
    EXPECT_EQ(d.ComboAddition->currentIndex(), 1);
    EXPECT_EQ(d.ComboGeschlecht->currentIndex(), 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bei einer Rangliste für den Punktestand kann nicht zwischen Punkte- und "
                                                "Zeitaddition gewechselt werden !")));
}

TEST(RanglistenProfile, LadenNachNamen) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    m.meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll(
        {profil(QStringLiteral("Kurz"), QStringLiteral("Kurzliste"), int16_t(m.konserve)),
         profil(QStringLiteral("Lang"), QStringLiteral("Langliste"), int16_t(m.konserve))});
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.Scalieren();
    d.show();
    struct Fall {
        const char* name;
        bool geladen;
        const char* ueberschrift;
        bool fehler;
    };
    for (const Fall& f : {Fall{"  Lang  ", true, "Langliste", false}, Fall{"kurz", false, "Langliste", true},
                          Fall{"- kein Profil -", false, "Langliste", false}, Fall{"Kurz", true, "Kurzliste", false}}) {
        msgs.shown.clear();
        EXPECT_EQ(LoadRankingProfileByName(d, QString::fromUtf8(f.name)), f.geladen) << f.name;
        EXPECT_EQ(d.EditUeberschrift->text(), QString::fromUtf8(f.ueberschrift)) << f.name;
        EXPECT_EQ(msgs.anyContains(QStringLiteral("konnte nicht geladen werden !")), f.fehler) << f.name;
    }
    EXPECT_EQ(d.Wertungsliste->count(), 1);
    EXPECT_FALSE(d.SperreWkBereich);
}

// "B" chosen in the list; another station deletes a profile before OK: "B" is loaded
// by its name wherever it stands now, and when "B" itself is gone the user is told
// and nothing is loaded, never the profile that moved into its place.
TEST(RanglistenProfile, LadenFindetDasGewaehlteProfilNachNamen) {
    ohneAnzeigeverbindung();
    struct Fall {
        int index;
        const char* geloescht;
        const char* ueberschrift;
        bool geladen;
    };
    for (const Fall& f : {Fall{0, "A", "B-Liste", true}, Fall{1, "B", "vorher", false}}) {
        SCOPED_TRACE(f.geloescht);
        ScriptedMessages msgs;
        RangMeet m(1, 1);
        const auto k = int16_t(m.konserve);
        m.meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll(
            {profil("A", "A-Liste", k), profil("B", "B-Liste", k), profil("C", "C-Liste", k)});
        Druckauftraege auftraege(m.meet());
        TRanglistenDlg d(auftraege);
        d.DateiAusgabe = true;
        d.Scalieren();
        d.show();
        d.EditUeberschrift->setText(QStringLiteral("vorher"));
        bool geladen = !f.geladen;
        test::bedieneModal<TRanglistenSchluesselDlg>(
            [&](TRanglistenSchluesselDlg* s) {
                s->ListeLaden->setCurrentRow(1);
                EXPECT_EQ(inKindprozessen(1, [&](int) {
                              Profildateien(m.meet(), ProfilArt::Rangliste, false).loesche(f.index, QString::fromUtf8(f.geloescht));
                              return 0;
                          }),
                          std::vector<int>{0});
                s->SchalterOK->click();
            },
            [&] { geladen = LoadRankingProfile(d); });
        EXPECT_EQ(geladen, f.geladen);
        EXPECT_EQ(d.EditUeberschrift->text(), QString::fromUtf8(f.ueberschrift));
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Das Profil\n\n\"B\"\n\nkonnte nicht geladen werden !")), !f.geladen);
        EXPECT_EQ(profilnamen(m.meet()).size(), 2);
    }
}

TEST(RanglistenProfile, GruppenlaufVonAnfangBisEnde) {
    ScriptedMessages msgs;
    RangMeet m(1, 2);
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
    m.meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll(
        {profil(QStringLiteral("A"), QStringLiteral("A-Liste"), int16_t(m.konserve)),
         profil(QStringLiteral("B"), QStringLiteral("B-Liste"), int16_t(m.konserve))});
    schreibeGruppen(m.meet(), {gruppe(QStringLiteral("Abend"), {QStringLiteral("A"), QStringLiteral("- kein Profil -"), QString(),
                                                                  QStringLiteral("  B "), QStringLiteral("Fehlt")}),
                               gruppe(QStringLiteral("Abend "), {QStringLiteral("B")})});
    QTemporaryDir dir;
    QStringList gelaufen;
    Tausch schreiber(ranglistenSchreiber().textDatei, {[&](const RanglistenDateiAuftrag& a) {
                         gelaufen << a.ausgabe->ueberschrift;
                         return Dateiergebnis::Geschrieben;
                     }});
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    int n = 0;
    d.dateiWahl = [&](const QString&, const QString&) { return dir.filePath(QStringLiteral("r%1.txt").arg(++n)); };
    d.Scalieren();
    d.show();
    d.RadioTXTDatei->click();
    RunRankingProfileGroup(d, QStringLiteral("Abend"));
    // A, the settings held after A, B; the missing profile is reported and not run.
    EXPECT_EQ(gelaufen, (QStringList{"A-Liste", "A-Liste", "B-Liste"}));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Das Profil\n\n\"Fehlt\"\n\nkonnte nicht geladen werden !")));

    gelaufen.clear();
    msgs.shown.clear();
    RunRankingProfileGroup(d, QStringLiteral("Morgen"));
    EXPECT_TRUE(gelaufen.isEmpty());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Profilgruppe\n\n\"Morgen\"\n\nkonnte nicht geladen werden !")));
}

TEST(RanglistenProfile, DatenDateiSammelt) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    Rangliste r;
    r.saetze.push_back(frischerListensatz());
    setzeRangText(r.saetze[0].Name, QStringLiteral("Kopf"));
    auto zeile = [](const QString& name, double summe) {
        Listensatz s = frischerListensatz();
        setzeRangText(s.Name, name);
        setzeRangText(s.Verein, QStringLiteral("SV Nord"));
        setzeRangText(s.Einzelstrecke[0], QStringLiteral("100 m Freistil"));
        s.Real = summe;
        s.AnzahlEintraege = uint16_t(3);
        return s;
    };
    r.saetze.push_back(zeile(QStringLiteral("Berg, Anna"), 100));
    r.saetze.push_back(zeile(QStringLiteral("Kurz, Anna"), 50));
    r.saetze.push_back(zeile(QStringLiteral("Berg, Anna"), 20));   // same key: joins the first
    r.saetze.push_back(zeile(QStringLiteral("Berg, Anna "), 10));  // one blank more: a line of its own
    const auto sto = m.meet().file<Listensatz>(kRanglistSto);

    bool start = false;
    EXPECT_TRUE(StoreRankingDataFile(m.meet(), r, false, start));
    auto alle = sto.readAll();
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_EQ(alle[0].Name.text(), QStringLiteral("Kopf"));
    EXPECT_EQ(double(alle[1].Real), 120);
    EXPECT_EQ(int(alle[1].AnzahlEintraege), 2);
    EXPECT_EQ(alle[1].Einzelstrecke[0].text(), QString());
    EXPECT_EQ(int(alle[3].AnzahlEintraege), 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt !")));

    // Stored again, keeping the file: every total doubles, one more entry each.
    msgs.shown.clear();
    msgs.answer(mrNein);
    EXPECT_TRUE(StoreRankingDataFile(m.meet(), r, false, start));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Datensatz-Datei der Rangliste\nexistiert bereits !")));
    alle = sto.readAll();
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_EQ(double(alle[1].Real), 240);
    EXPECT_EQ(int(alle[1].AnzahlEintraege), 4);
    EXPECT_EQ(double(alle[2].Real), 100);
    EXPECT_EQ(int(alle[2].AnzahlEintraege), 2);

    // In a group run only the first store asks, and no success note is shown.
    msgs.shown.clear();
    start = true;
    msgs.answer(mrJa);
    EXPECT_TRUE(StoreRankingDataFile(m.meet(), r, true, start));
    EXPECT_FALSE(start);
    EXPECT_TRUE(StoreRankingDataFile(m.meet(), r, true, start));
    EXPECT_EQ(msgs.shown.size(), 1u);
    alle = sto.readAll();
    EXPECT_EQ(double(alle[1].Real), 240);  // deleted by "Ja", then stored twice

    // An empty ranking stores nothing and says so, also in a group run.
    msgs.shown.clear();
    Rangliste leer;
    leer.saetze.push_back(frischerListensatz());
    EXPECT_FALSE(StoreRankingDataFile(m.meet(), leer, true, start));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es war   k e i n   Datensatz abzuspeichern !")));
}

// ---- the profile dialog ----

TEST(ProfilDialog, LoeschRegelnUndNeuNummerierung) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    std::vector<RanglistenProfilSatz> p;
    for (const char* n : {"P0", "P1", "P2", "P3", "P4"}) p.push_back(profil(QString::fromLatin1(n), QString(), 0));
    m.meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll(p);
    schreibeGruppen(m.meet(), {gruppe(QStringLiteral("Abend"), {QString(), QStringLiteral("  p1 ")})});
    QFile alt(joinPath(m.b.dataFolder(), kMailAnhangProfileDatei));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();

    struct Fall {
        bool sprecher;
        int zeile;
        bool loeschbar;
    };
    for (const Fall& f : {Fall{false, 1, false}, Fall{false, 2, true}, Fall{true, 2, false}}) {
        ProfilDialogModus modus;
        modus.Sprecher = f.sprecher;
        TRanglistenSchluesselDlg d(m.meet(), modus);
        d.Scalieren();
        d.show();
        EXPECT_EQ(d.GruppeOK->title(), QStringLiteral(" laden "));
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        d.ListeLaden->setCurrentRow(f.zeile);
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        EXPECT_EQ(d.loeschen->isEnabled(), f.loeschbar) << f.zeile << f.sprecher;
    }
    EXPECT_FALSE(QFileInfo::exists(alt.fileName()));
    EXPECT_TRUE(QFileInfo::exists(m.meet().path(kSpiegelProfileDat)));
    EXPECT_TRUE(QFileInfo::exists(joinPath(m.b.dataFolder(), kMailProfileDatei)));

    TRanglistenSchluesselDlg d(m.meet(), ProfilDialogModus{});
    d.Scalieren();
    d.show();
    d.ListeLaden->setCurrentRow(2);
    d.loeschen->click();
    EXPECT_EQ(profilnamen(m.meet()), (QStringList{"P0", "P1", "P3", "P4"}));
    EXPECT_EQ(d.ListeLaden->count(), 4);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_FALSE(d.loeschen->isEnabled());
    d.ListeLaden->setCurrentRow(3);
    d.SchalterOK->click();
    EXPECT_EQ(d.ergebnis().index, 3);
    EXPECT_EQ(d.ergebnis().name, QStringLiteral("P4"));
}

TEST(ProfilDialog, NeueNamenUndUeberschreiben) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    m.meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll({profil(QStringLiteral("Kurz"), QString(), 0)});
    schreibeGruppen(m.meet(), {gruppe(QStringLiteral(" Abend "), {QStringLiteral("Kurz")})});
    ProfilDialogModus modus;
    modus.speichern = true;
    TRanglistenSchluesselDlg d(m.meet(), modus);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.GruppeOK->title(), QStringLiteral(" speichern "));
    EXPECT_TRUE(d.RadioNeu->isChecked());
    EXPECT_TRUE(d.RadioAlt->isEnabled());
    struct Fall {
        const char* text;
        bool ok;
    };
    for (const Fall& f : {Fall{"", false}, Fall{"   ", false}, Fall{" KURZ ", false}, Fall{"Lang", true}, Fall{"abend", true}}) {
        d.EditBezeichnung->clear();
        QTest::keyClicks(d.EditBezeichnung, QString::fromUtf8(f.text));
        EXPECT_EQ(d.SchalterOK->isEnabled(), f.ok) << f.text;
    }
    // Leaving the overwrite choice checks the group names too.
    d.RadioAlt->click();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.ListBoxBezeichnung->setCurrentRow(0);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.ergebnis().index, 0);
    EXPECT_FALSE(d.ergebnis().neu);
    d.RadioNeu->click();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.EditBezeichnung->setText(QStringLiteral("  Neu  "));
    d.EditBezeichnungExit();
    EXPECT_EQ(d.ergebnis().name, QStringLiteral("Neu"));
    EXPECT_TRUE(d.ergebnis().neu);
}

TEST(ProfilDialog, DashboardUndMeldeadressen) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    EnsureStandardDashboardProfile(m.b.dataFolder());
    {
        SpeedInitSatz s{};
        s.Profilname.setPadded(QStringLiteral("Abend"));
        RecordFile<SpeedInitSatz>(speedButtonIniPfad(m.b.dataFolder())).append(s);
    }
    ProfilDialogModus modus;
    modus.art = ProfilArt::Dashboard;
    {
        TRanglistenSchluesselDlg d(m.meet(), modus);
        d.Scalieren();
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("SpeedSchalter-Profile"));
        ASSERT_EQ(d.ListeLaden->count(), 2);
        EXPECT_EQ(d.ListeLaden->item(0)->text(), QStringLiteral("Standard"));
        d.ListeLaden->setCurrentRow(0);
        EXPECT_FALSE(d.loeschen->isEnabled());
        d.ListeLaden->setCurrentRow(1);
        EXPECT_TRUE(d.loeschen->isEnabled());
    }
    modus.speichern = true;
    {
        TRanglistenSchluesselDlg d(m.meet(), modus);
        d.Scalieren();
        d.show();
        d.RadioAlt->click();
        d.ListBoxBezeichnung->setCurrentRow(0);  // "Standard" cannot be overwritten
        EXPECT_EQ(d.ListBoxBezeichnung->selectedItems().size(), 0);
        EXPECT_FALSE(d.SchalterOK->isEnabled());
    }

    // Address profiles: found by name, every record of the name marked deleted in place.
    const RecordFile<TransferVereinssatz> adressen(joinPath(m.b.dataFolder(), kMeldeadressenDatei));
    std::vector<TransferVereinssatz> a(4);
    const char* namen[] = {"", "SV Nord", "Aachen", "SV Nord"};
    for (int i = 0; i < 4; ++i) {
        a[size_t(i)].SatzNr = uint16_t(i);
        a[size_t(i)].Verein.set(QString::fromLatin1(namen[i]));
    }
    adressen.replaceAll(a);
    ProfilDialogModus am;
    am.art = ProfilArt::Meldeadressen;
    TRanglistenSchluesselDlg d(m.meet(), am);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Meldeadressen-Profile"));
    ASSERT_EQ(d.ListeLaden->count(), 3);
    EXPECT_EQ(d.ListeLaden->item(0)->text(), QStringLiteral("Aachen"));
    d.ListeLaden->setCurrentRow(1);
    d.loeschen->click();
    const auto danach = adressen.readAll();
    ASSERT_EQ(danach.size(), 4u);
    EXPECT_EQ(int(danach[1].SatzNr), 0);
    EXPECT_EQ(int(danach[3].SatzNr), 0);
    EXPECT_EQ(int(danach[2].SatzNr), 2);
    ASSERT_EQ(d.ListeLaden->count(), 1);
}

TEST(ProfilDialog, GruppenWaehlen) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    ProfilDialogModus modus;
    modus.gruppen = true;
    {
        // Missing group file: created with its template, no group to choose.
        TRanglistenSchluesselDlg d(m.meet(), modus);
        d.Scalieren();
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ranglisten-Profilgruppe starten"));
        EXPECT_EQ(d.GruppeOK->title(), QStringLiteral(" starten "));
        EXPECT_FALSE(d.ListeLaden->isEnabled());
        EXPECT_FALSE(d.loeschen->isVisible());
        EXPECT_EQ(RawRecordFile(m.meet().path(kRangProfilgruppenDatei), kDruckePlanenSatzGroesse).count(), 1);
    }
    schreibeGruppen(m.meet(), {gruppe(QStringLiteral("Abend "), {QStringLiteral("A")})});
    std::optional<ProfilWahl> w;
    test::bedieneModal<TRanglistenSchluesselDlg>(
        [](TRanglistenSchluesselDlg* d) {
            d->ListeLaden->setCurrentRow(0);
            d->SchalterOK->click();
        },
        [&] { w = waehleProfil(m.meet(), nullptr, modus); });
    ASSERT_TRUE(w);
    EXPECT_EQ(w->name, QStringLiteral("Abend "));
}
