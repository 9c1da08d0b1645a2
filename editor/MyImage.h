/*
 * Loads one picture by name and keeps it beside the framework component that shows it, which stays
 * empty until the editor hands it the fitted picture.
 */
#pragma once

#include "editor/MyComponent.h"

namespace velturamic
{
/** A still picture. */
struct MyImage final : MyComponent
{
    explicit MyImage (const ComponentConfig& config)
        : image (loadPicture (config.imagem)),
          rescaleToFitSize (config.rescaleToFitSize)
    {
        takePlaceOnPage (config);
        isHidpi = config.isHidpi;
    }

    void setVisible (bool shouldBeVisible) override { imageComponent.setVisible (shouldBeVisible); }

    juce::ImageComponent imageComponent;
    juce::Image image;
    bool rescaleToFitSize;
};
} // namespace velturamic
