#pragma once
// Byte streams: the memory and file streams the foundation reads and writes through.
// Positions and sizes are 64-bit; one read or write moves at most 2^31 - 1 bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvl::rtl {

enum class SeekOrigin { Begin, Current, End };

class Stream {
public:
    virtual ~Stream() = default;
    // Both return the number of bytes actually moved (0 at the end, never negative).
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // Returns the new position, or -1 when the position cannot be set.
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
    virtual int64_t Size();
    virtual bool SetSize(int64_t size) = 0;

    int64_t Position() { return Seek(0, SeekOrigin::Current); }
    void SetPosition(int64_t position) { Seek(position, SeekOrigin::Begin); }
    // Bytes between the position and the end (0 when the position is past the end).
    int64_t Remaining();
    // Copies up to count bytes from the source's position; returns the number copied.
    int64_t CopyFrom(Stream& source, int64_t count);
};

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    int64_t Size() override { return static_cast<int64_t>(data_.size()); }
    bool SetSize(int64_t size) override;

    const std::vector<uint8_t>& Bytes() const { return data_; }
    void Clear() {
        data_.clear();
        position_ = 0;
    }

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

enum class FileMode { Create, OpenRead, OpenWrite, OpenReadWrite };

class FileStream : public Stream {
public:
    // nullptr when the file cannot be opened or created. Create truncates; OpenWrite and
    // OpenReadWrite need an existing file and keep its length.
    static std::unique_ptr<FileStream> Open(const std::string& path, FileMode mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    bool SetSize(int64_t size) override;

private:
    explicit FileStream(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace tvl::rtl
