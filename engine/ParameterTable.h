#pragma once

#include <array>

namespace velturamic
{
/** A parameter's position in the processor's table. It is also the parameter's host index, the number at the end of
    its id and its place in the saved state, so the order must never change.
*/
struct Slot
{
    enum : int
    {
        none = -1,
        output,
        power,
        preamp,
        wow,
        noise,
        equalizer,
        tapeAge,
        flutter,
        meter,
        dryWet,
        count
    };
};

enum class ParameterKind
{
    floating, ///< 0 to 1 in steps of 0.01
    choice,   ///< one of exactly two entries, so its index is also its normalised value
    boolean   ///< off or on
};

struct ParameterDefinition
{
    const char* name;       ///< what the host shows
    const char* layoutName; ///< what the layout document calls it
    ParameterKind kind;
    float defaultValue = 0.0f;             ///< floats only: a choice starts on its first entry, a switch starts on
    std::array<const char*, 2> entries {}; ///< choices only
};

/** The ten host parameters, by slot. */
inline constexpr std::array<ParameterDefinition, Slot::count> parameterTable { {
    { "Output", "PARAM_OUTPUT", ParameterKind::floating, 1.0f },
    { "Power", "PARAM_POWER", ParameterKind::boolean },
    { "Preamp input", "PARAM_MODEL_1", ParameterKind::floating, 0.5f },
    { "Wow", "PARAM_WOW", ParameterKind::floating, 0.0f },
    { "Noise", "PARAM_NOISE", ParameterKind::floating, 0.3f },
    { "Equalizer", "PARAM_EQ", ParameterKind::choice, {}, { "7 1/2", "3 3/4" } },
    { "Tape age", "PARAM_TAPEAGE", ParameterKind::choice, {}, { "New", "Old" } },
    { "Flutter", "PARAM_FLUTTER", ParameterKind::floating, 0.0f },
    { "Meter in/out", "PARAM_METER", ParameterKind::choice, {}, { "Input", "Output" } },
    { "Dry/Wet", "PARAM_WETDRY", ParameterKind::floating, 1.0f },
} };
} // namespace velturamic
