// A generated meet printed into a real PDF file that stays in the build folder
// (Meldeergebnis_Beispiel.pdf beside the test program) for a person to open.
#include "meldeergebnis.h"
#include "testhilfe.h"
#include "warten.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

using namespace wellar;
using namespace wellar::test;

namespace {

struct KeineFragen : MeldeergebnisFragen {
    int AskPlannedHeatCount(const QString&, bool) override { return 1; }
    bool Startzeit(int, int, Startuhr&) override { return true; }
};

} // namespace

TEST(MeldeergebnisPdf, BeispielVeranstaltung) {
    ScriptedMessages msgs;
    StandardMeet sm = makeStandardMeet();
    MeetBuilder& b = *sm.builder;
    Meet& m = sm.meet();
    b.title(QStringLiteral("Bezirksmeisterschaften"), QStringLiteral("Nordstadt"));
    b.setClubDetails(sm.clubNord, QStringLiteral("DSV - Bayern [05]"), QStringLiteral("SV Nord 1920 e.V."));
    b.setClubDetails(sm.clubSued, QStringLiteral("DSV - Bayern [05]"), QStringLiteral("SC Süd"));
    // 100 m: one heat; 50 m Brust with double occupancy; relay with members; a lettered final.
    // Whole heats: the lanes not given stay empty.
    b.setLane(sm.wkFreistil, 1, 6, 0);
    b.setLane(sm.wkStaffel, 1, 6, 0);
    for (int l = 1; l <= 3; ++l) b.setLane(sm.wkFreistil, 1, l + 2, l);
    b.setLane(sm.wkStaffel, 1, 3, 1);
    b.setLane(sm.wkStaffel, 1, 4, 2);
    int bein = 0;
    for (int e = 1; e <= 2; ++e)
        for (int j = 1; j <= 4; ++j)
            b.relayMember(sm.wkStaffel, e, j,
                          b.addSwimmer(e == 1 ? sm.clubNord : sm.clubSued, QStringLiteral("Staffel%1").arg(++bein),
                                       QStringLiteral("Kim"), QStringLiteral("2011"), 'W'));
    const int doppelt = b.addEvent({.name = QStringLiteral("50 m Brust"), .geschlecht = 'M', .bahnen = 3, .doppelt = true});
    b.setLane(doppelt, 1, 6, 0);
    for (int i = 0; i < 5; ++i) {
        const int p = b.addSwimmer(sm.clubSued, QStringLiteral("Doppel%1").arg(i), QStringLiteral("Max"), QStringLiteral("2012"), 'M');
        b.setLane(doppelt, 1, i + 1, b.addEntry(doppelt, p, QStringLiteral(" 0:4%1,00").arg(i)));
    }
    const int finale = b.addEvent({.name = QStringLiteral("100 m Freistil Finale"), .bahnen = 4});
    for (int h = 1; h <= 2; ++h)
        for (int l = 1; l <= 4; ++l) {
            const int p = b.addSwimmer(sm.clubNord, QStringLiteral("Final%1").arg(h * 10 + l), QStringLiteral("Lea"),
                                       QStringLiteral("2010"), 'W');
            b.setLane(finale, h, l, b.addEntry(finale, p, QStringLiteral(" 1:0%1,50").arg(l)));
        }
    m.eventFile<IndexSatz>(wkdateien::Meldeerg, finale).write(0, U16(1));

    const QString datei = QCoreApplication::applicationDirPath() + QStringLiteral("/Meldeergebnis_Beispiel.pdf");
    Druckauftraege a(m);
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(datei); };
    MeldeergebnisOptionen o;
    o.vonWk = 1;
    o.bisWk = finale;
    o.CheckStaffelteilnehmer = true;
    o.CheckUhrzeit = true;
    o.EditAnfang = QStringLiteral(" 930");
    o.CheckVereinsMarkierung = true;
    o.markierteVereine = {sm.clubSued};
    KeineFragen fragen;
    ASSERT_TRUE(DruckeMeldeergebnis(a, m, o, fragen, 1, 1));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        ADD_FAILURE() << "pdftotext fehlt (Paket poppler-utils)";
        return;
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    wellar::test::wartetAufEnde(p);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* erwartet : {"Bezirksmeisterschaften", "Lauf 1:", "Bahn 3:", "Berg, Anna", "SV Nord 1920 e.V.", "1:05,30",
                                 "Staffel1, Kim", "Bahn 1a:", "Bahn 3b:", "Lauf A:", "Lauf B:", "circa", "9:30"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
}
