/*
 * Wraps the OpenGL compositor as a page widget, still without layers.
 */
#pragma once

#include "editor/MyComponent.h"
#include "editor/OpenglVideoCompositeComponent.h"

namespace velturamic
{
/** The widget that holds the reel compositor. */
struct MyVideoComposite final : MyComponent
{
    explicit MyVideoComposite (const ComponentConfig& config)
    {
        takePlaceOnPage (config);
        isHidpi = config.isHidpi;
        // This must be set before the context is created, which is when the timer reads it.
        component.fps = config.fps;
    }

    void setVisible (bool shouldBeVisible) override { component.setVisible (shouldBeVisible); }

    OpenglVideoCompositeComponent component;
};
} // namespace velturamic
