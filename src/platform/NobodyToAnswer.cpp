/*
 * For as long as it lives, it replaces the boxes and dialogs and answers each box without waiting.
 */
#include "platform/NobodyToAnswer.h"

namespace platform {

// The previous ones are captured before this object installs itself, so the destructor can restore
// them.
NobodyToAnswer::NobodyToAnswer() : boxesBefore_(&Messages()), dialogsBefore_(&Dialogs())
{
    SetMessages(this);
    SetFileDialogs(this);
}

NobodyToAnswer::~NobodyToAnswer()
{
    SetMessages(boxesBefore_);
    SetFileDialogs(dialogsBefore_);
}

Answer NobodyToAnswer::Ask(const QString&, const QString&, Buttons buttons, Icon)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

}  // namespace platform
