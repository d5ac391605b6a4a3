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

double TabFaktor() {
    switch (ui::viewWidth()) {
    case 800: return 1.1;
    case 1024: return 1.12;
    case 1200: return 1.1;
    case 1280: return 1.08;
    case 1600: return 1.03;
    default: return 1.0;
    }
}

int vereinsTabStopp() { return int(TabFaktor() * 300) + 1; }

} // namespace wellar
