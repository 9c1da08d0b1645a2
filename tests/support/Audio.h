#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace velturamic::test
{
/** White noise up to the given amplitude, different in each channel and the same for the same seed. */
inline juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, float amplitude = 0.3f, int seed = 1)
{
    juce::AudioBuffer<float> audio (numChannels, numSamples);
    juce::Random random (seed);

    for (int channel = 0; channel < numChannels; ++channel)
        std::generate_n (audio.getWritePointer (channel), numSamples,
                         [&] { return amplitude * (2.0f * random.nextFloat() - 1.0f); });

    return audio;
}

/** The largest difference from a given sample on. Infinite if either side is not finite there. */
inline float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int from = 0)
{
    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = from; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            largest = std::isnan (difference) ? std::numeric_limits<float>::infinity() : std::max (largest, difference);
        }
    }

    return largest;
}

inline bool isFinite (const juce::AudioBuffer<float>& audio)
{
    return largestDifference (audio, audio) == 0.0f;
}

inline float rmsDb (const juce::AudioBuffer<float>& audio, int channel = 0)
{
    constexpr float silenceDb = -200.0f;
    return juce::Decibels::gainToDecibels (audio.getRMSLevel (channel, 0, audio.getNumSamples()), silenceDb);
}
} // namespace velturamic::test
