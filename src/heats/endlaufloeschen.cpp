#include "endlaufloeschen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "eintraege.h"
#include "indexdatei.h"
#include "meet.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "satzzugriff.h"

#include <algorithm>

namespace wellar {

std::vector<OffeneMeldung> leseOffeneMeldungen(const Meet& meet, int event) {
    std::vector<OffeneMeldung> out;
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
        if (m.Name == 0 || char(m.Status) != ' ') continue;
        const Namensatz& n = namen.satz(m.Name);
        const QString verein = vereine.satz(n.Verein).Bezeichnung.trimmed();
        OffeneMeldung o;
        o.entry = int(i);
        o.gelesen = m;
        o.jahrgang = n.Jahrgang.text();
        o.meldezeit = m.Meldezeit.text();
        o.zeile = n.Familienname.trimmed() + tab + (staffel ? QString() : n.Vorname.trimmed()) + tab + o.jahrgang + tab +
                  verein + tab + o.meldezeit + tab + QString::number(i);
        out.push_back(o);
    }
    return out;
}

QStringList sortiereOffeneMeldungen(const std::vector<OffeneMeldung>& meldungen, char key) {
    const char k = char(std::tolower(static_cast<unsigned char>(key)));
    std::vector<std::pair<QString, QString>> schluessel;
    for (const OffeneMeldung& o : meldungen) {
        QString s = o.zeile;
        if (k == 'm') s = o.meldezeit + QLatin1Char('\t') + o.zeile;
        if (k == 'j') s = o.jahrgang + QLatin1Char('\t') + o.meldezeit + QLatin1Char('\t') + o.zeile;
        schluessel.emplace_back(s, o.zeile);
    }
    std::stable_sort(schluessel.begin(), schluessel.end(), [](const auto& x, const auto& y) {
        return QString::compare(x.first, y.first, Qt::CaseInsensitive) < 0;
    });
    QStringList out;
    for (const auto& s : schluessel) out << s.second;
    if (key != k) std::reverse(out.begin(), out.end());
    return out;
}

char naechsteEndlaufSortierung(char aktuell, char steigend) {
    return aktuell == steigend ? char(std::toupper(static_cast<unsigned char>(steigend))) : steigend;
}

bool IstEndlauf(const Meet& meet, int event) {
    const auto alle = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (int(uint16_t(alle[i].VorlaufVonWk)) == event) return true;
    return false;
}

bool meldeEndlaufteilnehmerAb(const Meet& meet, int event, const OffeneMeldung& o) {
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    Meldesatz gelesen = o.gelesen, m = o.gelesen;
    m.Status = 'Z';
    return schreibeUeberGelesenes(datei, o.entry, gelesen, m, aufbauMeldesatz()) != Rueckschrieb::Abgewiesen;
}

void entferneAusIndexdateien(const Meet& meet, int event, int entry) {
    for (const QString& art : {wkdateien::Meldeerg, wkdateien::Protokol}) {
        const auto datei = meet.eventFile<IndexSatz>(art, event);
        if (!datei.exists()) continue;
        const auto alle = datei.readAll();
        for (size_t i = 1; i < alle.size(); ++i)
            if (int(uint16_t(alle[i])) == entry) schreibeWertUeberGelesenen(datei, qint64(i), alle[i], IndexSatz(0));
    }
}

bool loescheEndlaufteilnehmer(const Meet& meet, int event, const OffeneMeldung& o) {
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, event);
    Meldesatz gelesen = o.gelesen, leer = datei.read(0);
    // Emptied meanwhile by another station too: what was wanted.
    if (schreibeUeberGelesenes(datei, o.entry, gelesen, leer, aufbauGeleerteMeldung(), &gelesen) == Rueckschrieb::Abgewiesen &&
        recordBytes(gelesen) != recordBytes(leer))
        return false;
    entferneAusIndexdateien(meet, event, o.entry);
    return true;
}

bool leereMeldungsliste(const Meet& meet, int event) {
    return leereIndexdatei(meet.eventFile<IndexSatz>(wkdateien::Meldlist, event));
}

QString beiOKRestText(int zeilen, int markiert) {
    return QStringLiteral("Bei OK bleiben\n%1 Meldungen\nübrig.").arg(zeilen - markiert);
}

} // namespace wellar
