#pragma once

#include "editor/AmpOSCReceiver.h"
#include "editor/MeterRing.h"
#include "editor/MyAnimation.h"
#include "editor/MyButton.h"
#include "editor/MyCombobox.h"
#include "editor/MyImage.h"
#include "editor/MyLabel.h"
#include "editor/MySlider.h"
#include "editor/MyVideo.h"
#include "editor/MyVideoComposite.h"
#include "engine/VelturamicAudioProcessor.h"

#include <thread>

namespace velturamic
{
/** The plug-in's window. It knows its widgets by identifier and takes everything else about them from the processor's
    layout records; a widget whose record is missing is simply not there.

    Everything runs on the message thread but parameterValueChanged(), which may be called on any.
*/
class VelturamicAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                             public juce::AudioProcessorParameter::Listener,
                                             public juce::Button::Listener,
                                             public juce::Value::Listener,
                                             public juce::Slider::Listener,
                                             public juce::Label::Listener,
                                             public juce::ComboBox::Listener,
                                             public juce::KeyListener,
                                             public juce::Timer
{
public:
    template <typename Widget>
    using Widgets = std::vector<std::unique_ptr<Widget>>;

    static constexpr auto mainGroup = "";
    static constexpr auto aboutGroup = "about";
    static constexpr auto presetListIdentifier = "comboboxPresets";

    explicit VelturamicAudioProcessorEditor (VelturamicAudioProcessor& owner);
    ~VelturamicAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Refreshes the controls: at once on the message thread, otherwise at the next tick. */
    void parameterValueChanged (int parameterIndex, float newValue) override;

    // What the widgets do is in their callbacks, so the other listeners have nothing to do.
    void parameterGestureChanged (int, bool) override {}
    void buttonClicked (juce::Button*) override {}
    void valueChanged (juce::Value&) override {}
    void sliderValueChanged (juce::Slider*) override {}
    void labelTextChanged (juce::Label*) override {}
    void comboBoxChanged (juce::ComboBox*) override {}
    bool keyPressed (const juce::KeyPress&, juce::Component*) override { return true; }
    using AudioProcessorEditor::keyPressed;

    /** About 30 times a second: catches up with the parameters, runs or stops the reels and moves the needles. */
    void timerCallback() override;

    AmpOSCReceiver oscReceiver;
    juce::Typeface::Ptr typeface;
    float displayScale = 1.0f; ///< of the main display, when the window opened
    Widgets<MyImage> images;
    Widgets<MyButton> buttons;
    Widgets<MySlider> sliders;
    Widgets<MyLabel> labels;
    Widgets<MyCombobox> comboboxes;
    Widgets<MyVideo> videos;         ///< in the order of the compositor's layers
    Widgets<MyAnimation> animations; ///< the left needle, then the right
    std::unique_ptr<MyVideoComposite> composite;

private:
    void styleDefaultLookAndFeel();
    void turnReels();
    void moveNeedles();

    float getHidpiImageScale() const;
    bool isLowResolutionDisplay() const;

    juce::AudioProcessorParameterWithID* findParameter (int slot) const;
    juce::AudioProcessorParameterWithID* findParameterById (const juce::String& id) const;

    /** The normalised value, or 0 if there is no such parameter. */
    float getParameterValue (int slot) const;

    // ComponentFactory.cpp: which widgets there are, how they stack and which of them show.
    void createComponents();
    void completeWidgets();
    void bringButtonsToFront();
    std::vector<MyComponent*> getAllComponents();
    void setGroupVisible (const juce::String& group, bool shouldBeVisible);
    void applyVisibilityRules();
    bool isAnyOn (const std::vector<int>& slots) const;

    // WidgetSetup.cpp: each finishes the widgets of one kind on one stacking level, and adds them hidden.
    void addImagesForLevel (int level);
    void addSlidersForLevel (int level);
    void addButtonsForLevel (int level);
    void addLabelsForLevel (int level);
    void addComboBoxesForLevel (int level);
    void addAnimationsForLevel (int level);
    void loadVideosIntoComposite();
    juce::Image fitToDisplay (const juce::Image& picture, const MyComponent& widget) const;
    std::vector<juce::Image> fitToDisplay (std::vector<juce::Image> frames, const MyComponent& widget) const;
    double getDefaultValue (const MySlider& knob) const;

    // ControlHandlers.cpp: from the widgets to the parameters and back.
    void handleSliderChange (const MySlider& knob);
    void handleButtonClick (MyButton& button);
    void handleComboBoxChange (const MyCombobox& list);
    void toggle (MyButton& button);
    void writeParameter (int slot, float value) const;
    void switchPageFor (const MyButton& button);
    void updateControls();
    bool showsOn (const MyButton& button) const;
    std::vector<MyButton*> getRadioGroupMembers (const juce::String& radioGroup) const;
    int countRadioGroupMembers (const juce::String& radioGroup) const;
    int getRadioGroupSelection (const juce::String& radioGroup) const;

    std::vector<MyComponent*> allComponents; ///< the widgets that belong to a page; not owned
    MeterRing meterRingLeft, meterRingRight;
    juce::Image background;
    VelturamicAudioProcessor& processorRef;
    juce::SharedResourcePointer<juce::TooltipWindow> tooltipWindow;
    std::atomic<bool> refreshPending { false };
    const std::thread::id openingThread = std::this_thread::get_id();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelturamicAudioProcessorEditor)
};
} // namespace velturamic
