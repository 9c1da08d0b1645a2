#include "engine/VelturamicAudioProcessor.h"
#include "resources/Catalogue.h"

namespace velturamic
{
namespace
{
constexpr float latestHissStartSamples = 661500.0f; // 15 s of the recording
constexpr float oldTapeCutoffHz = 8500.0f;
constexpr float oldTapeQ = 1.0f;
constexpr float heldCutoffShareOfRate = 0.45f;

std::unique_ptr<juce::AudioFormatReaderSource> openLoop (const char* wavBytes, int size)
{
    // The recordings are part of the module and always open. The source owns the reader, the reader the stream.
    auto stream = std::make_unique<juce::MemoryInputStream> (wavBytes, (size_t) size, false);
    auto source = std::make_unique<juce::AudioFormatReaderSource> (
        juce::WavAudioFormat().createReaderFor (stream.release(), false), true);
    source->setLooping (true);
    return source;
}

/** For how many further blocks a random draw is held, so that there is one about every `referenceBlockSize` samples. */
int holdFor (int blockSize, int referenceBlockSize)
{
    if (blockSize < 1)
        return -1;

    if (blockSize > referenceBlockSize)
        return 0;

    return (int) std::round ((float) referenceBlockSize / (float) blockSize) - 1;
}

void startHiss (juce::AudioTransportSource& player, juce::AudioFormatReaderSource& source,
                const juce::AudioFormatReader& reader, double sampleRate)
{
    // Giving the host's rate as the recording's plays one recorded sample per output sample. With the whole recording
    // as its expected block, the player never has to grow its buffer on the audio thread.
    player.setSource (&source, 0, nullptr, sampleRate, VelturamicAudioProcessor::maxChannels);
    player.prepareToPlay ((int) reader.lengthInSamples, sampleRate);

    // Instances on different tracks would otherwise hiss in unison.
    player.setNextReadPosition (
        (juce::int64) std::round (juce::Random::getSystemRandom().nextFloat() * latestHissStartSamples));
    player.start();
}

auto makeOldTapeCoefficients (int sampleRate)
{
    // At or above half the rate the filter would be unstable.
    const auto rate = (float) sampleRate;
    const auto cutoffHz = oldTapeCutoffHz < 0.5f * rate ? oldTapeCutoffHz : heldCutoffShareOfRate * rate;
    return juce::dsp::IIR::Coefficients<float>::makeLowPass (sampleRate, cutoffHz, oldTapeQ);
}
} // namespace

void VelturamicAudioProcessor::loadNoiseRecordings()
{
    newNoiseSource = openLoop (resources::noisenew_wav, resources::noisenew_wavSize);
    newNoiseReader = newNoiseSource->getAudioFormatReader();
    newNoiseTransport.setGain (1.0f);

    oldNoiseSource = openLoop (resources::noiseold_wav, resources::noiseold_wavSize);
    oldNoiseReader = oldNoiseSource->getAudioFormatReader();
    oldNoiseTransport.setGain (1.0f);
}

void VelturamicAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    for (auto& model : models)
        model->lstm.reset();

    const auto hold = holdFor (maximumBlockSize, referenceBlockSize);

    for (auto* smoother : { wowSmoother.get(), flutterSmoother.get(), wobbleSmoother.get() })
        if (smoother->holdReload != hold)
            smoother->holdReload = smoother->countdown = hold;

    startHiss (newNoiseTransport, *newNoiseSource, *newNoiseReader, sampleRate);
    startHiss (oldNoiseTransport, *oldNoiseSource, *oldNoiseReader, sampleRate);

    preparedBlockSize = std::max (1, maximumBlockSize);
    wholeSampleRate = (int) sampleRate;
    dryStorage.setSize (maxChannels, preparedBlockSize);
    hissStorage.setSize (maxChannels, preparedBlockSize);

    const juce::dsp::ProcessSpec setup { sampleRate, (juce::uint32) preparedBlockSize, maxChannels };

    for (auto* chorus : { &wowChorus, &flutterChorus })
    {
        chorus->prepare (setup);
        chorus->reset();
    }

    // The coefficients come first, so that the filters allocate their state here and not in the first block.
    for (auto& lowPass : oldTapeLowPass)
    {
        *lowPass.state = *makeOldTapeCoefficients (wholeSampleRate);
        lowPass.prepare (setup);
        lowPass.reset();
    }

    fadeIn.pos = fadeIn.len;
}
} // namespace velturamic
