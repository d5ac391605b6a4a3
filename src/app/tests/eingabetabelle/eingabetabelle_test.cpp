// Typing into the masked, time, date, number and amount fields of the dialogs: each
// field is entered as a user enters it (a click at its start, Tab or Enter from the
// field before, the dialog's own focus), a value is typed with real keys over the
// preset, the dialog's OK runs, and what the dialog stored is compared. Every row
// runs in a window the window system never activates and in an active one.
#include "dialoghelfer.h"
#include "druckauftrag.h"
#include "druckflaeche.h"
#include "eingabefelder.h"
#include "eingabewege.h"
#include "floskeln.h"
#include "meetbuilder.h"
#include "meldegeldwerte.h"
#include "meldeprogrammdialoge.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tabschlussdialoge.h"
#include "tarchiviertevereinsnamen.h"
#include "tausdruckgrafikseiten.h"
#include "tausdruckleerseiten.h"
#include "tausdruckmeldeergebnis.h"
#include "tausdruckprotokoll.h"
#include "tausdruckstartnummern.h"
#include "tausdruckverschiedene.h"
#include "tausdruckverschiedeneregeln.h"
#include "tdatumaendern.h"
#include "tdms_104dlg.h"
#include "tdms_initialisieren.h"
#include "tdisqueintraege.h"
#include "tdsvpunkte.h"
#include "texportmeldeprogramm.h"
#include "texportvereine.h"
#include "tfrist.h"
#include "tmeldegelddialog.h"
#include "tnamendlgarchiv.h"
#include "tpunkteuebersicht.h"
#include "tstartnummerndlg.h"
#include "tstartzeit.h"
#include "tveranstaltungsabschnitte.h"
#include "tzeitplan_editieren.h"
#include "uebersichtsseiten.h"
#include "vereinsarchiv.h"
#include "wkauswahl.h"
#include "aktivenarchiv.h"
#include "twkauswahldialog.h"
#include "widgettest.h"

#include <QButtonGroup>
#include <QTableWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace wellar;
using namespace wellar::test;

namespace {

const QString kNichts = QStringLiteral("(nichts gespeichert)");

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
    std::function<void()> gezeigt;  // what the user does once the window is shown, before the field
    QStringList hinweise;           // notes that belong to a successful OK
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
        return wennAngenommen(z, setzeFloskelEin({}, z->Uebergabe, z->Uhrzeit->angezeigt().left(10), false).last());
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
                             [](auto* z) { return wennAngenommen(z, z->Datum->angezeigt() + QStringLiteral(", ") + z->Uhrzeit->angezeigt()); });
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
                                      [](auto* z) { return wennAngenommen(z, z->EditFina->angezeigt()); });
}

