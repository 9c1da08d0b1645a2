#include "engine/VelturamicAudioProcessor.h"

#include "resources/Catalogue.h"

namespace velturamic
{
VelturamicAudioProcessor::VelturamicAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    loadComponentConfigs (juce::String::fromUTF8 (resources::config_json, resources::config_jsonSize));
    createParameters();
    createPresets();
    loadModels();
    loadNoiseRecordings();

    constexpr int drawsAveraged = 5;

    for (auto* smoother : { &wowSmoother, &flutterSmoother, &wobbleSmoother })
        *smoother = std::make_unique<RandomHoldSmoother> (drawsAveraged);
}

VelturamicAudioProcessor::~VelturamicAudioProcessor()
{
    presets.clear();

    // Taking a player's source away stops it at once; stop() would wait a second for a block that never comes.
    newNoiseTransport.setSource (nullptr);
    oldNoiseTransport.setSource (nullptr);
    newNoiseSource.reset();
    oldNoiseSource.reset();

    // The models read the history, and the history reads a parameter.
    for (auto& model : models)
        model.reset();

    parameterHistory.reset();

    for (auto* smoother : { &wowSmoother, &flutterSmoother, &wobbleSmoother })
        smoother->reset();

    paramHolders.clear();
}

const juce::String VelturamicAudioProcessor::getName() const
{
    return VELTURAMIC_NAME;
}

bool VelturamicAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}
} // namespace velturamic

/** Called by the framework's VST3 client once for each instance; the client owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return std::make_unique<velturamic::VelturamicAudioProcessor>().release();
}
