#pragma once

#include "editor/OscFloatReceiver.h"

#include <juce_data_structures/juce_data_structures.h>

namespace velturamic
{
/** Listens for OSC on a UDP port for as long as it lives, and keeps the last gain and master value it was sent, held
    to 0 to 1. Nothing acts on them. If the port cannot be had, it stays deaf. Message thread.
*/
class AmpOSCReceiver final : private OscFloatReceiver
{
public:
    AmpOSCReceiver();
    ~AmpOSCReceiver() override { disconnect(); }

    /** Binds a port on all interfaces, in place of the one it had. */
    void connectToPort (int portToBind);

    const int port = 25024;
    const juce::String gainAddress { "/parameter/zov_erov_edidova/Gain" };
    const juce::String masterAddress { "/parameter/zov_erov_edidova/Master" };
    juce::Value gainValue { juce::var (0.5) };
    juce::Value masterValue { juce::var (0.5) };
    bool connected = false;

private:
    void oscMessageReceived (const juce::OSCMessage& message) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpOSCReceiver)
};
} // namespace velturamic
