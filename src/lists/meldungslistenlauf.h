// The entry list ("Meldungsliste") and the open-water start list: the options its
// dialog collects, the questions a run asks, and the one walk that decides for all
// four outputs (printout, text, HTML, CSV) which entries of an event are listed, in
// which groups, in which order and with which numbers, heat lines, count lines and
// separation line.
//
// The walk works on lists in memory: the groups of an event are built from its
// Meldlist. once, the names, clubs and start numbers once per run. No work file in
// TEMP is written.
#pragma once

#include "akgruppen.h"

#include "print/meldeergebnislauf.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace wellar {

struct MlAusgabeOptionen {
    // ---- what is made ----
    bool AusgabeAufDrucker = true;
    bool FreiwasserMeldeergebnis = false;   // open-water start list by start waves

    // ---- range ----
    int vonWk = 1;                          // first and last event number
    int bisWk = 1;
    std::vector<bool> WkWahl;               // per event number; missing = chosen
    bool gewaehlt(int wk) const { return wk < 0 || size_t(wk) >= WkWahl.size() || WkWahl[size_t(wk)]; }
    int abNr = 1;                           // first position of the first event (printout)
    int AbSeite = 1;
    int Kopien = 1;
    char prZS = 'A';

    // ---- grouping and order ----
    int GruppeNumerierung = 1;              // 0 "von langsam zu schnell", 1 "von schnell zu langsam"
    int GruppeJahrgaenge = 0;               // 0 all, 1 young→old, 2 old→young, 3 year groups, 4 as the protocol
    bool SortiertNachStartNummer = false;   // open-water meets only
    bool CheckHandicapTrennung = false;
    bool CheckAbfragen = false;             // printout with handicap separation only
    bool CheckAbmeldungenSeparat = false;

    // ---- lines ----
    bool DruckAltersklasse = false;
    bool CheckVorname = false;
    bool CheckStaffelteilnehmer = false;
    bool CheckSGSchluessel = false;
    bool CheckKurzeVereinsnamen = false;
    bool CheckNationalitaet = false;
    bool CheckVerband = false;
    bool CheckCupSchluessel = false;
    bool CheckHandicaps = false;
    int SpinHandicap = 0;
    bool CheckTrennung = false;
    int SpinTrennung = 1;
    QString EditTrennung = QStringLiteral("---------------  ab hier: Reserve  ---------------");

    // ---- blocks ----
    bool CheckPflichtzeiten = false;
    bool CheckRekorde = false;
    bool CheckWkFolge = false;
    bool CheckSondertexte = false;
    bool CheckUhrzeit = false;

    // ---- HTML ----
    bool CheckHTMLeinzelneWK = false;
    bool CheckVerlinken = false;
    bool CheckFTP = false;
    bool alsMeldeergebnis = false;          // single pages named "Me_" instead of "Ml_"
    QString hintergrundFarbe;               // as the settings store it ("$00BBGGRR")
    bool banner = false;
    QString bannerFarbe;
    // The event numbers as the range lists show them, index = event number - 1
    // (link targets of linked pages).
    QStringList wkTexte;
};

// The questions of a run; the dialog answers them, tests script them. The answers
// to the group questions live here for the whole run, so later copies reuse them.
class MeldungslistenFragen {
public:
    virtual ~MeldungslistenFragen() = default;
    // The year groups of event `wkNr` ("Einteilung der Altersklassen"): 1 OK with
    // `gruppen` (index 0..19 = group 1..20) filled, 2 cancelled.
    virtual int Jahrgangsgruppen(int wkNr, const QString& wkNrAlpha, std::array<AkAngaben, kAnzahlAkGruppen>& gruppen) = 0;
    // "Soll in Wettkampf … die Gruppe … ausgegeben werden ?" (default: ZeigeMeldung).
    virtual bool GruppeAusgeben(const QString& wkText, const QString& label);

    QStringList AbfragenErgebnisse;   // "ja" / "nein" in question order
};

// Year groups without the dialog: the groups stored for the event in Meldlist.AK.
class GespeicherteJahrgangsgruppen : public MeldungslistenFragen {
public:
    explicit GespeicherteJahrgangsgruppen(const Meet& meet) : meet_(meet) {}
    int Jahrgangsgruppen(int wkNr, const QString& wkNrAlpha, std::array<AkAngaben, kAnzahlAkGruppen>& gruppen) override;

private:
    const Meet& meet_;
};

// ---- the walk's items ----

enum class MlArt {
    Lauf,       // heat line "Lauf n" (zahl = heat)
    Anzahl,     // count line of a finished heat (zahl = entries)
    Trennung,   // separation line (text)
    Eintrag,    // entry line
};

struct MlPosten {
    MlArt art = MlArt::Eintrag;
    int zahl = 0;
    int position = 0;           // list position (1..n)
    int meldung = 0;            // entry record number
    bool zeigePosition = true;  // false when the entry time equals the line before
    bool achtung = false;       // a neighbour in the list has the same entry time
    QString text;
};

