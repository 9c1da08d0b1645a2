#pragma once

#include <juce_graphics/juce_graphics.h>

namespace velturamic::test
{
/** How many pixels of two equally large pictures differ, in any colour, by more than rounding can explain. */
inline int countDifferentPixels (const juce::Image& a, const juce::Image& b)
{
    constexpr int rounding = 3;
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly),
        second (b, juce::Image::BitmapData::readOnly);

    if (a.getBounds() != b.getBounds())
        return std::numeric_limits<int>::max();

    int count = 0;

    for (int y = 0; y < first.height; ++y)
    {
        for (int x = 0; x < first.width; ++x)
        {
            const auto p = first.getPixelColour (x, y), q = second.getPixelColour (x, y);
            const auto difference =
                std::max ({ std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                            std::abs (p.getBlue() - q.getBlue()) });
            count += difference > rounding ? 1 : 0;
        }
    }

    return count;
}
} // namespace velturamic::test
