#include "grossmeet.h"

#include "eintraege.h"
#include "personen.h"
#include "staffelbeine.h"
#include "records.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wellar::test {

namespace {

// A small generator of our own: the standard distributions differ between library
// versions, and the same seed must give the same meet everywhere.
uint32_t naechste(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
int zufallBis(uint32_t& s, int n) { return n <= 1 ? 0 : int(naechste(s) % uint32_t(n)); }
double zufall01(uint32_t& s) { return double(naechste(s) % 1000000u) / 1000000.0; }

// Times in hundredths.
QString zeitText(int h) {
    const int min = h / 6000, sek = (h / 100) % 60, hs = h % 100;
    return QStringLiteral("%1:%2,%3")
        .arg(min, 2, 10, QLatin1Char(' '))
        .arg(sek, 2, 10, QLatin1Char('0'))
        .arg(hs, 2, 10, QLatin1Char('0'));
}
QString lenexZeit(int h) {
    const int std = h / 360000, min = (h / 6000) % 60, sek = (h / 100) % 60, hs = h % 100;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(std, 2, 10, QLatin1Char('0'))
        .arg(min, 2, 10, QLatin1Char('0'))
        .arg(sek, 2, 10, QLatin1Char('0'))
        .arg(hs, 2, 10, QLatin1Char('0'));
}

struct Strecke {
    int meter;
    const char* stil;    // as in the event titles
    const char* stroke;  // LENEX
    double sekProHundert;
};

// Individual events of a section, repeated; every tenth event is a relay.
const Strecke kEinzel[] = {
    {100, "Freistil", "FREE", 68}, {100, "Rücken", "BACK", 78},   {100, "Brust", "BREAST", 88},
    {100, "Schmetterling", "FLY", 76}, {200, "Lagen", "MEDLEY", 80}, {50, "Freistil", "FREE", 64},
    {200, "Freistil", "FREE", 72}, {50, "Brust", "BREAST", 84},   {50, "Rücken", "BACK", 74},
    {50, "Schmetterling", "FLY", 70}, {400, "Freistil", "FREE", 76}, {200, "Brust", "BREAST", 92},
    {200, "Rücken", "BACK", 82}, {100, "Lagen", "MEDLEY", 78},     {200, "Schmetterling", "FLY", 82},
    {400, "Lagen", "MEDLEY", 86}, {800, "Freistil", "FREE", 79},   {50, "Freistil", "FREE", 64},
};
const Strecke kStaffeln[] = {
    {50, "Freistil", "FREE", 64}, {50, "Lagen", "MEDLEY", 74}, {100, "Freistil", "FREE", 68},
    {100, "Lagen", "MEDLEY", 78}, {200, "Freistil", "FREE", 72},
};

const char* const kOrte[] = {"Altdorf", "Bergheim", "Celle", "Dorsten", "Erding", "Fulda", "Gera", "Hameln",
                             "Ingolstadt", "Jena", "Kassel", "Lahr", "Marburg", "Neuss", "Offenburg", "Passau",
                             "Quedlinburg", "Rheine", "Siegen", "Trier", "Ulm", "Verden", "Wetzlar", "Zwickau",
                             "Aalen", "Bocholt", "Coburg", "Düren", "Emden", "Fürth", "Goslar", "Hof", "Itzehoe",
                             "Kempten", "Lörrach", "Minden", "Nürtingen", "Oldenburg", "Pforzheim", "Regensburg"};
const char* const kVereinsarten[] = {"SV", "SC", "SG", "TSV", "DLRG"};
const char* const kVerbaende[] = {"DSV - Bayern [02]", "DSV - Baden [01]", "DSV - Hessen [08]", "DSV - Niedersachsen [11]",
                                  "DSV - Nordrhein-Westfalen [17]", "DSV - Sachsen [14]"};
const char* const kVornamenW[] = {"Anna", "Berta", "Clara", "Doris", "Emma", "Frieda", "Greta", "Hanna", "Ida", "Jana",
                                  "Katrin", "Lena", "Mia", "Nora", "Olga", "Paula", "Rita", "Sophie", "Tina", "Ulla",
                                  "Vera", "Wilma", "Yvonne", "Zoe", "Amelie", "Britta", "Carla", "Dana", "Elif", "Fiona",
                                  "Gisela", "Heike", "Inga", "Julia", "Karla", "Lotte", "Marie", "Nele", "Petra", "Ronja"};
const char* const kVornamenM[] = {"Anton", "Ben", "Carl", "Dirk", "Emil", "Felix", "Gustav", "Hugo", "Ivan", "Jonas",
                                  "Karl", "Leon", "Max", "Niklas", "Otto", "Paul", "Rudi", "Simon", "Tom", "Uwe",
                                  "Volker", "Wim", "Xaver", "Yusuf", "Arne", "Bruno", "Cem", "David", "Erik", "Finn",
                                  "Georg", "Henrik", "Jan", "Kai", "Lukas", "Moritz", "Noah", "Ole", "Peter", "Rolf"};
const char* const kFamiliennamen[] = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz", "Krause", "Meier",
    "Lehmann", "Schmid", "Schulze", "Maier", "Köhler", "Herrmann", "König", "Walter", "Mayer", "Huber",
    "Kaiser", "Fuchs", "Peters", "Lang", "Scholz", "Möller", "Weiß", "Jung", "Hahn", "Schubert",
    "Vogel", "Friedrich", "Keller", "Günther", "Frank", "Berger", "Winkler", "Roth", "Beck", "Lorenz",
    "Baumann", "Franke", "Albrecht", "Schuster", "Simon", "Ludwig", "Böhm", "Winter", "Kraus", "Martin",
    "Schumacher", "Krämer", "Vogt", "Stein", "Jäger", "Otto", "Sommer", "Groß", "Seidel", "Heinrich"};
constexpr int kVornamen = int(std::size(kVornamenW));
constexpr int kNamen = int(std::size(kFamiliennamen));
static_assert(kNamen % 2 == 0 && kNamen >= 80);

// The generator writes a file whole without the flush to disk of the program's
// atomic replace: nobody else uses the folder while it is built, and a few
// thousand syncs would make the build itself the slow part.
template <typename R>
void schreibe(const RecordFile<R>& f, const std::vector<R>& saetze) {
    QFile q(f.diskPath());
    if (!q.open(QIODevice::WriteOnly | QIODevice::Truncate) || q.write(RecordFile<R>::join(saetze)) < 0)
        throw MeetIoError(f.path(), q.errorString());
}

constexpr int kErsterJahrgang = 2006, kJahrgaenge = 12;

QString titelText(int meter, const char* stil, int staffel) {
    const QString strecke = staffel > 0 ? QStringLiteral("%1x%2").arg(staffel).arg(meter) : QString::number(meter);
    return QStringLiteral(" ") + strecke + QStringLiteral(" m ") + QString::fromUtf8(stil);
}

} // namespace

