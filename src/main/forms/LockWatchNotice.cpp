#include "main/forms/LockWatchNotice.h"

#include "platform/TournamentLock.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <memory>

void ShowLockWatchIn(QMainWindow* window)
{
    QPointer<QMainWindow> shown(window);
    auto waiting = std::make_shared<bool>(false);
    platform::SetLockWatchNotice([shown, waiting](const QString& lockPath) {
        if (!shown)
            return;
        if (lockPath.isEmpty()) {
            if (*waiting) {
                *waiting = false;
                QApplication::restoreOverrideCursor();
                shown->statusBar()->clearMessage();
            }
            return;
        }
        if (!*waiting) {
            *waiting = true;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            shown->statusBar()->showMessage(
                QStringLiteral("Warte auf die Sperrdatei %1, die gerade angelegt wird …").arg(QDir::toNativeSeparators(lockPath)));
        }
        // Painted, but nothing else is handled meanwhile: no command may start while one is
        // still taking its lock, nor the end of the program.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    });
}

void ClearLockWatchNotice() { platform::SetLockWatchNotice(nullptr); }
