/*
 * Reads datagrams on a thread of its own and posts those of the one accepted layout to the message
 * thread, where the subclass receives them. The check rebuilds the header that a datagram's
 * address calls for and compares the two byte by byte.
 */
#include "editor/OscFloatReceiver.h"

namespace velturamic
{
namespace
{
struct Delivery final : juce::Message
{
    explicit Delivery (juce::OSCMessage messageToDeliver) : message (std::move (messageToDeliver)) {}

    const juce::OSCMessage message;
};

/** Such a message is its address, zeros up to the next multiple of four bytes, ",f", two zeros and a big-endian float.
 */
std::optional<juce::OSCMessage> parseFloatMessage (std::string_view datagram)
{
    constexpr size_t wordSize = 4;
    constexpr size_t longestMessage = 144;

    if (datagram.size() > longestMessage)
        return std::nullopt;

    // "/gain" has 5 characters and gets 3 zeros, making 8; with the type tag the header is 12
    // bytes and the datagram must be 16. An address of 8 gets 4 zeros, since at least one must end
    // it. Without any zero the whole datagram becomes the address, and the length test fails.
    const std::string address (datagram.substr (0, datagram.find ('\0')));
    const auto header =
        address + std::string (wordSize - address.size() % wordSize, '\0') + std::string (",f\0\0", wordSize);

    if (datagram.size() != header.size() + wordSize || datagram.substr (0, header.size()) != header
        || ! juce::CharPointer_ASCII::isValidString (address.c_str(), (int) address.size()))
        return std::nullopt;

    // Plain ASCII can still be no OSC address, for instance without its leading slash; the
    // constructor then throws.
    try
    {
        const auto value = juce::MemoryInputStream (&datagram[header.size()], wordSize, false).readFloatBigEndian();
        return juce::OSCMessage (juce::OSCAddressPattern (address.c_str()), value);
    }
    catch (const juce::OSCFormatError&)
    {
        return std::nullopt;
    }
}
} // namespace

OscFloatReceiver::OscFloatReceiver() : Thread ("JUCE OSC server") {}

OscFloatReceiver::~OscFloatReceiver()
{
    disconnect();
}

bool OscFloatReceiver::connect (int port)
{
    disconnect();
    socket = std::make_unique<juce::DatagramSocket> (false);
    // The thread starts only on a bound socket. After a failure the socket stays until the next
    // connect() or disconnect().
    return socket->bindToPort (port) && startThread();
}

void OscFloatReceiver::disconnect()
{
    if (socket == nullptr)
        return;

    // Shutting the socket down ends the thread's wait.
    signalThreadShouldExit();
    socket->shutdown();
    waitForThreadToExit (-1);
    socket.reset();
}

void OscFloatReceiver::run()
{
    constexpr int largestDatagram = 65535;
    constexpr int longestWaitMs = 100;
    std::vector<char> buffer (largestDatagram);

    // A wait that times out gives 0 and leads to another look at the exit flag; a negative result
    // ends the thread.
    while (! threadShouldExit() && socket->waitUntilReady (true, longestWaitMs) >= 0)
        if (const auto size = socket->read (buffer.data(), largestDatagram, false); size > 0)
            if (auto message = parseFloatMessage ({ buffer.data(), (size_t) size }))
                postMessage (std::make_unique<Delivery> (std::move (*message)).release());
}

// The cast holds because run() is the only sender and posts nothing but Delivery objects.
void OscFloatReceiver::handleMessage (const juce::Message& message)
{
    oscMessageReceived (static_cast<const Delivery&> (message).message);
}
} // namespace velturamic