Grossmeet::Grossmeet(const GrossmeetOptionen& o) : b_(std::make_unique<MeetBuilder>(QStringLiteral("GROSSMEET"))), o_(o) {
    uint32_t zufall = o.seed ? o.seed : 1u;
    b_->title(QStringLiteral("Internationales Pfingstschwimmfest"), QStringLiteral("Bergheim"));
    auto& t = meet().puffer().titel;
    t.Bahnen = kBahnen;
    t.Bahnlaenge = 50;
    // Place and contact complete, as a meet office leaves them before the meet.
    t.Veranstalter.set(QStringLiteral("Schwimmverband Bergheim"));
    t.Ausrichter.set(QStringLiteral("SV Bergheim"));
    t.AusrName.set(QStringLiteral("Meike Sommer"));
    t.AusrLand.set(QStringLiteral("Deutschland"));
    t.AusrTelefon.set(QStringLiteral("0221 123456"));
    t.BadName.set(QStringLiteral("Sportbad am Park"));
    t.BadStrasse.set(QStringLiteral("Parkweg 1"));
    t.BadPLZ.set(QStringLiteral("50126"));
    t.BadOrt.set(QStringLiteral("Bergheim"));
    t.BadLand.set(QStringLiteral("Deutschland"));
    meet().titelDatei().write(0, t);
    VeranstaltungOptSatz opt = meet().optionenSatz();
    opt.AusreMail.set(QStringLiteral("meldungen@sv-bergheim.de"));
    meet().optDatei().write(0, opt);
    meet().optionen() = opt;
    baueWettkaempfe(zufall);
    if (o.nurWettkaempfe) return;
    baueVereineUndSchwimmer(zufall);
    baueMeldungen(zufall);
    b_->reopen();
}

