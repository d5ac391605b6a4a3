// Exports over many clubs read each event's files once per run: the kernel counts
// every open of a file in the meet folder while the run writes all clubs' lists.
#include "dsv7pruefer.h"

#include "export/ergebnisexport.h"
#include "export/dsvergebnisliste.h"
#include "export/dsvschreiber.h"
#include "export/lenexschreiber.h"
#include "export/vereinsmeldelisteklassisch.h"

#include "grossmeet.h"
#include "oeffnungszaehler.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

class KeineLenexFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

// The DSV 7 result lists of every club, over every event.
ErgebnisExportOptionen vereinslistenDsv7(int letzterWettkampf, int vereine) {
    ErgebnisExportOptionen o;
    o.formatItem = 5;  // DSV 7
    o.DateiArt = 'V';
    for (int wk = 1; wk <= letzterWettkampf; ++wk) o.wettkaempfe.insert(wk);
    for (int v = 1; v <= vereine; ++v) o.vereine << v;
    return o;
}

// The DSV 7 result lists of every club of a generated meet, into `listen/` of its data folder.
struct Vereinslisten {
    explicit Vereinslisten(test::Grossmeet& g)
        : ordner(g.builder().dataFolder() + QStringLiteral("listen/")), letzter(int(g.meet().wkTitelDatei().count()) - 1),
          vereine(int(g.meet().vereineDatei().count()) - 1), o(vereinslistenDsv7(letzter, vereine)) {
        QDir().mkpath(ordner);
    }

    // Writes them in one run with the opens of the meet's files counted; drained as it
    // goes, as the kernel's queue holds a limited number of events.
    bool schreibe(Meet& meet, test::Oeffnungszaehler& zaehler) const {
        KeineLenexFragen frager;
        Exportlauf lauf;
        lauf.schritt = [&] { zaehler.leere(); };
        return ExportiereErgebnisse(meet, o, ordner, frager, lauf);
    }

    QString ordner;
    int letzter;
    int vereine;
    ErgebnisExportOptionen o;
};

} // namespace

// At the benchmark's size (factor 1: a hundred clubs), the same run opens each entry
// file at most once.
TEST(Dateioeffnungen, ClubResultListsAtTheBenchmarksSizeOpenEachEntryFileOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 1.0});
    Meet& meet = g.meet();
    const Vereinslisten listen(g);
    const auto& [ordner, letzter, vereine, o] = listen;
    ASSERT_TRUE(QDir(ordner).exists());
    ASSERT_GE(vereine, 50);

    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    EXPECT_TRUE(listen.schreibe(meet, zaehler));
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";
    int meldungsdateien = 0;
    for (auto it = zaehler.anzahl().cbegin(); it != zaehler.anzahl().cend(); ++it) {
        if (!it.key().startsWith(QStringLiteral("Meldung."))) continue;
        ++meldungsdateien;
        EXPECT_LE(it.value(), 1) << it.key().toStdString() << " opened " << it.value() << " times";
    }
    EXPECT_GE(meldungsdateien, letzter / 2);
    EXPECT_EQ(zaehler.oefterGeoeffnet(), "");
    EXPECT_GE(QDir(ordner).entryList({QStringLiteral("*.DSV7")}, QDir::Files).size(), vereine / 2) << msgs.shown.size();
}

// The DSV 7 result lists of every club of a generated meet, one run: each
// Meldung.NNN and Staffel.NNN is opened at most once, and every list written passes
// the DSV 7 checks.
TEST(Dateioeffnungen, ClubResultListsOpenEachEventFileOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    Meet& meet = g.meet();
    const Vereinslisten vereinslisten(g);
    const auto& [ordner, letzter, vereine, o] = vereinslisten;
    ASSERT_TRUE(QDir(ordner).exists());
    ASSERT_GE(vereine, 5);
    // Officials of two clubs on one position file: each club's list names its own.
    std::vector<Kampfrichtersatz> karis(4);
    const int kariVerein[] = {0, 1, 2, 2};
    for (int i = 1; i <= 3; ++i) {
        karis[size_t(i)].Name.set(QStringLiteral("Richter%1, Karl").arg(i));
        karis[size_t(i)].Verein = I16(kariVerein[i]);
    }
    meet.kariDatei().replaceAll(karis);
    meet.file<Kampfgerichtsatz>(QStringLiteral("Kari.001"))
        .replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(1), U16(1)}, Kampfgerichtsatz{U8(2), U16(2)}, Kampfgerichtsatz{U8(3), U16(3)}});

    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    EXPECT_TRUE(vereinslisten.schreibe(meet, zaehler));
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";

    int meldungsdateien = 0;
    for (auto it = zaehler.anzahl().cbegin(); it != zaehler.anzahl().cend(); ++it) {
        const QString name = it.key();
        if (!name.startsWith(QStringLiteral("Meldung.")) && !name.startsWith(QStringLiteral("Staffel."))) continue;
        meldungsdateien += name.startsWith(QStringLiteral("Meldung."));
        EXPECT_LE(it.value(), 1) << name.toStdString() << " opened " << it.value() << " times";
    }
    std::printf("%d entry files opened over %d clubs' lists\n", meldungsdateien, vereine);
    EXPECT_GE(meldungsdateien, letzter / 2);
    // The meet-wide files (persons, clubs, scoring templates, sections, officials) and
    // the protocols are read once for all clubs too, and a file the meet lacks (the
    // officials' per-position files) is looked up in one listing of the folder.
    EXPECT_EQ(zaehler.oefterGeoeffnet(), "");
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("Namen.DAT")), 1);
    // The event titles too, though too large for single records to be kept: the run
    // reads the file whole before anything asks for one of its records.
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("WkTitel.Dat")), 1);
    // The events (and the folder's files beyond the last one) are checked once per
    // run, not once per club: a few listings of the folder, however many clubs.
    EXPECT_LE(zaehler.listungen(), 3);

    const QStringList listen = QDir(ordner).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
    ASSERT_GE(listen.size(), vereine / 2) << msgs.shown.size();
    for (const QString& l : listen) {
        QFile f(ordner + l);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << l.toStdString() << ": " << dsvpruefer::pruefe(b).join(u'\n').toStdString();
        EXPECT_TRUE(dsvpruefer::leerePflichtfelder(b).isEmpty()) << l.toStdString();
    }

    // What the run shares between its clubs (persons, clubs, events, officials)
    // changes no list: each club's list of the run equals that
    // club's list written on its own (but for the time it was made).
    const auto ohneZeitstempel = [](const QString& pfad) {
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        QList<QByteArray> zeilen = f.readAll().split('\n');
        zeilen.removeIf([](const QByteArray& z) { return z.contains("Datei erstellt am"); });
        return zeilen;
    };
    const QString einzeln = g.builder().dataFolder() + QStringLiteral("einzeln/");
    ASSERT_TRUE(QDir().mkpath(einzeln));
    for (int v = 1; v <= vereine; ++v) {
        DsvErgebnislisteAngaben a;
        a.ordner = einzeln;
        a.wettkaempfe = o.wettkaempfe;
        a.keinPlatz0 = true;
        DsvKontext k;
        const DsvSchreibErgebnis allein = SchreibeVereinsergebnisliste(meet, 7, v, a, k);
        ASSERT_TRUE(allein.geschrieben) << v << ": " << msgs.shown.size();
        const QString imLauf = ordner + QFileInfo(allein.pfad).fileName();
        ASSERT_TRUE(QFileInfo::exists(imLauf)) << imLauf.toStdString();
        const QList<QByteArray> zeilen = ohneZeitstempel(allein.pfad);
        EXPECT_GT(zeilen.size(), 20);
        EXPECT_EQ(zeilen, ohneZeitstempel(imLauf)) << "club " << v;
        const auto kampfgericht = std::count_if(zeilen.begin(), zeilen.end(), [](const QByteArray& z) { return z.startsWith("KAMPFGERICHT:"); });
        EXPECT_EQ(kampfgericht, v == 1 ? 1 : v == 2 ? 2 : 0) << "club " << v;
    }
}

