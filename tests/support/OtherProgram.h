#pragma once
// Another ZORMEK beside the one under test: a process of its own (TournamentLockHolder)
// that takes the lock of a tournament file the program's way and holds it until it is
// ended, ended at once (as by the change of type) or killed (a crash). A test run as root
// may start it as another user account of the same computer.
#include <QProcess>
#include <QString>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class OtherProgram {
public:
    // Starts the program on `tournamentFile`; State() then says what came of its lock. With
    // `userId` (the process must be root) it runs as that user, with the usual umask: its
    // lock file may be read, not written, by other users.
    explicit OtherProgram(const QString& tournamentFile, int userId = -1)
    {
        if (userId >= 0)
            process_.setChildProcessModifier([userId] {
                ::umask(022);
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(userId)) != 0 || ::setuid(uid_t(userId)) != 0)
                    ::_exit(127);
            });
        process_.start(QString::fromLocal8Bit(qgetenv("ZORMEK_LOCK_HOLDER")), {tournamentFile});
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
            state_ = QString::fromLatin1(process_.readLine()).trimmed();
    }
    ~OtherProgram() { Kill(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // "Held", "HeldElsewhere", "LeftUnremovable", "Unavailable"; empty when the program did
    // not answer.
    QString State() const { return state_; }

    // The program crashes: SIGKILL, and the process is gone (reaped) when this returns.
    void Kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(5000);
    }
    // The program ends the ordinary way ("end") or at once as by the change of type ("exit").
    // True when it has ended with exit code 0.
    bool End(const char* how)
    {
        process_.write(QByteArray(how) + '\n');
        process_.closeWriteChannel();
        return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::NormalExit
               && process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QString state_;
};

// What another ZORMEK finds when it opens `tournamentFile` now (and ends at once).
inline QString StateForOtherProgram(const QString& tournamentFile) { return OtherProgram(tournamentFile).State(); }

}  // namespace testsupport
