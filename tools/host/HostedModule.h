#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace velturamic::host
{
/** One instance of a built VST3 module, loaded as any host would load it. Whatever fails throws std::runtime_error. */
class HostedModule
{
public:
    static constexpr int defaultBlockSize = 512;

    /** Loads a .vst3 bundle and creates an instance. Message thread. */
    explicit HostedModule (const juce::File& bundle);

    /** Chooses mono or stereo and activates the instance. */
    void prepare (double sampleRate, int numChannels, int blockSize = defaultBlockSize);

    /** Sets the parameter of that name to a normalised value, 0 to 1. */
    void setParameter (const juce::String& name, float value);

    /** The normalised value of the parameter of that name. */
    float getParameter (const juce::String& name) const;

    /** Sets the parameters as the built-in preset with that display name does. */
    void applyPreset (const juce::String& displayName);

    /** Runs audio of any length through the instance, in place, in blocks of the prepared size. */
    void render (juce::AudioBuffer<float>& audio);

    /** The module's state exactly as it hands it over and takes it back, without a host's envelope. */
    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& bytes);

    juce::AudioPluginInstance& getInstance() const { return *instance; }

private:
    juce::AudioProcessorParameter& findParameter (const juce::String& name) const;

    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace velturamic::host
