#pragma once

namespace velturamic
{
/** One channel's tape-speed response. Three one-pole filters split the signal at 200 Hz, 10 kHz and 11 kHz into four
    bands that add up to it again, and each band has its own gain. It starts flat and is never reset. Audio thread.
*/
class TapeSpeedEqualizer
{
public:
    TapeSpeedEqualizer();

    /** In decibels, of which exactly six make a factor of two. */
    void setBandGains (float lowDb, float midDb, float highDb, float topDb);

    /** `out` may be `in`. The rate may change from one call to the next. */
    void process (const float* in, float* out, int numSamples, int newSampleRate);

private:
    struct Split
    {
        float lowPass (float input);

        int frequencyHz;
        float inputGain = 0.0f;
        float negatedPole = 0.0f;
        float state = 0.0f;
    };

    void updateCoefficients();

    Split lowSplit { 200 }, highSplit { 10000 }, topSplit { 11000 };
    int sampleRate = 44100;
    float lowGain = 1.0f, midGain = 1.0f, highGain = 1.0f, topGain = 1.0f;
};
} // namespace velturamic
