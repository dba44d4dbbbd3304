#pragma once
// Open and save dialogs shown with QFileDialog.
#include "platform/FileDialogs.h"

#include <QStringList>

namespace platform {

class QtFileDialogs : public FileDialogs {
public:
    QString Open(const FileDialogRequest& request) override;
    QString Save(const FileDialogRequest& request) override;
};

// Turns the program's filter form "Text (*.x)|*.x|Alle Dateien (*.*)|*.*" into Qt's name
// filters: "Text (*.x)", "Alle Dateien (*)". Patterns separated by ';' become a list, and
// "*.*" matches every file as it does on Windows.
QStringList ToQtNameFilters(const QString& filter);

}  // namespace platform
