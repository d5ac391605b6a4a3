#include "vorgangsnotiz.h"

#include <QCryptographicHash>
#include <QList>
#include <QSet>

namespace wellar::vorgangsnotiz {

namespace {

// The head line ends with the state byte. Version 1 (written by earlier versions of
// this program) named the files only and ended with "ENDE"; version 2 holds lengths and
// checksums and ends with its own checksum.
const QByteArray kKopf1 = QByteArrayLiteral("Wellar-Vorgang 1 ");
const QByteArray kKopf2 = QByteArrayLiteral("Wellar-Vorgang 2 ");
const QByteArray kEnde1 = QByteArrayLiteral("ENDE");

QByteArray summeVon(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

QByteArray inhaltText(const Inhalt& i) {
    if (i.fehlt()) return QByteArrayLiteral("-1\t-");
    return QByteArray::number(i.laenge) + '\t' + i.summe;
}

bool liesInhalt(const QByteArray& laenge, const QByteArray& summe, Inhalt& i) {
    bool ok = false;
    const qint64 n = laenge.toLongLong(&ok);
    if (!ok || n < -1) return false;
    if (n < 0) {
        i = Inhalt{};
        return summe == "-";
    }
    if (summe.size() != 64) return false;
    for (char c : summe)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    i = Inhalt{n, summe};
    return true;
}

QString name(const QByteArray& b) { return QString::fromUtf8(b); }

} // namespace

Inhalt inhaltVon(const QByteArray& bytes) { return Inhalt{bytes.size(), summeVon(bytes)}; }

bool gueltigerName(const QString& n) {
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return false;
    if (n == kName || n.endsWith(kKopie, Qt::CaseInsensitive)) return false;
    for (const QChar c : n)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

qint64 standStelle(const Notiz&) { return kKopf2.size(); }

QByteArray text(const Notiz& n) {
    QString bezeichnung = n.bezeichnung;
    for (QChar& c : bezeichnung)
        if (c.unicode() < 0x20) c = QLatin1Char(' ');
    QByteArray b = kKopf2 + kVorbereitet + '\n';
    b += "B\t" + bezeichnung.toUtf8() + '\n';
    for (const Ziel& z : n.ziele) b += "E\t" + z.name.toUtf8() + '\t' + inhaltText(z.alt) + '\t' + inhaltText(z.neu) + '\n';
    for (const Weg& w : n.weg) b += "W\t" + w.name.toUtf8() + '\t' + inhaltText(w.alt) + '\n';
    b += "P\t" + summeVon(b) + '\n';
    return b;
}

Gelesen lies(const QByteArray& bytes) {
    Gelesen g;
    Notiz& n = g.notiz;
    const auto schaden = [&](const QString& grund) {
        g.ganz = false;
        g.fehler = grund;
        return g;
    };
    if (bytes.isEmpty()) return schaden(QStringLiteral("sie ist leer"));
    const QList<QByteArray> zeilen = bytes.split('\n');
    const QByteArray& kopf = zeilen.front();
    bool kopfLesbar = true;
    if (kopf.startsWith(kKopf2) && kopf.size() == kKopf2.size() + 1) n.version = 2;
    else if (kopf.startsWith(kKopf1) && kopf.size() == kKopf1.size() + 1) n.version = 1;
    else kopfLesbar = false;
    if (kopfLesbar) {
        n.stand = kopf.back();
    } else {
        // The lines below a damaged head are read all the same, in the form they have:
        // each names a file with the checksums the files themselves confirm or not.
        n.stand = 0;
        n.version = 1;
        for (const QByteArray& z : zeilen)
            if (z.startsWith("P\t") || (z.startsWith("E\t") && z.count('\t') == 5) || (z.startsWith("W\t") && z.count('\t') == 3))
                n.version = 2;
    }
    // What can be read of it, also of a damaged note: the operation and the files it
    // names, so that the damage can be told with what lies where; and which of them stand
    // in their places (the name on line 1, then the files, those that get a new content
    // first), so that a damaged note still tells where its operation begins.
    enum class Teil { Name, Ziele, Weg } teil = Teil::Name;
    bool inReihe = true;
    bool ende = false, summeStimmt = false, rest = false, zeileFalsch = false;
    qsizetype stelle = kopf.size() + 1;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QByteArray& z = zeilen[i];
        const qsizetype beginn = stelle;
        stelle += z.size() + 1;
        const bool letzteLeer = i == zeilen.size() - 1 && z.isEmpty();
        if (ende) {
            // Only the final line break may follow the end.
            if (!letzteLeer) rest = true;
            continue;
        }
        if (n.version == 1 && z == kEnde1) {
            ende = summeStimmt = true;
            continue;
        }
        const QList<QByteArray> teile = z.split('\t');
        if (n.version == 2 && teile.size() == 2 && teile[0] == "P") {
            ende = true;
            if (kopfLesbar) {
                QByteArray davor = bytes.left(beginn);
                davor[standStelle(n)] = kVorbereitet;
                summeStimmt = teile[1] == summeVon(davor);
            }
            continue;
        }
        if (teile.size() >= 2 && teile[0] == "B") {
            n.bezeichnung = QString::fromUtf8(z.mid(2));
            // The name is written with no tab: one that holds one was joined with a line.
            if (i != 1 || teile.size() != 2) inReihe = false;
            teil = Teil::Ziele;
            continue;
        }
        if (i == 1) inReihe = false;
        if (teile.size() >= 2 && teile[0] == "E") {
            Ziel ziel{name(teile[1]), {}, {}};
            // A line that cannot be read whole names nothing: a damaged note's files are
            // told only as far as they are known.
            if ((n.version == 2 && !(teile.size() == 6 && liesInhalt(teile[2], teile[3], ziel.alt) &&
                                     liesInhalt(teile[4], teile[5], ziel.neu) && !ziel.neu.fehlt())) ||
                (n.version == 1 && teile.size() != 2)) {
                zeileFalsch = true;
                inReihe = false;
            } else {
                if (teil != Teil::Ziele) inReihe = false;
                n.ziele.push_back(ziel);
                if (inReihe) ++g.ersteZiele;
            }
            continue;
        }
        if (teile.size() >= 2 && teile[0] == "W") {
            Weg w{name(teile[1]), {}};
            if ((n.version == 2 && !(teile.size() == 4 && liesInhalt(teile[2], teile[3], w.alt))) ||
                (n.version == 1 && teile.size() != 2)) {
                zeileFalsch = true;
                inReihe = false;
            } else {
                if (teil == Teil::Name) inReihe = false;
                teil = Teil::Weg;
                n.weg.push_back(w);
            }
            continue;
        }
        if (!letzteLeer) {
            zeileFalsch = true;
            inReihe = false;
        }
    }
    QStringList namen;
    for (const Ziel& z : n.ziele) namen << z.name;
    for (const Weg& w : n.weg) namen << w.name;
    QString fremderName;
    for (const QString& x : namen)
        if (!gueltigerName(x)) {
            fremderName = x;
            break;
        }
    const bool doppelt = namen.size() != QSet<QString>(namen.begin(), namen.end()).size();
    g.alleZeilen = inReihe && ende && !rest && !zeileFalsch && fremderName.isNull() && !doppelt;
    // A name outside the folder or named twice: no line can be taken at its word.
    if (!fremderName.isNull() || doppelt) g.ersteZiele = 0;
    if (!kopfLesbar) return schaden(QStringLiteral("ihr Kopf ist unlesbar"));
    if (!ende) return schaden(QStringLiteral("sie ist abgeschnitten"));
    if (!summeStimmt) return schaden(QStringLiteral("ihre Prüfsumme stimmt nicht"));
    if (rest || zeileFalsch) return schaden(QStringLiteral("sie enthält unlesbare Zeilen"));
    if (n.stand != kVorbereitet && n.stand != kFestgelegt) return schaden(QStringLiteral("ihr Stand ist unlesbar"));
    if (!fremderName.isNull())
        return schaden(QStringLiteral("sie nennt einen Dateinamen, der nicht in den Veranstaltungsordner gehört (\"%1\")").arg(fremderName));
    if (doppelt) return schaden(QStringLiteral("sie nennt eine Datei zweimal"));
    g.ganz = true;
    return g;
}

} // namespace wellar::vorgangsnotiz
