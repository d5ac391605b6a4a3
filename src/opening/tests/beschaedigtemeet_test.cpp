// A damaged meet folder run through every output: each ends with the damaged file's
// error (or, the opening's check, names the damage), none reports success, none
// changes the meet. One row per damage; a damage lists the outputs that read the
// damaged file.
#include "beschaedigtedaten.h"
#include "kalibrierung.h"
#include "meldepruefungen.h"

#include "announcer/ansagerseiten.h"
#include "awards/urkundendruck.h"
#include "awards/urkundenexport.h"
#include "awards/urkundenzaehlung.h"
#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/nachmeldungen.h"
#include "entries/pflichtzeit.h"
#include "export/dsvschreiber.h"
#include "export/ergebnisexport.h"
#include "export/vereinsmeldelisteklassisch.h"
#include "export/lenexschreiber.h"
#include "export/meldeprogrammpaket.h"
#include "export/wkdefinitionsliste.h"
#include "heats/laufwerkzeuge.h"
#include "heats/protokollsortierung.h"
#include "heats/setzen.h"
#include "heats/startliste.h"
#include "judges/kampfgerichtausgabe.h"
#include "meet/startlimits.h"
#include "times/laufoffset.h"
#include "lists/abmeldungsliste.h"
#include "lists/abweisungsliste.h"
#include "lists/enmliste.h"
#include "lists/meldegeld.h"
#include "lists/wettkampfeinstellungen.h"
#include "lists/wettkampffolgezeile.h"
#include "lists/teilnehmerdaten.h"
#include "lists/meldegeldquittung.h"
#include "lists/zahldermeldungen.h"
#include "people/meldegeldwerte.h"
#include "points/disquauswk.h"
#include "points/handicapuebersicht.h"
#include "points/lenexenm.h"
#include "print/druckauftrag.h"
#include "print/wettkampffolge.h"
#include "print/dolphinexport.h"
#include "print/druckflaeche.h"
#include "print/meldeergebnis.h"
#include "print/meldeergebnishtml.h"
#include "print/omegaexport.h"
#include "print/startkarten.h"
#include "print/startreihenfolge.h"
#include "print/startuhr.h"
#include "print/tausdruckstartkarten.h"
#include "print/zielrichterzettel.h"
#include "protocol/protokolldruck.h"
#include "protocol/protokollexport.h"
#include "protocol/protokollinhalt.h"
#include "protocol/protokolljob.h"
#include "rankings/ranglistenberechnung.h"
#include "rankings/medaillenspiegel.h"
#include "rankings/ranglistendateien.h"
#include "rankings/ranglistenschreiber.h"
#include "teams/dmsbogendruck.h"
#include "teams/mannschaftsaufstellung.h"
#include "timing/readers/zeiteingabe.h"
#include "timing/startlists/protimestartliste.h"

#include "exportdatei.h"
#include "meetverweise.h"
#include "personen.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>

using namespace wellar;
using namespace wellar::test;

namespace {

// ------------------------------------------------------------------ the meet

// Two clubs; event 1: 100 m in two heats of four lanes with a sorted protocol and a
// disqualification remark; event 2: a 4x50 m relay of two teams with its legs, heats
// and protocol; a swim-off of event 1; one scoring template for both events.
struct Schadensmeet {
    MeetBuilder b;
    int nord = 0, sued = 0, vorlage = 0;
    int wkEinzel = 0, wkStaffel = 0;
    std::vector<int> personen, einzel, staffeln;

    Schadensmeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.setClubDetails(nord, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Nord"));
        b.setClubDetails(sued, QStringLiteral("DSV - Baden [01]"), QStringLiteral("Schwimmclub Süd"));
        vorlage = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
            k.PunkteDruck = true;
        });
        wkEinzel = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .bahnen = 4});
        wkStaffel = b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 4,
                                .staffelteilnehmer = 4});
        for (int wk : {wkEinzel, wkStaffel}) b.setCategory(wk, 1, vorlage);
        const char* namen[] = {"Adler", "Berg", "Christ", "Dorn", "Eule", "Fink", "Grau", "Hahn"};
        for (int i = 0; i < 8; ++i)
            personen.push_back(b.addSwimmer(i % 2 ? sued : nord, QString::fromLatin1(namen[i]), QStringLiteral("Eva"),
                                            QString::number(2008 + i % 3), 'W'));
        // Event 1: six swimmers in two heats, all placed.
        for (int i = 0; i < 6; ++i) {
            const int e = b.addEntry(wkEinzel, personen[size_t(i)], QStringLiteral(" 1:0%1,00").arg(i));
            einzel.push_back(e);
            b.setLane(wkEinzel, 1 + i / 3, 1 + i % 3, e);
            b.setPlacing(wkEinzel, e, 1, 'A', QStringLiteral(" 1:0%1,50").arg(i), i + 1, 0);
        }
        b.setLane(wkEinzel, 2, 4, 0);  // heats are whole: the last lane empty
        protokoll(wkEinzel, einzel);
        // A disqualification with its remark.
        const auto texte = b.meet().eventFile<Meldetextsatz>(wkdateien::Meldtext, wkEinzel);
        Meldetextsatz t{};
        t.Zeile[0].set(QStringLiteral("Wende nicht regelgerecht"));
        if (!texte.exists() || texte.count() == 0) texte.replaceAll({Meldetextsatz{}});
        const qint64 textNr = texte.append(t);
        b.changeEntry(wkEinzel, einzel.back(), [&](Meldesatz& m) {
            m.Status = 'D';
            m.TextAngaben = uint16_t(textNr);
            m.Wertung[0].Platz = 0;
        });
        // Event 2: a team of each club with four named legs.
        for (int s = 0; s < 2; ++s) {
            const int e = b.addEntry(wkStaffel, personen[size_t(s)], QStringLiteral(" 2:0%1,00").arg(s));
            staffeln.push_back(e);
            for (int leg = 1; leg <= 4; ++leg) b.relayMember(wkStaffel, e, leg, personen[size_t(s + 2 * (leg - 1))]);
            b.setLane(wkStaffel, 1, 1 + s, e);
            b.setPlacing(wkStaffel, e, 1, 'A', QStringLiteral(" 2:0%1,50").arg(s), s + 1, 0);
        }
        b.setLane(wkStaffel, 1, 4, 0);
        protokoll(wkStaffel, staffeln);
        // A swim-off of event 1.
        std::vector<Meldesatz> n(2, b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wkEinzel).read(0));
        n[1].Name = uint16_t(personen[6]);
        n[1].Status = 'A';
        n[1].Endzeit.set(QStringLiteral(" 1:00,50"));
        n[1].Nachschwimmer = true;
        b.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wkEinzel).replaceAll(n);
        b.reopen();
    }
    Meet& meet() { return b.meet(); }
    void protokoll(int wk, const std::vector<int>& eintraege) {
        std::vector<IndexSatz> s(1);
        for (int e : eintraege) s.push_back(IndexSatz(uint16_t(e)));
        meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).replaceAll(s);
        meet().prSperreDatei().write(wk, U8(0));
    }
    QString datei(const QString& name) const { return b.meetFolder() + name; }

    // The meet's own files, byte for byte (the Export and Temp folders aside).
    std::map<QString, QByteArray> stand() const {
        std::map<QString, QByteArray> s;
        const QDir d(b.meetFolder());
        for (const QString& f : d.entryList(QDir::Files)) {
            // The announcer's page positions, written by each announcer list.
            if (f == QLatin1String("ME-Pixel.Dat") || f == QLatin1String("PR-Pixel.Dat")) continue;
            QFile q(d.filePath(f));
            if (q.open(QIODevice::ReadOnly))
                s[f] = QCryptographicHash::hash(q.readAll(), QCryptographicHash::Sha1);
        }
        return s;
    }
};

// ------------------------------------------------------------------ the damages

void kuerze(const QString& pfad, qint64 bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() - bytes));
}

template <typename R>
void kuerzeUmEinenSatz(const RecordFile<R>& f) {
    kuerze(f.diskPath(), qint64(sizeof(R)));
}

void entferne(const QString& pfad) { ASSERT_TRUE(QFile::remove(pfad)); }

void kuerzeAuf(const RawRecordFile& f, qint64 saetze) {
    QFile d(f.diskPath());
    ASSERT_TRUE(d.resize(saetze * f.recordSize()));
}

void mitFF(const RawRecordFile& f, qint64 satz) {
    QFile d(f.diskPath());
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    ASSERT_TRUE(d.seek(satz * f.recordSize()));
    ASSERT_EQ(d.write(QByteArray(f.recordSize(), '\xFF')), f.recordSize());
}

// A record of zero bytes, as a lost write or a file system repair leaves it.
void mitNullen(const RawRecordFile& f, qint64 satz) {
    QFile d(f.diskPath());
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    ASSERT_TRUE(d.seek(satz * f.recordSize()));
    ASSERT_EQ(d.write(QByteArray(f.recordSize(), '\0')), f.recordSize());
}

// ------------------------------------------------------------------ the outputs

struct Ohnefragen : MeldeergebnisFragen {
    int AskPlannedHeatCount(const QString&, bool) override { return 0; }
    bool Startzeit(int, int, Startuhr&) override { return false; }
};

struct Protokollfragen : ProtokollFragen {
    bool startzeit(int, QString& hhmm) override {
        hhmm = QStringLiteral("0930");
        return true;
    }
    bool abschnittsende(AbschnittEndeSatz&, int, bool) override { return true; }
    bool nachschwimmerBereich(int, std::vector<int>& wks) override {
        wks = {1};
        return true;
    }
};

