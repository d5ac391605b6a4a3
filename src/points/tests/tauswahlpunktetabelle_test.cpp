// The age table choice dialog and its band editor.
#include "points/tauswahlpunktetabelle.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "points/taltersbezogenepunkte.h"
#include "punkte.h"
#include "points/punktetabellen.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
Pkt_Alter_Satz satz(int nr, int jung, int alt) {
    Pkt_Alter_Satz b;
    for (int i = 0; i < Pkt_Alter_Satz::kFelder; ++i) b.zeit(i) = QStringLiteral("99:59,99");
    b.SatzNr = int16_t(nr);
    b.Jung = uint8_t(jung);
    b.Alt = uint8_t(alt);
    return b;
}
} // namespace

TEST(TAuswahlPunktetabelle, BandsListedSortedEditedAndDeleted) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const QString pfad = altersTabellenPfad(m, 2);
    RecordFile<Pkt_Alter_Satz>(pfad).replaceAll({satz(0, 0, 0), satz(1, 20, 24), satz(2, 5, 9)});
    TaltersbezogenePunkte editor;
    TAuswahlPunktetabelle d(m, editor);
    d.show();
    EXPECT_FALSE(d.GruppeAltersklasse->isVisible());
    d.Tabelle->setCurrentIndex(1);
    d.TabelleChange();
    ASSERT_EQ(d.Auswahlliste->count(), 2);
    EXPECT_EQ(d.Auswahlliste->item(0)->text(), "  05 - 09 Jahre\t2");
    EXPECT_EQ(d.Auswahlliste->item(1)->text(), "  20 - 24 Jahre\t1");
    EXPECT_FALSE(d.SchalterBearbeiten->isEnabled());

    // A new band: 24 to 29 overlaps band 20 to 24 and is refused; 25 to 29 is appended.
    bedieneModal<QDialog>(
        [&](QDialog* dlg) {
            auto* e = dynamic_cast<TaltersbezogenePunkte*>(dlg);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->jung->value(), 0);
            EXPECT_EQ(e->alt->value(), 99);
            e->alt->setValue(29);
            e->jung->setValue(24);
            e->SchalterOKClick();
            EXPECT_EQ(msgs.shown.back().text,
                      "Die Altersgrenzen überlappen sich mit denen anderer Altersklassen dieser Punktetabelle !");
            EXPECT_TRUE(e->isVisible());
            e->jung->setValue(25);
            e->zeitfeld("FM50")->setText(" 0:31,00");
            msgs.answer(mrJa);
            e->SchalterOKClick();
        },
        [&] { d.zeigeBand(0); });
    auto saetze = leseAltersTabelle(pfad);
    ASSERT_EQ(saetze.size(), 4u);
    EXPECT_EQ(saetze[3].SatzNr, 3);
    EXPECT_EQ(saetze[3].Jung, 25);
    EXPECT_EQ(saetze[3].FM50.text(), " 0:31,00");
    ASSERT_EQ(d.Auswahlliste->count(), 3);

    // Editing band 1 unchanged does not compare it with itself.
    msgs.shown.clear();
    bedieneModal<QDialog>(
        [&](QDialog* dlg) {
            msgs.answer(mrJa);
            static_cast<TaltersbezogenePunkte*>(dlg)->SchalterOKClick();
        },
        [&] { d.zeigeBand(1); });
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Sollen evtl."));

    // Deleting the first listed line (record 2) renumbers the rest.
    d.Auswahlliste->item(0)->setSelected(true);
    EXPECT_TRUE(d.SchalterLoeschen->isEnabled());
    d.SchalterLoeschenClick();
    saetze = leseAltersTabelle(pfad);
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[2].SatzNr, 2);
    EXPECT_EQ(saetze[2].Jung, 25);
    EXPECT_EQ(d.Auswahlliste->item(0)->text(), "  20 - 24 Jahre\t1");
    EXPECT_FALSE(d.SchalterLoeschen->isEnabled());
}

