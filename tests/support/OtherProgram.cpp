/*
 * Starts the lock-holding helper program as a child process and talks to it over lines on its
 * standard input and output. The constructor turns an OtherProgramPlace into options and into a
 * child-process modifier that sets the umask, the host name and the user before the program runs.
 * ReadUntil collects the lines "ready" and "paused" and the first other line as the state. Ask, Go
 * and End then send commands. Stop, Resume and Kill act on the process directly.
 */
#include "support/OtherProgram.h"

#include "support/Accounts.h"
#include "support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Empty when the variable is unset.
QString BuiltProgram() { return QString::fromLocal8Bit(qgetenv("ZORMEK_LOCK_HOLDER")); }

// Plays another computer: a host name of its own (a UTS namespace). Its machine id stays
// this computer's, as on a computer cloned from this one.
bool BecomeOtherComputer(const QByteArray& hostName)
{
    // unshare needs privilege, and sethostname is tried only when it worked, so the new name stays
    // inside the new namespace.
    return ::unshare(CLONE_NEWUTS) == 0 && ::sethostname(hostName.constData(), size_t(hostName.size())) == 0;
}

}  // namespace

OtherProgram::OtherProgram(const QString& tournamentFile, const OtherProgramPlace& place, TakesLock when)
{
    // Runs in the child before the program starts. The exit codes 126 and 127 tell a host-name
    // failure from a user failure, and _exit skips the parent's cleanup in the child.
    process_.setChildProcessModifier([place] {
        ::umask(mode_t(place.umask));
        if (!place.hostName.isEmpty() && !BecomeOtherComputer(place.hostName))
            ::_exit(126);
        if (place.userId >= 0 && !BecomeUser(place.userId))
            ::_exit(127);
    });
    QStringList arguments{tournamentFile};
    // Each prepend goes in front, so OnGo, stall 100 and pauseAtCall 2 give "--on-go
    // --stop-at-call=2 --stall-after-create=100 file".
    if (place.stallAfterCreateMs > 0)
        arguments.prepend(QStringLiteral("--stall-after-create=%1").arg(place.stallAfterCreateMs));
    if (place.pauseAtCall > 0 && place.pauseMs > 0)
        arguments.prepend(QStringLiteral("--stall-at-call=%1:%2").arg(place.pauseAtCall).arg(place.pauseMs));
    else if (place.pauseAtCall > 0)
        arguments.prepend(QStringLiteral("--stop-at-call=%1").arg(place.pauseAtCall));
    if (when == TakesLock::OnGo)
        arguments.prepend(QStringLiteral("--on-go"));
    // An empty path from ProgramFor makes the start fail; the constructor then returns with
    // State() empty.
    process_.start(place.userId >= 0 ? ProgramFor(place.userId) : BuiltProgram(), arguments);
    if (!process_.waitForStarted(5000))
        return;
    // With OnGo only the first output is awaited. The "ready" line stays unread and ReadUntil
    // passes over it later.
    if (when == TakesLock::AtOnce)
        AwaitState();
    else if (!process_.canReadLine())
        process_.waitForReadyRead(5000);  // "ready"
}

void OtherProgram::Go()
{
    process_.write("go\n");
    process_.waitForBytesWritten(5000);
}

QString OtherProgram::ReadLine(int waitMs)
{
    // QProcess reads what is there when asked.
    QDeadlineTimer deadline(waitMs);
    while (!process_.canReadLine()) {
        // Gives up when the deadline has passed, or when no more data comes, which includes the
        // process ending.
        if (deadline.hasExpired() || !process_.waitForReadyRead(int(deadline.remainingTime())))
            return {};
    }
    // trimmed() drops the line end.
    return QString::fromLatin1(process_.readLine()).trimmed();
}

void OtherProgram::ReadUntil(bool pauseWanted, int waitMs)
{
    // "ready" comes first where it was sent, "paused" where the lock take pauses.
    QDeadlineTimer deadline(waitMs);
    // Returns at once once the state is known. An empty line or a timeout leaves state_ empty.
    while (state_.isEmpty() && !(pauseWanted && paused_)) {
        const QString line = ReadLine(int(deadline.remainingTime()));
        if (line.isEmpty())
            return;
        if (line == QLatin1String("paused"))
            paused_ = true;
        else if (line != QLatin1String("ready"))
            state_ = line;
    }
}

QString OtherProgram::AwaitState(int waitMs)
{
    ReadUntil(false, waitMs);
    return state_;
}

bool OtherProgram::AwaitPause(int waitMs)
{
    ReadUntil(true, waitMs);
    return paused_;
}

void OtherProgram::Stop() { ::kill(pid_t(process_.processId()), SIGSTOP); }

void OtherProgram::Resume() { ::kill(pid_t(process_.processId()), SIGCONT); }

QString OtherProgram::Ask(const char* command)
{
    // Reads the state line first, so the reply read next is the answer to this command.
    AwaitState();
    process_.write(QByteArray(command) + '\n');
    process_.waitForBytesWritten(5000);
    // A save or a check reads the lock over a share: a few round trips.
    return ReadLine(10000);
}

void OtherProgram::Kill()
{
    // The destructor also calls Kill, so a program that has already ended is left alone.
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(5000);
}

bool OtherProgram::End(const char* how)
{
    process_.write(QByteArray(how) + '\n');
    // Closing the channel gives the program end of input after the command.
    process_.closeWriteChannel();
    return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::NormalExit
           && process_.exitCode() == 0;
}

QString OtherProgram::ProgramFor(int userId)
{
    const QString built = BuiltProgram();
    if (UserMay(userId, built, X_OK))
        return built;
    // One copy for the whole test run, in a folder every user may enter and run from.
    static QTemporaryDir folder;
    // Made once per test process. The statics keep the folder until the process exits, and chmod
    // 0755 lets other users enter it and run the copy.
    static const QString copy = [&]() -> QString {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("tournament_lock_holder"));
        if (!folder.isValid() || !QFile::copy(built, path)
            || ::chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0
            || ::chmod(QFile::encodeName(path).constData(), 0755) != 0)
            return {};
        return path;
    }();
    // Empty when the copy failed or the user still may not run it.
    return !copy.isEmpty() && UserMay(userId, copy, X_OK) ? copy : QString();
}

bool OtherProgram::CanPlayOtherComputer()
{
    // 0 only when both the unshare and the sethostname succeeded.
    return RunInChildProcess([] { return BecomeOtherComputer("zormek-test") ? 0 : 1; }) == 0;
}

}  // namespace testsupport
