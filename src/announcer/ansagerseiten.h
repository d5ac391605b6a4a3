// The announcer's pages: every list of the announcer screen is drawn with the print
// kit onto one page image, saved page by page as a picture (ZUV_0001.bmp, …) and
// paged through by the screen. This file holds what all lists share: the options of
// one list, the page store (page image and files, or a recording for tests), the
// state a list builder draws with, and the one runner that draws a list.
#pragma once

#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "meet.h"
#include "records.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace wellar {

// The options of one announcer list: the screen's fields (set from the set-up
// dialog before the list is drawn) and, under their control names, the set-up
// values the builders read. The start list writes the clock fields, MEStart and
// AnzahlLaeufeUhrzeit back.
struct AnnouncerOptions {
    // ---- list ----
    char Liste = 'M';                      // M, S, E, Z, W, P, U (R, D, T elsewhere)
    bool FreiwasserMeldeergebnis = false;  // open-water start list drawn by the entry list
    bool InfoDesk = false;                 // LabelInfoDesk visible

    // ---- fields of the screen ----
    int PresseVonWkNr = 1;
    int PresseBisWkNr = 1;
    bool NumerierungMeldungslisteNormal = true;
    bool PresseNurJahrgang = true;
    bool VornameNachVorne = false;
    bool CupSchluessel = false;
    bool Handicaps = false;
    int NotHandicap = 0;
    bool Pflichtzeiten = false;
    bool SGSchluessel = false;
    bool CheckAktive = false;
    bool CheckMeldungen = false;
    bool NachOrtSortiert = false;
    bool NachVerbandSortiert = false;
    // start list clock
    bool UhrzeitAusgabe = false;
    bool UhrzeitWieZuletzt = false;
    double UhrzeitStd = 0, UhrzeitMin = 0, UhrzeitSek = 0;
    int InterLauf = 30;
    int InterWK = 60;
    ME_Start_Satz MEStart;
    int AnzahlLaeufeUhrzeit = 0;
    double LaufDauer = 0;
    // the other lists of the screen (rankings, points standing, results, participants)
    int Dialog_Breite = 0, Dialog_Hoehe = 0;
    int neueWkNr = 1;
    char TeilnehmerlistenVersion = 'N';
    QString RanglistTitel;
    int PresseVereinNr = 0;
    int Beste = 0, Minimum = 0;
    std::array<int, 5> Schluessel{};     // Schluessel1..5: 0 ignore, 1 only set, 2 only not set
    int PresseVonPos = 1, PresseBisPos = 999;
    char PresseSummenSex = 'A';
    bool WkEinzeln = false, Erststart = false, Eintraege = false, CheckBeste = false;
    bool Einzelstarts = false, Staffelstarts = false, PresseVorlauf = false, PresseAlsPunkte = false;
    bool PresseLAPZeiten = false, Abmeldung = false, AlleNamen = false, nachNamenSortiert = false;
    bool mitMeldezeit = false, mitUhrzeit = false, mitStartnummer = false, Zeitaddition = false;
    bool Punkteaddition = false, Staffelalter = false, ENMstreichen = false;

    // ---- set-up: results (P) and points standing (U) ----
    bool CheckRekordePr = false;
    bool CheckPlatzierungen = true;
    bool CheckKurzeVereinsnamenPro = false;
    int Pkt_1_bis_WK = 1;                  // last event counted; -1: the events marked in BasisWKs
    std::array<bool, 200> BasisWKs{};      // event n at index n - 1
    int weitesteWKNr = 1;                  // event record current while the standing is drawn
    QString EditUeberschriftPkt = QStringLiteral("Ergebnis nach Wettkampf");
    bool PunktestandOptionen = true;       // the points-standing panel is shown
    int SpinProzent = 100;                 // font size of the standing pages, 80 to 130
    bool CheckPktDifferenz = true;

    // ---- set-up: entry list ----
    bool CheckRekordeME = false;
    bool CheckUhrzeitME = false;
    bool CheckHandicapTrennungME = false;
    int GruppeJahrgaenge = 0;              // 0 all, 1 young→old, 2 old→young, 3 stored groups, 4 as the protocol
    bool CheckAbmeldungenSeparat = false;
    int SpinHandicapME = 0;
    int GruppeNummerierung = 0;            // 0 slow→fast, 1 fast→slow
    bool CheckLaufeinteilung = false;
    bool RadioMaxMeldungen = true;         // else RadioMeldezeit
    int SpinPersonenProLauf = 50;
    std::array<QString, 20> Zeit;          // Zeit01..Zeit20; empty = " 0:00:00,00"
    bool SortiertNachStartNummer = false;  // visible and checked
    bool CheckTrennung = false;
    int SpinTrennung = 1;
    QString EditTrennung = QStringLiteral("---------------  ab hier: Reserve  ---------------");
    bool CheckKurzeVereinsnamenME = false;
    bool CheckStaffelteilnehmerMe = false;
    bool CheckAltersklasseMe = false;
    bool CheckHandicapsME = false;

