#pragma once
// GET requests that never block a frame. Transfers advance a little at the start of
// every frame (and while the headless player waits for them); a finished request calls
// back on the main thread, in the frame loop, never from inside get() or cancel().
//
// Only http and https are fetched, certificates are checked, redirects are few, and a
// body larger than the limit fails the request rather than filling memory.

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
  bool succeeded = false;  // the transfer completed with a 2xx status
  long status = 0;         // the HTTP status; 0 when no answer came
  std::string tag;         // as given to get()
  std::string body;        // empty unless succeeded
};

class HttpClient {
 public:
  using Callback = std::function<void(HttpClient* client, const HttpResponse* response)>;
  using RequestId = long;  // 0 is no request

  struct Limits {
    double connectSeconds = 10;
    double totalSeconds = 30;
    double stallSeconds = 10;  // fails when less than 100 bytes a second arrive for this long
    long maxBodyBytes = 1 << 20;
    long maxRedirects = 3;
    // A file of certificate authorities to trust instead of the system's (tests, or a
    // deployment with its own); empty: the system's.
    std::string trustedCertificates;
  };

  static HttpClient& shared();

  // Starts a GET; the call-back runs once, with succeeded false on any failure
  // (refused, timed out, too large, not http(s), a non-2xx status).
  RequestId get(const std::string& url, const std::string& tag, Callback callback);
  // Drops the request and its call-back without calling it. Unknown ids do nothing.
  void cancel(RequestId id);
  int pendingCount() const;  // started and not yet called back

  // Advances transfers without waiting and calls back the finished ones.
  void deliverFinished();
  // Waits in real time, calling back as requests finish, until none is pending or
  // maxSeconds have passed. True when none is pending.
  bool waitUntilIdle(double maxSeconds);

  void setLimits(const Limits& limits);  // for requests started afterwards
  Limits limits() const;
  // Drops every request without calling back and restores the default limits.
  void reset();
};

}  // namespace engine
