/*
 * Checks drawing and fallback rules of single widgets without opening an editor. Film strips are
 * made with the frame number as the red level, so that one pixel tells which frame was drawn or
 * survived scaling. Labels and the needle are built from bare layout records.
 */
#include "editor/MyAnimation.h"
#include "editor/MyLabel.h"
#include "editor/RescaleImage.h"
#include "editor/myLookAndFeel.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
namespace
{
/** A strip whose frame n is filled with red n. */
juce::Image makeStrip (int side, int height)
{
    juce::Image strip (juce::Image::ARGB, side, height, true);

    // The last frame may be partial: its square is clipped to the strip but still gets a number of
    // its own.
    for (int frame = 0; frame * side < height; ++frame)
        strip.clear (strip.getBounds().getIntersection ({ 0, frame * side, side, side }),
                     juce::Colour ((juce::uint8) frame, 0, 0));

    return strip;
}
} // namespace

TEST (Widgets, AKnobDrawsTheNearestFrameInASquareOnePixelLeftOfCentre)
{
    myLookAndFeel lookAndFeel;
    // 70 whole frames and 19 spare rows, which must not count as a 71st frame.
    lookAndFeel.setKnobImage (makeStrip (40, 70 * 40 + 19));
    juce::Slider slider;
    slider.setRange (0.0, 1.0);

    // The value is spread over frames 0 to 69 and rounded: 0.49 * 69 = 33.81 gives 34, 0.5 * 69 =
    // 34.5 gives 35.
    for (const auto& [value, frame] : { std::pair { 0.0, 0 }, { 0.49, 34 }, { 0.5, 35 }, { 1.0, 69 } })
    {
        juce::Image canvas (juce::Image::ARGB, 72, 40, true);
        juce::Graphics g (canvas);
        slider.setValue (value, juce::dontSendNotification);
        lookAndFeel.drawRotarySlider (g, 0, 0, 72, 40, 0.0f, 0.0f, 0.0f, slider);

        juce::RectangleList<int> drawn;
        canvas.createSolidAreaMask (drawn, 0.5f);
        // Centring 40 pixels in 72 would start at 16; the knob belongs one further left, at 15.
        EXPECT_EQ (drawn.getBounds(), juce::Rectangle<int> (15, 0, 40, 40));
        EXPECT_EQ (canvas.getPixelAt (30, 20).getRed(), frame);
    }
}

TEST (Widgets, AReducedFilmStripKeepsSquareFramesAndDropsAPartialOne)
{
    const auto strip = rescaleFilmStrip (makeStrip (100, 550), 0.625f);

    // A side of 62.5 is rounded to 63 and the five whole frames are stacked at that size, 5 * 63 =
    // 315. Row 310 therefore lies in frame 4, which covers rows 252 to 314.
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (63, 315));
    EXPECT_EQ (strip.getPixelAt (30, 310).getRed(), 4);
    EXPECT_TRUE (rescaleImage ({}, 0.5f).isNull());
}

TEST (Widgets, ALabelFallsBackToLimeGreenAndCentred)
{
    struct Case
    {
        const char* colourName;
        juce::uint32 argb;
        const char* justify;
        // JUCE's flags add up: left 1 + top 8 = 9, and centred both ways 4 + 32 = 36. "TopLeft"
        // ends up centred because case counts.
        int flags;
    };

    for (const auto& expected :
         { Case { "inputBackgroundColor", 0xff242424, "topLeft", 9 }, Case { "lightgrey", 0xffd3d3d3, "right", 2 },
           Case { "no such colour", 0xff32cd32, "TopLeft", 36 }, Case { "", 0xff32cd32, "", 36 } })
    {
        ComponentConfig config;
        config.color = expected.colourName;
        config.justify = expected.justify;
        const MyLabel label (config);

        EXPECT_EQ (label.textColour.getARGB(), expected.argb);
        EXPECT_EQ (label.justification.getFlags(), expected.flags);
    }
}

TEST (Widgets, ANeedleTakesAnyProportionAndStaysHiddenUntilShown)
{
    MyAnimation needle { ComponentConfig() };
    // The needle has no pictures of its own here, so two frames and two empty components are put
    // in by hand.
    needle.frames.resize (2);
    std::generate_n (std::back_inserter (needle.frameComponents), 2,
                     [] { return std::make_unique<juce::ImageComponent>(); });
    needle.setVisible (false);

    for (const auto& [proportion, frame] : { std::pair { INFINITY, 1 }, { NAN, 0 }, { 0.5f, 1 }, { -INFINITY, 0 } })
    {
        needle.setProportion (proportion);
        EXPECT_EQ (needle.currentFrame, frame) << proportion;
        // Moving a hidden needle only records the frame; its component must not appear yet.
        EXPECT_FALSE (needle.frameComponents[(size_t) frame]->isVisible());
    }

    needle.setVisible (true);
    // The last proportion was minus infinity, so frame 0 is the one to appear.
    EXPECT_TRUE (needle.frameComponents[0]->isVisible());
}
} // namespace velturamic::test
