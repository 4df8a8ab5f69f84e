#include "Fixed.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace gen {
namespace {

int64_t PowerOfTen(int n)
{
    int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// units / step rounded half away from zero, times step.
int64_t RoundUnits(int64_t units, int64_t step)
{
    const int64_t magnitude = units < 0 ? -units : units;
    const int64_t rounded = (magnitude + step / 2) / step * step;
    return units < 0 ? -rounded : rounded;
}

} // namespace

std::optional<Fixed> Fixed::Parse(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t whole = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        anyDigit = true;
        if (!inFraction) {
            whole = whole * 10 + (c - '0');
        } else if (fractionDigits < Decimals) {
            fraction = fraction * 10 + (c - '0');
            ++fractionDigits;
        } else if (fractionDigits == Decimals) {
            roundUp = c >= '5'; // the first digit beyond the eighth decides
            ++fractionDigits;
        }
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) {
        ++i;
    }
    if (!anyDigit || i != text.size()) {
        return std::nullopt;
    }
    for (int d = std::min(fractionDigits, Decimals); d < Decimals; ++d) {
        fraction *= 10;
    }
    int64_t units = whole * Unit + fraction + (roundUp ? 1 : 0);
    return Fixed(negative ? -units : units);
}

Fixed Fixed::Of(std::string_view text)
{
    const std::optional<Fixed> f = Parse(text);
    if (!f) {
        throw std::runtime_error("not a decimal: " + std::string(text));
    }
    return *f;
}

Fixed Fixed::FromReal(long double x, int decimals)
{
    const long double scaled = std::round(x * static_cast<long double>(PowerOfTen(decimals)));
    return Fixed(static_cast<int64_t>(scaled) * PowerOfTen(Decimals - decimals));
}

Fixed Fixed::Rounded(int decimals) const
{
    return Fixed(RoundUnits(units_, PowerOfTen(Decimals - decimals)));
}

Fixed Fixed::RoundedSignificant(int digits) const
{
    if (units_ == 0) {
        return *this;
    }
    const int64_t magnitude = units_ < 0 ? -units_ : units_;
    int length = 0; // digits of the magnitude in units
    for (int64_t m = magnitude; m > 0; m /= 10) {
        ++length;
    }
    const int drop = length - digits; // unit digits to round away
    if (drop <= 0) {
        return *this;
    }
    Fixed r(RoundUnits(units_, PowerOfTen(drop)));
    return r;
}

Fixed Fixed::Modulo(Fixed period) const
{
    int64_t r = units_ % period.units_;
    if (r < 0) {
        r += period.units_;
    }
    return Fixed(r);
}

std::string Fixed::Text() const
{
    const int64_t magnitude = units_ < 0 ? -units_ : units_;
    std::string s = std::to_string(magnitude / Unit);
    std::string fraction = std::to_string(magnitude % Unit);
    fraction.insert(0, static_cast<size_t>(Decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        s += '.' + fraction;
    }
    return units_ < 0 ? "-" + s : s;
}

std::string Fixed::DoubleLiteral() const
{
    std::string s = Text();
    return s.find('.') == std::string::npos ? s + ".0" : s;
}

double Fixed::ToDouble() const
{
    return std::strtod(Text().c_str(), nullptr);
}

long double Fixed::ToLongDouble() const
{
    return std::strtold(Text().c_str(), nullptr);
}

} // namespace gen
