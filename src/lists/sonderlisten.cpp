#include "sonderlisten.h"

#include "print/druckkit.h"

#include "dialoghelfer.h"
#include "paths.h"
#include "satzzugriff.h"
#include "texte.h"

#include <cmath>

namespace wellar {

QString GetStrokeCode(const QString& titel) {
    const int m = titel.indexOf(QLatin1String(" m "));
    QString strecke = m > 0 ? TrimBlanks(titel.left(m)) : QString();
    if (strecke.isEmpty()) strecke = QStringLiteral("0");
    QChar lage = u'X';
    if (titel.contains(QLatin1String("Freistil")) || titel.contains(QLatin1String("Kraul"))) lage = u'F';
    else if (titel.contains(QLatin1String("Brust"))) lage = u'B';
    else if (titel.contains(QStringLiteral("Rücken"))) lage = u'R';
    else if (titel.contains(QLatin1String("Schmetterling"))) lage = u'S';
    else if (titel.contains(QLatin1String("Lagen"))) lage = u'L';
    return (strecke + u' ' + lage).left(10);
}

QString FormatEnmAmount(double betrag) {
    QString t = QString::number(betrag, 'f', 2).trimmed();
    t.replace(u'.', u',');
    if (t.size() > 6) t.insert(t.size() - 6, u'.');
    if (t.size() > 10) t.insert(t.size() - 10, u'.');
    return t.left(20);
}

QString sichererDateiname(const QString& name, bool punkt) {
    static const QString umlaute = QStringLiteral("ÄÖÜäöü");
    QString t = name;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        const bool ok = u == '-' || u == '_' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
                        (u >= 'a' && u <= 'z') || umlaute.contains(c) || (punkt && u == '.');
        if (!ok) c = u'_';
    }
    return t;
}

QString listenCsvWert(const QString& wert) {
    if (!wert.contains(u';') && !wert.contains(u'"') && !wert.contains(u'\n') && !wert.contains(u'\r')) return wert;
    QString t = wert;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + t + u'"';
}

QString aktuellerExportOrdner(const Meet& meet) {
    QString ordner = sitzungsschalter().exportOrdner;
    if (ordner.isEmpty()) ordner = meet.diskPath(QStringLiteral("Export"));
    return withSlash(ordner);
}

QString seitenDatum(const Meet& meet, const QString& datum) {
    if (meet.ctx().standard.StdDatumEuropa && datum.size() >= 10)
        return datum.mid(8, 2) + u'.' + datum.mid(5, 2) + u'.' + datum.left(4);
    return datum;
}

void zeichneListenband(Druckkit& kit, int x1, int x2, int y, const QColor& farbe) {
    Druckflaeche* f = kit.PrintHandle();
    if (!f) return;
    f->setzeFuellung(farbe);
    f->setzeStift(farbe, 0);
    const auto box = [&](int a, int b) {
        const int dx1 = kit.PageToDeviceX(x1), dy1 = kit.PageToDeviceY(a);
        return QRect(dx1, dy1, kit.PageToDeviceX(x2) - dx1, kit.PageToDeviceY(b) - dy1);
    };
    f->rechteck(box(y + 150, y + 195));
    f->rundRechteck(box(y, y + 195), kit.PageToDeviceX(50) - kit.PageToDeviceX(0),
                    kit.PageToDeviceY(50) - kit.PageToDeviceY(0));
    f->setzeFuellung(std::nullopt);
    f->setzeStift(Qt::black, std::max(1, int(std::lround(3 * kit.PrintScaleX))));
}

void setzeTextfarbe(Druckkit& kit, const QColor& farbe) {
    if (Druckflaeche* f = kit.PrintHandle()) f->setzeTextfarbe(farbe);
}

void rechtsText(Druckkit& kit, int x, int y, const QString& text) {
    kit.SetTextAlign(Textausrichtung::Rechts);
    kit.PrintText(x, y, text);
    kit.SetTextAlign(Textausrichtung::Links);
}

QString vereinsEintrag(const Vereinssatz& v) { return TrimBlanks(v.Bezeichnung.text()) + v.SGSchluessel.text(); }

std::vector<Vereinssatz> gewaehlteVereine(const Meet& meet, const std::vector<int>& nummern) {
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<Vereinssatz> gewaehlt;
    for (int nr : nummern) gewaehlt.push_back(satzAus(vereine, nr, meet.vereineDatei().path()));
    return gewaehlt;
}

int vereinZurAuswahl(const std::vector<Vereinssatz>& vereine, const QString& eintrag) {
    for (size_t i = 0; i < vereine.size(); ++i)
        if (vereinsEintrag(vereine[i]) == eintrag) return int(i);
    return 0;
}

} // namespace wellar
