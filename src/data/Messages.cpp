/*
 * Hands both messages to the platform's boxes; only FatalError also asks for the program's end.
 */
#include "data/Messages.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

int ShowWarning(const QString& text)
{
    platform::Messages().Warning(text);
    return 0;
}

void FatalError(const QString& text)
{
    platform::Messages().Error(text);
    platform::RequestProgramEnd();
}
