/*
 * Dialogs() hands out the implementation given to SetFileDialogs, or else a static recording
 * double whose Open and Save both log each request and answer from one shared queue.
 */
#include "platform/FileDialogs.h"

namespace platform {

namespace {
FileDialogs* current = nullptr;
}

RecordingFileDialogs& RecordingFileDialogsDouble()
{
    static RecordingFileDialogs dialogs;
    return dialogs;
}

FileDialogs& Dialogs() { return current ? *current : RecordingFileDialogsDouble(); }

void SetFileDialogs(FileDialogs* dialogs) { current = dialogs; }

static QString Next(RecordingFileDialogs& d, const FileDialogRequest& request)
{
    d.requests.push_back(request);
    // With no answer queued the result is an empty string, which callers take as cancel, and the
    // request is still recorded.
    if (d.answers.empty())
        return {};
    QString a = d.answers.front();
    d.answers.pop_front();
    return a;
}

QString RecordingFileDialogs::Open(const FileDialogRequest& request) { return Next(*this, request); }

QString RecordingFileDialogs::Save(const FileDialogRequest& request) { return Next(*this, request); }

}  // namespace platform
