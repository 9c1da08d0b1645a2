/*
 * Recomputes one channel of the tape machine slowly and plainly, as a yardstick for the engine.
 * Each block goes through drive, wow and flutter, then sample by sample through old tape filter,
 * hiss, the network, fade-in, equalizer, output gain and dry/wet mix. Delay lines, filters,
 * network memory, hiss positions and the last controls carry over between calls, so blocks must be
 * given in order and without gaps. Stereo needs one instance per channel.
 */
#pragma once

#include "resources/Catalogue.h"
#include "tests/support/Rendering.h"

#include <nlohmann/json.hpp>

namespace velturamic::test
{
/** Where the controls stand for one block. */
struct Controls
{
    float output = 1.0f, preamp = 0.5f, wow = 0.0f, flutter = 0.0f, noise = 0.0f, dryWet = 1.0f;
    bool slowTape = false, oldTape = false;
};

/** One channel of the tape machine, worked out again in double precision and sample by sample from its formulas. It
    shares no code with the engine but the framework's chorus, and takes chance as prepareRepeatably() pins it.
*/
class ReferenceMachine
{
public:
    // Only the filters use the rate cut to whole hertz, 44100.7 becoming 44100; the chorus gets it
    // uncut.
    ReferenceMachine (const nlohmann::json& modelDocument, int channelToFollow, double sampleRate, int blockSize)
        : weights (modelDocument["state_dict"]),
          channel (channelToFollow),
          rate (std::floor (sampleRate))
    {
        for (auto* chorus : { &wow, &flutter })
            chorus->prepare ({ sampleRate, (juce::uint32) blockSize, 1 });
    }

    /** Processes a block in place and returns the RMS level behind the preamp. */
    double process (float* samples, int numSamples, const Controls& now)
    {
        // The fade restarts when the preamp moves or when wow or flutter switches on, that is from
        // 0.01 to 0.02 or more. Switching them off or moving them while on does not restart it.
        if (now.preamp != before.preamp || (now.wow > 0.015f && before.wow < 0.015f)
            || (now.flutter > 0.015f && before.flutter < 0.015f))
            samplesSinceChange = 0;

        before = now;

        // The effects work on a copy, because the untouched input is needed for the dry share at
        // the end.
        std::vector<float> tape (samples, samples + numSamples);
        juce::FloatVectorOperations::multiply (tape.data(), 1.23f, numSamples);
        // At full wow the rate is at most 0.35 Hz if the pinned value lies between 0 and 1.
        wander (wow, tape, now.wow, now.wow * (0.5 + 0.5 * Pinned::wow) * 0.35, now.wow * 0.85, 0.0);
        wander (flutter, tape, now.flutter, (0.6 + 0.4 * Pinned::flutter) * (6.0 + 2.0 * now.flutter),
                now.flutter * 0.04, 0.1 + 0.3 * now.flutter);

        auto& hiss = now.oldTape ? oldHiss : newHiss;
        auto energy = 0.0;

        for (int i = 0; i < numSamples; ++i)
        {
            double x = tape[(size_t) i];

            // The level of old tape is halved, and the wobble takes up to 15 percent more when its
            // pinned value is between 0 and 1.
            if (now.oldTape)
                x = lowPass (x) * (0.85 + 0.15 * Pinned::wobble) * 0.5;

            // The gain glides across the block from the old value towards the new one, so it does
            // not jump at the block edge.
            x += hiss.next (channel) * juce::jmap ((double) i / numSamples, hiss.gainBefore, hiss.gain);
            // The network gives a correction that is added to its input, not the output itself.
            x += network (x, now.preamp);
            // Measured before the fade, so the preamp level does not dip when the fade restarts.
            energy += x * x;
            // The count rises after use: the first sample after a change is silent, the next has
            // 1/256, and from the 257th on the level is full.
            x *= std::min (1.0, samplesSinceChange++ / 256.0);
            x = equalize (x, now.slowTape) * now.output;
            samples[i] = (float) (x * now.dryWet + samples[i] * (1.0 - now.dryWet));
        }

        // A new noise setting is stored only after the block and so is heard one block late. Both
        // gains start at 1: the first block has full hiss, the second glides to the setting, for
        // instance 0.6 * 0.7 = 0.42 on old tape. The hiss of the other tape keeps its gain and
        // position meanwhile.
        hiss.gainBefore = std::exchange (hiss.gain, now.noise * (now.oldTape ? 0.7 : 0.35));
        // Divides by the length, so a block needs at least one sample.
        return std::sqrt (energy / numSamples);
    }

private:
    struct Weights
    {
        explicit Weights (const nlohmann::json& stateDict)
        {
            stateDict["rec.weight_ih_l0"].get_to (input);
            stateDict["rec.weight_hh_l0"].get_to (recurrent);
            stateDict["rec.bias_ih_l0"].get_to (inputBias);
            stateDict["rec.bias_hh_l0"].get_to (recurrentBias);
            stateDict["lin.weight"][0].get_to (dense);
            stateDict["lin.bias"][0].get_to (denseBias);
        }

        // 80 rows each, four groups of 20 for the input gate, forget gate, candidate and output
        // gate, which is PyTorch's order.
        std::vector<std::vector<double>> input, recurrent;
        std::vector<double> inputBias, recurrentBias, dense;
        double denseBias = 0.0;
    };

