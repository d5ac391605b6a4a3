// What a club's entries export counts and remembers while it runs: the settings of
// the entries export and the entry file data (totals, club name, page count,
// addresses, remarks, declarations). The writers add to the totals; the entry file
// dialog, the RTF documents and the printouts read them afterwards.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace wellar {

struct Meldeexporteinstellungen {
    int DSVFormat = 0;         // 2..7 DSV formats, 0 LENEX
    char ZeichenSatz = 'A';    // 'A', '4', '8'
    int VereinNr = 0;          // club record of the export
    QString SteuerNeuname;     // final name of the export file once it is in place
    int vonWK = 1;             // first and last event of the range
    int bisWK = 1;
    int vonWK_ItemIndex = 0;
    int bisWK_ItemIndex = 0;
    int ComboMeldezeiten = 0;  // 0 "  aus Meldezeiten ", 1 "  aus Endzeiten "
    bool ExportDateiAngelegt = false;
    bool MeldebogenAngelegt = false;
};

// An address block of the entry file data; "???" marks a missing value.
struct Meldeadresse {
    QString Vereinsname, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
};

struct Meldedateidaten {
    int SummeAktive = 0;
    int SummeEinzelmeldungen = 0;
    int SummeStaffelmeldungen = 0;
    int SummeKaris = 0;
    double SummeMeldegeldEinzel = 0;
    double SummeMeldegeldStaffel = 0;
    double SummeMeldegeld = 0;
    QString prVereinsname;
    int maxSeiten = 0;
    Meldeadresse A;   // recipient of the entries
    Meldeadresse M;   // entering club
    QString LandesverbandM;
    QStringList MemoBemerkungen;       // at most 7 lines of 90 characters
    // Record 0 of Meld_Adr.Dat as the entry address and remarks were loaded (or, where the
    // meet has none, the host's data shown in its place): the copy the save writes over.
    QByteArray MeldeAdresseGelesen;
    bool MeldeAdresseAusDatei = false;  // loaded from Meld_Adr.Dat (else the host's data)
    std::array<bool, 5> CheckVersicherung{};
    QString Versicherung2;
    int Kopien = 1;

    // Start of an export: the four counters and both fee sums to 0, the club name set.
    void zuruecksetzen(const QString& vereinsname);
};

// Planned pages of the entry list: persons + entries + relay entries + officials + 4,
// 50 lines a page, rounded up.
int BerechneSeitenzahl(const Meldedateidaten& d);

} // namespace wellar
