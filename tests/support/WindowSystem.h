#pragma once
// For form tests: what the window system sends when a minimised window is restored, a hide
// and a show that the program did not ask for.
#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QtTest>

namespace testsupport {

inline void RestoreFromMinimised(QWidget* window)
{
    QHideEvent hide;
    QSpontaneKeyEvent::setSpontaneous(&hide);
    qApp->notify(window, &hide);  // sendEvent would clear the spontaneous mark
    QShowEvent show;
    QSpontaneKeyEvent::setSpontaneous(&show);
    qApp->notify(window, &show);
}

}  // namespace testsupport
