#include "CurlHttpClient.h"

#include "LazyCurl.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

constexpr char AcceptHeader[] = "Accept: text/html, */*";
constexpr char UserAgent[] = "Mozilla/3.0 (compatible; Indy Library)";

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0; // ends the transfer with an error
    }
    sink->body.append(data, bytes);
    return bytes;
}

int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && stop->load() ? 1 : 0; // non-zero ends the transfer
}

// The proxy as libcurl takes it, or empty when the host holds anything but a host name or an
// address: a "/", "@" or blank would change what the proxy URL means.
std::string proxyUrl(const HttpProxy& proxy) {
    const std::string& host = proxy.Host;
    const bool ipv6 = host.find(':') != std::string::npos;
    const bool plain = std::all_of(host.begin(), host.end(), [ipv6](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_' || (ipv6 && c == ':');
    });
    if (host.empty() || !plain || proxy.Port < 0 || proxy.Port > 65535)
        return {};
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(proxy.Port);
}

} // namespace

CurlHttpClient::CurlHttpClient(HttpOptions options) : FCurl(nullptr), FOptions(std::move(options)) {
    initCurlOnce();
    FCurl = curl_easy_init();
    if (FCurl)
        curl_easy_setopt(static_cast<CURL*>(FCurl), CURLOPT_COOKIEFILE, ""); // cookies on, none read
}

CurlHttpClient::~CurlHttpClient() {
    curl_easy_cleanup(static_cast<CURL*>(FCurl));
}

HttpResponse CurlHttpClient::Get(const std::string& url) {
    HttpResponse response;
    CURL* curl = static_cast<CURL*>(FCurl);
    if (!curl) {
        response.Error = "libcurl: " + CurlLoadError();
        return response;
    }
    const HttpProxy& proxy = FOptions.Proxy;
    // An empty proxy also keeps libcurl from taking one from the environment (http_proxy).
    const std::string proxyAddress = proxyUrl(proxy);
    if (!proxy.Host.empty() && proxyAddress.empty()) {
        response.Error = "proxy address is not valid: " + proxy.Host + ":" + std::to_string(proxy.Port);
        return response;
    }

    curl_slist* headers = curl_slist_append(nullptr, AcceptHeader);
    BodySink sink;
    sink.limit = FOptions.MaxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, FOptions.ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, FOptions.StallTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_PROXY, proxyAddress.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.User.empty() ? nullptr : proxy.User.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.User.empty() ? nullptr : proxy.Password.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, FOptions.Stop ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &checkStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, static_cast<const void*>(FOptions.Stop));

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.Status);
    // Nothing of this call may stay pointed at by the handle.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(headers);

    if (result != CURLE_OK) {
        if (result == CURLE_ABORTED_BY_CALLBACK)
            response.Error = "stopped";
        else if (sink.tooLarge)
            response.Error = "the answer is larger than " + std::to_string(FOptions.MaxBodyBytes) + " bytes";
        else
            response.Error = *errorText ? errorText : curl_easy_strerror(result);
    } else if (response.Status < 200 || response.Status > 299) {
        response.Error = "HTTP status " + std::to_string(response.Status);
    } else {
        response.Ok = true;
        response.Body = std::move(sink.body);
    }
    return response;
}