Pruefling punkterechner(Umgebung& u) {
    auto d = std::make_unique<TDSV_Punkte>(u.meet());
    d->Scalieren();
    // The calculator has no OK: the factor counts as it stands.
    return pruefling<TDSV_Punkte>(std::move(d), [](auto*) {}, [](auto* z) {
        QString f = z->Faktor->angezeigt();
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

// A print job drawn into memory: the texts of its pages.
struct Druckaufzeichnung {
    explicit Druckaufzeichnung(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    // The first date printed ("dd.mm.yyyy" or "yyyy-mm-dd"), or nothing printed.
    QString datum() const {
        static const QRegularExpression d(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}|\\d{4}-\\d\\d-\\d\\d"));
        for (const auto& e : flaeche.elemente())
            if (const auto m = d.match(e.text); e.art == Aufzeichnungselement::Art::Text && m.hasMatch()) return m.captured();
        return kNichts;
    }
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
};

Pruefling punkteuebersicht(Umgebung& u) {
    const int t = u.b.addTemplate([](Wertungskonservensatz& k) { k.PunkteDruck = true; });
    const int wk = u.b.addEvent({});
    u.b.setCategory(wk, 1, t);
    auto d = std::make_unique<TPunkteUebersicht>(u.meet());
    d->Scalieren();
    Meet* m = &u.meet();
    Pruefling p = pruefling<TPunkteUebersicht>(
        std::move(d),
        [](auto* z) {
            klicke(z, "SchalterFaktorZuweisen");
            klicke(z, "SchalterOK");
        },
        [m, wk](auto* z) { return wennAngenommen(z, QString::number(m->wkTitelDatei().read(wk).wertung(1).PunkteFaktor)); });
    p.hinweise = {QStringLiteral("Das Protokoll der geänderten WKs wird gelöscht")};
    TPunkteUebersicht* z = static_cast<TPunkteUebersicht*>(p.fenster.get());
    p.gezeigt = [z] {
        z->seiten()->setCurrentIndex(1);
        z->seiten()->waehle({0, 0, 0, 0});
    };
    return p;
}

// The DMS set-up with the form of the competition chosen; what OK hands the
// programme writer is what it writes into the sections and events.
Pruefling dmsEinrichtung(Umgebung& u, int form, bool iso) {
    u.meet().ctx().standard.StdDatumEuropa = iso;
    auto geschrieben = std::make_shared<std::optional<teams::DmsOptionen>>();
    auto d = std::make_unique<teams::TDMS_Initialisieren>(u.meet());
    d->Scalieren();
    d->erzeugeProgramm = [geschrieben](Meet&, const teams::DmsOptionen& o, const Schreibrecht&) {
        *geschrieben = o;
        return true;
    };
    Pruefling p = pruefling<teams::TDMS_Initialisieren>(std::move(d), [](auto* z) { klicke(z, "OKBtn"); }, [geschrieben, form](auto*) {
        if (!*geschrieben) return kNichts;
        const teams::DmsOptionen& o = **geschrieben;
        return form == 1 ? o.lageDatum[0] + u' ' + o.lageDatum[1] : o.datum[0] + u' ' + o.datum[1];
    });
    p.daten = geschrieben;
    p.hinweise = {QStringLiteral("Die Initialisierung wurde erfolgreich beendet !")};
    auto* z = static_cast<teams::TDMS_Initialisieren*>(p.fenster.get());
    p.gezeigt = [z, form] {
        z->DMS_Art->button(form)->setChecked(true);
        z->DMS_ArtClick();
    };
    return p;
}

// Fee receipts: the date typed is the date printed on them.
Pruefling quittungen(Umgebung& u, bool iso) {
    u.meet().ctx().standard.StdDatumEuropa = iso;
    u.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    u.b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    u.b.addEvent({.datum = "12.05.2024"});
    auto druck = std::make_shared<Druckaufzeichnung>(u.meet());
    auto d = std::make_unique<TExportVereine>(u.meet(), &druck->auftraege);
    d->ExportGruppe = 'Q';
    d->meldegeldDialog = [](QWidget*) { return true; };
    d->vereinsAuswahl = [](const QStringList& zeilen) { return zeilen.mid(0, 1); };
    d->FormActivate();
    Pruefling p = pruefling<TExportVereine>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                                            [druck](auto*) { return druck->datum(); });
    p.daten = druck;
    return p;
}

Pruefling archivierterVerein(Umgebung& u) {
    const Vereinsarchiv archiv(u.b.ctx());
    archiv.haengeAn({"Wien", "SC Wien", "Wien", "0042", "WIEN", "DSV - Bayern [02]"});
    auto d = std::make_unique<TarchivierteVereinsnamen>(u.b.ctx());
    d->Scalieren();
    d->SatzNr = 1;
    const ProgramContext* ctx = &u.b.ctx();
    return pruefling<TarchivierteVereinsnamen>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [ctx](auto*) {
        const Vereinsarchivdaten a = Vereinsarchiv(*ctx).lies(1);
        return a.kennzahl;
    });
}

Pruefling archivierterAktiver(Umgebung& u) {
    const Aktivenarchiv a(u.b.ctx(), QStringLiteral("NORD"));
    a.anlegen();
    Aktivenarchivsatz s;
    s.Familienname = QStringLiteral("Berg");
    s.Vorname = QStringLiteral("Anna");
    s.Jahrgang = QStringLiteral("2010");
    s.Geschlecht = 'W';
    const int nr = a.fuegeHinzu(s);
    auto d = std::make_unique<TNamenDlgArchiv>(u.b.ctx());
    d->Scalieren();
    d->Archivname = "NORD";
    d->KorrigiereSatzNr = int16_t(nr);
    const ProgramContext* ctx = &u.b.ctx();
    return pruefling<TNamenDlgArchiv>(std::move(d), [](auto* z) { klicke(z, "OKBtn"); },
                                      [ctx, nr](auto*) { return Aktivenarchiv(*ctx, QStringLiteral("NORD")).lies(nr).Jahrgang.text(); });
}

// The meet's dates: the day and month typed for section 1 are assigned, OK writes them.
Pruefling meetdaten(Umgebung& u, bool iso) {
    u.meet().ctx().standard.StdDatumEuropa = iso;
    Abschnittsatz a = u.meet().abschnittDatei().read(1);
    a.Datum.set(QStringLiteral("12.05.2024"));
    u.meet().abschnittDatei().write(1, a);
    u.b.addEvent({.abschnitt = 1, .datum = "12.05.2024"});
    auto d = std::make_unique<meet::TDatumAendern>(u.meet());
    d->Scalieren();
    Meet* m = &u.meet();
    return pruefling<meet::TDatumAendern>(
        std::move(d),
        [](auto* z) {
            klicke(z, "SchalterZuweisen");
            if (z->SchalterOK->isEnabled()) klicke(z, "SchalterOK");
        },
        [m](auto* z) { return wennAngenommen(z, m->abschnittDatei().read(1).Datum.text()); });
}

// The blank pages and the title pages print the date typed in their page header.
template <typename D>
Pruefling seitendruck(Umgebung& u, bool iso, std::function<void(D*)> vorbereiten) {
    u.meet().ctx().standard.StdDatumEuropa = iso;
    u.b.addEvent({.datum = "12.05.2024"});
    auto druck = std::make_shared<Druckaufzeichnung>(u.meet());
    auto d = std::make_unique<D>(u.meet(), druck->auftraege);
    d->Scalieren();
    vorbereiten(d.get());
    d->FormActivate();
    Pruefling p = pruefling<D>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [druck](auto*) { return druck->datum(); });
    p.daten = druck;
    return p;
}

Pruefling leerseiten(Umgebung& u) {
    return seitendruck<TAusdruckLeerseiten>(u, false, [](auto*) {});
}

Pruefling titelseiten(Umgebung& u) {
    Pruefling p = seitendruck<TAusdruckGrafikseiten>(u, false, [](TAusdruckGrafikseiten* d) { d->Version = 'T'; });
    auto* z = static_cast<TAusdruckGrafikseiten*>(p.fenster.get());
    // The date belongs to the page header and footer.
    p.gezeigt = [z] { z->CheckKopfFusszeile->setChecked(true); };
    p.hinweise = {QStringLiteral("Die Titelseite(n) wurde(n) gedruckt.")};
    return p;
}

// The start number list prints the date typed in its page header.
Pruefling startnummernliste(Umgebung& u) {
    const int v = u.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int w = u.b.addEvent({.datum = "12.05.2024"});
    u.b.addEntry(w, u.b.addSwimmer(v, QStringLiteral("Berg"), QStringLiteral("Vera"), QStringLiteral("2010"), 'W'));
    auto druck = std::make_shared<Druckaufzeichnung>(u.meet());
    auto liste = std::make_shared<TStartnummernDlg>(druck->auftraege);
    liste->Scalieren();
    liste->FormActivate();
    auto d = std::make_unique<TAusdruckStartnummern>(*liste);
    Pruefling p = pruefling<TAusdruckStartnummern>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                                                   [druck](auto*) { return druck->datum(); });
    p.daten = std::make_shared<std::pair<std::shared_ptr<Druckaufzeichnung>, std::shared_ptr<TStartnummernDlg>>>(druck, liste);
    return p;
}

