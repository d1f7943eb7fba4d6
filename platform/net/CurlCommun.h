#pragma once
// What the transfers over libcurl share: the library's one initialisation, a bounded body sink, and
// the system's authorities completed by an extra file.
#include <curl/curl.h>

#include <cstdint>
#include <string>

namespace tvl::net {

void GlobalInitCurl();

// The whole file; ok false when it could not be read.
std::string ReadWholeFile(const std::string& path, bool& ok);

// Collects a body up to `max` bytes; beyond, the transfer stops with a write error.
struct BoundedSink {
    std::string* body;
    uint64_t max;
    bool tooLarge = false;
    static size_t Write(char* data, size_t size, size_t count, void* self);
};

// The system's authorities and the extra ones, in one bundle kept in `bundle` for the handle's life.
void UseExtraAuthorities(CURL* c, const std::string& extra, std::string& bundle);

} // namespace tvl::net
