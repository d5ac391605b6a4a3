#include "dolphin5.h"
#include "platform/systemgrund.h"

#include "rundenzeiten.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace wellar {

QString dolphin5Maske(int veranID, const QString& wkText, int lauf) {
    return aufgefuellt(QString::number(veranID), 3) + QStringLiteral("_Event_") + wkText.trimmed() +
           QStringLiteral("_Heat_") + QString::number(lauf) + QStringLiteral("_Race_*.xml");
}

QString dolphin5Rennen(const QStringList& namen) {
    QString gewaehlt;
    int beste = 0;
    for (const QString& pfad : namen) {
        const QString name = QFileInfo(pfad).fileName();
        const qsizetype p = name.indexOf(QStringLiteral("_Race_"), 0, Qt::CaseInsensitive);
        if (p < 0) continue;
        const QString rest = name.mid(p + 6);
        const qsizetype u = rest.indexOf(QLatin1Char('_'));
        if (u < 0) continue;
        bool ok = false;
        const int nr = rest.left(u).toInt(&ok);
        if (ok && nr > beste) {
            beste = nr;
            gewaehlt = pfad;
        }
    }
    return gewaehlt;
}

std::optional<QString> dolphin5Zeit(const QString& wert) {
    QString t = wert.trimmed();
    if (t.isEmpty()) return QString();
    // "ss.hh", "m:ss.hh" or "mm:ss.hh": "6005.30" has its digits where separators
    // belong and is no time.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}:)?[0-9]{2}[.,][0-9]{2}$"));
    if (!form.match(t).hasMatch()) return std::nullopt;
    // Now eight characters, the colon at its place.
    if (t.size() == 5) t.prepend(QStringLiteral("0:"));
    if (t.size() == 7) t.prepend(QLatin1Char(' '));
    if (t.at(0) == QLatin1Char('0')) t[0] = QLatin1Char(' ');
    t[5] = QLatin1Char(',');
    if (!istZeittext(t)) return std::nullopt;
    return t;
}

std::vector<Dolphin5Marke> ZerlegeDolphin5(const QByteArray& xml, const QString& datei) {
    std::vector<Dolphin5Marke> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = r.name();
        Dolphin5Marke m;
        m.zeile = int(r.lineNumber());
        auto fehler = [&](const QString& text, const QString& grund) {
            return Dateifehler(datei, m.zeile, text, grund);
        };
        if (name == QLatin1String("Split")) {
            m.art = Dolphin5Marke::Split;
            out.push_back(m);
            continue;
        }
        Dolphin5Marke::Art art;
        if (name == QLatin1String("EventNumber")) art = Dolphin5Marke::Wettkampf;
        else if (name == QLatin1String("HeatNumber")) art = Dolphin5Marke::Lauf;
        else if (name == QLatin1String("LaneNumber")) art = Dolphin5Marke::Bahn;
        else if (name == QLatin1String("TimerA")) art = Dolphin5Marke::TimerA;
        else if (name == QLatin1String("TimerB")) art = Dolphin5Marke::TimerB;
        else continue;
        const QString element = name.toString();
        // Element texts hold no elements; descending into nested ones would let a
        // hostile file recurse without bound.
        const QString wert = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r.hasError()) break;
        m.art = art;
        const QString zeile = QLatin1Char('<') + element + QLatin1Char('>') + wert;
        if (art == Dolphin5Marke::Wettkampf) {
            m.text = wert.trimmed().left(10);
        } else if (art == Dolphin5Marke::Lauf || art == Dolphin5Marke::Bahn) {
            const std::optional<int> v = ganzzahl(wert);
            if (!v) throw fehler(zeile, QStringLiteral("Der Wert ist keine ganze Zahl von 0 bis 32767."));
            m.zahl = *v;
        } else {
            const std::optional<QString> t = dolphin5Zeit(wert);
            if (!t) throw fehler(zeile, QStringLiteral("Der Wert ist keine Zeit."));
            m.text = *t;
        }
        out.push_back(m);
    }
    if (r.hasError())
        throw Dateifehler(datei, int(r.lineNumber()), QString(),
                          QStringLiteral("Die XML-Datei ist fehlerhaft: ") + systemgrundDeutsch(r.errorString()));
    return out;
}

