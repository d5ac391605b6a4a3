#include "satzrueckschrieb.h"
#include "tuerrecht.h"

#include "records.h"
#include "satzzugriff.h"
#include "satzweise.h"

#include <algorithm>

namespace wellar {

namespace {

// The fields sorted, each byte of the record in exactly one: gaps become fields.
std::vector<Feldbereich> rueckschriebFelderLueckenlos(std::vector<Feldbereich> felder, qint64 groesse) {
    std::sort(felder.begin(), felder.end(), [](const Feldbereich& a, const Feldbereich& b) { return a.ab < b.ab; });
    std::vector<Feldbereich> out;
    qint64 pos = 0;
    for (const Feldbereich& f : felder) {
        if (f.ab < pos || f.laenge <= 0 || f.ab + f.laenge > groesse) continue;
        if (f.ab > pos) out.push_back({pos, f.ab - pos});
        out.push_back(f);
        pos = f.ab + f.laenge;
    }
    if (pos < groesse) out.push_back({pos, groesse - pos});
    return out;
}

bool feldGleich(const QByteArray& a, const QByteArray& b, const Feldbereich& f) {
    return a.mid(f.ab, f.laenge) == b.mid(f.ab, f.laenge);
}

} // namespace

void fuegeElementeHinzu(std::vector<Feldbereich>& felder, qint64 ab, qint64 elementGroesse, qint64 anzahl) {
    for (qint64 i = 0; i < anzahl; ++i) felder.push_back({ab + i * elementGroesse, elementGroesse});
}

RueckschriebRoh fuehreUeberGelesenesZusammen(const QByteArray& jetzt, const QByteArray& gelesen, const QByteArray& neu,
                                            const Satzaufbau& aufbau) {
    RueckschriebRoh out;
    out.jetzt = jetzt;
    if (jetzt == gelesen) {
        out.art = Rueckschrieb::Geschrieben;
        out.jetzt = neu;
        return out;
    }
    for (const Feldbereich& k : aufbau.kennung)
        if (!feldGleich(jetzt, gelesen, k)) return out;
    QByteArray ergebnis = jetzt;
    for (const Feldbereich& f : rueckschriebFelderLueckenlos(aufbau.felder, jetzt.size())) {
        if (feldGleich(neu, gelesen, f)) continue;   // not the user's change: stays as it is now
        if (!feldGleich(jetzt, gelesen, f) && !feldGleich(jetzt, neu, f)) return out; // both changed it
        ergebnis.replace(f.ab, f.laenge, neu.mid(f.ab, f.laenge));
    }
    out.art = Rueckschrieb::Uebertragen;
    out.jetzt = ergebnis;
    return out;
}

RueckschriebRoh schreibeUeberGelesenesRaw(const RawRecordFile& datei, qint64 nr, const QByteArray& gelesen,
                                          const QByteArray& neu, const Satzaufbau& aufbau) {
    RueckschriebRoh out;
    unterSatzsperreSatz(datei, nr, [&](const QByteArray& jetzt) {
        out = fuehreUeberGelesenesZusammen(jetzt, gelesen, neu, aufbau);
        if (out.art != Rueckschrieb::Abgewiesen && out.jetzt != jetzt)
            schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, {{nr, out.jetzt}});
    });
    return out;
}

Rueckschrieb schreibeTextUeberGelesenenRaw(const RawRecordFile& datei, qint64 nr, const QString& gelesen, const QByteArray& neu) {
    const auto text = [&](const QByteArray& satz) {
        const int laenge = std::min<int>(uint8_t(satz.at(0)), int(satz.size()) - 1);
        return fromCp1252(satz.constData() + 1, laenge);
    };
    Rueckschrieb art = Rueckschrieb::Abgewiesen;
    unterSatzsperreSatz(datei, nr, [&](const QByteArray& jetzt) {
        if (text(jetzt) == text(neu)) {
            art = Rueckschrieb::Uebertragen;
            return;
        }
        if (text(jetzt) != gelesen) return;
        schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, {{nr, neu}});
        art = Rueckschrieb::Geschrieben;
    });
    return art;
}

