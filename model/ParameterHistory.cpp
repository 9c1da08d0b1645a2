/*
 * Keeps each tracked parameter's values in a ring of two: advance() overwrites the older slot, so
 * hasChanged() compares this block's value with the last block's.
 */
#include "model/ParameterHistory.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace velturamic
{
void ParameterHistory::advance()
{
    prevIndex = index;
    index = (index + 1) % length;

    for (size_t row = 0; row < rows.size(); ++row)
        rows[row][index] = tracked[row]->get();
}

bool ParameterHistory::hasChanged() const
{
    return std::any_of (rows.begin(), rows.end(),
                        [this] (const auto& row) { return ! juce::approximatelyEqual (row[prevIndex], row[index]); });
}
} // namespace velturamic
