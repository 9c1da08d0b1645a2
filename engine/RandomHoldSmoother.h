#pragma once

#include <juce_core/juce_core.h>

#include <numeric>

namespace velturamic
{
/** A slowly wandering value from 0 up to 1: the mean of the last few random draws, with a new draw only every so many
    calls. It starts at 0 and moves by at most 1 / length a draw.
*/
struct RandomHoldSmoother
{
    explicit RandomHoldSmoother (int lengthToUse) : ring ((size_t) lengthToUse), length (lengthToUse) {}

    /** Draws once in every holdReload + 1 calls and returns the mean. Audio thread. */
    float getNextValue()
    {
        if (countdown > 0)
        {
            --countdown;
        }
        else
        {
            countdown = holdReload;
            index = (index + 1) % length;
            ring[(size_t) index] = juce::Random::getSystemRandom().nextFloat();
        }

        return std::accumulate (ring.begin(), ring.end(), 0.0f) / (float) length;
    }

    std::vector<float> ring;
    int index = 0; ///< where the newest draw is
    int length;
    int holdReload = 0; ///< further calls for which a draw is held
    int countdown = 0;  ///< calls left before the next draw
};
} // namespace velturamic
