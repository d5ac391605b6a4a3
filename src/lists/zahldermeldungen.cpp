#include "zahldermeldungen.h"
#include "meetverweise.h"
#include "meldgeld.h"

#include "people/aktivendaten.h"
#include "vereinsdateiname.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "personen.h"
#include "satztabelle.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "standard.h"
#include "texte.h"
#include "verbandscode.h"
#include "wktitel.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace wellar {

int MeldezahlZeile::summe(int i) const {
    int s = 0;
    for (int k = 0; k < Kampfrichter; ++k) s += zahlen[size_t(i)][size_t(k)];
    return s;
}

namespace {

// Letters a..z raised; nothing else changes (the lists compare by character codes).
QString grossAZ(const QString& s) {
    QString t = s;
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    return t;
}

MeldezahlZeile zeileAusVerein(const Vereinssatz& v, bool kurz) {
    MeldezahlZeile z;
    z.Anzeigename = kurz ? v.Bezeichnung.text() : v.Langname.text().left(40);
    z.SatzNr = v.SatzNr;
    z.Langname = v.Langname.text();
    z.Verband = TrimBlanks(v.Verband.text());
    z.Vereinsort = v.Vereinsort.text();
    z.SGSchluessel = v.SGSchluessel.text();
    z.Vereinsdatei = Vereinsdateiname(v);
    for (int i = 0; i < 5; ++i) z.Bemerkung[size_t(i)] = v.Bemerkung[size_t(i)].text();
    z.SortierSchluessel = v.SortierSchluessel.text();
    return z;
}

// A club's line before counting: its fixed fee and its percentage where fees are counted.
MeldezahlZeile ersteZeile(const Vereinssatz& v, const MeldezahlOptionen& o, double pauschale) {
    MeldezahlZeile r = zeileAusVerein(v, o.CheckKurzeVereinsnamen);
    if (!o.proAbschnitt) {
        r.Meldegeld = pauschale + v.Pauschale.get();
        r.MeldegeldFaktor = v.Meldegeld_Prozent.get() / 100.0;
    }
    return r;
}

// The line of club v; a club another station added since the run began gets its line now.
MeldezahlZeile& zeileVon(const Meet& meet, const MeldezahlOptionen& o, double pauschale,
                         std::vector<MeldezahlZeile>& zeilen, int v) {
    return wachsendeTabelle<Vereinssatz>(zeilen, v, meet.path(dateien::VereineDat),
                                         [&](const Vereinssatz& satz, qint64) { return ersteZeile(satz, o, pauschale); });
}

struct Zaehlung {
    const Meet& meet;
    const MeldezahlOptionen& o;
    Satzliste<Namensatz> namen;
    std::vector<WkTitelSatz> wks;
    std::vector<double> gebuehr;
    double pauschale = 0.0;

    const Namensatz& name(int n) const { return namen.satz(n); }

    // A later round of an earlier event: some lower event names it as its heats' event.
    bool spaetereRunde(int e) const {
        for (int x = 1; x < e && x < int(wks.size()); ++x)
            if (int(wks[size_t(x)].VorlaufVonWk) == e) return true;
        return false;
    }

