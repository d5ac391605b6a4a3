#include "medaillenprofil.h"
#include "profildateien.h"
#include "tausdruckmedaillenspiegel.h"
#include "tranglistenschluesseldlg.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "dialoghelfer.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "texte.h"
#include "widgettest.h"
#include "warten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace wellar::test {
namespace {

const QString kGruppe = QStringLiteral(" alle Jahrgänge\t( Gruppe )");
const QString kEinzeln = QStringLiteral(" alle Jahrgänge\t( einzeln )");

// Events: 1 female with a group and a per-year category, 2 male with the group
// category, 3 a female relay with the group category, 4 mixed without categories.
struct DialogMeet {
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    std::unique_ptr<Druckauftraege> auftraege;
    int nord = 0, anna = 0, bert = 0, carla = 0;
    DialogMeet() {
        nord = b.addClub(QStringLiteral("SV Nord"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2011"), 'W');
        bert = b.addSwimmer(nord, QStringLiteral("Kurz"), QStringLiteral("Bert"), QStringLiteral("2010"), 'M');
        carla = b.addSwimmer(nord, QStringLiteral("Lang"), QStringLiteral("Carla"), QStringLiteral("18xx"), 'W');
        const int gruppe = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
        });
        const int einzeln = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
            k.Einzelwertung = true;
        });
        const int w1 = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
        const int w2 = b.addEvent({.name = QStringLiteral(" 100 m Brust"), .geschlecht = 'M'});
        const int w3 = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'W', .staffelteilnehmer = 4});
        const int w4 = b.addEvent({.name = QStringLiteral(" 50 m Rücken"), .geschlecht = 'X'});
        b.setCategory(w4, 1, -1);
        b.setCategory(w1, 1, gruppe);
        b.setCategory(w1, 2, einzeln);
        b.setCategory(w2, 1, gruppe);
        b.setCategory(w3, 1, gruppe);
        platz(w1, anna, 1, 1);
        platz(w1, carla, 2, 1);
        platz(w2, bert, 1, 1);
        auftraege = std::make_unique<Druckauftraege>(b.meet());
        auftraege->kit().nachrichten = [] {};
        auftraege->flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    void platz(int wk, int p, int pl, int slot) {
        const int e = b.addEntry(wk, p);
        b.setPlacing(wk, e, slot, 'A', QStringLiteral(" 1:00,00"), pl, 0);
    }
    Meet& meet() { return b.meet(); }
};

struct Dialog {
    std::unique_ptr<TAusdruckMedaillenspiegel> d;
    Dialog(DialogMeet& m, bool druck, const QString& marke = {}) {
        d = std::make_unique<TAusdruckMedaillenspiegel>(*m.auftraege);
        d->AusgabeAufDrucker = druck;
        d->LabelBesonderes = marke;
        d->Scalieren();
        d->show();
    }
    TAusdruckMedaillenspiegel* operator->() { return d.get(); }
};

QStringList gewaehlt(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r << l->item(i)->text().trimmed();
    return r;
}

QStringList alle(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

QString lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return fromCp1252(f.readAll());
}

struct SitzungZurueck {
    Sitzungsschalter vorher = sitzungsschalter();
    ~SitzungZurueck() { sitzungsschalter() = vorher; }
};

} // namespace

