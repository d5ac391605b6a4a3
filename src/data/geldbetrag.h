// Money as whole cents. Fees are stored as 6-byte reals; reading them into cents
// (to the nearest cent) keeps every sum exact, whatever the stored fraction.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace wellar {

class Geldbetrag {
public:
    constexpr Geldbetrag() = default;
    static constexpr Geldbetrag ausCent(int64_t cent) { return Geldbetrag(cent); }
    // The stored real to the nearest cent (half a cent away from zero).
    static Geldbetrag ausReal(double wert);
    // "12,50", "12.50", "-0,50", "3", "3,5" (blanks around it allowed); empty when
    // the text is no amount.
    static std::optional<Geldbetrag> ausText(const QString& text);

    constexpr int64_t cent() const { return cent_; }
    double alsReal() const { return double(cent_) / 100.0; }
    // Two decimals with a decimal comma, no leading blanks: "12,50", "-0,50", "0,00".
    QString text() const;

    constexpr Geldbetrag operator+(Geldbetrag b) const { return Geldbetrag(cent_ + b.cent_); }
    constexpr Geldbetrag operator-(Geldbetrag b) const { return Geldbetrag(cent_ - b.cent_); }
    constexpr Geldbetrag operator*(int64_t n) const { return Geldbetrag(cent_ * n); }
    Geldbetrag& operator+=(Geldbetrag b) { cent_ += b.cent_; return *this; }
    constexpr bool operator==(const Geldbetrag&) const = default;
    constexpr auto operator<=>(const Geldbetrag&) const = default;

private:
    constexpr explicit Geldbetrag(int64_t c) : cent_(c) {}
    int64_t cent_ = 0;
};

} // namespace wellar
