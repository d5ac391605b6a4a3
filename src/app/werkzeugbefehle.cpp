#include "werkzeugbefehle.h"
#include "sperren.h"

#include "befehle.h"
#include "geschlechtjahrgang.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "laufanzeige.h"
#include "laufbefehle.h"
#include "namenszusaetze.h"
#include "people/vereinloeschen.h"
#include "platform/instanzsperre.h"
#include "platform/programmstart.h"
#include "scaling.h"
#include "sonderwertung.h"
#include "opening/tempdateien.h"
#include "tippdestages.h"

#include <memory>

namespace wellar {

void registriereWerkzeugBefehle(TForm1& f) {
    const auto mitVeranstaltung = [&f] { return f.meet().isOpen(); };
    Befehlsart exklusiv;
    exklusiv.sperre = Sperrmodus::Exklusiv;
    f.registriereBefehl(
        QStringLiteral("lschen1Click"), [&f, exklusiv](QObject*) { f.fuehreAus(exklusiv, [&f] {
            // The exclusive frame holds the meet lock: its right covers the copy Namen.SAV.
            if (const auto recht = schreibrechtDerMeetsperre(f.meet())) ClearNameAdditions(f.meet(), *recht);
        }); },
        mitVeranstaltung);
    f.registriereBefehl(
        QStringLiteral("wiederherstellen2Click"),
        [&f, exklusiv](QObject*) { f.fuehreAus(exklusiv, [&f] {
            if (const auto recht = schreibrechtDerMeetsperre(f.meet())) RestoreNameAdditions(f.meet(), *recht);
        }); }, mitVeranstaltung);
    // Free: the command is the way out when locks of a stopped workstation are left.
    f.registriereBefehl(
        QStringLiteral("tempDateienLoeschen1Click"),
        [&f](QObject*) { f.fuehreAus(Befehlsart{}, [&f] { DeleteTempFiles(f.meet(), true); }); }, mitVeranstaltung);

    // Under the meet lock, so no swimmer entered meanwhile on another workstation is
    // blanked; the start numbers and the ID check follow also after "Nein".
    f.registriereBefehl(
        QStringLiteral("unbenutzteNamenlschen1Click"),
        [&f, exklusiv](QObject*) {
            f.fuehreAus(
                exklusiv,
                [&f] {
                    if (ZeigeMeldung(QStringLiteral("Sollen   a l l e   unbenutzten Namen\nu n w i d e r r u f l i c h\n"
                                                    "gelöscht werden?"),
                                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa)
                        loescheUnbenutzteNamen(f.meet());
                },
                [&f] {
                    const DatenpruefungHooks& p = f.befehlshaken().pruefung;
                    if (p.pruneStartNumberFile) p.pruneStartNumberFile(f.meet());
                    if (p.pruefeVereinsUndSchwimmerIDs) p.pruefeVereinsUndSchwimmerIDs(f.meet());
                });
        },
        mitVeranstaltung);

    // The check mark tells the direction; the sort follows once the lock is released.
    f.registriereBefehl(
        QStringLiteral("Sonderwertung1Click"),
        [&f, exklusiv](QObject*) {
            auto geaendert = std::make_shared<int>(0);
            f.fuehreAus(
                exklusiv,
                [&f, geaendert] {
                    const bool ein = !f.menuItem(QStringLiteral("Sonderwertung1"))->isChecked();
                    *geaendert = ToggleSpecialScoring(f.meet(), ein);
                    if (*geaendert == 0)
                        ZeigeMeldung(QStringLiteral("Keine Datensätze zur Sonderwertung gefunden !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                                     mrOK, false);
                    if (f.befehlshaken().pruefung.updateSpecialScoringIndicator)
                        f.befehlshaken().pruefung.updateSpecialScoringIndicator(f.meet());
                },
                [&f, geaendert] {
                    if (*geaendert == 0) return;
                    zeigeHinweis(QStringLiteral("Das komplette Protokoll muss neu sortiert werden."));
                    if (f.befehlVerfuegbar(QStringLiteral("Protokoll1Click")))
                        f.befehl(QStringLiteral("Protokoll1Click"), f.menuItem(QStringLiteral("Protokoll1")));
                });
        },
        mitVeranstaltung);

    // The heat display reads Kestrov.dat of the program folder when it starts; the main
    // program does not wait for it.
    f.registriereBefehl(
        QStringLiteral("Laufanzeige1Click"),
        [&f](QObject*) {
            Befehlsart art;
            art.sperre = Sperrmodus::Registriert;
            art.fensterAus = true;
            f.fuehreAus(art, [&f] {
                zeigeHinweis(QStringLiteral("Bitte beachten Sie:\n\n\nSie steuern diese (Beamer-)Anzeige\nmit den 4 "
                                            "Pfleitasten,\nfinden die Optionen mit der F1-Taste\nund beenden mit der "
                                            "ESC-Taste !"));
                schreibeKestrovDat(f.ctx().programFolder, f.meet().folder(), ui::viewWidth());
                const QString programm = begleitprogramm(QStringLiteral("kestrov"));
                if (IsFileLocked(programm)) {
                    zeigeHinweis(QStringLiteral("Das Programm wurde bereits geöffnet."));
                    return;
                }
                if (!starteProgramm(programm, {}, f.ctx().programFolder))
                    ZeigeMeldung(QStringLiteral("\"Kestrov\" konnte nicht gestartet werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                                 mrOK, false);
            });
        },
        mitVeranstaltung);

    setzeMeldungspruefungNachVerschieben([](Meet& m) { CheckEntryGenderAndYear(m); });

    f.befehlshaken().tippDesTages = [&f] { ShowTipOfTheDay(f.ctx().programFolder); };
}

} // namespace wellar