struct Lenexfragen : LenexFrager {
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

struct Keinerangfragen : RanglistenRueckfragen {
    std::optional<std::vector<bool>> waehleWertungen(const Ueberschneidung&) override { return std::vector<bool>{}; }
    bool abgebrochen() override { return false; }
};

// What an output did: whether it reported a written file (or a printout).
using Ausgabe = std::function<bool(Schadensmeet&, const QString& ziel)>;

// The pages the outputs of one run printed, page by page.
QStringList& gedruckteSeiten() {
    static QStringList s;
    return s;
}

struct Druckziel {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
    explicit Druckziel(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    ~Druckziel() {
        for (int p = 1; p <= flaeche.seiten(); ++p) gedruckteSeiten() << flaeche.seitenText(p);
    }
};

bool protokollExport(Schadensmeet& s, const QString& ziel, bool html) {
    ProtokollOptionen o;
    o.AusgabeAufDrucker = false;
    o.CheckNachschwimmer = true;
    ProtokollExportEinstellungen e;
    if (html) e.ExportMode = 'H';
    Protokollexport x(s.meet(), o, e);
    const auto r = html ? x.ExportiereProtokollHTML(ziel + QStringLiteral("/p.htm"), 1, 2, 32767)
                        : x.ExportiereProtokollText(ziel + QStringLiteral("/p.txt"), 1, 2, 32767);
    return r == Protokollexport::Ergebnis::Geschrieben;
}

bool ansager(Schadensmeet& s, char liste) {
    Druckkit kit(s.meet());
    AnnouncerAufzeichnung seiten;
    AnnouncerOptions o;
    o.Liste = liste;
    o.PresseVonWkNr = 1;
    o.PresseBisWkNr = 2;
    return ListeSchreiben(s.meet(), kit, seiten, o) > 0;
}

// The announcer's results list shows one event: both, one after the other.
bool ansagerProtokoll(Schadensmeet& s) {
    int seiten = 0;
    for (int wk : {s.wkEinzel, s.wkStaffel}) {
        Druckkit kit(s.meet());
        AnnouncerAufzeichnung aufzeichnung;
        AnnouncerOptions o;
        o.Liste = 'P';
        o.PresseVonWkNr = wk;
        o.PresseBisWkNr = wk;
        seiten += ListeSchreiben(s.meet(), kit, aufzeichnung, o);
    }
    return seiten > 0;
}

bool ergebnisse(Schadensmeet& s, bool lenex, char dateiArt = 'W') {
    ErgebnisExportOptionen o;
    o.DateiArt = dateiArt;
    o.vereine = {s.nord, s.sued};
    o.formatItem = 5;  // DSV 7
    o.lenex = lenex;
    o.lenexItem = 2;   // LENEX 3, .LEF
    o.wettkaempfe = {1, 2};
    Lenexfragen frager;
    Exportlauf lauf;
    return ExportiereErgebnisse(s.meet(), o, s.b.meetFolder() + QStringLiteral("Export/"), frager, lauf);
}

// Certificate data of both events (places 1 to 3 of both clubs); printed from that
// data when `drucken`, as the certificate dialog's direct print does.
bool urkunden(Schadensmeet& s, const QString& ziel, bool drucken) {
    UrkundenExportOptionen o;
    o.wettkaempfe = {s.wkEinzel, s.wkStaffel};
    o.alleMoeglichenWertungen = true;
    o.vereine = {s.nord, s.sued};
    o.direktausdruck = drucken;
    const QString datei = ziel + QStringLiteral("/u.txt");
    if (!ExportUrkundenWk(s.meet(), datei, o)) return false;
    if (!drucken) return true;
    QString fehler;
    std::optional<Mischdaten> daten = leseMischdaten(datei, true, &fehler);
    if (!daten) return false;
    Druckziel d(s.meet());
    UrkundenDruck u;
    u.daten = &*daten;
    u.markiert.assign(size_t(daten->anzahl()), true);
    u.vorlage = musterVorlage();
    return druckeUrkunden(d.auftraege, u) > 0;
}

bool zahlDerMeldungen(Schadensmeet& s, const QString& ziel, bool html) {
    MeldezahlAusgabe a;
    a.daten.von = 1;
    a.daten.bis = 2;
    a.CheckMeldegeld = true;
    a.allgemein = true;
    return html ? ExportZahlDerMeldungenHTML(s.meet(), a, ziel + QStringLiteral("/z.htm"))
                : ExportZahlDerMeldungenTXT(s.meet(), a, ziel + QStringLiteral("/z.txt"));
}

// Outputs that read the entries, their places and their fees but not every file of
// the meet: damages name them where they read the damaged file.
const std::map<QString, Ausgabe>& weitereAusgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("Urkunden"), [](Schadensmeet& s, const QString& ziel) { return urkunden(s, ziel, false); }},
        {QStringLiteral("Urkunden Druck"), [](Schadensmeet& s, const QString& ziel) { return urkunden(s, ziel, true); }},
        {QStringLiteral("Urkundenzahl"),
         [](Schadensmeet& s, const QString&) {
             UrkundenZaehlung z;
             z.wettkaempfe = {s.wkEinzel, s.wkStaffel};
             z.wertungen = {urkundenWertungslabel(s.meet().wertungDatei().read(s.vorlage))};
             const auto plaetze = BerechneUrkunden(s.meet(), z);
             return plaetze[0] > 0;
         }},
        {QStringLiteral("Medaillenspiegel"),
         [](Schadensmeet& s, const QString&) {
             MedaillenOptionen o;
             o.wkWahl = {false, true, true};
             o.wertungen = {Wertungsbezeichnung(s.meet().wertungDatei().read(s.vorlage), false, false)};
             const Medaillenspiegel m = BerechneMedaillenspiegel(s.meet(), o, true);
             return !m.abgebrochen && !m.zeilen.empty();
         }},
        {QStringLiteral("Zahl der Meldungen"),
         [](Schadensmeet& s, const QString&) {
             MeldezahlOptionen o;
             o.von = 1;
             o.bis = 2;
             return !MeldezahlenSammeln(s.meet(), o).empty();
         }},
        // The counts with their fees as text and as an HTML page with the meet's details.
        {QStringLiteral("Zahl der Meldungen Text"),
         [](Schadensmeet& s, const QString& ziel) { return zahlDerMeldungen(s, ziel, false); }},
        {QStringLiteral("Zahl der Meldungen HTML"),
         [](Schadensmeet& s, const QString& ziel) { return zahlDerMeldungen(s, ziel, true); }},
        // The fees of the fee list, the entry confirmation letters and the receipts.
        {QStringLiteral("Meldegeld"),
         [](Schadensmeet& s, const QString&) {
             const MeldegeldSumme m = SammleMeldegeldAngaben(s.meet(), 1, 2, false, false);
             return m.einzel(s.nord) + m.staffel(s.nord) > 0;
         }},
        {QStringLiteral("Meldegeld-Quittung"),
         [](Schadensmeet& s, const QString&) {
             Druckziel d(s.meet());
             QuittungsAngaben a;
             a.datum = QStringLiteral("01.03.2025");
             return Quittungsdruck(d.auftraege, s.meet(), QStringLiteral("Quittung"), s.nord, MeldegeldSumme{}, a);
         }},
        {QStringLiteral("Meldegeld-Eingabe"),
         [](Schadensmeet& s, const QString&) { return !LiesMeldegeldListe(s.meet()).zeilen.isEmpty(); }},
    };
    return a;
}

// The outputs that count the heats of a start list themselves.
struct Kartenzaehler : Kartenfueller {
    int karten = 0;
    void DruckeEigeneKarte(Druckkit&, const Kartenlauf&, const Startkarte&) override { ++karten; }
    void DruckeDSVKarte(Druckkit&, const Kartenlauf&, const Startkarte&) override { ++karten; }
    void DruckeDSV2014Karte(Druckkit&, const Kartenlauf&, const Startkarte&) override { ++karten; }
    void DruckeDSVLeerkarten(Druckauftraege&, const Kartenlauf&) override {}
};

bool startkarten(Schadensmeet& s, const QString& ziel) {
    legeKalibrierDateienAn(ziel);
    KalibrierEintrag k;
    speichereKalibrierung(kalibrierDatei(ziel, Kalibrierart::Startkarten), Kalibrierart::Startkarten,
                          QStringLiteral("Buero"), {0, 0}, k);
    Druckziel d(s.meet());
    Kartenzaehler z;
    StartkartenOptionen o;
    o.vonWk = 1;
    o.bisWk = 2;
    return DruckeStartkarten(d.auftraege, o, z, StartkartenFragen{}, ziel, QStringLiteral("Buero")).karten > 0;
}

bool omega(Schadensmeet& s, const QString& ziel, bool anzeigetafel) {
    MeldeergebnisOptionen o;
    o.RadioAnzeigetafel = anzeigetafel;
    o.omegaOrdner1 = ziel + QStringLiteral("/omega");
    o.vonWk = 1;
    o.bisWk = 2;
    return ExportMeldeergebnisOMEGA(s.meet(), o);
}

bool handicapLaeufe(Schadensmeet& s) {
    HandicapUebersicht h(s.meet(), 'L');
    const QStringList laeufe = h.laufEintraege(s.wkEinzel);
    return !h.listeLaeufe(s.wkEinzel, 1, std::max(1, int(laeufe.size()))).isEmpty();
}

bool laufwerkzeug(Schadensmeet& s) {
    const WkTitelSatz w = s.meet().wkTitelDatei().read(s.wkEinzel);
    return Startliste::lesen(s.meet(), s.wkEinzel, plaetzeProLauf(w)).anzahlLaeufe() > 0;
}

bool startreihenfolge(Schadensmeet& s) {
    Druckziel d(s.meet());
    StartreihenfolgeOptionen o;
    o.karten.vonWk = 1;
    o.karten.bisWk = 2;
    return DruckeStartreihenfolge(d.auftraege, o) > 0;
}

bool zielrichterzettel(Schadensmeet& s) {
    ZielrichterOptionen o;
    o.bisWk = 2;
    return !BereiteZielrichterZettel(s.meet(), o, {}).alle.empty();
}

// Start list readers that count heats: cards, the Omega and ARES files, the handicap
// overview's heat range, the heat tools' reading, the lane lists, the finish-judge
// slips, the Dolphin events and the participant lists' heat times. Only rows that
// name them run them.
const std::map<QString, Ausgabe>& laufzahlAusgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("Startkarten"), [](Schadensmeet& s, const QString& ziel) { return startkarten(s, ziel); }},
        {QStringLiteral("Omega Anzeigetafel"), [](Schadensmeet& s, const QString& ziel) { return omega(s, ziel, true); }},
        {QStringLiteral("ARES Listen"), [](Schadensmeet& s, const QString& ziel) { return omega(s, ziel, false); }},
        {QStringLiteral("Handicap-Übersicht Läufe"), [](Schadensmeet& s, const QString&) { return handicapLaeufe(s); }},
        {QStringLiteral("Laufwerkzeuge Startliste"), [](Schadensmeet& s, const QString&) { return laufwerkzeug(s); }},
        {QStringLiteral("Startreihenfolge"), [](Schadensmeet& s, const QString&) { return startreihenfolge(s); }},
        {QStringLiteral("Zielrichter-Formulare"), [](Schadensmeet& s, const QString&) { return zielrichterzettel(s); }},
        {QStringLiteral("Dolphin Wettkämpfe"),
         [](Schadensmeet& s, const QString& ziel) { return ExportDolphinEvents(s.meet(), ziel + QStringLiteral("/dolphin")); }},
        // The event order list's heat column.
        {QStringLiteral("Wettkampffolge"),
         [](Schadensmeet& s, const QString&) { return WettkampffolgeLeser(s.meet(), false).zeile(s.wkEinzel).laeufe > 0; }},
        {QStringLiteral("Teilnehmerdaten"),
         [](Schadensmeet& s, const QString&) {
             const Teilnehmerdaten d(s.meet(), 1, 2);
             return true;
         }},
        // The time-entry module's lane files and the ProTime event file.
        {QStringLiteral("Zeiteingabe-Dateien"),
         [](Schadensmeet& s, const QString& ziel) {
             ZeiteingabeExport e;
             e.vonWk = 1;
             e.bisWk = 2;
             e.gewaehlt = {QStringLiteral(" Bahn 1")};
             e.exportOrdner = ziel;
             return ExportZeiteingabeDateien(s.meet(), e);
         }},
        {QStringLiteral("ProTime Wettkampfdatei"),
         [](Schadensmeet& s, const QString& ziel) {
             ProTimeStartlistenOptionen p;
             p.vonWk = 1;
             p.bisWk = 2;
             p.ordner = ziel;
             p.rtLoeschen = false;
             return ExportMeldeergebnisProTime(s.meet(), p);
         }},
    };
    return a;
}

// Heat counts of the team line-up, an entry's heat and lane, the late entries (their
// free places and the entry into one), the insertion of empty heats, the start list's
// heat choice and the lane count check: the last two writers must leave the meet as it is.
const std::map<QString, Ausgabe>& laufzahlDialogAusgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("Mannschaftsaufstellung"),
         [](Schadensmeet& s, const QString&) {
             return !teams::meldungenDesVereins(s.meet(), s.nord, 1, 2, teams::GeschlechtsFilter::Alle).empty();
         }},
        {QStringLiteral("Laufplatz einer Meldung"),
         [](Schadensmeet& s, const QString&) {
             s.meet().AssignEventFiles(s.wkEinzel);
             return sucheLaufplatz(s.meet(), s.einzel[4]).gesetzt;
         }},
        {QStringLiteral("Nachmeldungen leere Bahnen"),
         [](Schadensmeet& s, const QString&) { return !leerePlaetze(s.meet(), s.wkEinzel).empty(); }},
        {QStringLiteral("Nachmeldung eintragen"),
         [](Schadensmeet& s, const QString&) {
             // Lane 4 of heat 1 is free.
             LeererPlatz platz;
             platz.slot = 4;
             return trageNachmeldungEin(s.meet(), s.wkEinzel, s.personen[7], platz) == Nachmeldung::Eingetragen;
         }},
        {QStringLiteral("Leere Läufe einfügen"),
         [](Schadensmeet& s, const QString&) { return fuegeLeereLaeufeEin(s.meet(), s.wkEinzel, 1, 1); }},
        {QStringLiteral("Laufauswahl Meldeergebnis"),
         [](Schadensmeet& s, const QString&) { return !LaufAuswahl(s.meet(), s.wkEinzel).isEmpty(); }},
        {QStringLiteral("Bahnenzahl ändern"),
         [](Schadensmeet& s, const QString&) { return !hatKeineLaeufe(s.meet(), s.wkEinzel); }},
    };
    return a;
}

