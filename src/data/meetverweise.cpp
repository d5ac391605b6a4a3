#include "meetverweise.h"

#include "beschaedigtersatz.h"
#include "lesepruefung.h"
#include "lesepuffer.h"
#include "ordnerpuffer.h"
#include "satzzugriff.h"
#include "siegerehrung.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace wellar {

namespace {

// A field of a record in its place, without copying the record (an event's record
// holds 16 KB, and a check runs over every record of a file): records are plain
// structs of byte fields.
template <typename T>
T feld(const char* satz, size_t ab) {
    T t;
    std::memcpy(static_cast<void*>(&t), satz + ab, sizeof(T));
    return t;
}

// Field of type T at `ab` within category `k` (from 0) of the categories at `wertungen`,
// each `groesse` bytes long.
template <typename T>
T wertungsfeld(const char* satz, size_t wertungen, size_t groesse, int k, size_t ab) {
    return feld<T>(satz, wertungen + size_t(k) * groesse + ab);
}
int16_t konserveDerWertung(const char* wk, int k) {
    return wertungsfeld<I16>(wk, offsetof(WkTitelSatz, Wertung), sizeof(WkWertung), k, offsetof(WkWertung, KonservenNr));
}
char statusDerMeldung(const char* m) { return char(feld<Ch8>(m, offsetof(Meldesatz, Status))); }
// The fields the links read, as the records declare them.
static_assert(std::is_same_v<decltype(Meldesatz::Name), U16> && std::is_same_v<decltype(Meldesatz::TextAngaben), U16> &&
              std::is_same_v<decltype(Meldesatz::Status), Ch8> && std::is_same_v<decltype(MeldeWertung::Platz), U16> &&
              std::is_same_v<decltype(Namensatz::Verein), U16> && sizeof(Namensatz::Handicap) == 17 && std::is_same_v<decltype(Kampfrichtersatz::Verein), I16> &&
              std::is_same_v<decltype(WkTitelSatz::Abschnitt), U8> && std::is_same_v<decltype(WkTitelSatz::VorlaufVonWk), U16> &&
              std::is_same_v<decltype(WkWertung::KonservenNr), I16> && std::is_same_v<decltype(WkWertung::SiegertitelNr), U8>);

using Bedarf = Satzdatei::Bedarf;

template <typename R>
Satzdatei datei(const QString& name, bool proWettkampf, bool ff, qint64 nullAb = -1, Bedarf bedarf = Bedarf::Wahl) {
    return {name, int(sizeof(R)), proWettkampf, ff, nullAb, bedarf};
}

// A file of `laenge`-byte records whose layout belongs to a subsystem.
Satzdatei datei(const QString& name, int laenge, bool ff) { return {name, laenge, false, ff, -1, Bedarf::Wahl}; }

// A numbered kind of files that are no event's.
Satzdatei nummeriert(Satzdatei d) {
    d.nummeriert = true;
    return d;
}

// A file that holds at least `n` records (and with `jeWettkampf` one more per event).
Satzdatei mindestens(Satzdatei d, qint64 n, bool jeWettkampf = false) {
    d.mindestSaetze = n;
    d.satzJeWettkampf = jeWettkampf;
    return d;
}

// The links of an entry record: a blank entry names nothing.
void personDerMeldung(const char* satz, std::vector<qint64>& n) {
    if (statusDerMeldung(satz) != kStatusLeer) n.push_back(uint16_t(feld<U16>(satz, offsetof(Meldesatz, Name))));
}
void bemerkungDerMeldung(const char* satz, std::vector<qint64>& n) {
    const auto text = uint16_t(feld<U16>(satz, offsetof(Meldesatz, TextAngaben)));
    if (statusDerMeldung(satz) != kStatusLeer && text != 0) n.push_back(text);
}
// A swum entry that holds a place in one of its scoring categories: the placing run
// clears every entry's places and places only swum entries of the protocol. An entry
// whose result was reset with the protocol (status blank again) may keep old places.
bool meldungMitPlatz(const char* satz) {
    const char status = statusDerMeldung(satz);
    if (status != 'A' && status != 'B') return false;
    for (int k = 0; k < kMaxWertungen; ++k)
        if (int16_t(wertungsfeld<U16>(satz, offsetof(Meldesatz, Wertung), sizeof(MeldeWertung), k, offsetof(MeldeWertung, Platz))) != 0)
            return true;
    return false;
}
// A place of a heat, the protocol or a list: 0 is an empty place.
void meldungDesPlatzes(const char* satz, std::vector<qint64>& n) {
    const auto p = uint16_t(feld<IndexSatz>(satz, 0));
    if (p != 0) n.push_back(p);
}

// The links from records of `art`, each with its target's entry: found once, as a check
// plans every file of every event.
const std::vector<std::pair<const Verweis*, const Satzdatei*>>& verweiseVon(const Satzdatei& art) {
    static const auto alle = [] {
        std::map<const Satzdatei*, std::vector<std::pair<const Verweis*, const Satzdatei*>>> m;
        for (const Verweis& v : meetVerweise()) m[meetSatzdatei(v.von)].push_back({&v, meetSatzdatei(v.nach)});
        return m;
    }();
    static const std::vector<std::pair<const Verweis*, const Satzdatei*>> keine;
    const auto it = alle.find(&art);
    return it == alle.end() ? keine : it->second;
}

// The record files of a meet.
std::vector<Satzdatei> satzdateiTabelle() {
    std::vector<Satzdatei> d{
        datei<VeranstaltungTitSatz>(dateien::VeranstTit, false, true, 0, Bedarf::Daten),
        datei<VeranstaltungOptSatz>(dateien::VeranstOpt, false, true, -1, Bedarf::Vorgabe),
        // A template, an event and a section always hold texts (names, ages, dates,
        // times): a record of zero bytes lost them. Record 0 of the event and section
        // files is no event or section.
        datei<Wertungskonservensatz>(dateien::WertungDat, false, true, 0, Bedarf::Daten),
        datei<WkTitelSatz>(dateien::WkTitelDat, false, true, 1, Bedarf::Daten),
        datei<Abschnittsatz>(dateien::AbschnittDat, false, true, 1, Bedarf::Daten),
        datei<Vereinssatz>(dateien::VereineDat, false, true, 1, Bedarf::Daten),
        datei<Namensatz>(dateien::NamenDat, false, true, -1, Bedarf::Daten),
        datei<Namen2Satz>(dateien::Namen2Dat, false, true),
        datei<Trainersatz>(dateien::TrainerDat, false, true),
        // Every printout's footer lines: made with the default lines where they are lost.
        datei<Werbezeilensatz>(dateien::WerbeDat, false, true, -1, Bedarf::Vorgabe),
        // Record 0 is the flat fee, the events' fees follow as a fee dialog or an
        // import sets them (a file shorter than the events reads 0 beyond). Made, it
        // holds record 0: emptied, it lost the fees.
        mindestens(datei<MeldegeldSatz>(dateien::MeldGeldDat, false, true), 1),
        // One out-of-date mark per event: a lost mark would read as a sorted protocol.
        mindestens(datei<U8>(dateien::PrSperre, false, false, -1, Bedarf::Vorgabe), 1, true),
        datei<ME_Start_Satz>(dateien::MEStartDat, false, true, -1, Bedarf::Vorgabe),
        mindestens(datei<Klassensatz>(dateien::SchadenKla, false, false, -1, Bedarf::Vorgabe), 75),
        datei<Kampfrichtersatz>(dateien::KariDat, false, true, 1, Bedarf::Vorgabe),
        datei<Klassensatz>(dateien::KariPosDat, false, false),
        // Split distances of -1 (no split) fill a record with bytes FF. One record per
        // event: a lost one would read as an event without splits.
        mindestens(datei<Zwischenzeitensatz>(dateien::ZZeitenDat, false, false, -1, Bedarf::Vorgabe), 1, true),
        datei<Siegertitelsatz>(dateien::SiegerTit, false, true, -1, Bedarf::Vorgabe),
        datei<MEPixelSatz>(dateien::MEPixelDat, false, false, -1, Bedarf::Vorgabe),
        datei<PRPixelSatz>(dateien::PRPixelDat, false, false, -1, Bedarf::Vorgabe),
        // The five table slots of each list: a lost one would show as an empty slot.
        mindestens(datei<Pfadsatz>(dateien::ENMZeitenDat, false, true, -1, Bedarf::Vorgabe), 5),
        mindestens(datei<Pfadsatz>(dateien::HandicapPkt, false, true, -1, Bedarf::Vorgabe), 5),
        mindestens(datei<Pfadsatz>(dateien::SonstigePkt, false, true, -1, Bedarf::Vorgabe), 5),
        mindestens(datei<Pfadsatz>(dateien::RekFilesDat, false, true, -1, Bedarf::Vorgabe), 10),
        datei<Startnummernsatz>(dateien::StartNrDat, false, false),
        datei<MeldezeitGrenzenSatz>(dateien::MeldezeitGrenzenDat, false, true),
        // Record n = section n, made by the protocol printout as it needs them.
        datei<AbschnittEndeSatz>(dateien::AbschnittEnde, false, true),
        // Per event. A blank entry has status 31: zeros are damage.
        datei<Meldesatz>(wkdateien::Meldung, true, true, 1, Bedarf::Daten),
        datei<Meldesatz>(wkdateien::MeldungN, true, true, 1),
        // A leg holds its own number and its times as texts; record 0 is the template.
        datei<Staffelsatz>(wkdateien::Staffel, true, true, 1, Bedarf::Daten),
        datei<IndexSatz>(wkdateien::Meldlist, true, false, -1, Bedarf::Daten),
        datei<IndexSatz>(wkdateien::Meldeerg, true, false, -1, Bedarf::Daten),
        datei<IndexSatz>(wkdateien::Protokol, true, false, -1, Bedarf::Daten),
        datei<IndexSatz>(wkdateien::TestProt, true, false),
        datei<Meldetextsatz>(wkdateien::Meldtext, true, true, -1, Bedarf::Daten),
        // The subsystems' own data: files the meet may lack. Their records are texts,
        // times and numbers that bytes FF do not make, unless said otherwise.
        datei<Offset_Satz>(dateien::OffsetsDat, false, true),
        datei(dateien::StartLimitsDat, satzlaengen::StartLimit, true),
        datei(dateien::PflichtteilnehmerDat, satzlaengen::Pflichtteilnehmer, true),
        datei<AK_Dateisatz>(dateien::MeldlistAK, false, true),
        datei<SiegerehrungSatz>(dateien::SiegerehrungDat, false, true),
        datei<Meldeschlusssatz>(dateien::MeldeschlussDat, false, true),
        datei(dateien::MeldAdrDat, satzlaengen::Meldeadresse, true),
        datei(dateien::VerwendungszweckDat, satzlaengen::Verwendungszweck, true),
        datei(dateien::RankingErr, satzlaengen::RankingFehler, true),
        datei(dateien::RangProfDat, satzlaengen::RanglistenProfil, true),
        datei<DruckePlanenSatz>(dateien::RangProfilgruppenDat, false, true),
        datei<SpiegelProfilSatz>(dateien::SpiegelProfileDat, false, true),
        datei<DruckePlanenSatz>(dateien::SpiegelProfilgruppenDat, false, true),
        datei(dateien::RanglistSto, satzlaengen::Rangliste, true),
        datei<DruckePlanenSatz>(dateien::DruckplanungDat, false, true),
        datei<DruckePlanenSatz>(dateien::DruckGrafikseitenDat, false, true),
        datei(dateien::UrkundenformateDat, satzlaengen::Urkundenformat, true),
        datei(dateien::MedaillenformateDat, satzlaengen::Medaillenformat, true),
        datei<Namensatz>(dateien::NamenSav, false, true),
        datei<PunkteTabellenSatz>(dateien::PktTabelDat, false, true),
        // Template numbers of the ranking's slots: -1 (bytes FF) is an empty slot.
        datei<RangWertSatz>(dateien::RangWertDat, false, false),
        // Officials per section of each club: 255 is a count.
        datei(dateien::KariAnzahlDat, satzlaengen::KampfrichterAnzahl, false),
        // Numbered files: the panels and their remarks by section, the age-related
        // points tables, the special texts of the lists.
        nummeriert(datei<Kampfgerichtsatz>(nrdateien::Kari, false, true)),
        nummeriert(datei<KariBemerkungssatz>(nrdateien::KariBem, false, true)),
        nummeriert(datei<Pkt_Alter_Satz>(nrdateien::PktAlter, false, true)),
        nummeriert(datei<PStr<255>>(nrdateien::SondertextAbschnitt, false, true)),
    };
    // One kind per special text of the lists.
    for (const QString& art : nrdateien::sondertextArten()) d.push_back(nummeriert(datei<PStr<255>>(art, false, true)));
    return d;
}

} // namespace

