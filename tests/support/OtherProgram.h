#pragma once
// Another ZORMEK beside the one under test: a process of its own (TournamentLockHolder)
// that takes the lock of a tournament file the program's way and holds it until it is
// ended, ended at once (as by the change of type) or killed (a crash). A test run as root
// may start it as another user account of the same computer, or as a ZORMEK of another
// computer that shares the folder.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// Where the other ZORMEK runs.
struct OtherProgramPlace {
    int userId = -1;       // another user account of this computer (the test must be root)
    QByteArray hostName;   // another computer of this name: a copy of this one (the same
                           // machine id, as a computer made from the same installation image
                           // has), whose process numbers are its own
    int umask = 022;       // the umask it runs with
    int stallAfterCreateMs = 0;  // how long it stalls between making its lock file and
                                 // writing it (a suspended laptop, a share that stalls)
    // Where its lock take pauses: right after its file call `pauseAtCall` (counted from 1, as
    // Calls() lists them), for `pauseMs` milliseconds, or stopped (SIGSTOP) until Resume()
    // when that is 0 (a laptop that sleeps). 0: nowhere.
    int pauseAtCall = 0;
    int pauseMs = 0;
};

// When the other program takes the lock: at once, or on Go() (several programs at one moment).
enum class TakesLock { AtOnce, OnGo };

class OtherProgram {
public:
    // Starts the program on `tournamentFile`; State() then says what came of its lock. With TakesLock::OnGo it is ready to take the lock when this returns, and
    // takes it on Go().
    explicit OtherProgram(const QString& tournamentFile, const OtherProgramPlace& place = {},
                          TakesLock when = TakesLock::AtOnce);
    ~OtherProgram() { Kill(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // "Held", "HeldElsewhere", "HeldOnOtherComputer", "Unreadable", "LeftUnremovable",
    // "NotALockFile", "Unavailable";
    // empty when the program did not answer.
    QString State() const { return state_; }

    // TakesLock::OnGo: the program takes the lock now. AwaitState() then waits for what came
    // of it and returns State().
    void Go();
    QString AwaitState(int waitMs = 5000);
    // Waits until its lock take has paused where OtherProgramPlace says. False when it
    // answered with its state instead (its take made fewer calls), or did not answer.
    bool AwaitPause(int waitMs = 5000);

    // The program stopped (SIGSTOP: a laptop that sleeps), and going on again (SIGCONT).
    void Stop();
    void Resume();

    // What its lock is now: "Kept", "Lost" or "NoneHeld" (platform::CheckOpenTournamentLock).
    QString Check() { return Ask("check"); }
    // Saves a tournament of its own over the file the way the program saves the open
    // tournament: "Saved" or "NotSaved" (also when its lock was refused).
    QString Save() { return Ask("save"); }
    // The computer its refusal names (HeldOnOtherComputer), as the warning shows it.
    QString Computer() { return Ask("computer"); }
    // The file calls of its lock take, in order ("create", "open", "write", "rename", ...).
    QStringList Calls() { return Ask("calls").split(u' ', Qt::SkipEmptyParts); }

    // The program crashes: SIGKILL, and the process is gone (reaped) when this returns.
    void Kill();
    // The program ends the ordinary way ("end") or at once as by the change of type ("exit").
    // True when it has ended with exit code 0.
    bool End(const char* how);

    // The program as user `userId` may run it: a copy in the temporary folder where the
    // checkout lies out of that user's reach. Empty when that user can run neither.
    static QString ProgramFor(int userId);
    // Whether this test process may play another computer (it must be root).
    static bool CanPlayOtherComputer();

private:
    // The next line it writes; empty when none comes within `waitMs`.
    QString ReadLine(int waitMs);
    // Reads up to its state, or up to "paused" when `pauseWanted`.
    void ReadUntil(bool pauseWanted, int waitMs);
    QString Ask(const char* command);

    QProcess process_;
    QString state_;
    bool paused_ = false;
};

// What another ZORMEK finds when it opens `tournamentFile` now (and ends at once).
inline QString StateForOtherProgram(const QString& tournamentFile) { return OtherProgram(tournamentFile).State(); }

}  // namespace testsupport
