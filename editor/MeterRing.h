#pragma once

#include <array>
#include <numeric>

namespace velturamic
{
/** The last few levels of a meter, whose mean gives the needle its inertia. It starts full of zeros. */
struct MeterRing
{
    static constexpr std::size_t size = 5;

    void push (float level)
    {
        values[pos] = level;
        pos = (pos + 1) % size;
    }

    std::size_t pos = 0; ///< the slot that is written next
    std::array<float, size> values {};
};

inline float average (const MeterRing& ring)
{
    return std::accumulate (ring.values.begin(), ring.values.end(), 0.0f) / (float) MeterRing::size;
}
} // namespace velturamic
