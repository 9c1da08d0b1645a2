#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace velturamic
{
/** A channel's RMS level as the meters take it: 0 at -60 dB and 1 at 0 dB, not clamped. Anything under -100 dB, and a
    channel or samples that are not there, read -2/3.
*/
float getNormalisedChannelLevel (const juce::AudioBuffer<float>& buffer, int channel, int numSamples);

/** output = dry * dryGain + output * wetGain. Both buffers must have that many channels and samples. */
void mixDryWet (juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& dry, float wetGain, float dryGain,
                int numChannels, int numSamples);

/** Turns to silence every sample that cannot be audio: not a number, infinite, or more than 120 dB over full scale.
    One such sample would otherwise lodge in every delay line and filter it passes.
*/
void silenceBadSamples (juce::AudioBuffer<float>& buffer);
} // namespace velturamic
