#pragma once

#include <array>

namespace juce
{
class AudioParameterFloat;
}

namespace velturamic
{
/** This block's and the last block's value of the parameters that condition the network. Both start at zero.
    Audio thread.
*/
struct ParameterHistory
{
    static constexpr int count = 1;  ///< parameters tracked: the network has one input besides the sample
    static constexpr int length = 2; ///< values kept of each

    /** Takes an array of `count` parameters, which must outlive the history. */
    explicit ParameterHistory (const juce::AudioParameterFloat* const* parameters) : tracked (parameters) {}

    /** Notes each parameter's current value as its newest. Once a block. */
    void advance();

    /** Whether any parameter's newest value differs from the one before. */
    bool hasChanged() const;

    float getCurrentValue (std::size_t row) const { return rows[row][index]; }

    std::array<std::array<float, length>, count> rows {};
    std::size_t index = 0;
    std::size_t prevIndex = 0;
    const juce::AudioParameterFloat* const* tracked;
};
} // namespace velturamic
