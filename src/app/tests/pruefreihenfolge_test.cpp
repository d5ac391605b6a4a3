// One data check at opening on a meet with a fault for each automatic entry check:
// the messages come in the order of the data check.
#include "updatefrei.h"
#include "datenpruefung.h"
#include "hauptfenster.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Pruefreihenfolge, EntryChecksReportInTheOrderOfTheDataCheck) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);

    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("MOEWE"));
    b.setClubDetails(club, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Möwe"));  // no club code
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2010"));
        k.jung.set(QStringLiteral("2011"));
    }), [](WkWertung& w) {
        w.Punktewertung = 'D';
        w.PunkteFaktor = 0.0;
    });
    b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Adler"), QStringLiteral("Eva"), QStringLiteral("2012"), 'W'));
    const int team = b.addSwimmer(club, QStringLiteral("Staffel A"), QString(), QStringLiteral("2010"), 'S');
    b.addEntry(wk, team);
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    f.EinstellungMenue();

    Datenpruefung(f.meet(), f.befehlshaken().pruefung);
    const QStringList erwartet = {QStringLiteral("Im Wettkampf"), QStringLiteral("Bitte kontrollieren Sie die Vereinskennzahlen"),
                                  QStringLiteral("Bitte kontrollieren Sie die Punkte-Faktoren"), QStringLiteral("Der Staffelname"),
                                  QStringLiteral("Staffelmeldung in einem Einzelwettkampf")};
    QStringList gesehen;
    for (const auto& m : msgs.shown)
        for (const QString& anfang : erwartet)
            if (m.text.startsWith(anfang)) gesehen << anfang;
    EXPECT_EQ(gesehen, erwartet) << [&] { QStringList a; for (const auto& m : msgs.shown) a << m.text; return a.join(QStringLiteral("\n---\n")).toStdString(); }();
}
