/*
 * Finishes the widgets: fits their pictures to the display, sets up their framework components and
 * callbacks, and makes these children of the window. A later child lies above an earlier one, so
 * the order in which the levels are added decides what covers what. The callbacks keep plain
 * pointers to the widgets; these stay good because each widget lives on the heap and owns the
 * component that calls back. The compositor is set up apart from the levels, with its layers taken
 * from the videos in list order.
 */
#include "editor/RescaleImage.h"
#include "editor/VelturamicAudioProcessorEditor.h"
#include "resources/Catalogue.h"
#include "resources/EmbeddedImage.h"

namespace velturamic
{
namespace
{
// The knobs run from 0 to 1. This is where they start, and where a reset takes those without a
// usable default.
constexpr double knobMiddle = 0.5;

// These go into a list's own look-and-feel, where they take precedence over the editor's default
// colours. The box's background has an alpha of 0, so the window shows through it.
constexpr std::array<std::pair<int, juce::uint32>, 9> listColours { {
    { juce::ComboBox::arrowColourId, 0xffffffff },
    { juce::ComboBox::outlineColourId, 0xffffffff },
    { juce::ComboBox::backgroundColourId, 0x00000000 },
    { juce::ComboBox::textColourId, 0xffffffff },
    { juce::Label::backgroundColourId, 0xffd3d3d3 },
    { juce::PopupMenu::textColourId, 0xffd3d3d3 },
    { juce::PopupMenu::backgroundColourId, 0xff242424 },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xffd3d3d3 },
    { juce::PopupMenu::highlightedTextColourId, 0xff000000 },
} };

// The pointers lead to the widgets themselves, not into the vector. Widgets of one level keep
// their list order, so the later ones lie on top.
template <typename Widget>
std::vector<Widget*> onLevel (const std::vector<std::unique_ptr<Widget>>& widgets, int level)
{
    std::vector<Widget*> found;

    for (const auto& widget : widgets)
        if (widget->zIndex == level)
            found.push_back (widget.get());

    return found;
}

/** Every embedded picture whose file name contains the text, in catalogue order. */
std::vector<juce::Image> gatherFrames (const juce::String& substring)
{
    std::vector<juce::Image> frames;

    // Every file name contains the empty text, so without this test it would gather the whole
    // catalogue.
    if (substring.isNotEmpty())
        for (int i = 0; i < resources::namedResourceListSize; ++i)
            if (const juce::String fileName (resources::originalFilenames[i]); fileName.contains (substring))
                frames.push_back (loadEmbeddedImage (fileName));

    return frames;
}
} // namespace

/** Pictures are stored at twice their size. For a coarser display they are reduced once here, not at every repaint. */
juce::Image VelturamicAudioProcessorEditor::fitToDisplay (const juce::Image& picture, const MyComponent& widget) const
{
    // At a display scale of 1.5, a picture 200 pixels wide for a place of 100 is reduced by 0.75
    // to 150, the number of real pixels in that place. A picture without isHidpi is left as it is.
    return widget.isHidpi && isLowResolutionDisplay() ? rescaleImage (picture, getHidpiImageScale()) : picture;
}

std::vector<juce::Image> VelturamicAudioProcessorEditor::fitToDisplay (std::vector<juce::Image> frames,
                                                                       const MyComponent& widget) const
{
    for (auto& frame : frames)
        frame = fitToDisplay (frame, widget);

    return frames;
}

void VelturamicAudioProcessorEditor::addImagesForLevel (int level)
{
    for (auto* widget : onLevel (images, level))
    {
        if (widget->rescaleToFitSize)
        {
            // The picture is first brought to the size at which it would have been stored, so that
            // fitToDisplay() can treat it like the others: for a width of 100 it becomes 200 wide,
            // and at a display scale of 1 is then halved to 100.
            const auto density = widget->isHidpi ? 2 : 1;
            widget->image = widget->image.rescaled (density * widget->width, density * widget->height,
                                                    juce::Graphics::mediumResamplingQuality);
        }

        widget->image = fitToDisplay (widget->image, *widget);

        // The panel is a pixel narrower than its place: centred, it would land between pixels, blurred and out of line.
        widget->imageComponent.setImage (widget->image,
                                         juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yTop);
        widget->imageComponent.setBounds (widget->getBounds());
        addChildComponent (widget->imageComponent);
    }
}

double VelturamicAudioProcessorEditor::getDefaultValue (const MySlider& knob) const
{
    // Slot::none has no holder to ask, so it is tested first. The default of a floating parameter
    // is normalised, and so fits the knob's range; other kinds get the middle.
    if (knob.paramIndex != Slot::none)
        if (const auto& holder = processorRef.getHolder (knob.paramIndex); holder.kind == ParameterKind::floating)
            return holder.getParameter().getDefaultValue();

    return knobMiddle;
}

