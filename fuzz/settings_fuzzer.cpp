// Feeds arbitrary bytes to the settings reader: it must stay inside its buffers and leave
// every value that picks from a table within that table.
#include "data/Globals.h"
#include "main/Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResetAllGlobals();
    ReadSettingsText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (OutputMedium < 0 || OutputMedium > 2 || OutOfCompetitionScoring < 0 || OutOfCompetitionScoring > 1
        || CertSeparator < 0 || CertSeparator > 1 || ListFont < 0 || ListFont > 3)
        std::abort();
    if (NetworkDir.size() > 249 || LastFile.size() > 249 || DataDir.size() > 249)
        std::abort();
    (void)SettingsFileBytes();
    return 0;
}