// A band chosen from the list opens where it stands now: another station deleted a
// band before it (its old number names the next band), or deleted the band itself.
TEST(TAuswahlPunktetabelle, AListedBandOpensWhereItStandsAfterAnotherStationsDeletion) {
    struct Fall {
        const char* name;
        int geloescht;                           // the band the other station deletes
        std::vector<std::pair<int, int>> danach; // the bands afterwards, from record 1
    };
    const std::vector<Fall> faelle = {
        {"a band before it deleted", 1, {{10, 14}, {20, 24}}},
        {"the band itself deleted", 2, {{5, 9}, {20, 24}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        MeetBuilder b;
        Meet& m = b.meet();
        const QString pfad = altersTabellenPfad(m, 1);
        RecordFile<Pkt_Alter_Satz>(pfad).replaceAll({satz(0, 0, 0), satz(1, 5, 9), satz(2, 10, 14), satz(3, 20, 24)});
        TaltersbezogenePunkte editor;
        TAuswahlPunktetabelle d(m, editor);
        d.show();
        d.Tabelle->setCurrentIndex(0);
        d.TabelleChange();
        ASSERT_EQ(d.Auswahlliste->count(), 3);
        ASSERT_EQ(inKindprozessen(1,
                                  [&] {
                                      const auto alle = leseAltersTabelle(pfad);
                                      return loescheAltersband(pfad, fall.geloescht, alle[size_t(fall.geloescht)]) ? 0 : 1;
                                  }),
                  std::vector<int>{0});
        std::vector<std::pair<int, int>> gezeigt;
        bedieneModal<QDialog>(
            [&](QDialog* dlg) {
                auto* e = dynamic_cast<TaltersbezogenePunkte*>(dlg);
                ASSERT_NE(e, nullptr);
                gezeigt.emplace_back(e->jung->value(), e->alt->value());
                e->zeitfeld("FM50")->setText(" 0:31,00");
                msgs.answer(mrJa);
                e->SchalterOKClick();
                if (e->isVisible()) e->reject();
            },
            [&] { d.zeigeBand(2); }); // the line "10 - 14 Jahre" as listed
        const auto s = leseAltersTabelle(pfad);
        ASSERT_EQ(s.size(), fall.danach.size() + 1);
        for (size_t i = 1; i < s.size(); ++i) {
            EXPECT_EQ(std::make_pair(int(s[i].Jung), int(s[i].Alt)), fall.danach[i - 1]) << i;
            // Only the band shown gets the time typed.
            EXPECT_EQ(s[i].FM50.text(), s[i].Jung == 10 ? " 0:31,00" : "99:59,99") << i;
        }
        if (fall.geloescht == 1) {
            EXPECT_EQ(gezeigt, (std::vector<std::pair<int, int>>{{10, 14}}));
            EXPECT_FALSE(msgs.anyContains(QStringLiteral("anderen Arbeitsplatz")));
        } else {
            EXPECT_TRUE(gezeigt.empty());
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Altersklasse 10 - 14 Jahre wurde inzwischen")));
        }
        EXPECT_EQ(d.Auswahlliste->count(), 2);
    }
}

TEST(TAuswahlPunktetabelle, MastersModeCaptions) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const QString masters = mastersTabellenPfad(m.ctx(), false);
    RecordFile<Pkt_Alter_Satz>(masters).replaceAll({satz(0, 0, 0)});
    TaltersbezogenePunkte editor;
    TAuswahlPunktetabelle d(m, editor);
    d.Masters25 = true;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Masters-Punktetabelle  (25-m-Bahn)");
    EXPECT_EQ(editor.windowTitle(), "Masters-Punktetabelle  (25-m-Bahn)");
    EXPECT_TRUE(d.GruppeAltersklasse->isVisible());
    EXPECT_EQ(d.Auswahlliste->count(), 0);
    EXPECT_FALSE(d.wieMasters25->isEnabled());
    EXPECT_TRUE(msgs.shown.empty());
}

// "wie Masters" copies over the table as the list showed it. A band another station
// saved or added since then (through the band editor, under the file's lock) stays,
// and the user is told; unchanged, the masters bands are copied.
TEST(TAuswahlPunktetabelle, MastersCopyOnlyOverTheTableAsListed) {
    struct Fall {
        const char* name;
        std::function<void(const RecordFile<Pkt_Alter_Satz>&)> andererPlatz;
        std::vector<std::pair<int, int>> baender; // the bands afterwards, from record 1
    };
    const std::vector<Fall> faelle = {
        {"unchanged", [](const RecordFile<Pkt_Alter_Satz>&) {}, {{30, 34}, {35, 39}}},
        {"band changed",
         [](const RecordFile<Pkt_Alter_Satz>& f) {
             ASSERT_EQ(schreibeAltersband(f.path(), 1, f.read(1), satz(1, 5, 10)), 1);
         },
         {{5, 10}}},
        {"band added", [](const RecordFile<Pkt_Alter_Satz>& f) { f.append(satz(2, 11, 12)); }, {{5, 9}, {11, 12}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        MeetBuilder b;
        Meet& m = b.meet();
        RecordFile<Pkt_Alter_Satz>(mastersTabellenPfad(m.ctx(), false))
            .replaceAll({satz(0, 0, 0), satz(1, 30, 34), satz(2, 35, 39)});
        const RecordFile<Pkt_Alter_Satz> datei(altersTabellenPfad(m, 2));
        datei.replaceAll({satz(0, 0, 0), satz(1, 5, 9)});
        TaltersbezogenePunkte editor;
        TAuswahlPunktetabelle d(m, editor);
        d.show();
        d.Tabelle->setCurrentIndex(1);
        d.TabelleChange();
        fall.andererPlatz(datei);
        d.wieMastersClick(false);
        const auto s = leseAltersTabelle(datei.path());
        ASSERT_EQ(s.size(), fall.baender.size() + 1);
        for (size_t i = 1; i < s.size(); ++i)
            EXPECT_EQ(std::make_pair(int(s[i].Jung), int(s[i].Alt)), fall.baender[i - 1]) << i;
        const bool abgewiesen = fall.baender.front().first != 30;
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Sie wird nicht überschrieben.")), abgewiesen);
        EXPECT_EQ(d.Auswahlliste->count(), int(fall.baender.size()));
    }
}

TEST(TaltersbezogenePunkte, LeavingTheAgePanelChecksOverlapAndCollapsedLimitsAreDisabled) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = altersTabellenPfad(b.meet(), 2);
    RecordFile<Pkt_Alter_Satz>(pfad).replaceAll({satz(0, 0, 0), satz(1, 20, 24)});
    TaltersbezogenePunkte e;
    e.tabellenPfad = pfad;
    e.FormActivate();
    e.show();
    aktiviere(&e);  // leaving the age panel is the subject

    // A limit whose range has shrunk to one value is disabled, and enabled again.
    e.jung->setValue(99);
    EXPECT_FALSE(e.alt->isEnabled());
    EXPECT_EQ(e.alt->value(), 99);
    e.jung->setValue(0);
    EXPECT_TRUE(e.alt->isEnabled());
    e.alt->setValue(0);
    EXPECT_FALSE(e.jung->isEnabled());
    e.alt->setValue(23);
    EXPECT_TRUE(e.jung->isEnabled());

    // 21 to 23 lies within band 20 to 24: going to a time edit is answered with the
    // overlap message and the focus returns to the younger limit.
    e.jung->setValue(21);
    e.jung->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), e.jung);
    e.zeitfeld("FM50")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "Die Altersgrenzen überlappen sich mit denen anderer Altersklassen dieser Punktetabelle !");
    EXPECT_EQ(QApplication::focusWidget(), e.jung);
    // With 25 to 29 leaving the panel passes without a message.
    e.alt->setValue(29);
    e.jung->setValue(25);
    e.alt->setFocus();
    e.zeitfeld("FM50")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), e.zeitfeld("FM50"));
}

