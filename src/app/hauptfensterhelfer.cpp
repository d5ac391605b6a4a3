#include "hauptfensterhelfer.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include "meet.h"


namespace wellar {

void ClearUnusedWinnerTitles(Meet& meet) {
    const auto sieger = meet.siegerDatei();
    if (!sieger.exists()) return;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    std::vector<Siegertitelsatz> titel = sieger.readAll();
    // Titles named by a category in use, read once for all titles.
    std::vector<bool> benutzt(256, false);
    for (size_t n = 1; n < wks.size(); ++n)
        for (const WkWertung& w : wks[n].Wertung)
            if (w.KonservenNr >= 0) benutzt[w.SiegertitelNr] = true;
    for (size_t i = 1; i < titel.size(); ++i) {
        const QString text = titel[i].text();
        if (text.isEmpty() || text == QStringLiteral(" ")) continue;
        if (i < benutzt.size() && benutzt[i]) continue;
        // Emptied where it still holds the unused title: one another station wrote stays.
        Siegertitelsatz leer = titel[i];
        leer.len = 0;
        schreibeTextUeberGelesenen(sieger, qint64(i), text, leer);
    }
}

QString eventShortCode(const QString& name, char geschlecht) {
    const int m = name.indexOf(QStringLiteral(" m "));
    // A title without " m " has no distance.
    QString strecke = m < 0 ? QString() : name.left(m).trimmed();
    if (strecke.isEmpty()) strecke = QStringLiteral("0");

    // The first word of this list that the title holds decides, not its place in the title.
    static const std::pair<const char*, char> kLagen[] = {{"Freistil", 'F'}, {"Kraul", 'F'},         {"Brust", 'B'},
                                                          {"Rücken", 'R'},   {"Schmetterling", 'S'}, {"Lagen", 'L'}};
    char lage = 'X';
    for (const auto& [wort, buchstabe] : kLagen) {
        if (name.contains(QString::fromUtf8(wort))) {
            lage = buchstabe;
            break;
        }
    }
    char g = geschlecht;
    if (g >= 'a' && g <= 'z') g = char(g - 'a' + 'A');
    return (strecke + QLatin1Char(' ') + QLatin1Char(lage) + QLatin1Char(g)).left(10);
}

QString BuildEventShortCode(const Meet& meet, int wk, int* letzterWk) {
    const auto datei = meet.wkTitelDatei();
    if (letzterWk) *letzterWk = int(datei.count()) - 1;
    const WkTitelSatz satz = datei.read(wk);
    return eventShortCode(satz.Name.text(), char(satz.Geschlecht));
}

bool CheckPointsTableLine(const QString& zeile, QString& fehlerwort, Zeitform form) {
    fehlerwort.clear();
    // Empty lines, a single blank and lines starting with a control character pass.
    if (zeile.isEmpty() || zeile.at(0).unicode() < 32 || (zeile.at(0).unicode() == 32 && zeile.size() == 1)) return true;
    if (zeile.toUpper().contains(QStringLiteral("ALT;JUNG;GESCHLECHT;HANDICAP;PUNKTE;"))) return true;

    QString text = zeile;
    if (!text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
    QStringList felder = text.split(QLatin1Char(';'));
    felder.removeLast();  // the text after the last ';'
    for (QString& f : felder) f = f.trimmed();

    const auto ganzzahl = [](const QString& s) {
        bool ok = false;
        s.toInt(&ok);
        return ok;
    };
    const auto feld = [&](int i) { return i < felder.size() ? felder.at(i) : QString(); };

    if (!ganzzahl(feld(0))) fehlerwort = QStringLiteral(" >alt< ");
    else if (!ganzzahl(feld(1))) fehlerwort = QStringLiteral(" >jung< ");
    else if (feld(2).isEmpty() || !QStringLiteral("MWX").contains(feld(2).at(0).toUpper())) fehlerwort = QStringLiteral(" >Geschlecht< ");
    else if (!ganzzahl(feld(4))) fehlerwort = QStringLiteral(" >Punkte< ");
    else {
        for (int i = 5; i < felder.size(); ++i) {
            QString zeit = felder.at(i);
            if (zeit.startsWith(QLatin1Char('<'))) zeit.remove(0, 1);
            if (!IsValidTimeText(zeit, form)) {
                fehlerwort = QStringLiteral(" >Zeitformat< ");
                break;
            }
        }
    }
    return fehlerwort.isEmpty();
}

} // namespace wellar
