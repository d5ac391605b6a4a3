// Typing into the masked, time, date, number and amount fields of the dialogs: each
// field is entered as a user enters it (a click at its start, Tab or Enter from the
// field before, the dialog's own focus), a value is typed with real keys over the
// preset, the dialog's OK runs, and what the dialog stored is compared. Every row
// runs in a window the window system never activates and in an active one.
#include "dialoghelfer.h"
#include "druckauftrag.h"
#include "eingabefelder.h"
#include "floskeln.h"
#include "meetbuilder.h"
#include "meldegeldwerte.h"
#include "meldeprogrammdialoge.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tabschlussdialoge.h"
#include "tausdruckprotokoll.h"
#include "tdisqueintraege.h"
#include "tdsvpunkte.h"
#include "texportmeldeprogramm.h"
#include "tfrist.h"
#include "tmeldegelddialog.h"
#include "tstartzeit.h"
#include "tveranstaltungsabschnitte.h"
#include "twkauswahldialog.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace wellar;
using namespace wellar::test;

namespace {

const QString kNichts = QStringLiteral("(nichts gespeichert)");

enum class Weg { Klick, Tab, Enter, Programm };

const char* wegName(Weg w) {
    switch (w) {
    case Weg::Klick: return "Klick";
    case Weg::Tab: return "Tab";
    case Weg::Enter: return "Enter";
    case Weg::Programm: return "Programmfokus";
    }
    return "";
}

struct Umgebung {
    MeetBuilder b;
    ScriptedMessages meldungen;
    Meet& meet() { return b.meet(); }
};

// A dialog under test: its window, its OK as the user gives it, and what it stored
// (or hands its caller).
struct Pruefling {
    std::shared_ptr<void> daten;  // what the dialog points to; goes after the window
    std::unique_ptr<QWidget> fenster;
    std::function<void()> ok;
    std::function<QString()> gespeichert;
    bool enterWeiter = false;  // Enter moves to the next field
};

struct Zeile {
    const char* fall;
    std::function<Pruefling(Umgebung&)> dialog;
    const char* feld;
    const char* tasten;
    const char* gespeichert;        // stored afterwards
    const QString* meldung = nullptr;  // a refused value: the message shown
};

template <typename D>
Pruefling pruefling(std::unique_ptr<D> d, std::function<void(D*)> ok, std::function<QString(D*)> gespeichert) {
    D* z = d.get();
    Pruefling p;
    p.fenster = std::move(d);
    p.ok = [z, ok] { ok(z); };
    p.gespeichert = [z, gespeichert] { return gespeichert(z); };
    return p;
}

QString wennAngenommen(const QDialog* d, const QString& wert) { return d->result() == QDialog::Accepted ? wert : kNichts; }

// ---------------------------------------------------------------- the dialogs

Pruefling disqualifikation(Umgebung&) {
    auto d = std::make_unique<TDisqu_Eintraege>();
    d->Uebergabe = QStringLiteral("Wende nicht korrekt");
    d->Aufbau();
    // The entry correction dialog stores the time in this line of the remark.
    return pruefling<TDisqu_Eintraege>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [](auto* z) {
        return wennAngenommen(z, setzeFloskelEin({}, z->Uebergabe, z->Uhrzeit->text().left(10), false).last());
    });
}

Pruefling abschnitte(Umgebung& u) {
    Abschnittsatz a = u.meet().abschnittDatei().read(1);
    a.Datum.set(QStringLiteral("12.05.2024"));
    u.meet().abschnittDatei().write(1, a);
    const int wk = u.b.addEvent({.abschnitt = 1, .datum = QStringLiteral("12.05.2024")});
    auto d = std::make_unique<TVeranstaltungsAbschnitte>(u.meet());
    d->Aufbau();
    d->Scalieren();
    Meet* m = &u.meet();
    Pruefling p = pruefling<TVeranstaltungsAbschnitte>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [m, wk](auto*) {
        const Abschnittsatz s = m->abschnittDatei().read(1);
        return s.Datum.text() + u' ' + s.Einlass.text() + u' ' + s.KariSitzung.text() + u' ' + s.Beginn.text() +
               QStringLiteral(" | WK ") + m->wkTitelDatei().read(wk).Datum.text();
    });
    p.enterWeiter = true;
    return p;
}