// While the editor shows band 10-14 another station deletes the band before it, or
// changes this band itself. The edited time lands on the band where it stands now and
// no other band is touched; a band changed meanwhile keeps the other station's values
// and the user is told.
TEST(TaltersbezogenePunkte, SavesOnlyOverTheBandAsRead) {
    struct Fall {
        const char* name;
        std::function<void(const RecordFile<Pkt_Alter_Satz>&)> andererPlatz;
        std::vector<std::pair<int, int>> baender; // the bands afterwards, from record 1
        int bearbeitet;                            // where the edited time stands, 0: nowhere
    };
    const std::vector<Fall> faelle = {
        {"band before it deleted",
         [](const RecordFile<Pkt_Alter_Satz>& f) {
             ASSERT_TRUE(loescheAltersband(f.path(), 1, f.read(1)));
         },
         {{10, 14}, {15, 19}}, 1},
        {"band after it changed",
         [](const RecordFile<Pkt_Alter_Satz>& f) {
             Pkt_Alter_Satz b = f.read(3);
             b.Alt = 20;
             f.write(3, b);
         },
         {{5, 9}, {10, 14}, {15, 20}}, 2},
        {"this band changed",
         [](const RecordFile<Pkt_Alter_Satz>& f) {
             Pkt_Alter_Satz b = f.read(2);
             b.FM25 = QStringLiteral(" 0:22,22");
             f.write(2, b);
         },
         {{5, 9}, {10, 14}, {15, 19}}, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        MeetBuilder b;
        const QString pfad = altersTabellenPfad(b.meet(), 2);
        const RecordFile<Pkt_Alter_Satz> datei(pfad);
        datei.replaceAll({satz(0, 0, 0), satz(1, 5, 9), satz(2, 10, 14), satz(3, 15, 19)});
        TaltersbezogenePunkte e;
        e.tabellenPfad = pfad;
        e.Satz = 2;
        e.FormActivate();
        fall.andererPlatz(datei);
        e.zeitfeld("FM25")->setText(QStringLiteral(" 0:33,33"));
        e.SchalterOKClick();
        EXPECT_EQ(e.result(), QDialog::Accepted);
        const auto s = leseAltersTabelle(pfad);
        ASSERT_EQ(s.size(), fall.baender.size() + 1);
        for (size_t i = 1; i < s.size(); ++i) {
            EXPECT_EQ(s[i].SatzNr, int(i));
            EXPECT_EQ(std::make_pair(int(s[i].Jung), int(s[i].Alt)), fall.baender[i - 1]) << i;
            EXPECT_EQ(s[i].FM25.text() == QStringLiteral(" 0:33,33"), int(i) == fall.bearbeitet) << i;
        }
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert()), fall.bearbeitet == 0);
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("überlappen")));
    }
}

