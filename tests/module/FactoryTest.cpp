/*
 * Loads the plug-in's binary without a host and reads the identity that its factory reports. The
 * path leads from the exported function to the factory, and from there through queryInterface to
 * the extended interface, which expectClass reads once for the processor and once for the
 * controller. References taken on the way are given back before the library goes out of scope.
 */
#include "tests/module/BuiltModule.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ipluginbase.h>

namespace velturamic::test
{
namespace
{
#if JUCE_WINDOWS
constexpr auto binaryPath = "Contents/x86_64-win/Velturamic.vst3";
// Windows stores the first eight bytes of an ID in GUID order: abcdef01 is reversed to 01efcdab,
// and the pairs 9182 and faeb become 8291 and ebfa. The last eight bytes are the same on both
// platforms.
constexpr auto componentId = "01efcdab 8291ebfa 566b7274 426d7134";
constexpr auto controllerId = "01efcdab 3412cdab 566b7274 426d7134";
#else
constexpr auto binaryPath = "Contents/x86_64-linux/Velturamic.so";
constexpr auto componentId = "abcdef01 9182faeb 566b7274 426d7134";
constexpr auto controllerId = "abcdef01 1234abcd 566b7274 426d7134";
#endif

void expectClass (Steinberg::IPluginFactory2& factory, int index, const char* id, const char* category)
{
    SCOPED_TRACE (category);
    Steinberg::PClassInfo2 info;
    ASSERT_EQ (factory.getClassInfo2 (index, &info), Steinberg::kResultOk);

    EXPECT_EQ (juce::String::toHexString (info.cid, sizeof (info.cid), 4), id);
    EXPECT_EQ (info.cardinality, 0x7fffffff);
    EXPECT_STREQ (info.category, category);
    EXPECT_STREQ (info.name, "Velturamic");
    EXPECT_EQ (info.classFlags, 0U);
    EXPECT_STREQ (info.subCategories, "Fx");
    EXPECT_STREQ (info.vendor, "FendrelMarquoise");
    EXPECT_STREQ (info.version, "1.2.0");
    EXPECT_STREQ (info.sdkVersion, "VST 3.7.2");
}
} // namespace

TEST (Factory, GivesTheIdentityThatHostsStoreInTheirProjects)
{
    juce::DynamicLibrary library (builtBundle().getChildFile (binaryPath).getFullPathName());
    const auto getFactory = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"));
    ASSERT_NE (getFactory, nullptr);

    auto* factory = getFactory();
    factory->addRef();
    // Adding and releasing a reference reads the count without changing it. The next getFactory
    // call must return the same object with exactly one more reference, since releasing that one
    // gives this number again.
    const auto references = factory->release();
    EXPECT_EQ (getFactory(), factory);
    EXPECT_EQ (factory->release(), references);

    Steinberg::PFactoryInfo info;
    ASSERT_EQ (factory->getFactoryInfo (&info), Steinberg::kResultOk);
    EXPECT_STREQ (info.vendor, "FendrelMarquoise");
    EXPECT_STREQ (info.url, "");
    EXPECT_STREQ (info.email, "");
    EXPECT_EQ (info.flags, 16);
    EXPECT_EQ (factory->countClasses(), 2);

    Steinberg::IPluginFactory2* extended = nullptr;
    ASSERT_EQ (factory->queryInterface (Steinberg::IPluginFactory2_iid, reinterpret_cast<void**> (&extended)),
               Steinberg::kResultOk);
    expectClass (*extended, 0, componentId, "Audio Module Class");
    expectClass (*extended, 1, controllerId, "Component Controller Class");
    extended->release();
    factory->release();
}
} // namespace velturamic::test
