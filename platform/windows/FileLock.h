#pragma once
// Exclusive and shared opening of files between programs, in place of the sharing modes of an open
// call: Linux open-file-description locks (F_OFD_SETLK), taken right after the open. They belong to
// the open description, so two opens in one process exclude each other as two programs do, and the
// kernel drops them when the process dies, however it dies.
#include <string>
#include <sys/types.h>

namespace tvl::win {

enum class LockKind {
    None,      // others may do anything
    Shared,    // others may read, nobody may write (needs a readable descriptor)
    Exclusive, // nobody else may open the file under a lock (needs a writable descriptor)
};

// Opens the file with open(2) flags and takes the lock at once, without waiting. Returns the
// descriptor, or -1 with errno set; EWOULDBLOCK means that another description holds the file.
int OpenLocked(const std::string& path, int flags, LockKind kind, mode_t perms = 0666);

// Same, waiting up to waitMs for the holder to let go (0: no wait); EWOULDBLOCK when it did not.
int OpenLockedWait(const std::string& path, int flags, LockKind kind, int waitMs, mode_t perms = 0666);

// Takes or changes the lock of an open descriptor without waiting; false with errno on refusal.
bool TryLock(int fd, LockKind kind);
// Takes the lock, waiting up to waitMs for it (queued in the kernel, so the waiter gets the file
// as soon as it is let go); false with EWOULDBLOCK when the time ran out.
bool LockWait(int fd, LockKind kind, int waitMs);
void Unlock(int fd);

// One byte of a file locked for writing without waiting, so that a holder per byte shows who is
// alive: false with errno when another description holds it.
bool TryLockByte(int fd, off_t offset);
// True when another description holds that byte (or the question cannot be answered).
bool ByteHeldElsewhere(int fd, off_t offset);

// True when err is the refusal of a lock held by another description.
bool IsSharingViolation(int err);

// Checks, with two descriptions of a scratch file in the folder, that the folder's file system
// honours the locks: the second is refused while the first holds, and granted once it lets go.
// False with a reason when the locks cannot be relied on (some network shares ignore them).
bool LocksWork(const std::string& folder, std::string* why = nullptr);

} // namespace tvl::win
