#include "datumaendern.h"

#include "hinweis.h"
#include "meet.h"
#include "mehrdateienvorgang.h"
#include "satzvergabe.h"
#include "startlimits.h"
#include "texte.h"

#include <QDate>

#include <optional>

namespace wellar::meet {

namespace {

// The year of a stored date "dd.mm.yyyy"; none for a blank or unreadable one.
std::optional<int> jahrAus(const QString& datum) {
    const QDate d = QDate::fromString(datum, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d.year();
}

const QString kMeldlistAk = QStringLiteral("Meldlist.AK");

template <int N>
void verschiebe(PStr<N>& feld, int delta) {
    feld.set(SetzeNeuerJahrgang(feld.text(), delta));
}

AK_Dateisatz akVorlage() {
    AK_Dateisatz s{};
    s.SatzNr = int16_t(0);
    for (AK_Gruppe& g : s.Daten) {
        g.alt.set(QStringLiteral("    "));
        g.jung.set(QStringLiteral("    "));
        g.Einzelwertung = false;
        g.Serientitel = true;
        g.Gruppentitel.set(QString(16, u' '));
    }
    return s;
}

} // namespace

void DatumAenderung::lade(const std::vector<WkTitelSatz>& wkTitel) {
    zeilen_ = {};
    DeltaJahr = 0;
    if (wkTitel.size() < 2) return;
    for (size_t e = 1; e < wkTitel.size(); ++e) {
        const int s = wkTitel[e].Abschnitt;
        if (s < 1 || s > 99) continue;
        AbschnittsZeile& z = zeilen_[size_t(s)];
        z.abschnitt = s;
        if (z.vonWk == 0) z.vonWk = int(e);
        if (int(e) > z.bisWk) {
            z.bisWk = int(e);
            z.altesDatum = wkTitel[e].Datum.text();
        }
    }
}

std::vector<AbschnittsZeile> DatumAenderung::benutzteZeilen() const {
    std::vector<AbschnittsZeile> out;
    for (int s = 1; s <= 99; ++s)
        if (zeilen_[size_t(s)].abschnitt != 0) out.push_back(zeilen_[size_t(s)]);
    return out;
}

int DatumAenderung::vorgeschlagenesJahr(int abschnitt) const {
    const auto alt = jahrAus(zeilen_[size_t(abschnitt)].altesDatum);
    if (!alt) return QDate::currentDate().year();
    return DeltaJahr != 0 ? *alt + DeltaJahr : *alt;
}

bool DatumAenderung::jahrFest(int abschnitt) const {
    return DeltaJahr != 0 && jahrAus(zeilen_[size_t(abschnitt)].altesDatum).has_value();
}

void DatumAenderung::zuweisen(int abschnitt, int tag, int monat, int jahr, bool gleicherTag) {
    AbschnittsZeile& z = zeilen_[size_t(abschnitt)];
    // Only a section with a year to move from fixes the difference: from a blank or
    // unreadable date every year of birth would move by the whole new year.
    if (const auto alt = jahrAus(z.altesDatum)) DeltaJahr = jahr - *alt;
    const QString neu = QStringLiteral("%1.%2.%3")
                            .arg(tag, 2, 10, QLatin1Char('0'))
                            .arg(monat, 2, 10, QLatin1Char('0'))
                            .arg(jahr, 4, 10, QLatin1Char('0'));
    z.neuesDatum = neu;
    if (!gleicherTag) return;
    for (AbschnittsZeile& o : zeilen_)
        if (o.abschnitt != 0 && o.altesDatum == z.altesDatum) o.neuesDatum = neu;
}

void DatumAenderung::rueckgaengig() {
    for (AbschnittsZeile& z : zeilen_) z.neuesDatum = kLeeresDatum;
    DeltaJahr = 0;
}

bool DatumAenderung::vollstaendig() const {
    for (const AbschnittsZeile& z : zeilen_)
        if (z.abschnitt != 0 && z.neuesDatum == kLeeresDatum) return false;
    return true;
}

QString SetzeNeuerJahrgang(const QString& jahr, int delta) {
    if (jahr == QStringLiteral("u.ä.") || jahr == QStringLiteral("u.j.") || jahr == QStringLiteral("....") ||
        jahr.isEmpty() || jahr == QStringLiteral("    "))
        return jahr;
    bool ok = false;
    const int j = jahr.trimmed().toInt(&ok);
    return ok ? QString::number(j + delta) : jahr;
}

namespace {

// A file of the operation: read under its record lock (held until the operation has
// ended, so a record another station writes meanwhile waits and lands in the new
// file), its records then read through the checks, changed by `aendere` and planned
// whole. False for a missing file.
template <typename R, typename F>
bool plane(Mehrdateienvorgang& vorgang, const RecordFile<R>& datei, const QString& name, F aendere) {
    if (!datei.exists()) return false;
    vorgang.sperreUndLies(datei);
    std::vector<R> saetze = datei.readAll();
    for (size_t i = 0; i < saetze.size(); ++i) aendere(saetze[i], qint64(i));
    vorgang.schreibe(name, RecordFile<R>::join(saetze));
    return true;
}

} // namespace

void schreibeDatumAenderung(const Schreibrecht& recht, const Meet& meet, const DatumAenderung& d, bool jahrgaenge,
                            const std::function<bool()>& istDmsJ) {
    const int delta = d.DeltaJahr;
    // Asked before anything changes: every file moves in one operation below.
    const bool wertungMit = jahrgaenge && !(meet.puffer().titel.DMSVeranstaltung && istDmsJ && istDmsJ());
    // Dates and years of all files in one operation over several files: a failure or a
    // kill leaves every file as it was or every file moved, never years moved in some
    // (which a second OK would move again).
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Datum der Veranstaltung ändern"));

    // The events first: the dates the dialog showed must still be theirs, or the years
    // would move from another starting point (a change made meanwhile, or this one done
    // already).
    const auto wkDatei = meet.wkTitelDatei();
    std::vector<WkTitelSatz> titel;
    if (wkDatei.exists()) {
        vorgang.sperreUndLies(wkDatei);
        titel = wkDatei.readAll();
    }
    DatumAenderung jetzt;
    jetzt.lade(titel);
    const auto zeilen = d.benutzteZeilen(), jetztZeilen = jetzt.benutzteZeilen();
    const bool gleich = std::equal(zeilen.begin(), zeilen.end(), jetztZeilen.begin(), jetztZeilen.end(),
                                   [](const AbschnittsZeile& a, const AbschnittsZeile& b) {
                                       return a.abschnitt == b.abschnitt && a.vonWk == b.vonWk && a.bisWk == b.bisWk &&
                                              a.altesDatum == b.altesDatum;
                                   });
    if (!gleich)
        throw MeetIoError(wkDatei.path(), QStringLiteral("Die Wettkämpfe oder ihre Daten wurden inzwischen geändert; "
                                                         "das Datum wird nicht geändert. Bitte den Dialog neu öffnen."));

    // 1. The sections' dates. A section without events keeps its date: the dialog
    // neither showed it nor gave it a new one, and a blank date would leave the meet
    // without the date its first section stands for (age classes, announcements).
    plane(vorgang, meet.abschnittDatei(), dateien::AbschnittDat, [&](Abschnittsatz& a, qint64 s) {
        if (s >= 1 && s <= 99 && d.zeile(int(s)).abschnitt != 0) a.Datum.set(d.zeile(int(s)).neuesDatum);
    });
    // 2. The events.
    if (titel.size() >= 2) {
        for (size_t e = 1; e < titel.size(); ++e) {
            WkTitelSatz& wk = titel[e];
            const int s = wk.Abschnitt;
            if (s >= 1 && s <= 99) wk.Datum.set(d.zeile(s).neuesDatum);
            if (!jahrgaenge) continue;
            verschiebe(wk.AeltesterJg, delta);
            verschiebe(wk.JuengsterJg, delta);
            for (int k = 1; k <= kMaxWertungen; ++k) {
                WkWertung& w = wk.Wertung[size_t(k - 1)];
                if (w.KonservenNr < 0 || !w.ENMBegrenzung) continue;
                verschiebe(w.ENMAlt, delta);
                verschiebe(w.ENMJung, delta);
            }
        }
        vorgang.schreibe(dateien::WkTitelDat, RecordFile<WkTitelSatz>::join(titel));
    }

    bool eigeneWertungstitel = false, eigeneGruppentitel = false;
    qint64 letzteWertung = 0;
    if (jahrgaenge) {
        // 3. Scoring templates from 108 on, unless a youth team meet keeps them.
        if (wertungMit) {
            const auto wertung = meet.wertungDatei();
            plane(vorgang, wertung, dateien::WertungDat, [&](Wertungskonservensatz& k, qint64 i) {
                letzteWertung = i;
                if (i < 108) return;
                verschiebe(k.alt, delta);
                verschiebe(k.jung, delta);
                if (!k.Serientitel) eigeneWertungstitel = true;
            });
        }
        // 4. The entry lists' year groups: made, or grown to one record per event (copies
        // of record 0 with their own number).
        const auto ak = meet.file<AK_Dateisatz>(kMeldlistAk);
        std::vector<AK_Dateisatz> gruppen;
        if (ak.exists()) {
            vorgang.sperreUndLies(ak);
            gruppen = ak.readAll();
        }
        if (gruppen.empty()) gruppen.push_back(akVorlage());
        const AK_Dateisatz erster = gruppen.front();
        while (qint64(gruppen.size()) < qint64(titel.size()) + 1) {
            AK_Dateisatz neu = erster;
            neu.SatzNr = int16_t(gruppen.size());
            gruppen.push_back(neu);
        }
        for (AK_Dateisatz& s : gruppen)
            for (AK_Gruppe& g : s.Daten) {
                verschiebe(g.alt, delta);
                verschiebe(g.jung, delta);
                if (!g.Serientitel) eigeneGruppentitel = true;
            }
        vorgang.schreibe(kMeldlistAk, RecordFile<AK_Dateisatz>::join(gruppen));
        // 5. The start limits.
        const auto limits = meet.file<StartLimitSatz>(kStartLimitsDat);
        if (limits.exists() && limits.count() >= 2)
            plane(vorgang, limits, kStartLimitsDat, [&](StartLimitSatz& l, qint64 i) {
                if (i < 1) return;
                verschiebe(l.AeltesterJg, delta);
                verschiebe(l.JuengsterJg, delta);
            });
    }
    vorgang.fuehreAus();

    if (eigeneWertungstitel)
        zeigeWarnung(QStringLiteral("Die Jahrgangsgrenzen in den Wertungskonserven wurden angepasst.\n\n"
                                    "Die Überschriften der Wertungen 108 - %1 müssen aber noch kontrolliert "
                                    "werden !\n[ Wertungskonserven ]")
                         .arg(letzteWertung),
                     3, true);
    if (eigeneGruppentitel)
        zeigeWarnung(QStringLiteral("Die Jahrgangsgrenzen für die Gruppenbildung der Meldungsliste wurden angepasst.\n\n"
                                    "Die Überschriften müssen aber noch kontrolliert werden !\n"
                                    "[ Ausdruck der Meldungsliste / Altersklassen (Angabe) ]"),
                     3, true);
}

} // namespace wellar::meet
