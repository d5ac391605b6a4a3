#include "verwaltungsbefehle.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "befehle.h"
#include "dialoghelfer.h"
#include "events/twettkampfeinrichten.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "meet.h"
#include "meet/auswahlveranstaltung.h"
#include "meet/neueveranstaltung.h"
#include "meet/tdatumaendern.h"
#include "meet/tloeschenveranstaltung.h"
#include "meet/tnachrichtenversand.h"
#include "meet/veranstaltungsverwaltung.h"
#include "paths.h"
#include "platform/instanzsperre.h"
#include "platform/programmstart.h"
#include "points/tauswahlpunktetabelle.h"
#include "points/tpunkteuebersicht.h"
#include "ordnersperre.h"
#include "sperren.h"
#include "tablistbox.h"
#include "texte.h"
#include "events/wkfolge.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <optional>

namespace wellar {

namespace {

void fehler(const QString& text, bool ton) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, ton); }
void warnung(const QString& text, int stufe, bool ton) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', stufe, mrOK, ton); }

QString ordnerPfad(const ProgramContext& ctx, const QString& ordner) {
    return withSlash(resolvePath(joinPath(ctx.veranFolder(), ordner)));
}

// The selected meet as a meet object of its own; the main window's stays bound.
struct Auswahlmeet {
    Auswahlmeet(ProgramContext& ctx, const QString& ordner) : meet(ctx) {
        meet.setFolder(ordnerPfad(ctx, ordner));
        meet.puffer().titel = meet.titelSatz();
    }
    Meet meet;
};

// Rebuilds the list and selects the folder (empty: the current meet).
void neuAufbauen(TAuswahlVeranstaltung& l, const QString& ordner) {
    l.ReorganisiereListe(l.SortiertNach);
    l.MarkiereVeranstaltung(ordner.isEmpty() ? QString() : ordnerPfad(l.meet().ctx(), ordner));
    l.LBox->setFocus();
}

void bearbeiten(TForm1& f, TAuswahlVeranstaltung& l) {
    const QString ordner = l.gewaehlterOrdner();
    if (ordner.isEmpty()) return;
    ProgramContext& ctx = f.ctx();
    mitFehlermeldung([&] {
        Auswahlmeet a(ctx, ordner);
        Meet& sel = a.meet;
        const VeranstaltungTitSatz alt = sel.puffer().titel;
        meet::TNeueVeranstaltung dlg(ctx, &l);
        dlg.Scalieren();
        dlg.vorbereiten(meet::DialogModus::Bearbeiten, meet::dialogSatzAusTitel(alt, ordner),
                        sel.diskPath(dateien::VeranstOpt));
        dlg.DatumAendern->setChecked(false);
        dlg.DatumAendern->setEnabled(true);
        dlg.zeige();
        const bool ok = dlg.NeueVeranstaltungOK;
        const bool datumAendern = dlg.DatumAendern->isChecked();
        dlg.DatumAendern->setChecked(false);
        dlg.DatumAendern->setEnabled(false);
        if (!ok) return;

        // Title and options go back field by field over the records as the dialog showed
        // them: a field another station saved meanwhile and the user left alone (the
        // live-timing number, which no control shows) stays; where both changed the same
        // field, nothing of the meet's data is written and the user is told.
        const QString meetName = QStringLiteral("\"") + TrimBlanks(alt.Veranstaltungsname.text()) + u'"';
        VeranstaltungTitSatz gelesen = alt;
        VeranstaltungTitSatz neu = meet::titelAusDialogSatz(dlg.satz, alt);
        if (schreibeUeberGelesenes(sel.titelDatei(), 0, gelesen, neu, aufbauTitelsatz()) == Rueckschrieb::Abgewiesen) {
            fehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Veranstaltungsdaten von ") + meetName),
                   true);
            return;
        }
        sel.puffer().titel = neu;
        const meet::VeranstaltungOptWerte werte = dlg.optWerte();
        VeranstaltungOptSatz optGelesen = dlg.optGelesen;
        VeranstaltungOptSatz opt = optGelesen;
        meet::uebernehmeOptWerte(opt, werte);
        if (schreibeUeberGelesenes(sel.optDatei(), 0, optGelesen, opt, aufbauOptionensatz()) == Rueckschrieb::Abgewiesen) {
            fehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Optionen von ") + meetName +
                                               QStringLiteral(" (Zusätze, Meldegeld, E-Mail, Verzeichnisse)")),
                   true);
            return;
        }

        const bool intervallNeu = werte.zwischenzeiten50m != dlg.ZZeiten_50m && !neu.Freiwasser;
        bool datumNeu = false;
        bool punkteAendern = false;
        if (datumAendern) {
            meet::TDatumAendern datum(sel, &l);
            datum.Scalieren();
            datum.VeranOrdner = sel.folder();
            datumNeu = datum.exec() == QDialog::Accepted;
            punkteAendern = datum.CheckPunkteAendern->isChecked();
        }
        if (intervallNeu) meet::zaehleZwischenzeitenNeu(sel, werte.zwischenzeiten50m);
        if (datumNeu || intervallNeu) {
            warnung(QStringLiteral("Im Folgenden werden\nfür   a l l e   Wettkampf-Nummern\ndie Einstellungen zu den "
                                   "Zwischenzeiten\ngeprüft."),
                    3, false);
            SetzeListeWkFolge(sel);
            TWettkampfEinrichten setup(sel, &l);
            setup.NurZwischenzeitenkontrolle = true;
            setup.ZwischenzeitenWechsel_100_50 = intervallNeu;
            setup.Scalieren();
            sel.AssignEventFiles(0);
            setup.exec();
        }
        if (datumNeu && punkteAendern) {
            const meet::Punktenutzung p = meet::pruefePunktewertungen(sel);
            if (p.tausend || p.alters)
                ZeigeMeldung(QStringLiteral("Die Punktewertungen könnten\nnicht mehr aktuell sein.\n\nBitte aktualisieren "
                                            "Sie die Einstellungen."),
                             1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
            if (p.tausend) {
                TPunkteUebersicht u(sel, &l);
                u.Scalieren();
                u.exec();
            }
            if (p.alters) {
                OeffneAltersPunktetabellen(sel, &l);
                warnung(QStringLiteral("Sofern Sie Änderungen vorgenommen haben,\nmuss das Protokoll der "
                                       "Veranstaltung\nwahrscheinlich neu sortiert werden !"),
                        2, true);
            }
        }
    });
    neuAufbauen(l, ordner);
}

