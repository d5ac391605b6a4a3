#include "freiwasserlaeufe.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "satzzugriff.h"
#include "zeiten.h"

#include <algorithm>

namespace wellar {

QString altersklasseVonAlter(int a) {
    if (a < 0 || a > 130) return QString();
    if (a <= 7) return QStringLiteral("F");
    if (a <= 9) return QStringLiteral("E");
    if (a <= 11) return QStringLiteral("D");
    if (a <= 13) return QStringLiteral("C");
    if (a <= 15) return QStringLiteral("B");
    if (a <= 17) return QStringLiteral("A");
    if (a <= 19) return QStringLiteral("Jun");
    if (a >= 125) return QStringLiteral("125");
    return QString::number(a - a % 5);
}

QString Altersklasse(const QString& prJahrgang, const QString& datum, bool staffel) {
    if (staffel) return QString();
    bool ok1 = false, ok2 = false;
    const int jahr = prJahrgang.trimmed().toInt(&ok1);
    const int wkJahr = datum.mid(6, 4).toInt(&ok2);
    if (!ok1 || !ok2) return QString();
    return altersklasseVonAlter(wkJahr - jahr);
}

QStringList freiwasserZeilen(const Meet& meet, int event, int lauf, bool ohneAbmeldungen, GeleseneMeldungen* gelesen) {
    QStringList out;
    if (gelesen) gelesen->clear();
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    if (!datei.exists()) return out;
    const auto meldungen = datei.readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const bool staffel = wk.Staffelteilnehmer != 0;
    const QChar tab = QLatin1Char('\t');
    for (size_t i = 1; i < meldungen.size(); ++i) {
        const Meldesatz& m = meldungen[i];
        if (m.Name == 0 || int(uint8_t(m.FreiwasserLaufNr)) != lauf) continue;
        if (ohneAbmeldungen && char(m.Status) == 'Z') continue;
        const Namensatz& n = namen.satz(m.Name);
        const QString verein = vereine.satz(n.Verein).Bezeichnung.trimmed();
        const QString ak = Altersklasse(n.Jahrgang.text(), wk.Datum.text(), staffel);
        const QString zeit = char(m.Status) == 'Z' ? QStringLiteral("abgemeldet")
                                                   : FormatTimeForOutput(m.Meldezeit.text(), meet.zeitform(), true);
        out << n.Familienname.trimmed() + tab + (staffel ? QString() : n.Vorname.trimmed()) + tab + n.Jahrgang.text() + tab +
                   (ak.isEmpty() ? QString() : QLatin1Char('(') + ak + QLatin1Char(')')) + tab + verein + tab + zeit + tab +
                   QString::number(i);
        if (gelesen) (*gelesen)[int(i)] = m;
    }
    return out;
}

QStringList sortiereFreiwasserZeilen(const QStringList& zeilen, char art) {
    const int spalte = (art == 'J' || art == 'j') ? 2 : 5;
    std::vector<std::pair<QString, QString>> s;
    for (const QString& z : zeilen) s.emplace_back(z.section(QLatin1Char('\t'), spalte, spalte) + QLatin1Char('\t') + z, z);
    std::stable_sort(s.begin(), s.end(), [](const auto& x, const auto& y) {
        return QString::compare(x.first, y.first, Qt::CaseInsensitive) < 0;
    });
    QStringList out;
    for (const auto& p : s) out << p.second;
    if (art == 'j' || art == 'm') std::reverse(out.begin(), out.end());
    return out;
}

int hoechsterFreiwasserLauf(const Meet& meet, int event) {
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    int h = 1;
    if (!datei.exists()) return h;
    const auto alle = datei.readAll();
    for (size_t i = 1; i < alle.size(); ++i) h = std::max(h, int(uint8_t(alle[i].FreiwasserLaufNr)));
    return h;
}

namespace {

// Writes heat `lauf` into entry `nr` over the entry as read; the names of refused
// entries go to `nichtGespeichert`.
bool schreibeLauf(const Meet& meet, const RecordFile<Meldesatz>& datei, int nr, Meldesatz gelesen, int lauf,
                  QStringList& nichtGespeichert) {
    Meldesatz m = gelesen;
    m.FreiwasserLaufNr = uint8_t(lauf);
    const Meldesatz wie = gelesen;
    if (schreibeUeberGelesenes(datei, nr, gelesen, m, aufbauMeldesatz()) != Rueckschrieb::Abgewiesen) return true;
    const Namensatz n = meet.namenDatei().read(wie.Name);
    nichtGespeichert << (n.Familienname.trimmed() + QLatin1Char(' ') + n.Vorname.trimmed()).trimmed();
    return false;
}

void meldeNichtGespeichert(const QStringList& nichtGespeichert) {
    if (!nichtGespeichert.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')));
}

// Moves every heat >= ab by `schritt`, entry by entry.
void verschiebe(const Meet& meet, int event, int ab, int schritt, const FreiwasserNachDemLesen& nachDemLesen) {
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    const auto alle = datei.readAll();
    QStringList nichtGespeichert;
    for (size_t i = 1; i < alle.size(); ++i) {
        const Meldesatz& m = alle[i];
        const int h = uint8_t(m.FreiwasserLaufNr);
        if (m.Name == 0 || h < ab || h == 0) continue;
        if (nachDemLesen) nachDemLesen(int(i));
        // A heat another station gave this entry meanwhile is not moved over.
        schreibeLauf(meet, datei, int(i), m, h + schritt, nichtGespeichert);
    }
    meldeNichtGespeichert(nichtGespeichert);
}

} // namespace

int setzeFreiwasserLauf(const Meet& meet, int event, const std::vector<int>& entries, const GeleseneMeldungen& gelesen,
                        int lauf) {
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    QStringList nichtGespeichert;
    int geschrieben = 0;
    for (int e : entries) {
        // The entry the row showed, never another one that took its record since.
        const auto g = gelesen.find(e);
        if (g == gelesen.end()) continue;
        if (schreibeLauf(meet, datei, e, g->second, lauf, nichtGespeichert)) ++geschrieben;
    }
    meldeNichtGespeichert(nichtGespeichert);
    return geschrieben;
}

bool fuegeFreiwasserLaufEin(const Meet& meet, int event, int ab, const FreiwasserNachDemLesen& nachDemLesen) {
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    if (!datei.exists()) return true;
    const auto alle = datei.readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].Name != 0 && uint8_t(alle[i].FreiwasserLaufNr) >= ab && uint8_t(alle[i].FreiwasserLaufNr) == 255)
            return false;
    verschiebe(meet, event, std::max(1, ab), 1, nachDemLesen);
    return true;
}

void loescheFreiwasserLauf(const Meet& meet, int event, int lauf, const FreiwasserNachDemLesen& nachDemLesen) {
    verschiebe(meet, event, std::max(1, lauf), -1, nachDemLesen);
}

} // namespace wellar
