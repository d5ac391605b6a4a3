#include "veranstaltungoeffnen.h"
#include "beschaedigtedaten.h"
#include "ordnerarbeit.h"
#include "dateifehlertext.h"
#include "paths.h"
#include "schadensduldung.h"

#include "dialoghelfer.h"
#include "eingabe.h"
#include "hinweis.h"
#include "ordnerpuffer.h"
#include "wkfolge.h"
#include "heats/protokollsortierung.h"
#include "meet/auswahlveranstaltung.h"
#include "meet/ftpdaten.h"
#include "meet/veranstaltungsliste.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace wellar {

namespace {

constexpr int kMaxAktive = 5000;
constexpr qint64 kMedaillenformatSatz = 199;

void rufe(const std::function<void()>& f) {
    if (f) f();
}

// Hides the label of the data check on every way out.
struct DatenpruefungsAnzeige {
    const std::function<void(bool)>& zeige;
    bool an = false;
    void ein() {
        an = true;
        if (zeige) zeige(true);
    }
    ~DatenpruefungsAnzeige() {
        if (an && zeige) zeige(false);
    }
};

QString arbeitsordner(const QString& alternativ, const QString& meetFolder, const QString& standard) {
    const QString a = alternativ.trimmed();
    if (a.isEmpty()) return withSlash(joinPath(meetFolder, standard));
    // A folder that does not exist is reported and used all the same.
    CheckFolderName(a);
    return a;
}

// The files every opening reads first must hold at least one whole record; an empty
// or cut file is named in the error instead of "Lesen hinter dem Dateiende".
void PruefeGrunddateien(const Meet& meet) {
    const auto pruefe = [](const RawRecordFile& f, bool muss) {
        const QFileInfo info(f.diskPath());
        if (!info.isFile()) {
            if (!muss) return;
            throw MeetIoError(f.path(), QStringLiteral("Die Datei fehlt: die Veranstaltung wurde nicht geöffnet.\n"
                                                       "Bitte die Veranstaltung aus einer Datensicherung zurückholen."));
        }
        if (info.size() < f.recordSize())
            throw MeetIoError(f.path(), QStringLiteral("Die Datei ist beschädigt: %1 Bytes, ein Datensatz hat %2 Bytes.\n"
                                                       "Die Veranstaltung wurde nicht geöffnet; bitte aus einer Datensicherung zurückholen.")
                                            .arg(info.size())
                                            .arg(f.recordSize()));
    };
    pruefe(meet.titelDatei(), true);
    pruefe(meet.vereineDatei(), true);
    // A missing Veranst.Opt or Kari.dat is created when the files are bound.
    pruefe(meet.optDatei(), false);
    pruefe(meet.kariDatei(), false);
}

} // namespace

QStringList meetUnterordner() {
    return {QStringLiteral("Temp"),          QStringLiteral("Import"),   QStringLiteral("Export"),
            QStringLiteral("Omega"),         QStringLiteral("Rekorde"),  QStringLiteral("Pflichtzeiten"),
            QStringLiteral("Dokumente"),     QStringLiteral("Punktetabellen"), QStringLiteral("temp/Transfer")};
}

void VervollstaendigeMeetOrdner(Meet& meet) {
    const QStringList ordner = meetUnterordner();
    for (int i = 0; i < ordner.size(); ++i) {
        const QString pfad = meet.path(ordner[i]);
        // Inside the meet folder only: a meet deleted or moved meanwhile is not made again.
        if (ensureSubfolder(meet.folder(), ordner[i]).isEmpty()) throw MeetIoError(pfad, QStringLiteral("Ordner kann nicht angelegt werden"));
        // The templates belong in Export before the other folders are made.
        if (ordner[i] == QLatin1String("Export")) kopiereFehlendeVorlagen(meet.ctx(), meet.folder());
    }
    const QString ziel = meet.diskPath(QStringLiteral("Medaillenformate.dat"));
    if (QFileInfo(ziel).size() < kMedaillenformatSatz) {
        const QString quelle = resolvePath(joinPath(meet.ctx().veranFolder(), QStringLiteral("Medaillenformate.dat")));
        if (QFileInfo(quelle).isFile()) {
            // The copy goes beside the file and replaces it in one step, so a failure
            // leaves the old file as it was; the next opening tries again.
            QFile f(quelle);
            QString fehler;
            if (!f.open(QIODevice::ReadOnly)) fehler = dateifehler(f);
            else if (!writeFileAtomically(ziel, f.readAll(), &fehler) && fehler.isEmpty()) fehler = QStringLiteral("?");
            if (!fehler.isEmpty())
                zeigeFehler(MeetIoError(ziel, QStringLiteral("Medaillenformate nicht übernommen: ") + fehler).meldung());
        }
    }
}

