#pragma once
// SaveDialog2, the save dialog that the main window lends to the list file of the output
// layer and to the certificate files, as a request for platform::Dialogs(). It asks before
// an existing file is overwritten; its default extension "txt" and filter "Alle Dateien
// (*.*)|*.*" stand until the borrower sets its own folder, filter, extension and proposed
// name. It lives here, below both borrowers, so that each of them can reach it.
#include "platform/FileDialogs.h"

inline platform::FileDialogRequest SaveDialog2()
{
    platform::FileDialogRequest r;
    r.defaultSuffix = QStringLiteral("txt");
    r.filter = QStringLiteral("Alle Dateien (*.*)|*.*");
    r.confirmOverwrite = true;
    return r;
}
