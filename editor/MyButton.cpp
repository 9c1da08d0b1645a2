/*
 * Loads a button's pictures and hands the image button those that match its on or off state.
 */
#include "editor/MyButton.h"

namespace velturamic
{
MyButton::MyButton (const ComponentConfig& config)
    : normalImage (loadPicture (config.normalImage)),
      downImage (loadPicture (config.downImage)),
      mouseDownImage (normalImage),
      radioGroup (config.radioGroup),
      paramIndex (paramIndexFromId (config.paramControl)),
      mousePointer (config.mousePointer),
      link (config.link)
{
    takePlace (config);
    takeVisibilityRule (config);
    group = config.group;
    isHidpi = config.isHidpi;
    alwaysOnTop = config.alwaysOnTop;
}

void MyButton::updateImages()
{
    constexpr float opaque = 1.0f;
    constexpr float clickableEverywhere = 0.0f;
    const auto noTint = juce::Colours::transparentWhite;
    const auto& resting = toggleState ? downImage : normalImage;

    // The resting picture also serves for hovering, so the mouse changes nothing until it presses.
    // An alpha threshold of 0 makes transparent parts clickable too.
    imageButton.setImages (resizeNow, rescaleWithSize, preserveProportions, resting, opaque, noTint, resting, opaque,
                           noTint, mouseDownImage, opaque, noTint, clickableEverywhere);
}
} // namespace velturamic
