#include "wertungskonserven.h"

#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

namespace wellar {

std::vector<Wertungskonservensatz> standardWertungskonserven() {
    std::vector<Wertungskonservensatz> v;
    v.reserve(kStandardKonserven);
    for (int i = 0; i < kStandardKonserven; ++i) {
        const int r = i % 36;
        Wertungskonservensatz k;
        k.Sperre = true;
        k.alt.set(QStringLiteral("u.ä."));
        k.jung.set(QStringLiteral("u.j."));
        k.Serientitel = true;
        k.Einzelwertung = i % 2 == 0;
        k.ENM = i % 4 == 2 || i % 4 == 3;
        k.PunkteDruck = i >= 36;
        k.PunkteSpeichern = i >= 72;
        k.ErgebnisDruck = r >= 4;
        k.ErgebnisAusWK = r < 4 ? ' ' : r < 12 ? 'N' : r < 20 ? 'B' : r < 28 ? 'A' : 'D';
        k.ErgebnisAlsPunkte = (r >= 4 && r <= 7) || (r >= 12 && r <= 15) || (r >= 20 && r <= 23) || (r >= 28 && r <= 31);
        v.push_back(k);
    }
    return v;
}

const QStringList& ergebnisAusWkTexte() {
    static const QStringList t{
        QStringLiteral("nur weibl. WK"),
        QStringLiteral("nur männl. WK"),
        QStringLiteral("nur mixed WK"),
        QStringLiteral("erst weibl., dann männl. WK"),
        QStringLiteral("erst weibl., dann mixed WK"),
        QStringLiteral("erst männl., dann mixed WK"),
        QStringLiteral("weibl. und männl. WK"),
        QStringLiteral("weibl. und mixed WK"),
        QStringLiteral("männl. und mixed WK"),
        QStringLiteral("erst weibl., dann männl., dann mixed WK"),
        QStringLiteral("erst weibl. und männl., dann mixed WK"),
        QStringLiteral("erst weibl. und mixed, dann männl. WK"),
        QStringLiteral("erst weibl., dann männl. und mixed WK"),
        QStringLiteral("alle WK"),
    };
    return t;
}

QString konservenTitel(const Wertungskonservensatz& k) {
    if (!k.Serientitel) return k.Gruppentitel.trimmed();
    const QString alt = k.alt.trimmed(), jung = k.jung.trimmed();
    const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) return QStringLiteral("alle Jahrgänge");
    if (altOffen) return jung + QStringLiteral(" u.ä.");
    if (jungOffen) return alt + QStringLiteral(" u.j.");
    if (alt == jung) return alt;
    return alt + QLatin1Char('-') + jung;
}

QString konservenListentitel(const Wertungskonservensatz& k) {
    return konservenTitel(k) + (k.Einzelwertung ? QStringLiteral(", jeden Jahrgang einzeln") : QStringLiteral(", als Gruppe"));
}

QString konservenBeschreibung(const Wertungskonservensatz& k) {
    QString t = konservenTitel(k);
    t += k.Einzelwertung ? QStringLiteral(", jeden Jahrgang einzeln") : QStringLiteral(", als Gruppe zusammenfassen");
    if (k.ENM) t += QStringLiteral(", ENM");
    if (k.PunkteDruck) t += QStringLiteral(", Punkte");
    if (k.PunkteSpeichern) t += QStringLiteral(", Vereinssumme");
    if (k.ErgebnisDruck) {
        const int i = int(uint8_t(char(k.ErgebnisAusWK))) - 'A';
        t += QStringLiteral(", Vereinsergebnisse");
        if (i >= 0 && i < ergebnisAusWkTexte().size()) t += QStringLiteral(" (") + ergebnisAusWkTexte().at(i) + QLatin1Char(')');
        t += k.ErgebnisAlsPunkte ? QStringLiteral(" als Punkte") : QStringLiteral(" als Zeiten");
    }
    return t;
}

bool konserveFrei(const Wertungskonservensatz& k) { return !k.Sperre && k.alt.text() == QStringLiteral("...."); }

bool konserveBenutzt(const Meet& meet, int nr) {
    const auto titel = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < titel.size(); ++i) {
        const WkTitelSatz& wk = titel[i];
        for (const WkWertung& w : wk.Wertung)
            if (w.KonservenNr == nr) return true;
    }
    return false;
}

