#include "support/FileAccessWatch.h"

#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

FileAccessWatch::FileAccessWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd_ >= 0)
        watch_ = inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
}

FileAccessWatch::~FileAccessWatch()
{
    if (fd_ >= 0)
        close(fd_);
}

bool FileAccessWatch::Touched()
{
    // The kernel queues an event at the open or read itself, so whatever happened before
    // this call is already there to read.
    alignas(inotify_event) char events[4096];
    return fd_ >= 0 && read(fd_, events, sizeof events) > 0;
}

}  // namespace testsupport
