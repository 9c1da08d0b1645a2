// What hosts really do to a plug-in. Each test runs on the built module in a host, and on the processor itself, which
// can also be given what a well-behaved host would smooth over. The sanitizer builds watch for leaks and overruns.

#include "engine/VelturamicAudioProcessor.h"
#include "tests/module/BuiltModule.h"
#include "tests/support/Audio.h"
#include "tests/support/ParameterValues.h"
#include "tests/support/Waiting.h"
#include "tools/host/ModuleWindow.h"

#include <list>

namespace velturamic::test
{
namespace
{
enum class Via
{
    module,
    processor
};

void PrintTo (Via via, std::ostream* stream)
{
    *stream << (via == Via::module ? "module" : "processor");
}

class Victim
{
public:
    Victim (Via via, int seed) : random (seed)
    {
        if (via == Via::module)
            hosted.emplace (builtBundle());
        else
            direct.emplace();
    }

    juce::AudioProcessor& get() { return hosted ? (juce::AudioProcessor&) hosted->getInstance() : *direct; }

    void activate (double sampleRate, int numChannels, int blockSize)
    {
        if (get().getTotalNumInputChannels() != numChannels)
        {
            const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
            get().releaseResources();
            ASSERT_TRUE (get().setBusesLayout ({ { channels }, { channels } }));
        }

        get().prepareToPlay (sampleRate, blockSize);
    }

    /** Automates every parameter, plays a block of noise and says whether what came out could be audio. */
    bool playAutomated (int numSamples)
    {
        for (int slot = 0; slot < Slot::count; ++slot)
            get().getParameters()[slot]->setValueNotifyingHost (slot == Slot::power ? 0.4f + 0.6f * random.nextFloat()
                                                                                    : random.nextFloat());

        // Now and then a broken automation curve.
        if (random.nextInt (10) == 0)
            get().getParameters()[random.nextInt (Slot::count)]->setValueNotifyingHost (NAN);

        return play (numSamples);
    }

    bool play (int numSamples)
    {
        auto block = makeNoise (get().getTotalNumInputChannels(), numSamples, 1.0f, random.nextInt());
        juce::MidiBuffer midi;
        get().processBlock (block, midi);
        return isFinite (block) && block.getMagnitude (0, numSamples) < 30.0f;
    }

    void restore (const juce::MemoryBlock& bytes)
    {
        if (hosted)
            hosted->restoreState (bytes);
        else
            direct->setStateInformation (bytes.getData(), (int) bytes.getSize());
    }

    void saveAndRestore()
    {
        // JUCE's host would otherwise take a short-lived lock of its own, which can be signalled after it is gone.
        std::optional<juce::MessageManager::Lock::ScopedLockType> held;

        if (hosted)
            held.emplace (messageThreadLock);

        juce::MemoryBlock saved;
        get().getStateInformation (saved);
        get().setStateInformation (saved.getData(), (int) saved.getSize());
    }

    std::unique_ptr<juce::Component> openWindow()
    {
        if (hosted)
            return std::make_unique<host::ModuleWindow> (*hosted);

        std::unique_ptr<juce::Component> editor (direct->createEditor());
        editor->addToDesktop (0);
        editor->setVisible (true);
        return editor;
    }

    juce::Random random;

private:
    juce::MessageManager::Lock messageThreadLock;
    std::optional<host::HostedModule> hosted;
    std::optional<VelturamicAudioProcessor> direct;
};

/** Calls a function over and over on a thread of its own, for as long as it lives. */
class Hammer
{
public:
    explicit Hammer (std::function<void()> blow)
        : work (std::async (std::launch::async,
                            [this, blow = std::move (blow)]
                            {
                                for (; ! stopping; ++blows)
                                    blow();
                            }))
    {
    }

    // The thread may need the message thread to finish its last call.
    ~Hammer()
    {
        stopping = true;
        eventually ([this] { return isReady (work); });
    }

    /** Runs the message loop until that many more calls have been made. */
    bool goesOnFor (int count) const
    {
        return eventually ([this, target = blows + count] { return blows >= target; });
    }

private:
    std::atomic<bool> stopping { false };
    std::atomic<int> blows { 0 };
    std::future<void> work;
};

using Abuse = testing::TestWithParam<Via>;
} // namespace

TEST_P (Abuse, AnyRateLayoutAndBlockSizeWithAndWithoutARelease)
{
    Victim victim (GetParam(), 1);
    auto& random = victim.random;

    for (const auto sampleRate :
         { 8000.0, 192000.0, 11025.0, 44100.0, 16000.0, 96000.0, 22050.0, 47999.5, 176400.0, 32000.0 })
    {
        for (const auto blockSize : { 1 + random.nextInt (64), 8192 })
        {
            if (random.nextBool())
                victim.get().releaseResources();

            victim.activate (sampleRate, 1 + random.nextInt (2), blockSize);

            for (const auto numSamples : { 0, 1, blockSize, random.nextInt (blockSize), 0, random.nextInt (blockSize),
                                           2, random.nextInt (blockSize) })
                ASSERT_TRUE (victim.playAutomated (std::min (numSamples, blockSize)))
                    << sampleRate << " Hz, " << numSamples << " samples";
        }
    }
}

TEST_P (Abuse, RandomStateBlobs)
{
    Victim victim (GetParam(), 2);
    victim.activate (48000.0, 2, 64);

    for (int round = 0; round < 500; ++round)
    {
        // One in four is mostly ones, where the NaNs and infinities are.
        std::vector<juce::uint8> bytes ((size_t) victim.random.nextInt (80));
        std::generate (bytes.begin(), bytes.end(),
                       [&] {
                           return (juce::uint8) (
                               round % 4 == 0 && victim.random.nextInt (4) > 0 ? 0xff : victim.random.nextInt (256));
                       });
        victim.restore ({ bytes.data(), bytes.size() });

        ASSERT_THAT (valuesOf (victim.get()), testing::Each (testing::AllOf (testing::Ge (0.0f), testing::Le (1.0f))))
            << round;
        ASSERT_TRUE (victim.play (64)) << round;
    }
}

TEST_P (Abuse, AutomationAndStateFromOtherThreadsWhileTheWindowOpensAndCloses)
{
    Victim victim (GetParam(), 3);
    victim.activate (48000.0, 2, 256);

    const Hammer audio ([&] { ASSERT_TRUE (victim.playAutomated (victim.random.nextInt (257))); });
    const Hammer state ([&] { victim.saveAndRestore(); });

    // The first windows close before they have drawn anything, the last after many ticks.
    for (const auto blocks : { 0, 10, 1000, 5000 })
    {
        const auto window = victim.openWindow();
        ASSERT_TRUE (audio.goesOnFor (blocks) && state.goesOnFor (std::min (blocks, 5)));
    }
}

TEST_P (Abuse, SeveralInstancesOnSeveralThreads)
{
    std::list<Victim> victims;
    std::list<Hammer> threads;

    for (int seed = 0; seed < 8; ++seed)
    {
        auto& victim = victims.emplace_back (GetParam(), seed);
        victim.activate (44100.0, 1 + seed % 2, 512);
        const auto& thread =
            threads.emplace_back ([&victim] { ASSERT_TRUE (victim.playAutomated (victim.random.nextInt (513))); });
        ASSERT_TRUE (thread.goesOnFor (100));

        // Tracks come and go while the others play.
        if (victims.size() > 3)
        {
            threads.pop_front();
            victims.pop_front();
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Via, Abuse, testing::Values (Via::module, Via::processor));
} // namespace velturamic::test
