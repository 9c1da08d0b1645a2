#include "editor/AmpOSCReceiver.h"

namespace velturamic
{
namespace
{
/** The framework matches a pattern by trying every combination of its wildcards, so a few dozen of them would hold up
    the host for minutes. This multiplies out the combinations in each stretch between slashes, which are matched one
    at a time, and allows about as many as three stars make.
*/
bool isCheapToMatch (std::string_view pattern)
{
    constexpr size_t mostCombinations = 5000;
    constexpr size_t waysForAStar = 17; // from none to all of the 16 letters of our longest name

    size_t combinations = 1;

    for (size_t i = 0; i < pattern.size() && combinations <= mostCombinations; ++i)
    {
        if (pattern[i] == '/')
        {
            combinations = 1;
        }
        else if (pattern[i] == '*')
        {
            combinations *= waysForAStar;
        }
        else if (pattern[i] == '{' || pattern[i] == '[')
        {
            // A set cannot match in more ways than it is long.
            const auto end = std::min (pattern.find_first_of (pattern[i] == '{' ? "}/" : "]/", i), pattern.size());
            combinations *= end - i;
            i = end - 1;
        }
    }

    return combinations <= mostCombinations;
}
} // namespace

AmpOSCReceiver::AmpOSCReceiver()
{
    connectToPort (port);
}

void AmpOSCReceiver::connectToPort (int portToBind)
{
    connected = connect (portToBind);
}

void AmpOSCReceiver::oscMessageReceived (const juce::OSCMessage& message)
{
    const auto pattern = message.getAddressPattern();

    if (! isCheapToMatch (pattern.toString().toStdString()))
        return;

    // Not a number fails the comparison and becomes 0.
    const auto sent = message[0].getFloat32();
    const double value = sent > 0.0f ? std::min (sent, 1.0f) : 0.0f;

    if (pattern.matches (gainAddress))
        gainValue = value;
    else if (pattern.matches (masterAddress))
        masterValue = value;
}
} // namespace velturamic
