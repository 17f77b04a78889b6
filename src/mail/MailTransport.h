#pragma once
// The network side of a send run, so that the run is tested without a server and the command
// line can write the messages instead of sending them.
#include <string>

#include "MailMessage.h"

struct MailServerLogin {
    std::string Host;
    int Port = 0;
    bool UseLogin = true; // SMTP: log in only when authentication is switched on
    std::string Account;
    std::string Password;
};

class MailTransport {
public:
    virtual ~MailTransport() = default;
    // POP before SMTP: log in to the POP3 server, wait a moment so that the server registers the
    // login, log out. False with the reason in `error`.
    virtual bool PopBeforeSmtp(const MailServerLogin& pop3, std::string& error) = 0;
    // Opens the SMTP connection that serves every mail of the run (logging in when asked).
    virtual bool Connect(const MailServerLogin& smtp, std::string& error) = 0;
    // Hands one message to the server; on false `error` holds the server's answer.
    virtual bool Send(const MailMessage& message, std::string& error) = 0;
    virtual bool Connected() const = 0;
    virtual void Disconnect() = 0;
};
