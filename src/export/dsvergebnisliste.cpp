#include "dsvergebnisliste.h"
#include "ausgabepersonen.h"
#include "meetverweise.h"
#include "vereinsdateiteile.h"

#include "hinweis.h"
#include "paths.h"
#include "personen.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "zwischenstrecken.h"
#include "ergebnisgruppe.h"
#include "verbandscode.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace wellar {

namespace {

#pragma pack(push, 1)
struct KampfgerichtPosten {
    U8 Position;
    U16 Kari;
};
#pragma pack(pop)
static_assert(sizeof(KampfgerichtPosten) == 3);
using KariBemSatz = PStr<90>;
static_assert(sizeof(KariBemSatz) == 91);

bool istGanzzahl(const QString& t) {
    static const QRegularExpression z(QStringLiteral("^ *[+-]?\\d+ *$"));
    return z.match(t).hasMatch();
}

QString dsvId(const Namensatz& n) {
    const QString p = TrimBlanks(n.WkPass.text());
    return CleanDsvField(p.isEmpty() || !istGanzzahl(p) ? QStringLiteral("000000") : p);
}

// A swim the meet management stopped goes out as swum, with the time it was stopped
// at: that time holds its place in the stopped field. One stopped without a time
// (99:59:59,99, placed nowhere) goes out with the zero time. In memory only.
void gestopptAlsGeschwommen(Meldesatz& m, const Meet& meet, bool fw) {
    if (m.Status != 'B') return;
    m.Status = 'A';
    if (FormatTimeForOutput(m.Endzeit.text(), meet.zeitform(), false).trimmed() == QLatin1String("99:59:59,99"))
        m.Endzeit = FormatTimeForStorage(fw ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00"), meet.zeitform());
}

QString grund(char status) {
    switch (status) {
    case 'D': return QStringLiteral("DS");
    case 'F': return QStringLiteral("AU");
    case 'U': return QStringLiteral("ZU");
    case 'Z': return QStringLiteral("AB");
    default: return QStringLiteral("NA");
    }
}

} // namespace

struct DsvErgebnislauf {
    struct Wettkampf {
        std::vector<Meldesatz> meldungen;
        Staffelbeine beine;
        std::optional<std::vector<Meldetextsatz>> texte;  // read at the first remark
        QHash<int, std::vector<size_t>> nachName;         // name record -> entries, ascending
        bool geprueft = false;                            // links into its entries checked
        bool gelesen = false;                             // entries and legs read
        bool verweiseGeprueft = false;                    // the heats' and protocol's links checked by the run
    };
    std::map<int, Wettkampf> wettkaempfe;
    std::optional<std::vector<Zwischenzeitensatz>> strecken;
    // The sections, events and scorings of a club list, alike for every club of the
    // run: written (and the events checked) by the first club's list, for the version
    // and events it was written for.
    struct Wettkampfteil {
        int version = 0;
        QSet<int> wettkaempfe;
        QByteArray zeilen;
    };
    std::optional<Wettkampfteil> wettkampfteil;
    bool wettkaempfeGeprueft = false;  // WkTitel.Dat and the folder's event files checked by the run

    // What is alike for every list of the run, read and worked out once: the copies
    // the run's read guard would hand to each list again (WkTitel.Dat alone is some MB).
    struct Stammdaten {
        bool ausKopien = false;  // names and clubs from the event result list's copies
        std::shared_ptr<const std::vector<WkTitelSatz>> wks;
        std::shared_ptr<const std::vector<Wertungskonservensatz>> konserven;
        std::vector<Namensatz> namen;
        std::vector<Namen2Satz> namen2;
        std::vector<Vereinssatz> vereine;
        QString namenPfad, vereinePfad, wertungPfad;
        // Relay team numbers over all clubs (each club's teams are numbered on their own).
        std::optional<QHash<int, QString>> staffelnummern;
        // Person records of each club, ascending.
        std::optional<QHash<int, std::vector<int>>> personenNachVerein;
        // Name record -> the chosen events whose entries name it, ascending; for `fuerWettkaempfe`.
        std::optional<QHash<int, std::vector<int>>> wettkaempfeNachName;
        QSet<int> fuerWettkaempfe;
        std::optional<std::vector<QString>> vereinsteile;
        // The officials' per-position files the meet holds (Kari.NNN), with the
        // remark's club name of a position without a club.
        struct Posten {
            int n = 0;
            std::vector<KampfgerichtPosten> saetze;
            QString ohneVerein;
        };
        std::optional<std::vector<Posten>> kampfgericht;
        std::optional<std::vector<Kampfrichtersatz>> karis;
        std::optional<int> mastersjahr;          // the year the masters groups count from
        QHash<QString, QString> mastersklassen;  // year -> masters group
    };
    std::optional<Stammdaten> stammdaten;
};

namespace {

// An event's entries and legs, read once per run.
const DsvErgebnislauf::Wettkampf& dsvErgebnisWettkampf(DsvErgebnislauf& lauf, const Meet& meet, const std::vector<WkTitelSatz>& wks,
                                                       int ev) {
    auto& alle = lauf.wettkaempfe;
    auto it = alle.find(ev);
    if (it != alle.end() && it->second.gelesen) return it->second;
    DsvErgebnislauf::Wettkampf& w = alle[ev];
    w.meldungen = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), ev).readAll();
    const int teilnehmer = int(satzAus(wks, ev, meet.wkTitelDatei().path()).Staffelteilnehmer);
    if (teilnehmer > 0) w.beine = Staffelbeine(meet, ev, teilnehmer);
    for (size_t i = 1; i < w.meldungen.size(); ++i) w.nachName[int(w.meldungen[i].Name)].push_back(i);
    w.gelesen = true;
    return w;
}