int speichereNeueKonserve(const Meet& meet, Wertungskonservensatz k) {
    k.Sperre = false;
    // The free record is chosen and written in one step under the lock: two stations
    // saving new templates at once never take the same one.
    return int(belegeSatz(
        meet.wertungDatei(), [](const Wertungskonservensatz& s) { return konserveFrei(s); },
        [](const std::vector<Wertungskonservensatz>& alle) {
            for (size_t i = kErsteWiederverwendbareKonserve; i < alle.size(); ++i)
                if (konserveFrei(alle[i])) return qint64(i);
            return qint64(alle.size());
        },
        [&](qint64) { return k; }));
}

namespace {
void gesperrtMeldung() {
    ZeigeMeldung(QStringLiteral("Standard-Wertungskonserven können\n\nn i c h t   geändert oder gelöscht werden !"), 1, 1, skOK,
                 0, 0, 0, 'E', 3, mrOK, true);
}
} // namespace

bool aendereKonserve(const Meet& meet, int nr, const Wertungskonservensatz& gelesen, Wertungskonservensatz k) {
    const auto f = meet.wertungDatei();
    if (nr < 0) return false;
    if (gelesen.Sperre) {
        gesperrtMeldung();
        return false;
    }
    // Over the template as shown, each field of its own; one locked meanwhile is
    // another template now (Sperre its identity): nothing is written into it.
    static const Satzaufbau aufbau = [] {
        using W = Wertungskonservensatz;
        Satzaufbau a;
        a.felder = {WELLAR_FELD(W, Sperre),       WELLAR_FELD(W, alt),           WELLAR_FELD(W, jung),
                    WELLAR_FELD(W, Einzelwertung), WELLAR_FELD(W, Serientitel),  WELLAR_FELD(W, Gruppentitel),
                    WELLAR_FELD(W, ENM),           WELLAR_FELD(W, PunkteDruck),  WELLAR_FELD(W, PunkteSpeichern),
                    WELLAR_FELD(W, ErgebnisDruck), WELLAR_FELD(W, ErgebnisAusWK), WELLAR_FELD(W, ErgebnisAlsPunkte)};
        a.kennung = {WELLAR_FELD(W, Sperre)};
        return a;
    }();
    k.Sperre = false;
    Wertungskonservensatz alt = gelesen, jetzt;
    // A template beyond Wertung.Dat is the door's file error, never a change dropped in silence.
    if (schreibeUeberGelesenes(f, nr, alt, k, aufbau, &jetzt) != Rueckschrieb::Abgewiesen) return true;
    if (jetzt.Sperre) gesperrtMeldung();
    else zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Wertungskonserve %1 (").arg(nr) +
                                                 konservenListentitel(gelesen) + u')'));
    return false;
}

bool loescheKonserve(const Meet& meet, int nr, const Wertungskonservensatz& gelesen) {
    const auto f = meet.wertungDatei();
    if (nr < 0) return false;
    // Beyond the file: the read's error.
    Wertungskonservensatz k = f.read(nr);
    if (k.Sperre) {
        gesperrtMeldung();
        return false;
    }
    if (konserveBenutzt(meet, nr)) {
        // Events that still name the template would silently take over whatever
        // is stored in its record next.
        ZeigeMeldung(QStringLiteral("Diese Wertungskonserve wird noch in Wettkämpfen benutzt\n\nund kann   n i c h t   gelöscht werden !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    // Freed under the file's lock, only while it is neither locked nor another template
    // meanwhile.
    bool gesperrt = false, anderer = false;
    aendereSatz(f, nr, [&](Satzaenderung<Wertungskonservensatz>& s) {
        gesperrt = s.jetzt().Sperre;
        anderer = recordBytes(s.jetzt()) != recordBytes(gelesen);
        if (!gesperrt && !anderer) s.feld(&Wertungskonservensatz::alt).set(QStringLiteral("...."));
    });
    if (gesperrt) gesperrtMeldung();
    else if (anderer)
        zeigeFehler(QStringLiteral("Die Wertungskonserve %1 (").arg(nr) + konservenListentitel(gelesen) +
                    QStringLiteral(") wurde inzwischen an einem anderen Arbeitsplatz geändert oder gelöscht.\n\n"
                                   "Sie wird nicht gelöscht."));
    return !gesperrt && !anderer;
}

} // namespace wellar
