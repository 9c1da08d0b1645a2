#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace velturamic
{
/** Gives a drop-down list the font size and the item height of its layout record. */
class comboboxLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    /** Call before the box is shown. */
    void setListSettings (int newFontSize, int newItemHeight)
    {
        fontSize = newFontSize;
        itemHeight = newItemHeight;
    }

    juce::Font getPopupMenuFont() override { return { (float) fontSize, juce::Font::plain }; }

    void getIdealPopupMenuItemSize (const juce::String& /*text*/, bool /*isSeparator*/, int /*standardMenuItemHeight*/,
                                    int& /*idealWidth*/, int& idealHeight) override
    {
        idealHeight = itemHeight;
    }

    juce::Font getComboBoxFont (juce::ComboBox&) override { return getPopupMenuFont(); }

private:
    int fontSize = 0;
    int itemHeight = 0;
};
} // namespace velturamic
