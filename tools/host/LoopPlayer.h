#pragma once

#include "tools/host/Clip.h"
#include "tools/host/HostedModule.h"

#include <thread>

namespace velturamic::host
{
/** Stands in for a sound card: for as long as it lives, a thread of its own runs a clip through a prepared module,
    round and round and in real time. The output is thrown away.
*/
class LoopPlayer
{
public:
    LoopPlayer (HostedModule& moduleToFeed, Clip clipToLoop);
    ~LoopPlayer();

private:
    void run();

    HostedModule& hosted;
    const Clip clip;
    std::atomic<bool> stopping { false };
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (LoopPlayer)
};
} // namespace velturamic::host