// The run's shared copies, read at its first list; a list whose names and clubs come
// from other copies (the event result list, one per run) takes them afresh.
DsvErgebnislauf::Stammdaten& dsvStammdaten(const Meet& meet, DsvErgebnislisteAngaben& a) {
    if (!a.gelesen) a.gelesen = std::make_shared<DsvErgebnislauf>();
    auto& d = a.gelesen->stammdaten;
    if (d && !a.kopien && !d->ausKopien) return *d;
    d.emplace();
    d->ausKopien = a.kopien != nullptr;
    d->wks = std::make_shared<const std::vector<WkTitelSatz>>(meet.wkTitelDatei().readAll());
    d->konserven = std::make_shared<const std::vector<Wertungskonservensatz>>(
        meet.wertungDatei().exists() ? meet.wertungDatei().readAll() : std::vector<Wertungskonservensatz>{});
    d->namen = a.kopien ? a.kopien->namen : meet.namenDatei().readAll();
    d->namen2 = meet.namen2Datei().exists() ? meet.namen2Datei().readAll() : std::vector<Namen2Satz>{};
    d->vereine = a.kopien ? a.kopien->vereine : meet.vereineDatei().readAll();
    d->namenPfad = meet.namenDatei().path();
    d->vereinePfad = meet.vereineDatei().path();
    d->wertungPfad = meet.wertungDatei().path();
    return *d;
}

// What the two writers share: the meet read once, the club lines, the result
// parts of an entry.
class Ergebnisschreiber {
public:
    Ergebnisschreiber(Meet& meet, DsvKontext& k, DsvListe& l, DsvErgebnislisteAngaben& a)
        : meet_(meet), k_(k), l_(l), a_(a), d_(dsvStammdaten(meet, a)), s_(meet, k, l, d_.wks, d_.konserven), namen_(d_.namen),
          namen2_(d_.namen2), vereine_(d_.vereine), konserven_(*d_.konserven) {
        s_.meldungenVon = [this](int ev) -> const std::vector<Meldesatz>& { return wettkampf(ev).meldungen; };
    }
    DsvSchreiber& s() { return s_; }
    DsvErgebnislauf::Stammdaten& d() { return d_; }

    const QHash<int, QString>& staffelnummern() {
        if (!d_.staffelnummern) d_.staffelnummern = NummeriereStaffeln(meet_, -1);
        return *d_.staffelnummern;
    }
    const std::vector<int>& personenVon(int verein) {
        if (!d_.personenNachVerein) {
            QHash<int, std::vector<int>> nach;
            for (size_t r = 1; r < namen_.size(); ++r) nach[int(namen_[r].Verein)].push_back(int(r));
            d_.personenNachVerein = std::move(nach);
        }
        static const std::vector<int> keine;
        const auto it = d_.personenNachVerein->constFind(verein);
        return it == d_.personenNachVerein->constEnd() ? keine : *it;
    }
    // The chosen events that hold entries of name record r, ascending.
    const std::vector<int>& wettkaempfeVon(int r) {
        if (!d_.wettkaempfeNachName || d_.fuerWettkaempfe != a_.wettkaempfe) {
            QHash<int, std::vector<int>> nach;
            for (int ev = 1; ev < int(wks().size()); ++ev) {
                if (!a_.wettkaempfe.contains(ev)) continue;
                const auto& namen = wettkampf(ev).nachName;
                for (auto it = namen.constBegin(); it != namen.constEnd(); ++it) nach[it.key()].push_back(ev);
            }
            d_.wettkaempfeNachName = std::move(nach);
            d_.fuerWettkaempfe = a_.wettkaempfe;
        }
        static const std::vector<int> keine;
        const auto it = d_.wettkaempfeNachName->constFind(r);
        return it == d_.wettkaempfeNachName->constEnd() ? keine : *it;
    }
    QString mastersklasse(const QString& jahrgang) {
        const auto it = d_.mastersklassen.constFind(jahrgang);
        if (it != d_.mastersklassen.constEnd()) return *it;
        if (!d_.mastersjahr) d_.mastersjahr = MastersBezugsjahr(meet_);
        return d_.mastersklassen[jahrgang] = MastersAltersklasse(*d_.mastersjahr, jahrgang);
    }

    // An event's entries and legs, read once per run.
    const DsvErgebnislauf::Wettkampf& wettkampf(int ev) { return dsvErgebnisWettkampf(*a_.gelesen, meet_, wks(), ev); }
    const std::vector<WkTitelSatz>& wks() const { return s_.wks(); }
    std::function<bool(int)> auswahl() const {
        return [this](int n) { return a_.wettkaempfe.contains(n); };
    }

