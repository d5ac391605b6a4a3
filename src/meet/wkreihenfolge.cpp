#include "wkreihenfolge.h"

#include <memory>

namespace wellar::meet {

namespace {

constexpr int kSichtbar = 200;

bool leer(const QString& s) { return s.trimmed().isEmpty(); }

QString alphaAusZelle(const QString& z) {
    const QString vorne = z.left(30);
    const int wk = vorne.indexOf(QStringLiteral("WK"));
    const int dp = vorne.indexOf(QLatin1Char(':'));
    if (wk < 0 || dp < wk) return QString();
    return vorne.mid(wk + 2, dp - wk - 2).trimmed();
}

QString abschnittAusZelle(const QString& z) {
    const int a = z.indexOf(QLatin1Char('{'), kSichtbar);
    const int e = z.indexOf(QLatin1Char('}'), a + 1);
    return a < 0 || e < 0 ? QString() : z.mid(a + 1, e - a - 1);
}

} // namespace

QString WkReihenfolgeModell::ereignisZelle(const WkTitelSatz& wk, int alteNr) {
    QString t = QStringLiteral("WK ") + wk.WkNrAlpha.text().trimmed() + QStringLiteral(": ") + wk.Name.text().trimmed();
    switch (QChar(char(wk.Geschlecht)).toUpper().toLatin1()) {
    case 'D': t += QStringLiteral(", div."); break;
    case 'M': t += QStringLiteral(", männl."); break;
    case 'W': t += QStringLiteral(", weibl."); break;
    default: break;
    }
    const QString alt = wk.AeltesterJg.text();
    const QString jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä.");
    const bool jungOffen = jung == QStringLiteral("u.j.");
    if (!altOffen && !jungOffen) t += QStringLiteral(", ") + alt + QLatin1Char('-') + jung;
    else if (!altOffen) t += QStringLiteral(", ") + alt + QStringLiteral(" u.j.");
    else if (!jungOffen) t += QStringLiteral(", ") + jung + QStringLiteral(" u.ä.");
    return t.leftJustified(kSichtbar, QLatin1Char(' '), true) + QLatin1Char('[') + QString::number(alteNr) +
           QStringLiteral("]{") + QString::number(int(wk.Abschnitt)) + QLatin1Char('}');
}

int WkReihenfolgeModell::LiesAlteWkNr(const QString& zelle) {
    QString t = zelle.mid(kSichtbar);
    const int a = t.indexOf(QLatin1Char('['));
    if (a < 0) return -1;
    t = t.mid(a + 1);
    t = t.left(t.indexOf(QLatin1Char(']')));
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : -1;
}

void WkReihenfolgeModell::lade(const std::vector<WkTitelSatz>& titel) {
    zellen_.assign(std::max<size_t>(titel.size(), 1), {});
    for (size_t r = 1; r < titel.size(); ++r) {
        auto& z = zellen_[r];
        z[0] = QString::number(r).rightJustified(3, QLatin1Char(' '));
        z[1] = ereignisZelle(titel[r], int(r));
        z[2] = titel[r].WkNrAlpha.text().trimmed();
        z[3] = QString::number(int(titel[r].Abschnitt));
    }
}

bool WkReihenfolgeModell::ziehenErlaubt(int r, int c) const {
    return r >= 1 && r <= zeilen() && (c == 1 || c == 4) && !leer(zelle(r, c));
}

bool WkReihenfolgeModell::ablegenErlaubt(int r, int c) const {
    return r >= 1 && r <= zeilen() && (c == 1 || c == 4) && leer(zelle(r, c));
}

void WkReihenfolgeModell::ziehe(int r0, int c0, int r1, int c1) {
    if (!ziehenErlaubt(r0, c0) || !ablegenErlaubt(r1, c1)) return;
    const QString text = zellen_[size_t(r0)][size_t(c0)];
    zellen_[size_t(r1)][size_t(c1)] = text;
    zellen_[size_t(r0)][size_t(c0)].clear();
    if (c0 == 1) {
        zellen_[size_t(r0)][2].clear();
        zellen_[size_t(r0)][3].clear();
    }
    if (c1 == 1) {
        zellen_[size_t(r1)][2] = alphaAusZelle(text);
        zellen_[size_t(r1)][3] = abschnittAusZelle(text);
    }
}

void WkReihenfolgeModell::editiere(int r, int c, const QString& text) {
    if (r < 1 || r > zeilen()) return;
    if (c == 2) zellen_[size_t(r)][2] = text.left(4);
    if (c == 3) zellen_[size_t(r)][3] = text.left(2);
}

bool WkReihenfolgeModell::SetzeSchalterOK(bool editiert) const {
    if (editiert || zeilen() < 1) return false;
    QStringList nummern;
    int vorher = 1;
    for (int r = 1; r <= zeilen(); ++r) {
        for (int c = 1; c <= 3; ++c)
            if (leer(zelle(r, c))) return false;
        const QString nr = zelle(r, 2).trimmed();
        if (nummern.contains(nr)) return false;
        nummern << nr;
        bool ok = false;
        int a = zelle(r, 3).trimmed().toInt(&ok);
        if (!ok) a = -1;
        if (a < 1 || a < vorher || a > 99) return false;
        vorher = a;
    }
    return true;
}

Umnummerierung WkReihenfolgeModell::umnummerierung(bool sondertexte, bool ranglisten, bool medaillenspiegel,
                                                   std::function<void()> vorlaufGeloescht) const {
    Umnummerierung u;
    for (int r = 1; r <= zeilen(); ++r) u.quelle.push_back(LiesAlteWkNr(zelle(r, 1)));
    u.sondertexteMitnehmen = sondertexte;
    u.ranglistenProfileMitnehmen = ranglisten;
    u.spiegelProfileAnpassen = medaillenspiegel;
    u.bezeichnung = QStringLiteral("Wettkämpfe verschieben");
    auto gewarnt = std::make_shared<bool>(false);
    std::vector<std::pair<QString, int>> neu;
    for (int r = 1; r <= zeilen(); ++r) {
        bool ok = false;
        int a = zelle(r, 3).trimmed().toInt(&ok);
        neu.emplace_back(zelle(r, 2).left(4), ok ? a : 1);
    }
    u.anpassen = [neu, gewarnt, vorlaufGeloescht](WkTitelSatz& wk, int) {
        const size_t r = size_t(int(wk.WkNr) - 1);
        if (r < neu.size()) {
            wk.WkNrAlpha.set(neu[r].first);
            wk.Abschnitt = uint8_t(neu[r].second);
        }
        if (wk.VorlaufVonWk != 0) {
            wk.VorlaufVonWk = 0;
            if (!*gewarnt && vorlaufGeloescht) vorlaufGeloescht();
            *gewarnt = true;
        }
    };
    return u;
}

} // namespace wellar::meet
