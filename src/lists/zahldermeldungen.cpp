#include "zahldermeldungen.h"

#include "people/aktivendaten.h"
#include "vereinsdateiname.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "personen.h"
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
    for (int i = 0; i < 5; ++i) z.Bemerkung[size_t(i)] = v.Bemerkung[size_t(i)].text();
    z.SortierSchluessel = v.SortierSchluessel.text();
    return z;
}

struct Zaehlung {
    const Meet& meet;
    const MeldezahlOptionen& o;
    std::vector<Namensatz> namen;
    std::vector<WkTitelSatz> wks;
    std::vector<double> gebuehr;

    const Namensatz& name(int n) const {
        if (n < 0 || n >= int(namen.size()))
            throw MeetIoError(meet.path(dateien::NamenDat), QStringLiteral("Satz %1 fehlt").arg(n));
        return namen[size_t(n)];
    }

    // A later round of an earlier event: some lower event names it as its heats' event.
    bool spaetereRunde(int e) const {
        for (int x = 1; x < e && x < int(wks.size()); ++x)
            if (int(wks[size_t(x)].VorlaufVonWk) == e) return true;
        return false;
    }

    void zaehleWettkampf(int e, std::vector<MeldezahlZeile>& zeilen, std::vector<char>& gezaehlt, int idx,
                         bool mitGeld) const {
        const WkTitelSatz& wk = wks[size_t(e)];
        const auto mdatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!mdatei.exists()) return;
        const std::vector<Meldesatz> meldungen = mdatei.readAll();
        std::vector<Staffelsatz> staffel;
        const auto sdatei = meet.eventFile<Staffelsatz>(QStringLiteral("Staffel."), e);
        if (int(wk.Staffelteilnehmer) > 0 && sdatei.exists()) staffel = sdatei.readAll();
        const double fee = e < int(gebuehr.size()) ? gebuehr[size_t(e)] : 0.0;
        for (size_t m = 1; m < meldungen.size(); ++m) {
            const Meldesatz& ms = meldungen[m];
            if (int(ms.Name) == 0) continue;
            if (o.CheckAbmeldungen && char(ms.Status) == 'Z') continue;
            const Namensatz& n = name(ms.Name);
            const int verein = int(n.Verein);
            if (verein >= int(zeilen.size()))
                throw MeetIoError(meet.path(dateien::VereineDat), QStringLiteral("Satz %1 fehlt").arg(verein));
            MeldezahlZeile& r = zeilen[size_t(verein)];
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
                if (person < 0 || person >= int(gezaehlt.size())) return;
                if (gezaehlt[size_t(person)]) return;
                gezaehlt[size_t(person)] = 1;
                switch (char(name(person).Geschlecht)) {
                case 'D': ++z[AktiveD]; break;
                case 'M': ++z[AktiveM]; break;
                case 'W': ++z[AktiveW]; break;
                default: break;
                }
            };
            if (g == 'S') {
                // Relay legs count for the relay's club.
                for (int j = 0; j < int(wk.Staffelteilnehmer); ++j) {
                    const size_t s = size_t(int(ms.StaffelAbNr) + j);
                    if (s < staffel.size() && int(staffel[s].Name) > 0) aktiv(staffel[s].Name);
                }
            } else {
                aktiv(ms.Name);
            }
            if (mitGeld && !ms.keinMeldegeld) r.Meldegeld += fee * r.MeldegeldFaktor;
        }
    }
};

void kampfrichterZaehlen(const Meet& meet, int p, bool ausKampfgericht, std::vector<MeldezahlZeile>& zeilen) {
    if (ausKampfgericht) {
        const auto panel = meet.file<Kampfgerichtsatz>(QStringLiteral("Kari.") + dreistellig(p));
        if (!panel.exists()) return;
        const auto positionen = panel.readAll();
        const auto kariDatei = meet.kariDatei();
        const std::vector<Kampfrichtersatz> karis = kariDatei.exists() ? kariDatei.readAll() : std::vector<Kampfrichtersatz>{};
        for (size_t i = 1; i < positionen.size(); ++i) {
            const int k = positionen[i].KariNr;
            if (k < 0 || k >= int(karis.size()))
                throw MeetIoError(kariDatei.path(), QStringLiteral("Satz %1 fehlt").arg(k));
            const int v = std::max(0, int(karis[size_t(k)].Verein));
            if (v >= int(zeilen.size()))
                throw MeetIoError(meet.path(dateien::VereineDat), QStringLiteral("Satz %1 fehlt").arg(v));
            ++zeilen[size_t(v)].zahlen[size_t(p)][Kampfrichter];
        }
    } else {
        // A club the contingent calculation has not seen yet provides none.
        const RawRecordFile anzahl(meet.path(QStringLiteral("Kari_Anzahl.dat")), 99);
        if (!anzahl.exists()) return;
        const QByteArray alle = anzahl.readRangeRaw(0, anzahl.count());
        for (size_t k = 1; k < zeilen.size(); ++k) {
            const qsizetype at = qsizetype(k) * 99 + (p - 1);
            if (at < alle.size()) zeilen[k].zahlen[size_t(p)][Kampfrichter] += uint8_t(alle.at(at));
        }
    }
}

} // namespace

