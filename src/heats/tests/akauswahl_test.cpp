#include "heats/akauswahl.h"
#include "heats/freiwasserlaeufe.h"
#include "heats/takteilnehmer.h"
#include "heats/tfreiwasser_laufsetzung.h"

#include "fremdaenderungen.h"
#include "meetbuilder.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tablistbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

QString zeile(const QString& name, const QString& jahr, const QString& wert, int nr) {
    return name + QStringLiteral("\tV\t") + jahr + QStringLiteral("\tSV\t") + wert + QLatin1Char('\t') + QString::number(nr);
}

Wertungskonservensatz konserve(const QString& alt, const QString& jung, bool einzel, bool serie, const QString& titel = {}) {
    Wertungskonservensatz k{};
    k.alt = alt;
    k.jung = jung;
    k.Einzelwertung = einzel;
    k.Serientitel = serie;
    k.Gruppentitel = titel;
    return k;
}

} // namespace

TEST(AKAuswahl, GleichstandErweitertDieAuswahl) {
    QStringList zeilen;
    for (int i = 1; i <= 12; ++i) {
        QString zeit = QStringLiteral(" 1:%1,00").arg(10 + i);
        if (i == 9) zeit = QStringLiteral(" 1:18,00");  // ties with row 8
        if (i == 5) zeit = QStringLiteral("disqualifiziert");
        zeilen << zeile(QStringLiteral("N%1").arg(i), QStringLiteral("2010"), zeit, i);
    }
    std::vector<bool> m;
    AKLauf lauf;
    lauf.anzahl = 8;
    const AKErgebnis e = fuehreAuswahlAus(zeilen, m, lauf);
    EXPECT_TRUE(e.gleichstand);
    EXPECT_FALSE(e.punkte);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(m[size_t(i)], i < 9) << i;

    // A row without a time is never a tie, neither past the count nor as the last
    // selected row that a later time could equal.
    QStringList z2 = {zeile("A", "2010", " 1:00,00", 1), zeile("B", "2010", " 1:01,00", 2),
                      zeile("C", "2010", "aufgegeben", 3), zeile("D", "2010", "disqualifiziert", 4)};
    std::vector<bool> m2;
    lauf.anzahl = 2;
    EXPECT_FALSE(fuehreAuswahlAus(z2, m2, lauf).gleichstand);
    EXPECT_EQ(m2, (std::vector<bool>{true, true, false, false}));
    QStringList z2b = {zeile("A", "2010", " 1:00,00", 1), zeile("B", "2010", "n.a.", 2),
                       zeile("C", "2010", " 1:00,00", 3)};
    std::vector<bool> m2b;
    EXPECT_FALSE(fuehreAuswahlAus(z2b, m2b, lauf).gleichstand);
    EXPECT_EQ(m2b, (std::vector<bool>{true, true, false}));

    // A year range and existing marks: rows outside the years stay as they are.
    QStringList z3 = {zeile("A", "2008", " 1:00,00", 1), zeile("B", "2012", " 1:01,00", 2), zeile("C", "", " 1:02,00", 3),
                      zeile("D", "x", " 1:03,00", 4)};
    std::vector<bool> m3 = {false, false, false, true};
    lauf.anzahl = 5;
    lauf.aeltester = QStringLiteral("2009");
    lauf.juengster = QStringLiteral("u.j.");
    EXPECT_FALSE(fuehreAuswahlAus(z3, m3, lauf).gleichstand);
    EXPECT_EQ(m3, (std::vector<bool>{false, true, false, true}));
}