void Grossmeet::baueWettkaempfe(uint32_t& zufall) {
    Meet& m = meet();
    // Sections on four days; record 0 is the template.
    std::vector<Abschnittsatz> abschnitte = m.abschnittDatei().readAll();
    abschnitte.resize(1);
    for (int a = 1; a <= kAbschnitte; ++a) {
        Abschnittsatz s = abschnitte[0];
        s.Nummer = uint8_t(a);
        s.Datum.set(QStringLiteral("%1.05.2024").arg(10 + a));
        s.Einlass.set(QStringLiteral("08:00"));
        s.KariSitzung.set(QStringLiteral("08:30"));
        s.Beginn.set(QStringLiteral("09:00"));
        abschnitte.push_back(s);
    }
    m.abschnittDatei().replaceAll(abschnitte);

    // Scoring templates by year range, made once each.
    QMap<QString, int> konserven;
    const auto konserve = [&](int von, int bis, bool staffel) {
        const QString alt = QString::number(von), jung = QString::number(bis);
        const QString key = alt + jung + (staffel ? u'S' : u'E');
        auto it = konserven.constFind(key);
        if (it != konserven.constEnd()) return it.value();
        const int k = b_->addTemplate([&](Wertungskonservensatz& w) {
            w.alt.set(alt);
            w.jung.set(jung);
            w.Gruppentitel.set(von == bis ? QStringLiteral("Jahrgang ") + alt : QStringLiteral("Jahrgänge ") + alt + u'-' + jung);
            w.Einzelwertung = false;
            w.ErgebnisDruck = true;
        });
        konserven.insert(key, k);
        return k;
    };

    wks_.assign(size_t(kWettkaempfe) + 1, Wettkampf{});
    std::vector<Zwischenzeitensatz> zz = m.zZeitenDatei().readAll();
    zz.resize(1);
    const WkTitelSatz vorlage = m.wkTitelDatei().read(0);
    std::vector<WkTitelSatz> titel;
    int einzel = 0, staffel = 0;
    const char geschlechter[] = {'W', 'M'};
    const char staffelGeschlechter[] = {'W', 'M', 'X'};
    for (int nr = 1; nr <= kWettkaempfe; ++nr) {
        Wettkampf w;
        w.nr = nr;
        w.abschnitt = (nr - 1) * kAbschnitte / kWettkaempfe + 1;
        w.datum = QStringLiteral("2024-05-%1").arg(10 + w.abschnitt);
        const Strecke* s = nullptr;
        if (nr % 10 == 0) {
            s = &kStaffeln[staffel % int(std::size(kStaffeln))];
            w.staffel = 4;
            w.geschlecht = staffelGeschlechter[staffel % 3];
            ++staffel;
            ++umfang_.staffelWettkaempfe;
        } else {
            s = &kEinzel[(einzel / 2) % int(std::size(kEinzel))];
            w.geschlecht = geschlechter[einzel % 2];
            ++einzel;
        }
        w.strecke = s->meter;
        w.stroke = QString::fromLatin1(s->stroke);
        // Splits every 50 m of the pool before the finish; relays record each leg's end.
        w.splits = w.staffel ? 0 : std::min(30, w.strecke / 50 - 1);
        wks_[size_t(nr)] = w;

        // The event as the builder's addEvent makes it, all 200 written in one go.
        WkTitelSatz wk = vorlage;
        wk.WkNr = int16_t(nr);
        wk.WkNrAlpha.set(QString::number(nr).rightJustified(4, QLatin1Char(' ')));
        wk.Abschnitt = uint8_t(w.abschnitt);
        wk.Name.set(titelText(s->meter, s->stil, w.staffel));
        wk.Datum.set(w.datum.mid(8, 2) + u'.' + w.datum.mid(5, 2) + u'.' + w.datum.left(4));
        wk.Geschlecht = w.geschlecht;
        wk.Bahnen = uint8_t(kBahnen);
        wk.Doppelbelegung = false;
        wk.AeltesterJg.set(QStringLiteral("u.ä."));
        wk.JuengsterJg.set(QStringLiteral("u.j."));
        wk.minimalZeit.set(QStringLiteral(" 0:10,00"));
        wk.maximalZeit.set(QStringLiteral("59:59,98"));
        wk.VorlaufVonWk = 0;
        wk.Zwischenzeiten = uint8_t(w.splits);
        wk.Staffelteilnehmer = uint16_t(w.staffel);
        // Slot 1 is open to every year; 2 to 7 more categories split the years.
        wk.Wertung[0].KonservenNr = 0;
        const int anzahl = 3 + zufallBis(zufall, 6);
        for (int j = 0; j < anzahl - 1; ++j) {
            const int von = kErsterJahrgang + j * kJahrgaenge / (anzahl - 1);
            const int bis = kErsterJahrgang + (j + 1) * kJahrgaenge / (anzahl - 1) - 1;
            wk.Wertung[size_t(j) + 1].KonservenNr = int16_t(konserve(von, bis, w.staffel > 0));
        }
        titel.push_back(wk);
        m.listeWkFolge.append(wk.WkNrAlpha.text());

        Zwischenzeitensatz z{};
        for (int i = 0; i < 31; ++i) z.Strecke[size_t(i)] = 0;
        for (int i = 0; i < w.splits; ++i) z.Strecke[size_t(i)] = int16_t(50 * (i + 1));
        z.Strecke[30] = int16_t(w.strecke);
        zz.push_back(z);
    }
    m.wkTitelDatei().appendAll(titel);
    for (int nr = 1; nr <= kWettkaempfe; ++nr) {
        schreibe(m.eventFile<Meldesatz>(wkdateien::Meldung, nr), {meldungsVorlage()});
        schreibe(m.eventFile<Staffelsatz>(wkdateien::Staffel, nr), {staffelVorlage()});
        schreibe(m.eventFile<IndexSatz>(wkdateien::Meldlist, nr), {U16(0)});
        schreibe(m.eventFile<IndexSatz>(wkdateien::Meldeerg, nr), {U16(0)});
        schreibe(m.eventFile<IndexSatz>(wkdateien::Protokol, nr), {U16(0)});
        schreibe(m.eventFile<Meldetextsatz>(wkdateien::Meldtext, nr), {meldetextVorlage()});
    }
    m.prSperreDatei().appendAll(std::vector<U8>(size_t(kWettkaempfe), U8(1)));
    m.meldGeldDatei().appendAll(std::vector<MeldegeldSatz>(size_t(kWettkaempfe), Real48(0.0)));
    m.meStartDatei().appendAll(std::vector<ME_Start_Satz>(size_t(kWettkaempfe), ME_Start_Satz{}));
    m.zZeitenDatei().replaceAll(zz);
    umfang_.wettkaempfe = kWettkaempfe;
}

