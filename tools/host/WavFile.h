#pragma once

#include "tools/host/Clip.h"

namespace velturamic::host
{
/** Reads a whole WAV file. Throws std::runtime_error if it cannot, or if the file holds no audio. */
Clip readWav (const juce::File& file);

/** Writes 32-bit float samples, so that nothing is clipped or dithered. Throws std::runtime_error if it cannot. */
void writeWav (const juce::File& file, const Clip& clip);
} // namespace velturamic::host
