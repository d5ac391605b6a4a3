#include "startnummern.h"

#include "hinweis.h"
#include "paths.h"
#include "personen.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace wellar {

namespace {

Startnummernsatz leererSatz(const QString& nr, int wk, int satz, int pos) {
    Startnummernsatz s{};
    s.Nr.set(nr);
    s.WK = int16_t(wk);
    s.Satz = int16_t(satz);
    s.Staffelpos = int16_t(pos);
    return s;
}

// The per-event files an action reads, each once.
struct Wkdateien {
    bool vorhanden = false;  // the event has its Meldung.NNN
    Satzliste<Meldesatz> meldungen;
    Staffelbeine beine;
};

class Meetlesen {
public:
    explicit Meetlesen(const Meet& meet) : meet_(meet), namen_(meet.namenDatei()), wkTitel_(meet.wkTitelDatei().readAll()) {
        const auto v = meet.vereineDatei();
        vereine_ = v.exists() ? Satzliste<Vereinssatz>(v) : Satzliste<Vereinssatz>({}, v.path());
    }
    const Wkdateien& wk(int w) {
        auto it = wks_.find(w);
        if (it != wks_.end()) return it->second;
        Wkdateien d;
        const auto m = meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), w);
        d.vorhanden = m.exists();
        if (d.vorhanden) d.meldungen = Satzliste<Meldesatz>(m);
        const int teilnehmer = w > 0 && w < int(wkTitel_.size()) ? int(wkTitel_[size_t(w)].Staffelteilnehmer) : 0;
        d.beine = Staffelbeine(meet_, w, teilnehmer);
        return wks_.emplace(w, std::move(d)).first->second;
    }
    // None for 0; a number beyond its file throws MeetIoError naming it.
    const Namensatz* name(int n) const { return n > 0 ? &namen_.satz(n) : nullptr; }
    const Vereinssatz* verein(int n) const { return n > 0 ? &vereine_.satz(n) : nullptr; }
    // The entry of a slot: none for 0 or a slot left from an event whose files are
    // gone; an entry beyond Meldung.NNN throws MeetIoError naming it.
    const Meldesatz* meldung(int w, int satz) {
        const Wkdateien& d = wk(w);
        return satz > 0 && d.vorhanden ? &d.meldungen.satz(satz) : nullptr;
    }
    // The name record of a relay member, or -1 (no members named yet).
    int mitglied(int w, int satz, int pos) {
        const Meldesatz* m = meldung(w, satz);
        if (!m) return -1;
        const Staffelsatz* s = wk(w).beine.bein(*m, pos);
        return s ? int(s->Name) : -1;
    }

private:
    const Meet& meet_;
    Satzliste<Namensatz> namen_;
    Satzliste<Vereinssatz> vereine_;
    std::vector<WkTitelSatz> wkTitel_;
    std::map<int, Wkdateien> wks_;
};

QStringList felder(const QString& zeile) { return zeile.split(QLatin1Char('\t')); }

// PersonDerMeldung: the name record behind a slot; a relay member counts only
// with a real gender.
int PersonDerMeldung(Meetlesen& l, const Startnummernschluessel& k) {
    const Meldesatz* m = l.meldung(k.wk, k.satz);
    if (!m) return -1;
    if (k.pos == 0) return int(m->Name);
    const int n = l.mitglied(k.wk, k.satz, k.pos);
    const Namensatz* ns = l.name(n);
    if (!ns) return -1;
    const QChar g = QChar(char16_t(uint8_t(char(ns->Geschlecht)))).toUpper();
    return g == QLatin1Char('D') || g == QLatin1Char('M') || g == QLatin1Char('W') ? n : -1;
}

} // namespace

// ---------------------------------------------------------------- keys and table

