#include "staffelteilnehmer.h"
#include "schreibrecht.h"

#include "aktivenarchiv.h"
#include "eintraege.h"
#include "hinweis.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"
#include "satzvergabe.h"

#include <QSet>

#include <algorithm>

namespace wellar {

namespace {

const QString kNull = QStringLiteral(" 0:00,00");
const QString kNullStunden = QStringLiteral(" 0:00:00,00");
const QString kLeerBetrag = QStringLiteral("    0,00");
const QString kUnbekannt = QStringLiteral("Der Name des aktuell angewählten Staffelteilnehmers\nkonnte nicht identifiziert werden !");

bool offenAlt(const QString& s) { return s == QStringLiteral("u.ä."); }
bool offenJung(const QString& s) { return s == QStringLiteral("u.j."); }

QString jahrVon(const QString& text) { return text.section(QStringLiteral(", "), 2, 2); }

QString schluessel(const QString& f, const QString& v, const QString& j, QChar g) {
    return f + u'\x1f' + v + u'\x1f' + j + u'\x1f' + g;
}

} // namespace

QString mitgliedText(const QString& familie, const QString& vorname, const QString& jahrgang, QChar geschlecht) {
    return familie + QStringLiteral(", ") + vorname + QStringLiteral(", ") + jahrgang + QStringLiteral(", ") + geschlecht;
}

QString mitgliedText(const Namensatz& n) {
    return mitgliedText(n.Familienname.text(), n.Vorname.text(), n.Jahrgang.text(), QChar::fromLatin1(char(n.Geschlecht)));
}

bool StaffelJahrgangStimmt(const QString& jgText, const QString& altText, const QString& jungText) {
    const QString jg = jgText.left(4), alt = altText.left(4), jung = jungText.left(4);
    if (!offenAlt(alt) && alt > jg) return false;
    if (!offenJung(jung) && jung < jg) return false;
    if (offenAlt(alt) != offenJung(jung)) {
        bool zahl = false;
        const int j = jg.trimmed().toInt(&zahl);
        if (!zahl || j < 0) return false;
    }
    return true;
}

QString gesamtAlter(const QString& wkDatum, const QStringList& mitglieder) {
    const int jahr = wkDatum.mid(6, 4).toInt();
    int summe = 0;
    for (const QString& t : mitglieder) {
        bool ok = false;
        const int jg = jahrVon(t).trimmed().toInt(&ok);
        if (ok) summe += jahr - jg;
    }
    return QString::number(summe) + QStringLiteral(" Jahre");
}

Staffelteilnehmer::Staffelteilnehmer(Meet& meet, StaffelKopf kopf) : meet_(meet), kopf_(std::move(kopf)) {}

bool Staffelteilnehmer::freiwasser() const { return meet_.puffer().titel.Freiwasser; }
bool Staffelteilnehmer::dezimal() const { return meet_.puffer().wk.EndzeitIstDezimal; }

QString Staffelteilnehmer::wkTitel() const {
    const WkTitelSatz& wk = meet_.puffer().wk;
    QString t = QStringLiteral("WK ") + wk.WkNrAlpha.text() + QStringLiteral(":   ") + TrimBlanks(wk.Name.text()) +
                QStringLiteral(", ");
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral("männlich, "); break;
    case 'W': t += QStringLiteral("weiblich, "); break;
    default: t += QStringLiteral("mixed, "); break;
    }
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    if (offenAlt(alt) && offenJung(jung)) t += QStringLiteral("alle Jahrgänge");
    else if (offenJung(jung)) t += alt + QStringLiteral(" u.j.");
    else if (offenAlt(alt)) t += jung + QStringLiteral(" u.ä.");
    else t += alt + QStringLiteral(" - ") + jung;
    return t;
}

QString Staffelteilnehmer::endzeitAnzeige() const {
    return FormatTimeForOutput(kopf_.endzeit, meet_.zeitform(), freiwasser());
}

