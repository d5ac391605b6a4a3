// The LENEX files of the qualification (ENM) request and of the start list: the
// meet's clubs with swimmers, relays and entries in the chosen events, written as
// .LEF or packed into an .LXF, named after the last event's date and the meet's place.
#pragma once

#include "lenexschreiber.h"

#include <QDate>

namespace wellar {

struct EnmExportAngaben {
    QString version = QStringLiteral("3");  // "2" or "3"
    bool startliste = false;   // start list file (heats and lanes) rather than the request
    bool uhrzeit = false;      // estimated heat day times
    bool ansi = false;         // ISO-8859-1 with its declaration
    bool zip = false;          // .LXF
    QString ordner;            // empty: the export folder
    WkFlags auswahl{};         // events written
    // Request only.
    bool CheckBahnlaenge = false;  // "auch Zeiten der 50-m-Bahn zulassen"
    QDate von, bis;
    Meldedateidaten* zaehler = nullptr;
    std::function<void(int, int)> fortschritt;
};

// "250614-Musterstadt_Sued-ENM.LEF" (request) or "...-Me.LXF" (start list).
QString BuildEnmFileName(const Meet& meet, bool startliste, bool lxf);

// Writes the file and reports success or failure through ZeigeMeldung. True when
// the file is in place.
bool ExportEnmLenex(Meet& meet, LenexFrager& frager, const EnmExportAngaben& a);

// The asker of the dialogs: TZuordnungen and TBestimmeFamilienname.
class LenexDialogFrager : public LenexFrager {
public:
    explicit LenexDialogFrager(QWidget* eltern = nullptr) : eltern_(eltern) {}
    bool handicapZuordnung(Meet& meet) override;
    QString familienname(const QString& name) override;

private:
    QWidget* eltern_;
};

} // namespace wellar