TEST(AKAuswahl, WerteUndTexte) {
    EXPECT_EQ(punkteAlsZeit(QStringLiteral("+123")), QStringLiteral(" 0:01,23"));
    EXPECT_EQ(punkteAlsZeit(QStringLiteral("123")), QStringLiteral("99:58,76"));
    EXPECT_EQ(zeitAusgerichtet(QStringLiteral("1:05,30")), QStringLiteral(" 1:05,30"));
    bool punkte = false;
    EXPECT_EQ(vergleichswert(QStringLiteral("(1:05,30)"), false, punkte), std::nullopt);
    EXPECT_EQ(vergleichswert(QStringLiteral("456"), false, punkte), std::nullopt);
    EXPECT_EQ(vergleichswert(QStringLiteral("+456"), true, punkte), std::optional<QString>(QStringLiteral(" 0:04,56")));
    EXPECT_TRUE(punkte);
    EXPECT_EQ(manuelleKategorie(QStringLiteral("u.ä."), QStringLiteral("u.j.")), QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(manuelleKategorie(QStringLiteral("u.ä."), QStringLiteral("2010")), QStringLiteral("2010 u.ä."));
    EXPECT_EQ(manuelleKategorie(QStringLiteral("2008"), QStringLiteral("2010")), QStringLiteral("2008-2010"));
    EXPECT_EQ(gleichstandText(QStringLiteral("alle Jahrgänge"), true).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("In der Wertung \"alle Jahrgänge\""), QStringLiteral("wurde wegen gleicher Punktzahl"),
                           QStringLiteral("mindestens 1 Teilnehmer"), QStringLiteral("m e h r   ausgewählt."), QString(),
                           QStringLiteral("Eventuell ist ein Ausschwimmen erforderlich.")}));
    EXPECT_TRUE(pruefeAeltester(QStringLiteral("u.ä."), QStringLiteral("2010")).isEmpty());
    EXPECT_EQ(pruefeAeltester(QStringLiteral("1899"), QStringLiteral("2010")),
              QStringLiteral("Beim   \"ältesten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n"
                             "\"u.ä.\"   ,   \"1900\"   ...   \"2010\""));
    EXPECT_EQ(pruefeJuengster(QStringLiteral("2008"), QStringLiteral("2005")),
              QStringLiteral("Beim   \"jüngsten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n"
                             "\"u.j.\"   ,   \"2008\"   ...   \"2100\""));
}

TEST(AKAuswahl, Kategorieliste) {
    const QStringList zeilen = {zeile("A", "2006", "", 1), zeile("B", "2008", "", 2), zeile("C", "2011", "", 3),
                                zeile("D", "", "", 4)};
    const std::vector<std::optional<Wertungskonservensatz>> k = {
        konserve("2005", "2008", true, false),
        std::nullopt,
        konserve("u.ä.", "u.j.", false, true),
        konserve("u.ä.", "u.j.", false, true),  // same text once
        konserve("2005", "u.j.", false, true),
        konserve("u.ä.", "2009", false, true),
        konserve("2005", "2009", false, true),
        konserve("2010", "2011", false, false, "Kinder"),
    };
    EXPECT_EQ(kategorieZeilen(zeilen, k),
              (QStringList{QStringLiteral("Jahrgang 2008\t20082008"), QStringLiteral("Jahrgang 2006\t20062006"),
                           QStringLiteral("alle Jahrgänge\tu.ä.u.j."), QStringLiteral("Jahrgänge 2005 u.j.\t2005u.j."),
                           QStringLiteral("Jahrgänge 2009 u.ä.\tu.ä.2009"), QStringLiteral("Jahrgänge 2005-2009\t20052009"),
                           QStringLiteral("Kinder\t20102011")}));
}

TEST(Freiwasser, AltersklassenUndZeilen) {
    EXPECT_EQ(altersklasseVonAlter(7), QStringLiteral("F"));
    EXPECT_EQ(altersklasseVonAlter(9), QStringLiteral("E"));
    EXPECT_EQ(altersklasseVonAlter(17), QStringLiteral("A"));
    EXPECT_EQ(altersklasseVonAlter(19), QStringLiteral("Jun"));
    EXPECT_EQ(altersklasseVonAlter(24), QStringLiteral("20"));
    EXPECT_EQ(altersklasseVonAlter(124), QStringLiteral("120"));
    EXPECT_EQ(altersklasseVonAlter(130), QStringLiteral("125"));
    EXPECT_EQ(altersklasseVonAlter(131), QString());
    EXPECT_EQ(altersklasseVonAlter(-1), QString());
    EXPECT_EQ(Altersklasse(QStringLiteral("1990"), QStringLiteral("12.05.2024"), false), QStringLiteral("30"));
    EXPECT_EQ(Altersklasse(QStringLiteral("1990"), QStringLiteral("12.05.2024"), true), QString());
    EXPECT_EQ(Altersklasse(QStringLiteral("????"), QStringLiteral("12.05.2024"), false), QString());

    const QStringList z = {QStringLiteral("B\t\t2010\t\tSV\tabgemeldet\t2"), QStringLiteral("A\t\t2009\t\tSV\t 1:00:05,00\t1"),
                           QStringLiteral("C\t\t2011\t\tSV\t 0:59:00,00\t3")};
    EXPECT_EQ(sortiereFreiwasserZeilen(z, 'M'), (QStringList{z[2], z[1], z[0]}));
    EXPECT_EQ(sortiereFreiwasserZeilen(z, 'j'), (QStringList{z[2], z[0], z[1]}));
}

