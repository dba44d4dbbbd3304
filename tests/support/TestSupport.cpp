#include "support/TestSupport.h"

#include "data/Globals.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <unistd.h>

namespace testsupport {

void ResetProgramState()
{
    // The user's data folder (where a rescue copy goes when the program folder takes none)
    // is one of the test process's own, also for the programs it starts.
    static const QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
    std::setlocale(LC_NUMERIC, "C");
    ResetAllGlobals();
    platform::SetMessages(nullptr);
    platform::RecordingDouble().Clear();
    platform::RecordingDouble().defaultAnswer = platform::Answer::Ok;
    platform::ClearProgramEndRequest();
    // A program that starts holds no tournament's lock.
    platform::UnlockOpenTournament();
}

platform::RecordingMessageBoxes& Boxes() { return platform::RecordingDouble(); }

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool MakeLink(LinkKind kind, const QString& target, const QString& name)
{
    const QByteArray from = QFile::encodeName(target), to = QFile::encodeName(name);
    return (kind == LinkKind::Symbolic ? ::symlink(from.constData(), to.constData())
                                       : ::link(from.constData(), to.constData()))
           == 0;
}

QByteArray LogRecord(qint32 index, qint32 status)
{
    QByteArray b(8, 0);
    for (int i = 0; i < 4; ++i) {
        b[i] = static_cast<char>((index >> (8 * i)) & 0xFF);
        b[4 + i] = static_cast<char>((status >> (8 * i)) & 0xFF);
    }
    return b;
}

QString TestDataDir() { return QString::fromLocal8Bit(qgetenv("ZORMEK_TEST_DATA")); }

}  // namespace testsupport
