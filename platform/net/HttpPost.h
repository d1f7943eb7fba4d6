#pragma once
// An HTTP POST over libcurl, beside HttpGet: HTTPS with the peer and its name checked (plain HTTP
// only towards this computer), an optional proxy, a bounded answer, and a pump called while the
// transfer waits so that the window keeps answering and may cut the connection.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl::net {

struct HttpProxy {
    std::string host;  // empty: no proxy, not even the environment's
    uint16_t port = 0;
    std::string user;  // empty: no authentication
    std::string password;
};

struct HttpPostOptions {
    std::string contentType = "application/octet-stream";
    std::string userAgent;
    std::string extraCaFile;  // authorities trusted beside the system's; empty: the system's only
    HttpProxy proxy;
    int32_t connectTimeoutMs = 10000;
    int32_t totalTimeoutMs = 60000;
    uint64_t maxBytes = 1024u * 1024;
    // Called about every 50 ms while the transfer waits; false cuts the connection.
    std::function<bool()> pump;
};

struct HttpPostResult {
    bool ok = false;         // a complete 2xx response whose length matched its Content-Length
    bool noAnswer = false;   // the server closed the connection without sending anything
    bool cut = false;        // the pump cut the connection
    bool tooLarge = false;   // the answer went past maxBytes
    long status = 0;
    std::string body;
    std::string error;       // what went wrong, for the user; never holds a password
};

// "https://…", or "http://…" to localhost, 127/8 or ::1; anything else is refused before a
// connection is tried. Redirects are not followed.
bool PostUrlAllowed(const std::string& url);
HttpPostResult HttpPost(const std::string& url, const std::string& body, const HttpPostOptions& options = {});

} // namespace tvl::net
