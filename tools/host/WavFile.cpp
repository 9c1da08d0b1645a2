/*
 * Moves whole clips between WAV files and memory; writing encodes everything in memory before it
 * opens the target file.
 */
#include "tools/host/WavFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace velturamic::host
{
Clip readWav (const juce::File& file)
{
    std::unique_ptr<juce::AudioFormatReader> reader;

    // The reader takes over the stream, and passing true has the stream deleted even if no reader
    // can be made.
    if (auto stream = file.createInputStream())
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    // Buffer lengths are int, so longer files are refused before the cast below. The lower bound
    // matters to LoopPlayer, which takes its position modulo the clip's length.
    if (reader == nullptr || reader->lengthInSamples < 1 || reader->lengthInSamples > std::numeric_limits<int>::max())
        throw std::runtime_error ("cannot read audio from " + file.getFullPathName().toStdString());

    Clip clip { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };
    reader->read (&clip.samples, 0, clip.samples.getNumSamples(), 0, true, true);
    return clip;
}

void writeWav (const juce::File& file, const Clip& clip)
{
    constexpr int bitsPerSample = 32;
    juce::MemoryBlock bytes;

    // The writer owns the memory stream, so bytes is complete only once the writer has been
    // destroyed.
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        std::make_unique<juce::MemoryOutputStream> (bytes, false).release(), clip.sampleRate,
        (unsigned) clip.samples.getNumChannels(), bitsPerSample, {}, 0));
    writer->writeFromAudioSampleBuffer (clip.samples, 0, clip.samples.getNumSamples());
    writer.reset(); // completes the header

    // JUCE opens an existing file at its end. Going back to 0 overwrites it, and truncating
    // afterwards drops what remains of a longer old file.
    juce::FileOutputStream stream (file);

    if (! (stream.openedOk() && stream.setPosition (0) && stream.write (bytes.getData(), bytes.getSize())
           && stream.truncate().wasOk()))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());
}
} // namespace velturamic::host
