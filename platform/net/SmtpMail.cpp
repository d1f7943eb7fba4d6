/*
 * Carries on an SMTP dialogue through one libcurl easy handle, so that the connection libcurl
 * keeps can serve several steps and messages. A step first makes sure the handle exists, which is
 * when the server settings are checked and read, then runs one transfer: either a bare command or
 * a whole mail. The transfer's curl code becomes failure_, reply_ and open_, while the server's
 * lines come in through a callback during the transfer. Setting a server or closing drops the
 * handle, and the next step builds a new one from the current settings.
 */
#include "platform/net/SmtpMail.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

#include "platform/net/CurlCommun.h"

namespace tvl::net {

namespace {

bool Alnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A host name or an IP address, nothing that could change the URL it goes into.
bool PlainHost(const std::string& h) {
    // 253 characters is the longest a DNS name can be in text form.
    if (h.empty() || h.size() > 253) return false;
    // An IPv6 address is given bare: "::1" passes and "[::1]" does not, since Prepare adds the
    // brackets itself.
    const bool v6 = h.find(':') != std::string::npos;
    for (unsigned char c : h)
        if (!(Alnum(c) || c == '.' || c == '-' || (v6 && c == ':'))) return false;
    return true;
}

} // namespace

bool PlainAddress(const std::string& a) {
    if (a.size() > 254) return false;
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0 || a.find('@', at + 1) != std::string::npos) return false;
    // The address goes between angle brackets into a command line: a ">" would end it early and a
    // line break would start another command. Reading bytes as unsigned puts those above 0x7E in
    // the refused range.
    for (unsigned char c : a.substr(0, at))
        if (c <= ' ' || c >= 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' || c == ')' ||
            c == '[' || c == ']' || c == '\\' || c == ':')
            return false;
    const std::string domaine = a.substr(at + 1);
    if (domaine.size() < 3 || domaine.find('.') == std::string::npos) return false;
    size_t debut = 0;
    // "<=" lets a final dot show up as an empty label: with "ab." the second turn starts at 3, the
    // size, finds "" and refuses. With "a.fr" the labels are "a" and "fr", then debut is 5 and the
    // loop ends.
    while (debut <= domaine.size()) {
        const size_t fin = std::min(domaine.find('.', debut), domaine.size());
        const std::string etiquette = domaine.substr(debut, fin - debut);
        if (etiquette.empty() || etiquette.size() > 63 || etiquette.front() == '-' || etiquette.back() == '-') return false;
        for (unsigned char c : etiquette)
            if (!Alnum(c) && c != '-') return false;
        debut = fin + 1;
    }
    return true;
}