    void zaehleWettkampf(int e, std::vector<MeldezahlZeile>& zeilen, std::vector<char>& gezaehlt, int idx,
                         bool mitGeld) const {
        const WkTitelSatz& wk = wks[size_t(e)];
        // An entry lost from the end of Meldung.NNN (named still by the heats, the protocol
        // or the entry list) is the file's error, never an entry left uncounted.
        Verweispruefung(meet).pruefeVerweiseAuf(wkdateien::Meldung, e);
        const auto mdatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!mdatei.exists()) return;
        const std::vector<Meldesatz> meldungen = mdatei.readAll();
        const Staffelbeine beine(meet, e, int(wk.Staffelteilnehmer));
        const double fee = e < int(gebuehr.size()) ? gebuehr[size_t(e)] : 0.0;
        for (size_t m = 1; m < meldungen.size(); ++m) {
            const Meldesatz& ms = meldungen[m];
            if (int(ms.Name) == 0) continue;
            if (o.CheckAbmeldungen && char(ms.Status) == 'Z') continue;
            const Namensatz& n = name(ms.Name);
            MeldezahlZeile& r = zeileVon(meet, o, pauschale, zeilen, int(n.Verein));
            Meldezahlen& z = r.zahlen[size_t(idx)];
            const char g = char(n.Geschlecht);
            switch (g) {
            case 'D': ++z[StartsD]; break;
            case 'M': ++z[StartsM]; break;
            case 'S': ++z[Staffelstarts]; break;
            case 'W': ++z[StartsW]; break;
            default: {
                const char wg = char(wk.Geschlecht);
                ++z[wg == 'M' ? StartsM : wg == 'W' ? StartsW : StartsSonstige];
            }
            }
            const auto aktiv = [&](int person) {
                const Namensatz& p = name(person);
                // A swimmer another station added during the run (found by name() above).
                if (size_t(person) >= gezaehlt.size()) gezaehlt.resize(size_t(person) + 1, 0);
                if (gezaehlt[size_t(person)]) return;
                gezaehlt[size_t(person)] = 1;
                switch (char(p.Geschlecht)) {
                case 'D': ++z[AktiveD]; break;
                case 'M': ++z[AktiveM]; break;
                case 'W': ++z[AktiveW]; break;
                default: break;
                }
            };
            if (g == 'S') {
                // Relay legs count for the relay's club; a team without members has none.
                for (const Staffelsatz& s : beine.von(ms))
                    if (int(s.Name) > 0) aktiv(s.Name);
            } else {
                aktiv(ms.Name);
            }
            if (mitGeld && !ms.keinMeldegeld) r.Meldegeld += fee * r.MeldegeldFaktor;
        }
    }
};

void kampfrichterZaehlen(const Meet& meet, const MeldezahlOptionen& o, int p, std::vector<MeldezahlZeile>& zeilen) {
    if (o.kariAusKampfgericht) {
        const auto panel = meet.file<Kampfgerichtsatz>(nrdateien::Kari + dreistellig(p));
        if (!panel.exists()) return;
        const auto positionen = panel.readAll();
        const auto kariDatei = meet.kariDatei();
        const std::vector<Kampfrichtersatz> karis = kariDatei.exists() ? kariDatei.readAll() : std::vector<Kampfrichtersatz>{};
        for (size_t i = 1; i < positionen.size(); ++i) {
            const int k = positionen[i].KariNr;
            const int v = std::max(0, int(satzAus(karis, k, kariDatei.path()).Verein));
            ++zeileVon(meet, o, 0.0, zeilen, v).zahlen[size_t(p)][Kampfrichter];
        }
    } else {
        // A club the contingent calculation has not seen yet provides none.
        const RawRecordFile anzahl(meet.path(dateien::KariAnzahlDat), satzlaengen::KampfrichterAnzahl);
        if (!anzahl.exists()) return;
        const QByteArray alle = anzahl.readRangeRaw(0, anzahl.count());
        for (size_t k = 1; k < zeilen.size(); ++k) {
            const qsizetype at = qsizetype(k) * 99 + (p - 1);
            if (at < alle.size()) zeilen[k].zahlen[size_t(p)][Kampfrichter] += uint8_t(alle.at(at));
        }
    }
}

} // namespace

namespace {

std::vector<MeldezahlZeile> zaehleAlle(const Meet& meet, const MeldezahlOptionen& o) {
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<MeldezahlZeile> zeilen;
    zeilen.reserve(vereine.size());
    Zaehlung z{meet, o, Satzliste<Namensatz>(meet.namenDatei()), meet.wkTitelDatei().readAll(), {}};
    if (!o.proAbschnitt) {
        z.gebuehr = LiesMeldegelder(meet);
        z.pauschale = meldegeldPauschale(meet, z.gebuehr);
    }
    for (const Vereinssatz& v : vereine) zeilen.push_back(ersteZeile(v, o, z.pauschale));
    const int anzahlWk = int(z.wks.size());
    if (!o.proAbschnitt) {
        std::vector<char> gezaehlt(size_t(z.namen.anzahl()), 0);
        const int von = std::max(1, o.von), bis = std::min(o.bis, anzahlWk - 1);
        for (int e = von; e <= bis; ++e) {
            if (!o.WkWahl.empty() && (e >= int(o.WkWahl.size()) || !o.WkWahl[size_t(e)])) continue;
            if (!(o.CheckVorlaufBeachten && z.spaetereRunde(e))) z.zaehleWettkampf(e, zeilen, gezaehlt, 0, true);
            if (o.fortschritt && bis >= von) o.fortschritt(int((e - von + 1) * 50 / (bis - von + 1)));
        }
        return zeilen;
    }
    for (int p = std::max(1, o.von); p <= std::min(o.bis, 99); ++p) {
        int erster = 0, letzter = 0;
        for (int e = 1; e < anzahlWk; ++e) {
            if (int(z.wks[size_t(e)].Abschnitt) != p) continue;
            if (erster == 0) erster = e;
            letzter = e;
        }
        if (erster > 0) {
            // Swimmers are distinct within one section.
            std::vector<char> gezaehlt(size_t(z.namen.anzahl()), 0);
            for (int e = erster; e <= letzter; ++e) {
                if (!(o.CheckVorlaufBeachten && z.spaetereRunde(e))) z.zaehleWettkampf(e, zeilen, gezaehlt, p, false);
                if (o.fortschritt) o.fortschritt(int((e - erster + 1) * 50 / (letzter - erster + 1)));
            }
        }
        if (o.CheckKampfrichter) kampfrichterZaehlen(meet, o, p, zeilen);
    }
    return zeilen;
}

} // namespace

