#pragma once

#include "editor/MyComponent.h"
#include "editor/comboboxLookAndFeel.h"

namespace velturamic
{
/** A drop-down list. It is never bound to a parameter. */
struct MyCombobox final : MyComponent
{
    explicit MyCombobox (const ComponentConfig& config)
        : fontSize (config.fontSize),
          listItemHeight (config.listItemHeight)
    {
        takePlaceOnPage (config);
    }

    void setVisible (bool shouldBeVisible) override { comboBox.setVisible (shouldBeVisible); }

    comboboxLookAndFeel ownLookAndFeel; ///< before the box, which it must outlive
    comboboxLookAndFeel* lookAndFeel = &ownLookAndFeel;
    juce::ComboBox comboBox;
    juce::String textWhenNothingSelected { "-" };
    juce::String textWhenNoChoicesAvailable;
    const int paramIndex = Slot::none;
    int fontSize;
    int listItemHeight;
};
} // namespace velturamic