    /** Reads 24-bit stereo frames straight from a WAV file's bytes. */
    struct Hiss
    {
        double next (int channelToRead)
        {
            // The samples begin 8 bytes after the start of the "data" tag: four for the tag and
            // four for the chunk size.
            const auto frames = wav.substr (wav.find ("data") + 8);
            // Starts the pinned number of frames before the end, so the jump back to frame 0 falls
            // within the test.
            const auto frame = (numFrames - Pinned::hissSamplesLeft + played++) % numFrames;
            // A frame has 6 bytes, 3 per channel, and 2^23 = 8388608 scales it to -1 to 1.
            return juce::ByteOrder::littleEndian24Bit (&frames[6 * frame + 3 * (size_t) channelToRead]) / 8388608.0;
        }

        std::string_view wav;
        size_t numFrames, played = 0;
        double gainBefore = 1.0, gain = 1.0;
    };

    static void wander (juce::dsp::Chorus<float>& chorus, std::vector<float>& tape, float amount, double hz,
                        double depth, double feedback)
    {
        // The settings are passed on even while the effect is off; only the processing is skipped,
        // so the delay line rests until the amount exceeds 0.015.
        chorus.setCentreDelay (1.0f);
        chorus.setFeedback ((float) feedback);
        chorus.setDepth ((float) depth);
        chorus.setRate ((float) hz);
        chorus.setMix (1.0f);

        auto* samples = tape.data();
        juce::dsp::AudioBlock<float> block (&samples, 1, tape.size());

        if (amount > 0.015f)
            chorus.process (juce::dsp::ProcessContextReplacing<float> (block));
    }

    /** The textbook biquad for 8.5 kHz and a Q of 1. */
    double lowPass (double x)
    {
        const auto w = juce::MathConstants<double>::twoPi * 8500.0 / rate;
        const auto alpha = std::sin (w) / 2.0;
        // Dividing here by 1 + alpha normalizes the whole filter, so the output line needs no
        // division of its own. The two previous values of v are its entire memory.
        const auto v = (x + 2.0 * std::cos (w) * v1 - (1.0 - alpha) * v2) / (1.0 + alpha);
        const auto y = (1.0 - std::cos (w)) / 2.0 * (v + 2.0 * v1 + v2);
        v2 = std::exchange (v1, v);
        return y;
    }

    double network (double x, double conditioning)
    {
        std::array<double, 80> gates {};

        for (size_t n = 0; n < gates.size(); ++n)
        {
            // Each gate sees the h of the previous sample, so the 80 sums must be complete before
            // the loop below changes h.
            const auto sum = std::inner_product (h.begin(), h.end(), weights.recurrent[n].begin(),
                                                 weights.input[n][0] * x + weights.input[n][1] * conditioning
                                                     + weights.inputBias[n] + weights.recurrentBias[n]);
            // Rows 40 to 59 are the candidate values and use tanh; the other three groups are
            // gates between 0 and 1.
            gates[n] = n / 20 == 2 ? std::tanh (sum) : 1.0 / (1.0 + std::exp (-sum));
        }

        for (size_t k = 0; k < h.size(); ++k)
        {
            c[k] = gates[20 + k] * c[k] + gates[k] * gates[40 + k];
            h[k] = gates[60 + k] * std::tanh (c[k]);
        }

        return std::inner_product (h.begin(), h.end(), weights.dense.begin(), weights.denseBias);
    }

    double equalize (double x, bool slowTape)
    {
        const auto follow = [this] (double& state, double target, double hz)
        { state += (1.0 - std::exp (-juce::MathConstants<double>::twoPi * hz / rate)) * (target - state); };
        // 6 dB count as exactly a factor of 2, so 3 dB give 1.414 and -1 dB gives 0.891.
        const auto gain = [slowTape] (double fastDb, double slowDb)
        { return std::exp2 ((slowTape ? slowDb : fastDb) / 6.0); };

        // Order matters: the 200 Hz follower takes the fresh output of the 10 kHz one, and the 11
        // kHz follower takes what that one leaves over.
        follow (below10k, x, 10000.0);
        follow (below200, below10k, 200.0);
        follow (upTo11k, x - below10k, 11000.0);
        // The four bands add up to x again when their gains are 1, so only the gains shape the
        // sound.
        return gain (3, -1) * below200 + gain (2, 0) * (below10k - below200) + gain (0.5, 6) * upTo11k
               + gain (3, 8) * (x - below10k - upTo11k);
    }

    Weights weights;
    int channel;
    double rate;
    // The preamp of 0 makes a first block with any other preamp setting count as a change and fade
    // in.
    Controls before { 1.0f, 0.0f };
    int samplesSinceChange = 256;
    juce::dsp::Chorus<float> wow, flutter;
    Hiss newHiss { { resources::noisenew_wav, (size_t) resources::noisenew_wavSize }, 1615163 };
    Hiss oldHiss { { resources::noiseold_wav, (size_t) resources::noiseold_wavSize }, 2293200 };
    double v1 = 0.0, v2 = 0.0, below10k = 0.0, below200 = 0.0, upTo11k = 0.0;
    std::array<double, 20> h {}, c {};
};
} // namespace velturamic::test
