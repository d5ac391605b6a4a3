#include "heats/endlaufloeschen.h"
#include "heats/laufwerkzeuge.h"
#include "heats/tbahnzahl_erweitern.h"
#include "heats/tdoppelbahnbelegung.h"
#include "heats/tendlaufloeschen.h"
#include "heats/tlaufloeschen.h"

#include "fremdaenderungen.h"
#include "meetbuilder.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "testdateien.h"
#include "widgettest.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

struct Feld {
    test::MeetBuilder b;
    int wk = 0;
    std::vector<int> e;
    Feld(int bahnen, int n) {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk = b.addEvent({.bahnen = bahnen});
        for (int i = 0; i < n; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("S%1").arg(char('A' + i)), QStringLiteral("V"),
                                       QString::number(2010 - i % 3), 'W');
            e.push_back(b.addEntry(wk, p, QStringLiteral(" 1:%1,00").arg(30 - i)));
        }
        b.meet().listeWkFolge = QStringList{QStringLiteral("   1")};
    }
    Meet& meet() { return b.meet(); }
};

// The withdraw/delete dialog shown with the first event chosen.
void zeigeMitErstemWk(TEndlaufLoeschen& d) {
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    d.vonWK->setCurrentIndex(0);
    d.vonWKChange();
}

} // namespace

TEST(Laufdialoge, EinteilungPerDragAndDrop) {
    test::ScriptedMessages msgs;
    Feld f(4, 12);
    Startliste s(4, kModusNormal);
    for (int h = 0; h < 3; ++h) s.haengeLaufAn({uint16_t(f.e[size_t(h * 4)]), uint16_t(f.e[size_t(h * 4 + 1)])});
    s.schreiben(Schreibrecht::fuerTests(), f.meet(), f.wk);

    TDoppelbahnbelegung d(f.meet());
    d.NurVerschieben = true;
    d.Scalieren();
    d.show();
    d.WkListe->setCurrentIndex(0);
    d.LiesWkNr();
    TEinteilungsgitter* g = d.neueEinteilung;
    ASSERT_EQ(g->rowCount(), 4);
    g->resize(600, 300);
    QApplication::processEvents();

    // Drag heat 2 into the parking column: OK waits until column 1 is complete.
    const auto ablegen = [g](int vonZeile, int vonSpalte, int zeile, int spalte) {
        g->SpalteStartfeld = vonSpalte;
        g->ZeileStartfeld = vonZeile;
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(TEinteilungsgitter::kMimeTyp), g->item(vonZeile, vonSpalte)->text().toUtf8());
        const QPointF ziel = g->visualRect(g->model()->index(zeile, spalte)).center();
        QDragMoveEvent over(ziel.toPoint(), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        // The source of a synthetic event is none; the grid only takes its own drags.
        QApplication::sendEvent(g->viewport(), &over);
        EXPECT_FALSE(over.isAccepted());
        g->neueEinteilungDragDrop(zeile, spalte);
        delete mime;
    };
    EXPECT_FALSE(g->neueEinteilungDragOver(1, 0) && (g->SpalteStartfeld = 1, true));
    ablegen(2, 1, 2, 2);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    // Occupied cells and column 0 refuse a drop.
    g->SpalteStartfeld = 1;
    g->ZeileStartfeld = 3;
    EXPECT_FALSE(g->neueEinteilungDragOver(1, 1));
    EXPECT_FALSE(g->neueEinteilungDragOver(2, 0));
    ablegen(3, 1, 2, 1);
    ablegen(2, 2, 3, 1);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.SchalterOKClick();
    const Startliste neu = leseStartlisteVon(f.meet(), f.wk);
    EXPECT_EQ(neu.platz(2, 1), f.e[8]);
    EXPECT_EQ(neu.platz(3, 1), f.e[4]);

    // A cell that holds no heat number ends OK with a message; nothing is written.
    TDoppelbahnbelegung d2(f.meet());
    d2.Scalieren();
    d2.show();
    d2.WkListe->setCurrentIndex(0);
    d2.LiesWkNr();
    d2.neueEinteilung->setItem(1, 2, new QTableWidgetItem(QStringLiteral("  alter Lauf  x")));
    d2.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("ohne gültige Laufnummer")));
    EXPECT_FALSE(bool(f.meet().wkTitelDatei().read(f.wk).Doppelbelegung));
}