std::vector<MeldezahlZeile> DatenSammeln(const Meet& meet, const MeldezahlOptionen& o) {
    std::vector<MeldezahlZeile> zeilen = zaehleAlle(meet, o);
    OhneVereinAlsZeile(zeilen);
    return zeilen;
}

void DatenSortieren(std::vector<MeldezahlZeile>& zeilen, const MeldezahlOptionen& o) {
    if (zeilen.size() < 3) return;
    struct Schluessel {
        QString verband, ort, name;
    };
    std::vector<std::pair<Schluessel, MeldezahlZeile>> s;
    s.reserve(zeilen.size() - 1);
    for (size_t i = 1; i < zeilen.size(); ++i) {
        Schluessel k;
        if (o.CheckSortLSV) {
            QString v = zeilen[i].Verband;
            // North Rhine-Westphalia sorts under its old name among the "W"s.
            if (!o.CheckLSVKuerzel && v == QLatin1String("DSV - Nordrhein-Westfalen [17]"))
                v = QStringLiteral("DSV - Westdeutsch [17]");
            k.verband = grossAZ(v);
        }
        if (o.CheckOrt) k.ort = grossAZ(TransliterateToAscii(zeilen[i].Vereinsort));
        k.name = grossAZ(TransliterateToAscii((zeilen[i].Anzeigename + zeilen[i].SGSchluessel).left(44)));
        s.emplace_back(k, std::move(zeilen[i]));
    }
    std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) {
        if (a.first.verband != b.first.verband) return a.first.verband < b.first.verband;
        if (a.first.ort != b.first.ort) return a.first.ort < b.first.ort;
        return a.first.name < b.first.name;
    });
    for (size_t i = 0; i < s.size(); ++i) zeilen[i + 1] = std::move(s[i].second);
}

void DatenSGzusammen(std::vector<MeldezahlZeile>& zeilen) {
    for (size_t p = 1; p + 1 < zeilen.size(); ++p) {
        MeldezahlZeile& a = zeilen[p];
        MeldezahlZeile& b = zeilen[p + 1];
        if (a.Anzeigename != b.Anzeigename) continue;
        for (size_t i = 0; i < b.zahlen.size(); ++i)
            for (int k = 0; k < kMeldezahlen; ++k) b.zahlen[i][size_t(k)] += a.zahlen[i][size_t(k)];
        b.Meldegeld += a.Meldegeld;
        b.Bemerkung[0] = QStringLiteral("Evtl. finden sich Bemerkungen bei den einzelenen SG-Vereinen !  (Bemerkungen von");
        b.Bemerkung[1] = QStringLiteral("SG-Vereinen werden nur ausgegeben, wenn auch der SG-Schlüssel angegeben wird.)");
        b.Bemerkung[2].clear();
        b.Bemerkung[3].clear();
        b.Bemerkung[4].clear();
        for (auto& z : a.zahlen) z.fill(0);
        a.Meldegeld = 0;
        a.MeldegeldFaktor = 100.0;
    }
}

