#pragma once
// HttpClient over libcurl: the request headers of the update (Accept "text/html, */*", user agent
// "Mozilla/3.0 (compatible; Indy Library)"), cookies kept between requests, an optional proxy,
// and time-outs so that a server that stops answering cannot hold the caller for ever.
#include "HttpClient.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string_view>

struct HttpOptions {
    HttpProxy Proxy;
    long ConnectTimeoutSeconds = 15;
    // An answer that brings no byte for this long is given up.
    long StallTimeoutSeconds = 30;
    // Every request of one client together, counted from the client's creation: a server that
    // trickles a byte now and then cannot hold the download for ever. 0: no limit.
    long TotalTimeoutSeconds = 600;
    // A larger answer is refused: the dictionary is about 4 MB.
    std::size_t MaxBodyBytes = std::size_t(256) << 20;
    // When set, a request in progress is given up as soon as this becomes true (another thread
    // sets it: the user stopped the download).
    const std::atomic<bool>* Stop = nullptr;
};

// True when host is a host name or an address that can stand in a proxy URL as it is.
bool IsValidProxyHost(std::string_view host);

// An answer counts only when it is complete: its Content-Length met, or a chunked body properly
// ended. A body that the server ends by closing the connection is refused, since a cut at a line
// end would look like a whole file.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResponse Get(const std::string& url) override;

private:
    void* FCurl; // CURL*: one handle for every request, so that its cookies carry over
    HttpOptions FOptions;
    std::chrono::steady_clock::time_point FStarted;
};