TEST(Laufdialoge, EndlaufteilnehmerAbmeldenUndLoeschen) {
    test::ScriptedMessages msgs;
    Feld f(8, 8);
    // Two of eight have swum; the entry list and the start list hold entries.
    f.b.setResult(f.wk, f.e[0], 'A', QStringLiteral(" 1:00,00"));
    f.b.setResult(f.wk, f.e[1], 'D');
    f.meet().eventFile<IndexSatz>(wkdateien::Meldlist, f.wk).replaceAll({U16(0), U16(3), U16(4)});
    Startliste s(8, kModusNormal);
    s.haengeLaufAn({uint16_t(f.e[2]), uint16_t(f.e[3]), uint16_t(f.e[4])});
    s.schreiben(Schreibrecht::fuerTests(), f.meet(), f.wk);

    const auto offen = leseOffeneMeldungen(f.meet(), f.wk);
    ASSERT_EQ(offen.size(), 6u);
    EXPECT_EQ(offen[0].zeile, QStringLiteral("SC\tV\t2008\tSV Nord\t 1:28,00\t%1").arg(f.e[2]));
    // Year rising, equal years by entry time; a second click reverses.
    const QStringList jahr = sortiereOffeneMeldungen(offen, 'j');
    EXPECT_TRUE(jahr[0].startsWith(QStringLiteral("SF\t")));  // 2008, 1:25
    EXPECT_TRUE(jahr[1].startsWith(QStringLiteral("SC\t")));  // 2008, 1:28
    EXPECT_EQ(sortiereOffeneMeldungen(offen, 'J').first(), jahr.last());
    EXPECT_EQ(naechsteEndlaufSortierung('j', 'j'), 'J');
    EXPECT_EQ(naechsteEndlaufSortierung('J', 'j'), 'j');
    EXPECT_EQ(naechsteEndlaufSortierung('J', 'm'), 'm');

    TEndlaufLoeschen d(f.meet());
    zeigeMitErstemWk(d);
    EXPECT_TRUE(d.LabelKeinVorlauf->isVisibleTo(&d));
    ASSERT_EQ(d.ListeVonAbmelden->count(), 6);
    // Withdraw SC, delete SD and SE; SD marked in the other list too stays unmarked there.
    d.ListeVonAbmelden->item(0)->setSelected(true);
    d.ListeVonLoeschen->item(1)->setSelected(true);
    d.ListeVonLoeschen->item(2)->setSelected(true);
    d.ListeVonAbmelden->item(1)->setSelected(true);
    emit d.ListeVonAbmelden->itemClicked(d.ListeVonAbmelden->item(1));
    EXPECT_FALSE(d.ListeVonAbmelden->item(1)->isSelected());
    EXPECT_EQ(d.BeiOKRest->text(), QStringLiteral("Bei OK bleiben\n3 Meldungen\nübrig."));
    EXPECT_FALSE(d.vonWK->isEnabled());
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Meldungsliste für WK ")));
    const auto meldungen = f.meet().eventFile<Meldesatz>(wkdateien::Meldung, f.wk).readAll();
    EXPECT_EQ(char(meldungen[size_t(f.e[2])].Status), 'Z');
    EXPECT_EQ(meldungen[size_t(f.e[3])].Name, 0);
    EXPECT_EQ(recordBytes(meldungen[size_t(f.e[4])]), recordBytes(meldungen[0]));
    // The deleted entries leave the start list; the withdrawn one stays.
    const Startliste nach = leseStartlisteVon(f.meet(), f.wk);
    EXPECT_EQ(nach.platz(1, 1), f.e[2]);
    EXPECT_EQ(nach.platz(1, 2), 0);
    EXPECT_EQ(nach.platz(1, 3), 0);
    EXPECT_EQ(f.meet().eventFile<IndexSatz>(wkdateien::Meldlist, f.wk).count(), 1);
    EXPECT_EQ(d.ListeVonAbmelden->count(), 3);
}

