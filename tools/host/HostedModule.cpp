/*
 * Loads a VST3 bundle with JUCE's own plug-in format and drives the one instance it creates. The
 * constructor makes the instance, prepare fixes its channel layout and block size, and render then
 * cuts the audio into blocks of that size. Presets and single settings both end in a lookup by
 * parameter name, so an unknown name throws through fail. Saving and restoring state mirror each
 * other: one strips the XML wrapper from the component's bytes, the other rebuilds it.
 */
#include "tools/host/HostedModule.h"

#include "engine/PresetTable.h"

namespace velturamic::host
{
namespace
{
constexpr auto componentStateTag = "IComponent";

[[noreturn]] void fail (const juce::String& reason)
{
    throw std::runtime_error (reason.toStdString());
}
} // namespace

HostedModule::HostedModule (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;

#if JUCE_WINDOWS
    // On Windows JUCE wants the DLL inside the bundle.
    const auto location = bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
#else
    const auto& location = bundle;
#endif
    format.findAllTypesForFile (descriptions, location.getFullPathName());

    if (descriptions.isEmpty())
        fail ("no VST3 plug-in in " + bundle.getFullPathName());

    // Creation needs some rate and block size before a clip is known; prepare replaces both.
    constexpr double sampleRateUntilPrepared = 44100.0;
    juce::String error;
    instance =
        format.createInstanceFromDescription (*descriptions[0], sampleRateUntilPrepared, defaultBlockSize, error);

    if (instance == nullptr)
        fail (error);
}

void HostedModule::prepare (double sampleRate, int numChannels, int blockSize)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // The layout may only change while the instance is inactive, so it is released first. This
    // also lets prepare be called again with another layout.
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        fail ("the plug-in does not take " + juce::String (numChannels) + " channels");

    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedModule::setParameter (const juce::String& name, float value)
{
    findParameter (name).setValueNotifyingHost (value);
}

float HostedModule::getParameter (const juce::String& name) const
{
    return findParameter (name).getValue();
}

void HostedModule::applyPreset (const juce::String& displayName)
{
    const auto preset = std::find_if (presetTable.begin(), presetTable.end(),
                                      [&] (const auto& candidate) { return displayName == candidate.displayName; });

    if (preset == presetTable.end())
        fail ("no preset is called " + displayName.quoted());

    // A slot's number is its row in parameterTable, so a setting with Slot::none has no row and is
    // skipped. Parameters that the preset does not mention keep their values.
    for (const auto& setting : preset->settings)
        if (setting.slot != Slot::none)
            setParameter (parameterTable[(size_t) setting.slot].name, setting.value);
}

void HostedModule::render (juce::AudioBuffer<float>& audio)
{
    const auto blockSize = instance->getBlockSize();
    juce::MidiBuffer midi;

    // The last block may be shorter: 1200 samples at a block size of 512 run as 512, 512 and 176.
    // Each block refers to the caller's channels without copying, which is what makes the
    // processing in place.
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));
        instance->processBlock (block, midi);
    }
}

juce::MemoryBlock HostedModule::saveState()
{
    juce::MemoryBlock envelope, bytes;
    instance->getStateInformation (envelope);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (envelope.getData(), (int) envelope.getSize());
    bytes.fromBase64Encoding (xml->getChildElementAllSubText (componentStateTag, {}));
    return bytes;
}

void HostedModule::restoreState (const juce::MemoryBlock& bytes)
{
    juce::XmlElement xml ("VST3PluginState");
    // This base64 is JUCE's own variant with the size in front, so it pairs with
    // fromBase64Encoding in saveState and not with a standard decoder.
    xml.createNewChildElement (componentStateTag)->addTextElement (bytes.toBase64Encoding());
    juce::MemoryBlock envelope;
    juce::AudioProcessor::copyXmlToBinary (xml, envelope);
    instance->setStateInformation (envelope.getData(), (int) envelope.getSize());
}

juce::AudioProcessorParameter& HostedModule::findParameter (const juce::String& name) const
{
    constexpr int longestName = 128;

    for (auto* parameter : instance->getParameters())
        if (parameter->getName (longestName) == name)
            return *parameter;

    fail ("no parameter is called " + name.quoted());
}
} // namespace velturamic::host
