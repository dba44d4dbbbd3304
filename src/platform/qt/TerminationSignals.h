#pragma once
// A shutdown, a logout or a closed terminal ends the program with SIGTERM or SIGHUP. Their
// default action kills the process on the spot: what is typed and not yet saved is lost and
// the open tournament's lock file stays behind. While a TerminationSignals object exists,
// both signals arrive instead as a call of `onTermination` from the event loop, where the
// program can end the way closing its main window does.
//
// The signal handler itself only writes a byte into a pipe (nothing else is safe inside a
// handler); a socket notifier on the pipe's other end makes the call. The handler stays
// installed for the object's whole life, so a second signal while the program is ending
// (saving) only writes another byte: nothing is cut short. System calls that a signal
// interrupts are restarted. The handlers that were there before come back when the object
// goes, unless the program's end has begun: a signal has arrived, or EndHasBegun() was
// called (the exit of "Beenden"). Then the handlers stay and the pipe stays open until the
// process has ended, so that a shutdown's further SIGTERM or SIGHUP while the process
// tears down is absorbed and the end is not reported as a kill.
//
// One object at a time.
#include <QObject>
#include <csignal>
#include <functional>
#include <iterator>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onTermination, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signals handled.
    static constexpr int Handled[] = {SIGTERM, SIGHUP};

    // The program ends from now on: the signals stay absorbed after the object has gone.
    void EndHasBegun() { endHasBegun_ = true; }

private:
    void Arrived();

    std::function<void()> onTermination_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction before_[std::size(Handled)] = {};
    bool endHasBegun_ = false;
};

}  // namespace platform
