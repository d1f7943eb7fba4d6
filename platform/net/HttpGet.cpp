/*
 * Performs one blocking GET and reports it in a result whose `ok` is set only after the transfer,
 * the status and the length have all been checked.
 */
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
    // Zeroed so that an empty text can be recognised later and replaced by curl's generic one for
    // the code.
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An empty string, unlike leaving the option unset, also makes curl ignore the proxy
    // environment variables.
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
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // Stays negative when the server announces no length, in which case the length check is
    // skipped.
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // The order matters: a failed transfer is reported before its status, and the status before
    // the length. A 200 announcing 500 bytes with 480 received would end as incomplete.
    if (code != CURLE_OK) {
        result.error = sink.tooLarge ? std::string("response too large") : std::string(*message ? message : curl_easy_strerror(code));
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else if (announced >= 0 && static_cast<uint64_t>(announced) != result.body.size()) {
        result.error = "incomplete response";
    } else {
        result.ok = true;
    }
    // The page sent with a 404, or a partial body, is not handed to the caller.
    if (!result.ok) result.body.clear();
    // Curl does not copy this list, so it can be freed only once the transfer is over.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

} // namespace tvl::net
