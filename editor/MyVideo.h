#pragma once

#include "editor/MyComponent.h"

namespace velturamic
{
/** Describes one layer of the reel compositor. It has no component and is never shown itself. */
struct MyVideo final : MyComponent
{
    explicit MyVideo (const ComponentConfig& config) : substring (config.substring)
    {
        takePlace (config);
        isHidpi = config.isHidpi;
    }

    juce::String substring; ///< its frames are all the pictures whose file name contains this
};
} // namespace velturamic