void DatenLoeschenLeererDatensaetze(std::vector<MeldezahlZeile>& zeilen, bool proAbschnitt) {
    if (zeilen.empty()) return;
    std::vector<MeldezahlZeile> out;
    out.reserve(zeilen.size());
    out.push_back(std::move(zeilen[0]));
    for (size_t i = 1; i < zeilen.size(); ++i) {
        long summe = 0;
        if (proAbschnitt) {
            for (int s = 1; s <= 99; ++s)
                for (int k = 0; k < kMeldezahlen; ++k) summe += zeilen[i].zahlen[size_t(s)][size_t(k)];
        } else {
            summe = zeilen[i].summe(0);
        }
        if (summe > 0) out.push_back(std::move(zeilen[i]));
    }
    zeilen = std::move(out);
}

void OhneVereinAlsZeile(std::vector<MeldezahlZeile>& zeilen) {
    if (zeilen.empty()) return;
    MeldezahlZeile& vorlage = zeilen[0];
    bool gezaehlt = false;
    for (const Meldezahlen& z : vorlage.zahlen)
        for (int k : z) gezaehlt = gezaehlt || k != 0;
    if (!gezaehlt) return;
    // Swimmers, relay teams and judges without a club (club number 0) are counted in
    // the template club's row, which no output lists: they get a row of their own,
    // named, so that the lines and the sums hold them.
    MeldezahlZeile ohne = vorlage;
    ohne.SatzNr = 0;
    ohne.Anzeigename = ohne.Langname = QStringLiteral("ohne Verein");
    ohne.Verband.clear();
    ohne.Vereinsort.clear();
    ohne.SGSchluessel.clear();
    ohne.Vereinsdatei.clear();
    for (QString& b : ohne.Bemerkung) b.clear();
    for (Meldezahlen& z : vorlage.zahlen) z.fill(0);
    vorlage.Meldegeld = 0;
    zeilen.push_back(std::move(ohne));
}

std::vector<MeldezahlZeile> MeldezahlenSammeln(const Meet& meet, const MeldezahlOptionen& o) {
    // The events the counts run over: an event lost from the end of WkTitel.Dat whose
    // entries remain is the file's error, never an event left uncounted.
    Verweispruefung(meet).pruefeWettkaempfe();
    std::vector<MeldezahlZeile> z = DatenSammeln(meet, o);
    DatenSortieren(z, o);
    if (!o.CheckSGSchluessel) DatenSGzusammen(z);
    DatenLoeschenLeererDatensaetze(z, o.proAbschnitt);
    return z;
}

// ---------------------------------------------------------------- nations

