#pragma once
// One mail sent over SMTP with libcurl: an HTML body and at most one attached file, to one
// recipient. The message counts as sent only when the server accepted it.
#include <cstdint>
#include <string>

namespace tvl::net {

struct SmtpServer {
    std::string host;            // empty: no server set up
    int32_t port = 25;
    bool startTls = false;       // require STARTTLS before the message
    std::string user;            // empty: no login
    std::string password;
    int32_t connectTimeoutMs = 10000;
    int32_t totalTimeoutMs = 120000;
};

// Texts in UTF-8.
struct SmtpMessage {
    std::string from;            // an address
    std::string to;              // an address
    std::string subject;
    std::string html;
    std::string attachmentPath;  // empty: none (a path in the system's encoding)
    std::string attachmentName;  // the name shown to the recipient
};

struct SmtpResult {
    bool sent = false;
    long responseCode = 0;       // the server's last reply code, 0 when none arrived
    std::string error;           // what went wrong, for a journal
};

// True when the address is a plain user@domain without blanks, brackets or line breaks (it goes
// into the envelope and the headers as it stands).
bool PlainAddress(const std::string& address);

SmtpResult SendSmtp(const SmtpServer& server, const SmtpMessage& message);

} // namespace tvl::net