TEST(MedaillenDialog, ListenUndFilter) {
    ScriptedMessages msgs;
    DialogMeet m;
    Dialog d(m, true);
    EXPECT_EQ(gewaehlt(d->WKListe), (QStringList{"1", "2", "3", "4"}));
    // Like categories of several events give one item; the list is sorted.
    EXPECT_EQ(alle(d->Wertungsliste), (QStringList{kEinzeln, kGruppe}));
    // The open per-year category lists the swimmer without a valid year as 2102.
    EXPECT_EQ(alle(d->Jahrgaenge), (QStringList{" 2011", " 2102"}));
    EXPECT_EQ(d->AnzeigeWK->text(), QStringLiteral("( 4 ausgewählt )"));

    // The user unchooses event 2; unticking "weibl. WK" chooses every event again and
    // then drops the female ones; the event without categories stays chosen.
    d->WKListe->item(1)->setSelected(false);
    d->CheckWeiblich->click();
    EXPECT_EQ(gewaehlt(d->WKListe), (QStringList{"2", "4"}));
    EXPECT_EQ(alle(d->Wertungsliste), (QStringList{kGruppe}));
    EXPECT_TRUE(alle(d->Jahrgaenge).isEmpty());
    d->CheckWeiblich->click();

    // Only group categories chosen: no years; no category at all: OK disabled.
    d->Wertungsliste->item(0)->setSelected(false);
    EXPECT_TRUE(alle(d->Jahrgaenge).isEmpty());
    EXPECT_TRUE(d->SchalterOK->isEnabled());
    d->SchalterKeineWertungen->click();
    EXPECT_FALSE(d->SchalterOK->isEnabled());
    EXPECT_FALSE(d->SchalterAlleJahrgaenge->isEnabled());
    d->SchalterInvertierenWertungen->click();
    EXPECT_EQ(gewaehlt(d->Wertungsliste).size(), 2);
    EXPECT_TRUE(d->SchalterOK->isEnabled());
}

// A per-year category from 2010 on places swimmers of 0000 (no year) and 2105 too, as the
// protocol groups them: their years are offered, so their medals are counted, not lost.
TEST(MedaillenDialog, JahreMitPlatzAusserhalbDesBereichsWerdenAngeboten) {
    ScriptedMessages msgs;
    DialogMeet m;
    const int ab2010 = m.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2010"));
        k.jung.set(QStringLiteral("u.j."));
        k.Serientitel = true;
        k.Einzelwertung = true;
    });
    const int wk = m.b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'W'});
    m.b.setCategory(wk, 1, ab2010);
    m.platz(wk, m.anna, 1, 1);
    m.platz(wk, m.b.addSwimmer(m.nord, QStringLiteral("Null"), QStringLiteral("Nina"), QStringLiteral("0000"), 'W'), 2, 1);
    m.platz(wk, m.b.addSwimmer(m.nord, QStringLiteral("Spaet"), QStringLiteral("Sara"), QStringLiteral("2105"), 'W'), 3, 1);
    Dialog d(m, true);
    for (int i = 0; i < d->WKListe->count(); ++i) d->WKListe->item(i)->setSelected(i + 1 == wk);
    d->SetzeJahrgaenge();
    EXPECT_EQ(alle(d->Jahrgaenge), (QStringList{" 2011", " 2102", " 2105"}));
}

TEST(MedaillenDialog, ModiUndUrkundenlinks) {
    ScriptedMessages msgs;
    SitzungZurueck sz;
    DialogMeet m;
    struct Fall {
        bool druck, html, vereine, angeboten;
    };
    for (const Fall& f : {Fall{true, false, true, false}, Fall{false, false, true, false}, Fall{false, true, true, true},
                          Fall{false, true, false, false}}) {
        sitzungsschalter().CheckExportHTML = f.html;
        Dialog d(m, f.druck);
        d->GruppeVersion->setCurrentIndex(f.vereine ? 0 : 1);
        EXPECT_EQ(!d->CheckUrkunden->isHidden(), f.angeboten) << f.druck << f.html << f.vereine;
        EXPECT_EQ(d->GruppeDrucker->isHidden(), !f.druck);
        EXPECT_EQ(d->AbSeite->isHidden(), !f.druck);
        // "nur bis Platz-Nr." belongs to the swimmers version.
        EXPECT_EQ(d->CheckBisPlatz->isHidden(), f.vereine);
        if (!f.angeboten) continue;
        d->CheckSGSchluessel->setChecked(false);
        d->CheckUrkunden->setChecked(true);
        EXPECT_TRUE(d->CheckSGSchluessel->isChecked());
        EXPECT_FALSE(d->CheckSGSchluessel->isEnabled());
        EXPECT_FALSE(d->EUrkunden->isHidden());
        d->EUrkunden->setText(QStringLiteral("  urk/pdf  "));
        d->EUrkundenExit();
        EXPECT_EQ(d->EUrkunden->text(), QStringLiteral("urk/pdf/"));
        d->CheckUrkunden->setChecked(false);
        EXPECT_TRUE(d->CheckSGSchluessel->isEnabled());
    }
}

