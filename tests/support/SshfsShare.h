#pragma once
// A network share as two desks reach a club's folder: one folder served by an sshd of the
// test's own on 127.0.0.1 and mounted twice through sshfs, each mount a computer's view of
// it. Such a share has no locking of its own: it numbers files by their path (a file another
// computer put at a name keeps the number the name had), shows a file written through the
// other mount as empty for about a second (the attribute cache of the mount, also with
// cache=no), and a flock() holds only within the mount it was taken through.
//
// Everything is made for the test and goes with it: a host key and a user key made with
// ssh-keygen in `folder`, a config of its own, the sshd a child process, and the mounts in
// the test process's own mount namespace (MountNamespace.h). Needs root (the sshd logs root in
// with the key only; the mounts) and /dev/fuse, and the programs of openssh-server and sshfs.
#include <QProcess>
#include <QString>
#include <memory>

namespace testsupport {

class SshfsShare {
public:
    // Serves `folder`/share and mounts it at `folder`/a (sshfs' defaults) and `folder`/b
    // (cache=no).
    explicit SshfsShare(const QString& folder);
    // Unmounts both, then ends the sshfs processes and the sshd.
    ~SshfsShare();
    SshfsShare(const SshfsShare&) = delete;
    SshfsShare& operator=(const SshfsShare&) = delete;

    // Why this machine can have no such share (not root, no /dev/fuse, no mount namespace of
    // the test's own); empty when it can. A test skips then, and only then: a program that
    // is missing is a failure, since the test scripts install them.
    static QString WhyMachineCannot();

    // False when the share could not be made here; WhyNot() says why.
    bool Ready() const { return whyNot_.isEmpty(); }
    QString WhyNot() const { return whyNot_; }

    // The folder as the server holds it, and as each of the two mounts shows it.
    QString Served() const { return served_; }
    QString MountA() const { return mountA_; }
    QString MountB() const { return mountB_; }
    // Mount `which` (0: A, 1: B): the computers of a test alternate between the two.
    QString Mount(int which) const { return which % 2 == 0 ? mountA_ : mountB_; }

private:
    QString MakeKeysAndConfig(int port);
    QString StartServer(int port);
    QString MountAt(QProcess& sshfs, const QString& at, int port, const QString& extraOptions);

    QString folder_, served_, mountA_, mountB_;
    QString whyNot_;
    QProcess sshd_, sshfsA_, sshfsB_;
};

}  // namespace testsupport
