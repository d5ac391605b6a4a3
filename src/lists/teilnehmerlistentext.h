// Participant lists and entry confirmations as text (tab-separated), CSV and
// spreadsheet files, one club after another into one file or a file per club.
//
// The lines are built in memory; the target is written beside and renamed over
// (no shared scratch file), a CSV value holding ';', '"' or a line break is quoted,
// and the spreadsheet gets its cells straight in Unicode.
#pragma once

#include "meldegeld.h"
#include "teilnehmerdaten.h"
#include "teilnehmerlistenoptionen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wellar {

// The payment reference asked for a club (TVerwendungszweck_Dlg); nullopt when cancelled.
using VerwendungszweckFrage = std::function<std::optional<QString>(const Vereinssatz& verein)>;

// Gender and age parts of "(m|2010|Jug. B)".
QString GeschlechtsZeichen(char geschlecht, bool englisch);
QString JahrgangsKlammer(const QString& jahrgang, char geschlecht, const QString& datum, bool mitGeschlecht,
                         bool mitAltersklasse, bool englisch);
// The ranking key text "     RLS  1   3    " of five flags (empty without one); the
// HTML form writes "&nbsp;" for every blank.
QString RanglistenText(const std::array<bool, 5>& flags, bool html = false);
// One CSV value: quoted when it holds ';', '"' or a line break.
QString CsvWert(const QString& wert);

class TeilnehmerlistenText {
public:
    TeilnehmerlistenText(const Teilnehmerdaten& daten, const TeilnehmerlistenOptionen& o,
                         const MeldegeldSumme* summe = nullptr);

    // Asked for the payment reference of an entry confirmation with bank details.
    VerwendungszweckFrage frageVerwendungszweck;

    // Appends one club's list; `mitKopf` writes the column headings (a single file
    // and the first club of a collective file). Throws MeetIoError.
    void SchreibeMeldebestaetigungText(int verein, bool mitKopf);
    // The payment reference of the club written last (empty without one).
    const QString& VZweck() const { return vzweck_; }

    // The lines as written (before the character conversion).
    QStringList zeilen() const;
    // Writes the file: text and CSV in the run's character set, XLSX as a
    // workbook. CSV lines are padded to the header's number of fields. False with
    // a German reason; the target then stays as it was.
    bool speichere(const QString& ziel, QString* fehler = nullptr) const;

private:
    bool csv() const { return o_.art == Dateiart::CSV || o_.art == Dateiart::XLSX; }
    QString sep() const;
    QString T(const QString& deutsch) const;
    void w(const QString& text) { zeile_ += text; }
    void ln() { zeilen_.push_back(zeile_); zeile_.clear(); }
    void ln(const QString& text) { zeile_ += text; ln(); }

    void briefkopf(int verein, const Vereinssatz& v);
    void spaltenkoepfe();
    bool BeginneNeuePerson(const NamenPuffersatz& akt, const NamenPuffersatz& vorher);
    void SchreibePersonenspalten(const NamenPuffersatz& p);
    void SchreibeHandicapklasse(const NamenPuffersatz& p, const WkTitelSatz& wk);
    void startnummer(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& w, const Meldesatz& m);
    void SchreibeStaffelmitglieder(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& w);
    void SchreibeVereinserklaerung();
    // The person columns (or their place-holding tabs), event number and title of an
    // entry line; nullptr (line ended) when the event or entry is unknown.
    const Meldesatz* beginneEintrag(const NamenPuffersatz& p, bool neu, const Teilnehmerdaten::Wettkampf*& wk);
    void eintragM(const NamenPuffersatz& p, bool neu);
    void eintragS(const NamenPuffersatz& p, bool neu);
    void eintragP(const NamenPuffersatz& p, bool neu, bool letzter);

    const Teilnehmerdaten& d_;
    const TeilnehmerlistenOptionen& o_;
    const MeldegeldSumme* summe_;
    bool englisch_;
    char version_;
    QStringList zeilen_;
    QString zeile_;
    QString rls_;
    QString vzweck_;
    double zeitSumme_ = 0, punkteSumme_ = 0;
    bool zeitGueltig_ = false, punkteGueltig_ = false;
};

} // namespace wellar
