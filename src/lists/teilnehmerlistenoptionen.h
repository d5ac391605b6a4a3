// The options of one participant list run: the dialog TAusdruckTeilnehmerliste fills
// them; the printout, the fee summary and the file writers read them.
#pragma once

#include <QString>

namespace wellar {

// The list variants of the dialog.
enum class Listenvariante {
    Name,            // "  nur Name"
    NameMeldebogen,  // "  nur Name (Meldebogen)"
    NameExceptions,  // "  nur Name (Exceptions)"
    Melde,           // "  Meldungsliste"
    ME,              // "  Meldungslisten-Position"
    Meldebogen,      // "  Meldungsliste (Meldebogen)"
    Bestaetigung,    // "  Meldungsliste (Meldebestätigung)"
    ST,              // "  Meldeergebnis-Position"
    Pro,             // "  Endzeit, Punkte"
    ProVerein,       // "  Endzeit, Punkte, Vereinsangaben"
};

// 'N' names only, 'M' entry list, 'S' start list, 'P' final times and points.
char VersionVon(Listenvariante v);
bool istNamensvariante(Listenvariante v);
bool istMeldevariante(Listenvariante v);
bool istProtokollvariante(Listenvariante v);

enum class Dateiart { TXT, HTML, CSV, XLSX };

struct TeilnehmerlistenOptionen {
    // Event range (prVonWK, prBisWK) and the texts the event boxes show for them.
    int prVonWK = 1;
    int prBisWK = 1;
    QString vonWkText;
    QString bisWkText;
    // The range covers all events (no range line in the headings).
    bool alleWettkaempfe = true;

    Listenvariante variante = Listenvariante::Name;
    bool nachJahrgang = false;       // RadioSortiertJahrgang

    bool CheckStaffelteilnehmer = false;
    bool CheckUhrzeit = false;
    bool mitStartnummer = false;     // CheckStartnummern visible, enabled and ticked
    bool CheckZeiten = false;
    bool CheckPunkte = false;
    bool CheckHandicaps = false;
    int SpinHandicap = 0;
    bool CheckRangSchluessel = false;
    bool CheckGeschlecht = false;
    bool CheckAltersklasse = false;
    bool AlleNamen = false;
    bool CheckWkNr = false;
    bool CheckMeldezeit = false;
    bool Check_Abmeldung_streichen = false;
    bool CheckAbmeldung = false;     // withdrawal form (printout)
    bool CheckUrkunden = false;
    QString EUrkunden;
    int maxUrkunden = 999;
    bool Check_Endlauf = true;       // fee summary leaves out later rounds (when shown)
    bool Check_Abmeldungen = false;  // fee summary leaves out withdrawals

    // Files.
    Dateiart art = Dateiart::TXT;
    char zeichensatz = 'A';          // 'A', '4', '8'
    QString hintergrund;             // colour texts of the HTML page
    bool banner = false;
    QString bannerFarbe;

    // Set by the OK step of the entry confirmation.
    bool mitBankverbindung = false;
    bool mitFrist = false;
    // Dates year first (standard settings).
    bool isoDatum = false;

    char version() const { return VersionVon(variante); }
};

} // namespace wellar
