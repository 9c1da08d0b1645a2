/*
 * Plays noise through the whole processor and judges the sound, the meters and the memory use. The
 * main test runs it beside two ReferenceMachines, one per channel, through scenes that move the
 * controls. The other tests compare equally prepared machines with one another, which works
 * because prepareRepeatably() takes chance out. They cover power off, bad samples, low rates, odd
 * block lengths, allocations and unreadable models.
 */
#include "tests/engine/ReferenceMachine.h"
#include "tests/model/LstmFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Audio.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
namespace
{
constexpr int oldTapePreset = 2; // switches on every stage of the chain

// Writes the same settings to the engine that the reference gets as a struct; power and the meter
// switch are left alone.
void setControls (VelturamicAudioProcessor& processor, const Controls& controls)
{
    processor.setFloatParameter (Slot::output, controls.output);
    processor.setFloatParameter (Slot::preamp, controls.preamp);
    processor.setFloatParameter (Slot::wow, controls.wow);
    processor.setFloatParameter (Slot::flutter, controls.flutter);
    processor.setFloatParameter (Slot::noise, controls.noise);
    processor.setFloatParameter (Slot::dryWet, controls.dryWet);
    processor.setIntParameter (Slot::equalizer, controls.slowTape ? 1 : 0);
    processor.setIntParameter (Slot::tapeAge, controls.oldTape ? 1 : 0);
}

double meterLevel (double rms)
{
    // Maps -60 dB to 0 and 0 dB to 1. The floor of -100 dB keeps silence finite, at -40 / 60 =
    // -0.667.
    return (std::max (-100.0, 20.0 * std::log10 (rms)) + 60.0) / 60.0;
}

/** A machine with every stage on, of which two give the same output for the same input. */
struct BusyMachine
{
    explicit BusyMachine (int blockSize = 512)
    {
        processor.applyPreset (oldTapePreset);
        // The preset leaves dry/wet alone; a half lets both the untouched and the processed signal
        // be heard in comparisons.
        processor.setFloatParameter (Slot::dryWet, 0.5f);
        prepareRepeatably (processor, 48000.0, blockSize);
    }

    juce::AudioBuffer<float> play (const juce::AudioBuffer<float>& audio, int blockSize = 512)
    {
        return render (processor, audio, blockSize);
    }

    VelturamicAudioProcessor processor;
};

struct Format
{
    int numChannels;
    double sampleRate;
    int blockSize;
};

// GoogleTest finds this by name and uses it to describe the parameter in its output.
void PrintTo (const Format& format, std::ostream* stream)
{
    *stream << format.numChannels << "ch_" << (int) format.sampleRate << "Hz_" << format.blockSize;
}

struct TapeChainIn : testing::TestWithParam<Format>
{
};
} // namespace