void VelturamicAudioProcessorEditor::addSlidersForLevel (int level)
{
    for (auto* knob : onLevel (sliders, level))
    {
        // A strip is scaled frame by frame in its measurements: ten frames of 101 pixels at 0.75
        // give a side of 76 and a height of 760. Scaled as a plain picture it would be 758 high,
        // and the frames would drift.
        if (knob->isHidpi && isLowResolutionDisplay())
            knob->knobImage = rescaleFilmStrip (knob->knobImage, getHidpiImageScale());

        knob->lookAndFeel->setKnobImage (knob->knobImage);

        auto& slider = knob->slider;
        addChildComponent (slider);
        slider.addListener (this);
        // The range is that of a normalised parameter value, and the interval of 0 means that
        // positions do not snap to steps.
        slider.setRange (0.0, 1.0, 0.0);

        // A notification would arrive later, and write the knob's value over whatever automation had set by then.
        slider.setValue (knobMiddle, juce::dontSendNotification);
        slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // A double click resets the knob, and so does a single click with Alt held.
        slider.setDoubleClickReturnValue (true, getDefaultValue (*knob), juce::ModifierKeys::altModifier);
        slider.setLookAndFeel (knob->lookAndFeel);
        slider.setBounds (knob->getBounds());

        const auto sliderValueLambda = [this, knob] { handleSliderChange (*knob); };
        slider.onValueChange = sliderValueLambda;
    }
}

void VelturamicAudioProcessorEditor::addButtonsForLevel (int level)
{
    for (auto* button : onLevel (buttons, level))
    {
        // The loop goes over addresses, so the fitted pictures replace those in the widget. The
        // component itself is given none here.
        for (auto* picture : { &button->normalImage, &button->downImage, &button->mouseDownImage })
            *picture = fitToDisplay (*picture, *button);

        auto& imageButton = button->imageButton;
        addChildComponent (imageButton);
        imageButton.setBounds (button->getBounds());
        imageButton.addListener (this);
        imageButton.setTooltip (button->tooltip);

        if (button->link.isNotEmpty() || button->mousePointer)
            imageButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);

        // Clicks take effect through this callback; the editor, added above as a listener, ignores
        // them.
        const auto buttonClickLambda = [this, button] { handleButtonClick (*button); };
        imageButton.onClick = buttonClickLambda;
    }
}

void VelturamicAudioProcessorEditor::addLabelsForLevel (int level)
{
    for (auto* widget : onLevel (labels, level))
    {
        auto& label = widget->label;
        addChildComponent (label);
        // No typeface is named, so the text takes the default one, which styleDefaultLookAndFeel()
        // must have set by then.
        label.setFont ({ widget->fontSize, juce::Font::plain });
        label.setText (widget->text, juce::dontSendNotification);
        label.setJustificationType (widget->justification);
        label.setColour (juce::Label::textColourId, widget->textColour);
        label.setBounds (widget->getBounds());
    }
}

void VelturamicAudioProcessorEditor::addComboBoxesForLevel (int level)
{
    for (auto* list : onLevel (comboboxes, level))
    {
        auto& box = list->comboBox;
        box.setBounds (list->getBounds());
        list->lookAndFeel->setListSettings (list->fontSize, list->listItemHeight);

        // The box builds its text label anew when it gets a look-and-feel, so the colours and list
        // settings go in first.
        for (const auto& [id, argb] : listColours)
            list->lookAndFeel->setColour (id, juce::Colour (argb));

        // The drop-down menu is an object of its own and not a child of the box, so it is given
        // the look-and-feel as well.
        box.getRootMenu()->setLookAndFeel (list->lookAndFeel);
        box.setLookAndFeel (list->lookAndFeel);
        box.setScrollWheelEnabled (true);
        box.setTextWhenNothingSelected (list->textWhenNothingSelected);
        box.setTextWhenNoChoicesAvailable (list->textWhenNoChoicesAvailable);
        box.setJustificationType (juce::Justification::centred);
        box.setName (list->identifier);
        box.addListener (this);
        // In a ComboBox an ID of 0 means that nothing is selected, so 1 is the first item's. The
        // choice is made silently, because it is not the user's.
        box.setSelectedId (1, juce::dontSendNotification);
        addChildComponent (box);

        const auto comboBoxChangeLambda = [this, list] { handleComboBoxChange (*list); };
        box.onChange = comboBoxChangeLambda;
    }
}

void VelturamicAudioProcessorEditor::addAnimationsForLevel (int level)
{
    for (auto* animation : onLevel (animations, level))
    {
        // If no file name matches, there are no frames, and the animation gets no components.
        animation->frames = fitToDisplay (gatherFrames (animation->substring), *animation);

        for (const auto& frame : animation->frames)
        {
            // The window keeps the address of each child, so the component is held by pointer and
            // does not move when the vector grows. All the frames share one place and start
            // hidden.
            auto& component = *animation->frameComponents.emplace_back (std::make_unique<juce::ImageComponent>());
            component.setImage (frame);
            component.setBounds (animation->getBounds());
            addChildComponent (component);
        }
    }
}

void VelturamicAudioProcessorEditor::loadVideosIntoComposite()
{
    if (composite == nullptr)
        return;

    // Records give window coordinates, but a layer counts from the composite's corner: with the
    // composite at 250, a video at 300 starts at 50, and one at 240 at -10, where its edge is cut
    // off. The list order becomes the drawing order and the index into playing, which turnReels()
    // relies on.
    for (const auto& video : videos)
        composite->component.addLayer (fitToDisplay (gatherFrames (video->substring), *video), video->x - composite->x,
                                       video->y - composite->y, video->width, video->height, composite->width,
                                       composite->height);

    // The layers are complete before the component joins the window, since showing it may start
    // the render thread.
    composite->component.setBounds (composite->getBounds());
    addChildComponent (composite->component);
}
} // namespace velturamic
