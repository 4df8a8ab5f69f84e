// A non-negative integer of up to Limbs * 32 bits, for exact conversions
// between decimal and binary (decimal literals, the digits of a readout).
// Everything is constexpr; nothing allocates.
#pragma once

#include <array>
#include <cstdint>

namespace sw {

// The value is held in base 2^32, least significant limb first. size_ counts the limbs in use and
// the topmost of them is nonzero, so zero has size_ 0; BitLength and Compare rely on this.
template <int Limbs> class BigUnsigned
{
public:
    constexpr BigUnsigned() = default;
    // Writes two limbs, so Limbs must be at least 2. A value of 2^32 is stored as limbs 0 and 1
    // with size_ 2.
    constexpr explicit BigUnsigned(uint64_t v)
    {
        limb_[0] = static_cast<uint32_t>(v);
        limb_[1] = static_cast<uint32_t>(v >> 32);
        size_ = limb_[1] ? 2 : limb_[0] ? 1 : 0;
    }

    constexpr bool IsZero() const { return size_ == 0; }
    constexpr int Size() const { return size_; }
    // Indices from size_ upwards read as 0, which lets Subtract take a shorter operand.
    constexpr uint32_t Limb(int i) const
    {
        return i < size_ ? limb_[static_cast<std::size_t>(i)] : 0;
    }

    // Number of significant bits (0 for zero).
    constexpr int BitLength() const
    {
        if (size_ == 0) {
            return 0;
        }
        int n = 32;
        const uint32_t top = limb_[static_cast<std::size_t>(size_ - 1)];
        // Drops the leading zero bits of the top limb: with size_ 2 and a top limb of 5, n ends at
        // 3 and the length is 35.
        while (n > 0 && !(top >> (n - 1))) {
            --n;
        }
        return (size_ - 1) * 32 + n;
    }

    constexpr bool Bit(int i) const
    {
        return i >= 0 && i / 32 < size_ &&
               ((limb_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1);
    }

    // Bits [from, from + 64) as a number (bits below 0 read as 0).
    constexpr uint64_t Bits64(int from) const
    {
        uint64_t r = 0;
        // Collects from the highest bit down. A negative start pads zeros below the value: 5 read
        // from -61 gives 5 shifted left by 61.
        for (int i = 63; i >= 0; --i) {
            r = (r << 1) | (Bit(from + i) ? 1 : 0);
        }
        return r;
    }

    // True when some bit below `below` is set.
    constexpr bool AnyBitBelow(int below) const
    {
        for (int i = 0; i < size_ && i * 32 < below; ++i) {
            const int n = below - i * 32;
            // A shift by 32 would be undefined, so a limb wholly below the limit gets the full
            // mask. For a limit of 40, limb 0 is tested whole and limb 1 with 0xFF.
            const uint32_t mask = n >= 32 ? 0xFFFFFFFFu : ((1u << n) - 1);
            if (limb_[static_cast<std::size_t>(i)] & mask) {
                return true;
            }
        }
        return false;
    }

    // this = this * m + a
    constexpr void MulAdd(uint32_t m, uint32_t a)
    {
        uint64_t carry = a;
        for (int i = 0; i < size_; ++i) {
            // Cannot overflow: the largest product plus a 32-bit carry still fits in 64 bits. For
            // a zero number the loop is skipped and a alone becomes the first limb.
            const uint64_t t = uint64_t(limb_[static_cast<std::size_t>(i)]) * m + carry;
            limb_[static_cast<std::size_t>(i)] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) {
            Grow(static_cast<uint32_t>(carry));
        }
    }

    // this = this / d; returns the remainder.
    constexpr uint32_t DivSmall(uint32_t d)
    {
        uint64_t rem = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            // Long division from the top limb down; d must not be 0. As rem is below d, each
            // quotient fits in one limb. 2^32 / 10 leaves 1 from the top limb, then 429496729 with
            // remainder 6.
            const uint64_t t = (rem << 32) | limb_[static_cast<std::size_t>(i)];
            limb_[static_cast<std::size_t>(i)] = static_cast<uint32_t>(t / d);
            rem = t % d;
        }
        Trim();
        return static_cast<uint32_t>(rem);
    }

    // Multiplies by 2^n, for n not negative.
    constexpr void ShiftLeft(int n)
    {
        if (size_ == 0 || n == 0) {
            return;
        }
        const int words = n / 32, bits = n % 32;
        // The extra limb takes the bits pushed out of the top one. The capacity must allow for it
        // even when it ends up zero and is trimmed.
        const int newSize = size_ + words + 1;
        Require(newSize);
        // Runs downwards because each limb is built from limbs at or below its own index, which
        // must still hold their old values.
        for (int i = newSize - 1; i >= 0; --i) {
            const int src = i - words;
            const uint32_t hi = src >= 0 && src < size_ ? limb_[static_cast<std::size_t>(src)] : 0;
            const uint32_t lo =
                src - 1 >= 0 && src - 1 < size_ ? limb_[static_cast<std::size_t>(src - 1)] : 0;
            // Whole-limb shifts take hi alone, since a shift by 32 would be undefined. Shifting
            // 0x80000001 by 33 gives limbs 0, 2, 1.
            limb_[static_cast<std::size_t>(i)] = bits ? (hi << bits) | (lo >> (32 - bits)) : hi;
        }
        size_ = newSize;
        Trim();
    }

    // Halves the number and drops its lowest bit. It runs upwards so that the next limb is still
    // unshifted when its low bit is taken.
    constexpr void ShiftRightOne()
    {
        for (int i = 0; i < size_; ++i) {
            const uint32_t next = i + 1 < size_ ? limb_[static_cast<std::size_t>(i + 1)] : 0;
            limb_[static_cast<std::size_t>(i)] =
                (limb_[static_cast<std::size_t>(i)] >> 1) | (next << 31);
        }
        Trim();
    }

    // Returns -1, 0 or 1. Sizes can decide first because neither number has leading zero limbs.
    friend constexpr int Compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.size_ != b.size_) {
            return a.size_ < b.size_ ? -1 : 1;
        }
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limb_[static_cast<std::size_t>(i)] != b.limb_[static_cast<std::size_t>(i)]) {
                return a.limb_[static_cast<std::size_t>(i)] < b.limb_[static_cast<std::size_t>(i)]
                           ? -1
                           : 1;
            }
        }
        return 0;
    }

    // this -= b; requires this >= b.
    constexpr void Subtract(const BigUnsigned& b)
    {
        int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            // When the difference is negative, 2^32 is added back and 1 is borrowed from the next
            // limb.
            int64_t t = int64_t(limb_[static_cast<std::size_t>(i)]) - b.Limb(i) - borrow;
            borrow = t < 0 ? 1 : 0;
            if (t < 0) {
                t += int64_t(1) << 32;
            }
            limb_[static_cast<std::size_t>(i)] = static_cast<uint32_t>(t);
        }
        Trim();
    }

private:
    // Checks the capacity and clears the limbs from size_ up to n; the caller sets size_.
    constexpr void Require(int n)
    {
        if (n > Limbs) {
            throw "number too large for its fixed capacity"; // a compile error in constant
                                                             // evaluation
        }
        for (int i = size_; i < n; ++i) {
            limb_[static_cast<std::size_t>(i)] = 0;
        }
    }
    // The new top limb must be nonzero, as no Trim follows.
    constexpr void Grow(uint32_t top)
    {
        Require(size_ + 1);
        limb_[static_cast<std::size_t>(size_++)] = top;
    }
    constexpr void Trim()
    {
        while (size_ > 0 && limb_[static_cast<std::size_t>(size_ - 1)] == 0) {
            --size_;
        }
    }

    std::array<uint32_t, Limbs> limb_{};
    int size_ = 0;
};

} // namespace sw
