/*
 * Loads the built module through the host code and checks what a project depends on: parameters,
 * buses, programs and saved state. The tests ask through JUCE's plug-in instance, so the answers
 * have passed through the plug-in format and are not read from the processor directly. Each test
 * has a module of its own, which starts from the default values.
 */
#include "tests/module/BuiltModule.h"
#include "tests/support/ParameterValues.h"
#include "tests/support/StateBytes.h"
#include "tools/host/HostedModule.h"

namespace velturamic::test
{
namespace
{
struct Hosted : testing::Test
{
    host::HostedModule hosted { builtBundle() };
    // Refers into the module above, so it has to be declared after it.
    juce::AudioPluginInstance& instance = hosted.getInstance();
};
} // namespace

TEST_F (Hosted, ShowsTenAutomatableParametersAndTheFrameworksBypass)
{
    struct Expected
    {
        const char *name, *lowest, *highest;
    };

    const std::vector<Expected> expected {
        { "Output", "0.00", "1.00" },  { "Power", "Off", "On" },      { "Preamp input", "0.00", "1.00" },
        { "Wow", "0.00", "1.00" },     { "Noise", "0.00", "1.00" },   { "Equalizer", "7 1/2", "3 3/4" },
        { "Tape age", "New", "Old" },  { "Flutter", "0.00", "1.00" }, { "Meter in/out", "Input", "Output" },
        { "Dry/Wet", "0.00", "1.00" },
    };

    // Ten parameters of our own fill slots 0 to 9 and the bypass comes last, at index 10. The loop
    // below covers only the ten.
    ASSERT_EQ (instance.getParameters().size(), 11);
    EXPECT_EQ (instance.getParameters()[10], instance.getBypassParameter());
    EXPECT_THAT (valuesOf (instance), areValues (defaultValues));

    for (size_t slot = 0; slot < expected.size(); ++slot)
    {
        SCOPED_TRACE (expected[slot].name);
        // The expected IDs are consecutive, so slot 9 has to answer with 458736048. Moving a
        // parameter to another slot would fail here even if its name and texts stayed right.
        const auto& parameter = *instance.getHostedParameter ((int) slot);

        // 458736039 is the framework's hash of "parameter0"; projects store their automation under these numbers.
        EXPECT_EQ (parameter.getParameterID(), juce::String (458736039 + (int) slot));
        EXPECT_EQ (parameter.getName (100), expected[slot].name);
        EXPECT_EQ (parameter.getText (0.0f, 100), expected[slot].lowest);
        EXPECT_EQ (parameter.getText (1.0f, 100), expected[slot].highest);
        EXPECT_EQ (parameter.getLabel(), "");
        EXPECT_TRUE (parameter.isAutomatable());
    }
}

TEST_F (Hosted, IsAPlainEffectWithNoProgramsToChooseFrom)
{
    // A single program is published without a program list, which this host counts as none.
    EXPECT_LE (instance.getNumPrograms(), 1);
    EXPECT_EQ (instance.getProgramName (0), "");
    EXPECT_FALSE (instance.acceptsMidi());
    EXPECT_FALSE (instance.producesMidi());
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);
}

TEST_F (Hosted, TakesOnlyMonoToMonoAndStereoToStereo)
{
    using Set = juce::AudioChannelSet;
    // Only asks whether a layout would be accepted; the instance keeps the layout it has.
    const auto takes = [this] (const Set& in, const Set& out) {
        return instance.checkBusesLayoutSupported ({ { in }, { out } });
    };

    EXPECT_EQ (instance.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (instance.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance.getChannelLayoutOfBus (false, 0), Set::stereo());

    EXPECT_TRUE (takes (Set::mono(), Set::mono()));
    EXPECT_TRUE (takes (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (takes (Set::mono(), Set::stereo()));
    EXPECT_FALSE (takes (Set::stereo(), Set::mono()));
    // Equal input and output are not enough: six channels on both sides are still refused.
    EXPECT_FALSE (takes (Set::create5point1(), Set::create5point1()));
}

TEST_F (Hosted, SavesAndRestoresThirtySevenBytes)
{
    // The framework follows our bytes with a trailer of its own, which opens with eight zeros and its tree's name.
    const auto trailer = "0000000000000000" + juce::String::toHexString ("JUCEPrivateData", 15);
    // Compares our bytes and the 23 that open the trailer, eight zeros and fifteen letters.
    // Whatever follows is cut off by setSize, which would also fill a state that is too short with
    // zeros, so that it compares as different.
    const auto expectState = [&] (const juce::String& hex)
    {
        const auto expected = fromHex (hex + trailer);
        auto saved = hosted.saveState();
        saved.setSize (expected.getSize(), true);
        EXPECT_EQ (saved, expected);
    };

    expectState (defaultStateHex);
    // These bytes come without the framework's trailer, and the values must be restored all the
    // same.
    hosted.restoreState (fromHex (changedStateHex));
    EXPECT_THAT (valuesOf (instance), areValues (changedValues));
    expectState (changedStateHex);

    host::HostedModule second (builtBundle());
    juce::MemoryBlock project;
    instance.getStateInformation (project);
    // The second instance must still have its defaults here. Otherwise the changed values found
    // below could come from something the two instances share and not from the project.
    EXPECT_THAT (valuesOf (second.getInstance()), areValues (defaultValues));
    second.getInstance().setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_THAT (valuesOf (second.getInstance()), areValues (changedValues));
}
} // namespace velturamic::test
