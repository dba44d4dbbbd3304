/*
 * Hands out the window set by SetListWindow, or when none is set one static recording double.
 */
#include "output/ListWindow.h"

namespace {
ListWindow* current = nullptr;
}

RecordingListWindow& RecordingListWindowDouble()
{
    static RecordingListWindow window;
    return window;
}

ListWindow& ListWindows() { return current ? *current : RecordingListWindowDouble(); }

void SetListWindow(ListWindow* window) { current = window; }
