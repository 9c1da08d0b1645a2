#pragma once

#include "engine/ComponentConfig.h"
#include "engine/FadeInRamp.h"
#include "engine/ParamHolder.h"
#include "engine/PresetEntry.h"
#include "engine/RandomHoldSmoother.h"
#include "engine/TapeSpeedEqualizer.h"
#include "model/LstmModel.h"
#include "model/ParameterHistory.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_dsp/juce_dsp.h>

namespace velturamic
{
/** One instance of the plug-in. It owns everything that the instance needs; two instances share nothing.

    The data members are public because the editor reads them directly.
*/
class VelturamicAudioProcessor final : public juce::AudioProcessor
{
public:
    static constexpr int maxChannels = 2;

    /** A normalised level for each channel: 0 is -60 dB, 1 is 0 dB. The audio thread writes, any thread reads. */
    using Levels = std::array<std::atomic<float>, maxChannels>;
    using LowPass = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;

    VelturamicAudioProcessor();
    ~VelturamicAudioProcessor() override;

    const juce::String getName() const override;

    /** Allocates all that the chain needs, resets the preamp and starts the hiss at a random place. */
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}

    /** Runs a block of any length through the tape chain. With Power off it is left exactly as it came. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    /** Defined beside the editor, so that the engine need not know it. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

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

    /** Builds both preamps from a model document. If it is broken they pass audio through. Never while processing. */
    void loadModels (std::string_view documentText);

    /** Appends a record for each entry of a layout document. Text that is no such document adds none. */
    void loadComponentConfigs (const juce::String& documentText);

    /** The first layout record with exactly this identifier, or null. */
    const ComponentConfig* findComponentConfig (const juce::String& identifier) const;

    std::vector<std::unique_ptr<PresetEntry>> presets;
    std::unique_ptr<ParameterHistory> parameterHistory;
    const juce::AudioParameterFloat* preampParameter = nullptr;
    std::array<std::unique_ptr<LstmModel>, maxChannels> models;
    std::unique_ptr<RandomHoldSmoother> wowSmoother, flutterSmoother, wobbleSmoother;
    const int referenceBlockSize = 2048; ///< the smoothers draw about once in this many samples
    std::vector<std::unique_ptr<ParamHolder>> paramHolders { (size_t) Slot::count };
    Levels outputLevel {};
    Levels preampLevel {};
    std::vector<std::unique_ptr<ComponentConfig>> componentConfigs;
    FadeInRamp fadeIn;
    juce::AudioTransportSource newNoiseTransport, oldNoiseTransport;
    juce::AudioFormatReader* newNoiseReader = nullptr; ///< owned by its source
    juce::AudioFormatReader* oldNoiseReader = nullptr;
    std::unique_ptr<juce::AudioFormatReaderSource> newNoiseSource, oldNoiseSource;
    juce::dsp::Chorus<float> wowChorus;
    bool wowActive = false;
    juce::dsp::Chorus<float> flutterChorus;
    bool flutterActive = false;
    std::array<LowPass, maxChannels> oldTapeLowPass;
    std::array<TapeSpeedEqualizer, maxChannels> tapeSpeedEqualizers;

private:
    void createParameters();
    void createPresets();
    void loadModels();
    void loadNoiseRecordings();

    float getFloat (int slot) const { return getHolder (slot).floatParam->get(); }
    int getChoice (int slot) const { return getHolder (slot).choiceParam->getIndex(); }

    // The stages of the tape chain. Each works in place on a block no longer than the prepared size.
    void runChain (juce::AudioBuffer<float>& block);
    void applyWow (juce::AudioBuffer<float>& block);
    void applyFlutter (juce::AudioBuffer<float>& block);
    void wanderPitch (juce::AudioBuffer<float>& block, juce::dsp::Chorus<float>& chorus, float amount, bool& active);
    void applyTapeAge (juce::AudioBuffer<float>& block);
    void wearTape (juce::AudioBuffer<float>& block);
    void addHiss (juce::AudioBuffer<float>& block, juce::AudioTransportSource& player, double fullGain);
    void runPreamp (juce::AudioBuffer<float>& block);
    void applyFadeIn (juce::AudioBuffer<float>& block);
    void applyTapeSpeed (juce::AudioBuffer<float>& block);

    int preparedBlockSize = 0; ///< 0 until the first activation
    int wholeSampleRate = 0;   ///< the filters and equalizers run at the host's rate without its fraction
    juce::AudioBuffer<float> dryStorage, hissStorage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelturamicAudioProcessor)
};
} // namespace velturamic
