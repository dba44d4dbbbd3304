#include "main/OldFormatConversion.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/OldFormatImport.h"
#include "data/PlaceTests.h"
#include "data/StatusPanels.h"
#include "data/TournamentFile.h"
#include "main/MainDialogs.h"
#include "main/TournamentCommands.h"
#include "platform/FileDialogs.h"
#include "platform/FileIdentity.h"
#include "platform/ProgramEnd.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {

QString NameOf(const QString& basePath)
{
    return basePath.mid(std::max(basePath.lastIndexOf(u'/'), basePath.lastIndexOf(u'\\')) + 1);
}

// What the conversion changes besides the tournament data, so that a refused import or a
// cancelled save gives the tournament open before back as it was.
struct OpenTournament {
    std::unique_ptr<TournamentFileData> data = std::make_unique<TournamentFileData>();
    int32_t intermediate, currentGroup, currentGroupCount, modified;
    QString filePath, basePath, name, groupPath;

    OpenTournament()
    {
        CaptureTournamentData(*data);
        intermediate = IntermediateArrowCount;
        currentGroup = CurrentGroup;
        currentGroupCount = CurrentGroupArcherCount;
        modified = DataModified;
        filePath = TournamentFilePath;
        basePath = TournamentBasePath;
        name = TournamentName;
        groupPath = GroupFilePath;
    }
    void Restore() const
    {
        CommitTournamentData(*data);
        IntermediateArrowCount = intermediate;
        CurrentGroup = currentGroup;
        CurrentGroupArcherCount = currentGroupCount;
        DataModified = modified;
        TournamentFilePath = filePath;
        TournamentBasePath = basePath;
        TournamentName = name;
        GroupFilePath = groupPath;
    }
};

}  // namespace

void ConvertOldTournamentCommand(TournamentWindow& window)
{
    platform::FileDialogRequest open =
        OpenDialog1(QStringLiteral("Turnierdateien (*.tdt)|*.tdt|Alle Dateien (*.*)|*.*"));
    open.directory = ProgramDir + QStringLiteral("/turniere");
    const QString oldPath = platform::Dialogs().Open(open);
    if (oldPath.isEmpty())
        return;

    const OpenTournament before;
    TournamentFilePath = oldPath;
    TournamentBasePath = BasePathOf(oldPath);
    ClearTournamentData();
    const int result = LoadV7Tournament(TournamentFilePath);
    if (result == V7Refused || result == V7Ended) {
        before.Restore();
        // The program is ending: nothing may be saved on the way out.
        if (result == V7Ended || platform::ProgramEndRequested())
            DataModified = 0;
        return;
    }
    for (int g = 1; g <= GroupCount; ++g)
        CountGroupArchers(g);
    TournamentName = NameOf(TournamentBasePath);
    GroupFilePath = TournamentBasePath + QStringLiteral(".td8");

    platform::FileDialogRequest save = SaveDialog1();
    save.directory = ProgramDir + QStringLiteral("/turniere");
    save.fileName = TournamentName;
    QString newPath = platform::Dialogs().Save(save);
    if (!newPath.isEmpty() && QFileInfo(newPath).suffix().isEmpty())
        newPath += QStringLiteral(".td8");
    // The converted tournament is the file a link at the chosen name leads to, as for every
    // tournament opened or created: the save writes it, and its lock and backups lie beside it.
    if (!newPath.isEmpty())
        newPath = platform::FileBehindLinks(newPath);
    // The tournament open before belongs to the window's menus and caption; an unsaved
    // import in its place would later be saved over the old main file. Nor is a tournament
    // that another ZORMEK has open written over.
    if (newPath.isEmpty() || !ClaimTournamentFile(newPath)) {
        before.Restore();
        return;
    }
    GroupFilePath = newPath;
    if (SaveTournamentFile(GroupFilePath) != 0) {
        before.Restore();
        DataModified = 0;
        return;
    }

    // The converted tournament is the open one from now on: later saves go to its new file.
    TournamentFilePath = GroupFilePath;
    TournamentBasePath = BasePathOf(TournamentFilePath);
    TournamentName = NameOf(TournamentBasePath);
    LastFileEntry = TournamentName + QStringLiteral(".gr1");
    CurrentGroup = 1;
    CurrentGroupArcherCount = GroupArcherCount[0];
    SetStatusPanel(1, CountryScoring);
    SetStatusPanel(2, OutOfCompetitionScoring);
    window.EnableTournamentItems();
    window.SetCaption(TournamentCaption(TournamentName, GroupCount > 1 ? 1 : 0));
}
