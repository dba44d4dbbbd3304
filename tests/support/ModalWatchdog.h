#pragma once
// For form tests that answer a modal window from a deferred lambda: when the answer never
// comes (a button text that does not match, a QVERIFY that returned early), the modal's own
// event loop would wait until ctest kills the program. The watchdog looks at the top modal
// window every few milliseconds; one that has stayed on top, idle, for longer than the limit is
// closed, together with every modal window below it, and the test fails with a message that
// names the window (caption, class, a message box's text and buttons).
//
// Keep one as a member of the test class (or in the test function) for as long as modal
// windows can be open. A window that appears after the others were closed (the code under
// test opening its next box) gets the same treatment.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

class ModalWatchdog {
public:
    // FailTest records a test failure for each window closed; RecordOnly only lists it in
    // Closed() (for checking the watchdog itself).
    enum class Report { FailTest, RecordOnly };

    explicit ModalWatchdog(int limitMs = 5000, Report report = Report::FailTest) : limitMs_(limitMs), report_(report)
    {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // One line per window closed: "<class> "<caption>"", for a message box with its text
    // and buttons.
    const QStringList& Closed() const { return closed_; }

private:
    static QString Describe(QWidget* w)
    {
        QString d =
            QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            d += QStringLiteral(": \"%1\" [%2]").arg(box->text(), buttons.join(QStringLiteral(", ")));
        }
        return d;
    }

    void Poll()
    {
        // Time counts only while the event loop runs: a test that works for a long while
        // inside a modal window (a PDF printed, a process waited for) is not stuck.
        const bool loopWasBlocked = sincePoll_.isValid() && sincePoll_.restart() > 1000;
        if (!sincePoll_.isValid())
            sincePoll_.start();
        QWidget* top = QApplication::activeModalWidget();
        if (top != top_.data() || !top || loopWasBlocked) {
            top_ = top;
            onTop_.start();
            return;
        }
        if (onTop_.elapsed() < limitMs_)
            return;
        // Close from the top down: each closed window's own event loop ends when control
        // returns to it.
        for (int guard = 0; guard < 20; ++guard) {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                break;
            const QString what = Describe(w);
            closed_ << what;
            if (report_ == Report::FailTest) {
                const QByteArray message =
                    QStringLiteral("A modal window was still open after %1 ms and has been closed: %2")
                        .arg(limitMs_)
                        .arg(what)
                        .toUtf8();
                QTest::qFail(message.constData(), __FILE__, __LINE__);
            }
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
            if (w->isVisible())
                w->hide();
        }
        top_ = nullptr;
        onTop_.start();
    }

    int limitMs_;
    Report report_;
    QTimer timer_;
    QPointer<QWidget> top_;
    QElapsedTimer onTop_;
    QElapsedTimer sincePoll_;
    QStringList closed_;
};

}  // namespace testsupport
