// What the mail dialog keeps for later: named file name templates (eMail.frm),
// mail profiles (MailProfile.dat), mail texts and further-recipient lists as text
// files, all in the data folder.
#pragma once

#include "fields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace wellar {

inline const QString kMailFormatDatei = QStringLiteral("eMail.frm");
inline const QString kMailTexteOrdner = QStringLiteral("eMail-Texte");
inline const QString kMailAdressenOrdner = QStringLiteral("eMail-Adressen");
inline const QString kFormatnameVorgabe = QStringLiteral("Formatname");
constexpr int kMaxVorlagen = 128;
constexpr int kMaxTextzeile = 150;
constexpr int kMaxOffizielle = 50;
constexpr uint8_t kGeloeschtMarke = 31;

struct TeMailIniSatz {
    PStr<50> Bezeichnung;           //    0
    PStr<50> VMeldeergebnisPDF;     //   51
    PStr<50> VENMPDF;               //  102
    PStr<50> VTeilnehmerlisteHTML;  //  153
    PStr<50> VTeilnehmerlistePDF;   //  204
    PStr<50> VSpeziallistePDF;      //  255
    PStr<50> MeldungslisteHTML;     //  306
    PStr<50> MeldungslistePDF;      //  357
    PStr<50> MeldeergebnisHTML;     //  408
    PStr<50> MeldeergebnisPDF;      //  459
    PStr<50> ProtokollHTML;         //  510
    PStr<50> ProtokollPDF;          //  561
    PStr<50> ENMPDF;                //  612
    PStr<50> WkFolgeHTML;           //  663
    PStr<50> WkFolgePDF;            //  714
    PStr<50> MeldezahlHTML;         //  765
    PStr<50> MeldezahlPDF;          //  816
    PStr<50> PunkteStandHTML;       //  867
    PStr<50> PunkteStandPDF;        //  918
    PStr<50> MedaillenHTML;         //  969
    PStr<50> MedaillenPDF;          // 1020
    PStr<50> VUrkundenPDF;          // 1071
    PStr<50> Reserve2;              // 1122
    PStr<50> Reserve3;              // 1173
    PStr<50> Reserve4;              // 1224
    PStr<50> Reserve5;              // 1275
};
static_assert(sizeof(TeMailIniSatz) == 1326);
static_assert(offsetof(TeMailIniSatz, VUrkundenPDF) == 1071);

// Pattern i (order of the pattern table) of a template record.
PStr<50>& musterFeld(TeMailIniSatz& s, int i);
const PStr<50>& musterFeld(const TeMailIniSatz& s, int i);
bool vorlageGeloescht(const TeMailIniSatz& s);

// Names of the templates that are not deleted, sorted.
QStringList SetzeComboFormatvorlagen(const QString& pfad);
// The first record of exactly that name, with its 21 patterns.
std::optional<QStringList> ladeVorlage(const QString& pfad, const QString& name);
// Saves the patterns under the name (with the questions and notes of the dialog).
// True when written.
bool speichereVorlage(const QString& pfad, const QString& name, const QStringList& muster);
// Asks, then marks the record of that name deleted. True when deleted.
bool loescheVorlage(const QString& pfad, const QString& name);

struct MailProfilSatz {
    PStr<40> Bezeichnung;              //     0
    U8 Null;                           //    41
    Bytes<100> Reserve1;               //    42
    PStr<255> BCC;                     //   142
    Arr<PStr<150>, 100> Text;          //   398
    Arr<Bool8, 28> Schalter;           // 15498
    Bytes<9> Reserve2;                 // 15526
    Arr<PStr<255>, 30> Dateien;        // 15535
};
static_assert(sizeof(MailProfilSatz) == 23215);
static_assert(offsetof(MailProfilSatz, Text) == 398);
static_assert(offsetof(MailProfilSatz, Schalter) == 15498);
static_assert(offsetof(MailProfilSatz, Dateien) == 15535);

// The 28 boxes a profile keeps, in record order (object names).
const std::array<const char*, 28>& profilSchalter();

struct MailProfil {
    QString bcc;
    QStringList text;
    std::array<bool, 28> schalter{};
    // Further files: path and checked, in list order (saving); the restored list
    // holds the checked ones only (loading).
    QList<std::pair<QString, bool>> dateien;
};
MailProfilSatz profilSatz(const QString& name, const MailProfil& p);
MailProfil ausProfilSatz(const MailProfilSatz& s);
// Replaces record `index` (or appends when -1) of MailProfile.dat; the file is
// written beside and renamed over the old one.
// A new profile (`index` -1) appended, or the chosen one overwritten where a profile of
// its name stands now; false after telling the user that none does any more.
bool speichereMailProfil(const QString& pfad, int index, const MailProfilSatz& s);
std::optional<MailProfilSatz> leseMailProfil(const QString& pfad, int index);

// Every line longer than 150 characters cut to its first 150.
QStringList kuerzeTextzeilen(const QStringList& zeilen);
// A mail text file (ANSI): lines of at most 255 characters, then cut to 150.
QStringList leseMailText(const QString& pfad);
bool schreibeTextzeilen(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr);
// A further-recipient list: at most 50 entries, blank lines as " " after all
// addresses; `mehrAls50` set when the file held more.
QStringList leseAdressliste(const QString& pfad, bool* mehrAls50 = nullptr);
inline const QString kMehrAls50 =
    QStringLiteral("Die Datei hat mehr als 50 Datensätze !\n\nEs werden nur die ersten 50 Adressen benutzt.");

} // namespace wellar