// The text alone decides and no name is resolved: another name that leads to this machine is not
// loopback here.
bool LoopbackHost(const std::string& host) {
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

SmtpFailure CheckServer(const SmtpServer& s) {
    if (s.host.empty()) return SmtpFailure::NoServer;
    if (!PlainHost(s.host)) return SmtpFailure::NoServer;
    // The login is tested first, so a user name without TLS is refused even towards this machine.
    if (s.security == SmtpSecurity::None) {
        if (!s.user.empty()) return SmtpFailure::LoginWithoutTls;
        if (!LoopbackHost(s.host)) return SmtpFailure::PlainToRemote;
    }
    return SmtpFailure::None;
}

// Holds what libcurl reads or calls back during a transfer. Its address is given to curl as
// callback data, so it must stay in place as long as the curl handle lives.
struct SmtpConnection::Handle {
    CURL* c = nullptr;
    curl_slist* rcpt = nullptr;
    std::string url, from, custom, caBlob, body;
    // The last error reply of a step: the QUIT of a connection closed after it must not hide it.
    std::string refus;
    size_t pos = 0;
    std::string* reply = nullptr;
    // The curl handle goes first: its cleanup may say QUIT and bring a reply through OnLine, which
    // needs the members still alive. libcurl does not copy the recipient list, so that is freed
    // after it.
    ~Handle() {
        if (c) curl_easy_cleanup(c);
        curl_slist_free_all(rcpt);
    }

    // Every line the server sends comes here; the last one is kept for the error texts.
    static size_t OnLine(char* data, size_t size, size_t n, void* self) {
        auto* h = static_cast<Handle*>(self);
        std::string l(data, size * n);
        while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.pop_back();
        if (!l.empty() && h->reply) *h->reply = l.substr(0, 512);
        // SMTP error codes begin with 4 (temporary) or 5 (permanent).
        if (!l.empty() && (l[0] == '4' || l[0] == '5')) h->refus = l.substr(0, 512);
        // Any other count would make libcurl abort the transfer.
        return size * n;
    }
    // Without a write callback libcurl would print received data on the standard output.
    static size_t OnData(char*, size_t size, size_t n, void*) { return size * n; }
    static size_t OnRead(char* buffer, size_t size, size_t n, void* self) {
        auto* h = static_cast<Handle*>(self);
        // A body of 100 bytes read through a 64-byte buffer goes as 64, then 36; a further call
        // gives 0, the end of the data.
        const size_t k = std::min(size * n, h->body.size() - h->pos);
        std::copy_n(h->body.data() + h->pos, k, buffer);
        h->pos += k;
        return k;
    }
};

SmtpConnection::SmtpConnection() = default;
// Members die in reverse order, so reply_ would go before h_. Closing here frees the handle while
// the string its last reply is written to still exists.
SmtpConnection::~SmtpConnection() { Close(); }

void SmtpConnection::SetServer(const SmtpServer& server) {
    Close();
    server_ = server;
}

bool SmtpConnection::Prepare() {
    // Settings are read only when the handle is built; a later change has to go through SetServer,
    // which drops it.
    if (h_) return true;
    failure_ = CheckServer(server_);
    if (failure_ != SmtpFailure::None) return false;
    std::string ca;
    if (!server_.extraCaFile.empty()) {
        bool ok = false;
        ca = ReadWholeFile(server_.extraCaFile, ok);
        if (!ok || ca.empty()) {
            failure_ = SmtpFailure::CaFileUnreadable;
            return false;
        }
    }
    GlobalInitCurl();
    auto h = std::make_unique<Handle>();
    h->c = curl_easy_init();
    if (!h->c) {
        failure_ = SmtpFailure::Other;
        return false;
    }
    CURL* c = h->c;
    h->reply = &reply_;
    const std::string hote = server_.host.find(':') != std::string::npos ? "[" + server_.host + "]" : server_.host;
    h->url = std::string(server_.security == SmtpSecurity::ImplicitTls ? "smtps://" : "smtp://") + hote + ":" +
             std::to_string(server_.port);
    curl_easy_setopt(c, CURLOPT_URL, h->url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    // "*" rules out a proxy for any host, the environment's included.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // These limits count whole seconds: 15000 ms gives 15, and 500 ms would give 0, which libcurl
    // does not read as a short limit, hence the floor of 1.
    const long secondes = std::max(1L, long(server_.stepTimeoutMs / 1000));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(server_.stepTimeoutMs));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, secondes);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, secondes);
    // A ceiling for one step whatever the speed: a large attachment on a slow line still ends.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 600L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS, instead of going
    // on in clear.
    if (server_.security == SmtpSecurity::StartTls) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!ca.empty()) UseExtraAuthorities(c, ca, h->caBlob);
    if (!server_.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server_.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server_.password.c_str());
    }
    // For SMTP, libcurl hands the server's reply lines to the header callback.
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Handle::OnLine);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, h.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Handle::OnData);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Handle::OnRead);
    curl_easy_setopt(c, CURLOPT_READDATA, h.get());
    // Stored only once complete: a failure above leaves h_ empty and the next step tries again.
    h_ = std::move(h);
    return true;
}

