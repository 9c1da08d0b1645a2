#pragma once

#include <juce_core/juce_core.h>

namespace velturamic::test
{
/** The saved state of a new instance, and one in which every parameter differs from that. */
inline const juce::String defaultStateHex =
    "0000803f 01 0000003f 00000000 9a99993e 00000000 00000000 00000000 00000000 0000803f";
inline const juce::String changedStateHex =
    "0000803e 00 0000403f 0000803f 0000003f 01000000 01000000 0000403f 01000000 0000803e";
inline const std::vector<float> defaultValues { 1.0f, 1, 0.5f, 0.0f, 0.3f, 0, 0, 0.0f, 0, 1.0f };
inline const std::vector<float> changedValues { 0.25f, 0, 0.75f, 1.0f, 0.5f, 1, 1, 0.75f, 1, 0.25f };

inline juce::MemoryBlock fromHex (const juce::String& hex)
{
    juce::MemoryBlock bytes;
    bytes.loadFromHexString (hex);
    return bytes;
}
} // namespace velturamic::test
