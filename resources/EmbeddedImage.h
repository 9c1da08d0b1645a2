#pragma once

#include <juce_graphics/juce_graphics.h>

namespace velturamic
{
/** The embedded picture with this file name, decoded once and then shared through the framework's image cache.

    An unknown name gives a small transparent picture, and a file that is no picture a null image. Message thread.
*/
juce::Image loadEmbeddedImage (const juce::String& fileName);
} // namespace velturamic
