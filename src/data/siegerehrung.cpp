#include "siegerehrung.h"

#include <functional>

namespace wellar {

SiegerehrungSatz leereSiegerehrung() {
    SiegerehrungSatz s;
    s.Schluessel1.setPadded(QString());
    s.Schluessel2.setPadded(QString());
    s.Schluessel3.setPadded(QString());
    for (auto& n : s.Name) n.setPadded(QString());
    for (auto& v : s.Verein) v.setPadded(QString());
    for (auto& l : s.Leistung) l.set(QString(15, QLatin1Char(' ')));
    return s;
}

RecordFile<SiegerehrungSatz> siegerehrungDatei(const Meet& meet) {
    return meet.file<SiegerehrungSatz>(kSiegerehrungDat);
}

QString siegerehrungsSchluessel(int event, const QString& wkNrAlpha) {
    return QStringLiteral("W#") + QString::number(event).rightJustified(4, QLatin1Char('0')) + QLatin1Char('#') +
           wkNrAlpha;
}

void EnsureCeremonyFile(const Meet& meet) {
    const auto f = siegerehrungDatei(meet);
    if (f.exists() && f.count() >= 1) return;
    f.createWith(leereSiegerehrung());
}

void RemoveCeremonyEntries(const Meet& meet, char kind, int event, const QString& key1, const QString& key2,
                           const QString& key3) {
    EnsureCeremonyFile(meet);
    const auto f = siegerehrungDatei(meet);
    if (kind == 'A') {
        f.remove();
        return;
    }
    auto alle = f.readAll();
    if (alle.empty()) return;
    const SiegerehrungSatz leer = alle[0];

    std::function<bool(const SiegerehrungSatz&)> trifft;
    if (kind == 'P' || kind == 'R') {
        const QString k1 = key1.left(50).trimmed(), k2 = key2.left(50).trimmed(), k3 = key3.left(50).trimmed();
        trifft = [=](const SiegerehrungSatz& s) {
            return s.Schluessel1.trimmed() == k1 && s.Schluessel2.trimmed() == k2 && s.Schluessel3.trimmed() == k3;
        };
    } else if (kind == 'W') {
        const auto titel = meet.wkTitelDatei();
        if (event < 0 || event >= titel.count()) return;
        const QString schluessel = siegerehrungsSchluessel(event, titel.read(event).WkNrAlpha.text()).trimmed();
        trifft = [=](const SiegerehrungSatz& s) { return s.Schluessel1.trimmed() == schluessel; };
    } else if (kind == 'p' || kind == 'r' || kind == 'w') {
        const QChar art = QChar::fromLatin1(kind).toUpper();
        trifft = [=](const SiegerehrungSatz& s) { return s.Schluessel1.text().startsWith(art); };
    } else {
        return;
    }
    for (size_t i = 1; i < alle.size(); ++i)
        if (trifft(alle[i])) f.write(qint64(i), leer);
}

} // namespace wellar
