/*
 * Turns the words of a label's layout record into framework values: the names of its colour and
 * justification are looked up here, the rest is copied. Nothing reaches the juce::Label yet; the
 * editor applies these members when it adds the widget.
 */
#include "editor/MyLabel.h"

namespace velturamic
{
namespace
{
using Justify = juce::Justification;

// The size must match the number of entries: a shorter list would leave null names for the lookup
// to compare with.
constexpr std::array<std::pair<const char*, int>, 16> justifications { {
    { "left", Justify::left },
    { "right", Justify::right },
    { "horizontallyCentred", Justify::horizontallyCentred },
    { "top", Justify::top },
    { "bottom", Justify::bottom },
    { "verticallyCentred", Justify::verticallyCentred },
    { "horizontallyJustified", Justify::horizontallyJustified },
    { "centred", Justify::centred },
    { "centredLeft", Justify::centredLeft },
    { "centredRight", Justify::centredRight },
    { "centredTop", Justify::centredTop },
    { "centredBottom", Justify::centredBottom },
    { "topLeft", Justify::topLeft },
    { "topRight", Justify::topRight },
    { "bottomLeft", Justify::bottomLeft },
    { "bottomRight", Justify::bottomRight },
} };

juce::Colour colourFromName (const juce::String& name)
{
    // This name is the program's own, so it is tested before the framework's table, where it would
    // end as the fallback.
    constexpr juce::uint32 inputBackground = 0xff242424;

    return name == "inputBackgroundColor" ? juce::Colour (inputBackground)
                                          : juce::Colours::findColourForName (name, juce::Colours::limegreen);
}
} // namespace

MyLabel::MyLabel (const ComponentConfig& config)
    : textColour (colourFromName (config.color)),
      fontSize ((float) config.fontSize),
      text (config.text),
      justification (justificationFromName (config.justify))
{
    takePlaceOnPage (config);
}

juce::Justification justificationFromName (const juce::String& name)
{
    for (const auto& [knownName, flags] : justifications)
        if (name == knownName)
            return flags;

    return Justify::centred;
}
} // namespace velturamic
