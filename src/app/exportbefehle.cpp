#include "exportbefehle.h"

#include "hauptfenster.h"
#include "produkt.h"

#include "events/wkauswahl.h"
#include "export/enmexport.h"
#include "print/dolphinexport.h"
#include "print/meldeergebnis.h"
#include "print/meldeergebnishtml.h"
#include "print/omegaexport.h"
#include "timing/readers/zeiteingabe.h"

#include <QApplication>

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

void registriereExportBefehle(TForm1&) {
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
        ExportMeldeergebnisHTML(meet, o, uhr, ziel, ftp);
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
