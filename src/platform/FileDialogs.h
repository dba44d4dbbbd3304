#pragma once
// The seam to the open and save dialogs. An empty result means the user cancelled.
// The Qt implementation lives in platform/qt; RecordingFileDialogs answers in advance.
#include <QString>
#include <deque>
#include <vector>

namespace platform {

struct FileDialogRequest {
    QString caption;
    QString directory;      // the folder the dialog starts in
    QString fileName;       // proposed file name
    QString filter;         // "Text (*.x)|*.x|Alle Dateien (*.*)|*.*" as the program states it
    QString defaultSuffix;  // without the dot
    bool confirmOverwrite = false;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString Open(const FileDialogRequest& request) = 0;
    virtual QString Save(const FileDialogRequest& request) = 0;
};

FileDialogs& Dialogs();
// nullptr restores the recording double.
void SetFileDialogs(FileDialogs* dialogs);

class RecordingFileDialogs : public FileDialogs {
public:
    QString Open(const FileDialogRequest& request) override;
    QString Save(const FileDialogRequest& request) override;
    void Clear()
    {
        requests.clear();
        answers.clear();
    }

    std::deque<QString> answers;  // consumed by Open and Save alike; empty = cancel
    std::vector<FileDialogRequest> requests;
};

RecordingFileDialogs& RecordingFileDialogsDouble();

}  // namespace platform
