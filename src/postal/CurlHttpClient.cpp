#include "CurlHttpClient.h"

#include "LazyCurl.h"
#include "sjis.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>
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

// What the headers of the last answer (after any redirect) say about the body's end.
struct BodyFraming {
    bool chunked = false;
    bool hasLength = false;
};

std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* framing = static_cast<BodyFraming*>(user);
    const std::string_view line(data, size * count);
    if (sjis::startsWithIgnoreAsciiCase(line, "http/"))
        *framing = {}; // a new answer: a redirect's headers do not count
    else if (sjis::startsWithIgnoreAsciiCase(line, "content-length:"))
        framing->hasLength = true;
    else if (sjis::startsWithIgnoreAsciiCase(line, "transfer-encoding:")) {
        std::string value(line.substr(18));
        for (char& c : value)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        framing->chunked = value.find("chunked") != std::string::npos;
    }
    return size * count;
}

int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && stop->load() ? 1 : 0; // non-zero ends the transfer
}

// The proxy as libcurl takes it, or empty when the host holds anything but a host name or an
// address: a "/", "@" or blank would change what the proxy URL means.
std::string timeLimitText(long seconds) {
    return "the download took longer than its limit of " + std::to_string(seconds) + " seconds";
}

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

bool IsValidProxyHost(std::string_view host) {
    return !proxyUrl({std::string(host), 1, "", ""}).empty();
}

CurlHttpClient::CurlHttpClient(HttpOptions options)
    : FCurl(nullptr), FOptions(std::move(options)), FStarted(std::chrono::steady_clock::now()) {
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

    // The time limit holds for every request of this client together.
    const auto elapsed = std::chrono::steady_clock::now() - FStarted;
    const long long leftMs = FOptions.TotalTimeoutSeconds * 1000LL -
                             std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    if (FOptions.TotalTimeoutSeconds > 0 && leftMs <= 0) {
        response.Error = timeLimitText(FOptions.TotalTimeoutSeconds);
        return response;
    }

    curl_slist* headers = curl_slist_append(nullptr, AcceptHeader);
    BodySink sink;
    BodyFraming framing;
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
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     FOptions.TotalTimeoutSeconds > 0 ? static_cast<long>(leftMs) : 0L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &framing);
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
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(headers);

    if (result != CURLE_OK) {
        if (result == CURLE_ABORTED_BY_CALLBACK)
            response.Error = "stopped";
        else if (result == CURLE_OPERATION_TIMEDOUT && FOptions.TotalTimeoutSeconds > 0 &&
                 std::chrono::steady_clock::now() - FStarted >=
                     std::chrono::seconds(FOptions.TotalTimeoutSeconds))
            response.Error = timeLimitText(FOptions.TotalTimeoutSeconds);
        else if (sink.tooLarge)
            response.Error = "the answer is larger than " + std::to_string(FOptions.MaxBodyBytes) + " bytes";
        else
            response.Error = *errorText ? errorText : curl_easy_strerror(result);
    } else if (response.Status < 200 || response.Status > 299) {
        response.Error = "HTTP status " + std::to_string(response.Status);
    } else if (!framing.chunked && !framing.hasLength) {
        // The server closed the connection without saying how long the body is: a cut cannot be
        // told from the end.
        response.Error = "the answer has no Content-Length and is not chunked: it may be cut short (" +
                         std::to_string(sink.body.size()) + " bytes received)";
    } else if (curl_off_t length = -1;
               !framing.chunked &&
               (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
                length != static_cast<curl_off_t>(sink.body.size()))) {
        response.Error = "the answer is " + std::to_string(sink.body.size()) + " bytes, its Content-Length " +
                         std::to_string(length);
    } else {
        response.Ok = true;
        response.Body = std::move(sink.body);
    }
    return response;
}