Pruefling frist(Umgebung&) {
    auto d = std::make_unique<TFrist>();
    d->Datum->setText(QStringLiteral("01.01.2013"));
    d->Uhrzeit->setText(QStringLiteral("00:00"));
    return pruefling<TFrist>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                             [](auto* z) { return wennAngenommen(z, z->Datum->text() + QStringLiteral(", ") + z->Uhrzeit->text()); });
}

struct Startlistenuhr {
    Startuhr uhr{18, 12, 25};
    bool abbruch = false;
};

Pruefling startzeit(Umgebung& u) {
    u.b.addEvent({});
    u.b.addEvent({});
    u.meet().AssignEventFiles(1);
    auto uhr = std::make_shared<Startlistenuhr>();
    auto d = std::make_unique<TStartzeit>(u.meet());
    d->Scalieren();
    d->Uhr = &uhr->uhr;
    d->Druckabbruch = &uhr->abbruch;
    d->Abschnitt = d->AltAbschnitt = 1;
    Pruefling p = pruefling<TStartzeit>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [uhr](auto* z) {
        return wennAngenommen(z, QStringLiteral("%1:%2").arg(uhr->uhr.stunden).arg(uhr->uhr.minuten, 2, 10, QLatin1Char('0')));
    });
    p.daten = uhr;
    return p;
}

Pruefling protokoll(Umgebung& u) {
    auto auftraege = std::make_shared<Druckauftraege>(u.meet());
    auto d = std::make_unique<TAusdruckProtokoll>(*auftraege);
    d->Scalieren();
    // Without events OK ends after reading the options: what it read is what it prints.
    Pruefling p = pruefling<TAusdruckProtokoll>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                                                [](auto* z) { return z->viaSchalterOK ? z->optionen().EditZeitstempel : kNichts; });
    p.daten = auftraege;
    return p;
}

Pruefling abschnittsende(Umgebung& u) {
    auto d = std::make_unique<TZeitAbschnittEnde>(u.meet());
    d->Scalieren();
    d->satz.ZeitAbschnitt.set(QStringLiteral("17:45"));
    d->satz.ZeitProtokoll.set(QStringLiteral("18:00"));
    return pruefling<TZeitAbschnittEnde>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [](auto* z) {
        return wennAngenommen(z, z->satz.ZeitAbschnitt.text() + u' ' + z->satz.ZeitProtokoll.text());
    });
}

Pruefling abschnittsbeginn(Umgebung&) {
    auto d = std::make_unique<TSchwimmverband>();
    d->Scalieren();
    alsAbschnittsbeginn(*d, 2);
    return pruefling<TSchwimmverband>(std::move(d), [](auto* z) { QTest::mouseClick(z->OKButton, Qt::LeftButton); },
                                      [](auto* z) { return wennAngenommen(z, z->EditFina->text()); });
}

Pruefling punkterechner(Umgebung& u) {
    auto d = std::make_unique<TDSV_Punkte>(u.meet());
    d->Scalieren();
    // The calculator has no OK: the factor counts as it stands.
    return pruefling<TDSV_Punkte>(std::move(d), [](auto*) {}, [](auto* z) {
        QString f = z->Faktor->text();
        f.remove(u' ');
        return QString::number(f.toDouble());
    });
}

Pruefling meldegeld(Umgebung& u, bool proWettkampf) {
    u.b.addEvent({});
    u.b.addEvent({});
    auto d = std::make_unique<TMeldegeldDialog>(u.meet());
    d->Scalieren();
    Meet* m = &u.meet();
    if (proWettkampf)
        return pruefling<TMeldegeldDialog>(
            std::move(d),
            [](auto* z) {
                klicke(z, "SchalterZuweisen");
                klicke(z, "SchalterOK");
            },
            [m](auto* z) { return wennAngenommen(z, MeldegeldZeilenBetrag(LiesMeldegeldListe(*m).zeilen.value(0))); });
    return pruefling<TMeldegeldDialog>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                                       [m](auto* z) { return wennAngenommen(z, LiesMeldegeldListe(*m).pauschale.text()); });
}

struct Exportordner {
    explicit Exportordner(Meet& m) {
        sitzungsschalter().exportOrdner = m.path(QStringLiteral("Export/"));
        QDir().mkpath(sitzungsschalter().exportOrdner);
    }
    ~Exportordner() { sitzungsschalter().exportOrdner.clear(); }
};

