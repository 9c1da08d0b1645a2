/*
 * Copies the placement and visibility settings of a layout config into a widget, in steps that the
 * widget types combine as they need.
 */
#include "editor/MyComponent.h"

#include "resources/EmbeddedImage.h"

namespace velturamic
{
void MyComponent::takePlace (const ComponentConfig& config)
{
    x = config.x;
    y = config.y;
    width = config.width;
    height = config.height;
    identifier = config.identifier;
}

void MyComponent::takeVisibilityRule (const ComponentConfig& config)
{
    // Without a slot the list stays empty, which marks the widget as one that follows its page.
    if (config.paramVisibility != Slot::none)
        paramVisibility.push_back (config.paramVisibility);
}

void MyComponent::takePlaceOnPage (const ComponentConfig& config)
{
    takePlace (config);
    takeVisibilityRule (config);
    group = config.group;
    zIndex = config.zIndex;
}

juce::Image MyComponent::loadPicture (const juce::String& fileName)
{
    return fileName.isEmpty() ? juce::Image() : loadEmbeddedImage (fileName);
}
} // namespace velturamic
