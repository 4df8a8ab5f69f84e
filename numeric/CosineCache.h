// Cos with a memory of one call: the argument's 80 bits and the result. Cos
// is a function of the argument's bits alone, so a call with the same bits
// as the one before returns the remembered result, the same bits that Cos
// would give again. The orbit model's loop meets this when the periastron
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
        const ExtendedBits b = x.Bits();
        if (!filled_ || b != argument_) {
            argument_ = b;
            result_ = Cos(x);
            filled_ = true;
        }
        return result_;
    }

private:
    ExtendedBits argument_{};
    Extended result_{};
    bool filled_ = false;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
