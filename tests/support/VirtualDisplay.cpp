/*
 * Starts Xvfb on a display number the server picks itself, reads that number from its output, and
 * ends the server on End() or destruction.
 */
#include "support/VirtualDisplay.h"

#include <QStandardPaths>
#include <csignal>

namespace testsupport {

VirtualDisplay::VirtualDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        whyNot_ = QStringLiteral("Xvfb is not installed (package xvfb)");
        return;
    }
    // -displayfd: the server takes a free display number and writes it on its standard
    // output once it accepts connections.
    server_.setProgram(xvfb);
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1024x768x24")});
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start();
    if (!server_.waitForStarted(10000)) {
        whyNot_ = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return;
    }
    // Waits until a whole line has arrived, the server has stopped, or 20 s pass with no output.
    while (!server_.canReadLine() && server_.state() == QProcess::Running && server_.waitForReadyRead(20000)) {
    }
    // Empty when the server wrote no line, in which case it is ended and not used.
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty()) {
        whyNot_ = QStringLiteral("Xvfb named no display");
        End();
        return;
    }
    // A line "5" gives the display ":5".
    name_ = QStringLiteral(":") + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay() { End(); }

void VirtualDisplay::End()
{
    // Nothing to end once the server has stopped, so End() can run again from the destructor.
    if (server_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(server_.processId()), SIGTERM);
    // When SIGTERM has not ended the server within 10 s, it is killed.
    if (!server_.waitForFinished(10000)) {
        server_.kill();
        server_.waitForFinished(10000);
    }
}

}  // namespace testsupport
