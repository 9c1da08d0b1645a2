// Everything here runs on the audio thread: it allocates nothing, takes no lock of its own and never waits.

#include "engine/BlockOperations.h"
#include "engine/VelturamicAudioProcessor.h"

namespace velturamic
{
namespace
{
constexpr float inputDrive = 1.23f;

constexpr float wanderOffUpTo = 0.01f; // one step of the Wow or Flutter control still counts as off
constexpr float wanderCentreDelayMs = 1.0f;

constexpr double wowTopRateHz = 0.35;
constexpr double wowTopDepth = 0.85;

constexpr float flutterBaseRateHz = 6.0f;
constexpr float flutterAddedRateHz = 2.0f;
constexpr double flutterTopDepth = 0.04;
constexpr double flutterBaseFeedback = 0.1;
constexpr double flutterAddedFeedback = 0.3;

constexpr double oldHissGain = 0.7;
constexpr double newHissGain = oldHissGain * 0.5;
constexpr float oldTapeLevel = 0.5f;

/** The share of a rate or a level that is left as a smoother wanders from 0 to 1. */
struct Wander
{
    // The result runs from least, at position 0, to least + range, at 1. With 0.5 and 0.5, a
    // position of 0.6 gives 0.8.
    double least, range;

    float at (float position) const { return (float) (least + range * (double) position); }
};

constexpr Wander wowRateWander { 0.5, 0.5 };
constexpr Wander flutterRateWander { (double) 0.6f, 0.4 };
constexpr Wander oldTapeLevelWander { 0.85, 0.15 };

struct BandGains
{
    // In the order that setBandGains takes them: below 200 Hz, up to 10 kHz, up to 11 kHz, and
    // above. Six decibels double a band, so a highDb of 6 is a gain of 2.
    float lowDb, midDb, highDb, topDb;
};

constexpr BandGains fastTapeGains { 3.0f, 2.0f, 0.5f, 3.0f };  // 7 1/2 inches a second
constexpr BandGains slowTapeGains { -1.0f, 0.0f, 6.0f, 8.0f }; // 3 3/4

constexpr int slowTapeChoice = 1;
constexpr int oldTapeChoice = 1;

void tune (juce::dsp::Chorus<float>& chorus, float rateHz, float depth, float feedback)
{
    // Fully wet: only the delayed signal is heard, so its moving delay bends the pitch instead of
    // doubling the sound.
    chorus.setMix (1.0f);
    chorus.setRate (rateHz);
    chorus.setDepth (depth);
    chorus.setFeedback (feedback);
    chorus.setCentreDelay (wanderCentreDelayMs);
}

/** A view of the start of `storage` with the shape of `block`. */
juce::AudioBuffer<float> shapedLike (const juce::AudioBuffer<float>& block, juce::AudioBuffer<float>& storage)
{
    // The view refers to the storage's own samples, so nothing is allocated. The storage must
    // outlive it and have at least as many channels and samples as the block.
    return { storage.getArrayOfWritePointers(), block.getNumChannels(), block.getNumSamples() };
}

void publish (VelturamicAudioProcessor::Levels& levels, const juce::AudioBuffer<float>& block)
{
    for (int channel = 0; channel < (int) levels.size(); ++channel)
    {
        // In mono the second channel has no samples; it gets 0 so that its meter does not keep an
        // old stereo reading.
        const auto level =
            channel < block.getNumChannels() ? getNormalisedChannelLevel (block, channel, block.getNumSamples()) : 0.0f;
        levels[(size_t) channel].store (level, std::memory_order_relaxed);
    }
}
} // namespace

void VelturamicAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const auto numChannels = std::min (buffer.getNumChannels(), maxChannels);

    // A prepared size of 0 must stop here: the slices below would be empty and the loop would
    // never advance.
    if (! getHolder (Slot::power).boolParam->get() || numChannels == 0 || preparedBlockSize == 0)
    {
        for (auto* levels : { &preampLevel, &outputLevel })
            for (auto& level : *levels)
                level.store (0.0f, std::memory_order_relaxed);

        return;
    }

    // The network's state and the delay lines decay into denormals in silence, which are many times slower.
    const juce::ScopedNoDenormals noDenormals;

    // A block that is longer than announced would overrun the working buffers, so it is served in slices.
    int start = 0;

    // With 512 samples prepared, a block of 1200 is served as 512, 512 and 176. Each slice counts
    // as a block of its own for the smoothers and the parameter history.
    do
    {
        juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), numChannels, start,
                                        std::min (preparedBlockSize, buffer.getNumSamples() - start));
        runChain (slice);
        start += slice.getNumSamples();
    } while (start < buffer.getNumSamples());
}

void VelturamicAudioProcessor::runChain (juce::AudioBuffer<float>& block)
{
    // This comes before the dry copy, so that both the dry and the wet path start from its result.
    silenceBadSamples (block);

    // The stages overwrite the block, so the input is kept here, before the drive; the dry share
    // is heard without the 1.23 gain.
    auto dry = shapedLike (block, dryStorage);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        dry.copyFrom (channel, 0, block, channel, 0, block.getNumSamples());

    block.applyGain (inputDrive);
    applyWow (block);
    applyFlutter (block);
    applyTapeAge (block);
    runPreamp (block);
    publish (preampLevel, block);
    // The fade comes after the three stages that can restart it, wow, flutter and the preamp, so a
    // restart already acts on this block. The preamp's meter is read before it.
    applyFadeIn (block);
    applyTapeSpeed (block);
    // Output scales the wet signal alone; the dry share keeps its level whatever the control says.
    block.applyGain (getFloat (Slot::output));

    const auto wet = getFloat (Slot::dryWet);
    mixDryWet (block, dry, wet, 1.0f - wet, block.getNumChannels(), block.getNumSamples());
    publish (outputLevel, block);
}

