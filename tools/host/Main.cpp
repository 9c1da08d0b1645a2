/*
 * Command-line front end for the hosted module. The run function picks a command by its first word
 * and the number of arguments; rendering and showing both load a module, read a clip, apply the
 * options and only then process audio. Errors travel up as exceptions to main, which prints the
 * message and returns 1, and wrong usage takes the same path with the usage text as its message.
 */
#include "engine/PresetTable.h"
#include "tools/host/DemoClip.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/ModuleWindow.h"
#include "tools/host/WavFile.h"

#include <iostream>

namespace velturamic::host
{
namespace
{
constexpr auto usage = R"(usage:
  velturamic-host render <module> <in.wav> <out.wav> [options]   run a file through the module
  velturamic-host show <module> <in.wav> [options]               show the window while the file loops through it
  velturamic-host clip <out.wav>                                 write a short piece of music
  velturamic-host presets                                        list the presets
options, applied in the order given:
  --block <samples>   --preset <name>   --set <parameter name>=<0 to 1>)";

juce::File toFile (const juce::String& path)
{
    // An absolute path comes through unchanged, because getChildFile then ignores the directory it
    // is called on.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

void applyOptionsAndPrepare (HostedModule& hosted, const Clip& clip, const juce::StringArray& arguments,
                             int firstOption)
{
    auto blockSize = HostedModule::defaultBlockSize;

    // Options come in pairs of name and value. StringArray gives an empty string past its end, so
    // a final --block or --set without a value ends in the usage error.
    for (int i = firstOption; i < arguments.size(); i += 2)
    {
        const auto& option = arguments[i];
        const auto& value = arguments[i + 1];

        // Presets and settings take effect at once, so a --set after a --preset overrides it. The
        // split is at the first equals sign, and text that does not begin with a number makes stof
        // throw.
        if (option == "--block" && value.getIntValue() > 0)
            blockSize = value.getIntValue();
        else if (option == "--preset")
            hosted.applyPreset (value);
        else if (option == "--set" && value.contains ("="))
            hosted.setParameter (value.upToFirstOccurrenceOf ("=", false, false),
                                 std::stof (value.fromFirstOccurrenceOf ("=", false, false).toStdString()));
        else
            throw std::runtime_error (usage);
    }

    // The block size is known only after the last option, so preparing comes last.
    hosted.prepare (clip.sampleRate, clip.samples.getNumChannels(), blockSize);
}

void render (const juce::StringArray& arguments)
{
    HostedModule hosted (toFile (arguments[1]));
    auto clip = readWav (toFile (arguments[2]));
    // Options start after the command, module, input and output, hence index 4; show has no output
    // file and starts at 3.
    applyOptionsAndPrepare (hosted, clip, arguments, 4);
    hosted.render (clip.samples);
    writeWav (toFile (arguments[3]), clip);
}

void show (const juce::StringArray& arguments)
{
    HostedModule hosted (toFile (arguments[1]));
    const auto clip = readWav (toFile (arguments[2]));
    applyOptionsAndPrepare (hosted, clip, arguments, 3);

    // Both objects use the module and are destroyed in reverse order: the window closes, the audio
    // thread is joined, and only then is the module released.
    const LoopPlayer player (hosted, clip);
    const ModuleWindow window (hosted);
    constexpr int closeCheckMs = 50;

    // The close button sets its flag while messages are dispatched here, so it is noticed within
    // about 50 ms. A quit message ends the loop too.
    while (! window.wantsToClose() && juce::MessageManager::getInstance()->runDispatchLoopUntil (closeCheckMs))
    {
    }
}

void run (const juce::StringArray& arguments)
{
    // Without arguments this is an empty string, which matches no command and leads to the usage
    // text.
    const auto& command = arguments[0];

    if (command == "render" && arguments.size() >= 4)
        render (arguments);
    else if (command == "show" && arguments.size() >= 3)
        show (arguments);
    else if (command == "clip" && arguments.size() == 2)
        writeWav (toFile (arguments[1]), makeDemoClip());
    else if (command == "presets" && arguments.size() == 1)
        for (const auto& preset : presetTable)
            std::cout << preset.displayName << '\n';
    else
        throw std::runtime_error (usage);
}
} // namespace
} // namespace velturamic::host

int main (int argc, char* argv[])
{
    // Declared outside the try block so that JUCE is still running while an exception unwinds the
    // module and window.
    const juce::ScopedJuceInitialiser_GUI framework;

    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        velturamic::host::run (arguments);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