Pruefling meldeprogramm(Umgebung& u) {
    u.b.addEvent({});
    auto ordner = std::make_shared<Exportordner>(u.meet());
    MeldeschlussTexte texte;
    texte.Meldeschluss = QStringLiteral("01.05.2098");
    texte.MeldeUhrzeit = QStringLiteral("18:00");
    auto d = std::make_unique<TExportMeldeprogramm>(u.meet(), 'M', texte, nullptr);
    d->Verein->setText(QStringLiteral("SV Möwe"));
    d->eMail->setText(QStringLiteral("a@example.org"));
    Meet* m = &u.meet();
    // OK stores the deadline, then asks for the events: that question is cancelled.
    Pruefling p = pruefling<TExportMeldeprogramm>(
        std::move(d),
        [](auto* z) { bedieneModal<TWkAuswahlDialog>([](TWkAuswahlDialog* w) { w->reject(); }, [z] { klicke(z, "SchalterOK"); }); },
        [m](auto*) {
            if (!QFileInfo::exists(m->path(QStringLiteral("Meldeschluss.dat")))) return kNichts;
            const MeldeschlussTexte t = LiesMeldeschluss(*m);
            return t.Meldeschluss + u' ' + t.MeldeUhrzeit;
        });
    p.daten = ordner;
    return p;
}

const QString kMeldungMeldeUhrzeit = QStringLiteral("Es sind nur Uhrzeiten");

// What a dialog sets up when it is shown and that the row types over.
void vorbelegen(QWidget* fenster, const char* feld) {
    // The time stamp field shows the clock time once its box is ticked.
    if (auto* d = qobject_cast<TAusdruckProtokoll*>(fenster)) d->CheckZeitstempel->setChecked(true);
    if (auto* d = qobject_cast<TMeldegeldDialog*>(fenster)) {
        if (QByteArray(feld) == "EditEuro") {
            d->WkListe->item(0)->setSelected(true);
            d->EditEuro->setText(QStringLiteral("10,00"));
        } else {
            d->EditPauschale->setText(QStringLiteral("10,00"));
        }
    }
}

const QString& uhr = ui::kMeldungUhrzeit;
const QString& datum = ui::kMeldungDatum;

