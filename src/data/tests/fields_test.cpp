#include "records.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

} // namespace

TEST(Real48, GoldenValues) {
    struct Case { double value; const char* bytes; };
    const Case cases[] = {
        {51002.0, "90000000 3A47"},
        {1.0, "81000000 0000"},
        {-1.0, "81000000 0080"},
        {100.0, "87000000 0048"},
        {0.0, "00000000 0000"},
    };
    for (const auto& c : cases) {
        Real48 r(c.value);
        EXPECT_EQ(recordBytes(r), hex(c.bytes)) << c.value;
        EXPECT_DOUBLE_EQ(recordFromBytes<Real48>(hex(c.bytes)).get(), c.value);
    }
}

TEST(Real48, ExponentZeroReadsAsZeroAndRoundTripsTimes) {
    EXPECT_EQ(recordFromBytes<Real48>(hex("00FFFFFFFFFF")).get(), 0.0);
    for (double v : {312.34, 59.995, 0.01, 3912.34, -12.5, 1e-3, 123456.78}) {
        Real48 r(v);
        EXPECT_NEAR(r.get(), v, std::abs(v) * 1e-11) << v;
    }
}

TEST(Cp1252, AllBytesRoundTrip) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
    EXPECT_EQ(fromCp1252(hex("80")), QString(QChar(0x20AC)));
    EXPECT_EQ(toCp1252(QStringLiteral("Müller ß €")), hex("4dfc6c6c657220df2080"));
    EXPECT_EQ(toCp1252(QString(QChar(0x4E2D))), QByteArray("?"));
}

TEST(PStr, LengthCapacityAndPadding) {
    PStr<4> s;
    s.set(QStringLiteral("u.ä."));
    EXPECT_EQ(recordBytes(s), hex("04752ee42e"));
    s.set(QStringLiteral("12345"));
    EXPECT_EQ(s.text(), QStringLiteral("1234"));
    s.set(QStringLiteral("7"));
    EXPECT_EQ(recordBytes(s), hex("0137000000"));
    PStr<6> p;
    p.setPadded(QStringLiteral(" ab"));
    EXPECT_EQ(p.text(), QStringLiteral(" ab   "));
    EXPECT_EQ(p.trimmed(), QStringLiteral("ab"));
}

TEST(Integers, LittleEndianAndSigned) {
    I16 a(-2);
    EXPECT_EQ(recordBytes(a), hex("feff"));
    U16 b(0x1234);
    EXPECT_EQ(recordBytes(b), hex("3412"));
    I32 c(-70000);
    EXPECT_EQ(c.get(), -70000);
    F64 d(1.0);
    EXPECT_EQ(recordBytes(d), hex("000000000000f03f"));
    Bool8 t = recordFromBytes<Bool8>(hex("07"));
    EXPECT_TRUE(bool(t));
}
