#include "kampfrichterqr.h"

#include "codepages.h"
#include "fields.h"
#include "texte.h"

#include <QStringDecoder>

#include <qrencode.h>

#include <algorithm>

namespace wellar {

namespace {
const char* const kQualifikationen[] = {"WKR", "ST", "AW", "SCH", "FW"};
}

QrZeile leereQrZeile() {
    QrZeile z(10);
    for (int i = 5; i < 10; ++i) z[i] = QStringLiteral("nein");
    return z;
}

QString KampfrichterQrText(const QrZeile& z) {
    QString q;
    for (int i = 0; i < 5; ++i)
        if (z.value(5 + i).contains(QStringLiteral("ja"))) q += QLatin1String(kQualifikationen[i]) + u' ';
    q = TrimBlanks(q).left(40);
    return kQrRichter + QStringLiteral(";2;") + z.value(0) + u';' + z.value(1) + u';' + z.value(2) + u';' + z.value(4) + u';' +
           z.value(3) + u';' + q + QStringLiteral(";#;");
}

bool findeQrText(const QString& text, const QString& schluessel, int& kw, int& ende) {
    kw = int(text.indexOf(schluessel));
    ende = int(text.indexOf(QStringLiteral("#;")));
    return kw >= 0 && ende > kw;
}

int namensboxLaenge(const QString& text, int jetzt) {
    // The longest text the box reads (the scanner's texts are cut there, too).
    constexpr int kQrLaenge = 255;
    bool scan = text.contains(kQrRichter) || text.contains(kQrPosition);
    for (const QString& s : {kQrRichter, kQrPosition})
        for (qsizetype n = std::min(s.size() - 1, text.size()); n > 0 && !scan; --n) scan = text.endsWith(s.left(n));
    return scan ? std::max(kQrLaenge, jetzt) : std::max(kKariNameLaenge, jetzt);
}

bool liesQrRichter(const QString& text, QrRichter& r) {
    const QStringList f = text.split(u';');
    bool ok = false;
    r.version = f.value(1).trimmed().toInt(&ok);
    if (!ok || r.version != 2) return false;
    r.familienname = TrimBlanks(f.value(2));
    r.vorname = TrimBlanks(f.value(3));
    r.verein = TrimBlanks(f.value(4));
    r.kennzahl = TrimBlanks(f.value(6));
    const QString rest = f.mid(7).join(u';');
    r.gruppe = 1;
    if (rest.contains(QStringLiteral("AW")) || rest.contains(QStringLiteral("PKF"))) r.gruppe = 2;
    if (rest.contains(QStringLiteral("SCH"))) r.gruppe = 3;
    return true;
}

bool liesQrPosition(const QString& text, QrPosition& r) {
    const QStringList f = text.split(u';');
    bool ok = false;
    r.version = f.value(1).trimmed().toInt(&ok);
    if (!ok || r.version != 1) return false;
    r.kurz = TrimBlanks(f.value(2));
    r.nummer = TrimBlanks(f.value(3));
    return true;
}

bool zelleVerlassen(QrZeile& z, int spalte) {
    if (spalte < 1 || spalte > 10) return true;
    QString& t = z[spalte - 1];
    t = TrimBlanks(t);
    if (spalte == 4 && !t.isEmpty()) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n < 0 || t.contains(u'+') || t.contains(u'-')) return false;
    }
    if (spalte >= 6) {
        t = t.toLower().contains(u'j') ? QStringLiteral("ja") : QStringLiteral("nein");
        if (spalte == 9 && t == QStringLiteral("ja")) z[5] = z[6] = z[7] = QStringLiteral("ja");
    }
    return true;
}

void sortiereQrZeilen(QList<QrZeile>& zeilen) {
    auto schluessel = [](const QrZeile& z) {
        const QString verein = z.value(2).isEmpty() ? QStringLiteral(" ") : z.value(2);
        return verein + z.value(0) + z.value(1);
    };
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const QrZeile& a, const QrZeile& b) {
        const QString x = schluessel(a), y = schluessel(b);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                            [](QChar p, QChar q) { return p.unicode() < q.unicode(); });
    });
}