// The event order printout: what its writer is handed is what it prints.
Pruefling wettkampffolge(Umgebung& u) {
    u.b.addEvent({.datum = "12.05.2024"});
    struct Schreiber {
        std::optional<AusdruckSchreiberSatz> vorher;
        QString datum = kNichts;
        Schreiber() {
            auto& alle = ausdruckSchreiber();
            if (alle.count('A')) vorher = alle['A'];
            alle['A'] = {[this](AusdruckLauf& l) { datum = l.o.Datum; }, {}};
        }
        ~Schreiber() {
            if (vorher) ausdruckSchreiber()['A'] = *vorher;
            else ausdruckSchreiber().erase('A');
        }
    };
    auto schreiber = std::make_shared<Schreiber>();
    auto druck = std::make_shared<Druckaufzeichnung>(u.meet());
    auto d = std::make_unique<TAusdruckVerschiedene>(u.meet(), &druck->auftraege);
    d->Druckvariante = 'A';
    d->AusgabeAufDrucker = true;
    d->Scalieren();
    d->FormActivate();
    Pruefling p = pruefling<TAusdruckVerschiedene>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                                                   [schreiber](auto*) { return schreiber->datum; });
    p.daten = std::make_shared<std::pair<std::shared_ptr<Schreiber>, std::shared_ptr<Druckaufzeichnung>>>(schreiber, druck);
    return p;
}