bool LadeFtpDaten(const QString& meetFolder, Hauptfensterwerte& w) {
    const auto z = meet::leseFtpDatei(resolvePath(joinPath(meetFolder, meet::kFtpIni)));
    if (!z) return false;
    w.ftpdaten[0] = z->host.trimmed();
    w.ftpdaten[1] = z->benutzer.trimmed();
    w.ftpdaten[2] = z->passwort.trimmed();
    w.ftpdaten[3] = z->port.trimmed();
    w.ftpdaten[4] = z->verzeichnis.trimmed();
    w.ftpdaten[5] = z->sftp ? QStringLiteral("SFTP") : z->ftps ? QStringLiteral("FTPS") : QStringLiteral("FTP");
    w.ftpdaten[6] = QStringLiteral("Export\\") + z->lokalesStammverzeichnis.trimmed();
    if (z->hintergrund) {
        w.automFtpStart = true;
        w.automFtpStartTag = 1;
    }
    return true;
}

namespace {
void OeffneGewaehlteVeranstaltung(Meet& meet, Hauptfensterwerte& fenster, const OeffnenHooks& hooks, const MeetAuswahl& auswahl);
}

void OpenMeet(Meet& meet, Hauptfensterwerte& fenster, const OeffnenHooks& hooks, bool nurBearbeiten) {
    const MeetAuswahl auswahl = hooks.zeigeAuswahl ? hooks.zeigeAuswahl(meet, nurBearbeiten) : MeetAuswahl{};
    try {
        if (meet.isOpen()) PruefeGrunddateien(meet);
        OeffneGewaehlteVeranstaltung(meet, fenster, hooks, auswahl);
    } catch (const MeetIoError&) {
        // A failed opening leaves no meet open: nothing works on the damaged files.
        meet.close();
        fenster.caption = QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]");
        fenster.importOrdner = Meet::kKeineVeranstaltung;
        sitzungsschalter().exportOrdner = Meet::kKeineVeranstaltung;
        throw;
    }
}

namespace {

void OeffneGewaehlteVeranstaltung(Meet& meet, Hauptfensterwerte& fenster, const OeffnenHooks& hooks, const MeetAuswahl& auswahl) {
    Sitzungsschalter& sitzung = sitzungsschalter();
    // The damage report and the checks ask every event for files that mostly do not
    // exist and list the meet folder for their clean-ups: one listing serves them all
    // until the folder changes.
    Ordnerpuffer ordner;

    if (!auswahl.sicherePfad.trimmed().isEmpty()) {
        const QString behalten = meet.folder();
        meet.setFolder(auswahl.sicherePfad);
        rufe(hooks.verarbeiteNachrichten);
        if (hooks.datensicherungErstellen) hooks.datensicherungErstellen(meet);
        meet.setFolder(behalten);
        fenster.automatischePruefungenEin = true;
        rufe(hooks.updateAutoCheckWarnings);
    }

    if (auswahl.gewaehlt) {
        sitzung.Altersklassen_festgelegt = false;
        sitzung.AltersklassenAlleWK = false;
        sitzung.AltersklasseAlleMasters = false;
    }

    // Damage is named as the files lie on the disk, before the binding or any repair
    // writes to them, and before a read that ends at it (the title's too). Whatever it
    // would repair (an unfinished last record, a lost file) waits for a "Ja".
    bool schadenGemeldet = false;
    // Named damage is read past by the rest of the opening: its repairs and checks leave
    // a damaged record as it lies, for the next report to name again.
    std::optional<Schadensduldung> duldung;
    if (auswahl.gewaehlt && meet.isOpen()) {
        bool nichtOeffnen = false;
        schadenGemeldet = MeldeBeschaedigteDaten(meet, &nichtOeffnen);
        if (schadenGemeldet) duldung.emplace();
        if (nichtOeffnen) {
            // A file cut inside a record or a file the meet's data lie in is missing:
            // every step after this one would end at it, and no repair may touch it.
            // The message said so; the window shows no meet.
            meet.close();
            fenster.caption = QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]");
            meet.OeffneVeranstaltungsdateien();
            SetzeListeWkFolge(meet);
            if (hooks.einstellungMenue) hooks.einstellungMenue(meet);
            fenster.importOrdner = Meet::kKeineVeranstaltung;
            sitzung.exportOrdner = Meet::kKeineVeranstaltung;
            return;
        }
    }

