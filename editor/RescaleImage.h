#pragma once

#include <juce_graphics/juce_graphics.h>

namespace velturamic
{
/** A length times a factor, with halves rounded up. */
inline int rescaleLength (int length, float factor)
{
    return (int) std::round ((float) length * factor);
}

/** A high-quality copy at `factor` times the size. A null image stays null. */
inline juce::Image rescaleImage (const juce::Image& image, float factor)
{
    return image.rescaled (rescaleLength (image.getWidth(), factor), rescaleLength (image.getHeight(), factor),
                           juce::Graphics::highResamplingQuality);
}

/** The same for a film strip of square frames, which stay square whatever the rounding. */
inline juce::Image rescaleFilmStrip (const juce::Image& strip, float factor)
{
    if (! strip.isValid())
        return strip;

    const auto numFrames = strip.getHeight() / strip.getWidth();
    const auto side = rescaleLength (strip.getWidth(), factor);
    const auto wholeFrames = strip.getClippedImage ({ strip.getWidth(), strip.getWidth() * numFrames });
    return wholeFrames.rescaled (side, side * numFrames, juce::Graphics::highResamplingQuality);
}
} // namespace velturamic