const std::vector<Satzdatei>& meetSatzdateien() {
    static const std::vector<Satzdatei> d = satzdateiTabelle();
    return d;
}

const Satzdatei* meetSatzdatei(const QString& name) {
    // Asked for every file of every event: the table's own spelling first.
    for (const Satzdatei& d : meetSatzdateien())
        if (d.name == name) return &d;
    for (const Satzdatei& d : meetSatzdateien())
        if (d.name.compare(name, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

const Satzdatei* satzdateiFuerName(const QString& dateiname) {
    // A per-event or numbered file is its kind word and three digits; no other file's
    // name ends so.
    bool ziffern = dateiname.size() > 3;
    for (qsizetype i = dateiname.size() - 3; ziffern && i < dateiname.size(); ++i) ziffern = dateiname.at(i).isDigit();
    if (ziffern) {
        const Satzdatei* art = meetSatzdatei(dateiname.left(dateiname.size() - 3));
        return art && art->artwort() ? art : nullptr;
    }
    const Satzdatei* art = meetSatzdatei(dateiname);
    return art && !art->artwort() ? art : nullptr;
}

QString satzdateiMangel(const QString& dateiname, const QByteArray& bytes) {
    const Satzdatei* art = satzdateiFuerName(dateiname);
    if (!art) return QStringLiteral("keine Satzdatei der Veranstaltung, ihr Inhalt kann nicht geprüft werden");
    if (bytes.size() % art->satzlaenge != 0)
        return QStringLiteral("%1 Bytes sind keine ganze Zahl von Sätzen zu %2 Bytes").arg(bytes.size()).arg(art->satzlaenge);
    if (bytes.isEmpty() && art->bedarf != Satzdatei::Bedarf::Wahl) return QStringLiteral("sie ist leer");
    try {
        for (qint64 nr = 0; nr * art->satzlaenge < bytes.size(); ++nr)
            pruefeSatzUnbeschaedigt(dateiname, *art, nr, bytes.constData() + nr * art->satzlaenge);
    } catch (const MeetIoError& e) {
        return e.detail();
    }
    return QString();
}

const std::vector<Verweis>& meetVerweise() {
    const QString lfdNr = QStringLiteral("die Wettkämpfe mit den lfd. WK-Nr.");
    static const std::vector<Verweis> v{
        // A person's club (a relay team's club too: the team is a person record); 0: none.
        {dateien::NamenDat, QStringLiteral("Verein"), dateien::VereineDat, QStringLiteral("die Personen (Sätze)"),
         QStringLiteral("Vereine"),
         [](const char* s, std::vector<qint64>& n) {
             const int v = feld<U16>(s, offsetof(Namensatz, Verein));
             if (v != 0) n.push_back(v);
         }},
        // A person's handicap classes, slots 1..16 (slot 0 is no class kind); 0: "ohne".
        // A class Schaden.Kla does not hold is no group of any output: the person's damage.
        // Without the file (a new meet before its first opening) nothing is checked.
        {dateien::NamenDat, QStringLiteral("Handicap"), dateien::SchadenKla, QStringLiteral("die Personen (Sätze)"),
         QStringLiteral("Handicap-Klassen"),
         [](const char* s, std::vector<qint64>& n) {
             for (size_t i = 1; i < 17; ++i)
                 if (const int k = uint8_t(s[offsetof(Namensatz, Handicap) + i]); k != 0) n.push_back(k);
         },
         true},
        // An official's club; 0 or less: none (the club's text stands in alternativVerein).
        {dateien::KariDat, QStringLiteral("Verein"), dateien::VereineDat, QStringLiteral("die Kampfrichter (Sätze)"),
         QStringLiteral("Vereine"),
         [](const char* s, std::vector<qint64>& n) {
             const int v = feld<I16>(s, offsetof(Kampfrichtersatz, Verein));
             if (v > 0) n.push_back(v);
         }},
        // An event's scoring templates, sections, heats-of event and winners' titles.
        {dateien::WkTitelDat, QStringLiteral("KonservenNr"), dateien::WertungDat, lfdNr, QStringLiteral("Wertungskonserven"),
         [](const char* s, std::vector<qint64>& n) {
             for (int k = 0; k < kMaxWertungen; ++k)
                 if (const int nr = konserveDerWertung(s, k); nr >= 0) n.push_back(nr);
         }},
        {dateien::WkTitelDat, QStringLiteral("Abschnitt"), dateien::AbschnittDat, lfdNr, QStringLiteral("Abschnitte"),
         [](const char* s, std::vector<qint64>& n) { n.push_back(feld<U8>(s, offsetof(WkTitelSatz, Abschnitt))); }},
        {dateien::WkTitelDat, QStringLiteral("VorlaufVonWk"), dateien::WkTitelDat, lfdNr, QStringLiteral("Vorlauf-Wettkämpfe"),
         [](const char* s, std::vector<qint64>& n) {
             const int v = uint16_t(feld<U16>(s, offsetof(WkTitelSatz, VorlaufVonWk)));
             if (v != 0) n.push_back(v);
         }},
        {dateien::WkTitelDat, QStringLiteral("SiegertitelNr"), dateien::SiegerTit, lfdNr, QStringLiteral("Siegertitel"),
         [](const char* s, std::vector<qint64>& n) {
             for (int k = 0; k < kMaxWertungen; ++k) {
                 const int titel = wertungsfeld<U8>(s, offsetof(WkTitelSatz, Wertung), sizeof(WkWertung), k, offsetof(WkWertung, SiegertitelNr));
                 if (konserveDerWertung(s, k) >= 0 && titel != 0) n.push_back(titel);
             }
         },
         true},
        // An entry's person and disqualification remark (swim-off entries alike).
        {wkdateien::Meldung, QStringLiteral("Name"), dateien::NamenDat, QStringLiteral("die Meldungen"), QStringLiteral("Personen"),
         personDerMeldung},
        {wkdateien::MeldungN, QStringLiteral("Name"), dateien::NamenDat, QStringLiteral("die Meldungen"),
         QStringLiteral("Personen"), personDerMeldung},
        {wkdateien::Meldung, QStringLiteral("TextAngaben"), wkdateien::Meldtext, QStringLiteral("die Meldungen"),
         QStringLiteral("Bemerkungen"), bemerkungDerMeldung},
        {wkdateien::MeldungN, QStringLiteral("TextAngaben"), wkdateien::Meldtext, QStringLiteral("die Meldungen"),
         QStringLiteral("Bemerkungen"), bemerkungDerMeldung},
        // Heat lanes, protocol places and entry lists name entries of Meldung.NNN.
        {wkdateien::Meldeerg, QStringLiteral("Meldung"), wkdateien::Meldung, QStringLiteral("die Bahnen (Sätze)"),
         QStringLiteral("Meldungen"), meldungDesPlatzes},
        {wkdateien::Protokol, QStringLiteral("Meldung"), wkdateien::Meldung, QStringLiteral("die Plätze (Sätze)"),
         QStringLiteral("Meldungen"), meldungDesPlatzes, false, meldungMitPlatz, QStringLiteral("die geschwommenen Meldungen mit einem Platz")},
        {wkdateien::TestProt, QStringLiteral("Meldung"), wkdateien::Meldung, QStringLiteral("die Plätze (Sätze)"),
         QStringLiteral("Meldungen"), meldungDesPlatzes},
        {wkdateien::Meldlist, QStringLiteral("Meldung"), wkdateien::Meldung, QStringLiteral("die Listenplätze (Sätze)"),
         QStringLiteral("Meldungen"), meldungDesPlatzes},
        // Relay legs (Meldesatz.StaffelAbNr -> Staffel.NNN, Staffelsatz.Name -> Namen.DAT)
        // are reached only through staffelbeine.h, which checks them as it reads them.
    };
    return v;
}

QList<qint64> ungenannteSaetze(const Verweis& v, const QByteArray& von, const QByteArray& nach) {
    QList<qint64> fehlend;
    if (!v.mussGenanntSein) return fehlend;
    const int lv = meetSatzdatei(v.von)->satzlaenge, ln = meetSatzdatei(v.nach)->satzlaenge;
    // One mark per record of `nach`: numbers beyond it name none of its records.
    std::vector<char> genannt(size_t(nach.size() / ln), 0);
    std::vector<qint64> nummern;
    for (qint64 r = 1; (r + 1) * lv <= von.size(); ++r) {
        nummern.clear();
        v.nummern(von.constData() + r * lv, nummern);
        for (const qint64 n : nummern)
            if (n >= 0 && n < qint64(genannt.size())) genannt[size_t(n)] = 1;
    }
    for (qint64 r = 1; (r + 1) * ln <= nach.size(); ++r)
        if (!genannt[size_t(r)] && v.mussGenanntSein(nach.constData() + r * ln)) fehlend << r;
    return fehlend;
}

QString fehlendeDatei(const Meet& meet, const Satzdatei& art, int wk) {
    const auto laenge = [&](const Satzdatei& d) { return RawRecordFile(satzdateiPfad(meet, d.name, wk), d.satzlaenge).bytesOnDisk(); };
    if (art.bedarf == Satzdatei::Bedarf::Wahl) {
        // A file the meet may lack holds its first records once it is made: emptied, it
        // lost them.
        if (art.mindestSaetze > 0 && !art.artwort() && laenge(art) == 0)
            return QStringLiteral("die Datei ist leer (ihr fehlt der Satz 0)");
        return {};
    }
    const qint64 l = laenge(art);
    if (l > 0) return {};
    if (art.proWettkampf) {
        // An event without any of its files is one set up without them: it lacks nothing.
        bool andere = false;
        for (const Satzdatei& d : meetSatzdateien())
            if (d.proWettkampf && d.bedarf == Satzdatei::Bedarf::Daten && &d != &art) andere = andere || laenge(d) > 0;
        if (!andere) return {};
    } else if (art.bedarf == Satzdatei::Bedarf::Vorgabe && l < 0) {
        // A meet without events is new: its first opening makes these files. No meet
        // is made with one of them empty: emptied, it lost its records.
        if (meet.wkTitelDatei().bytesOnDisk() < 2 * qint64(sizeof(WkTitelSatz))) return {};
    }
    return l < 0 ? QStringLiteral("die Datei fehlt") : QStringLiteral("die Datei ist leer (ihr fehlt der Satz 0)");
}

qint64 mindestzahl(const Meet& meet, const Satzdatei& art) {
    if (art.artwort()) return 0;
    qint64 n = art.mindestSaetze;
    if (art.satzJeWettkampf) n += std::max<qint64>(0, meet.wkTitelDatei().wholeRecordsOnDisk() - 1);
    return n;
}

QString satzdateiPfad(const Meet& meet, const QString& name, int wk) {
    const Satzdatei* d = meetSatzdatei(name);
    return d && d->artwort() ? meet.path(Meet::eventFileName(name, wk)) : meet.path(name);
}

std::vector<int> nummernImOrdner(const QString& ordner, const Satzdatei& art) {
    std::vector<int> n;
    if (!art.artwort()) return n;
    const qsizetype l = art.name.size();
    for (const QString& name : dateienImOrdner(resolvePath(ordner))) {
        if (name.size() != l + 3 || !name.startsWith(art.name, Qt::CaseInsensitive)) continue;
        bool ok = true;
        for (qsizetype i = l; ok && i < name.size(); ++i) ok = name.at(i).isDigit();
        if (ok) n.push_back(QStringView(name).mid(l).toInt());
    }
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
}

void pruefeSatzUnbeschaedigt(const QString& pfad, const Satzdatei& art, qint64 nr, const char* satz) {
    const auto* p = reinterpret_cast<const uint8_t*>(satz);
    const auto nur = [&](uint8_t b) { return std::all_of(p, p + art.satzlaenge, [b](uint8_t x) { return x == b; }); };
    if (art.ffIstSchaden && nur(0xFF))
        throw MeetIoError(pfad, QStringLiteral("Die Datei ist beschädigt: Satz %1 besteht nur aus Bytes FF").arg(nr));
    if (art.nullAb >= 0 && nr >= art.nullAb && nur(0))
        throw MeetIoError(pfad, QStringLiteral("Die Datei ist beschädigt: Satz %1 besteht nur aus Nullbytes").arg(nr));
}

Verweispruefung::Ziel& Verweispruefung::ziel(const QString& pfad, const Satzdatei& art) {
    Ziel& z = ziele_[pfad];
    if (!z.art) {
        z.pfad = pfad;
        z.art = &art;
    }
    return z;
}

Verweispruefung::Plan& Verweispruefung::plan(const Satzdatei& art, int wk) {
    // Worked out once per file and event: the records of a file name thousands of others.
    Plan& p = plaene_[{&art, art.artwort() ? wk : 0}];
    if (p.art) return p;
    p.art = &art;
    p.pfad = satzdateiPfad(meet_, art.name, wk);
    for (const auto& [v, nachArt] : verweiseVon(art)) {
        const Satzdatei& nach = *nachArt;
        Ziel& z = ziel(satzdateiPfad(meet_, v->nach, wk), nach);
        // An optional target file that does not exist leaves the link unchecked.
        const bool geprueft = !v->nurWennZielDa || RawRecordFile(z.pfad, nach.satzlaenge).exists();
        p.links.push_back({v, geprueft ? &z : nullptr});
    }
    return p;
}

bool liegtInDatei(const RawRecordFile& f, qint64& anzahl, qint64 n) {
    if (n >= 0 && n < anzahl) return true;
    if (n < 0 || !Lesepuffer::erneuere(f.path())) return false;
    anzahl = f.wholeRecordsOnDisk();
    return n < anzahl;
}

qint64 Verweispruefung::anzahl(const QString& name, int wk) {
    const Satzdatei* d = meetSatzdatei(name);
    const QString pfad = satzdateiPfad(meet_, name, wk);
    const RawRecordFile f(pfad, d ? d->satzlaenge : 1);
    // A cut file is its own file error (count() says so).
    const qint64 n = f.exists() ? f.count() : 0;
    if (d) ziel(pfad, *d).anzahl = n;
    return n;
}

bool Verweispruefung::innerhalb(Ziel& z, qint64 n) {
    if (n < z.anzahl) return true;
    const RawRecordFile f(z.pfad, z.art->satzlaenge);
    // A cut file is its own file error (count() says so). Beyond a run's copy of the
    // file, the record may be one added since: the run copies the file anew, so what it
    // prints next holds the record too.
    z.anzahl = f.exists() ? f.count() : 0;
    return liegtInDatei(f, z.anzahl, n);
}

const char* Verweispruefung::zielsatz(Ziel& z, qint64 n) {
    // The file read whole once per run, not once per record named: a list names
    // thousands of persons. A record beyond that copy is newer: the file is read again.
    const qint64 l = z.art->satzlaenge;
    if ((n + 1) * l > z.saetze.size()) {
        const RawRecordFile f(z.pfad, int(l));
        z.saetze = f.readRangeRaw(0, f.count());
        // Shorter now than a moment ago: the record read alone gives the file's error.
        if ((n + 1) * l > z.saetze.size()) {
            f.readRaw(n);
            throw hinterDemDateiende(z.pfad, n);
        }
    }
    return z.saetze.constData() + n * l;
}

void Verweispruefung::pruefeZiel(const Plan& p, const Verweis& v, Ziel& z, qint64 nr, qint64 n) {
    if (n >= 0 && innerhalb(z, n)) {
        // The record linked to is no damaged record either.
        const Satzdatei& art = *z.art;
        if (art.ffIstSchaden || art.nullAb >= 0) {
            if (qint64(z.geprueft.size()) <= n) z.geprueft.resize(size_t(n) + 1, 0);
            if (!z.geprueft[size_t(n)]) {
                pruefeSatzUnbeschaedigt(z.pfad, art, n, zielsatz(z, n));
                z.geprueft[size_t(n)] = 1;
            }
        }
        return;
    }
    throw MeetIoError(z.pfad, QStringLiteral("Lesen hinter dem Dateiende (Satz %1, genannt von %2 Satz %3, %4)")
                                  .arg(n)
                                  .arg(QFileInfo(p.pfad).fileName())
                                  .arg(nr)
                                  .arg(v.feld));
}

void Verweispruefung::pruefeNummer(const QString& von, const QString& feld, int wk, qint64 nr, qint64 n) {
    const Satzdatei* art = meetSatzdatei(von);
    if (!art) return;
    const Plan& p = plan(*art, wk);
    for (const Plan::Link& l : p.links) {
        if (l.v->feld != feld) continue;
        if (l.ziel) pruefeZiel(p, *l.v, *l.ziel, nr, n);
        return;
    }
}

void Verweispruefung::pruefeSatz(const Plan& p, qint64 nr, const char* satz) {
    pruefeSatzUnbeschaedigt(p.pfad, *p.art, nr, satz);
    nummern_.clear();
    for (const Plan::Link& l : p.links) {
        if (!l.ziel) continue;
        const size_t ab = nummern_.size();
        l.v->nummern(satz, nummern_);
        for (size_t i = ab; i < nummern_.size(); ++i) pruefeZiel(p, *l.v, *l.ziel, nr, nummern_[i]);
    }
}

void Verweispruefung::pruefeSaetze(const QString& von, int wk, bool vollstaendig, const QByteArray* gelesen) {
    const Satzdatei* art = meetSatzdatei(von);
    if (!art) return;
    const QString pfad = satzdateiPfad(meet_, von, wk);
    const RawRecordFile f(pfad, art->satzlaenge);
    // A file the event needs that is missing or empty lost what it held: an output
    // would print the event without its heats or places. Bytes the caller read hold
    // records: the file is neither.
    if (vollstaendig && (!gelesen || gelesen->isEmpty())) {
        const QString fehlt = fehlendeDatei(meet_, *art, wk);
        if (!fehlt.isEmpty()) throw MeetIoError(pfad, QStringLiteral("Die Datei ist beschädigt: ") + fehlt);
    }
    const QByteArray alle = gelesen ? *gelesen : f.exists() ? f.readRangeRaw(0, f.count()) : QByteArray();
    const qint64 l = art->satzlaenge;
    const Plan& p = plan(*art, wk);
    for (qint64 r = 1; (r + 1) * l <= alle.size(); ++r) pruefeSatz(p, r, alle.constData() + r * l);
    if (!vollstaendig) return;
    for (const Plan::Link& link : p.links) {
        if (!link.v->mussGenanntSein) continue;
        // The target as this check holds it already (handed over by the caller, or read
        // whole for the links just checked), else as it lies on the disk.
        const Satzdatei& ziel = *meetSatzdatei(link.v->nach);
        const QString zielPfad = satzdateiPfad(meet_, link.v->nach, wk);
        const auto bekannt = ziele_.find(zielPfad);
        QByteArray zielSaetze;
        if (bekannt != ziele_.end() && bekannt->second.anzahl >= 0 &&
            bekannt->second.saetze.size() == bekannt->second.anzahl * ziel.satzlaenge) {
            zielSaetze = bekannt->second.saetze;
        } else {
            const RawRecordFile z(zielPfad, ziel.satzlaenge);
            if (!z.exists()) continue;
            zielSaetze = z.readRangeRaw(0, z.count());
        }
        const QList<qint64> fehlend = ungenannteSaetze(*link.v, alle, zielSaetze);
        if (!fehlend.isEmpty()) throw ungenannteSaetzeFehlen(pfad, *link.v, QFileInfo(zielPfad).fileName(), fehlend);
    }
}

void Verweispruefung::pruefeDatei(const QString& von, int wk) { pruefeSaetze(von, wk, true, nullptr); }

void Verweispruefung::pruefeDatei(const QString& von, int wk, const QByteArray& gelesen) { pruefeSaetze(von, wk, true, &gelesen); }

void Verweispruefung::kenne(const QString& name, int wk, const QByteArray& gelesen) {
    const Satzdatei* art = meetSatzdatei(name);
    if (!art) return;
    Ziel& z = ziel(satzdateiPfad(meet_, name, wk), *art);
    z.saetze = gelesen;
    z.anzahl = gelesen.size() / art->satzlaenge;
}

void Verweispruefung::pruefeVerweiseAuf(const QString& nach, int wk) {
    const Satzdatei* ziel = meetSatzdatei(nach);
    if (!ziel) return;
    std::set<QString> geprueft;
    // The records read themselves first: an entry of bytes FF is the entry file's damage,
    // not a person "beyond Namen.DAT" that its bytes seem to name; nor is an entry whose
    // person lies beyond Namen.DAT left out by an output that goes by person.
    if (ziel->proWettkampf && geprueft.insert(ziel->name).second) pruefeSaetze(ziel->name, wk, false, nullptr);
    for (const Verweis& v : meetVerweise()) {
        if (v.nach.compare(nach, Qt::CaseInsensitive) != 0) continue;
        const Satzdatei* von = meetSatzdatei(v.von);
        // Per-event files name the same event's records; other links are not asked for.
        if (!von->proWettkampf || !ziel->proWettkampf) continue;
        if (geprueft.insert(von->name).second) pruefeSaetze(von->name, wk, false, nullptr);
    }
}

MeetIoError ungenannteSaetzeFehlen(const QString& pfad, const Verweis& v, const QString& ziel, const QList<qint64>& fehlend) {
    QStringList nummern;
    for (const qint64 n : fehlend) nummern << QString::number(n);
    return MeetIoError(pfad, QStringLiteral("Die Datei ist beschädigt, ihr fehlen Sätze: %1 von %2 (Sätze %3) stehen nicht "
                                            "darin. Sortieren des Protokolls stellt sie wieder her.")
                                 .arg(v.genanntWerdenMuessen, ziel, nummern.join(QStringLiteral(", "))));
}

MeetIoError wettkampfFehlt(const QString& titelPfad, int nr) {
    return MeetIoError(titelPfad, QStringLiteral("Die Datei ist beschädigt, ihr fehlt Satz %1: %2 enthält Meldungen dieses "
                                                 "Wettkampfs (lfd. WK-Nr. %1)")
                                      .arg(nr)
                                      .arg(Meet::eventFileName(wkdateien::Meldung, nr)));
}

Wettkampfwaisen verwaisteWettkampfdateien(const Meet& meet) { return verwaisteWettkampfdateien(meet.folder()); }

Wettkampfwaisen verwaisteWettkampfdateien(const QString& ordner) {
    Wettkampfwaisen w;
    const QFileInfo titel(resolvePath(joinPath(ordner, dateien::WkTitelDat)));
    if (!titel.isFile() || titel.size() % qint64(sizeof(WkTitelSatz)) != 0) return w;
    const int n = int(titel.size() / qint64(sizeof(WkTitelSatz)));
    if (n > 999) return w;
    static const QRegularExpression muster(QStringLiteral("^(Meldung|Staffel|Meldlist|Meldeerg|Protokol|Meldtext)\\.(\\d{3})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList namen = dateienImOrdner(resolvePath(ordner));
    for (const QString& name : namen) {
        // Most names of the folder are files of the events WkTitel.Dat holds: told by
        // their last three digits, without the pattern.
        if (name.size() < 4 || name.size() > 12 || name.at(name.size() - 4) != u'.') continue;
        bool ziffern = true;
        for (qsizetype i = name.size() - 3; ziffern && i < name.size(); ++i) ziffern = name.at(i).isDigit();
        if (!ziffern || QStringView(name).right(3).toInt() < n) continue;
        const auto m = muster.match(name);
        if (!m.hasMatch() || m.captured(2).toInt() < n) continue;
        const int nr = m.captured(2).toInt();
        w.dateien[nr] << name;
        if (m.captured(1).compare(QLatin1String("Meldung"), Qt::CaseInsensitive) != 0) continue;
        const std::vector<Meldesatz> meldungen =
            Duldungsquelle::unter([&] { return RecordFile<Meldesatz>(joinPath(ordner, name)).readWholeRecords(); });
        for (size_t e = 1; e < meldungen.size(); ++e) {
            const Meldesatz& s = meldungen[e];
            if (s.Status != kStatusLeer && !nurBytesFF(s) && !nurNullbytes(s)) {
                w.mitMeldungen.insert(nr);
                break;
            }
        }
    }
    return w;
}

void Verweispruefung::pruefeWettkaempfe() {
    if (wettkaempfeGeprueft_) return;
    const RecordFile<WkTitelSatz> titel = meet_.wkTitelDatei();
    // A cut or missing file is its own file error (count() says so).
    const QByteArray alle = titel.readRangeRaw(0, titel.count());
    const qint64 l = qint64(sizeof(WkTitelSatz));
    const Plan& p = plan(*meetSatzdatei(dateien::WkTitelDat), 0);
    for (qint64 r = 1; (r + 1) * l <= alle.size(); ++r) pruefeSatz(p, r, alle.constData() + r * l);
    const Wettkampfwaisen w = verwaisteWettkampfdateien(meet_);
    if (!w.mitMeldungen.empty()) throw wettkampfFehlt(titel.path(), *w.mitMeldungen.begin());
    wettkaempfeGeprueft_ = true;
}

void Verweispruefung::pruefe(const QString& von, int wk, qint64 nr, const char* satz) {
    const Satzdatei* art = meetSatzdatei(von);
    if (!art) return;
    pruefeSatz(plan(*art, wk), nr, satz);
}

} // namespace wellar