// Hand checks of a link against a file's count: the runs that read an event's category
// templates (protocol sort, seeding by the protocol's categories, disqualification by
// points of another event, LENEX ENM proofs) and dropped a category beyond Wertung.Dat.
struct Setzfragen : SetzFragen {
    bool leereBahnImDrittenLauf() override { return true; }
    bool waehleJahrgangsgruppen(Setzlauf&, int) override { return false; }
};

const std::map<QString, Ausgabe>& vorlagenAusgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("Protokoll sortieren"),
         [](Schadensmeet& s, const QString&) {
             // The run as logic, without a main window's hooks: another test's window
             // that installed them may be gone.
             struct OhneHaken {
                 ProtokollSortierHaken alt = std::exchange(protokollSortierHaken(), ProtokollSortierHaken{});
                 ~OhneHaken() { protokollSortierHaken() = alt; }
             } ohne;
             ProtokollSortierOptionen o;
             o.automatisch = true;
             return Protokollsortierung(s.meet(), 1, 2, o).lauf();
         }},
        {QStringLiteral("Setzen wie im Protokoll"),
         [](Schadensmeet& s, const QString&) {
             SetzOptionen o;
             o.laufArt = 'E';
             o.jgModus = JgModus::WieProtokoll;
             Setzfragen f;
             return Setzlauf(s.meet(), o, f).lauf(1, 2) == SetzErgebnis::Erfolg;
         }},
        {QStringLiteral("Disqualifikation nach Punkten"),
         [](Schadensmeet& s, const QString&) {
             DisquOptionen o;
             o.wkD = o.wkE = o.wkV = s.wkStaffel;
             o.punkte = true;
             o.listeE = disquKategorien(s.meet(), s.wkStaffel, false);
             o.listeV = disquKategorien(s.meet(), s.wkStaffel, false);
             for (auto* l : {&o.listeE, &o.listeV}) disquVorauswahl(*l, false);
             return DisqualifiziereAusWk(s.meet(), o) >= 0;
         }},
        {QStringLiteral("LENEX ENM-Nachweise"),
         [](Schadensmeet& s, const QString&) {
             LenexENMAntwort antwort;
             LenexENMNachweis n;
             n.athleteId = s.personen[0];
             n.eventId = s.wkStaffel;
             n.entryId = s.staffeln[0];
             n.datum = QStringLiteral("2025-03-01");
             n.zeit = QStringLiteral("00:01:05.30");
             antwort.nachweise.push_back(n);
             LenexENMOptionen o;
             o.vonDatum = QStringLiteral("2025-01-01");
             o.bisDatum = QStringLiteral("2025-12-31");
             const LenexENMErgebnis e = wendeLenexENMAn(s.meet(), antwort, o, {});
             return !e.abgebrochen && e.angewendet > 0;
         }},
    };
    return a;
}

// Outputs that read the files of the subsystems' own data the table declares: the club
// entries as LENEX (the fee of each event), the heat offsets of an open-water event, the
// start limits page, the judges panel of section 1.
const std::map<QString, Ausgabe>& tabellenAusgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("LENEX Vereinsmeldung"),
         [](Schadensmeet& s, const QString&) {
             Lenexfragen f;
             LenexAuftrag a;
             a.art = LenexExportArt::Vereinsmeldung;
             a.verein = s.nord;
             a.auswahl[1] = a.auswahl[2] = true;
             return SchreibeLenexDokument(s.meet(), f, a).has_value();
         }},
        {QStringLiteral("Lauf-Offsets"),
         [](Schadensmeet& s, const QString&) { return ladeLaufOffsets(s.meet(), s.wkEinzel).size() == 20; }},
        {QStringLiteral("Startbegrenzungen"),
         [](Schadensmeet& s, const QString&) {
             meet::SetzeStartBeschraenkungen(s.b.meetFolder());
             return true;
         }},
        {QStringLiteral("Kampfgericht"),
         [](Schadensmeet& s, const QString&) {
             sammleKampfgericht(s.meet(), 1, KampfgerichtAusgabeOptionen{});
             return true;
         }},
    };
    return a;
}

const Ausgabe& ausgabeNamens(const QString& name);

const std::map<QString, Ausgabe>& ausgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("Startliste Text"),
         [](Schadensmeet& s, const QString& ziel) {
             MeldeergebnisOptionen o;
             o.vonWk = 1;
             o.bisWk = 2;
             o.CheckMeldezeiten = false;
             Ohnefragen f;
             return ExportMeldeergebnis_TXT(s.meet(), o, f, ziel + QStringLiteral("/s.txt"));
         }},
        {QStringLiteral("Startliste HTML"),
         [](Schadensmeet& s, const QString& ziel) {
             MeldeergebnisOptionen o;
             o.vonWk = 1;
             o.bisWk = 2;
             o.CheckMeldezeiten = false;
             Startuhr uhr;
             QStringList ftp;
             return ExportMeldeergebnisHTML(s.meet(), o, uhr, ziel + QStringLiteral("/s.htm"), ftp);
         }},
        {QStringLiteral("LENEX Startliste"),
         [](Schadensmeet& s, const QString&) {
             Lenexfragen f;
             LenexAuftrag a;
             a.art = LenexExportArt::Startliste;
             a.auswahl[1] = a.auswahl[2] = true;
             return SchreibeLenexDokument(s.meet(), f, a).has_value();
         }},
        {QStringLiteral("Startliste Druck"),
         [](Schadensmeet& s, const QString&) {
             MeldeergebnisOptionen o;
             o.vonWk = 1;
             o.bisWk = 2;
             o.CheckMeldezeiten = false;
             Ohnefragen f;
             Druckziel d(s.meet());
             return DruckeMeldeergebnis(d.auftraege, s.meet(), o, f, 1, 1);
         }},
        {QStringLiteral("Protokoll Text"), [](Schadensmeet& s, const QString& ziel) { return protokollExport(s, ziel, false); }},
        {QStringLiteral("Protokoll HTML"), [](Schadensmeet& s, const QString& ziel) { return protokollExport(s, ziel, true); }},
        {QStringLiteral("Protokoll Druck"),
         [](Schadensmeet& s, const QString&) {
             ProtokollOptionen o;
             o.CheckNachschwimmer = true;
             Protokollfragen f;
             Druckziel d(s.meet());
             ProtokollAuftrag a;
             a.F = 1;
             a.L = 2;
             return druckeProtokoll(d.auftraege, o, f, a, true);
         }},
        {QStringLiteral("Rangliste"),
         [](Schadensmeet& s, const QString& ziel) {
             RanglistenOptionen o;
             o.prVonWk = 1;
             o.prBisWK = 2;
             o.WkWahl[1] = o.WkWahl[2] = true;
             o.WertungArray[0] = int16_t(s.vorlage);
             o.PunkteAddition = false;
             o.Geschlechtwahl = 'A';
             o.Staffelstarts = true;
             Keinerangfragen f;
             const Rangliste r = BereiteRangliste(s.meet(), o, f, false);
             RanglistenAusgabe aus;
             RanglistenDateiAuftrag a;
             a.meet = &s.meet();
             a.optionen = &o;
             a.ausgabe = &aus;
             a.rangliste = &r;
             a.datei = ziel + QStringLiteral("/r.txt");
             return ExportiereRanglisteTXT(a) == Dateiergebnis::Geschrieben;
         }},
        {QStringLiteral("Sprecher Startliste"), [](Schadensmeet& s, const QString&) { return ansager(s, 'S'); }},
        {QStringLiteral("Sprecher ENM-Liste"), [](Schadensmeet& s, const QString&) { return ansager(s, 'E'); }},
        {QStringLiteral("Sprecher Meldezahlen"), [](Schadensmeet& s, const QString&) { return ansager(s, 'Z'); }},
        {QStringLiteral("Sprecher Protokoll"), [](Schadensmeet& s, const QString&) { return ansagerProtokoll(s); }},
        {QStringLiteral("DSV 7 Ergebnisliste"), [](Schadensmeet& s, const QString&) { return ergebnisse(s, false); }},
        {QStringLiteral("DSV 7 Vereinsergebnisliste"), [](Schadensmeet& s, const QString&) { return ergebnisse(s, false, 'V'); }},
        {QStringLiteral("LENEX Ergebnisse"), [](Schadensmeet& s, const QString&) { return ergebnisse(s, true); }},
    };
    return a;
}

const std::map<QString, Ausgabe>& verweisAusgaben();

const Ausgabe& ausgabeNamens(const QString& name) {
    const auto it = weitereAusgaben().find(name);
    if (it != weitereAusgaben().end()) return it->second;
    if (const auto v = vorlagenAusgaben().find(name); v != vorlagenAusgaben().end()) return v->second;
    if (const auto v = verweisAusgaben().find(name); v != verweisAusgaben().end()) return v->second;
    if (const auto v = tabellenAusgaben().find(name); v != tabellenAusgaben().end()) return v->second;
    const auto l = laufzahlAusgaben().find(name);
    if (l != laufzahlAusgaben().end()) return l->second;
    const auto d = laufzahlDialogAusgaben().find(name);
    return d != laufzahlDialogAusgaben().end() ? d->second : ausgaben().at(name);
}

// The opening's damage check: the list of damages, the meet left as it is.
const QString kOeffnung = QStringLiteral("Datenprüfung beim Öffnen");

struct Schaden {
    const char* name;
    QString datei;  // the damaged file as its error names it
    std::function<void(Schadensmeet&)> an;
    QStringList ausgaben;  // empty: every output
    bool oeffnung;         // the opening's check names it
};

std::vector<Schaden> verweisSchaeden();