void Staffelteilnehmer::aufbau() {
    if (kopf_.endzeit.size() > 8 && kopf_.endzeit.at(8) == u'+') {
        nurNamen_ = true;
        kopf_.endzeit = kopf_.endzeit.left(8);
    }
    const WkTitelSatz& wk = meet_.puffer().wk;
    m_ = std::max(0, kopf_.anzahl);
    n_ = std::clamp(int(wk.Zwischenzeiten), 0, 30);
    passendeJahrgaenge = false;
    schreibeAktiveInListe();

    const RecordFile<Staffelsatz> opt(kopf_.arbeitsdatei);
    // Without a work copy (the model on its own) the legs are empty.
    const bool ohneKopie = !opt.exists();
    const auto alle = ohneKopie ? std::vector<Staffelsatz>{} : opt.readAll();
    const Satzliste<Namensatz> namen(meet_.namenDatei());
    const bool fw = freiwasser(), dez = dezimal();
    const QString endLeer = dez ? kLeerBetrag : kNull;
    mitglied.assign(size_t(m_), QString());
    fremd.assign(size_t(m_), QString());
    zeiten.assign(size_t(m_), std::vector<QString>(size_t(n_ + 1)));
    nameNr_.assign(size_t(m_), 0);
    for (int i = 0; i < m_; ++i) {
        // A leg beyond the work copy is its error, never another record shown as this leg.
        const Staffelsatz s = ohneKopie ? Staffelsatz{} : satzAus(alle, qint64(kopf_.block) * m_ + i + 1, opt.path());
        nameNr_[size_t(i)] = s.Name;
        for (int j = 0; j <= n_; ++j) {
            QString z = s.Zeiten[size_t(j)].text();
            if (z == QStringLiteral("  :  ,  ") || z.isEmpty()) z = kNull;
            if (dez && z == kNull) z = kLeerBetrag;
            const bool letzte = i == m_ - 1 && j == n_;
            if (letzte && (z == endLeer || (n_ == 0 && z == nullZeitGespeichert(true)))) z = kopf_.endzeit;
            // Open-water leg times are shown in the hours form, like the correction's splits.
            if (!dez && (j == 0 || fw)) z = FormatTimeForOutput(z, meet_.zeitform(), fw);
            zeiten[size_t(i)][size_t(j)] = z;
        }
        const Namensatz person = namen.satz(s.Name);
        const QString t = mitgliedText(person);
        if (aktive.contains(t)) {
            mitglied[size_t(i)] = t;
        } else if (s.Name > 0 && person.Verein != 0 && char(person.Geschlecht) != '.') {
            // A leg the team's members do not offer keeps its swimmer: shown in her row.
            fremd[size_t(i)] = t;
            mitglied[size_t(i)] = t;
        }
    }
    schreibeWertungenInListe();
    pruefeJahrgaenge();
    if (!panelFalscherJahrgang) {
        passendeJahrgaenge = true;
        schreibeAktiveInListe();
        pruefeAuswahl();
    }
}

Staffelteilnehmer::Umfang Staffelteilnehmer::startUmfang() const {
    if (nurNamen_) return NurNamen;
    const Satzliste<Namensatz> namen(meet_.namenDatei());
    for (int p : nameNr_) {
        QString f = namen.satz(p).Familienname.text();
        while (!f.isEmpty() && (f.at(0) == u' ' || f.at(0) == u'.')) f.remove(0, 1);
        if (f.isEmpty()) return NamenZeiten;
    }
    return NurZeiten;
}

