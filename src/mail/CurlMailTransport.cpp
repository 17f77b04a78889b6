#include "CurlMailTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The host as the URL needs it: a name or an IPv4 address as it is, an IPv6 address in brackets.
// Anything else (a slash, a blank, an at sign …) would change what the URL means: empty.
std::string urlHost(const std::string& host) {
    if (host.empty())
        return {};
    const bool ipv6 = host.find(':') != std::string::npos;
    const bool clean = std::all_of(host.begin(), host.end(), [ipv6](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_' || (ipv6 && c == ':');
    });
    if (!clean)
        return {};
    return ipv6 ? "[" + host + "]" : host;
}

bool makeUrl(const char* scheme, const MailServerLogin& login, std::string& url, std::string& error) {
    const std::string host = urlHost(login.Host);
    if (host.empty() || login.Port <= 0 || login.Port > 65535) {
        error = "invalid server address: " + login.Host + ":" + std::to_string(login.Port);
        return false;
    }
    url = std::string(scheme) + "://" + host + ":" + std::to_string(login.Port) + "/";
    return true;
}

using ServerReplies = CurlMailTransport::ServerReplies;

// Keeps the server's reply lines. The lines the client sends, the login among them, never are.
int keepServerReply(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN)
        return 0;
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    if (line.empty())
        return 0;
    auto* replies = static_cast<ServerReplies*>(user);
    replies->last = line;
    if (line[0] == '4' || line[0] == '5')
        replies->refusal = line;
    return 0;
}

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

struct UploadCursor {
    const std::string* data;
    std::size_t pos = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* cursor = static_cast<UploadCursor*>(user);
    const std::size_t n = std::min(size * count, cursor->data->size() - cursor->pos);
    std::memcpy(buffer, cursor->data->data() + cursor->pos, n);
    cursor->pos += n;
    return n;
}

CURL* newHandle(const std::string& url, const MailServerLogin& login, const std::string& caFile,
                ServerReplies* replies) {
    CURL* h = curl_easy_init();
    if (!h)
        return nullptr;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (!caFile.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, keepServerReply);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, replies);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard);
    if (login.UseLogin) {
        curl_easy_setopt(h, CURLOPT_USERNAME, login.Account.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, login.Password.c_str());
    }
    return h;
}

// The server's refusal when it gave one, else what went wrong on the way.
std::string failure(CURLcode rc, const ServerReplies& replies) {
    return replies.refusal.empty() ? curl_easy_strerror(rc) : replies.refusal;
}

} // namespace

CurlMailTransport::CurlMailTransport(std::chrono::milliseconds popWait, std::string caFile)
    : FPopWait(popWait), FCaFile(std::move(caFile)) {
    ensureCurl();
}

CurlMailTransport::~CurlMailTransport() {
    Disconnect();
}

bool CurlMailTransport::PopBeforeSmtp(const MailServerLogin& pop3, std::string& error) {
    std::string url;
    if (!makeUrl("pop3", pop3, url, error))
        return false;
    ServerReplies replies;
    MailServerLogin login = pop3;
    login.UseLogin = true;
    CURL* h = newHandle(url, login, FCaFile, &replies);
    if (!h) {
        error = curl_easy_strerror(CURLE_FAILED_INIT); // libcurl missing: the loader's reason
        return false;
    }
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        error = failure(rc, replies);
        curl_easy_cleanup(h);
        return false;
    }
    std::this_thread::sleep_for(FPopWait);
    curl_easy_cleanup(h); // QUIT
    return true;
}

bool CurlMailTransport::Connect(const MailServerLogin& smtp, std::string& error) {
    Disconnect();
    std::string url;
    if (!makeUrl("smtp", smtp, url, error))
        return false;
    FSmtp = newHandle(url, smtp, FCaFile, &FReplies);
    if (!FSmtp) {
        error = curl_easy_strerror(CURLE_FAILED_INIT); // libcurl missing: the loader's reason
        return false;
    }
    // A NOOP after the greeting, EHLO, STARTTLS and the login: the connection then stays open in
    // the handle for the mails.
    curl_easy_setopt(FSmtp, CURLOPT_CUSTOMREQUEST, "NOOP");
    FReplies = {};
    const CURLcode rc = curl_easy_perform(FSmtp);
    curl_easy_setopt(FSmtp, CURLOPT_CUSTOMREQUEST, nullptr);
    if (rc != CURLE_OK) {
        error = failure(rc, FReplies);
        Disconnect();
        return false;
    }
    return true;
}

bool CurlMailTransport::Send(const MailMessage& message, std::string& error) {
    if (!FSmtp) {
        error = "not connected";
        return false;
    }
    const std::string from = "<" + message.EnvelopeFrom + ">";
    const std::string to = "<" + message.EnvelopeTo + ">";
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    UploadCursor cursor{&message.Bytes};
    curl_easy_setopt(FSmtp, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(FSmtp, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(FSmtp, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(FSmtp, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(FSmtp, CURLOPT_READDATA, &cursor);
    curl_easy_setopt(FSmtp, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.Bytes.size()));
    FReplies = {};
    const CURLcode rc = curl_easy_perform(FSmtp);
    if (rc != CURLE_OK)
        error = failure(rc, FReplies);
    curl_easy_setopt(FSmtp, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(FSmtp, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(FSmtp, CURLOPT_UPLOAD, 0L);
    curl_slist_free_all(recipients);
    return rc == CURLE_OK;
}

void CurlMailTransport::Disconnect() {
    if (FSmtp) {
        curl_easy_cleanup(FSmtp); // QUIT on the open connection
        FSmtp = nullptr;
    }
}
