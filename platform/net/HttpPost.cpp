/*
 * Sends one POST over HTTPS, or over HTTP to a loopback host, and classifies the outcome. The
 * address and the extra authorities file are checked before any curl handle exists. The transfer
 * then runs on a multi handle instead of a single blocking call, so the caller's `pump` can run
 * between steps and cut it. Whatever the outcome of the transfer, control goes through the same
 * classification and cleanup at the end.
 */
#include "platform/net/HttpPost.h"

#include <curl/curl.h>

#include "platform/net/CurlCommun.h"
#include "platform/net/SmtpMail.h"

namespace tvl::net {

namespace {

struct Url {
    std::string scheme, host;
};

bool ParseUrl(const std::string& url, Url& u) {
    CURLU* h = curl_url();
    if (!h) return false;
    char* scheme = nullptr;
    char* host = nullptr;
    // The chain stops at the first failure, leaving the remaining pointers null, which curl_free
    // accepts below.
    const bool ok = curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(h, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && curl_url_get(h, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        u.scheme = scheme;
        u.host = host;
        // an IPv6 literal comes back between brackets
        if (u.host.size() > 2 && u.host.front() == '[' && u.host.back() == ']') u.host = u.host.substr(1, u.host.size() - 2);
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(h);
    return ok;
}

} // namespace

bool PostUrlAllowed(const std::string& url) {
    Url u;
    if (!ParseUrl(url, u)) return false;
    // Plain HTTP to a remote host is refused, so the body and its headers do not cross a network
    // in clear.
    return u.scheme == "https" || (u.scheme == "http" && LoopbackHost(u.host));
}

HttpPostResult HttpPost(const std::string& url, const std::string& body, const HttpPostOptions& options) {
    HttpPostResult result;
    if (!PostUrlAllowed(url)) {
        result.error = "address refused: HTTPS only";
        return result;
    }
    std::string extra;
    if (!options.extraCaFile.empty()) {
        bool lu = false;
        extra = ReadWholeFile(options.extraCaFile, lu);
        // An authorities file that was asked for but is missing or empty stops the request, rather
        // than letting it go on with the system's authorities alone.
        if (!lu || extra.empty()) {
            result.error = "authorities file unreadable: " + options.extraCaFile;
            return result;
        }
    }
    GlobalInitCurl();
    CURL* c = curl_easy_init();
    CURLM* m = curl_multi_init();
    // Either creation may fail alone, so whichever handle exists is released.
    if (!c || !m) {
        if (c) curl_easy_cleanup(c);
        if (m) curl_multi_cleanup(m);
        result.error = "curl_easy_init";
        return result;
    }
    BoundedSink sink{&result.body, options.maxBytes};
    char message[CURL_ERROR_SIZE] = {};
    // Declared at this level because curl keeps pointing into it until the handle is cleaned up.
    std::string bundle;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The address check covers only the URL given, so a redirect is not followed; a 302 ends as an
    // HTTP status error.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to carry the name of the host contacted.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extra.empty()) UseExtraAuthorities(c, extra, bundle);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutMs));
    const std::string proxy = options.proxy.host.empty() ? std::string() : options.proxy.host + ":" + std::to_string(options.proxy.port);
    // Set even when empty: an empty string turns off proxies, including those from the
    // environment.
    curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());
    if (!proxy.empty() && !options.proxy.user.empty()) {
        curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, options.proxy.user.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, options.proxy.password.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
    }
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // Curl keeps the pointer without copying, so `body` must outlive the transfer. The explicit
    // size lets it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    const std::string type = "Content-Type: " + options.contentType;
    curl_slist* headers = curl_slist_append(nullptr, type.c_str());
    // A header name with no value removes the header; otherwise curl could hold back a large body
    // while waiting for a 100 Continue.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    if (!options.userAgent.empty()) curl_easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &BoundedSink::Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);

    curl_multi_add_handle(m, c);
    CURLcode code = CURLE_OK;
    for (int running = 1; running;) {
        if (curl_multi_perform(m, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Completion is looked at before `pump`, so a finished transfer is never reported as cut.
        if (!running) {
            int restants = 0;
            // With a multi handle the transfer's own result comes only through this message;
            // curl_multi_perform reports just the state of the multi handle.
            while (CURLMsg* msg = curl_multi_info_read(m, &restants))
                if (msg->msg == CURLMSG_DONE) code = msg->data.result;
            break;
        }
        if (options.pump && !options.pump()) {
            result.cut = true;
            break;
        }
        // Waits for network activity, but at most 50 ms, so `pump` is called regularly even when
        // the server is silent.
        curl_multi_poll(m, nullptr, 0, 50, nullptr);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    curl_off_t announced = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // Tested first because a cut leaves `code` at CURLE_OK, and the later branches would judge an
    // unfinished transfer by its status.
    if (result.cut) {
        result.error = "connection cut";
    } else if (code == CURLE_GOT_NOTHING) {
        result.noAnswer = true;
        result.error = "no answer";
    } else if (code != CURLE_OK) {
        result.tooLarge = sink.tooLarge;
        result.error = sink.tooLarge ? std::string("response too large") : std::string(*message ? message : curl_easy_strerror(code));
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else if (announced >= 0 && static_cast<uint64_t>(announced) != result.body.size()) {
        result.error = "incomplete response";
    } else {
        result.ok = true;
    }
    if (!result.ok) result.body.clear();
    // The easy handle is detached before it is cleaned up, and the multi handle goes last.
    curl_multi_remove_handle(m, c);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    curl_multi_cleanup(m);
    return result;
}

} // namespace tvl::net
