// "Datum ändern" with "Jahrgänge ändern" moves dates and years in Abschnitt.Dat,
// WkTitel.Dat, Wertung.Dat, Meldlist.AK and StartLimits.DAT: killed before any of its
// changes, or ended by a file error, the meet holds every file as it was or every file
// moved, never years moved in some (which a second OK would move again); while another
// station holds WkTitel.Dat's record lock nothing has moved yet, and what that station
// wrote stays. The dialog ends with a file error, so OK cannot move the years twice.
#include "datumaendern.h"
#include "tdatumaendern.h"

#include "aenderungsschritte.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "eingabefelder.h"
#include "scaling.h"
#include "sperren.h"
#include "startlimits.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace wellar::meet {
namespace datumvorgang {

using test::Stand;
using test::standVon;
using test::unterschiede;
using test::setzeStand;

// A meet of 2023 in two sections, with years in its events, a scoring template from
// 108 on and start limits; no Meldlist.AK yet.
struct Datumsmeet {
    test::MeetBuilder b{"DATUM"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    int e1 = 0, e2 = 0;
    Stand anfang;

    Datumsmeet() {
        test::EventSpec s;
        s.datum = QStringLiteral("10.06.2023");
        s.aeltester = QStringLiteral("2010");
        e1 = b.addEvent(s);
        s.abschnitt = 2;
        s.datum = QStringLiteral("11.06.2023");
        s.juengster = QStringLiteral("2012");
        e2 = b.addEvent(s);
        while (b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("2000"));
            k.jung.set(QStringLiteral("2005"));
            k.Serientitel = true;
        }) < 108) {
        }
        StartLimitSatz l = standardStartLimit();
        StartLimitSatz l1 = l;
        l1.AeltesterJg.set(QStringLiteral("2005"));
        meet.file<StartLimitSatz>(kStartLimitsDat).replaceAll({l, l1});
        anfang = standVon(ordner);
    }
    void zurueck() {
        setzeStand(ordner, anfang);
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }
    // What the dialog holds after "zuweisen" for both sections: a year on.
    DatumAenderung naechstesJahr() const {
        DatumAenderung d;
        d.lade(meet.wkTitelDatei().readAll());
        d.zuweisen(1, 8, 6, 2024, false);
        d.zuweisen(2, 9, 6, d.vorgeschlagenesJahr(2), false);
        EXPECT_TRUE(d.vollstaendig());
        return d;
    }
    void schreibe(const DatumAenderung& d) {
        schreibeDatumAenderung(Schreibrecht::fuerTests(), meet, d, true, [] { return false; });
    }
};

TEST(Datumsvorgang, KilledBeforeAnyOfItsChangesTheMeetHoldsEveryFileOldOrEveryFileMoved) {
    test::ScriptedMessages msgs;
    Datumsmeet m;
    const DatumAenderung d = m.naechstesJahr();
    const int aenderungen = test::aenderungenVon([&] { m.schreibe(d); });
    const Stand neu = standVon(m.ordner);
    ASSERT_EQ(m.meet.wkTitelDatei().read(m.e1).AeltesterJg.text(), QStringLiteral("2011"));
    std::cout << aenderungen << " Änderungen" << std::endl;
    int alte = 0, neue = 0;
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        m.zurueck();
        ASSERT_EQ(test::killeVorAenderung(k, [&] { m.schreibe(d); }), 0) << "the station was not killed";
        ASSERT_TRUE(SperreAnwendung(m.meet));
        GibSperreFrei(m.meet);
        const Stand s = standVon(m.ordner);
        if (s == m.anfang) ++alte;
        else if (s == neu) ++neue;
        else
            ADD_FAILURE() << "neither the old nor the new dates; against the old: "
                          << unterschiede(m.anfang, s).join(", ").toStdString()
                          << "; against the new: " << unterschiede(neu, s).join(", ").toStdString();
    }
    EXPECT_GT(alte, 0);
    EXPECT_GT(neue, 0);
}

