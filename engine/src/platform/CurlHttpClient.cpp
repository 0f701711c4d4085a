// The HTTP client on libcurl's multi interface, driven from the main thread: no thread
// of our own, and libcurl resolves names asynchronously, so one step never waits.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/LaunchDescription.h"

namespace engine {

namespace {

// Slower than this for the stall time counts as stalled. libcurl averages over the last
// few seconds, so a trickle of a few bytes must not keep a dead transfer alive.
constexpr long kStalledBytesPerSecond = 100;

// Held through a unique_ptr because libcurl keeps the raw address for appendBody and
// deliverFinished; moving the owner into or out of the table leaves that address unchanged.
struct Request {
  HttpClient::RequestId id = 0;
  std::string tag;
  HttpClient::Callback callback;
  CURL* easy = nullptr;  // null for a request refused before it started
  std::string body;
  // Copied from the limits when the request starts, so a later setLimits does not affect a
  // transfer under way.
  long maxBody = 0;
  bool tooLarge = false;
};

struct ClientState {
  CURLM* multi = nullptr;
  std::map<HttpClient::RequestId, std::unique_ptr<Request>> requests;
  std::vector<HttpClient::RequestId> refused;  // failed before starting; called back next step
  HttpClient::RequestId nextId = 1;
  HttpClient::Limits limits;
};

ClientState& S() {
  static ClientState state;
  return state;
}

bool isHttpAddress(const std::string& url) {
  std::string scheme;
  for (char c : url.substr(0, url.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0;
}

bool isHttpsAddress(const std::string& url) {
  std::string scheme;
  for (char c : url.substr(0, url.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https";
}

// libcurl's write function, called once per chunk. With a limit of 100 and 90 bytes held, a chunk
// of 20 is refused whole, while one of 10 still fits.
size_t appendBody(char* data, size_t size, size_t count, void* userData) {
  auto* request = static_cast<Request*>(userData);
  const size_t bytes = size * count;
  if (static_cast<long>(request->body.size() + bytes) > request->maxBody) {
    request->tooLarge = true;
    return 0;  // makes libcurl abort the transfer
  }
  request->body.append(data, bytes);
  return bytes;
}

// Creates the multi handle on first use. The global initialisation is tried once per process; if
// it fails, null comes back each time and get() refuses the request.
CURLM* multi() {
  if (!S().multi) {
    static bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) return nullptr;
    S().multi = curl_multi_init();
  }
  return S().multi;
}

// Returns a configured handle that the request then owns and detach() frees, or null, which get()
// treats as a refusal.
CURL* makeEasy(Request& request, const std::string& url, const HttpClient::Limits& limits) {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  // At least one millisecond, since libcurl reads a zero timeout as no limit of ours: 0.0004 s
  // becomes 1, 2.5 s becomes 2500.
  auto ms = [](double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); };
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // What came over https is never followed down to plain http. A libcurl older than 7.85
  // knows neither limit: nothing is fetched without them.
  if (curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isHttpsAddress(url) ? "https" : "http,https") != CURLE_OK) {
    curl_easy_cleanup(easy);
    return nullptr;
  }
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!limits.trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, limits.trustedCertificates.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms(limits.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms(limits.totalSeconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond);
  // libcurl takes whole seconds here and zero would switch the stall check off: 2.6 rounds to 3,
  // 0.2 is raised to 1.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(limits.stallSeconds + 0.5)));
  // Turns away a body whose announced length is too large; appendBody counts what really arrives,
  // which also covers unannounced lengths and unpacked data.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, launchDescription().name.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  // Lets deliverFinished get from a finished handle back to its request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  return easy;
}

// The handle must leave the multi handle before it is cleaned up. Nulling it makes a second call
// harmless.
void detach(Request& request) {
  if (!request.easy) return;
  if (S().multi) curl_multi_remove_handle(S().multi, request.easy);
  curl_easy_cleanup(request.easy);
  request.easy = nullptr;
}

// Takes the request out of the table before calling back, so the call-back may start
// or cancel requests freely.
void callBack(HttpClient::RequestId id, bool transferDone) {
  auto found = S().requests.find(id);
  if (found == S().requests.end()) return;
  std::unique_ptr<Request> request = std::move(found->second);
  S().requests.erase(found);
  HttpResponse response;
  response.tag = request->tag;
  if (transferDone && request->easy) {
    // Must be read before detach() frees the handle. An answer such as 404 still reports its
    // status, but without success or body.
    curl_easy_getinfo(request->easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.succeeded = !request->tooLarge && response.status >= 200 && response.status < 300;
  }
  detach(*request);
  if (response.succeeded) response.body = std::move(request->body);
  HttpClient::Callback callback = std::move(request->callback);
  request.reset();
  if (callback) callback(&HttpClient::shared(), &response);
}

}  // namespace

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

// Never calls back from inside: a refused address or failed setup is queued, and its call-back
// comes from a later deliverFinished, after the caller has the id.
HttpClient::RequestId HttpClient::get(const std::string& url, const std::string& tag, Callback callback) {
  auto request = std::make_unique<Request>();
  const RequestId id = S().nextId++;
  request->id = id;
  request->tag = tag;
  request->callback = std::move(callback);
  request->maxBody = S().limits.maxBodyBytes;
  CURLM* m = isHttpAddress(url) ? multi() : nullptr;
  if (m) request->easy = makeEasy(*request, url, S().limits);
  if (request->easy && curl_multi_add_handle(m, request->easy) != CURLM_OK) detach(*request);
  if (!request->easy) S().refused.push_back(id);
  S().requests.emplace(id, std::move(request));
  return id;
}

// Drops the call-back without running it. An id left in the refused list does no harm: callBack
// ignores unknown ids, and ids are not reused.
void HttpClient::cancel(RequestId id) {
  auto found = S().requests.find(id);
  if (found == S().requests.end()) return;
  std::unique_ptr<Request> request = std::move(found->second);
  S().requests.erase(found);
  detach(*request);
}

int HttpClient::pendingCount() const { return static_cast<int>(S().requests.size()); }

void HttpClient::deliverFinished() {
  if (S().requests.empty()) return;
  // Gathered first and called back afterwards, because a call-back may cancel requests or start
  // new ones, which would disturb libcurl's message queue while it is being read.
  std::vector<std::pair<RequestId, bool>> finished;
  for (RequestId id : S().refused) finished.emplace_back(id, false);
  S().refused.clear();
  if (S().multi) {
    int running = 0;
    curl_multi_perform(S().multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(S().multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Request* request = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
      // CURLE_OK only says the transfer completed; callBack judges the HTTP status.
      if (request) finished.emplace_back(request->id, message->data.result == CURLE_OK);
    }
  }
  for (auto [id, done] : finished) callBack(id, done);
}

// Steps at least once, even for a zero or negative time. Requests started by call-backs are waited
// for too; false means some were still pending at the deadline.
bool HttpClient::waitUntilIdle(double maxSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(std::max(0.0, maxSeconds));
  deliverFinished();
  while (!S().requests.empty() && Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Refused requests need no network, so they are delivered without sleeping first.
    if (S().multi && S().refused.empty()) {
      // Sleeps until there is network activity, 50 ms at most: 200 ms left gives 50, 20 gives 20,
      // and 0 is raised to 1.
      curl_multi_poll(S().multi, nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 50)), nullptr);
    }
    deliverFinished();
  }
  return S().requests.empty();
}

void HttpClient::setLimits(const Limits& limits) { S().limits = limits; }

HttpClient::Limits HttpClient::limits() const { return S().limits; }

// Abandons the pending requests without calling back and restores the default limits. The multi
// handle and the id counter stay, so an old id cannot match a new request.
void HttpClient::reset() {
  std::map<RequestId, std::unique_ptr<Request>> old;
  std::swap(old, S().requests);
  S().refused.clear();
  for (auto& entry : old) detach(*entry.second);
  old.clear();  // call-backs may hold references to nodes: they go after the table is empty
  S().limits = Limits();
}

}  // namespace engine
