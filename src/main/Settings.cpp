#include "main/Settings.h"

#include "data/Globals.h"
#include "data/RescueCopy.h"
#include "data/StatusPanels.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

int InitProgram()
{
    // The values of the tournament file start at their defaults from its field list, so that
    // a value added to the list has its default before any tournament is opened.
    SetDefaultsOfAllValues();
    // The places alone stay as the program gets them, every byte 0: they belong to no
    // tournament until one is opened or created, and that gives them their groups and start
    // labels (ClearTournamentData).
    std::memset(Archers, 0, sizeof Archers);

    DataModified = 0;
    MaxTeams = 99;
    OutputMedium = MediumScreen;
    IntermediateArrowCount = 0;
    CurrentGroup = 1;
    CurrentGroupArcherCount = 0;
    ListAllGroups = 0;
    CertPlacesPerClass = 3;
    CertPlacesPerTeamClass = 3;
    CertSeparator = 0;
    CertSwapNames = 1;

    ProgramDir = QDir::currentPath();
    DataDir = ProgramDir + QStringLiteral("/turniere");
    NetworkDir.clear();
    OutputCancelled = 0;
    ListFont = 1;
    StyleIndex = 0;
    LastFileLineRead = false;
    LastFile = QStringLiteral(" ");

    // A settings file that is no regular file (a FIFO would hold the start for ever) counts
    // as missing, like one that cannot be read.
    QFile settings;
    if (platform::OpenRegularFileForReading(settings, SettingsFilePath())) {
        ReadSettingsText(settings.readAll());
        settings.close();
        if (!QFileInfo(DataDir).isDir())
            DataDir = ProgramDir + QStringLiteral("/turniere");
    }

    const QString lists = ProgramDir + QStringLiteral("/listen");
    if (!QFileInfo(lists).isDir() && !QDir().mkdir(lists))
        platform::Messages().Ask(ProgramTitle,
                                 QStringLiteral("Verzeichnis LISTEN kann nicht erzeugt werden"),
                                 platform::Buttons::Ok,
                                 platform::Icon::None);

    SetStatusPanel(0, OutputMedium);
    SetStatusPanel(1, CountryScoring);
    SetStatusPanel(2, OutOfCompetitionScoring);

    ArialNarrowAvailable = platform::FontInfo().ArialNarrowInstalled() ? 1 : 0;
    // A tournament that the last run could not save at its name lies in a rescue copy.
    TellOfRescueCopies();
    return 0;
}
