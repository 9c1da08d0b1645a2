/*
 * Synthesises a short piece of music from formulas alone. makeDemoClip clears a buffer and hands
 * it to a Band, playChord and playGroove place the notes of each bar in beats, and Band::play
 * turns beats into samples and adds each voice to the mix. The level is set once at the end, so
 * the gains of the voices matter only relative to each other. Snare and hi-hat draw on one seeded
 * generator, so changing the order of their calls changes the noise they get.
 */
#include "tools/host/DemoClip.h"

#include <array>

namespace velturamic::host
{
namespace
{
constexpr double sampleRate = 44100.0;
constexpr double beatSeconds = 0.6;
// Four bars of four beats take 9.6 seconds, so the piece fits with a little room at the end.
constexpr double lengthSeconds = 10.0;
constexpr int beatsPerBar = 4;
constexpr float peakLevel = 0.6f;

struct Bar
{
    int bassNote;
    std::array<int, 4> chord;
};

// Dm9, G13, Cmaj9, Fmaj7, as MIDI notes.
constexpr std::array<Bar, 4> bars {
    { { 38, { 60, 64, 65, 69 } }, { 43, { 59, 64, 65, 71 } }, { 36, { 59, 62, 64, 67 } }, { 41, { 60, 64, 69, 72 } } }
};

// Takes its phase in whole turns, not radians, so callers can pass frequency times seconds.
double sine (double cycles)
{
    return std::sin (juce::MathConstants<double>::twoPi * cycles);
}

// Only adds to the buffer it refers to, which must be stereo, cleared beforehand and outlive the
// band.
class Band
{
public:
    explicit Band (juce::AudioBuffer<float>& mixToFill) : mix (mixToFill) {}

    void piano (double beat, double beats, int note, double pan)
    {
        const auto hz = juce::MidiMessage::getMidiNoteInHertz (note);
        play (beat, beats, pan,
              [hz] (double t)
              {
                  // Shifts the phase of the main tone. It fades faster than the note does, so the
                  // sound starts bright and mellows towards a plain sine.
                  const auto tine =
                      0.22 * std::exp (-3.0 * t) * sine (hz * t) + 0.02 * std::exp (-30.0 * t) * sine (14.0 * hz * t);
                  return 0.13 * std::exp (-1.1 * t) * sine (hz * t + tine);
              });
    }

    void bass (double beat, double beats, int note)
    {
        const auto hz = juce::MidiMessage::getMidiNoteInHertz (note);
        play (beat, beats, 0.0,
              [hz] (double t) { return 0.3 * std::exp (-2.0 * t) * (sine (hz * t) + 0.35 * sine (2.0 * hz * t)); });
    }

    void kick (double beat)
    {
        // The phase grows at 48 + 100 * exp(-40t) turns per second, so the pitch drops from 148 Hz
        // towards 48 Hz.
        play (beat, 0.6, 0.0,
              [] (double t)
              { return 0.6 * std::exp (-14.0 * t) * sine (48.0 * t + 2.5 * (1.0 - std::exp (-40.0 * t))); });
    }

    void snare (double beat)
    {
        play (beat, 0.5, -0.1,
              [this] (double t) { return 0.35 * std::exp (-22.0 * t) * (noise() + 0.7 * sine (190.0 * t)); });
    }

    void hiHat (double beat, double level)
    {
        // The difference of successive samples leaves only the top of the noise.
        play (beat, 0.3, 0.35,
              [this, level, previous = 0.0] (double t) mutable
              {
                  const auto white = noise();
                  return level * std::exp (-45.0 * t) * (white - std::exchange (previous, white));
              });
    }

private:
    double noise() { return 2.0 * random.nextDouble() - 1.0; }

    template <typename Voice>
    void play (double beat, double beats, double pan, Voice voice)
    {
        constexpr double attackSeconds = 0.001;
        constexpr double releaseSeconds = 0.04;
        const auto seconds = beats * beatSeconds;
        const auto start = juce::roundToInt (beat * beatSeconds * sampleRate);
        // Cuts a note off at the end of the mix. One that starts beyond it gets a negative length
        // and adds nothing.
        const auto length = std::min (juce::roundToInt (seconds * sampleRate), mix.getNumSamples() - start);

        for (int i = 0; i < length; ++i)
        {
            const auto t = i / sampleRate;
            // Rises over the first millisecond and falls to zero over the last 40, to avoid
            // clicks. A kick lasts 0.36 seconds, so at 0.34 it is down to half.
            const auto sample = voice (t) * std::min ({ 1.0, t / attackSeconds, (seconds - t) / releaseSeconds });
            // The squares of the two gains add up to 1, which keeps the power the same wherever a
            // voice sits. Pan runs from -1, left, to 1.
            mix.addSample (0, start + i, (float) (sample * std::sqrt (0.5 - 0.5 * pan)));
            mix.addSample (1, start + i, (float) (sample * std::sqrt (0.5 + 0.5 * pan)));
        }
    }

    juce::AudioBuffer<float>& mix;
    juce::Random random { 1 };
};

void playChord (Band& band, const Bar& bar, double beat)
{
    // About 18 ms between notes. The last one ends 3.89 beats in, just before the next bar.
    constexpr double strumBeats = 0.03;

    for (size_t voice = 0; voice < bar.chord.size(); ++voice)
        band.piano (beat + strumBeats * (double) voice, 3.8, bar.chord[voice], -0.6 + 0.4 * (double) voice);

    band.bass (beat, 1.4, bar.bassNote);
    band.kick (beat);
}

void playGroove (Band& band, const Bar& bar, double beat)
{
    // Enters after playChord's bass note, which ends at 1.4 beats.
    band.bass (beat + 1.5, 0.9, bar.bassNote);
    band.bass (beat + 2.5, 1.3, bar.bassNote + 7);
    band.kick (beat + 2.5);
    band.snare (beat + 1.0);
    band.snare (beat + 3.0);

    for (int eighth = 0; eighth < 2 * beatsPerBar; ++eighth)
        band.hiHat (beat + 0.5 * eighth, eighth % 2 == 0 ? 0.09 : 0.05);
}
} // namespace

Clip makeDemoClip()
{
    Clip clip { { 2, (int) (lengthSeconds * sampleRate) }, sampleRate };
    // A new buffer's contents are undefined, and the band only adds to them.
    clip.samples.clear();
    Band band (clip.samples);

    for (size_t bar = 0; bar < bars.size(); ++bar)
    {
        const auto beat = (double) bar * beatsPerBar;
        playChord (band, bars[bar], beat);

        // The last bar gets its chord alone, so that it can ring out.
        if (bar + 1 < bars.size())
            playGroove (band, bars[bar], beat);
    }

    clip.samples.applyGain (peakLevel / clip.samples.getMagnitude (0, clip.samples.getNumSamples()));
    return clip;
}
} // namespace velturamic::host
