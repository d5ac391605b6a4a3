// The LENEX writer's clubs: athletes with entries and results, relays, officials,
// the pseudo clubs of officials without club, and the time standard lists.
#include "lenexschreiber.h"

#include "lenexcodes.h"
#include "meldgeld.h"
#include "satzzugriff.h"

#include "import/handicapzuordnung.h"

#include "paths.h"
#include "personen.h"
#include "pflichtzeiten.h"
#include "ergebnisgruppe.h"
#include "texte.h"
#include "zwischenstrecken.h"
#include "zeiten.h"

#include <QRegularExpression>

namespace wellar {

namespace {

QString txt(const QString& s) { return lenexWert(TrimBlanks(lenexWert(s))); }

QString gender(char c, bool personen) {
    switch (QChar::toUpper(char16_t(uint8_t(c)))) {
    case u'M': return QStringLiteral("M");
    case u'W': return QStringLiteral("F");
    case u'X': return personen ? QString() : QStringLiteral("X");
    case u'D': return personen ? QStringLiteral("D") : QString();
    default: return {};
    }
}

QString resultId(int wk, int r) {
    return QStringLiteral("%1%2").arg(wk, 3, 10, QLatin1Char('0')).arg(r, 5, 10, QLatin1Char('0'));
}

bool offen(const QString& jahr) {
    const QString j = jahr.left(4);
    return j == QStringLiteral("u.ä.") || j == QStringLiteral("u.j.") || TrimBlanks(j).isEmpty();
}

bool istStaffel(const Namensatz& n) { return QChar::toUpper(char16_t(uint8_t(char(n.Geschlecht)))) == u'S'; }

// Status letter -> LENEX status; empty for a valid swim.
QString lenexStatus(char s) {
    switch (s) {
    case 'A': return {};
    case 'D': return QStringLiteral("DSQ");
    case 'F':
    case 'U': return QStringLiteral("DNF");
    case 'N': return QStringLiteral("DNS");
    case 'Z': return QStringLiteral("WDR");
    case 'k': return QStringLiteral("EXH");
    default: return QStringLiteral("ERR");
    }
}

} // namespace

// ------------------------------------------------------------- results (shared)

void LenexSchreiber::writeResultStart(int wk, int r, const Meldesatz& m, int g, const WkDaten& d) {
    std::vector<std::pair<QString, QString>> a = {{QStringLiteral("eventid"), QString::number(wk)}};
    if (e_.version == 2) a.emplace_back(QStringLiteral("agegroupid"), QString::number(g));
    else a.emplace_back(QStringLiteral("resultid"), resultId(wk, r));
    char status = m.Status;
    // Stopped by the meet management: a valid swim. Its final time stands for the swimmer's
    // place among the stopped and goes out as it is stored, never as 00:00:00.00.
    if (status == 'B') status = 'A';
    const QString swimtime = LenexTimeText(m.Endzeit.text(), freiwasser_);
    a.emplace_back(QStringLiteral("status"), lenexStatus(status));
    if (e_.version == 2) {
        const MeldeWertung& w = m.Wertung[size_t(g - 1)];
        a.emplace_back(QStringLiteral("place"), status == 'A' ? QString::number(int(w.Platz)) : QStringLiteral("-1"));
        const bool ohnePunkte = status != 'A' && status != 'D' && status != 'F' && status != 'U' && status != 'N' && status != 'Z';
        a.emplace_back(QStringLiteral("points"), ohnePunkte ? QStringLiteral("0") : QString::number(qRound64(double(w.Punkte))));
    }
    a.emplace_back(QStringLiteral("swimtime"), swimtime);
    const int t = m.TextAngaben;
    if (t > 0) {
        // A remark beyond Meldtext.NNN is that file's error, never a result without its remark.
        const Meldetextsatz& text = satzAus(d.texte, t, meet_.eventFile<Meldetextsatz>(wkdateien::Meldtext, wk).path());
        QString comment;
        bool etwas = false;
        for (int z = 0; z < 5; ++z) {
            // An announcement time never filled in is no part of the remark.
            const QString zeile = TrimBlanks(OhneLeereBekanntgabezeit(text.Zeile[size_t(z)].text()));
            if (zeile.isEmpty()) continue;
            etwas = true;
            if (z > 0) comment += QLatin1Char(' ');
            comment += zeile;
        }
        if (etwas) a.emplace_back(QStringLiteral("comment"), lenexWert(comment));
    }
    element(QStringLiteral("RESULT"), a, false);
}

// ------------------------------------------------------------- athletes

void LenexSchreiber::WriteLenexAthletes(const LenexFlags& f) {
    xml_.writeStartElement(QStringLiteral("ATHLETES"));
    const int verein = aktVerein_.SatzNr;
    for (size_t n = 1; n < namen_.size(); ++n) {
        Namensatz p = namen_[n];
        p.SatzNr = uint16_t(n);
        if (int(p.Verein) != verein || istStaffel(p) || p.Jahrgang.text() == QStringLiteral("....")) continue;
        if (!hatEtwasZuSchreiben(int(n), f)) continue;
        WriteLenexAthlete(p, f);
    }
    ende();
}

bool LenexSchreiber::hatEtwasZuSchreiben(int nr, const LenexFlags& f) {
    if (!f.WithEntryIds && !f.WithEntryTimes && !f.WithResults) return true;
    if (!ausgabepersonen_) {
        const int letzter = std::min(int(wks_.size()) - 1, kMaxWettkaempfe);
        ausgabepersonen_.emplace(
            wks_, [this, letzter](int e) { return e <= letzter && e_.auswahl[size_t(e)]; },
            [this](int e) {
                const WkDaten& d = wkDaten(e);
                return Ausgabepersonen::Wettkampf{d.meldungen, d.beine};
            },
            [this, f](const Meldesatz& m) {
                // Only teams the document writes: the relay writer reaches an entry through its team.
                const size_t team = m.Name;
                if (team == 0 || team >= namen_.size() || !istStaffel(namen_[team])) return false;
                if (e_.verein > 0 && int(namen_[team].Verein) != e_.verein) return false;
                // Positions go out with a result that was swum, or with a start list's lane.
                return (f.WithResults && m.Status != 'N' && m.Status != 'Z') || (f.WithEntryTimes && !f.WithEntryIds && f.WithHeatLane);
            });
    }
    return ausgabepersonen_->hatEtwas(nr);
}

QStringList LenexSchreiber::athletenOhneJahrgang(int verein, const LenexFlags& f) {
    static const QRegularExpression jahr(QStringLiteral("^\\d{4}$"));
    QStringList aus;
    for (size_t n = 1; n < namen_.size(); ++n) {
        const Namensatz& p = namen_[n];
        if (int(p.Verein) != verein || istStaffel(p) || p.Jahrgang.text() == QStringLiteral("....")) continue;
        // A person the document leaves out (nothing to export) needs no year.
        if (!hatEtwasZuSchreiben(int(n), f)) continue;
        if (p.Familienname.text().contains(QStringLiteral("- Pflichtteilnehmer -"))) continue;
        if (!jahr.match(p.Jahrgang.text().left(4)).hasMatch())
            aus << TrimBlanks(p.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(p.Vorname.text());
    }
    return aus;
}

void LenexSchreiber::WriteLenexAthlete(const Namensatz& n, const LenexFlags& f) {
    if (n.Familienname.text().contains(QStringLiteral("- Pflichtteilnehmer -"))) return;
    const int nr = n.SatzNr;
    const Namen2Satz n2 = size_t(nr) < namen2_.size() ? namen2_[size_t(nr)] : Namen2Satz{};
    QString vorname = txt(n.Vorname.text()), familienname = txt(n.Familienname.text());
    if (meet_.ctx().anonymAusgabe && n2.Anonym) vorname = familienname = QStringLiteral("»anonymised«");
    std::vector<std::pair<QString, QString>> a = {{QStringLiteral("athleteid"), QString::number(nr)}};
    // The driver refuses a document with an athlete without a year (athletenOhneJahrgang);
    // never is "-01-01" or a made-up year written.
    static const QRegularExpression jahr(QStringLiteral("^\\d{4}$"));
    const QString jg = n.Jahrgang.text().left(4);
    if (jahr.match(jg).hasMatch()) a.emplace_back(QStringLiteral("birthdate"), jg + QStringLiteral("-01-01"));
    a.emplace_back(QStringLiteral("firstname"), vorname);
    a.emplace_back(QStringLiteral("lastname"), familienname);
    const QString g = gender(n.Geschlecht, true);
    if (!g.isEmpty()) a.emplace_back(QStringLiteral("gender"), g);
    const QString nationen = n2.Nationen.text();
    a.emplace_back(QStringLiteral("nation"), txt(nationen.left(nationen.indexOf(QLatin1Char(';')) < 0 ? nationen.size() : nationen.indexOf(QLatin1Char(';')))));
    a.emplace_back(QStringLiteral("license"), txt(n.WkPass.text()));
    element(QStringLiteral("ATHLETE"), a, false);
    if (e_.version == 3 && lenexIdScheme() > 0) WriteLenexHandicap(n);

    const int letzter = int(wks_.size()) - 1;
    if (f.WithEntryIds || f.WithEntryTimes) {
        bool offen = false;
        for (int e = 1; e <= letzter && e <= kMaxWettkaempfe; ++e) {
            if (!e_.auswahl[size_t(e)]) continue;
            const WkDaten& d = wkDaten(e);
            const auto it = d.nachName.constFind(nr);
            if (it == d.nachName.constEnd()) continue;
            // A fee beyond the end of MeldGeld.DAT counts as 0.
            const double fee = meldegeldAus(gebuehren_, e);
            for (int r : it.value()) {
                const Meldesatz& m = d.meldungen[size_t(r)];
                if (!offen) xml_.writeStartElement(QStringLiteral("ENTRIES"));
                offen = true;
                const auto en = entryAttribute(d, e, r, m, f);
                if (!f.WithEntryIds && e_.zaehler) {
                    ++e_.zaehler->SummeEinzelmeldungen;
                    if (!m.keinMeldegeld) e_.zaehler->SummeMeldegeldEinzel += fee;
                }
                element(QStringLiteral("ENTRY"), en, true);
            }
        }
        if (offen) {
            if (f.WithEntryTimes && e_.zaehler) ++e_.zaehler->SummeAktive;
            ende();
        }
    }
    if (f.WithResults) {
        bool offen = false;
        for (int e = 1; e <= letzter && e <= kMaxWettkaempfe; ++e) {
            if (!e_.auswahl[size_t(e)]) continue;
            const WkDaten& d = wkDaten(e);
            const auto it = d.nachName.constFind(nr);
            if (it == d.nachName.constEnd()) continue;
            const WkTitelSatz& wk = wks_[size_t(e)];
            // Z-Zeiten.dat holds a record per event: one beyond it is the file's error, not splits of 0 m.
            const Zwischenzeitensatz& zz = satzAus(zz_, e, meet_.zZeitenDatei().path());
            for (int r : it.value()) {
                const Meldesatz& m = d.meldungen[size_t(r)];
                if (!offen) xml_.writeStartElement(QStringLiteral("RESULTS"));
                offen = true;
                for (int g = 1; g <= kMaxWertungen; ++g) {
                    // Version 3 holds one result per entry, without places or points: it needs
                    // no category, and an event without one keeps its results.
                    if (e_.version == 3 && g > 1) break;
                    const int kNr = wk.wertung(g).KonservenNr;
                    if (e_.version == 2) {
                        if (kNr < 0) continue;
                        const Wertungskonservensatz& t = satzAus(konserven_, kNr, meet_.wertungDatei().path());
                        if (!ergebnisgruppe(wk, g, t).enthaelt(n)) continue;
                    }
                    writeResultStart(e, r, m, g, d);
                    const int splits = std::min(int(wk.Zwischenzeiten), 30);
                    if (splits > 0) {
                        xml_.writeStartElement(QStringLiteral("SPLITS"));
                        for (int k = 1; k <= splits; ++k)
                            element(QStringLiteral("SPLIT"),
                                    {{QStringLiteral("distance"), QString::number(gesetzteStrecke(zz, k, meet_.zZeitenDatei().path(), e))},
                                     {QStringLiteral("swimtime"), LenexTimeText(m.ZZeit[size_t(k - 1)].text(), freiwasser_)}},
                                    true);
                        ende();
                    }
                    ende();  // RESULT
                }
            }
        }
        if (offen) ende();
    }
    ende();  // ATHLETE
}

std::vector<std::pair<QString, QString>> LenexSchreiber::entryAttribute(const WkDaten& d, int e, int r, const Meldesatz& m,
                                                                        const LenexFlags& f) const {
    std::vector<std::pair<QString, QString>> en = {{QStringLiteral("eventid"), QString::number(e)}};
    if (f.WithEntryIds) {
        en.emplace_back(QStringLiteral("entryid"), QString::number(r));
        return en;
    }
    en.emplace_back(QStringLiteral("entrytime"), LenexTimeText((f.FinalTimeAsEntryTime ? m.Endzeit : m.Meldezeit).text(), freiwasser_));
    if (f.WithHeatLane) {
        QString lane;
        const QString heat = heatLaneAttribute(d, e, r, lane);
        en.emplace_back(e_.version == 2 || (lane == QStringLiteral("0") && heat == QStringLiteral("0")) ? QStringLiteral("heat")
                                                                                                  : QStringLiteral("heatid"),
                        heat);
        en.emplace_back(QStringLiteral("lane"), lane);
    }
    return en;
}

void LenexSchreiber::WriteLenexHandicap(const Namensatz& n) {
    const int nr = n.SatzNr;
    const Namen2Satz n2 = size_t(nr) < namen2_.size() ? namen2_[size_t(nr)] : Namen2Satz{};
    const QString zuordnung = opt_.HandicapZuordnungen.text();
    int klasse[3] = {0, 0, 0};
    const QChar buchstaben[3] = {u'F', u'B', u'M'};
    for (int i = 0; i < 3; ++i) {
        const int slot = std::max(0, handicapSlot(zuordnung, buchstaben[i]));
        if (slot > 16) continue;
        const int rec = n.Handicap[size_t(slot)];
        // 0 is "ohne"; any other class beyond Schaden.Kla is the file's error, never no class.
        const QString name = rec > 0 ? TrimBlanks(satzAus(klassen_, rec, meet_.schadenDatei().path()).text()) : QString();
        klasse[i] = name.mid(i == 0 ? 1 : 2).toInt();
    }
    const QString ausnahmen = TrimBlanks(n2.Exceptions.text());
    if (klasse[0] == 0 && klasse[1] == 0 && klasse[2] == 0 && ausnahmen.isEmpty()) return;
    element(QStringLiteral("HANDICAP"),
            {{QStringLiteral("free"), QString::number(klasse[0])},
             {QStringLiteral("breast"), QString::number(klasse[1])},
             {QStringLiteral("medley"), QString::number(klasse[2])},
             {QStringLiteral("exception"), lenexWert(ausnahmen)}},
            true);
}

// ------------------------------------------------------------- relays

void LenexSchreiber::WriteLenexRelays(const LenexFlags& f) {
    xml_.writeStartElement(QStringLiteral("RELAYS"));
    const int verein = aktVerein_.SatzNr;
    for (size_t n = 1; n < namen_.size(); ++n) {
        Namensatz p = namen_[n];
        p.SatzNr = uint16_t(n);
        if (int(p.Verein) != verein || !istStaffel(p)) continue;
        WriteLenexRelay(p, f);
    }
    ende();
}

void LenexSchreiber::WriteLenexRelay(const Namensatz& n, const LenexFlags& f) {
    const int nr = n.SatzNr;
    const int letzter = int(wks_.size()) - 1;
    // The relay team's own template: the first whose both years equal its year field.
    const Wertungskonservensatz* vorlage = nullptr;
    for (const Wertungskonservensatz& t : konserven_)
        if (t.alt.text() == n.Jahrgang.text() && t.jung.text() == n.Jahrgang.text()) {
            vorlage = &t;
            break;
        }
    const auto start = [&](int e, const WkTitelSatz& wk, bool ergebnisse) {
        const int jahr = wk.Datum.text().mid(6, 4).toInt();
        LenexAlter al;
        if (vorlage) al = lenexAlterNachGruppentitel(*vorlage, jahr);
        else if (ergebnisse) al = {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
        else al = {LenexAgeAtEvent(wk.JuengsterJg.text(), jahr), LenexAgeAtEvent(wk.AeltesterJg.text(), jahr), QStringLiteral("-1"),
                   QStringLiteral("-1")};
        (void)e;
        std::vector<std::pair<QString, QString>> a = {{QStringLiteral("relayid"), QString::number(nr)},
                                                      {QStringLiteral("agemin"), al.agemin},
                                                      {QStringLiteral("agemax"), al.agemax},
                                                      {QStringLiteral("agetotalmin"), al.agetotalmin},
                                                      {QStringLiteral("agetotalmax"), al.agetotalmax},
                                                      {QStringLiteral("number"), lenexWert(lenexStaffelNummer(n.Familienname.text()))}};
        const QString g = gender(wk.Geschlecht, false);
        if (!g.isEmpty()) a.emplace_back(QStringLiteral("gender"), g);
        element(QStringLiteral("RELAY"), a, false);
    };
    const auto positionen = [&](const WkDaten& d, const Meldesatz& m) {
        xml_.writeStartElement(QStringLiteral("RELAYPOSITIONS"));
        // A relay without members (StaffelAbNr 0) has none; a leg or swimmer beyond
        // its file throws, naming it.
        const std::vector<Staffelsatz> beine = d.beine.von(m);
        for (int k = 1; k <= int(beine.size()); ++k) {
            const int p = beine[size_t(k - 1)].Name;
            if (p <= 0) continue;
            const Namensatz& s = person(p);
            if (istStaffel(s) || s.Jahrgang.text() == QStringLiteral("....")) continue;
            element(QStringLiteral("RELAYPOSITION"), {{QStringLiteral("number"), QString::number(k)}, {QStringLiteral("athleteid"), QString::number(p)}},
                    true);
        }
        ende();
    };
    if (f.WithEntryIds || f.WithEntryTimes) {
        for (int e = 1; e <= letzter && e <= kMaxWettkaempfe; ++e) {
            if (!e_.auswahl[size_t(e)]) continue;
            const WkDaten& d = wkDaten(e);
            const auto it = d.nachName.constFind(nr);
            if (it == d.nachName.constEnd()) continue;
            const WkTitelSatz& wk = wks_[size_t(e)];
            // A fee beyond the end of MeldGeld.DAT counts as 0; the file is never grown here.
            const double fee = meldegeldAus(gebuehren_, e);
            for (int r : it.value()) {
                const Meldesatz& m = d.meldungen[size_t(r)];
                start(e, wk, false);
                xml_.writeStartElement(QStringLiteral("ENTRIES"));
                const auto en = entryAttribute(d, e, r, m, f);
                if (!f.WithEntryIds && e_.zaehler) {
                    ++e_.zaehler->SummeStaffelmeldungen;
                    if (!m.keinMeldegeld) e_.zaehler->SummeMeldegeldStaffel += fee;
                }
                element(QStringLiteral("ENTRY"), en, false);
                if (!f.WithEntryIds && f.WithHeatLane) positionen(d, m);
                ende();  // ENTRY
                ende();  // ENTRIES
                ende();  // RELAY
            }
        }
    }
    if (f.WithResults) {
        for (int e = 1; e <= letzter && e <= kMaxWettkaempfe; ++e) {
            if (!e_.auswahl[size_t(e)]) continue;
            const WkDaten& d = wkDaten(e);
            const auto it = d.nachName.constFind(nr);
            if (it == d.nachName.constEnd()) continue;
            const WkTitelSatz& wk = wks_[size_t(e)];
            // Z-Zeiten.dat holds a record per event: one beyond it is the file's error, not splits of 0 m.
            const Zwischenzeitensatz& zz = satzAus(zz_, e, meet_.zZeitenDatei().path());
            const int splits = std::min(int(wk.Zwischenzeiten), 30);
            // Distances not set up are the file's error, never SPLITs of -1 m.
            const QString zzPfad = meet_.zZeitenDatei().path();
            for (int r : it.value()) {
                const Meldesatz& m = d.meldungen[size_t(r)];
                start(e, wk, true);
                xml_.writeStartElement(QStringLiteral("RESULTS"));
                for (int g = 1; g <= kMaxWertungen; ++g) {
                    // Version 3 holds one result per entry, without places or points: it needs
                    // no category, and an event without one keeps its results.
                    if (e_.version == 3 && g > 1) break;
                    const int kNr = wk.wertung(g).KonservenNr;
                    if (e_.version == 2) {
                        if (kNr < 0) continue;
                        const Wertungskonservensatz& t = satzAus(konserven_, kNr, meet_.wertungDatei().path());
                        if (!ergebnisgruppe(wk, g, t).enthaelt(n)) continue;
                    }
                    writeResultStart(e, r, m, g, d);
                    xml_.writeStartElement(QStringLiteral("SPLITS"));
                    for (int k = 1; k <= int(wk.Staffelteilnehmer); ++k) {
                        // A relay without members (StaffelAbNr 0) has no leg times.
                        const Staffelsatz* bein = d.beine.bein(m, k);
                        const Staffelsatz s = bein ? *bein : Staffelsatz{};
                        for (int j = 0; j <= splits; ++j) {
                            const int d31 = gesetzteStrecke(zz, 31, zzPfad, e);
                            const int dist = (k - 1) * d31 + (j < splits ? gesetzteStrecke(zz, j + 1, zzPfad, e) : d31);
                            element(QStringLiteral("SPLIT"),
                                    {{QStringLiteral("distance"), QString::number(dist)},
                                     {QStringLiteral("swimtime"), LenexTimeText(s.Zeiten[size_t(j)].text(), freiwasser_)}},
                                    true);
                        }
                    }
                    ende();  // SPLITS
                    if (m.Status != 'N' && m.Status != 'Z') positionen(d, m);
                    ende();  // RESULT
                }
                ende();  // RESULTS
                ende();  // RELAY
            }
        }
    }
}

// ------------------------------------------------------------- clubs

void LenexSchreiber::OpenLenexClubs() { xml_.writeStartElement(QStringLiteral("CLUBS")); }

void LenexSchreiber::OpenLenexClub(int satzNr, bool withContact) {
    aktVerein_ = vereine_.at(size_t(satzNr));
    aktVerein_.SatzNr = uint16_t(satzNr);
    const Vereinssatz& v = aktVerein_;
    const LenexNation nat = ClubNationAndRegion(v.Verband.text());
    QString name = TrimBlanks(v.Langname.text());
    const QString sg = TrimBlanks(v.SGSchluessel.text());
    if (!sg.isEmpty()) name += QStringLiteral(" [") + sg + QLatin1Char(']');
    std::vector<std::pair<QString, QString>> a = {{QStringLiteral("code"), txt(v.Kennzahl.text())},
                                                  {QStringLiteral("name"), txt(name)},
                                                  {QStringLiteral("shortname"), txt(v.Bezeichnung.text())},
                                                  {QStringLiteral("nation"), txt(nat.nation)}};
    if (nat.region != QStringLiteral("00")) a.emplace_back(QStringLiteral("region"), nat.region);
    element(QStringLiteral("CLUB"), a, false);
    if (withContact)
        element(QStringLiteral("CONTACT"),
                {{QStringLiteral("name"), txt(v.Partner.text())},
                 {QStringLiteral("street"), txt(v.Strasse.text())},
                 {QStringLiteral("zip"), txt(v.PLZ.text())},
                 {QStringLiteral("city"), txt(v.Ort.text())},
                 {QStringLiteral("country"), IsoCountryCode(v.Land.text())},
                 {QStringLiteral("phone"), txt(v.Telefon.text())},
                 {QStringLiteral("fax"), txt(v.Fax.text())},
                 {QStringLiteral("email"), txt(v.eMail.text())}},
                true);
}

void LenexSchreiber::CloseLenexClub() { ende(); }

QString LenexSchreiber::OfficialNameLastFirst(const QString& name) {
    QString n = TrimBlanks(name);
    if (n.isEmpty() || n.contains(QLatin1Char(','))) return n;
    n = n.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    if (n.count(QLatin1Char(' ')) == 1) {
        const int b = n.indexOf(QLatin1Char(' '));
        return TrimBlanks(n.mid(b + 1)) + QStringLiteral(", ") + TrimBlanks(n.left(b));
    }
    auto it = familiennamen_.constFind(n);
    QString familie;
    if (it != familiennamen_.constEnd()) {
        familie = it.value();
    } else {
        familie = frager_.familienname(n);
        familiennamen_.insert(n, familie);
    }
    QString rest = n;
    const int p = familie.isEmpty() ? -1 : rest.indexOf(familie);
    if (p >= 0) rest.remove(p, familie.size());
    return TrimBlanks(familie) + QStringLiteral(", ") + TrimBlanks(rest);
}

void LenexSchreiber::WriteLenexOfficials(bool byAlternativeClub, bool onlyWithoutAlternativeClub) {
    xml_.writeStartElement(QStringLiteral("OFFICIALS"));
    const int verein = aktVerein_.SatzNr;
    const QString langname = TrimBlanks(aktVerein_.Langname.text());
    for (size_t n = 1; n < karis_.size(); ++n) {
        const Kampfrichtersatz& k = karis_[n];
        if (int(k.Verein) != verein || int(k.Gruppe) == 0) continue;
        const QString alt = TrimBlanks(k.alternativVerein.text());
        if (byAlternativeClub && alt != langname) continue;
        if (onlyWithoutAlternativeClub && !alt.isEmpty()) continue;
        const QString name = OfficialNameLastFirst(k.Name.text());
        const int komma = name.indexOf(QLatin1Char(','));
        element(QStringLiteral("OFFICIAL"),
                {{QStringLiteral("lastname"), txt(komma < 0 ? name : name.left(komma))},
                 {QStringLiteral("firstname"), txt(komma < 0 ? QString() : name.mid(komma + 1))},
                 {QStringLiteral("officialid"), QString::number(n)}},
                true);
        bearbeitet_[n] = true;
    }
    familiennamen_.clear();
    ende();
}

void LenexSchreiber::writeOfficialsPseudoClub(const QString& altName) {
    QString name = altName;
    if (name.isEmpty()) {
        bool verschieden = false;
        for (int a = 1; a <= 99; ++a) {
            const auto datei = meet_.file<KariBemerkungssatz>(nrdateien::KariBem + dreistellig(a));
            if (!datei.exists()) continue;
            // A missing record reads empty; the file is left as it is.
            const QString t = datei.count() > 5 ? TrimBlanks(datei.read(5).text()) : QString();
            if (t.isEmpty() || t == name) continue;
            if (name.isEmpty()) name = t;
            else verschieden = true;
        }
        if (name.isEmpty()) name = QStringLiteral("no clubname");
        else if (verschieden) name += QStringLiteral(" ...");
        name = name.left(50);
    }
    Vereinssatz v{};
    v.Langname.set(name);
    v.Bezeichnung.set(name.left(20));
    v.Kennzahl.set(QStringLiteral("0000"));
    v.Verband.set(QStringLiteral("Auswahlmannschaft DSV, LGrp. etc."));
    v.SatzNr = 0;
    aktVerein_ = v;
    element(QStringLiteral("CLUB"), {{QStringLiteral("code"), QStringLiteral("0000")}, {QStringLiteral("name"), txt(name)}}, false);
    if (altName.isEmpty()) WriteLenexOfficials(false, true);
    else WriteLenexOfficials(true, false);
    CloseLenexClub();
}

void LenexSchreiber::CloseLenexClubs() {
    // The written marks live in memory only: Kari.dat is shared with the judges panel.
    bool ohneAlles = false;
    for (size_t n = 1; n < karis_.size(); ++n) {
        const Kampfrichtersatz& k = karis_[n];
        if (int(k.Verein) == 0 && int(k.Gruppe) != 0 && TrimBlanks(k.alternativVerein.text()).isEmpty()) ohneAlles = true;
    }
    if (ohneAlles) writeOfficialsPseudoClub(QString());
    std::fill(bearbeitet_.begin(), bearbeitet_.end(), false);
    for (size_t n = 1; n < karis_.size(); ++n) {
        const Kampfrichtersatz& k = karis_[n];
        const QString alt = TrimBlanks(k.alternativVerein.text());
        if (int(k.Verein) == 0 && int(k.Gruppe) != 0 && !alt.isEmpty() && !bearbeitet_[n]) writeOfficialsPseudoClub(alt);
    }
    std::fill(bearbeitet_.begin(), bearbeitet_.end(), false);
    ende();  // CLUBS
}

// ------------------------------------------------------------- time standards

void LenexSchreiber::OpenLenexTimeStandardLists() { xml_.writeStartElement(QStringLiteral("TIMESTANDARDLISTS")); }
void LenexSchreiber::CloseLenexTimeStandardLists() { ende(); }

void LenexSchreiber::writeTimeStandardList(int n, const WkTitelSatz& wk, char g, const QString& zeit, const QString& x,
                                           const QString& y) {
    std::vector<std::pair<QString, QString>> a;
    if (!course().isEmpty()) a.emplace_back(QStringLiteral("course"), course());
    const QString gs = gender(g, false);
    if (!gs.isEmpty()) a.emplace_back(QStringLiteral("gender"), gs);
    if (e_.version == 3) a.emplace_back(QStringLiteral("timestandardlistid"), QString::number(n));
    a.emplace_back(QStringLiteral("name"), QStringLiteral("Limite eventid=") + QString::number(n));
    a.emplace_back(QStringLiteral("type"), QStringLiteral("MAXIMUM"));
    element(QStringLiteral("TIMESTANDARDLIST"), a, false);
    const int ref = wk.Datum.text().right(4).toInt();
    const auto alter = [&](const QString& jahr, const QString& wkJahr) {
        if (!offen(jahr)) return QString::number(ref - TrimBlanks(jahr).toInt());
        return offen(wkJahr) ? QStringLiteral("-1") : QString::number(ref - TrimBlanks(wkJahr).toInt());
    };
    element(QStringLiteral("AGEGROUP"),
            {{QStringLiteral("agemax"), alter(x, wk.AeltesterJg.text())}, {QStringLiteral("agemin"), alter(y, wk.JuengsterJg.text())}},
            true);
    xml_.writeStartElement(QStringLiteral("TIMESTANDARDS"));
    element(QStringLiteral("TIMESTANDARD"), {{QStringLiteral("swimtime"), zeit}}, false);
    const LenexStil s = lenexStil(wk.Name.text(), wk.Ausuebung);
    std::vector<std::pair<QString, QString>> st = {{QStringLiteral("relaycount"), s.relaycount},
                                                   {QStringLiteral("distance"), s.distance},
                                                   {QStringLiteral("stroke"), s.stroke}};
    if (!s.technique.isEmpty()) st.emplace_back(QStringLiteral("technique"), s.technique);
    element(QStringLiteral("SWIMSTYLE"), st, true);
    ende();  // TIMESTANDARD
    ende();  // TIMESTANDARDS
    ende();  // TIMESTANDARDLIST
}

void LenexSchreiber::WriteLenexTimeStandardLists() {
    const int letzter = int(wks_.size()) - 1;
    const bool plain = char(opt_.negativeENMGrenze) == 'N';
    for (int n = 1; n <= letzter && n <= kMaxWettkaempfe; ++n) {
        if (!e_.auswahl[size_t(n)]) continue;
        const WkTitelSatz& wk = wks_[size_t(n)];
        for (int r = 1; r <= kMaxWertungen; ++r) {
            const WkWertung& w = wk.wertung(r);
            const int kNr = w.KonservenNr;
            if (kNr < 0) continue;
            const Wertungskonservensatz& t = satzAus(konserven_, kNr, meet_.wertungDatei().path());
            const auto listen = [&](const QString& ta, const QString& tj, char g, const QString& zeit) {
                std::vector<std::pair<QString, QString>> bereiche;
                if (plain || !w.ENMBegrenzung) {
                    if (w.ENMBegrenzung) bereiche.emplace_back(w.ENMAlt.text(), w.ENMJung.text());
                    else bereiche.emplace_back(ta, tj);
                } else {
                    bereiche = lenexAusschlussBereiche(ta, tj, w.ENMAlt.text(), w.ENMJung.text());
                }
                for (const auto& [x, y] : bereiche) writeTimeStandardList(n, wk, g, zeit, x, y);
            };
            const QString enmZeit = w.ENMZeit.text();
            if (enmZeit.startsWith(QStringLiteral("File "))) {
                FilterQualifyingTimesByYear(meet_, wk.WkNrAlpha.text(), enmZeit, t.alt.text(), t.jung.text(), QString());
                const QStringList zeilen = meet_.listePflichtzeiten;
                for (int i = 0; i < zeilen.size(); ++i) {
                    const QString g = GetQualifyingTimeField(meet_, i, 3).toUpper();
                    listen(GetQualifyingTimeField(meet_, i, 1), GetQualifyingTimeField(meet_, i, 2), g.isEmpty() ? ' ' : g.at(0).toLatin1(),
                           LenexTimeText(GetQualifyingTimeField(meet_, i, 4), false));
                }
            } else {
                listen(t.alt.text(), t.jung.text(), wk.Geschlecht, LenexTimeText(enmZeit, freiwasser_));
            }
        }
    }
}

} // namespace wellar