    // False (after the message) for a club whose association gives no region and nation.
    bool verein(int v, bool mitSchluessel) {
        const Vereinssatz& c = vereinSatz(v);
        bool gueltig = false;
        QString code = GetAssociationCode(c.Verband.text(), &gueltig);
        if (gueltig) code = code.remove(8, 9).mid(5);
        const QString name = ClubNameWithSgKey(c, mitSchluessel);
        if (!gueltig || code.contains(QStringLiteral(";;"))) {
            if (a_.fehlerSammeln) vereinsfehler = QStringLiteral("Datenfehler bei Verein ( Nation / LSV )");
            else zeigeFehler(QStringLiteral("Datenfehler bei Verein\n") + name + QStringLiteral("\n( Nation / LSV )\n\nExport wird abgebrochen"));
            return false;
        }
        QString kennzahl = TrimBlanks(c.Kennzahl.text()).rightJustified(4, u'0');
        if (kennzahl == u"0000") kennzahl = QStringLiteral("0");
        l_.zeile(QStringLiteral("VEREIN:") + CleanDsvField(name) + u';' + kennzahl + u';' + code);
        return true;
    }

    void kampfgericht(int verein, bool mitSchluessel) {
        if (!a_.kampfgericht) return;
        if (!d_.karis) d_.karis = meet_.kariDatei().exists() ? meet_.kariDatei().readAll() : std::vector<Kampfrichtersatz>{};
        const auto& karis = *d_.karis;
        // The 255 positions' files are looked for once per run, not once per club.
        if (!d_.kampfgericht) {
            std::vector<DsvErgebnislauf::Stammdaten::Posten> posten;
            for (int n = 1; n <= 255; ++n) {
                const auto datei = meet_.file<KampfgerichtPosten>(nrdateien::Kari + dreistellig(n));
                if (!datei.exists()) continue;
                const auto bem = meet_.file<KariBemSatz>(nrdateien::KariBem + dreistellig(n));
                posten.push_back({n, datei.readAll(), bem.exists() && bem.count() > 5 ? TrimBlanks(bem.read(5).text()) : QString()});
            }
            d_.kampfgericht = std::move(posten);
        }
        for (const auto& [n, saetze, ohneVerein] : *d_.kampfgericht) {
            for (const KampfgerichtPosten& r : saetze) {
                const int nr = r.Kari;
                if (r.Position < 1 || nr < 1) continue;
                // An official beyond Kari.dat is the file's error, never a line left out.
                const Kampfrichtersatz& kr = satzAus(karis, nr, meet_.kariDatei().path());
                if (verein != 0 && kr.Verein != verein) continue;
                QString club = TrimBlanks(kr.alternativVerein.text());
                if (club.isEmpty()) {
                    // A club beyond Vereine.Dat throws, naming it.
                    if (kr.Verein < 1) club = ohneVerein;
                    else club = ClubNameWithSgKey(vereinSatz(kr.Verein), mitSchluessel);
                }
                l_.zeile(QStringLiteral("KAMPFGERICHT:%1;").arg(n) + GetJudgePositionCode(meet_, r.Position, false) + u';' +
                         CleanDsvField(FamilyNameFirst(k_, kr.Name.text())) + u';' + CleanDsvField(club) + u';');
            }
        }
    }

    // A person or club beyond its file throws MeetIoError naming it: nothing blank
    // goes into the federation's file.
    const Namensatz& name(int r) const { return satzAus(namen_, r, d_.namenPfad); }
    const Vereinssatz& vereinSatz(int v) const { return satzAus(vereine_, v, d_.vereinePfad); }
    QString nationen(int r) const {
        const QString t = r >= 0 && size_t(r) < namen2_.size() ? namen2_[size_t(r)].Nationen.text() : QString();
        return t.isEmpty() ? QStringLiteral(";;;") : t;
    }