TEST(Datumsvorgang, WhileAnotherStationHoldsTheEventsNothingMovesAndWhatItWroteStays) {
    test::ScriptedMessages msgs;
    Datumsmeet m;
    const DatumAenderung d = m.naechstesJahr();
    const Stand vorher = standVon(m.ordner);
    const int code = test::aendertWaehrendGewartet(
        m.meet.wkTitelDatei(),
        [&] {
            const QStringList geaendert = unterschiede(vorher, standVon(m.ordner));
            if (!geaendert.isEmpty()) {
                std::cerr << "geändert, während auf WkTitel.Dat gewartet wurde: " << geaendert.join(", ").toStdString() << std::endl;
                _exit(4);
            }
            aendereSatz(m.meet.wkTitelDatei(), m.e2, [](Satzaenderung<WkTitelSatz>& wk) {
                wk.feld(&WkTitelSatz::Name).set(QStringLiteral(" 100 m Brust"));
            });
        },
        [&] { m.schreibe(d); });
    EXPECT_EQ(code, 0);
    const WkTitelSatz w2 = m.meet.wkTitelDatei().read(m.e2);
    EXPECT_EQ(w2.Name.text(), QStringLiteral(" 100 m Brust"));
    EXPECT_EQ(w2.Datum.text(), QStringLiteral("09.06.2024"));
    EXPECT_EQ(w2.JuengsterJg.text(), QStringLiteral("2013"));
    EXPECT_EQ(m.meet.abschnittDatei().read(2).Datum.text(), QStringLiteral("09.06.2024"));
}

// A file the move cannot read (StartLimits.DAT cut inside a record), and a second OK
// with the dates the dialog loaded before the first: nothing is written, and the
// dialog ends with the error.
TEST(Datumsvorgang, AFileErrorLeavesEveryFileAsItWasAndEndsTheDialog) {
    test::ScriptedMessages msgs;
    Datumsmeet m;
    {
        QFile f(m.meet.file<StartLimitSatz>(kStartLimitsDat).diskPath());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("x");
    }
    const Stand vorher = standVon(m.ordner);
    EXPECT_THROW(m.schreibe(m.naechstesJahr()), MeetIoError);
    EXPECT_EQ(standVon(m.ordner), vorher) << unterschiede(standVon(m.ordner), vorher).join(", ").toStdString();

    m.zurueck();
    const DatumAenderung d = m.naechstesJahr();
    m.schreibe(d);
    const Stand einmal = standVon(m.ordner);
    EXPECT_THROW(m.schreibe(d), MeetIoError);
    EXPECT_EQ(standVon(m.ordner), einmal);

    // The dialog: OK over the cut file shows the error and ends; the years moved nowhere.
    m.zurueck();
    {
        QFile f(m.meet.file<StartLimitSatz>(kStartLimitsDat).diskPath());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("x");
    }
    const Stand kaputt = standVon(m.ordner);
    TDatumAendern dialog(m.meet);
    dialog.Scalieren();
    test::zeigeOhneAktivierung(&dialog);
    dialog.LBox->setCurrentRow(0);
    dialog.LBoxClick();
    dialog.EingabeJahr->setValue(2024);
    dialog.CheckGleicherTag->setChecked(true);
    dialog.SchalterZuweisenClick();
    dialog.LBox->setCurrentRow(1);
    dialog.LBoxClick();
    dialog.SchalterZuweisenClick();
    ASSERT_TRUE(dialog.SchalterOK->isEnabled());
    msgs.shown.clear();
    test::klicke(&dialog, "SchalterOK");
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("StartLimits.DAT")));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(standVon(m.ordner), kaputt);
}

// A section the office has dated but not yet given events (here 3) is not in the
// dialog: OK keeps its date, while the sections with events take their new ones.
TEST(Datumsvorgang, ASectionWithoutEventsKeepsItsDate) {
    test::ScriptedMessages msgs;
    Datumsmeet m;
    const auto abschnitte = m.meet.abschnittDatei();
    ASSERT_EQ(abschnitte.count(), 3);
    Abschnittsatz a3 = abschnitte.read(2);
    a3.Datum.set(QStringLiteral("12.06.2023"));
    abschnitte.write(3, a3);
    m.schreibe(m.naechstesJahr());
    EXPECT_EQ(abschnitte.read(1).Datum.text(), QStringLiteral("08.06.2024"));
    EXPECT_EQ(abschnitte.read(2).Datum.text(), QStringLiteral("09.06.2024"));
    EXPECT_EQ(abschnitte.read(3).Datum.text(), QStringLiteral("12.06.2023"));
}

