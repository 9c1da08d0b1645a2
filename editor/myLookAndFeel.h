#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace velturamic
{
/** Draws a knob as one frame of a film strip: square frames stacked top to bottom, the lowest value first. */
class myLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    void setKnobImage (juce::Image strip) { knobImage = std::move (strip); }

    /** Draws nothing without a strip. */
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    juce::Image knobImage;
};
} // namespace velturamic
