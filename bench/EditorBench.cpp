#include "bench/PrivateMemory.h"
#include "editor/VelturamicAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

namespace velturamic::bench
{
namespace
{
std::unique_ptr<VelturamicAudioProcessorEditor> openUpToFirstFrame (VelturamicAudioProcessor& processor)
{
    auto editor = std::make_unique<VelturamicAudioProcessorEditor> (processor);
    editor->addToDesktop (0);
    editor->setVisible (true);

    while (! editor->composite->component.texturesLoaded)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    return editor;
}

/** The worst case, in which every picture has still to be decoded. */
void openWindow (benchmark::State& state)
{
    VelturamicAudioProcessor processor;
    std::unique_ptr<VelturamicAudioProcessorEditor> editor;
    juce::ImageCache::releaseUnusedImages();

    while (state.KeepRunning())
        editor = openUpToFirstFrame (processor);
}

void reopenWindow (benchmark::State& state)
{
    VelturamicAudioProcessor processor;

    // The picture cache empties itself after a few seconds, so it is left out of the reckoning.
    const auto settledMegabytes = []
    {
        juce::ImageCache::releaseUnusedImages();
        return privateMegabytes();
    };

    // The first openings load the graphics driver and fill its caches.
    for (int opening = 0; opening < 3; ++opening)
        openUpToFirstFrame (processor);

    const auto before = settledMegabytes();

    while (state.KeepRunning())
        openUpToFirstFrame (processor);

    state.counters["megabytes"] = settledMegabytes() - before;
}

BENCHMARK (openWindow)->Iterations (1)->Repetitions (5);
BENCHMARK (reopenWindow)->Iterations (50);
} // namespace
} // namespace velturamic::bench