void Staffelteilnehmer::schreibeAktiveInListe() {
    const WkTitelSatz& wk = meet_.puffer().wk;
    const char wg = char(wk.Geschlecht);
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    auto jahrPasst = [&](const QString& jg) {
        return !passendeJahrgaenge || !((!offenAlt(alt) && alt > jg) || (!offenJung(jung) && jung < jg));
    };
    auto geschlechtPasst = [&](char g) { return !(wg == 'M' && g != 'M') && !(wg == 'W' && g != 'W') && g != 'S'; };

    QStringList liste;
    QSet<QString> vorhanden;
    const auto namen = meet_.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) {
        const Namensatz& n = namen[i];
        if (n.Verein != kopf_.vereinNr) continue;
        const char g = char(n.Geschlecht);
        vorhanden.insert(schluessel(n.Familienname.text(), n.Vorname.text(), n.Jahrgang.text(), QChar::fromLatin1(g)));
        const bool sonst = g != 'D' && g != 'M' && g != 'W' && g != 'S';
        if (sonst || (geschlechtPasst(g) && jahrPasst(n.Jahrgang.text()))) liste << mitgliedText(n);
    }
    // The team's club (beyond Vereine.Dat the file's error, as when the team was opened).
    if (kopf_.vereinNr > 0) {
        const Aktivenarchiv archiv = Aktivenarchiv::vonVerein(meet_.ctx(), meet_.vereineDatei().read(kopf_.vereinNr));
        if (archiv.gueltig() && archiv.exists()) {
            for (const Aktivenarchivsatz& a : archiv.eintraege()) {
                const QChar g = QChar::fromLatin1(char(a.Geschlecht));
                if (vorhanden.contains(schluessel(a.Familienname.text(), a.Vorname.text(), a.Jahrgang.text(), g))) continue;
                if (geschlechtPasst(char(a.Geschlecht)) && jahrPasst(a.Jahrgang.text()))
                    liste << mitgliedText(a.Familienname.text(), a.Vorname.text(), a.Jahrgang.text(), g);
            }
        }
    }
    std::stable_sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    liste.removeDuplicates();
    aktive = liste;
}

void Staffelteilnehmer::pruefeAuswahl() {
    for (size_t i = 0; i < mitglied.size(); ++i)
        if (!aktive.contains(mitglied[i]) && mitglied[i] != fremd.at(i)) mitglied[i].clear();
    pruefeJahrgaenge();
}

void Staffelteilnehmer::schreibeWertungenInListe() {
    const WkTitelSatz& wk = meet_.puffer().wk;
    wertungen.clear();
    wertungSlots.clear();
    wertungAuswahl = -1;
    const auto konserven = meet_.wertungDatei();
    for (int s = 1; s <= kMaxWertungen; ++s) {
        const WkWertung& w = wk.wertung(s);
        if (w.KonservenNr < 0) continue;
        // A template beyond Wertung.Dat is the file's error, never a blank category offered.
        const Wertungskonservensatz t = konserven.read(w.KonservenNr);
        const QString alt = t.alt.text(), jung = t.jung.text();
        QString text;
        if (!t.Einzelwertung) text = u' ' + t.Gruppentitel.text();
        else if (offenAlt(alt) && offenJung(jung)) text = QStringLiteral(" alle Jahrgänge");
        else if (offenJung(jung)) text = u' ' + alt + QStringLiteral(" u.j.");
        else if (offenAlt(alt)) text = u' ' + jung + QStringLiteral(" u.ä.");
        else text = u' ' + alt + QStringLiteral(" - ") + jung;
        // Each entry keeps its category: unused categories may lie between them.
        if (StaffelJahrgangStimmt(kopf_.staffelJahrgang, alt, jung)) wertungAuswahl = int(wertungen.size());
        wertungen << text;
        wertungSlots.push_back(s);
    }
    wertungFehlt_ = wertungAuswahl < 0;
}

void Staffelteilnehmer::waehleWertung(int index) {
    wertungAuswahl = index >= 0 && index < int(wertungen.size()) ? index : -1;
    wertungFehlt_ = wertungAuswahl < 0;
    setzeOk();
}

int Staffelteilnehmer::gewaehlteWertung() const {
    return wertungAuswahl >= 0 ? wertungSlots[size_t(wertungAuswahl)] : 0;
}

bool Staffelteilnehmer::jahrgangAusserhalb(const QString& text) const {
    if (text.isEmpty()) return false;
    const QString jg = jahrVon(text);
    if (jg == QStringLiteral("....")) return false;
    const WkTitelSatz& wk = meet_.puffer().wk;
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    return (!offenAlt(alt) && jg < alt) || (!offenJung(jung) && jg > jung);
}

void Staffelteilnehmer::pruefeJahrgaenge() {
    jgRot.assign(size_t(m_), false);
    dtRot.assign(size_t(m_), false);
    panelFalscherJahrgang = panelDoppelterTeilnehmer = false;
    for (int i = 0; i < m_; ++i) {
        const QString& t = mitglied[size_t(i)];
        if (jahrgangAusserhalb(t)) jgRot[size_t(i)] = panelFalscherJahrgang = true;
        if (t.isEmpty() || t == kPlatzhalterMitglied) continue;
        for (int k = 0; k < m_; ++k)
            if (k != i && mitglied[size_t(k)] == t) dtRot[size_t(i)] = panelDoppelterTeilnehmer = true;
    }
    setzeOk();
}

