// Field types of the meet record files.
//
// Every type has alignment 1 and stores its value as little-endian bytes, so a
// record struct made of them has exactly the byte layout of the file and is
// independent of the host. Reserved bytes are fields too: a read-modify-write of
// a record keeps every byte.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <algorithm>
#include <cstring>

namespace wellar {

// Windows-1252 <-> Unicode (see codepages.h for the other code pages).
QString fromCp1252(const char* bytes, int len);
QString fromCp1252(const QByteArray& bytes);
QByteArray toCp1252(const QString& text);

struct U8 {
    uint8_t b[1] = {0};
    U8() = default;
    U8(unsigned v) { b[0] = uint8_t(v); }
    operator uint8_t() const { return b[0]; }
    U8& operator=(unsigned v) { b[0] = uint8_t(v); return *this; }
};

// One Windows-1252 character.
struct Ch8 {
    uint8_t b[1] = {0};
    Ch8() = default;
    Ch8(char c) { b[0] = uint8_t(c); }
    operator char() const { return char(b[0]); }
    Ch8& operator=(char c) { b[0] = uint8_t(c); return *this; }
    uint8_t code() const { return b[0]; }
    void setCode(uint8_t c) { b[0] = c; }
    QChar toQChar() const { return fromCp1252(reinterpret_cast<const char*>(b), 1).at(0); }
};

struct Bool8 {
    uint8_t b[1] = {0};
    Bool8() = default;
    Bool8(bool v) { b[0] = v ? 1 : 0; }
    operator bool() const { return b[0] != 0; }
    Bool8& operator=(bool v) { b[0] = v ? 1 : 0; return *this; }
};

template <typename T, int N>
struct LeInt {
    uint8_t b[N] = {};
    LeInt() = default;
    LeInt(T v) { set(v); }
    T get() const {
        using U = std::make_unsigned_t<T>;
        U u = 0;
        for (int i = N - 1; i >= 0; --i) u = U(U(u << 8) | b[i]);
        return T(u);
    }
    void set(T v) {
        using U = std::make_unsigned_t<T>;
        U u = U(v);
        for (int i = 0; i < N; ++i) { b[i] = uint8_t(u & 0xFF); u = U(u >> 8); }
    }
    operator T() const { return get(); }
    LeInt& operator=(T v) { set(v); return *this; }
    LeInt& operator+=(T v) { set(T(get() + v)); return *this; }
    LeInt& operator-=(T v) { set(T(get() - v)); return *this; }
};

using I16 = LeInt<int16_t, 2>;
using U16 = LeInt<uint16_t, 2>;
using I32 = LeInt<int32_t, 4>;

// Six-byte real: byte 0 exponent + 129 (0 = value 0), bytes 1..5 a 39-bit
// mantissa with implied leading 1, least significant first, sign in the top bit
// of byte 5.
struct Real48 {
    uint8_t b[6] = {};
    Real48() = default;
    Real48(double v) { set(v); }
    double get() const;
    void set(double v);
    operator double() const { return get(); }
    Real48& operator=(double v) { set(v); return *this; }
};

// IEEE 754 double, little-endian.
struct F64 {
    uint8_t b[8] = {};
    F64() = default;
    F64(double v) { set(v); }
    double get() const;
    void set(double v);
    operator double() const { return get(); }
    F64& operator=(double v) { set(v); return *this; }
};

// Length-prefixed string of capacity N (N + 1 bytes), Windows-1252.
template <int N>
struct PStr {
    static_assert(N >= 1 && N <= 255);
    uint8_t len = 0;
    uint8_t c[N] = {};

    static constexpr int capacity = N;

    int length() const { return len > N ? N : len; }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(c), length()); }
    QString text() const { return fromCp1252(reinterpret_cast<const char*>(c), length()); }
    // Text with leading and trailing blanks removed.
    QString trimmed() const { return trimBlanksOf(text()); }
    operator QString() const { return text(); }

    // Stores at most N bytes; bytes after the new length become 0.
    void setBytes(const QByteArray& b) {
        int n = int(b.size()) > N ? N : int(b.size());
        std::memcpy(c, b.constData(), size_t(n));
        std::memset(c + n, 0, size_t(N - n));
        len = uint8_t(n);
    }
    void set(const QString& s) { setBytes(toCp1252(s)); }
    // Stores the text blank-padded to the full capacity (cut when longer).
    void setPadded(const QString& s) {
        QByteArray b = toCp1252(s).left(N);
        b.append(QByteArray(N - int(b.size()), ' '));
        setBytes(b);
    }
    PStr& operator=(const QString& s) { set(s); return *this; }
    PStr& operator=(const char* s) { set(QString::fromUtf8(s)); return *this; }
    bool operator==(const QString& s) const { return text() == s; }

private:
    static QString trimBlanksOf(const QString& s) {
        int a = 0, e = int(s.size());
        while (a < e && s.at(a) == QLatin1Char(' ')) ++a;
        while (e > a && s.at(e - 1) == QLatin1Char(' ')) --e;
        return s.mid(a, e - a);
    }
};

// Raw bytes without meaning, kept as they are.
template <int N>
struct Bytes {
    uint8_t b[N] = {};
};

template <typename T, int N>
using Arr = std::array<T, N>;

// Byte view of a record, for golden-byte tests and raw file I/O.
template <typename R>
QByteArray recordBytes(const R& r) {
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(R)));
}
template <typename R>
R recordFromBytes(const QByteArray& b) {
    R r;
    std::memcpy(static_cast<void*>(&r), b.constData(), std::min<size_t>(sizeof(R), size_t(b.size())));
    return r;
}

} // namespace wellar
