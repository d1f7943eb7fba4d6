/*
 * Shared helpers for libcurl transfers.
 */
#include "platform/net/CurlCommun.h"

#include <fstream>
#include <iterator>
#include <mutex>

namespace tvl::net {

void GlobalInitCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string ReadWholeFile(const std::string& path, bool& ok) {
    std::ifstream f(path, std::ios::binary);
    ok = bool(f);
    return ok ? std::string(std::istreambuf_iterator<char>(f), {}) : std::string();
}

size_t BoundedSink::Write(char* data, size_t size, size_t count, void* self) {
    auto* sink = static_cast<BoundedSink*>(self);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds max: with 8 bytes held and a max of 10, a
    // block of 3 is refused whole.
    if (sink->body->size() + n > sink->max) {
        sink->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body->append(data, n);
    return n;
}

void UseExtraAuthorities(CURL* c, const std::string& extra, std::string& bundle) {
    char* systeme = nullptr;
    curl_easy_getinfo(c, CURLINFO_CAINFO, &systeme);
    bool ok = false;
    bundle = systeme ? ReadWholeFile(systeme, ok) : std::string();
    // The line break keeps the two texts apart when the first does not end with one.
    bundle += "\n" + extra;
    // With NOCOPY curl reads straight from the string's buffer, so `bundle` must stay alive and
    // unchanged until the handle is finished.
    curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
}

} // namespace tvl::net
