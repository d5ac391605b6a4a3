// The open meet: its folder, the bindings of its files, the current event and the
// shared record buffers that routines leave for the routines they call.
#pragma once

#include "context.h"
#include "recordfile.h"
#include "records.h"
#include "zeiten.h"

#include <QStringList>

#include <memory>

namespace wellar {

class Meet {
public:
    // Value of the meet folder while no meet is open.
    static inline const QString kKeineVeranstaltung = QStringLiteral("########");

    explicit Meet(ProgramContext& ctx);

    ProgramContext& ctx() const { return *ctx_; }

    // Meet folder with a trailing '/', or "########".
    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder);
    void close() { setFolder(kKeineVeranstaltung); }
    bool isOpen() const { return folder_ != kKeineVeranstaltung; }

    // Path of a file or folder inside the meet folder ("TEMP/CLSPERRE"), as bound.
    QString path(const QString& name) const { return joinPath(folder_, name); }
    // The same, resolved case-insensitively on disk.
    QString diskPath(const QString& name) const { return resolvePath(path(name)); }

    template <typename R>
    RecordFile<R> file(const QString& name) const { return RecordFile<R>(path(name)); }

    // Meet-level files.
    RecordFile<VeranstaltungTitSatz> titelDatei() const { return file<VeranstaltungTitSatz>(dateien::VeranstTit); }
    RecordFile<VeranstaltungOptSatz> optDatei() const { return file<VeranstaltungOptSatz>(dateien::VeranstOpt); }
    // Record 0 of Veranst.Tit and of Veranst.Opt as the disk holds it now: the one way to
    // the meet's title and options for everything above src/data. A missing record or one
    // the table of record files names damage (bytes FF) is the standard file error naming
    // the file and the record, never a title of "ÿÿÿ" in a printout or an export.
    VeranstaltungTitSatz titelSatz() const;
    VeranstaltungOptSatz optionenSatz() const;
    RecordFile<Wertungskonservensatz> wertungDatei() const { return file<Wertungskonservensatz>(dateien::WertungDat); }
    RecordFile<WkTitelSatz> wkTitelDatei() const { return file<WkTitelSatz>(dateien::WkTitelDat); }
    RecordFile<Abschnittsatz> abschnittDatei() const { return file<Abschnittsatz>(dateien::AbschnittDat); }
    RecordFile<Vereinssatz> vereineDatei() const { return file<Vereinssatz>(dateien::VereineDat); }
    RecordFile<Namensatz> namenDatei() const { return file<Namensatz>(dateien::NamenDat); }
    RecordFile<Namen2Satz> namen2Datei() const { return file<Namen2Satz>(dateien::Namen2Dat); }
    RecordFile<Trainersatz> trainerDatei() const { return file<Trainersatz>(dateien::TrainerDat); }
    RecordFile<Werbezeilensatz> werbeDatei() const { return file<Werbezeilensatz>(dateien::WerbeDat); }
    RecordFile<MeldegeldSatz> meldGeldDatei() const { return file<MeldegeldSatz>(dateien::MeldGeldDat); }
    RecordFile<U8> prSperreDatei() const { return file<U8>(dateien::PrSperre); }
    RecordFile<ME_Start_Satz> meStartDatei() const { return file<ME_Start_Satz>(dateien::MEStartDat); }
    RecordFile<Klassensatz> schadenDatei() const { return file<Klassensatz>(dateien::SchadenKla); }
    RecordFile<Kampfrichtersatz> kariDatei() const { return file<Kampfrichtersatz>(dateien::KariDat); }
    RecordFile<Klassensatz> kariPosDatei() const { return file<Klassensatz>(dateien::KariPosDat); }
    RecordFile<Zwischenzeitensatz> zZeitenDatei() const { return file<Zwischenzeitensatz>(dateien::ZZeitenDat); }
    RecordFile<Siegertitelsatz> siegerDatei() const { return file<Siegertitelsatz>(dateien::SiegerTit); }
    RecordFile<MEPixelSatz> mePixelDatei() const { return file<MEPixelSatz>(dateien::MEPixelDat); }
    RecordFile<PRPixelSatz> prPixelDatei() const { return file<PRPixelSatz>(dateien::PRPixelDat); }
    RecordFile<Pfadsatz> enmZeitenDatei() const { return file<Pfadsatz>(dateien::ENMZeitenDat); }
    RecordFile<Pfadsatz> handicapPktDatei() const { return file<Pfadsatz>(dateien::HandicapPkt); }
    RecordFile<Pfadsatz> sonstigePktDatei() const { return file<Pfadsatz>(dateien::SonstigePkt); }
    RecordFile<Pfadsatz> rekFilesDatei() const { return file<Pfadsatz>(dateien::RekFilesDat); }
    RecordFile<Startnummernsatz> startNrDatei() const { return file<Startnummernsatz>(dateien::StartNrDat); }
    RecordFile<MeldezeitGrenzenSatz> grenzenDatei() const { return file<MeldezeitGrenzenSatz>(dateien::MeldezeitGrenzenDat); }