bool eignerGleich(const Eigner& eigner, const QByteArray& jetzt) {
    if (jetzt.size() != eigner.gelesen.size()) return false;
    for (const Feldbereich& k : eigner.kennung)
        if (!feldGleich(jetzt, eigner.gelesen, k)) return false;
    return true;
}

RueckschriebRoh schreibeUeberGelesenesRaw(const Eigner& eigner, const RawRecordFile& datei, qint64 nr,
                                          const QByteArray& gelesen, const QByteArray& neu, const Satzaufbau& aufbau) {
    RueckschriebRoh out;
    out.jetzt = gelesen;
    // An owner beyond its file now (its event deleted) is not the one read either.
    if (eigner.nr < 0 || eigner.nr >= eigner.datei.count()) {
        if (nr >= 0 && nr < datei.count()) out.jetzt = datei.readRaw(nr);
        return out;
    }
    // The owner's lock before the record's, held through the write: the owner cannot
    // become another one between the check and the write.
    unterSatzsperreSatz(eigner.datei, eigner.nr, [&](const QByteArray& eignerJetzt) {
        if (eignerGleich(eigner, eignerJetzt)) {
            out = schreibeUeberGelesenesRaw(datei, nr, gelesen, neu, aufbau);
            return;
        }
        unterSatzsperreSatz(datei, nr, [&](const QByteArray& jetzt) { out.jetzt = jetzt; });
    });
    return out;
}

qint64 findeGelesenenRaw(const QByteArray& alle, qint64 groesse, qint64 nr, const QByteArray& gelesen,
                         const std::vector<Feldbereich>& ohne, qint64 ab) {
    QByteArray muster = gelesen;
    const auto maske = [&](QByteArray& satz) {
        for (const Feldbereich& f : ohne)
            if (f.ab >= 0 && f.ab + f.laenge <= satz.size()) satz.replace(f.ab, f.laenge, QByteArray(f.laenge, '\0'));
    };
    maske(muster);
    const auto passt = [&](qint64 i) {
        if (i < 0 || (i + 1) * groesse > alle.size()) return false;
        QByteArray satz = alle.mid(i * groesse, groesse);
        maske(satz);
        return satz == muster;
    };
    if (nr >= ab && passt(nr)) return nr;
    for (qint64 i = ab; (i + 1) * groesse <= alle.size(); ++i)
        if (passt(i)) return i;
    return -1;
}

qint64 schreibeUeberGelesenenAmOrtRaw(const RawRecordFile& datei, qint64 nr, const QByteArray& gelesen,
                                      const std::function<QByteArray(qint64 ziel)>& neu,
                                      const std::vector<Feldbereich>& ohne, qint64 ab) {
    qint64 ziel = -1;
    unterSatzsperre(datei, [&](const QByteArray& alle) {
        ziel = findeGelesenenRaw(alle, datei.recordSize(), nr, gelesen, ohne, ab);
        if (ziel < 0) return;
        schreibeSaetzeRaw(Schreibrechtquelle::tuer(), datei, {{ziel, neu(ziel)}});
    });
    return ziel;
}

QString textSatzInzwischenGeaendert(const QString& welche) {
    return QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                          "Die Änderung wurde nicht gespeichert.\n\n") +
           welche.trimmed();
}

QString textProfilInzwischenGeloescht(const QString& name) {
    return QStringLiteral("Das Profil\n\n\"") + name.trimmed() +
           QStringLiteral("\"\n\nwurde inzwischen an einem anderen Arbeitsplatz gelöscht oder umbenannt.\n\n"
                          "Es wurde nicht gespeichert.");
}

