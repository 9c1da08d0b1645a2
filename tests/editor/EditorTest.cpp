/*
 * Drives the plugin editor without a user: tests change layout records or parameters, open the
 * editor, click or turn its widgets and compare what it shows with what the processor holds.
 * Layout changes have to come before open(), which builds the widgets from the records. Changes
 * made on the message thread show at once, while those from another thread wait for tick(). An
 * EditLog notes the slots written during its lifetime, so where it is created decides which writes
 * count.
 */
#include "tests/editor/OpenEditor.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterValues.h"
#include "tests/support/Pictures.h"
#include "tests/support/StateBytes.h"
#include "tests/support/Waiting.h"

namespace velturamic::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// The numbers index the vectors of parameter values. Together with switchSlots they cover slots 0
// to 9 once each, so shown() can be compared with a complete set of values.
const std::vector<std::pair<const char*, int>> knobSlots { { "sliderOutput", 0 }, { "sliderParam1", 2 },
                                                           { "sliderParam2", 3 }, { "sliderParam3", 7 },
                                                           { "sliderParam4", 4 }, { "sliderParam5", 9 } };
const std::vector<std::pair<const char*, int>> switchSlots {
    { "botaoPower", 1 }, { "botaoEq", 5 }, { "botaoTapeAge", 6 }, { "botaoMeter", 8 }
};

// Reads the editor's state from its components rather than from the processor, so that a test can
// tell when the two disagree.
struct Editor : OpenEditor
{
    /** The identifiers of the editor's children, back to front, with each needle's frames named once. */
    std::string stack (bool onlyVisible) const
    {
        // Children are recognised by address; those that belong to no widget are left out of the
        // result.
        std::map<const juce::Component*, juce::String> names;
        const auto note = [&] (const auto& widgets, auto component)
        {
            for (const auto& widget : widgets)
                names[&((*widget).*component)] = widget->identifier;
        };

        note (editor->images, &MyImage::imageComponent);
        note (editor->buttons, &MyButton::imageButton);
        note (editor->sliders, &MySlider::slider);
        note (editor->labels, &MyLabel::label);
        note (editor->comboboxes, &MyCombobox::comboBox);
        note (std::array { editor->composite.get() }, &MyVideoComposite::component);

        // All frames of a needle share its identifier, so that the search below can fold
        // neighbours into one entry.
        for (const auto& needle : editor->animations)
            for (const auto& frame : needle->frameComponents)
                names[frame.get()] = needle->identifier;

        juce::StringArray found;

        // JUCE keeps children back to front. For the first match the index is -1, for which
        // StringArray returns an empty string, so nothing is read out of range.
        for (const auto* child : editor->getChildren())
            if (names.count (child) > 0 && (child->isVisible() || ! onlyVisible)
                && found[found.size() - 1] != names[child])
                found.add (names[child]);

        return found.joinIntoString (" ").toStdString();
    }

    /** What the controls show, by slot. */
    std::vector<float> shown() const
    {
        std::vector<float> values (Slot::count);

        for (const auto& [identifier, slot] : knobSlots)
            values[(size_t) slot] = (float) knob (identifier).getValue();

        // A switch counts as on when its normal picture is its down picture. Image equality
        // compares the shared pixel data object, not the pixels, so two equal-looking copies would
        // count as different.
        for (const auto& [identifier, slot] : switchSlots)
            values[(size_t) slot] =
                button (identifier).imageButton.getNormalImage() == button (identifier).downImage ? 1.0f : 0.0f;

        return values;
    }

    // Gives the index of each needle's visible frame and expects exactly one to be visible. With
    // none visible the index equals the number of frames.
    std::pair<int, int> needles() const
    {
        const auto visibleFrame = [this] (size_t needle)
        {
            const auto& frames = editor->animations[needle]->frameComponents;
            const auto isVisible = [] (const auto& frame) { return frame->isVisible(); };
            EXPECT_EQ (std::count_if (frames.begin(), frames.end(), isVisible), 1);
            return (int) (std::find_if (frames.begin(), frames.end(), isVisible) - frames.begin());
        };

        return { visibleFrame (0), visibleFrame (1) };
    }

    void restore (const juce::String& hex)
    {
        const auto bytes = fromHex (hex);
        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
    }

    bool lampIsLit() const { return image ("luzAcesa").imageComponent.isVisible(); }
    juce::ComboBox& presetList() const { return editor->comboboxes.at (0)->comboBox; }
};
} // namespace

