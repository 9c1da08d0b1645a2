// Guards the sound of the files that ship, through our own network. docs/sound.md says why these properties matter.

#include "model/LstmModel.h"
#include "model/ParameterHistory.h"
#include "resources/Catalogue.h"
#include "tests/support/Audio.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <nlohmann/json.hpp>

#include <complex>

namespace velturamic::test
{
namespace
{
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

// Runs the shipped weights on their own, without the processor around them. Each test gets a new
// fixture, and within a test the network keeps its state from one run to the next until startAt is
// called.
struct ShippedPreamp : testing::Test
{
    // Throws, and so fails every test here, if the document is broken.
    ShippedPreamp()
    {
        model.loadWeights (nlohmann::json::parse (
            std::string_view (resources::model_tape_json, (size_t) resources::model_tape_jsonSize)));
    }

    // Writes the control where the history's index now points in row 0, then resets the network so
    // that earlier audio does not colour the next run.
    void startAt (float control)
    {
        history.rows[0][history.index] = control;
        model.lstm.reset();
    }

    // Takes the buffer by value and works in place on that copy, so callers can pass the same
    // input again. Only the first channel is processed.
    juce::AudioBuffer<float> run (juce::AudioBuffer<float> audio)
    {
        model.process (audio.getReadPointer (0), audio.getWritePointer (0), audio.getNumSamples());
        return audio;
    }

    static juce::AudioBuffer<float> makeSine (double hz, double amplitude, int sampleRate, int numSamples)
    {
        juce::AudioBuffer<float> sine (1, numSamples);

        for (int i = 0; i < numSamples; ++i)
            sine.setSample (0, i, (float) (amplitude * std::sin (twoPi * hz * i / sampleRate)));

        return sine;
    }

    /** The amplitudes of a sine's first harmonics, once settled. The frequency is a multiple of 10 Hz. */
    std::vector<double> harmonics (float control, double hz, double amplitude, int sampleRate, size_t count)
    {
        // A tenth of a second holds a whole number of cycles of any multiple of 10 Hz, such as 100
        // at 1000 Hz. The second run therefore carries on the wave without a jump, and the
        // harmonics do not leak into each other's sums.
        const auto sine = makeSine (hz, amplitude, sampleRate, sampleRate / 10);
        startAt (control);
        // Only lets the network settle; its output is dropped.
        run (sine);
        const auto output = run (sine);
        std::vector<double> amplitudes;

        while (amplitudes.size() < count)
        {
            // The size so far plus one is the number of the harmonic: 1, the sine itself, on the
            // first pass.
            const auto radiansPerSample = twoPi * hz * (double) (amplitudes.size() + 1) / sampleRate;
            std::complex<double> sum;

            for (int i = 0; i < output.getNumSamples(); ++i)
                sum += (double) output.getSample (0, i) * std::polar (1.0, radiansPerSample * i);

            // A sine of amplitude a over n samples gives a sum of size a * n / 2. With 0.22 and
            // 4410 samples that is 485.1, and doubling and dividing by 4410 returns 0.22.
            amplitudes.push_back (2.0 * std::abs (sum) / output.getNumSamples());
        }

        return amplitudes;
    }

