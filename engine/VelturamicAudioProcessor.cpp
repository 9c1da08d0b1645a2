#include "engine/VelturamicAudioProcessor.h"

namespace velturamic
{
VelturamicAudioProcessor::VelturamicAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    createParameters();
    createPresets();
}

VelturamicAudioProcessor::~VelturamicAudioProcessor() = default;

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
