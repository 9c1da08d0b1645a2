/*
 * Puts a module's editor into a native desktop window, and throws before showing anything if there
 * is no display or no editor.
 */
#include "tools/host/ModuleWindow.h"

namespace velturamic::host
{
ModuleWindow::ModuleWindow (HostedModule& hosted)
    : DocumentWindow (hosted.getInstance().getName(), juce::Colours::black, closeButton, false)
{
    if (juce::Desktop::getInstance().isHeadless())
        throw std::runtime_error ("there is no display to show the window on");

    auto* editor = hosted.getInstance().createEditorIfNeeded();

    if (editor == nullptr)
        throw std::runtime_error ("the plug-in has no editor");

    setUsingNativeTitleBar (true);
    // The window now owns the editor and takes its size from it, which the centring below relies
    // on.
    setContentOwned (editor, true);
    centreWithSize (getWidth(), getHeight());
    addToDesktop();
    setVisible (true);
}
} // namespace velturamic::host