    // Must stay above the model, which is constructed with a reference to it.
    ParameterHistory history { nullptr };
    LstmModel model { history };
};

float peakDb (const juce::AudioBuffer<float>& audio, int from = 0)
{
    // Full silence reads as -100 dB, the default floor of gainToDecibels, and so passes a limit of
    // -90.
    return juce::Decibels::gainToDecibels (audio.getMagnitude (from, audio.getNumSamples() - from));
}
} // namespace

TEST_F (ShippedPreamp, GetsLouderAndDirtierAsItIsTurnedUp)
{
    std::vector<double> levels, percents;

    for (int tenth = 0; tenth <= 10; ++tenth)
    {
        // The twentieth harmonic lies at 20 kHz, still below half the sample rate.
        const auto h = harmonics ((float) tenth / 10.0f, 1000.0, 0.22, 44100, 20);
        levels.push_back (h[0]);
        // The root of the summed squares of harmonics 2 to 20, as a percentage of the first.
        percents.push_back (100.0 * std::sqrt (std::inner_product (h.begin() + 1, h.end(), h.begin() + 1, 0.0)) / h[0]);
        EXPECT_TRUE (tenth < 5 || h[2] > h[1]) << "the third harmonic leads at " << tenth;
    }

    // With less_equal, two equal neighbours count as out of order, so each step must be a real
    // rise.
    EXPECT_TRUE (std::is_sorted (levels.begin(), levels.end(), std::less_equal<>())) << testing::PrintToString (levels);
    EXPECT_TRUE (std::is_sorted (percents.begin(), percents.end(), std::less_equal<>()))
        << testing::PrintToString (percents);
    EXPECT_LT (percents[0], 0.5);
    EXPECT_GE (percents[5], 0.5);
    EXPECT_LE (percents[5], 3.0);
    EXPECT_GE (percents[8], 4.0);
    EXPECT_GE (percents[10], 8.0);
}

TEST_F (ShippedPreamp, IsFlatForQuietSignalsAtTheUsualRates)
{
    for (const auto sampleRate : { 44100, 48000, 96000 })
    {
        // The model is never told the sample rate, so the same weights must stay level although
        // each tone advances by a different angle per sample.
        const auto levelDb = [&] (double hz)
        { return juce::Decibels::gainToDecibels (harmonics (0.5f, hz, 0.02, sampleRate, 1)[0]); };
        const auto referenceDb = levelDb (1000.0);

        for (const auto hz : { 40.0, 120.0, 400.0, 3000.0, 7000.0, 12000.0 })
            EXPECT_NEAR (levelDb (hz), referenceDb, 3.0) << hz << " Hz at " << sampleRate;
    }
}

TEST_F (ShippedPreamp, IsSilentFromTheFirstSampleAndAgainAfterAnOverload)
{
    const auto silence = makeNoise (1, 24000, 0.0f);

    for (const auto control : { 0.0f, 0.25f, 0.5f, 0.8f, 1.0f })
    {
        SCOPED_TRACE (control);
        startAt (control);
        // Nothing is skipped here, so a click at the start or a constant offset would show.
        EXPECT_LT (peakDb (run (silence)), -90.0f);

        // An amplitude of 3.98 is about 12 dB above full scale. The network is not reset between
        // the bursts, so the second meets whatever the first left behind.
        for (const auto& burst : { makeSine (100.0, 3.98, 44100, 4500), makeNoise (1, 4500, 3.98f) })
        {
            EXPECT_LT (peakDb (run (burst)), 18.0f);
            // Leaves half a second at 44.1 kHz to recover, then checks the last 1950 samples.
            EXPECT_LT (peakDb (run (silence), 22050), -90.0f);
        }
    }
}

TEST (ShippedHiss, IsQuietWideAndLoopsUnnoticed)
{
    struct Case
    {
        const char* bytes;
        int size, numFrames;
        float levelDb;
    };

    for (const auto& [bytes, size, numFrames, levelDb] :
         { Case { resources::noisenew_wav, resources::noisenew_wavSize, 1615163, -50.0f },
           Case { resources::noiseold_wav, resources::noiseold_wavSize, 2293200, -45.0f } })
    {
        SCOPED_TRACE (levelDb);
        // The reader takes over the stream, which is deleted even if opening fails. The stream
        // reads the built-in bytes in place.
        const std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (
            std::make_unique<juce::MemoryInputStream> (bytes, (size_t) size, false).release(), true));
        ASSERT_NE (reader, nullptr);
        // Ends the test on a mismatch, as the buffer and the sums below rely on this length and on
        // two channels.
        ASSERT_EQ (std::tuple (reader->numChannels, reader->bitsPerSample, reader->sampleRate, reader->lengthInSamples),
                   std::tuple (2U, 24U, 44100.0, (juce::int64) numFrames));

        juce::AudioBuffer<float> hiss (2, numFrames);
        reader->read (&hiss, 0, numFrames, 0, true, true);
        const auto rms = juce::Decibels::decibelsToGain ((double) levelDb);
        const auto* left = hiss.getReadPointer (0);
        // Near 1 for identical channels and near 0 for unrelated ones, given that both have the
        // expected level, which is checked below. Starting from 0.0 makes the sum a double.
        const auto correlation =
            std::inner_product (left, left + numFrames, hiss.getReadPointer (1), 0.0) / (numFrames * rms * rms);
        EXPECT_LT (std::abs (correlation), 0.3);

        for (int channel = 0; channel < 2; ++channel)
        {
            constexpr int edge = 4410;
            const auto* samples = hiss.getReadPointer (channel);
            EXPECT_NEAR (rmsDb (hiss, channel), levelDb, 1.0f);
            EXPECT_LT (std::abs (std::accumulate (samples, samples + numFrames, 0.0) / numFrames), 0.001 * rms);
            // The last sample is followed by the first when the sound loops, so a large step
            // between them would click.
            EXPECT_LT (std::abs (samples[0] - samples[numFrames - 1]), 4.0 * rms);
            // Compares the first and last tenth of a second, as a change of level at the join
            // would be heard on each pass.
            EXPECT_NEAR (hiss.getRMSLevel (channel, 0, edge) / hiss.getRMSLevel (channel, numFrames - edge, edge), 1.0f,
                         0.15f);
        }
    }
}
} // namespace velturamic::test