void VelturamicAudioProcessor::applyWow (juce::AudioBuffer<float>& block)
{
    const auto wow = getFloat (Slot::wow);
    // The control scales the rate and the depth together. Wow at 0.5 and a smoother at 0.6 give a
    // share of 0.5 * 0.8 = 0.4, hence 0.14 Hz and a depth of 0.425. The smoother is called even
    // when wow is off.
    const auto rateShare = wow * wowRateWander.at (wowSmoother->getNextValue());

    tune (wowChorus, (float) (rateShare * wowTopRateHz), (float) (wow * wowTopDepth), 0.0f);
    wanderPitch (block, wowChorus, wow, wowActive);
}

void VelturamicAudioProcessor::applyFlutter (juce::AudioBuffer<float>& block)
{
    const auto flutter = getFloat (Slot::flutter);
    // Unlike wow, the rate does not fall to zero with the control. Flutter at 0.5 and a smoother
    // at 0.5 give 0.8 * 7 = 5.6 Hz, with a depth of 0.02 and a feedback of 0.25.
    const auto rateHz =
        flutterRateWander.at (flutterSmoother->getNextValue()) * (flutterBaseRateHz + flutterAddedRateHz * flutter);

    tune (flutterChorus, rateHz, (float) (flutter * flutterTopDepth),
          (float) (flutterBaseFeedback + flutterAddedFeedback * flutter));
    wanderPitch (block, flutterChorus, flutter, flutterActive);
}

void VelturamicAudioProcessor::wanderPitch (juce::AudioBuffer<float>& block, juce::dsp::Chorus<float>& chorus,
                                            float amount, bool& active)
{
    // Stores the new state and returns the old one, so that the step from off to on can be told
    // apart below. While off, the chorus does not run and its delay line stands still, so its
    // sound does not join on smoothly when it returns.
    const auto wasActive = std::exchange (active, amount > wanderOffUpTo);

    if (! active)
        return;

    juce::dsp::AudioBlock<float> samples (block);
    chorus.process (juce::dsp::ProcessContextReplacing<float> (samples));

    if (! wasActive)
        fadeIn.restart();
}

void VelturamicAudioProcessor::applyTapeAge (juce::AudioBuffer<float>& block)
{
    if (getChoice (Slot::tapeAge) == oldTapeChoice)
    {
        // Wear comes before the hiss, so the low-pass and the loss of level leave the hiss alone.
        // Only the chosen tape's player is read; the other keeps its place.
        wearTape (block);
        addHiss (block, oldNoiseTransport, oldHissGain);
    }
    else
    {
        addHiss (block, newNoiseTransport, newHissGain);
    }
}

void VelturamicAudioProcessor::wearTape (juce::AudioBuffer<float>& block)
{
    for (size_t channel = 0; channel < (size_t) block.getNumChannels(); ++channel)
    {
        auto samples = juce::dsp::AudioBlock<float> (block).getSingleChannelBlock (channel);
        oldTapeLowPass[channel].process (juce::dsp::ProcessContextReplacing<float> (samples));
    }

    // The level stays between 0.425 and 0.5 and is constant within a block.
    block.applyGain (oldTapeLevelWander.at (wobbleSmoother->getNextValue()) * oldTapeLevel);
}

void VelturamicAudioProcessor::addHiss (juce::AudioBuffer<float>& block, juce::AudioTransportSource& player,
                                        double fullGain)
{
    // The hiss has storage of its own because dryStorage is still needed for the final mix.
    auto hiss = shapedLike (block, hissStorage);
    player.getNextAudioBlock (juce::AudioSourceChannelInfo (hiss));

    // The player ramps to a new gain over its next block.
    player.setGain ((float) (getFloat (Slot::noise) * fullGain));

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        block.addFrom (channel, 0, hiss, channel, 0, block.getNumSamples());
}

void VelturamicAudioProcessor::runPreamp (juce::AudioBuffer<float>& block)
{
    // Once a block and not once a channel, and before the models run, since both read this one
    // history.
    parameterHistory->advance();

    if (parameterHistory->hasChanged())
        fadeIn.restart();

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getWritePointer (channel);
        // Each channel has its own model because the network carries state from one sample to the
        // next; sharing one would mix the channels.
        models[(size_t) channel]->process (samples, samples, block.getNumSamples());
    }
}

void VelturamicAudioProcessor::applyFadeIn (juce::AudioBuffer<float>& block)
{
    auto* left = block.getWritePointer (0);
    auto* right = block.getNumChannels() > 1 ? block.getWritePointer (1) : nullptr;
    fadeIn.process (left, left, right, right, block.getNumSamples(), block.getNumChannels());
}

void VelturamicAudioProcessor::applyTapeSpeed (juce::AudioBuffer<float>& block)
{
    const auto& gains = getChoice (Slot::equalizer) == slowTapeChoice ? slowTapeGains : fastTapeGains;

    // Both are set even in mono. New gains leave the filters' states alone, so a change of speed
    // does not restart them.
    for (auto& equalizer : tapeSpeedEqualizers)
        equalizer.setBandGains (gains.lowDb, gains.midDb, gains.highDb, gains.topDb);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getWritePointer (channel);
        tapeSpeedEqualizers[(size_t) channel].process (samples, samples, block.getNumSamples(), wholeSampleRate);
    }
}
} // namespace velturamic
