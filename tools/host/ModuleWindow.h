#pragma once

#include "tools/host/HostedModule.h"

namespace velturamic::host
{
/** A desktop window that shows a module's editor for as long as it lives. Message thread. */
class ModuleWindow final : public juce::DocumentWindow
{
public:
    /** Throws std::runtime_error if there is no display or the module has no editor. */
    explicit ModuleWindow (HostedModule& hosted);

    /** Whether the user has asked to close the window. */
    bool wantsToClose() const { return closeRequested; }

private:
    void closeButtonPressed() override { closeRequested = true; }

    bool closeRequested = false;
};
} // namespace velturamic::host
