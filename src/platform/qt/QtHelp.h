#pragma once
// Help by context: the help file is shown in a CHM viewer when one is installed, at the
// requested topic where the viewer can open a topic by its context number; otherwise a box
// says that no help is available. InstallHelpKey gives a form its help context for F1.
#include "platform/Help.h"

class QWidget;

namespace platform {

class QtHelp : public Help {
public:
    void ShowContext(const QString& helpFile, int context) override;
};

// F1 in `form` (or any of its children) opens the help at `context`.
void InstallHelpKey(QWidget* form, int context);

}  // namespace platform
