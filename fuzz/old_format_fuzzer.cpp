// Feeds arbitrary bytes to the reader of old-format tournaments. The input is split into a
// main file and a group file: its first two bytes (little-endian) give the length of the
// main file, the rest is written as every group file (none when it is empty). Whatever the
// reader takes must give a tournament file that the program opens again.
#include "data/Globals.h"
#include "data/OldFormatImport.h"
#include "data/PlaceTests.h"
#include "data/TournamentFile.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The files are written anew for every input: in memory where the system offers it.
    static QTemporaryDir dir(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/zormek-old-XXXXXX"));
    static const bool prepared = [] {
        platform::SetMessages(&platform::RecordingDouble());
        platform::SetExitProcessHook([] {});
        return dir.isValid();
    }();
    if (!prepared || size < 2)
        return 0;
    const size_t mainSize = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
    const QByteArray mainFile(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(mainSize));
    const QByteArray groupFile(reinterpret_cast<const char*>(data + 2 + mainSize),
                               static_cast<qsizetype>(size - 2 - mainSize));

    const QString base = dir.path() + QStringLiteral("/alt");
    Write(base + QStringLiteral(".tdt"), mainFile);
    for (int g = 1; g <= MaxGroups; ++g) {
        const QString path = base + QStringLiteral(".gr") + QString::number(g);
        if (groupFile.isEmpty())
            QFile::remove(path);
        else
            Write(path, groupFile);
    }

    ResetAllGlobals();
    platform::RecordingDouble().Clear();
    platform::ClearProgramEndRequest();
    GroupCount = 1;
    TournamentBasePath = base;
    const int result = LoadV7Tournament(base + QStringLiteral(".tdt"));
    if (result != V7Ok)
        return 0;
    for (int g = 1; g <= GroupCount; ++g)
        CountGroupArchers(g);

    QByteArray saved = TournamentFileBytes();
    QBuffer buffer(&saved);
    buffer.open(QIODevice::ReadOnly);
    auto back = std::make_unique<TournamentFileData>();
    if (ReadTournamentData(buffer, *back) != TournamentReadStatus::Ok)
        std::abort();
    return 0;
}
