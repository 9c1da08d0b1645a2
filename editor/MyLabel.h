#pragma once

#include "editor/MyComponent.h"

namespace velturamic
{
/** A line of text. A colour name that is not known gives lime green, so that the mistake shows. */
struct MyLabel final : MyComponent
{
    explicit MyLabel (const ComponentConfig& config);

    void setVisible (bool shouldBeVisible) override { label.setVisible (shouldBeVisible); }

    juce::Label label;
    juce::Colour textColour;
    float fontSize;
    juce::String text;
    juce::Justification justification;
};

/** The justification spelt exactly as the framework spells it, such as "topLeft". Anything else is centred. */
juce::Justification justificationFromName (const juce::String& name);
} // namespace velturamic
