#include "druckbegrenzung.h"

#include "wertungseinstellungen.h"
#include "wertungskonserven.h"

#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"

#include <QLocale>

#include <algorithm>
#include <map>

namespace wellar {

namespace {

const QString kLeer = QStringLiteral(" --------- ");
const QString kOffenAlt = QStringLiteral("u.ä.");
const QString kOffenJung = QStringLiteral("u.j.");

// Labels in the order a reader expects: case does not separate them.
struct Alphabetisch {
    bool operator()(const QString& a, const QString& b) const {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    }
};

QString betragText(double b) { return QLocale(QLocale::German).toString(b, 'f', 2); }

UebersichtWert wertAus(const WkWertung& w) {
    UebersichtWert v;
    v.druckBisPlatz = w.DruckBisPlatz;
    v.druckAlt = w.DruckAlt.trimmed();
    v.druckJung = w.DruckJung.trimmed();
    v.unterdruecken = w.ProtokollUnterdruecken;
    v.siegertitelNr = w.SiegertitelNr;
    v.betraege = {w.BetragZeit, w.BetragAbmGlobal, w.BetragAbmEinzel, w.BetragNaSt, w.BetragDisqu, w.BetragAufgabe};
    v.handicapTrennung = w.HandicapTrennung;
    v.handicapBeschraenkung = w.HandicapBeschraenkung;
    return v;
}

// Copies the fields of a mode, and only those, into a category.
void setzeFelder(UebersichtModus m, const UebersichtWert& v, WkWertung& w) {
    switch (m) {
    case UebersichtModus::Druckbegrenzung:
        w.DruckBisPlatz = uint8_t(std::clamp(v.druckBisPlatz, 0, 255));
        w.DruckAlt.set(v.druckAlt);
        w.DruckJung.set(v.druckJung);
        w.ProtokollUnterdruecken = v.unterdruecken;
        break;
    case UebersichtModus::SiegertitelUebersicht: w.SiegertitelNr = uint8_t(std::clamp(v.siegertitelNr, 0, 255)); break;
    case UebersichtModus::ENMBetraege: {
        Real48* b[6] = {&w.BetragZeit, &w.BetragAbmGlobal, &w.BetragAbmEinzel, &w.BetragNaSt, &w.BetragDisqu, &w.BetragAufgabe};
        for (int i = 0; i < 6; ++i) *b[i] = v.betraege[size_t(i)];
        break;
    }
    case UebersichtModus::WertungsExtrasUebersicht:
        w.HandicapTrennung = v.handicapTrennung;
        w.HandicapBeschraenkung = v.handicapBeschraenkung;
        break;
    case UebersichtModus::RanglistenUebersicht:
    case UebersichtModus::PflichtteilnehmerUebersicht: break;
    }
}

void kopiereFelder(UebersichtModus m, const WkWertung& von, WkWertung& nach) { setzeFelder(m, wertAus(von), nach); }

} // namespace

PflichtDatensatz leererPflichtDatensatz(Zeitform form) {
    PflichtDatensatz p;
    const QString null = form == Zeitform::Stunden ? FormatTimeForStorage(QStringLiteral(" 0:00:00,00"), form)
                                                   : QStringLiteral(" 0:00,00");
    for (auto& s : p.Strafe) s.set(null);
    return p;
}

QString jahrgangsText(const QString& alt, const QString& jung) {
    const bool altOffen = alt.trimmed() == kOffenAlt, jungOffen = jung.trimmed() == kOffenJung;
    if (altOffen && jungOffen) return QStringLiteral("alle Jahrgänge");
    if (altOffen) return jung.trimmed() + QStringLiteral(" u.ä.");
    if (jungOffen) return alt.trimmed() + QStringLiteral(" u.j.");
    return alt.trimmed() + QLatin1Char('-') + jung.trimmed();
}

KategorieUebersicht::KategorieUebersicht(const Meet& meet, UebersichtModus modus, const RanglistenWertungen& rang)
    : modus_(modus), form_(meet.zeitform()), rang_(rang) {
    wks_ = wksGelesen_ = meet.wkTitelDatei().readAll();
    const int anzahl = std::min(int(wks_.size()) - 1, kMaxWettkaempfe);
    // The overview edits the categories as they are: a template or winners' title
    // beyond its file is shown by its number, to be chosen anew, not printed.
    const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
    const auto sieger = meet.siegerDatei();
    siegerSaetze_ = sieger.exists() ? Satzliste<Siegertitelsatz>(sieger) : Satzliste<Siegertitelsatz>({}, sieger.path());
    for (const auto& t : siegerSaetze_.saetze()) siegertitel_ << t.trimmed();
    if (meet.schadenDatei().exists())
        for (const auto& k : meet.schadenDatei().readAll()) handicapKlassen_ << k.trimmed();

    if (modus == UebersichtModus::PflichtteilnehmerUebersicht) {
        const auto f = RecordFile<PflichtDatensatz>(meet.path(kPflichtteilnehmerDat));
        pflicht_ = f.exists() ? f.readAll() : std::vector<PflichtDatensatz>{};
        pflichtGelesen_ = pflicht_;
        pflichtDa_ = qint64(pflicht_.size());
        pflicht_.resize(size_t(std::max(anzahl, 0) + 1), leererPflichtDatensatz(form_));
    }

    // Columns: the distinct labels of the used categories, in alphabetical order.
    std::map<QString, int, Alphabetisch> labels;
    std::vector<std::vector<std::pair<QString, int>>> proWk(size_t(std::max(anzahl, 0) + 1));
    for (int n = 1; n <= anzahl; ++n) {
        const WkTitelSatz& wk = wks_[size_t(n)];
        for (int k = 1; k <= wk.anzahlWertungen(); ++k) {
            const int nr = wk.wertung(k).KonservenNr;
            const bool bekannt = konserven.hat(nr);
            if (modus == UebersichtModus::ENMBetraege && !(bekannt && konserven.saetze()[size_t(nr)].ENM)) continue;
            const QString label = bekannt ? konservenTitel(konserven.saetze()[size_t(nr)]) : QStringLiteral("Wertung %1").arg(nr);
            labels.emplace(label, 0);
            proWk[size_t(n)].push_back({label, k});
        }
    }
    if (modus == UebersichtModus::RanglistenUebersicht) spalten_ << QStringLiteral(" Wk-Auswahl");
    for (auto& [label, spalte] : labels) {
        spalte = int(spalten_.size());
        spalten_ << label;
    }
    for (int n = 1; n <= anzahl; ++n) {
        zeilenWk_.push_back(n);
        std::vector<std::vector<int>> zeile(size_t(spalten_.size()));
        for (const auto& [label, k] : proWk[size_t(n)]) zeile[size_t(labels[label])].push_back(k);
        zellWertungen_.push_back(std::move(zeile));
    }
    geaendert_.assign(zeilenWk_.size(), false);
}

QString KategorieUebersicht::zeilenKopf(int zeile) const {
    const QString nr = wks_[size_t(wettkampf(zeile))].WkNrAlpha.text().rightJustified(5, QLatin1Char(' '));
    return geaendert(zeile) ? QStringLiteral("» ") + nr : nr;
}

bool KategorieUebersicht::gueltig(int zeile, int spalte) const {
    if (zeile < 0 || zeile >= zeilen() || spalte < 0 || spalte >= spalten()) return false;
    if (spalte < spaltenVersatz()) return true;
    return !zellWertungen(zeile, spalte).empty();
}

QString KategorieUebersicht::titel(int zeile) const {
    const WkTitelSatz& wk = wks_[size_t(wettkampf(zeile))];
    QString g;
    switch (char(wk.Geschlecht)) {
    case 'M': g = QStringLiteral(", männlich"); break;
    case 'W': g = QStringLiteral(", weiblich"); break;
    case 'X': g = QStringLiteral(", mixed"); break;
    default: break;
    }
    return wk.Name.trimmed() + g;
}

QString KategorieUebersicht::zellText(int n, int k) const {
    const WkWertung& w = wks_[size_t(n)].wertung(k);
    switch (modus_) {
    case UebersichtModus::Druckbegrenzung: {
        if (w.ProtokollUnterdruecken) return QStringLiteral(" unterdrückt ");
        const bool jahre = w.DruckAlt.trimmed() != kOffenAlt || w.DruckJung.trimmed() != kOffenJung;
        if (w.DruckBisPlatz == 0 && !jahre) return QStringLiteral(" keine ");
        QStringList teile;
        if (w.DruckBisPlatz > 0) teile << QStringLiteral("bis Platz %1").arg(int(w.DruckBisPlatz));
        if (jahre) teile << jahrgangsText(w.DruckAlt.text(), w.DruckJung.text());
        return QLatin1Char(' ') + teile.join(QStringLiteral(" / ")) + QLatin1Char(' ');
    }
    case UebersichtModus::SiegertitelUebersicht: {
        const int nr = w.SiegertitelNr;
        if (nr == 0) return QStringLiteral("- ohne Siegertitel -");
        return siegerSaetze_.hat(nr) && !siegertitel_[nr].isEmpty() ? siegertitel_[nr] : QStringLiteral("? (Nr. %1)").arg(nr);
    }
    case UebersichtModus::ENMBetraege: {
        QStringList b;
        for (double x : wertAus(w).betraege) b << betragText(x);
        return QLatin1Char(' ') + b.join(QStringLiteral(" / ")) + QLatin1Char(' ');
    }
    case UebersichtModus::WertungsExtrasUebersicht: {
        QString t = w.HandicapTrennung ? QStringLiteral(" getrennt") : QStringLiteral(" gemeinsam");
        const int16_t b = w.HandicapBeschraenkung;
        const int klasse = handicapFilterKlasse(b);
        const QString name = klasse < handicapKlassen_.size() ? handicapKlassen_[klasse] : QString::number(klasse);
        if (handicapFilterArt(b) == HandicapFilterArt::Nur) t += QStringLiteral(" / nur ") + name;
        if (handicapFilterArt(b) == HandicapFilterArt::Ausser) t += QStringLiteral(" / außer ") + name;
        return t + QLatin1Char(' ');
    }
    case UebersichtModus::PflichtteilnehmerUebersicht: {
        const PflichtDatensatz& p = pflicht_[size_t(n)];
        const int a = p.Anzahl[size_t(k - 1)];
        if (a == 0) return QStringLiteral(" keine ");
        return QStringLiteral(" %1 / %2 ").arg(a).arg(FormatTimeForOutput(p.Strafe[size_t(k - 1)].text(), form_, false).trimmed());
    }
    case UebersichtModus::RanglistenUebersicht:
        return rang_.WertungBeruecksichtigen[size_t(n)][size_t(k)] ? QStringLiteral(" ja ") : QStringLiteral(" nein ");
    }
    return {};
}

QString KategorieUebersicht::text(int zeile, int spalte) const {
    if (!gueltig(zeile, spalte)) return kLeer;
    const int n = wettkampf(zeile);
    if (spalte < spaltenVersatz()) return rang_.WkWahl[size_t(n)] ? QStringLiteral(" ja ") : QStringLiteral(" nein ");
    return zellText(n, zellWertungen(zeile, spalte).back());
}

UebersichtWert KategorieUebersicht::wert(int zeile, int spalte) const {
    if (!gueltig(zeile, spalte)) return {};
    const int n = wettkampf(zeile);
    if (spalte < spaltenVersatz()) {
        UebersichtWert v;
        v.beruecksichtigen = rang_.WkWahl[size_t(n)];
        return v;
    }
    const int k = zellWertungen(zeile, spalte).back();
    UebersichtWert v = wertAus(wks_[size_t(n)].wertung(k));
    if (modus_ == UebersichtModus::PflichtteilnehmerUebersicht) {
        v.anzahl = pflicht_[size_t(n)].Anzahl[size_t(k - 1)];
        v.strafe = pflicht_[size_t(n)].Strafe[size_t(k - 1)].text();
    }
    v.beruecksichtigen = rang_.WertungBeruecksichtigen[size_t(n)][size_t(k)];
    return v;
}

void KategorieUebersicht::weiseZu(int zeile, int spalte, const UebersichtWert& v) {
    if (!gueltig(zeile, spalte)) return;
    const int n = wettkampf(zeile);
    if (spalte < spaltenVersatz()) {
        rang_.WkWahl[size_t(n)] = v.beruecksichtigen;
    } else {
        for (int k : zellWertungen(zeile, spalte)) {
            switch (modus_) {
            case UebersichtModus::RanglistenUebersicht: rang_.WertungBeruecksichtigen[size_t(n)][size_t(k)] = v.beruecksichtigen; break;
            case UebersichtModus::PflichtteilnehmerUebersicht:
                pflicht_[size_t(n)].Anzahl[size_t(k - 1)] = uint8_t(std::clamp(v.anzahl, 0, 255));
                pflicht_[size_t(n)].Strafe[size_t(k - 1)].set(v.strafe);
                break;
            default: setzeFelder(modus_, v, wks_[size_t(n)].wertung(k)); break;
            }
        }
    }
    geaendert_[size_t(zeile)] = true;
}

void KategorieUebersicht::schalteUm(int zeile, int spalte) {
    if (modus_ != UebersichtModus::RanglistenUebersicht || !gueltig(zeile, spalte)) return;
    UebersichtWert v = wert(zeile, spalte);
    v.beruecksichtigen = !v.beruecksichtigen;
    weiseZu(zeile, spalte, v);
}

QStringList KategorieUebersicht::speichere(const Meet& meet) const {
    QStringList abgewiesen;
    if (modus_ == UebersichtModus::RanglistenUebersicht) return abgewiesen;
    const auto wkDatei = meet.wkTitelDatei();
    if (modus_ == UebersichtModus::PflichtteilnehmerUebersicht) {
        const auto f = RecordFile<PflichtDatensatz>(meet.path(kPflichtteilnehmerDat));
        f.createIfMissing(leererPflichtDatensatz(form_));
        const PflichtDatensatz vorlage = f.read(0);
        // The records up to the last changed event's are added once, under the file's lock.
        int hoechster = -1;
        for (int z = 0; z < zeilen(); ++z)
            if (geaendert(z)) hoechster = std::max(hoechster, wettkampf(z));
        if (hoechster < 0) return abgewiesen;
        fuelleAuf(f, qint64(hoechster) + 1, [&](qint64) { return vorlage; });
        // Each over the record as shown (one the file lacked then as the fill made it),
        // the event as its owner: counts and penalties not changed here keep what
        // another station saved, and an event renumbered meanwhile is not written.
        static const Satzaufbau aufbau = [] {
            Satzaufbau a;
            fuegeElementeHinzu(a.felder, qint64(offsetof(PflichtDatensatz, Anzahl)), qint64(sizeof(U8)), kMaxWertungen);
            fuegeElementeHinzu(a.felder, qint64(offsetof(PflichtDatensatz, Strafe)), qint64(sizeof(ZeitText)), kMaxWertungen);
            return a;
        }();
        for (int z = 0; z < zeilen(); ++z) {
            if (!geaendert(z)) continue;
            const int n = wettkampf(z);
            PflichtDatensatz gelesen = n < pflichtDa_ ? pflichtGelesen_[size_t(n)] : vorlage, neu = pflicht_[size_t(n)];
            const Eigner eigner = eignerWettkampf(wkDatei, n, recordBytes(wksGelesen_[size_t(n)]));
            if (schreibeUeberGelesenes(eigner, f, n, gelesen, neu, aufbau) == Rueckschrieb::Abgewiesen) abgewiesen << titel(z);
        }
        return abgewiesen;
    }
    // Only the categories edited here, over the event as the overview read it.
    for (int z = 0; z < zeilen(); ++z) {
        if (!geaendert(z)) continue;
        const int n = wettkampf(z);
        const WkTitelSatz& bearbeitet = wks_[size_t(n)];
        WkTitelSatz gelesen = wksGelesen_[size_t(n)], neu = gelesen;
        for (int k = 1; k <= kMaxWertungen; ++k)
            if (neu.wertung(k).KonservenNr >= 0) kopiereFelder(modus_, bearbeitet.wertung(k), neu.wertung(k));
        if (schreibeUeberGelesenes(wkDatei, n, gelesen, neu, aufbauWettkampfWertungen()) == Rueckschrieb::Abgewiesen)
            abgewiesen << titel(z);
    }
    return abgewiesen;
}

} // namespace wellar
