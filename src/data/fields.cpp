#include "fields.h"

#include <cmath>
#include <unordered_map>

namespace wellar {

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// map to the C1 control of the same value, so every byte survives a round trip.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::unordered_map<char16_t, uint8_t>& cp1252Reverse() {
    static const std::unordered_map<char16_t, uint8_t> map = [] {
        std::unordered_map<char16_t, uint8_t> m;
        for (int i = 0; i < 32; ++i) m.emplace(kCp1252High[i], uint8_t(0x80 + i));
        return m;
    }();
    return map;
}

} // namespace

QString fromCp1252(const char* bytes, int len) {
    QString s;
    s.reserve(len);
    for (int i = 0; i < len; ++i) {
        uint8_t b = uint8_t(bytes[i]);
        s.append(QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b)));
    }
    return s;
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), int(bytes.size())); }

QByteArray toCp1252(const QString& text) {
    // Room for a line end, which export lines append at once.
    QByteArray out;
    out.reserve(text.size() + 2);
    out.resize(text.size());
    char* p = out.data();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = char(u);
        } else {
            const auto& rev = cp1252Reverse();
            const auto it = rev.find(u);
            *p++ = it != rev.end() ? char(it->second) : '?';
        }
    }
    return out;
}

double Real48::get() const {
    if (b[0] == 0) return 0.0;
    uint64_t mant = 0;
    for (int i = 5; i >= 1; --i) mant = (mant << 8) | b[i];
    bool negative = (mant >> 39) & 1;
    mant &= (uint64_t(1) << 39) - 1;
    double m = 1.0 + std::ldexp(double(mant), -39);
    double v = std::ldexp(m, int(b[0]) - 129);
    return negative ? -v : v;
}

void Real48::set(double v) {
    std::memset(b, 0, sizeof b);
    if (v == 0.0 || !std::isfinite(v)) return;
    bool negative = v < 0;
    int exp = 0;
    double frac = std::frexp(std::fabs(v), &exp); // frac in [0.5, 1)
    // value = 1.m x 2^(exp-1); mantissa bits below the implied 1, rounded to nearest
    double scaled = std::ldexp(frac * 2.0 - 1.0, 39);
    uint64_t mant = uint64_t(std::llround(scaled));
    if (mant >> 39) { mant = 0; ++exp; } // rounding carried into the implied bit
    int biased = exp - 1 + 129;
    if (biased <= 0) return;               // too small: stored as 0
    if (biased > 255) { biased = 255; mant = (uint64_t(1) << 39) - 1; }
    b[0] = uint8_t(biased);
    if (negative) mant |= uint64_t(1) << 39;
    for (int i = 1; i <= 5; ++i) { b[i] = uint8_t(mant & 0xFF); mant >>= 8; }
}

double F64::get() const {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

void F64::set(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) { b[i] = uint8_t(u & 0xFF); u >>= 8; }
}

} // namespace wellar
