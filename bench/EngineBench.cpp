/*
 * Times the audio engine at several depths: a plain scalar rendering of the network's equations,
 * the engine's own networks, and the whole processBlock chain with different block sizes and
 * inputs. Two more measures time the making and the release of an instance. The audio measures
 * draw on the same pseudo-random signal, framesPerIteration frames at a time, so that their times
 * can be divided by one another. The registrations at the end fix the names under which the
 * summary looks up its results, so a name changed here has to change there too.
 */
#include "bench/PrivateMemory.h"
#include "bench/Workload.h"
#include "engine/VelturamicAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace velturamic::bench
{
namespace
{
constexpr int usualBlockSize = 512;

std::unique_ptr<VelturamicAudioProcessor> makeActive (int blockSize)
{
    auto processor = std::make_unique<VelturamicAudioProcessor>();
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

juce::AudioBuffer<float> makeSignal()
{
    juce::AudioBuffer<float> signal (2, framesPerIteration);
    // The fixed seed gives every measure the same noise. nextFloat lies from 0 up to but not
    // including 1, so the samples start at 0.5 * (0 - 0.5) = -0.25 and stay below 0.25.
    juce::Random random (1);

    for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        std::generate_n (signal.getWritePointer (channel), framesPerIteration,
                         [&] { return 0.5f * (random.nextFloat() - 0.5f); });

    return signal;
}

/** The same network as anyone would first write it. */
class PlainNetwork
{
public:
    explicit PlainNetwork (const LstmModel& modelToFollow) : model (modelToFollow) {}

    float step (float sample, float conditioning)
    {
        const auto& l = model.lstm;
        // A copy, because the loop overwrites h unit by unit while every unit has to see the
        // outputs of the step before. Without it, unit 1 would already read the new output of unit
        // 0.
        const auto previous = h;
        auto output = model.dense.bias;

        for (int k = 0; k < LstmLayer::numUnits; ++k)
        {
            const auto weigh = [&] (const auto& W, const auto& U, const auto& b)
            {
                auto sum = W (k, 0) * sample + W (k, 1) * conditioning + b[k];

                for (int j = 0; j < LstmLayer::numUnits; ++j)
                    sum += U (k, j) * previous[j];

                return sum;
            };

            // The forget gate scales the old cell state and the input gate scales the candidate
            // that is added to it. This has to come before h[k], which is taken from the new cell
            // state.
            c[k] = logistic (weigh (l.Wf, l.Uf, l.bf)) * c[k]
                   + logistic (weigh (l.Wi, l.Ui, l.bi)) * std::tanh (weigh (l.Wc, l.Uc, l.bc));
            h[k] = logistic (weigh (l.Wo, l.Uo, l.bo)) * std::tanh (c[k]);
            output += model.dense.weights[k] * h[k];
        }

        // The dense layer yields only a correction, which is added to the dry sample.
        return sample + output;
    }

private:
    static float logistic (float x) { return 1.0f / (1.0f + std::exp (-x)); }

    // Only a reference, so the processor that owns the model has to outlive the network.
    const LstmModel& model;
    LstmLayer::Vector h = LstmLayer::Vector::Zero(), c = LstmLayer::Vector::Zero();
};

void plainNetwork (benchmark::State& state)
{
    const VelturamicAudioProcessor processor;
    PlainNetwork network (*processor.models[0]);
    const auto signal = makeSignal();
    const juce::ScopedNoDenormals noDenormals;

    // The network's state runs on from one iteration into the next. DoNotOptimize keeps the
    // compiler from dropping steps whose result nobody reads.
    while (state.KeepRunning())
        for (int i = 0; i < framesPerIteration; ++i)
            benchmark::DoNotOptimize (network.step (signal.getSample (0, i), processor.preampParameter->get()));
}

void networks (benchmark::State& state, int numChannels)
{
    const VelturamicAudioProcessor processor;
    processor.parameterHistory->advance();
    const auto signal = makeSignal();
    // The channels overwrite the same output, since only the time counts.
    std::vector<float> output (framesPerIteration);
    const juce::ScopedNoDenormals noDenormals;

    while (state.KeepRunning())
        for (int channel = 0; channel < numChannels; ++channel)
            processor.models[(size_t) channel]->process (signal.getReadPointer (channel), output.data(),
                                                         framesPerIteration);
}

enum class Input
{
    signal,
    silenceAfterSignal
};

void chain (benchmark::State& state, int blockSize, float noise, Input input)
{
    const auto processor = makeActive (blockSize);
    processor->setFloatParameter (Slot::wow, 0.5f);
    processor->setFloatParameter (Slot::flutter, 0.5f);
    processor->setFloatParameter (Slot::noise, noise);
    processor->setIntParameter (Slot::tapeAge, 1);

    auto source = makeSignal();
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;

    const auto runIteration = [&]
    {
        // The block size has to divide framesPerIteration, or the last copy would read past the
        // end of the source: 4096 / 512 makes 8 blocks and 4096 / 32 makes 128.
        for (int start = 0; start < framesPerIteration; start += blockSize)
        {
            // processBlock works in place, so the block is filled afresh from the source before
            // each call.
            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom (channel, 0, source.getReadPointer (channel, start), blockSize);

            processor->processBlock (block, midi);
        }
    };

    // An untimed run with the signal. The source is cleared only after it, so that the silence
    // case starts from the state that a signal leaves behind in the chain.
    runIteration();

    if (input == Input::silenceAfterSignal)
        source.clear();

    while (state.KeepRunning())
        runIteration();
}

void activate (benchmark::State& state)
{
    // Kept alive, so that each instance has to get fresh memory as it would in a host.
    std::vector<std::unique_ptr<VelturamicAudioProcessor>> instances;
    // Made before the first reading, so that what the first instance alone sets up is not charged
    // to the later ones.
    instances.push_back (makeActive (usualBlockSize));
    const auto before = privateMegabytes();

    while (state.KeepRunning())
        instances.push_back (makeActive (usualBlockSize));

    // The gain is shared out among the timed instances only: with 4 iterations, 5 instances are
    // alive and the difference is divided by 4.
    state.counters["megabytes"] = (privateMegabytes() - before) / (double) state.iterations();
}

void release (benchmark::State& state)
{
    while (state.KeepRunning())
    {
        // Making the instance and running a buffer through it stay out of the time. The explicit
        // reset then puts its destruction after the clock has resumed.
        state.PauseTiming();
        auto processor = makeActive (usualBlockSize);
        auto signal = makeSignal();
        juce::MidiBuffer midi;
        processor->processBlock (signal, midi);
        state.ResumeTiming();
        processor.reset();
    }
}

/** Many short runs, which Main.cpp shuffles and takes the median of: a busy moment then hits all measures alike. */
void inShortRuns (benchmark::internal::Benchmark* measure)
{
    // One repetition covers 10 * 4096 = 40960 frames, about 0.85 seconds of audio at 48 kHz.
    measure->Iterations (10)->Repetitions (60);
}

void inAFewRuns (benchmark::internal::Benchmark* measure)
{
    measure->Iterations (4)->Repetitions (5);
}

BENCHMARK (plainNetwork)->Apply (inShortRuns);
BENCHMARK_CAPTURE (networks, one, 1)->Apply (inShortRuns);
BENCHMARK_CAPTURE (networks, two, 2)->Apply (inShortRuns);
BENCHMARK_CAPTURE (chain, usualBlocks, usualBlockSize, 0.3f, Input::signal)->Apply (inShortRuns);
BENCHMARK_CAPTURE (chain, smallBlocks, 32, 0.3f, Input::signal)->Apply (inShortRuns);
// The baseline for the silence measure: both have the noise at 0, so that they differ in their
// input alone.
BENCHMARK_CAPTURE (chain, noHiss, usualBlockSize, 0.0f, Input::signal)->Apply (inShortRuns);
BENCHMARK_CAPTURE (chain, silence, usualBlockSize, 0.0f, Input::silenceAfterSignal)->Apply (inShortRuns);
BENCHMARK (activate)->Apply (inAFewRuns);
BENCHMARK (release)->Apply (inAFewRuns);
} // namespace
} // namespace velturamic::bench
