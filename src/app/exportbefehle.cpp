#include "exportbefehle.h"

#include "hauptfenster.h"
#include "produkt.h"

#include "befehle.h"
#include "heats/tsortieren_me_pro.h"
#include "opening/idpruefung.h"
#include "opening/pruefzustand.h"
#include "sperren.h"
#include "times/nachschwimmer.h"

#include "events/wkauswahl.h"
#include "export/enmexport.h"
#include "print/dolphinexport.h"
#include "export/meldungendruck.h"
#include "export/texportmeldungen.h"
#include "export/texportwsv.h"
#include "export/ttransferdialog.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "print/meldeergebnis.h"
#include "print/meldeergebnishtml.h"
#include "print/omegaexport.h"
#include "timing/readers/zeiteingabe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

namespace wellar {

namespace {

// The maker's contact for CONSTRUCTOR, taken from the product's address lines.
LenexHersteller hersteller() {
    LenexHersteller h;
    h.version = produkt::versionsNummerText(produkt::kProgrammVersion).trimmed();
    const QStringList zeilen = produkt::herstellerAnschrift().split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString z = zeilen[i].trimmed();
        if (z.startsWith(QStringLiteral("Telefon:"))) h.kontakt.phone = z.mid(8).trimmed();
        else if (z.startsWith(QStringLiteral("Telefax:"))) h.kontakt.fax = z.mid(8).trimmed();
        else if (i == 0) h.kontakt.name = z;
        else if (i == 1) h.kontakt.street = z;
        else if (i == 2) {
            const int b = z.indexOf(QLatin1Char(' '));
            h.kontakt.zip = b > 0 ? z.left(b) : QString();
            h.kontakt.city = b > 0 ? z.mid(b + 1) : z;
        }
    }
    h.kontakt.email = produkt::herstellerEMail();
    return h;
}

} // namespace

// Results and club entries sent out: the two commands with their checks and dialogs.
void registriereVersandBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("ExportErgebnisse1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        f.fuehreAus(art, [&f] {
            Meet& meet = f.meet();
            SaveExportFolder();
            struct Zurueck {
                ~Zurueck() { RestoreExportFolder(); }
            } zurueck;
            Pruefzustand z = f.pruefzustand();
            PruefeVereinsUndSchwimmerIDs(meet, z);
            const bool bereit = PruefeNachschwimmer(meet, [&f, &meet] {
                // The swim-off tool takes the meet lock, which this workstation's own marker would refuse.
                MeldeClientAb(meet);
                const bool ok = NachschwimmerEinarbeiten(meet, &f, 0, false, [&f](Meet& m, int wk) {
                    TSortieren_Me_Pro dialog(m, &f);
                    dialog.Scalieren();
                    dialog.SortierArt = 'P';
                    dialog.SortiereProtokollAutomatischN = true;
                    dialog.vorgabeVon = wk;
                    dialog.exec();
                    return dialog.SortierVorgangOK;
                });
                return MeldeClientAn(meet) && ok;
            });
            if (!bereit || !PruefeZwischenzeitFehler(meet)) return;
            LenexDialogFrager frager(&f);
            TExportWSV dialog(meet, frager, &f);
            dialog.exportOrdner = sitzungsschalter().exportOrdner;
            dialog.lauf.schritt = [] { QCoreApplication::processEvents(); };
            dialog.Scalieren();
            dialog.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("Meldungenversenden1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        f.fuehreAus(art, [&f] {
            Meet& meet = f.meet();
            SaveExportFolder();
            struct Zurueck {
                ~Zurueck() { RestoreExportFolder(); }
            } zurueck;
            LenexDialogFrager frager(&f);
            TExportMeldungen dialog(meet, &f);
            dialog.exportOrdner = sitzungsschalter().exportOrdner;
            dialog.lauf.schritt = [] { QCoreApplication::processEvents(); };
            MeldungenExportSchritte& s = dialog.schritte;
            s.lenexFrager = &frager;
            if (MeldegeldAbfrage()) s.meldegeld = [&meet, &dialog] { return MeldegeldAbfrage()(meet, &dialog); };
            if (KampfrichterExportAuswahl())
                s.kampfrichter = [&meet, &dialog](int verein, QList<KampfrichterWahl>& wahl) {
                    return KampfrichterExportAuswahl()(meet, verein, wahl, &dialog);
                };
            s.transfer = [&f, &meet, &dialog](Meldedateidaten& d, const QString& exportdatei, const QList<KampfrichterWahl>& wahl) {
                TTransferDialog transfer(meet, d, &dialog);
                transfer.druckauftraegeGesammelt = f.druckauftraegeSammeln();
                transfer.Druckerwechsel->setEnabled(!transfer.druckauftraegeGesammelt);
                transfer.Druckername->setText(druckernameOderPdf());
                transfer.druckerWechsel = [&f, &transfer] {
                    return f.befehlshaken().druckerAuswahl && f.befehlshaken().druckerAuswahl(&transfer) ? druckernameOderPdf()
                                                                                                       : QString();
                };
                const Vereinssatz club = meet.vereineDatei().read(dialog.gewaehlterVerein());
                MeldelisteRtfAngaben la;
                la.verein = dialog.gewaehlterVerein();
                la.vonWK = dialog.vonWK->currentIndex() + 1;
                la.bisWK = dialog.bisWK->currentIndex() + 1;
                la.kampfrichter = wahl;
                transfer.drucken = [&f, &d, &club, &la, &exportdatei](int kopien) {
                    for (int k = 1; k <= kopien; ++k) {
                        DruckeMeldebogen(f.druckauftraege(), d, club, exportdatei);
                        QCoreApplication::processEvents();
                        DruckeMeldeliste(f.druckauftraege(), d, club, la);
                        QCoreApplication::processEvents();
                    }
                };
                transfer.Scalieren();
                return transfer.exec() == QDialog::Accepted;
            };
            dialog.Scalieren();
            dialog.exec();
        });
    });
}

