// Operand pairs for checking the software extended format against the x87
// unit: random bit patterns, values near every boundary of the format, and
// pairs built to hit the hard cases of rounding (ties, exponent distances
// around the significand width, results that become subnormal or overflow).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <random>

namespace sw::test {

struct Raw80
{
    uint64_t Sig;
    uint16_t SignExp;
};

inline long double ToLongDouble(Raw80 r)
{
    long double x = 0;
    std::memcpy(&x, &r.Sig, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &r.SignExp, 2);
    return x;
}

inline Raw80 FromLongDouble(long double x)
{
    Raw80 r{};
    std::memcpy(&r.Sig, &x, 8);
    std::memcpy(&r.SignExp, reinterpret_cast<const char*>(&x) + 8, 2);
    return r;
}

class OperandGenerator
{
public:
    explicit OperandGenerator(uint64_t seed) : rng_(seed) {}

    uint64_t Bits64() { return rng_(); }

    // A canonical value of a random kind: normal (mostly), subnormal, zero,
    // infinity, quiet or signalling NaN, with significands that are random,
    // nearly all ones, nearly all zeros, or have few bits.
    Raw80 Value()
    {
        const uint16_t sign = (rng_() & 1) ? 0x8000 : 0;
        const unsigned kind = rng_() % 64;
        if (kind == 0) {
            return {0, sign};
        }
        if (kind == 1) {
            return {0x8000000000000000ull, static_cast<uint16_t>(sign | 0x7FFF)};
        }
        if (kind == 2) { // NaN, quiet or signalling, payload from a small set
            uint64_t payload = (rng_() % 4 == 0) ? (rng_() % 4) : (rng_() & 0x3FFFFFFFFFFFFFFFull);
            const uint64_t quiet = (rng_() & 1) ? 0x4000000000000000ull : 0;
            if (!quiet && payload == 0) {
                payload = 1;
            }
            return {0x8000000000000000ull | quiet | payload, static_cast<uint16_t>(sign | 0x7FFF)};
        }
        if (kind <= 6) { // subnormal
            return {Significand() >> (1 + rng_() % 63), sign};
        }
        if (kind <= 8) { // any bit pattern, unsupported encodings included
            return {rng_(), static_cast<uint16_t>(rng_())};
        }
        uint16_t exp;
        const unsigned range = rng_() % 8;
        if (range == 0) {
            exp = static_cast<uint16_t>(1 + rng_() % 80); // near the subnormal range
        } else if (range == 1) {
            exp = static_cast<uint16_t>(0x7FFE - rng_() % 80); // near overflow
        } else {
            exp = static_cast<uint16_t>(16383 - 200 + rng_() % 400); // ordinary magnitudes
        }
        return {0x8000000000000000ull | Significand(), static_cast<uint16_t>(sign | exp)};
    }

    // A second operand related to `a`: an exponent distance around the
    // significand width, a neighbour, the negation, or a value that makes
    // the exact sum end exactly half-way between two neighbours.
    Raw80 Partner(Raw80 a)
    {
        const int e = a.SignExp & 0x7FFF;
        const uint16_t sign = (rng_() & 1) ? 0x8000 : 0;
        switch (rng_() % 6) {
        case 0: { // exponent distance 60 .. 70
            const int d = 60 + static_cast<int>(rng_() % 11);
            const int eb = e - d;
            if (eb < 1) {
                return Value();
            }
            return {0x8000000000000000ull | Significand(), static_cast<uint16_t>(sign | eb)};
        }
        case 1: { // tie: b = half an ulp of a (times a power of two pattern)
            const int d = 64 + static_cast<int>(rng_() % 3) - 1;
            const int eb = e - d;
            if (eb < 1) {
                return Value();
            }
            return {0x8000000000000000ull | ((rng_() & 1) ? 0 : (rng_() & 0xFF)),
                    static_cast<uint16_t>(sign | eb)};
        }
        case 2: // a neighbour (cancellation)
            return {a.Sig + (rng_() % 5) - 2, static_cast<uint16_t>(a.SignExp ^ (rng_() & 0x8000))};
        case 3: // same exponent, random significand
            return {0x8000000000000000ull | Significand(), static_cast<uint16_t>(sign | e)};
        case 4: { // small distance
            const int eb = e - static_cast<int>(rng_() % 8);
            if (eb < 1) {
                return Value();
            }
            return {0x8000000000000000ull | Significand(), static_cast<uint16_t>(sign | eb)};
        }
        default:
            return Value();
        }
    }

private:
    uint64_t Significand()
    {
        switch (rng_() % 6) {
        case 0:
            return ~0ull >> (rng_() % 8); // nearly all ones
        case 1:
            return rng_() % 16; // nearly all zeros
        case 2:
            return (1ull << (rng_() % 64)) | (1ull << (rng_() % 64)); // few bits
        case 3:
            return rng_() & ~((1ull << (rng_() % 40)) - 1); // trailing zeros (exact products)
        default:
            return rng_();
        }
    }

    std::mt19937_64 rng_;
};

} // namespace sw::test