void Grossmeet::baueVereineUndSchwimmer(uint32_t& zufall) {
    Meet& m = meet();
    const int anzahlVereine = std::max(2, int(std::lround(kVereineProFaktor * o_.faktor)));
    const int anzahlSchwimmer = std::max(8 * anzahlVereine, int(std::lround(kSchwimmerProFaktor * o_.faktor)));
    // Namen.DAT holds the swimmers and each club's relay placeholder after record 0,
    // and in a meet the LENEX file is imported into each club's relay team too; a
    // meet beyond the format's limits would measure work the program refuses.
    if (anzahlVereine > kMaxVereine || 1 + anzahlSchwimmer + 2 * anzahlVereine > kMaxPersonensaetze)
        throw std::invalid_argument(QStringLiteral("size factor %1: %2 clubs and %3 swimmers exceed the meet format "
                                                   "(%4 clubs, %5 name records)")
                                        .arg(o_.faktor)
                                        .arg(anzahlVereine)
                                        .arg(anzahlSchwimmer)
                                        .arg(kMaxVereine)
                                        .arg(kMaxPersonensaetze)
                                        .toStdString());
    for (int v = 0; v < anzahlVereine; ++v) {
        Verein x;
        const QString ort = QString::fromUtf8(kOrte[v % int(std::size(kOrte))]);
        x.name = (QString::fromLatin1(kVereinsarten[(v / int(std::size(kOrte))) % int(std::size(kVereinsarten))]) + u' ' + ort)
                     .left(20);
        if (v >= int(std::size(kOrte)) * int(std::size(kVereinsarten))) x.name = x.name.left(16) + QString::number(v);
        x.code = QString::number(1000 + v);
        x.satz = b_->addClub(x.name, QStringLiteral("V") + x.code);
        vereine_.push_back(x);
    }
    // Club details in one pass over the club file.
    {
        const auto f = m.vereineDatei();
        auto alle = f.readAll();
        for (size_t v = 0; v < vereine_.size(); ++v) {
            Vereinssatz& r = alle[size_t(vereine_[v].satz)];
            r.Verband.set(QString::fromUtf8(kVerbaende[v % std::size(kVerbaende)]));
            r.Langname.set(QStringLiteral("Schwimmverein ") + vereine_[v].name.mid(vereine_[v].name.indexOf(u' ') + 1) +
                           QStringLiteral(" e.V."));
            r.Kennzahl.set(vereine_[v].code);
            r.Ort.set(vereine_[v].name.mid(vereine_[v].name.indexOf(u' ') + 1));
        }
        f.replaceAll(alle);
    }

    const auto namen = m.namenDatei();
    const int erster = int(namen.count());
    std::vector<Namensatz> neu;
    int zaehler[2] = {0, 0};
    for (int i = 0; i < anzahlSchwimmer; ++i) {
        Schwimmer s;
        s.geschlecht = i % 2 ? 'M' : 'W';
        // Every club gets swimmers of both genders; the rest are spread at random.
        s.verein = i < 8 * anzahlVereine ? (i / 8) : zufallBis(zufall, anzahlVereine);
        s.jahr = kErsterJahrgang + zufallBis(zufall, kJahrgaenge);
        const int k = zaehler[i % 2]++;
        // (k mod 40, (k / 40 + 7 k) mod 80) differ for every k below 3200: no two names alike.
        s.vorname = QString::fromUtf8((s.geschlecht == 'W' ? kVornamenW : kVornamenM)[k % kVornamen]);
        s.familienname = QString::fromUtf8(kFamiliennamen[(k / kVornamen + 7 * k) % kNamen]);
        if (k >= kVornamen * kNamen) s.familienname += QStringLiteral("-") + QString::number(k / (kVornamen * kNamen));
        s.satz = erster + i;
        Namensatz n;
        n.SatzNr = uint16_t(s.satz);
        n.Verein = uint16_t(vereine_[o_.einVerein ? 0 : size_t(s.verein)].satz);
        n.Familienname.set(s.familienname);
        n.Vorname.set(s.vorname);
        n.Jahrgang.set(QString::number(s.jahr));
        n.Geschlecht = s.geschlecht;
        n.WkPass.set(QString::number(100000 + s.satz));
        n.Freifeld.set(QStringLiteral("....."));
        neu.push_back(n);
        vereine_[size_t(s.verein)].schwimmer.push_back(i);
        schwimmer_.push_back(s);
    }
    namen.appendAll(neu);
    umfang_.vereine = anzahlVereine;
    umfang_.schwimmer = anzahlSchwimmer;
}

