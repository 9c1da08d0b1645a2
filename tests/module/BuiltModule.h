#pragma once

#include <juce_core/juce_core.h>

namespace velturamic::test
{
/** A path of the build machine. Wine shows its root as drive Z. */
inline juce::File buildMachineFile (const juce::String& path)
{
#if JUCE_WINDOWS
    if (path.startsWithChar ('/'))
        return { "Z:" + path };
#endif
    return { path };
}

/** The bundle under test: this build's own, unless the environment names another. */
inline juce::File builtBundle()
{
    return buildMachineFile (juce::SystemStats::getEnvironmentVariable ("VELTURAMIC_BUNDLE", VELTURAMIC_BUNDLE));
}
} // namespace velturamic::test
