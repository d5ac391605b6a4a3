#include "wertungslabel.h"

#include "meet.h"
#include "texte.h"
#include "wertungsgeschlecht.h"

namespace wellar {

QString GetScoringLabelForYear(const QString& jahr, char geschlecht, const WkTitelSatz& wk,
                               const std::function<Wertungskonservensatz(int)>& konserve) {
    const QString j = jahr.left(4);
    bool zahl = false;
    const int wert = j.toInt(&zahl);
    if (!zahl || wert < 1900) return {};
    const QString uae = QStringLiteral("u.ä.");
    const QString uj = QStringLiteral("u.j.");
    for (int k = 1; k <= kMaxWertungen; ++k) {
        const int nr = wk.wertung(k).KonservenNr;
        if (nr < 0 || !wertungNimmtGeschlecht(wk.wertung(k), geschlecht)) continue;
        const Wertungskonservensatz w = konserve(nr);
        const QString alt = w.alt.text();
        const QString jung = w.jung.text();
        const QString oben = jung == uj ? QStringLiteral("2101") : jung;
        const QString unten = alt == uae ? QStringLiteral("1899") : alt;
        // Compared as texts, as the years are stored.
        if (j > oben || j < unten) continue;
        if (!w.Serientitel) return QStringLiteral(" (") + TrimBlanks(w.Gruppentitel.text()) + QStringLiteral(")");
        if (alt == uae && jung == uj) return {};
        if (alt == uae) return QStringLiteral(" (") + jung + QStringLiteral(" u.ä.)");
        if (jung == uj) return QStringLiteral(" (") + alt + QStringLiteral(" u.j.)");
        return QStringLiteral(" (") + alt + QStringLiteral("-") + jung + QStringLiteral(")");
    }
    return {};
}

QString GetScoringLabelForYear(const QString& jahr, char geschlecht, const WkTitelSatz& wk,
                               const std::vector<Wertungskonservensatz>& konserven) {
    return GetScoringLabelForYear(jahr, geschlecht, wk, [&konserven](int nr) {
        if (nr < 0 || size_t(nr) >= konserven.size())
            throw MeetIoError(dateien::WertungDat, QStringLiteral("Satz %1 fehlt").arg(nr));
        return konserven[size_t(nr)];
    });
}

QString GetScoringLabelForYear(const Meet& meet, const QString& jahr, char geschlecht, const WkTitelSatz& wk) {
    const auto datei = meet.wertungDatei();
    return GetScoringLabelForYear(jahr, geschlecht, wk, [&datei](int nr) { return datei.read(nr); });
}

} // namespace wellar