TEST(Freiwasser, LaeufeEinfuegenVerschiebenLoeschen) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = QStringLiteral("5 km Freiwasser")});
    std::vector<int> e;
    for (int i = 0; i < 6; ++i)
        e.push_back(b.addEntry(wk, b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("V"), QStringLiteral("1990"), 'W')));
    Meet& meet = b.meet();
    meet.listeWkFolge = QStringList{QStringLiteral("   1")};
    const auto setze = [&](const std::vector<int>& nr, int lauf) {
        GeleseneMeldungen g;
        for (int x : nr) g[x] = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(x);
        return setzeFreiwasserLauf(meet, wk, nr, g, lauf);
    };
    setze({e[0], e[1]}, 1);
    setze({e[2]}, 2);
    setze({e[3]}, 3);
    const auto lauf = [&](int i) { return int(uint8_t(meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(e[size_t(i)]).FreiwasserLaufNr)); };

    TFreiwasser_Laufsetzung d(meet);
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.LaufNr->count(), 3);
    EXPECT_EQ(d.ListeVon->count(), 2);
    EXPECT_TRUE(d.ListeVon->item(0)->text().contains(QStringLiteral("(30)")));
    // Inserting before heat 2 of 1..3 moves 2 and 3 to 3 and 4, heat 2 shows empty.
    d.LaufNr->setCurrentIndex(1);
    d.SetzeListeNach();
    d.Schalter_Lauf_einfuegen_hClick(true);
    EXPECT_EQ(lauf(2), 3);
    EXPECT_EQ(lauf(3), 4);
    EXPECT_EQ(lauf(0), 1);
    EXPECT_EQ(d.LaufNr->count(), 4);
    EXPECT_EQ(d.LaufNr->currentIndex(), 1);
    EXPECT_EQ(d.ListeNach->count(), 0);
    EXPECT_TRUE(d.Schalter_Lauf_loeschen->isEnabled());
    EXPECT_EQ(d.Schalter_Lauf_loeschen->text(), QStringLiteral("Lauf 2\nlöschen"));
    // Moving the marked entries without a heat into heat 2.
    d.ListeVon->item(0)->setSelected(true);
    EXPECT_EQ(d.Schalter_in_Lauf->text(), QStringLiteral("1 Teilnehmer\nin Lauf 2 setzen"));
    d.Schalter_in_LaufClick();
    EXPECT_EQ(d.ListeNach->count(), 1);
    EXPECT_EQ(d.ListeVon->count(), 1);
    EXPECT_FALSE(d.Schalter_Lauf_loeschen->isEnabled());
    d.ListeNach->item(0)->setSelected(true);
    d.Schalter_aus_LaufClick();
    EXPECT_EQ(d.ListeNach->count(), 0);
    d.Schalter_Lauf_loeschenClick();
    EXPECT_EQ(lauf(2), 2);
    EXPECT_EQ(lauf(3), 3);

    // Past heat 255 nothing is inserted.
    setze({e[5]}, 255);
    EXPECT_FALSE(fuegeFreiwasserLaufEin(meet, wk, 2));
    EXPECT_EQ(lauf(2), 2);
    EXPECT_TRUE(fuegeFreiwasserLaufEin(meet, wk, 256));
}

