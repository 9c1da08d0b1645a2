#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main (int argc, char* argv[])
{
    // The tests run on the message thread, as a host's calls do.
    const juce::ScopedJuceInitialiser_GUI framework;
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