TEST_P (TapeChainIn, AgreesWithAnIndependentCalculationAsTheControlsMove)
{
    // A delay line rests for the first half of its cycle, so the scenes that start one last well into the second.
    struct Scene
    {
        const char* name;
        Controls controls;
        double seconds = 0.1;
    };

    // The scenes run on one machine without a reset, so each starts from the filters, delay lines
    // and hiss that the earlier ones left. Their order is therefore part of the test: "new tape
    // resumes", for example, needs the old tape before it.
    const std::vector<Scene> scenes {
        //                                         output preamp wow flutter noise dryWet slowTape oldTape
        { "first blocks, hiss ramping to nothing", { 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f, false, false } },
        { "one step of wow and flutter is off", { 1.0f, 0.5f, 0.01f, 0.01f, 1.0f, 1.0f, false, false } },
        { "preamp moved, slow tape, gain and mix", { 0.4f, 0.8f, 0.0f, 0.0f, 0.3f, 0.7f, true, false } },
        { "wow on", { 1.0f, 0.8f, 1.0f, 0.0f, 0.3f, 1.0f, false, false }, 2.5 },
        { "wow moved", { 1.0f, 0.8f, 0.5f, 0.0f, 0.3f, 1.0f, false, false } },
        { "flutter on", { 1.0f, 0.8f, 0.0f, 0.75f, 0.3f, 1.0f, false, false }, 0.3 },
        { "old tape", { 1.0f, 0.8f, 0.0f, 0.0f, 0.6f, 1.0f, false, true } },
        { "new tape resumes, two steps of wow are on", { 1.0f, 0.8f, 0.02f, 0.0f, 0.6f, 1.0f, false, false } },
        { "everything", { 0.5f, 0.0f, 0.5f, 0.25f, 1.0f, 0.5f, true, true } },
        { "output down leaves the dry share", { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.25f, true, true } },
    };

    const auto [numChannels, sampleRate, blockSize] = GetParam();
    const auto document = readLstmFixture();
    VelturamicAudioProcessor processor;
    // The engine and the references get the same weights, so a difference can only come from the
    // calculation.
    processor.loadModels (document.dump());
    prepareRepeatably (processor, sampleRate, blockSize);

    std::array<ReferenceMachine, 2> references { { { document, 0, sampleRate, blockSize },
                                                   { document, 1, sampleRate, blockSize } } };
    int seed = 0;

    for (const auto& [name, controls, seconds] : scenes)
    {
        SCOPED_TRACE (name);
        setControls (processor, controls);

        // Runs whole blocks until the time is reached: 0.1 s at 48 kHz are 4800 samples, so 10
        // blocks of 512.
        for (int done = 0; done < seconds * sampleRate; done += blockSize)
        {
            // This is the input at first. The engine has to render it before the references
            // overwrite it in place with the expected output. A new seed for each block keeps the
            // noise from repeating.
            auto expected = makeNoise (numChannels, blockSize, 0.3f, ++seed);
            const auto actual = render (processor, expected, blockSize);

            for (int channel = 0; channel < numChannels; ++channel)
            {
                const auto c = (size_t) channel;
                const auto preampRms = references[c].process (expected.getWritePointer (channel), blockSize, controls);
                ASSERT_NEAR (processor.preampLevel[c], meterLevel (preampRms), 1.0e-4);
                // The output meter is compared with the finished mix, including the dry share, as
                // the reference has just written it.
                ASSERT_NEAR (processor.outputLevel[c], meterLevel (expected.getRMSLevel (channel, 0, blockSize)),
                             1.0e-4);
            }

            ASSERT_LT (largestDifference (actual, expected), 2.0e-5f);
        }
    }

    // In mono the second channel's meters must stay exactly 0, and in stereo they must have moved;
    // the comparison demands both.
    EXPECT_EQ (processor.preampLevel[1] == 0.0f && processor.outputLevel[1] == 0.0f, numChannels == 1);
}

// The fractional rate tests the rounding in the filters, and blocks of 100 and 1000 do not divide
// 2048 evenly.
INSTANTIATE_TEST_SUITE_P (Formats, TapeChainIn,
                          testing::Values (Format { 2, 48000.0, 512 }, Format { 1, 44100.7, 100 },
                                           Format { 2, 22050.0, 1000 }));

TEST (TapeChain, PowerOffPassesAudioUntouchedAndFreezesTheMachine)
{
    BusyMachine paused, uninterrupted;
    // 700 is no multiple of 512, so the machine is switched off after a short block.
    const auto music = makeNoise (2, 700);
    paused.play (music);
    uninterrupted.play (music);

    auto odd = makeNoise (2, 512);
    // Values that arithmetic would alter or hide: NaN is unequal to itself, and -0 equals 0. That
    // is why the bytes are compared below and not the numbers.
    odd.setSample (0, 1, std::numeric_limits<float>::quiet_NaN());
    odd.setSample (0, 2, std::numeric_limits<float>::denorm_min());
    odd.setSample (0, 3, -0.0f);
    paused.processor.setBoolParameter (Slot::power, false);
    const auto passed = paused.play (odd);

    for (int channel = 0; channel < 2; ++channel)
    {
        EXPECT_EQ (juce::MemoryBlock (passed.getReadPointer (channel), 512 * sizeof (float)),
                   juce::MemoryBlock (odd.getReadPointer (channel), 512 * sizeof (float)));
        EXPECT_EQ (paused.processor.preampLevel[(size_t) channel], 0.0f);
        EXPECT_EQ (paused.processor.outputLevel[(size_t) channel], 0.0f);
    }

    paused.processor.setBoolParameter (Slot::power, true);
    // The other machine never saw the block played with power off. Had that block moved a filter,
    // a delay line or the hiss, the outputs would now differ.
    EXPECT_EQ (largestDifference (paused.play (music), uninterrupted.play (music)), 0.0f);
}

TEST (TapeChain, BadSamplesLeaveTheOutputFiniteAndAreForgottenWithinASecond)
{
    using Limits = std::numeric_limits<float>;
    constexpr int second = 48000;
    const auto music = makeNoise (2, second + 4800);
    const auto clean = BusyMachine().play (music);

    // The last is the loudest sample that still counts as audio and so does pass through the chain.
    for (const auto bad :
         { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(), 1.0e20f, -1.0e6f })
    {
        auto damaged = music;
        // One channel gets a single bad sample, the other a run of 100 from the same place.
        damaged.setSample (0, 1000, bad);
        std::fill_n (damaged.getWritePointer (1, 1000), 100, bad);
        const auto output = BusyMachine().play (damaged);

        EXPECT_TRUE (isFinite (output)) << bad;
        // Only the 4800 samples after the first second are compared, about 47000 samples after the
        // damage began.
        EXPECT_LT (largestDifference (output, clean, second), 1.0e-4f) << bad;
    }
}

