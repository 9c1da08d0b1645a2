#pragma once

#include "editor/MyComponent.h"

namespace velturamic
{
/** A picture to click: a switch bound to a parameter, a page turner or a web link. Always on stacking level 0. */
struct MyButton final : MyComponent
{
    explicit MyButton (const ComponentConfig& config);

    void setVisible (bool shouldBeVisible) override { imageButton.setVisible (shouldBeVisible); }

    /** Hands the image button the pictures that go with toggleState. */
    void updateImages();

    juce::Image normalImage;    ///< while it is off
    juce::Image downImage;      ///< while it is on
    juce::Image mouseDownImage; ///< while the mouse holds it
    juce::ImageButton imageButton;
    bool toggleState = false;
    juce::String radioGroup;
    int paramIndex;
    juce::String tooltip;
    bool mousePointer;
    bool resizeNow = false, rescaleWithSize = true, preserveProportions = true;
    juce::String link;
};
} // namespace velturamic