std::vector<Schaden> schaeden() {
    const QStringList alle;
    const QStringList startlisten{QStringLiteral("Startliste Text"), QStringLiteral("Startliste Druck"),
                                  QStringLiteral("Sprecher Startliste")};
    const QStringList ergebnislisten{QStringLiteral("Protokoll Text"), QStringLiteral("Protokoll HTML"),
                                     QStringLiteral("Protokoll Druck"), QStringLiteral("DSV 7 Ergebnisliste"),
                                     QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Sprecher Protokoll")};
    const QStringList urkundenAusgaben{QStringLiteral("Urkunden"), QStringLiteral("Urkunden Druck")};
    const QStringList gebuehrenAusgaben{QStringLiteral("Meldegeld"), QStringLiteral("Meldegeld-Quittung"),
                                        QStringLiteral("Zahl der Meldungen"), QStringLiteral("Meldegeld-Eingabe")};
    return {
        {"Namen.DAT um ein Byte gekürzt", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) { kuerze(s.meet().namenDatei().diskPath(), 1); }, alle, true},
        {"WkTitel.Dat um ein Byte gekürzt", QStringLiteral("WkTitel.Dat"),
         [](Schadensmeet& s) { kuerze(s.meet().wkTitelDatei().diskPath(), 1); }, alle, true},
        {"Meldung.001 um ein Byte gekürzt", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { kuerze(s.datei(QStringLiteral("Meldung.001")), 1); }, alle, true},
        {"Meldeerg.001 um ein Byte gekürzt", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerze(s.datei(QStringLiteral("Meldeerg.001")), 1); }, startlisten, true},
        {"Protokol.001 um ein Byte gekürzt", QStringLiteral("Protokol.001"),
         [](Schadensmeet& s) { kuerze(s.datei(QStringLiteral("Protokol.001")), 1); }, ergebnislisten, true},
        {"Staffel.002 um ein Byte gekürzt", QStringLiteral("Staffel.002"),
         [](Schadensmeet& s) { kuerze(s.datei(QStringLiteral("Staffel.002")), 1); }, ergebnislisten, true},
        {"Meldung.001 um einen Satz gekürzt", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel)); },
         startlisten + QStringList{QStringLiteral("Protokoll Text"), QStringLiteral("Protokoll HTML"),
                                   QStringLiteral("Protokoll Druck"), QStringLiteral("LENEX Ergebnisse"),
                                   QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("DSV 7 Vereinsergebnisliste"),
                                   QStringLiteral("Sprecher Protokoll")},
         true},
        {"Meldung mit einer Person hinter Namen.DAT", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) { s.b.changeEntry(s.wkEinzel, s.einzel[1], [](Meldesatz& m) { m.Name = 4000; }); }, alle, true},
        {"Staffel eines Vereins hinter Vereine.Dat", QStringLiteral("Vereine.Dat"),
         [](Schadensmeet& s) {
             const int p = s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkStaffel).read(s.staffeln[0]).Name;
             Namensatz n = s.meet().namenDatei().read(p);
             n.Verein = 900;
             s.meet().namenDatei().write(p, n);
         },
         {QStringLiteral("LENEX Ergebnisse"), QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("Protokoll Text"),
          QStringLiteral("Protokoll Druck"), QStringLiteral("Sprecher Protokoll"), QStringLiteral("DSV 7 Vereinsergebnisliste"),
          QStringLiteral("Urkunden"), QStringLiteral("Urkunden Druck"), QStringLiteral("Medaillenspiegel")},
         true},
        {"Wertungsvorlage hinter Wertung.Dat", QStringLiteral("Wertung.Dat"),
         [](Schadensmeet& s) { s.b.setCategory(s.wkEinzel, 1, 300); },
         {QStringLiteral("Protokoll Text"), QStringLiteral("Protokoll HTML"), QStringLiteral("Protokoll Druck"),
          QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Sprecher Protokoll"),
          QStringLiteral("Urkunden"), QStringLiteral("Urkunden Druck"), QStringLiteral("Urkundenzahl")},
         true},
        {"Abschnitt hinter Abschnitt.Dat", QStringLiteral("Abschnitt.Dat"),
         [](Schadensmeet& s) { s.b.changeEvent(s.wkEinzel, [](WkTitelSatz& w) { w.Abschnitt = 82; }); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Protokoll Text"),
          QStringLiteral("Protokoll Druck"), QStringLiteral("Protokoll HTML")},
         true},
        {"Bemerkung hinter Meldtext.001", QStringLiteral("Meldtext.001"),
         [](Schadensmeet& s) { s.b.changeEntry(s.wkEinzel, s.einzel.back(), [](Meldesatz& m) { m.TextAngaben = 300; }); },
         {QStringLiteral("Protokoll Text"), QStringLiteral("Protokoll HTML"), QStringLiteral("Protokoll Druck"),
          QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("Sprecher Protokoll"), QStringLiteral("LENEX Ergebnisse")},
         true},
        {"Lauf mit einer Meldung hinter Meldung.001", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { s.b.setLane(s.wkEinzel, 2, 4, 400); },
         {QStringLiteral("Startliste Text"), QStringLiteral("Startliste Druck"), QStringLiteral("Sprecher Startliste"),
          QStringLiteral("LENEX Ergebnisse")},
         true},
        {"Nachschwimmer mit einer Person hinter Namen.DAT", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) {
             const auto f = s.meet().eventFile<Meldesatz>(wkdateien::MeldungN, s.wkEinzel);
             Meldesatz m = f.read(1);
             m.Name = 4000;
             f.write(1, m);
         },
         {kOeffnung}, true},
        {"Namen.DAT mit einem Satz aus Bytes FF", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) { mitFF(s.meet().namenDatei(), s.personen[7]); }, {kOeffnung}, true},
        {"Meldeerg.001 um einen Satz gekürzt", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel)); },
         {QStringLiteral("Startliste Text"), QStringLiteral("Startliste Druck"), QStringLiteral("LENEX Ergebnisse")}, true},
        {"Staffel mit einer Wertungsvorlage hinter Wertung.Dat", QStringLiteral("Wertung.Dat"),
         [](Schadensmeet& s) { s.b.setCategory(s.wkStaffel, 1, 300); },
         {QStringLiteral("Rangliste"), QStringLiteral("Urkunden"), QStringLiteral("Urkunden Druck"), QStringLiteral("Urkundenzahl")},
         true},
        {"Vorlauf hinter WkTitel.Dat", QStringLiteral("WkTitel.Dat"),
         [](Schadensmeet& s) { s.b.changeEvent(s.wkEinzel, [](WkTitelSatz& w) { w.VorlaufVonWk = 40; }); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("LENEX Ergebnisse")}, true},
        {"Siegertitel hinter Sieger.tit", QStringLiteral("Sieger.tit"),
         [](Schadensmeet& s) { s.b.setCategory(s.wkEinzel, 1, s.vorlage, [](WkWertung& w) { w.SiegertitelNr = 7; }); },
         {QStringLiteral("Protokoll Text"), QStringLiteral("Protokoll HTML"), QStringLiteral("Protokoll Druck")}, true},
        {"Verein aus Bytes FF", QStringLiteral("Vereine.Dat"),
         [](Schadensmeet& s) { mitFF(s.meet().vereineDatei(), s.sued); },
         {QStringLiteral("Startliste Text"), QStringLiteral("Startliste Druck"), QStringLiteral("Protokoll Text"),
          QStringLiteral("Protokoll Druck"), QStringLiteral("Urkunden"), QStringLiteral("Urkunden Druck")},
         true},
        {"Wertung.Dat mit einer Vorlage aus Bytes FF", QStringLiteral("Wertung.Dat"),
         [](Schadensmeet& s) { mitFF(s.meet().wertungDatei(), s.vorlage); }, {QStringLiteral("DSV 7 Ergebnisliste")}, true},
        {"Veranst.Tit aus Bytes FF", QStringLiteral("Veranst.Tit"),
         [](Schadensmeet& s) { mitFF(s.meet().titelDatei(), 0); }, {QStringLiteral("LENEX Ergebnisse")}, true},
        // The relay's protocol without its 2nd place; its team keeps the place.
        {"Protokol.002 um einen Satz gekürzt", QStringLiteral("Protokol.002"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<IndexSatz>(wkdateien::Protokol, s.wkStaffel)); },
         ergebnislisten + urkundenAusgaben + QStringList{QStringLiteral("DSV 7 Vereinsergebnisliste")},
         true},
        // The relay's entry file without its 2nd team, still named by heat and protocol.
        {"Meldung.002 um einen Satz gekürzt", QStringLiteral("Meldung.002"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkStaffel)); },
         ergebnislisten + urkundenAusgaben +
             QStringList{QStringLiteral("Urkundenzahl"), QStringLiteral("Medaillenspiegel"), QStringLiteral("Rangliste"),
                         QStringLiteral("Zahl der Meldungen"), QStringLiteral("Meldegeld"), QStringLiteral("Startliste Text"),
                         QStringLiteral("DSV 7 Vereinsergebnisliste")},
         true},
        // Records of zero bytes where every record holds texts: the event written as
        // "WETTKAMPF:801;E;0;;0;F;GL;X", a section without a date, legs without their
        // times, a template of no ages.
        {"WkTitel.Dat mit einem Satz aus Nullbytes", QStringLiteral("WkTitel.Dat"),
         [](Schadensmeet& s) { mitNullen(s.meet().wkTitelDatei(), s.wkEinzel); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Protokoll Text"),
          QStringLiteral("Startliste Text"), QStringLiteral("DSV 7 Vereinsmeldeliste")},
         true},
        {"Abschnitt.Dat mit einem Satz aus Nullbytes", QStringLiteral("Abschnitt.Dat"),
         [](Schadensmeet& s) { mitNullen(s.meet().abschnittDatei(), 1); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("DSV 7 Vereinsmeldeliste"), QStringLiteral("LENEX Ergebnisse")},
         true},
        {"Staffel.002 mit einem Satz aus Nullbytes", QStringLiteral("Staffel.002"),
         [](Schadensmeet& s) { mitNullen(s.meet().eventFile<Staffelsatz>(wkdateien::Staffel, s.wkStaffel), 1); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Protokoll Text")}, true},
        {"Wertung.Dat mit einer Vorlage aus Nullbytes", QStringLiteral("Wertung.Dat"),
         [](Schadensmeet& s) { mitNullen(s.meet().wertungDatei(), s.vorlage); }, {QStringLiteral("DSV 7 Ergebnisliste")}, true},
        {"MeldGeld.DAT mit einem Satz aus Bytes FF", QStringLiteral("MeldGeld.DAT"),
         [](Schadensmeet& s) { mitFF(s.meet().meldGeldDatei(), s.wkEinzel); }, gebuehrenAusgaben, true},
        {"MeldGeld.DAT um ein Byte gekürzt", QStringLiteral("MeldGeld.DAT"),
         [](Schadensmeet& s) { kuerze(s.meet().meldGeldDatei().diskPath(), 1); }, gebuehrenAusgaben, true},
        // Heat counts: a heat file one record short loses its last heat in no output.
        {"Meldeerg.001 um einen Satz gekürzt (Laufzahl)", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel)); },
         {QStringLiteral("Sprecher Startliste"), QStringLiteral("Startkarten"), QStringLiteral("Omega Anzeigetafel"),
          QStringLiteral("ARES Listen"), QStringLiteral("Handicap-Übersicht Läufe"), QStringLiteral("Laufwerkzeuge Startliste"),
          QStringLiteral("Startreihenfolge"), QStringLiteral("Zielrichter-Formulare"), QStringLiteral("Dolphin Wettkämpfe"),
          QStringLiteral("Teilnehmerdaten")},
         true},
        // The timing files counted the heats of a cut heat file down.
        {"Meldeerg.001 um einen Satz gekürzt (Zeitnahme)", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel)); },
         {QStringLiteral("Zeiteingabe-Dateien"), QStringLiteral("ProTime Wettkampfdatei")}, true},
        // The shared heat count rounded a cut last heat away in the event order list too.
        {"Meldeerg.001 um einen Satz gekürzt (Wettkampffolge)", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel)); },
         {QStringLiteral("Wettkampffolge")}, true},
        // Heat counts of the dialogs' lists, the late entries and the heat insertion.
        {"Meldeerg.001 um einen Satz gekürzt (Laufzahl der Dialoge)", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel)); },
         {QStringLiteral("Mannschaftsaufstellung"), QStringLiteral("Laufplatz einer Meldung"),
          QStringLiteral("Nachmeldungen leere Bahnen"), QStringLiteral("Nachmeldung eintragen"),
          QStringLiteral("Leere Läufe einfügen"), QStringLiteral("Laufauswahl Meldeergebnis"),
          QStringLiteral("Bahnenzahl ändern")},
         true},
        // The announcer's results list checked the winners' title by hand.
        {"Siegertitel hinter Sieger.tit (Sprecher)", QStringLiteral("Sieger.tit"),
         [](Schadensmeet& s) { s.b.setCategory(s.wkEinzel, 1, s.vorlage, [](WkWertung& w) { w.SiegertitelNr = 7; }); },
         {QStringLiteral("Sprecher Protokoll")}, true},
        // Hand checks of a template number against Wertung.Dat's count: the run went on
        // without the category (blank years for the places, its swimmers left unseeded,
        // compared by no category, no proof set). The last event's: a run over both
        // rewrites nothing of the first.
        {"Staffel mit einer zweiten Wertungsvorlage hinter Wertung.Dat", QStringLiteral("Wertung.Dat"),
         [](Schadensmeet& s) { s.b.setCategory(s.wkStaffel, 2, 300); },
         {QStringLiteral("Protokoll sortieren"), QStringLiteral("Setzen wie im Protokoll"),
          QStringLiteral("Disqualifikation nach Punkten"), QStringLiteral("LENEX ENM-Nachweise")},
         true},
    };
}

// ---- Links checked through the shared lookup instead of by hand (club entry lists,
// participant lists, late entries, list and check lookups): damage rows and outputs.

// The club entry lists of the southern club, whose relay team the damage below loses.
bool dsvMeldeliste(Schadensmeet& s, const QString& ziel) {
    DsvMeldelisteAngaben a;
    a.ordner = ziel;
    a.verein = s.sued;
    a.entwurf = true;  // the contact is confirmed in the dialog, not here
    a.ohneUeberschreibfrage = true;
    return SchreibeVereinsmeldeliste(s.meet(), 7, a).geschrieben;
}

bool klassischeMeldeliste(Schadensmeet& s) {
    KlassischeMeldelisteAngaben a;
    a.verein = s.sued;
    a.vonWK = 1;
    a.bisWK = 2;
    Meldedateidaten d;
    Exportlauf lauf;
    return !SchreibeVereinsmeldelisteKlassisch(s.meet(), a, d, lauf).isEmpty() && !lauf.abgebrochen;
}

