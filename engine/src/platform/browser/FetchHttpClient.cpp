// GET requests through the browser's fetch. The browser keeps to its own rules of origin
// (CORS): an address whose server does not allow this page fails like any other failure.
// The limits are kept as on the desktop: a time limit for the whole transfer and a body
// limit checked on the bytes that came.
#include <emscripten.h>

#include <map>
#include <memory>
#include <string>

#include "engine/HttpClient.h"
#include "platform/browser/BrowserPlatform.h"

namespace engine {

namespace {

EM_JS(void, js_httpGet, (const char* url, long id, double totalSeconds, long maxBodyBytes), {
  Module.engineHttp.get(UTF8ToString(url), id, totalSeconds, maxBodyBytes);
});
EM_JS(void, js_httpCancel, (long id), { Module.engineHttp.cancel(id); });

struct Request {
  std::string tag;
  HttpClient::Callback callback;
  bool finished = false;
  HttpResponse response;
};

struct ClientState {
  HttpClient::Limits limits;
  HttpClient::RequestId next = 1;
  std::map<HttpClient::RequestId, std::unique_ptr<Request>> requests;
};

ClientState& S() {
  static ClientState state;
  return state;
}

bool isHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

HttpClient::RequestId HttpClient::get(const std::string& url, const std::string& tag, Callback callback) {
  const RequestId id = S().next++;
  auto request = std::make_unique<Request>();
  request->tag = tag;
  request->callback = std::move(callback);
  request->response.tag = tag;
  Request* raw = request.get();
  S().requests[id] = std::move(request);
  if (!isHttp(url)) {
    raw->finished = true;  // called back in the frame loop, never from inside get()
  } else {
    js_httpGet(url.c_str(), id, S().limits.totalSeconds, S().limits.maxBodyBytes);
  }
  return id;
}

void HttpClient::cancel(RequestId id) {
  if (S().requests.erase(id)) js_httpCancel(id);
}

int HttpClient::pendingCount() const { return static_cast<int>(S().requests.size()); }

void HttpClient::deliverFinished() {
  for (auto it = S().requests.begin(); it != S().requests.end();) {
    if (!it->second->finished) {
      ++it;
      continue;
    }
    std::unique_ptr<Request> done = std::move(it->second);
    it = S().requests.erase(it);
    if (done->callback) done->callback(this, &done->response);
  }
}

bool HttpClient::waitUntilIdle(double) {
  // A page cannot wait: what has finished is delivered, the rest comes in later frames.
  deliverFinished();
  return S().requests.empty();
}

void HttpClient::setLimits(const Limits& limits) { S().limits = limits; }

HttpClient::Limits HttpClient::limits() const { return S().limits; }

void HttpClient::reset() {
  for (auto& [id, request] : S().requests) js_httpCancel(id);
  S().requests.clear();
  S().limits = Limits();
}

}  // namespace engine

// boot.js calls this when a request has ended; body is malloc'ed by it and freed here.
extern "C" EMSCRIPTEN_KEEPALIVE void engineHttpFinished(long id, int status, char* body, int size) {
  auto& requests = engine::S().requests;
  auto found = requests.find(id);
  if (found != requests.end()) {
    engine::Request& request = *found->second;
    request.finished = true;
    request.response.status = status;
    request.response.succeeded = status >= 200 && status < 300 && body;
    if (request.response.succeeded) request.response.body.assign(body, static_cast<size_t>(size));
    engine::wakeBrowserLoop();  // a menu at rest draws nothing until something wakes it
  }
  std::free(body);
}
