/*
 * Writes and reads the processor's state as raw bytes. Reading is given whole, overlong, cut and
 * nonsensical blobs, and each must leave ten valid values and one edit per parameter in slot
 * order.
 */
#include "engine/VelturamicAudioProcessor.h"
#include "tests/support/ParameterValues.h"
#include "tests/support/StateBytes.h"

namespace velturamic::test
{
TEST (SavedState, IsAppendedToWhatTheBlockHolds)
{
    VelturamicAudioProcessor processor;
    // The block already has contents, which have to survive in front of the state.
    auto block = fromHex ("aabbcc");
    processor.getStateInformation (block);

    EXPECT_EQ (block, fromHex ("aabbcc" + defaultStateHex));
}

TEST (SavedState, AnyBlobSetsAllTenParameters)
{
    struct Case
    {
        const char* what;
        juce::String hex;
        std::vector<float> values;
    };

    // Whatever a blob does not hold in full becomes 0, not the default and not the former value:
    // the one cut inside Equalizer keeps the five parameters before it and clears the rest.
    // Infinite numbers end at the limits.
    const std::vector<Case> cases {
        { "whole", changedStateHex, changedValues },
        { "too long", changedStateHex + "ffffff", changedValues },
        { "empty", "", std::vector<float> (10, 0.0f) },
        { "cut inside Equalizer",
          "0000803e 01 0000403f 0000803f 0000003f 0100",
          { 0.25f, 1, 0.75f, 1, 0.5f, 0, 0, 0, 0, 0 } },
        { "out of range",
          "00000040 02 000080bf 0000807f 000080ff 05000000 ffffffff 00000000 ffffff7f 0000803f",
          { 1, 1, 0, 1, 0, 1, 0, 0, 1, 1 } },
        { "not numbers",
          "0000c07f 01 ffffffff 0100807f 0000003f 00000000 00000000 0000c0ff 00000000 0000c07f",
          { 0, 1, 0, 0, 0.5f, 0, 0, 0, 0, 0 } },
    };

    for (const auto& [what, hex, values] : cases)
    {
        SCOPED_TRACE (what);
        VelturamicAudioProcessor processor;
        // Listens before the state is set, so that even an empty blob is seen to edit the ten
        // slots.
        const EditLog edits (processor);
        const auto blob = fromHex (hex);
        processor.setStateInformation (blob.getData(), (int) blob.getSize());

        EXPECT_THAT (valuesOf (processor), areValues (values));
        EXPECT_THAT (edits.slots, testing::ElementsAre (0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    }
}
} // namespace velturamic::test
