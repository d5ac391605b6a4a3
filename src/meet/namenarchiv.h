// Archiving the swimmers of the current meet into their club's swimmer archive, the
// judges into ARCHIV/Kampfrichter.ARC, and loading judges from there: the lists and
// passes of "Namen archivieren", "Kampfrichter archivieren" and "Kampfrichter laden"
// without widgets.
//
// Each pass reads the meet file and the archive once and writes every changed record
// in place; archive files take no lock.
#pragma once

#include "records.h"

#include <functional>
#include <map>

#include <QList>
#include <QString>
#include <QStringList>

namespace wellar {
class Meet;
struct ProgramContext;
} // namespace wellar

namespace wellar::meet {

enum class ArchivModus { Namen, KampfrichterSpeichern, KampfrichterLaden };

inline const QString kOhneVerein = QStringLiteral("-- ohne Verein --");

QString kampfrichterArchivPfad(const ProgramContext& ctx);

// The club list: "-- ohne Verein --" first in the judge modes, then every club that
// is not deleted and passes the club filter (name and SG key, 24 characters), sorted.
QStringList archivVereinsliste(const Meet& meet, ArchivModus modus);
// The club of a list entry: 0 for "-- ohne Verein --", -1 when no club has it.
int archivVereinNr(const Meet& meet, const QString& eintrag);

// Judge modes: a DSV club needs a Kennzahl that is a number other than 0 and 9999;
// otherwise the error is shown and false returned.
bool pruefeArchivKennzahl(const Vereinssatz& verein, ArchivModus modus);
// The club key of the judge archive: the Kennzahl as a number, 0 when it is none.
int kennzahlSchluessel(const Vereinssatz& verein);
// The key the loading list looks for: a DSV club's Kennzahl, 0 for other clubs and
// for "-- ohne Verein --".
int ladeSchluessel(const Meet& meet, int vereinNr);

// The name list of a club, lines ending with a tab and the record number: swimmers
// not yet archived, judges of the meet not yet archived, or the judges of the archive.
// The swimmers and judges of the meet are kept as listed, by record number: the pass
// writes over these copies, never over what it finds there later.
struct ArchivListe {
    QStringList zeilen;
    std::map<int, Namensatz> namen;
    std::map<int, Kampfrichtersatz> kampfrichter;
};
ArchivListe archivNamenliste(const Meet& meet, ArchivModus modus, int vereinNr);
// The record number at the end of a line; -1 when it is no number.
int zeilenNummer(const QString& zeile);

// One pass of each mode for the club `vereinNr` and the chosen records, as the list
// showed them (by record number). A chosen record that now holds another person
// (another name) is neither archived nor written: it is named with the other refusals.
// `korrigieren` first refreshes the archive records of the club's archived swimmers.
// File errors (a missing archive among them) throw MeetIoError. The archive links are
// written back only over the records as the pass read them (`nachDemLesen` runs right
// after that read); one another station changed in the same field, or gave to another
// swimmer, keeps its state: the user is told once, naming them, and the result is false.
bool ArchiviereNamen(Meet& meet, int vereinNr, const std::map<int, Namensatz>& namen, bool korrigieren,
                     const std::function<void()>& nachDemLesen = {});
bool ArchiviereKampfrichter(Meet& meet, int vereinNr, const std::map<int, Kampfrichtersatz>& kampfrichter,
                            const std::function<void()>& nachDemLesen = {});
void LadeKampfrichter(Meet& meet, int vereinNr, const QList<int>& archivsaetze);

} // namespace wellar::meet
