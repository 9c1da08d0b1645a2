/*
 * Checks what the processor makes of values, program numbers and texts that a host may hand to its
 * parameters.
 */
#include "engine/VelturamicAudioProcessor.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
TEST (Parameters, FloatsAreConfinedAndSnappedToHundredths)
{
    VelturamicAudioProcessor processor;

    // In range, a value goes to the nearest hundredth, 0.123 to 0.12; outside it ends at the
    // limit, and NaN becomes 0.
    for (const auto& [written, kept] : { std::pair { 0.123f, 0.12f }, { 1.5f, 1.0f }, { NAN, 0.0f }, { -0.2f, 0.0f } })
    {
        processor.setFloatParameter (Slot::wow, written);
        EXPECT_FLOAT_EQ (processor.getHolder (Slot::wow).floatParam->get(), kept);
    }
}

TEST (Parameters, BelongToASingleUnnamedProgram)
{
    VelturamicAudioProcessor processor;
    // There is no program 5, and selecting it must leave program 0 current.
    processor.setCurrentProgram (5);

    EXPECT_EQ (std::tuple (processor.getNumPrograms(), processor.getCurrentProgram(), processor.getProgramName (0)),
               std::tuple (1, 0, ""));
}

TEST (Parameters, OnlyTheExactTextOnSwitchesPowerOn)
{
    const VelturamicAudioProcessor processor;
    const auto& power = processor.getHolder (Slot::power).getParameter();

    EXPECT_EQ (power.getValueForText ("On"), 1.0f);

    // Other spellings, even "1", read as off.
    for (const auto* text : { "Off", "on", "ON", "1", "" })
        EXPECT_EQ (power.getValueForText (text), 0.0f) << text;
}
} // namespace velturamic::test
