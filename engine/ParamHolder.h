#pragma once

#include "engine/ParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace velturamic
{
/** One entry of the processor's parameter table: a host parameter and its kind. Only the pointer of that kind is set.

    The holder owns its parameter only until registerWith() hands it to the processor.
*/
struct ParamHolder
{
    using BoolToText = std::function<juce::String (bool value, int maximumLength)>;
    using BoolFromText = std::function<bool (const juce::String& text)>;

    /** Makes a parameter from 0 to 1 in steps of 0.01. */
    void makeFloat (const juce::String& id, const juce::String& name, float defaultValue);

    /** Makes a choice that starts on its first entry. */
    void makeChoice (const juce::String& id, const juce::String& name, const juce::StringArray& entries);

    /** Makes a switch that starts on. */
    void makeBool (const juce::String& id, const juce::String& name, BoolToText toText, BoolFromText fromText);

    /** Shows the parameter to the host. From here on the processor owns it. */
    void registerWith (juce::AudioProcessor& processor);

    /** The parameter, whatever its kind. */
    juce::RangedAudioParameter& getParameter() const;

    juce::AudioParameterFloat* floatParam = nullptr;
    juce::AudioParameterChoice* choiceParam = nullptr;
    juce::AudioParameterBool* boolParam = nullptr;
    ParameterKind kind = ParameterKind::floating;

private:
    std::unique_ptr<juce::RangedAudioParameter> unregistered;
};

std::unique_ptr<ParamHolder> makeFloatParameter (const juce::String& id, const juce::String& name, float defaultValue);
std::unique_ptr<ParamHolder> makeChoiceParameter (const juce::String& id, const juce::String& name,
                                                  const juce::StringArray& entries);
std::unique_ptr<ParamHolder> makeBoolParameter (const juce::String& id, const juce::String& name,
                                                ParamHolder::BoolToText toText, ParamHolder::BoolFromText fromText);

/** The id of a slot's parameter. Hosts store automation under a hash of this id, so it must never change. */
juce::String parameterIdOf (int slot);
} // namespace velturamic
