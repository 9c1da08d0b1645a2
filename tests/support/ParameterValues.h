#pragma once

#include "engine/ParameterTable.h"

#include <gmock/gmock.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace velturamic::test
{
/** The normalised values of the ten parameters, in host order. */
inline std::vector<float> valuesOf (const juce::AudioProcessor& processor)
{
    std::vector<float> values (Slot::count);

    for (size_t slot = 0; slot < values.size(); ++slot)
        values[slot] = processor.getParameters()[(int) slot]->getValue();

    return values;
}

/** Matches a list of values. Snapping to the 0.01 step may move a float by its last bit. */
inline auto areValues (const std::vector<float>& expected)
{
    return testing::Pointwise (testing::FloatNear (1.0e-6f), expected);
}

/** Notes every edit that a processor reports to its host. */
struct EditLog final : private juce::AudioProcessorListener
{
    explicit EditLog (juce::AudioProcessor& processorToWatch) : processor (processorToWatch)
    {
        processor.addListener (this);
    }
    ~EditLog() override { processor.removeListener (this); }

    std::vector<int> slots;

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int slot, float) override { slots.push_back (slot); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
};
} // namespace velturamic::test
