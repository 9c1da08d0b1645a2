/*
 * Opens the window, closes it and keeps it in step with the processor. The constructor styles the
 * default look-and-feel, creates the widgets, refreshes them and shows the main page; only then
 * does it listen to the parameters and start the timer. A parameter change leads to
 * updateControls() either directly or through refreshPending and the next tick. Each tick also
 * reads the power switch and the levels afresh, for the reels and the needles.
 */
#include "editor/VelturamicAudioProcessorEditor.h"

#include "resources/Catalogue.h"
#include "resources/EmbeddedImage.h"

namespace velturamic
{
namespace
{
constexpr int windowWidth = 1062;
constexpr int windowHeight = 540;
constexpr int tickMs = 33;
constexpr size_t numTurningLayers = 3; // the two reels and the roller
constexpr int meterInputChoice = 0;

constexpr std::array<std::pair<int, juce::uint32>, 7> defaultColours { {
    { juce::TooltipWindow::backgroundColourId, 0xff555555 },
    { juce::TooltipWindow::textColourId, 0xffffffff },
    { juce::TooltipWindow::outlineColourId, 0xff555555 },
    { juce::PopupMenu::textColourId, 0xff000000 },
    { juce::PopupMenu::backgroundColourId, 0xffd3d3d3 },
    { juce::PopupMenu::highlightedTextColourId, 0xffffffff },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xff808080 },
} };
} // namespace

// The caller owns the editor, hence the release.
juce::AudioProcessorEditor* VelturamicAudioProcessor::createEditor()
{
    return std::make_unique<VelturamicAudioProcessorEditor> (*this).release();
}

VelturamicAudioProcessorEditor::VelturamicAudioProcessorEditor (VelturamicAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner)
{
    // The scale is read once, before the widgets' pictures are fitted to it, and stays 1 if no
    // display is reported. Moving the window to another display does not change it.
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        displayScale = (float) display->scale;

    styleDefaultLookAndFeel();
    createComponents();
    // Scaled once to the window's size, so that paint() has only to draw it at the origin.
    background = loadEmbeddedImage ("background_white.png")
                     .rescaled (windowWidth, windowHeight, juce::Graphics::mediumResamplingQuality);

    setSize (windowWidth, windowHeight);
    setResizable (false, false);
    updateControls();
    // The widgets were added hidden, so without this the window would open with its background
    // alone.
    setGroupVisible (mainGroup, true);

    for (const auto& holder : processorRef.paramHolders)
        holder->getParameter().addListener (this);

    // Automation may have moved a parameter between the refresh above and our listening to it.
    refreshPending.store (true, std::memory_order_release);
    startTimer (tickMs);
}

VelturamicAudioProcessorEditor::~VelturamicAudioProcessorEditor()
{
    stopTimer();

    // This returns only once no other thread is still inside parameterValueChanged().
    for (const auto& holder : processorRef.paramHolders)
        holder->getParameter().removeListener (this);

    // The widgets hold child components of this window, so they go while the window is still
    // whole. From here on the pointers in allComponents dangle and must not be used.
    images.clear();
    videos.clear();
    animations.clear();
    sliders.clear();
    buttons.clear();
    labels.clear();
    comboboxes.clear();
    composite.reset();
}

void VelturamicAudioProcessorEditor::styleDefaultLookAndFeel()
{
    typeface = juce::Typeface::createSystemTypefaceFor (resources::avenir_ttf, (size_t) resources::avenir_ttfSize);

    // With no parent yet, this is the module's default look-and-feel, which is where every font finds its typeface.
    auto& defaults = getLookAndFeel();
    defaults.setDefaultSansSerifTypeface (typeface);

    // The default look-and-feel is shared by the whole module, so these colours also reach the
    // tooltip window and any other editor open in the same process.
    for (const auto& [id, argb] : defaultColours)
        defaults.setColour (id, juce::Colour (argb));
}

void VelturamicAudioProcessorEditor::paint (juce::Graphics& g)
{
    if (background.isValid())
        g.drawImageAt (background, 0, 0);
}

// A change on another thread costs one atomic store, and however many arrive between two ticks,
// they lead to a single refresh.
void VelturamicAudioProcessorEditor::parameterValueChanged (int /*parameterIndex*/, float /*newValue*/)
{
    // Asking the framework for the message thread takes a lock, so the audio thread must not get that far.
    if (std::this_thread::get_id() == openingThread && juce::MessageManager::existsAndIsCurrentThread())
        updateControls();
    else
        refreshPending.store (true, std::memory_order_release);
}

void VelturamicAudioProcessorEditor::timerCallback()
{
    // The flag is cleared before the refresh, so a change that arrives meanwhile sets it again and
    // is caught at the next tick. Clearing it afterwards would lose that change.
    if (refreshPending.exchange (false, std::memory_order_acquire))
        updateControls();

    turnReels();
    moveNeedles();
}

void VelturamicAudioProcessorEditor::turnReels()
{
    if (composite == nullptr)
        return;

    // Only the first entries follow the power switch, so the turning layers must be the first
    // three videos. With fewer layers, the smaller count keeps the fill inside the list.
    auto& playing = composite->component.playing;
    std::fill_n (playing.begin(), std::min (numTurningLayers, playing.size()),
                 processorRef.getHolder (Slot::power).boolParam->get());
}

void VelturamicAudioProcessorEditor::moveNeedles()
{
    // "Input" is what goes onto the tape: the level behind the preamp.
    const auto showsInput = processorRef.getHolder (Slot::meter).choiceParam->getIndex() == meterInputChoice;
    const auto& levels = showsInput ? processorRef.preampLevel : processorRef.outputLevel;
    const std::array rings { &meterRingLeft, &meterRingRight };

    for (size_t channel = 0; channel < rings.size(); ++channel)
    {
        // One value goes in at each tick, needle or no needle, so a change of tickMs also changes
        // how quickly the average follows the level.
        rings[channel]->push (levels[channel].load (std::memory_order_relaxed));

        if (channel < animations.size())
            animations[channel]->setProportion (average (*rings[channel]));
    }
}

float VelturamicAudioProcessorEditor::getHidpiImageScale() const
{
    // Pictures are stored at double size: a display scale of 1 gives 0.5, and 1.5 gives 0.75.
    return displayScale * 0.5f;
}

bool VelturamicAudioProcessorEditor::isLowResolutionDisplay() const
{
    // Just below 2, so that a scale that falls short of 2 by a rounding error still counts as
    // double.
    constexpr double almostDouble = 1.99;
    return displayScale < almostDouble;
}

juce::AudioProcessorParameterWithID* VelturamicAudioProcessorEditor::findParameter (int slot) const
{
    return findParameterById (parameterIdOf (slot));
}

juce::AudioProcessorParameterWithID* VelturamicAudioProcessorEditor::findParameterById (const juce::String& id) const
{
    // Parameters without an ID fail the cast and are passed over. If two shared an ID, the first
    // would be found.
    for (auto* parameter : processorRef.getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            if (withId->paramID == id)
                return withId;

    return nullptr;
}

float VelturamicAudioProcessorEditor::getParameterValue (int slot) const
{
    const auto* parameter = findParameter (slot);
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}
} // namespace velturamic
