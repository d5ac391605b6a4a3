#include "vereinspauschale.h"
#include "dateiaenderungen.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "meldungsbestand.h"
#include "satzrueckschrieb.h"
#include "satzzugriff.h"
#include "texte.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>
#include <set>

namespace wellar {

QString PauschaleEingabeText(const QString& eingabe) {
    QString t = eingabe;
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (t.isEmpty()) return t;
    while (t.size() < 3 || (t.size() < 4 && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))))
        t.insert(t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+') ? 1 : 0, QLatin1Char('0'));
    t.insert(t.size() - 2, QLatin1Char(','));
    return t;
}

std::optional<qint64> PauschaleCent(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^([+-]?)(\\d{1,9})(?:,(\\d{1,2}))?$"));
    const auto m = muster.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    qint64 cent = m.captured(2).toLongLong() * 100;
    const QString dez = m.captured(3);
    if (!dez.isEmpty()) cent += dez.size() == 1 ? dez.toLongLong() * 10 : dez.toLongLong();
    return m.captured(1) == QStringLiteral("-") ? -cent : cent;
}

QString FormatiereBetrag(double betrag) { return QString::number(betrag, 'f', 2).rightJustified(4, QLatin1Char(' ')).replace(QLatin1Char('.'), QLatin1Char(',')); }

bool BerechneVereinspauschalen(const Meet& meet, int vonWk, int bisWk, const VereinspauschaleBetraege& b, bool vorherLoeschen,
                               const std::function<void(int)>& nachDemLesen) {
    const TeileEinzelnGanz einzeln(QStringLiteral("jeder Verein bekommt seine Pauschale für sich; die Beträge in VERANST.OPT sind "
                                                  "nur die Vorgabe des nächsten Aufrufs"));
    const std::vector<WkTitelSatz> titel = meet.wkTitelDatei().readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    std::map<int, std::set<int>> abschnitte;  // club -> sections with entries
    std::set<int> gemeldet;                   // name records with entries
    for (int e = std::max(1, vonWk); e <= bisWk && size_t(e) < titel.size(); ++e) {
        // Every entry of the event, its swim-off entries too.
        for (const Meldungseintrag& m : meldungenDesWettkampfs(meet, e)) {
            const int name = m.daten.Name;
            gemeldet.insert(name);
            const int verein = namen.satz(name).Verein;
            const int abschnitt = titel[size_t(e)].Abschnitt;
            if (verein != 0 && abschnitt >= 1) abschnitte[verein].insert(abschnitt);
        }
    }
    std::map<int, qint64> personen, staffeln;
    for (int n : gemeldet) {
        const char g = char(namen.satz(n).Geschlecht);
        const int v = namen.satz(n).Verein;
        if (g == 'D' || g == 'M' || g == 'W') ++personen[v];
        else if (g == 'S') ++staffeln[v];
    }
    const auto vereineDatei = meet.vereineDatei();
    const std::vector<Vereinssatz> vereine = vereineDatei.readAll();
    std::vector<std::pair<qint64, Vereinssatz>> neu;
    for (size_t c = 1; c < vereine.size(); ++c) {
        const int v = int(c);
        Vereinssatz s = vereine[c];
        const double alt = vorherLoeschen ? 0.0 : double(s.Pauschale);
        const qint64 zuschlag = b.abschnitt * qint64(abschnitte.count(v) ? abschnitte[v].size() : 0) +
                                b.person * (personen.count(v) ? personen[v] : 0) + b.staffel * (staffeln.count(v) ? staffeln[v] : 0);
        // Amounts in cents; the stored value rounded to cents once.
        const double wert = std::round(alt * 100.0 + double(zuschlag)) / 100.0;
        if (wert == double(s.Pauschale)) continue;
        s.Pauschale = wert;
        neu.emplace_back(qint64(c), s);
    }
    // Only the flat fee goes back, over the club as read: an address or points another
    // station saved meanwhile stay; a fee changed there too is not overwritten.
    QStringList nichtGespeichert;
    for (auto& [nr, s] : neu) {
        if (nachDemLesen) nachDemLesen(int(nr));
        Vereinssatz gelesen = vereine[size_t(nr)];
        if (schreibeUeberGelesenes(vereineDatei, nr, gelesen, s, aufbauVereinssatz()) == Rueckschrieb::Abgewiesen)
            nichtGespeichert << TrimBlanks(s.Bezeichnung.text() + s.SGSchluessel.text());
    }
    const auto opt = meet.optDatei();
    aendereSatz(opt, 0, [&](Satzaenderung<VeranstaltungOptSatz>& o) {
        o.feld(&VeranstaltungOptSatz::Vereinspauschale_Abschnitt) = double(b.abschnitt) / 100.0;
        o.feld(&VeranstaltungOptSatz::Vereinspauschale_Person) = double(b.person) / 100.0;
        o.feld(&VeranstaltungOptSatz::Vereinspauschale_Staffel) = double(b.staffel) / 100.0;
    });
    if (nichtGespeichert.isEmpty()) return true;
    ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')), 1, 1,
                 skOK, 0, 0, 0, 'E', 3, mrOK, false);
    return false;
}

} // namespace wellar
