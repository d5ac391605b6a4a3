#include "gifschreiber.h"
#include "dateifehlertext.h"
#include "paths.h"

#include <QSaveFile>

#include <unordered_map>
#include <vector>

namespace wellar {

namespace {

// Collects variable-length LZW codes into GIF data sub-blocks.
class CodeSchreiber {
public:
    void code(int wert, int breite) {
        puffer_ |= uint32_t(wert) << bits_;
        bits_ += breite;
        while (bits_ >= 8) {
            bytes_.push_back(uint8_t(puffer_ & 0xFF));
            puffer_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> ende() {
        if (bits_ > 0) bytes_.push_back(uint8_t(puffer_ & 0xFF));
        puffer_ = 0;
        bits_ = 0;
        return bytes_;
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t puffer_ = 0;
    int bits_ = 0;
};

std::vector<uint8_t> lzw(const std::vector<uint8_t>& pixel) {
    const int minBreite = 8;
    const int clear = 1 << minBreite;
    const int eoi = clear + 1;
    CodeSchreiber out;
    std::unordered_map<uint32_t, int> tabelle;
    int naechster = eoi + 1;
    int breite = minBreite + 1;
    out.code(clear, breite);
    if (pixel.empty()) {
        out.code(eoi, breite);
        return out.ende();
    }
    int praefix = pixel[0];
    for (size_t i = 1; i < pixel.size(); ++i) {
        const uint8_t k = pixel[i];
        const uint32_t schluessel = (uint32_t(praefix) << 8) | k;
        const auto it = tabelle.find(schluessel);
        if (it != tabelle.end()) {
            praefix = it->second;
            continue;
        }
        out.code(praefix, breite);
        if (naechster < 4096) {
            tabelle.emplace(schluessel, naechster);
            if (naechster == (1 << breite) && breite < 12) ++breite;
            ++naechster;
        } else {
            out.code(clear, breite);
            tabelle.clear();
            naechster = eoi + 1;
            breite = minBreite + 1;
        }
        praefix = k;
    }
    out.code(praefix, breite);
    out.code(eoi, breite);
    return out.ende();
}

void wort(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray gifDaten(const QImage& bild) {
    QImage ind = bild.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QVector<QRgb> farben = ind.colorTable();
    while (farben.size() < 256) farben.append(qRgb(0, 0, 0));

    QByteArray b("GIF89a");
    wort(b, ind.width());
    wort(b, ind.height());
    b.append(char(0xF7)); // global colour table of 256 entries
    b.append(char(0));
    b.append(char(0));
    for (int i = 0; i < 256; ++i) {
        b.append(char(qRed(farben[i])));
        b.append(char(qGreen(farben[i])));
        b.append(char(qBlue(farben[i])));
    }
    b.append(',');
    wort(b, 0);
    wort(b, 0);
    wort(b, ind.width());
    wort(b, ind.height());
    b.append(char(0));
    b.append(char(8));

    std::vector<uint8_t> pixel;
    pixel.reserve(size_t(ind.width()) * size_t(ind.height()));
    for (int y = 0; y < ind.height(); ++y) {
        const uchar* zeile = ind.constScanLine(y);
        pixel.insert(pixel.end(), zeile, zeile + ind.width());
    }
    const std::vector<uint8_t> daten = lzw(pixel);
    for (size_t i = 0; i < daten.size(); i += 255) {
        const size_t n = std::min<size_t>(255, daten.size() - i);
        b.append(char(n));
        b.append(reinterpret_cast<const char*>(daten.data() + i), qsizetype(n));
    }
    b.append(char(0));
    b.append(';');

    return b;
}

bool schreibeGif(const QImage& bild, const QString& pfad, QString* fehler) {
    const QByteArray b = gifDaten(bild);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit()) {
        if (fehler) *fehler = dateifehler(f);
        f.cancelWriting();
        return false;
    }
    return true;
}

} // namespace wellar
