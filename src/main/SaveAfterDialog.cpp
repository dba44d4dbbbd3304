#include "main/SaveAfterDialog.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/ListHeaderCopy.h"
#include "data/LostLock.h"
#include "data/PlaceTests.h"
#include "data/RescueCopy.h"
#include "data/TextFields.h"
#include "data/TournamentFile.h"
#include "main/Settings.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

namespace {

bool AllBlank(const ListHeader& h)
{
    return TrimmedLength(h.Title) == 0 && TrimmedLength(h.Subtitle) == 0 && TrimmedLength(h.Date) == 0
           && TrimmedLength(h.Place) == 0;
}

// The program is ending after this very save failed: trying it again would only repeat the
// error box.
bool OwnSaveFailedWhileEnding()
{
    return platform::ProgramEndRequested() && TournamentSaveFailedFor(TournamentFilePath);
}

// What the program writes before it ends: a modified open tournament (unless its save already
// failed while the program is ending), then the settings file.
void SaveForEnd()
{
    if (DataModified && !TournamentFilePath.isEmpty()) {
        if (KeptAsRescueCopyForLostLock(TournamentFilePath)) {
            // Another ZORMEK holds the tournament now: what is here is kept beside it.
        } else if (!OwnSaveFailedWhileEnding()) {
            SaveTournamentFile(TournamentFilePath);
        } else {
            // The failed save has left a rescue copy; what a window closed since has put in
            // goes into another one.
            const QString copy = WriteRescueCopyIfChanged(TournamentFilePath);
            if (!copy.isEmpty())
                platform::Messages().Warning(RescueCopyNote(copy).trimmed());
        }
    }
    WriteSettingsFile();
}

}  // namespace

bool SaveWhenChanged()
{
    if (!DataModified)
        return true;
    if (OwnSaveFailedWhileEnding())
        return false;
    if (SaveTournamentFile(TournamentFilePath) != 0)
        return false;
    DataModified = 0;
    return true;
}

void SaveAfterTargetDialog()
{
    CountGroupArchers(CurrentGroup);
    SaveWhenChanged();
}

void BeforeCheckInDialog() { DataModified = 0; }

void SaveAfterTournamentHeaderDialog(bool accepted)
{
    if (!accepted || !DataModified)
        return;
    if (!SaveWhenChanged())
        return;
    // A group without header lines of its own takes the tournament's.
    ListHeader& group = GroupHeaders[CurrentGroup - 1];
    if (AllBlank(group)) {
        CopyListHeader(&group, &TournamentHeader, -1);
        DataModified = 1;
        SaveWhenChanged();
    }
}

void SaveAfterGroupHeaderDialog(bool accepted)
{
    if (accepted && DataModified && !SaveWhenChanged())
        return;
    DataModified = 0;
}

void SaveAtExit()
{
    SaveForEnd();
    DataModified = 0;
    if (ClassNamesAllocated)
        FreeClassNames();
}

void SaveBeforeSessionEnd()
{
    const int32_t modified = DataModified;
    SaveForEnd();
    DataModified = modified;
}
