#include "pflichtzeiten.h"

#include "hinweis.h"
#include "listenpfade.h"
#include "punkte.h"
#include "texte.h"

#include <QFile>

#include <algorithm>

namespace wellar {

namespace {

const QString kLoeschen = QStringLiteral(">löschen<");

QString rohesFeld(const QString& zeile, int feld) {
    QString t = zeile;
    for (int k = 1; k < feld; ++k) {
        const int s = int(t.indexOf(QLatin1Char(';')));
        t = s < 0 ? QString() : t.mid(s + 1);
    }
    const int s = int(t.indexOf(QLatin1Char(';')));
    if (s >= 0) t = t.left(s);
    return TrimBlanks(t);
}

QString ohneGrenze(const QString& jahr, const QString& ersatz) {
    static const QStringList nullen = {"0", "00", "000", "0000"};
    return nullen.contains(jahr) ? ersatz : jahr;
}

void einsortieren(QStringList& liste, const QString& zeile) {
    const auto pos = std::upper_bound(liste.begin(), liste.end(), zeile, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    liste.insert(pos, zeile);
}

void entferneMarkierte(QStringList& liste) {
    liste.erase(std::remove_if(liste.begin(), liste.end(), [](const QString& z) { return z.endsWith(kLoeschen); }),
                liste.end());
}

} // namespace

QString GetQualifyingTimeFilePath(const Meet& meet, int n) {
    QString pfad;
    const auto liste = meet.enmZeitenDatei();
    if (n >= 1 && n <= 5 && liste.exists() && n <= liste.count()) pfad = nutzbarerListenpfad(meet.ctx(), liste.read(n - 1).text());
    if (pfad.isEmpty())
        ZeigeMeldung(QStringLiteral("PflichtzeitenDatei\n( lfd.-Nr. ") + QString::number(n) +
                         QStringLiteral(" )\n\nnicht gefunden !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, 1, false);
    return pfad;
}

void LoadQualifyingTimes(Meet& meet, const QString& wkSchluessel, const QString& dateiRef) {
    const QString schluessel = TrimBlanks(wkSchluessel).toUpper().left(4);
    bool ok = false;
    const int n = TrimBlanks(dateiRef.mid(5)).toInt(&ok);
    if (!ok) throw Umwandlungsfehler(QStringLiteral("Die Pflichtzeit \"%1\" nennt keine Dateinummer.").arg(dateiRef));
    QStringList& liste = meet.listePflichtzeiten;
    liste.clear();
    const QString pfad = GetQualifyingTimeFilePath(meet, n);
    if (pfad.isEmpty()) return;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, QStringLiteral("Datei nicht gefunden"));
    for (const QByteArray& b : dateiZeilen(f.readAll())) {
        const QString zeile = TrimBlanks(fromCp1252(b));
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const QStringList fe = zeile.split(QLatin1Char(';'));
        if (TrimBlanks(fe.at(0)).toUpper() != schluessel) continue;
        const auto feld = [&](int i) { return i < fe.size() ? TrimBlanks(fe.at(i)).left(30) : QString(); };
        QString zeit = feld(4);
        if (zeit.size() < 8) zeit.prepend(QLatin1Char(' '));
        einsortieren(liste, ohneGrenze(feld(2), QStringLiteral("1900")) + QLatin1Char(';') +
                                ohneGrenze(feld(3), QStringLiteral("2100")) + QLatin1Char(';') + feld(1) +
                                QLatin1Char(';') + zeit + QLatin1Char(';') + feld(5));
    }
}

void FilterQualifyingTimesByYear(Meet& meet, const QString& wkSchluessel, const QString& dateiRef,
                                 const QString& aeltester, const QString& juengster, const QString& klasse) {
    const QString kl = TrimBlanks(klasse).left(30);
    LoadQualifyingTimes(meet, wkSchluessel, dateiRef);
    QStringList& liste = meet.listePflichtzeiten;
    if (liste.isEmpty()) return;
    const QString alt = aeltester == QStringLiteral("u.ä.") ? QStringLiteral("1900") : aeltester;
    const QString jung = juengster == QLatin1String("u.j.") ? QStringLiteral("2100") : juengster;
    for (int i = 0; i < liste.size(); ++i) {
        QString f1 = GetQualifyingTimeField(meet, i, 1), f2 = GetQualifyingTimeField(meet, i, 2);
        if (f1 == QStringLiteral("u.ä.")) f1 = QStringLiteral("1900");
        if (f2 == QLatin1String("u.j.")) f2 = QStringLiteral("2100");
        if (f2 < alt || f1 > jung || (!kl.isEmpty() && kl.toUpper() != GetQualifyingTimeField(meet, i, 5).toUpper()))
            liste[i] += kLoeschen;
    }
    entferneMarkierte(liste);
}

void FilterQualifyingTimesBySwimmer(Meet& meet, const QString& wkSchluessel, const QString& dateiRef,
                                    const QString& jahrgang, const QString& geschlecht, const QString& klasse) {
    const QString kl = TrimBlanks(klasse).left(30);
    bool ok = false;
    const int j = TrimBlanks(jahrgang).toInt(&ok);
    const QString jahr = (ok && j >= 1900 && j <= 2100) ? QString::number(j) : QStringLiteral("1900");
    FilterQualifyingTimesByYear(meet, wkSchluessel, dateiRef, jahr, jahr, kl);
    QStringList& liste = meet.listePflichtzeiten;
    const QString g = geschlecht.toUpper();
    for (int i = 0; i < liste.size(); ++i) {
        const QString f3 = GetQualifyingTimeField(meet, i, 3).toUpper();
        const QChar c = f3.isEmpty() ? QChar() : f3.at(0);
        if ((c == u'D' || c == u'M' || c == u'S' || c == u'W') && g != QString(c)) liste[i] += kLoeschen;
    }
    entferneMarkierte(liste);
}

QString GetQualifyingTimeField(const Meet& meet, int zeile, int feld) {
    const QStringList& liste = meet.listePflichtzeiten;
    if (zeile < 0 || zeile >= liste.size()) {
        switch (feld) {
        case 1: return QStringLiteral("1890");
        case 2: return QStringLiteral("2110");
        case 3: return QStringLiteral("X");
        case 4: return QStringLiteral("99:59,99");
        default: return QString();
        }
    }
    QString t = rohesFeld(liste.at(zeile), feld);
    if (feld == 1 && t == QLatin1String("1900")) return QStringLiteral("u.ä.");
    if (feld == 2 && t == QLatin1String("2100")) return QStringLiteral("u.j.");
    if (feld == 4) {
        if (t.size() > 1 && t.at(1) == u':') t.prepend(QLatin1Char(' '));
        if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
    }
    return t;
}

} // namespace wellar
