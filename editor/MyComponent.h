#pragma once

#include "engine/ComponentConfig.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace velturamic
{
/** The base of the editor's widgets. A widget is not a framework component: it holds one, together with what it took
    from its layout record. Each is owned and deleted as its own class. Message thread.
*/
struct MyComponent
{
    /** Shows or hides the widget; the editor calls this when it switches pages. */
    virtual void setVisible (bool /*shouldBeVisible*/) {}

    juce::Rectangle<int> getBounds() const { return { x, y, width, height }; }

    int x = 0, y = 0, width = 10, height = 10;
    int zIndex = 0; ///< the stacking level at which the editor adds it
    juce::String identifier;
    juce::String group;
    bool isHidpi = true;
    bool visible = true;              ///< kept only by MyAnimation
    bool alwaysOnTop = false;         ///< taken only by MyButton
    std::vector<int> paramVisibility; ///< if not empty, it shows while one of these slots is on, whatever the page

protected:
    MyComponent() = default;
    ~MyComponent() = default;

    // Not every kind of widget takes everything that its record says, so each constructor picks from these.
    void takePlace (const ComponentConfig& config);
    void takeVisibilityRule (const ComponentConfig& config);

    /** The place, the visibility rule, the group and the stacking level. */
    void takePlaceOnPage (const ComponentConfig& config);

    /** An embedded picture, or a null image for an empty name. */
    static juce::Image loadPicture (const juce::String& fileName);

    JUCE_DECLARE_NON_COPYABLE (MyComponent)
};
} // namespace velturamic
