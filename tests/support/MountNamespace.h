#pragma once
// Mounts that only the test process sees: a mount namespace of its own, which goes with the
// process. The disk faults mount a small tmpfs in it; a second mount of a folder plays a
// network share that one computer reaches under two paths.
#include <QString>

namespace testsupport {

// Moves this process into a mount namespace of its own, once; mounts made after it are seen
// by nobody else (but the processes it starts). Empty when it worked, else why not.
QString OwnMountNamespace();

// What the system call `call` reported through errno, for a test's note.
QString SystemError(const char* call);

// A mount in the test's own mount namespace, unmounted when it goes.
class OwnMount {
public:
    ~OwnMount();
    OwnMount(const OwnMount&) = delete;
    OwnMount& operator=(const OwnMount&) = delete;

    // False when no mount could be made here; WhyNot() says why.
    bool Ready() const { return whyNot_.isEmpty(); }
    QString WhyNot() const { return whyNot_; }

protected:
    explicit OwnMount(const QString& at) : at_(at) {}
    QString at_;
    QString whyNot_;
};

// `folder` mounted a second time at `at` (made when missing), until this goes.
class SecondMount : public OwnMount {
public:
    SecondMount(const QString& folder, const QString& at);
};

}  // namespace testsupport
