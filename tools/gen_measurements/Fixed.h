// An exact decimal number with eight decimals, held as a count of 1e-8
// units. The published tables give times and velocities as decimals; folding
// them by a period that is itself a decimal, adding offsets and rounding to
// the decimals a set lists stay exact this way, with no binary rounding in
// between.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gen {

class Fixed
{
public:
    static constexpr int Decimals = 8;
    static constexpr int64_t Unit = 100000000; // 10^Decimals

    constexpr Fixed() = default;

    // Parses a decimal such as "-144.75" or "2452007.89717"; digits beyond the
    // eighth decimal are rounded half away from zero. Returns nothing for text
    // that is not a plain decimal.
    static std::optional<Fixed> Parse(std::string_view text);
    // Like Parse, but the text must be a decimal (the generator stops otherwise).
    static Fixed Of(std::string_view text);
    static constexpr Fixed FromUnits(int64_t units) { return Fixed(units); }
    static constexpr Fixed Whole(int64_t value) { return Fixed(value * Unit); }
    // x rounded half away from zero to `decimals` decimals (at most 8).
    static Fixed FromReal(long double x, int decimals);

    constexpr int64_t Units() const { return units_; }

    // Rounded half away from zero to `decimals` decimals.
    Fixed Rounded(int decimals) const;
    // Rounded half away from zero to `digits` significant digits.
    Fixed RoundedSignificant(int digits) const;
    // The representative of this value modulo `period` in [0, period).
    Fixed Modulo(Fixed period) const;

    // Shortest decimal text: no trailing zeros, no decimal point for whole
    // numbers ("-201", "3.509", "0").
    std::string Text() const;
    // The same as a C++ double literal ("-201.0", "3.509").
    std::string DoubleLiteral() const;
    // The double nearest to the decimal.
    double ToDouble() const;
    long double ToLongDouble() const;

    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Fixed(a.units_ + b.units_); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Fixed(a.units_ - b.units_); }
    friend constexpr Fixed operator-(Fixed a) { return Fixed(-a.units_); }
    friend constexpr Fixed operator*(int64_t n, Fixed a) { return Fixed(n * a.units_); }
    friend constexpr auto operator<=>(Fixed a, Fixed b) = default;

private:
    constexpr explicit Fixed(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

} // namespace gen