const std::map<QString, Ausgabe>& verweisAusgaben() {
    static const std::map<QString, Ausgabe> a{
        {QStringLiteral("DSV 7 Vereinsmeldeliste"), [](Schadensmeet& s, const QString& ziel) { return dsvMeldeliste(s, ziel); }},
        {QStringLiteral("Vereinsmeldeliste klassisch"), [](Schadensmeet& s, const QString&) { return klassischeMeldeliste(s); }},
        // The southern club's participants (the list, confirmation letters and their files).
        {QStringLiteral("Teilnehmerliste"),
         [](Schadensmeet& s, const QString&) {
             const Teilnehmerdaten d(s.meet(), 1, 2);
             return !d.NamenPufferAnlegen(s.sued, NamenPufferOptionen{}).empty();
         }},
    };
    return a;
}

std::vector<Schaden> verweisSchaeden() {
    return {
        // The club entry lists read Meldung.NNN without asking whether it lost entries.
        {"Meldung.002 um einen Satz gekürzt (Vereinsmeldelisten)", QStringLiteral("Meldung.002"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkStaffel)); },
         {QStringLiteral("DSV 7 Vereinsmeldeliste"), QStringLiteral("Vereinsmeldeliste klassisch")}, false},
        // The participant list left out an entry whose swimmer lies beyond Namen.DAT ...
        {"Meldung mit einer Person hinter Namen.DAT (Teilnehmerliste)", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) { s.b.changeEntry(s.wkEinzel, s.einzel[1], [](Meldesatz& m) { m.Name = 4000; }); },
         {QStringLiteral("Teilnehmerliste")}, false},
        // ... and counted a lane naming an entry beyond Meldung.NNN as empty in its heat times.
        {"Lauf mit einer Meldung hinter Meldung.001 (Teilnehmerliste)", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { s.b.setLane(s.wkEinzel, 2, 4, 400); }, {QStringLiteral("Teilnehmerliste")}, false},
        // The DSV 7 club entry list goes by person: a start whose swimmer lies beyond
        // Namen.DAT, and a person whose club lies beyond Vereine.Dat, were left out.
        {"Meldung mit einer Person hinter Namen.DAT (Vereinsmeldeliste)", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) { s.b.changeEntry(s.wkEinzel, s.einzel[1], [](Meldesatz& m) { m.Name = 4000; }); },
         {QStringLiteral("DSV 7 Vereinsmeldeliste")}, true},
        {"Person mit einem Verein hinter Vereine.Dat (Vereinsmeldeliste)", QStringLiteral("Vereine.Dat"),
         [](Schadensmeet& s) {
             Namensatz n = s.meet().namenDatei().read(s.personen[1]);
             n.Verein = 900;
             s.meet().namenDatei().write(s.personen[1], n);
         },
         {QStringLiteral("DSV 7 Vereinsmeldeliste")}, true},
        // The title record of bytes FF: printed as "ÿÿÿ" and exported as the meet's name.
        {"Veranst.Tit aus Bytes FF (alle Ausgaben)", QStringLiteral("Veranst.Tit"),
         [](Schadensmeet& s) { mitFF(s.meet().titelDatei(), 0); },
         {QStringLiteral("Startliste Text"), QStringLiteral("Startliste Druck"), QStringLiteral("Protokoll Text"),
          QStringLiteral("Protokoll HTML"), QStringLiteral("Protokoll Druck"), QStringLiteral("DSV 7 Ergebnisliste"),
          QStringLiteral("DSV 7 Vereinsergebnisliste"), QStringLiteral("Urkunden"), QStringLiteral("Omega Anzeigetafel"),
          QStringLiteral("DSV 7 Vereinsmeldeliste"), QStringLiteral("Sprecher Startliste")},
         true},
        // A section record of bytes FF: "ABSCHNITT:1;ÿÿÿÿ…" in the DSV 7 lists.
        {"Abschnitt.Dat mit einem Satz aus Bytes FF", QStringLiteral("Abschnitt.Dat"),
         [](Schadensmeet& s) { mitFF(s.meet().abschnittDatei(), 1); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("DSV 7 Vereinsmeldeliste"), QStringLiteral("LENEX Ergebnisse")},
         true},
        // A section beyond Abschnitt.Dat: "82. Veranstaltungs-Abschnitt" in the announcer's lists.
        {"Abschnitt hinter Abschnitt.Dat (Sprecher)", QStringLiteral("Abschnitt.Dat"),
         [](Schadensmeet& s) { s.b.changeEvent(s.wkEinzel, [](WkTitelSatz& w) { w.Abschnitt = 82; }); },
         {QStringLiteral("Sprecher Startliste"), QStringLiteral("Sprecher ENM-Liste"), QStringLiteral("DSV 7 Vereinsmeldeliste")},
         true},
        // A heats-of event beyond WkTitel.Dat marked event 1 as heats ("V").
        {"Vorlauf hinter WkTitel.Dat (Vereinsmeldeliste, ARES)", QStringLiteral("WkTitel.Dat"),
         [](Schadensmeet& s) { s.b.changeEvent(s.wkEinzel, [](WkTitelSatz& w) { w.VorlaufVonWk = 40; }); },
         {QStringLiteral("DSV 7 Vereinsmeldeliste"), QStringLiteral("ARES Listen"), QStringLiteral("Omega Anzeigetafel")}, true},
        // ARES: a lane's swimmer beyond Namen.DAT written to LSTSTART, and a start time "ÿÿÿÿÿ".
        {"Meldung mit einer Person hinter Namen.DAT (ARES)", QStringLiteral("Namen.DAT"),
         [](Schadensmeet& s) { s.b.changeEntry(s.wkEinzel, s.einzel[1], [](Meldesatz& m) { m.Name = 4000; }); },
         {QStringLiteral("ARES Listen"), QStringLiteral("Omega Anzeigetafel"), QStringLiteral("Mannschaftsaufstellung")}, true},
        {"ME-Start.Dat mit einem Satz aus Bytes FF", QStringLiteral("ME-Start.Dat"),
         [](Schadensmeet& s) { mitFF(s.meet().meStartDatei(), s.wkEinzel); }, {QStringLiteral("ARES Listen")}, false},
        // The relay's protocol without both places: the LENEX rankings lost them.
        {"Protokol.002 um zwei Sätze gekürzt", QStringLiteral("Protokol.002"),
         [](Schadensmeet& s) { kuerze(s.datei(QStringLiteral("Protokol.002")), 2 * qint64(sizeof(IndexSatz))); },
         {QStringLiteral("LENEX Ergebnisse"), QStringLiteral("DSV 7 Ergebnisliste")}, true},
        // WkTitel.Dat without its last event, whose entries remain: no output drops it in silence.
        {"WkTitel.Dat um einen Satz gekürzt", QStringLiteral("WkTitel.Dat"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().wkTitelDatei()); },
         {QStringLiteral("Sprecher Startliste"), QStringLiteral("Sprecher ENM-Liste"), QStringLiteral("DSV 7 Ergebnisliste"),
          QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Medaillenspiegel"), QStringLiteral("Meldegeld"),
          QStringLiteral("Zahl der Meldungen"), QStringLiteral("Protokoll Text"), QStringLiteral("Rangliste"),
          QStringLiteral("Omega Anzeigetafel"), QStringLiteral("ARES Listen"), QStringLiteral("Dolphin Wettkämpfe"),
          QStringLiteral("DSV 7 Vereinsmeldeliste"), QStringLiteral("Startliste Text")},
         true},
        // An entry of bytes FF is the entry file's damage, not "Namen.DAT: Satz 65535".
        {"Meldung.001 mit einem Satz aus Bytes FF", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { mitFF(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel), s.einzel[2]); },
         {QStringLiteral("Startliste Text"), QStringLiteral("Startliste Druck"), QStringLiteral("Protokoll Text"),
          QStringLiteral("Protokoll HTML"), QStringLiteral("Protokoll Druck"), QStringLiteral("DSV 7 Ergebnisliste"),
          QStringLiteral("DSV 7 Vereinsergebnisliste"), QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Sprecher Startliste"),
          QStringLiteral("Sprecher Protokoll"), QStringLiteral("Rangliste"), QStringLiteral("Urkunden"),
          QStringLiteral("Medaillenspiegel"), QStringLiteral("Zahl der Meldungen"), QStringLiteral("Meldegeld"),
          QStringLiteral("DSV 7 Vereinsmeldeliste")},
         true},
        // Last look-ups by hand: the relay's split distances written as 0 m, a coach left out.
        {"Z-Zeiten.dat um einen Satz gekürzt", QStringLiteral("Z-Zeiten.dat"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().zZeitenDatei()); }, {QStringLiteral("LENEX Ergebnisse")}, false},
        // The section ends the protocol printout prints: a record of bytes FF printed
        // "Für die Wettkampf-Nummer(n) ÿÿÿ…", and the opening named neither it nor a cut.
        {"Abschnit.End mit einem Satz aus Bytes FF", QStringLiteral("Abschnit.End"),
         [](Schadensmeet& s) {
             const auto f = s.meet().file<AbschnittEndeSatz>(dateien::AbschnittEnde);
             f.replaceAll({abschnittEndeVorlage()});
             f.appendRaw(QByteArray(int(sizeof(AbschnittEndeSatz)), '\xFF'));
         },
         {QStringLiteral("Protokoll Druck")}, true},
        {"Abschnit.End um ein Byte gekürzt", QStringLiteral("Abschnit.End"),
         [](Schadensmeet& s) {
             const auto f = s.meet().file<AbschnittEndeSatz>(dateien::AbschnittEnde);
             f.replaceAll({abschnittEndeVorlage(), abschnittEndeVorlage()});
             kuerze(f.diskPath(), 1);
         },
         {QStringLiteral("Protokoll Druck")}, true},
        // Files that lost whole records at their end: every opening filled them back
        // with defaults without a word (an event's protocol mark then read "sorted").
        {"PRSPERRE um einen Satz gekürzt", QStringLiteral("PRSPERRE"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().prSperreDatei()); }, {kOeffnung}, true},
        {"RekFiles.dat um einen Satz gekürzt", QStringLiteral("RekFiles.dat"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().rekFilesDatei()); }, {kOeffnung}, true},
        {"Schaden.Kla um einen Satz gekürzt", QStringLiteral("Schaden.Kla"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().schadenDatei()); }, {kOeffnung}, true},
        // The footer lines every printout reads: emptied, the opening did not name them.
        {"Werbe.Dat geleert", QStringLiteral("Werbe.Dat"),
         [](Schadensmeet& s) { kuerze(s.meet().werbeDatei().diskPath(), qint64(sizeof(Werbezeilensatz))); },
         {QStringLiteral("Startliste Druck"), QStringLiteral("Protokoll Druck")}, true},
        {"Schwimmerin mit einem Trainer hinter Trainer.dat", QStringLiteral("Trainer.dat"),
         [](Schadensmeet& s) {
             const auto f = s.meet().namen2Datei();
             if (!f.exists()) f.create();
             while (f.count() <= s.personen[1]) f.append(Namen2Satz{});
             Namen2Satz n = f.read(s.personen[1]);
             n.TrainerNr = 300;
             f.write(s.personen[1], n);
         },
         {QStringLiteral("DSV 7 Vereinsmeldeliste")}, false},
    };
}

} // namespace

