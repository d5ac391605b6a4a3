#include "csvdatei.h"
#include "dateifehlertext.h"
#include "paths.h"

#include "codepages.h"
#include "fields.h"
#include "texte.h"

#include <QFile>
#include <QStringDecoder>

namespace wellar {

CsvDatei csvAusBytes(const QByteArray& roh) {
    CsvDatei d;
    d.gelesen = true;
    QByteArray bytes = roh;
    QString text;
    bool istUtf8 = true;
    // A spreadsheet's "Unicode-Text" is UTF-16 with its byte-order mark.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        text = utf16.decode(bytes.mid(2));
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        istUtf8 = !utf8.hasError();
        if (!istUtf8) text = fromCp1252(bytes);
    }
    QString zeile;
    auto ende = [&] {
        d.zeilen << zeile;
        zeile.clear();
    };
    // A line break inside a quoted field belongs to the field (kept as LF).
    bool inQuotes = false;
    int dateizeile = 1, geoeffnetIn = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            inQuotes = !inQuotes;
            if (inQuotes) geoeffnetIn = dateizeile;
        }
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            ++dateizeile;
            if (inQuotes) zeile += u'\n';
            else ende();
        } else {
            zeile += c;
        }
    }
    if (!zeile.isEmpty()) ende();
    // A quote that is never closed would swallow the lines after it into one field.
    if (inQuotes) {
        d.gelesen = false;
        d.fehler = QStringLiteral("In Zeile %1 wird ein Anführungszeichen (\") geöffnet, aber nicht wieder geschlossen.")
                       .arg(geoeffnetIn);
    }
    if (istUtf8) {
        for (int z = 0; z < d.zeilen.size(); ++z)
            for (const QChar c : d.zeilen[z])
                if (cp1252Code(c) < 0)
                    d.nichtDarstellbar << QStringLiteral("Zeile %1: \"%2\"").arg(z + 1).arg(QString(c));
    }
    return d;
}

CsvDatei liesCsvDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        CsvDatei d;
        d.fehler = dateifehler(f);
        return d;
    }
    return csvAusBytes(f.readAll());
}

QString csvFeld(const QString& roh) {
    QString f = TrimBlanks(roh);
    if (f.startsWith(u'"')) f.remove(0, 1);
    if (f.endsWith(u'"')) f.chop(1);
    return f.left(255);
}

namespace {

// Splits outside quotes. Inside quotes "" stands for one quote; the quotes stay in
// the raw field so that csvFeld removes the enclosing pair.
QStringList teile(const QString& zeile, bool kopf) {
    QStringList out;
    QString feld;
    bool inQuotes = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (c == u'"') {
            if (inQuotes && i + 1 < zeile.size() && zeile.at(i + 1) == u'"') {
                feld += QStringLiteral("\"\"");
                ++i;
            } else {
                inQuotes = !inQuotes;
                feld += c;
            }
            continue;
        }
        if (!inQuotes && (c == u';' || c == u'\t')) {
            out << feld;
            feld.clear();
            if (c == u'\t' && kopf) return out;  // a TAB ends the header
            continue;
        }
        feld += c;
    }
    out << feld;
    return out;
}

QString sauber(const QString& roh) {
    QString f = csvFeld(roh);
    return f.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

QStringList reinige(const QStringList& roh, bool letztesLeerWeg) {
    QStringList out;
    for (const QString& r : roh) out << sauber(r);
    if (letztesLeerWeg && !out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

} // namespace

QStringList csvKopfzeile(const QString& zeile) { return reinige(teile(zeile, true), true); }

QStringList csvDatenzeile(const QString& zeile) { return reinige(teile(zeile, false), true); }

} // namespace wellar