const Satzaufbau& aufbauMeldesatz() {
    static const Satzaufbau a = [] {
        using M = Meldesatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(M, SatzNr),      WELLAR_FELD(M, Name),           WELLAR_FELD(M, Meldezeit),
                    WELLAR_FELD(M, Endzeit),     WELLAR_FELD(M, ZE),             WELLAR_FELD(M, Status),
                    WELLAR_FELD(M, TextAngaben), WELLAR_FELD(M, StaffelAbNr),    WELLAR_FELD(M, Nachschwimmer),
                    WELLAR_FELD(M, keinePunkte), WELLAR_FELD(M, Rekord),         WELLAR_FELD(M, weitereRekorde),
                    WELLAR_FELD(M, RekordSt),    WELLAR_FELD(M, weitereRekordeSt), WELLAR_FELD(M, keinMeldegeld),
                    WELLAR_FELD(M, Pflichtteilnehmer), WELLAR_FELD(M, DisquStaffelSchwimmer),
                    WELLAR_FELD(M, FreiwasserLaufNr), WELLAR_FELD(M, RanglistenZeitReal)};
        // Split times and scorings one by one: a split saved by the timing station
        // and another one corrected here both stay.
        fuegeElementeHinzu(s.felder, offsetof(M, ZZeit), sizeof(ZeitText), 30);
        fuegeElementeHinzu(s.felder, offsetof(M, Wertung), sizeof(MeldeWertung), kMaxWertungen);
        // The swimmer or team is what the entry is: a slot freed and taken by another
        // entry meanwhile is not this one.
        s.kennung = {WELLAR_FELD(M, Name)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauKampfrichtersatz() {
    static const Satzaufbau a = [] {
        using K = Kampfrichtersatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(K, Name),         WELLAR_FELD(K, Verein),           WELLAR_FELD(K, Gruppe),
                    WELLAR_FELD(K, SatzNrArchiv), WELLAR_FELD(K, alternativVerein), WELLAR_FELD(K, bearbeitet)};
        // One flag per section and one line per remark: the panel of one section and
        // the judges dialog of another station change different ones.
        fuegeElementeHinzu(s.felder, offsetof(K, Abschnitt), sizeof(Bool8), 256);
        fuegeElementeHinzu(s.felder, offsetof(K, Bemerkung), sizeof(PStr<80>), 5);
        // The name is who the judge is: a judge deleted or replaced meanwhile is not this one.
        s.kennung = {WELLAR_FELD(K, Name)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauGeleerterKampfrichter() {
    static const Satzaufbau a{{{0, qint64(sizeof(Kampfrichtersatz))}}, {WELLAR_FELD(Kampfrichtersatz, Name)}};
    return a;
}

const Satzaufbau& aufbauNamensatz() {
    static const Satzaufbau a = [] {
        using N = Namensatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(N, SatzNr),    WELLAR_FELD(N, Verein),      WELLAR_FELD(N, Familienname),
                    WELLAR_FELD(N, Vorname),   WELLAR_FELD(N, WkPass),      WELLAR_FELD(N, Jahrgang),
                    WELLAR_FELD(N, Geschlecht), WELLAR_FELD(N, ArchivNr),   WELLAR_FELD(N, Abmeldung),
                    WELLAR_FELD(N, keinePunkte), WELLAR_FELD(N, Freifeld), WELLAR_FELD(N, Namenzusatz)};
        fuegeElementeHinzu(s.felder, offsetof(N, RangCup), sizeof(Bool8), 5);
        fuegeElementeHinzu(s.felder, offsetof(N, Handicap), sizeof(U8), 17);
        // A slot freed and given to another swimmer meanwhile is not this person.
        s.kennung = {WELLAR_FELD(N, Familienname), WELLAR_FELD(N, Vorname)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauNamen2Satz() {
    static const Satzaufbau a = [] {
        using N = Namen2Satz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(N, PunkteVorWk1), WELLAR_FELD(N, TrainerNr), WELLAR_FELD(N, Anonym),
                    WELLAR_FELD(N, WkPassDBS),    WELLAR_FELD(N, WkPassIPC), WELLAR_FELD(N, Exceptions),
                    WELLAR_FELD(N, Nationen),     WELLAR_FELD(N, Verwendungszweck)};
        fuegeElementeHinzu(s.felder, offsetof(N, Real2), sizeof(Real48), 5);
        fuegeElementeHinzu(s.felder, offsetof(N, Int2), sizeof(I16), 5);
        fuegeElementeHinzu(s.felder, offsetof(N, String2), sizeof(PStr<70>), 3);
        return s;
    }();
    return a;
}

Eigner eignerPerson(const RawRecordFile& namen, qint64 nr, const QByteArray& person) {
    return Eigner{namen, nr, person, aufbauNamensatz().kennung};
}

const Satzaufbau& aufbauVereinssatz() {
    static const Satzaufbau a = [] {
        using V = Vereinssatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(V, SatzNr),   WELLAR_FELD(V, Bezeichnung), WELLAR_FELD(V, PunkteM),
                    WELLAR_FELD(V, PunkteW),  WELLAR_FELD(V, PunkteG),     WELLAR_FELD(V, Archiv),
                    WELLAR_FELD(V, Partner),  WELLAR_FELD(V, Strasse),     WELLAR_FELD(V, PLZ),
                    WELLAR_FELD(V, Ort),      WELLAR_FELD(V, Land),        WELLAR_FELD(V, Telefon),
                    WELLAR_FELD(V, Fax),      WELLAR_FELD(V, eMail),       WELLAR_FELD(V, Vereinsort),
                    WELLAR_FELD(V, SGSchluessel), WELLAR_FELD(V, keinePunkte), WELLAR_FELD(V, Verband),
                    WELLAR_FELD(V, SortierSchluessel), WELLAR_FELD(V, Pauschale), WELLAR_FELD(V, Kennzahl),
                    WELLAR_FELD(V, Langname), WELLAR_FELD(V, Meldegeld_Prozent), WELLAR_FELD(V, Vormerkung_MeldeBest)};
        // The points of each event and each remark line are fields of their own:
        // a scoring run and an address typed at another station touch different ones.
        fuegeElementeHinzu(s.felder, offsetof(V, Speicher), sizeof(Real48), kMaxEventsSpeicher);
        fuegeElementeHinzu(s.felder, offsetof(V, Bemerkung), sizeof(PStr<80>), 5);
        fuegeElementeHinzu(s.felder, offsetof(V, ReserveBoolean), sizeof(Bool8), 4);
        fuegeElementeHinzu(s.felder, offsetof(V, ReserveByte), sizeof(U8), 5);
        fuegeElementeHinzu(s.felder, offsetof(V, ReserveInt), sizeof(I16), 5);
        fuegeElementeHinzu(s.felder, offsetof(V, ReserveReal), sizeof(Real48), 5);
        // A club deleted and its slot given to another meanwhile is not this club.
        s.kennung = {WELLAR_FELD(V, Bezeichnung)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauStaffelsatz() {
    static const Satzaufbau a = [] {
        using S = Staffelsatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(S, SatzNr), WELLAR_FELD(S, Name)};
        // Each split its own field: the lap takeover and a corrected leg time both stay.
        fuegeElementeHinzu(s.felder, offsetof(S, Zeiten), sizeof(ZeitText), 31);
        return s;
    }();
    return a;
}

// An entry emptied (deleted in place): written only while it is as it was read, since
// any field another station saved meanwhile would be emptied unseen.
const Satzaufbau& aufbauGeleerteMeldung() {
    static const Satzaufbau a{{{0, qint64(sizeof(Meldesatz))}}, {WELLAR_FELD(Meldesatz, Name)}};
    return a;
}

const Satzaufbau& aufbauNamenarchivsatz() {
    static const Satzaufbau a = [] {
        using N = Namenarchivsatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(N, SatzNr),  WELLAR_FELD(N, Familienname), WELLAR_FELD(N, Vorname),
                    WELLAR_FELD(N, IdNr),    WELLAR_FELD(N, Jahrgang),     WELLAR_FELD(N, Geschlecht)};
        // An entry freed and taken by another swimmer meanwhile is not this one.
        s.kennung = {WELLAR_FELD(N, Familienname), WELLAR_FELD(N, Vorname)};
        return s;
    }();
    return a;
}

// A planned event of the time plan: its begin, its pause between heats and its end
// each a field of its own (the plan by hand and a start list at another station).
const Satzaufbau& aufbauZeitplansatz() {
    static const Satzaufbau a = [] {
        using Z = ME_Start_Satz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(Z, Startzeit), WELLAR_FELD(Z, PauseLauf), WELLAR_FELD(Z, Endzeit)};
        return s;
    }();
    return a;
}

const std::vector<Feldbereich>& kennungWettkampf() {
    using W = WkTitelSatz;
    static const std::vector<Feldbereich> k{WELLAR_FELD(W, Name), WELLAR_FELD(W, Geschlecht), WELLAR_FELD(W, AeltesterJg),
                                            WELLAR_FELD(W, JuengsterJg), WELLAR_FELD(W, Staffelteilnehmer)};
    return k;
}

Eigner eignerWettkampf(const RawRecordFile& wkTitel, qint64 wk, const QByteArray& wettkampf) {
    return Eigner{wkTitel, wk, wettkampf, kennungWettkampf()};
}

const Satzaufbau& aufbauGeloeschterName() {
    static const Satzaufbau a{{{0, qint64(sizeof(Namensatz))}}, {WELLAR_FELD(Namensatz, Familienname)}};
    return a;
}

const Satzaufbau& aufbauVereinsarchivsatz() {
    static const Satzaufbau a = [] {
        using V = Vereinsarchivsatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(V, Bezeichnung), WELLAR_FELD(V, Langname), WELLAR_FELD(V, Vereinsort),
                    WELLAR_FELD(V, Kennzahl),    WELLAR_FELD(V, Archiv),   WELLAR_FELD(V, DSV_Verband)};
        fuegeElementeHinzu(s.felder, offsetof(V, Reserve), sizeof(PStr<70>), 7);
        // The archive is searched by club ID; a club moved into this record by a
        // deletion meanwhile has another one.
        s.kennung = {WELLAR_FELD(V, Kennzahl)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauAbschnittsatz() {
    static const Satzaufbau a = [] {
        using A = Abschnittsatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(A, Nummer), WELLAR_FELD(A, Datum),    WELLAR_FELD(A, Einlass),
                    WELLAR_FELD(A, KariSitzung), WELLAR_FELD(A, Beginn), WELLAR_FELD(A, NachEnde)};
        // A section's number is which section it is.
        s.kennung = {WELLAR_FELD(A, Nummer)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauAbschnittEndeSatz() {
    static const Satzaufbau a = [] {
        using A = AbschnittEndeSatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(A, Schiris),   WELLAR_FELD(A, ZeitAbschnitt), WELLAR_FELD(A, ZeitVeranstaltung),
                    WELLAR_FELD(A, ZeitProtokoll), WELLAR_FELD(A, Einspruch), WELLAR_FELD(A, TextEinspruch),
                    WELLAR_FELD(A, Linie)};
        fuegeElementeHinzu(s.felder, qint64(offsetof(A, Schiri)), qint64(sizeof(PStr<30>)), 3);
        fuegeElementeHinzu(s.felder, qint64(offsetof(A, PKF)), qint64(sizeof(PStr<30>)), 3);
        fuegeElementeHinzu(s.felder, qint64(offsetof(A, Zeile)), qint64(sizeof(PStr<90>)), 5);
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauTitelsatz() {
    static const Satzaufbau a = [] {
        using T = VeranstaltungTitSatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(T, Veranstaltungsname), WELLAR_FELD(T, Ort),          WELLAR_FELD(T, DMSVeranstaltung),
                    WELLAR_FELD(T, Datenversion),       WELLAR_FELD(T, Veranstalter), WELLAR_FELD(T, Ausrichter),
                    WELLAR_FELD(T, AusrName),           WELLAR_FELD(T, AusrStrasse),  WELLAR_FELD(T, AusrPLZ),
                    WELLAR_FELD(T, AusrOrt),            WELLAR_FELD(T, AusrLand),     WELLAR_FELD(T, AusrTelefon),
                    WELLAR_FELD(T, AusrFax),            WELLAR_FELD(T, ReserveString1), WELLAR_FELD(T, IBAN),
                    WELLAR_FELD(T, BIC),                WELLAR_FELD(T, BadName),      WELLAR_FELD(T, BadStrasse),
                    WELLAR_FELD(T, BadPLZ),             WELLAR_FELD(T, BadOrt),       WELLAR_FELD(T, BadLand),
                    WELLAR_FELD(T, BadTelefon),         WELLAR_FELD(T, Bahnlaenge),   WELLAR_FELD(T, Bahnen),
                    WELLAR_FELD(T, Wassertemperatur),   WELLAR_FELD(T, Zeitnahme),    WELLAR_FELD(T, Reserve846),
                    WELLAR_FELD(T, OffizielleVeranstaltung), WELLAR_FELD(T, ENMMaske), WELLAR_FELD(T, IdNrAbAlter),
                    WELLAR_FELD(T, Freiwasser),         WELLAR_FELD(T, AusdruckInEnglisch), WELLAR_FELD(T, LivetimingNr),
                    WELLAR_FELD(T, Gleichmaessigkeit),  WELLAR_FELD(T, Reserve860),   WELLAR_FELD(T, Farbdrucker),
                    WELLAR_FELD(T, BahnenAbNull),       WELLAR_FELD(T, AnzahlDerLaeufe), WELLAR_FELD(T, WkFolgeAbschnitt),
                    WELLAR_FELD(T, DBSVeranstaltung),   WELLAR_FELD(T, WkTitelAngaben), WELLAR_FELD(T, Reserve868)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauAkGruppensatz() {
    static const Satzaufbau a = [] {
        using A = AK_Dateisatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(A, SatzNr)};
        fuegeElementeHinzu(s.felder, qint64(offsetof(A, Daten)), qint64(sizeof(AK_Gruppe)), 20);
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauOptionensatz() {
    static const Satzaufbau a = [] {
        using O = VeranstaltungOptSatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(O, negativeENMGrenze), WELLAR_FELD(O, untererBlattrand), WELLAR_FELD(O, Kontoinhaber),
                    WELLAR_FELD(O, AusreMail),         WELLAR_FELD(O, alternImportPfad), WELLAR_FELD(O, alternExportPfad),
                    WELLAR_FELD(O, alternSicherungsPfad), WELLAR_FELD(O, Uhrzeitausgabe), WELLAR_FELD(O, Lauf2fuellen),
                    WELLAR_FELD(O, DistanzProStaffelteilnehmer), WELLAR_FELD(O, Zwischenzeiten_50m),
                    WELLAR_FELD(O, SpeedMenuProfil),   WELLAR_FELD(O, PosZeitstempel)};
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauZwischenzeitensatz() {
    static const Satzaufbau a = [] {
        Satzaufbau s;
        fuegeElementeHinzu(s.felder, qint64(offsetof(Zwischenzeitensatz, Strecke)), qint64(sizeof(I16)), 31);
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauWettkampfWertungen() {
    static const Satzaufbau a = [] {
        Satzaufbau s;
        fuegeElementeHinzu(s.felder, qint64(offsetof(WkTitelSatz, Wertung)), qint64(sizeof(WkWertung)), kMaxWertungen);
        s.kennung = kennungWettkampf();
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauMeldetextsatz() {
    static const Satzaufbau a = [] {
        Satzaufbau s;
        fuegeElementeHinzu(s.felder, qint64(offsetof(Meldetextsatz, Zeile)), qint64(sizeof(PStr<90>)), 5);
        return s;
    }();
    return a;
}

const Satzaufbau& aufbauWerbezeilensatz() {
    static const Satzaufbau a = [] {
        using W = Werbezeilensatz;
        Satzaufbau s;
        s.felder = {WELLAR_FELD(W, gerade_links), WELLAR_FELD(W, gerade_rechts), WELLAR_FELD(W, ungerade_links),
                    WELLAR_FELD(W, ungerade_rechts)};
        return s;
    }();
    return a;
}

} // namespace wellar