TEST(MedaillenDialog, ExportTextUndHtml) {
    ScriptedMessages msgs;
    SitzungZurueck sz;
    DialogMeet m;
    QTemporaryDir dir;
    sitzungsschalter().exportOrdner = dir.path();
    sitzungsschalter().CheckExportHTML = false;
    QStringList vorschlaege;
    {
        Dialog d(m, false);
        d->dateiWahl = [&](const QString& v, const QString&) {
            vorschlaege << v;
            return dir.filePath(QStringLiteral("spiegel.txt"));
        };
        d->SchalterOKClick();
        const QString text = lies(dir.filePath(QStringLiteral("spiegel.txt")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Medaillenspiegel\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("SV Nord"))) << text.toStdString();
        EXPECT_EQ(d->prZS, 'A');
        EXPECT_FALSE(sitzungsschalter().CheckExportHTML);
    }
    // HTML into the kiosk folder; the certificate path goes into the meet options.
    QDir().mkpath(m.meet().path(QStringLiteral("Export/Kiosk")));
    sitzungsschalter().CheckExportHTML = true;
    Dialog d(m, false);
    d->dateiWahl = [&](const QString& v, const QString&) {
        vorschlaege << v;
        return dir.filePath(QStringLiteral("spiegel.htm"));
    };
    d->CheckUrkunden->setChecked(true);
    d->EUrkunden->setText(QStringLiteral("urk/"));
    d->SchalterOKClick();
    EXPECT_EQ(d->FTPListe, QStringList{dir.filePath(QStringLiteral("spiegel.htm"))});
    EXPECT_EQ(m.meet().optDatei().read(0).relLinkUrkunden_MedSpiegel.text(), QStringLiteral("urk/").leftJustified(70));
    EXPECT_TRUE(lies(dir.filePath(QStringLiteral("spiegel.htm"))).contains(QStringLiteral("href=\"urk/split_urk.htm")));
    ASSERT_EQ(vorschlaege.size(), 2);
    EXPECT_EQ(vorschlaege[0], QDir(dir.path()).filePath(QStringLiteral("MedSpieg.txt")));
    EXPECT_TRUE(vorschlaege[1].endsWith(QStringLiteral("Export/Kiosk/MedSpieg.htm"))) << vorschlaege[1].toStdString();
    // The kiosk folder does not become the export folder.
    EXPECT_EQ(sitzungsschalter().exportOrdner, dir.path());
    EXPECT_TRUE(sitzungsschalter().CheckExportHTML);

    // Another station's path stays when this one was left as shown; typed here while the
    // other station changed it too, it is refused by name.
    const auto andereStation = [&](const char* pfad) {
        VeranstaltungOptSatz o = m.meet().optDatei().read(0);
        o.relLinkUrkunden_MedSpiegel.setPadded(QString::fromLatin1(pfad));
        m.meet().optDatei().write(0, o);
    };
    const auto gespeichert = [&] { return m.meet().optDatei().read(0).relLinkUrkunden_MedSpiegel.text().trimmed(); };
    andereStation("andere/");
    d->SchalterOKClick();
    EXPECT_EQ(gespeichert(), QStringLiteral("andere/"));
    EXPECT_FALSE(msgs.anyContains("Nicht gespeichert"));
    d->EUrkunden->setText(QStringLiteral("meine/"));
    andereStation("dritte/");
    d->SchalterOKClick();
    EXPECT_EQ(gespeichert(), QStringLiteral("dritte/"));
    EXPECT_TRUE(msgs.anyContains("Nicht gespeichert: der Pfad zu den Urkunden"));
}

