#pragma once
// One SMTP connection over libcurl: one handle for a run, its connection kept between the steps and
// the messages. Each message is written in full by the caller (headers and body, CR LF lines, no dot
// stuffing: the transport does it, once). The connection is secured unless the server is this
// machine; a login never travels in clear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvl::net {

enum class SmtpSecurity : uint8_t { StartTls, ImplicitTls, None };

struct SmtpServer {
    std::string host;            // empty: no server set up
    int32_t port = 25;
    SmtpSecurity security = SmtpSecurity::StartTls;
    std::string user;            // empty: no login
    std::string password;
    std::string extraCaFile;     // authorities trusted besides the system's, empty: none
    int32_t stepTimeoutMs = 15000;
};

// What went wrong at the last step, beside the server's reply.
enum class SmtpFailure : uint8_t {
    None,
    NoServer,          // no host set
    PlainToRemote,     // no TLS asked towards another machine
    LoginWithoutTls,   // a login over a connection in clear
    BadAddress,        // an address that is not PlainAddress
    CaFileUnreadable,
    NoAnswer,          // nobody listening, or the name unknown
    Timeout,
    TlsRefused,        // STARTTLS asked and not offered
    TlsFailed,         // handshake or certificate refused
    LoginRefused,
    Refused,           // the server answered with an error
    Other,
};

// A plain user@domain: one "@", a non-empty local part, a dotted domain of letters, digits and
// hyphens, at most 254 bytes, no blank, bracket, quote, comma or line break.
bool PlainAddress(const std::string& address);
// "localhost" or an address of 127/8 or ::1.
bool LoopbackHost(const std::string& host);
// Why the server cannot be used as set up, before anything is opened.
SmtpFailure CheckServer(const SmtpServer& server);

class SmtpConnection {
public:
    SmtpConnection();
    ~SmtpConnection();  // says QUIT when a connection is open
    SmtpConnection(const SmtpConnection&) = delete;
    SmtpConnection& operator=(const SmtpConnection&) = delete;

    void SetServer(const SmtpServer& server);
    // Greeting, EHLO, TLS, login, then NOOP.
    bool Open();
    bool IsOpen() const noexcept { return open_; }
    bool Reset();
    // MAIL FROM alone, then RSET; true when the sender was accepted, whatever the reset answered.
    bool CheckSender(const std::string& from);
    bool Send(const std::string& from, const std::vector<std::string>& recipients, const std::string& message);
    void Close();

    SmtpFailure LastFailure() const noexcept { return failure_; }
    // The server's last reply line ("426 Timeout" after a time-out), empty when none arrived.
    const std::string& LastReply() const noexcept { return reply_; }

private:
    struct Handle;
    bool Perform(bool upload);
    bool Prepare();

    std::unique_ptr<Handle> h_;
    SmtpServer server_;
    bool open_ = false;
    SmtpFailure failure_ = SmtpFailure::None;
    std::string reply_;
};

} // namespace tvl::net