TEST_F (Editor, StacksItsWidgetsByLevelThenKindAndShowsOnePageAtATime)
{
    const std::string controls =
        "sliderInput sliderOutput sliderParam1 sliderParam2 sliderParam3 sliderParam4 sliderParam5 "
        "botaoPower botaoEq botaoTapeAge botaoMeter openAbout openAbout2 ";
    const std::string meters = "animationMeterLeft animationMeterRight ";
    const std::string card = "aboutBlurredBackground aboutBackground logoAbout closeAboutImage ";
    const std::string texts = "labelVersion labelabout1 labelabout2 labelabout3 labelabout4 labelabout5 ";
    const std::string links = "closeAbout labelabout2LinkButton labelabout3LinkButton labelabout4LinkButton "
                              "labelabout5LinkButton logoAboutLinkButton";
    const auto front = "velturamicInterface luzAcesa " + controls + meters + "comboboxPresets ";
    const auto aboutPage = "luzAcesa " + meters + card + texts + links;

    open();
    tick();
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (1062, 540));
    EXPECT_FALSE (editor->isResizable());
    // This includes hidden widgets, so it checks the stacking of both pages at once; the checks in
    // the loop cover which page is visible.
    EXPECT_EQ (stack (false), front + card + "fixCinco " + texts + "videoComposite " + links);
    EXPECT_EQ (find (editor->labels, "labelVersion").label.getText(), "1.2.0");

    // The front page is checked at the start of each round, so the second round also proves that
    // closeAbout brought it back.
    for (const auto* opener : { "openAbout", "openAbout2" })
    {
        EXPECT_EQ (stack (true), front + "fixCinco videoComposite");
        click (opener);
        EXPECT_EQ (stack (true), aboutPage);
        click ("closeAbout");
    }
}

TEST_F (Editor, OpensShowingTheParametersAndWritesNoneOfThem)
{
    restore (changedStateHex);
    // Created after the restore, so that only writes caused by opening the window are noted.
    const EditLog edits (processor);
    open();
    EXPECT_THAT (shown(), areValues (changedValues));
    EXPECT_FALSE (lampIsLit());

    // Automation that lands just as the window opens must not be overwritten either.
    processor.getHolder (Slot::wow).getParameter().setValue (0.1f);
    // Queued messages and a tick both get their turn before the log is checked, so a late write
    // would be noticed too.
    deliverMessages();
    tick();

    EXPECT_THAT (edits.slots, IsEmpty());
    EXPECT_EQ (presetList().getText(), "default preset");
}

TEST_F (Editor, EachKnobWritesItsParameterAndEndsOnTheValueThatItKept)
{
    open();

    for (const auto& [identifier, slot] : knobSlots)
    {
        SCOPED_TRACE (identifier);
        const EditLog edits (processor);
        // 0.123 is kept as 0.12, and the knob has to move back to that value instead of staying
        // where it was put.
        knob (identifier).setValue (0.123, juce::sendNotificationSync);
        // A second call with the value unchanged must not add an edit: the log holds the slot just
        // once.
        knob (identifier).onValueChange();

        EXPECT_THAT (edits.slots, ElementsAre (slot));
        EXPECT_FLOAT_EQ (valuesOf (processor)[(size_t) slot], 0.12f);
        EXPECT_NEAR (knob (identifier).getValue(), 0.12, 1.0e-6);
        EXPECT_NEAR (knob (identifier).getDoubleClickReturnValue(), defaultValues[(size_t) slot], 1.0e-6);
    }

    const EditLog edits (processor);
    // This knob has no parameter in the layout, so turning it writes nothing.
    knob ("sliderInput").setValue (0.9, juce::sendNotificationSync);
    EXPECT_THAT (edits.slots, IsEmpty());
    EXPECT_EQ (knob ("sliderInput").getDoubleClickReturnValue(), 0.5);
}

