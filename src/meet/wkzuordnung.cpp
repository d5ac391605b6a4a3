#include "wkzuordnung.h"

#include "hinweis.h"
#include "texte.h"

namespace wellar::meet {

namespace {

QString geschlechtWort(char g) {
    switch (g) {
    case 'M': return QStringLiteral("männlich");
    case 'W': return QStringLiteral("weiblich");
    case 'X': return QStringLiteral("mixed");
    default: return QString();
    }
}

} // namespace

WkZuordnung::WkZuordnung(const std::vector<WkTitelSatz>& quelle, const std::vector<WkTitelSatz>& ziel) {
    for (const auto& wk : quelle) quelle_.push_back(kopf(wk));
    for (const auto& wk : ziel) ziel_.push_back(kopf(wk));
    if (quelle_.empty()) quelle_.emplace_back();
    if (ziel_.empty()) ziel_.emplace_back();
    karte_.assign(size_t(quelle_.size()), 0);
}

WkZuordnung::Kopf WkZuordnung::kopf(const WkTitelSatz& wk) {
    Kopf k;
    k.alpha = wk.WkNrAlpha.text();
    k.name = wk.Name.text();
    k.aeltester = wk.AeltesterJg.text();
    k.juengster = wk.JuengsterJg.text();
    k.geschlecht = char(wk.Geschlecht);
    k.staffel = int(wk.Staffelteilnehmer);
    return k;
}

int WkZuordnung::ziel(int q) const {
    if (q < 1 || q >= int(karte_.size())) return 0;
    return karte_[size_t(q)];
}

void WkZuordnung::setze(int q, int z) {
    if (q < 1 || q >= int(karte_.size())) return;
    karte_[size_t(q)] = uint16_t(z >= 1 && z <= zielAnzahl() ? z : 0);
}

void WkZuordnung::identitaet() {
    for (int q = 1; q <= quellAnzahl(); ++q) setze(q, q);
}

bool WkZuordnung::gleicheFolge() const {
    if (quellAnzahl() != zielAnzahl()) return false;
    for (int n = 1; n <= quellAnzahl(); ++n) {
        const Kopf& a = quelle_[size_t(n)];
        const Kopf& b = ziel_[size_t(n)];
        if (a.name != b.name || a.geschlecht != b.geschlecht || a.aeltester != b.aeltester ||
            a.juengster != b.juengster || a.staffel != b.staffel)
            return false;
    }
    return true;
}

bool WkZuordnung::alleZugeordnet() const {
    for (int q = 1; q <= quellAnzahl(); ++q)
        if (ziel(q) == 0) return false;
    return true;
}

QString WkZuordnung::zeile(const Kopf& k) {
    const QChar tab(u'\t');
    QString s = tab + QStringLiteral("Wk ") + k.alpha + tab + k.name.left(25) + tab + geschlechtWort(k.geschlecht) + tab +
                k.aeltester + QStringLiteral(" - ") + k.juengster;
    if (k.staffel > 0) s += tab + QString::number(k.staffel) + QStringLiteral("er Staffel");
    return s;
}

QString WkZuordnung::zielZeile(int z) const { return zeile(ziel_.at(size_t(z))); }

QString WkZuordnung::quellZeile(int q) const {
    return (ziel(q) == 0 ? QStringLiteral("*") : QString()) + zeile(quelle_.at(size_t(q)));
}

int WkZuordnung::jahrWert(const QString& jahr) {
    const QString j = TrimBlanks(jahr);
    if (j == QStringLiteral("u.ä.")) return 1899;
    if (j == QStringLiteral("u.j.")) return 2101;
    return j.toInt();
}

bool WkZuordnung::PruefeWKOK(int quellZeile, int zielZeile) const {
    const int q = quellZeile + 1, z = zielZeile + 1;
    if (q < 1 || q > quellAnzahl() || z < 1 || z > zielAnzahl()) return false;
    const Kopf& quelle = quelle_[size_t(q)];
    const Kopf& ziel = ziel_[size_t(z)];
    const auto fehler = [](const QString& text) {
        ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    };
    if (ziel.geschlecht != 'X' && ziel.geschlecht != quelle.geschlecht) return fehler(QStringLiteral("Geschlecht-Fehler !"));
    if (ziel.staffel != quelle.staffel) return fehler(QStringLiteral("Staffel-Fehler !"));
    // Years as numbers with the open ends at 1899 and 2101: as text, a source "u.ä."
    // would pass into an event that starts at 2006.
    if (TrimBlanks(ziel.aeltester) != QStringLiteral("u.ä.") && jahrWert(ziel.aeltester) > jahrWert(quelle.aeltester))
        return fehler(QStringLiteral("Jahrgangs-Fehler !"));
    if (TrimBlanks(ziel.juengster) != QStringLiteral("u.j.") && jahrWert(ziel.juengster) < jahrWert(quelle.juengster))
        return fehler(QStringLiteral("Jahrgangs-Fehler !"));
    if (ziel.name != quelle.name)
        return ZeigeMeldung(QStringLiteral("Die Wettkampf-Titel stimmen nicht überein.\n\nWettkampf-Zuordnung akzeptieren ?"), 2,
                            1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
    return true;
}

int WkZuordnung::ordneZu(int quellZeile, int zielZeile) {
    if (PruefeWKOK(quellZeile, zielZeile)) setze(quellZeile + 1, zielZeile + 1);
    return ziel(quellZeile + 1) - 1;
}

bool WkZuordnung::okBestaetigt() const {
    if (alleZugeordnet()) return true;
    return ZeigeMeldung(QStringLiteral("Nicht alle Wk-Nummern werden importiert.\n\nIst die Auswahl korrekt ?"), 2, 1, skJa,
                        skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
}

} // namespace wellar::meet
