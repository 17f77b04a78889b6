#pragma once
// libcurl, loaded when it is first used. Linking libcurl itself makes the dynamic loader bring in
// libcurl and its three dozen libraries at every start: about 26 ms before main() on the
// development machine, ten times a whole postal-code lookup. The target zorvane_curl instead
// defines the libcurl functions the system calls (curl_global_init, curl_easy_init, _setopt,
// _perform, _getinfo, _cleanup, _strerror, curl_slist_append, curl_slist_free_all) as forwarders
// that open libcurl.so.4 on the first call. Code includes <curl/curl.h> and calls libcurl as usual.
//
// When the library cannot be opened, curl_global_init gives CURLE_FAILED_INIT, curl_easy_init a
// null handle and curl_easy_strerror the loader's reason.
#include <string>

// True once libcurl has been opened (for tests: nothing is loaded before the first call).
bool CurlLibraryLoaded();
// Why libcurl could not be opened; empty when it was, or was not tried yet.
std::string CurlLoadError();