std::vector<MeldezahlZeile> DatenSammeln(const Meet& meet, const MeldezahlOptionen& o) {
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<MeldezahlZeile> zeilen;
    zeilen.reserve(vereine.size());
    Zaehlung z{meet, o, meet.namenDatei().readAll(), meet.wkTitelDatei().readAll(), {}};
    const auto geld = meet.meldGeldDatei();
    if (!o.proAbschnitt && geld.exists())
        for (const MeldegeldSatz& s : geld.readAll()) z.gebuehr.push_back(s.get());
    const double pauschale = z.gebuehr.empty() ? 0.0 : z.gebuehr[0];
    for (const Vereinssatz& v : vereine) {
        MeldezahlZeile r = zeileAusVerein(v, o.CheckKurzeVereinsnamen);
        if (!o.proAbschnitt) {
            r.Meldegeld = pauschale + v.Pauschale.get();
            r.MeldegeldFaktor = v.Meldegeld_Prozent.get() / 100.0;
        }
        zeilen.push_back(r);
    }
    const int anzahlWk = int(z.wks.size());
    if (!o.proAbschnitt) {
        std::vector<char> gezaehlt(z.namen.size(), 0);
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
            std::vector<char> gezaehlt(z.namen.size(), 0);
            for (int e = erster; e <= letzter; ++e) {
                if (!(o.CheckVorlaufBeachten && z.spaetereRunde(e))) z.zaehleWettkampf(e, zeilen, gezaehlt, p, false);
                if (o.fortschritt) o.fortschritt(int((e - erster + 1) * 50 / (letzter - erster + 1)));
            }
        }
        if (o.CheckKampfrichter) kampfrichterZaehlen(meet, p, o.kariAusKampfgericht, zeilen);
    }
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

