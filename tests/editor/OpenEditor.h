/*
 * Builds a processor and its editor in the test process and reaches into both directly. A test
 * calls open() first, then finds widgets or layout records by identifier, clicks buttons and ticks
 * the timer by hand, with both objects left open to inspection.
 */
#pragma once

#include "editor/VelturamicAudioProcessorEditor.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
/** A processor and its editor, whose widgets the tests reach by identifier. */
struct OpenEditor : testing::Test
{
    /** The editor's own timer is stopped, so that a test decides when it ticks. */
    void open()
    {
        // The old editor goes first; otherwise it would still be alive while its successor is
        // being built.
        editor.reset();
        editor = std::make_unique<VelturamicAudioProcessorEditor> (processor);
        ASSERT_EQ (editor->getTimerInterval(), 33);
        editor->stopTimer();
    }

    void tick() const { editor->timerCallback(); }

    // Gives the first match and throws when there is none, so that a mistyped identifier is named
    // in the failure.
    template <typename List>
    static auto& find (const List& list, const juce::String& identifier)
    {
        for (const auto& item : list)
            if (item->identifier == identifier)
                return *item;

        throw std::invalid_argument ("there is no " + identifier.toStdString());
    }

    ComponentConfig& record (const juce::String& identifier) const
    {
        return find (processor.componentConfigs, identifier);
    }
    MyButton& button (const juce::String& identifier) const { return find (editor->buttons, identifier); }
    MyImage& image (const juce::String& identifier) const { return find (editor->images, identifier); }
    juce::Slider& knob (const juce::String& identifier) const { return find (editor->sliders, identifier).slider; }
    void click (const juce::String& identifier) const { button (identifier).imageButton.onClick(); }

    // Declared before the editor, which refers to it, so that it is destroyed after it.
    VelturamicAudioProcessor processor;
    std::unique_ptr<VelturamicAudioProcessorEditor> editor;
};
} // namespace velturamic::test