struct MlGruppe {
    int a = 0;                  // year offsets (year - 1900), 201 = 2101 / unreadable
    int b = 201;
    int h = -1;                 // handicap class, -1 any
    QString titel;
    bool jahrtitel = false;
    QString kopf;               // heading (mode 0: the class name or empty)
    std::vector<int> liste;     // entry numbers in list order after the sort
    std::vector<MlPosten> posten;
    int uebersprungen = 0;      // positions before the start position
};

struct MlWettkampf {
    int wk = 0;
    bool keineMeldungen = false;  // the event's list holds no entry
    bool abgebrochen = false;     // the year-group dialog was cancelled
    std::vector<MlGruppe> gruppen;
    std::vector<MlPosten> abmeldungen;  // withdrawn entries after the groups
};

// The heading of a group: "Jahrgang 2012", "Jahrgänge 2010 u.ä.", the title, … with
// the class name of h > 0 after two blanks. `klasse` gives a class name.
QString GroupHeadingText(int a, int b, bool jahrtitel, const QString& titel, int h,
                         const std::function<QString(const QString&)>& term,
                         const std::function<QString(int)>& klasse);

// The count line ">>>>>  3 Einträge  <<<<<".
QString Anzahlzeile(int k, const std::function<QString(const QString&)>& term);

// The start number of relay position 1 without the leg suffix ("123-1  " gives
// "123  "), as lines without the relay members show it.
QString StaffelStartnummerOhneBein(const QString& nr);

// What a run is for: the outputs differ in a few rules of the walk.
enum class MlAusgabe { Druck, Text, Html, Csv };

// The start list walk's options and (unused) questions, built before the base.
struct MlBasisDaten {
    struct KeineFragen : MeldeergebnisFragen {
        int AskPlannedHeatCount(const QString&, bool) override { return 0; }
        bool Startzeit(int, int, Startuhr&) override { return false; }
    };
    MeldeergebnisOptionen meo;
    KeineFragen keineFragen;
};

class Meldungslistenlauf : private MlBasisDaten, public MeldeergebnisLauf {
public:
    Meldungslistenlauf(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen, MlAusgabe ausgabe);

    const MlAusgabeOptionen& mlOpt() const { return ml_; }
    const VeranstaltungTitSatz& titel() const { return titel_; }
    bool freiwasser() const { return titel_.Freiwasser; }
    bool englisch() const { return englisch_; }
    bool ausgabeDerAltersklasse() const { return AusgabeDerAltersklasse_; }
    void setzeAusgabeDerAltersklasse(bool an) { AusgabeDerAltersklasse_ = an; }
    bool& alleWk() { return alleWk_; }
    bool& alleMasters() { return alleMasters_; }

    // Binds event wk and reads its list (Meldlist.).
    void ladeMeldungsliste(int wk);
    const std::vector<int>& meldliste() const { return meldliste_; }
    // The legs of an entry of the loaded event (Staffel. read at the first): none for a
    // team without members.
    std::vector<Staffelsatz> mlBeine(const Meldesatz& m) { return beine().von(m); }

    // The groups and items of the bound event; `startPos` the first listed position.
    MlWettkampf gruppiere(int startPos = 1);
    // The year-group dialog was cancelled in this run (stops the printout).
    bool abbruchAngefordert() const { return abbruch_; }

    // The start number followed by two blanks (or "&nbsp;&nbsp;"), "--- fehlt ---".
    QString startNr(int satz, int bein, bool html = false) const;
    // The year of birth as an offset (year - 1900); 201 ("????") for no number and for a year outside
    // 1900 to 2101, so that its entry is listed with the unknown years instead of in no group at all.
    static int jahrOffset(const QString& jahrgang);
    QString klassenName(int h);
    // The marks after the name: handicap class and cup keys, trimmed (at most 40).
    QString marken(const Namensatz& n);
    QString zeitAnzeige(const Meldesatz& m) const;   // "__:__,__" / "__:__:__,__" for none
    // "( weiblich, 2010 - 2012 )"
    QString geschlechtJahre() const;

private:
    void gruppenDesModus(std::vector<MlGruppe>& gruppen, MlWettkampf& w);
    bool FilterEntryGroup(MlGruppe& g);
    void sortiere(MlGruppe& g);
    void WalkEntryGroup(MlGruppe& g, int startPos);
    QString startNrSchluessel(int satz) const;

    MlAusgabeOptionen ml_;
    MeldungslistenFragen& mlFragen_;
    MlAusgabe ausgabe_;
    std::vector<int> meldliste_;
    std::array<bool, 202> jahre_{};
    std::map<std::tuple<int, int, int>, QString> startNummern_;
    int AbfragenZaehler_ = 0;
    bool abbruch_ = false;
};

} // namespace wellar
