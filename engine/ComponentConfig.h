#pragma once

#include "engine/ParameterTable.h"

#include <juce_core/juce_core.h>

namespace velturamic
{
/** One entry of the layout document, config.json: where a widget sits, what it shows and what it controls.

    The fields are named as the document's keys. Reading an entry sets every one of them, so a missing key gives 0,
    false or an empty text and not the value below. Some keys are kept although no widget takes them.
*/
struct ComponentConfig
{
    int x = 20, y = 20, width = 40, height = 40; ///< in pixels of the window
    juce::String identifier;
    juce::String group; ///< the page: empty for the main page, or "about"
    juce::String subgroup;
    bool isHidpi = true; ///< its pictures are stored at twice the size they are shown at
    bool alwaysOnTop = false, alwaysVisible = false;
    int zIndex = 0;                   ///< stacking level, 0 to 10
    int paramVisibility = Slot::none; ///< it shows while this parameter is on, whatever the page
    juce::String knobImage, normalImage, downImage, pressedImage, radioGroup, link;
    bool mousePointer = false;
    juce::String paramControl, imagem;
    bool rescaleToFitSize = false;
    int fps = 30;
    juce::String substring; ///< its frames are all the pictures whose file name contains this
    bool autoPlay = true;
    juce::String text, color;
    int fontSize = 25;
    juce::String justify, lineBackgroundImage, lineForegroundImage, clippedImageOn, clippedImageOff;
    bool clipButton = false;
    int clipButtonHeight = 5;
    int xWhenMono = 20, widthWhenMono = 10;
    int listItemHeight = 20;
};

/** The slot that the layout document means by a name such as "PARAM_OUTPUT", or Slot::none. */
int paramIndexFromId (const juce::String& layoutName);
} // namespace velturamic