const Zeile kZeilen[] = {
    {"Disqualifikation", disqualifikation, "Uhrzeit", "0930", "(Uhrzeit der Bekanntgabe: 09:30 Uhr)"},
    {"Disqualifikation", disqualifikation, "Uhrzeit", "9:30", "(Uhrzeit der Bekanntgabe: 09:30 Uhr)"},
    {"Disqualifikation", disqualifikation, "Uhrzeit", "2575", "(nichts gespeichert)", &uhr},

    {"Abschnitte", abschnitte, "Datum1", "01062024", "01.06.2024 00:00 00:00 00:00 | WK 01.06.2024"},
    {"Abschnitte", abschnitte, "Datum1", "1.6.2024", "01.06.2024 00:00 00:00 00:00 | WK 01.06.2024"},
    {"Abschnitte", abschnitte, "Datum1", "31022024", "12.05.2024 00:00 00:00 00:00 | WK 12.05.2024", &datum},
    {"Abschnitte", abschnitte, "Einlass1", "0800", "12.05.2024 08:00 00:00 00:00 | WK 12.05.2024"},
    {"Abschnitte", abschnitte, "Einlass1", "8:00", "12.05.2024 08:00 00:00 00:00 | WK 12.05.2024"},
    {"Abschnitte", abschnitte, "KariSitzung1", "2475", "12.05.2024 00:00 00:00 00:00 | WK 12.05.2024", &uhr},
    {"Abschnitte", abschnitte, "Beginn1", "1930", "12.05.2024 00:00 00:00 19:30 | WK 12.05.2024"},
    {"Abschnitte", abschnitte, "Beginn1", "1960", "12.05.2024 00:00 00:00 00:00 | WK 12.05.2024", &uhr},

    {"Frist", frist, "Datum", "15032024", "15.03.2024, 00:00"},
    {"Frist", frist, "Datum", "30022024", "(nichts gespeichert)", &datum},
    {"Frist", frist, "Uhrzeit", "1805", "01.01.2013, 18:05"},
    {"Frist", frist, "Uhrzeit", "2570", "(nichts gespeichert)", &uhr},

    {"Startzeit", startzeit, "EditAnfang", "0930", "9:30"},
    {"Startzeit", startzeit, "EditAnfang", "9:30", "9:30"},
    {"Startzeit", startzeit, "EditAnfang", "2575", "(nichts gespeichert)", &uhr},

    {"Protokoll", protokoll, "EditZeitstempel", "1805", "18:05"},
    {"Protokoll", protokoll, "EditZeitstempel", "2570", "(nichts gespeichert)", &uhr},

    {"Abschnittsende", abschnittsende, "EditZeit", "9:30", "09:30 18:00"},
    {"Abschnittsende", abschnittsende, "EditProtokoll", "2215", "17:45 22:15"},
    {"Abschnittsende", abschnittsende, "EditZeit", "2570", "(nichts gespeichert)", &uhr},

    {"Abschnittsbeginn", abschnittsbeginn, "EditFina", "0930", "09:30"},
    {"Abschnittsbeginn", abschnittsbeginn, "EditFina", "2460", "(nichts gespeichert)", &uhr},

    {"Meldeprogramm", meldeprogramm, "Meldeschluss", "15032099", "15.03.2099 18:00"},
    {"Meldeprogramm", meldeprogramm, "Meldeschluss", "15.3.2099", "15.03.2099 18:00"},
    {"Meldeprogramm", meldeprogramm, "Meldeschluss", "31022099", "(nichts gespeichert)", &datum},
    {"Meldeprogramm", meldeprogramm, "MeldeUhrzeit", "1830", "01.05.2098 18:30"},
    {"Meldeprogramm", meldeprogramm, "MeldeUhrzeit", "2460", "(nichts gespeichert)", &kMeldungMeldeUhrzeit},

    {"Punkterechner", punkterechner, "Faktor", "1.5", "1.5"},
    {"Punkterechner", punkterechner, "Faktor", "002000000", "2"},

    {"Meldegeld", [](Umgebung& u) { return meldegeld(u, true); }, "EditEuro", "750", "7,50"},
    {"Meldegeld", [](Umgebung& u) { return meldegeld(u, true); }, "EditEuro", "250", "2,50"},
    {"Meldegeld", [](Umgebung& u) { return meldegeld(u, false); }, "EditPauschale", "2500", "25,00"},
};

// The control the user leaves for `feld` with Tab: the one before it in the tab order.
QWidget* vorgaenger(QLineEdit* feld) {
    for (QWidget* w = feld->previousInFocusChain(); w && w != feld; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(feld->window()) && w->isEnabled() && w != feld->window()) return w;
    return nullptr;
}

// Enters the field in the given way; false when the dialog has no such way into it.
bool betrete(QLineEdit* feld, Weg weg, bool enterWeiter) {
    switch (weg) {
    case Weg::Klick:
        // Clicked from another control: the dialog may have put the focus here already.
        if (feld->window()->focusWidget() == feld) {
            if (QWidget* vor = vorgaenger(feld)) vor->setFocus();
        }
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(3, feld->height() / 2));
        return true;
    case Weg::Programm: feld->setFocus(); return true;
    case Weg::Tab:
    case Weg::Enter: {
        QWidget* vor = vorgaenger(feld);
        if (!vor || (weg == Weg::Enter && (!enterWeiter || !qobject_cast<QLineEdit*>(vor)))) return false;
        vor->setFocus();
        QTest::keyClick(vor, weg == Weg::Tab ? Qt::Key_Tab : Qt::Key_Return);
        return true;
    }
    }
    return false;
}

void tippeZeile(const Zeile& z, Weg weg, bool aktiv) {
    const std::string wo = std::string(z.fall) + " " + z.feld + " \"" + z.tasten + "\" " + wegName(weg) + (aktiv ? " aktiv" : " inaktiv");
    SCOPED_TRACE(wo);
    Umgebung u;
    Pruefling p = z.dialog(u);
    QWidget* fenster = p.fenster.get();
    if (aktiv) {
        fenster->show();
        aktiviere(fenster);
    } else {
        zeigeOhneAktivierung(fenster);
    }
    vorbelegen(fenster, z.feld);
    auto* feld = kind<QLineEdit>(fenster, z.feld);
    ASSERT_TRUE(feld);
    if (!betrete(feld, weg, p.enterWeiter)) return;
    ASSERT_EQ(fenster->focusWidget(), feld);
    QTest::keyClicks(feld, QString::fromLatin1(z.tasten));
    p.ok();
    EXPECT_EQ(p.gespeichert().toStdString(), z.gespeichert);
    if (z.meldung) {
        EXPECT_TRUE(u.meldungen.anyContains(*z.meldung));
        QCoreApplication::sendPostedEvents();  // a focus given back once the message is done
        EXPECT_EQ(fenster->focusWidget(), feld);  // the field takes the focus back
    } else {
        for (const auto& m : u.meldungen.shown) ADD_FAILURE() << m.text.toStdString();
    }
}

} // namespace

