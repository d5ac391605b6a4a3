#include "uebersichtsraster.h"
#include "satzvergabe.h"
#include "heats/indexdatei.h"

#include "punktewertung.h"
#include "siegerehrung.h"

#include <algorithm>
#include <cstring>

namespace wellar {

void Uebersichtsraster::init(int zeilen, const QStringList& labels, int seiten, const QStringList& zeilenkoepfe) {
    labels_ = labels;
    koepfe_ = zeilenkoepfe;
    while (koepfe_.size() < zeilen) koepfe_ << QString();
    koepfe_ = koepfe_.mid(0, zeilen);
    markiert_.assign(size_t(zeilen), false);
    zellen_.assign(size_t(seiten), std::vector<QString>(size_t(zeilen) * size_t(labels.size()), kKeineZelle));
}

QString Uebersichtsraster::kopf(int zeile) const {
    return (markiert(zeile) ? QStringLiteral("» ") : QString()) + koepfe_.at(zeile);
}

bool Uebersichtsraster::irgendeineMarkiert() const {
    return std::any_of(markiert_.begin(), markiert_.end(), [](bool b) { return b; });
}

const QString& Uebersichtsraster::zelle(int seite, int zeile, int spalte) const {
    return zellen_[size_t(seite)][size_t(zeile) * size_t(spalten()) + size_t(spalte)];
}

void Uebersichtsraster::setzeZelle(int seite, int zeile, int spalte, const QString& text) {
    zellen_[size_t(seite)][size_t(zeile) * size_t(spalten()) + size_t(spalte)] = text;
}

bool Uebersichtsraster::gueltig(int zeile, int spalte) const {
    if (zeile < 0 || zeile >= zeilen() || spalte < 0 || spalte >= spalten() || zellen_.empty()) return false;
    return zelle(0, zeile, spalte) != kKeineZelle;
}

int Uebersichtsraster::zuweisen(int seite, const Zellbereich& b, const std::function<QString(int, int)>& text) {
    int n = 0;
    for (int r = std::max(0, b.oben); r <= b.unten && r < zeilen(); ++r)
        for (int c = std::max(0, b.links); c <= b.rechts && c < spalten(); ++c) {
            if (!gueltig(r, c)) continue;
            setzeZelle(seite, r, c, text(r, c));
            markiere(r);
            ++n;
        }
    return n;
}

int labelSpalte(const QStringList& labels, const QString& label) {
    for (int i = 0; i < labels.size(); ++i)
        if (labels.at(i).compare(label, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QStringList sortierteLabels(const QStringList& alle) {
    QStringList l;
    for (const QString& s : alle)
        if (labelSpalte(l, s) < 0) l << s;
    std::sort(l.begin(), l.end(), textVor);
    return l;
}

void verwirfErgebnisse(const Meet& meet, int wk) {
    const auto protokol = meet.eventFile<IndexSatz>(QStringLiteral("Protokol."), wk);
    leereIndexdatei(protokol);
    RemoveCeremonyEntries(meet, 'W', wk);
    const auto meldung = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    if (!meldung.exists()) return;
    const std::vector<Meldesatz> alle = meldung.readAll();
    static const Arr<MeldeWertung, kMaxWertungen> leer{};
    for (size_t i = 1; i < alle.size(); ++i) {
        if (std::memcmp(&alle[i].Wertung, &leer, sizeof(leer)) == 0) continue;
        aendereSatz(meldung, qint64(i), [&](Satzaenderung<Meldesatz>& m) { m.feld(&Meldesatz::Wertung) = leer; });
    }
}

} // namespace wellar
