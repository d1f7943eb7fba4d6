#include "platform/net/HttpGet.h"

#include <curl/curl.h>

#include "platform/net/CurlCommun.h"

namespace tvl::net {


HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options) {
    HttpGetResult result;
    GlobalInitCurl();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl_easy_init";
        return result;
    }
    BoundedSink sink{&result.body, options.maxBytes};
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutMs));
    // Fresh content, not a cached copy.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!options.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, options.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &BoundedSink::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(curl);
    result.ok = CompleteAnswer(curl, code, sink, message, result.status, result.error);
    if (!result.ok) result.body.clear();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

} // namespace tvl::net