// Damage every read of a record file finds itself: a record of bytes FF and a file the
// meet needs read as empty.
std::vector<Schaden> leseSchaeden() {
    const QStringList startlisten{QStringLiteral("Startliste Text"), QStringLiteral("Startliste HTML"),
                                  QStringLiteral("Startliste Druck"), QStringLiteral("LENEX Startliste"),
                                  QStringLiteral("ProTime Wettkampfdatei"), QStringLiteral("Dolphin Wettkämpfe"),
                                  QStringLiteral("Sprecher Startliste"), QStringLiteral("Omega Anzeigetafel")};
    const QStringList protokolle{QStringLiteral("Protokoll Text"), QStringLiteral("Protokoll HTML")};
    return {
        // A heat file lost or emptied while its entries are seeded: the event's heats
        // were dropped and the start lists reported success.
        {"Meldeerg.001 fehlt", QStringLiteral("Meldeerg.001"), [](Schadensmeet& s) { entferne(s.datei(QStringLiteral("Meldeerg.001"))); },
         startlisten, true},
        {"Meldeerg.001 geleert", QStringLiteral("Meldeerg.001"),
         [](Schadensmeet& s) { kuerzeAuf(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel), 0); }, startlisten, true},
        // An entry template of bytes FF: a phantom swim-off event line in the DSV 7 lists,
        // lanes for competitor 65535 in ARES.
        {"Meldung.001 Satz 0 aus Bytes FF", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { mitFF(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel), 0); },
         {QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("DSV 7 Vereinsergebnisliste"), QStringLiteral("DSV 7 Vereinsmeldeliste"),
          QStringLiteral("Vereinsmeldeliste klassisch"), QStringLiteral("ARES Listen")},
         true},
        // A club of bytes FF: counted as "ÿÿÿ…" with a fee of -1.7e38, left out of the
        // announcer's counts, refused by the club entry list as a club name.
        {"Vereine.Dat mit einem Satz aus Bytes FF (Zählungen)", QStringLiteral("Vereine.Dat"),
         [](Schadensmeet& s) { mitFF(s.meet().vereineDatei(), s.sued); },
         {QStringLiteral("Zahl der Meldungen"), QStringLiteral("Zahl der Meldungen Text"), QStringLiteral("Zahl der Meldungen HTML"),
          QStringLiteral("Meldegeld"), QStringLiteral("Medaillenspiegel"), QStringLiteral("Sprecher Meldezahlen"),
          QStringLiteral("DSV 7 Vereinsmeldeliste")},
         true},
        // An entry of bytes FF is the entry file's damage, never "Namen.DAT (Satz 65535)".
        {"Meldung.001 mit einem Satz aus Bytes FF (Personen)", QStringLiteral("Meldung.001"),
         [](Schadensmeet& s) { mitFF(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel), s.einzel[2]); },
         {QStringLiteral("Sprecher ENM-Liste"), QStringLiteral("DSV 7 Ergebnisliste"), QStringLiteral("DSV 7 Vereinsergebnisliste")},
         true},
        // The events lost: the protocols reported success with no event.
        {"WkTitel.Dat fehlt", QStringLiteral("WkTitel.Dat"), [](Schadensmeet& s) { entferne(s.meet().wkTitelDatei().diskPath()); },
         protokolle, true},
        {"WkTitel.Dat geleert", QStringLiteral("WkTitel.Dat"), [](Schadensmeet& s) { kuerzeAuf(s.meet().wkTitelDatei(), 0); },
         protokolle, true},
        {"WkTitel.Dat nur mit Satz 0", QStringLiteral("WkTitel.Dat"), [](Schadensmeet& s) { kuerzeAuf(s.meet().wkTitelDatei(), 1); },
         protokolle, true},
        // The footer lines of bytes FF: "ÿ ÿ ÿ…" on every page.
        {"Werbe.Dat Satz 0 aus Bytes FF", QStringLiteral("Werbe.Dat"), [](Schadensmeet& s) { mitFF(s.meet().werbeDatei(), 0); },
         {QStringLiteral("Startliste Druck"), QStringLiteral("Protokoll Druck"), QStringLiteral("Startreihenfolge"),
          QStringLiteral("Meldegeld-Quittung")},
         true},
        // The options of bytes FF ("&yuml;…" in the meet's details of a page) or lost ("???").
        {"Veranst.Opt aus Bytes FF", QStringLiteral("Veranst.Opt"), [](Schadensmeet& s) { mitFF(s.meet().optDatei(), 0); },
         {QStringLiteral("Zahl der Meldungen HTML")}, true},
        {"Veranst.Opt fehlt", QStringLiteral("Veranst.Opt"), [](Schadensmeet& s) { entferne(s.meet().optDatei().diskPath()); },
         {QStringLiteral("Zahl der Meldungen HTML")}, true},
    };
}

// Split distances not set up and lost fees, and damage in the files of the subsystems'
// own data: no output prints them as data.
std::vector<Schaden> tabellenSchaeden() {
    const QStringList lenexVereinsmeldung{QStringLiteral("LENEX Vereinsmeldung")};
    // The flat fee lost with its file: the fee lists, receipts and counts printed 0,00.
    const QStringList pauschaleVerloren{QStringLiteral("LENEX Vereinsmeldung"), QStringLiteral("Meldegeld"),
                                        QStringLiteral("Meldegeld-Quittung"), QStringLiteral("Zahl der Meldungen")};
    return {
        // The relay's split distances of bytes FF (-1, none set up): a length of -1 m in
        // ARES, with success. (The LENEX results' SPLITs: LenexDokument.*.)
        {"Z-Zeiten.dat mit einem Satz aus Bytes FF", QStringLiteral("Z-Zeiten.dat"),
         [](Schadensmeet& s) { mitFF(s.meet().zZeitenDatei(), s.wkStaffel); }, {QStringLiteral("ARES Listen")}, false},
        // The fees lost: FEE "000" for every event of the club's LENEX entries.
        {"MeldGeld.DAT geleert", QStringLiteral("MeldGeld.DAT"), [](Schadensmeet& s) { kuerzeAuf(s.meet().meldGeldDatei(), 0); },
         pauschaleVerloren, true},
        {"MeldGeld.DAT fehlt", QStringLiteral("MeldGeld.DAT"), [](Schadensmeet& s) { entferne(s.meet().meldGeldDatei().diskPath()); },
         pauschaleVerloren, false},
        {"MeldGeld.DAT um einen Satz gekürzt", QStringLiteral("MeldGeld.DAT"),
         [](Schadensmeet& s) { kuerzeUmEinenSatz(s.meet().meldGeldDatei()); }, lenexVereinsmeldung, false},
        // The files of the subsystems' own data, a record of bytes FF each: offsets
        // "ÿÿÿÿÿÿÿÿÿÿÿÿ", start limits of years "ÿÿÿÿ" and sections 255 to 255, a judge's
        // position 255.
        {"Offsets.dat mit einem Satz aus Bytes FF", QStringLiteral("Offsets.dat"),
         [](Schadensmeet& s) {
             ladeLaufOffsets(s.meet(), s.wkEinzel);
             mitFF(s.meet().file<Offset_Satz>(dateien::OffsetsDat), s.wkEinzel);
         },
         {QStringLiteral("Lauf-Offsets")}, true},
        {"StartLimits.DAT mit einem Satz aus Bytes FF", QStringLiteral("StartLimits.DAT"),
         [](Schadensmeet& s) {
             meet::StartLimitZeilen z;
             z[0] = {QStringLiteral("2010"), QStringLiteral("u.j."), 1, 1, 3, 0, 0};
             ASSERT_TRUE(meet::SpeichereStartBeschraenkungen(s.b.meetFolder(), meet::StartLimitZeilen{}, z));
             mitFF(RawRecordFile(s.datei(dateien::StartLimitsDat), satzlaengen::StartLimit), 1);
         },
         {QStringLiteral("Startbegrenzungen")}, true},
        {"Kari.001 mit einem Satz aus Bytes FF", QStringLiteral("Kari.001"),
         [](Schadensmeet& s) {
             const auto f = s.meet().file<Kampfgerichtsatz>(nrdateien::Kari + dreistellig(1));
             f.replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(1), U16(0)}});
             f.appendRaw(QByteArray(int(sizeof(Kampfgerichtsatz)), '\xFF'));
         },
         {QStringLiteral("Kampfgericht")}, true},
    };
}

// A category whose template holds no years (every byte zero but its blank result mark; a
// record of zero bytes alone is the file's damage): the protocol says so once per category
// and prints one group, not one message and one group per round.
TEST(BeschaedigteMeet, VorlageOhneJahrgaengeMeldetSichEinmalProKategorie) {
    for (const bool html : {false, true}) {
        SCOPED_TRACE(html ? "HTML" : "Text");
        ScriptedMessages msgs;
        Schadensmeet s;
        // A template of no years at all.
        const int kaputt = s.b.addTemplate([](Wertungskonservensatz& k) {
            k = Wertungskonservensatz{};
            k.ErgebnisAusWK = ' ';
        });
        s.b.setCategory(s.wkEinzel, 1, kaputt);
        QTemporaryDir ziel;
        protokollExport(s, ziel.path(), html);
        int fehler = 0;
        for (const auto& m : msgs.shown)
            if (m.text.contains(QStringLiteral("der vorhandenen Jahrgänge"))) ++fehler;
        EXPECT_EQ(fehler, 1);
    }
}

struct Ohnetitelfragen : MeldeprogrammFrager {
    std::pair<QString, QString> uebersetzung(const QString&, const QString& e, const QString& f) override { return {e, f}; }
    QString gruppentitel(const QString&, const QString& vorgabe) override { return vorgabe; }
};

