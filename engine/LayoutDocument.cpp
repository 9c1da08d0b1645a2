/*
 * Turns the JSON layout document into configuration entries held by the processor, and finds them
 * again by identifier. Each element of the "components" array is read through one table that pairs
 * a key with the member it fills. The parameter name is the exception: it is looked up in
 * parameterTable and kept as a slot number. Entries are appended in document order, so a lookup
 * finds nothing until the document has been loaded.
 */
#include "engine/VelturamicAudioProcessor.h"

#include <variant>

namespace velturamic
{
namespace
{
using Config = ComponentConfig;

struct Key
{
    const char* name;
    // The pointer type held here decides how the key's value is converted. A new key of one of
    // these types needs a row in the table and an array size one higher; a size beyond the rows
    // would leave entries with a null name and a null member pointer.
    std::variant<int Config::*, bool Config::*, juce::String Config::*> field;
};

// Every key but "paramVisibility", which names a parameter and is kept as its slot.
constexpr std::array<Key, 37> keys { {
    { "x", &Config::x },
    { "y", &Config::y },
    { "width", &Config::width },
    { "height", &Config::height },
    { "identifier", &Config::identifier },
    { "group", &Config::group },
    { "subgroup", &Config::subgroup },
    { "isHidpi", &Config::isHidpi },
    { "alwaysOnTop", &Config::alwaysOnTop },
    { "alwaysVisible", &Config::alwaysVisible },
    { "knobImage", &Config::knobImage },
    { "normalImage", &Config::normalImage },
    { "downImage", &Config::downImage },
    { "pressedImage", &Config::pressedImage },
    { "imagem", &Config::imagem },
    { "text", &Config::text },
    { "color", &Config::color },
    { "fontSize", &Config::fontSize },
    { "lineBackgroundImage", &Config::lineBackgroundImage },
    { "lineForegroundImage", &Config::lineForegroundImage },
    { "paramControl", &Config::paramControl },
    { "radioGroup", &Config::radioGroup },
    { "rescaleToFitSize", &Config::rescaleToFitSize },
    { "zIndex", &Config::zIndex },
    { "justify", &Config::justify },
    { "clippedImageOn", &Config::clippedImageOn },
    { "clippedImageOff", &Config::clippedImageOff },
    { "clipButton", &Config::clipButton },
    { "clipButtonHeight", &Config::clipButtonHeight },
    { "xWhenMono", &Config::xWhenMono },
    { "widthWhenMono", &Config::widthWhenMono },
    { "link", &Config::link },
    { "mousePointer", &Config::mousePointer },
    { "fps", &Config::fps },
    { "substring", &Config::substring },
    { "autoPlay", &Config::autoPlay },
    { "listItemHeight", &Config::listItemHeight },
} };

template <typename Field>
void assign (Field& field, const juce::var& value)
{
    // Field is deduced from the member, so a number written as text, such as "40", still becomes
    // 40 in an int.
    field = juce::VariantConverter<Field>::fromVar (value);
}

std::unique_ptr<Config> readEntry (const juce::var& entry)
{
    auto config = std::make_unique<Config>();

    for (const auto& key : keys)
        std::visit ([&] (auto field) { assign ((*config).*field, entry[key.name]); }, key.field);

    // A missing key gives an empty text, which matches no row, so the entry ends up with
    // Slot::none.
    config->paramVisibility = paramIndexFromId (entry["paramVisibility"].toString());
    return config;
}
} // namespace

int paramIndexFromId (const juce::String& layoutName)
{
    // The row number is the slot: "PARAM_POWER" is in the second row and gives 1. The comparison
    // is case-sensitive.
    for (size_t slot = 0; slot < parameterTable.size(); ++slot)
        if (layoutName == parameterTable[slot].layoutName)
            return (int) slot;

    return Slot::none;
}

void VelturamicAudioProcessor::loadComponentConfigs (const juce::String& documentText)
{
    const auto document = juce::JSON::parse (documentText);

    // Text that does not parse, or has no such array, gives a null pointer here and adds no
    // entries. A second load adds to the list and does not replace it.
    if (const auto* entries = document["components"].getArray())
        for (const auto& entry : *entries)
            componentConfigs.push_back (readEntry (entry));
}

const ComponentConfig* VelturamicAudioProcessor::findComponentConfig (const juce::String& identifier) const
{
    // The first match wins when identifiers repeat. The entry still belongs to the processor, so
    // the caller must not delete the pointer.
    for (const auto& config : componentConfigs)
        if (config->identifier == identifier)
            return config.get();

    return nullptr;
}
} // namespace velturamic