void entferneLeereQrZeilen(QList<QrZeile>& zeilen) {
    for (QrZeile& z : zeilen)
        for (QString& c : z) c = TrimBlanks(c);
    zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(),
                                [](const QrZeile& z) {
                                    for (int i = 0; i < 5; ++i)
                                        if (!z.value(i).isEmpty()) return false;
                                    return true;
                                }),
                 zeilen.end());
}

QByteArray qrDateiInhalt(const QList<QrZeile>& zeilen) {
    QByteArray b;
    for (const QrZeile& z : zeilen) {
        QString s;
        for (int i = 0; i < 10; ++i) s += z.value(i) + u';';
        b += s.toUtf8() + "\r\n";
    }
    return b;
}

QList<QrZeile> liesQrDatei(const QByteArray& inhalt) {
    QList<QByteArray> roh = inhalt.split('\n');
    if (!roh.isEmpty() && roh.last().isEmpty()) roh.removeLast();
    bool utf8 = false;
    for (QByteArray& l : roh) {
        if (l.endsWith('\r')) l.chop(1);
        const QByteArray k = l.left(255);
        bool ascii = true;
        for (char c : k)
            if (uchar(c) >= 128) ascii = false;
        QStringDecoder d(QStringDecoder::Utf8);
        const QString probe = d.decode(k);
        Q_UNUSED(probe);
        if (!ascii && !d.hasError()) utf8 = true;
    }
    QList<QrZeile> r;
    for (const QByteArray& l : roh) {
        QString t = (utf8 ? QString::fromUtf8(l) : fromCp1252(l.constData(), int(l.size()))).left(255);
        t = TrimBlanks(t);
        if (!t.endsWith(u';')) t += u';';
        const QStringList f = t.split(u';');
        QrZeile z = leereQrZeile();
        if (!t.isEmpty() && t != QStringLiteral(";"))
            for (int i = 0; i < 5; ++i) z[i] = f.size() > i + 1 ? f[i] : QString();
        for (int i = 0; i < 5; ++i)
            z[5 + i] = f.size() > 6 + i && f[5 + i].toLower().contains(QStringLiteral("ja")) ? QStringLiteral("ja")
                                                                                           : QStringLiteral("nein");
        r << z;
    }
    return r;
}

QString pruefeQrZeilen(const QList<QrZeile>& zeilen) {
    for (int i = 0; i < zeilen.size(); ++i) {
        const QrZeile& z = zeilen[i];
        const QString nr = QString::number(i + 1);
        for (int c = 0; c < 10; ++c)
            if (TrimBlanks(z.value(c)).isEmpty()) return QStringLiteral("Unvollständige Daten\n\nin Zeile ") + nr;
        for (int c = 0; c < 10; ++c)
            if (z.value(c).contains(u';'))
                return QStringLiteral("In Zeile ") + nr + QStringLiteral("\n\nenthält ein Feld ein Semikolon ( ; ).\n\n") +
                       QStringLiteral("Bitte entfernen Sie es, der QR-Code wäre sonst nicht lesbar.");
        bool q = false;
        for (int c = 5; c < 10; ++c) q = q || z.value(c) == QStringLiteral("ja");
        if (!q)
            return QStringLiteral("In Zeile ") + nr + QStringLiteral("\n\n") + QStringLiteral("muss mind. 1. Qualifikation") +
                   QStringLiteral("\n") + QStringLiteral("mit \"ja\" angegeben werden.");
    }
    return QString();
}

QImage qrBild(const QString& text) {
    const QByteArray daten = text.toUtf8();
    QRcode* c = QRcode_encodeData(int(daten.size()), reinterpret_cast<const unsigned char*>(daten.constData()), 0, QR_ECLEVEL_M);
    if (!c) return QImage();
    QImage bild(c->width, c->width, QImage::Format_RGB32);
    for (int y = 0; y < c->width; ++y)
        for (int x = 0; x < c->width; ++x)
            bild.setPixel(x, y, (c->data[y * c->width + x] & 1) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QRcode_free(c);
    return bild;
}

EtikettPosition etikettAusNummer(int n) {
    n = std::clamp(n, 1, 12);
    return {2 - n % 2, (n + 1) / 2};
}

double etikettX(int spalte, int horizontal) { return (spalte - 1) * 97.0 + 8.0 + horizontal; }
double etikettY(int reihe, int vertikal) { return (reihe - 1) * 42.3 + 21.6 + vertikal; }

} // namespace wellar