TEST(MedaillenDialog, HomepageMarke) {
    ScriptedMessages msgs;
    SitzungZurueck sz;
    DialogMeet m;
    sitzungsschalter().CheckExportHTML = true;
    sitzungsschalter().CheckFTP = true;
    Dialog d(m, false, QStringLiteral("#HP# Homepage"));
    EXPECT_TRUE(d->RadioHTML->isChecked());
    EXPECT_FALSE(d->CheckFTP->isChecked());
    EXPECT_FALSE(d->CheckFTP->isEnabled());
    EXPECT_FALSE(d->GruppeDateiArt->isEnabled());
}

TEST(MedaillenDialog, KopienWerdenJeweilsNeuGedruckt) {
    ScriptedMessages msgs;
    DialogMeet m;
    Dialog d(m, true);
    d->Kopien->setValue(3);
    d->AbSeite->setValue(7);
    d->SchalterOKClick();
    int koepfe = 0;
    for (const auto& e : m.flaeche.elemente())
        if (e.art == Aufzeichnungselement::Art::Text && e.text == QStringLiteral("Medaillenspiegel")) ++koepfe;
    EXPECT_EQ(koepfe, 3);
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(m.auftraege->kit().LastPrintedPageNumber, 7);
}

// ---- profiles ----

// A profile as the dialog fills it, for the saves of the station tests.
SpiegelProfilSatz profilVorlage(DialogMeet& m) {
    Dialog d(m, false);
    return SpiegelProfilAusDialog(*d.d, QString());
}

// New profiles saved on four workstations at once: each keeps a record of its own.
TEST(MedaillenProfile, NewProfilesOfStationsTogetherAllStay) {
    ScriptedMessages msgs;
    DialogMeet m;
    const SpiegelProfilSatz vorlage = profilVorlage(m);
    constexpr int kJe = 20;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            SpiegelProfilSatz p = vorlage;
            p.Profilname.set(QStringLiteral("S%1-%2").arg(station).arg(j));
            SpeichereSpiegelProfil(m.meet(), -1, p);
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    std::set<QString> namen;
    for (const auto& p : m.meet().file<SpiegelProfilSatz>(kSpiegelProfileDat).readAll()) namen.insert(p.Profilname.text());
    EXPECT_EQ(namen.size(), size_t(4 * kJe));
}

// A profile overwritten after another station deleted one before it in the list: the
// chosen profile is written where its name stands now, and one deleted meanwhile is
// said, never written over its neighbour.
TEST(MedaillenProfile, OverwriteFindsTheChosenProfileByItsName) {
    ohneAnzeigeverbindung();
    ScriptedMessages msgs;
    DialogMeet m;
    const SpiegelProfilSatz vorlage = profilVorlage(m);
    const auto profil = [&](const char* name, int bisPlatz) {
        SpiegelProfilSatz p = vorlage;
        p.Profilname.set(QString::fromLatin1(name));
        p.BisPlatz = int16_t(bisPlatz);
        return p;
    };
    SpeichereSpiegelProfil(m.meet(), -1, profil("Alpha", 1));
    SpeichereSpiegelProfil(m.meet(), -1, profil("Beta", 2));
    SpeichereSpiegelProfil(m.meet(), -1, profil("Gamma", 3));
    const auto andereStationLoescht = [&](int index, const QString& name) {
        EXPECT_EQ(inKindprozessen(1, [&](int) {
                      Profildateien(m.meet(), ProfilArt::Medaillenspiegel, false).loesche(index, name);
                      return 0;
                  }),
                  std::vector<int>{0});
    };
    const auto stand = [&] {
        std::vector<std::pair<QString, int>> out;
        for (const auto& p : m.meet().file<SpiegelProfilSatz>(kSpiegelProfileDat).readAll())
            out.emplace_back(p.Profilname.text(), int(p.BisPlatz));
        return out;
    };

    // "Beta" chosen at list position 1; Alpha goes meanwhile, Beta moves to 0.
    andereStationLoescht(0, QStringLiteral("Alpha"));
    EXPECT_TRUE(SpeichereSpiegelProfil(m.meet(), 1, profil("Beta", 20)));
    EXPECT_EQ(stand(), (std::vector<std::pair<QString, int>>{{"Beta", 20}, {"Gamma", 3}}));
    EXPECT_TRUE(msgs.shown.empty());

    // "Gamma" chosen at position 1 and deleted meanwhile: nothing written, the user told.
    andereStationLoescht(1, QStringLiteral("Gamma"));
    EXPECT_FALSE(SpeichereSpiegelProfil(m.meet(), 1, profil("Gamma", 30)));
    EXPECT_EQ(stand(), (std::vector<std::pair<QString, int>>{{"Beta", 20}}));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("\"Gamma\"\n\nwurde inzwischen an einem anderen Arbeitsplatz gelöscht")));
}