    if (meet.isOpen()) {
        fenster.neueRekordeHinweis = true;
        protokollschalter().RekordHinweisAktiv = true;
        const VeranstaltungTitSatz titel = meet.titelSatz();
        meet.puffer().titel = titel;
        fenster.checkAnzahlDerLaeufe = titel.AnzahlDerLaeufe;
        if (meet.optDatei().exists()) {
            const VeranstaltungOptSatz opt = meet.optionenSatz();
            fenster.checkUhrzeitAusgabe = opt.Uhrzeitausgabe;
            fenster.checkLauf2Fuellen = opt.Lauf2fuellen;
            fenster.checkDistanzProStaffelteilnehmer = opt.DistanzProStaffelteilnehmer;
        }
        fenster.caption = QStringLiteral("ZUV-Wellar:   ") + titel.Veranstaltungsname.text();
    } else {
        fenster.caption = QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]");
    }

    rufe(hooks.verarbeiteNachrichten);
    // The folder is completed (sub-folders, templates, medal formats) only once the
    // opening goes on: a meet that stays closed for its damage gets nothing written.
    if (meet.isOpen()) VervollstaendigeMeetOrdner(meet);
    meet.OeffneVeranstaltungsdateien();
    SetzeListeWkFolge(meet);

    fenster.labelMeldeschluss = QStringLiteral("01.01.2023");
    fenster.labelMeldeUhrzeit = QStringLiteral("00:00");
    fenster.labelAusschreibung = QStringLiteral("???");
    fenster.labelBesonderes = QStringLiteral("???");
    if (meet.isOpen()) {
        const auto schluss = meet.file<Meldeschlusssatz>(QStringLiteral("Meldeschluss.dat"));
        if (schluss.exists() && schluss.count() > 0) {
            const Meldeschlusssatz s = schluss.read(0);
            fenster.labelMeldeschluss = s.Datum.text();
            fenster.labelMeldeUhrzeit = s.Uhrzeit.text();
            fenster.labelAusschreibung = s.Ausschreibung.text();
            fenster.labelBesonderes = s.Besonderes.text();
        }
        if (meet.namenDatei().count() > kMaxAktive) {
            ZeigeMeldung(QStringLiteral("Diese Veranstaltung hat zu viele Aktive !\n\nBitte löschen Sie bis auf ") +
                             QString::number(kMaxAktive) + QStringLiteral(" Aktive !"),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            meet.OeffneVeranstaltungsdateien();
        }
    }

    if (hooks.einstellungMenue) hooks.einstellungMenue(meet);

    fenster.importOrdner = Meet::kKeineVeranstaltung;
    sitzung.exportOrdner = Meet::kKeineVeranstaltung;
    if (!meet.isOpen()) return;

    const VeranstaltungOptSatz opt = meet.optionenSatz();
    fenster.importOrdner = arbeitsordner(opt.alternImportPfad.text(), meet.folder(), QStringLiteral("Import"));
    sitzung.exportOrdner = arbeitsordner(opt.alternExportPfad.text(), meet.folder(), QStringLiteral("Export"));

    while (fenster.ftpdaten.size() < 7) fenster.ftpdaten << QString();
    for (int i : {0, 1, 2, 4}) fenster.ftpdaten[i].clear();
    fenster.ftpdaten[3] = QStringLiteral("21");
    fenster.automFtpStart = false;
    fenster.automFtpStartTag = 0;
    if (hooks.ladeFtpDaten)
        hooks.ladeFtpDaten(meet.folder(), fenster);
    else
        LadeFtpDaten(meet.folder(), fenster);

    sitzung.CheckFTP = false;
    fenster.checkFtpOrdner = false;
    sitzung.exportOrdnerGeaendert = false;

    // Record 0 of PRSPERRE belongs to no event.
    meet.prSperreDatei().createIfMissing(U8(0));

    {
        DatenpruefungsAnzeige anzeige{hooks.zeigeDatenpruefung};
        if (auswahl.gewaehlt) {
            anzeige.ein();
            Datenpruefung(meet, hooks.pruefung, schadenGemeldet);
        }
        PruefungenNachDemOeffnen(meet, hooks.pruefung);
    }
    rufe(hooks.verarbeiteNachrichten);
}

} // namespace

MeetAuswahl zeigeVeranstaltungsauswahl(Meet& meet, QWidget* parent, bool nurBearbeiten,
                                       const std::function<void(TAuswahlVeranstaltung&)>& vorbereiten) {
    TAuswahlVeranstaltung dlg(meet, parent);
    dlg.Scalieren();
    dlg.Import = false;
    dlg.UrkundenFormat = false;
    dlg.MedaillenFormat = false;
    dlg.eMail = false;
    dlg.nurBearbeiten = nurBearbeiten;
    if (vorbereiten) vorbereiten(dlg);
    const int ergebnis = dlg.exec();
    MeetAuswahl a;
    a.gewaehlt = ergebnis == QDialog::Accepted || dlg.Ausgang_mit_DoppelClick;
    a.sicherePfad = dlg.SicherePfad;
    return a;
}

} // namespace wellar