    // The scorings an entry is written in, with the unplaced question of the run.
    bool inWertung(const WkTitelSatz& wk, int slot, const Meldesatz& m, const Namensatz& n) {
        const int nr = wk.wertung(slot).KonservenNr;
        if (nr < 0) return false;
        // A template beyond the file throws, naming it.
        if (!ergebnisgruppe(wk, slot, satzAus(konserven_, nr, d_.wertungPfad)).enthaelt(n)) return false;
        if (m.Status == 'A' && m.Wertung[size_t(slot - 1)].Platz == 0) {
            if (a_.platz0Abfrage) {
                a_.platz0Abfrage = false;
                a_.keinPlatz0 = ZeigeMeldung(QStringLiteral("Sollen angetretene Teilnehmer ohne Platzierung\nin die Datei aufgenommen werden ?"),
                                             2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa;
            }
            if (a_.keinPlatz0) return false;
        }
        return true;
    }

    QString wertungsId(int e, const WkTitelSatz& wk, int slot, const Meldesatz& m, const Namensatz& n) const {
        const int nr = wk.wertung(slot).KonservenNr;
        int jahr = 0, klasse = 0;
        if (satzAus(konserven_, nr, d_.wertungPfad).Einzelwertung) {
            bool ok = false;
            jahr = n.Jahrgang.text().trimmed().toInt(&ok);
            if (!ok) jahr = 1899;
        }
        if (wk.trenneHandicaps > 0 && wk.trenneHandicaps <= 16 && wk.wertung(slot).HandicapTrennung) klasse = n.Handicap[wk.trenneHandicaps];
        return BildeWertungsID(e, slot, jahr, m.Nachschwimmer, klasse);
    }

    QString pflichtzeitFeld(const WkTitelSatz& wk, int slot, const Meldesatz& m) const {
        const int nr = wk.wertung(slot).KonservenNr;
        if (!satzAus(konserven_, nr, d_.wertungPfad).ENM) return QString();
        const MeldeWertung& w = m.Wertung[size_t(slot - 1)];
        if (!w.ENM) return QStringLiteral("E");
        return w.Nachweis ? QStringLiteral("N") : QStringLiteral("F");
    }

    QString bemerkung(int e, const Meldesatz& m) const {
        if (m.TextAngaben == 0) return QString();
        const auto texte = meet_.eventFile<Meldetextsatz>(QStringLiteral("Meldtext."), e);
        auto& gelesen = a_.gelesen->wettkaempfe[e].texte;
        if (!gelesen) gelesen = texte.exists() ? texte.readAll() : std::vector<Meldetextsatz>{};
        // A remark beyond Meldtext.NNN is the file's error, never a result without it.
        const Meldetextsatz& t = satzAus(*gelesen, m.TextAngaben, texte.path());
        QStringList teile;
        for (int i = 0; i < 5; ++i) {
            const QString z = CleanDsvField(OhneLeereBekanntgabezeit(t.Zeile[size_t(i)].text()));
            if (!z.isEmpty()) teile << z;
        }
        return teile.join(u' ');
    }

    // The split lines of an entry (relay: per leg, the leg's end included).
    QStringList zwischenzeiten(int e, const WkTitelSatz& wk, const Meldesatz& m, const QString& id, const QString& art,
                               const Staffelbeine& staffel) const {
        QStringList aus;
        const char st = QChar(QLatin1Char(m.Status)).toUpper().toLatin1();
        if (!(st == 'A' || st == 'D' || st == 'F' || st == 'U' || st == 'K')) return aus;
        const bool fw = meet_.puffer().titel.Freiwasser;
        auto& strecken = a_.gelesen->strecken;
        if (!strecken) {
            const auto zz = meet_.zZeitenDatei();
            strecken = zz.exists() ? zz.readAll() : std::vector<Zwischenzeitensatz>{};
        }
        const Zwischenzeitensatz d = size_t(e) < strecken->size() ? (*strecken)[size_t(e)] : Zwischenzeitensatz{};
        const QString nr = DsvEventNumber(wk, e);
        if (wk.Staffelteilnehmer > 0) {
            // A relay entry without legs (StaffelAbNr 0) has no leg times.
            const std::vector<Staffelsatz> beine = staffel.von(m);
            for (int leg = 1; leg <= int(beine.size()); ++leg) {
                const Staffelsatz& bein = beine[size_t(leg - 1)];
                for (int i = 0; i <= wk.Zwischenzeiten && i < 31; ++i) {
                    const QString t = FormatDsvTime(bein.Zeiten[size_t(i)].text(), fw);
                    if (t == u"00:00:00,00") continue;
                    // A distance not set up is the file's error, never -1 m.
                    const QString zz = meet_.zZeitenDatei().path();
                    const int bein = gesetzteStrecke(d, 31, zz, e);
                    const int distanz = (leg - 1) * bein + (i == wk.Zwischenzeiten ? bein : gesetzteStrecke(d, i + 1, zz, e));
                    aus << QStringLiteral("STZWISCHENZEIT:") + id + u';' + nr + u';' + art + QStringLiteral(";%1;%2;").arg(leg).arg(distanz) + t + u';';
                }
            }
        } else {
            for (int j = 1; j <= wk.Zwischenzeiten && j <= 30; ++j) {
                const QString t = FormatDsvTime(m.ZZeit[size_t(j - 1)].text(), fw);
                if (t == u"00:00:00,00") continue;
                // The distance is a number field: no padding.
                aus << QStringLiteral("PNZWISCHENZEIT:") + id + u';' + nr + u';' + art +
                           QStringLiteral(";%1;").arg(gesetzteStrecke(d, j, meet_.zZeitenDatei().path(), e)) + t +
                           u';';
            }
        }
        return aus;
    }

    QStringList staffelpersonen(int e, const WkTitelSatz& wk, const Meldesatz& m, const QString& id, const QString& art,
                                const Staffelbeine& staffel) const {
        QStringList aus;
        const std::vector<Staffelsatz> beine = staffel.von(m);
        for (int leg = 1; leg <= int(beine.size()); ++leg) {
            const int p = beine[size_t(leg - 1)].Name;
            if (p <= 0) continue;
            const Namensatz& n = name(p);
            if (n.Geschlecht == '.') continue;
            // Another club's swimmer without a year (which the line requires) leaves her
            // leg out, named: the team's club's list still goes out.
            const Namensatz& team = name(m.Name);
            if (n.Verein != team.Verein && !DsvJahrgangspruefung::hatJahrgang(n)) {
                ohneBeine_ << QStringLiteral("WK %1, %2 (%3), Strecke %4: %5, %6 (%7)")
                                  .arg(TrimBlanks(wk.WkNrAlpha.text()), TrimBlanks(team.Familienname.text()),
                                       TrimBlanks(vereinSatz(team.Verein).Bezeichnung.text()))
                                  .arg(leg)
                                  .arg(TrimBlanks(n.Familienname.text()), TrimBlanks(n.Vorname.text()),
                                       TrimBlanks(vereinSatz(n.Verein).Bezeichnung.text()));
                continue;
            }
            QString z = QStringLiteral("STAFFELPERSON:") + id + u';' + DsvEventNumber(wk, e) + u';' + art + u';' +
                        CleanDsvField(DsvSwimmerName(meet_, n)) + u';' + dsvId(n) + QStringLiteral(";%1;").arg(leg) + n.Geschlecht.toQChar() +
                        u';' + jahrgaenge_.pruefe(n) + QStringLiteral(";;");
            if (k_.IstDSV7) z += nationen(p);
            aus << z;
        }
        return aus;
    }

    Meet& meet_;
    DsvKontext& k_;
    DsvListe& l_;
    DsvErgebnislisteAngaben& a_;
    DsvErgebnislauf::Stammdaten& d_;
    DsvSchreiber s_;
    const std::vector<Namensatz>& namen_;
    const std::vector<Namen2Satz>& namen2_;
    const std::vector<Vereinssatz>& vereine_;
    const std::vector<Wertungskonservensatz>& konserven_;
    mutable DsvJahrgangspruefung jahrgaenge_;
    mutable QStringList ohneBeine_;  // relay legs left out, named
    QString vereinsfehler;  // why the list was not finished, when the run collects it
};

QString dateiBasis(const Meet& meet, const std::vector<WkTitelSatz>& wks) {
    const QString d = wks.empty() ? QString() : wks.back().Datum.text();
    return d.mid(6, 4) + u'-' + d.mid(3, 2) + u'-' + d.left(2) + u'-' + MakeAsciiName(meet.puffer().titel.Ort.text(), QString(), 8);
}

QString relayId(int e, const Meldesatz& m) { return QStringLiteral("%1%2").arg(e, 4, 10, QLatin1Char('0')).arg(int(m.SatzNr), 5, 10, QLatin1Char('0')); }

} // namespace

