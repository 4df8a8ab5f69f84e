// The software extended format against the x87 unit, operation by
// operation, on a million operand pairs each: every result must carry the
// same 80 bits. Built twice, with the 128-bit integer helpers and with their
// standard-C++ fallback.
#include "OperandGenerator.h"
#include "numeric/SoftExtended.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

using sw::test::FromLongDouble;
using sw::test::OperandGenerator;
using sw::test::Raw80;
using sw::test::ToLongDouble;

constexpr int Pairs = 1000000;

sw::soft::Bits Soft(Raw80 r)
{
    return {r.Sig, r.SignExp};
}

std::string Show(Raw80 r)
{
    char b[40];
    std::snprintf(b, sizeof b, "%04x:%016" PRIx64, r.SignExp, r.Sig);
    return b;
}

bool Same(sw::soft::Bits s, Raw80 h)
{
    return s.Sig == h.Sig && s.SignExp == h.SignExp;
}

// The hardware operations, out of line so that nothing is folded.
__attribute__((noinline)) long double HwAdd(long double a, long double b)
{
    return a + b;
}
__attribute__((noinline)) long double HwSub(long double a, long double b)
{
    return a - b;
}
__attribute__((noinline)) long double HwMul(long double a, long double b)
{
    return a * b;
}
__attribute__((noinline)) long double HwDiv(long double a, long double b)
{
    return a / b;
}
__attribute__((noinline)) long double HwSqrt(long double a)
{
    return __builtin_sqrtl(a);
}

struct BinaryCase
{
    const char* Name;
    sw::soft::Bits (*SoftOp)(sw::soft::Bits, sw::soft::Bits);
    long double (*HardOp)(long double, long double);
};

class BinaryOperation : public testing::TestWithParam<BinaryCase>
{
};

