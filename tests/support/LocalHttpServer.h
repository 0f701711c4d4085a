/*
 * Answers HTTP requests over real loopback sockets, so that download code can be tested against
 * slow, broken or redirected replies. One thread accepts connections and starts another for each,
 * which reads a single request, looks up its path, replies and closes. Tests register routes and
 * read counts from their own thread, so a mutex guards what the threads share. Blocking waits are
 * cut into short polls or tied to a condition variable, which lets the destructor stop and join
 * every thread soon.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests of the downloads: each path answers as its
// route says (a status and body, late, stalled, chunked, redirected), and the server
// counts the requests. It runs on threads of its own and stops in its destructor.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class LocalHttpServer {
 public:
  // A plain value. The modifiers return changed copies, so they chain and leave the original as it
  // was: Route::answer(200, body).late(1).inChunks() is both late and chunked.
  struct Route {
    int status = 200;
    std::string body;
    double delaySeconds = 0;  // waits this long before answering
    bool stall = false;       // sends the headers and a few bytes, then nothing
    bool chunked = false;     // no Content-Length: the size is known only at the end
    std::string location;     // a redirect's target path

    static Route answer(int status, std::string body) {
      Route route;
      route.status = status;
      route.body = std::move(body);
      return route;
    }
    static Route redirect(std::string to) {
      Route route = answer(302, "");
      route.location = std::move(to);
      return route;
    }
    Route late(double seconds) const {
      Route route = *this;
      route.delaySeconds = seconds;
      return route;
    }
    Route stalled() const {
      Route route = *this;
      route.stall = true;
      return route;
    }
    Route inChunks() const {
      Route route = *this;
      route.chunked = true;
      return route;
    }
  };

  LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for any free port, so servers in parallel test runs don't collide.
    // getsockname then reads back the port that was chosen.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and port_ is set, as the new threads read both without
    // a lock.
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~LocalHttpServer() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the mutex so that a thread in waitFor can't check the flag, miss the
      // notification and then sleep on.
      stopping_ = true;
    }
    wake_.notify_all();
    // The acceptor is joined first, since after that no connection can be added to the list.
    acceptor_.join();
    std::vector<std::thread> connections;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The threads are moved out and joined without the lock, because serve needs the mutex to
      // finish.
      connections.swap(connections_);
    }
    for (std::thread& connection : connections) connection.join();
    ::close(listener_);
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void route(const std::string& path, Route route) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an earlier route for the path. A request already being answered keeps the copy it
    // took.
    routes_[path] = std::move(route);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts requests to paths without a route as well, and gives 0 for a path never asked for.
    auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
  }

  // A port on 127.0.0.1 where nothing listens: connecting is refused.
  static int closedPort() {
    // Lets the system pick a free port, then releases it without ever listening on it.
    int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
  }

 private:
  bool stopping() {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
  }

  // Waits up to seconds, or until the server stops; false when it stops.
  bool waitFor(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate ignores spurious wake-ups and makes a call after the stop return false at
    // once.
    return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
  }

  void acceptLoop() {
    while (!stopping()) {
      pollfd waiting{listener_, POLLIN, 0};
      // Waits at most 20 ms at a time, so the loop notices a stop even when no client connects; a
      // bare accept would block.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      // Finished threads stay in the list until the destructor joins them.
      connections_.emplace_back([this, connection] { serve(connection); });
    }
  }

  static void sendAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
      // up into an error return, where SIGPIPE would end the test process.
      ssize_t sent = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
      if (sent <= 0) return;
      done += static_cast<size_t>(sent);
    }
  }

  void serve(int fd) {
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the headers; a request body is not looked at.
    while (request.find("\r\n\r\n") == std::string::npos && !stopping()) {
      pollfd waiting{fd, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so start is 4 and the path is "/a". Without
    // a space, npos + 1 wraps to 0 and the path is empty.
    const size_t start = request.find(' ') + 1, end = request.find(' ', start);
    const std::string path = start > 0 && end != std::string::npos ? request.substr(start, end - start) : "";
    Route route;
    bool known = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Counted before any delay, so a test sees a late request as soon as it has been read.
      ++counts_[path];
      auto found = routes_.find(path);
      if (found != routes_.end()) {
        // Copied so that the delay and the sending run without holding the mutex.
        route = found->second;
        known = true;
      }
    }
    if (!known) route.status = 404, route.body = "not found";
    if (route.delaySeconds > 0 && !waitFor(route.delaySeconds)) {
      ::close(fd);
      return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " Status\r\nConnection: close\r\n";
    if (!route.location.empty()) head += "Location: " + url(route.location) + "\r\n";
    if (route.stall) {
      // Promises the full length but sends at most 4 bytes, then holds the connection open, so the
      // client is left waiting for the rest.
      sendAll(fd, head + "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body.substr(0, 4));
      waitFor(60);
    } else if (route.chunked) {
      sendAll(fd, head + "Transfer-Encoding: chunked\r\n\r\n");
      const size_t piece = 64 * 1024;
      for (size_t at = 0; at < route.body.size() && !stopping(); at += piece) {
        std::string part = route.body.substr(at, piece);
        char size[32];
        // Each chunk is preceded by its size in hexadecimal. A body of 150000 bytes goes out as
        // 10000, 10000 and 49f0, that is 65536, 65536 and 18928 bytes.
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        sendAll(fd, size + part + "\r\n");
      }
      // A chunk of size zero marks the end of the body.
      sendAll(fd, "0\r\n\r\n");
    } else {
      sendAll(fd, head + "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  // Guards stopping_, routes_, counts_ and connections_. It is mutable so that the const
  // requestCount can lock it.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> counts_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

}  // namespace test_support
