#pragma once
// A transport that connects to nothing and keeps every message it is handed, in order: what a
// run would send.
#include <vector>

#include "MailTransport.h"

class DryRunMailTransport : public MailTransport {
public:
    bool PopBeforeSmtp(const MailServerLogin&, std::string&) override { return true; }
    bool Connect(const MailServerLogin&, std::string&) override {
        FConnected = true;
        return true;
    }
    bool Send(const MailMessage& message, std::string&) override {
        Messages.push_back(message);
        return true;
    }
    bool Connected() const override { return FConnected; }
    void Disconnect() override { FConnected = false; }

    std::vector<MailMessage> Messages;

private:
    bool FConnected = false;
};
