#include "import/importlauf.h"
#include "import/leneximport.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdaten.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class EinVerein : public ImportFrager {
public:
    int nr = 1;
    VereinsAntwort verein(const ImportVerein&) override { return {nr, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

struct Lauf {
    MeetBuilder b;
    EinVerein f;
    QString datei;
    LenexDokument dok;
    Lauf() {
        f.nr = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .name = " 50 m Brust", .geschlecht = 'M'});
        b.addEvent({.alpha = "3", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        datei = b.meetFolder() + QStringLiteral("Import/moewe.lef");
        QFile::copy(testdatei("meldung.lef"), datei);
        dok = liesLenexDatei(datei);
    }
    ImportErgebnis starte(char variante = 'M') {
        return fuehreImportAus(b.meet(), f, {variante, datei, QStringLiteral("SV Möwe"), true, &dok});
    }
    qint64 meldungen(int wk) {
        b.meet().AssignEventFiles(wk);
        return b.meet().meldungDatei().count() - 1;
    }
};

} // namespace

TEST(ImportLauf, EntriesRunMovesTheFileToErledigtAndCleansUp) {
    ScriptedMessages msgs;
    Lauf l;
    const ImportErgebnis e = l.starte();
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_TRUE(e.staffeln);
    EXPECT_EQ(l.meldungen(1), 2);
    EXPECT_FALSE(QFile::exists(l.datei));
    EXPECT_TRUE(QFile::exists(l.b.meetFolder() + QStringLiteral("Import/erledigt/moewe.lef")));
    EXPECT_FALSE(QFile::exists(staffelJgAKPfad(l.b.meet())));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.front().text.startsWith(QStringLiteral("Liegen seitens des meldenden Vereins\nSV Möwe\n")));
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Meldungen wurden eingearbeitet."));
}

TEST(ImportLauf, DeclinedDeclarationAndNonEmptyMeetChangeNothing) {
    ScriptedMessages msgs;
    Lauf l;
    msgs.answer(mrNein);
    EXPECT_TRUE(l.starte().abgebrochen);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Sie dürfen diese Meldungen NICHT akzeptieren !")));
    EXPECT_EQ(l.meldungen(1), 0);
    EXPECT_TRUE(QFile::exists(l.datei));

    const ImportErgebnis w = l.starte('W');
    EXPECT_TRUE(w.abgebrochen);
    EXPECT_FALSE(w.schliessen);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es existieren bereits Wettkampf-Nummern.")));
    EXPECT_EQ(l.b.meet().wkTitelDatei().count(), 4);
}

TEST(ImportLauf, ErledigtReplacesAnOlderCopy) {
    ScriptedMessages msgs;
    Lauf l;
    QDir().mkpath(l.b.meetFolder() + QStringLiteral("Import/erledigt"));
    QFile alt(l.b.meetFolder() + QStringLiteral("Import/erledigt/moewe.lef"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    EXPECT_TRUE(verschiebeNachErledigt(l.datei));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), testbytes("meldung.lef"));
}
