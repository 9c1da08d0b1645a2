#pragma once

#include <juce_osc/juce_osc.h>

namespace velturamic
{
/** Receives OSC messages of a single float from a UDP port and delivers them on the message thread. Every other
    datagram, and any longer than a real sender's, is dropped without being taken apart.

    It stands in for juce::OSCReceiver, which unpacks bundles by recursion before any listener can decline them: one
    datagram of bundles within bundles overruns the 1 MB stack that a Windows host gives a thread.
*/
class OscFloatReceiver : private juce::Thread, private juce::MessageListener
{
public:
    OscFloatReceiver();
    ~OscFloatReceiver() override;

    /** Binds a port on all interfaces, in place of the one it had. Other sockets may share it. */
    bool connect (int port);

    /** Stops the receiving thread and frees the port. A subclass calls this first thing in its destructor. */
    void disconnect();

private:
    virtual void oscMessageReceived (const juce::OSCMessage& message) = 0;

    void run() override;
    void handleMessage (const juce::Message& message) override;

    std::unique_ptr<juce::DatagramSocket> socket;

    JUCE_DECLARE_NON_COPYABLE (OscFloatReceiver)
};
} // namespace velturamic