void Staffelteilnehmer::mitgliedGeaendert(int row, const QString& text) {
    if (row < 0 || row >= m_) return;
    mitglied[size_t(row)] = text;
    pruefeJahrgaenge();
}

void Staffelteilnehmer::akzeptiereJahrgaenge() {
    jgRot.assign(size_t(m_), false);
    panelFalscherJahrgang = false;
    setzeOk();
}

void Staffelteilnehmer::akzeptiereDoppelte() {
    dtRot.assign(size_t(m_), false);
    panelDoppelterTeilnehmer = false;
    setzeOk();
}

void Staffelteilnehmer::setzeOk() { okAktiv_ = !panelFalscherJahrgang && !panelDoppelterTeilnehmer && !wertungFehlt_; }

QString Staffelteilnehmer::alter() const {
    return gesamtAlter(meet_.puffer().wk.Datum.text(), QStringList(mitglied.begin(), mitglied.end()));
}

bool Staffelteilnehmer::zeitAktiv(int i, int j) const {
    if (umfang == NurNamen) return false;
    const int k = kopf_.disquSchwimmer;
    if (k < 0) return true;
    if (k == 0) return false;
    const int mitgliedNr = i + 1;
    return mitgliedNr < k || (mitgliedNr == k && j < n_);
}

QString Staffelteilnehmer::additionsbasis(int i, int j) const {
    if (freiwasser() || dezimal()) return QString();
    if ((i == 0 && j == 0) || (i == m_ - 1 && j == n_)) return QString();
    const QString basis = j > 0 ? zeiten[size_t(i)][size_t(j - 1)] : zeiten[size_t(i - 1)][size_t(n_)];
    return basis == kNull ? QString() : basis;
}

int Staffelteilnehmer::BestimmeAktivenNummer(const QString& text) { return bestimme(text, 0); }

