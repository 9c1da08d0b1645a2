/*
 * Feeds a looping clip to a module from a background thread that the constructor starts and the
 * destructor joins, so the module must be prepared beforehand and outlive the player.
 */
#include "tools/host/LoopPlayer.h"

namespace velturamic::host
{
// The thread is the last member, so the clip and the stop flag exist before run uses them.
LoopPlayer::LoopPlayer (HostedModule& moduleToFeed, Clip clipToLoop)
    : hosted (moduleToFeed),
      clip (std::move (clipToLoop)),
      thread ([this] { run(); })
{
}

LoopPlayer::~LoopPlayer()
{
    stopping = true;
    thread.join();
}

void LoopPlayer::run()
{
    juce::AudioBuffer<float> block (clip.samples.getNumChannels(), hosted.getInstance().getBlockSize());
    const std::chrono::duration<double> blockTime (block.getNumSamples() / clip.sampleRate);
    auto due = std::chrono::steady_clock::now() + blockTime;

    for (int position = 0; ! stopping; due += blockTime)
    {
        // The position carries over from block to block and wraps at each sample, so a clip
        // shorter than a block repeats within it.
        for (int i = 0; i < block.getNumSamples(); ++i, position = (position + 1) % clip.samples.getNumSamples())
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                block.setSample (channel, i, clip.samples.getSample (channel, position));

        hosted.render (block);
        // Waiting for an absolute time keeps the time spent rendering from adding up as drift.
        std::this_thread::sleep_until (due);
    }
}
} // namespace velturamic::host