void registriereExportBefehle(TForm1& f) {
    registriereVersandBefehle(f);
    setzeLenexHersteller(hersteller());
    // The qualification request of the event choice.
    setzeEnmAnfrageExport([](Meet& meet, const EnmAnfrage& anfrage, const Fortschritt& fortschritt) {
        EnmExportAngaben e;
        e.version = anfrage.LenexVersion;
        e.zip = anfrage.zip;
        for (int wk : anfrage.wettkaempfe)
            if (wk >= 1 && wk <= kMaxWettkaempfe) e.auswahl[size_t(wk)] = true;
        e.CheckBahnlaenge = anfrage.CheckBahnlaenge;
        e.von = anfrage.vonDatum;
        e.bis = anfrage.bisDatum;
        e.fortschritt = fortschritt;
        LenexDialogFrager frager(QApplication::activeWindow());
        return ExportEnmLenex(meet, frager, e);
    });
    // The start list file of the start list dialog.
    meldeergebnisExporte().lenex = [](Meet& meet, const MeldeergebnisOptionen& o, const QString& version, bool lxf, bool ansi,
                                      bool uhrzeit, const QString& ordner) {
        EnmExportAngaben e;
        e.startliste = true;
        e.version = version;
        e.zip = lxf;
        e.ansi = ansi;
        e.uhrzeit = uhrzeit;
        e.ordner = ordner;
        for (int wk = std::max(1, o.vonWk); wk <= std::min(o.bisWk, kMaxWettkaempfe); ++wk) e.auswahl[size_t(wk)] = true;
        Meldedateidaten zaehler;
        e.zaehler = &zaehler;
        LenexDialogFrager frager(QApplication::activeWindow());
        ExportEnmLenex(meet, frager, e);
    };
    // HTML pages and the files of the timing systems.
    MeldeergebnisExporte& ex = meldeergebnisExporte();
    ex.html = [](Meet& meet, const MeldeergebnisOptionen& o, Startuhr& uhr, const QString& ziel, QStringList& ftp) {
        return ExportMeldeergebnisHTML(meet, o, uhr, ziel, ftp);
    };
    ex.omega = [](Meet& meet, const MeldeergebnisOptionen& o, Startuhr&, const QString&, QStringList&) {
        ExportMeldeergebnisOMEGA(meet, o);
    };
    ex.dolphin = [](Meet& meet, const MeldeergebnisOptionen&, Startuhr&, const QString& ordner, QStringList&) {
        ExportDolphinEvents(meet, ordner);
    };
    ex.zeiteingabe = [](Meet& meet, const MeldeergebnisOptionen& o, Startuhr&, const QString& ordner, QStringList&) {
        ZeiteingabeExport z;
        z.vonWk = o.vonWk;
        z.bisWk = o.bisWk;
        z.gewaehlt = o.vereinslisteGewaehlt;
        z.vereine = o.RadioVereine;
        z.importServer = o.EditImportServer;
        z.exportOrdner = ordner;
        ExportZeiteingabeDateien(meet, z);
    };
}

} // namespace wellar
