/*
 * Opens the module's window and checks its size and lifetime and, on Linux, works it with a real
 * pointer and judges it by screenshots. Person turns positions in the editor into screen positions
 * and runs command line tools for each click and look, while the message loop goes on so that the
 * window can respond. The long test is one session in which later steps build on earlier ones:
 * pictures taken at rest are what later states are compared with.
 */
#include "tests/module/BuiltModule.h"
#include "tests/support/Audio.h"
#include "tests/support/Pictures.h"
#include "tests/support/Waiting.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/ModuleWindow.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
TEST (ModuleWindow, OpensAtItsFixedSizeAndClosesAgainAndAgain)
{
    host::HostedModule hosted (builtBundle());

    for (int opening = 0; opening < 3; ++opening)
    {
        const host::ModuleWindow window (hosted);
        ASSERT_TRUE (eventually ([&] { return window.isShowing(); }));
        deliverMessages();

        const auto* editor = hosted.getInstance().getActiveEditor();
        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (1062, 540));
        EXPECT_FALSE (editor->isResizable());
    }

    // The last window was destroyed at the end of its round, and the editor must have gone with
    // it.
    EXPECT_EQ (hosted.getInstance().getActiveEditor(), nullptr);
}

#if JUCE_LINUX
namespace
{
using Area = juce::Rectangle<int>;

/** Someone at the desk, who has only the mouse and their eyes. Positions are in the plug-in's window. */
class Person
{
public:
    // The editor serves only to convert positions, and must outlive this object.
    explicit Person (const juce::Component& editorToUse) : editor (editorToUse) {}

    void click (juce::Point<int> at) const { run ("xdotool " + moveTo (at) + " click 1"); }

    // The stop halfway gives the plug-in a move with the button held before the final one. Each
    // step is a command of its own, and messages are handled between them.
    void drag (juce::Point<int> from, juce::Point<int> to) const
    {
        for (const auto& step :
             { moveTo (from) + " mousedown 1", moveTo ((from + to) / 2), moveTo (to), juce::String ("mouseup 1") })
            run ("xdotool " + step);
    }

    // Photographs the screen itself, so the picture includes anything that lies over the window
    // or, outside it, the desktop.
    juce::Image look (Area area) const
    {
        const auto onScreen = editor.localAreaToGlobal (area);
        const juce::TemporaryFile file (".png");
        run (juce::String::formatted ("import -silent -window root -crop %dx%d+%d+%d png24:", onScreen.getWidth(),
                                      onScreen.getHeight(), onScreen.getX(), onScreen.getY())
             + file.getFile().getFullPathName());
        return juce::ImageFileFormat::loadFrom (file.getFile());
    }

    // More than 20 pixels must differ, so a few stray ones do not count as a change. Seeing
    // something again is stricter and allows no difference at all.
    bool seesChange (Area area, const juce::Image& before) const
    {
        return eventually ([&] { return countDifferentPixels (look (area), before) > 20; });
    }

    bool seesAgain (Area area, const juce::Image& before) const
    {
        return eventually ([&] { return countDifferentPixels (look (area), before) == 0; });
    }

    /** Several changes in a row, which a single repaint cannot account for. */
    bool seesMotion (Area area) const
    {
        // Each step takes a fresh picture to compare with, and the first step without a change
        // ends the check.
        return seesChange (area, look (area)) && seesChange (area, look (area)) && seesChange (area, look (area));
    }

    /** The same picture in so many looks that a frame would have been due many times over. */
    bool seesStandstill (Area area) const
    {
        auto last = look (area);
        auto since = juce::Time::getMillisecondCounter();

        return eventually (
            [&]
            {
                // The exchange stores the new picture and hands back the one before, so
                // neighbouring looks are compared. A single differing pixel starts the 500 ms
                // again.
                if (const auto now = look (area); countDifferentPixels (now, std::exchange (last, now)) > 0)
                    since = juce::Time::getMillisecondCounter();

                return juce::Time::getMillisecondCounter() - since > 500;
            });
    }

private:
    juce::String moveTo (juce::Point<int> position) const
    {
        const auto onScreen = editor.localPointToGlobal (position);
        return "mousemove " + juce::String (onScreen.x) + " " + juce::String (onScreen.y);
    }

    static void run (const juce::String& command)
    {
        // On another thread, so that the window stays alive meanwhile.
        auto status =
            std::async (std::launch::async, [command] { return std::system (("timeout 60 " + command).toRawUTF8()); });
        eventually ([&] { return isReady (status); });
        // Should the wait above give up first, get() still blocks until the command ends, which
        // timeout forces after 60 seconds. Its exit status then fails the test.
        ASSERT_EQ (status.get(), 0) << command;
    }

