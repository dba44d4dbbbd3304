#include "support/NonRegularFiles.h"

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

bool MakeNonRegularFile(NonRegularFileKind kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NonRegularFileKind::Fifo: return ::mkfifo(name.constData(), 0600) == 0;
    case NonRegularFileKind::Socket: return MakeSocket(name);
    case NonRegularFileKind::Device: return ::symlink("/dev/null", name.constData()) == 0;
    case NonRegularFileKind::Folder: return QDir().mkdir(path);
    }
    return false;
}

void RemoveNonRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        ::unlink(QFile::encodeName(path).constData());
}

bool RunsWithoutBlocking(const QString& path, const std::function<void()>& run)
{
    using namespace std::chrono_literals;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
        run();
        return true;
    }
    std::atomic<bool> done{false};
    std::atomic<bool> freed{false};
    std::thread watchdog([&] {
        // Code that opens without blocking has long closed the FIFO again by then, and the
        // probes below cannot disturb it.
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        int keptReader = -1;
        while (!done) {
            std::this_thread::sleep_for(10ms);
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            char buffer[256];
            if (keptReader >= 0) {
                while (::read(keptReader, buffer, sizeof buffer) > 0) {
                }
                continue;
            }
            // A reader waiting for a writer: this opening succeeds only while somebody holds
            // the FIFO open for reading; a writer that comes and goes lets it read an empty file.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                freed = true;
                ::close(writer);
                continue;
            }
            // A writer waiting for a reader: this reader lets its open return (a read finds
            // no end while a writer holds the FIFO) and stays to take its bytes.
            const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0 && ::read(reader, buffer, sizeof buffer) != 0) {
                freed = true;
                keptReader = reader;
            } else if (reader >= 0) {
                ::close(reader);
            }
        }
        if (keptReader >= 0)
            ::close(keptReader);
    });
    run();
    done = true;
    watchdog.join();
    return !freed;
}

}  // namespace testsupport