TEST_F (Editor, EachSwitchFlipsItsParameterEvenWhenItShowsAStaleValue)
{
    open();

    for (const auto& [identifier, slot] : switchSlots)
    {
        SCOPED_TRACE (identifier);
        // Taken afresh in each round, because the switches of earlier rounds stay flipped.
        auto flipped = valuesOf (processor);
        flipped[(size_t) slot] = 1.0f - flipped[(size_t) slot];
        click (identifier);
        EXPECT_THAT (valuesOf (processor), areValues (flipped));
        EXPECT_THAT (shown(), areValues (flipped));

        // setValue tells no listener, so the picture goes stale. Power starts at 1, is clicked to
        // 0 and silently set back to 1; the next click must give 0 again. Going by the picture,
        // which still shows 0, would give 1.
        processor.getHolder (slot).getParameter().setValue (defaultValues[(size_t) slot]);
        click (identifier);
        EXPECT_THAT (valuesOf (processor), areValues (flipped));
    }
}

TEST_F (Editor, FollowsTheMessageThreadAtOnceAndAnotherThreadAtTheNextTick)
{
    open();
    tick();
    // No tick follows, since a change on the message thread has to show immediately.
    restore (changedStateHex);
    EXPECT_THAT (shown(), areValues (changedValues));

    const auto state = fromHex (defaultStateHex);
    // The state is restored on another thread, as a host may do, and without allocating. The join
    // ends that thread before the checks, so the old values below are due to the missing tick and
    // not to timing.
    std::thread ([&]
                 { EXPECT_EQ (countAllocations ([&] { processor.setStateInformation (state.getData(), 37); }), 0); })
        .join();
    EXPECT_THAT (shown(), areValues (changedValues));

    // Showing the new values must not write them back as edits.
    const EditLog edits (processor);
    tick();
    deliverMessages();
    EXPECT_THAT (shown(), areValues (defaultValues));
    EXPECT_THAT (edits.slots, IsEmpty());
}

TEST_F (Editor, ThePresetListAppliesItsChoiceAndKeepsShowingIt)
{
    // Cleared before open(), so that the list is built with a preset that has no name.
    processor.presets[2]->displayName.clear();
    open();
    EXPECT_EQ (presetList().getNumItems(), 5);

    presetList().setSelectedItemIndex (4, juce::sendNotificationSync);
    EXPECT_THAT (shown(), areValues ({ 0.3f, 1, 0.8f, 0.7f, 0.6f, 1, 0, 0.7f, 0, 1.0f }));

    // A restored state changes the parameters but leaves the name of the chosen preset in the
    // list.
    restore (changedStateHex);
    EXPECT_EQ (presetList().getText(), "lofi");

    // Id 0 means that nothing is selected in a JUCE combo box, so no preset may be applied.
    presetList().setSelectedId (0, juce::sendNotificationSync);
    EXPECT_THAT (valuesOf (processor), areValues (changedValues));
}

TEST_F (Editor, TheLampAndTheReelsFollowPowerWhateverSwitchesIt)
{
    open();
    auto& power = processor.getHolder (Slot::power).getParameter();
    // The first three layers follow power, while the other four play regardless. The tick comes
    // first because a change from another thread shows only then.
    const auto expectPower = [this] (bool on)
    {
        tick();
        EXPECT_EQ (lampIsLit(), on);
        EXPECT_THAT (editor->composite->component.playing, ElementsAre (on, on, on, true, true, true, true));
    };

    click ("botaoPower");
    expectPower (false);
    processor.applyPreset (3);
    expectPower (true);

    // The lamp appears on both pages, so it has to keep following power while the about page is
    // open.
    click ("openAbout");
    restore (changedStateHex);
    expectPower (false);
    // A value between the two ends has to count as on.
    std::thread ([&] { power.setValueNotifyingHost (0.7f); }).join();
    expectPower (true);
    // Lighting the lamp must not bring back the rest of the front page.
    EXPECT_TRUE (image ("aboutBackground").imageComponent.isVisible());
    EXPECT_FALSE (image ("velturamicInterface").imageComponent.isVisible());
}