void kopieren(TForm1& f, TAuswahlVeranstaltung& l) {
    const QString quelle = l.gewaehlterOrdner();
    if (quelle.isEmpty()) return;
    ProgramContext& ctx = f.ctx();
    QString ziel;
    bool kopiert = false;
    mitFehlermeldung([&] {
        Auswahlmeet a(ctx, quelle);
        meet::TNeueVeranstaltung dlg(ctx, &l);
        dlg.Scalieren();
        dlg.vorbereiten(meet::DialogModus::Kopieren, meet::dialogSatzAusTitel(a.meet.puffer().titel, quelle),
                        a.meet.diskPath(dateien::VeranstOpt));
        dlg.zeige();
        if (!dlg.NeueVeranstaltungOK) return;
        ziel = dlg.satz.Ordner;
        if (a.meet.puffer().titel.DMSVeranstaltung) {
            fehler(QStringLiteral("DMS-Veranstaltungen\nkönnen   n i c h t   kopiert werden,\nsondern müssen neu "
                                  "angelegt werden."),
                   true);
            ziel.clear();
            return;
        }
        l.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const meet::KopierErgebnis r = meet::kopiereVeranstaltung(ctx, quelle, ziel);
        QApplication::restoreOverrideCursor();
        l.setEnabled(true);
        if (r == meet::KopierErgebnis::Kopiert) kopiert = true;
        else if (r == meet::KopierErgebnis::UmbenennenFehlgeschlagen || r == meet::KopierErgebnis::ZielVorhanden)
            fehler(QStringLiteral("Die Veranstaltung konnte nicht kopiert werden !\n( \"rename\" )"), false);
        else
            fehler(QStringLiteral("Die Veranstaltung konnte nicht kopiert werden !\n( \"copy\" )"), false);
    });
    neuAufbauen(l, kopiert ? ziel : quelle);
    if (!kopiert) return;
    ZeigeMeldung(QStringLiteral("Wurde eine alte Veranstaltung\nzur erneuten Durchführung kopiert,\nso müssen   a l l e   "
                                "Meldungen und\na l l e   Vereine gelöscht werden!\n\nBitte hierzu den Schalter "
                                "\"löschen\" betätigen."),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
    warnung(QStringLiteral("Bitte überarbeiten Sie auch\nalle Angaben zu evtl. Punktewertungen,\ndenn die "
                           "1.000-Punkte-Zeiten\nkönnten sich inzwischen\ngeändert haben."),
            3, true);
}

void verschieben(TForm1& f, TAuswahlVeranstaltung& l) {
    const QString alt = l.gewaehlterOrdner();
    if (alt.isEmpty()) return;
    ProgramContext& ctx = f.ctx();
    QString neu = alt;
    mitFehlermeldung([&] {
        Auswahlmeet a(ctx, alt);
        meet::TNeueVeranstaltung dlg(ctx, &l);
        dlg.Scalieren();
        dlg.vorbereiten(meet::DialogModus::Verschieben, meet::dialogSatzAusTitel(a.meet.puffer().titel, alt),
                        a.meet.diskPath(dateien::VeranstOpt));
        dlg.zeige();
        if (!dlg.NeueVeranstaltungOK) return;
        neu = dlg.satz.Ordner;
        l.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The move takes the meet's lock: no other workstation may work in it.
        bool gesperrt = false;
        const bool ok = meet::verschiebeVeranstaltung(ctx, alt, neu, &gesperrt, [&] {
            // The main window's meet may be the one renamed: no meet is current afterwards.
            f.meet().close();
            l.meet().close();
        });
        QApplication::restoreOverrideCursor();
        l.setEnabled(true);
        if (gesperrt) neu = alt;
        else if (!ok) fehler(QStringLiteral("Die Veranstaltung konnte nicht verschoben werden !"), false);
    });
    neuAufbauen(l, neu);
}

void loeschen(TForm1& f, TAuswahlVeranstaltung& l) {
    const QString ordner = l.gewaehlterOrdner();
    if (ordner.isEmpty()) return;
    ProgramContext& ctx = f.ctx();
    std::optional<Meetsperre> sperre;
    if (f.meet().isOpen()) {
        sperre.emplace(f.meet());
        if (!sperre->nimm()) return;
    }
    mitFehlermeldung([&] {
        Auswahlmeet a(ctx, ordner);
        const VeranstaltungTitSatz& t = a.meet.puffer().titel;
        meet::TLoeschenVeranstaltung dlg(&l);
        dlg.Scalieren();
        dlg.vorbereiten(t.Veranstaltungsname.text(), t.Ort.text(), a.meet.folder(), t.Freiwasser);
        dlg.hide();
        QApplication::processEvents();
        dlg.exec();
        if (!dlg.NeueVeranstaltungOK) return;
        if (dlg.LoescheKomplett) {
            const bool aktuell = f.meet().isOpen() &&
                                 QFileInfo(f.meet().folder()).canonicalFilePath() ==
                                     QFileInfo(a.meet.folder()).canonicalFilePath();
            if (aktuell) {
                // The lock lies in the folder that goes.
                sperre.reset();
                f.meet().close();
                l.meet().close();
            }
            // The delete takes the meet's lock: no other workstation may work in it.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            bool gesperrt = false;
            const bool ok = meet::loescheVeranstaltungsordner(ctx, ordner, &gesperrt);
            QApplication::restoreOverrideCursor();
            if (!ok && !gesperrt)
                fehler(QStringLiteral("Der Ordner konnte nicht vollständig gelöscht werden !\n\nBitte löschen Sie "
                                      "restliche Dateien von Hand."),
                       true);
        } else {
            Ordnersperre zielsperre(ctx, a.meet.folder());
            if (!zielsperre.nimm()) return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            meet::loescheTeildaten(zielsperre.recht(), ctx, a.meet.folder(), dlg.umfang(), dlg.CheckOrdnerLeeren->isChecked(),
                                   [](const QString& name) {
                                       const QString wer = name == QStringLiteral("Import") || name == QStringLiteral("Export")
                                                               ? QStringLiteral("Der ") + name + QStringLiteral("-Ordner")
                                                               : QStringLiteral("Der Ordner \"") + name + QLatin1Char('"');
                                       fehler(wer + QStringLiteral(" konnte nicht vollständig gelöscht werden !\n\nBitte "
                                                                   "löschen Sie restliche Dateien von Hand."),
                                              true);
                                   });
            QApplication::restoreOverrideCursor();
        }
    });
    neuAufbauen(l, QString());
}

QString waehleMailDatei(QWidget* eltern, const QString& vorschlag) {
    QFileDialog d(eltern, QStringLiteral("E-Mail-Adressen speichern"), vorschlag,
                  QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("txt"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
}

} // namespace

void haengeVerwaltungsbefehleAn(TForm1& f, TAuswahlVeranstaltung& liste) {
    liste.SchalterUmbenennenHandler = [&f](TAuswahlVeranstaltung& l) { bearbeiten(f, l); };
    liste.SchalterKopierenHandler = [&f](TAuswahlVeranstaltung& l) { kopieren(f, l); };
    liste.SchalterVerschiebenHandler = [&f](TAuswahlVeranstaltung& l) { verschieben(f, l); };
    liste.SchalterLoeschenHandler = [&f](TAuswahlVeranstaltung& l) { loeschen(f, l); };
    liste.wechselHooks.sammleMailAdressen = [&f, &liste](const QStringList& ordner) {
        std::vector<QString> pfade;
        for (const QString& o : ordner) pfade.push_back(ordnerPfad(f.ctx(), o));
        liste.setEnabled(false);
        mitFehlermeldung([&] {
            meet::SammleMailAdressen(f.ctx(), pfade,
                                     [&liste](const QString& vorschlag) { return waehleMailDatei(&liste, vorschlag); });
        });
        liste.setEnabled(true);
    };
}

void registriereVerwaltungsBefehle(TForm1& f) {
    // Templates from another meet, or the e-mail addresses of chosen meets.
    f.registriereBefehl(QStringLiteral("Formatvorlageimportieren1Click"), [&f](QObject* sender) {
        const QString name = sender ? sender->objectName() : QString();
        const bool mail = name.endsWith(QStringLiteral("Adressensammeln1"));
        const bool medaillen = name.endsWith(QStringLiteral("Formatvorlageimportieren2"));
        if (!mail && !f.meet().isOpen()) return;
        Befehlsart art;
        f.fuehreAus(art, [&f, mail, medaillen] {
            // The list works on a meet object of its own: the open meet stays bound.
            Meet wahl(f.ctx());
            wahl.setFolder(f.meet().folder());
            TAuswahlVeranstaltung liste(wahl, &f);
            liste.Scalieren();
            liste.Import = !mail;
            liste.UrkundenFormat = !mail && !medaillen;
            liste.MedaillenFormat = !mail && medaillen;
            liste.eMail = mail;
            haengeVerwaltungsbefehleAn(f, liste);
            liste.exec();
            if (mail || !wahl.isOpen() || wahl.folder() == f.meet().folder()) return;
            meet::holeFormatdatei(wahl.folder(), f.meet().folder(), !medaillen);
        });
    });

    f.registriereBefehl(QStringLiteral("NewsEinstellungen1Click"), [&f](QObject*) {
        Befehlsart art;
        f.fuehreAus(art, [&f] {
            // The dialog may change the current folder; it is put back on every way out.
            struct Ordner {
                QString alt = QDir::currentPath();
                ~Ordner() { QDir::setCurrent(alt); }
            } ordner;
            meet::TNachrichtenversand d(f.ctx().programFolder, &f);
            d.Scalieren();
            d.exec();
        });
        if (QAction* a = f.menuItem(QStringLiteral("NewsVersand1"))) a->setEnabled(true);
    });
    // The message program gets the data folder as its one argument.
    f.registriereBefehl(QStringLiteral("NewsVersand1Click"), [&f](QObject*) {
        const QString programm = begleitprogramm(QStringLiteral("nuvoret"));
        if (IsFileLocked(programm)) {
            zeigeHinweis(QStringLiteral("Das Programm wurde bereits geöffnet."));
            return;
        }
        if (!starteProgramm(programm, {f.ctx().dataFolder}, f.ctx().programFolder))
            fehler(QStringLiteral("\"") + programm + QStringLiteral("\" konnte nicht gestartet werden !"), false);
    });
}

} // namespace wellar
