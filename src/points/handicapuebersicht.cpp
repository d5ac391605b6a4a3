#include "handicapuebersicht.h"
#include "dateiaenderungen.h"

#include "laufzahl.h"
#include "personen.h"
#include "punktewertung.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include <algorithm>

namespace wellar {

namespace {

const QString kTab = QStringLiteral("\t");

QString jaNein(bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); }

} // namespace

HandicapUebersicht::HandicapUebersicht(Meet& meet, char version) : meet_(meet), version_(version) {}

QStringList HandicapUebersicht::werte() {
    switch (version_) {
    case 'H':
    case 'L':
    case 'M':
        klassen_ = LiesHandicapKlassen(meet_);
        return klassen_;
    case 'T': {
        PrepareExtraNameFiles(meet_);
        trainer_ = meet_.trainerDatei().readAll();
        QStringList l;
        for (const Trainersatz& t : trainer_) {
            QString n = TrimBlanks(t.text());
            if (n.isEmpty()) n = QString(40, QLatin1Char(' '));
            bool da = false;
            for (const QString& s : l) da = da || s.compare(n, Qt::CaseInsensitive) == 0;
            if (!da) l << n;
        }
        std::sort(l.begin(), l.end(), textVor);
        return l;
    }
    case 'A':
        PrepareExtraNameFiles(meet_);
        return {QStringLiteral("ja"), QStringLiteral("nein")};
    default: return {QStringLiteral("ja"), QStringLiteral("nein")};
    }
}

std::vector<HandicapUebersicht::Verein> HandicapUebersicht::vereine(
    const std::function<bool(const QString&)>& filter) const {
    std::vector<Verein> l;
    const std::vector<Vereinssatz> alle = meet_.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        const Vereinssatz& v = alle[i];
        if (v.Archiv.text().left(8) == QStringLiteral("........")) continue;
        if (filter && !filter(v.Verband.text())) continue;
        l.push_back({(v.Bezeichnung.text() + v.SGSchluessel.text()).left(24), int(i)});
    }
    std::sort(l.begin(), l.end(), [](const Verein& a, const Verein& b) { return textVor(a.text, b.text); });
    return l;
}

bool HandicapUebersicht::geschlechtPasst(char g) const {
    switch (g) {
    case 'M': return maennlich;
    case 'W': return weiblich;
    case 'D': return divers;
    case 'S': return staffel;
    default: return false;
    }
}

QString HandicapUebersicht::wert(const Namensatz& p) {
    const int nr = p.SatzNr;
    switch (version_) {
    case 'H':
    case 'L':
    case 'M': {
        if (klassen_.isEmpty()) klassen_ = LiesHandicapKlassen(meet_);
        const int k = nummer >= 1 && nummer <= 16 ? int(p.Handicap[size_t(nummer)]) : 0;
        return k < klassen_.size() ? klassen_.at(k) : QStringLiteral("???");
    }
    case 'R':
    case 'W': return jaNein(nummer >= 1 && nummer <= 5 && p.RangCup[size_t(nummer - 1)]);
    case 'A': {
        if (namen2_.empty()) namen2_ = meet_.namen2Datei().readAll();
        return jaNein(nr < int(namen2_.size()) && namen2_[size_t(nr)].Anonym);
    }
    case 'T': {
        if (namen2_.empty()) namen2_ = meet_.namen2Datei().readAll();
        if (trainer_.empty() && meet_.trainerDatei().exists()) trainer_ = meet_.trainerDatei().readAll();
        const int t = nr < int(namen2_.size()) ? int(namen2_[size_t(nr)].TrainerNr) : 0;
        return t >= 0 && t < int(trainer_.size()) ? TrimBlanks(trainer_[size_t(t)].text()) : QString();
    }
    default: return QString();
    }
}

QString HandicapUebersicht::zeile(const QString& vorne, const Namensatz& p) {
    QString z = kTab;
    if (!vorne.isNull()) z += vorne + kTab;
    return z + p.Familienname.text() + kTab + p.Vorname.text() + kTab + p.Jahrgang.text() + kTab + wert(p) + kTab +
           QString::number(int(p.SatzNr));
}

QStringList HandicapUebersicht::sortiert(std::vector<std::pair<QString, QString>>& zeilen) const {
    // first: the sort key in front of the line; second: the line.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const auto& a, const auto& b) { return textVor(a.first, b.first); });
    if (sortierung % 2 == 1) std::reverse(zeilen.begin(), zeilen.end());
    QStringList l;
    for (const auto& z : zeilen) l << z.second;
    return l;
}

