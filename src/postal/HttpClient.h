#pragma once
// HTTP GET as the dictionary update needs it, behind an interface so that the update runs against
// a real server in tests as well as against a scripted client.
#include <string>

struct HttpProxy {
    std::string Host; // empty: no proxy
    int Port = 0;
    std::string User; // empty: no proxy authentication
    std::string Password;
};

struct HttpResponse {
    bool Ok = false;   // a 2xx answer whose whole body came: its length known and met
    long Status = 0;   // the HTTP status; 0 when no answer came
    std::string Body;  // the body of an Ok answer
    std::string Error; // why not Ok: the transfer's reason or the status
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Requests follow each other on one client: a cookie an answer sets goes back with the next
    // request.
    virtual HttpResponse Get(const std::string& url) = 0;
};