// A band's times typed in a window the window system has not activated, over the
// shown time: the valid one is stored; one refused (a time that does not exist, or
// " 0:00,00") shows its message, OK asks nothing, and nothing is written until it is mended.
TEST(TaltersbezogenePunkte, TypedTimesAreStoredAndRefusedOnesNever) {
    struct Fall {
        const char* getippt;
        const char* meldung;
    };
    for (const Fall& f : {Fall{"28990", "Syntax-Fehler bei der Zeiteingabe"}, Fall{"000000", "\" 0:00,00\" ist hier nicht erlaubt !"}}) {
        SCOPED_TRACE(f.getippt);
        ScriptedMessages msgs;
        MeetBuilder b;
        const QString pfad = altersTabellenPfad(b.meet(), 2);
        RecordFile<Pkt_Alter_Satz>(pfad).replaceAll({satz(0, 0, 0), satz(1, 20, 24)});
        const QByteArray vorher = RecordFile<Pkt_Alter_Satz>(pfad).read(1).FM50.text().toLatin1();
        TaltersbezogenePunkte e;
        e.tabellenPfad = pfad;
        e.Satz = 1;
        e.FormActivate();
        zeigeOhneAktivierung(&e);
        QLineEdit* fm50 = e.zeitfeld("FM50");
        QLineEdit* fm100 = e.zeitfeld("FM100");
        fm100->setFocus();
        QTest::keyClicks(fm100, "10500");
        fm50->setFocus();
        QTest::keyClicks(fm50, QString::fromLatin1(f.getippt));
        msgs.answer(mrJa);
        e.SchalterOKClick();
        EXPECT_TRUE(msgs.anyContains(QString::fromUtf8(f.meldung)));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("gespeichert werden ?")));
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(RecordFile<Pkt_Alter_Satz>(pfad).read(1).FM50.text().toLatin1(), vorher);
        EXPECT_EQ(QApplication::focusWidget() == fm50 || e.focusWidget() == fm50, true);

        // Mended, both times are stored.
        fm50->setFocus();
        QTest::keyClicks(fm50, "02890");
        e.SchalterOKClick();
        EXPECT_EQ(e.result(), QDialog::Accepted);
        const Pkt_Alter_Satz n = RecordFile<Pkt_Alter_Satz>(pfad).read(1);
        EXPECT_EQ(n.FM50.text(), " 0:28,90");
        EXPECT_EQ(n.FM100.text(), " 1:05,00");
    }
}
