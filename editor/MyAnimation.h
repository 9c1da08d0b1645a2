#pragma once

#include "editor/MyComponent.h"

namespace velturamic
{
/** A meter's needle: a pile of pictures of which one shows. Always on stacking level 0, and on no page. */
struct MyAnimation final : MyComponent
{
    explicit MyAnimation (const ComponentConfig& config);

    void setVisible (bool shouldBeVisible) override;

    /** Shows the frame that far through the pile. Below 0, or not a number, is the first; above 1 is the last. */
    void setProportion (float proportion);

    /** Shows the current frame and hides the others. */
    void updateFrames();

    juce::String substring; ///< its frames are all the pictures whose file name contains this
    int currentFrame = 0;
    std::vector<juce::Image> frames;
    std::vector<std::unique_ptr<juce::ImageComponent>> frameComponents;
};
} // namespace velturamic
