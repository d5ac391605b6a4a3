// The right to write whole records and files: handed out only on its proof (the meet
// lock held, a folder without a meet, a file in the meet's TEMP), and the
// read-modify-write under the record lock that the other writers use instead.
#include "meetbuilder.h"
#include "satzvergabe.h"
#include "schreibrecht.h"
#include "scriptedmessages.h"
#include "sperren.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

using namespace wellar;
using namespace wellar::test;

static_assert(!std::is_default_constructible_v<Schreibrecht>, "a right is made only by its sources");

TEST(Schreibrecht, MeetLockHandsOutTheRightOnlyWhileHeld) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    EXPECT_FALSE(schreibrechtDerMeetsperre(m).has_value());
    {
        Meetsperre sperre(m);
        EXPECT_THROW(sperre.recht(), std::logic_error);
        ASSERT_TRUE(sperre.nimm(true));
        EXPECT_NO_THROW(sperre.recht());
        EXPECT_TRUE(schreibrechtDerMeetsperre(m).has_value());
    }
    EXPECT_FALSE(schreibrechtDerMeetsperre(m).has_value());

    // The short lock of unterMeetsperre gives it to the write alone; another
    // station's marker in TEMP keeps it (and the write) back.
    bool geschrieben = false;
    EXPECT_TRUE(unterMeetsperre(m, [&](const Schreibrecht&) { geschrieben = true; }));
    EXPECT_TRUE(geschrieben);
    QFile fremd(m.folder() + "TEMP/Client.007");
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    geschrieben = false;
    EXPECT_FALSE(unterMeetsperre(m, [&](const Schreibrecht&) { geschrieben = true; }));
    EXPECT_FALSE(geschrieben);
}

TEST(Schreibrecht, WorkCopiesOnlyInTempAndNewMeetsOnlyWithoutOne) {
    MeetBuilder b;
    const Meet& m = b.meet();
    EXPECT_NO_THROW(schreibrechtArbeitskopie(m, m.folder() + "TEMP/Kari.001.C001"));
    EXPECT_NO_THROW(schreibrechtArbeitskopie(m, m.folder() + "TEMP/Transfer/Meldung.001"));
    for (const QString& pfad : {m.folder() + "Meldung.001", m.folder() + "TEMP/../Namen.DAT", b.dataFolder() + "x.OPT"})
        EXPECT_THROW(schreibrechtArbeitskopie(m, pfad), MeetIoError) << pfad.toStdString();

    // A work copy's right writes the copies only, never a file of the meet.
    const Satzschreibrecht kopie = schreibrechtArbeitskopie(m, m.folder() + "TEMP/Kari.001.C001");
    EXPECT_THROW(m.vereineDatei().writeMitRecht(kopie, 0, m.vereineDatei().read(0)), MeetIoError);
    EXPECT_THROW(m.vereineDatei().replaceAllMitRecht(kopie, m.vereineDatei().readAll()), MeetIoError);

    // A folder that holds a meet already is no new meet: its files stay as they are.
    EXPECT_THROW(schreibrechtNeueVeranstaltung(m.folder()), MeetIoError);
    const QString leer = b.dataFolder() + "VERAN/NEU";
    ASSERT_TRUE(QDir().mkpath(leer));
    EXPECT_NO_THROW(schreibrechtNeueVeranstaltung(leer));
    // Its right writes that folder's files only.
    EXPECT_THROW(m.vereineDatei().createMitRecht(schreibrechtNeueVeranstaltung(leer)), MeetIoError);
}

// Another station changes one field after this station read the record; the change
// of another field goes over the record as it is now, so both stay. An unchanged
// record is not written at all.
TEST(Schreibrecht, ChangeUnderTheRecordLockKeepsWhatAnotherStationWrote) {
    MeetBuilder b;
    const RecordFile<Vereinssatz> datei = b.meet().vereineDatei();
    Vereinssatz v{};
    v.Bezeichnung.set(QStringLiteral("SV Nord"));
    v.Ort.set(QStringLiteral("Kiel"));
    const qint64 nr = haengeSatzAn(datei, [&](qint64) { return v; });
    const Vereinssatz gelesen = datei.read(nr);

    Vereinssatz anderswo = gelesen;
    anderswo.Ort.set(QStringLiteral("Lübeck"));
    datei.write(nr, anderswo);

    EXPECT_TRUE(aendereSatz(datei, nr, [](Satzaenderung<Vereinssatz>& s) { s.feld(&Vereinssatz::Telefon).set(QStringLiteral("0431 1")); }));
    const Vereinssatz jetzt = datei.read(nr);
    EXPECT_EQ(jetzt.Ort.text(), QStringLiteral("Lübeck"));
    EXPECT_EQ(jetzt.Telefon.text(), QStringLiteral("0431 1"));
    EXPECT_EQ(jetzt.Bezeichnung.text(), QStringLiteral("SV Nord"));

    EXPECT_FALSE(aendereSatz(datei, nr, [](Satzaenderung<Vereinssatz>& s) { s.feld(&Vereinssatz::Telefon).set(QStringLiteral("0431 1")); }));
    EXPECT_THROW(aendereSatz(datei, datei.count(), [](Satzaenderung<Vereinssatz>&) {}), MeetIoError);

    // The whole-file rebuild: read afresh under the lock, rebuilt and written in one call.
    EXPECT_TRUE(baueDateiNeu(datei, [&](std::vector<Vereinssatz> saetze) -> std::optional<std::vector<Vereinssatz>> {
        saetze[size_t(nr)].Fax.set(QStringLiteral("0431 2"));
        return saetze;
    }));
    EXPECT_EQ(datei.read(nr).Ort.text(), QStringLiteral("Lübeck"));
    EXPECT_EQ(datei.read(nr).Fax.text(), QStringLiteral("0431 2"));
}