namespace {

struct Dolphin5Lauf {
    int lauf = 0;
    QString laufText;
    QString datei;  // empty: no race file
    std::vector<Dolphin5Marke> marken;
};

bool uebernimmDolphin5Lauf(Autozeitlauf& lauf, const Laufsperren& sperren, const Dolphin5Lauf& d,
                           Fehlersammlung& f) {
    Autozeitoptionen o = lauf.optionen;
    o.vonLauf = o.bisLauf = d.lauf;
    Zielwettkampf z(lauf.meet, o, &sperren);
    const int n = o.Strecke[31];
    const int dopp = z.doppel ? o.doppelbelegung : -1;
    const QString ziel = o.wkNrAlpha.trimmed().left(10);
    int hoechste = n;
    if (z.teilnehmer > 0) {
        hoechste = n * z.teilnehmer;
        if (o.jederZweiteStaffelteilnehmer) hoechste /= 2;
    }

    // Check.
    bool neu = false;
    auto melde = [&](const QString& text) {
        neu = true;
        f.neu(text, true);
    };
    if (z.belegt(d.lauf))
        melde(QStringLiteral(" Lauf ") + QString::number(d.lauf) +
              QStringLiteral("\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet"));
    QString wk = QStringLiteral("0");
    int heat = 0, bahn = 0, t = 0;
    for (const Dolphin5Marke& m : d.marken) {
        if (m.art == Dolphin5Marke::Wettkampf) {
            wk = m.text;
            heat = bahn = t = 0;
            if (wk != ziel) melde(QStringLiteral(" WK-Nr. ") + wk + QStringLiteral("\t\tWK-Nr. ist falsch"));
        }
        if (wk != ziel) continue;
        if (m.art == Dolphin5Marke::Lauf) {
            heat = m.zahl;
            bahn = t = 0;
            if (heat < d.lauf)
                melde(QStringLiteral(" Lauf-Nr. ") + QString::number(heat) + QStringLiteral("\t\tLauf-Nr. ist zu niedrig"));
            else if (heat > d.lauf)
                melde(QStringLiteral(" Lauf-Nr. ") + QString::number(heat) + QStringLiteral("\t\tLauf-Nr. ist zu hoch"));
        }
        if (heat != d.lauf) continue;
        if (m.art == Dolphin5Marke::Bahn) {
            bahn = m.zahl;
            t = 0;
        } else if (m.art == Dolphin5Marke::Split) {
            ++t;
        } else if ((m.art == Dolphin5Marke::TimerA || m.art == Dolphin5Marke::TimerB) && !m.text.isEmpty() &&
                   m.text != kLeereZeit) {
            const Platz p = platz(z, bahn, m.art == Dolphin5Marke::TimerB, dopp);
            if (p.pos == 0) continue;
            QString grund;
            if (p.bahn > z.bahnen) {
                grund = QStringLiteral("Bahn-Nr. ist zu hoch");
            } else {
                grund = platzFehler(z, heat, p.pos);
                if (grund.isEmpty() && t > hoechste)
                    grund = QString::number(t) + QStringLiteral(". Zeit ist zu viel");
            }
            if (!grund.isEmpty())
                melde(QStringLiteral(" Lauf ") + QString::number(heat) + QStringLiteral("\t Bahn ") +
                      QString::number(p.bahn) + p.buchstabe + QLatin1Char('\t') + grund);
        }
    }
    if (neu && !lauf.fehler.uebrigeZeitenEinlesen(f.zeilen)) return false;

    // Import.
    z.loescheLauf(d.lauf, dopp, true);
    const int grenze = z.teilnehmer > 0 ? (z.zwischenzeiten + 1) * z.teilnehmer : z.zwischenzeiten + 1;
    wk = QStringLiteral("0");
    heat = bahn = t = 0;
    for (const Dolphin5Marke& m : d.marken) {
        if (m.art == Dolphin5Marke::Wettkampf) {
            wk = m.text;
            heat = bahn = t = 0;
        }
        if (wk != ziel) continue;
        if (m.art == Dolphin5Marke::Lauf) {
            heat = m.zahl;
            bahn = t = 0;
        }
        if (heat != d.lauf) continue;
        if (m.art == Dolphin5Marke::Bahn) {
            bahn = m.zahl;
            t = 0;
        }
        if (bahn > z.bahnen) continue;
        if (m.art == Dolphin5Marke::Split) ++t;
        if (t < 1 || t > grenze) continue;
        if (m.art != Dolphin5Marke::TimerA && m.art != Dolphin5Marke::TimerB) continue;
        if (m.text.isEmpty() || m.text == kLeereZeit) continue;
        const Platz p = platz(z, bahn, m.art == Dolphin5Marke::TimerB, dopp);
        if (p.pos == 0 || p.bahn > z.bahnen) continue;
        if (z.teilnehmer == 0) {
            if (!z.ZeitNichtZugeordnet(t)) z.SchreibeEinzelZeit(heat, p.pos, t, m.text);
            continue;
        }
        int mitglied = staffelMitglied(t, n);
        const int k = t - n * (mitglied - 1);
        if (z.ZeitNichtZugeordnet(k)) continue;
        if (o.jederZweiteStaffelteilnehmer) mitglied *= 2;
        if (mitglied <= z.teilnehmer) z.SchreibeStaffelZeit(heat, p.pos, mitglied, k, m.text);
    }
    return true;
}

} // namespace

void Dolphin5Leser::uebernimm(Autozeitlauf& lauf) {
    const Autozeitoptionen& o = lauf.optionen;
    const WkTitelSatz satz = lauf.meet.wkTitelDatei().read(o.wk);
    if (satz.Staffelteilnehmer > 0 && o.Strecke[31] <= 0) {
        zeigeFehler(kStaffelOhneAbschnittszeit);
        zeigeAbgebrochen();
        return;
    }
    // Every race file of the range is read before the first heat is touched.
    const std::optional<std::vector<Dolphin5Lauf>> laeufe = liesLaufdateien<Dolphin5Lauf>(
        lauf.meet, o,
        [&](const Dolphin5Lauf& d) {
            return dolphin5Rennen(dateienNachMaske(o.quelle, dolphin5Maske(o.veranID, o.wkNrAlpha, d.lauf)));
        },
        [](Dolphin5Lauf& d, const QByteArray& inhalt) { d.marken = ZerlegeDolphin5(inhalt, d.datei); });
    if (!laeufe) return;
    const Laufsperren sperren(lauf.meet, o.wk, o.vonLauf, o.bisLauf, o.eigeneSperre);
    Fehlersammlung f;
    for (const Dolphin5Lauf& d : *laeufe) {
        if (d.datei.isEmpty()) {
            zeigeKeineLaufdatei(o, d.laufText);
        } else if (!uebernimmDolphin5Lauf(lauf, sperren, d, f)) {
            zeigeAbgebrochen();
            return;
        }
    }
    if (!laeufe->empty() && !o.automatisch) zeigeBeendet(3);
}

} // namespace wellar