// A profile deleted on one station while others save new ones: every new one stays.
// "Beta" chosen to be loaded; another station deletes a profile before OK: "Beta" is
// loaded by its name, and when "Beta" itself is gone the user is told and the dialog
// keeps its settings, never taking the profile that moved into its place.
TEST(MedaillenProfile, LoadFindsTheChosenProfileByItsName) {
    ohneAnzeigeverbindung();
    for (const auto& [geloescht, index, bisPlatz] : {std::tuple{"Alpha", 0, 2}, std::tuple{"Beta", 1, 7}}) {
        SCOPED_TRACE(geloescht);
        ScriptedMessages msgs;
        DialogMeet m;
        const SpiegelProfilSatz vorlage = profilVorlage(m);
        for (const auto& [name, platz] : {std::pair{"Alpha", 1}, std::pair{"Beta", 2}, std::pair{"Gamma", 3}}) {
            SpiegelProfilSatz p = vorlage;
            p.Profilname.set(QString::fromLatin1(name));
            p.BisPlatz = int16_t(platz);
            SpeichereSpiegelProfil(m.meet(), -1, p);
        }
        Dialog d(m, false);
        d->CheckBisPlatz->setChecked(true);
        d->bisPlatz->setValue(7);
        test::bedieneModal<TRanglistenSchluesselDlg>(
            [&](TRanglistenSchluesselDlg* s) {
                s->ListeLaden->setCurrentRow(1);
                EXPECT_EQ(inKindprozessen(1, [&](int) {
                              Profildateien(m.meet(), ProfilArt::Medaillenspiegel, false).loesche(index, QString::fromLatin1(geloescht));
                              return 0;
                          }),
                          std::vector<int>{0});
                s->SchalterOK->click();
            },
            [&] { d->ProfilLadenClick(); });
        EXPECT_EQ(d->bisPlatz->value(), bisPlatz);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Das Profil\n\n\"Beta\"\n\nkonnte nicht geladen werden !")), bisPlatz == 7);
    }
}

