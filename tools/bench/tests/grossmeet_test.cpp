#include "benchschritte.h"

#include "dateioeffnungen.h"

#include "grossmeet.h"
#include "personen.h"
#include "scriptedmessages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

using namespace wellar;
using wellar::test::Grossmeet;
using wellar::test::ScriptedMessages;

namespace {


QStringList fehlermeldungen(const ScriptedMessages& m) {
    QStringList aus;
    for (const auto& s : m.shown)
        if (s.art == 'E') aus << s.text;
    return aus;
}

// Hash of every file of the meet folder, by name.
QByteArray ordnerHash(const QString& ordner) {
    QStringList namen;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) namen << QDir(ordner).relativeFilePath(it.next());
    namen.sort();
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& n : namen) {
        QFile f(ordner + n);
        f.open(QIODevice::ReadOnly);
        h.addData(n.toUtf8());
        h.addData(f.readAll());
    }
    return h.result();
}

// Status, final time and splits of every entry of an event, relay legs with their
// times, sorted.
QStringList ergebnisTexte(Meet& meet, int wk) {
    meet.AssignEventFiles(wk);
    const auto staffel = meet.staffelDatei().readAll();
    const int beine = meet.wkTitelDatei().read(wk).Staffelteilnehmer;
    QStringList aus;
    for (const Meldesatz& m : meet.meldungDatei().readAll()) {
        if (m.Name == 0) continue;
        QString t = QString(QLatin1Char(char(m.Status))) + m.Endzeit.text();
        for (const auto& z : m.ZZeit) t += u'|' + z.text();
        for (int k = 0; k < beine; ++k) {
            const size_t r = size_t(m.StaffelAbNr) + size_t(k);
            t += u'/' + (r < staffel.size() ? staffel[r].Zeiten[0].text() : QStringLiteral("?"));
        }
        aus << t;
    }
    aus.sort();
    return aus;
}

} // namespace

TEST(Grossmeet, OpensWithAllChecksAndSeedsWithoutErrors) {
    ScriptedMessages msgs;
    Grossmeet g({.faktor = 0.05});
    const auto& u = g.umfang();
    EXPECT_EQ(u.wettkaempfe, 200);
    EXPECT_EQ(u.staffelWettkaempfe, 20);
    EXPECT_EQ(u.vereine, 5);
    EXPECT_GE(u.meldungen, 380);

    bench::oeffneMitPruefungen(g.meet());
    EXPECT_TRUE(g.meet().isOpen());
    EXPECT_EQ(fehlermeldungen(msgs), QStringList());

    msgs.shown.clear();
    ASSERT_TRUE(bench::seedeAlle(g.meet()));
    EXPECT_EQ(fehlermeldungen(msgs), QStringList());
    // Every entry of every event sits in exactly one lane of its new start list.
    for (int wk = 1; wk <= 200; ++wk) {
        g.meet().AssignEventFiles(wk);
        const auto meldungen = g.meet().meldungDatei().readAll();
        std::vector<int> gesetzt(meldungen.size(), 0);
        for (const IndexSatz& i : g.meet().meldeergDatei().readAll())
            if (uint16_t(i) > 0 && uint16_t(i) < meldungen.size()) ++gesetzt[uint16_t(i)];
        for (size_t e = 1; e < meldungen.size(); ++e)
            EXPECT_TRUE(meldungen[e].Name == 0 || gesetzt[e] == 1) << "WK " << wk << " Meldung " << e;
    }
}

