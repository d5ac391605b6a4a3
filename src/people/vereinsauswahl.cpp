#include "vereinsauswahl.h"

#include "meet.h"
#include "personen.h"
#include "scaling.h"

namespace wellar {

QString vereinsZeile(const Vereinssatz& club, int nr) {
    return club.Bezeichnung.trimmed() + club.SGSchluessel.text() + QLatin1Char('\t') + QString::number(nr);
}

QStringList vereinsZeilen(const Meet& meet, const std::function<bool(const Vereinssatz&, int)>& zulassen) {
    QStringList out;
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    for (size_t nr = 1; nr < vereine.size(); ++nr) {
        const Vereinssatz& v = vereine[nr];
        if (isDeletedClub(v)) continue;
        if (zulassen && !zulassen(v, int(nr))) continue;
        out << vereinsZeile(v, int(nr));
    }
    return out;
}

int vereinsNummer(const QString& zeile) {
    const qsizetype tab = zeile.lastIndexOf(QLatin1Char('\t'));
    if (tab < 0) return -1;
    bool ok = false;
    const int n = zeile.mid(tab + 1).trimmed().toInt(&ok);
    return ok ? n : -1;
}

int vereinsTabStopp() { return int(ui::tabFaktor() * 300) + 1; }

QString vereineAusgewaehlt(int n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" Verein ausgewählt") : QStringLiteral(" Vereine ausgewählt"));
}

} // namespace wellar
