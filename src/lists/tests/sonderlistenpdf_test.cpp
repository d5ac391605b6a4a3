// The five small lists of a generated meet, printed into one collected PDF.
#include "lists/abmeldungsliste.h"
#include "lists/abweisungsliste.h"
#include "lists/enmliste.h"
#include "lists/rekordliste.h"
#include "lists/wettkampfeinstellungen.h"

#include "entries/meldungsliste.h"
#include "print/druckauftrag.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(SonderlistenPdf, FivePrintoutsInOneCollectedDocument) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    VeranstaltungTitSatz t = m.titelDatei().read(0);
    t.OffizielleVeranstaltung = true;
    m.titelDatei().write(0, t);
    const int club = b.addClub("SV Nord", "NORD");
    b.setClubDetails(club, "DSV - Bayern [02]", "Schwimmverein Nord");
    const int enm = b.addTemplate([](Wertungskonservensatz& k) {
        k.ENM = true;
        k.PunkteDruck = true;
    });
    const int wk = b.addEvent({.alpha = "1", .name = "100 m Freistil"});
    b.setCategory(wk, 1, enm, [](WkWertung& w) {
        w.ENMZeit.set(" 1:20,00");
        w.BetragZeit = 5.0;
        w.Punktewertung = 'D';
    });
    for (int i = 0; i < 40; ++i) {
        const int p = b.addSwimmer(club, QStringLiteral("Schwimmer%1").arg(i, 2, 10, QLatin1Char('0')), "Anna", "2010", 'W');
        const int e = b.addEntry(wk, p);
        b.changeEntry(wk, e, [i](Meldesatz& me) {
            me.Status = i % 5 == 0 ? 'Z' : 'A';
            me.Endzeit.set(" 1:25,00");
            me.Wertung[0].ENM = 1;
            if (i % 7 == 0) me.Rekord.set("VR");
        });
    }
    const RecordFile<RankingFehlerSatz> err(m.path(kRankingErr));
    err.create();
    RankingFehlerSatz r;
    r.set(QStringLiteral("Schwimmverein Nord;;Schwimmer01, Anna;1;100 m Freistil;12;10").leftJustified(130));
    err.append(r);

    const QString pdf = QCoreApplication::applicationDirPath() + "/Sonderlisten.pdf";
    QFile::remove(pdf);
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    auftraege.sammeln = [] { return true; };
    int dokumente = 0;
    auftraege.flaecheErzeugen = [&](const QString&) {
        ++dokumente;
        return std::make_unique<PdfFlaeche>(pdf);
    };
    EnmOptionen enmO;
    enmO.betraege = enmO.summe = true;
    enmO.Datum = "12.05.2024";
    PrintEnmList(auftraege, enmO, 1, 1);
    RekordOptionen rekO;
    rekO.Datum = enmO.Datum;
    PrintRecordList(auftraege, rekO, 1, 1);
    AbweisungsOptionen abwO;
    abwO.Datum = enmO.Datum;
    PrintRejectedList(auftraege, abwO, 1, 1);
    AbmeldungsOptionen abmO;
    abmO.Datum = enmO.Datum;
    PrintWithdrawalList(auftraege, abmO, 1, 1);
    EinstellungsOptionen einO;
    einO.Datum = enmO.Datum;
    AusdruckWettkampfEinstellungen(auftraege, einO, 1, 1);
    auftraege.gesammeltenDruckauftragBeenden();
    EXPECT_EQ(dokumente, 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        ADD_FAILURE() << "pdftotext fehlt (Paket poppler-utils)";
        return;
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(wellar::test::wartetAufEnde(p));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"ENM-Liste", "Liste neuer Rekorde", "abzuweisende Meldungen", "Abmeldungen", "1. Wertung"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}
