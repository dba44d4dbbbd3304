#pragma once
// The seam to the help file: help is opened by context number (0 is the main topic).
// The Qt implementation (platform/qt) opens the help file in a viewer when one is
// installed and otherwise says that no help is available; RecordingHelp records requests.
#include <QString>
#include <utility>
#include <vector>

namespace platform {

class Help {
public:
    virtual ~Help() = default;
    virtual void ShowContext(const QString& helpFile, int context) = 0;
};

Help& HelpSystem();
// nullptr restores the recording double.
void SetHelp(Help* help);

// The application's help file (the main window sets ProgramDir/zorm80.chm).
void SetHelpFile(const QString& path);
// Opens the help file at `context`.
void ShowHelp(int context);

class RecordingHelp : public Help {
public:
    void ShowContext(const QString& helpFile, int context) override { shown.emplace_back(helpFile, context); }
    std::vector<std::pair<QString, int>> shown;
};

RecordingHelp& RecordingHelpDouble();

}  // namespace platform
