#include "platform/qt/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The pipe's writing end while an object exists, -1 otherwise; the handler reads it.
volatile sig_atomic_t writeEnd = -1;

void OnSignal(int)
{
    // Only async-signal-safe calls, and errno left as the interrupted code had it.
    const int savedErrno = errno;
    if (writeEnd >= 0) {
        // A full pipe already holds bytes that wake the event loop: a failed write loses
        // nothing.
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onTermination, QObject* parent)
    : QObject(parent), onTermination_(std::move(onTermination))
{
    // Neither end blocks: the handler must never wait, and the reader takes what is there.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Arrived);

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // A save that the signal interrupts goes on where it was.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &action, &before_[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (pipe_[0] < 0)
        return;
    if (endHasBegun_) {
        // The process tears down: a signal from now on writes a byte that nobody reads, into
        // a pipe that stays open until the process has ended.
        delete notifier_;
        return;
    }
    for (std::size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &before_[i], nullptr);
    writeEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::Arrived()
{
    endHasBegun_ = true;
    // Signals that came together are one request.
    char bytes[64];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (onTermination_)
        onTermination_();
}

}  // namespace platform