TEST(Eingabetabelle, TypedValueIsStoredInEveryWayIntoTheField) {
    for (const Zeile& z : kZeilen)
        for (Weg weg : {Weg::Klick, Weg::Tab, Weg::Enter, Weg::Programm})
            for (bool aktiv : {false, true}) tippeZeile(z, weg, aktiv);
}

// A field is selected by however it was entered: a click in its middle selects too,
// a second click places the cursor, and a key after a cursor key inserts there.
TEST(Eingabetabelle, SecondClickAndCursorKeysEditInPlace) {
    for (bool aktiv : {false, true}) {
        Umgebung u;
        Pruefling p = frist(u);
        aktiv ? (p.fenster->show(), aktiviere(p.fenster.get())) : zeigeOhneAktivierung(p.fenster.get());
        auto* feld = kind<QLineEdit>(p.fenster.get(), "Uhrzeit");
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClicks(feld, QStringLiteral("1805"));
        EXPECT_EQ(feld->text(), QStringLiteral("18:05")) << aktiv;
        QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClick(feld, Qt::Key_Right);
        QTest::keyClicks(feld, QStringLiteral("9"));
        EXPECT_EQ(feld->text(), QStringLiteral("19:05")) << aktiv;
    }
}

TEST(Eingabetabelle, ProtocolTimeStampShowsAllItsDigits) {
    Umgebung u;
    Pruefling p = protokoll(u);
    zeigeOhneAktivierung(p.fenster.get());
    vorbelegen(p.fenster.get(), "EditZeitstempel");
    const auto* e = kind<QLineEdit>(p.fenster.get(), "EditZeitstempel");
    const int rahmen = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 2 * rahmen + 4) << e->width();
}

// ---------------------------------------------------------------- the listing

// Every place that sets an input mask, by file, with the test that types into its
// fields. A file not in this table, or with more places than listed, fails.
struct Eintrag {
    const char* datei;
    int stellen;  // -1: any number (another developer's file, tested there)
    const char* test;
};

