#include "inidatei.h"
#include "dateifehlertext.h"
#include "paths.h"

#include "fields.h"

#include <QFile>
#include <QSaveFile>

namespace wellar {

namespace {

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString ohneAnfuehrung(const QString& wert) {
    if (wert.size() >= 2) {
        const QChar a = wert.front();
        if ((a == '"' || a == '\'') && wert.back() == a) return wert.mid(1, wert.size() - 2);
    }
    return wert;
}

bool istLeer(const QString& zeile) { return zeile.trimmed().isEmpty(); }

} // namespace

bool IniDatei::lesen(const QString& pfad) {
    m_abschnitte.clear();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    ausBytes(bytes);
    return true;
}

void IniDatei::ausBytes(const QByteArray& bytes) {
    m_abschnitte.clear();
    QString inhalt = fromCp1252(bytes);
    inhalt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = inhalt.split('\n');
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();

    Abschnitt vorspann;
    vorspann.kopf = false;
    m_abschnitte.append(vorspann);
    for (const QString& roh : zeilen) {
        const QString z = roh.trimmed();
        if (z.startsWith('[')) {
            const qsizetype ende = z.indexOf(']');
            if (ende > 0) {
                Abschnitt a;
                a.name = z.mid(1, ende - 1).trimmed();
                m_abschnitte.append(a);
                continue;
            }
        }
        Zeile zeile;
        zeile.roh = roh;
        const qsizetype gl = z.indexOf('=');
        if (!z.startsWith(';') && gl > 0) {
            zeile.schluessel = z.left(gl).trimmed();
            zeile.wert = z.mid(gl + 1).trimmed();
        }
        m_abschnitte.back().zeilen.append(zeile);
    }
    if (m_abschnitte.front().zeilen.isEmpty()) m_abschnitte.removeFirst();
}

QByteArray IniDatei::alsBytes() const {
    QString out;
    for (const Abschnitt& a : m_abschnitte) {
        if (a.kopf) out += QLatin1Char('[') + a.name + QStringLiteral("]\r\n");
        for (const Zeile& z : a.zeilen) {
            if (z.schluessel.isEmpty())
                out += z.roh;
            else
                out += z.schluessel + QLatin1Char('=') + z.wert;
            out += QStringLiteral("\r\n");
        }
    }
    return toCp1252(out);
}

bool IniDatei::schreiben(const QString& pfad, QString* fehler, bool nurBesitzer) const {
    const QByteArray bytes = alsBytes();
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = dateifehler(f);
        return false;
    }
    if (nurBesitzer && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (fehler) *fehler = dateifehler(f);
        f.cancelWriting();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (fehler) *fehler = dateifehler(f);
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (fehler) *fehler = dateifehler(f);
        return false;
    }
    return true;
}

const IniDatei::Abschnitt* IniDatei::finde(const QString& abschnitt) const {
    for (const Abschnitt& a : m_abschnitte)
        if (a.kopf && gleich(a.name, abschnitt)) return &a;
    return nullptr;
}

IniDatei::Abschnitt* IniDatei::finde(const QString& abschnitt) {
    for (Abschnitt& a : m_abschnitte)
        if (a.kopf && gleich(a.name, abschnitt)) return &a;
    return nullptr;
}

const IniDatei::Zeile* IniDatei::findeZeile(const QString& abschnitt, const QString& schluessel) const {
    const Abschnitt* a = finde(abschnitt);
    if (!a) return nullptr;
    for (const Zeile& z : a->zeilen)
        if (!z.schluessel.isEmpty() && gleich(z.schluessel, schluessel)) return &z;
    return nullptr;
}

QStringList IniDatei::abschnitte() const {
    QStringList out;
    for (const Abschnitt& a : m_abschnitte)
        if (a.kopf) out << a.name;
    return out;
}

QStringList IniDatei::schluessel(const QString& abschnitt) const {
    QStringList out;
    if (const Abschnitt* a = finde(abschnitt))
        for (const Zeile& z : a->zeilen)
            if (!z.schluessel.isEmpty()) out << z.schluessel;
    return out;
}

bool IniDatei::hatAbschnitt(const QString& abschnitt) const { return finde(abschnitt) != nullptr; }

bool IniDatei::hatSchluessel(const QString& abschnitt, const QString& schluessel) const {
    return findeZeile(abschnitt, schluessel) != nullptr;
}

QString IniDatei::text(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const {
    const Zeile* z = findeZeile(abschnitt, schluessel);
    return z ? ohneAnfuehrung(z->wert) : vorgabe;
}

qint32 IniDatei::zahl(const QString& abschnitt, const QString& schluessel, qint32 vorgabe) const {
    const Zeile* z = findeZeile(abschnitt, schluessel);
    if (!z) return vorgabe;
    QString t = ohneAnfuehrung(z->wert).trimmed();
    bool negativ = false;
    if (t.startsWith('-')) {
        negativ = true;
        t.remove(0, 1);
    } else if (t.startsWith('+')) {
        t.remove(0, 1);
    }
    int basis = 10;
    if (t.startsWith('$')) {
        basis = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        basis = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty()) return vorgabe;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, basis);
    if (!ok) return vorgabe;
    const qint64 wert = negativ ? -v : v;
    // Hexadecimal values stand for the 32 bits as written ("$FFFFFFFF" is -1).
    if (basis == 16 && !negativ && v <= 0xFFFFFFFFLL) return qint32(quint32(v));
    if (wert < INT32_MIN || wert > INT32_MAX) return vorgabe;
    return qint32(wert);
}

bool IniDatei::schalter(const QString& abschnitt, const QString& schluessel, bool vorgabe) const {
    return zahl(abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

void IniDatei::setzeText(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    // Line breaks would split the entry on the next read.
    QString w = wert;
    w.replace('\r', ' ').replace('\n', ' ');
    Abschnitt* a = finde(abschnitt);
    if (!a) {
        Abschnitt neu;
        neu.name = abschnitt;
        m_abschnitte.append(neu);
        a = &m_abschnitte.back();
    }
    for (Zeile& z : a->zeilen) {
        if (!z.schluessel.isEmpty() && gleich(z.schluessel, schluessel)) {
            z.wert = w;
            return;
        }
    }
    // New keys go behind the last entry, before trailing blank lines.
    qsizetype pos = a->zeilen.size();
    while (pos > 0 && a->zeilen[pos - 1].schluessel.isEmpty() && istLeer(a->zeilen[pos - 1].roh)) --pos;
    Zeile z;
    z.schluessel = schluessel;
    z.wert = w;
    a->zeilen.insert(pos, z);
}

void IniDatei::setzeZahl(const QString& abschnitt, const QString& schluessel, qint32 wert) {
    setzeText(abschnitt, schluessel, QString::number(wert));
}

void IniDatei::setzeSchalter(const QString& abschnitt, const QString& schluessel, bool wert) {
    setzeText(abschnitt, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniDatei::entferneSchluessel(const QString& abschnitt, const QString& schluessel) {
    Abschnitt* a = finde(abschnitt);
    if (!a) return;
    a->zeilen.removeIf([&](const Zeile& z) { return !z.schluessel.isEmpty() && gleich(z.schluessel, schluessel); });
}

void IniDatei::entferneAbschnitt(const QString& abschnitt) {
    m_abschnitte.removeIf([&](const Abschnitt& a) { return a.kopf && gleich(a.name, abschnitt); });
}

} // namespace wellar
