/*
 * Examines what prepareToPlay() sets up, what it resets and what it leaves running, and how the
 * random smoothers are paced by the block size. The tests read the processor's internals after
 * preparing and rendering short noise. The last one counts how often the thread sleeps, to show
 * that destruction is quick.
 */
#include "tests/support/Audio.h"
#include "tests/support/Rendering.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/resource.h>

namespace velturamic::test
{
TEST (Preparation, TheSmoothersDrawAboutEvery2048SamplesWhateverTheBlockSize)
{
    // The blocks per draw are 2048 / blockSize, rounded and at least 1: 2048 / 441 = 4.64 gives 5,
    // 2048 / 480 = 4.27 gives 4, and 8192 gives 1.
    for (const auto& [blockSize, blocksPerDraw] :
         { std::pair { 32, 64 }, { 441, 5 }, { 480, 4 }, { 2048, 1 }, { 8192, 1 } })
    {
        SCOPED_TRACE (blockSize);
        VelturamicAudioProcessor processor;
        processor.setIntParameter (Slot::tapeAge, 1);
        processor.prepareToPlay (48000.0, blockSize);

        for (int block = 1; block <= 3 * blocksPerDraw; ++block)
        {
            render (processor, makeNoise (1, blockSize), blockSize);

            for (const auto* smoother :
                 { processor.wowSmoother.get(), processor.flutterSmoother.get(), processor.wobbleSmoother.get() })
                ASSERT_EQ (smoother->index, block / blocksPerDraw);
        }
    }
}

TEST (Preparation, ASmootherIsTheMeanOfItsLastFiveDraws)
{
    RandomHoldSmoother smoother (5);
    // The history starts as zeros, so the first mean is a fifth of the first draw.
    std::vector<float> draws (4, 0.0f);

    for (int call = 0; call < 12; ++call)
    {
        // A copy of the shared generator, so that drawing from it foretells the smoother's next
        // number without using it up. This holds only while the smoother draws exactly once per
        // call and nothing else draws in between.
        auto generator = juce::Random::getSystemRandom();
        draws.push_back (generator.nextFloat());
        EXPECT_NEAR (smoother.getNextValue(), std::accumulate (draws.end() - 5, draws.end(), 0.0) / 5.0, 1.0e-6);
    }
}

TEST (Preparation, ActivatingAgainResetsThePreampAndTheFadeButNotARunningCountdown)
{
    VelturamicAudioProcessor processor;
    processor.prepareToPlay (48000.0, 128);
    render (processor, makeNoise (2, 128), 128);
    // Shows that there is something to reset; on fresh models the checks below would prove
    // nothing.
    ASSERT_FALSE (processor.models[1]->lstm.c.isZero (0.0f));
    ASSERT_EQ (processor.fadeIn.pos, 128);

    processor.prepareToPlay (96000.0, 128);
    EXPECT_TRUE (processor.models[0]->lstm.h.isZero (0.0f) && processor.models[1]->lstm.c.isZero (0.0f));
    // 256 is the end of the fade, so after activation the sound is at full level at once.
    EXPECT_EQ (processor.fadeIn.pos, 256);
    // At 128 samples a draw comes every 16 blocks; counting down from 15, one block has left 14,
    // and preparing again keeps it.
    EXPECT_EQ (processor.wowSmoother->countdown, 14);

    processor.prepareToPlay (96000.0, 512);
    // At 512 samples a draw comes every 4 blocks, so the remaining 14 are cut to the longest wait
    // possible, 3.
    EXPECT_EQ (processor.wowSmoother->countdown, 3);
}

TEST (Preparation, TheHissStartsSomewhereElseInItsFirstFifteenSecondsEachTime)
{
    VelturamicAudioProcessor processor;
    std::set<juce::int64> positions;

    for (int activation = 0; activation < 10; ++activation)
    {
        processor.prepareToPlay (96000.0, 512);
        positions.insert (
            { processor.newNoiseTransport.getNextReadPosition(), processor.oldNoiseTransport.getNextReadPosition() });
    }

    // Ten activations give 20 positions, and a few may coincide by chance.
    EXPECT_GT (positions.size(), 15U);
    EXPECT_GE (*positions.begin(), 0);
    // 661500 samples are fifteen seconds at 44.1 kHz.
    EXPECT_LE (*positions.rbegin(), 661500);
}

TEST (Preparation, ReleasingAnActiveInstanceDoesNotWaitForItsPlayers)
{
    // Waiting for a player is hundreds of short sleeps, and the system counts every time that a thread goes to sleep.
    const auto timesSlept = []
    {
        // Only the calling thread is counted, so the sleeps of the players' own threads do not
        // disturb the result.
        rusage usage {};
        getrusage (RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    };

    auto processor = std::make_unique<VelturamicAudioProcessor>();
    processor->prepareToPlay (48000.0, 512);
    render (*processor, makeNoise (2, 512), 512);

    const auto before = timesSlept();
    processor.reset();
    EXPECT_LT (timesSlept() - before, 100);
}
} // namespace velturamic::test
