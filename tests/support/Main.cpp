#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#ifdef __SANITIZE_ADDRESS__
#include <csignal>
#include <sys/prctl.h>

// JUCE forks to ask the desktop for its theme, and the child can hang in the sanitizer's heap. It must not outlive
// its test and keep the OSC port from the next.
[[maybe_unused]] const auto childrenDieWithUs =
    pthread_atfork (nullptr, nullptr, [] { prctl (PR_SET_PDEATHSIG, SIGKILL); });

// A leak can be traced only to a library that is still loaded at the end, so the module and the graphics driver stay.
extern "C" __attribute__ ((visibility ("default"))) int dlclose (void*) noexcept
{
    return 0;
}
#endif

int main (int argc, char* argv[])
{
    // The tests run on the message thread, as a host's calls do.
    const juce::ScopedJuceInitialiser_GUI framework;
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