int Staffelteilnehmer::bestimme(const QString& text, int zeile) {
    const QStringList teile = text.split(QStringLiteral(", "));
    if (teile.size() >= 4) {
        const QString fam = teile.at(0).left(25), vor = teile.at(1).left(25), jg = teile.at(2).left(4);
        const QChar g = teile.at(3).isEmpty() ? QChar() : teile.at(3).at(0);
        const auto namen = meet_.namenDatei();
        const auto alle = namen.readAll();
        for (size_t i = 0; i < alle.size(); ++i) {
            const Namensatz& n = alle[i];
            if (n.Verein == kopf_.vereinNr && n.Familienname.text() == fam && n.Vorname.text() == vor &&
                n.Jahrgang.text() == jg && QChar::fromLatin1(char(n.Geschlecht)) == g)
                return int(i);
        }
        if (kopf_.vereinNr > 0) {
            const Aktivenarchiv archiv = Aktivenarchiv::vonVerein(meet_.ctx(), meet_.vereineDatei().read(kopf_.vereinNr));
            if (archiv.gueltig() && archiv.exists()) {
                for (const Aktivenarchivsatz& a : archiv.eintraege()) {
                    if (a.Familienname.text() != fam || a.Vorname.text() != vor || a.Jahrgang.text() != jg ||
                        QChar::fromLatin1(char(a.Geschlecht)) != g)
                        continue;
                    // A takeover is a new person: the limit holds here too.
                    if (!NeuePersonMoeglich(meet_)) return -1;
                    Namensatz n{};
                    n.Verein = uint16_t(kopf_.vereinNr);
                    n.Familienname.set(a.Familienname.text());
                    n.Vorname.set(a.Vorname.text());
                    n.WkPass.set(a.IdNr.text());
                    n.Jahrgang.set(a.Jahrgang.text());
                    n.Geschlecht = char(a.Geschlecht);
                    n.ArchivNr = a.SatzNr;
                    n.Freifeld.set(QStringLiteral("....."));
                    return int(haengeSatzAn(namen, [&](qint64 satz) {
                        n.SatzNr = uint16_t(satz);
                        return n;
                    }));
                }
            }
        }
    }
    ZeigeMeldung(zeile > 0 ? kUnbekannt + QStringLiteral("\n\n( Staffelschwimmer Nr. ") + QString::number(zeile) +
                                 QStringLiteral(" )")
                           : kUnbekannt,
                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return -1;
}

bool Staffelteilnehmer::monotonie(QString& neueEndzeit) {
    const QString& letzte = zeiten[size_t(m_ - 1)][size_t(n_)];
    if (!dezimal()) {
        QString groesste = freiwasser() ? kNullStunden : kNull;
        for (const auto& reihe : zeiten) {
            for (const QString& t : reihe) {
                if (t == kNull || t == kNullStunden) continue;
                if (!(t > groesste)) {
                    ZeigeMeldung(QStringLiteral("Die Zeiten sind nicht streng monoton !\n\nOK ist nicht möglich !"), 1, 1,
                                 skOK, 0, 0, 0, 'E', 3, mrOK, true);
                    return false;
                }
                groesste = t;
            }
        }
    }
    if (letzte != endzeitAnzeige()) {
        if (ZeigeMeldung(QStringLiteral("Die Zeiten vertragen sich nicht mit der Endzeit !\n\nSoll die Endzeit entsprechend "
                                        "korrigiert werden ?\n( Endzeit erhält Zeit des letzten Staffelteilnehmers )"),
                         2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) != mrJa)
            return false;
        neueEndzeit = dezimal() ? letzte.left(8) : FormatTimeForStorage(letzte, meet_.zeitform()).left(8);
    }
    return true;
}

bool Staffelteilnehmer::ok() {
    if (m_ < 1) return false;
    QString neueEndzeit = kopf_.endzeit;
    try {
        if (!monotonie(neueEndzeit)) return false;
    } catch (const ZeitFehler& f) {
        zeigeFehler(f.meldung());
        return false;
    }
    // Every row must name a person: an unidentified one would store no valid record.
    std::vector<int> nummern;
    for (int i = 0; i < m_; ++i) {
        // A row still showing its stored swimmer of another club keeps her record.
        const bool bleibt = !fremd[size_t(i)].isEmpty() && mitglied[size_t(i)] == fremd[size_t(i)];
        const int nr = bleibt ? nameNr_[size_t(i)] : bestimme(mitglied[size_t(i)], i + 1);
        if (nr < 0) return false;
        nummern.push_back(nr);
    }
    const bool fw = freiwasser(), dez = dezimal();
    std::vector<std::vector<QString>> gespeichert(static_cast<size_t>(m_), std::vector<QString>{});
    try {
        for (int i = 0; i < m_; ++i)
            for (int j = 0; j <= n_; ++j) {
                const QString& t = zeiten[size_t(i)][size_t(j)];
                gespeichert[size_t(i)].push_back(dez || (!fw && j > 0) ? t.left(8)
                                                                       : FormatTimeForStorage(t, meet_.zeitform()).left(8));
            }
    } catch (const ZeitFehler& f) {
        zeigeFehler(f.meldung());
        return false;
    }
    const RecordFile<Staffelsatz> opt(kopf_.arbeitsdatei);
    // Every leg is looked up before the first is written: a leg beyond the work copy is
    // its error, never the template saved as the team's leg.
    const std::vector<Staffelsatz> alle = opt.readAll();
    std::vector<Staffelsatz> beine;
    for (int i = 0; i < m_; ++i) beine.push_back(satzAus(alle, qint64(kopf_.block) * m_ + i + 1, opt.path()));
    for (int i = 0; i < m_; ++i) {
        Staffelsatz& s = beine[size_t(i)];
        s.Name = uint16_t(nummern[size_t(i)]);
        for (int j = 0; j <= n_; ++j) s.Zeiten[size_t(j)].set(gespeichert[size_t(i)][size_t(j)]);
        opt.writeMitRecht(schreibrechtArbeitskopie(meet_, opt.path()), qint64(kopf_.block) * m_ + i + 1, s);
    }
    kopf_.endzeit = neueEndzeit;
    return true;
}

} // namespace wellar
