/*
 * Takes and releases advisory locks on whole files or single bytes with Linux open file
 * description locks. Such a lock belongs to the open description rather than the process, so two
 * opens of one file conflict even within one process. Waiting is a blocking lock call that a
 * per-thread timer signal interrupts. Failures are reported through errno, with a lock held by
 * another turned into EWOULDBLOCK on the waiting and opening paths.
 */
#include "platform/windows/FileLock.h"

#include "platform/windows/CodePages.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace tvl::win {

namespace {
// The zeroed structure matters: these commands require l_pid to be 0.
bool SetLock(int fd, short type) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET; // l_start 0 and l_len 0: the whole file, however it grows
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}
short TypeOf(LockKind kind) {
    return kind == LockKind::Shared ? F_RDLCK : kind == LockKind::Exclusive ? F_WRLCK : F_UNLCK;
}

// Empty but necessary: the default action of the signal would end the process, and an ignored
// signal would not interrupt the call.
void Wake(int) {}

// A real-time signal of our own, without SA_RESTART, that interrupts a waiting lock call.
int WakeSignal() {
    // The static initializer installs the handler once, even when several threads arrive together.
    static const int sig = [] {
        const int s = SIGRTMIN + 3;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = Wake;
        sigemptyset(&sa.sa_mask);
        sigaction(s, &sa, nullptr);
        return s;
    }();
    return sig;
}
} // namespace

bool LockWait(int fd, LockKind kind, int waitMs) {
    if (waitMs <= 0 || kind == LockKind::None) return TryLock(fd, kind);
    struct sigevent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = WakeSignal();
    // The signal must reach the very thread that blocks below; another thread taking it would
    // leave the wait running.
    ev._sigev_un._tid = ::gettid();
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &ev, &timer) != 0) return TryLock(fd, kind);
    // repeating, so that a tick that falls before the call blocks is followed by another
    struct itimerspec its;
    its.it_value.tv_sec = waitMs / 1000;
    // 1500 ms gives 1 s and 500,000,000 ns, keeping the nanoseconds below one second as
    // timer_settime requires.
    its.it_value.tv_nsec = static_cast<long>(waitMs % 1000) * 1000000L;
    its.it_interval = its.it_value;
    timer_settime(timer, 0, &its, nullptr);
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = TypeOf(kind);
    fl.l_whence = SEEK_SET;
    const int r = fcntl(fd, F_OFD_SETLKW, &fl);
    // Saved before timer_delete, which may change errno.
    const int err = errno;
    timer_delete(timer);
    if (r == 0) return true;
    // An interrupted wait counts as time run out, and callers see the same error as for a lock
    // refused at once.
    errno = (err == EINTR || err == EAGAIN || err == EACCES) ? EWOULDBLOCK : err;
    return false;
}

bool TryLock(int fd, LockKind kind) {
    switch (kind) {
    case LockKind::None: return SetLock(fd, F_UNLCK);
    case LockKind::Shared: return SetLock(fd, F_RDLCK);
    case LockKind::Exclusive: return SetLock(fd, F_WRLCK);
    }
    return false;
}

namespace {
struct flock ByteLock(off_t offset) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    return fl;
}
} // namespace

// A whole-file lock held through another description covers this byte as well and makes the call
// fail.
bool TryLockByte(int fd, off_t offset) {
    struct flock fl = ByteLock(offset);
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool ByteHeldElsewhere(int fd, off_t offset) {
    struct flock fl = ByteLock(offset);
    // The kernel sets l_type to F_UNLCK when nothing conflicts. Locks held through fd itself do
    // not count, and a failed query is answered as held.
    return fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
}

void Unlock(int fd) {
    // Covers the whole range, so byte locks taken through the same description go too.
    if (fd >= 0) SetLock(fd, F_UNLCK);
}

bool IsSharingViolation(int err) { return err == EWOULDBLOCK || err == EAGAIN; }

int OpenLocked(const std::string& path, int flags, LockKind kind, mode_t perms) {
    return OpenLockedWait(path, flags, kind, 0, perms);
}

int OpenLockedWait(const std::string& path, int flags, LockKind kind, int waitMs, mode_t perms) {
    const int fd = ::open(NativePath(path).c_str(), flags | O_CLOEXEC, perms);
    if (fd < 0) return -1;
    if (kind != LockKind::None && !LockWait(fd, kind, waitMs)) {
        // Kept across close, so that the caller reads the reason of the lock failure.
        const int err = (errno == EACCES || errno == EAGAIN) ? EWOULDBLOCK : errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// Tries the locks for real on a scratch file: a second description must be refused while the first
// holds the lock, then get it once released.
bool LocksWork(const std::string& folder, std::string* why) {
    auto fail = [&](const char* what, int err) {
        if (why) *why = std::string(what) + (err ? std::string(": ") + std::strerror(err) : std::string());
        return false;
    };
    std::string name = folder.empty() ? std::string(".") : NativePath(folder);
    if (name.back() != '/') name += '/';
    name += ".tvl-lockprobe-XXXXXX";
    // mkstemp writes the chosen name back into the string, which the reopening and the unlink then
    // use.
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