// Another station saves into a listed entry before a move: a proof it saved stays
// beside the new heat; a heat it gave the entry meanwhile, or another swimmer in the
// record, is not written over, in a move from the list and in a heat inserted alike,
// and the user is told once.
TEST(Freiwasser, LaufNurUeberDieGeleseneMeldung) {
    struct Fall {
        const char* name;
        bool einfuegen; // a heat inserted before heat 1, else the listed entry moved into heat 1
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const auto lauf7 = [](Meldesatz& x) { x.FreiwasserLaufNr = 7; };
    const std::vector<Fall> faelle = {
        {"move beside a proof", false, test::nachweisUndMeldegeldfrei, false},
        {"move over a heat given meanwhile", false, lauf7, true},
        {"move another swimmer in the place", false, test::andererSchwimmer, true},
        {"insert beside a proof", true, test::nachweisUndMeldegeldfrei, false},
        {"insert over a heat given meanwhile", true, lauf7, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        b.freiwasser(true);
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = b.addEvent({.name = QStringLiteral("5 km Freiwasser")});
        const int p = b.addSwimmer(club, QStringLiteral("Adam"), QStringLiteral("X"), QStringLiteral("1990"), 'W');
        b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("X"), QStringLiteral("1990"), 'W');
        const int e = b.addEntry(wk, p);
        const int zweite = b.addEntry(wk, p + 1);
        const auto datei = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        if (f.einfuegen) {
            b.changeEntry(wk, e, [](Meldesatz& m) { m.FreiwasserLaufNr = 1; });
            b.changeEntry(wk, zweite, [](Meldesatz& m) { m.FreiwasserLaufNr = 1; });
        }
        Meldesatz erwartet;
        const auto andererPlatz = [&](int n) {
            if (n != e) return;
            Meldesatz x = datei.read(n);
            f.andererPlatz(x);
            datei.write(n, x);
            erwartet = x;
        };
        if (f.einfuegen) {
            ASSERT_TRUE(fuegeFreiwasserLaufEin(b.meet(), wk, 1, andererPlatz));
            // The entry nobody touched moves all the same.
            EXPECT_EQ(int(uint8_t(datei.read(zweite).FreiwasserLaufNr)), 2);
        } else {
            GeleseneMeldungen g;
            ASSERT_EQ(freiwasserZeilen(b.meet(), wk, 0, false, &g).size(), 2);
            andererPlatz(e);
            EXPECT_EQ(setzeFreiwasserLauf(b.meet(), wk, {e}, g, 1), f.abgewiesen ? 0 : 1);
        }
        const Meldesatz jetzt = datei.read(e);
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert()), f.abgewiesen);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nAdam X")));
            continue;
        }
        EXPECT_EQ(int(uint8_t(jetzt.FreiwasserLaufNr)), f.einfuegen ? 2 : 1);
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
    }
}

TEST(AKAuswahl, PanelImFreiwasserDialog) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int t = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt = QStringLiteral("u.ä.");
        k.jung = QStringLiteral("u.j.");
        k.Serientitel = true;
    });
    const int wk = b.addEvent({.name = QStringLiteral("5 km Freiwasser")});
    b.setCategory(wk, 1, t);
    for (int i = 0; i < 5; ++i)
        b.addEntry(wk, b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("V"), QStringLiteral("1990"), 'W'),
                   QStringLiteral("A%1:00,00").arg(10 + i));
    b.meet().listeWkFolge = QStringList{QStringLiteral("   1")};
    TFreiwasser_Laufsetzung d(b.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    TAKTeilnehmer* p = d.Panel;
    ASSERT_EQ(p->ListBoxWertungen->count(), 1);
    EXPECT_TRUE(p->CheckAKTeilnehmer->isChecked());
    EXPECT_EQ(p->FeldAnzahl->value(), 50);
    p->FeldAnzahl->setValue(1);
    EXPECT_EQ(p->TAnzahl->text(), QStringLiteral(" Meldung"));
    p->FeldAnzahl->setValue(3);
    p->ListBoxWertungen->item(0)->setSelected(true);
    p->SchalterAKauswaehlenClick();
    EXPECT_EQ(d.ListeVon->selectedItems().size(), 3);
    EXPECT_EQ(d.Schalter_in_Lauf->text(), QStringLiteral("3 Teilnehmer\nin Lauf 1 setzen"));
    EXPECT_TRUE(p->CheckAKTeilnehmer->isChecked());
    EXPECT_EQ(p->FeldAnzahl->value(), 3);
    // An invalid year field shows the message to beginners and keeps the focus there.
    p->RadioAKmanuell->setChecked(true);
    p->FeldAeltester->setText(QStringLiteral("1800"));
    EXPECT_FALSE(p->FeldAeltesterExit());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("ältesten Jahrgang")));
}

// A category whose template lies beyond Wertung.Dat cannot be offered: the file's
// error says so once, the other categories stay to choose from.
TEST(AKAuswahl, PanelNenntEineVorlageHinterDerDatei) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int t = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt = QStringLiteral("u.ä.");
        k.jung = QStringLiteral("u.j.");
        k.Serientitel = true;
    });
    const int wk = b.addEvent({.name = QStringLiteral("5 km Freiwasser")});
    b.setCategory(wk, 1, t);
    b.setCategory(wk, 2, 300);
    b.setCategory(wk, 3, 301);
    b.addEntry(wk, b.addSwimmer(club, QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("1990"), 'W'),
               QStringLiteral("A10:00,00"));
    b.meet().listeWkFolge = QStringList{QStringLiteral("   1")};
    TFreiwasser_Laufsetzung d(b.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.Panel->ListBoxWertungen->count(), 1);
    int genannt = 0;
    for (const auto& m : msgs.shown)
        if (m.text.contains(QStringLiteral("Wertung.Dat"), Qt::CaseInsensitive)) ++genannt;
    EXPECT_EQ(genannt, 1);
}