std::vector<MeldezahlZeile> MeldezahlenSammeln(const Meet& meet, const MeldezahlOptionen& o) {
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

// ---------------------------------------------------------------- text file

namespace {

bool hatStaffeln(const Meet& meet) {
    const auto d = meet.wkTitelDatei();
    if (!d.exists()) return false;
    const auto alle = d.readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (int(alle[i].Staffelteilnehmer) > 0) return true;
    return false;
}

// Everything an output of the counts needs, read once.
struct Lauf {
    const Meet& meet;
    const MeldezahlAusgabe& a;
    VeranstaltungTitSatz titel;
    bool englisch = false;
    bool d = false;   // diverse swimmers in the meet
    bool r = false;   // relay events in the meet
    std::vector<MeldezahlZeile> zeilen;

    Lauf(const Meet& m, const MeldezahlAusgabe& aus) : meet(m), a(aus) {
        titel = meet.titelDatei().read(0);
        englisch = titel.AusdruckInEnglisch;
        d = HasDiverseSwimmers(meet);
        r = hatStaffeln(meet);
        zeilen = MeldezahlenSammeln(meet, a.daten);
    }
    QString T(const char* s) const { return TranslateTerm(QString::fromUtf8(s), englisch); }
    QString bereichZeile(bool html) const {
        if (a.daten.proAbschnitt)
            return QStringLiteral("( ") + T("Abschnitt") + QLatin1Char(' ') + TrimBlanks(a.vonText) +
                   QStringLiteral(" - ") + TrimBlanks(a.bisText) + (html ? QString() : QStringLiteral(" )"));
        return QStringLiteral("( ") + T("Wettkampf") + QLatin1Char(' ') + GetEventNumberText(meet, a.daten.von) +
               QStringLiteral(" - ") + GetEventNumberText(meet, a.daten.bis) + QStringLiteral(" )");
    }
    // The count columns of one row (or the sums) for index i, tab-joined pieces.
    QString aktiveText(const Meldezahlen& z) const {
        if (a.CheckAktive)
            return QString::number(z[AktiveW]) + u'\t' + QString::number(z[AktiveM]) + u'\t' +
                   (d ? QString::number(z[AktiveD]) + u'\t' : QString());
        return QString::number(z[AktiveW] + z[AktiveM] + z[AktiveD]) + u'\t';
    }
    QString startsText(const Meldezahlen& z) const {
        if (a.CheckMeldungen)
            return QString::number(z[StartsW]) + u'\t' + QString::number(z[StartsM]) + u'\t' +
                   (d ? QString::number(z[StartsD]) + u'\t' : QString());
        return QString::number(z[StartsW] + z[StartsM] + z[StartsD] + z[StartsSonstige]) + u'\t';
    }
};

void allgemeineAngaben(const Lauf& l, ExportDatei& f) {
    const VeranstaltungTitSatz& t = l.titel;
    const VeranstaltungOptSatz opt = l.meet.optDatei().read(0);
    const auto wert = [](const QString& s) { return s == QLatin1String("???") ? QString() : s; };
    f.SchreibeInDatei(l.T("Veranstalter") + QStringLiteral(":\t") + t.Veranstalter.text());
    f.SchreibeInDatei(l.T("Ausrichter") + QStringLiteral(":\t") + t.Ausrichter.text());
    f.SchreibeInDatei(u'\t' + t.AusrName.text());
    f.SchreibeInDatei(u'\t' + t.AusrStrasse.text());
    f.SchreibeInDatei(u'\t' + t.AusrPLZ.text() + u' ' + t.AusrOrt.text());
    f.SchreibeInDatei(u'\t' + t.AusrLand.text());
    f.SchreibeInDatei(u'\t' + l.T("Telefon") + QStringLiteral(":\t") + wert(t.AusrTelefon.text()));
    f.SchreibeInDatei(QStringLiteral("\tFax:\t") + wert(t.AusrFax.text()));
    f.SchreibeInDatei(QStringLiteral("\tE-Mail:\t") + wert(opt.AusreMail.text()));
    f.SchreibeInDatei(QString());
    f.SchreibeInDatei(l.T("Wettkampfstätte") + QStringLiteral(":\t") + t.BadName.text());
    f.SchreibeInDatei(u'\t' + t.BadStrasse.text());
    f.SchreibeInDatei(u'\t' + t.BadPLZ.text() + u' ' + t.BadOrt.text());
    f.SchreibeInDatei(u'\t' + t.BadLand.text());
    f.SchreibeInDatei(u'\t' + l.T("Telefon") + QStringLiteral(":\t") + wert(t.BadTelefon.text()));
    f.SchreibeInDatei(QString());
    if (!t.Freiwasser) {
        QString laenge;
        switch (int(t.Bahnlaenge)) {
        case 16: laenge = QStringLiteral("16 2/3 "); break;
        case 20: laenge = QStringLiteral("20 "); break;
        case 25: laenge = QStringLiteral("25 "); break;
        case 33: laenge = QStringLiteral("33 1/3 "); break;
        case 50: laenge = QStringLiteral("50 "); break;
        default: break;
        }
        if (!laenge.isEmpty()) f.SchreibeInDatei(l.T("Bahnlänge") + QStringLiteral(":\t") + laenge + l.T("Meter"));
        f.SchreibeInDatei(l.T("Startbahnen") + QStringLiteral(":\t") + QString::number(int(t.Bahnen)));
    }
    f.SchreibeInDatei(l.T("Wasser") + QStringLiteral(":\t") + QString::number(int(t.Wassertemperatur)) +
                      QStringLiteral(" °C"));
    f.SchreibeInDatei(QString());
    const auto wks = l.meet.wkTitelDatei().readAll();
    if (wks.size() > 1) {
        QString a = wks[1].Datum.text(), b = wks.back().Datum.text();
        if (l.meet.ctx().standard.StdDatumEuropa) {
            a = DateToIsoText(a);
            b = DateToIsoText(b);
        }
        f.SchreibeInDatei(l.T("Datum") + QStringLiteral(":\t") + (a == b ? a : a + QStringLiteral(" - ") + b));
    } else {
        f.SchreibeInDatei(l.T("Datum") + QStringLiteral(":\t"));
    }
    const char* zeit[] = {"Handzeitnahme", "automatische Zeitmessung", "halbautomatische Zeitmessung"};
    if (int(t.Zeitnahme) <= 2)
        f.SchreibeInDatei(l.T("Zeitmessung") + QStringLiteral(":\t") + l.T(zeit[int(t.Zeitnahme)]));
    f.SchreibeInDatei(QString());
    f.SchreibeInDatei(QString());
}

// The empty line and heading before a new association.
struct Verbandswechsel {
    QString vorher = QStringLiteral("#####");
    template <typename Schreibe>
    void pruefe(const Lauf& l, const QString& verband, Schreibe leer, Schreibe kopf) {
        if (verband.left(40) == vorher) return;
        if (l.a.daten.CheckSortLSV) leer(QString());
        if (l.a.CheckLSVUeberschrift) kopf(VerbandsAnzeigename(verband, l.englisch));
        vorher = verband.left(40);
    }
};

QString vereinsName(const Lauf& l, const MeldezahlZeile& z) {
    QString n = TrimBlanks(z.Anzeigename);
    if (l.a.daten.CheckSGSchluessel) n += u' ' + TrimBlanks(z.SGSchluessel);
    return n;
}

void bemerkungen(const MeldezahlZeile& z, const std::function<void(const QString&)>& schreibe) {
    for (const QString& b : z.Bemerkung)
        if (b > QLatin1String(" ")) schreibe(TrimBlanks(b));
}

int spaltenJeAbschnitt(const Lauf& l) {
    return 2 + (l.r ? 1 : 0) + (l.a.CheckAktive ? 1 + (l.d ? 1 : 0) : 0) + (l.a.CheckMeldungen ? 1 + (l.d ? 1 : 0) : 0) +
           (l.a.daten.CheckKampfrichter ? 1 : 0);
}

void textGesamt(const Lauf& l, ExportDatei& f) {
    const auto& a = l.a;
    f.SchreibeInDatei(l.T("Zahl der Meldungen"));
    f.SchreibeInDatei(l.bereichZeile(false));
    f.SchreibeInDatei(QString());
    QString k1 = a.CheckAktive ? QStringLiteral("\t\t\t") + l.T("weibl.") + u'\t' + l.T("männl.") + u'\t' +
                                     (l.d ? l.T("diverse") + u'\t' : QString())
                               : QStringLiteral("\t\t\t\t\t");
    k1 += a.CheckMeldungen ? l.T("weibl.") + u'\t' + l.T("männl.") + u'\t' + (l.d ? l.T("diverse") + u'\t' : QString())
                           : QStringLiteral("\t\t");
    if (a.CheckMeldegeld) k1 += u'\t' + l.T("Meldegeld");
    f.SchreibeInDatei(k1);
    QString k2 = QStringLiteral("\t\t\t\t") + l.T("Aktive") + u'\t';
    if (a.CheckAktive && l.d) k2 += u'\t';
    k2 += u'\t' + l.T("Einzelstarts") + u'\t';
    if (a.CheckMeldungen && l.d) k2 += u'\t';
    if (l.r) k2 += l.T("Staffeln");
    if (a.CheckMeldegeld) k2 += QStringLiteral("\t(Euro)");
    f.SchreibeInDatei(k2);
    f.SchreibeInDatei(QString());

    Meldezahlen summe{};
    double geld = 0;
    Verbandswechsel vw;
    const auto schreibe = [&f](const QString& s) { f.SchreibeInDatei(s); };
    for (size_t k = 1; k < l.zeilen.size(); ++k) {
        const MeldezahlZeile& z = l.zeilen[k];
        vw.pruefe(l, z.Verband, schreibe, schreibe);
        const Meldezahlen& c = z.zahlen[0];
        QString zeile = QString::number(k) + QStringLiteral(".\t") + vereinsName(l, z) + u'\t' +
                        VerbandsSpalte(z.Verband, a.daten.CheckLSVKuerzel) + u'\t';
        zeile += a.CheckAktive ? l.aktiveText(c) : u'\t' + l.aktiveText(c);
        zeile += a.CheckMeldungen ? l.startsText(c) : u'\t' + l.startsText(c);
        if (l.r) zeile += QString::number(c[Staffelstarts]);
        if (a.CheckMeldegeld) zeile += u'\t' + Meldegeldtext(z.Meldegeld);
        f.SchreibeInDatei(zeile);
        if (a.CheckVereinsBem) bemerkungen(z, schreibe);
        for (int i = 0; i < kMeldezahlen; ++i) summe[size_t(i)] += c[size_t(i)];
        geld += z.Meldegeld;
    }
    f.SchreibeInDatei(QString());
    QString s = a.CheckAktive ? QStringLiteral("\t\t\t") + l.aktiveText(summe) : QStringLiteral("\t\t\t\t") + l.aktiveText(summe);
    s += a.CheckMeldungen ? l.startsText(summe) : u'\t' + l.startsText(summe);
    if (l.r) s += QString::number(summe[Staffelstarts]);
    if (a.CheckMeldegeld) s += u'\t' + Meldegeldtext(geld);
    f.SchreibeInDatei(s);
}

void textAbschnitte(const Lauf& l, ExportDatei& f) {
    const auto& a = l.a;
    const int erster = a.daten.von, letzter = a.daten.bis;
    const int n = letzter - erster + 1;
    const int c = spaltenJeAbschnitt(l);
    const int p = AbschnitteProBlock(c, n);
    const int bloecke = AnzahlBloecke(p, n);
    std::vector<Meldezahlen> summen(100, Meldezahlen{});
    const auto schreibe = [&f](const QString& s) { f.SchreibeInDatei(s); };
    for (int b = 1; b <= bloecke; ++b) {
        std::vector<int> abschnitte;
        for (int j = 1; j <= p; ++j) {
            const int s = erster + (b - 1) * p + j - 1;
            if (s <= letzter) abschnitte.push_back(s);
        }
        f.SchreibeInDatei(l.T("Zahl der Meldungen"));
        f.SchreibeInDatei(l.bereichZeile(false));
        f.SchreibeInDatei(QString());
        QString kopf = QStringLiteral("\t\t\t");
        for (int s : abschnitte)
            kopf += l.T("Abschnitt") + u' ' + QString::number(s) +
                    QString(a.daten.CheckKampfrichter ? c : c + 1, QLatin1Char('\t'));
        f.SchreibeInDatei(kopf);
        QString spalten = QStringLiteral("\t\t");
        for (size_t i = 0; i < abschnitte.size(); ++i) {
            spalten += u'\t';
            if (a.CheckAktive)
                spalten += l.T("weibl.") + u' ' + l.T("Aktive") + u'\t' + l.T("männl.") + u' ' + l.T("Aktive") + u'\t' +
                           (l.d ? l.T("diverse") + u' ' + l.T("Aktive") + u'\t' : QString());
            else spalten += l.T("Aktive") + u'\t';
            if (a.CheckMeldungen)
                spalten += l.T("weibl.") + u' ' + l.T("Einzelstarts") + u'\t' + l.T("männl.") + u' ' +
                           l.T("Einzelstarts") + u'\t' +
                           (l.d ? l.T("diverse") + u' ' + l.T("Einzelstarts") + u'\t' : QString());
            else spalten += l.T("Einzelstarts") + u'\t';
            if (l.r) spalten += l.T("Staffeln") + u'\t';
            if (a.daten.CheckKampfrichter) spalten += l.T("Kampfrichter");
        }
        f.SchreibeInDatei(spalten);
        f.SchreibeInDatei(QString());
        f.SchreibeInDatei(QString());
        Verbandswechsel vw;
        for (size_t k = 1; k < l.zeilen.size(); ++k) {
            const MeldezahlZeile& z = l.zeilen[k];
            vw.pruefe(l, z.Verband, schreibe, schreibe);
            QString zeile = QString::number(k) + QStringLiteral(".\t") + vereinsName(l, z) + u'\t' +
                            VerbandsSpalte(z.Verband, a.daten.CheckLSVKuerzel);
            for (int s : abschnitte) {
                const Meldezahlen& w = z.zahlen[size_t(s)];
                zeile += u'\t' + l.aktiveText(w) + l.startsText(w);
                if (l.r) zeile += QString::number(w[Staffelstarts]) + u'\t';
                if (a.daten.CheckKampfrichter) zeile += QString::number(w[Kampfrichter]);
                for (int i = 0; i < Kampfrichter; ++i) summen[size_t(s)][size_t(i)] += w[size_t(i)];
            }
            f.SchreibeInDatei(zeile);
            if (b == 1 && a.CheckVereinsBem) bemerkungen(z, schreibe);
        }
        f.SchreibeInDatei(QString());
        QString s = QStringLiteral("\t\t");
        for (int ab : abschnitte) {
            const Meldezahlen& w = summen[size_t(ab)];
            s += u'\t' + l.aktiveText(w) + l.startsText(w);
            if (l.r) s += QString::number(w[Staffelstarts]) + u'\t';
        }
        f.SchreibeInDatei(s);
    }
    f.SchreibeInDatei(QString());
}

} // namespace

bool ExportZahlDerMeldungenTXT(const Meet& meet, const MeldezahlAusgabe& a, const QString& datei, QString* fehler) {
    ExportDatei f(datei, a.zeichensatz);
    if (!f.oeffne(fehler)) return false;
    const Lauf l(meet, a);
    if (a.allgemein) allgemeineAngaben(l, f);
    if (a.daten.proAbschnitt) textAbschnitte(l, f);
    else textGesamt(l, f);
    return f.schliesse(fehler);
}

// ---------------------------------------------------------------- HTML page

namespace {

QString H(const QString& s) { return WandleInHTML('H', s); }

const QString E = QStringLiteral("  <td id=\"L09T\">&nbsp;</td>");
const QString ER = QStringLiteral("  <td id=\"R09T\">&nbsp;</td>");

// A relative link: every path segment percent-encoded, so no name can break out of
// the attribute or point elsewhere.
QString linkZiel(const QString& pfad, const QString& name) {
    QStringList teile;
    for (const QString& t : pfad.split(QLatin1Char('/'))) teile << UrlEncode(t);
    return teile.join(QLatin1Char('/')) + UrlEncode(name) + QStringLiteral(".htm");
}

struct Seite {
    const Lauf& l;
    ExportDatei& f;
    void z(const QString& s) { f.schreibeRoh(s); }
    void leer() { f.schreibeRoh(QString()); }

    void hinweiskasten(bool proAbschnitt) {
        leer();
        z(QStringLiteral("<br>"));
        z(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#FFFFC0\" style=\"border-radius: 10px; "
                         "border: 1px solid black;\">"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L07T\" width=\"150\">&nbsp;</td>"));
        z(proAbschnitt ? QStringLiteral(" <td id=\"L07T\" width=\"657\">&nbsp;</td>")
                       : QStringLiteral(" <td id=\"L07T\" width=\"609\">&nbsp;</td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"C11M\" colspan=\"2\"><b>") + H(l.T("Vereinsspezifische Dateien")) +
          QStringLiteral("?&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") + H(l.T("Bitte den Verein anklicken")) +
          QStringLiteral(".</b></td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L07T\" colspan=\"2\">&nbsp;</td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("</table>"));
    }

    void rahmenAnfang() {
        leer();
        z(QStringLiteral("<br>"));
        z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td style=\"border-bottom: 1px solid black;\">"));
        z(QStringLiteral("  <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
        z(QStringLiteral("  <tr><td id=\"L09T\">&nbsp;</td></tr>"));
        z(QStringLiteral("  <tr><td id=\"C16T\"><b>") + H(l.T("Zahl der Meldungen")) + QStringLiteral("</b></td></tr>"));
        if (l.a.daten.proAbschnitt)
            z(QStringLiteral("  <tr><td id=\"C09T\">") + H(l.bereichZeile(true)) + QStringLiteral(" )<br>&nbsp;</td></tr>"));
        else
            z(QStringLiteral("  <tr><td id=\"C09T\">") + H(l.bereichZeile(true)) + QStringLiteral("<br>&nbsp;</td></tr>"));
        z(QStringLiteral("  </table>"));
        z(QStringLiteral(" </td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td>"));
        leer();
        z(QStringLiteral(" <table align=\"left\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    }
    void rahmenEnde() {
        z(QStringLiteral(" </table>"));
        z(QStringLiteral(" </td>"));
        z(QStringLiteral("</tr>"));
        leer();
        z(QStringLiteral("</table>"));
        leer();
    }

    void verbandswechsel(Verbandswechsel& vw, const QString& verband) {
        if (verband.left(40) == vw.vorher) return;
        if (l.a.daten.CheckSortLSV) {
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td colspan=\"10\" id=\"L09T\">&nbsp;</td>"));
            z(QStringLiteral(" </tr>"));
        }
        if (l.a.CheckLSVUeberschrift) {
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td colspan=\"10\" id=\"L09T\">&nbsp;&nbsp;<b><u>") +
              H(VerbandsAnzeigename(verband, l.englisch)) + QStringLiteral("</u></b></td>"));
            z(QStringLiteral(" </tr>"));
        }
        vw.vorher = verband.left(40);
    }

    void vereinsanfang(size_t k, const MeldezahlZeile& m) {
        z(QStringLiteral(" <tr>"));
        z(QStringLiteral("  <td id=\"R09T\">") + H(QString::number(k)) + QStringLiteral(".&nbsp;&nbsp;</td>"));
        const QString n = TrimBlanks(vereinsName(l, m));
        if (l.a.links) {
            // The participant list's own file name of the club, so the link finds its page.
            const QString name = Vereinsdateiname(TrimBlanks(m.Langname), TrimBlanks(m.SGSchluessel));
            z(QStringLiteral("  <td id=\"L09T\"><a href=\"") + H(linkZiel(l.a.ETeilnehmer, name)) +
              QStringLiteral("\" target=\"vereinsliste\">") + H(n) + QStringLiteral("</a>&nbsp;&nbsp;</td>"));
        } else {
            z(QStringLiteral("  <td id=\"L09T\">") + H(n) + QStringLiteral("</td>"));
        }
        z(QStringLiteral("  <td id=\"L09T\">") + H(VerbandsSpalte(m.Verband, l.a.daten.CheckLSVKuerzel)) +
          QStringLiteral("</td>"));
    }

    // A count cell of the whole-range table: empty-looking for 0.
    void zelle(int wert) {
        z(QStringLiteral("  <td id=\"R09T\">") +
          (wert > 0 ? H(QString::number(wert)) + QStringLiteral("&nbsp;&nbsp;&nbsp;") : QString()) +
          QStringLiteral("&nbsp;</td>"));
    }
    void summenzelle(int wert) {
        z(QStringLiteral("  <td id=\"R09T\">") + H(QString::number(wert)) + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<br>&nbsp;</td>"));
    }

    void gruppe(bool split, int w, int m, int dd, int summe, const std::function<void(int)>& zell) {
        if (split) {
            zell(w);
            zell(m);
            if (l.d) zell(dd);
            else z(ER);
        } else {
            z(ER);
            zell(summe);
            z(ER);
        }
    }

    void gesamt() {
        const auto& a = l.a;
        rahmenAnfang();
        z(QStringLiteral(" <tr>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\" 40\">&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\"270\">&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\" 42\">&nbsp;</td>"));
        for (int i = 0; i < 6; ++i) z(QStringLiteral("  <td id=\"L09T\" width=\" 44\">&nbsp;</td>"));
        for (int i = 0; i < 2; ++i) z(QStringLiteral("  <td id=\"L09T\" width=\" 69\">&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"L09T\" width=\"  5\">&nbsp;</td>"));
        z(QStringLiteral(" </tr>"));
        const auto kopf = [&](const char* t) { z(QStringLiteral("  <td id=\"R09T\">") + H(l.T(t)) + QStringLiteral("</td>")); };
        z(QStringLiteral(" <tr>"));
        z(E), z(E), z(E);
        for (bool an : {a.CheckAktive, a.CheckMeldungen}) {
            if (an) {
                kopf("weibl.");
                kopf("männl.");
                if (l.d) kopf("diverse");
                else z(E);
            } else {
                z(E), z(E), z(E);
            }
        }
        z(E);
        if (a.CheckMeldegeld) kopf("Meldegeld");
        else z(E);
        z(E);
        z(QStringLiteral(" </tr>"));
        z(QStringLiteral(" <tr>"));
        z(E), z(E), z(E);
        const auto kopf2 = [&](bool an, const char* t, const QString& fueller) {
            if (an && l.d) {
                z(QStringLiteral("  <td colspan=\"3\" id=\"C09T\">") + H(l.T(t)) + QStringLiteral("</td>"));
            } else if (an) {
                z(QStringLiteral("  <td colspan=\"2\" id=\"R09T\">") + H(l.T(t)) + fueller);
                z(E);
            } else {
                z(QStringLiteral("  <td colspan=\"2\" id=\"R09T\">") + H(l.T(t)) + QStringLiteral("</td>"));
                z(E);
            }
        };
        kopf2(a.CheckAktive, "Aktive", QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"));
        kopf2(a.CheckMeldungen, "Einzelstarts", QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
        z(QStringLiteral("  <td id=\"R09T\">") + (l.r ? H(l.T("Staffeln")) : QString()) + QStringLiteral("</td>"));
        if (a.CheckMeldegeld) z(QStringLiteral("  <td id=\"R09T\">") + H(QStringLiteral("(Euro)")) + QStringLiteral("</td>"));
        else z(E);
        z(E);
        z(QStringLiteral(" </tr>"));
        const auto linie = [&] {
            z(QStringLiteral(" <tr>"));
            z(E), z(E), z(E);
            z(QStringLiteral("  <td colspan=\"9\"><hr noshade size=\"1\"></td>"));
            z(QStringLiteral(" </tr>"));
        };
        linie();
        Meldezahlen summe{};
        double geld = 0;
        Verbandswechsel vw;
        const auto zell = [this](int w) { zelle(w); };
        for (size_t k = 1; k < l.zeilen.size(); ++k) {
            const MeldezahlZeile& m = l.zeilen[k];
            verbandswechsel(vw, m.Verband);
            vereinsanfang(k, m);
            const Meldezahlen& c = m.zahlen[0];
            gruppe(a.CheckAktive, c[AktiveW], c[AktiveM], c[AktiveD], c[AktiveW] + c[AktiveM] + c[AktiveD], zell);
            gruppe(a.CheckMeldungen, c[StartsW], c[StartsM], c[StartsD],
                   c[StartsW] + c[StartsM] + c[StartsD] + c[StartsSonstige], zell);
            z(QStringLiteral("  <td id=\"R09T\">") +
              (l.r && c[Staffelstarts] > 0 ? H(QString::number(c[Staffelstarts])) + QStringLiteral("&nbsp;&nbsp;&nbsp;")
                                           : QString()) +
              QStringLiteral("&nbsp;</td>"));
            if (a.CheckMeldegeld) z(QStringLiteral("  <td id=\"R09T\">") + H(Meldegeldtext(m.Meldegeld)) + QStringLiteral("&nbsp;&nbsp;</td>"));
            else z(ER);
            z(E);
            z(QStringLiteral(" </tr>"));
            leer();
            if (a.CheckVereinsBem)
                bemerkungen(m, [&](const QString& b) {
                    z(QStringLiteral(" <tr>"));
                    z(E);
                    z(QStringLiteral("  <td colspan=\"8\" id=\"L09T\">") + H(b) + QStringLiteral("</td>"));
                    z(QStringLiteral(" </tr>"));
                    leer();
                });
            for (int i = 0; i < kMeldezahlen; ++i) summe[size_t(i)] += c[size_t(i)];
            geld += m.Meldegeld;
        }
        leer();
        linie();
        leer();
        z(QStringLiteral(" <tr>"));
        z(E), z(E), z(E);
        const auto szell = [this](int w) { summenzelle(w); };
        gruppe(a.CheckAktive, summe[AktiveW], summe[AktiveM], summe[AktiveD],
               summe[AktiveW] + summe[AktiveM] + summe[AktiveD], szell);
        gruppe(a.CheckMeldungen, summe[StartsW], summe[StartsM], summe[StartsD],
               summe[StartsW] + summe[StartsM] + summe[StartsD] + summe[StartsSonstige], szell);
        z(QStringLiteral("  <td id=\"R09T\">") + (l.r ? H(QString::number(summe[Staffelstarts])) : QString()) +
          QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<br>&nbsp;</td>"));
        if (a.CheckMeldegeld) z(QStringLiteral("  <td id=\"R09T\">") + H(Meldegeldtext(geld)) + QStringLiteral("&nbsp;&nbsp;<br>&nbsp;</td>"));
        else z(ER);
        z(E);
        z(QStringLiteral(" </tr>"));
        leer();
        rahmenEnde();
    }

    // The values of one section's cells, in column order.
    std::vector<int> abschnittsWerte(const Meldezahlen& w, bool mitKari) const {
        std::vector<int> v;
        if (l.a.CheckAktive) {
            v.push_back(w[AktiveW]);
            v.push_back(w[AktiveM]);
            if (l.d) v.push_back(w[AktiveD]);
        } else {
            v.push_back(w[AktiveW] + w[AktiveM] + w[AktiveD]);
        }
        if (l.a.CheckMeldungen) {
            v.push_back(w[StartsW]);
            v.push_back(w[StartsM]);
            if (l.d) v.push_back(w[StartsD]);
        } else {
            v.push_back(w[StartsW] + w[StartsM] + w[StartsD] + w[StartsSonstige]);
        }
        if (l.r) v.push_back(w[Staffelstarts]);
        if (mitKari) v.push_back(w[Kampfrichter]);
        return v;
    }

    void abschnitte() {
        const auto& a = l.a;
        const int erster = a.daten.von, letzter = a.daten.bis;
        const int n = letzter - erster + 1;
        const int c = (a.CheckAktive ? 2 + (l.d ? 1 : 0) : 1) + (a.CheckMeldungen ? 2 + (l.d ? 1 : 0) : 1) +
                      (l.r ? 1 : 0) + (a.daten.CheckKampfrichter ? 1 : 0);
        const int cBreite = spaltenJeAbschnitt(l);
        const int p = AbschnitteProBlock(cBreite, n);
        const int bloecke = AnzahlBloecke(p, n);
        const int w = 450 / (p * c);
        const bool einer = n == 1;
        std::vector<Meldezahlen> summen(100, Meldezahlen{});
        const auto farbe = [einer](bool flag) {
            if (einer) return QString();
            return flag ? QStringLiteral(" bgcolor=\"#FFFF80\"") : QStringLiteral(" bgcolor=\"#FFFFE0\"");
        };
        for (int b = 1; b <= bloecke; ++b) {
            std::vector<int> ab;
            for (int j = 1; j <= p; ++j)
                if (erster + (b - 1) * p + j - 1 <= letzter) ab.push_back(erster + (b - 1) * p + j - 1);
            rahmenAnfang();
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" width=\" 40\">&nbsp;</td>"));
            z(QStringLiteral("  <td id=\"L09T\" width=\"270\">&nbsp;</td>"));
            z(QStringLiteral("  <td id=\"L09T\" width=\" 42\">&nbsp;</td>"));
            for (int i = 0; i < c * p; ++i)
                z(QStringLiteral("  <td id=\"L09T\" width=\"%1\">&nbsp;</td>").arg(w));
            z(QStringLiteral("  <td id=\"L09T\" width=\"  5\">&nbsp;</td>"));
            z(QStringLiteral(" </tr>"));
            // Sections alternate between the two yellows, the lighter first.
            const auto jeAbschnitt = [&](const std::function<void(int s, const QString& attr)>& tu) {
                bool flag = true;
                for (int s : ab) {
                    flag = !flag;
                    tu(s, farbe(flag));
                }
            };
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" colspan=\"3\">&nbsp;</td>"));
            jeAbschnitt([&](int s, const QString& attr) {
                z(QStringLiteral("  <td id=\"C09T\" colspan=\"%1\"").arg(c) + attr + QStringLiteral("><b>") +
                  H(l.T("Abschnitt")) + u' ' + QString::number(s) + QStringLiteral("</b></td>"));
            });
            z(E);
            z(QStringLiteral(" </tr>"));
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" colspan=\"3\" height=\"80\">&nbsp;</td>"));
            jeAbschnitt([&](int, const QString& attr) {
                const auto kopf = [&](const QString& x, const QString& y) {
                    z(QStringLiteral("  <td id=\"R09B\"") + attr + QStringLiteral("><div class=\"verticalText\">") + x +
                      QStringLiteral("<br>") + y + QStringLiteral("</div></td>"));
                };
                for (const char* gruppe : {"Aktive", "Einzelstarts"}) {
                    const bool split = QLatin1String(gruppe) == QLatin1String("Aktive") ? a.CheckAktive : a.CheckMeldungen;
                    const QString y = H(l.T(gruppe));
                    if (split) {
                        kopf(H(l.T("weibl.")), y);
                        kopf(H(l.T("männl.")), y);
                        if (l.d) kopf(H(l.T("diverse")), y);
                    } else {
                        kopf(QStringLiteral("&nbsp;"), y);
                    }
                }
                if (l.r) kopf(QStringLiteral("&nbsp;"), H(l.T("Staffeln")));
                if (a.daten.CheckKampfrichter) kopf(QStringLiteral("&nbsp;"), H(l.T("Kampfrichter")));
            });
            z(E);
            z(QStringLiteral(" </tr>"));
            const auto linie = [&] {
                z(QStringLiteral(" <tr>"));
                z(E), z(E), z(E);
                jeAbschnitt([&](int, const QString& attr) {
                    z(QStringLiteral("  <td colspan=\"%1\"").arg(c) + attr + QStringLiteral("><hr noshade size=\"1\"></td>"));
                });
                z(QStringLiteral(" </tr>"));
            };
            linie();
            Verbandswechsel vw;
            for (size_t k = 1; k < l.zeilen.size(); ++k) {
                const MeldezahlZeile& m = l.zeilen[k];
                verbandswechsel(vw, m.Verband);
                vereinsanfang(k, m);
                jeAbschnitt([&](int s, const QString& attr) {
                    for (int v : abschnittsWerte(m.zahlen[size_t(s)], a.daten.CheckKampfrichter))
                        z(QStringLiteral("  <td id=\"R07T\"") + attr + u'>' + (v > 0 ? H(QString::number(v)) : QString()) +
                          QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
                    for (int i = 0; i < Kampfrichter; ++i) summen[size_t(s)][size_t(i)] += m.zahlen[size_t(s)][size_t(i)];
                });
                z(E);
                z(QStringLiteral(" </tr>"));
                if (b == 1 && a.CheckVereinsBem)
                    bemerkungen(m, [&](const QString& t) {
                        z(QStringLiteral(" <tr>"));
                        z(E);
                        z(QStringLiteral("  <td id=\"L09T\" colspan=\"12\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") +
                          H(t) + QStringLiteral("</td>"));
                        z(E);
                        z(QStringLiteral(" </tr>"));
                    });
                leer();
            }
            linie();
            leer();
            z(QStringLiteral(" <tr>"));
            z(E), z(E), z(E);
            jeAbschnitt([&](int s, const QString& attr) {
                for (int v : abschnittsWerte(summen[size_t(s)], false))
                    z(QStringLiteral("  <td id=\"R07T\"") + attr + u'>' + H(QString::number(v)) + QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
                if (a.daten.CheckKampfrichter) z(QStringLiteral("  <td id=\"R07T\"") + attr + QStringLiteral(">&nbsp;</td>"));
            });
            z(E);
            z(QStringLiteral(" </tr>"));
            z(QStringLiteral(" <tr><td id=\"L09T\">&nbsp;</td></tr>"));
            leer();
            rahmenEnde();
        }
    }
};

} // namespace

bool ExportZahlDerMeldungenHTML(const Meet& meet, const MeldezahlAusgabe& a, const QString& datei, QString* fehler) {
    // Written beside the target and renamed onto it at the end: a browser or an
    // upload never sees half a page, and a failed export leaves the old one.
    ExportDatei f(datei, 'H');
    if (!f.oeffne(fehler)) return false;
    const Lauf l(meet, a);
    WriteHtmlHead(meet, f, a.hintergrund, a.banner, a.bannerFarbe);
    if (a.allgemein) WriteHtmlMeetInfo(meet, f);
    else WriteHtmlMeetHeader(meet, f);
    Seite s{l, f};
    if (a.links) s.hinweiskasten(a.daten.proAbschnitt);
    if (a.daten.proAbschnitt) s.abschnitte();
    else s.gesamt();
    f.schreibeRoh(QStringLiteral("</BODY>"));
    f.schreibeRoh(QStringLiteral("</HTML>"));
    return f.schliesse(fehler);
}

void MeldeHtmlGroesse(const QString& datei) {
    const QFileInfo fi(datei);
    const qint64 groesse = fi.size();
    const qint64 kb = groesse / 1024 + 1;
    const QString kopf = QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(fi.absolutePath()) +
                         QStringLiteral("\n") + fi.fileName() + QStringLiteral("\n");
    if (groesse < 250000)
        ZeigeMeldung(kopf + QStringLiteral("wurde erfolgreich angelegt ( %1 kB ) !").arg(kb), 1, 1, skOK, 0, 0, 0, 'I', 2,
                     mrOK, false);
    else
        ZeigeMeldung(kopf + QStringLiteral("wurde angelegt, ist aber sehr groß ( %1 kB ) .").arg(kb) +
                         QStringLiteral("\n\nEs ist besser, mehrere kleine Dateien zu erstellen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

} // namespace wellar