namespace {

std::pair<QString, QString> mitSchluessel(int sortierung, const QString& zeile, const Namensatz& p, const QString& wert) {
    if (sortierung <= 1) return {zeile, zeile};
    const QString key = sortierung <= 3 ? p.Jahrgang.text() : wert;
    return {key + QStringLiteral("\t") + zeile, zeile};
}

} // namespace

QStringList HandicapUebersicht::listeVerein(int verein) {
    namen2_.clear();
    std::vector<std::pair<QString, QString>> zeilen;
    const std::vector<Namensatz> namen = meet_.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) {
        const Namensatz& p = namen[i];
        if (int(p.Verein) != verein || !geschlechtPasst(char(p.Geschlecht))) continue;
        const QString z = zeile(QString(), p);
        zeilen.push_back(mitSchluessel(sortierung, z, p, wert(p)));
    }
    return sortiert(zeilen);
}

QStringList HandicapUebersicht::laufEintraege(int wk) const {
    const WkTitelSatz w = meet_.wkTitelDatei().read(wk);
    const int bahnen = std::max(1, int(w.Bahnen) * (w.Doppelbelegung ? 2 : 1));
    const auto erg = meet_.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
    if (!erg.exists()) return {};
    const std::vector<IndexSatz> plaetze = erg.readAll();
    if (plaetze.empty()) return {};
    const int laeufe = ganzeLaeufe(plaetze, bahnen, erg.path());
    const bool buchstaben = int(plaetze[0]) == 1;
    QStringList l;
    for (int h = 1; h <= laeufe; ++h) {
        const int vonHinten = laeufe - h;
        if (buchstaben && vonHinten < 26) l << QStringLiteral("  ") + QChar(QLatin1Char(char('A' + vonHinten)));
        else l << QString::number(h).rightJustified(3, QLatin1Char(' '));
    }
    return l;
}

QStringList HandicapUebersicht::listeLaeufe(int wk, int von, int bis) {
    namen2_.clear();
    const WkTitelSatz w = meet_.wkTitelDatei().read(wk);
    // An entry or swimmer beyond its file throws MeetIoError naming it: no lane is
    // left out of the list.
    const Satzliste<Namensatz> namen(meet_.namenDatei());
    const auto mdatei = meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    const Satzliste<Meldesatz> meldungen(mdatei.exists() ? mdatei.readAll() : std::vector<Meldesatz>{}, mdatei.path());
    std::vector<std::pair<QString, QString>> zeilen;
    auto nimm = [&](int entry, const QString& vorne) {
        if (entry < 1) return;
        const Meldesatz& m = meldungen.satz(entry);
        if (char(m.Status) == kStatusLeer) return;
        const int person = m.Name;
        if (person < 1) return;
        const Namensatz& p = namen.satz(person);
        if (!geschlechtPasst(char(p.Geschlecht))) return;
        const QString z = zeile(vorne, p);
        zeilen.push_back(mitSchluessel(sortierung, z, p, wert(p)));
    };
    if (meet_.puffer().titel.Freiwasser) {
        if (version_ == 'L')
            for (int e = 1; e < int(meldungen.anzahl()); ++e) nimm(e, QStringLiteral(" -"));
        return sortiert(zeilen);
    }
    const int bahnen = std::max(1, int(w.Bahnen) * (w.Doppelbelegung ? 2 : 1));
    const auto erg = meet_.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
    const std::vector<IndexSatz> plaetze = erg.exists() ? erg.readAll() : std::vector<IndexSatz>{};
    const int laeufe = ganzeLaeufe(plaetze, bahnen, erg.path());
    for (int h = std::max(1, von); h <= std::min(bis, laeufe); ++h)
        for (int l = 1; l <= bahnen; ++l) {
            const size_t s = size_t((h - 1) * bahnen + l);
            if (s < plaetze.size())
                nimm(int(plaetze[s]), QStringLiteral(" %1  /  %2").arg(h).arg(l));
        }
    return sortiert(zeilen);
}

