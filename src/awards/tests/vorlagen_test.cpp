#include "awards/mischdaten.h"
#include "awards/urkundenformate.h"

#include "kindprozesse.h"
#include "recordfile.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

TEST(Urkundenvorlagen, SaveDeleteReuseAndCaseKeepTheFileShape) {
    QTemporaryDir dir;
    ScriptedMessages msgs;
    const QString pfad = dir.filePath(kUrkundenformateDat);
    Formatvorlagen<TUrkundenIniSatz> f(pfad);
    f.sicherstellen();
    TUrkundenIniSatz s = geloeschteUrkunde();
    s.Angaben[0].Text = QStringLiteral("<<Name>>");
    s.Angaben[1].Bedingungstext = QStringLiteral("<<Platz>>\t=\t1");
    ASSERT_EQ(speichereFormatvorlageMitFragen(f, s, QStringLiteral("  A ")), 0);
    EXPECT_EQ(QFile(pfad).size(), 18301);
    {
        QFile raw(pfad);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray b = raw.readAll();
        EXPECT_EQ(b.at(0), 1);
        EXPECT_EQ(b.at(1), 'A');
        EXPECT_EQ(b.at(51), 8);                 // line 1 text length
        EXPECT_EQ(b.mid(52, 8), "<<Name>>");
        EXPECT_EQ(b.at(51 + 365 + 109), 13);    // line 2 condition length
    }
    ASSERT_EQ(speichereFormatvorlageMitFragen(f, s, QStringLiteral("B")), 1);
    // Same name: asked; "Nein" keeps the file as it is.
    msgs.answer(mrNein);
    EXPECT_EQ(speichereFormatvorlageMitFragen(f, s, QStringLiteral("B")), -1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Aktion wurde abgebrochen !")));
    // Deleting keeps the size; the next save takes the freed place.
    msgs.answer(mrJa);
    ASSERT_TRUE(loescheFormatvorlageMitFragen(f, QStringLiteral("A"), geloeschteUrkunde()));
    EXPECT_EQ(QFile(pfad).size(), 2 * 18301);
    EXPECT_EQ(f.namen(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(speichereFormatvorlageMitFragen(f, s, QStringLiteral("C")), 0);
    // A name differing in case only is another record.
    EXPECT_EQ(speichereFormatvorlageMitFragen(f, s, QStringLiteral("c")), 2);
    EXPECT_EQ(f.namen(), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("c")}));
    // Refused names.
    for (const QString& n : {QStringLiteral("   "), QStringLiteral("Formatname")}) {
        msgs.shown.clear();
        EXPECT_EQ(speichereFormatvorlageMitFragen(f, s, n), -1);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Formatname ist ungültig !")));
    }
    EXPECT_EQ(QFile(pfad).size(), 3 * 18301);
    const auto geladen = f.lade(QStringLiteral("C"));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->Angaben[1].Bedingungstext.text(), QStringLiteral("<<Platz>>\t=\t1"));
}

