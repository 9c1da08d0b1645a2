#pragma once

#include "engine/ParameterTable.h"

#include <juce_core/juce_core.h>

namespace velturamic
{
/** A named list of parameter settings. Setting k stands at position k of every array, and only the value array that
    matches its kind holds its value.
*/
struct PresetEntry
{
    static constexpr size_t capacity = 100;

    PresetEntry (juce::String keyToUse, juce::String displayNameToUse)
        : key (std::move (keyToUse)),
          displayName (std::move (displayNameToUse))
    {
    }

    juce::String key;
    juce::String displayName;
    int count = 0;
    std::array<int, capacity> paramIndex {};
    std::array<ParameterKind, capacity> kind {};
    std::array<float, capacity> floatValue {};
    std::array<int, capacity> intValue {};
    std::array<bool, capacity> boolValue {};
};
} // namespace velturamic