TEST(Grossmeet, SameSeedSameMeetAndItsLenexFileImportsEveryResult) {
    ScriptedMessages msgs;
    Grossmeet a({.faktor = 0.05}), b({.faktor = 0.05}), c({.faktor = 0.05, .seed = 7});
    EXPECT_EQ(ordnerHash(a.builder().meetFolder()), ordnerHash(b.builder().meetFolder()));
    EXPECT_NE(ordnerHash(a.builder().meetFolder()), ordnerHash(c.builder().meetFolder()));

    const QString datei = a.builder().dataFolder() + QStringLiteral("ergebnis.lef");
    ASSERT_TRUE(a.schreibeLenexErgebnisse(datei));
    Grossmeet leer({.faktor = 0.05, .nurWettkaempfe = true});
    EXPECT_EQ(bench::importiereLenex(leer.meet(), datei), a.umfang().meldungen);
    EXPECT_EQ(fehlermeldungen(msgs), QStringList());
    // Every event gets the same results back: status, final time, every split and
    // every relay leg's time (as sorted texts: the entry numbers differ).
    for (int wk = 1; wk <= 200; ++wk) EXPECT_EQ(ergebnisTexte(leer.meet(), wk), ergebnisTexte(a.meet(), wk)) << "WK " << wk;
}

// The import reads each meet file once for its run, or once per section of it: never
// once per result. A file the run writes is read again after the batch hands its
// locks back (every quarter second, or before a message), so its bound counts the
// sections; the event titles and the options it only reads, once. Counted by the
// record file layer, for a first import and for the same file once more (every
// result then meets its entry and says so).
TEST(Grossmeet, TheLenexImportOpensEachMeetFileOncePerSection) {
    ScriptedMessages msgs;
    Grossmeet a({.faktor = 0.2});
    const QString datei = a.builder().dataFolder() + QStringLiteral("ergebnis.lef");
    ASSERT_TRUE(a.schreibeLenexErgebnisse(datei));
    Grossmeet leer({.faktor = 0.2, .nurWettkaempfe = true});
    for (const char* lauf : {"first", "second"}) {
        const size_t vorher = msgs.shown.size();
        QElapsedTimer uhr;
        uhr.start();
        const Dateioeffnungen oeffnungen;
        ASSERT_EQ(bench::importiereLenex(leer.meet(), datei), a.umfang().meldungen);
        const qint64 abschnitte = 2 + uhr.elapsed() / 250 + qint64(msgs.shown.size() - vorher);
        const QHash<QString, qint64> pro = oeffnungen.proDatei();
        std::vector<std::pair<qint64, QString>> folge;
        for (auto it = pro.cbegin(); it != pro.cend(); ++it) folge.emplace_back(it.value(), it.key());
        std::sort(folge.rbegin(), folge.rend());
        std::printf("%s import of %d results: %lld opens of %lld files in %lld sections; most:", lauf, a.umfang().meldungen,
                    qlonglong(oeffnungen.gesamt()), qlonglong(pro.size()), qlonglong(abschnitte));
        for (size_t i = 0; i < std::min<size_t>(6, folge.size()); ++i)
            std::printf(" %s (%lld)", qPrintable(folge[i].second), qlonglong(folge[i].first));
        std::printf("\n");
        EXPECT_LE(oeffnungen.von(QStringLiteral("WkTitel.Dat")), 2) << lauf;
        EXPECT_LE(oeffnungen.von(QStringLiteral("Veranst.Opt")), 2) << lauf;
        EXPECT_EQ(oeffnungen.oefterAls(3 * abschnitte), QString()) << lauf;
    }
    EXPECT_EQ(fehlermeldungen(msgs), QStringList());
}

TEST(Grossmeet, TheLargestSizeStaysWithinTheMeetFormatAndImportsWhole) {
    ScriptedMessages msgs;
    EXPECT_THROW(Grossmeet({.faktor = 2.1}), std::invalid_argument);
    Grossmeet g({.faktor = 2});
    EXPECT_LE(g.meet().namenDatei().count(), kMaxPersonensaetze);
    const QString datei = g.builder().dataFolder() + QStringLiteral("ergebnis.lef");
    ASSERT_TRUE(g.schreibeLenexErgebnisse(datei));
    Grossmeet leer({.faktor = 2, .nurWettkaempfe = true});
    EXPECT_EQ(bench::importiereLenex(leer.meet(), datei), g.umfang().meldungen);
    EXPECT_LE(leer.meet().namenDatei().count(), kMaxPersonensaetze);
    EXPECT_EQ(fehlermeldungen(msgs), QStringList());
}
