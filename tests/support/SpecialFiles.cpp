/*
 * Makes the non-regular things a test puts at a path, removes them again, and runs a read under a
 * watchdog so that a reader stuck opening a FIFO with no writer is freed and reported instead of
 * hanging the test. MakeSpecialFile and RemoveSpecialFile go in pairs. RunsWithoutBlocking watches
 * only when the path holds a FIFO.
 */
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {

bool MakeSocket(const QByteArray& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name as long as sun_path or longer is refused, so at least one byte of the zeroed address
    // stays after the copied name and ends it.
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The socket's name stays in the folder after the socket is closed.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

}  // namespace

bool MakeSpecialFile(SpecialFileKind kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFileKind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case SpecialFileKind::Socket:
        return MakeSocket(name);
    case SpecialFileKind::Device:
        // A link to /dev/null, so that a reader following the link meets a character device.
        return ::symlink("/dev/null", name.constData()) == 0;
    case SpecialFileKind::Folder:
        return QDir().mkdir(path);
    }
    // Reached only for a value outside the enum's four kinds.
    return false;
}

void RemoveSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    // A link to a folder is unlinked as a link, so the folder it points to is never emptied.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        ::unlink(QFile::encodeName(path).constData());
}

bool RunsWithoutBlocking(const QString& path, const std::function<void()>& read)
{
    using namespace std::chrono_literals;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // When stat fails or the path is no FIFO, nothing can block on a writer, so `read` runs
    // unwatched and counts as not blocked.
    if (::stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
        read();
        return true;
    }
    std::atomic<bool> done{false};
    std::atomic<bool> freed{false};
    std::thread watchdog([&] {
        // A reader that opens without blocking has long closed the FIFO again by then.
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!done) {
            std::this_thread::sleep_for(10ms);
            // For the first two seconds the watchdog only sleeps in 10 ms steps.
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Succeeds only while somebody holds the FIFO open for reading.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // This stays set, and the watchdog keeps opening until `read` returns, so a reader
                // that opens the FIFO again is freed again.
                freed = true;
                ::close(fd);
            }
        }
    });
    read();
    done = true;
    watchdog.join();
    // True only if the watchdog never found a reader to free.
    return !freed;
}

}  // namespace testsupport