    const juce::Component& editor;
};
} // namespace

TEST (ModuleWindow, WorksWithARealMouseOnARealScreen)
{
    // Positions are measured in the editor's 1062 by 540 pixels, so a change to the layout means
    // measuring them again.
    const Area leftReel (140, 20, 330, 140), rightReel (610, 20, 330, 140), leftNeedle (285, 394, 75, 55),
        rightNeedle (426, 394, 75, 55);
    const Area wowKnob (670, 454, 42, 42), outputKnob (557, 398, 72, 72), lamp (67, 388, 56, 42),
        nameplate (630, 225, 80, 60);
    const juce::Point<int> powerSwitch (990, 430), presetList (530, 524), aboutButton (66, 19), closeMark (702, 157);

    host::HostedModule hosted (builtBundle());
    hosted.prepare (48000.0, 2);
    const host::ModuleWindow window (hosted);
    const Person person (*hosted.getInstance().getActiveEditor());
    // One pixel of dragging is worth 1 / 250 = 0.004, so the tolerance forgives three pixels.
    const auto becomes = [&] (const char* name, float value)
    { return eventually ([&] { return std::abs (hosted.getParameter (name) - value) < 0.015f; }); };

    // The reels turn before any audio has been played, while the needle rests.
    ASSERT_TRUE (person.seesMotion (leftReel) && person.seesMotion (rightReel));
    ASSERT_TRUE (person.seesStandstill (leftNeedle));

    // A knob's whole range is 250 pixels of dragging.
    const auto wowAtRest = person.look (wowKnob);
    // Up is negative: 100 of 250 pixels raise the knob from 0 to 0.4.
    person.drag (wowKnob.getCentre(), wowKnob.getCentre().translated (0, -100));
    ASSERT_TRUE (becomes ("Wow", 0.4f));
    EXPECT_TRUE (person.seesChange (wowKnob, wowAtRest));

    // The list drops down below its box, 25 pixels an item; the second is "old tape".
    const Area list (447, 540, 169, 100);
    // Both pictures must be taken before the click. The list's area starts at y = 540, just below
    // the editor, so for now it shows what lies behind.
    const auto desktop = person.look (list), outputAtFull = person.look (outputKnob);
    person.click (presetList);
    ASSERT_TRUE (person.seesChange (list, desktop) && person.seesStandstill (list));
    // 48 pixels below the box is y = 572, inside the second item, which spans 565 to 590.
    person.click (presetList.translated (0, 48));
    ASSERT_TRUE (becomes ("Output", 0.5f) && becomes ("Wow", 1.0f) && becomes ("Tape age", 1.0f));
    EXPECT_TRUE (person.seesChange (outputKnob, outputAtFull));

    // Taken before the player starts, as these show the needles at rest and the lamp lit.
    const auto leftAtRest = person.look (leftNeedle), rightAtRest = person.look (rightNeedle), lit = person.look (lamp);
    const host::LoopPlayer player (hosted, { makeNoise (2, 48000), 48000.0 });
    EXPECT_TRUE (person.seesChange (leftNeedle, leftAtRest) && person.seesChange (rightNeedle, rightAtRest));

    person.click (powerSwitch);
    ASSERT_TRUE (becomes ("Power", 0.0f));
    // The player is still running, so it is the switch and not silence that brings the needle back
    // to rest.
    EXPECT_TRUE (person.seesChange (lamp, lit) && person.seesAgain (leftNeedle, leftAtRest));
    EXPECT_TRUE (person.seesStandstill (leftReel.getUnion (rightReel)));

    // Set from the host's side this time: the window must follow a change that did not come from
    // the mouse.
    hosted.setParameter ("Power", 1.0f);
    EXPECT_TRUE (person.seesAgain (lamp, lit) && person.seesMotion (leftReel));

    const auto mainPage = person.look (nameplate);
    person.click (aboutButton);
    // The reels were turning a moment ago, so a standstill here shows that the other page has
    // taken their place.
    ASSERT_TRUE (person.seesChange (nameplate, mainPage) && person.seesStandstill (leftReel));
    person.click (closeMark);
    EXPECT_TRUE (person.seesAgain (nameplate, mainPage) && person.seesMotion (leftReel)
                 && person.seesMotion (rightReel));
}
#endif
} // namespace velturamic::test
