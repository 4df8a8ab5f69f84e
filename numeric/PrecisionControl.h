// The x87 unit computes to the precision that its control word selects. A
// thread that the Windows API starts begins with 53 bits (double), which
// would round every model operation differently; the model's entry points
// hold an ExtendedPrecisionScope, which selects 64 bits and rounding to
// nearest for their duration and restores the caller's setting afterwards.
// With the software back end there is nothing to select.
#pragma once

#include "numeric/Backend.h"

#include "Extended.h"

#include <cstdint>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

class ExtendedPrecisionScope
{
public:
#if SW_SOFT_EXTENDED
    ExtendedPrecisionScope() {} // nothing to select
#else
    ExtendedPrecisionScope()
    {
        __asm__ volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        // Precision control (bits 8, 9) 11 = 64 bits, rounding control
        // (bits 10, 11) 00 = to nearest.
        const uint16_t wanted = static_cast<uint16_t>((saved_ & ~0x0F00u) | 0x0300u);
        if (wanted != saved_) {
            __asm__ volatile("fldcw %0" : : "m"(wanted) : "memory");
            changed_ = true;
        }
    }
    ~ExtendedPrecisionScope()
    {
        if (changed_) {
            __asm__ volatile("fldcw %0" : : "m"(saved_) : "memory");
        }
    }

private:
    uint16_t saved_ = 0;
    bool changed_ = false;
#endif
public:
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