    // ---- set-up: start list, ENM list, entry counts ----
    bool CheckRekordeST = false;
    bool CheckStaffelteilnehmer = false;
    bool CheckAbmeldungenST = false;
    bool Seitenumbruch = true;             // hidden counts as checked
    bool LaufAnzahl = false;
    bool CheckMeldezeiten = true;
    bool CheckKurzeVereinsnamen = false;
    bool CheckKurzeVereinsnamenZahl = false;
    bool CheckLSVKuerzel = false;
    bool CheckVorlaufBeachten = false;
    bool CheckAbmeldungen = false;
    int ComboSGSchluessel = 0;             // 0 none, 1 SG key, 2 nation, 3 association

    // ---- set-up: ranking (R), medal table (D) and participant (T) pages ----
    // Events taken into account, by number 1..200 (index 0 unused).
    std::array<bool, 201> WkWahl{};
    // Scoring category j (1..99) of event n counts; all true at creation.
    std::array<std::array<bool, 100>, 201> WertungBeruecksichtigen = alleWertungen();
    // The group templates of the ranking: Wertung.Dat records, -1 = none (entries 1..20 at 0..19).
    std::array<int, 20> WertungArray = keineGruppen();
    bool CheckUmgekehrteReihenfolge = false;
    bool CheckNachEintraegenSteigend = false;
    bool CheckNachEintraegenSinkend = false;
    bool CheckHandicapsRL = false;
    int SpinHandicapsRL = 1;               // 1..16
    bool CheckAlleEintraege = false;
    bool CheckNurStatusA = false;
    // Medal table: 0 by clubs, 1 by swimmers; the screen's lists as the set-up handed
    // them over (line i of WKListe is event i + 1; each list with its selection).
    int GruppeVersionItemIndex = 0;
    std::vector<bool> WKListe;
    QStringList Wertungsliste;             // German labels
    std::vector<bool> WertungslisteAuswahl;
    QStringList WertungslisteSprache;      // German label, chr(15), label in the output language
    QStringList Jahrgaenge;                // " " + year
    std::vector<bool> JahrgaengeAuswahl;
    bool CheckBisPlatz = false;
    int SpinBisPlatz = 50;
    bool CheckKeineHandicaps = false;
    bool CheckNurHandicaps = false;
    // Participant pages.
    bool RadioME = false;                  // version M: positions in the entry list
    bool RadioMelde = false;               // version M: event titles
    bool CheckRangSchluesselTL = false;
    bool CheckGeschlechtTL = false;
    bool CheckAltersklasseTL = false;
    bool CheckHandicapsTL = false;
    int SpinHandicapTL = 0;                // 0..16
    bool CheckTLStaffelteilnehmer = false;

    static std::array<std::array<bool, 100>, 201> alleWertungen() {
        std::array<std::array<bool, 100>, 201> a;
        for (auto& w : a) w.fill(true);
        return a;
    }
    static std::array<int, 20> keineGruppen() {
        std::array<int, 20> a;
        a.fill(-1);
        return a;
    }

    // ---- set-up: ranking, points standing, medal table ----
    bool InfoDeskMitDrucker = true;        // the screen may print
    int ComboAddition = 0;                 // 0 points, 1 times
    int ComboGeschlecht = 0;               // 0 men's, 1 women's, 2 mixed, 3 all events
    int ComboStaffel = 0;                  // 0 individual, 1 relays, 2 both
    bool CheckVorlauf = false;
    bool CheckMinimum = true;
    // points standing
    int ComboBeruecksichtigung = 13;
    bool CheckGruppen = false;
    bool CheckBoxWkEinzeln = false;
    int RadioFernsteuerung = 0;            // 0 none, 1 controls, 2 is controlled
    bool CheckSGSchluessel2 = false;       // medal table: SG keys
};

// Where the pages of a list go. The builders draw through the kit; the store makes
// its page the kit's surface, clears it and keeps each finished page.
class AnnouncerPageStore {
public:
    virtual ~AnnouncerPageStore() = default;

