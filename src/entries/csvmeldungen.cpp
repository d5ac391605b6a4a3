#include "csvmeldungen.h"

#include "eingabe.h"
#include "fields.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "texte.h"

#include <QFile>
#include <QRegularExpression>

namespace wellar {

namespace {
const QString kCsvWahl = QStringLiteral("csv_Wahl.dat");
}

QStringList liesCsvWahl(const Meet& meet) {
    const QString pfad = meet.diskPath(kCsvWahl);
    if (!QFile::exists(pfad)) {
        QByteArray leer;
        for (int i = 0; i < kCsvListen; ++i) leer += " \r\n";
        writeFileAtomically(meet.path(kCsvWahl), leer);
    }
    QFile f(meet.diskPath(kCsvWahl));
    QStringList l;
    if (f.open(QIODevice::ReadOnly)) {
        const QString text = fromCp1252(f.readAll());
        l = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    }
    while (l.size() < kCsvListen) l << QString();
    return l.mid(0, kCsvListen);
}

bool schreibeCsvWahl(const Meet& meet, const QStringList& namen) {
    QByteArray b;
    for (int i = 0; i < kCsvListen; ++i) b += toCp1252(namen.value(i)) + "\r\n";
    QString fehler;
    if (!writeFileAtomically(meet.diskPath(kCsvWahl), b, &fehler)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + meet.path(kCsvWahl) + QStringLiteral("\n\nkonnte nicht geschrieben werden !\n\n") + fehler);
        return false;
    }
    return true;
}

int csvWahlIndex(const QStringList& namen, const QString& gemerkt) {
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].compare(gemerkt, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool csvZuordnungOK(const CsvSpalten& s, bool keinAnsprechpartner) {
    for (int k : {1, 2, 3, 4, 7, 25, 26})
        if (s[size_t(k)] < 0) return false;
    return keinAnsprechpartner || (s[29] >= 0 && s[30] >= 0);
}

QString csvVereinsSchluessel(const QString& name, const QString& sg, bool sgGemappt) {
    QString k = RemoveForbiddenCharacters(name) + u'~';
    if (sgGemappt) k += RemoveForbiddenCharacters(sg);
    return k;
}

QString csvVerbandstext(const QString& spalte) {
    const QString t = RemoveForbiddenCharacters(spalte);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 1) return (QStringLiteral("( ") + t + QStringLiteral(" )")).left(10);
    if (n <= 18 || n == 99) return QStringLiteral("[%1]").arg(n, 2, 10, QLatin1Char('0'));
    return QStringLiteral("( GER )");
}

QString csvVereinsID(const QString& spalte) {
    const QString t = RemoveForbiddenCharacters(spalte);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    const QString id = ok && n > 0 ? QString::number(n) : QString();
    return id.rightJustified(4, u'0').left(4);
}

CsvVereinsDialog& csvVereinsDialog() {
    static CsvVereinsDialog d;
    return d;
}

int CsvVereinszuordnung::suche(const QString& schluessel) const {
    for (const QString& z : zeilen_) {
        const int tab = int(z.lastIndexOf(u'\t'));
        if (z.left(tab) == schluessel) return z.mid(tab + 1).toInt();
    }
    return 0;
}

void CsvVereinszuordnung::merke(const QString& schluessel, int verein) {
    zeilen_ << (schluessel + u'\t' + QString::number(verein)).left(100);
}

} // namespace wellar
