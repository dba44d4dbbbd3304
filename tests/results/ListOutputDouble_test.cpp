// Stand-in for the output layer until it is merged: the list-file medium only (lines and
// end-of-block newlines, CR LF, ISO 8859-1 with '?'), and the text form of the list header.
#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "results/ListLayouts.h"

#include <QFile>
#include <memory>

// The output state the list code reads; of these, only OutputOpen is changed here, by the open and
// close ops.
int32_t OutputOpen;
int32_t PrintLineNo;
int32_t PrintLinesPerPage = 63;
int32_t PrintLineHeight = 60;
ListLayout ActiveListLayout;

namespace {
// This is the one open list file. It is null before the first open and after a close, and lines
// sent while it is null are dropped.
std::unique_ptr<QFile> file;
}

// Only the file medium does anything; on screen or printer every op returns at once, and the
// second argument is never read.
void ListOutput(const wchar_t* line, int, int op)
{
    if (OutputMedium != MediumFile)
        return;
    switch (op) {
    case ListOpOpen: {
        platform::FileDialogRequest request;
        request.defaultSuffix = QStringLiteral("lst");
        const QString path = platform::Dialogs().Save(request);
        // An empty path means the save dialog was cancelled.
        if (path.isEmpty()) {
            OutputCancelled = 1;
            return;
        }
        file = std::make_unique<QFile>(path);
        file->open(QIODevice::WriteOnly | QIODevice::Truncate);
        OutputOpen = 1;
        OutputCancelled = 0;
        break;
    }
    case ListOpLine:
    case ListOpLineAlt:
        if (file)
            file->write(ToLatin1Strict(FromWide(line)) + "\r\n");
        break;
    case ListOpEndBlock:
        if (file)
            file->write("\r\n");
        break;
    case ListOpClose:
        file.reset();
        OutputOpen = 0;
        break;
    default:
        break;
    }
}

// A file has no pages to control, so this always returns 0.
int ListPageControl(int)
{
    return 0;
}

// Mode 0 prints no header. Otherwise four lines are written: the title with a blank after each
// character, then subtitle, date and place.
void PrintListHeader(int mode, const ListHeader* header)
{
    if (mode == 0)
        return;
    const std::wstring title = ToWide(header->Title);
    // The spaced title is set after 45 minus the title's length blanks; "Doppel-FITA" (11) gets 34
    // blanks.
    std::wstring line(45 - title.size(), L' ');
    for (wchar_t c : title) {
        line += c;
        line += L' ';
    }
    ListOutput(line.c_str(), 1, ListOpLine);
    for (const auto* text : {header->Subtitle, header->Date, header->Place}) {
        // Each text is read to at most 31 characters and centred in 90: "Freiluft" (8) gets (90 -
        // 8) / 2 = 41 blanks.
        const std::wstring t = ToWide(text, 31);
        const std::wstring centred = std::wstring((90 - t.size()) / 2, L' ') + t;
        ListOutput(centred.c_str(), 1, ListOpLine);
    }
}

// Writes one bracketed line with the class name, its code and the marker; the third argument is
// ignored, and the result is always 0.
int PrintClassResults(const wchar_t* className, int classCode, const wchar_t*, wchar_t marker)
{
    const std::wstring line = L"[Klasse " + std::wstring(className) + L" " + std::to_wstring(classCode) + L" " + marker + L"]";
    ListOutput(line.c_str(), 1, ListOpLine);
    return 0;
}

// Writes the team class name, its code and the detail count in one bracketed line; the result is
// always 1.
int PrintTeamClassResults(const wchar_t* teamClassName, int teamClassCode, int detailCount)
{
    const std::wstring line = L"[Mannschaft " + std::wstring(teamClassName) + L" " + std::to_wstring(teamClassCode) +
                              L" " + std::to_wstring(detailCount) + L"]";
    ListOutput(line.c_str(), 1, ListOpLine);
    return 1;
}