QStringList HandicapUebersicht::listeMeldungen(int wk) {
    namen2_.clear();
    const Satzliste<Namensatz> namen(meet_.namenDatei());
    const auto mdatei = meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    const auto ldatei = meet_.eventFile<IndexSatz>(QStringLiteral("Meldlist."), wk);
    if (!mdatei.exists() || !ldatei.exists()) return {};
    const Satzliste<Meldesatz> meldungen(mdatei);
    const std::vector<IndexSatz> liste = ldatei.readAll();
    const Zeitform form = meet_.zeitform();
    std::vector<std::pair<QString, QString>> zeilen;
    for (size_t i = 1; i < liste.size(); ++i) {
        const int e = liste[i];
        if (e < 1) continue;
        const Meldesatz& m = meldungen.satz(e);
        if (char(m.Status) == kStatusLeer) continue;
        const int person = m.Name;
        if (person < 1) continue;
        const Namensatz& p = namen.satz(person);
        if (!geschlechtPasst(char(p.Geschlecht))) continue;
        const QString mz = m.Meldezeit.text();
        QString zeit;
        if (form == Zeitform::Minuten && mz == QStringLiteral(" 0:00,00")) zeit = QStringLiteral("__:__,__");
        else if (form == Zeitform::Stunden && mz == QStringLiteral("@0000,00")) zeit = QStringLiteral("__:__:__,__");
        else zeit = FormatTimeForOutput(mz, form, true);
        const QString z = zeile(QLatin1Char(' ') + zeit, p);
        zeilen.push_back(mitSchluessel(sortierung, z, p, wert(p)));
    }
    return sortiert(zeilen);
}

QString HandicapUebersicht::wertKnopf() const {
    switch (version_) {
    case 'H':
    case 'L':
    case 'M': return QStringLiteral("Handicap ") + QString::number(nummer);
    case 'R':
    case 'W': return QStringLiteral("Schlüssel ") + QString::number(nummer);
    case 'A': return QStringLiteral("anonymisieren");
    default: return QStringLiteral("Trainer");
    }
}

QString HandicapUebersicht::ueberschrift() const {
    QString vorne;
    if (laufModus()) vorne = QStringLiteral("\tLauf / Bahn");
    else if (version_ == 'M') vorne = QStringLiteral("\tMeldezeit");
    return vorne + QStringLiteral("\tFamilienname\tVorname\tJahrgang\t") + wertKnopf();
}

int HandicapUebersicht::satzAusZeile(const QString& zeile) {
    return zeile.mid(zeile.lastIndexOf(QLatin1Char('\t')) + 1).toInt();
}

QString HandicapUebersicht::EntferneSortierschluessel(const QString& zeile) {
    const int t = zeile.indexOf(QLatin1Char('\t'));
    return t < 0 ? zeile : zeile.mid(t);
}

int HandicapUebersicht::trainerNummer(const QString& name) {
    return belegeTrainer(meet_.trainerDatei(), name, &trainer_);
}

int HandicapUebersicht::zuweisen(const std::vector<int>& saetze, const QString& w) {
    // Each person's value goes on its own; a new coach is made before any person names it.
    const TeileEinzelnGanz einzeln(QStringLiteral("jede Person bekommt ihren Wert für sich; ein neuer Trainer wird angelegt, "
                                                  "bevor eine Person ihn nennt"));
    const auto namen = meet_.namenDatei();
    const qint64 anzahl = namen.count();
    int n = 0;
    int trainer = 0;
    if (version_ == 'T') trainer = trainerNummer(TrimBlanks(w));
    const auto namen2 = meet_.namen2Datei();
    for (int s : saetze) {
        if (s < 1 || s >= anzahl) continue;
        switch (version_) {
        case 'H':
        case 'L':
        case 'M': {
            if (klassen_.isEmpty()) klassen_ = LiesHandicapKlassen(meet_);
            const int klasse = int(klassen_.indexOf(w));
            if (klasse < 0 || nummer < 1 || nummer > 16) return n;
            aendereSatz(namen, s, [&](Satzaenderung<Namensatz>& p) { p.feld(&Namensatz::Handicap)[size_t(nummer)] = uint8_t(klasse); });
            break;
        }
        case 'R':
        case 'W': {
            if (nummer < 1 || nummer > 5) return n;
            aendereSatz(namen, s,
                        [&](Satzaenderung<Namensatz>& p) { p.feld(&Namensatz::RangCup)[size_t(nummer - 1)] = w == QStringLiteral("ja"); });
            break;
        }
        case 'A':
        case 'T': {
            // Namen2.dat holds one record per Namen.DAT record; grow it when short
            // (under its lock: the person dialog of another station grows it too).
            namen2.createIfMissing();
            fuelleAuf(namen2, qint64(s) + 1, [](qint64) { return Namen2Satz{}; });
            aendereSatz(namen2, s, [&](Satzaenderung<Namen2Satz>& z) {
                if (version_ == 'A') z.feld(&Namen2Satz::Anonym) = w == QStringLiteral("ja");
                else z.feld(&Namen2Satz::TrainerNr) = int16_t(trainer);
            });
            break;
        }
        default: return n;
        }
        ++n;
    }
    namen2_.clear();
    return n;
}

} // namespace wellar