TEST_P(BinaryOperation, SameBitsAsTheX87Unit)
{
    const BinaryCase& c = GetParam();
    OperandGenerator gen(0x5EED0000u + static_cast<uint64_t>(c.Name[0]));
    int failures = 0;
    for (int i = 0; i < Pairs && failures < 10; ++i) {
        const Raw80 a = gen.Value();
        const Raw80 b = (i & 1) ? gen.Partner(a) : gen.Value();
        const Raw80 hw = FromLongDouble(c.HardOp(ToLongDouble(a), ToLongDouble(b)));
        const sw::soft::Bits sw = c.SoftOp(Soft(a), Soft(b));
        if (!Same(sw, hw)) {
            ADD_FAILURE() << c.Name << "(" << Show(a) << ", " << Show(b) << "): x87 " << Show(hw)
                          << ", software " << Show({sw.Sig, sw.SignExp});
            ++failures;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, BinaryOperation,
                         testing::Values(BinaryCase{"Add", sw::soft::Add, HwAdd},
                                         BinaryCase{"Sub", sw::soft::Sub, HwSub},
                                         BinaryCase{"Mul", sw::soft::Mul, HwMul},
                                         BinaryCase{"Div", sw::soft::Div, HwDiv}),
                         [](const testing::TestParamInfo<BinaryCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(SoftExtended, SqrtSameBitsAsTheX87Unit)
{
    OperandGenerator gen(77);
    int failures = 0;
    for (int i = 0; i < Pairs && failures < 10; ++i) {
        Raw80 a = gen.Value();
        if (i % 3 == 0) {
            a.SignExp &= 0x7FFF; // mostly non-negative
        }
        const Raw80 hw = FromLongDouble(HwSqrt(ToLongDouble(a)));
        const sw::soft::Bits sw = sw::soft::Sqrt(Soft(a));
        if (!Same(sw, hw)) {
            ADD_FAILURE() << "Sqrt(" << Show(a) << "): x87 " << Show(hw) << ", software "
                          << Show({sw.Sig, sw.SignExp});
            ++failures;
        }
    }
}

TEST(SoftExtended, ComparisonsAgreeWithTheX87Unit)
{
    OperandGenerator gen(91);
    int failures = 0;
    for (int i = 0; i < Pairs && failures < 10; ++i) {
        const Raw80 a = gen.Value();
        const Raw80 b = (i % 4 == 0) ? a : (i & 1) ? gen.Partner(a) : gen.Value();
        const long double x = ToLongDouble(a), y = ToLongDouble(b);
        const sw::soft::Order o = sw::soft::Compare(Soft(a), Soft(b));
        const bool less = o == sw::soft::Order::Less, equal = o == sw::soft::Order::Equal,
                   greater = o == sw::soft::Order::Greater;
        if (less != (x < y) || equal != (x == y) || greater != (x > y)) {
            ADD_FAILURE() << "Compare(" << Show(a) << ", " << Show(b) << ")";
            ++failures;
        }
    }
}

TEST(SoftExtended, ConversionsAgreeWithTheX87Unit)
{
    OperandGenerator gen(123);
    int failures = 0;
    for (int i = 0; i < Pairs && failures < 10; ++i) {
        // Extended to double.
        const Raw80 a = gen.Value();
        const double hd = static_cast<double>(ToLongDouble(a));
        const double sd = sw::soft::ToDouble(Soft(a));
        if (std::memcmp(&hd, &sd, sizeof hd) != 0) {
            ADD_FAILURE() << "ToDouble(" << Show(a) << ")";
            ++failures;
        }
        // Double to extended: random double bits, subnormals and NaNs included.
        uint64_t u = gen.Bits64();
        if (i % 8 == 0) {
            u &= 0x800FFFFFFFFFFFFFull; // subnormal or zero
        }
        double d;
        std::memcpy(&d, &u, sizeof d);
        if (!Same(sw::soft::FromDouble(d), FromLongDouble(static_cast<long double>(d)))) {
            ADD_FAILURE() << "FromDouble(" << u << ")";
            ++failures;
        }
        // Integers to extended.
        const int64_t n = static_cast<int64_t>(gen.Bits64()) >> (gen.Bits64() % 64);
        if (!Same(sw::soft::FromInt64(n), FromLongDouble(static_cast<long double>(n)))) {
            ADD_FAILURE() << "FromInt64(" << n << ")";
            ++failures;
        }
        // Extended to integers, truncating (fisttp) and to nearest (fistp).
        Raw80 v = gen.Value();
        if (i & 1) { // magnitudes around the integer ranges and below one
            v.SignExp =
                static_cast<uint16_t>((v.SignExp & 0x8000) | (16380 + gen.Bits64() % 69));
            v.Sig |= 0x8000000000000000ull;
            if (i % 16 == 1) { // halves and integers: the ties
                v.Sig &= ~0ull << (gen.Bits64() % 64);
            }
        }
        const long double lv = ToLongDouble(v);
        long long t64;
        int t32;
        long long r64;
        __asm__("fisttpll %0" : "=m"(t64) : "t"(lv) : "st");
        __asm__("fisttpl %0" : "=m"(t32) : "t"(lv) : "st");
        __asm__("fistpll %0" : "=m"(r64) : "t"(lv) : "st");
        const sw::soft::Bits sv = Soft(v);
        if (sw::soft::ToInteger(sv, false, INT64_MIN, INT64_MAX, INT64_MIN) != t64 ||
            sw::soft::ToInteger(sv, false, INT32_MIN, INT32_MAX, INT32_MIN) != t32 ||
            sw::soft::ToInteger(sv, true, INT64_MIN, INT64_MAX, INT64_MIN) != r64) {
            ADD_FAILURE() << "ToInteger(" << Show(v) << ")";
            ++failures;
        }
        // Round: to nearest with saturation at the halfway points of the
        // 32-bit range ends, NaN to INT32_MIN.
        const int32_t round32 = !(lv < 2147483647.5L)     ? (lv != lv ? INT32_MIN : INT32_MAX)
                                : !(lv > -2147483648.5L) ? INT32_MIN
                                                         : static_cast<int32_t>(r64);
        if (sw::soft::RoundToInt32(sv) != round32) {
            ADD_FAILURE() << "RoundToInt32(" << Show(v) << ")";
            ++failures;
        }
    }
}

// Named cases that a random search meets only by luck.
struct EdgeCase
{
    const char* Name;
    Raw80 A, B;
};

class EdgePairs : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(EdgePairs, EveryOperationSameAsTheX87Unit)
{
    const EdgeCase& c = GetParam();
    const long double x = ToLongDouble(c.A), y = ToLongDouble(c.B);
    EXPECT_TRUE(Same(sw::soft::Add(Soft(c.A), Soft(c.B)), FromLongDouble(HwAdd(x, y))));
    EXPECT_TRUE(Same(sw::soft::Sub(Soft(c.A), Soft(c.B)), FromLongDouble(HwSub(x, y))));
    EXPECT_TRUE(Same(sw::soft::Mul(Soft(c.A), Soft(c.B)), FromLongDouble(HwMul(x, y))));
    EXPECT_TRUE(Same(sw::soft::Div(Soft(c.A), Soft(c.B)), FromLongDouble(HwDiv(x, y))));
    EXPECT_TRUE(Same(sw::soft::Sqrt(Soft(c.A)), FromLongDouble(HwSqrt(x))));
}

constexpr uint64_t One = 0x8000000000000000ull;

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgePairs,
    testing::Values(
        // 1 + 2^-64 is exactly half-way: ties to even keeps 1.
        EdgeCase{"HalfUlpTieToEven", {One, 0x3FFF}, {One, 0x3FFF - 64}},
        // (1 + 2^-63) + 2^-64: half-way with an odd last bit rounds up.
        EdgeCase{"HalfUlpTieToOdd", {One | 1, 0x3FFF}, {One, 0x3FFF - 64}},
        // Exponent distance 65: the smaller operand is a quarter ulp plus a bit.
        EdgeCase{"Distance65", {One, 0x3FFF}, {0xFFFFFFFFFFFFFFFFull, 0x3FFF - 65}},
        EdgeCase{
            "Distance65Subtract", {One, 0x3FFF}, {0xC000000000000001ull, 0x8000 | (0x3FFF - 65)}},
        EdgeCase{
            "Distance63Subtract", {One, 0x3FFF}, {0xFFFFFFFFFFFFFFFFull, 0x8000 | (0x3FFF - 63)}},
        EdgeCase{"Distance66", {One | 1, 0x3FFF}, {One, 0x3FFF - 66}},
        // Exponent distances where the aligned operand crosses a word.
        EdgeCase{"Distance64Subtract", {One, 0x3FFF}, {One | 1, 0x8000 | (0x3FFF - 64)}},
        EdgeCase{
            "Distance127Subtract", {One, 0x3FFF}, {0xFFFFFFFFFFFFFFFFull, 0x8000 | (0x3FFF - 127)}},
        EdgeCase{
            "Distance128Subtract", {One, 0x3FFF}, {0xFFFFFFFFFFFFFFFFull, 0x8000 | (0x3FFF - 128)}},
        // The sum carries out of the top bit and the rounding into the next binade.
        EdgeCase{"CarryThenRoundIntoNextBinade",
                 {0xFFFFFFFFFFFFFFFFull, 0x3FFF},
                 {0xFFFFFFFFFFFFFFFFull, 0x3FFF - 1}},
        // The difference of the two smallest normals is subnormal.
        EdgeCase{"SubnormalDifference", {One | 1, 1}, {One, 0x8001}},
        EdgeCase{"SubnormalProduct", {0xF000000000000001ull, 0x0010}, {One | 3, 0x3FFF - 30}},
        EdgeCase{"ProductRoundsUpToSmallestNormal",
                 {0xFFFFFFFFFFFFFFFFull, 1},
                 {0xFFFFFFFFFFFFFFFFull, 0x3FFE}},
        EdgeCase{
            "OverflowToInfinity", {0xFFFFFFFFFFFFFFFFull, 0x7FFE}, {0xFFFFFFFFFFFFFFFFull, 0x7FFE}},
        EdgeCase{"SignedZeros", {0, 0x8000}, {0, 0x8000}},
        EdgeCase{"ZeroMinusZero", {0, 0}, {0, 0}},
        EdgeCase{"NaNsWithEqualPayloads",
                 {0xC000000000001234ull, 0x7FFF},
                 {0xC000000000001234ull, 0xFFFF}},
        EdgeCase{"SignallingAgainstQuiet",
                 {0x8000000000009999ull, 0x7FFF},
                 {0xC000000000000001ull, 0xFFFF}},
        EdgeCase{"InfinityMinusInfinity", {One, 0x7FFF}, {One, 0x7FFF}},
        EdgeCase{"PseudoSubnormal", {One | 5, 0}, {One, 0x3FFF}},
        EdgeCase{"Unnormal", {0x4000000000000000ull, 0x3FFF}, {One, 0x3FFF}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.Name); });

} // namespace
