/*
 * Builds the editor's widgets from their layout configs, stacks them, and decides which of them
 * show. createComponents makes the widgets for the identifiers listed here, fills in their
 * remaining contents and then adds them level by level. Later, a widget with visibility slots
 * shows while one of those parameters is on, and a widget without them follows the page its group
 * belongs to. The editor's lists own the widgets, and getAllComponents hands out plain pointers to
 * them.
 */
#include "editor/VelturamicAudioProcessorEditor.h"

namespace velturamic
{
namespace
{
// The highest stacking level that createComponents visits, so there are 11 passes, from 0 to 10.
constexpr int topLevel = 10;
constexpr auto versionLabelIdentifier = "labelVersion";

// Within a stacking level, a later widget of a kind lies above an earlier one.
constexpr std::array imageIdentifiers {
    "velturamicInterface", "aboutBackground", "aboutBlurredBackground", "logoAbout", "luzAcesa",
    "closeAboutImage",     "fixCinco"
};
constexpr std::array videoIdentifiers { "videoReelLeft", "videoReelRight", "roller",   "fixUm",
                                        "fixDois",       "fixTres",        "fixQuatro" };
constexpr auto compositeIdentifier = "videoComposite";
constexpr std::array animationIdentifiers { "animationMeterLeft", "animationMeterRight" };
constexpr std::array labelIdentifiers { versionLabelIdentifier, "labelabout1", "labelabout2",
                                        "labelabout3",          "labelabout4", "labelabout5" };
constexpr std::array sliderIdentifiers { "sliderInput",  "sliderOutput", "sliderParam1", "sliderParam2",
                                         "sliderParam3", "sliderParam4", "sliderParam5" };
constexpr std::array comboboxIdentifiers { VelturamicAudioProcessorEditor::presetListIdentifier };
// The order matters beyond stacking: the buttons of a radio group are numbered by their place in
// this list.
constexpr std::array buttonIdentifiers { "botaoPower",
                                         "botaoEq",
                                         "botaoTapeAge",
                                         "botaoMeter",
                                         "openAbout",
                                         "openAbout2",
                                         "closeAbout",
                                         "labelabout2LinkButton",
                                         "labelabout3LinkButton",
                                         "labelabout4LinkButton",
                                         "labelabout5LinkButton",
                                         "logoAboutLinkButton" };

// An identifier that the layout does not have is passed over without an error, so code that looks
// for a widget must cope with its absence. The others keep the order of the list.
template <typename Widget, typename Identifiers>
void build (std::vector<std::unique_ptr<Widget>>& widgets, const Identifiers& identifiers,
            const VelturamicAudioProcessor& processor)
{
    for (const auto* identifier : identifiers)
        if (const auto* config = processor.findComponentConfig (identifier))
            widgets.push_back (std::make_unique<Widget> (*config));
}

/** An item's id is always its preset's number, even after a preset that has no name and so no item. */
void listPresets (juce::ComboBox& box, const VelturamicAudioProcessor& processor)
{
    // If the second of three presets has no name, the items get the ids 1 and 3. Counting starts
    // at 1 because a combo box uses 0 for no selection.
    for (size_t position = 0; position < processor.presets.size(); ++position)
        if (const auto& name = processor.presets[position]->displayName; name.isNotEmpty())
            box.addItem (name, (int) position + 1);
}
} // namespace

void VelturamicAudioProcessorEditor::createComponents()
{
    build (images, imageIdentifiers, processorRef);
    build (videos, videoIdentifiers, processorRef);

    // Stays null if the layout has no composite, which is why getAllComponents checks for it.
    if (const auto* config = processorRef.findComponentConfig (compositeIdentifier))
        composite = std::make_unique<MyVideoComposite> (*config);

    build (animations, animationIdentifiers, processorRef);
    build (labels, labelIdentifiers, processorRef);
    build (sliders, sliderIdentifiers, processorRef);
    build (comboboxes, comboboxIdentifiers, processorRef);
    build (buttons, buttonIdentifiers, processorRef);
    // Searches the lists of labels and combo boxes, so it has to come after both are built.
    completeWidgets();

    // The outer loop runs over the levels and not the kinds, so an image on level 1 is added after
    // even the last kind on level 0. Within a level, the order of these calls decides which kind
    // comes later.
    for (int level = 0; level <= topLevel; ++level)
    {
        addImagesForLevel (level);
        addSlidersForLevel (level);
        addButtonsForLevel (level);
        addLabelsForLevel (level);
        addComboBoxesForLevel (level);
        addAnimationsForLevel (level);
    }

    loadVideosIntoComposite();
    // Comes last, because toFront lifts a button only above what has been added by then.
    bringButtonsToFront();
}

/** Fills in what the layout document cannot know. */
void VelturamicAudioProcessorEditor::completeWidgets()
{
    for (auto& label : labels)
        if (label->identifier == versionLabelIdentifier)
            label->text = VELTURAMIC_VERSION;

    for (auto& list : comboboxes)
        if (list->identifier == presetListIdentifier)
            listPresets (list->comboBox, processorRef);
}

void VelturamicAudioProcessorEditor::bringButtonsToFront()
{
    // Where several buttons are marked, the later one in the list ends up in front. The argument
    // false leaves the keyboard focus where it is.
    for (auto& button : buttons)
        if (button->alwaysOnTop)
            button->imageButton.toFront (false);
}

// The list is gathered on the first call and kept, so that call must not come before the widgets
// exist: one built later would be missing. Videos and animations are left out, so page switches
// and visibility rules do not reach them from here. The pointers hold for as long as the owning
// lists keep their widgets.
std::vector<MyComponent*> VelturamicAudioProcessorEditor::getAllComponents()
{
    const auto append = [this] (const auto& widgets)
    {
        for (const auto& widget : widgets)
            allComponents.push_back (widget.get());
    };

    if (allComponents.empty())
    {
        append (images);
        append (buttons);
        append (labels);
        append (sliders);
        append (comboboxes);

        if (composite != nullptr)
            allComponents.push_back (composite.get());
    }

    return allComponents;
}

// shouldBeVisible counts only for widgets without visibility slots. One that has slots goes by its
// parameters, whichever way the page turns.
void VelturamicAudioProcessorEditor::setGroupVisible (const juce::String& group, bool shouldBeVisible)
{
    for (auto* widget : getAllComponents())
        if (widget->group == group)
            widget->setVisible (widget->paramVisibility.empty() ? shouldBeVisible : isAnyOn (widget->paramVisibility));
}

/** Makes the power lamp, and any other widget that shows with a parameter, follow it without switching the page. */
void VelturamicAudioProcessorEditor::applyVisibilityRules()
{
    for (auto* widget : getAllComponents())
        if (! widget->paramVisibility.empty())
            widget->setVisible (isAnyOn (widget->paramVisibility));
}

// An empty list counts as off, so callers first check whether the widget has slots at all.
bool VelturamicAudioProcessorEditor::isAnyOn (const std::vector<int>& slots) const
{
    return std::any_of (slots.begin(), slots.end(),
                        [this] (int slot)
                        {
                            // A host may leave a switch anywhere between 0 and 1, and the lamp must agree with the
                            // engine about it.
                            if (const auto* onOff =
                                    dynamic_cast<const juce::AudioParameterBool*> (findParameter (slot)))
                                return onOff->get();

                            // A parameter of another kind has to be at 1 to count as on: 0.99 does
                            // not show the widget.
                            return juce::approximatelyEqual (getParameterValue (slot), 1.0f);
                        });
}
} // namespace velturamic
