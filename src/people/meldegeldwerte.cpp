#include "meldegeldwerte.h"
#include "satzvergabe.h"

#include "meet.h"
#include "meldgeld.h"
#include "satzbenennung.h"

namespace wellar {

QString MeldegeldKurztitel(const WkTitelSatz& wk) {
    const QString name = wk.Name.text();
    const int m = name.indexOf(QStringLiteral(" m "));
    QString kurz = m < 0 ? QString() : name.left(m).trimmed();
    if (kurz.isEmpty()) kurz = QStringLiteral("0");
    static const char stil[] = {'F', 'B', 'R', 'S', 'L', 'X'};
    const int s = wk.Schwimmstil_DSV;
    if (s >= 0 && s < 6) kurz += QLatin1Char(stil[s]);
    return kurz;
}

QString MeldegeldZeile(const QString& wkNrAlpha, const QString& kurztitel, Geldbetrag betrag) {
    return QStringLiteral("Wk ") + wkNrAlpha.rightJustified(5, QLatin1Char(' ')) + QLatin1Char('\t') + kurztitel +
           QLatin1Char('\t') + betrag.text();
}

QString MeldegeldZeilenBetrag(const QString& zeile) {
    return zeile.mid(zeile.lastIndexOf(QLatin1Char('\t')) + 1).trimmed();
}

QString MeldegeldZeileMitBetrag(const QString& zeile, const QString& betrag) {
    return zeile.left(zeile.lastIndexOf(QLatin1Char('\t')) + 1) + betrag;
}

MeldegeldListe LiesMeldegeldListe(const Meet& meet) {
    ErweitereMeldGeld(meet);
    const auto titel = meet.wkTitelDatei().readAll();
    const std::vector<double> geld = LiesMeldegelder(meet);
    MeldegeldListe l;
    // A missing file shows no fee (0) and stays missing until OK writes what was shown.
    if (meet.meldGeldDatei().exists()) l.gelesen = meet.meldGeldDatei().readAll();
    if (!geld.empty()) l.pauschale = Geldbetrag::ausReal(geld[0]);
    for (size_t n = 1; n < titel.size(); ++n) {
        const Geldbetrag betrag = n < geld.size() ? Geldbetrag::ausReal(geld[n]) : Geldbetrag();
        l.zeilen << MeldegeldZeile(titel[n].WkNrAlpha.text(), MeldegeldKurztitel(titel[n]), betrag);
        l.staffel.push_back(titel[n].Staffelteilnehmer != 0);
    }
    return l;
}

QStringList SchreibeMeldegeld(const Meet& meet, MeldegeldListe& liste, Geldbetrag pauschale,
                              const std::vector<Geldbetrag>& jeWettkampf) {
    // Each amount the user changed, over the amount as shown, in its place under the
    // file's lock: other records (more events than lines) stay untouched.
    QStringList nicht;
    const auto setze = [&](qint64 n, const Geldbetrag& b) {
        const bool gezeigt = n < qint64(liste.gelesen.size());
        if (gezeigt && Geldbetrag::ausReal(double(liste.gelesen[size_t(n)])).cent() == b.cent()) return;
        if (!setzeMeldegeld(meet, liste.gelesen, n, b.alsReal()))
            nicht << (n == 0 ? QStringLiteral("Pauschale") : QStringLiteral("Meldegeld ") + benenneWettkampf(meet, int(n)));
    };
    setze(0, pauschale);
    for (size_t i = 0; i < jeWettkampf.size(); ++i) setze(qint64(i + 1), jeWettkampf[i]);
    return nicht;
}

QString MeldegeldZiffern(const QString& betrag, int maxZiffern) {
    const auto g = Geldbetrag::ausText(betrag);
    if (!g || g->cent() < 0) return QString();
    QString z = QString::number(g->cent());
    while (z.size() < 3) z.prepend(QLatin1Char('0'));
    return z.size() > maxZiffern ? QString() : z;
}

QString MeldegeldAusZiffern(const QString& ziffern) {
    QString z;
    for (const QChar c : ziffern)
        if (c.isDigit()) z += c;
    while (z.size() < 3) z.prepend(QLatin1Char('0'));
    return z.left(z.size() - 2) + QLatin1Char(',') + z.right(2);
}

} // namespace wellar
