/*
 * Sends hand-built OSC datagrams over loopback UDP to a receiver and checks what reaches its gain
 * and master values. The helpers assemble messages and bundles byte by byte, and gainAfter() sends
 * one datagram, then a valid master message as a fence, and reads the gain once the fence has
 * arrived. That makes "nothing happened" testable without a fixed wait. The tests cover clamping
 * and wildcards, malformed input, patterns too costly to match, and two editors sharing one port.
 */
#include "editor/AmpOSCReceiver.h"
#include "tests/editor/OpenEditor.h"
#include "tests/support/Waiting.h"

#if JUCE_WINDOWS
#include <winsock2.h>
using SocketHandle = SOCKET;
#else
#include <sys/socket.h>
using SocketHandle = int;
#endif

namespace velturamic::test
{
namespace
{
// AmpOSCReceiver is given no port here, so this has to equal the one that it binds by itself.
constexpr int port = 25024;
const std::string prefix = "/parameter/zov_erov_edidova/";
const std::string gain = prefix + "Gain";
const std::string master = prefix + "Master";

// OSC by hand, so that nothing stops a test from getting it wrong.
std::string padded (const std::string& text)
{
    // Adds one to four zero bytes, never none, because OSC strings need a terminator as well as a
    // multiple of four: ",f" grows from 2 to 4 bytes, the 32 of the gain address to 36.
    return text + std::string (4 - text.size() % 4, '\0');
}

template <typename Number>
std::string bigEndian (Number number)
{
    const auto swapped = juce::ByteOrder::swapIfLittleEndian (number);
    return { reinterpret_cast<const char*> (&swapped), sizeof (swapped) };
}

std::string message (const std::string& address, float value)
{
    return padded (address) + padded (",f") + bigEndian (value);
}

std::string bundle (const std::string& element)
{
    // Eight bytes of time tag, then the element's size and the element, which makes 20 bytes of
    // overhead per level.
    return padded ("#bundle") + std::string (8, '\0') + bigEndian ((juce::int32) element.size()) + element;
}

std::string repeated (const char* text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}

void send (const std::string& datagram)
{
    juce::DatagramSocket socket;
    ASSERT_EQ (socket.write ("127.0.0.1", port, datagram.data(), (int) datagram.size()), (int) datagram.size());
}

/** The gain after a datagram has been dealt with, which is known once a master value sent behind it has arrived. */
double gainAfter (AmpOSCReceiver& receiver, const std::string& datagram)
{
    // Both start at 0.5, so an ignored datagram is seen as an unchanged gain, and the 0.125 of the
    // fence cannot be there already.
    receiver.gainValue = 0.5;
    receiver.masterValue = 0.5;
    send (datagram);
    // This relies on loopback delivering the two datagrams in the order in which they were sent.
    send (message (master, 0.125f));
    EXPECT_TRUE (eventually ([&] { return receiver.masterValue == 0.125; }));
    return receiver.gainValue.getValue();
}

/** Whether a socket that shares with nobody can have the port. */
bool isPortFree()
{
    juce::DatagramSocket socket;
    const int off = 0;
    // Address reuse is turned off before the bind, since a socket that allows it could share the
    // port with an open receiver and make it look free.
    setsockopt ((SocketHandle) socket.getRawSocketHandle(), SOL_SOCKET, SO_REUSEADDR,
                reinterpret_cast<const char*> (&off), sizeof (off));
    return socket.bindToPort (port);
}

using Osc = OpenEditor;
} // namespace

TEST_F (Osc, StoresAFloatHeldToItsRangeAlsoThroughOrdinaryWildcards)
{
    AmpOSCReceiver receiver;
    ASSERT_TRUE (receiver.connected);

    // Values beyond 0 to 1 end at the nearer limit, and NaN, which has no nearer one, becomes 0.
    for (const auto& [sent, stored] : { std::pair { 0.25f, 0.25 }, { 1.5f, 1.0 }, { -0.2f, 0.0 }, { NAN, 0.0 } })
        EXPECT_EQ (gainAfter (receiver, message (gain, sent)), stored) << sent;

    for (const auto& pattern : { prefix + "*", prefix + "{Master,Gain}", prefix + "[Gg][Aa][Ii][Nn]",
                                 std::string ("/*/*/*"), std::string ("/para*/z*_*_*a/G?[a-z]*") })
        EXPECT_EQ (gainAfter (receiver, message (pattern, 0.75f)), 0.75) << pattern;

    // A pattern that fits both addresses sets only the gain.
    send (message (prefix + "*", 1.0f));
    // The gain is awaited directly, as a fence would overwrite the master value that is checked
    // next; its 0.125 dates from the last gainAfter() call.
    ASSERT_TRUE (eventually ([&] { return receiver.gainValue == 1.0; }));
    EXPECT_TRUE (receiver.masterValue == 0.125);
}

TEST_F (Osc, IgnoresOtherMessagesBundlesAndMalformedDatagrams)
{
    const auto valid = message (gain, 1.0f);

    // Unpacking this by recursion overruns a stack of 1 MB.
    auto nested = valid;

    // The message has 44 bytes and each level adds 20, so 3248 levels give 65004 bytes, still
    // within the 65507 that a UDP datagram over IPv4 can carry.
    while (nested.size() < 65000)
        nested = bundle (nested);

    // Each entry would set the gain to 1 if its flaw were overlooked, or else has no usable float.
    // The blob sizes are far too large and negative, and the bundle cut to 30 bytes keeps only 10
    // of its 44-byte element.
    const std::vector<std::string> datagrams {
        message (prefix + "gain", 1.0f),
        padded (gain) + padded (","),
        padded (gain) + padded (",i") + bigEndian (1),
        padded (gain) + padded (",ff") + bigEndian (1.0f) + bigEndian (1.0f),
        padded (gain) + padded (",b") + bigEndian (0x7ffffff0),
        padded (gain) + padded (",b") + bigEndian (-8) + "blob",
        padded (gain) + padded (",?") + bigEndian (1.0f),
        valid.substr (0, valid.size() - 2),
        message ("/\xff\xfe", 1.0f),
        message ("no slash", 1.0f),
        valid + "more",
        "/no terminator",
        "/",
        bundle (valid),
        bundle (valid).substr (0, 30),
        nested,
    };

    AmpOSCReceiver receiver;

    for (size_t i = 0; i < datagrams.size(); ++i)
        EXPECT_EQ (gainAfter (receiver, datagrams[i]), 0.5) << "datagram " << i;
}

TEST_F (Osc, IgnoresPatternsThatWouldFreezeTheHost)
{
    AmpOSCReceiver receiver;

    // These would match quickly, so they show that it is the bound that stops them.
    for (const auto& name : { repeated ("*", 12) + "a", repeated ("{,}", 12) + "*", repeated ("{,,,,,,,,}", 5) + "*",
                              "{" + repeated ("x", 200) + ",z}*" })
        ASSERT_EQ (gainAfter (receiver, message ("/parameter/" + name + "/Gain", 1.0f)), 0.5) << name;

    // These would take longer than anyone could wait.
    for (const auto& name : { repeated ("*", 40) + "X", repeated ("{,}", 35) + "X", repeated ("{,}", 20000),
                              "***{" + repeated (",", 60000) })
        EXPECT_EQ (gainAfter (receiver, message ("/parameter/" + name + "/Gain", 1.0f)), 0.5);
}

TEST_F (Osc, TwoWindowsShareThePortAndTheLastToCloseFreesIt)
{
    // Another program on the port would make the later checks meaningless, so this is settled
    // first.
    ASSERT_TRUE (isPortFree());
    open();
    VelturamicAudioProcessor otherProcessor;
    auto other = std::make_unique<VelturamicAudioProcessorEditor> (otherProcessor);
    EXPECT_TRUE (editor->oscReceiver.connected && other->oscReceiver.connected);

    send (message (gain, 1.0f));
    // A datagram to a shared port may reach just one of the sockets, and which one is up to the
    // system.
    EXPECT_TRUE (
        eventually ([&] { return editor->oscReceiver.gainValue == 1.0 || other->oscReceiver.gainValue == 1.0; }));

    other.reset();
    // With the other window gone, the remaining receiver must get each datagram, so gainAfter()
    // can be used again.
    EXPECT_EQ (gainAfter (editor->oscReceiver, message (gain, 0.25f)), 0.25);
    EXPECT_FALSE (isPortFree());

    editor.reset();
    EXPECT_TRUE (isPortFree());
}
} // namespace velturamic::test