const std::vector<Nation>& Nationentabelle() {
    static const std::vector<Nation> tabelle = [] {
        struct Roh {
            const char* code;
            const char* englisch;
            const char* deutsch;
        };
        static const Roh roh[] = {
    {"AFG", "Afghanistan", "Afghanistan"},
    {"AGU", "Anguilla", "Anguilla"},
    {"ALB", "Albania", "Albanien"},
    {"ALG", "Algeria", "Algerien"},
    {"AND", "Andorra", "Andorra"},
    {"ANG", "Angola", "Angola"},
    {"ANT", "Antigua and Barbuda", "Antigua und Barbuda"},
    {"ARG", "Argentina", "Argentinien"},
    {"ARM", "Armenia", "Armenien"},
    {"ARU", "Aruba", "Aruba"},
    {"ASA", "American Samoa", "Amerikanisch-Samoa"},
    {"AUS", "Australia", "Australien"},
    {"AUT", "Austria", "Österreich"},
    {"AZE", "Azerbaijan", "Aserbaidschan"},
    {"BAH", "Bahamas", "Bahamas"},
    {"BAN", "Bangladesh", "Bangladesch"},
    {"BAR", "Barbados", "Barbados"},
    {"BDI", "Burundi", "Burundi"},
    {"BEL", "Belgium", "Belgien"},
    {"BEN", "Benin", "Benin"},
    {"BER", "Bermuda", "Bermuda"},
    {"BHU", "Bhutan", "Bhutan"},
    {"BIH", "Bosnia and Herzegovina", "Bosnien und Herzegowina"},
    {"BIZ", "Belize", "Belize"},
    {"BLR", "Belarus", "Weißrussland"},
    {"BOL", "Bolivia", "Bolivien"},
    {"BOT", "Botswana", "Botsuana"},
    {"BRA", "Brazil", "Brasilien"},
    {"BRN", "Bahrain", "Bahrain"},
    {"BRU", "Brunei", "Brunei"},
    {"BUL", "Bulgaria", "Bulgarien"},
    {"BUR", "Burkina Faso", "Burkina Faso"},
    {"CAF", "Central African Republic", "Zentralafrikanische Republik"},
    {"CAM", "Cambodia", "Kambodscha"},
    {"CAN", "Canada", "Kanada"},
    {"CAY", "Cayman Islands", "Kaimaninseln"},
    {"CGO", "Congo", "Kongo"},
    {"CHA", "Chad", "Tschad"},
    {"CHI", "Chile", "Chile"},
    {"CHN", "China", "China"},
    {"CIV", "Ivory Coast", "Elfenbeinküste"},
    {"CMR", "Cameroon", "Kamerun"},
    {"COD", "DR Congo", "Demokratische Republik Kongo"},
    {"COK", "Cook Islands", "Cookinseln"},
    {"COL", "Colombia", "Kolumbien"},
    {"COM", "Comoros", "Komoren"},
    {"CPV", "Cape Verde", "Kap Verde"},
    {"CRC", "Costa Rica", "Costa Rica"},
    {"CRO", "Croatia", "Kroatien"},
    {"CUB", "Cuba", "Kuba"},
    {"CYP", "Cyprus", "Zypern"},
    {"CZE", "Czech Republic", "Tschechien"},
    {"DEN", "Denmark", "Dänemark"},
    {"DJI", "Djibouti", "Dschibuti"},
    {"DMA", "Dominica", "Dominica"},
    {"DOM", "Dominican Republic", "Dominikanische Republik"},
    {"ECU", "Ecuador", "Ecuador"},
    {"EGY", "Egypt", "Ägypten"},
    {"ERI", "Eritrea", "Eritrea"},
    {"ESA", "El Salvador", "El Salvador"},
    {"ESP", "Spain", "Spanien"},
    {"EST", "Estonia", "Estland"},
    {"ETH", "Ethiopia", "Äthiopien"},
    {"FAR", "Faroe Islands", "Färöer"},
    {"FIJ", "Fiji", "Fidschi"},
    {"FIN", "Finland", "Finnland"},
    {"FRA", "France", "Frankreich"},
    {"FSM", "Micronesia", "Mikronesien"},
    {"GAM", "Gambia", "Gambia"},
    {"GBR", "Great Britain", "Großbritannien"},
    {"GBS", "Guinea-Bissau", "Guinea-Bissau"},
    {"GEO", "Georgia", "Georgien"},
    {"GEQ", "Equatorial Guinea", "Äquatorialguinea"},
    {"GER", "Germany", "Deutschland (außer DSV)"},
    {"GHA", "Ghana", "Ghana"},
    {"GIB", "Gibraltar", "Gibraltar"},
    {"GRE", "Greece", "Griechenland"},
    {"GRN", "Grenada", "Grenada"},
    {"GUA", "Guatemala", "Guatemala"},
    {"GUI", "Guinea", "Guinea"},
    {"GUM", "Guam", "Guam"},
    {"GUY", "Guyana", "Guyana"},
    {"HAI", "Haiti", "Haiti"},
    {"HKG", "Hong Kong", "Hongkong"},
    {"HON", "Honduras", "Honduras"},
    {"HUN", "Hungary", "Ungarn"},
    {"INA", "Indonesia", "Indonesien"},
    {"IND", "India", "Indien"},
    {"IRI", "Iran", "Iran"},
    {"IRL", "Ireland", "Irland"},
    {"IRQ", "Iraq", "Irak"},
    {"ISL", "Iceland", "Island"},
    {"ISR", "Israel", "Israel"},
    {"ISV", "US Virgin Islands", "Amerikanische Jungferninseln"},
    {"ITA", "Italy", "Italien"},
    {"IVB", "British Virgin Islands", "Britische Jungferninseln"},
    {"JAM", "Jamaica", "Jamaika"},
    {"JOR", "Jordan", "Jordanien"},
    {"JPN", "Japan", "Japan"},
    {"KAZ", "Kazakhstan", "Kasachstan"},
    {"KEN", "Kenya", "Kenia"},
    {"KGZ", "Kyrgyzstan", "Kirgisistan"},
    {"KIR", "Kiribati", "Kiribati"},
    {"KOR", "South Korea", "Südkorea"},
    {"KOS", "Kosovo", "Kosovo"},
    {"KSA", "Saudi Arabia", "Saudi-Arabien"},
    {"KUW", "Kuwait", "Kuwait"},
    {"LAO", "Laos", "Laos"},
    {"LAT", "Latvia", "Lettland"},
    {"LBA", "Libya", "Libyen"},
    {"LBN", "Lebanon", "Libanon"},
    {"LBR", "Liberia", "Liberia"},
    {"LCA", "Saint Lucia", "St. Lucia"},
    {"LES", "Lesotho", "Lesotho"},
    {"LIE", "Liechtenstein", "Liechtenstein"},
    {"LTU", "Lithuania", "Litauen"},
    {"LUX", "Luxembourg", "Luxemburg"},
    {"MAC", "Macau", "Macau"},
    {"MAD", "Madagascar", "Madagaskar"},
    {"MAR", "Morocco", "Marokko"},
    {"MAS", "Malaysia", "Malaysia"},
    {"MAW", "Malawi", "Malawi"},
    {"MDA", "Moldova", "Moldau"},
    {"MDV", "Maldives", "Malediven"},
    {"MEX", "Mexico", "Mexiko"},
    {"MGL", "Mongolia", "Mongolei"},
    {"MHL", "Marshall Islands", "Marshallinseln"},
    {"MKD", "North Macedonia", "Nordmazedonien"},
    {"MLI", "Mali", "Mali"},
    {"MLT", "Malta", "Malta"},
    {"MNE", "Montenegro", "Montenegro"},
    {"MON", "Monaco", "Monaco"},
    {"MOZ", "Mozambique", "Mosambik"},
    {"MRI", "Mauritius", "Mauritius"},
    {"MTN", "Mauritania", "Mauretanien"},
    {"MYA", "Myanmar", "Myanmar"},
    {"NAM", "Namibia", "Namibia"},
    {"NCA", "Nicaragua", "Nicaragua"},
    {"NED", "Netherlands", "Niederlande"},
    {"NEP", "Nepal", "Nepal"},
    {"NGR", "Nigeria", "Nigeria"},
    {"NIG", "Niger", "Niger"},
    {"NMA", "Northern Mariana Islands", "Nördliche Marianen"},
    {"NOR", "Norway", "Norwegen"},
    {"NZL", "New Zealand", "Neuseeland"},
    {"OMA", "Oman", "Oman"},
    {"PAK", "Pakistan", "Pakistan"},
    {"PAN", "Panama", "Panama"},
    {"PAR", "Paraguay", "Paraguay"},
    {"PER", "Peru", "Peru"},
    {"PHI", "Philippines", "Philippinen"},
    {"PLE", "Palestine", "Palästina"},
    {"PLW", "Palau", "Palau"},
    {"PNG", "Papua New Guinea", "Papua-Neuguinea"},
    {"POL", "Poland", "Polen"},
    {"POR", "Portugal", "Portugal"},
    {"PRK", "North Korea", "Nordkorea"},
    {"PUR", "Puerto Rico", "Puerto Rico"},
    {"QAT", "Qatar", "Katar"},
    {"ROU", "Romania", "Rumänien"},
    {"RSA", "South Africa", "Südafrika"},
    {"RUS", "Russia", "Russland"},
    {"RWA", "Rwanda", "Ruanda"},
    {"SAM", "Samoa", "Samoa"},
    {"SEN", "Senegal", "Senegal"},
    {"SLE", "Sierra Leone", "Sierra Leone"},
    {"SLO", "Slovenia", "Slowenien"},
    {"SMR", "San Marino", "San Marino"},
    {"SOL", "Solomon Islands", "Salomonen"},
    {"SOM", "Somalia", "Somalia"},
    {"SGP", "Singapore", "Singapur"},
    {"SRB", "Serbia", "Serbien"},
    {"SRI", "Sri Lanka", "Sri Lanka"},
    {"SUD", "Sudan", "Sudan"},
    {"SUI", "Switzerland", "Schweiz"},
    {"SUR", "Suriname", "Suriname"},
    {"SVK", "Slovakia", "Slowakei"},
    {"SWE", "Sweden", "Schweden"},
    {"SWZ", "Eswatini", "Eswatini"},
    {"SYR", "Syria", "Syrien"},
    {"TAH", "Tahiti", "Tahiti"},
    {"TAN", "Tanzania", "Tansania"},
    {"TCN", "Turks and Caicos Islands", "Turks- und Caicosinseln"},
    {"TGA", "Tonga", "Tonga"},
    {"THA", "Thailand", "Thailand"},
    {"TJK", "Tajikistan", "Tadschikistan"},
    {"TKM", "Turkmenistan", "Turkmenistan"},
    {"TOG", "Togo", "Togo"},
    {"TPE", "Chinese Taipei", "Chinesisch Taipeh"},
    {"TTO", "Trinidad and Tobago", "Trinidad und Tobago"},
    {"TUN", "Tunisia", "Tunesien"},
    {"TUR", "Turkey", "Türkei"},
    {"UAE", "United Arab Emirates", "Vereinigte Arabische Emirate"},
    {"UGA", "Uganda", "Uganda"},
    {"UKR", "Ukraine", "Ukraine"},
    {"URU", "Uruguay", "Uruguay"},
    {"USA", "United States", "Vereinigte Staaten"},
    {"UZB", "Uzbekistan", "Usbekistan"},
    {"VAN", "Vanuatu", "Vanuatu"},
    {"VEN", "Venezuela", "Venezuela"},
    {"VIE", "Vietnam", "Vietnam"},
    {"VIN", "Saint Vincent and the Grenadines", "St. Vincent und die Grenadinen"},
    {"YEM", "Yemen", "Jemen"},
    {"ZAM", "Zambia", "Sambia"},
    {"ZIM", "Zimbabwe", "Simbabwe"},
        };
        // German names as the club dialog's country list writes them; the joint
        // rows of Germany and Chinese Taipei keep their own wording.
        QHash<QString, QString> land;
        for (const Land& l : laender()) land.insert(QString::fromLatin1(l.code), QString::fromUtf8(l.name));
        std::vector<Nation> t;
        for (const Roh& r : roh) {
            Nation n{QString::fromLatin1(r.code), QString::fromUtf8(r.englisch), QString::fromUtf8(r.deutsch)};
            if (n.code != QLatin1String("GER") && n.code != QLatin1String("TPE") && land.contains(n.code))
                n.deutsch = land.value(n.code);
            t.push_back(n);
        }
        return t;
    }();
    return tabelle;
}