// Numbers beyond their files in the smaller outputs: the official of a section's
// panel, the swimmer of a team sheet, the club and the swimmer in the entry checks,
// the category template of the event definition list, the medal table and the
// entry program's event list.
TEST(BeschaedigteMeet, NummernHinterDerDateiInDenKleinenAusgaben) {
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void(Schadensmeet&)> lauf;
    };
    const Fall faelle[] = {
        {"Kampfgericht: Kampfrichter hinter Kari.dat", "Kari.dat",
         [](Schadensmeet& s) {
             Kampfrichtersatz k{};
             k.Name.set(QStringLiteral("Ober, Schiri"));
             s.meet().kariDatei().replaceAll({Kampfrichtersatz{}, k});
             s.meet().file<Kampfgerichtsatz>(QStringLiteral("Kari.001"))
                 .replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(1), U16(1)}, Kampfgerichtsatz{U8(2), U16(40)}});
             QStringList schiris, pkf;
             kampfgerichtNamen(s.meet(), 1, schiris, pkf);
         }},
        {"Mannschaftsbogen: Schwimmer hinter Namen.DAT", "Namen.DAT",
         [](Schadensmeet& s) {
             s.b.changeEntry(s.wkEinzel, s.einzel[0], [](Meldesatz& m) { m.Name = 4000; });
             teams::sammleStarts(s.meet(), s.nord, 'W', 2);
         }},
        {"Meldeprüfung: Verein hinter Vereine.Dat", "Vereine.Dat",
         [](Schadensmeet& s) {
             const int nur2010 = s.b.addTemplate([](Wertungskonservensatz& k) {
                 k.alt.set(QStringLiteral("2010"));
                 k.jung.set(QStringLiteral("2010"));
             });
             s.b.setCategory(s.wkEinzel, 1, nur2010);
             Namensatz n = s.meet().namenDatei().read(s.personen[0]);  // born 2008: not covered
             n.Verein = 900;
             s.meet().namenDatei().write(s.personen[0], n);
             CheckEventYearCoverage(s.meet());
         }},
        {"Meldeprüfung: Schwimmer hinter Namen.DAT", "Namen.DAT",
         [](Schadensmeet& s) {
             s.b.changeEntry(s.wkEinzel, s.einzel[0], [](Meldesatz& m) { m.Name = 4000; });
             CheckEventYearCoverage(s.meet());
         }},
        {"Pflichtzeiten der Wettkampfdefinitionsliste: Wertungsvorlage hinter Wertung.Dat", "Wertung.Dat",
         [](Schadensmeet& s) {
             s.b.setCategory(s.wkEinzel, 2, 300);
             QString grund;
             pflichtzeitenDesWettkampfs(s.meet(), s.wkEinzel, &grund);
         }},
        {"Medaillenspiegel: Wertungsvorlage hinter Wertung.Dat", "Wertung.Dat",
         [](Schadensmeet& s) {
             s.b.setCategory(s.wkEinzel, 2, 300);
             MedaillenOptionen o;
             o.wkWahl = {false, true, true};
             o.wertungen = {Wertungsbezeichnung(s.meet().wertungDatei().read(s.vorlage), false, false)};
             BerechneMedaillenspiegel(s.meet(), o, true);
         }},
        {"Meldeprogramm: Wertungsvorlage hinter Wertung.Dat", "Wertung.Dat",
         [](Schadensmeet& s) {
             s.b.setCategory(s.wkEinzel, 2, 300);
             Ohnetitelfragen f;
             konvertiereWkTitel(s.meet().wkTitelDatei().readAll(), s.meet().wertungDatei().readAll(),
                                s.meet().wertungDatei().path(), {false, true, true}, f);
         }},
        // The judges' list left such a line without its official.
        {"Kampfgerichtsliste: Kampfrichter hinter Kari.dat", "Kari.dat",
         [](Schadensmeet& s) {
             Kampfrichtersatz k{};
             k.Name.set(QStringLiteral("Ober, Schiri"));
             s.meet().kariDatei().replaceAll({Kampfrichtersatz{}, k});
             s.meet().file<Kampfgerichtsatz>(QStringLiteral("Kari.001"))
                 .replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(1), U16(1)}, Kampfgerichtsatz{U8(2), U16(40)}});
             sammleKampfgericht(s.meet(), 1, KampfgerichtAusgabeOptionen{});
         }},
        // Hand checks of a link against a file's count: the start cards' finish judges
        // taken from a section's panel left such an official out.
        {"Startkarten-Zielrichter: Kampfrichter hinter Kari.dat", "Kari.dat",
         [](Schadensmeet& s) {
             Kampfrichtersatz k{};
             k.Name.set(QStringLiteral("Ziel, Anna"));
             s.meet().kariDatei().replaceAll({Kampfrichtersatz{}, k});
             s.meet().file<Kampfgerichtsatz>(QStringLiteral("Kari.001"))
                 .replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(10), U16(1)}, Kampfgerichtsatz{U8(10), U16(40)}});
             zielrichterAusKampfgericht(s.meet(), 1, true, [](const QString& n) { return n; });
         }},
        // The announcer's ranking left out a stored group whose template lies beyond.
        {"Sprecher-Rangliste: Gruppe hinter Wertung.Dat", "Wertung.Dat",
         [](Schadensmeet& s) {
             Druckkit kit(s.meet());
             AnnouncerAufzeichnung seiten;
             AnnouncerOptions o;
             o.Liste = 'R';
             o.PresseVonWkNr = 1;
             o.PresseBisWkNr = 2;
             o.WertungArray[0] = s.vorlage;
             o.WertungArray[1] = 300;
             ListeSchreiben(s.meet(), kit, seiten, o);
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Schadensmeet s;
        try {
            c.lauf(s);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(c.datei), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
    }
}

// Links the lists, checks and entry tools looked up by hand: a chosen club, a heats-of
// event, a template, a team, a handicap class or a lane's entry beyond its file is the
// file's error, never skipped, blanked, "????" or repaired away.
TEST(BeschaedigteMeet, VerweiseDerListenPruefungenUndMeldungen) {
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void(Schadensmeet&, const QString& ziel)> lauf;
    };
    const auto vereinHinterDerDatei = [](auto o) {
        o.proVerein = true;
        o.vereine = {900};
        return o;
    };
    const Fall faelle[] = {
        {"Abmeldungsliste: gewählter Verein hinter Vereine.Dat", "Vereine.Dat",
         [&](Schadensmeet& s, const QString& ziel) {
             ExportWithdrawalList(s.meet(), vereinHinterDerDatei(AbmeldungsOptionen{.von = 1, .bis = 2}), ziel);
         }},
        {"ENM-Liste: gewählter Verein hinter Vereine.Dat", "Vereine.Dat",
         [&](Schadensmeet& s, const QString& ziel) {
             ExportEnmList(s.meet(), vereinHinterDerDatei(EnmOptionen{.von = 1, .bis = 2}), ziel);
         }},
        {"Abweisungsliste: gewählter Verein hinter Vereine.Dat", "Vereine.Dat",
         [&](Schadensmeet& s, const QString& ziel) {
             ExportRejectedList(s.meet(), vereinHinterDerDatei(AbweisungsOptionen{}), ziel);
         }},
        // The club entry lists left such an official out.
        {"DSV 7 Vereinsmeldeliste: gewählter Kampfrichter hinter Kari.dat", "Kari.dat",
         [](Schadensmeet& s, const QString& ziel) {
             DsvMeldelisteAngaben a;
             a.ordner = ziel;
             a.verein = s.sued;
             a.entwurf = true;
             a.kampfrichter = {40};
             SchreibeVereinsmeldeliste(s.meet(), 7, a);
         }},
        {"Vereinsmeldeliste klassisch: gewählter Kampfrichter hinter Kari.dat", "Kari.dat",
         [](Schadensmeet& s, const QString&) {
             KlassischeMeldelisteAngaben a;
             a.verein = s.sued;
             a.vonWK = 1;
             a.bisWK = 2;
             a.kampfrichter = {40};
             Meldedateidaten d;
             Exportlauf lauf;
             SchreibeVereinsmeldelisteKlassisch(s.meet(), a, d, lauf);
         }},
        // Printed "????" before.
        {"Wettkampfeinstellungen: Vorlauf hinter WkTitel.Dat", "WkTitel.Dat",
         [](Schadensmeet& s, const QString&) {
             WkTitelSatz w = s.meet().wkTitelDatei().read(s.wkEinzel);
             w.VorlaufVonWk = 40;
             WkGrundeinstellungen(s.meet(), w);
         }},
        // Cleared the category in WkTitel.Dat without a word before.
        {"Jahrgangsprüfung: Wertungsvorlage hinter Wertung.Dat", "Wertung.Dat",
         [](Schadensmeet& s, const QString&) {
             s.b.setCategory(s.wkEinzel, 2, 300);
             CheckEventYearCoverage(s.meet());
         }},
        // A category without its name in the compulsory-time proof before.
        {"Pflichtzeitnachweis: Wertungsvorlage hinter Wertung.Dat", "Wertung.Dat",
         [](Schadensmeet& s, const QString&) {
             s.b.setCategory(s.wkEinzel, 2, 300);
             const Meldesatz m = s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel).read(s.einzel[0]);
             pflichtzeitZeilen(s.meet(), s.meet().wkTitelDatei().read(s.wkEinzel), m, s.meet().namenDatei().read(m.Name));
         }},
        // The team's year was left unchanged in silence before.
        {"Staffeljahrgang: Mannschaft hinter Namen.DAT", "Namen.DAT",
         [](Schadensmeet& s, const QString&) { staffelnameMitJahrgang(s.meet(), 4000, QStringLiteral("2010")); }},
        // Offered as a free lane, and a late entry written over it, before.
        {"Nachmeldung: Bahn mit einer Meldung hinter Meldung.001 (Liste)", "Meldung.001",
         [](Schadensmeet& s, const QString&) {
             s.b.setLane(s.wkEinzel, 2, 4, 400);
             leerePlaetze(s.meet(), s.wkEinzel);
         }},
        {"Nachmeldung: Bahn mit einer Meldung hinter Meldung.001 (Eintrag)", "Meldung.001",
         [](Schadensmeet& s, const QString&) {
             s.b.setLane(s.wkEinzel, 2, 4, 400);
             const qint64 vorher = s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel).count();
             try {
                 LeererPlatz platz;
                 platz.slot = 8;
                 platz.eintrag = IndexSatz(400);
                 trageNachmeldungEin(s.meet(), s.wkEinzel, s.personen[7], platz);
             } catch (const MeetIoError&) {
                 EXPECT_EQ(s.meet().eventFile<Meldesatz>(wkdateien::Meldung, s.wkEinzel).count(), vorher);
                 EXPECT_EQ(int(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel).read(8)), 400);
                 throw;
             }
         }},
        // A blank plan row " 0:00- Uhr" in the event order with clock times before.
        {"Wettkampffolge mit Uhrzeiten: Wettkampf hinter ME-Start.Dat", "ME-Start.Dat",
         [](Schadensmeet& s, const QString& ziel) {
             kuerzeUmEinenSatz(s.meet().meStartDatei());
             ExportDatei d(ziel + QStringLiteral("/folge.txt"), 'A');
             ASSERT_TRUE(d.oeffne());
             ExportEventSequenceTxt(s.meet(), d, {}, {.liste = 'S', .abschnitt = 1, .CheckUhrzeit = true});
         }},
        // A handicap group without its class name before (protocol and participant list).
        {"Protokoll: Handicap-Klasse hinter Schaden.Kla", "Schaden.Kla",
         [](Schadensmeet& s, const QString&) {
             LiesHandicapKlassen(s.meet());
             ProtokollMeetDaten::lade(s.meet()).klasse(kAnzahlHandicapKlassen + 4);
         }},
        {"Teilnehmerliste: Handicap-Klasse hinter Schaden.Kla", "Schaden.Kla",
         [](Schadensmeet& s, const QString&) {
             LiesHandicapKlassen(s.meet());
             Teilnehmerdaten(s.meet(), 1, 2).handicapKlasse(kAnzahlHandicapKlassen + 4);
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Schadensmeet s;
        QTemporaryDir ziel;
        try {
            c.lauf(s, ziel.path());
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(c.datei), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
    }
}

// The timing console's files are made whole before the first is written: an export
// that meets damage on the way (a lane's swimmer beyond Namen.DAT, met after the event
// and competitor files) leaves no file of its set behind.
TEST(BeschaedigteMeet, OmegaUndAresLassenBeimDateifehlerKeineDateiZurueck) {
    for (const bool anzeigetafel : {true, false}) {
        SCOPED_TRACE(anzeigetafel ? "Anzeigetafel" : "ARES");
        ScriptedMessages msgs;
        Schadensmeet s;
        s.b.changeEntry(s.wkStaffel, s.staffeln[1], [](Meldesatz& m) { m.Name = 4000; });
        QTemporaryDir ziel;
        bool erfolg = true;
        try {
            erfolg = omega(s, ziel.path(), anzeigetafel);
        } catch (const MeetIoError&) {
            erfolg = false;
        }
        EXPECT_FALSE(erfolg);
        EXPECT_EQ(QDir(ziel.path() + QStringLiteral("/omega")).entryList(QDir::Files), QStringList{});
    }
}

// The entry-list sort that resets results empties the protocol and sets the swum
// entries' status blank again; their old places stay until the next sort. That is no
// protocol cut short: the opening names nothing and the outputs run.
TEST(BeschaedigteMeet, EinZurueckgesetztesProtokollIstKeinSchaden) {
    ScriptedMessages msgs;
    Schadensmeet s;
    s.protokoll(s.wkStaffel, {});
    for (const int e : s.staffeln) s.b.changeEntry(s.wkStaffel, e, [](Meldesatz& m) { m.Status = ' '; });
    EXPECT_EQ(BeschaedigteDaten(s.meet()), QStringList{});
    QTemporaryDir ziel;
    for (const QString& ausgabe : {QStringLiteral("Medaillenspiegel"), QStringLiteral("Urkunden"), QStringLiteral("Zahl der Meldungen")}) {
        SCOPED_TRACE(ausgabe.toStdString());
        try {
            EXPECT_TRUE(ausgabeNamens(ausgabe)(s, ziel.path()));
        } catch (const MeetIoError& e) {
            ADD_FAILURE() << e.meldung().toStdString();
        }
    }
}

// The outputs of the table succeed on the meet before any damage: a row's error is the
// damage's, not the fixture's.
TEST(BeschaedigteMeet, OhneSchadenGelingtJedeAusgabe) {
    std::vector<std::pair<QString, const Ausgabe*>> alle;
    for (const auto& [name, a] : ausgaben()) alle.emplace_back(name, &a);
    for (const auto& [name, a] : weitereAusgaben()) alle.emplace_back(name, &a);
    for (const auto& [name, a] : laufzahlDialogAusgaben()) alle.emplace_back(name, &a);
    for (const auto& [name, a] : vorlagenAusgaben()) alle.emplace_back(name, &a);
    for (const auto& [name, a] : verweisAusgaben()) alle.emplace_back(name, &a);
    for (const auto& [name, a] : tabellenAusgaben()) alle.emplace_back(name, &a);
    for (const auto& [name, a] : alle) {
        SCOPED_TRACE(name.toStdString());
        ScriptedMessages msgs;
        Schadensmeet s;
        QTemporaryDir ziel;
        try {
            EXPECT_TRUE((*a)(s, ziel.path()));
        } catch (const MeetIoError& e) {
            ADD_FAILURE() << e.meldung().toStdString();
        }
    }
}

namespace wellar {
namespace {

// An output that reads an event's heats or places asks the table whether the file is
// whole: a heat file or protocol lost while the event has them is the file's error,
// not an event without heats or places.
TEST(BeschaedigteMeet, VerloreneLaeufeUndPlaetzeSindDerFehlerIhrerDatei) {
    struct Fall {
        const char* name;
        QString datei;
        bool leeren;  // emptied instead of removed
        QString fehler;
    };
    const std::vector<Fall> faelle = {
        {"heats missing", "Meldeerg.001", false, "Die Datei ist beschädigt: die Datei fehlt"},
        {"heats emptied", "Meldeerg.001", true, "Die Datei ist beschädigt: die Datei ist leer (ihr fehlt der Satz 0)"},
        {"protocol missing", "Protokol.001", false, "Die Datei ist beschädigt: die Datei fehlt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Schadensmeet s;
        const QString pfad = s.meet().path(fall.datei);
        Verweispruefung(s.meet()).pruefeDatei(fall.datei.left(9), 1);
        if (fall.leeren) {
            QFile f(pfad);
            ASSERT_TRUE(f.resize(0));
        } else {
            ASSERT_TRUE(QFile::remove(pfad));
        }
        try {
            Verweispruefung(s.meet()).pruefeDatei(fall.datei.left(9), 1);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(fall.datei)) << e.path().toStdString();
            EXPECT_EQ(e.detail(), fall.fehler);
        }
        // The data check names it too.
        EXPECT_TRUE(BeschaedigteDaten(s.meet()).join(u'\n').contains(fall.datei + QStringLiteral(": die Datei ")))
            << BeschaedigteDaten(s.meet()).join(u'\n').toStdString();
    }
}

} // namespace
} // namespace wellar

namespace wellar {
namespace {

// What an output gave: its answer, the file error it ended with, the messages it showed,
// the files it wrote and the pages it printed (the folders' names and the moment of the
// run taken out).
struct Ergebnis {
    bool erfolg = false;
    QString fehlerPfad, fehler;
    QStringList gezeigt, gedruckt;
    std::map<QString, QByteArray> dateien;
};

std::map<QString, QByteArray> dateienUnter(const QString& ordner) {
    std::map<QString, QByteArray> d;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly)) d[pfad.mid(ordner.size())] = f.readAll();
    }
    return d;
}

