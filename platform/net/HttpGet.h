#pragma once
// A plain HTTP GET over libcurl, with a time limit on the connection and on the whole transfer.
#include <cstdint>
#include <string>

namespace tvl::net {

struct HttpGetOptions {
    std::string userAgent;
    int32_t connectTimeoutMs = 10000;
    int32_t totalTimeoutMs = 60000;
    // A response larger than this is abandoned.
    uint64_t maxBytes = 64u * 1024 * 1024;
};

struct HttpGetResult {
    bool ok = false;        // a complete 2xx response whose length matched its Content-Length
    long status = 0;        // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;      // what went wrong, for a journal
};

// Direct connection (no proxy), redirects not followed; the body is complete or ok is false.
HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options = {});

} // namespace tvl::net
