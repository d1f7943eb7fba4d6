#include "platform/net/SmtpMail.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace tvl::net {

namespace {

void GlobalInitSmtpMail() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Base64(const std::string& s) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    size_t i = 0;
    for (; i + 2 < s.size(); i += 3) {
        const uint32_t v = uint32_t(uint8_t(s[i])) << 16 | uint32_t(uint8_t(s[i + 1])) << 8 | uint8_t(s[i + 2]);
        r += k[v >> 18], r += k[(v >> 12) & 63], r += k[(v >> 6) & 63], r += k[v & 63];
    }
    if (i < s.size()) {
        uint32_t v = uint32_t(uint8_t(s[i])) << 16;
        if (i + 1 < s.size()) v |= uint32_t(uint8_t(s[i + 1])) << 8;
        r += k[v >> 18], r += k[(v >> 12) & 63];
        r += i + 1 < s.size() ? k[(v >> 6) & 63] : '=';
        r += '=';
    }
    return r;
}

// A header text as an encoded word: any character may stand in it, no line break can.
std::string EncodedWord(const std::string& utf8) { return "=?UTF-8?B?" + Base64(utf8) + "?="; }

} // namespace

bool PlainAddress(const std::string& a) {
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= a.size() || a.find('@', at + 1) != std::string::npos) return false;
    for (unsigned char c : a)
        if (c <= ' ' || c >= 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' || c == ')') return false;
    return true;
}

SmtpResult SendSmtp(const SmtpServer& server, const SmtpMessage& message) {
    SmtpResult result;
    if (server.host.empty()) {
        result.error = "no SMTP server";
        return result;
    }
    if (!PlainAddress(message.from) || !PlainAddress(message.to)) {
        result.error = "invalid address";
        return result;
    }
    GlobalInitSmtpMail();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = "curl_easy_init";
        return result;
    }
    CURL* c = curl.get();
    const std::string url = "smtp://" + server.host + ":" + std::to_string(server.port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(server.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(server.totalTimeoutMs));
    if (server.startTls) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!server.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    }
    const std::string from = "<" + message.from + ">", to = "<" + message.to + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, to.c_str()), curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    curl_slist* h = nullptr;
    h = curl_slist_append(h, ("From: " + from).c_str());
    h = curl_slist_append(h, ("To: " + to).c_str());
    h = curl_slist_append(h, ("Subject: " + EncodedWord(message.subject)).c_str());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(h, curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(c), curl_mime_free);
    curl_mimepart* body = curl_mime_addpart(mime.get());
    curl_mime_data(body, message.html.c_str(), CURL_ZERO_TERMINATED);
    curl_mime_type(body, "text/html; charset=UTF-8");
    curl_mime_encoder(body, "quoted-printable");
    if (!message.attachmentPath.empty()) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(file, message.attachmentPath.c_str()) != CURLE_OK) {
            result.error = "attachment unreadable";
            return result;
        }
        curl_mime_filename(file, message.attachmentName.c_str());
        curl_mime_type(file, "application/zip");
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.responseCode);
    result.sent = code == CURLE_OK;
    if (!result.sent) result.error = curl_easy_strerror(code);
    return result;
}

} // namespace tvl::net
