#include "sprecherbloecke.h"

#include "begriffe.h"
#include "pflichtzeiten.h"
#include "rekorde.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include "print/meldeergebnislauf.h"

#include <set>

namespace wellar {

namespace {

const QString kKeineZeit = QStringLiteral(" 0:00,00");
const QString kLeerZeit = QStringLiteral("__:__,__");
constexpr int kLabelX[3] = {664, 1294, 1924};
constexpr int kZeitX[3] = {844, 1474, 2104};

int jahrDesDatums(const QString& datum) { return datum.mid(6, 4).trimmed().toInt(); }

} // namespace

SprecherZelle SprecherRekordZelle(const QString& zeile, int y, const std::function<QString(const QString&)>& term) {
    QStringList f = zeile.split(QLatin1Char('#'));
    while (f.size() < 5) f.append(QString());
    const QString label = f[0].trimmed().left(20);
    QString a = f[1].trimmed();
    QString b = f[2].trimmed();
    if (a == QStringLiteral("0") || a.isEmpty()) a = QStringLiteral("-1");
    if (b == QStringLiteral("0") || b.isEmpty()) b = QStringLiteral("-1");
    const QString notiz = f[3].trimmed();
    const QString zeit = rekordzeitText(f.mid(4).join(QLatin1Char('#')).trimmed()).left(20);
    const int A = a.toInt();
    const int B = b.toInt();
    const bool hatA = a != QStringLiteral("-1");
    const bool hatB = b != QStringLiteral("-1");
    QString t = label;
    if (hatB && !hatA) t += QStringLiteral(", %1 ").arg(y - B) + term(QStringLiteral("u.j."));
    else if (hatB && hatA && a != b) t += QStringLiteral(", %1-%2").arg(y - B).arg(y - A);
    else if (hatB && a == b) t += QStringLiteral(", %1").arg(y - B);
    else if (hatA) t += QStringLiteral(", %1 ").arg(y - A) + term(QStringLiteral("u.ä."));
    t += QLatin1Char(':');
    if (!notiz.isEmpty()) t += QStringLiteral(" (") + notiz + QLatin1Char(')');
    return {t, zeit};
}

std::vector<SprecherZelle> SprecherRekordZellen(const Meet& meet, const WkTitelSatz& wk, int wkNr) {
    const bool englisch = meet.titelSatz().AusdruckInEnglisch;
    const auto term = [&](const QString& s) { return TranslateTerm(s, englisch); };
    const int y = jahrDesDatums(wk.Datum.text());
    std::vector<SprecherZelle> zellen;
    // The records come as the lines CheckRecords writes, kept in memory.
    for (const RekordZeile& r : rekordListe(meet, wk, wkNr)) {
        const QString zeile = r.alsText().trimmed();
        if (!zeile.isEmpty()) zellen.push_back(SprecherRekordZelle(zeile, y, term));
    }
    return zellen;
}

std::vector<SprecherZelle> SprecherPflichtzeitZellen(Meet& meet, const WkTitelSatz& wk, bool englisch) {
    const auto term = [&](const QString& s) { return TranslateTerm(s, englisch); };
    const bool freiwasser = meet.titelSatz().Freiwasser;
    const auto wertung = meet.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven =
        wertung.exists() ? wertung.readAll() : std::vector<Wertungskonservensatz>();
    const auto konserve = [&](int nr) -> const Wertungskonservensatz& { return satzAus(konserven, nr, wertung.path()); };
    const QString alle = term(QStringLiteral("alle Jahrgänge"));
    const auto jahrLabel = [&](const QString& alt, const QString& jung) {
        const bool altOffen = alt == QStringLiteral("u.ä.");
        const bool jungOffen = jung == QStringLiteral("u.j.");
        const QString jg = term(QStringLiteral("Jahrgang")) + QLatin1Char(' ');
        if (altOffen && jungOffen) return alle;
        if (altOffen) return jg + jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
        if (jungOffen) return alt + QLatin1Char(' ') + term(QStringLiteral("u.j."));
        if (alt == jung) return jg + alt;
        return jg + alt + QLatin1Char('-') + jung;
    };
    std::vector<SprecherZelle> zellen;
    std::set<QString> dateien;  // each file once
    for (int k = 1; k <= kMaxWertungen; ++k) {
        const WkWertung& w = wk.wertung(k);
        if (w.KonservenNr < 0) continue;
        const Wertungskonservensatz& kon = konserve(w.KonservenNr);
        QString zeit = w.ENMZeit.text();
        if (freiwasser ? FormatTimeForOutput(zeit, Zeitform::Stunden, true) == QStringLiteral(" 0:00:00,00")
                       : zeit == kKeineZeit)
            zeit = kLeerZeit;
        if (!kon.ENM || zeit == kLeerZeit) continue;
        if (!zeit.startsWith(QStringLiteral("File "))) {
            const QString label = kon.Serientitel ? jahrLabel(kon.alt.text(), kon.jung.text()) : kon.Gruppentitel.text();
            zellen.push_back({label + QLatin1Char(':'), zeit.left(20)});
            continue;
        }
        if (dateien.count(zeit)) continue;
        dateien.insert(zeit);
        LoadQualifyingTimes(meet, wk.WkNrAlpha.text(), zeit);
        for (int z = int(meet.listePflichtzeiten.size()) - 1; z >= 0; --z) {
            const QString alt = GetQualifyingTimeField(meet, z, 1).left(4);
            const QString jung = GetQualifyingTimeField(meet, z, 2).left(4);
            const QString g = GetQualifyingTimeField(meet, z, 3).trimmed();
            const QString rzeit = GetQualifyingTimeField(meet, z, 4);
            QString label;
            for (int j = 1; j <= kMaxWertungen && label.isEmpty(); ++j) {
                const WkWertung& wj = wk.wertung(j);
                if (wj.KonservenNr < 0) continue;
                const Wertungskonservensatz& kj = konserve(wj.KonservenNr);
                if (!kj.Serientitel && kj.ENM && kj.alt.text() == alt && kj.jung.text() == jung) label = kj.Gruppentitel.text();
            }
            if (label.isEmpty()) {
                label = jahrLabel(alt, jung);
                const QString name = GetQualifyingTimeField(meet, z, 5).trimmed();
                if (!name.isEmpty()) label = label == alle ? name : label + QStringLiteral(", ") + name;
                if (char(wk.Geschlecht) == 'X' && wk.Staffelteilnehmer == 0 && g != QStringLiteral("X")) {
                    if (label == alle) {
                        if (g == QStringLiteral("D")) label = term(QStringLiteral("divers"));
                        else if (g == QStringLiteral("M")) label = term(QStringLiteral("männl."));
                        else if (g == QStringLiteral("W")) label = term(QStringLiteral("weibl."));
                    } else {
                        label += QStringLiteral(", ") + (g == QStringLiteral("W") && englisch ? QStringLiteral("f") : g.toLower());
                    }
                }
            }
            zellen.push_back({label + QLatin1Char(':'), rzeit.left(20)});
        }
    }
    return zellen;
}

void SprecherZellenBlock(Ansager& a, const QString& ueberschrift, const QString& farbe,
                         const std::vector<SprecherZelle>& zellen, bool klein) {
    Druckkit& kit = a.kit;
    kit.SetPrintColor(farbe);
    kit.SetFontBoldOn();
    kit.PrintText(100, a.y(), ueberschrift + QLatin1Char(':'));
    kit.SetFontBoldOff();
    int spalte = 0;
    for (const SprecherZelle& z : zellen) {
        if (spalte == 3) {
            a.y() = int16_t(a.y() + 45);
            spalte = 0;
        }
        kit.SetPrintColor(farbe);
        a.rechts(kLabelX[spalte], a.y(), z.label);
        if (klein && z.zeit.size() > 8) kit.SetFontHeight(40);
        a.rechts(kZeitX[spalte], a.y(), z.zeit);
        kit.SetFontHeight(45);
        ++spalte;
    }
    if (zellen.empty()) {
        kit.SetPrintColor(farbe);
        a.rechts(860, a.y(), QStringLiteral("--- keine ---"));
    }
    a.y() = int16_t(a.y() + 90);
    kit.SetPrintColor(QStringLiteral("schwarz"));
}

} // namespace wellar
