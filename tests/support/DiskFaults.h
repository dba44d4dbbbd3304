#pragma once
// The faults every writer must hold against, in a folder of their own: the disk refuses
// the new bytes (played through the failing-file seam: the sync of the new file reports
// ENOSPC), and a disk that is full or read-only for real: a small tmpfs mounted on the
// folder in a mount namespace of the test process alone, which nothing outside the test
// sees and which goes with the process.
//
// Use: make a FaultyDisk on a folder, put the earlier files into it, Arm(), write, Disarm(),
// then look at what the folder holds.
#include "support/FileCallsDouble.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace testsupport {

enum class DiskFault { SyncRefused, Full, ReadOnly };

struct DiskFaultCase {
    DiskFault fault;
    const char* name;  // for the trace of a failed case
};

inline constexpr DiskFaultCase DiskFaults[] = {
    {DiskFault::SyncRefused, "sync refused (seam)"},
    {DiskFault::Full, "full disk"},
    {DiskFault::ReadOnly, "read-only disk"},
};

class FaultyDisk {
public:
    // Makes `folder` when it is missing. For a real disk mounts a tmpfs of 1 MiB on it and
    // copies the files the folder held onto it; the folder's own files lie hidden and
    // untouched under the mount until the FaultyDisk goes.
    FaultyDisk(DiskFault fault, const QString& folder);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // False when a real disk cannot be mounted here (the process may not make a mount
    // namespace, as in some containers); WhyNot() says why, and that fault is then covered
    // by the seam alone.
    bool Ready() const { return whyNot_.isEmpty(); }
    QString WhyNot() const { return whyNot_; }

    // Full: every free byte is taken by a filler file. ReadOnly: remounted read-only.
    // SyncRefused: the sync of every file written reports ENOSPC.
    void Arm();
    void Disarm();

    // What the folder holds (hidden names, FIFOs and sockets too), without the filler.
    QStringList Names() const;

private:
    DiskFault fault_;
    QString folder_;
    QString whyNot_;
    bool mounted_ = false;
    bool armed_ = false;
    std::optional<FileCallsDouble> seam_;
};

}  // namespace testsupport
