#include "onlinebefehle.h"

#include "hauptfenster.h"
#include "menues.h"
#include "produkt.h"
#include "startdateien.h"
#include "updateplan.h"
#include "online/homepage.h"
#include "online/temail_an_vereine.h"
#include "online/tftp_dateien.h"
#include "online/tftp_upload.h"
#include "online/tlivetimingzugang.h"
#include "online/tonlineupdate.h"

#include "dialoghelfer.h"
#include "ftpstart.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "scaling.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFile>

namespace wellar {

namespace {

// The open meet's Export folder, found without regard to case.
QString exportOrdnerDerVeranstaltung(TForm1& f) {
    if (!f.meet().isOpen()) return {};
    return withSlash(resolvePath(joinPath(f.meet().folder(), QStringLiteral("Export"))));
}

void richteUploadEin(TForm1& f) {
    Tftp_Upload* d = f.ftpUpload();
    if (!d) return;
    d->umgebung.exportOrdner = [&f] { return exportOrdnerDerVeranstaltung(f); };
    d->umgebung.uebernehmen = [&f](const QStringList& zeilen, bool hintergrund) {
        QStringList& daten = f.fensterwerte.ftpdaten;
        while (daten.size() < zeilen.size()) daten << QString();
        for (int i = 0; i < zeilen.size(); ++i) daten[i] = zeilen[i];
        QAction* a = f.menuItem(QStringLiteral("automftpStart1"));
        setzeTag(a, 1);
        a->setChecked(hintergrund);
        if (QAction* m2 = f.menuItem(QStringLiteral("M2_automftpStart1"))) m2->setChecked(hintergrund);
    };
}

// The update dialog; afterwards the date of this check when it went well, and the
// end of the program when the updater was started.
void ZeigeOnlineUpdate(TForm1& f, bool automatisch) {
    UpdateUmgebung u;
    u.programmOrdner = f.ctx().programFolder;
    u.datenOrdner = f.ctx().dataFolder;
    u.eigeneVersion = produkt::kProgrammVersion;
    u.beta = f.betaUpdates();
    u.basisAdresse = updateAdresse(u.programmOrdner, produkt::updateAdresse());
    QFile schluessel(resolvePath(joinPath(u.programmOrdner, QStringLiteral("update-schluessel.pem"))));
    if (schluessel.open(QIODevice::ReadOnly)) u.oeffentlicherSchluessel = schluessel.readAll();
    u.WritePointsTableDates = [&f] { start::WritePointsTableDates(f.ctx().programFolder, f.ctx().dataFolder); };
    TonlineUpdate d(u, &f);
    d.autoAbfrage = automatisch;
    d.Scalieren();
    RunOnlineUpdate(
        u.programmOrdner, QDate::currentDate(), [&d] { d.exec(); }, [&d] { return d.UpdateFehler; },
        [&f](const QString& faellig) {
            if (QAction* a = f.menuItem(QStringLiteral("InternetUpdate1")))
                a->setText(QStringLiteral("Internet-Update   (autom.: ") + faellig + QStringLiteral(")"));
        });
    // quit() would close the main window and ask the closing question.
    if (d.ProgrammBeenden) QCoreApplication::exit(0);
}

} // namespace

void registriereOnlineBefehle(TForm1& f) {
    f.befehlshaken().ftpUpload = [&f](const FtpUebergabe& u) {
        if (!f.ftpUpload()) return;
        richteUploadEin(f);
        f.ftpUpload()->starte(f.fensterwerte.ftpdaten, u.hintergrund, u.dateien, u.nurDaten, u.okMeldungPflicht,
                              u.verlaufAnzeige);
    };
    setzeFtpStarter([&f](const QStringList& dateien, bool nurDaten, bool okMeldungPflicht, FtpVerlauf verlauf) {
        f.StartFtpUpload(dateien, nurDaten, okMeldungPflicht, verlauf ? 1 : 0, std::move(verlauf));
    });

    const auto mitVeranstaltung = [&f] { return f.meet().isOpen(); };
    f.registriereBefehl(
        QStringLiteral("FTP_Upload1Click"),
        [&f](QObject*) {
            f.fuehreAus(Befehlsart{}, [&f] {
                Tftp_Dateien d(exportOrdnerDerVeranstaltung(f), &f);
                d.Scalieren();
                d.exec();
            });
        },
        mitVeranstaltung);
    // "E-Mail an Vereine": registered while the dialog is open, the export folder
    // restored afterwards, also after an error.
    f.registriereBefehl(
        QStringLiteral("eMailAnVereine1Click"),
        [&f](QObject*) {
            Befehlsart art;
            art.sperre = Sperrmodus::Registriert;
            art.fensterAus = true;
            f.fuehreAus(art, [&f] {
                SaveExportFolder();
                struct Zurueck {
                    ~Zurueck() { RestoreExportFolder(); }
                } zurueck;
                zeigeMailAnVereine(f.meet(), &f);
            });
        },
        mitVeranstaltung);
    f.registriereBefehl(
        QStringLiteral("HomepageVorbereitung1Click"),
        [&f](QObject*) {
            // Free: the outputs it starts take their own registration.
            f.fuehreAus(Befehlsart{}, [&f] {
                HomepageUmgebung u;
                u.datenOrdner = f.ctx().dataFolder;
                u.meet = &f.meet();
                u.befehl = [&f](const QString& handler, const QString& sender) {
                    if (!f.befehlVerfuegbar(handler)) return false;
                    f.befehl(handler, f.menuItem(sender));
                    return true;
                };
                THomepageSammlung d(u, &f);
                d.hilfe = [] { ShowHelpPage(QStringLiteral("Homepage_einrichten")); };
                d.Scalieren();
                d.exec();
            });
        },
        mitVeranstaltung);
    f.registriereBefehl(QStringLiteral("LivetimingClick"), [&f](QObject* sender) {
        LivetimingUmgebung u;
        u.programmOrdner = f.ctx().programFolder;
        u.meet = f.meet().isOpen() ? &f.meet() : nullptr;
        u.fenster = &f;
        u.menueAktualisieren = [&f] { f.UpdateMenuState(); };
        mitFehlermeldung([&] { LivetimingMenue(sender ? sender->objectName() : QString(), u); });
    });
    f.registriereBefehl(QStringLiteral("InternetUpdate1Click"), [&f](QObject*) { ZeigeOnlineUpdate(f, false); });
    // The weekly check at start-up (full access only) and the due date in the menu.
    f.haken().onlineUpdatePruefen = [&f] {
        mitFehlermeldung([&f] { CheckUpdateDue(f.ctx().programFolder, QDate::currentDate(), [&f] { ZeigeOnlineUpdate(f, true); }); });
    };
    // A damaged Update.dat is reported by the check itself, not at every menu update.
    f.befehlshaken().naechsteUpdatePruefung = [&f] {
        try {
            return naechstePruefungAnzeige(f.ctx().programFolder);
        } catch (const MeetIoError&) {
            return QString();
        }
    };
}

} // namespace wellar