// A section whose events hold no date has no year to move from: assigning it a date
// leaves the difference open (never "2024 - 0", which would move every year of birth
// by 2024 years) and its year stays free. The next section with a date fixes it.
TEST(Datumsvorgang, ASectionWithoutADateFixesNoYearDifference) {
    test::ScriptedMessages msgs;
    Datumsmeet m;
    const auto wk = m.meet.wkTitelDatei();
    WkTitelSatz w1 = wk.read(m.e1);
    w1.Datum.set(kLeeresDatum);
    wk.write(m.e1, w1);

    DatumAenderung d;
    d.lade(wk.readAll());
    d.zuweisen(1, 8, 6, 2024, false);
    EXPECT_EQ(d.DeltaJahr, 0);
    EXPECT_FALSE(d.jahrFest(2));
    EXPECT_EQ(d.vorgeschlagenesJahr(2), 2023);
    d.zuweisen(2, 9, 6, 2024, false);
    EXPECT_EQ(d.DeltaJahr, 1);
    EXPECT_TRUE(d.jahrFest(2));
    EXPECT_FALSE(d.jahrFest(1));
    m.schreibe(d);
    EXPECT_EQ(wk.read(m.e1).AeltesterJg.text(), QStringLiteral("2011"));
    EXPECT_EQ(wk.read(m.e1).Datum.text(), QStringLiteral("08.06.2024"));

    // Only sections without a date: the dates change, no year moves.
    m.zurueck();
    w1 = wk.read(m.e1);
    w1.Datum.set(kLeeresDatum);
    wk.write(m.e1, w1);
    WkTitelSatz w2 = wk.read(m.e2);
    w2.Datum.set(QStringLiteral("kein Datum"));
    wk.write(m.e2, w2);
    d.lade(wk.readAll());
    d.zuweisen(1, 8, 6, 2024, false);
    d.zuweisen(2, 9, 6, 2024, false);
    EXPECT_EQ(d.DeltaJahr, 0);
    m.schreibe(d);
    EXPECT_EQ(wk.read(m.e1).AeltesterJg.text(), QStringLiteral("2010"));
    EXPECT_EQ(wk.read(m.e2).JuengsterJg.text(), QStringLiteral("2012"));
    EXPECT_EQ(wk.read(m.e2).Datum.text(), QStringLiteral("09.06.2024"));
}

} // namespace datumvorgang
} // namespace wellar::meet

namespace wellar::meet {
namespace datumvorgang {

// Each heading stands over the column it names and ends before the next begins, in
// every view size: the old date under "altes Datum", not under "neues Datum". The
// field of the new date shows day and month whole.
TEST(Datumsdialog, EachHeadingStandsOverItsColumnAndTheNewDateIsSeenWhole) {
    test::ScriptedMessages msgs;
    for (const int breite : {640, 1024}) {
        SCOPED_TRACE(breite);
        ui::setViewWidth(breite);
        Datumsmeet m;
        TDatumAendern d(m.meet);
        d.Scalieren();
        test::zeigeOhneAktivierung(&d);
        TTabKopfzeile* kopf = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("neues Datum"))) kopf = dynamic_cast<TTabKopfzeile*>(l);
        ASSERT_NE(kopf, nullptr) << "keine Kopfzeile über den Spalten der Liste";
        const QStringList koepfe = kopf->text().split(u'\t');
        const QStringList zeile = d.LBox->item(0)->text().split(u'\t');
        const QFontMetricsF fm(d.LBox->font());
        const auto spalteMit = [](const QStringList& teile, const QString& text) {
            for (int i = 0; i < teile.size(); ++i)
                if (teile[i].trimmed() == text) return i;
            return -1;
        };
        for (const auto& [ueber, wert] : {std::pair{QStringLiteral("Abschnitt"), QStringLiteral("1")},
                                          std::pair{QStringLiteral("altes Datum"), QStringLiteral("10.06.2023")}}) {
            const int k = spalteMit(koepfe, ueber), z = spalteMit(zeile, wert);
            ASSERT_GE(k, 0);
            ASSERT_GE(z, 0);
            EXPECT_NEAR(kopf->spaltenX(k), d.LBox->spaltenAnfang(kopf, z), 1.0) << ueber.toStdString();
        }
        for (int i = 0; i + 1 < koepfe.size(); ++i)
            EXPECT_LE(kopf->spaltenX(i) + fm.horizontalAdvance(koepfe[i]), kopf->spaltenX(i + 1)) << koepfe[i].toStdString();
        EXPECT_GE(d.EingabeTagMonat->width(), ui::feldbreite(d.EingabeTagMonat, QStringLiteral("00.00.")));
    }
    ui::setViewWidth(640);
}

} // namespace datumvorgang
} // namespace wellar::meet
