#include "mischdaten.h"

#include "fields.h"
#include "paths.h"
#include "vereinsdateiname.h"
#include "texte.h"

#include <QDateTime>
#include <QFile>

namespace wellar {

QStringList teileMischzeile(const QString& zeile) {
    QStringList out;
    QString wert;
    bool inQuotes = false;
    bool warQuote = false;   // the value began with a quote
    int i = 0;
    const int n = int(zeile.size());
    bool wertAnfang = true;
    while (i < n) {
        const QChar c = zeile.at(i);
        if (wertAnfang) {
            wertAnfang = false;
            if (c == QLatin1Char('"')) {
                inQuotes = true;
                warQuote = true;
                ++i;
                continue;
            }
        }
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && zeile.at(i + 1) == QLatin1Char('"')) {
                    wert += c;
                    i += 2;
                    continue;
                }
                inQuotes = false;
                ++i;
                continue;
            }
            wert += c;
        } else if (c == QLatin1Char(';')) {
            out << wert;
            wert.clear();
            warQuote = false;
            wertAnfang = true;
        } else {
            wert += c;
        }
        ++i;
    }
    // A trailing ';' ends the last value; there is no empty value after it.
    if (!wertAnfang || warQuote) out << wert;
    return out;
}

int Mischdaten::feldIndex(const QString& name) const {
    for (int i = 0; i < felder.size(); ++i)
        if (felder[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString Mischdaten::wert(int satz, int feld) const {
    if (feld < 0 || satz < 0 || satz >= int(werte.size())) return {};
    const QStringList& w = werte[size_t(satz)];
    return feld < w.size() ? w[feld] : QString();
}

QString Mischdaten::mische(int satz, const QString& text) const {
    QString rest = text;
    QString aus;
    while (rest.contains(QLatin1String("<<")) && rest.contains(QLatin1String(">>"))) {
        const int a = int(rest.indexOf(QLatin1String("<<")));
        aus += rest.left(a);
        rest = rest.mid(a + 2);
        const int e = int(rest.indexOf(QLatin1String(">>")));
        if (e < 0) {
            // "<<" after the last ">>": the rest stays text.
            rest = QStringLiteral("<<") + rest;
            break;
        }
        aus += wert(satz, rest.left(e));
        rest = rest.mid(e + 2);
    }
    return aus + rest;
}

QStringList Mischdaten::unbekannteFelder(const QString& text) const {
    QStringList out;
    int pos = 0;
    while (true) {
        const int a = int(text.indexOf(QLatin1String("<<"), pos));
        if (a < 0) break;
        const int e = int(text.indexOf(QLatin1String(">>"), a + 2));
        if (e < 0) break;
        const QString name = text.mid(a + 2, e - a - 2);
        if (!hatFeld(name)) out << name;
        pos = e + 2;
    }
    return out;
}

void Mischdaten::haengeAn(const QStringList& satzWerte) {
    zeilen << satzWerte.join(QLatin1Char(';')) + QLatin1Char(';');
    werte.push_back(satzWerte);
}

void Mischdaten::entferneLetzten() {
    if (zeilen.isEmpty()) return;
    zeilen.removeLast();
    werte.pop_back();
}

void Mischdaten::leiteVereinsdateinameAb(int quellfeld) {
    const int n = int(felder.size());
    for (int s = 0; s < anzahl(); ++s) {
        const QString v = Vereinsdateiname(wert(s, quellfeld).left(255), QString());
        QStringList& w = werte[size_t(s)];
        // A short record is filled up, so the new value stands under its name.
        while (w.size() < n) w << QString();
        while (w.size() > n) w.removeLast();
        w << v;
        QString& z = zeilen[s];
        if (!z.endsWith(QLatin1Char(';'))) z += QLatin1Char(';');
        z += v;
    }
    felder << QStringLiteral("Vereinsdateiname");
}

std::optional<Mischdaten> leseMischdaten(const QString& pfad, bool leereAuslassen, QString* fehler) {
    const auto scheitern = [&](const QString& text) {
        if (fehler) *fehler = text;
        return std::nullopt;
    };
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly))
        return scheitern(QStringLiteral("Die Datendatei\n%1\nkonnte nicht gelesen werden !").arg(pfad));
    QStringList zeilen;
    for (const QByteArray& z : dateiZeilen(f.readAll())) zeilen << fromCp1252(z);
    if (leereAuslassen) {
        for (int i = int(zeilen.size()) - 1; i >= 0; --i) {
            const QString t = TrimBlanks(zeilen[i]);
            if (t.isEmpty() || t.at(0).unicode() < 32) zeilen.removeAt(i);
        }
    }
    if (zeilen.isEmpty())
        return scheitern(QStringLiteral("Die Datendatei\n%1\nenthält keine Daten !").arg(pfad));
    Mischdaten d;
    for (const QString& name : teileMischzeile(zeilen.takeFirst())) d.felder << TrimBlanks(name);
    while (!d.felder.isEmpty() && d.felder.last().isEmpty()) d.felder.removeLast();
    if (d.felder.isEmpty())
        return scheitern(QStringLiteral("Die Datendatei\n%1\nenthält in der ersten Zeile keine Datenfelder !").arg(pfad));
    for (const QString& z : zeilen) {
        d.zeilen << z;
        // Trailing blanks and control characters do not belong to the last value.
        QString t = z;
        while (!t.isEmpty() && t.back().unicode() <= 32) t.chop(1);
        d.werte.push_back(teileMischzeile(t));
    }
    return d;
}

const std::vector<Relation>& relationen() {
    static const std::vector<Relation> r{
        {QStringLiteral("<>"), QStringLiteral(" ist ungleich ")},
        {QStringLiteral(">"), QStringLiteral(" ist größer als ")},
        {QStringLiteral(">="), QStringLiteral(" ist größer als oder gleich ")},
        {QStringLiteral("="), QStringLiteral(" ist gleich ")},
        {QStringLiteral("<="), QStringLiteral(" ist kleiner als oder gleich ")},
        {QStringLiteral("<"), QStringLiteral(" ist kleiner als ")},
        {QStringLiteral("in"), QStringLiteral(" ist enthalten in ")},
        {QString(QChar(172)) + QStringLiteral("in"), QStringLiteral(" ist nicht enthalten in ")},
    };
    return r;
}

Druckbedingung teileBedingung(const QString& text) {
    Druckbedingung b;
    const int t1 = int(text.indexOf(QLatin1Char('\t')));
    if (t1 < 0) {
        b.argument1 = text;
        return b;
    }
    b.argument1 = text.left(t1);
    const QString rest = text.mid(t1 + 1);
    const int t2 = int(rest.indexOf(QLatin1Char('\t')));
    b.relation = (t2 < 0 ? rest : rest.left(t2)).left(4);
    b.argument2 = t2 < 0 ? QString() : rest.mid(t2 + 1);
    return b;
}

QString verbindeBedingung(const Druckbedingung& b) {
    return b.argument1 + QLatin1Char('\t') + b.relation + QLatin1Char('\t') + b.argument2;
}

QString grossAZ(const QString& text) {
    QString s = text;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return s;
}

bool PruefeBedingung(const QString& bedingungstext, const Mischdaten& daten, int satz) {
    if (bedingungstext.isEmpty()) return true;
    const Druckbedingung b = teileBedingung(bedingungstext.left(255));
    // Compared as the Windows bytes they are, character by character.
    const QByteArray a = toCp1252(grossAZ(daten.mische(satz, b.argument1).left(255)));
    const QByteArray c = toCp1252(grossAZ(daten.mische(satz, b.argument2).left(255)));
    const QString& r = b.relation;
    if (r == QLatin1String("<>")) return a != c;
    if (r == QLatin1String(">")) return a > c;
    if (r == QLatin1String(">=")) return a >= c;
    if (r == QLatin1String("=")) return a == c;
    if (r == QLatin1String("<=")) return a <= c;
    if (r == QLatin1String("<")) return a < c;
    // An empty text counts as not contained.
    if (r == QLatin1String("in")) return !a.isEmpty() && c.contains(a);
    if (r == QString(QChar(172)) + QLatin1String("in")) return a.isEmpty() || !c.contains(a);
    return true;
}

QString BestimmeAktivenname(const Mischdaten& d, int satz) {
    if (d.hatFeld(QStringLiteral("Familienname"))) {
        const QString name = RemoveAllBlanks(d.wert(satz, QStringLiteral("Familienname"))).left(15) + QLatin1Char('_') +
                             RemoveAllBlanks(d.wert(satz, QStringLiteral("Vorname")));
        return name.left(30);
    }
    QString name = RemoveAllBlanks(d.wert(satz, QStringLiteral("Name")).left(70));
    name.replace(QLatin1Char(','), QLatin1Char('_'));
    return name.left(30);
}

QString Datumsstempel(double tagzahl) {
    QString s = QString::number(tagzahl, 'g', 15).left(20);
    const int punkt = int(s.indexOf(QLatin1Char('.')));
    if (punkt >= 0) s[punkt] = QLatin1Char(',');
    const int komma = int(s.indexOf(QLatin1Char(',')));
    if (komma < 0) return (s.left(1) + s.mid(2)).left(8);
    s = s.mid(komma - 1);
    s.remove(1, 1);
    return s.left(8);
}

QString Datumsstempel() {
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDate basis(1899, 12, 30);
    const double tage = double(basis.daysTo(jetzt.date())) + double(jetzt.time().msecsSinceStartOfDay()) / 86400000.0;
    return Datumsstempel(tage);
}


} // namespace wellar
