#include "awards/tmedaillendruck.h"
#include "awards/turkundenauswk.h"
#include "awards/turkundendruck.h"

#include "meet.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

QString pdfText(const QString& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        ADD_FAILURE() << "pdftotext fehlt (Paket poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    wellar::test::wartetAufEnde(p);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A meet with two placed swimmers; the dialog writes the file and prints it
// directly into a PDF kept in the build folder.
TEST(UrkundenEndeZuEnde, CertificatesAndMedalLabelsFromEventsIntoPdf) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.setClubDetails(club, QStringLiteral("DSV"), QStringLiteral("Schwimmverein Nord"));
    const int k = b.addTemplate([](Wertungskonservensatz& w) {
        w.alt.set(QStringLiteral("u.ä."));
        w.jung.set(QStringLiteral("u.j."));
        w.Serientitel = true;
    });
    const int wk = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
    b.changeEvent(wk, [](WkTitelSatz& w) {
        for (auto& c : w.Wertung) c.KonservenNr = int16_t(-1);
    });
    b.setCategory(wk, 1, k);
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int carla = b.addSwimmer(club, QStringLiteral("Ott"), QStringLiteral("Carla"), QStringLiteral("2011"), 'W');
    const int ea = b.addEntry(wk, anna), ec = b.addEntry(wk, carla);
    b.setPlacing(wk, ea, 1, ' ', QStringLiteral(" 1:05,30"), 1, 0);
    b.setPlacing(wk, ec, 1, ' ', QStringLiteral(" 1:07,10"), 2, 0);
    b.meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).replaceAll({IndexSatz(uint16_t(0)), IndexSatz(uint16_t(ea)), IndexSatz(uint16_t(ec))});

    const QString ordner = QCoreApplication::applicationDirPath();
    for (const bool medaillen : {false, true}) {
        const QString pdf = ordner + (medaillen ? QStringLiteral("/Medaillen_aus_Wettkaempfen.pdf") : QStringLiteral("/Urkunden_aus_Wettkaempfen.pdf"));
        QFile::remove(pdf);
        Druckauftraege a(b.meet());
        a.kit().nachrichten = [] {};
        a.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf, 300); };

        TUrkundenAusWK d(b.meet());
        d.Scalieren();
        d.Urkunden = !medaillen;
        d.Medaillen = medaillen;
        d.wkAuswahl = [wk](std::vector<int>& g) {
            g = {wk};
            return true;
        };
        d.dateiFrage = [&](const QString& vorschlag) {
            EXPECT_EQ(vorschlag, QStringLiteral("1.txt"));
            return b.meetFolder() + vorschlag;
        };
        int gedruckt = 0;
        d.direktDruck = [&](const QString& datei, bool m) {
            EXPECT_EQ(m, medaillen);
            ++gedruckt;
            if (m) {
                TMedaillendruck p(b.meet(), a);
                p.NameDatenDatei = datei;
                ASSERT_TRUE(p.ladeDaten());
                p.FormActivate();
                p.DruckenClick();
            } else {
                TUrkundendruck p(b.meet(), a);
                p.NameDatenDatei = datei;
                ASSERT_TRUE(p.ladeDaten());
                p.FormActivate();
                p.MusterClick();
                p.DruckenClick();
            }
        };
        d.FormActivate();
        d.SchalterWKClick();
        ASSERT_TRUE(d.SchalterOK->isEnabled()) << d.Wertungen->count() << " " << d.Vereinsliste->selectedItems().size() << " "
                                               << d.LabelWK->text().toStdString();
        EXPECT_TRUE(d.CheckDirektausdruck->isChecked());
        d.SchalterOKClick();
        EXPECT_EQ(gedruckt, 1);
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Anna Berg"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Carla Ott"))) << text.toStdString();
        EXPECT_TRUE(msgs.anyContains(medaillen ? QStringLiteral("Die Medaillen wurden an den Drucker geschickt.")
                                               : QStringLiteral("Die Urkunden wurden an den Drucker geschickt.")));
    }
}

} // namespace
} // namespace wellar::test
