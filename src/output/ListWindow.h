#pragma once
// The seam to the screen output window: the list's lines are shown in a modal window with
// a fixed-pitch, read-only text field. The Qt window is ListScreenWindow (output/forms);
// RecordingListWindow keeps what it was asked to show and returns at once.
#include <QStringList>
#include <vector>

class ListWindow {
public:
    virtual ~ListWindow() = default;
    // Shows the lines modally; returns when the user closes the window.
    virtual void ShowList(const QStringList& lines) = 0;
};

ListWindow& ListWindows();
// nullptr restores the recording double.
void SetListWindow(ListWindow* window);

class RecordingListWindow : public ListWindow {
public:
    void ShowList(const QStringList& lines) override { shown.push_back(lines); }
    std::vector<QStringList> shown;
};

RecordingListWindow& RecordingListWindowDouble();
