/*
 * Measures the level of one channel, blends a dry copy into a processed buffer and clears samples
 * that cannot be audio. The functions keep no state between calls and work on the buffers they are
 * given.
 */
#include "engine/BlockOperations.h"

namespace velturamic
{
float getNormalisedChannelLevel (const juce::AudioBuffer<float>& buffer, int channel, int numSamples)
{
    constexpr float floorDb = -100.0f;
    constexpr float meterRangeDb = 60.0f;

    // Tested first, so that the buffer is never asked for a channel it does not have; a negative
    // channel fails too.
    const auto exists = numSamples > 0 && juce::isPositiveAndBelow (channel, buffer.getNumChannels());
    const auto rms = exists ? buffer.getRMSLevel (channel, 0, numSamples) : 0.0f;
    // An RMS of 0.1 is -20 dB and gives (-20 + 60) / 60 = 0.67.
    return (juce::Decibels::gainToDecibels (rms, floorDb) + meterRangeDb) / meterRangeDb;
}

void mixDryWet (juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& dry, float wetGain, float dryGain,
                int numChannels, int numSamples)
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* samples = output.getWritePointer (channel);
        const auto* drySamples = dry.getReadPointer (channel);

        // The output holds the wet signal on entry. Each sample is read before it is overwritten,
        // so no scratch buffer is needed.
        for (int i = 0; i < numSamples; ++i)
            samples[i] = drySamples[i] * dryGain + samples[i] * wetGain;
    }
}

void silenceBadSamples (juce::AudioBuffer<float>& buffer)
{
    constexpr float largestSample = 1.0e6f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        // A NaN fails the comparison too.
        std::transform (samples, samples + buffer.getNumSamples(), samples,
                        [] (float sample) { return std::abs (sample) <= largestSample ? sample : 0.0f; });
    }
}
} // namespace velturamic
