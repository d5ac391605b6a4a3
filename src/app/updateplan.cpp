#include "updateplan.h"

#include "paths.h"
#include "recordfile.h"

#include <QFile>

namespace wellar {

namespace {

QString updateDatei(const QString& programmOrdner) { return joinPath(programmOrdner, QStringLiteral("Update.dat")); }

void legeAn(const QString& pfad) {
    if (QFile::exists(resolvePath(pfad))) return;
    QString grund;
    if (!writeFileAtomically(pfad, QByteArrayLiteral("20000101\r\n"), &grund)) throw MeetIoError(pfad, grund);
}

int zahl(const QString& teil, bool& ok) {
    bool z = false;
    const int n = teil.trimmed().toInt(&z);
    ok = ok && z;
    return n;
}

} // namespace

QString datumAlsText(const QDate& tag) { return tag.toString(QStringLiteral("yyyyMMdd")); }

QString NextUpdateDate(const QString& programmOrdner) {
    const QString pfad = updateDatei(programmOrdner);
    legeAn(pfad);
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    const QString zeile = QString::fromLatin1(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).left(20);
    bool ok = zeile.size() >= 8;
    int jahr = zahl(zeile.mid(0, 4), ok);
    int monat = zahl(zeile.mid(4, 2), ok);
    int tag = zahl(zeile.mid(6, 2), ok);
    if (!ok)
        throw MeetIoError(pfad, QStringLiteral("Die erste Zeile enthält kein Datum der Form JJJJMMTT: \"%1\"").arg(zeile));
    tag += 7;
    while (tag > 30) {
        ++monat;
        tag -= 28;
    }
    if (monat == 2 && tag > 28) {
        monat = 3;
        tag -= 28;
    }
    while (monat > 12) {
        ++jahr;
        monat -= 12;
    }
    return QString::number(jahr) + QStringLiteral("%1%2").arg(monat, 2, 10, QLatin1Char('0')).arg(tag, 2, 10, QLatin1Char('0'));
}

QString naechstePruefungAnzeige(const QString& programmOrdner) {
    const QString d = NextUpdateDate(programmOrdner);
    return d.mid(6, 2) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.left(4);
}

void CheckUpdateDue(const QString& programmOrdner, const QDate& heute, const std::function<void()>& pruefen) {
    // Without Update.dat (the first start) the file is made with "20000101": the check is due at once.
    if (datumAlsText(heute) >= NextUpdateDate(programmOrdner) && pruefen) pruefen();
}

void merkeUpdatePruefung(const QString& programmOrdner, const QDate& heute) {
    const QString pfad = resolvePath(updateDatei(programmOrdner));
    QString grund;
    if (!writeFileAtomically(pfad, datumAlsText(heute).toLatin1() + "\r\n", &grund)) throw MeetIoError(pfad, grund);
}

void RunOnlineUpdate(const QString& programmOrdner, const QDate& heute, const std::function<void()>& zeige,
                     const std::function<bool()>& fehler, const std::function<void(const QString&)>& beschrifte) {
    legeAn(updateDatei(programmOrdner));
    const auto nachher = [&] {
        if (fehler()) return;
        merkeUpdatePruefung(programmOrdner, heute);
        beschrifte(naechstePruefungAnzeige(programmOrdner));
    };
    try {
        zeige();
    } catch (...) {
        nachher();
        throw;
    }
    nachher();
}

} // namespace wellar
