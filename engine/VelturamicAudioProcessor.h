#pragma once

#include "engine/ParamHolder.h"
#include "engine/PresetEntry.h"

namespace velturamic
{
/** One instance of the plug-in. It owns everything that the instance needs; two instances share nothing.

    The data members are public because the editor reads them directly.
*/
class VelturamicAudioProcessor final : public juce::AudioProcessor
{
public:
    VelturamicAudioProcessor();
    ~VelturamicAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}

    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }

    // The host sees one unnamed program; the presets are reached from the editor.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** Appends the 37 bytes that hold the ten parameters. */
    void getStateInformation (juce::MemoryBlock& destination) override;

    /** Sets all ten parameters from any bytes at all. A field that is missing or not a number counts as zero. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Mono to mono and stereo to stereo, nothing else. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** The table entry of a slot, 0 to 9. */
    const ParamHolder& getHolder (int slot) const { return *paramHolders[(size_t) slot]; }

    // Each sets a parameter and tells the host and the listeners, on the calling thread. The slot must be of its kind.
    void setFloatParameter (int slot, float value);
    void setIntParameter (int slot, int value);
    void setBoolParameter (int slot, bool value);

    /** Applies a preset, counted from 1, one parameter after the other. Any other number does nothing. */
    void applyPreset (int number);

    std::vector<std::unique_ptr<PresetEntry>> presets;
    std::vector<std::unique_ptr<ParamHolder>> paramHolders { (size_t) Slot::count };

private:
    void createParameters();
    void createPresets();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelturamicAudioProcessor)
};
} // namespace velturamic
