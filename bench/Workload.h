#pragma once

namespace velturamic::bench
{
constexpr double sampleRate = 48000.0;

/** Every timed iteration of audio covers this many sample frames, so that their times compare directly. */
constexpr int framesPerIteration = 4096;
} // namespace velturamic::bench