TEST(MedaillenProfile, ProfilesSavedWhileAnotherIsDeletedStay) {
    ScriptedMessages msgs;
    DialogMeet m;
    const SpiegelProfilSatz vorlage = profilVorlage(m);
    constexpr int kJe = 15;
    const auto codes = inKindprozessen(4, [&](int station) {
        const Profildateien dateien(m.meet(), ProfilArt::Medaillenspiegel, false);
        for (int j = 0; j < kJe; ++j) {
            SpiegelProfilSatz p = vorlage;
            const QString name = QStringLiteral("S%1-%2").arg(station).arg(j);
            p.Profilname.set(name);
            SpeichereSpiegelProfil(m.meet(), -1, p);
            if (station == 0) dateien.loesche(int(dateien.namen().indexOf(name)), name);
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    std::set<QString> namen;
    for (const auto& p : m.meet().file<SpiegelProfilSatz>(kSpiegelProfileDat).readAll()) namen.insert(p.Profilname.text());
    EXPECT_EQ(namen.size(), size_t(3 * kJe));
    for (const QString& n : namen) EXPECT_FALSE(n.startsWith(QStringLiteral("S0-"))) << n.toStdString();
}

TEST(MedaillenProfile, SatzHinUndZurueck) {
    ScriptedMessages msgs;
    DialogMeet m;
    Dialog d(m, false);
    d->WKListe->item(2)->setSelected(false);
    d->Wertungsliste->item(0)->setSelected(true);
    d->Jahrgaenge->item(1)->setSelected(false);
    d->EditUeberschrift2->setText(QStringLiteral("Frühjahr"));
    d->GruppeVersion->setCurrentIndex(1);
    d->CheckBisPlatz->setChecked(true);
    d->bisPlatz->setValue(3);
    d->CheckNurHandicaps->setChecked(true);
    SpeichereSpiegelProfil(m.meet(), -1, SpiegelProfilAusDialog(*d.d, QStringLiteral("Frühjahr")));
    SpeichereSpiegelProfil(m.meet(), -1, SpiegelProfilAusDialog(*d.d, QStringLiteral("Zweites")));

    // The bytes: slot i at its offset, fillers of blanks, BisPlatz, reserve zero.
    QFile f(m.meet().diskPath(kSpiegelProfileDat));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 2 * 12749);
    EXPECT_EQ(b.mid(30 + 11 * 1, 5), QByteArray("\x04   1", 5));
    EXPECT_EQ(b.mid(30 + 11 * 3, 5), QByteArray("\x04    ", 5));
    EXPECT_EQ(uint8_t(b[2200 + 41 * 3]), 20);  // a category slot beyond the list: 20 blanks
    EXPECT_EQ(b.mid(10430 + 11 * 2, 5), QByteArray("\x04    ", 5));
    EXPECT_EQ(b.mid(12713, 8), QByteArray("\x07 Aktive"));
    EXPECT_EQ(b.mid(12735, 2), QByteArray("\x03\x00", 2));
    EXPECT_EQ(b.mid(12739, 10), QByteArray(10, '\0'));

    // Overwriting record 1 keeps record 0.
    d->bisPlatz->setValue(4);
    SpeichereSpiegelProfil(m.meet(), 1, SpiegelProfilAusDialog(*d.d, QStringLiteral("Zweites")));
    const auto saetze = m.meet().file<SpiegelProfilSatz>(kSpiegelProfileDat).readAll();
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(int(saetze[1].BisPlatz), 4);

    // Loading into a fresh dialog restores every choice.
    Dialog e(m, false);
    ASSERT_TRUE(LadeProfilAutomatisch(*e.d, QStringLiteral("Frühjahr")));
    EXPECT_EQ(gewaehlt(e->WKListe), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(gewaehlt(e->Jahrgaenge), QStringList{"2011"});
    EXPECT_EQ(e->EditUeberschrift2->text(), QStringLiteral("Frühjahr"));
    EXPECT_EQ(e->GruppeVersion->currentIndex(), 1);
    EXPECT_TRUE(e->CheckBisPlatz->isChecked());
    EXPECT_EQ(e->bisPlatz->value(), 3);
    EXPECT_TRUE(e->CheckNurHandicaps->isChecked());
    EXPECT_TRUE(msgs.shown.empty());
    // Names are compared exactly.
    EXPECT_FALSE(LadeProfilAutomatisch(*e.d, QStringLiteral("frühjahr")));
    EXPECT_FALSE(LadeProfilAutomatisch(*e.d, QStringLiteral("Frühjahr ")));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(MedaillenProfile, VerschwundeneAuswahlUndVersion) {
    ScriptedMessages msgs;
    DialogMeet m;
    Dialog d(m, false);
    SpiegelProfilSatz p = SpiegelProfilAusDialog(*d.d, QStringLiteral("Alt"));
    p.WkTexte[4].set(QStringLiteral("   5"));
    p.WertungsTexte[5].set(QStringLiteral(" 2000-2001\t( Gruppe )"));
    p.JahrgangsTexte[6].set(QStringLiteral(" 1999"));
    p.Version.set(QStringLiteral(" Vereine"));
    p.BisPlatz = int16_t(10);
    SetzeProfil(*d.d, p);
    for (const char* t : {"Der Wettkampf\n\n5\n\nkann nicht ausgewählt werden !",
                          "Die Wertung\n\n2000-2001\t( Gruppe )\n\nkann nicht ausgewählt werden !",
                          "Der Jahrgang\n\n1999\n\nkann nicht ausgewählt werden !"})
        EXPECT_TRUE(msgs.anyContains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(msgs.shown.size(), 3u);
    EXPECT_EQ(gewaehlt(d->WKListe).size(), 4);
    // The clubs version unticks and hides "nur bis Platz-Nr.".
    EXPECT_FALSE(d->CheckBisPlatz->isChecked());
    EXPECT_TRUE(d->CheckBisPlatz->isHidden());

    msgs.shown.clear();
    p.Version.set(QStringLiteral(" Staffeln"));
    SetzeProfil(*d.d, p);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Version\n\nStaffeln\n\nkann nicht ausgewählt werden !")));
}

namespace {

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

} // namespace

TEST(MedaillenProfile, GruppenlaufUndAutostart) {
    ScriptedMessages msgs;
    SitzungZurueck sz;
    DialogMeet m;
    QTemporaryDir dir;
    {
        Dialog d(m, false);
        d->EditUeberschrift1->setText(QStringLiteral("A-Spiegel"));
        SpeichereSpiegelProfil(m.meet(), -1, SpiegelProfilAusDialog(*d.d, QStringLiteral("A")));
        d->EditUeberschrift1->setText(QStringLiteral("B-Spiegel"));
        SpeichereSpiegelProfil(m.meet(), -1, SpiegelProfilAusDialog(*d.d, QStringLiteral("B")));
    }
    RawRecordFile(m.meet().path(kSpiegelProfilgruppenDatei), kDruckePlanenSatzGroesse)
        .replaceAllRaw(profilgruppenVorlagesatz() +
                       gruppe(QStringLiteral("Abend"), {QStringLiteral("A"), QStringLiteral("- kein Profil -"), QString(),
                                                        QStringLiteral("Fehlt"), QStringLiteral("B")}));
    QStringList gelaufen;
    std::vector<bool> schliessbar;
    auto dialog = [&](Dialog& d) {
        d->dateiWahl = [&](const QString&, const QString&) {
            schliessbar.push_back(d->DialogSchliessen);
            gelaufen << d->EditUeberschrift1->text();
            return dir.filePath(QStringLiteral("g%1.txt").arg(gelaufen.size()));
        };
    };
    {
        Dialog d(m, false);
        dialog(d);
        StarteProfilgruppe(*d.d, QStringLiteral("Abend"));
        // A, the choices held after A, then B; the missing profile is reported, not run.
        EXPECT_EQ(gelaufen, (QStringList{"A-Spiegel", "A-Spiegel", "B-Spiegel"}));
        EXPECT_EQ(schliessbar, (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(d->DialogSchliessen);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Das Profil\n\n\"Fehlt\"\n\nkonnte nicht geladen werden !")));
        msgs.shown.clear();
        StarteProfilgruppe(*d.d, QStringLiteral("abend"));
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Profilgruppe\n\n\"abend\"\n\nkonnte nicht geladen werden !")));
    }

    // A pending profile runs at the first activation; "Ja" closes the dialog 500 ms later.
    gelaufen.clear();
    msgs.shown.clear();
    sitzungsschalter().PlannedJobParams.Text1 = QStringLiteral("B");
    msgs.answer(mrJa);
    auto d = std::make_unique<TAusdruckMedaillenspiegel>(*m.auftraege);
    d->AusgabeAufDrucker = false;
    int n = 0;
    d->dateiWahl = [&](const QString&, const QString&) {
        gelaufen << d->EditUeberschrift1->text();
        return dir.filePath(QStringLiteral("auto%1.txt").arg(++n));
    };
    d->Scalieren();
    d->show();
    EXPECT_EQ(gelaufen, QStringList{"B-Spiegel"});
    EXPECT_TRUE(msgs.anyContains(
        QStringLiteral("Das Medaillen-Profil\n\" B \"\nwurde ausgegeben.\n\nMedaillenspiegel-Dialog schließen ?")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, wellar::test::kWartefristMs));
}

} // namespace wellar::test