std::optional<Startnummernschluessel> schluesselAusZeile(const QString& zeile) {
    static const QRegularExpression re(QStringLiteral("#(-?\\d+)-(-?\\d+)\\*(-?\\d+)\\s*$"));
    const auto m = re.match(zeile);
    if (!m.hasMatch()) return std::nullopt;
    return Startnummernschluessel{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

QString schluesselText(const Startnummernschluessel& k) {
    return QStringLiteral("#%1-%2*%3").arg(k.wk).arg(k.satz).arg(k.pos);
}

Startnummerntabelle::Startnummerntabelle(const Meet& meet) : datei_(meet.startNrDatei()) {
    datei_.createIfMissing(leererSatz(QStringLiteral("0"), 0, 0, 0));
    lade();
}

void Startnummerntabelle::lade() {
    saetze_ = datei_.readAll();
    gespeichert_ = int(saetze_.size());
    index_.clear();
    nummern_.clear();
    for (int i = 1; i < int(saetze_.size()); ++i) {
        const Startnummernsatz& s = saetze_[size_t(i)];
        index_.emplace(Startnummernschluessel{int(s.WK), int(s.Satz), int(s.Staffelpos)}, i);  // the first wins
        nummern_[s.Nr.text()].push_back(i);
    }
}

int Startnummerntabelle::finde(const Startnummernschluessel& k) const {
    const auto it = index_.find(k);
    return it == index_.end() ? -1 : it->second;
}

int Startnummerntabelle::suche(const Startnummernschluessel& k) {
    if (const int s = finde(k); s >= 0) return s;
    const int nr = int(saetze_.size());
    saetze_.push_back(leererSatz(QStringLiteral(" "), k.wk, k.satz, k.pos));
    index_.emplace(k, nr);
    nummern_[QStringLiteral(" ")].push_back(nr);
    return nr;
}

int Startnummerntabelle::inhaber(const QString& nr, int ausser) const {
    const auto it = nummern_.constFind(nr);
    if (it == nummern_.cend()) return -1;
    for (const int s : *it)
        if (s != ausser) return s;
    return -1;
}

void Startnummerntabelle::setzeNummer(int slot, const QString& nr) {
    const Startnummernsatz vorher = saetze_[size_t(slot)];
    const Startnummernschluessel k{int(vorher.WK), int(vorher.Satz), int(vorher.Staffelpos)};
    if (speichereNeue()) slot = finde(k);
    // Written under the file's lock into the record that holds the key now: a deletion
    // on another station moves the records behind it (one deleted meanwhile comes back
    // at the end).
    qint64 ziel = -1;
    unterSatzsperre(datei_, [&](const QByteArray& jetzt) {
        const std::vector<Startnummernsatz> alle = RecordFile<Startnummernsatz>::split(jetzt);
        for (size_t i = 1; i < alle.size() && ziel < 0; ++i)
            if (Startnummernschluessel{int(alle[i].WK), int(alle[i].Satz), int(alle[i].Staffelpos)} == k) ziel = qint64(i);
        if (ziel >= 0) {
            // Only the number, on the record as it is now (the lock is the one held).
            aendereSatz(datei_, ziel, [&](Satzaenderung<Startnummernsatz>& s) { s.feld(&Startnummernsatz::Nr).set(nr.left(6)); });
            return;
        }
        Startnummernsatz s = vorher;
        s.Nr.set(nr.left(6));
        ziel = haengeSatzAn(datei_, [&](qint64) { return s; });
    });
    if (ziel != slot) {
        lade();
        return;
    }
    Startnummernsatz& s = saetze_[size_t(slot)];
    auto& alt = nummern_[s.Nr.text()];
    alt.erase(std::remove(alt.begin(), alt.end(), slot), alt.end());
    s.Nr.set(nr.left(6));
    auto& neu = nummern_[s.Nr.text()];
    neu.insert(std::upper_bound(neu.begin(), neu.end(), slot), slot);
}

bool Startnummerntabelle::speichereNeue() {
    if (gespeichert_ >= int(saetze_.size())) return false;
    const qint64 erster =
        haengeSaetzeAn(datei_, [&](qint64) { return std::vector<Startnummernsatz>(saetze_.begin() + gespeichert_, saetze_.end()); });
    if (erster == gespeichert_) {
        gespeichert_ = int(saetze_.size());
        return false;
    }
    // Another station added slots meanwhile: the table is read again.
    lade();
    return true;
}

void Startnummerntabelle::loesche(const std::vector<Startnummernschluessel>& keys) {
    speichereNeue();
    // The first record of each key goes, and the records of no event; one complete new
    // file replaces the old one under its lock, built from the file as it is then: the
    // numbers other stations add or change meanwhile stay.
    std::set<Startnummernschluessel> offen(keys.begin(), keys.end());
    entferneSaetze(
        datei_,
        [&](const Startnummernsatz& s, qint64 nr) {
            if (nr == 0) return false;
            return int(s.WK) == 0 || offen.erase(Startnummernschluessel{int(s.WK), int(s.Satz), int(s.Staffelpos)}) > 0;
        });
    lade();
}

QString StartnummerSortierschluessel(const QString& nr) {
    const QString t = TrimBlanks(nr).left(10);
    int n = 0;
    while (n < t.size() && t[n] >= QLatin1Char('0') && t[n] <= QLatin1Char('9')) ++n;
    return t.left(n).rightJustified(10, QLatin1Char('0')) + t.mid(n).leftJustified(10, QLatin1Char(' '));
}

// ---------------------------------------------------------------- the entry list

QString startnummernVereinText(const Vereinssatz& v) {
    return TrimBlanks((v.Bezeichnung.text() + v.SGSchluessel.text()).left(24));
}

QStringList Vereinszeilen(const Meet& meet) {
    QStringList z;
    if (meet.vereineDatei().exists()) {
        const std::vector<Vereinssatz> v = meet.vereineDatei().readAll();
        for (size_t i = 1; i < v.size(); ++i) {
            if (v[i].Archiv.text().startsWith(QStringLiteral("........"))) continue;
            z << startnummernVereinText(v[i]) + QLatin1Char('\t') + QString::number(i);
        }
        z.sort(Qt::CaseInsensitive);
    }
    // Swimmers without a club (club 0) have a line of their own at the top, so that
    // their entries are listed and numbered like every other.
    if (meet.namenDatei().exists()) {
        const std::vector<Namensatz> n = meet.namenDatei().readAll();
        if (std::any_of(n.begin() + std::min<size_t>(1, n.size()), n.end(), [](const Namensatz& p) { return int(p.Verein) == 0; }))
            z.prepend(QStringLiteral("-- ohne Verein --\t0"));
    }
    return z;
}

QStringList SetzeSchwimmerliste(const Meet& meet, const Startnummernauswahl& a) {
    Startnummerntabelle t(meet);
    Meetlesen l(meet);
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const QChar richtung = QChar(char16_t(uint8_t(a.sortiert)));
    const char art = char(richtung.toUpper().toLatin1());
    std::vector<std::pair<QString, QString>> sortierbox;  // key + line, line
    for (int w = a.vonWk; w <= a.bisWk && w < int(wks.size()); ++w) {
        const WkTitelSatz& wk = wks[size_t(w)];
        const char g = char(wk.Geschlecht);
        const int gi = g == 'W' ? 0 : g == 'M' ? 1 : g == 'X' ? 2 : -1;
        const bool staffel = int(wk.Staffelteilnehmer) > 0;
        if (gi < 0 || !a.art[staffel ? 1 : 0][size_t(gi)]) continue;
        const QString wkText = GetEventNumberText(meet, w).rightJustified(4, QLatin1Char(' '));
        const Wkdateien& d = l.wk(w);
        for (size_t e = 1; e < d.meldungen.saetze().size(); ++e) {
            const Meldesatz& m = d.meldungen.saetze()[e];
            const Namensatz* n = l.name(int(m.Name));
            if (!n) continue;
            if (g == 'X' && !staffel && a.geschlecht != 0 && char(n->Geschlecht) != a.geschlecht) continue;
            const int vnr = int(n->Verein);
            if (!a.vereine.count(vnr)) continue;
            const Vereinssatz* v = l.verein(vnr);
            const QString verein = v ? startnummernVereinText(*v) : QString();
            std::vector<int> positionen;
            if (!staffel) positionen.push_back(0);
            else
                for (int p = 1; p <= int(wk.Staffelteilnehmer); ++p)
                    if (p >= a.posVon && p <= a.posBis) positionen.push_back(p);
            for (const int p : positionen) {
                const Startnummernschluessel k{w, int(m.SatzNr), p};
                const int slot = t.suche(k);
                const QString nr = t.satz(slot).Nr.text();
                const QString zeile = n->Familienname.text() + QLatin1Char('\t') + n->Vorname.text() + QLatin1Char('\t') +
                                      verein + QLatin1Char('\t') + wkText + QLatin1Char('\t') +
                                      (p > 0 ? QString::number(p) : QString()) + QLatin1Char('\t') + nr +
                                      QLatin1Char('\t') + schluesselText(k);
                QString key;
                if (art == 'S') key = StartnummerSortierschluessel(nr) + QLatin1Char('~');
                else if (art == 'V')
                    key = (v ? (v->Bezeichnung.text() + v->SGSchluessel.text()).left(24) : QString()) + QLatin1Char('~');
                else if (art == 'W') key = QString::number(w).rightJustified(5, QLatin1Char(' ')) + QLatin1Char('~');
                sortierbox.emplace_back(key + zeile, zeile);
            }
        }
    }
    t.speichereNeue();
    std::stable_sort(sortierbox.begin(), sortierbox.end(), [](const auto& x, const auto& y) {
        return x.first.compare(y.first, Qt::CaseInsensitive) < 0;
    });
    QStringList zeilen;
    for (const auto& [k, z] : sortierbox) zeilen << z;
    // Descending is the exact reverse of ascending, ties included.
    if (richtung.isLower()) std::reverse(zeilen.begin(), zeilen.end());
    return zeilen;
}

QString zeileMitNummer(const QString& zeile, const QString& nr) {
    QStringList f = felder(zeile);
    if (f.size() < 7) return zeile;
    f[5] = nr;
    return f.join(QLatin1Char('\t'));
}

QString PersonenSchluessel(const QString& zeile) { return felder(zeile).mid(0, 3).join(QLatin1Char('\t')); }

// ---------------------------------------------------------------- typing, checking, deleting

bool PruefungDoppelteStartnummer(const Meet& meet, const Startnummerntabelle& t, int slot, const QString& nr,
                                 bool abfrage) {
    const int h = t.inhaber(nr, slot);
    if (h < 0) return true;
    if (!abfrage) return false;
    const Startnummernsatz& s = t.satz(h);
    Meetlesen l(meet);
    QString name, verein;
    if (const Meldesatz* m = l.meldung(int(s.WK), int(s.Satz)))
        if (const Namensatz* n = l.name(int(m->Name))) {
            name = FormatPersonName(meet, *n, false);
            if (const Vereinssatz* v = l.verein(int(n->Verein))) verein = v->Bezeichnung.text() + v->SGSchluessel.text();
        }
    const QString text = QStringLiteral("Diese Startnummer ist bereits vergeben für:\n\n") + name + QStringLiteral("\n( ") +
                         verein + QStringLiteral(" )\nWK ") + GetEventNumberText(meet, int(s.WK)) +
                         QStringLiteral("\n\nStartnummer dennoch akzeptieren ?");
    return ZeigeMeldung(text, 2, 1, skJa, skNein, 0, 0, 'E', 3, mrNein, true) == mrJa;
}

std::optional<QString> SchreibeEingabe(const Meet& meet, const QString& zeile, const QString& nr) {
    const auto k = schluesselAusZeile(zeile);
    if (!k) return std::nullopt;
    Startnummerntabelle t(meet);
    const int slot = t.suche(*k);
    const QString text = TrimBlanks(nr).left(6);
    if (!PruefungDoppelteStartnummer(meet, t, slot, text, true)) return std::nullopt;
    t.setzeNummer(slot, text);
    return zeileMitNummer(zeile, text);
}

bool LoescheStartnummern(const Meet& meet, QStringList& zeilen, const std::vector<bool>& gewaehlt) {
    if (ZeigeMeldung(QStringLiteral("Sollen die betreffenden Startnummern\n\nu n w i e d e r b r i n g l i c h\n\ngelöscht werden?"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrJa)
        return false;
    Startnummerntabelle t(meet);
    std::vector<Startnummernschluessel> keys;
    for (int i = 0; i < zeilen.size() && i < int(gewaehlt.size()); ++i) {
        if (!gewaehlt[size_t(i)]) continue;
        const auto k = schluesselAusZeile(zeilen[i]);
        if (!k) continue;
        keys.push_back(*k);
        zeilen[i] = zeileMitNummer(zeilen[i], QStringLiteral(" "));
    }
    if (!keys.empty()) t.loesche(keys);
    return true;
}

// ---------------------------------------------------------------- the assistant

std::optional<int> zaehlerLaengeFuer(const QString& praefix, const QString& suffix) {
    const int r = 6 - int(TrimBlanks(praefix).size()) - int(TrimBlanks(suffix).size());
    if (r < 2) return std::nullopt;
    return r;
}

QString StartnummerUngekuerzt(const Startnummernmaske& m, int zaehler, int staffelpos) {
    QString t = QString::number(zaehler).left(6);
    if (m.vornullen) t = t.rightJustified(m.laenge, QLatin1Char('0'));
    if (m.staffelSuffix && staffelpos > 0) return m.praefix + t + QLatin1Char('-') + QChar(char16_t(48 + staffelpos));
    if (m.staffelSuffix) return m.praefix + t;
    return m.praefix + t + m.suffix;
}

QString BildeStartnummer(const Startnummernmaske& m, int zaehler, int staffelpos) {
    return StartnummerUngekuerzt(m, zaehler, staffelpos).left(6);
}

bool ZiffernErlaubt(const Startnummernmaske& m, int zaehler) {
    for (const QChar c : QString::number(zaehler))
        if (c.isDigit() && !m.ziffern[size_t(c.digitValue())]) return false;
    return true;
}

int WeiseStartnummernZu(const Meet& meet, QStringList& zeilen, std::vector<bool>& gewaehlt, const Startnummernmaske& m,
                        const StartnummerWahl& waehle) {
    gewaehlt.resize(size_t(zeilen.size()), false);
    for (int i = 0; i < zeilen.size(); ++i) {
        if (!gewaehlt[size_t(i)]) continue;
        QString nr = felder(zeilen[i]).value(5);
        nr.remove(QLatin1Char(' '));
        if (nr.isEmpty()) continue;
        if (ZeigeMeldung(QStringLiteral("Für die ausgewählten Teilnehmer\nsind teilweise schon\nStartnummern vergeben !\n\n"
                                        "Möchten Sie diese überschreiben ?"),
                         2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
            return 0;
        break;
    }
    Startnummerntabelle t(meet);
    Meetlesen l(meet);
    int zaehler = m.startwert - m.schritt;
    std::optional<Startnummernschluessel> vorher;
    int letzter = -1;
    int geschrieben = 0;
    const bool proPerson = m.pro != Startnummernmaske::Meldung && !m.staffelSuffix;

    const auto schreibe = [&](int i, int slot, const QString& text) {
        t.setzeNummer(slot, text);
        zeilen[i] = zeileMitNummer(zeilen[i], t.satz(slot).Nr.text());
        gewaehlt[size_t(i)] = false;
        ++geschrieben;
    };
    // A person's numbers in the whole meet (records with a real number only).
    const auto nummernDer = [&](int person) {
        QStringList n;
        for (int s = 1; s < t.anzahl(); ++s) {
            const Startnummernsatz& x = t.satz(s);
            const QString nr = x.Nr.text();
            if (int(x.WK) <= 0 || int(x.Satz) <= 0 || nr == QLatin1String("0") || QString(nr).remove(QLatin1Char(' ')).isEmpty())
                continue;
            const Meldesatz* me = l.meldung(int(x.WK), int(x.Satz));
            if (!me) continue;
            const int p = int(x.Staffelpos) == 0 ? int(me->Name) : l.mitglied(int(x.WK), int(x.Satz), int(x.Staffelpos));
            if (p == person && !n.contains(nr)) n << nr;
        }
        n.sort(Qt::CaseInsensitive);
        return n;
    };

    for (int i = 0; i < zeilen.size(); ++i) {
        if (!gewaehlt[size_t(i)]) continue;
        const auto k = schluesselAusZeile(zeilen[i]);
        if (!k) continue;
        const int slot = t.suche(*k);
        bool gefunden = false;
        if (m.pro == Startnummernmaske::PersonGlobal) {
            const int person = PersonDerMeldung(l, *k);
            if (person > 0) {
                const QStringList n = nummernDer(person);
                QString nr;
                if (n.size() == 1) nr = n.first();
                else if (n.size() > 1) {
                    const Namensatz* ns = l.name(person);
                    QString verein;
                    if (ns)
                        if (const Vereinssatz* v = l.verein(int(ns->Verein))) {
                            verein = v->Bezeichnung.trimmed();
                            if (!v->SGSchluessel.trimmed().isEmpty())
                                verein += QStringLiteral(" [") + v->SGSchluessel.trimmed() + QLatin1Char(']');
                        }
                    nr = waehle ? waehle(ns ? FormatPersonName(meet, *ns, false) : QString(), verein, n) : n.first();
                    if (nr.isEmpty()) nr = n.first();
                }
                if (!n.isEmpty()) {
                    schreibe(i, slot, nr);
                    gefunden = true;
                }
            }
        }
        if (!gefunden) {
            // The positions of one relay entry share one counter.
            const bool gleicheStaffel = vorher && vorher->wk == k->wk && vorher->satz == k->satz && letzter >= 0;
            // A number the slot cannot hold whole is never cut: cut, the positions of one
            // relay (which pass the duplicate check) would all get the same number.
            const auto zuLang = [&] { return StartnummerUngekuerzt(m, zaehler, k->pos).size() > 6; };
            QString text;
            bool lang = false;
            if (gleicheStaffel) {
                zaehler = letzter;
                lang = zuLang();
                text = BildeStartnummer(m, zaehler, k->pos);
            } else {
                bool stopp = false;
                while (true) {
                    zaehler += m.schritt;
                    if (!ZiffernErlaubt(m, zaehler)) {
                        if (QString::number(zaehler).size() > m.laenge) {
                            stopp = true;
                            break;
                        }
                        continue;
                    }
                    if (QString::number(zaehler).size() > m.laenge) {
                        stopp = true;
                        break;
                    }
                    if (zuLang()) {
                        lang = true;
                        break;
                    }
                    text = BildeStartnummer(m, zaehler, k->pos);
                    if (t.inhaber(text, slot) < 0) break;
                }
                if (stopp) {
                    t.speichereNeue();
                    ZeigeMeldung(QStringLiteral("Die max. Zählerlänge (%1)\nwurde überschritten:\n%2\n\n"
                                                "Die Zuweisungen werden abgebrochen.")
                                     .arg(m.laenge)
                                     .arg(zaehler),
                                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
                    return geschrieben;
                }
            }
            if (lang) {
                t.speichereNeue();
                ZeigeMeldung(QStringLiteral("Die Startnummer\n") + StartnummerUngekuerzt(m, zaehler, k->pos) +
                                 QStringLiteral("\nhat mehr als 6 Zeichen.\n\nDie Zuweisungen werden abgebrochen."),
                             1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
                return geschrieben;
            }
            letzter = zaehler;
            schreibe(i, slot, text);
        }
        if (proPerson) {
            const QString person = PersonenSchluessel(zeilen[i]);
            const QString nr = felder(zeilen[i]).value(5);
            for (int j = i + 1; j < zeilen.size(); ++j) {
                if (!gewaehlt[size_t(j)] || PersonenSchluessel(zeilen[j]) != person) continue;
                const auto kj = schluesselAusZeile(zeilen[j]);
                if (!kj) continue;
                schreibe(j, t.suche(*kj), nr);
            }
        }
        vorher = k;
    }
    t.speichereNeue();
    return geschrieben;
}

} // namespace wellar
