#include "namenarchiv.h"
#include "tnamenarchivieren.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "eintraege.h"
#include "personen.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "sicherung.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

namespace wellar::meet {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

// The records as a list shows them now, by number.
template <typename R>
std::map<int, R> wieGezeigt(const RecordFile<R>& datei, const QList<int>& nummern) {
    std::map<int, R> out;
    for (const int n : nummern) out.emplace(n, datei.read(n));
    return out;
}

struct Archivmeet {
    MeetBuilder b;
    int nord = 0, sued = 0;
    Archivmeet() {
        nord = b.addClub("SV Nord", "NORD");
        sued = b.addClub("SC Süd", "SUED");
        b.setClubDetails(nord, "DSV - Bayern [05]");
        setzeKennzahl(nord, "1234");
        ConvertJudgesArchive(b.meet());
    }
    void setzeKennzahl(int verein, const QString& k) {
        const auto f = b.meet().vereineDatei();
        Vereinssatz v = f.read(verein);
        v.Kennzahl.set(k);
        f.write(verein, v);
    }
    RecordFile<Namenarchivsatz> archiv(const QString& name) { return RecordFile<Namenarchivsatz>(b.ctx().archivFolder() + name); }
    RecordFile<Kampfrichtersatz> kariArchiv() { return RecordFile<Kampfrichtersatz>(kampfrichterArchivPfad(b.ctx())); }
    int addJudge(int verein, const QString& name) {
        Kampfrichtersatz k;
        k.Name.set(name);
        k.Verein = int16_t(verein);
        k.Bemerkung[0].set("  Zielrichter  ");
        for (auto& a : k.Abschnitt) a = true;
        return int(b.meet().kariDatei().append(k));
    }
    QList<int> nummern(ArchivModus m, int verein) {
        QList<int> n;
        for (const QString& z : archivNamenliste(b.meet(), m, verein).zeilen) n << zeilenNummer(z);
        return n;
    }
};

TEST(NamenArchiv, SwimmersFoundAgainByNameCutTo20) {
    ScriptedMessages msgs;
    Archivmeet a;
    Meet& m = a.b.meet();
    const int anna = a.b.addSwimmer(a.nord, "Berg", "Anna", "2010", 'W');
    // 21 characters: stored cut to 20, found again by the cut name.
    const int lang = a.b.addSwimmer(a.nord, "Müller-Lüdenscheidt-X", "Jo", "2011", 'M');
    GetClubRelayNameRecord(m, a.nord);  // the relay placeholder is never listed
    ASSERT_EQ(a.nummern(ArchivModus::Namen, a.nord), (QList<int>{anna, lang}));

    // A second meet of the data folder with the same swimmers.
    ASSERT_TRUE(CopyFolder(m.folder(), a.b.dataFolder() + "VERAN/ZWEITE"));
    Meet zweite(a.b.ctx());
    zweite.setFolder(a.b.dataFolder() + "VERAN/ZWEITE/");
    zweite.OeffneVeranstaltungsdateien();

    ArchiviereNamen(m, a.nord, wieGezeigt(m.namenDatei(), {anna, lang}), true);
    const auto nach1 = a.archiv("NORD").readAll();
    ASSERT_EQ(nach1.size(), 3u);
    EXPECT_EQ(nach1[2].Familienname.text(), "Müller-Lüdenscheidt-");
    EXPECT_EQ(int(m.namenDatei().read(lang).ArchivNr), 2);
    EXPECT_TRUE(a.nummern(ArchivModus::Namen, a.nord).isEmpty());

    // The same swimmers from the other meet: found again, no second record.
    ArchiviereNamen(zweite, a.nord, wieGezeigt(zweite.namenDatei(), {lang, anna}), false);
    EXPECT_EQ(a.archiv("NORD").count(), 3);
    EXPECT_EQ(int(zweite.namenDatei().read(anna).ArchivNr), 1);
    EXPECT_EQ(int(zweite.namenDatei().read(lang).ArchivNr), 2);

    // Correction refreshes archived names; a freed record is reused first.
    Namensatz n = m.namenDatei().read(anna);
    n.Vorname.set("Annika");
    m.namenDatei().write(anna, n);
    a.archiv("NORD").write(2, archivVorlage());
    const int neu = a.b.addSwimmer(a.nord, "Kraus", "Berta", "2011", 'W');
    ArchiviereNamen(m, a.nord, wieGezeigt(m.namenDatei(), {neu}), true);
    const auto nach3 = a.archiv("NORD").readAll();
    EXPECT_EQ(nach3[1].Vorname.text(), "Annika");
    // Jo's link points at record 2, so the correction writes him back there first;
    // Berta takes a new record.
    EXPECT_EQ(nach3[2].Vorname.text(), "Jo");
    EXPECT_EQ(int(m.namenDatei().read(neu).ArchivNr), 3);
    EXPECT_EQ(nach3.size(), 4u);
}

TEST(NamenArchiv, FreedRecordReusedBeforeTheFileGrows) {
    Archivmeet a;
    Meet& m = a.b.meet();
    const auto arc = a.archiv("SUED");
    Namenarchivsatz x = archivVorlage();
    x.SatzNr = 1;
    x.Familienname.set("Alt");
    arc.append(x);
    arc.append(archivVorlage());  // record 2 is free
    const int p = a.b.addSwimmer(a.sued, "Weiß", "Dirk", "2009", 'M');
    ArchiviereNamen(m, a.sued, wieGezeigt(m.namenDatei(), {p}), true);
    EXPECT_EQ(arc.count(), 3);
    EXPECT_EQ(arc.read(2).Familienname.text(), "Weiß");
    EXPECT_EQ(int(arc.read(2).SatzNr), 2);
}

TEST(NamenArchiv, ClubListsAndKennzahl) {
    Archivmeet a;
    a.b.addClub("Gelöscht");  // deleted clubs are not offered
    const QStringList namen = archivVereinsliste(a.b.meet(), ArchivModus::Namen);
    EXPECT_EQ(namen, (QStringList{"SC Süd", "SV Nord"}));
    const QStringList kari = archivVereinsliste(a.b.meet(), ArchivModus::KampfrichterLaden);
    EXPECT_EQ(kari.first(), kOhneVerein);
    EXPECT_EQ(archivVereinNr(a.b.meet(), kOhneVerein), 0);
    EXPECT_EQ(archivVereinNr(a.b.meet(), "SV Nord"), a.nord);
    EXPECT_EQ(archivVereinNr(a.b.meet(), "SV West"), -1);

    const struct {
        const char* verband;
        const char* kennzahl;
        bool ok;
        int schluessel;
    } faelle[] = {
        {"DSV - Bayern [05]", "1234", true, 1234}, {"DSV - Bayern [05]", "abcd", false, 0},
        {"DSV - Bayern [05]", "0000", false, 0},   {"DSV - Bayern [05]", "9999", false, 9999},
        {"andere   ( AUT )", "abcd", true, 0},     {"andere   ( AUT )", "", true, 0},
    };
    for (const auto& f : faelle) {
        ScriptedMessages msgs;
        Vereinssatz v;
        v.Bezeichnung.set("SV Nord");
        v.SGSchluessel.set("SG1");
        v.Verband.set(f.verband);
        v.Kennzahl.set(f.kennzahl);
        EXPECT_EQ(pruefeArchivKennzahl(v, ArchivModus::KampfrichterLaden), f.ok) << f.kennzahl;
        EXPECT_TRUE(pruefeArchivKennzahl(v, ArchivModus::Namen));
        EXPECT_EQ(kennzahlSchluessel(v), f.schluessel) << f.kennzahl;
        if (!f.ok) {
            ASSERT_EQ(msgs.shown.size(), 1u);
            EXPECT_EQ(msgs.shown[0].text,
                      "Kennzahl des Vereins\nSV Nord [SG1]\nist fehlerhaft !\n\nLaden von Kampfrichternamen nicht möglich !");
        }
    }
}

TEST(NamenArchiv, JudgesArchivedAndLoadedIntoOneRecord) {
    Archivmeet a;
    Meet& m = a.b.meet();
    const int j = a.addJudge(a.nord, " Berg, Anna ");
    a.addJudge(a.sued, "Weiß, Dirk");
    ASSERT_EQ(a.nummern(ArchivModus::KampfrichterSpeichern, a.nord), QList<int>{j});
    ArchiviereKampfrichter(m, a.nord, wieGezeigt(m.kariDatei(), {j}));
    auto arc = a.kariArchiv().readAll();
    ASSERT_EQ(arc.size(), 2u);
    EXPECT_EQ(arc[1].Name.text(), "Berg, Anna");
    EXPECT_EQ(int(arc[1].Verein), 1234);
    EXPECT_EQ(int(arc[1].SatzNrArchiv), 1);
    EXPECT_EQ(arc[1].Bemerkung[0].text(), "Zielrichter");
    EXPECT_FALSE(bool(arc[1].Abschnitt[0]));
    EXPECT_EQ(int(m.kariDatei().read(j).SatzNrArchiv), 1);
    EXPECT_TRUE(a.nummern(ArchivModus::KampfrichterSpeichern, a.nord).isEmpty());
    // Archived again from another meet: found by name and club key.
    Kampfrichtersatz k = m.kariDatei().read(j);
    k.SatzNrArchiv = 0;
    m.kariDatei().write(j, k);
    ArchiviereKampfrichter(m, a.nord, wieGezeigt(m.kariDatei(), {j}));
    EXPECT_EQ(a.kariArchiv().count(), 2);

    // Loading into a meet: twice gives one record, first name in front. A judge the
    // meet holds keeps the sections the office chose for her and the club she judges
    // for (the archive keeps neither); one new to the meet gets every section.
    k = m.kariDatei().read(j);
    for (auto& s : k.Abschnitt) s = false;
    k.Abschnitt[1] = true;
    k.alternativVerein.set(QStringLiteral("SV Gast"));
    m.kariDatei().write(j, k);
    ASSERT_EQ(a.nummern(ArchivModus::KampfrichterLaden, a.nord), QList<int>{1});
    EXPECT_TRUE(a.nummern(ArchivModus::KampfrichterLaden, a.sued).isEmpty());
    const qint64 vorher = m.kariDatei().count();
    a.b.ctx().standard.StdVornamenNachVorne = true;
    LadeKampfrichter(m, a.nord, {1});
    LadeKampfrichter(m, a.nord, {1});
    const auto kari = m.kariDatei().readAll();
    ASSERT_EQ(qint64(kari.size()), vorher);
    EXPECT_EQ(kari[size_t(j)].Name.text(), "Anna Berg");
    EXPECT_EQ(int(kari[size_t(j)].Verein), a.nord);
    EXPECT_TRUE(bool(kari[size_t(j)].Abschnitt[1]));
    EXPECT_FALSE(bool(kari[size_t(j)].Abschnitt[2]));
    EXPECT_EQ(kari[size_t(j)].alternativVerein.text().trimmed(), QStringLiteral("SV Gast"));
    EXPECT_EQ(int(kari[size_t(j)].SatzNrArchiv), 1);

    // Judges without club go under key 0 and come back under "-- ohne Verein --".
    const int ohne = a.addJudge(0, "Lange, Emil");
    ArchiviereKampfrichter(m, 0, wieGezeigt(m.kariDatei(), {ohne}));
    EXPECT_EQ(int(a.kariArchiv().read(2).Verein), 0);
    a.b.ctx().standard.StdVornamenNachVorne = false;
    LadeKampfrichter(m, a.sued, {2});
    EXPECT_EQ(m.kariDatei().readAll().back().Name.text(), "Lange, Emil");
    EXPECT_TRUE(bool(m.kariDatei().readAll().back().Abschnitt[255]));
}

// While a pass archives, another station changes the swimmer or judge (the hook runs
// right after the pass read the meet file): only the archive link goes back. Another
// field changed stays; the link itself changed, or the swimmer renamed, is not
// overwritten, and the user is told once, naming them.
TEST(NamenArchiv, ArchiveLinksWrittenOnlyOverWhatThePassRead) {
    struct Fall {
        const char* name;
        std::function<void(Namensatz&)> andererPlatz;
        bool gespeichert;
    };
    const std::vector<Fall> faelle = {
        {"another field", [](Namensatz& n) { n.WkPass.set("4711"); }, true},
        {"the link itself", [](Namensatz& n) { n.ArchivNr = 7; }, false},
        {"renamed", [](Namensatz& n) { n.Familienname.set("Bergmann"); }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Archivmeet a;
        Meet& m = a.b.meet();
        const int anna = a.b.addSwimmer(a.nord, "Berg", "Anna", "2010", 'W');
        const int jo = a.b.addSwimmer(a.nord, "Kurz", "Jo", "2011", 'M');
        Namensatz nachher;
        const bool ok = ArchiviereNamen(m, a.nord, wieGezeigt(m.namenDatei(), {anna, jo}), false, [&] {
            Namensatz n = m.namenDatei().read(anna);
            fall.andererPlatz(n);
            m.namenDatei().write(anna, n);
            nachher = n;
        });
        EXPECT_EQ(ok, fall.gespeichert);
        const Namensatz n = m.namenDatei().read(anna);
        if (fall.gespeichert) nachher.ArchivNr = 1;
        EXPECT_EQ(recordBytes(n), recordBytes(nachher));
        EXPECT_EQ(int(m.namenDatei().read(jo).ArchivNr), 2);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nBerg, Anna")), !fall.gespeichert);
        EXPECT_EQ(msgs.shown.size(), fall.gespeichert ? 0u : 1u);
    }

    // A judge: the group and a remark another station gave meanwhile stay.
    ScriptedMessages msgs;
    Archivmeet a;
    Meet& m = a.b.meet();
    const int j = a.addJudge(a.nord, "Berg, Anna");
    EXPECT_TRUE(ArchiviereKampfrichter(m, a.nord, wieGezeigt(m.kariDatei(), {j}), [&] {
        Kampfrichtersatz k = m.kariDatei().read(j);
        k.Gruppe = 3;
        k.Bemerkung[1].set("Starter");
        m.kariDatei().write(j, k);
    }));
    const Kampfrichtersatz k = m.kariDatei().read(j);
    EXPECT_EQ(int(k.SatzNrArchiv), 1);
    EXPECT_EQ(int(k.Gruppe), 3);
    EXPECT_EQ(k.Bemerkung[1].text(), "Starter");
    EXPECT_TRUE(msgs.shown.empty());
}

// The correction writes an archived swimmer back into the record his link names only
// while that record still holds him: one another station freed and gave to another
// swimmer after this pass read the archive keeps that swimmer.
TEST(NamenArchiv, CorrectionLeavesARecordAnotherStationGaveToAnotherSwimmer) {
    ScriptedMessages msgs;
    Archivmeet a;
    Meet& m = a.b.meet();
    const int anna = a.b.addSwimmer(a.nord, "Berg", "Anna", "2010", 'W');
    ASSERT_TRUE(ArchiviereNamen(m, a.nord, wieGezeigt(m.namenDatei(), {anna}), false));
    ASSERT_EQ(int(m.namenDatei().read(anna).ArchivNr), 1);

    Namenarchivsatz fremd = archivVorlage();
    fremd.SatzNr = 1;
    fremd.Familienname.set("Zorn");
    fremd.Vorname.set("Xaver");
    fremd.Jahrgang.set("2008");
    fremd.Geschlecht = 'M';
    EXPECT_TRUE(ArchiviereNamen(m, a.nord, wieGezeigt(m.namenDatei(), {}), true, [&] { a.archiv("NORD").write(1, fremd); }));
    const auto nachher = a.archiv("NORD").readAll();
    ASSERT_EQ(nachher.size(), 3u);
    EXPECT_EQ(nachher[1].Familienname.text(), "Zorn");
    EXPECT_EQ(nachher[2].Familienname.text(), "Berg");
    EXPECT_EQ(int(m.namenDatei().read(anna).ArchivNr), 2);
}

// Two workstations archive swimmers of one club from two meets into the shared archive
// and load judges into one meet at the same time: no record is taken twice.
TEST(NamenArchiv, TwoWorkstationsArchivingAndLoadingLoseNothing) {
    ScriptedMessages msgs;
    Archivmeet a;
    Meet& m = a.b.meet();
    constexpr int kJe = 60;
    QList<int> richter;
    for (int i = 0; i < 2 * kJe; ++i) richter << a.addJudge(a.nord, QStringLiteral("Richter %1").arg(i));
    ArchiviereKampfrichter(m, a.nord, wieGezeigt(m.kariDatei(), richter));
    m.kariDatei().createWith(Kampfrichtersatz{});
    ASSERT_TRUE(CopyFolder(m.folder(), a.b.dataFolder() + "VERAN/ZWEITE"));
    Meet zweite(a.b.ctx());
    zweite.setFolder(a.b.dataFolder() + "VERAN/ZWEITE/");
    zweite.OeffneVeranstaltungsdateien();
    std::vector<int> schwimmer[2];
    for (int station = 0; station < 2; ++station) {
        Meet& meet = station == 0 ? m : zweite;
        for (int i = 0; i < kJe; ++i)
            schwimmer[station].push_back(int(haengeSatzAn(meet.namenDatei(), [&](qint64 nr) {
                Namensatz n = meet.namenDatei().read(0);
                n.SatzNr = uint16_t(nr);
                n.Verein = uint16_t(a.nord);
                n.Familienname.set(QStringLiteral("S%1-%2").arg(station).arg(i));
                n.Vorname.set(QStringLiteral("Eva"));
                n.Jahrgang.set(QStringLiteral("2010"));
                n.Geschlecht = 'W';
                return n;
            })));
    }

    const auto codes = test::inKindprozessen(2, [&](int station) {
        Meet& meet = station == 0 ? m : zweite;
        for (int i = 0; i < kJe; ++i) {
            ArchiviereNamen(meet, a.nord, wieGezeigt(meet.namenDatei(), {schwimmer[station][size_t(i)]}), false);
            LadeKampfrichter(m, a.nord, {1 + station * kJe + i});
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));

    // Every swimmer once in the archive, each meet's name linked to its own record.
    const auto archiv = a.archiv("NORD").readAll();
    ASSERT_EQ(archiv.size(), size_t(1 + 2 * kJe));
    for (int station = 0; station < 2; ++station) {
        Meet& meet = station == 0 ? m : zweite;
        for (const int nr : schwimmer[station]) {
            const Namensatz n = meet.namenDatei().read(nr);
            ASSERT_LT(size_t(n.ArchivNr), archiv.size());
            EXPECT_EQ(archiv[n.ArchivNr].Familienname.text(), n.Familienname.text());
            EXPECT_EQ(int(archiv[n.ArchivNr].SatzNr), int(n.ArchivNr));
        }
    }
    // Every judge once in the meet.
    const auto kari = m.kariDatei().readAll();
    ASSERT_EQ(kari.size(), size_t(1 + 2 * kJe));
    QSet<QString> namen;
    for (size_t i = 1; i < kari.size(); ++i) namen.insert(kari[i].Name.text());
    EXPECT_EQ(namen.size(), 2 * kJe);
}

TEST(NamenArchiv, AllClubsInOneRun) {
    ScriptedMessages msgs;
    Archivmeet a;
    Meet& m = a.b.meet();
    const int anna = a.b.addSwimmer(a.nord, "Berg", "Anna", "2010", 'W');
    const int dirk = a.b.addSwimmer(a.sued, "Weiß", "Dirk", "2009", 'M');
    TNamenArchivieren d(m);
    d.Scalieren();
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Aktivennamen archivieren");
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.Vereine->count(), 2);
    d.CheckAlleVereine->click();
    EXPECT_TRUE(d.CheckGleicheEinstellung->isVisible());
    d.CheckGleicheEinstellung->click();
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    d.SchalterOK->click();
    EXPECT_NE(int(m.namenDatei().read(anna).ArchivNr), 0);
    EXPECT_NE(int(m.namenDatei().read(dirk).ArchivNr), 0);
    EXPECT_TRUE(msgs.anyContains("Die Schwimmer wurden archiviert."));
    EXPECT_FALSE(d.CheckAlleVereine->isChecked());
    EXPECT_EQ(d.Vereine->currentIndex(), -1);
    EXPECT_FALSE(d.ganzeHoehe());
}

// The dialog lists a club's swimmers (or judges); before OK another station, with the
// meet open on its own, gives a listed record to another person. The pass archives the
// people as listed: the other person is neither archived nor linked, the listed one is
// named as not saved, and the other listed person is archived.
TEST(NamenArchiv, ARecordGivenToAnotherPersonAfterTheListIsRefusedAndNamed) {
    for (const bool richter : {false, true}) {
        SCOPED_TRACE(richter ? "judges" : "swimmers");
        ScriptedMessages msgs;
        Archivmeet a;
        Meet& m = a.b.meet();
        const int erster = richter ? a.addJudge(a.nord, "Berg, Anna") : a.b.addSwimmer(a.nord, "Berg", "Anna", "2010", 'W');
        const int zweiter = richter ? a.addJudge(a.nord, "Kurz, Jo") : a.b.addSwimmer(a.nord, "Kurz", "Jo", "2011", 'M');
        TNamenArchivieren d(m);
        d.Scalieren();
        d.KampfrichterSpeichern = richter;
        d.show();
        QCoreApplication::processEvents();
        const int nord = d.Vereine->findText("SV Nord");
        ASSERT_GE(nord, 0);
        d.Vereine->setCurrentIndex(nord);
        emit d.Vereine->activated(nord);
        ASSERT_EQ(d.NamenListe->selectedItems().size(), 2);

        Meet andere(a.b.ctx());
        andere.setFolder(m.folder());
        andere.OeffneVeranstaltungsdateien();
        if (richter) {
            Kampfrichtersatz k = andere.kariDatei().read(erster);
            k.Name.set("Zorn, Xaver");
            andere.kariDatei().write(erster, k);
        } else {
            Namensatz n = andere.namenDatei().read(erster);
            n.Familienname.set("Zorn");
            n.Vorname.set("Xaver");
            andere.namenDatei().write(erster, n);
        }

        ASSERT_TRUE(d.SchalterOK->isEnabled());
        d.SchalterOK->click();
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nBerg, Anna")));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("wurden archiviert")));
        if (richter) {
            const auto arc = a.kariArchiv().readAll();
            ASSERT_EQ(arc.size(), 2u);
            EXPECT_EQ(arc[1].Name.text(), "Kurz, Jo");
            EXPECT_EQ(int(m.kariDatei().read(erster).SatzNrArchiv), 0);
            EXPECT_EQ(int(m.kariDatei().read(zweiter).SatzNrArchiv), 1);
        } else {
            const auto arc = a.archiv("NORD").readAll();
            ASSERT_EQ(arc.size(), 2u);
            EXPECT_EQ(arc[1].Familienname.text(), "Kurz");
            EXPECT_EQ(int(m.namenDatei().read(erster).ArchivNr), 0);
            EXPECT_EQ(int(m.namenDatei().read(zweiter).ArchivNr), 1);
        }
    }
}

} // namespace
} // namespace wellar::meet
