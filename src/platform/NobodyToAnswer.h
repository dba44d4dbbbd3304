#pragma once
// The boxes and file dialogs while the program ends where no event loop may run any more (its
// display has gone): a box is answered at once as by its Cancel (No where it has none, OK
// where OK is its only button), a file dialog is cancelled. While the object exists it is the
// program's boxes and dialogs; the ones before it come back when it goes.
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"

namespace platform {

class NobodyToAnswer : public MessageBoxes, public FileDialogs {
public:
    NobodyToAnswer();
    ~NobodyToAnswer() override;
    NobodyToAnswer(const NobodyToAnswer&) = delete;
    NobodyToAnswer& operator=(const NobodyToAnswer&) = delete;

    void Warning(const QString&) override {}
    void Error(const QString&) override {}
    Answer Ask(const QString& caption, const QString& text, Buttons buttons, Icon icon) override;
    QString Open(const FileDialogRequest&) override { return {}; }
    QString Save(const FileDialogRequest&) override { return {}; }

private:
    MessageBoxes* boxesBefore_;
    FileDialogs* dialogsBefore_;
};

}  // namespace platform
