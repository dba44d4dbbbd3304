#pragma once
// The state that the tests of the target window and the windows beside it (name list, Excel
// target table, name-list editor) start from: one group of eight places, one class (code 5),
// and "Meier, Anna" of "SV A" at place 5.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "entry/TargetGrid.h"
#include "entry/TargetGridCommands.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/NameListWindow.h"
#include "entry/forms/TargetGridWindow.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QMenu>

namespace testsupport {

inline void ResetTargetWindowState()
{
    ResetProgramState();
    ClearTournamentData();
    ResetTargetGridState();
    ResetTargetGridCommandState();
    ResetNameListState();
    platform::RecordingFileDialogsDouble().Clear();
    ProgramDir = QStringLiteral("/prog");
    GroupCount = 1;
    CurrentGroup = 1;
    ClassCount = 1;
    ClassCode[0] = 5;
    ArcherRecord& anna = Archers[ArcherIndex(1, 5)];
    SetText(anna.Name, u"Meier, Anna");
    SetText(anna.Club, u"SV A");
    SetText(anna.ClassText, u"5");
    IsSlotOccupied(5, 1);
    CurrentGroupArcherCount = 8;
    GroupArcherCount[0] = 8;
}

// Closes the target window with its menu and the two windows beside it, so that the next
// test opens them anew.
inline void CloseTargetWindow(TargetGridWindow& form)
{
    form.PopupMenu1->hide();
    form.Namenform->close();
    form.ExcelScheibenTab->close();
    if (form.isVisible())
        form.close();
}

}  // namespace testsupport
