#include "LazyCurl.h"

// The forwarders below are the functions themselves, not the type-checking macros.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <mutex>

namespace {

struct CurlApi {
    void* handle = nullptr;
    std::string error;
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
};

template <class F> bool bind(void* handle, const char* name, F& f, std::string& error) {
    f = reinterpret_cast<F>(::dlsym(handle, name));
    if (!f)
        error = std::string("libcurl.so.4: ") + name + " is missing";
    return f != nullptr;
}

std::once_flag loadOnce;
CurlApi api;
std::atomic<bool> tried{false};

const CurlApi& curlApi() {
    std::call_once(loadOnce, [] {
        CurlApi a;
        a.handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!a.handle) {
            const char* why = ::dlerror();
            a.error = why ? why : "libcurl.so.4 cannot be opened";
        } else if (!(bind(a.handle, "curl_global_init", a.global_init, a.error) &&
                     bind(a.handle, "curl_easy_init", a.easy_init, a.error) &&
                     bind(a.handle, "curl_easy_setopt", a.easy_setopt, a.error) &&
                     bind(a.handle, "curl_easy_perform", a.easy_perform, a.error) &&
                     bind(a.handle, "curl_easy_getinfo", a.easy_getinfo, a.error) &&
                     bind(a.handle, "curl_easy_cleanup", a.easy_cleanup, a.error) &&
                     bind(a.handle, "curl_easy_strerror", a.easy_strerror, a.error) &&
                     bind(a.handle, "curl_slist_append", a.slist_append, a.error) &&
                     bind(a.handle, "curl_slist_free_all", a.slist_free_all, a.error))) {
            ::dlclose(a.handle);
            a = CurlApi{{}, a.error};
        }
        api = a;
        tried = true;
    });
    return api;
}

bool loaded() {
    return curlApi().handle != nullptr;
}

} // namespace

bool CurlLibraryLoaded() {
    // Does not load: only tells whether an earlier call did.
    return tried && api.handle != nullptr;
}

std::string CurlLoadError() {
    return tried ? api.error : std::string();
}

extern "C" {

CURLcode curl_global_init(long flags) {
    return loaded() ? api.global_init(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    return loaded() ? api.easy_init() : nullptr;
}

// The option's number tells the type of its one argument: long below 10000, then object and
// function pointers, then curl_off_t from 30000, then blobs (pointers) from 40000.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    if (!loaded() || !curl)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = api.easy_setopt(curl, option, va_arg(args, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        result = api.easy_setopt(curl, option, va_arg(args, curl_off_t));
    else
        result = api.easy_setopt(curl, option, va_arg(args, void*));
    va_end(args);
    return result;
}

CURLcode curl_easy_perform(CURL* curl) {
    return loaded() && curl ? api.easy_perform(curl) : CURLE_FAILED_INIT;
}

// Every kind of information is returned through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    if (!loaded() || !curl)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    CURLcode result = api.easy_getinfo(curl, info, va_arg(args, void*));
    va_end(args);
    return result;
}

void curl_easy_cleanup(CURL* curl) {
    if (loaded() && curl)
        api.easy_cleanup(curl);
}

const char* curl_easy_strerror(CURLcode code) {
    return loaded() ? api.easy_strerror(code) : api.error.c_str();
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return loaded() ? api.slist_append(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (loaded())
        api.slist_free_all(list);
}

} // extern "C"
