#include "editor/myLookAndFeel.h"

namespace velturamic
{
void myLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float /*sliderPos*/,
                                      float /*rotaryStartAngle*/, float /*rotaryEndAngle*/, juce::Slider& slider)
{
    if (knobImage.isNull())
        return;

    const auto range = slider.getMaximum() - slider.getMinimum();
    const auto position = range > 0.0 ? (slider.getValue() - slider.getMinimum()) / range : 0.0;
    const auto frameSide = knobImage.getWidth();
    const auto numFrames = (int) std::round ((float) knobImage.getHeight() / (float) frameSide);
    const auto frame = (int) std::round ((numFrames - 1) * position);

    // The scales on the panel are drawn round a knob that sits one pixel left of its centre.
    const auto side = std::min (width, height);
    const auto radius = (float) side * 0.5f;
    const auto left = (int) ((float) x + (float) width * 0.5f - radius - 1.0f);
    const auto top = (int) ((float) y + (float) height * 0.5f - radius);

    g.drawImage (knobImage, left, top, side, side, 0, frame * frameSide, frameSide, frameSide);
}
} // namespace velturamic
