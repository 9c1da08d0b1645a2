/*
 * Applies each preset to a known starting state and compares the edits, their order and the
 * resulting ten values with a table. Since the start differs from the defaults, a parameter that a
 * preset should leave alone shows up if it is touched.
 */
#include "engine/VelturamicAudioProcessor.h"
#include "tests/support/ParameterValues.h"
#include "tests/support/StateBytes.h"

namespace velturamic::test
{
TEST (Presets, EachSetsItsOwnParametersInOrderAndLeavesTheRest)
{
    struct Case
    {
        const char* key;
        const char* name;
        // Lists the slots in the order of their edits, whereas the values below run by slot
        // number. Slot 8 is in none of the lists and slot 9 only in the first, so the other
        // presets keep the 1 and the 0.25 of the starting state.
        std::vector<int> order;
        std::vector<float> values;
    };

    // Starting from the changed state, in which Meter in/out is 1 and Dry/Wet 0.25.
    const std::vector<Case> cases {
        { "default",
          "default preset",
          { 1, 0, 3, 2, 5, 4, 6, 7, 9 },
          { 1.0f, 1, 0.5f, 0.0f, 0.3f, 0, 0, 0.0f, 1, 1.0f } },
        { "oldtape", "old tape", { 1, 2, 0, 3, 5, 4, 6, 7 }, { 0.5f, 1, 0.8f, 1.0f, 1.0f, 1, 1, 0.7f, 1, 0.25f } },
        { "tapewarmth",
          "smooth tape",
          { 1, 2, 0, 4, 3, 5, 6, 7 },
          { 1.0f, 1, 0.5f, 0.0f, 0.1f, 0, 0, 0.0f, 1, 0.25f } },
        { "pushing", "pushing", { 1, 2, 0, 4, 3, 5, 6, 7 }, { 0.4f, 1, 0.6f, 0.3f, 0.5f, 0, 0, 0.3f, 1, 0.25f } },
        { "oversaturated",
          "over saturated",
          { 1, 2, 0, 4, 3, 5, 6, 7 },
          { 0.3f, 1, 0.8f, 0.2f, 0.6f, 0, 0, 0.2f, 1, 0.25f } },
        { "lofi", "lofi", { 1, 2, 0, 4, 3, 5, 6, 7 }, { 0.3f, 1, 0.8f, 0.7f, 0.6f, 1, 0, 0.7f, 1, 0.25f } },
    };

    VelturamicAudioProcessor processor;
    const auto start = fromHex (changedStateHex);
    ASSERT_EQ (processor.presets.size(), cases.size());

    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE (cases[i].name);
        // Restored for each preset, so that none builds on the one before.
        processor.setStateInformation (start.getData(), (int) start.getSize());
        // Created after the state is loaded, or the log would begin with the edits of the loading.
        const EditLog edits (processor);
        // Presets are numbered from 1: number 1 applies presets[0].
        processor.applyPreset ((int) i + 1);

        EXPECT_EQ (processor.presets[i]->key, cases[i].key);
        EXPECT_EQ (processor.presets[i]->displayName, cases[i].name);
        EXPECT_EQ (edits.slots, cases[i].order);
        EXPECT_THAT (valuesOf (processor), areValues (cases[i].values));
    }
}

TEST (Presets, ANumberOutsideTheListDoesNothing)
{
    VelturamicAudioProcessor processor;
    const EditLog edits (processor);

    // Valid numbers run from 1 to 6, so 0 and 7 are the nearest misses.
    for (const auto number : { 0, -1, 7 })
        processor.applyPreset (number);

    EXPECT_THAT (edits.slots, testing::IsEmpty());
}
} // namespace velturamic::test
