// The saved state is the ten parameters in slot order, little-endian and without a header: four bytes for a float or
// a choice, one for a switch. A value is known only by its position, so the layout must never change.

#include "engine/VelturamicAudioProcessor.h"

namespace velturamic
{
namespace
{
// The host is told each value as it was read, before the parameter's range has confined it.
float zeroIfNotANumber (float value)
{
    return std::isnan (value) ? 0.0f : value;
}
} // namespace

void VelturamicAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    juce::MemoryOutputStream stream (destination, true);

    for (const auto& holder : paramHolders)
    {
        switch (holder->kind)
        {
            case ParameterKind::floating:
                stream.writeFloat (holder->floatParam->get());
                break;
            case ParameterKind::choice:
                stream.writeInt (holder->choiceParam->getIndex());
                break;
            case ParameterKind::boolean:
                stream.writeBool (holder->boolParam->get());
                break;
        }
    }
}

void VelturamicAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The stream reads a field that is missing or cut short as zero.
    juce::MemoryInputStream stream (data, (size_t) std::max (0, sizeInBytes), false);

    for (int slot = 0; slot < Slot::count; ++slot)
    {
        switch (getHolder (slot).kind)
        {
            case ParameterKind::floating:
                setFloatParameter (slot, zeroIfNotANumber (stream.readFloat()));
                break;
            case ParameterKind::choice:
                setIntParameter (slot, stream.readInt());
                break;
            case ParameterKind::boolean:
                setBoolParameter (slot, stream.readBool());
                break;
        }
    }
}
} // namespace velturamic
