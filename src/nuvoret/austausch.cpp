#include "austausch.h"
#include "platform/systemgrund.h"

#include "fields.h"
#include "paths.h"
#include "texte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace wellar::nuvoret {

namespace {

QString zwei(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// A name of this program alone: its extension holds '~', which no user name has.
QString privaterName(const QString& vorne, const QString& art) {
    return vorne + QStringLiteral(".~") + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->generate(), 16) + art;
}

QString endung(const QString& dateiname) {
    const qsizetype p = dateiname.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? QString() : dateiname.mid(p + 1);
}

} // namespace

QString austauschOrdnerAus(const QString& parameter1) {
    QString p = parameter1;
    if (TrimBlanks(p).isEmpty()) return {};
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return resolvePath(withSlash(p) + QStringLiteral("Nuvoret"));
}

QString normalisiereName(const QString& text) {
    QString n;
    for (QChar c : text) {
        const QChar g = c.toUpper();
        if ((g >= QLatin1Char('A') && g <= QLatin1Char('Z')) || (g >= QLatin1Char('0') && g <= QLatin1Char('9'))) n += g;
    }
    return n.left(16);
}

bool gueltigerName(const QString& name) { return name.size() >= 3 && name.size() <= 16 && normalisiereName(name) == name; }

QString zeitName(const QDateTime& t) {
    const QTime z = t.time();
    return zwei(z.hour()) + QLatin1Char('_') + zwei(z.minute()) + QLatin1Char('_') + zwei(z.second());
}

QString namensteil(const QString& dateiname) {
    if (!dateiname.endsWith(kAnwesenheitEndung) || dateiname.size() < 9 + 6) return {};
    return dateiname.mid(9, dateiname.size() - 9 - 6);
}

bool anwesenheitVeraltet(const QDateTime& letzteAenderung, const QDateTime& r) {
    const QDate d = letzteAenderung.date();
    if (d < r.date()) return true;
    if (d > r.date()) return false;
    // Whole seconds of the day.
    const int sekunden = letzteAenderung.time().msecsSinceStartOfDay() / 1000;
    return r.time().msecsSinceStartOfDay() / 1000 - sekunden > 60;
}

bool aelterAlsEinTag(const QDateTime& letzteAenderung, const QDateTime& r) {
    return letzteAenderung.msecsTo(r) > qint64(24) * 3600 * 1000;
}

Austausch::Austausch(const QString& ordner, Uhr uhr, Warte warte)
    : ordner_(ordner), uhr_(uhr ? std::move(uhr) : Uhr([] { return QDateTime::currentDateTime(); })),
      warte_(warte ? std::move(warte) : Warte([](int ms) { QThread::msleep(ulong(ms)); })) {
    while (ordner_.endsWith(QLatin1Char('/')) && ordner_.size() > 1) ordner_.chop(1);
}

bool Austausch::anlegen(QString* fehler) {
    const QString o = ensureFolder(ordner_);
    if (o.isEmpty()) {
        if (fehler) *fehler = QStringLiteral("Der Austauschordner\n\"%1\"\nkann n i c h t angelegt werden !").arg(ordner_);
        return false;
    }
    ordner_ = o;
    return true;
}

QString Austausch::schreibeAnwesenheit(const QString& name, QString* fehler) {
    const QString datei = pfad(zeitName(uhr_()) + QLatin1Char('_') + name + kAnwesenheitEndung);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei\n\"%1\"\nkann n i c h t angelegt werden !\n\n( %2 )").arg(datei, systemgrundDeutsch(f.errorString()));
        return {};
    }
    f.close();
    return datei;
}

void Austausch::raeumeAuf(const QString& name, const QString& neueDatei) {
    const QString neu = QFileInfo(neueDatei).fileName();
    QDir dir(ordner_);
    // Own older presence files; names are compared whole (ANNA is not MARIANNA).
    for (const QString& d : dir.entryList({QStringLiteral("*") + kAnwesenheitEndung}, QDir::Files))
        if (d != neu && namensteil(d) == name) QFile::remove(pfad(d));

    // All comparisons use the times the shared folder reports, never the file names.
    const QDateTime r = QFileInfo(neueDatei).lastModified();
    if (!r.isValid()) return;
    for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral("*") + kAnwesenheitEndung}, QDir::Files))
        if (fi.fileName() != neu && anwesenheitVeraltet(fi.lastModified(), r)) QFile::remove(fi.filePath());
    // Undelivered messages and everything else left behind go after a day.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files))
        if (aelterAlsEinTag(fi.lastModified(), r)) QFile::remove(fi.filePath());
}

