#pragma once

#include <juce_events/juce_events.h>

#include <future>

namespace velturamic::test
{
/** Runs the message loop until the condition holds. False if it still does not after far longer than it could need. */
inline bool eventually (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (60);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }

    return true;
}

template <typename Result>
bool isReady (const std::future<Result>& work)
{
    return work.wait_for (std::chrono::seconds (0)) == std::future_status::ready;
}

/** Delivers every message that has been posted so far. */
inline void deliverMessages()
{
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    eventually ([&] { return *delivered; });
}
} // namespace velturamic::test