TEST_F (Editor, TheNeedlesAverageFiveTicksOfTheChosenLevel)
{
    open();
    processor.preampLevel[0] = 1.0f;
    processor.preampLevel[1] = 0.5f;
    processor.outputLevel[0] = -2.0f / 3.0f;
    processor.outputLevel[1] = 1.1f;

    const auto nextTicks = [this] (size_t count)
    {
        std::vector<std::pair<int, int>> positions (count);
        // The comma operator ticks first and then reads the needles, so each entry is the position
        // after one more tick.
        std::generate (positions.begin(), positions.end(), [this] { return tick(), needles(); });
        return positions;
    };

    using P = std::pair<int, int>;
    // The expected frames fit the mean of the last five levels times 31, cut to a whole number and
    // held within 0 to 30. A level of 1 after one tick gives 0.2 * 31 = 6.2, so frame 6; after
    // five ticks 31 is held at 30.
    EXPECT_THAT (nextTicks (6),
                 ElementsAre (P { 6, 3 }, P { 12, 6 }, P { 18, 9 }, P { 24, 12 }, P { 30, 15 }, P { 30, 15 }));
    click ("botaoMeter");
    // Old levels leave the mean one tick at a time. On the right, four of 0.5 and one of 1.1 give
    // 0.62 * 31 = 19.2, so frame 19. On the left the mean reaches 0 at the third tick and is
    // negative from then on, which shows as frame 0.
    EXPECT_THAT (nextTicks (5), ElementsAre (P { 20, 19 }, P { 10, 22 }, P { 0, 26 }, P { 0, 30 }, P { 0, 30 }));
}

TEST_F (Editor, ALinkButtonOpensItsAddressAndDoesNothingElse)
{
    // A stand-in for the desktop's opener, found first on the path, notes what it was asked to open.
    const auto folder = juce::File::createTempFile ("links");
    const auto opener = folder.getChildFile ("xdg-open");
    const auto opened = folder.getChildFile ("opened");
    // createTempFile only picks an unused name, so the folder has to be made here.
    ASSERT_TRUE (folder.createDirectory().wasOk());
    opener.replaceWithText ("#!/bin/sh\necho \"$1\" > " + opened.getFullPathName().quoted(), false, false, "\n");
    opener.setExecutePermission (true);
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    // The folder goes in front of the old path, so that the script is found first while the
    // shell's own tools stay reachable.
    setenv ("PATH", (folder.getFullPathName() + ":" + path).toRawUTF8(), 1);

    // Given a parameter as well as a link, the button must still only open the link, as the empty
    // log shows.
    record ("labelabout3LinkButton").paramControl = "PARAM_POWER";
    open();
    const EditLog edits (processor);
    click ("labelabout3LinkButton");

    // The opener runs as a process of its own, so its file appears some time after the click.
    // trim() removes the line break that echo adds.
    EXPECT_TRUE (
        eventually ([&] { return opened.loadFileAsString().trim() == record ("labelabout3LinkButton").link; }));
    EXPECT_THAT (edits.slots, IsEmpty());
    EXPECT_TRUE (button ("labelabout3LinkButton").imageButton.getMouseCursor()
                 == juce::MouseCursor::PointingHandCursor);
    EXPECT_TRUE (button ("botaoEq").imageButton.getMouseCursor() == juce::MouseCursor::NormalCursor);

    // The environment belongs to the whole process, so later tests would inherit the changed path.
    setenv ("PATH", path.toRawUTF8(), 1);
    folder.deleteRecursively();
}

TEST_F (Editor, ARadioGroupHasOneMemberOnAndKnobsOnOneParameterTurnTogether)
{
    // Both switches share a group and a parameter, whose value picks the member that is on: 0 the
    // first, 1 the second.
    for (const auto* member : { "botaoEq", "botaoTapeAge" })
    {
        record (member).radioGroup = "speed";
        record (member).paramControl = "PARAM_EQ";
    }

    record ("sliderInput").paramControl = "PARAM_WOW";
    open();
    const auto group = [this]
    {
        return std::tuple (button ("botaoEq").toggleState, button ("botaoTapeAge").toggleState,
                           valuesOf (processor)[Slot::equalizer]);
    };

    EXPECT_EQ (group(), std::tuple (true, false, 0.0f));
    click ("botaoTapeAge");
    // Clicking the member that is already on must not switch it off.
    click ("botaoTapeAge");
    EXPECT_EQ (group(), std::tuple (false, true, 1.0f));
    // A change that does not come from a click has to move the group as well.
    processor.setIntParameter (Slot::equalizer, 0);
    EXPECT_EQ (group(), std::tuple (true, false, 0.0f));

    const EditLog edits (processor);
    // sliderInput now shares a parameter with sliderParam2. The second knob has to follow without
    // writing in turn, so the log holds one edit.
    knob ("sliderInput").setValue (0.75, juce::sendNotificationSync);
    deliverMessages();
    EXPECT_EQ (knob ("sliderParam2").getValue(), 0.75);
    EXPECT_THAT (edits.slots, ElementsAre (Slot::wow));
}

