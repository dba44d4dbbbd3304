#pragma once
// For form tests that answer a modal window the next call opens: runs an action from the event
// loop once the window is shown (and, where asked, active), looking again every 10 ms until
// then. Each look holds its own copy of the action, so nothing keeps itself alive (and leaks)
// once the action has run.
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

enum class Shown { Visible, VisibleAndActive };

inline void WhenShown(QWidget* window, Shown shown, std::function<void()> action, int delayMs = 0)
{
    QTimer::singleShot(delayMs, window, [window, shown, action = std::move(action)] {
        if (!window->isVisible() || (shown == Shown::VisibleAndActive && !window->isActiveWindow())) {
            WhenShown(window, shown, action, 10);
            return;
        }
        action();
    });
}

}  // namespace testsupport