    // Makes the page the kit's surface in announcer mode with the page scales.
    virtual void seiteEinrichten(Druckkit& kit) = 0;
    // White page, black pen, clear brush; the page stays the kit's surface.
    virtual void ClearAnnouncerPage() = 0;
    // Keeps the page as the next page of the list and clears it.
    virtual void SaveAnnouncerPage() = 0;
    // Forgets (deletes) every page of the list.
    virtual void LoescheAlteSeiten() = 0;
    virtual int seitenzahl() const = 0;

    // The page surface, its scales and the neutral drawing state again.
    void SchriftWiederherstellen(Druckkit& kit);

    // The screen's repaint while a list is drawn (pages appear as they are made).
    std::function<void()> neuZeichnen;
};

// The page image and its files: a white picture of 586 × 785 × V/640 pixels at 96
// dpi (V the view width), saved as the first free ZUV_nnnn.bmp of the program folder.
class AnnouncerBildSeiten : public AnnouncerPageStore {
public:
    AnnouncerBildSeiten(const QString& programmOrdner, int ansichtBreite = 640);
    ~AnnouncerBildSeiten() override;

    void seiteEinrichten(Druckkit& kit) override;
    void ClearAnnouncerPage() override;
    void SaveAnnouncerPage() override;
    void LoescheAlteSeiten() override;
    int seitenzahl() const override { return int(dateien_.size()); }

    // DateiListBox1: the page files of the list in drawing order.
    const QStringList& dateien() const { return dateien_; }
    const QImage& bild() const { return bild_; }
    double skalaX() const;
    double skalaY() const;

private:
    QString ordner_;
    int breite_;
    QImage bild_;
    std::unique_ptr<BildFlaeche> flaeche_;
    QStringList dateien_;
};

// A recording of the pages: each saved page is a page of the recording, positions
// in page units (x as on paper), so tests read announcer pages like printouts.
class AnnouncerAufzeichnung : public AnnouncerPageStore {
public:
    AnnouncerAufzeichnung();
    ~AnnouncerAufzeichnung() override;

    void seiteEinrichten(Druckkit& kit) override;
    void ClearAnnouncerPage() override;
    void SaveAnnouncerPage() override;
    void LoescheAlteSeiten() override;
    int seitenzahl() const override { return gespeichert_; }

    // Pages from 1; page n is the n-th saved page.
    const Aufzeichnungsflaeche& aufzeichnung() const { return *aufzeichnung_; }

private:
    class Verschiebung;
    std::unique_ptr<Aufzeichnungsflaeche> aufzeichnung_;
    std::unique_ptr<Verschiebung> flaeche_;
    int gespeichert_ = 0;
};

// Modal questions of the builders; the screen answers them, tests script them.
class AnnouncerFragen {
public:
    virtual ~AnnouncerFragen() = default;
    // "Wettkampf ohne Lauf": the number of heats to time, -1 on cancel.
    virtual int AskHeatCountWithoutHeats(const QString& wkNrAlpha) = 0;
};

// What a builder draws with.
struct Ansager {
    Meet& meet;
    Druckkit& kit;
    AnnouncerPageStore& seiten;
    AnnouncerOptions& opt;
    AnnouncerFragen* fragen = nullptr;
    int16_t AnnouncerBreakMark = 3000;

    int16_t& y() { return kit.CurrentLineY; }
    QString term(const QString& deutsch) const { return kit.term(deutsch); }
    // The common start of a list: page surface and scales, font, meet title record,
    // cleared page, y 30, break mark 3000.
    void beginne();
    void SaveAnnouncerPage() { seiten.SaveAnnouncerPage(); }
    void SchriftWiederherstellen() { seiten.SchriftWiederherstellen(kit); }
    // A text drawn right-aligned, then left alignment again.
    void rechts(int x, int yy, const QString& text);
    void mitte(int x, int yy, const QString& text);
    // A text on an opaque white field (the brush solid white while it is drawn).
    void rechtsAufWeiss(int x, int yy, const QString& text);
};

using AnnouncerBuilder = std::function<void(Ansager&)>;
// The builders by list letter; the lists of later work (P, U, R, D, T) register here.
std::map<char, AnnouncerBuilder>& announcerBuilders();

// Draws the list of opt.Liste: announcer mode on, the builder, mode off (also after
// an error), and the page under construction saved as the last page, also when it
// holds only headings. A letter without builder says that it is not available and
// draws nothing. Returns the number of pages of the list.
int ListeSchreiben(Meet& meet, Druckkit& kit, AnnouncerPageStore& seiten, AnnouncerOptions& opt,
                   AnnouncerFragen* fragen = nullptr);

} // namespace wellar
