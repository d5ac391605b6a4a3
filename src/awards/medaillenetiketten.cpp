#include "medaillenetiketten.h"

#include "hinweis.h"
#include "texte.h"
#include "urkundendruck.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include <cmath>
#include <numbers>

namespace wellar {

namespace {

int rund(double v) { return int(std::nearbyint(v)); }

int schriftgroesse(int d) {
    if (d <= 36) return 4;
    if (d <= 44) return 5;
    if (d <= 52) return 6;
    if (d <= 60) return 7;
    if (d <= 68) return 8;
    return 9;
}

} // namespace

QString medaillenAngabenText(const std::array<bool, 9>& angaben) {
    QString s(16, QLatin1Char('N'));
    for (int i = 0; i < 9; ++i)
        if (angaben[size_t(i)]) s[i] = QLatin1Char('J');
    return s;
}

std::array<bool, 9> medaillenAngabenAus(const QString& text) {
    std::array<bool, 9> a{};
    for (int i = 0; i < 9; ++i) a[size_t(i)] = i < text.size() && text.at(i) == QLatin1Char('J');
    return a;
}

QString medaillenDatum(const QString& erster, const QString& letzter) {
    QString t;
    if (erster == letzter) t = erster;
    else if (erster.mid(9, 1) != letzter.mid(9, 1)) t = erster + QLatin1Char('-') + letzter;
    else if (erster.mid(3, 2) != letzter.mid(3, 2)) t = erster.left(6) + QLatin1Char('-') + letzter;
    else t = erster.left(3) + QLatin1Char('-') + letzter;
    return t.left(40);
}

TMedaillenIniSatz medaillenMuster(const QString& veranstaltung, const QString& ort, const QString& ersterTag,
                                  const QString& letzterTag) {
    TMedaillenIniSatz v{};
    v.Durchmesser = uint16_t(40);
    v.Zeilen = uint16_t(6);
    v.Spalten = uint16_t(4);
    v.oben = uint16_t(140);
    v.links = uint16_t(160);
    v.Abstand_h = uint16_t(60);
    v.Abstand_v = uint16_t(60);
    v.Kreistext_o = TrimBlanks(veranstaltung);
    v.Kreistext_u = TrimBlanks(ort) + QStringLiteral(", ") + medaillenDatum(ersterTag, letzterTag);
    return v;
}

std::pair<QString, QString> teileUeberschrift(const QString& u) {
    const auto ersteWort = [](const QString& s) {
        const QString t = TrimBlanks(s);
        const int b = int(t.indexOf(QLatin1Char(' ')));
        return b < 0 ? t : t.left(b);
    };
    const int m = int(u.indexOf(QLatin1String(" m ")));
    if (m >= 0) return {TrimBlanks(u.left(m + 2)), ersteWort(u.mid(m + 2))};
    const QString t = TrimBlanks(u);
    const int b = int(t.indexOf(QLatin1Char(' ')));
    if (b >= 0) return {t.left(b), ersteWort(t.mid(b + 1))};
    return {QString(), t};
}

QString eckPlatz(const QString& platz) {
    const QString t = TrimBlanks(platz);
    return t.mid(t.lastIndexOf(QLatin1Char(' ')) + 1);
}

QPoint etikettMitte(const TMedaillenIniSatz& v, const Druckversatz& k, int platzNr) {
    const int spalten = std::max(1, int(v.Spalten));
    const int zeile = (platzNr - 1) / spalten + 1;
    const int spalte = platzNr - spalten * (zeile - 1);
    const double d = int(v.Durchmesser);
    const double links = int(v.links) / 10.0 + k.horizontal + (int(v.Abstand_h) / 10.0 + d) * (spalte - 1);
    const double oben = int(v.oben) / 10.0 + k.vertikal + (int(v.Abstand_v) / 10.0 + d) * (zeile - 1);
    return {rund(d / 2 + links - 3), rund(d / 2 + oben - 4)};
}

std::vector<Etikettplatz> planeEtiketten(const MedaillenDruck& m) {
    std::vector<Etikettplatz> out;
    const int spalten = std::max(1, int(m.vorlage.Spalten));
    const int proBlatt = std::max(1, int(m.vorlage.Zeilen)) * spalten;
    int blatt = 1;
    int seite = std::clamp(m.startEtikett, 1, proBlatt) - 1;
    const QString keiner = QStringLiteral("########");
    QString vorher = keiner;
    for (int i = 0; i < m.daten->anzahl(); ++i) {
        if (size_t(i) >= m.markiert.size() || !m.markiert[size_t(i)]) continue;
        const QString verein = m.daten->wert(i, QStringLiteral("Verein"));
        if (vorher != keiner && vorher != verein) {
            if (m.zeilenumbruch) {
                while (seite % spalten != 0) ++seite;
            } else if (m.seitenumbruch) {
                ++blatt;
                seite = 0;
            }
        }
        vorher = verein.left(70);
        for (int k = 0; k < m.kopien; ++k) {
            if (++seite > proBlatt) {
                ++blatt;
                seite = 1;
            }
            out.push_back({blatt, seite});
        }
    }
    return out;
}

namespace {

// Texts along the rim, positioned in millimetres and converted per axis, so the
// rim stays round when the two resolutions differ.
void kreisdruck(Druckflaeche& f, const MedaillenDruck& m, QPointF mitte, int punkte) {
    const double dx = f.dpiX(), dy = f.dpiY();
    const double d = int(m.vorlage.Durchmesser);
    const double rMm = (d - 2) / 2;
    const int r = rund(rMm / 25.4 * dx);
    const auto winkel = [&](const QString& t) { return r > 0 ? rund(f.textBreite(t) / (0.9 * r * 2 * std::numbers::pi) * 3600) : 0; };
    const auto setze = [&](const QString& zeichen, int s, double radiusMm, int drehung) {
        Druckschrift sch = f.schrift();
        sch.winkel = drehung;
        f.setzeSchrift(sch);
        const double w = s / 10.0 * std::numbers::pi / 180.0;
        f.text(mmZuGeraet(mitte.x() + std::sin(w) * radiusMm, dx), mmZuGeraet(mitte.y() - std::cos(w) * radiusMm, dy), zeichen,
               Textausrichtung::Mitte);
    };
    if (m.angaben[mObererKreistext]) {
        f.setzeTextfarbe(farbeAusWert(uint32_t(m.vorlage.Farbe_obererKreistext)));
        const QString t = m.vorlage.Kreistext_o.text().left(70);
        const int start = -rund(winkel(t) / 2.0);
        for (int k = 0; k < t.size(); ++k) {
            const int s = winkel(t.left(k)) + start + rund(winkel(t.mid(k, 1)) / 2.0);
            setze(t.mid(k, 1), s, rMm, -s);
        }
        f.setzeTextfarbe(Qt::black);
    }
    if (m.angaben[mUntererKreistext]) {
        f.setzeTextfarbe(farbeAusWert(uint32_t(m.vorlage.Farbe_untererKreistext)));
        const QString t = m.vorlage.Kreistext_u.text().left(70);
        const int start = 1800 - rund(winkel(t) / 2.0);
        const double zug = punkte * (m.tiefer ? 5.75 : 11.5) / dx * 25.4;
        for (int k = int(t.size()) - 1; k >= 0; --k) {
            const int s = winkel(t.mid(k + 1)) + start + rund(winkel(t.mid(k, 1)) / 2.0);
            setze(t.mid(k, 1), s, rMm - zug, 1800 - s);
        }
        f.setzeTextfarbe(Qt::black);
    }
    Druckschrift sch = f.schrift();
    sch.winkel = 0;
    f.setzeSchrift(sch);
}

} // namespace

void druckeEtikett(Druckflaeche& f, const MedaillenDruck& m, int satz, QPoint c) {
    const double dx = f.dpiX(), dy = f.dpiY();
    const int d = int(m.vorlage.Durchmesser);
    if (m.angaben[mHintergrund] && !m.hintergrund.isNull()) {
        const int x = mmZuGeraet(c.x() - d / 2.0, dx), y = mmZuGeraet(c.y() - d / 2.0, dy);
        f.bild(m.hintergrund, QRect(x, y, mmZuGeraet(d, dx), mmZuGeraet(d, dy)));
    }
    const int punkte = schriftgroesse(d);
    f.setzeSchrift(punktSchrift(QStringLiteral("Arial"), punkte, dy));
    f.setzeTextfarbe(Qt::black);
    kreisdruck(f, m, QPointF(c), punkte);
    const Mischdaten& daten = *m.daten;
    const auto zeile = [&](const QString& text, uint32_t farbe, int xMm, int yMm) {
        f.setzeTextfarbe(farbeAusWert(farbe));
        f.text(mmZuGeraet(xMm, dx), mmZuGeraet(yMm, dy), text, Textausrichtung::Mitte);
        f.setzeTextfarbe(Qt::black);
    };
    const TMedaillenIniSatz& v = m.vorlage;
    if (m.angaben[mDisziplin]) {
        const auto [oben, unten] = teileUeberschrift(daten.wert(satz, QStringLiteral("Ueberschrift")));
        if (!oben.isEmpty()) zeile(oben, uint32_t(v.Farbe_Disziplin), c.x(), c.y() - rund(d * 17.5 / 50));
        zeile(unten, uint32_t(v.Farbe_Disziplin), c.x(), c.y() - rund(d * 14.0 / 50));
    }
    if (m.angaben[mGruppe]) zeile(daten.wert(satz, QStringLiteral("Gruppe")), uint32_t(v.Farbe_Gruppe), c.x(), c.y() - rund(d * 9.0 / 50));
    if (m.angaben[mName]) zeile(daten.wert(satz, QStringLiteral("Name")), uint32_t(v.Farbe_Name), c.x(), c.y() - rund(d * 3.0 / 50));
    if (m.angaben[mVerein]) zeile(daten.wert(satz, QStringLiteral("Verein")), uint32_t(v.Farbe_Verein), c.x(), c.y() + rund(d * 1.5 / 50));
    if (m.angaben[mErgebnis])
        zeile(daten.wert(satz, QStringLiteral("Ergebnis")), uint32_t(v.Farbe_Ergebnis), c.x(), c.y() + rund(d * 9.0 / 50));
    if (m.angaben[mPlatz]) zeile(daten.wert(satz, QStringLiteral("Platz")), uint32_t(v.Farbe_Platz), c.x(), c.y() + rund(d * 13.0 / 50));
    zeile(eckPlatz(daten.wert(satz, QStringLiteral("Platz"))), 0u, c.x() - d / 2 + rund(d / 15.0), c.y() + d / 2 - rund(d / 15.0));
}

bool druckeMedaillen(Druckauftraege& a, const MedaillenDruck& m) {
    a.Jobtitel = QStringLiteral("Medaille");
    if (!a.BeginPrintJob(false)) {
        zeigeWarnung(Druckauftraege::kAbgebrochen);
        return false;
    }
    const std::vector<Etikettplatz> plan = planeEtiketten(m);
    int blatt = 1;
    size_t p = 0;
    for (int i = 0; i < m.daten->anzahl(); ++i) {
        if (size_t(i) >= m.markiert.size() || !m.markiert[size_t(i)]) continue;
        for (int k = 0; k < m.kopien && p < plan.size(); ++k, ++p) {
            Druckflaeche& f = *a.kit().PrintHandle();
            while (blatt < plan[p].blatt) {
                f.neueSeite();
                ++blatt;
            }
            druckeEtikett(f, m, i, etikettMitte(m.vorlage, m.kalibrierung, plan[p].platz));
        }
    }
    return a.EndPrintJob();
}

} // namespace wellar
