#pragma once
// A real X server for a program under test: Xvfb (package xvfb), on a display number it
// picks itself, that a test can end while the program is still on it, as a logout ends a
// desktop's display or a display crashes. It goes with the object.
#include <QProcess>
#include <QString>

namespace testsupport {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False when no X server could be started here; WhyNot() says why.
    bool Ready() const { return whyNot_.isEmpty(); }
    QString WhyNot() const { return whyNot_; }
    // The value of DISPLAY for a program on it (":N").
    QString Name() const { return name_; }

    // The server ends (SIGTERM, as a session's end ends it), and is gone when this returns.
    void End();

private:
    QProcess server_;
    QString name_;
    QString whyNot_;
};

}  // namespace testsupport
