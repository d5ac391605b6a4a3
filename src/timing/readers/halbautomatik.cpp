#include "halbautomatik.h"

#include "dolphin4.h"
#include "rundenzeiten.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "wktitel.h"
#include "zeiten.h"

namespace wellar {

namespace {

QString wkSchluessel(const QString& text) { return text.trimmed().left(4).rightJustified(4, QLatin1Char(' ')); }

} // namespace

std::vector<Halbautomatikzeile> ZerlegeHalbautomatik(Meet& meet, const Arbeitskopie& kopie, int wk,
                                                     const QString& datei) {
    const QString ziel = wkSchluessel(GetEventNumberText(meet, wk));
    std::vector<Halbautomatikzeile> out;
    for (const Dateizeile& dz : kopie) {
        const QString& z = dz.text;
        if (z.isEmpty() || z.at(0).unicode() < 32) continue;
        if (z.left(5) == QStringLiteral(" WK  ") || z.left(5) == QStringLiteral("-----")) continue;
        if (wkSchluessel(z.left(7)) != ziel) continue;
        Halbautomatikzeile s;
        s.zeile = dz.nr;
        s.wk = wk;
        const std::optional<int> lauf = ganzzahl(z.mid(7, 7));
        const std::optional<int> nummer = ganzzahl(z.mid(14, 5));
        if (!lauf || !nummer)
            throw Dateifehler(datei, dz.nr, z,
                              QStringLiteral("Die ") + QLatin1String(lauf ? "Zeit" : "Lauf") +
                                  QStringLiteral("-Nummer ist keine ganze Zahl von 0 bis 32767."));
        s.lauf = *lauf;
        s.nummer = *nummer;
        for (int k = 1; k <= 8; ++k) {
            const QString spalte = z.mid(11 * k + 9, 8);
            // A line that ends early has no time in the missing columns.
            if (spalte.size() < 8 || spalte.trimmed().isEmpty() || spalte == kLeereZeit) continue;
            if (!IsValidTimeText(spalte, Zeitform::Minuten))
                throw Dateifehler(datei, dz.nr, z,
                                  QStringLiteral("Die Spalte der Bahn ") + QString::number(k) +
                                      QStringLiteral(" enthält keine gültige Zeit."));
            s.zeiten[size_t(k - 1)] = spalte;
        }
        out.push_back(s);
    }
    return out;
}

namespace {

bool uebernimmHalbautomatik(Autozeitlauf& lauf, const std::vector<Halbautomatikzeile>& zeilen) {
    const Autozeitoptionen& o = lauf.optionen;
    const Laufsperren sperren(lauf.meet, o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
    Zielwettkampf z(lauf.meet, o, &sperren);
    const int n = o.Strecke[31];
    if (z.teilnehmer > 0 && n <= 0) {
        zeigeFehler(kStaffelOhneAbschnittszeit);
        return false;
    }
    const int dopp = z.doppel ? o.doppelbelegung : -1;
    auto position = [&](int k) { return dopp == 1 ? 2 * k - 1 : dopp == 2 ? 2 * k : k; };

    Fehlersammlung f;
    z.meldeBelegte(f);
    int hoechste = n;
    if (z.teilnehmer > 0) {
        hoechste = n * z.teilnehmer;
        if (o.jederZweiteStaffelteilnehmer) hoechste /= 2;
    }
    const QString x = dopp == 1 ? QStringLiteral("a") : dopp == 2 ? QStringLiteral("b") : QString();
    for (const Halbautomatikzeile& s : zeilen) {
        const QString laufText = QStringLiteral(" Lauf ") + QString::number(s.lauf);
        if (s.lauf > z.H) f.neu(laufText + QStringLiteral("\t\tLauf-Nr. ist zu hoch"));
        if (s.lauf < o.vonLauf || s.lauf > o.bisLauf) continue;
        for (int k = 1; k <= 8; ++k) {
            if (s.zeiten[size_t(k - 1)].isEmpty()) continue;
            const QString vor = laufText + QStringLiteral("\t Bahn ") + QString::number(k) + x + QLatin1Char('\t');
            if (k > z.bahnen) {
                f.neu(vor + QStringLiteral("Bahn-Nr. ist zu hoch"), true);
            } else {
                const int e = z.eintrag(s.lauf, position(k));
                if (e == 0)
                    f.neu(vor + QStringLiteral("Bahn ist leer"), true);
                else if (!z.vorhanden(e))
                    f.neu(vor + QStringLiteral("Meldung nicht gefunden"), true);
                else if (z.meldung(e).Status == 'Z')
                    f.neu(vor + QStringLiteral("Abmeldung"), true);
            }
            if (s.nummer > hoechste)
                f.neu(vor + QString::number(s.nummer) + QStringLiteral(". Zeit ist zu viel"), true);
        }
    }
    if (zeilen.empty())
        f.neu(QStringLiteral(" WK-Nummer ") + GetEventNumberText(lauf.meet, o.wk) +
              QStringLiteral("\t\tin Datei nicht vorhanden"));
    if (f.fehler && !lauf.fehler.uebrigeZeitenEinlesen(f.zeilen)) return false;

    for (int h = o.vonLauf; h <= o.bisLauf; ++h) z.loescheLauf(h, dopp, true);
    const int grenze = z.teilnehmer > 0 ? z.teilnehmer * (z.zwischenzeiten + 1) : z.zwischenzeiten + 1;
    for (const Halbautomatikzeile& s : zeilen) {
        if (s.lauf < o.vonLauf || s.lauf > o.bisLauf || s.nummer < 1 || s.nummer > grenze) continue;
        for (int k = 1; k <= 8; ++k) {
            const QString& zeit = s.zeiten[size_t(k - 1)];
            // A lane beyond the event's lanes never reaches the index.
            if (zeit.isEmpty() || k > z.bahnen) continue;
            if (z.teilnehmer == 0) {
                if (!z.ZeitNichtZugeordnet(s.nummer)) z.SchreibeEinzelZeit(s.lauf, position(k), s.nummer, zeit);
                continue;
            }
            int m = staffelMitglied(s.nummer, n);
            const int nr = s.nummer - n * (m - 1);
            if (z.ZeitNichtZugeordnet(nr)) continue;
            if (o.jederZweiteStaffelteilnehmer) m *= 2;
            if (m <= z.teilnehmer) z.SchreibeStaffelZeit(s.lauf, position(k), m, nr, zeit);
        }
    }
    return true;
}

} // namespace

void HalbautomatikLeser::uebernimm(Autozeitlauf& lauf) {
    const QString pfad = joinPath(lauf.optionen.quelle, kDolphinZeitdatei);
    const std::optional<QByteArray> inhalt = liesZeitdatei(pfad);
    if (!inhalt) return;
    std::vector<Halbautomatikzeile> zeilen;
    try {
        zeilen = ZerlegeHalbautomatik(lauf.meet, ErstelleArbeitskopie(*inhalt, lauf.optionen.anlage),
                                      lauf.optionen.wk, pfad);
    } catch (const Dateifehler& f) {
        zeigeFehler(f.meldung());
        zeigeAbgebrochen();
        return;
    }
    if (!uebernimmHalbautomatik(lauf, zeilen)) {
        zeigeAbgebrochen();
        return;
    }
    if (!lauf.optionen.automatisch) zeigeBeendet(3);
}

} // namespace wellar
