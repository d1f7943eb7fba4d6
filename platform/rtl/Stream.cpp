/*
 * Implements byte streams over a growing memory block and over POSIX file descriptors. The base
 * class helpers rest on the virtual calls alone, so a derived stream gets them by supplying Read,
 * Write and Seek. Reads and writes of a stream share one position. File streams find their size by
 * seeking, while memory streams answer from their vector. A failed file operation shows as a short
 * count, -1, false or a null pointer.
 */
#include "platform/rtl/Stream.h"

#include "platform/windows/CodePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tvl::rtl {

// Measures by seeking to the end, then puts the position back where the caller had it.
int64_t Stream::Size() {
    const int64_t here = Position();
    const int64_t end = Seek(0, SeekOrigin::End);
    Seek(here, SeekOrigin::Begin);
    return end;
}

int64_t Stream::Remaining() {
    const int64_t left = Size() - Position();
    return left > 0 ? left : 0;
}

// Goes through a 16384-byte buffer: 40000 bytes move as 16384, 16384 and 7232. It stops early when
// the source runs out.
int64_t Stream::CopyFrom(Stream& source, int64_t count) {
    char chunk[16384];
    int64_t copied = 0;
    while (copied < count) {
        const int32_t want = static_cast<int32_t>(std::min<int64_t>(sizeof chunk, count - copied));
        const int32_t got = source.Read(chunk, want);
        if (got <= 0) break;
        const int32_t put = Write(chunk, got);
        copied += put;
        // After a short write the source already stands past the bytes that were not taken; the
        // result counts only those written.
        if (put < got) break;
    }
    return copied;
}

int32_t MemoryStream::Read(void* buffer, int32_t count) {
    // Seek may leave the position past the end, where the subtraction below would turn negative.
    if (count <= 0 || position_ >= Size()) return 0;
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(count, Size() - position_));
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
}

int32_t MemoryStream::Write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    const int64_t end = position_ + count;
    // Writing past the end fills the gap with zeros: 2 bytes at position 10 of a 4-byte stream
    // give 12 bytes, 4 to 9 being zero.
    if (end > Size()) data_.resize(static_cast<size_t>(end));
    std::memcpy(data_.data() + position_, buffer, count);
    position_ = end;
    return count;
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? position_ : Size();
    // A target before the start is refused and the position stays as it was; one past the end is
    // accepted.
    if (base + offset < 0) return -1;
    position_ = base + offset;
    return position_;
}

bool MemoryStream::SetSize(int64_t size) {
    if (size < 0) return false;
    data_.resize(static_cast<size_t>(size));
    if (position_ > size) position_ = size;
    return true;
}

std::unique_ptr<FileStream> FileStream::Open(const std::string& path, FileMode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case FileMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case FileMode::OpenRead: flags |= O_RDONLY; break;
    case FileMode::OpenWrite: flags |= O_WRONLY; break;
    case FileMode::OpenReadWrite: flags |= O_RDWR; break;
    }
    const int fd = ::open(win::NativePath(path).c_str(), flags, 0644);
    if (fd < 0) return nullptr;
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<FileStream>(new FileStream(fd));
}

FileStream::~FileStream() { ::close(fd_); }

int32_t FileStream::Read(void* buffer, int32_t count) {
    int32_t total = 0;
    while (total < count) {
        const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + total, count - total);
        // A signal interrupted the call before any byte moved, so it is tried again; other errors
        // end the loop with the bytes read so far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += static_cast<int32_t>(n);
    }
    return total;
}

int32_t FileStream::Write(const void* buffer, int32_t count) {
    int32_t total = 0;
    while (total < count) {
        const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += static_cast<int32_t>(n);
    }
    return total;
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
    return ::lseek(fd_, offset, whence);
}

// The position does not move, whereas MemoryStream::SetSize pulls it back to the new end.
bool FileStream::SetSize(int64_t size) { return size >= 0 && ::ftruncate(fd_, size) == 0; }

} // namespace tvl::rtl
