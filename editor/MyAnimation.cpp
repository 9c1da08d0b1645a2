/*
 * Shows one picture out of a pile: a proportion becomes a frame number, and the frame components
 * are shown or hidden to match.
 */
#include "editor/MyAnimation.h"

namespace velturamic
{
MyAnimation::MyAnimation (const ComponentConfig& config) : substring (config.substring)
{
    takePlace (config);
    takeVisibilityRule (config);
    isHidpi = config.isHidpi;
}

void MyAnimation::setVisible (bool shouldBeVisible)
{
    visible = shouldBeVisible;
    updateFrames();
}

void MyAnimation::setProportion (float proportion)
{
    if (frames.empty())
        return;

    const auto numFrames = (float) frames.size();
    const auto frame = std::floor (numFrames * proportion);
    // With 10 frames, 0.37 gives frame 3, and 1.0 gives 10, which is held to 9. The comparison
    // comes before the cast because converting a NaN to int is undefined.
    currentFrame = frame > 0.0f ? (int) std::min (frame, numFrames - 1.0f) : 0;
    updateFrames();
}

void MyAnimation::updateFrames()
{
    for (size_t frame = 0; frame < frameComponents.size(); ++frame)
        frameComponents[frame]->setVisible (visible && (int) frame == currentFrame);
}
} // namespace velturamic