TEST(Medaillenvorlagen, StoreMergeAndCaseInsensitiveLoad) {
    QTemporaryDir dir;
    ScriptedMessages msgs;
    Formatvorlagen<TMedaillenIniSatz> meet(dir.filePath(kMedaillenformateDat));
    Formatvorlagen<TMedaillenIniSatz> store(dir.filePath(QStringLiteral("store.dat")));
    store.sicherstellen();
    TMedaillenIniSatz m{};
    m.Durchmesser = uint16_t(40);
    m.Bezeichnung = QStringLiteral("Standard");
    store.speichere(m);
    m.Bezeichnung = QStringLiteral("Gold");
    m.Durchmesser = uint16_t(50);
    store.speichere(m);
    meet.sicherstellen();
    m.Bezeichnung = QStringLiteral("gold");
    m.Durchmesser = uint16_t(60);
    meet.speichere(m);
    EXPECT_EQ(uebernehmeMedaillenVorlagen(meet, store.pfad()), (QStringList{QStringLiteral("gold"), QStringLiteral("Standard")}));
    const QByteArray vorher = [&] { QFile f(store.pfad()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(vorher.size(), 2 * 199);
    // Two records whose names differ in case: the loading ignores case and finds the first.
    m.Bezeichnung = QStringLiteral("GOLD");
    m.Durchmesser = uint16_t(70);
    meet.speichere(m);
    EXPECT_EQ(int(meet.lade(QStringLiteral("  GOLD "), true)->Durchmesser), 60);
    // A deleted medal keeps its colours and comes back from the store next time.
    msgs.answer(mrJa);
    const TMedaillenIniSatz alt = *meet.lade(QStringLiteral("Standard"));
    ASSERT_TRUE(loescheFormatvorlageMitFragen(meet, QStringLiteral("Standard"), geloeschteMedaille(alt)));
    EXPECT_EQ(uebernehmeMedaillenVorlagen(meet, store.pfad()).count(QStringLiteral("Standard")), 1);
    EXPECT_EQ(QFile(meet.pfad()).size(), 4 * 199);
}

TEST(Druckoptionen, MissingLinesReadEmptyAndTheMedalFileStaysUntouched) {
    QTemporaryDir dir;
    const QString u = dir.filePath(kUrkDruckOpt), m = dir.filePath(kMedaillenDruckOpt);
    EXPECT_FALSE(leseUrkundenOptionen(u));
    ASSERT_TRUE(schreibeUrkundenOptionen(u, {QStringLiteral("PDF"), QStringLiteral("Gold"), QStringLiteral("bg.png"), true}));
    const auto uo = leseUrkundenOptionen(u);
    ASSERT_TRUE(uo);
    EXPECT_EQ(uo->drucker, QStringLiteral("PDF"));
    EXPECT_EQ(uo->vorlage, QStringLiteral("Gold"));
    EXPECT_EQ(uo->hintergrund, QStringLiteral("bg.png"));
    EXPECT_TRUE(uo->personalisiert);
    {
        QFile f(m);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Drucker;\r\n");
    }
    const auto mo = leseMedaillenOptionen(m);
    ASSERT_TRUE(mo);
    EXPECT_EQ(mo->drucker, QStringLiteral("Drucker"));
    EXPECT_TRUE(mo->vorlage.isEmpty());
    EXPECT_FALSE(mo->tiefer);
    EXPECT_EQ(QFile(m).size(), 10);
    ASSERT_TRUE(schreibeMedaillenOptionen(m, {QStringLiteral("X"), QStringLiteral("Standard"), true}));
    EXPECT_TRUE(leseMedaillenOptionen(m)->tiefer);
}

TEST(Fontpool, AskedAndDeletedOnYes) {
    QTemporaryDir dir;
    ScriptedMessages msgs;
    QFile(dir.filePath(QStringLiteral("FONTPOOL.DAT"))).open(QIODevice::WriteOnly);
    msgs.answer(mrNein);
    pruefeAlteUrkundenvorlagen(dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("FONTPOOL.DAT"))));
    msgs.answer(mrJa);
    pruefeAlteUrkundenvorlagen(dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("FONTPOOL.DAT"))));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurden glöscht.")));
}

// Four stations saving templates at once: each template gets a record of its own
// (the record is chosen and written under the lock).
TEST(Urkundenvorlagen, FourStationsSavingAtOnceLoseNone) {
    QTemporaryDir dir;
    Formatvorlagen<TUrkundenIniSatz> f(dir.filePath(kUrkundenformateDat));
    f.sicherstellen();
    constexpr int kStationen = 4, kJe = 20;
    const auto codes = inKindprozessen(kStationen, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            TUrkundenIniSatz s = geloeschteUrkunde();
            s.Bezeichnung = QStringLiteral("S%1-%2").arg(station).arg(j);
            f.speichere(s);
        }
        return 0;
    });
    for (int c : codes) EXPECT_EQ(c, 0);
    EXPECT_EQ(f.namen().size(), kStationen * kJe);
}

} // namespace
} // namespace wellar::test