// The proof-time request: OK writes the period typed and hands it to the export.
Pruefling enmAnfrage(Umgebung& u) {
    u.b.addEvent({});
    struct Export {
        std::optional<EnmAnfrage> erhalten;
        Export() {
            setzeEnmAnfrageExport([this](Meet&, const EnmAnfrage& a, const Fortschritt&) {
                erhalten = a;
                return true;
            });
        }
        ~Export() { setzeEnmAnfrageExport({}); }
    };
    auto ex = std::make_shared<Export>();
    auto d = std::make_unique<TWkAuswahlDialog>(u.meet());
    d->Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::ENMAnfrage;
    d->setzeEingabe(e);
    Meet* m = &u.meet();
    Pruefling p = pruefling<TWkAuswahlDialog>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); }, [ex, m](auto*) {
        QString von, bis;
        if (!ex->erhalten || !liesZeitraumEnm(*m, von, bis)) return kNichts;
        return von + QStringLiteral(" - ") + bis;
    });
    p.daten = ex;
    return p;
}

// The DMS result sheet prints the year typed after "DMS ".
Pruefling dmsBogen(Umgebung& u) {
    u.b.addEvent({.datum = "12.05.2024"});
    auto d = std::make_unique<teams::TDMS_104Dlg>(u.meet(), nullptr);
    d->Scalieren();
    // Without a printer OK prints nothing; the sheet takes the year from the options.
    return pruefling<teams::TDMS_104Dlg>(std::move(d), [](auto* z) { klicke(z, "SchalterOK"); },
                                         [](auto* z) { return z->optionen().dmsJahr; });
}

// The time plan by hand: the clock or pause typed for event 1 is assigned, OK stores it.
Pruefling zeitplan(Umgebung& u, int spalte) {
    u.b.addEvent({});
    std::vector<ME_Start_Satz> plan(2);
    for (ME_Start_Satz& s : plan) {
        s.Startzeit.set(QStringLiteral("09:00:00.00"));
        s.PauseLauf = 30;
        s.Endzeit.set(QStringLiteral("09:30:00.00"));
    }
    u.meet().meStartDatei().replaceAll(plan);
    auto d = std::make_unique<TZeitplan_editieren>(u.meet());
    d->Scalieren();
    Meet* m = &u.meet();
    Pruefling p = pruefling<TZeitplan_editieren>(
        std::move(d),
        [](auto* z) {
            klicke(z, "SchalterZeitplanZuweisen");
            klicke(z, "SchalterOK");
        },
        [m](auto* z) {
            const ME_Start_Satz s = m->meStartDatei().read(1);
            return wennAngenommen(z, s.Startzeit.text() + u' ' + QString::number(s.PauseLauf) + u' ' + s.Endzeit.text());
        });
    auto* z = static_cast<TZeitplan_editieren*>(p.fenster.get());
    p.gezeigt = [z, spalte] { z->ZeitTabelle->setCurrentCell(0, spalte); };
    return p;
}

