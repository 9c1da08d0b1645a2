#pragma once

// The network's two activation functions, on four floats at a time. They take most of a step's time, and these are
// about twice as fast as Eigen's at the same accuracy, a few units in the last place. SSE2 is part of x86-64 itself.

#include <emmintrin.h>

namespace velturamic::activations
{
constexpr int packetSize = 4;

/** e^x as a fraction, scale * (even + odd) / (even - odd), so that each activation gets by with a single division. */
struct Exponential
{
    __m128 scale, even, odd;

    /** For |x| up to 80, where the fraction's terms are still normal floats. */
    explicit Exponential (__m128 x)
    {
        // x = n ln 2 + r with a whole n. Adding 1.5 * 2^23 rounds to a whole number and leaves it in the lowest bits;
        // with the exponent bias added too, a shift turns those bits into the float 2^n.
        const auto rounder = _mm_set1_ps (12582912.0f + 127.0f);
        const auto rounded = _mm_add_ps (_mm_mul_ps (x, _mm_set1_ps (1.44269504f)), rounder);
        const auto n = _mm_sub_ps (rounded, rounder);
        scale = _mm_castsi128_ps (_mm_slli_epi32 (_mm_castps_si128 (rounded), 23));

        // ln 2 in two pieces, the first short enough for its product with n to be exact.
        const auto r = _mm_add_ps (_mm_sub_ps (x, _mm_mul_ps (n, _mm_set1_ps (0.693359375f))),
                                   _mm_mul_ps (n, _mm_set1_ps (2.12194440e-4f)));

        // The third-order Pade approximant of e^r, good to 6e-9 for |r| up to ln 2 / 2.
        const auto rSquared = _mm_mul_ps (r, r);
        even = _mm_add_ps (_mm_mul_ps (rSquared, _mm_set1_ps (12.0f)), _mm_set1_ps (120.0f));
        odd = _mm_mul_ps (_mm_add_ps (rSquared, _mm_set1_ps (60.0f)), r);
    }
};

inline __m128 limit (__m128 x, float magnitude)
{
    return _mm_max_ps (_mm_min_ps (x, _mm_set1_ps (magnitude)), _mm_set1_ps (-magnitude));
}

/** 1 / (1 + e^-x), always within 0 to 1. */
inline __m128 logistic (__m128 x)
{
    const Exponential e (limit (x, 80.0f));
    const auto numerator = _mm_mul_ps (e.scale, _mm_add_ps (e.even, e.odd));
    return _mm_div_ps (numerator, _mm_add_ps (numerator, _mm_sub_ps (e.even, e.odd)));
}

/** (e^2x - 1) / (e^2x + 1), arranged so that nothing cancels near zero. Always within -1 to 1. */
inline __m128 tanh (__m128 x)
{
    const Exponential e (limit (_mm_add_ps (x, x), 20.0f));
    const auto sum = _mm_add_ps (e.scale, _mm_set1_ps (1.0f));
    const auto difference = _mm_sub_ps (e.scale, _mm_set1_ps (1.0f));
    return _mm_div_ps (_mm_add_ps (_mm_mul_ps (difference, e.even), _mm_mul_ps (sum, e.odd)),
                       _mm_add_ps (_mm_mul_ps (sum, e.even), _mm_mul_ps (difference, e.odd)));
}
} // namespace velturamic::activations