QString VerbandsAnzeigename(const QString& verband, bool englisch) {
    QString t = TrimBlanks(verband);
    if (t.contains(QLatin1Char('['))) {
        t.truncate(t.indexOf(QLatin1Char('[')));
        return TrimBlanks(t);
    }
    const int auf = t.lastIndexOf(QLatin1Char('('));
    if (auf >= 0) t = t.mid(auf + 1);
    const int zu = t.indexOf(QLatin1Char(')'));
    if (zu >= 0) t.truncate(zu);
    t = TrimBlanks(t);
    for (const Nation& n : Nationentabelle())
        if (n.code == t) return TrimBlanks(englisch ? n.englisch : n.deutsch);
    return t;
}

QString VerbandsSpalte(const QString& verband, bool kuerzel) {
    QString code = GetAssociationCode(verband);
    if (code.isEmpty()) return QString();
    if (code.contains(QLatin1String("NATION: GER;")) && !code.contains(QLatin1String("LSV: 00;"))) {
        code.remove(3, 1);
        code.truncate(6);
        return kuerzel ? GetAssociationShortName(code) : code;
    }
    code.chop(1);
    return code.right(3);
}

QString Meldegeldtext(double betrag) {
    QString t = QString::number(betrag, 'f', 2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

int AbschnitteProBlock(int c, int n) { return std::max(1, std::min(15 / std::max(1, c), std::max(1, n))); }

int AnzahlBloecke(int p, int n) { return int(std::floor((n - 1 + 0.9) / p)) + 1; }

QString MeldzahlSeitenname(const Meet& meet, bool ganzerBereich, int von, int bis, const QString& endung) {
    if (ganzerBereich) return QStringLiteral("MeldZahl") + endung;
    // The numbers come from the data: nothing in them may lead into another folder.
    const auto sicher = [](QString s) {
        s = TrimBlanks(s);
        for (QChar& c : s)
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c == QLatin1Char(':')) c = QLatin1Char('_');
        if (s == QLatin1String(".") || s == QLatin1String("..")) s = QStringLiteral("_");
        return s;
    };
    return QStringLiteral("MeldZahl_") + sicher(GetEventNumberText(meet, von)) + QLatin1Char('_') +
           sicher(GetEventNumberText(meet, bis)) + endung;
}

} // namespace wellar
