#pragma once

#include "engine/VelturamicAudioProcessor.h"

namespace velturamic::test
{
/** Runs audio through the processor in blocks of the given size. */
inline juce::AudioBuffer<float> render (VelturamicAudioProcessor& processor, juce::AudioBuffer<float> audio,
                                        int blockSize)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return audio;
}

/** What a repeatable activation puts in place of chance. The hiss starts just before the end of its loop. */
struct Pinned
{
    static constexpr float wow = 0.25f, flutter = 0.5f, wobble = 0.75f;
    static constexpr int hissSamplesLeft = 3000;
};

/** Activates the processor and takes chance out of it, as the framework's shared generator cannot be seeded. */
inline void prepareRepeatably (VelturamicAudioProcessor& processor, double sampleRate, int blockSize)
{
    processor.prepareToPlay (sampleRate, blockSize);

    for (const auto& [smoother, value] : { std::pair { processor.wowSmoother.get(), Pinned::wow },
                                           { processor.flutterSmoother.get(), Pinned::flutter },
                                           { processor.wobbleSmoother.get(), Pinned::wobble } })
    {
        std::fill (smoother->ring.begin(), smoother->ring.end(), value);
        smoother->countdown = std::numeric_limits<int>::max();
    }

    for (auto* player : { &processor.newNoiseTransport, &processor.oldNoiseTransport })
        player->setNextReadPosition (player->getTotalLength() - Pinned::hissSamplesLeft);
}
} // namespace velturamic::test