TEST_F (Editor, PicturesAreReducedOnceForDisplaysOfLessThanDoubleDensity)
{
    struct Case
    {
        float scale;
        int panelWidth, switchWidth, knobSide, needleWidth, reelWidth;
    };

    // Widths are rounded to the nearest pixel: at 1.25 the panel has 1062 * 1.25 = 1327.5, so
    // 1328, and a knob 93.75, so 94. 1.98 checks a scale just short of double density.
    for (const auto& expected : { Case { 1.0f, 1062, 70, 75, 75, 455 }, Case { 1.25f, 1328, 88, 94, 94, 569 },
                                  Case { 1.98f, 2103, 139, 149, 149, 901 }, Case { 2.0f, 2124, 140, 150, 150, 910 } })
    {
        SCOPED_TRACE (expected.scale);
        // Set before open(), because the pictures are sized for the display when the editor is
        // built.
        juce::Desktop::getInstance().setGlobalScaleFactor (expected.scale);
        open();

        EXPECT_EQ (image ("velturamicInterface").imageComponent.getImage().getWidth(), expected.panelWidth);
        EXPECT_EQ (button ("botaoTapeAge").imageButton.getDownImage().getWidth(), expected.switchWidth);
        // A knob's picture is a strip of 70 square frames, one below the other, so its height has
        // to be exactly 70 times the rounded side.
        EXPECT_EQ (find (editor->sliders, "sliderOutput").knobImage.getBounds(),
                   juce::Rectangle<int> (expected.knobSide, 70 * expected.knobSide));
        EXPECT_EQ (editor->animations[1]->frames[30].getWidth(), expected.needleWidth);
        EXPECT_EQ (editor->composite->component.frames[0][26].getWidth(), expected.reelWidth);
        EXPECT_EQ (image ("fixCinco").image.getBounds(), juce::Rectangle<int> (1, 540));
    }

    // The scale is shared by the whole desktop and would carry over into later tests.
    juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
}

TEST_F (Editor, WritesInTheEmbeddedFont)
{
    open();

    // Comparing the typeface objects themselves rules out a system font that happens to have the
    // same name.
    EXPECT_TRUE (find (editor->labels, "labelabout1").label.getFont().getTypefacePtr() == editor->typeface);
    EXPECT_TRUE (presetList().getLookAndFeel().getPopupMenuFont().getTypefacePtr() == editor->typeface);
}

TEST_F (Editor, DrawsThePanelPixelForPixel)
{
    open();
    // Rows 210 to 359 over the full width, compared with the same cut of the panel's own picture,
    // so any scaling or blending would show.
    const juce::Rectangle<int> barePanel (0, 210, 1062, 150);

    EXPECT_EQ (countDifferentPixels (editor->createComponentSnapshot (barePanel),
                                     image ("velturamicInterface").image.getClippedImage (barePanel)),
               0);
}

TEST_F (Editor, DoesWithoutWhateverTheLayoutLacks)
{
    // The editor looks widgets up by identifier, so a renamed record counts as a lacking one.
    for (const auto* identifier : { "animationMeterRight", "videoReelLeft", "fixUm", "fixDois", "fixTres", "fixQuatro",
                                    "botaoEq", "comboboxPresets" })
        record (identifier).identifier = "renamed";

    record ("sliderOutput").zIndex = 11;
    record ("sliderParam1").knobImage.clear();
    record ("roller").substring.clear();
    record ("animationMeterLeft").substring = "no such frames";
    open();
    click ("botaoPower");
    tick();

    // Five of the seven layers were renamed away. The two that are left both stop with power.
    EXPECT_THAT (editor->composite->component.playing, ElementsAre (false, false));
    EXPECT_EQ (editor->buttons.size(), 11U);
    // A record with this zIndex still creates its knob, but the knob is never added to the editor.
    EXPECT_EQ (knob ("sliderOutput").getParentComponent(), nullptr);
    EXPECT_TRUE (editor->createComponentSnapshot (editor->getLocalBounds()).isValid());

    // With no records at all the editor still has to open, follow a preset and tick; it has no
    // compositor then and paints plain white.
    processor.componentConfigs.clear();
    open();
    processor.applyPreset (2);
    tick();
    EXPECT_EQ (editor->composite, nullptr);
    EXPECT_EQ (editor->createComponentSnapshot (editor->getLocalBounds()).getPixelAt (500, 300), juce::Colours::white);
}
} // namespace velturamic::test