void Grossmeet::baueMeldungen(uint32_t& zufall) {
    Meet& m = meet();
    auto& ergebnisse = ergebnisse_;
    const int staffelWks = umfang_.staffelWettkaempfe;
    const int einzelWks = kWettkaempfe - staffelWks;
    const double proEinzel = 7600.0 * o_.faktor / einzelWks;
    const double proStaffel = 400.0 * o_.faktor / std::max(1, staffelWks);

    std::vector<int> nachGeschlecht[2];
    for (size_t i = 0; i < schwimmer_.size(); ++i) nachGeschlecht[schwimmer_[i].geschlecht == 'M'].push_back(int(i));

    const auto zeitFuer = [&](const Wettkampf& w, int jahr, char geschlecht, int strecke) {
        const Strecke* s = nullptr;
        for (const Strecke& x : kEinzel)
            if (QLatin1String(x.stroke) == w.stroke) s = &x;
        double sek = (s ? s->sekProHundert : 75.0) * strecke / 100.0;
        // Longer races are slower per 100 m, younger swimmers slower, men a little faster.
        sek *= 1.0 + 0.05 * std::log2(std::max(0.5, strecke / 100.0));
        sek *= 1.0 + 0.03 * (jahr - kErsterJahrgang);
        if (geschlecht == 'M') sek *= 0.93;
        sek *= 0.92 + 0.16 * zufall01(zufall);
        return int(std::lround(sek * 100));
    };

    for (int nr = 1; nr <= kWettkaempfe; ++nr) {
        const Wettkampf& w = wks_[size_t(nr)];
        struct Start {
            int meldung = 0;
            int meldezeit = 0;
            Ergebnis e;
        };
        std::vector<Start> starts;
        if (w.staffel == 0) {
            std::vector<int> pool = nachGeschlecht[w.geschlecht == 'M'];
            const int n = std::min(int(pool.size()), std::max(1, int(std::lround(proEinzel * (0.5 + zufall01(zufall))))));
            for (int i = 0; i < n; ++i) {
                std::swap(pool[size_t(i)], pool[size_t(i + zufallBis(zufall, int(pool.size()) - i))]);
                const Schwimmer& s = schwimmer_[size_t(pool[size_t(i)])];
                Start st;
                st.meldezeit = zeitFuer(w, s.jahr, s.geschlecht, w.strecke);
                st.meldung = b_->addEntry(nr, s.satz, zeitText(st.meldezeit));
                st.e.schwimmer = pool[size_t(i)];
                starts.push_back(st);
            }
        } else {
            std::vector<int> clubs(vereine_.size());
            for (size_t i = 0; i < clubs.size(); ++i) clubs[i] = int(i);
            const int n = std::min(int(clubs.size()), std::max(1, int(std::lround(proStaffel * (0.5 + zufall01(zufall))))));
            for (int i = 0; i < n; ++i) {
                std::swap(clubs[size_t(i)], clubs[size_t(i + zufallBis(zufall, int(clubs.size()) - i))]);
                const Verein& v = vereine_[size_t(clubs[size_t(i)])];
                Start st;
                // Four members of the team: women first for W and X, men first for M.
                std::vector<int> frauen, maenner;
                for (int s : v.schwimmer) (schwimmer_[size_t(s)].geschlecht == 'W' ? frauen : maenner).push_back(s);
                for (int leg = 0; leg < 4; ++leg) {
                    const bool frau = w.geschlecht == 'W' || (w.geschlecht == 'X' && leg < 2);
                    std::vector<int>& aus = frau ? frauen : maenner;
                    const int k = leg < 2 || w.geschlecht != 'X' ? leg : leg - 2;
                    st.e.mitglieder.push_back(aus[size_t(k) % aus.size()]);
                }
                for (int s : st.e.mitglieder) {
                    const Schwimmer& x = schwimmer_[size_t(s)];
                    st.meldezeit += zeitFuer(w, x.jahr, x.geschlecht, w.strecke);
                }
                st.meldung = b_->addEntry(nr, GetClubRelayNameRecord(m, v.satz), zeitText(st.meldezeit));
                st.e.verein = clubs[size_t(i)];
                starts.push_back(st);
            }
            umfang_.staffelMeldungen += n;
        }
        umfang_.meldungen += int(starts.size());

        // Results: most swam, a few did not start or were disqualified.
        for (Start& st : starts) {
            Ergebnis& e = st.e;
            e.wk = nr;
            e.meldung = st.meldung;
            const int r = zufallBis(zufall, 100);
            e.status = r < 2 ? 'N' : r < 4 ? 'D' : 'A';
            if (e.status == 'N') continue;
            e.endzeit = int(std::lround(st.meldezeit * (0.96 + 0.08 * zufall01(zufall))));
            const int teile = w.staffel ? 4 : w.splits + 1;
            for (int i = 1; i < teile + (w.staffel ? 1 : 0); ++i) {
                const double anteil = double(i) / teile;
                // The first part is the fastest: a little below the even share.
                e.splits.push_back(int(std::lround(e.endzeit * anteil * (0.97 + 0.03 * anteil))));
            }
        }

        m.AssignEventFiles(nr);
        auto meldungen = m.meldungDatei().readAll();
        const Staffelbeine staffel(m.staffelDatei(), w.staffel);
        for (const Start& st : starts) {
            Meldesatz& r = meldungen[size_t(st.meldung)];
            r.Status = st.e.status;
            r.Endzeit.set(zeitText(st.e.endzeit));
            if (w.staffel == 0) {
                for (size_t i = 0; i < st.e.splits.size(); ++i) r.ZZeit[i].set(zeitText(st.e.splits[i]));
            } else {
                std::vector<Staffelsatz> beine = staffel.von(r);
                for (size_t leg = 0; leg < beine.size() && leg < 4; ++leg) {
                    Staffelsatz& s = beine[leg];
                    s.Name = uint16_t(schwimmer_[size_t(st.e.mitglieder[leg])].satz);
                    if (leg < st.e.splits.size()) s.Zeiten[0].set(zeitText(st.e.splits[leg]));
                }
                schreibeStaffelbeine(m.staffelDatei(), r, beine);
            }
        }
        schreibe(m.meldungDatei(), meldungen);

        // Heats: the fastest eight in the last heat, the fastest of a heat in lane 4.
        std::vector<const Start*> order;
        for (const Start& st : starts) order.push_back(&st);
        std::stable_sort(order.begin(), order.end(), [](const Start* a, const Start* b) { return a->meldezeit < b->meldezeit; });
        const int laeufe = (int(order.size()) + kBahnen - 1) / kBahnen;
        static const int bahnFolge[kBahnen] = {4, 5, 3, 6, 2, 7, 1, 8};
        std::vector<IndexSatz> lauf(size_t(1 + laeufe * kBahnen), U16(0));
        for (size_t i = 0; i < order.size(); ++i) {
            const int heat = laeufe - int(i) / kBahnen;
            const int bahn = bahnFolge[i % kBahnen];
            lauf[size_t((heat - 1) * kBahnen + bahn)] = U16(uint16_t(order[i]->meldung));
        }
        schreibe(m.meldeergDatei(), lauf);
        // The sorted entry list the seeding reads: slowest entry time first.
        std::vector<IndexSatz> liste{U16(0)};
        for (size_t i = order.size(); i-- > 0;) liste.push_back(U16(uint16_t(order[i]->meldung)));
        schreibe(m.meldlistDatei(), liste);
        umfang_.laeufe += laeufe;
        for (const Start& st : starts) ergebnisse.push_back(st.e);
    }
}

