/*
 * Renders audio through the built module and measures the result. One test compares the level of
 * each preset with that of the pink noise that went in; the other, on Windows, compares a whole
 * render with one made on Linux. Rendering overwrites its buffer, so the dry signal is copied
 * first where it is needed again.
 */
#include "engine/PresetTable.h"
#include "tests/module/BuiltModule.h"
#include "tests/support/Audio.h"
#include "tools/host/HostedModule.h"
#include "tools/host/WavFile.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
namespace
{
/** Noise that falls by 3 dB an octave above 20 Hz: one-pole low-passes an octave apart, each with the same power. */
juce::AudioBuffer<float> makePinkNoise (double sampleRate, int numSamples, float levelDb)
{
    juce::AudioBuffer<float> pink (1, numSamples);
    pink.clear();

    for (int octave = 0; octave <= 10; ++octave)
    {
        // A different seed for each octave keeps the layers independent, so that their powers add
        // up.
        const auto white = makeNoise (1, numSamples, 1.0f, octave + 1);
        // The corners run from 20 Hz at octave 0 to 20480 Hz at octave 10. At 44100 Hz the first
        // pole is about 0.997.
        const auto pole = std::exp (-juce::MathConstants<double>::twoPi * 20.0 * (1 << octave) / sampleRate);
        auto state = 0.0;

        for (int i = 0; i < numSamples; ++i)
        {
            // A one-pole filter multiplies the power of white noise by 1 / (1 - pole²). This gain
            // cancels that, which gives every octave's layer the same power.
            state = pole * state + std::sqrt (1.0 - pole * pole) * white.getSample (0, i);
            pink.addSample (0, i, (float) state);
        }
    }

    pink.applyGain (juce::Decibels::decibelsToGain (levelDb - rmsDb (pink)));
    return pink;
}
} // namespace

TEST (ModuleSound, NoPresetMakesATrackJumpInLevel)
{
    constexpr float inputDb = -18.0f;
    const auto pink = makePinkNoise (44100.0, 88200, inputDb);

    for (const auto& preset : presetTable)
    {
        // A new module for each preset, so that no tail or setting of the one before is heard.
        host::HostedModule hosted (builtBundle());
        hosted.applyPreset (preset.displayName);
        hosted.prepare (44100.0, 1);
        auto audio = pink;
        hosted.render (audio);

        // The first preset may end between -20 and -16 dB, the others between -23 and -13. It is
        // recognised by its address, so the loop has to go by reference.
        EXPECT_NEAR (rmsDb (audio), inputDb, &preset == &presetTable.front() ? 2.0f : 5.0f) << preset.displayName;
        // A module that merely passed the noise through would hold its level perfectly; this makes
        // sure that it did something.
        EXPECT_GT (largestDifference (audio, pink), 0.01f) << preset.displayName;
    }
}

#if JUCE_WINDOWS
TEST (ModuleSound, IsTheSameAsOnLinuxOnceSettled)
{
    // CTest has had the Linux host render these beforehand, with the same settings.
    auto clip = host::readWav (buildMachineFile (VELTURAMIC_LINUX_RENDERS "/dry.wav"));
    const auto onLinux = host::readWav (buildMachineFile (VELTURAMIC_LINUX_RENDERS "/wet.wav"));
    // Makes sure that the Linux render was really processed, as agreeing with an untouched copy
    // would prove little.
    ASSERT_GT (largestDifference (clip.samples, onLinux.samples), 0.1f);

    host::HostedModule hosted (builtBundle());
    hosted.setParameter ("Noise", 0.0f);
    hosted.setParameter ("Preamp input", 0.8f);
    hosted.prepare (clip.sampleRate, clip.samples.getNumChannels());
    hosted.render (clip.samples);

    // The first two blocks carry hiss from a random place.
    const auto difference = largestDifference (clip.samples, onLinux.samples, (int) clip.sampleRate / 2);
    std::cout << "Largest difference: " << difference << '\n';
    EXPECT_LT (difference, 1.0e-4f);
}
#endif
} // namespace velturamic::test
