/*
 * Builds the processor's preset entries from presetTable and plays one back into the parameters on
 * request. An entry keeps parallel arrays of slot, kind and value, and the kind stored with a
 * setting decides which value array append writes and applyPreset reads. Both switches must
 * therefore agree on each kind.
 */
#include "engine/PresetTable.h"
#include "engine/VelturamicAudioProcessor.h"

namespace velturamic
{
namespace
{
void append (PresetEntry& preset, const PresetSetting& setting)
{
    // The slot must be a real one, since it indexes parameterTable; createPresets leaves out the
    // settings that have none.
    const auto position = (size_t) preset.count++;
    preset.paramIndex[position] = setting.slot;
    preset.kind[position] = parameterTable[(size_t) setting.slot].kind;

    switch (preset.kind[position])
    {
        case ParameterKind::floating:
            preset.floatValue[position] = setting.value;
            break;
        case ParameterKind::choice:
            preset.intValue[position] = (int) setting.value;
            break;
        case ParameterKind::boolean:
            preset.boolValue[position] = setting.value > 0.0f;
            break;
    }
}
} // namespace

void VelturamicAudioProcessor::createPresets()
{
    for (const auto& definition : presetTable)
    {
        auto& preset = *presets.emplace_back (std::make_unique<PresetEntry> (definition.key, definition.displayName));

        for (const auto& setting : definition.settings)
            if (setting.slot != Slot::none)
                append (preset, setting);
    }
}

void VelturamicAudioProcessor::applyPreset (int number)
{
    if (number < 1 || number > (int) presets.size())
        return;

    // Number 1 is the first table entry, at index 0; the check above keeps 0 from wrapping round
    // to a huge index.
    const auto& preset = *presets[(size_t) number - 1];

    for (size_t k = 0; k < (size_t) preset.count; ++k)
    {
        switch (preset.kind[k])
        {
            case ParameterKind::floating:
                setFloatParameter (preset.paramIndex[k], preset.floatValue[k]);
                break;
            case ParameterKind::choice:
                setIntParameter (preset.paramIndex[k], preset.intValue[k]);
                break;
            case ParameterKind::boolean:
                setBoolParameter (preset.paramIndex[k], preset.boolValue[k]);
                break;
        }
    }
}
} // namespace velturamic
