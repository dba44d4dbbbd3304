#pragma once
// Another ZORMEK beside the one under test: a process of its own (TournamentLockHolder)
// that takes the lock of a tournament file the program's way and holds it until it is
// ended, ended at once (as by the change of type) or killed (a crash). A test run as root
// may start it as another user account of the same computer, or as a ZORMEK of another
// computer that shares the folder.
#include <QByteArray>
#include <QProcess>
#include <QString>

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
    // "Unavailable";
    // empty when the program did not answer.
    QString State() const { return state_; }

    // TakesLock::OnGo: the program takes the lock now. AwaitState() then waits for what came
    // of it and returns State().
    void Go();
    QString AwaitState();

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
    QProcess process_;
    QString state_;
};

// What another ZORMEK finds when it opens `tournamentFile` now (and ends at once).
inline QString StateForOtherProgram(const QString& tournamentFile) { return OtherProgram(tournamentFile).State(); }

}  // namespace testsupport
