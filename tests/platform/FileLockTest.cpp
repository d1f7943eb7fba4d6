/*
 * Checks that file locks taken at opening keep out incompatible openers, within one process and
 * between two, and vanish with their holder. A refused opening returns -1 and leaves its reason in
 * errno; a granted one returns a descriptor whose closing ends the lock. Each test works in its
 * own temporary directory, so no lock carries over to the next.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/windows/FileLock.h"

using tvl::win::LockKind;

namespace {
// The directory starts empty, so the first opening in a test needs O_CREAT.
std::string Fichier(const QTemporaryDir& d) { return d.path().toStdString() + "/verrou.TVL"; }
} // namespace

// Two descriptions in one process exclude each other as two programs do; closing lets go.
TEST(FileLock, ExclusionEntreDescriptions) {
    QTemporaryDir d;
    const std::string f = Fichier(d);
    const int a = tvl::win::OpenLocked(f, O_RDWR | O_CREAT, LockKind::Exclusive);
    ASSERT_GE(a, 0);
    errno = 0;
    EXPECT_EQ(tvl::win::OpenLocked(f, O_RDWR, LockKind::Exclusive), -1);
    // errno must be read before the next opening, which may overwrite it.
    EXPECT_TRUE(tvl::win::IsSharingViolation(errno));
    EXPECT_EQ(tvl::win::OpenLocked(f, O_RDONLY, LockKind::Shared), -1);
    ::close(a);
    const int b = tvl::win::OpenLocked(f, O_RDWR, LockKind::Exclusive);
    EXPECT_GE(b, 0);
    ::close(b);
}

TEST(FileLock, LecteursPartages) {
    QTemporaryDir d;
    const std::string f = Fichier(d);
    const int a = tvl::win::OpenLocked(f, O_RDONLY | O_CREAT, LockKind::Shared);
    const int b = tvl::win::OpenLocked(f, O_RDONLY, LockKind::Shared);
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    // One remaining reader is enough to refuse an exclusive opening.
    EXPECT_EQ(tvl::win::OpenLocked(f, O_RDWR, LockKind::Exclusive), -1);
    ::close(a);
    ::close(b);
}

// A holder that dies by SIGKILL leaves no lock behind.
TEST(FileLock, VerrouLibereParLaMortDuProcessus) {
    QTemporaryDir d;
    const std::string f = Fichier(d);
    // The pipe makes the parent wait until the child has tried the lock; without it the parent
    // could open first.
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        const int fd = tvl::win::OpenLocked(f, O_RDWR | O_CREAT, LockKind::Exclusive);
        const char c = fd >= 0 ? 'o' : 'x';
        (void)!::write(tube[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(tube[0], &c, 1), 1);
    ASSERT_EQ(c, 'o');
    EXPECT_EQ(tvl::win::OpenLocked(f, O_RDWR, LockKind::Exclusive), -1);
    ::kill(fils, SIGKILL);
    ::waitpid(fils, nullptr, 0);
    // kill only sends the signal. waitpid must come first, so that the child has ended and its
    // descriptor is closed.
    const int fd = tvl::win::OpenLocked(f, O_RDWR, LockKind::Exclusive);
    EXPECT_GE(fd, 0);
    ::close(fd);
    ::close(tube[0]);
    ::close(tube[1]);
}

TEST(FileLock, SondeDesVerrous) {
    QTemporaryDir d;
    std::string pourquoi;
    EXPECT_TRUE(tvl::win::LocksWork(d.path().toStdString(), &pourquoi)) << pourquoi;
    EXPECT_FALSE(tvl::win::LocksWork(d.path().toStdString() + "/absent", &pourquoi));
    EXPECT_FALSE(pourquoi.empty());
    // The probe must leave nothing behind, hidden files included.
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
