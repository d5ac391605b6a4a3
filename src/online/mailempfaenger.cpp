#include "mailempfaenger.h"

#include "meet.h"
#include "texte.h"

namespace wellar {

QString vereinsZeile(const Vereinssatz& v) {
    return v.Langname.trimmed() + kZeichenSG + v.SGSchluessel.trimmed() + QStringLiteral(" <") + v.eMail.trimmed() +
           QStringLiteral(">") + kZeichenAnrede + v.Partner.trimmed();
}

Vereinsliste leseVereinsliste(const Meet& meet, const QSet<int>& gewaehlt) {
    Vereinsliste l;
    const auto datei = meet.vereineDatei();
    if (!datei.exists()) return l;
    const std::vector<Vereinssatz> alle = datei.readAll();
    l.dateiteile = VereinsDateiteilListe(alle);
    const qsizetype n = qsizetype(alle.size());
    if (n < 2 || n > 32768) return l;
    const QString zwanzigPunkte(20, QLatin1Char('.'));
    for (qsizetype i = 1; i < n; ++i) {
        const Vereinssatz& v = alle[size_t(i)];
        if (v.Archiv.text().left(8) == QLatin1String("........")) continue;
        const QString mail = v.eMail.trimmed();
        if (v.Bezeichnung.text() != zwanzigPunkte && !mail.isEmpty() && mail.contains(QLatin1Char('@'))) {
            l.mitAdresse.push_back({int(i), vereinsZeile(v), gewaehlt.contains(int(i))});
            continue;
        }
        QString name = v.Bezeichnung.trimmed() + v.SGSchluessel.trimmed();
        while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
        name = TrimBlanks(name);
        if (name.isEmpty()) continue;
        l.ohneAdresse << name;
        if (gewaehlt.contains(int(i))) l.gewaehltOhneAdresse << name;
    }
    return l;
}

QString keineMailadresseText(const QString& name) {
    return QStringLiteral("Mailversand nicht möglich:\n\n") + name + QStringLiteral("\n\nhat keine gültige Mailadresse.");
}

QStringList vereinsSeiten(int anzahl) {
    QStringList s;
    if (anzahl <= kVereineProSeite) return s;
    for (int ab = 1; ab <= anzahl; ab += kVereineProSeite)
        s << QStringLiteral("Datensatz Nr.   %1 - %2").arg(ab).arg(qMin(anzahl, ab + kVereineProSeite - 1));
    return s;
}

QString SetzeAnrede(QString& zeile, bool englisch) {
    QString anrede;
    const qsizetype mark = zeile.indexOf(kZeichenAnrede);
    if (mark >= 0) {
        anrede = zeile.mid(mark + 1);
        anrede.remove(kZeichenAnrede);
        zeile.truncate(mark);
    }
    if (anrede.isEmpty()) return englisch ? QStringLiteral("Ladies and Gentlemen") : QStringLiteral("Damen und Herren");
    const qsizetype komma = anrede.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        const QString familie = anrede.left(komma).left(70);
        const QString vornamen = anrede.mid(komma + 1);
        anrede = TrimBlanks(vornamen) + QLatin1Char(' ') + TrimBlanks(familie);
    }
    return anrede;
}

Empfaengerteile zerlegeEmpfaenger(const QString& zeile) {
    Empfaengerteile t;
    const qsizetype erstes = zeile.indexOf(QLatin1Char('<'));
    if (erstes >= 0) t.anzeige = zeile.left(erstes).trimmed();
    QString adressen = zeile;
    const qsizetype letztes = zeile.lastIndexOf(QLatin1Char('<'));
    if (letztes >= 0) {
        const qsizetype zu = zeile.indexOf(QLatin1Char('>'), letztes);
        adressen = zeile.mid(letztes + 1, zu < 0 ? -1 : zu - letztes - 1);
    } else if (const qsizetype zu = zeile.indexOf(QLatin1Char('>')); zu >= 0) {
        adressen = zeile.left(zu);
    }
    for (const QString& a : adressen.split(QLatin1Char(','))) {
        const QString s = a.trimmed();
        if (!s.isEmpty()) t.adressen << s;
    }
    return t;
}

OffiziellerEintrag zerlegeOffiziellenEintrag(const QString& eintrag) {
    OffiziellerEintrag e;
    QString rest = eintrag;
    const qsizetype mark = rest.indexOf(kZeichenAnrede);
    if (mark >= 0) {
        e.name = rest.mid(mark + 1);
        e.name.remove(kZeichenAnrede);
        rest.truncate(mark);
    }
    const qsizetype b = rest.indexOf(QStringLiteral(" <"));
    if (b >= 0) e.beschreibung = rest.left(b);
    const qsizetype a = rest.indexOf(QLatin1Char('<'));
    e.adresse = rest.mid(a + 1);
    e.adresse.chop(1);
    return e;
}

QString offiziellerEintrag(const QString& beschreibung, const QString& adresse, const QString& name) {
    const QString b = beschreibung.trimmed(), a = adresse.trimmed(), n = name.trimmed();
    if (b.isEmpty() && a.isEmpty() && n.isEmpty()) return {};
    return b + QStringLiteral(" <") + a + QStringLiteral(">") + kZeichenAnrede + n;
}

bool offizielleAdresseGueltig(const QString& adresse) {
    const QString a = adresse.trimmed();
    const qsizetype at = a.indexOf(QLatin1Char('@'));
    if (at <= 0) return false;
    const QString domain = a.mid(at + 1);
    return !domain.contains(QLatin1Char('@')) && !domain.contains(QLatin1Char(' ')) &&
           domain.contains(QLatin1Char('.')) && !domain.contains(QStringLiteral("..")) &&
           !domain.startsWith(QLatin1Char('.')) && !domain.endsWith(QLatin1Char('.'));
}

} // namespace wellar
