// 128-bit unsigned helpers for the software extended format: the full
// product of two 64-bit numbers and the division of a 128-bit number by a
// 64-bit one. With a compiler that has `unsigned __int128` these are single
// operations; the standard-C++ fallback works on 32-bit halves (for MSVC,
// which has no 128-bit integer). STERNWIPPE_NO_INT128 forces the fallback so
// that it is built and tested on every machine.
#pragma once

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(STERNWIPPE_NO_INT128)
#define SW_WIDE_INT128 1
#define SW_WIDE_VARIANT int128
#else
#define SW_WIDE_INT128 0
#define SW_WIDE_VARIANT portable
#endif

namespace sw::wide {
// The two variants differ in their inline bodies; the tag keeps a program
// that holds both (a test of the fallback) free of clashing definitions.
inline namespace SW_WIDE_VARIANT {

#if SW_WIDE_INT128
__extension__ typedef unsigned __int128 Uint128;
#endif

struct U128
{
    uint64_t Hi;
    uint64_t Lo;
};

// a * b, all 128 bits.
constexpr U128 Mul64(uint64_t a, uint64_t b)
{
#if SW_WIDE_INT128
    const Uint128 p = static_cast<Uint128>(a) * b;
    return {static_cast<uint64_t>(p >> 64), static_cast<uint64_t>(p)};
#else
    // The high half from the four partial products, each sum below 2^64;
    // the low half is the wrapping 64-bit product.
    const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const uint64_t t = a1 * b0 + ((a0 * b0) >> 32);
    const uint64_t w = (t & 0xFFFFFFFFu) + a0 * b1;
    return {a1 * b1 + (t >> 32) + (w >> 32), a * b};
#endif
}

// (hi * 2^64 + lo) / d and its remainder. Requires hi < d and the top bit of
// d set (a normalised significand), so the quotient fits 64 bits.
constexpr uint64_t Div128(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& remainder)
{
#if SW_WIDE_INT128
    const Uint128 n = (static_cast<Uint128>(hi) << 64) | lo;
    const uint64_t q = static_cast<uint64_t>(n / d);
    remainder = static_cast<uint64_t>(n - static_cast<Uint128>(q) * d);
    return q;
#else
    // Two steps of schoolbook division by 32-bit digits (Knuth's algorithm D
    // with a normalised divisor).
    const uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
    const uint64_t n1 = lo >> 32, n0 = lo & 0xFFFFFFFFu;
    uint64_t q1 = hi / d1;
    uint64_t r = hi - q1 * d1;
    while (q1 > 0xFFFFFFFFu || q1 * d0 > ((r << 32) | n1)) {
        --q1;
        r += d1;
        if (r > 0xFFFFFFFFu) {
            break;
        }
    }
    const uint64_t mid = (hi << 32) + n1 - q1 * d; // fits: the first digit's remainder, < d
    uint64_t q0 = mid / d1;
    r = mid - q0 * d1;
    while (q0 > 0xFFFFFFFFu || q0 * d0 > ((r << 32) | n0)) {
        --q0;
        r += d1;
        if (r > 0xFFFFFFFFu) {
            break;
        }
    }
    remainder = (mid << 32) + n0 - q0 * d;
    return (q1 << 32) | q0;
#endif
}

} // namespace SW_WIDE_VARIANT
} // namespace sw::wide
