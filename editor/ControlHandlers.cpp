/*
 * Carries knob turns, clicks and list choices to the parameters and then brings the controls back
 * in line with them. The parameters hold the truth: after a handler has written, updateControls
 * reads them back into knobs, buttons and visibility rules. The buttons of a radio group share a
 * parameter, whose value stands for a position among them in the order of the editor's button
 * list. A button without a parameter keeps the state that its clicks gave it.
 */
#include "editor/VelturamicAudioProcessorEditor.h"

namespace velturamic
{
namespace
{
constexpr float switchThreshold = 0.5f;

// Spreads count positions evenly over 0 to 1 and takes the nearest. With 3 positions, 0.5 gives
// round (2 * 0.5) = 1; with 2, the change from 0 to 1 comes at 0.5.
int indexFromNormalisedValue (float value, int count)
{
    return (int) std::round ((float) (count - 1) * value);
}
} // namespace

void VelturamicAudioProcessorEditor::handleSliderChange (const MySlider& knob)
{
    if (knob.paramIndex == Slot::none)
        return;

    const auto value = (float) knob.slider.getValue();

    // Nothing new, so the host is not told of a change.
    if (juce::approximatelyEqual (value, getParameterValue (knob.paramIndex)))
        return;

    // The refresh brings this knob, and any other on the same parameter, to the value that the parameter kept.
    writeParameter (knob.paramIndex, value);
    updateControls();
}

void VelturamicAudioProcessorEditor::handleButtonClick (MyButton& button)
{
    // A link button ends here: it neither toggles nor writes a parameter.
    if (button.link.isNotEmpty())
    {
        juce::URL (button.link).launchInDefaultBrowser();
        return;
    }

    // Has to come before the parameter is written, because a radio group's index is read from the
    // toggle states set here.
    toggle (button);

    if (button.paramIndex != Slot::none)
    {
        // A switch flips what its parameter holds now, which automation may have changed since the last refresh.
        const auto flipped = getParameterValue (button.paramIndex) > switchThreshold ? 0 : 1;
        // In a group of two, the first button writes 0 and the second 1. The index is held to 1
        // because the parameter takes a normalised value.
        const auto index = button.radioGroup.isEmpty() ? flipped : getRadioGroupSelection (button.radioGroup);
        writeParameter (button.paramIndex, (float) std::min (index, 1));
    }

    switchPageFor (button);
    updateControls();
}

void VelturamicAudioProcessorEditor::handleComboBoxChange (const MyCombobox& list)
{
    // The id is the preset's number and not the row in the list, which differ after a preset
    // without a name.
    if (list.identifier == presetListIdentifier)
        processorRef.applyPreset (list.comboBox.getSelectedId());

    updateControls();
}

void VelturamicAudioProcessorEditor::toggle (MyButton& button)
{
    if (button.radioGroup.isEmpty())
        button.toggleState = ! button.toggleState;

    // For a button outside a group there are no members and the loop does nothing. Within a group
    // the clicked button is switched on and the rest off, so a click on the one already on leaves
    // it on.
    for (auto* member : getRadioGroupMembers (button.radioGroup))
        member->toggleState = member->identifier == button.identifier;
}

void VelturamicAudioProcessorEditor::writeParameter (int slot, float value) const
{
    processorRef.getHolder (slot).getParameter().setValueNotifyingHost (value);
}

void VelturamicAudioProcessorEditor::switchPageFor (const MyButton& button)
{
    if (button.identifier == "openAbout" || button.identifier == "openAbout2")
    {
        setGroupVisible (mainGroup, false);
        setGroupVisible (aboutGroup, true);
    }
    else if (button.identifier == "closeAbout")
    {
        setGroupVisible (aboutGroup, false);
        setGroupVisible (mainGroup, true);
    }
}

/** Brings the knobs, the buttons and the lamp in line with the parameters, without any of them reporting a change. */
void VelturamicAudioProcessorEditor::updateControls()
{
    for (auto& knob : sliders)
        if (knob->paramIndex != Slot::none)
            knob->slider.setValue (getParameterValue (knob->paramIndex), juce::dontSendNotification);

    for (auto& button : buttons)
    {
        // Only bound buttons take their state from a parameter. The pictures are renewed for the
        // others as well, since a click may have toggled them.
        if (button->paramIndex != Slot::none)
            button->toggleState = showsOn (*button);

        button->updateImages();
    }

    applyVisibilityRules();
}

bool VelturamicAudioProcessorEditor::showsOn (const MyButton& button) const
{
    const auto value = getParameterValue (button.paramIndex);

    if (button.radioGroup.isEmpty())
        return value > switchThreshold;

    const auto members = getRadioGroupMembers (button.radioGroup);
    // The button is found by its address, so it has to be the one in the editor's list and not a
    // copy.
    const auto position = std::find (members.begin(), members.end(), &button) - members.begin();
    // In a group of two, a value of 1 gives index 1, so the second button shows on and the first,
    // at position 0, off.
    return position == indexFromNormalisedValue (value, countRadioGroupMembers (button.radioGroup));
}

std::vector<MyButton*> VelturamicAudioProcessorEditor::getRadioGroupMembers (const juce::String& radioGroup) const
{
    std::vector<MyButton*> members;

    // Without the check for an empty name, the buttons that belong to no group would pass for one
    // group.
    for (const auto& button : buttons)
        if (radioGroup.isNotEmpty() && button->radioGroup == radioGroup)
            members.push_back (button.get());

    return members;
}

int VelturamicAudioProcessorEditor::countRadioGroupMembers (const juce::String& radioGroup) const
{
    return (int) getRadioGroupMembers (radioGroup).size();
}

/** The position of the first member that is on, or 0. */
int VelturamicAudioProcessorEditor::getRadioGroupSelection (const juce::String& radioGroup) const
{
    const auto members = getRadioGroupMembers (radioGroup);
    const auto selected =
        std::find_if (members.begin(), members.end(), [] (const auto* member) { return member->toggleState; });
    return selected != members.end() ? (int) (selected - members.begin()) : 0;
}
} // namespace velturamic
