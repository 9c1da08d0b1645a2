#pragma once

#include "editor/MyComponent.h"
#include "editor/myLookAndFeel.h"

namespace velturamic
{
/** A knob, drawn from a film strip. */
struct MySlider final : MyComponent
{
    explicit MySlider (const ComponentConfig& config)
        : knobImage (loadPicture (config.knobImage)),
          paramIndex (paramIndexFromId (config.paramControl))
    {
        takePlaceOnPage (config);
        isHidpi = config.isHidpi;
    }

    void setVisible (bool shouldBeVisible) override { slider.setVisible (shouldBeVisible); }

    myLookAndFeel ownLookAndFeel; ///< before the slider, which it must outlive
    myLookAndFeel* lookAndFeel = &ownLookAndFeel;
    juce::Slider slider;
    juce::Image knobImage;
    int paramIndex;
};
} // namespace velturamic
