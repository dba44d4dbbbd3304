#pragma once
// Start-up of the program; the settings file it reads is data/SettingsFile.h.
#include "data/SettingsFile.h"

// Sets the start defaults (the values of the tournament file those of its field list, the
// places left empty), takes the working directory as ProgramDir, reads the settings
// file when there is one, falls back to ProgramDir/turniere for a DataDir that is no
// folder, creates ProgramDir/listen when it is missing, shows the three status panels,
// asks whether the narrow list font is installed and tells of the rescue copies the last run
// left (data/RescueCopy.h). Returns 0. Run once by the main window's
// constructor.
int InitProgram();