bool Grossmeet::schreibeLenexErgebnisse(const QString& datei) const {
    const auto& ergebnisse = ergebnisse_;
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("LENEX"));
    x.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    x.writeStartElement(QStringLiteral("MEETS"));
    x.writeStartElement(QStringLiteral("MEET"));
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("Internationales Pfingstschwimmfest"));
    x.writeAttribute(QStringLiteral("city"), QStringLiteral("Bergheim"));
    x.writeAttribute(QStringLiteral("course"), QStringLiteral("LCM"));
    x.writeStartElement(QStringLiteral("SESSIONS"));
    for (int a = 1; a <= kAbschnitte; ++a) {
        x.writeStartElement(QStringLiteral("SESSION"));
        x.writeAttribute(QStringLiteral("number"), QString::number(a));
        x.writeAttribute(QStringLiteral("date"), QStringLiteral("2024-05-%1").arg(10 + a));
        x.writeStartElement(QStringLiteral("EVENTS"));
        for (int nr = 1; nr < int(wks_.size()); ++nr) {
            const Wettkampf& w = wks_[size_t(nr)];
            if (w.abschnitt != a) continue;
            x.writeStartElement(QStringLiteral("EVENT"));
            x.writeAttribute(QStringLiteral("eventid"), QString::number(nr));
            x.writeAttribute(QStringLiteral("number"), QString::number(nr));
            x.writeAttribute(QStringLiteral("gender"), w.geschlecht == 'W' ? QStringLiteral("F") : QString(QLatin1Char(w.geschlecht)));
            x.writeEmptyElement(QStringLiteral("SWIMSTYLE"));
            x.writeAttribute(QStringLiteral("distance"), QString::number(w.strecke));
            x.writeAttribute(QStringLiteral("stroke"), w.stroke);
            x.writeAttribute(QStringLiteral("relaycount"), QString::number(w.staffel ? w.staffel : 1));
            x.writeEndElement();
        }
        x.writeEndElement();  // EVENTS
        x.writeEndElement();  // SESSION
    }
    x.writeEndElement();  // SESSIONS

    // Results by swimmer and relays by club, in the order of the file.
    std::vector<std::vector<const Ergebnis*>> proSchwimmer(schwimmer_.size()), proVerein(vereine_.size());
    std::vector<bool> genannt(schwimmer_.size(), false);
    for (const Ergebnis& e : ergebnisse) {
        if (e.schwimmer >= 0) {
            proSchwimmer[size_t(e.schwimmer)].push_back(&e);
            genannt[size_t(e.schwimmer)] = true;
        } else {
            proVerein[size_t(e.verein)].push_back(&e);
            for (int s : e.mitglieder) genannt[size_t(s)] = true;
        }
    }
    const auto ergebnis = [&](const Ergebnis& e, const Wettkampf& w) {
        x.writeStartElement(QStringLiteral("RESULT"));
        x.writeAttribute(QStringLiteral("eventid"), QString::number(e.wk));
        x.writeAttribute(QStringLiteral("swimtime"), lenexZeit(e.endzeit));
        if (e.status == 'N') x.writeAttribute(QStringLiteral("status"), QStringLiteral("DNS"));
        if (e.status == 'D') x.writeAttribute(QStringLiteral("status"), QStringLiteral("DSQ"));
        if (!e.splits.empty()) {
            x.writeStartElement(QStringLiteral("SPLITS"));
            const int schritt = w.staffel ? w.strecke : 50;
            for (size_t i = 0; i < e.splits.size(); ++i) {
                x.writeEmptyElement(QStringLiteral("SPLIT"));
                x.writeAttribute(QStringLiteral("distance"), QString::number(schritt * int(i + 1)));
                x.writeAttribute(QStringLiteral("swimtime"), lenexZeit(e.splits[i]));
            }
            x.writeEndElement();
        }
        if (!e.mitglieder.empty()) {
            x.writeStartElement(QStringLiteral("RELAYPOSITIONS"));
            for (size_t i = 0; i < e.mitglieder.size(); ++i) {
                x.writeEmptyElement(QStringLiteral("RELAYPOSITION"));
                x.writeAttribute(QStringLiteral("number"), QString::number(i + 1));
                x.writeAttribute(QStringLiteral("athleteid"), QString::number(schwimmer_[size_t(e.mitglieder[i])].satz));
            }
            x.writeEndElement();
        }
        x.writeEndElement();  // RESULT
    };

    x.writeStartElement(QStringLiteral("CLUBS"));
    for (size_t v = 0; v < vereine_.size(); ++v) {
        const Verein& c = vereine_[v];
        x.writeStartElement(QStringLiteral("CLUB"));
        x.writeAttribute(QStringLiteral("name"), c.name);
        x.writeAttribute(QStringLiteral("code"), c.code);
        x.writeAttribute(QStringLiteral("nation"), QStringLiteral("GER"));
        x.writeStartElement(QStringLiteral("ATHLETES"));
        for (int s : c.schwimmer) {
            if (!genannt[size_t(s)]) continue;
            const Schwimmer& a = schwimmer_[size_t(s)];
            x.writeStartElement(QStringLiteral("ATHLETE"));
            x.writeAttribute(QStringLiteral("athleteid"), QString::number(a.satz));
            x.writeAttribute(QStringLiteral("firstname"), a.vorname);
            x.writeAttribute(QStringLiteral("lastname"), a.familienname);
            x.writeAttribute(QStringLiteral("birthdate"), QStringLiteral("%1-01-01").arg(a.jahr));
            x.writeAttribute(QStringLiteral("gender"), a.geschlecht == 'W' ? QStringLiteral("F") : QStringLiteral("M"));
            if (!proSchwimmer[size_t(s)].empty()) {
                x.writeStartElement(QStringLiteral("RESULTS"));
                for (const Ergebnis* e : proSchwimmer[size_t(s)]) ergebnis(*e, wks_[size_t(e->wk)]);
                x.writeEndElement();
            }
            x.writeEndElement();  // ATHLETE
        }
        x.writeEndElement();  // ATHLETES
        if (!proVerein[v].empty()) {
            x.writeStartElement(QStringLiteral("RELAYS"));
            for (const Ergebnis* e : proVerein[v]) {
                const Wettkampf& w = wks_[size_t(e->wk)];
                x.writeStartElement(QStringLiteral("RELAY"));
                // The club's team number within the event: a club enters one team per
                // relay event, its first (the import makes one person per team).
                x.writeAttribute(QStringLiteral("number"), QStringLiteral("1"));
                x.writeAttribute(QStringLiteral("gender"), w.geschlecht == 'W' ? QStringLiteral("F") : QString(QLatin1Char(w.geschlecht)));
                x.writeStartElement(QStringLiteral("RESULTS"));
                ergebnis(*e, w);
                x.writeEndElement();
                x.writeEndElement();  // RELAY
            }
            x.writeEndElement();  // RELAYS
        }
        x.writeEndElement();  // CLUB
    }
    x.writeEndElement();  // CLUBS
    x.writeEndElement();  // MEET
    x.writeEndElement();  // MEETS
    x.writeEndElement();  // LENEX
    x.writeEndDocument();
    return !x.hasError() && f.commit();
}

} // namespace wellar::test
