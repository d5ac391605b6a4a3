#include "fernsteuerung.h"

#include "fields.h"
#include "paths.h"

#include <QFile>

namespace wellar::kestrov {

QByteArray steuerBytes(const Steuerwerte& w) {
    const int werte[8] = {w.stand.aktuell.wk,       w.stand.aktuell.lauf,       w.stand.bereithalten.wk,
                          w.stand.bereithalten.lauf, w.stand.bereithalten2.wk, w.stand.bereithalten2.lauf,
                          w.englisch ? 1 : 0,        w.zeitanzeige ? 1 : 0};
    QByteArray b;
    for (int v : werte) b.append(recordBytes(I16(int16_t(v))));
    return b;
}

std::optional<Steuerwerte> leseSteuerBytes(const QByteArray& b) {
    if (b.size() < 16) return std::nullopt;
    int v[8];
    for (int i = 0; i < 8; ++i) v[i] = recordFromBytes<I16>(b.mid(2 * i, 2)).get();
    Steuerwerte w;
    w.stand.aktuell = {v[0], v[1]};
    w.stand.bereithalten = {v[2], v[3]};
    w.stand.bereithalten2 = {v[4], v[5]};
    w.englisch = v[6] == 1;
    w.zeitanzeige = v[7] == 1;
    return w;
}

bool schreibeSteuerdatei(const QString& pfad, const Steuerwerte& w, QString* fehler) {
    return writeFileAtomically(resolvePath(pfad), steuerBytes(w), fehler);
}

std::optional<Steuerwerte> leseSteuerdatei(const QString& pfad) {
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return leseSteuerBytes(f.read(16));
}

} // namespace wellar::kestrov
