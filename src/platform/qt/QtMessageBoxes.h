#pragma once
// Message boxes shown with QMessageBox: German button texts, the program's captions, a
// beep before a warning, the text shown as written (plain text, never markup).
#include "platform/MessageBoxes.h"

namespace platform {

class QtMessageBoxes : public MessageBoxes {
public:
    void Warning(const QString& text) override;
    void Error(const QString& text) override;
    Answer Ask(const QString& caption, const QString& text, Buttons buttons, Icon icon) override;
    Answer AskWithDefault(const QString& caption, const QString& text, Buttons buttons, Icon icon,
                          Answer defaultButton) override;
};

}  // namespace platform