// A club's DSV 7 entry list reads every file of the meet once: the scoring templates
// are not read again for each relay team, nor the persons for the team numbers.
TEST(Dateioeffnungen, ClubEntryListOpensEachFileOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    Meet& meet = g.meet();
    const QString ordner = g.builder().dataFolder() + QStringLiteral("meldelisten/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    // Relay teams with a year: each team's line names its age group.
    const int verein = 1;
    for (const char* team : {"SV Eins", "SV Zwei", "SV Drei"}) g.builder().addSwimmer(verein, QString::fromLatin1(team), QString(), "2010", 'S');

    DsvMeldelisteAngaben a;
    a.ordner = ordner;
    a.verein = verein;
    a.entwurf = true;
    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(meet, 7, a);
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";
    ASSERT_TRUE(e.geschrieben) << msgs.shown.size();

    EXPECT_EQ(zaehler.oefterGeoeffnet(), "");
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("Wertung.Dat")), 1);
    EXPECT_LE(zaehler.listungen(), 3);
    QFile f(e.pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << dsvpruefer::pruefe(b).join(u'\n').toStdString();
}

// A club's classic DSV entry list (formats 2 to 5) reads each event's entries once,
// though the list checks each event's links into them before it reads them, and asks
// the folder once for the optional files.
TEST(Dateioeffnungen, ClassicClubEntryListOpensEachFileOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    Meet& meet = g.meet();
    KlassischeMeldelisteAngaben a;
    a.verein = 1;
    a.vonWK = 1;
    a.bisWK = int(meet.wkTitelDatei().count()) - 1;
    Meldedateidaten d;
    Exportlauf lauf;
    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    // (The generated meet's placeholder persons have no year: the list is refused at
    // its end, after every entry was read and counted.)
    SchreibeVereinsmeldelisteKlassisch(meet, a, d, lauf);
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";
    ASSERT_FALSE(lauf.abgebrochen);
    EXPECT_GT(d.SummeEinzelmeldungen, 0);

    EXPECT_EQ(zaehler.oefterGeoeffnet(), "");
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("Meldung.001")), 1);
    EXPECT_LE(zaehler.listungen(), 3);
}

// The LENEX results of a generated meet: the run's check and the document read each
// event's files and the persons once (the persons were read again for every event's
// check before).
TEST(Dateioeffnungen, LenexResultsOpenEachFileOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    Meet& meet = g.meet();
    ErgebnisExportOptionen o;
    o.lenex = true;
    o.lenexItem = 2;  // LENEX 3, .LEF
    o.DateiArt = 'W';
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) o.wettkaempfe.insert(wk);
    test::Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    KeineLenexFragen frager;
    Exportlauf lauf;
    lauf.schritt = [&] { zaehler.leere(); };
    ASSERT_TRUE(ExportiereErgebnisse(meet, o, QString(), frager, lauf)) << msgs.shown.size();
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";
    EXPECT_EQ(zaehler.oefterGeoeffnet(), "");
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("Namen.DAT")), 1);
    EXPECT_EQ(zaehler.anzahl().value(QStringLiteral("Meldung.001")), 1);
    EXPECT_LE(zaehler.listungen(), 3);
    const QDir exportOrdner(meet.diskPath(QStringLiteral("Export")));
    EXPECT_EQ(exportOrdner.entryList({QStringLiteral("*.LEF")}, QDir::Files).size(), 1);
}
