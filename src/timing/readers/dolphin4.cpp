#include "dolphin4.h"

#include "rundenzeiten.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"

namespace wellar {

std::optional<QString> dolphin4Zeit(const QString& spalte, QChar fuell) {
    QString t = spalte.trimmed();
    if (t.isEmpty() || t == kKeineZeitDolphin.trimmed()) return QString();
    while (t.size() < 8) t.prepend(fuell);
    if (t.at(0) == QLatin1Char('0')) t[0] = QLatin1Char(' ');
    t[5] = QLatin1Char(',');
    t = t.left(8);
    if (!istZeittext(t)) return std::nullopt;
    return t;
}

std::vector<Dolphin4Zeile> ZerlegeDolphin4(const Arbeitskopie& kopie, const QString& datei) {
    std::vector<Dolphin4Zeile> out;
    int wk = 0, lauf = 0, bahn = 0;
    for (const Dateizeile& dz : kopie) {
        QString z = dz.text;
        while (z.startsWith(QLatin1Char(' '))) z.remove(0, 1);
        while (z.endsWith(QLatin1Char(' '))) z.chop(1);
        if (z.isEmpty() || z.at(0).unicode() < 32) continue;
        auto zahl = [&](const QString& text, const QString& was) {
            const std::optional<int> v = ganzzahl(text);
            if (!v) throw Dateifehler(datei, dz.nr, dz.text, was + QStringLiteral(" ist keine ganze Zahl von 0 bis 32767."));
            return *v;
        };
        bool tag = false;
        if (z.startsWith(QStringLiteral("Event:"))) {
            z = z.mid(6).trimmed();
            wk = zahl(z, QStringLiteral("Die Wettkampf-Nummer"));
            lauf = bahn = 0;
            tag = true;
        } else if (z.startsWith(QStringLiteral("Heat:"))) {
            z = z.mid(5).trimmed();
            lauf = zahl(z, QStringLiteral("Die Lauf-Nummer"));
            bahn = 0;
            tag = true;
        }
        // A bare number from 1 to 10 is a lane, also what is left of a tag line.
        if (const std::optional<int> b = ganzzahl(z); b && *b >= 1 && *b <= 10 && !z.contains(QLatin1Char(' '))) {
            bahn = *b;
            continue;
        }
        if (tag || !z.startsWith(QStringLiteral("Split #"))) continue;
        Dolphin4Zeile s;
        s.zeile = dz.nr;
        s.wk = wk;
        s.lauf = lauf;
        s.bahn = bahn;
        s.nummer = zahl(z.mid(7, 2), QStringLiteral("Die Zeit-Nummer"));
        const std::optional<QString> a = dolphin4Zeit(z.mid(9, 10), QLatin1Char(' '));
        const std::optional<QString> b = dolphin4Zeit(z.mid(19, 10), QLatin1Char('0'));
        if (!a || !b)
            throw Dateifehler(datei, dz.nr, dz.text, QStringLiteral("Die Spalte ") + QLatin1String(a ? "B" : "A") +
                                                         QStringLiteral(" enthält keine Zeit."));
        s.zeitA = *a;
        s.zeitB = *b;
        out.push_back(s);
    }
    return out;
}

bool UebernimmDolphin4(Autozeitlauf& lauf, const std::vector<Dolphin4Zeile>& zeilen) {
    const Autozeitoptionen& o = lauf.optionen;
    const Laufsperren sperren(lauf.meet, o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
    Zielwettkampf z(lauf.meet, o, &sperren);
    const int n = o.Strecke[31];
    if (z.teilnehmer > 0 && n <= 0) {
        zeigeFehler(kStaffelOhneAbschnittszeit);
        zeigeAbgebrochen();
        return false;
    }
    const int dopp = z.doppel ? o.doppelbelegung : -1;

    // Check.
    Fehlersammlung f;
    z.meldeBelegte(f);
    int hoechste = n;
    if (z.teilnehmer > 0) {
        hoechste = n * z.teilnehmer;
        if (o.jederZweiteStaffelteilnehmer) hoechste /= 2;
    }
    bool gefunden = false;
    for (const Dolphin4Zeile& s : zeilen) {
        if (s.wk != o.wk) continue;
        gefunden = true;
        const QString laufText = QStringLiteral(" Lauf ") + QString::number(s.lauf);
        if (s.lauf > z.H) f.neu(laufText + QStringLiteral("\t\tLauf-Nr. ist zu hoch"));
        if (s.lauf < o.vonLauf || s.lauf > o.bisLauf) continue;
        for (const bool zeitB : {false, true}) {
            if ((zeitB ? s.zeitB : s.zeitA).isEmpty()) continue;
            const Platz p = platz(z, s.bahn, zeitB, dopp);
            if (p.pos == 0) continue;
            QString grund;
            if (p.bahn > z.bahnen) {
                grund = QStringLiteral("Bahn-Nr. ist zu hoch");
            } else {
                grund = platzFehler(z, s.lauf, p.pos);
                if (grund.isEmpty() && s.nummer > hoechste)
                    grund = QString::number(s.nummer) + QStringLiteral(". Zeit ist zu viel");
            }
            if (grund.isEmpty()) continue;
            f.neu(laufText + QStringLiteral("\t Bahn ") + QString::number(p.bahn) + p.buchstabe + QLatin1Char('\t') +
                  grund);
            if (!z.doppel) break;
        }
    }
    if (!gefunden)
        f.neu(QStringLiteral(" lfd. WK-Nummer ") + QString::number(o.wk) + QStringLiteral("\t\tin Datei nicht vorhanden"));
    if (f.fehler && !lauf.fehler.uebrigeZeitenEinlesen(f.zeilen)) {
        zeigeAbgebrochen();
        return false;
    }

    // Import: the range is cleared, then every time of the file is written.
    for (int h = o.vonLauf; h <= o.bisLauf; ++h) z.loescheLauf(h, dopp, true);
    const int grenze = z.teilnehmer > 0 ? (z.zwischenzeiten + 1) * z.teilnehmer : z.zwischenzeiten + 1;
    for (const Dolphin4Zeile& s : zeilen) {
        if (s.wk != o.wk || s.lauf < o.vonLauf || s.lauf > o.bisLauf) continue;
        if (s.nummer < 1 || s.nummer > grenze) continue;
        for (const bool zeitB : {false, true}) {
            const QString& zeit = zeitB ? s.zeitB : s.zeitA;
            if (zeit.isEmpty()) continue;
            const Platz p = platz(z, s.bahn, zeitB, dopp);
            if (p.pos == 0 || p.bahn > z.bahnen) continue;
            if (z.teilnehmer == 0) {
                if (z.ZeitNichtZugeordnet(s.nummer)) break;
                z.SchreibeEinzelZeit(s.lauf, p.pos, s.nummer, zeit);
            } else {
                int m = staffelMitglied(s.nummer, n);
                const int k = s.nummer - n * (m - 1);
                if (z.ZeitNichtZugeordnet(k)) break;
                if (o.jederZweiteStaffelteilnehmer) m *= 2;
                if (m <= z.teilnehmer) z.SchreibeStaffelZeit(s.lauf, p.pos, m, k, zeit);
            }
        }
    }
    if (!o.automatisch) zeigeBeendet(3);
    return true;
}

std::optional<Dolphin4Rennen> LetztesDolphinRennen(const Arbeitskopie& kopie) {
    QString ev = QStringLiteral("#"), heat = QStringLiteral("#");
    for (const Dateizeile& z : kopie) {
        const QString g = z.text.toUpper();
        if (g.startsWith(QStringLiteral("EVENT:"))) ev = g;
        else if (g.startsWith(QStringLiteral("HEAT:"))) heat = g;
    }
    Dolphin4Rennen r;
    r.wkText = ev.mid(6).trimmed();
    r.laufText = heat.mid(5).trimmed();
    const std::optional<int> w = ganzzahl(r.wkText);
    const std::optional<int> l = ganzzahl(r.laufText);
    if (ev == QStringLiteral("#") || heat == QStringLiteral("#") || !w || !l) {
        zeigeFehler(QStringLiteral("Wettkampf-Nr. und/oder Lauf-Nr.\n\nkonnte nicht interpretiert werden !"));
        return std::nullopt;
    }
    r.wk = *w;
    r.lauf = *l;
    return r;
}

void Dolphin4Leser::uebernimm(Autozeitlauf& lauf) {
    const QString pfad = joinPath(lauf.optionen.quelle, kDolphinZeitdatei);
    const std::optional<QByteArray> inhalt = liesZeitdatei(pfad);
    if (!inhalt) return;
    std::vector<Dolphin4Zeile> zeilen;
    try {
        zeilen = ZerlegeDolphin4(ErstelleArbeitskopie(*inhalt, lauf.optionen.anlage), pfad);
    } catch (const Dateifehler& f) {
        zeigeFehler(f.meldung());
        zeigeAbgebrochen();
        return;
    }
    UebernimmDolphin4(lauf, zeilen);
}

} // namespace wellar
