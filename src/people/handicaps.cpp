#include "handicaps.h"

#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "texte.h"

namespace wellar {

QStringList ladeBezeichnungen(const Meet& meet, char version) {
    if (version == 'H') return LiesHandicapKlassen(meet);
    QStringList out;
    const auto f = meet.siegerDatei();
    for (const auto& s : f.readAll()) out << s.text();
    return out;
}

QString pruefeBezeichnung(const QStringList& liste, int index, const QString& text) {
    QString t = TrimBlanks(text);
    if (t.isEmpty()) return QStringLiteral("???");
    if (t == QStringLiteral("???")) return t;
    for (int i = 0; i < liste.size(); ++i) {
        if (i != index && TrimBlanks(liste[i]) == t) {
            ZeigeMeldung(QStringLiteral("Diese Bezeichnung\nist anderweitig schon vorhanden !"), 1, 1, skOK, 0, 0, 0, 'E',
                         3, mrOK, true);
            return QString();
        }
    }
    return t;
}

void speichereBezeichnungen(const Meet& meet, char version, const QStringList& liste) {
    if (version == 'H') {
        const auto f = meet.schadenDatei();
        const qint64 n = std::min<qint64>(f.count(), liste.size());
        for (qint64 i = 0; i < n; ++i) {
            Klassensatz k;
            k.setPadded(TrimBlanks(liste[int(i)]));
            f.write(i, k);
        }
        return;
    }
    const auto f = meet.siegerDatei();
    const qint64 n = std::min<qint64>(f.count(), liste.size());
    for (qint64 i = 0; i < n; ++i) {
        Siegertitelsatz s;
        s.set(i == 0 ? kOhneSiegertitel : TrimBlanks(liste[int(i)]).left(60));
        f.write(i, s);
    }
}

} // namespace wellar