// The time plan of the start list: "berechnen" plans event 1 from the start time typed.
Pruefling meldeergebnisZeitplan(Umgebung& u) {
    const int v = u.b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = u.b.addEvent({});
    const int e = u.b.addEntry(wk, u.b.addSwimmer(v, QStringLiteral("Berg"), QStringLiteral("Vera"), QStringLiteral("2010"), 'W'));
    u.b.setLane(wk, 1, 4, e);  // a seeded event: no question for its number of heats
    u.meet().listeWkFolge = QStringList{QStringLiteral("   1")};
    auto druck = std::make_shared<Druckaufzeichnung>(u.meet());
    auto d = std::make_unique<TAusdruckMeldeergebnis>(u.meet(), druck->auftraege);
    d->Scalieren();
    d->AusgabeAufDrucker = true;
    d->nurZeitplan = true;
    Meet* m = &u.meet();
    Pruefling p = pruefling<TAusdruckMeldeergebnis>(std::move(d), [](auto* z) { klicke(z, "Berechnen"); }, [m](auto*) {
        const auto plan = m->meStartDatei();
        const QString beginn = plan.exists() && plan.count() > 1 ? plan.read(1).Startzeit.text() : QString();
        return beginn.trimmed().isEmpty() ? kNichts : beginn;
    });
    p.daten = druck;
    p.hinweise = {QStringLiteral("Der Zeitplan wurde erstellt.")};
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
const QString kMeldungJahrgang = QStringLiteral("Der Jahrgang ist ungültig !");

Pruefling dms(Umgebung& u) { return dmsEinrichtung(u, 0, false); }
Pruefling dmsIso(Umgebung& u) { return dmsEinrichtung(u, 0, true); }
Pruefling dmsJ(Umgebung& u) { return dmsEinrichtung(u, 1, false); }
Pruefling quittung(Umgebung& u) { return quittungen(u, false); }
Pruefling quittungIso(Umgebung& u) { return quittungen(u, true); }
Pruefling datumAendern(Umgebung& u) { return meetdaten(u, false); }
Pruefling datumAendernIso(Umgebung& u) { return meetdaten(u, true); }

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

    {"Punkteuebersicht", punkteuebersicht, "E_PunkteFaktor", "1.5", "1.5"},
    {"Punkteuebersicht", punkteuebersicht, "E_PunkteFaktor", "002000000", "2"},

    {"DMS-Einrichtung", dms, "Datum1", "09032024", "09.03.2024 01.01.2023"},
    {"DMS-Einrichtung", dms, "Datum2", "10.3.2024", "01.01.2023 10.03.2024"},
    {"DMS-Einrichtung", dms, "Datum1", "31022024", "(nichts gespeichert)", &datum},
    {"DMS-Einrichtung", dms, "Datum1", "\b", "(nichts gespeichert)", &datum},
    {"DMS-Einrichtung ISO", dmsIso, "Datum1", "20240309", "09.03.2024 01.01.2023"},
    {"DMS-Einrichtung ISO", dmsIso, "Datum1", "20240230", "(nichts gespeichert)", &datum},
    {"DMS-J", dmsJ, "DatumDMSJ1", "09032024", "09.03.2024 01.01.2023"},
    {"DMS-J", dmsJ, "DatumDMSJ2", "10032024", "01.01.2023 10.03.2024"},
    {"DMS-J", dmsJ, "DatumDMSJ1", "00132024", "(nichts gespeichert)", &datum},

    {"Quittungen", quittung, "Datum", "07062025", "07.06.2025"},
    {"Quittungen", quittung, "Datum", "31042025", "(nichts gespeichert)", &datum},
    {"Quittungen", quittung, "Datum", "\b", "(nichts gespeichert)", &datum},
    {"Quittungen ISO", quittungIso, "Datum", "20250607", "2025-06-07"},
    {"Quittungen ISO", quittungIso, "Datum", "20250631", "(nichts gespeichert)", &datum},

    {"Datum aendern", datumAendern, "EingabeTagMonat", "0806", "08.06.2024"},
    {"Datum aendern", datumAendern, "EingabeTagMonat", "3102", "(nichts gespeichert)", &datum},
    {"Datum aendern ISO", datumAendernIso, "EingabeTagMonat", "0608", "08.06.2024"},
    {"Datum aendern ISO", datumAendernIso, "EingabeTagMonat", "0230", "(nichts gespeichert)", &datum},

    {"Leerseiten", leerseiten, "EditDatum", "07062025", "07.06.2025"},
    {"Leerseiten", leerseiten, "EditDatum", "31062025", "(nichts gespeichert)", &datum},
    {"Titelseiten", titelseiten, "EditDatum", "07062025", "07.06.2025"},
    {"Titelseiten", titelseiten, "EditDatum", "29022025", "(nichts gespeichert)", &datum},
    {"Startnummernliste", startnummernliste, "Datum", "07062025", "07.06.2025"},
    {"Startnummernliste", startnummernliste, "Datum", "00062025", "(nichts gespeichert)", &datum},
    {"Wettkampffolge", wettkampffolge, "Datum", "07062025", "07.06.2025"},
    {"Wettkampffolge", wettkampffolge, "Datum", "07132025", "(nichts gespeichert)", &datum},
    {"ENM-Anfrage", enmAnfrage, "vonDatum", "01012025", "01.01.2025 - $heute"},
    {"ENM-Anfrage", enmAnfrage, "bisDatum", "31122025", "$vorjahr - 31.12.2025"},
    {"ENM-Anfrage", enmAnfrage, "vonDatum", "30022025", "(nichts gespeichert)", &datum},
    {"DMS-Bogen", dmsBogen, "EditDMS", "2025", "2025"},

    {"Zeitplan", [](Umgebung& u) { return zeitplan(u, 1); }, "E_Uhr", "08150000", " 8:15:00,00 30 09:30:00,00"},
    {"Zeitplan", [](Umgebung& u) { return zeitplan(u, 3); }, "E_Uhr", "10052550", "09:00:00,00 30 10:05:25,50"},
    // A wrong clock keeps the focus in the field, as the plan asks, and is never assigned.
    {"Zeitplan", [](Umgebung& u) { return zeitplan(u, 1); }, "E_Uhr", "24000000", "(nichts gespeichert)", &uhr},
    {"Zeitplan", [](Umgebung& u) { return zeitplan(u, 2); }, "E_Sek", "120", "09:00:00,00 120 09:30:00,00"},

    {"Startliste Zeitplan", meldeergebnisZeitplan, "EditAnfang", "0930", " 9:30: 0.00"},
    {"Startliste Zeitplan", meldeergebnisZeitplan, "EditAnfang", "9:30", " 9:30: 0.00"},
    {"Startliste Zeitplan", meldeergebnisZeitplan, "EditAnfang", "2575", "(nichts gespeichert)", &uhr},

    {"Archivierter Verein", archivierterVerein, "VKennziffer", "0815", "0815"},
    {"Archivierter Aktiver", archivierterAktiver, "EJahrgang", "2012", "2012"},
    {"Archivierter Aktiver", archivierterAktiver, "EJahrgang", "1899", "2010", &kMeldungJahrgang},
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
    if (p.gezeigt) p.gezeigt();
    auto* feld = kind<QLineEdit>(fenster, z.feld);
    ASSERT_TRUE(feld);
    if (!betrete(feld, weg, p.enterWeiter)) return;
    ASSERT_EQ(fenster->focusWidget(), feld);
    // "\\b" stands for Backspace over the whole text.
    if (QByteArray(z.tasten) == "\\b") QTest::keyClick(feld, Qt::Key_Backspace);
    else QTest::keyClicks(feld, QString::fromLatin1(z.tasten));
    p.ok();
    // Dates relative to today, as some dialogs preset them.
    QString soll = QString::fromUtf8(z.gespeichert);
    soll.replace(QStringLiteral("$heute"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    soll.replace(QStringLiteral("$vorjahr"), QDate::currentDate().addYears(-1).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(p.gespeichert().toStdString(), soll.toStdString());
    if (z.meldung) {
        EXPECT_TRUE(u.meldungen.anyContains(*z.meldung));
        QCoreApplication::sendPostedEvents();  // a focus given back once the message is done
        EXPECT_EQ(fenster->focusWidget(), feld);  // the field takes the focus back
    } else {
        for (const auto& m : u.meldungen.shown)
            if (std::none_of(p.hinweise.begin(), p.hinweise.end(), [&m](const QString& h) { return m.text.contains(h); }))
                ADD_FAILURE() << m.text.toStdString();
    }
}

} // namespace

TEST(Eingabetabelle, TypedValueIsStoredInEveryWayIntoTheField) {
    for (const Zeile& z : kZeilen)
        for (Weg weg : {Weg::Klick, Weg::Tab, Weg::Enter, Weg::Programm})
            for (bool aktiv : {false, true}) tippeZeile(z, weg, aktiv);
}

// The names of the referee and the protocol keeper typed into their boxes at the end
// of a section, key by key, are stored letter for letter (umlauts and ß too).
TEST(Eingabetabelle, NamesTypedIntoTheSectionEndBoxesAreStoredLetterForLetter) {
    Umgebung u;
    Pruefling p = abschnittsende(u);
    auto* d = static_cast<TZeitAbschnittEnde*>(p.fenster.get());
    d->satz.Schiris = 1;
    d->show();
    aktiviere(d);
    for (const auto& [box, name] : {std::pair{d->ComboBoxSCH[0], QStringLiteral("Jürgen Weiß")}, std::pair{d->ComboBoxPKF[0], QStringLiteral("Özlem Bär")}}) {
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        for (QChar c : name) QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    }
    p.ok();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->satz.Schiri[0].text().trimmed().toStdString(), "Jürgen Weiß");
    EXPECT_EQ(d->satz.PKF[0].text().trimmed().toStdString(), "Özlem Bär");
}

// Abschnit.End keeps 30 characters of each name: a box takes no more and says so for
// each key beyond, so what OK stores is what the box shows.
TEST(Eingabetabelle, ANameLongerThanTheSectionEndKeepsIsRefusedKeyByKey) {
    Umgebung u;
    Pruefling p = abschnittsende(u);
    auto* d = static_cast<TZeitAbschnittEnde*>(p.fenster.get());
    d->satz.Schiris = 1;
    d->show();
    aktiviere(d);
    const QString lang = QStringLiteral("Hohenzollern-Sigmaringen, Adelheid");
    for (QComboBox* box : {d->ComboBoxSCH[0], d->ComboBoxPKF[0]}) {
        auto& msgs = u.meldungen;
        msgs.shown.clear();
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, lang);
        EXPECT_EQ(box->currentText(), lang.left(30));
        ASSERT_EQ(msgs.shown.size(), 4u) << box->objectName().toStdString();
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt höchstens 30 Zeichen auf !"));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    p.ok();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->satz.Schiri[0].text().trimmed(), lang.left(30));
    EXPECT_EQ(d->satz.PKF[0].text().trimmed(), lang.left(30));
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

// A value refused on leaving its field is said once: OK pressed afterwards refuses it
// again without a second message (with a real message box in an active window the
// click on OK can get through while the box hands the activation back), and nothing
// is stored.
TEST(Eingabetabelle, ARefusedValueIsSaidOnceAlsoOnOK) {
    struct Fall {
        const char* fall;
        std::function<Pruefling(Umgebung&)> dialog;
        const char* feld;
        const char* tasten;
        const QString* meldung;
        const char* ok;
    };
    const Fall faelle[] = {
        {"Frist", frist, "Datum", "30022024", &datum, "SchalterOK"},
        {"Frist", frist, "Uhrzeit", "2570", &uhr, "SchalterOK"},
        {"Startzeit", startzeit, "EditAnfang", "2575", &uhr, "SchalterOK"},
        {"Protokoll", protokoll, "EditZeitstempel", "2570", &uhr, "SchalterOK"},
        {"Startliste Zeitplan", meldeergebnisZeitplan, "EditAnfang", "2575", &uhr, "Berechnen"},
    };
    for (const Fall& f : faelle)
        for (const Qt::Key weiter : {Qt::Key_Tab, Qt::Key_Return})
            for (bool aktiv : {false, true}) {
                SCOPED_TRACE(std::string(f.fall) + " " + f.feld + (weiter == Qt::Key_Tab ? " Tab" : " Enter") +
                             (aktiv ? " aktiv" : " inaktiv"));
                Umgebung u;
                Pruefling p = f.dialog(u);
                QWidget* fenster = p.fenster.get();
                aktiv ? (fenster->show(), aktiviere(fenster)) : zeigeOhneAktivierung(fenster);
                vorbelegen(fenster, f.feld);
                if (p.gezeigt) p.gezeigt();
                auto* feld = kind<QLineEdit>(fenster, f.feld);
                ASSERT_TRUE(betrete(feld, Weg::Klick, false));
                QTest::keyClicks(feld, QString::fromLatin1(f.tasten));
                QTest::keyClick(feld, weiter);
                const auto anzahl = [&] {
                    return std::count_if(u.meldungen.shown.begin(), u.meldungen.shown.end(),
                                         [&](const auto& m) { return m.text.contains(*f.meldung); });
                };
                EXPECT_EQ(anzahl(), 1);
                p.ok();
                kind<QPushButton>(fenster, f.ok)->click();
                EXPECT_EQ(anzahl(), 1);
                EXPECT_EQ(u.meldungen.shown.size(), 1u);
                EXPECT_EQ(p.gespeichert(), kNichts);
                QCoreApplication::sendPostedEvents();
                EXPECT_EQ(fenster->focusWidget(), feld);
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

// Every place that sets an input mask, by file (directly or through the shared time
// and amount steps), with the test that types into its fields. A file not in this table, or with more places than listed, fails.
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
    {"src/points/tdsvpunkte.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Punkterechner)"},
    {"src/people/tmeldegelddialog.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Meldegeld)"},
    {"src/points/tpunkteuebersicht.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Punkteuebersicht)"},
    {"src/export/texportmeldeprogramm.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Meldeprogramm)"},
    {"src/teams/tdms_initialisieren.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (DMS-Einrichtung, DMS-Einrichtung ISO, DMS-J)"},
    {"src/lists/texportvereine.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Quittungen, Quittungen ISO)"},
    {"src/teams/tdms_104dlg.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (DMS-Bogen)"},
    {"src/meet/tdatumaendern.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Datum aendern, Datum aendern ISO)"},
    {"src/lists/tausdruckverschiedene.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Wettkampffolge)"},
    {"src/print/tausdruckstartnummern.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Startnummernliste)"},
    {"src/print/tzeitplan_editieren.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Zeitplan)"},
    {"src/print/tausdruckmeldeergebnis.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Startliste Zeitplan)"},
    {"src/events/twkauswahldialog.cpp", 2, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (ENM-Anfrage)"},
    {"src/awards/tausdruckleerseiten.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Leerseiten)"},
    {"src/awards/tausdruckgrafikseiten.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Titelseiten)"},
    {"src/people/tarchiviertevereinsnamen.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Archivierter Verein)"},
    {"src/people/tnamendlg.cpp", 3, "NamenDlg tests (src/people/tests/namendlg_test.cpp)"},
    {"src/people/tnamendlgarchiv.cpp", 1, "Eingabetabelle.TypedValueIsStoredInEveryWayIntoTheField (Archivierter Aktiver)"},
    {"src/entries/tkorrekturmeldung.cpp", 2, "entry correction tests (src/entries/tests/korrekturbildschirm_test.cpp, staffel_test.cpp)"},
    {"src/entries/tstaffelteilnehmer4dlg.cpp", 1, "relay members tests (src/entries/tests/staffel_test.cpp)"},
    {"src/entries/zeitfeldbearbeitung.cpp", 2, "entry correction tests (src/entries/tests)"},
    {"src/times/zeentscheid.cpp", 1, "times tests (src/times/tests)"},
    {"src/times/laufoffset.cpp", 1, "times tests (src/times/tests)"},
    {"src/times/tfehlerdiagnose.cpp", 1, "Runden.DiagnosisTakesTheTimeTypedAfterAClick"},
    {"src/points/tpunktetabellen.cpp", 1, "TPunktetabellen.PointsTypedAfterAClickReplaceThoseShown"},
    {"src/points/tlenexenmdatei.cpp", 1, "LenexENM.ThePeriodTypedInTheDialogChoosesTheProofs"},
    {"src/online/tlivetimingzugang.cpp", 1, "the typing walk (Tipprundgang, TLivetimingZugang)"},
    {"src/times/tlaufuebersicht.cpp", 1, "heat overview tests (src/times/tests/tlaufuebersicht_test.cpp)"},
    {"src/times/korrekturergebnisse.cpp", 2, "times tests (src/times/tests)"},
    {"src/times/tlaufuebersicht_zeitfelder.cpp", 1, "heat overview tests (src/times/tests/tlaufuebersicht_test.cpp)"},
    {"src/meet/neueveranstaltungkontakt.cpp", 1, "meet tests (src/meet/tests)"},
    {"src/meet/passwortdlg.cpp", 1, "meet tests (src/meet/tests)"},
    {"src/meet/neueveranstaltunghomepage.cpp", 1, "meet tests (src/meet/tests)"},
    {"src/meet/tstandardeinstellungen.cpp", 3, "meet tests (src/meet/tests)"},
    {"src/dovrak/thauptfo.cpp", 4, "dovrak tests (src/dovrak/tests)"},
    {"src/points/punktezeitfeld.cpp", 1, "TDMS_1000_Pkt.TimesTypedInAWindowNotActivatedAreStored, TaltersbezogenePunkte.TypedTimesAreStoredAndRefusedOnesNever"},
    {"src/points/tdisqualifikationauswk.cpp", 3, "TDisqualifikation_aus_WK.PercentageAndValueTakeOnlyWhatTheyMayHold"},
    {"src/events/tdruckbegrenzung.cpp", 1, "Tipprundgang (the penalty time of the compulsory-swimmer overview)"},
    {"src/events/twettkampfeinrichten.cpp", 1, "Tipprundgang (minimal and maximal time of the event set-up)"},
    {"src/entries/tmeldegeldpauschale.cpp", 1, "TMeldegeldPauschale.AmountsTypedOverAClickedFieldAreTaken"},
    {"src/announcer/tsprechervordlgaufbau.cpp", 1, "SprecherVorDlg.StartzeitWirdGetipptOderAbgewiesen"},
    {"src/people/tvereindlg.cpp", 2, "VereinDlg.TypedOverAClickedFieldIsWhatIsStored, VereinDlg.PointsAsTimesTypedOverAClickAndRefusedOnOk"},
    // The entry dialog, the judges dialog and the open-water finish times: covered elsewhere.
    {"src/entries/teingabemeldungen.cpp", -1, "covered by TEingabeMeldungen.TheKeyboardRoadStoresWhatWasTyped and TEingabeMeldungen.TheEntryTimeTakesWhatWasTypedHoweverTheFieldIsEntered"},
    {"src/judges/tkampfgerichtdlg.cpp", -1, "covered by TKampfgerichtDlg.NameTypedInAWindowNotActiveIsFiledOnSave"},
    {"src/points/tpflichtzeiten.cpp", -1, "points tests (src/points/tests/pflichtzeiten_test.cpp)"},
    {"src/times/tendzeitfreiwasser.cpp", -1, "covered by FreiwasserDialog.TheTypedFinishTimeIsStoredHoweverTheFieldIsEntered"},
};

TEST(Eingabetabelle, EveryMaskPlaceIsListed) {
    const QString wurzel = QStringLiteral(WELLAR_SOURCE_DIR);
    // A mask set by the shared time and amount steps or by a field's declaration counts as the file's own.
    static const QRegularExpression stelle(QStringLiteral(
        "setInputMask\\(|setzeEingabemaske\\(|BeginTimeEdit\\(|BeginAmountEdit\\(|alsZeitfeld\\(|alsBetragsfeld\\("
        "|zeigeZiffern\\(|deklariereZiffernfeld\\(|deklariereZeitfeld\\(|deklariereFeld\\([^;]*(Feld|Text)art::\\w+, "));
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
