#include "dsvklassisch.h"

#include "dsvkopf.h"
#include "fields.h"
#include "texte.h"
#include "zeiten.h"

#include <QRegularExpression>

namespace wellar {

void DsvKlassischText::teil(const QString& text) {
    bytes_ += toCp1252(WandleInHTML(zeichensatz_, text.left(255)));
}

void DsvKlassischText::zeile(const QString& text) {
    teil(text);
    bytes_ += "\r\n";
}

bool istLeereZeit(const QString& t) {
    return t == u"  :  ,  " || t == u"__:__,__" || t == u" _:__,__";
}

QString DSVZeittext(const QString& gespeichert, bool freiwasser) {
    QString t = gespeichert.left(8);
    if (istLeereZeit(t)) t = QStringLiteral(" 0:00,00");
    t = FormatTimeForOutput(t, zeitform(freiwasser), false);
    if (freiwasser) {
        if (t.size() > 2) t[2] = u'h';
    } else if (!t.isEmpty() && t.at(0).isDigit() && t.at(0) > u'5') {
        const int colon = t.indexOf(u':');
        if (colon >= 2) t = QStringLiteral("1h") + QChar(t.at(0).unicode() - 6) + t.at(1) + t.mid(colon);
    }
    return t;
}

bool dsvGanzzahl(const QString& text) {
    static const QRegularExpression z(QStringLiteral("^ *[+-]?\\d+ *$"));
    return z.match(text).hasMatch();
}

QString DsvWkNummerFeld(const QString& wkNrAlpha, int ereignis, int basis) {
    const QString t = TrimBlanks(wkNrAlpha);
    const QString n = dsvGanzzahl(t) ? QString::number(t.toInt()) : QString::number(basis + ereignis);
    return n.rightJustified(5, u' ');
}

QString DsvStreckenFeld(const QString& titel) {
    const qsizetype p = titel.indexOf(QStringLiteral(" m "));
    QString strecke = p < 0 ? QString() : TrimBlanks(titel.left(p));
    if (strecke.isEmpty()) strecke = QStringLiteral("0");
    QChar stil = u'X';
    if (titel.contains(QStringLiteral("Freistil")) || titel.contains(QStringLiteral("Kraul"))) stil = u'F';
    else if (titel.contains(QStringLiteral("Brust"))) stil = u'B';
    else if (titel.contains(QStringLiteral("Rücken"))) stil = u'R';
    else if (titel.contains(QStringLiteral("Schmetterling"))) stil = u'S';
    else if (titel.contains(QStringLiteral("Lagen"))) stil = u'L';
    return (strecke + u' ' + stil + u' ').rightJustified(10, u' ');
}

QString DsvGeschlechtKommentar(char geschlecht, const QString& titel) {
    const QString t = TrimBlanks(titel);
    switch (geschlecht) {
    case 'M': return t + QStringLiteral(", männlich *)");
    case 'W': return t + QStringLiteral(", weiblich *)");
    case 'X': return t + QStringLiteral(", mixed *)");
    default: return t + QStringLiteral(" *)");
    }
}

int BerechneMaxWkNrNumerisch(const std::vector<WkTitelSatz>& wks) {
    int hoechste = 0;
    for (size_t i = 1; i < wks.size(); ++i) {
        const QString t = TrimBlanks(wks[i].WkNrAlpha.text());
        if (dsvGanzzahl(t)) hoechste = std::max(hoechste, t.toInt());
    }
    return (hoechste + 100) / 100 * 100;
}

QString DsvIdentFeld(const Namensatz& n, const Vereinssatz& club, int format) {
    QString id = TrimBlanks(n.WkPass.text()).left(25);
    if (TrimBlanks(club.Kennzahl.text()) == u"9999") id = QStringLiteral("999999");
    const QString verband = club.Verband.text();
    if (!verband.startsWith(QStringLiteral("DSV")) && !verband.startsWith(QStringLiteral("Auswahlmannschaft")) &&
        !verband.startsWith(QStringLiteral("Deutschland außer DSV")))
        id = QStringLiteral("000000");
    if (format == 5 && id.isEmpty()) id = QStringLiteral("000000");
    return id.rightJustified(15, u' ');
}

QString DsvDatumKurz(const std::vector<WkTitelSatz>& wks) {
    if (wks.size() < 2) return QString();
    const QString d = wks.back().Datum.text();
    return d.mid(8, 2) + d.mid(3, 2) + d.mid(0, 2);
}

QString DsvDateinamenTeil(QString text) {
    ReplaceUmlautsInPlace(text);
    for (QChar& c : text)
        if (!(c.isDigit() && c.unicode() < 128) && !(c.unicode() < 128 && c.isLetter()) && c != u'_') c = u'_';
    return text;
}

} // namespace wellar