const Eintrag kMaskenstellen[] = {
    {"src/entries/tdisqueintraege.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Disqualifikation)"},
    {"src/print/tveranstaltungsabschnitte.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Abschnitte)"},
    {"src/lists/tfrist.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Frist)"},
    {"src/print/tstartzeit.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Startzeit)"},
    {"src/protocol/tausdruckprotokoll.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Protokoll)"},
    {"src/protocol/tabschlussdialoge.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Abschnittsende)"},
    {"src/export/meldeprogrammdialoge.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Abschnittsbeginn)"},
    {"src/points/tdsvpunkte.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Punkterechner)"},
    {"src/people/tmeldegelddialog.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Meldegeld)"},
    {"src/points/tpunkteuebersicht.cpp", 1, "same mask and entering as Punkterechner; no row yet"},
    {"src/export/texportmeldeprogramm.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Meldeprogramm)"},
    {"src/teams/tdms_initialisieren.cpp", 1, "no row yet"},
    {"src/lists/texportvereine.cpp", 1, "no row yet"},
    {"src/teams/tdms_104dlg.cpp", 1, "no row yet"},
    {"src/meet/tdatumaendern.cpp", 2, "no row yet"},
    {"src/lists/tausdruckverschiedene.cpp", 1, "no row yet"},
    {"src/print/tausdruckstartnummern.cpp", 1, "no row yet"},
    {"src/print/tzeitplan_editieren.cpp", 1, "no row yet"},
    {"src/print/tausdruckmeldeergebnis.cpp", 1, "no row yet"},
    {"src/events/twkauswahldialog.cpp", 2, "no row yet"},
    {"src/awards/tausdruckleerseiten.cpp", 1, "no row yet"},
    {"src/awards/tausdruckgrafikseiten.cpp", 1, "no row yet"},
    {"src/people/tarchiviertevereinsnamen.cpp", 1, "no row yet"},
    {"src/people/tnamendlg.cpp", 3, "NamenDlg tests (src/people/tests/namendlg_test.cpp)"},
    {"src/people/tnamendlgarchiv.cpp", 1, "no row yet"},
    {"src/entries/tkorrekturmeldung.cpp", 1, "entry correction tests (src/entries/tests/korrekturbildschirm_test.cpp)"},
    {"src/entries/zeitfeldbearbeitung.cpp", 1, "entry correction tests (src/entries/tests)"},
    {"src/times/zeentscheid.cpp", 1, "times tests (src/times/tests)"},
    {"src/times/laufoffset.cpp", 1, "times tests (src/times/tests)"},
    {"src/times/tlaufuebersicht.cpp", 1, "heat overview tests (src/times/tests/tlaufuebersicht_test.cpp)"},
    {"src/times/korrekturergebnisse.cpp", 1, "times tests (src/times/tests)"},
    {"src/times/tlaufuebersicht_zeitfelder.cpp", 1, "heat overview tests (src/times/tests/tlaufuebersicht_test.cpp)"},
    {"src/meet/neueveranstaltungkontakt.cpp", 1, "meet tests (src/meet/tests)"},
    {"src/meet/passwortdlg.cpp", 1, "meet tests (src/meet/tests)"},
    {"src/meet/neueveranstaltunghomepage.cpp", 1, "meet tests (src/meet/tests)"},
    {"src/meet/tstandardeinstellungen.cpp", 3, "meet tests (src/meet/tests)"},
    {"src/dovrak/thauptfo.cpp", 2, "dovrak tests (src/dovrak/tests)"},
    // The entry dialog, the judges dialog and the open-water finish times: covered elsewhere.
    {"src/entries/teingabemeldungen.cpp", -1, "covered by TEingabeMeldungen.TheKeyboardRoadStoresWhatWasTyped and TEingabeMeldungen.TheEntryTimeTakesWhatWasTypedHoweverTheFieldIsEntered"},
    {"src/judges/tkampfgerichtdlg.cpp", -1, "covered by TKampfgerichtDlg.NameTypedInAWindowNotActiveIsFiledOnSave"},
    {"src/times/tendzeitfreiwasser.cpp", -1, "covered by FreiwasserDialog.TheTypedFinishTimeIsStoredHoweverTheFieldIsEntered"},
};

TEST(Eingabetabelle, EveryMaskPlaceIsListed) {
    const QString wurzel = QStringLiteral(WELLAR_SOURCE_DIR);
    static const QRegularExpression stelle(QStringLiteral("setInputMask\\(|setzeEingabemaske\\("));
    static const QRegularExpression roh(QStringLiteral("setInputMask\\((QStringLiteral|QString\\(\")"));
    std::map<QString, int> gefunden;
    QDirIterator it(wurzel + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString datei = pfad.mid(wurzel.size() + 1);
        if (datei.contains(QStringLiteral("/tests/")) || datei.startsWith(QStringLiteral("src/ui/"))) continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        int n = 0;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
            // A mask is only ever removed in place; every other one goes through the translation.
            if (zeile.contains(roh)) ADD_FAILURE() << "raw mask in " << datei.toStdString() << ": " << zeile.trimmed().toStdString();
            if (zeile.contains(stelle) && !zeile.contains(QStringLiteral("setInputMask(QString())"))) ++n;
        }
        if (n > 0) gefunden[datei] = n;
    }
    std::map<QString, const Eintrag*> liste;
    for (const Eintrag& e : kMaskenstellen) liste[QString::fromLatin1(e.datei)] = &e;
    for (const auto& [datei, n] : gefunden) {
        const auto e = liste.find(datei);
        if (e == liste.end()) {
            ADD_FAILURE() << datei.toStdString() << " sets " << n << " masks and is not listed";
            continue;
        }
        if (e->second->stellen >= 0) {
            EXPECT_EQ(n, e->second->stellen) << datei.toStdString();
        }
    }
    for (const Eintrag& e : kMaskenstellen) {
        if (e.stellen <= 0) continue;
        EXPECT_TRUE(gefunden.count(QString::fromLatin1(e.datei))) << e.datei << " listed but sets no mask";
    }
}
