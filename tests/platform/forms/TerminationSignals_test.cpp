// SIGTERM and SIGHUP, sent for real to this process, arrive as a call from the event loop,
// never from inside the handler; a system call that a signal interrupts goes on; and the
// handlers that were there before come back when the object goes.
#include "platform/qt/TerminationSignals.h"

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalArrivesFromTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalArrivesFromTheEventLoop()
    {
        QFETCH(int, signal);
        int calls = 0;
        platform::TerminationSignals termination([&calls] { ++calls; });
        QCOMPARE(::raise(signal), 0);
        // The handler has run when raise returns; the call comes only from the event loop.
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        // The handler stays: the next signal is one more call.
        QCOMPARE(::raise(signal), 0);
        QTRY_COMPARE(calls, 2);
    }

    // A read that waits on a pipe when the signal comes is not broken off with EINTR (no more
    // than a save's writes, on a file system whose calls a signal can interrupt).
    void interruptedCallGoesOn()
    {
        platform::TerminationSignals termination([] {});
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const pthread_t reader = pthread_self();
        std::atomic<bool> signalled = false;
        std::atomic<ssize_t> written = 0;
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pthread_kill(reader, SIGTERM);
            signalled = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const char byte = 'x';
            written = ::write(fds[1], &byte, 1);
        });
        char got = 0;
        const ssize_t n = ::read(fds[0], &got, 1);
        const int error = errno;
        other.join();
        ::close(fds[0]);
        ::close(fds[1]);
        QVERIFY(signalled);
        QCOMPARE(ssize_t(written), ssize_t(1));
        QCOMPARE(error == EINTR ? -1 : int(n), 1);
        QCOMPARE(got, 'x');
    }

    void handlersBeforeComeBack()
    {
        // SIGHUP ignored, SIGTERM with the handler Qt Test has put there.
        struct sigaction ignore = {}, termBefore = {};
        ignore.sa_handler = SIG_IGN;
        QCOMPARE(::sigaction(SIGHUP, &ignore, nullptr), 0);
        QCOMPARE(::sigaction(SIGTERM, nullptr, &termBefore), 0);
        {
            platform::TerminationSignals termination([] {});
            struct sigaction now = {};
            ::sigaction(SIGHUP, nullptr, &now);
            QVERIFY(now.sa_handler != SIG_IGN);
        }
        struct sigaction after = {};
        ::sigaction(SIGHUP, nullptr, &after);
        QVERIFY(after.sa_handler == SIG_IGN);
        ::sigaction(SIGTERM, nullptr, &after);
        QVERIFY(after.sa_handler == termBefore.sa_handler);
        ignore.sa_handler = SIG_DFL;
        ::sigaction(SIGHUP, &ignore, nullptr);
    }
};

QTEST_MAIN(TerminationSignalsTest)
#include "TerminationSignals_test.moc"
