// The generator's random numbers: a 64-bit Mersenne Twister (its sequence is
// fixed by the C++ standard) with uniform and Gaussian draws written out
// here, so a given seed gives the same tables with every standard library.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace gen {

class Random
{
public:
    explicit Random(uint64_t seed) : engine_(seed) {}

    // Uniform in [0, 1), 53 random bits.
    double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    // Uniform integer in [0, n).
    int Below(int n) { return static_cast<int>(Uniform() * n); }

    // Standard normal deviate (Box-Muller, the cosine branch only).
    double Normal()
    {
        const double u1 = 1.0 - Uniform(); // in (0, 1]
        const double u2 = Uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace gen
