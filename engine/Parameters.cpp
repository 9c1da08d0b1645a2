/*
 * Builds the host parameters from parameterTable and sets their values by slot. Each one is
 * registered as soon as it is made, in table order, which keeps the host index equal to the slot.
 * The setters use the typed pointer of one kind, so the slot must hold that kind and
 * createParameters must have run.
 */
#include "engine/VelturamicAudioProcessor.h"

namespace velturamic
{
namespace
{
juce::String powerToText (bool value, int /*maximumLength*/)
{
    return value ? "On" : "Off";
}

bool powerFromText (const juce::String& text)
{
    // The match is exact: "on" or "1" reads as off.
    return text == "On";
}

std::unique_ptr<ParamHolder> makeParameter (const juce::String& id, const ParameterDefinition& definition)
{
    if (definition.kind == ParameterKind::choice)
        return makeChoiceParameter (id, definition.name, { definition.entries[0], definition.entries[1] });

    if (definition.kind == ParameterKind::boolean)
        return makeBoolParameter (id, definition.name, powerToText, powerFromText);

    return makeFloatParameter (id, definition.name, definition.defaultValue);
}
} // namespace

void VelturamicAudioProcessor::createParameters()
{
    for (size_t slot = 0; slot < parameterTable.size(); ++slot)
    {
        paramHolders[slot] = makeParameter (parameterIdOf ((int) slot), parameterTable[slot]);
        paramHolders[slot]->registerWith (*this);
    }
}

void VelturamicAudioProcessor::setFloatParameter (int slot, float value)
{
    getHolder (slot).floatParam->setValueNotifyingHost (value);
}

void VelturamicAudioProcessor::setIntParameter (int slot, int value)
{
    // The host expects a normalised value. With two entries, index 1 is 1.0; with three it would
    // have to be 0.5.
    getHolder (slot).choiceParam->setValueNotifyingHost ((float) value);
}

void VelturamicAudioProcessor::setBoolParameter (int slot, bool value)
{
    getHolder (slot).boolParam->setValueNotifyingHost (value ? 1.0f : 0.0f);
}
} // namespace velturamic
