#include "handicaps.h"

#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzvergabe.h"
#include "satzrueckschrieb.h"
#include "texte.h"

#include <algorithm>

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

namespace {

// One name written over the name read: `neu` is the record the user's text gives;
// false where another station changed the same name.
template <typename R>
bool schreibeBezeichnung(const RecordFile<R>& f, qint64 i, const QString& gelesen, const R& neu) {
    return schreibeTextUeberGelesenen(f, i, gelesen, neu) != Rueckschrieb::Abgewiesen;
}

} // namespace

QStringList speichereBezeichnungen(const Meet& meet, char version, const QStringList& gelesen, const QStringList& liste) {
    QStringList nichtGespeichert;
    if (version == 'H') {
        const auto f = meet.schadenDatei();
        const qint64 n = std::min<qint64>({f.count(), liste.size(), gelesen.size()});
        for (qint64 i = 0; i < n; ++i) {
            Klassensatz k;
            k.setPadded(TrimBlanks(liste[int(i)]));
            if (k.text() == gelesen[int(i)]) continue;  // not the user's change
            if (!schreibeBezeichnung(f, i, gelesen[int(i)], k)) nichtGespeichert << TrimBlanks(liste[int(i)]);
        }
        return nichtGespeichert;
    }
    const auto f = meet.siegerDatei();
    const qint64 n = std::min<qint64>({f.count(), liste.size(), gelesen.size()});
    for (qint64 i = 0; i < n; ++i) {
        Siegertitelsatz s;
        s.set(i == 0 ? kOhneSiegertitel : TrimBlanks(liste[int(i)]).left(60));
        if (s.text() == gelesen[int(i)]) continue;
        if (!schreibeBezeichnung(f, i, gelesen[int(i)], s)) nichtGespeichert << TrimBlanks(liste[int(i)]);
    }
    return nichtGespeichert;
}

} // namespace wellar
