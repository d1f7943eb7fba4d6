#include "platform/windows/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tvl::win {

namespace {
bool SetLock(int fd, short type) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET; // l_start 0 and l_len 0: the whole file, however it grows
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}
} // namespace

bool TryLock(int fd, LockKind kind) {
    switch (kind) {
    case LockKind::None: return SetLock(fd, F_UNLCK);
    case LockKind::Shared: return SetLock(fd, F_RDLCK);
    case LockKind::Exclusive: return SetLock(fd, F_WRLCK);
    }
    return false;
}

void Unlock(int fd) {
    if (fd >= 0) SetLock(fd, F_UNLCK);
}

bool IsSharingViolation(int err) { return err == EWOULDBLOCK || err == EAGAIN; }

int OpenLocked(const std::string& path, int flags, LockKind kind, mode_t perms) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, perms);
    if (fd < 0) return -1;
    if (kind != LockKind::None && !TryLock(fd, kind)) {
        const int err = (errno == EACCES || errno == EAGAIN) ? EWOULDBLOCK : errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

bool LocksWork(const std::string& folder, std::string* why) {
    auto fail = [&](const char* what, int err) {
        if (why) *why = std::string(what) + (err ? std::string(": ") + std::strerror(err) : std::string());
        return false;
    };
    std::string name = folder.empty() ? std::string(".") : folder;
    if (name.back() != '/') name += '/';
    name += ".tvl-lockprobe-XXXXXX";
    const int first = ::mkstemp(name.data());
    if (first < 0) return fail("scratch file not creatable", errno);
    ::fcntl(first, F_SETFD, FD_CLOEXEC);
    bool ok = true;
    if (!TryLock(first, LockKind::Exclusive)) {
        ok = fail("lock not granted", errno);
    } else {
        const int second = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
        if (second < 0) {
            ok = fail("scratch file not reopenable", errno);
        } else {
            if (TryLock(second, LockKind::Exclusive)) ok = fail("a second description got a held lock", 0);
            else if (!IsSharingViolation(errno)) ok = fail("lock refused for an unexpected reason", errno);
            else {
                Unlock(first);
                if (!TryLock(second, LockKind::Exclusive)) ok = fail("lock not granted once released", errno);
            }
            ::close(second);
        }
    }
    ::close(first);
    ::unlink(name.c_str());
    return ok;
}

} // namespace tvl::win