// Another station saves into a listed entry before OK: a withdrawal goes over a
// change in another field; where it set a result, or the record holds another entry
// now, or the entry to delete changed at all, nothing is written there, the start
// list keeps it, and the user is told once instead of that pass's success note.
TEST(Laufdialoge, EndlaufteilnehmerNurUeberDieGelisteteMeldung) {
    struct Fall {
        const char* name;
        int option; // 1 withdraw, 0 delete
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"withdraw beside a proof saved meanwhile", 1, test::nachweisUndMeldegeldfrei, false},
        {"withdraw a swimmer disqualified meanwhile", 1, test::disqualifiziert, true},
        {"withdraw another swimmer in the place", 1, test::andererSchwimmer, true},
        {"delete an entry given a proof meanwhile", 0, test::nachweisUndMeldegeldfrei, true},
        {"delete another swimmer in the place", 0, test::andererSchwimmer, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::ScriptedMessages msgs;
        Feld f(8, 3);
        Startliste s(8, kModusNormal);
        s.haengeLaufAn({uint16_t(f.e[0]), uint16_t(f.e[1]), uint16_t(f.e[2])});
        s.schreiben(Schreibrecht::fuerTests(), f.meet(), f.wk);
        TEndlaufLoeschen d(f.meet());
        zeigeMitErstemWk(d);
        TTabListBox* liste = fall.option == 0 ? d.ListeVonLoeschen : d.ListeVonAbmelden;
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->text().endsWith(QStringLiteral("\t%1").arg(f.e[0]))) liste->item(i)->setSelected(true);
        ASSERT_EQ(liste->selectedItems().size(), 1);
        const auto datei = f.meet().eventFile<Meldesatz>(wkdateien::Meldung, f.wk);
        Meldesatz x = datei.read(f.e[0]);
        fall.andererPlatz(x);
        datei.write(f.e[0], x);
        d.SchalterOKClick();
        const Meldesatz jetzt = datei.read(f.e[0]);
        const QString erfolg = fall.option == 0 ? QStringLiteral("Das Löschen") : QStringLiteral("Das Abmelden");
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert()), fall.abgewiesen);
        EXPECT_EQ(msgs.anyContains(erfolg), !fall.abgewiesen);
        if (fall.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(x));
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nSA V")));
            EXPECT_EQ(leseStartlisteVon(f.meet(), f.wk).platz(1, 1), f.e[0]);
            continue;
        }
        EXPECT_EQ(char(jetzt.Status), 'Z');
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
        EXPECT_TRUE(bool(jetzt.keinMeldegeld));
    }
}

TEST(Laufdialoge, LaufLoeschenZeigtHinweisUndBleibtOffen) {
    test::ScriptedMessages msgs;
    Feld f(4, 4);
    Startliste s(4, kModusNormal);
    s.haengeLaufAn({0, 0, 0, 0});
    s.haengeLaufAn({uint16_t(f.e[0])});
    s.schreiben(Schreibrecht::fuerTests(), f.meet(), f.wk);
    TLaufLoeschen d(f.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.LaufListe->count(), 2);
    EXPECT_FALSE(d.Hinweistafel->isVisibleTo(&d));
    d.LaufListe->setCurrentIndex(1);
    d.PruefeLaufListe();
    EXPECT_TRUE(d.Hinweistafel->isVisibleTo(&d));
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Lauf wurde gelöscht !")));
    EXPECT_EQ(d.LaufListe->count(), 1);
    EXPECT_TRUE(d.isVisible());
}

// A start list whose only heat was cut short still seeds the event: choosing the event
// names the file and the lane count cannot be changed under its entries.
TEST(BahnzahlDialog, StartListCutInsideItsHeatIsNamedAndKeepsTheLaneCount) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int ohne = b.addEvent({.bahnen = 4});
    const int gekuerzt = b.addEvent({.bahnen = 4});
    b.setLane(gekuerzt, 1, 1, b.addEntry(gekuerzt, b.addSwimmer(v, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W')));
    Meet& m = b.meet();
    {
        // Three of four lanes left.
        QFile f(m.eventFile<IndexSatz>(wkdateien::Meldeerg, gekuerzt).diskPath());
        ASSERT_TRUE(f.resize(f.size() - qint64(sizeof(IndexSatz))));
    }
    m.listeWkFolge = QStringList{"   1", "   2"};
    const QByteArray titel = test::lies(m.wkTitelDatei().diskPath());
    TBahnzahl_erweitern d(m);
    d.Version = QChar(u'Ä');
    d.Scalieren();
    test::zeigeOhneAktivierung(&d);
    const auto klickeWk = [&](int wk) {
        QListWidgetItem* item = d.WKListe->item(wk - 1);
        QTest::mouseClick(d.WKListe->viewport(), Qt::LeftButton, {}, d.WKListe->visualItemRect(item).center());
    };
    klickeWk(ohne);
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    klickeWk(gekuerzt);
    ASSERT_EQ(d.WKListe->selectedItems().size(), 2);
    int fehler = 0;
    for (const auto& t : msgs.shown) fehler += t.text.contains(QStringLiteral("Meldeerg.002")) ? 1 : 0;
    EXPECT_EQ(fehler, 1);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    test::klicke(&d, "SchalterOK");
    EXPECT_EQ(test::lies(m.wkTitelDatei().diskPath()), titel);
}
