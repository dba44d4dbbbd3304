/*
 * ShowHelp sends the stored help file path and a context to whatever SetHelp set, or else to a
 * static recording double.
 */
#include "platform/Help.h"

namespace platform {

namespace {
Help* current = nullptr;
// Empty until SetHelpFile is called; ShowHelp passes it on unchanged.
QString helpFile;
}  // namespace

RecordingHelp& RecordingHelpDouble()
{
    static RecordingHelp help;
    return help;
}

Help& HelpSystem() { return current ? *current : RecordingHelpDouble(); }

void SetHelp(Help* help) { current = help; }

void SetHelpFile(const QString& path) { helpFile = path; }

void ShowHelp(int context) { HelpSystem().ShowContext(helpFile, context); }

}  // namespace platform
