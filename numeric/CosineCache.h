// Cos with a memory of one call: the argument and the result. Cos is a
// function of the argument's bits alone, so a call with the same bits as the
// one before returns the remembered result, the same bits that Cos would
// give again. The orbit model's loop meets this when the periastron
// angle is 0: the argument of Cos(phi + omega) in one pass is, bit for bit,
// the argument of Cos(phi) in the next.
#pragma once

#include "numeric/Backend.h"

#include "Extended.h"
#include "ExtendedMath.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

class CosineCache
{
public:
    Extended operator()(Extended x)
    {
        if (!filled_ || !SameArgument(x)) {
            argument_ = x;
            result_ = Cos(x);
            filled_ = true;
        }
        return result_;
    }

private:
    // The same 80 bits, or (x87 unit) an equal value: the x87 compares in
    // the register, where the bits would wait for a store. Equal values of
    // other bits are +0 and -0 (cos 1 for both; a NaN equals nothing).
    bool SameArgument(Extended x) const
    {
#if SW_SOFT_EXTENDED
        return x.Bits() == argument_.Bits();
#else
        return x == argument_;
#endif
    }

    Extended argument_{};
    Extended result_{};
    bool filled_ = false;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
