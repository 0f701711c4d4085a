// The answers the downloads get. A server on 127.0.0.1 sends the input as the whole
// answer (it is read again for every redirect to it) and closes. Told by the first byte:
// - raw bytes: the request is called back once, with its tag; a success has a 2xx
//   status and a body within the limit, a failure no body;
// - an answer built from the input (a status, Content-Length or chunks, optionally
//   gzip of nothing, a body): a 2xx with a body within the limit arrives exactly, any
//   other status or a larger body fails.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzCheck.h"
#include "engine/HttpClient.h"

namespace {

constexpr long kLimit = 2000;

std::mutex answerMutex;
std::string answer;
int port = 0;

void serve(int listener) {
  for (;;) {
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    timeval wait{1, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    std::string bytes;
    {
      std::lock_guard<std::mutex> lock(answerMutex);
      bytes = answer;
    }
    for (size_t sent = 0; sent < bytes.size();) {
      const ssize_t put = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) break;
      sent += static_cast<size_t>(put);
    }
    ::shutdown(connection, SHUT_WR);
    while (::recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(connection);
  }
}

struct Result {
  int calls = 0;
  engine::HttpResponse response;
};

Result fetch(const std::string& bytes) {
  {
    std::lock_guard<std::mutex> lock(answerMutex);
    answer = bytes;
  }
  Result result;
  engine::HttpClient& client = engine::HttpClient::shared();
  client.get("http://127.0.0.1:" + std::to_string(port) + "/icon.png", "fuzz",
             [&result](engine::HttpClient*, const engine::HttpResponse* response) {
               ++result.calls;
               result.response = *response;
             });
  client.waitUntilIdle(30);
  return result;
}

std::string hex(size_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%zx", n);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener, 64);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  std::thread(serve, listener).detach();
  engine::HttpClient::Limits limits;
  // Short, so that an answer that never ends costs a second, not half a minute.
  limits.connectSeconds = 1;
  limits.totalSeconds = 2;
  limits.stallSeconds = 1;
  limits.maxBodyBytes = kLimit;
  engine::HttpClient::shared().setLimits(limits);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    const Result result = fetch(rest);
    FUZZ_CHECK(result.calls == 1, "called back " + std::to_string(result.calls) + " times");
    FUZZ_CHECK(result.response.tag == "fuzz", result.response.tag);
    if (result.response.succeeded) {
      FUZZ_CHECK(result.response.status >= 200 && result.response.status < 300, std::to_string(result.response.status));
      FUZZ_CHECK(static_cast<long>(result.response.body.size()) <= kLimit, "a body over the limit");
    } else {
      FUZZ_CHECK(result.response.body.empty(), "a failure with a body");
    }
    return 0;
  }
  if (rest.size() < 2) return 0;
  const int status = 100 + static_cast<unsigned char>(rest[0]) % 500;
  const bool chunked = rest[1] & 1;
  const std::string body = rest.substr(2);
  std::string bytes = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: image/png\r\nConnection: close\r\n";
  if (status < 200 || status == 204 || status == 304 || (status >= 300 && status < 400)) return 0;  // no body by rule, or a redirect
  if (chunked) {
    bytes += "Transfer-Encoding: chunked\r\n\r\n";
    for (size_t at = 0; at < body.size(); at += 7) {
      const std::string piece = body.substr(at, 7);
      bytes += hex(piece.size()) + "\r\n" + piece + "\r\n";
    }
    bytes += "0\r\n\r\n";
  } else {
    bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  const Result result = fetch(bytes);
  FUZZ_CHECK(result.calls == 1, "called back " + std::to_string(result.calls) + " times");
  const bool arrives = status >= 200 && status < 300 && static_cast<long>(body.size()) <= kLimit;
  FUZZ_CHECK(result.response.succeeded == arrives, std::to_string(status) + " " + std::to_string(body.size()));
  // A transfer cut off (too large) reports no status; one that completed reports its own.
  FUZZ_CHECK(result.response.status == status || (!arrives && result.response.status == 0),
             std::to_string(result.response.status));
  if (arrives) FUZZ_CHECK(result.response.body == body, "the body arrived changed");
  return 0;
}