TEST (TapeChain, OldTapeIsStableAtLowSampleRates)
{
    // The filter of the old tape is set to 8.5 kHz, which is half of 17000 or, at the lower rates,
    // beyond half, where a filter cannot be placed as it stands.
    for (const auto sampleRate : { 8000.0, 11025.0, 16000.0, 17000.0 })
    {
        VelturamicAudioProcessor processor;
        // The document holds no weights, so the sum below has no share for the preamp: 1.23 adds
        // 1.8 dB, halving takes 6 dB, and the equalizer gives back up to 3 dB.
        processor.loadModels ("{}");
        processor.setIntParameter (Slot::tapeAge, 1);
        prepareRepeatably (processor, sampleRate, 512);
        const auto input = makeNoise (1, 16000);

        // Drive, old tape and equalizer come to about -2.5 dB, and the filter takes only the very top.
        EXPECT_NEAR (rmsDb (render (processor, input, 512)) - rmsDb (input), -2.5f, 1.0f) << sampleRate;
    }
}

TEST (TapeChain, ABlockLongerThanAnnouncedSoundsLikeItsSlices)
{
    const auto music = makeNoise (2, 5000);

    // Both machines are prepared for 64 samples. One gets the 5000 at once, the other 78 blocks of
    // 64 and a last one of 8, and the results must be equal to the bit.
    EXPECT_EQ (largestDifference (BusyMachine (64).play (music, 5000), BusyMachine (64).play (music, 64)), 0.0f);
}

TEST (TapeChain, AnEmptyBlockReadsAsSilence)
{
    BusyMachine machine;
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    // Called directly with two channels of no samples, where a plain mean would divide by zero.
    machine.processor.processBlock (empty, midi);

    // The floor of -100 dB on the meter scale: (-100 + 60) / 60.
    EXPECT_FLOAT_EQ (machine.processor.preampLevel[1], -2.0f / 3.0f);
    EXPECT_FLOAT_EQ (machine.processor.outputLevel[0], -2.0f / 3.0f);
}

TEST (TapeChain, AllocatesNothingFromTheFirstBlockOnWhateverIsSwitched)
{
    // Proves first that the counter counts, since one stuck at 0 would let the rest pass.
    ASSERT_GT (countAllocations ([] { makeNoise (1, 1); }), 0);

    for (const auto numChannels : { 1, 2 })
    {
        VelturamicAudioProcessor processor;
        processor.applyPreset (oldTapePreset);
        prepareRepeatably (processor, 48000.0, 256);
        juce::MidiBuffer midi;
        juce::Random random (3);

        for (int round = 0; round < 200; ++round)
        {
            // Lengths from 0 to 599 include empty blocks and ones longer than the announced 256.
            // The noise is made outside the counted call because making it allocates.
            auto block = makeNoise (numChannels, random.nextInt (600));
            ASSERT_EQ (countAllocations ([&] { processor.processBlock (block, midi); }), 0) << "round " << round;

            // Each round sets the next parameter to one of its ends, so the following block has to
            // cope with the switch.
            auto& parameter = processor.getHolder (round % Slot::count).getParameter();
            parameter.setValueNotifyingHost (random.nextBool() ? 1.0f : 0.0f);
        }
    }
}

TEST (TapeChain, ABrokenModelDocumentLeavesAPreampThatPassesAudioThrough)
{
    auto shortArray = readLstmFixture();
    // Still valid JSON, but with an array of the wrong length, which only a check of the sizes can
    // notice.
    shortArray["state_dict"]["lin.bias"].clear();

    for (const auto& text : { std::string(), std::string ("{ \"state_dict\": "), shortArray.dump() })
    {
        VelturamicAudioProcessor processor;
        processor.loadModels (text);
        const auto input = makeNoise (1, 64);
        auto output = input;

        // The models are run by themselves, because the rest of the chain would change the audio
        // even with an idle preamp.
        for (auto& model : processor.models)
            model->process (output.getReadPointer (0), output.getWritePointer (0), 64);

        EXPECT_EQ (largestDifference (output, input), 0.0f);
    }
}
} // namespace velturamic::test