    // Name of a per-event file: kind word + three digits ("Meldung.007").
    static QString eventFileName(const QString& kindWord, int event) { return kindWord + dreistellig(event); }

    // Binds the six per-event files of event n and makes n the current event.
    void AssignEventFiles(int n);
    // Binds the six per-event files of event n to copies of the same names in the
    // meet's sub-folder `ordner` ("TEMP/"); the current event stays as it is.
    void bindeEventDateien(int n, const QString& ordner);
    int aktuellerWk() const { return aktuellerWk_; }

    RecordFile<Meldesatz> meldungDatei() const { return RecordFile<Meldesatz>(bMeldung_); }
    RecordFile<Staffelsatz> staffelDatei() const { return RecordFile<Staffelsatz>(bStaffel_); }
    RecordFile<IndexSatz> meldlistDatei() const { return RecordFile<IndexSatz>(bMeldlist_); }
    RecordFile<IndexSatz> meldeergDatei() const { return RecordFile<IndexSatz>(bMeldeerg_); }
    RecordFile<IndexSatz> protokolDatei() const { return RecordFile<IndexSatz>(bProtokol_); }
    RecordFile<Meldetextsatz> meldtextDatei() const { return RecordFile<Meldetextsatz>(bMeldtext_); }
    // Rebinds the entry file (swim-off entries live in MeldungN.NNN).
    void bindMeldungDatei(const QString& path) { bMeldung_ = path; }

    // Per-event files of any event, without touching the current binding.
    template <typename R>
    RecordFile<R> eventFile(const QString& kindWord, int event) const {
        return RecordFile<R>(path(eventFileName(kindWord, event)));
    }

    // Binds all meet-level files and, while a meet is open, creates the missing
    // ones and prepares the shared buffers.
    void OeffneVeranstaltungsdateien();

    // Number of events (records of WkTitel.Dat minus record 0).
    int anzahlWettkaempfe() const;

    // Shared record buffers.
    struct Puffer {
        WkTitelSatz wk;
        Meldesatz meldung;
        Staffelsatz staffel;
        Meldetextsatz meldtext;
        Namensatz name;
        Vereinssatz verein;
        Namenarchivsatz archiv;
        VeranstaltungTitSatz titel;
        Abschnittsatz abschnitt;
        Wertungskonservensatz konserve;
        MeldezeitGrenzenSatz grenzen;
        uint8_t prSperre = 0;
    };
    Puffer& puffer() { return *puffer_; }
    const Puffer& puffer() const { return *puffer_; }

    // Time form of the open meet: hours in open-water meets, else minutes.
    Zeitform zeitform() const { return wellar::zeitform(puffer_->titel.Freiwasser); }

    // Meet options as read at binding time.
    VeranstaltungOptSatz& optionen() { return *optionen_; }

    // This workstation's client marker in TEMP while a command runs.
    QString clientMarker;

    // Bottom page margin of printouts, taken from the meet options.
    int untererBlattrand = 0;

    // Event order of the open meet: WkNrAlpha of every event in display order,
    // and per section its first and last position.
    QStringList listeWkFolge;
    QStringList listeAbschnittVon;
    QStringList listeAbschnittBis;

    // Last event and heat position (from 1, 0 none) and the two check boxes of the
    // times entry by heats; a newly opened meet starts without them.
    struct Laufuebersichtstand {
        int letzterWk = 0;
        int letzterLauf = 0;
        bool letztesHTMLFTP = false;
        bool letztesSofortSortieren = false;
    };
    Laufuebersichtstand laufuebersicht;

    // Qualifying-time rows of the last load (pflichtzeiten.h), sorted without
    // regard to case.
    QStringList listePflichtzeiten;

private:
    ProgramContext* ctx_;
    QString folder_ = kKeineVeranstaltung;
    int aktuellerWk_ = 0;
    QString bMeldung_, bStaffel_, bMeldlist_, bMeldeerg_, bProtokol_, bMeldtext_;
    std::unique_ptr<Puffer> puffer_;
    std::unique_ptr<VeranstaltungOptSatz> optionen_;
};

// Default options record of a new meet.
VeranstaltungOptSatz standardOptionen();

// Text of list files that have no entry chosen.
inline const QString kNichtAusgewaehlt = QStringLiteral("--- nicht ausgewählt ---");

} // namespace wellar