bool SmtpConnection::Perform(bool upload) {
    CURL* c = h_->c;
    // Options stay on the handle from one transfer to the next, so each mode also clears what the
    // other one set.
    curl_easy_setopt(c, CURLOPT_UPLOAD, upload ? 1L : 0L);
    if (upload) {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, h_->from.c_str());
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, h_->rcpt);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(h_->body.size()));
        h_->pos = 0;
    } else {
        // A list left by an earlier Send would be taken as the command's argument.
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, h_->custom.c_str());
    }
    reply_.clear();
    h_->refus.clear();
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK && !h_->refus.empty()) reply_ = h_->refus;
    if (code == CURLE_OK) {
        failure_ = SmtpFailure::None;
        open_ = true;
        return true;
    }
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        failure_ = SmtpFailure::Timeout;
        // Replaces whatever line had arrived, so a time-out reads the same at any point of the
        // dialogue.
        reply_ = "426 Timeout";
        break;
    case CURLE_USE_SSL_FAILED: failure_ = SmtpFailure::TlsRefused; break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR: failure_ = SmtpFailure::TlsFailed; break;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR: failure_ = SmtpFailure::LoginRefused; break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: failure_ = SmtpFailure::NoAnswer; break;
    // Some server line was heard: the failure is its refusal, as with a 550 on a recipient.
    // Silence gives Other.
    default: failure_ = reply_.empty() ? SmtpFailure::Other : SmtpFailure::Refused;
    }
    // A server that answered keeps its connection (libcurl opens another one when it closed it).
    open_ = open_ && failure_ == SmtpFailure::Refused;
    return false;
}

bool SmtpConnection::Open() {
    if (open_) return true;
    if (!Prepare()) return false;
    // libcurl connects and logs in before its first command; NOOP provides that command and
    // changes nothing on the server.
    h_->custom = "NOOP";
    return Perform(false);
}

bool SmtpConnection::Reset() {
    if (!Prepare()) return false;
    h_->custom = "RSET";
    return Perform(false);
}

bool SmtpConnection::CheckSender(const std::string& from) {
    if (!Prepare()) return false;
    if (!PlainAddress(from)) {
        failure_ = SmtpFailure::BadAddress;
        // nothing was asked of the server: its reply to the step before is not this one's
        reply_.clear();
        return false;
    }
    h_->custom = "MAIL FROM:<" + from + ">";
    if (!Perform(false)) return false;
    // The sender was accepted: a reset refused after it must not read as the sender refused.
    const std::string accepte = reply_;
    // The result is dropped and both texts are put back, but open_ is not: after a reset that
    // timed out it stays false and Open will try again.
    Reset();
    failure_ = SmtpFailure::None;
    reply_ = accepte;
    return true;
}

bool SmtpConnection::Send(const std::string& from, const std::vector<std::string>& recipients, const std::string& message) {
    if (!Prepare()) return false;
    // The whole list is checked before anything is sent, so one bad recipient stops the message
    // for the others too.
    if (!PlainAddress(from) || recipients.empty() ||
        !std::all_of(recipients.begin(), recipients.end(), [](const std::string& a) { return PlainAddress(a); })) {
        failure_ = SmtpFailure::BadAddress;
        // nothing was asked of the server: its reply to the step before is not this one's
        reply_.clear();
        return false;
    }
    h_->from = "<" + from + ">";
    curl_slist_free_all(h_->rcpt);
    h_->rcpt = nullptr;
    for (const std::string& a : recipients) h_->rcpt = curl_slist_append(h_->rcpt, ("<" + a + ">").c_str());
    // OnRead takes the bytes from this copy during the transfer.
    h_->body = message;
    const bool ok = Perform(true);
    h_->body.clear();
    return ok;
}

void SmtpConnection::Close() {
    // Freeing the handle says QUIT on a live connection and closes it.
    h_.reset();
    open_ = false;
}

} // namespace tvl::net
