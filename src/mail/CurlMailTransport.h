#pragma once
// MailTransport over libcurl. One easy handle keeps the SMTP connection open from Connect to
// Disconnect, so every mail of a run goes over it; STARTTLS is used whenever the server offers
// it. The POP3 login of POP before SMTP is a pop3:// NOOP on a handle of its own.
#include <chrono>

#include "MailTransport.h"

typedef void CURL;

class CurlMailTransport : public MailTransport {
public:
    // popWait: how long POP before SMTP stays logged in before logging out. caFile: certificates
    // to trust for TLS instead of the system's (a server with a certificate of its own).
    explicit CurlMailTransport(std::chrono::milliseconds popWait = std::chrono::milliseconds(300),
                               std::string caFile = {});
    ~CurlMailTransport() override;
    CurlMailTransport(const CurlMailTransport&) = delete;
    CurlMailTransport& operator=(const CurlMailTransport&) = delete;

    bool PopBeforeSmtp(const MailServerLogin& pop3, std::string& error) override;
    bool Connect(const MailServerLogin& smtp, std::string& error) override;
    bool Send(const MailMessage& message, std::string& error) override;
    bool Connected() const override { return FSmtp != nullptr; }
    void Disconnect() override;

    // The server's replies during one transfer: the last line and the last refusal (4xx or 5xx),
    // which is what a failure reports even when the server said goodbye after it.
    struct ServerReplies {
        std::string last;
        std::string refusal;
    };

private:
    std::chrono::milliseconds FPopWait;
    std::string FCaFile;
    CURL* FSmtp = nullptr;
    ServerReplies FReplies; // kept by the debug callback during each transfer
};