Ergebnis fuehreAus(Schadensmeet& s, const QString& name) {
    Ergebnis e;
    ScriptedMessages msgs;
    QTemporaryDir ziel;
    const QString export_ = s.b.meetFolder() + QStringLiteral("Export/");
    const auto exportVorher = dateienUnter(export_);
    gedruckteSeiten().clear();
    try {
        if (name == kOeffnung) e.fehler = BeschaedigteDaten(s.meet()).join(u'\n');
        else e.erfolg = ausgabeNamens(name)(s, ziel.path());
    } catch (const MeetIoError& f) {
        e.fehlerPfad = f.path();
        e.fehler = f.meldung();
    }
    static const QRegularExpression zeitpunkt(QStringLiteral("(\\d\\d\\.\\d\\d\\.\\d{4}[^0-9\\n]{0,8})\\d{1,2}:\\d\\d(:\\d\\d)?"));
    const auto ohne = [&](QString t) {
        t.replace(ziel.path(), QStringLiteral("<ziel>")).replace(s.b.meetFolder(), QStringLiteral("<meet>/"));
        return t.replace(zeitpunkt, QStringLiteral("\\1<Uhrzeit>"));
    };
    for (const auto& m : msgs.shown) e.gezeigt << ohne(m.text);
    for (const QString& seite : gedruckteSeiten()) e.gedruckt << ohne(seite);
    const auto text = [&](const QByteArray& b) { return ohne(QString::fromLatin1(b)).toLatin1(); };
    for (const auto& [datei, inhalt] : dateienUnter(ziel.path())) e.dateien[QStringLiteral("ziel") + datei] = text(inhalt);
    for (const auto& [datei, inhalt] : dateienUnter(export_))
        if (!exportVorher.count(datei) || exportVorher.at(datei) != inhalt) e.dateien[QStringLiteral("Export/") + datei] = text(inhalt);
    return e;
}

// Every output of the tables above, found in them.
QStringList alleAusgaben() {
    QStringList a;
    for (const auto* tabelle : {&ausgaben(), &weitereAusgaben(), &laufzahlAusgaben(), &laufzahlDialogAusgaben(),
                                &vorlagenAusgaben(), &verweisAusgaben(), &tabellenAusgaben()})
        for (const auto& [name, _] : *tabelle) a << name;
    return a;
}

std::vector<Schaden> alleSchaeden() {
    std::vector<Schaden> a = schaeden();
    for (Schaden& c : verweisSchaeden()) a.push_back(std::move(c));
    for (Schaden& c : leseSchaeden()) a.push_back(std::move(c));
    for (Schaden& c : tabellenSchaeden()) a.push_back(std::move(c));
    return a;
}

// What each output gives on the meet without damage.
const std::map<QString, Ergebnis>& ergebnisseOhneSchaden() {
    static const std::map<QString, Ergebnis> e = [] {
        std::map<QString, Ergebnis> m;
        for (const QString& name : alleAusgaben()) {
            Schadensmeet s;
            m[name] = fuehreAus(s, name);
        }
        return m;
    }();
    return e;
}

class JedeAusgabeJeSchaden : public ::testing::TestWithParam<int> {};

// Every output of the tables over every damage of the tables: an output that reads the
// damaged file (the damage names it) ends with that file's error, reports no success and
// leaves the meet as it is; any other ends with that file's error as well or gives what it
// gives on the meet without damage (the same files and pages). No output names the damage
// as the number it seems to hold. One meet per damage, put back after each output.
TEST_P(JedeAusgabeJeSchaden, EndetMitDemDateifehlerOderGibtDasRichtigeErgebnis) {
    const std::vector<Schaden> liste = alleSchaeden();
    const Schaden& c = liste.at(size_t(GetParam()));
    SCOPED_TRACE(c.name);
    const QStringList ausgabenListe = alleAusgaben();
    const auto& gesund = ergebnisseOhneSchaden();
    QStringList genannt = c.ausgaben;
    if (c.ausgaben.isEmpty())
        for (const auto& [name, _] : ausgaben()) genannt << name;
    if (c.oeffnung && !genannt.contains(kOeffnung)) genannt << kOeffnung;
    // The read outputs first, then every other.
    QStringList faelle = genannt;
    for (const QString& name : ausgabenListe)
        if (!genannt.contains(name)) faelle << name;
    if (GetParam() == 0) std::printf("%zu Schäden, %lld Ausgaben\n", liste.size(), qlonglong(ausgabenListe.size()));

    ScriptedMessages stumm;
    Schadensmeet s;
    c.an(s);
    const auto roh = dateienUnter(s.b.meetFolder());
    const auto stand = s.stand();
    for (const QString& ausgabe : faelle) {
        SCOPED_TRACE(ausgabe.toStdString());
        const Ergebnis e = fuehreAus(s, ausgabe);
        const QString gezeigt = e.gezeigt.join(u'\n');
        EXPECT_FALSE((e.fehler + gezeigt).contains(QStringLiteral("Satz 65535"))) << (e.fehler + gezeigt).toStdString();
        // The damaged file is the error's file, not one whose number the damage seems to hold.
        if (!e.fehlerPfad.isEmpty()) {
            EXPECT_TRUE(e.fehlerPfad.endsWith(c.datei, Qt::CaseInsensitive)) << e.fehler.toStdString();
        }
        const bool fehlerDerDatei = e.fehler.contains(c.datei, Qt::CaseInsensitive) || gezeigt.contains(c.datei, Qt::CaseInsensitive);
        if (genannt.contains(ausgabe)) {
            EXPECT_TRUE(fehlerDerDatei) << "kein Fehler nennt " << c.datei.toStdString() << "\n"
                                        << e.fehler.toStdString() << "\n" << gezeigt.toStdString();
            EXPECT_FALSE(e.erfolg) << "Erfolg gemeldet";
            EXPECT_FALSE(gezeigt.contains(QStringLiteral("erfolgreich"))) << gezeigt.toStdString();
            // The file's error at most once: no flood of messages.
            // (The question whether a record an append left unfinished goes is no error.)
            QStringList fehlerTexte;
            for (const QString& t : e.gezeigt.filter(c.datei, Qt::CaseInsensitive))
                if (!t.contains(QStringLiteral("abgeschnitten werden?"))) fehlerTexte << t;
            EXPECT_LE(fehlerTexte.size(), 1) << gezeigt.toStdString();
            QStringList geaendert;
            const auto nachher = s.stand();
            // A settings file an output creates where it is missing is no change of the meet.
            for (const auto& [datei, inhalt] : nachher)
                if (stand.count(datei) && stand.at(datei) != inhalt) geaendert << datei;
            for (const auto& [datei, inhalt] : stand)
                if (!nachher.count(datei)) geaendert << datei;
            EXPECT_TRUE(geaendert.isEmpty()) << "die Veranstaltung wurde verändert: " << geaendert.join(QStringLiteral(", ")).toStdString();
        } else if (fehlerDerDatei) {
            EXPECT_FALSE(e.erfolg) << "Erfolg gemeldet";
            EXPECT_FALSE(gezeigt.contains(QStringLiteral("erfolgreich"))) << gezeigt.toStdString();
        } else {
            // Not reading the damaged file, or reading it past the damage: the result of the meet without it.
            const Ergebnis& g = gesund.at(ausgabe);
            EXPECT_EQ(e.erfolg, g.erfolg) << e.fehler.toStdString() << "\n" << gezeigt.toStdString();
            EXPECT_EQ(e.fehler, g.fehler);
            EXPECT_TRUE(e.dateien == g.dateien) << "andere Dateien geschrieben";
            EXPECT_EQ(e.gedruckt, g.gedruckt);
        }
        // The meet as the damage left it, for the next output.
        if (dateienUnter(s.b.meetFolder()) != roh) {
            for (const auto& [datei, _] : dateienUnter(s.b.meetFolder()))
                if (!roh.count(datei)) QFile::remove(s.b.meetFolder() + datei);
            for (const auto& [datei, inhalt] : roh) {
                QFile f(s.b.meetFolder() + datei);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(inhalt);
            }
        }
    }
}

// Results taken over from another meet's result list (DSV or LENEX import) add the
// entries with their status and times and write no heats; sorting the protocol places
// them. Such an event holds swum, placed entries and a heat file of its record 0 alone,
// the same bytes as a seeded event whose heats were lost: that is no damage. The opening
// names nothing, the start list says the event has no heats ("--- keine Meldungen ---")
// and the results are exported.
TEST(BeschaedigteMeet, ErgebnisseOhneLaeufeSindKeinSchaden) {
    ScriptedMessages stumm;
    Schadensmeet s;
    kuerzeAuf(s.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, s.wkEinzel), 1);
    EXPECT_EQ(BeschaedigteDaten(s.meet()), QStringList{});
    const Ergebnis start = fuehreAus(s, QStringLiteral("Startliste Text"));
    EXPECT_TRUE(start.erfolg) << start.fehler.toStdString();
    ASSERT_TRUE(start.dateien.count(QStringLiteral("ziel/s.txt")));
    EXPECT_TRUE(start.dateien.at(QStringLiteral("ziel/s.txt")).contains("--- keine Meldungen ---"));
    for (const QString& ausgabe : {QStringLiteral("LENEX Ergebnisse"), QStringLiteral("Protokoll Text"), QStringLiteral("LENEX Startliste")}) {
        SCOPED_TRACE(ausgabe.toStdString());
        const Ergebnis e = fuehreAus(s, ausgabe);
        EXPECT_TRUE(e.erfolg) << e.fehler.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BeschaedigteMeet, JedeAusgabeJeSchaden, ::testing::Range(0, int(alleSchaeden().size())),
                         [](const ::testing::TestParamInfo<int>& i) { return QString::number(i.param).rightJustified(2, u'0').toStdString(); });

} // namespace
} // namespace wellar
