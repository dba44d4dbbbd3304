#pragma once
// The file dialogs the main window lends to others, as requests for platform::Dialogs():
// OpenDialog1 and SaveDialog1 for opening and creating tournaments. The caller fills in the
// folder and file name. SaveDialog2, lent to the output layer and the certificate files, is
// in output/LentSaveDialog.h, where both reach it.
#include "platform/FileDialogs.h"

inline platform::FileDialogRequest OpenDialog1(const QString& filter)
{
    platform::FileDialogRequest r;
    r.filter = filter;
    return r;
}

inline platform::FileDialogRequest SaveDialog1()
{
    platform::FileDialogRequest r;
    r.defaultSuffix = QStringLiteral("td8");
    r.filter = QStringLiteral("Turnierdateien ( *.td8)|*.td8|Alle Dateien (*.*)|*.*");
    r.confirmOverwrite = true;
    return r;
}
