#include "urkundendruck.h"

#include "hinweis.h"
#include "texte.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <set>

namespace wellar {

int mmZuGeraet(double mm, double dpi) { return int(std::nearbyint(mm / 25.4 * dpi)); }

Druckschrift punktSchrift(const QString& name, int punkte, double dpi) {
    // A font size names the character height; the print font is given by its cell.
    QFont f(name);
    f.setPixelSize(1000);
    const QFontMetricsF m(f);
    const double zelle = (m.ascent() + m.descent()) / 1000.0;
    Druckschrift s;
    s.name = name;
    s.hoehe = std::max(1, int(std::lround(punkte * dpi / 72.0 * zelle)));
    return s;
}

TUrkundenIniSatz musterVorlage() {
    TUrkundenIniSatz v{};
    for (auto& z : v.Angaben) {
        z = leereUrkundenzeile();
        z.Farbe = kFensterTextfarbe;
    }
    const struct {
        const char* text;
        int oben;
    } zeilen[] = {{"<<Name>>", 80},
                  {"<<Verein>>", 100},
                  {"erreichte über <<Disziplin>>", 110},
                  {"in der Zeit von <<Endzeit>> Minuten", 120},
                  {"im Jahrgang <<Jahrgang>>", 130},
                  {"den <<Platz>>. Platz.", 140}};
    for (int i = 0; i < 6; ++i) {
        Urkundenzeile& z = v.Angaben[size_t(i)];
        z.Text = QString::fromUtf8(zeilen[i].text);
        z.AbstandLinks = int16_t(105);
        z.AbstandOben = int16_t(zeilen[i].oben);
        z.Ausrichtung = uint8_t(1);
    }
    v.Angaben[0].Schriftgroesse = int16_t(16);
    return v;
}

void sortiereZeilen(TUrkundenIniSatz& v) {
    std::vector<Urkundenzeile> z(v.Angaben.begin(), v.Angaben.end());
    for (auto& l : z) {
        l.Text = TrimBlanks(l.Text.text());
        if (l.Text.text().isEmpty()) l.AbstandOben = int16_t(1000);
    }
    std::stable_sort(z.begin(), z.end(), [](const Urkundenzeile& a, const Urkundenzeile& b) {
        const auto ao = uint16_t(int16_t(a.AbstandOben)), bo = uint16_t(int16_t(b.AbstandOben));
        if (ao != bo) return ao < bo;
        return uint16_t(int16_t(a.AbstandLinks)) < uint16_t(int16_t(b.AbstandLinks));
    });
    for (size_t i = 0; i < z.size(); ++i) {
        if (int(z[i].AbstandOben) > 300) z[i].AbstandOben = int16_t(0);
        v.Angaben[i] = z[i];
    }
}

QString unbekanntesMischfeld(const TUrkundenIniSatz& v, const Mischdaten& d) {
    for (const Urkundenzeile& z : v.Angaben) {
        for (const QString& t : {TrimBlanks(z.Text.text()), TrimBlanks(z.Bedingungstext.text())}) {
            if (t.isEmpty()) continue;
            const QStringList u = d.unbekannteFelder(t);
            if (!u.isEmpty()) return u.last();
        }
    }
    return {};
}

bool frageUnbekanntesFeld(const QString& name) {
    return ZeigeMeldung(QStringLiteral("Es sollen unbekannte Datenfelder verwendet werden.\n(\"%1\")\n\nAusdruck starten ?").arg(name), 2, 2,
                        skJa, skNein, 0, 0, 'W', 3, mrNein, true) == mrJa;
}

void druckeUrkunde(Druckflaeche& f, const Mischdaten& d, int satz, const TUrkundenIniSatz& v, const QImage& hintergrund,
                   const Druckversatz& k) {
    const double dx = f.dpiX(), dy = f.dpiY();
    if (!hintergrund.isNull()) {
        const int x1 = mmZuGeraet(k.horizontal, dx), y1 = mmZuGeraet(k.vertikal, dy);
        const int x2 = mmZuGeraet(k.horizontal + 210, dx), y2 = mmZuGeraet(k.vertikal + 297, dy);
        f.bild(hintergrund, QRect(x1, y1, x2 - x1, y2 - y1));
    }
    for (const Urkundenzeile& z : v.Angaben) {
        if (TrimBlanks(z.Text.text()).isEmpty()) continue;
        if (!PruefeBedingung(z.Bedingungstext.text(), d, satz)) continue;
        const QString text = d.mische(satz, z.Text.text());
        Druckschrift s = punktSchrift(z.Schriftart.text(), int(z.Schriftgroesse), dy);
        s.gewicht = z.Fett ? 700 : 400;
        s.kursiv = z.Kursiv;
        s.unterstrichen = z.Unterstrichen;
        s.durchgestrichen = z.Durchgestrichen;
        s.winkel = int(z.Winkel) * 10;
        f.setzeSchrift(s);
        f.setzeTextfarbe(farbeAusWert(uint32_t(z.Farbe)));
        const Textausrichtung a = z.Ausrichtung == 1 ? Textausrichtung::Mitte
                                  : z.Ausrichtung == 2 ? Textausrichtung::Rechts
                                                       : Textausrichtung::Links;
        f.text(mmZuGeraet(int(z.AbstandLinks) + k.horizontal, dx), mmZuGeraet(int(z.AbstandOben) + k.vertikal, dy), text, a);
    }
    f.setzeTextfarbe(Qt::black);
}

QString BestimmeVereinsname(const Mischdaten& d, int satz) { return d.wert(satz, QStringLiteral("Vereinsdateiname")); }

QStringList vereinsauswahl(const Mischdaten& d) {
    std::set<QString> namen;
    for (int i = 0; i < d.anzahl(); ++i) namen.insert(QLatin1Char(' ') + d.wert(i, QStringLiteral("Verein")));
    QStringList out{QStringLiteral(" ")};
    for (const QString& n : namen)
        if (!out.contains(n)) out << n;
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

std::vector<bool> markiereVerein(const Mischdaten& d, const QString& eintrag) {
    std::vector<bool> m(size_t(d.anzahl()));
    for (int i = 0; i < d.anzahl(); ++i) m[size_t(i)] = QLatin1Char(' ') + d.wert(i, QStringLiteral("Verein")) == eintrag;
    return m;
}

namespace {

int druckeAuswahl(Druckauftraege& a, UrkundenDruck& u) {
    const Mischdaten& d = *u.daten;
    QStringList sg;
    if (!u.personalisiert && u.einzelnerVerein) {
        std::set<QString> namen;
        for (int i = 0; i < d.anzahl(); ++i)
            if (u.markiert[size_t(i)]) namen.insert(BestimmeVereinsname(d, i));
        for (const QString& n : namen) sg << n;
    }
    int gedruckt = 0;
    do {
        if (!sg.isEmpty())
            for (int i = 0; i < d.anzahl(); ++i) u.markiert[size_t(i)] = BestimmeVereinsname(d, i).left(50) == sg.first().left(50);
        const auto altSammeln = a.sammeln;
        if (!u.personalisiert) {
            QString titel = QStringLiteral("Urkunden");
            if (u.einzelnerVerein)
                for (int i = 0; i < d.anzahl(); ++i)
                    if (u.markiert[size_t(i)]) {
                        titel = QStringLiteral("Urk_") + BestimmeVereinsname(d, i);
                        break;
                    }
            a.Jobtitel = titel;
            a.sammeln = [] { return true; };
        } else {
            // Every personalised certificate is a job of its own.
            a.sammeln = [] { return false; };
        }
        for (int i = 0; i < d.anzahl(); ++i) {
            if (!u.markiert[size_t(i)]) continue;
            for (int kopie = 0; kopie < u.kopien; ++kopie) {
                if (u.personalisiert)
                    a.Jobtitel = QStringLiteral("Urk_") + BestimmeVereinsname(d, i) + QLatin1Char('_') + BestimmeAktivenname(d, i) +
                                 QLatin1Char('_') + Datumsstempel();
                if (!a.BeginPrintJob(false)) {
                    zeigeWarnung(Druckauftraege::kAbgebrochen);
                    continue;
                }
                druckeUrkunde(*a.kit().PrintHandle(), d, i, u.vorlage, u.hintergrund, u.kalibrierung);
                ++gedruckt;
                // Each certificate ends as a printout: a personalised one goes to the
                // printer, the others join the collected document only now.
                a.EndPrintJob();
            }
        }
        a.sammeln = altSammeln;
        if (!u.personalisiert) a.gesammeltenDruckauftragBeenden();
        if (!sg.isEmpty()) sg.removeFirst();
    } while (!sg.isEmpty());
    return gedruckt;
}

} // namespace

int druckeUrkunden(Druckauftraege& a, UrkundenDruck& u) {
    u.markiert.resize(size_t(u.daten->anzahl()));
    // Certificates never join a document of collected print jobs that is open.
    const bool warSammeln = a.sammeln && a.sammeln();
    if (a.gesammelterDruckauftrag()) a.gesammeltenDruckauftragBeenden();
    int n = 0;
    if (u.alleVereine) {
        for (const QString& verein : vereinsauswahl(*u.daten)) {
            u.markiert = markiereVerein(*u.daten, verein);
            n += druckeAuswahl(a, u);
        }
    } else {
        n = druckeAuswahl(a, u);
    }
    // The collection is off afterwards, whatever it was before.
    if (warSammeln && !u.personalisiert && a.sammelnBeendet) a.sammelnBeendet();
    return n;
}

QStringList breitesteWerte(const Mischdaten& d, const std::function<int(const QString&)>& breite) {
    QStringList out;
    for (int f = 0; f < d.felder.size(); ++f) {
        QString best;
        int bestBreite = -1;
        for (int i = 0; i < d.anzahl(); ++i) {
            const QString w = d.wert(i, f);
            const int b = breite(w);
            if (b > bestBreite) {
                bestBreite = b;
                best = w;
            }
        }
        out << best;
    }
    return out;
}

} // namespace wellar