bool Austausch::anwesenheitsTick(const QString& name, QStringList* anwesend, QString* fehler) {
    const QString neu = schreibeAnwesenheit(name, fehler);
    if (neu.isEmpty()) return false;
    raeumeAuf(name, neu);
    if (anwesend) *anwesend = anwesende();
    return true;
}

QStringList Austausch::anwesende() const {
    QStringList namen;
    for (const QString& d : QDir(ordner_).entryList({QStringLiteral("*") + kAnwesenheitEndung}, QDir::Files)) {
        const QString n = namensteil(d);
        if (!n.isEmpty() && !namen.contains(n)) namen << n;
    }
    namen.sort();
    return namen;
}

void Austausch::abmelden(const QString& name) {
    for (const QString& d : QDir(ordner_).entryList({QStringLiteral("*") + kAnwesenheitEndung}, QDir::Files))
        if (namensteil(d) == name) QFile::remove(pfad(d));
}

bool Austausch::sende(const QString& absender, const QString& empfaenger, const QStringList& zeilen, QString* fehler) {
    QByteArray inhalt = toCp1252(absender) + "\r\n";
    for (const QString& z : zeilen) inhalt += toCp1252(z) + "\r\n";

    // Written whole under a name that no reader looks for ...
    const QString neu = pfad(privaterName(QStringLiteral("~neu"), QString()));
    {
        QFile f(neu);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(inhalt) != inhalt.size() || !f.flush()) {
            if (fehler)
                *fehler = QStringLiteral("Die Nachricht an %1 konnte n i c h t geschrieben werden !\n\n( %2 )")
                              .arg(empfaenger, systemgrundDeutsch(f.errorString()));
            f.close();
            QFile::remove(neu);
            return false;
        }
    }
    // ... then renamed to its final name, which is never replaced: a taken name
    // waits for the next second's.
    for (int versuch = 0; versuch < 50; ++versuch) {
        const QString ziel = pfad(zeitName(uhr_()) + QLatin1Char('.') + empfaenger);
        QFile f(neu);
        if (f.rename(ziel)) return true;
        if (!QFileInfo::exists(ziel)) {
            if (fehler)
                *fehler = QStringLiteral("Die Nachricht an %1 konnte n i c h t abgelegt werden !\n\n( %2 )")
                              .arg(empfaenger, systemgrundDeutsch(f.errorString()));
            QFile::remove(neu);
            return false;
        }
        warte_(100);
    }
    if (fehler)
        *fehler = QStringLiteral("Die Nachricht an %1 konnte n i c h t abgelegt werden !\n\n"
                                 "( Kein freier Dateiname im Austauschordner )")
                      .arg(empfaenger);
    QFile::remove(neu);
    return false;
}

std::vector<Nachricht> Austausch::holeNachrichten(const QString& name, QString* fehler) {
    std::vector<Nachricht> out;
    if (name.isEmpty()) return out;
    QFileInfoList kandidaten;
    for (const QFileInfo& fi : QDir(ordner_).entryInfoList(QDir::Files))
        if (endung(fi.fileName()) == name) kandidaten << fi;
    std::sort(kandidaten.begin(), kandidaten.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() != b.lastModified() ? a.lastModified() < b.lastModified() : a.fileName() < b.fileName();
    });

    for (const QFileInfo& fi : kandidaten) {
        // Whoever renames first has it: the same name at another workstation does not.
        const QString privat = pfad(privaterName(fi.fileName(), QStringLiteral(".~lesen")));
        if (!QFile::rename(fi.filePath(), privat)) continue;
        QFile f(privat);
        if (!f.open(QIODevice::ReadOnly)) {
            if (fehler) *fehler = QStringLiteral("Die Nachricht\n\"%1\"\nkann n i c h t gelesen werden !\n\n( %2 )")
                                      .arg(fi.filePath(), systemgrundDeutsch(f.errorString()));
            QFile::rename(privat, fi.filePath());
            continue;
        }
        const QList<QByteArray> roh = dateiZeilen(f.readAll());
        f.close();
        Nachricht n;
        n.dateiname = fi.fileName();
        n.zeit = fi.fileName().left(5);
        if (n.zeit.size() >= 3) n.zeit[2] = QLatin1Char(':');
        n.absender = roh.isEmpty() ? QString() : fromCp1252(roh.first());
        for (qsizetype i = 1; i < roh.size(); ++i) n.zeilen << fromCp1252(roh.at(i));
        if (n.zeilen.isEmpty()) n.zeilen << QString();
        QFile::remove(privat);
        out.push_back(n);
    }
    return out;
}

} // namespace wellar::nuvoret
