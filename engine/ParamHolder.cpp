/*
 * Creates host parameters of three kinds and hands them to the processor. Each make function
 * builds the parameter, notes its kind, keeps a typed pointer to it and parks the ownership in
 * unregistered. Registering passes on that ownership but leaves the typed pointers in place, so
 * the holder still reaches the parameter for as long as the processor keeps it. The order is
 * therefore make once, register once, then use.
 */
#include "engine/ParamHolder.h"

namespace velturamic
{
namespace
{
constexpr int versionHint = 0;

/** 0 to 1 in steps of 0.01. An ordinary range would let a NaN from the host through, to lodge in the filters. */
juce::NormalisableRange<float> makeFloatRange()
{
    // The range runs from 0 to 1, so a value and its normalised form are the same number and one
    // function serves both directions.
    const auto numberOrZero = [] (float, float, float value) { return std::isnan (value) ? 0.0f : value; };
    juce::NormalisableRange<float> range { 0.0f, 1.0f, numberOrZero, numberOrZero };
    // The constructor that takes conversion functions has no step argument, so the step is set
    // afterwards. Snapping then rounds to the nearest step: 0.126 becomes 0.13.
    range.interval = 0.01f;
    return range;
}
} // namespace

void ParamHolder::makeFloat (const juce::String& id, const juce::String& name, float defaultValue)
{
    auto parameter = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, versionHint }, name,
                                                                  makeFloatRange(), defaultValue);
    kind = ParameterKind::floating;
    // Taken before the move below, which empties the local pointer and leaves only a base class
    // pointer in the holder.
    floatParam = parameter.get();
    unregistered = std::move (parameter);
}

void ParamHolder::makeChoice (const juce::String& id, const juce::String& name, const juce::StringArray& entries)
{
    auto parameter =
        std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, versionHint }, name, entries, 0);
    kind = ParameterKind::choice;
    choiceParam = parameter.get();
    unregistered = std::move (parameter);
}

void ParamHolder::makeBool (const juce::String& id, const juce::String& name, BoolToText toText, BoolFromText fromText)
{
    // The attributes carry the text conversion both ways, for showing the value and for reading a
    // typed one.
    const auto attributes = juce::AudioParameterBoolAttributes()
                                .withStringFromValueFunction (std::move (toText))
                                .withValueFromStringFunction (std::move (fromText));
    auto parameter =
        std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, versionHint }, name, true, attributes);
    kind = ParameterKind::boolean;
    boolParam = parameter.get();
    unregistered = std::move (parameter);
}

void ParamHolder::registerWith (juce::AudioProcessor& processor)
{
    // addParameter takes ownership of a raw pointer, so the holder must let go or the parameter
    // would be deleted twice. A second call would pass a null pointer.
    processor.addParameter (unregistered.release());
}

juce::RangedAudioParameter& ParamHolder::getParameter() const
{
    // One of the make functions must have run: a fresh holder says floating while its floatParam
    // is still null.
    if (kind == ParameterKind::choice)
        return *choiceParam;

    if (kind == ParameterKind::boolean)
        return *boolParam;

    return *floatParam;
}

std::unique_ptr<ParamHolder> makeFloatParameter (const juce::String& id, const juce::String& name, float defaultValue)
{
    auto holder = std::make_unique<ParamHolder>();
    holder->makeFloat (id, name, defaultValue);
    return holder;
}

std::unique_ptr<ParamHolder> makeChoiceParameter (const juce::String& id, const juce::String& name,
                                                  const juce::StringArray& entries)
{
    auto holder = std::make_unique<ParamHolder>();
    holder->makeChoice (id, name, entries);
    return holder;
}

std::unique_ptr<ParamHolder> makeBoolParameter (const juce::String& id, const juce::String& name,
                                                ParamHolder::BoolToText toText, ParamHolder::BoolFromText fromText)
{
    auto holder = std::make_unique<ParamHolder>();
    holder->makeBool (id, name, std::move (toText), std::move (fromText));
    return holder;
}

juce::String parameterIdOf (int slot)
{
    // Slots count from 0, so the preamp, slot 2, gets "parameter2".
    return "parameter" + juce::String (slot);
}
} // namespace velturamic