std::shared_ptr<DsvErgebnislauf> LiesDsvErgebnislauf(const Meet& meet, const QSet<int>& wettkaempfe) {
    auto lauf = std::make_shared<DsvErgebnislauf>();
    const auto wks = meet.wkTitelDatei().readAll();
    for (const int ev : wettkaempfe)
        if (ev >= 1 && size_t(ev) < wks.size()) {
            dsvErgebnisWettkampf(*lauf, meet, wks, ev);
            lauf->wettkaempfe[ev].verweiseGeprueft = true;
        }
    return lauf;
}

bool dsvSortierVorher(const QString& a, const QString& b) {
    // Blank sorts before digits, digits before letters; letters without regard to case.
    auto rang = [](QChar c) {
        if (c == u' ') return 0;
        if (c.isDigit()) return 1;
        return 2;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = a.at(i).toUpper(), y = b.at(i).toUpper();
        if (x == y) continue;
        const int rx = rang(x), ry = rang(y);
        if (rx != ry) return rx < ry;
        return x < y;
    }
    return a.size() < b.size();
}

DsvSchreibErgebnis SchreibeVereinsergebnisliste(Meet& meet, int version, int verein, DsvErgebnislisteAngaben& a, DsvKontext& k) {
    DsvSchreibErgebnis e;
    k.IstDSV7 = version == 7;
    meet.vereineDatei().read(verein);  // a club beyond the file is an error, not an empty club
    DsvErgebnislauf::Stammdaten& d = dsvStammdaten(meet, a);
    // Clubs whose names begin alike get a file each; the mail to clubs finds it by the same name.
    if (!d.vereinsteile) d.vereinsteile = DsvVereinsteile(d.vereine, DsvVereinsteilart::Dsv6);
    const QString clubTeil = verein >= 1 && size_t(verein) < d.vereinsteile->size() ? (*d.vereinsteile)[size_t(verein)] : QString();
    e.pfad = joinPath(a.ordner, dateiBasis(meet, *d.wks) + u'-' + clubTeil +
                                    (k.IstDSV7 ? QStringLiteral("-Pr.DSV7") : QStringLiteral("-Pr.DSV6")));
    // A file of an earlier run: "Nein" keeps it and goes on with the next club.
    if (QFileInfo::exists(e.pfad) &&
        ZeigeMeldung(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n[ ") + clubTeil + QStringLiteral(" ]\n\nÜberschreiben ?"),
                     2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa) {
        e.uebersprungen = true;
        return e;
    }
    DsvListe l(e.pfad);
    if (!l.oeffne(QString())) return e;
    Ergebnisschreiber w(meet, k, l, a);
    w.s().WriteDsvListHead(3);
    w.s().WriteDsvOrganisers();
    auto& teil = a.gelesen->wettkampfteil;
    if (teil && teil->version == version && teil->wettkaempfe == a.wettkaempfe) {
        l.haengeAn(teil->zeilen);
    } else {
        const qsizetype ab = l.bisher().size();
        w.s().WriteDsvSectionsAndEvents(false, false, false, true, w.auswahl());
        w.s().WriteDsvScorings(false, w.auswahl());
        teil = DsvErgebnislauf::Wettkampfteil{version, a.wettkaempfe, l.bisher().mid(ab)};
        // The events were checked with the sections written.
        a.gelesen->wettkaempfeGeprueft = true;
    }
    // A faulty association stops the list: nothing of it is kept.
    if (!w.verein(verein, true)) {
        e.grund = w.vereinsfehler;
        return e;
    }
    w.kampfgericht(verein, true);
    const auto& namen = w.namen_;
    const auto& wks = w.wks();
    const std::vector<int>& personen = w.personenVon(verein);
    // The list names every person of the club; one without a year (which the format
    // requires) only when the list holds something of theirs: a result in a chosen
    // event, or a leg of one of the club's relays.
    Ausgabepersonen ausgabe(
        wks, [&](int e) { return a.wettkaempfe.contains(e); },
        [&](int e) {
            const DsvErgebnislauf::Wettkampf& d = w.wettkampf(e);
            return Ausgabepersonen::Wettkampf{d.meldungen, d.beine};
        },
        [&](const Meldesatz& m) {
            if (m.Status == 'k' || m.Status == kStatusLeer || m.Name >= namen.size()) return false;
            const Namensatz& team = namen[m.Name];
            return int(team.Verein) == verein && team.Geschlecht == 'S';
        });
    for (const int r : personen) {
        const Namensatz& n = namen[size_t(r)];
        if (!(n.Geschlecht == 'D' || n.Geschlecht == 'M' || n.Geschlecht == 'W')) continue;
        if (!DsvJahrgangspruefung::hatJahrgang(n) && !ausgabe.hatEtwas(r)) continue;
        QString z = QStringLiteral("PERSON:") + CleanDsvField(DsvSwimmerName(meet, n)) + u';' + dsvId(n) + QStringLiteral(";%1;").arg(r) +
                    n.Geschlecht.toQChar() + u';' + w.jahrgaenge_.pruefe(n) + u';' + w.mastersklasse(n.Jahrgang.text()) + u';';
        if (k.IstDSV7) z += w.nationen(r);
        l.zeile(z);
    }
    // Team numbers count within each club: the run's numbering of all clubs gives each club's.
    const QHash<int, QString>& nummern = w.staffelnummern();
    const bool fw = meet.puffer().titel.Freiwasser;
    // The list reaches an entry only through its swimmer's club: an entry naming a
    // swimmer beyond Namen.DAT, and entries lost from the end of Meldung.NNN (seen only
    // in the heats and the protocol), are the file's error, never a result left out.
    // Each event is read and checked once per run, for all the clubs' lists.
    Verweispruefung verweise(meet);
    if (!a.gelesen->wettkaempfeGeprueft) verweise.pruefeWettkaempfe();
    a.gelesen->wettkaempfeGeprueft = true;
    for (int ev = 1; ev < int(wks.size()); ++ev) {
        if (!a.wettkaempfe.contains(ev)) continue;
        if (w.wettkampf(ev).geprueft) continue;
        const auto& meldungen = w.wettkampf(ev).meldungen;
        for (size_t i = 1; i < meldungen.size(); ++i)
            if (meldungen[i].Name != 0 && meldungen[i].Status != 'k' && meldungen[i].Status != kStatusLeer)
                // A swimmer whose club lies beyond Vereine.Dat would be left out of every club's list.
                verweise.pruefe(dateien::NamenDat, 0, meldungen[i].Name, w.name(meldungen[i].Name));
        if (!w.wettkampf(ev).verweiseGeprueft) verweise.pruefeVerweiseAuf(wkdateien::Meldung, ev);
        a.gelesen->wettkaempfe[ev].geprueft = true;
    }
    for (const int r : personen) {
        const Namensatz& n = namen[size_t(r)];
        const char g = n.Geschlecht;
        if (!(g == 'D' || g == 'M' || g == 'S' || g == 'W')) continue;
        const bool staffel = g == 'S';
        for (const int ev : w.wettkaempfeVon(r)) {
            const WkTitelSatz& wk = wks[size_t(ev)];
            if ((wk.Staffelteilnehmer != 0) != staffel) continue;
            const DsvErgebnislauf::Wettkampf& daten = w.wettkampf(ev);
            const auto eigene = daten.nachName.constFind(r);
            if (eigene == daten.nachName.constEnd()) continue;
            const Staffelbeine& beine = daten.beine;
            for (const size_t i : *eigene) {
                Meldesatz m = daten.meldungen[i];
                if (m.Status == 'k' || m.Status == kStatusLeer) continue;
                const QString id = staffel ? relayId(ev, m) : QString::number(r);
                const QString art = DsvEventKind(wks, ev, m.Nachschwimmer);
                gestopptAlsGeschwommen(m, meet, fw);
                QStringList ergebnisse;
                int ersteWertung = 0;
                for (int slot = 1; slot <= kMaxWertungen; ++slot) {
                    if (!w.inWertung(wk, slot, m, n)) continue;
                    if (ersteWertung == 0) ersteWertung = slot;
                    QString z = (staffel ? QStringLiteral("STAFFELERGEBNIS:") : QStringLiteral("PERSONENERGEBNIS:")) + id + u';' +
                                DsvEventNumber(wk, ev) + u';' + art + u';' + w.wertungsId(ev, wk, slot, m, n) + u';';
                    const QString bein = staffel ? (m.Status == 'D' && m.DisquStaffelSchwimmer > 0 ? QString::number(m.DisquStaffelSchwimmer) : QString()) + u';'
                                                 : QString();
                    // The time the meet holds goes out with every status, a disqualified one's too.
                    if (m.Status == 'A') z += QString::number(m.Wertung[size_t(slot - 1)].Platz) + u';' + FormatDsvTime(m.Endzeit.text(), fw) + QStringLiteral(";;") + bein + u';';
                    else z += QStringLiteral("0;") + FormatDsvTime(m.Endzeit.text(), fw) + u';' + grund(m.Status) + u';' + bein + (m.Status == 'D' ? w.bemerkung(ev, m) : QString()) + u';';
                    ergebnisse << z + w.pflichtzeitFeld(wk, slot, m) + u';';
                }
                // Members and splits refer to a result line: without one (the entry fits
                // none of the event's scorings) the list holds nothing of the swim.
                if (ergebnisse.isEmpty()) continue;
                if (staffel) {
                    QString nummer = nummern.value(int(r)), kommentar;
                    if (nummer.startsWith(u'-')) {
                        nummer.remove(0, 1);
                        const QString f = TrimBlanks(n.Familienname.text());
                        kommentar = f.contains(u',') ? f.left(f.indexOf(u',')) : f;
                    }
                    QString klasse = QStringLiteral("JG;0;;");
                    if (!TrimBlanks(n.Jahrgang.text()).isEmpty()) {
                        bool gefunden = false;
                        for (const Wertungskonservensatz& kv : w.konserven_)
                            if (kv.alt.text() == n.Jahrgang.text() && kv.jung.text() == n.Jahrgang.text()) {
                                klasse = WriteDsvAgeClass(kv.alt.text(), kv.jung.text(), true, wk, kv);
                                gefunden = true;
                                break;
                            }
                        // A team of a year range: the class of the first scoring it is ranked in.
                        if (!gefunden) {
                            const Wertungskonservensatz& kv = satzAus(w.konserven_, wk.wertung(ersteWertung).KonservenNr, d.wertungPfad);
                            klasse = WriteDsvAgeClass(kv.alt.text(), kv.jung.text(), true, wk, kv);
                        }
                    }
                    l.zeile(QStringLiteral("STAFFEL:") + CleanDsvField(nummer) + u';' + id + u';' + klasse);
                    if (!kommentar.isEmpty()) l.zeile(QStringLiteral("(* ") + kommentar + QStringLiteral(" *)"));
                }
                for (const QString& z : ergebnisse) l.zeile(z);
                if (staffel)
                    for (const QString& z : w.staffelpersonen(ev, wk, m, id, art, beine)) l.zeile(z);
                for (const QString& z : w.zwischenzeiten(ev, wk, m, id, art, beine)) l.zeile(z);
            }
        }
    }
    if (a.fehlerSammeln && !w.jahrgaenge_.grund().isEmpty()) {
        e.grund = w.jahrgaenge_.grund();
        return e;
    }
    if (!w.jahrgaenge_.inOrdnung()) return e;
    l.WriteDsvFileEnd();
    e.geschrieben = l.schliesse();
    e.ohneBeine = w.ohneBeine_;
    return e;
}

DsvSchreibErgebnis SchreibeWettkampfergebnisliste(Meet& meet, int version, DsvErgebnislisteAngaben& a) {
    DsvSchreibErgebnis e;
    DsvKontext k;
    k.IstDSV7 = version == 7;
    QString vorsatz;
    if (!k.IstDSV7 && meet.puffer().titel.DBSVeranstaltung && a.lenexId >= 0 && a.lenexId <= 2)
        vorsatz = QStringList{QStringLiteral("DSV-"), QStringLiteral("DBS-"), QStringLiteral("IPC-")}[a.lenexId];
    e.pfad = joinPath(a.ordner, vorsatz + dateiBasis(meet, meet.wkTitelDatei().readAll()) +
                                    (k.IstDSV7 ? QStringLiteral("-Pr.DSV7") : QStringLiteral("-Pr.DSV6")));
    DsvListe l(e.pfad);
    if (!l.oeffne()) return e;
    Ergebnisschreiber w(meet, k, l, a);
    w.s().WriteDsvListHead(4);
    w.s().WriteDsvOrganisers();
    w.s().WriteDsvSectionsAndEvents(false, false, false, true, w.auswahl());
    w.s().WriteDsvScorings(false, w.auswahl());
    for (size_t v = 1; v < w.vereine_.size(); ++v)
        if (!w.vereine_[v].Archiv.text().startsWith(QStringLiteral("........")) && !w.verein(int(v), a.sgSchluessel)) return e;
    w.kampfgericht(0, a.sgSchluessel);

    const QHash<int, QString>& nummern = w.staffelnummern();
    const auto& wks = w.wks();
    const bool fw = meet.puffer().titel.Freiwasser;
    Verweispruefung verweise(meet);
    for (int ev = 1; ev < int(wks.size()); ++ev) {
        if (!a.wettkaempfe.contains(ev)) continue;
        const WkTitelSatz& wk = wks[size_t(ev)];
        const bool staffel = wk.Staffelteilnehmer > 1;
        const auto& meldungen = w.wettkampf(ev).meldungen;
        // Entries lost from the end of Meldung.NNN show only in the heats and the protocol
        // (checked once per run: the export's check did it for the events it read).
        if (!w.wettkampf(ev).verweiseGeprueft) verweise.pruefeVerweiseAuf(wkdateien::Meldung, ev);
        const Staffelbeine& beine = w.wettkampf(ev).beine;
        QStringList puffer;  // "key TAB line", sorted once per event
        for (size_t i = 1; i < meldungen.size(); ++i) {
            Meldesatz m = meldungen[i];
            if (m.Status == 'k' || m.Status == kStatusLeer) continue;
            const int r = m.Name;
            const Namensatz& n = w.name(r);
            const Vereinssatz& club = w.vereinSatz(n.Verein);
            const QString art = DsvEventKind(wks, ev, m.Nachschwimmer);
            const QString nr = DsvEventNumber(wk, ev);
            const QString id = staffel ? relayId(ev, m) : QString::number(r);
            gestopptAlsGeschwommen(m, meet, fw);
            QString letzterSchluessel;
            for (int slot = 1; slot <= kMaxWertungen; ++slot) {
                if (m.Pflichtteilnehmer || !w.inWertung(wk, slot, m, n)) continue;
                QString z = (staffel ? QStringLiteral("STERGEBNIS:") : QStringLiteral("PNERGEBNIS:")) + nr + u';' + art + u';';
                QString key = nr + u';' + art + u';';
                const QString wid = w.wertungsId(ev, wk, slot, m, n) + u';';
                z += wid;
                key += wid;
                if (m.Status == 'A') {
                    key += QString::number(m.Wertung[size_t(slot - 1)].Platz).rightJustified(4, u' ') + QStringLiteral(";;");
                    z += QString::number(m.Wertung[size_t(slot - 1)].Platz) + QStringLiteral(";;");
                } else {
                    key += QStringLiteral("9999;") + grund(m.Status) + u';';
                    z += QStringLiteral("0;") + grund(m.Status) + u';';
                }
                QString kommentar;
                if (staffel) {
                    QString nummer = nummern.value(r);
                    if (nummer.startsWith(u'-')) {
                        nummer.remove(0, 1);
                        const QString dn = DsvSwimmerName(meet, n);
                        kommentar = dn.contains(u',') ? dn.left(dn.indexOf(u',')) : dn;
                    }
                    z += CleanDsvField(nummer) + u';';
                } else {
                    z += CleanDsvField(DsvSwimmerName(meet, n)) + u';' + dsvId(n) + u';';
                }
                z += id + u';';
                if (!staffel)
                    z += QChar(n.Geschlecht.toQChar()) + u';' + w.jahrgaenge_.pruefe(n) + u';' + w.mastersklasse(n.Jahrgang.text()) + u';';
                z += CleanDsvField(ClubNameWithSgKey(club, a.sgSchluessel)) + u';' + TrimBlanks(club.Kennzahl.text()) + u';' + FormatDsvTime(m.Endzeit.text(), fw) + u';';
                if (staffel) z += (m.Status == 'D' && m.DisquStaffelSchwimmer > 0 ? QString::number(m.DisquStaffelSchwimmer) : QString()) + u';';
                z += (m.Status == 'D' ? w.bemerkung(ev, m) : QString()) + u';' + w.pflichtzeitFeld(wk, slot, m) + u';';
                if (k.IstDSV7 && !staffel) z += w.nationen(r);
                puffer << key + u'A' + u'\t' + z;
                if (!kommentar.isEmpty()) puffer << key + u'B' + u'\t' + QStringLiteral("(* ") + kommentar + QStringLiteral(" *)");
                letzterSchluessel = key;
            }
            // Members and splits refer to a result line: none without one.
            if (letzterSchluessel.isEmpty()) continue;
            if (wk.Staffelteilnehmer > 0)
                for (const QString& z : w.staffelpersonen(ev, wk, m, id, art, beine)) puffer << letzterSchluessel + u'C' + u'\t' + z;
            for (const QString& z : w.zwischenzeiten(ev, wk, m, id, art, beine)) puffer << letzterSchluessel + u'C' + u'\t' + z;
        }
        // One explicit order for every line of the event (stable for equal texts).
        std::stable_sort(puffer.begin(), puffer.end(), dsvSortierVorher);
        for (const QString& p : puffer) l.zeile(p.mid(p.indexOf(u'\t') + 1));
    }
    if (!w.jahrgaenge_.inOrdnung()) return e;
    l.WriteDsvFileEnd();
    k.ClearFamilyNameCache();
    e.geschrieben = l.schliesse();
    e.ohneBeine = w.ohneBeine_;
    return e;
}

} // namespace wellar
