#pragma once

namespace velturamic
{
/** A linear fade-in that hides the click of a sudden change. It is idle until restarted and runs on across blocks. */
struct FadeInRamp
{
    void restart() { pos = 0; }

    /** Both channels get the same gain. With fewer than two channels the right pointers are not used. An output may be
        its input.
    */
    void process (const float* leftIn, float* leftOut, const float* rightIn, float* rightOut, int numSamples,
                  int numChannels)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const auto gain = pos < len ? (float) pos++ / (float) len : 1.0f;
            leftOut[i] = leftIn[i] * gain;

            if (numChannels > 1)
                rightOut[i] = rightIn[i] * gain;
        }
    }

    int pos = 256; ///< samples of the ramp already applied
    int len = 256;
};
} // namespace velturamic
