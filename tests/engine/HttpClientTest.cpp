// Downloads against a real server on 127.0.0.1: what succeeds, what fails and how fast,
// and the order of call-backs.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "support/CaseName.h"
#include "support/LocalHttpServer.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using test_support::LocalHttpServer;

// Gives each test the shared client in a fresh state with short limits, and a local server to talk
// to. The tests set up routes on the server, start requests and then wait, as call-backs come only
// while the client is being waited on.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpClient::shared().reset();
    // Small enough to be hit within a test: one second without data, four seconds in all, and a
    // body of 64 KiB.
    HttpClient::Limits limits;
    limits.stallSeconds = 1;
    limits.totalSeconds = 4;
    limits.maxBodyBytes = 64 * 1024;
    HttpClient::shared().setLimits(limits);
  }
  // Requests left over hold references to a test's locals, so they are dropped here. This also
  // comes before the server member is destroyed.
  void TearDown() override { HttpClient::shared().reset(); }

  // Runs one GET to its end and returns what the call-back got.
  HttpResponse fetch(const std::string& url, double* seconds = nullptr) {
    // The answer is copied inside the call-back, so nothing depends on how long the client keeps
    // the response it points to.
    HttpResponse got;
    int calls = 0;
    const auto started = std::chrono::steady_clock::now();
    HttpClient::shared().get(url, "tag.png", [&](HttpClient*, const HttpResponse* response) {
      ++calls;
      got = *response;
    });
    // The wait is longer than the total limit of any test here, so by then each request has either
    // finished or failed. It must also come before the return, because the call-back writes to
    // locals of this function.
    EXPECT_TRUE(HttpClient::shared().waitUntilIdle(8));
    if (seconds) *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Exactly one call for success and failure alike; the tests that expect failures rely on this
    // check too.
    EXPECT_EQ(calls, 1);
    return got;
  }

  LocalHttpServer server;
};

using Route = LocalHttpServer::Route;

struct FetchCase {
  const char* name;
  Route route;
  bool succeeded;
  // Zero when the client gave up by itself, on a limit or on too many redirects, even if the
  // server had begun a 200. A 404 or 500 keeps its number, but its body is not passed on.
  long status;
  std::string body;  // what the call-back gets
  // Set a little under the real delay to leave room for timer error: 0.45 for an answer held back
  // 0.5 s, 0.9 for the stall limit of 1 s.
  double atLeastSeconds;  // failures by a time limit take that long, no less
};

class HttpFetch : public HttpClientTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(HttpFetch, SucceedsOnlyWithATwoHundredAndABodyWithinTheLimit) {
  const FetchCase& c = GetParam();
  server.route("/thing", c.route);
  server.route("/next", Route::answer(200, "after the redirects"));
  // Builds a chain from /hop1 to /hop5 that ends at /next. Entering at /hop4 makes three redirects
  // in all (/thing, /hop4, /hop5) and succeeds; entering at /hop1 makes six and fails with status
  // 0.
  for (int i = 1; i <= 5; ++i) server.route("/hop" + std::to_string(i), Route::redirect(i == 5 ? "/next" : "/hop" + std::to_string(i + 1)));
  double seconds = 0;
  HttpResponse response = fetch(server.url("/thing"), &seconds);
  EXPECT_EQ(response.succeeded, c.succeeded);
  EXPECT_EQ(response.status, c.status);
  EXPECT_EQ(response.tag, "tag.png");
  EXPECT_EQ(response.body, c.body);
  // The upper bound that follows is below the total limit of 4 s, so a stalled answer has to be
  // ended by the stall limit and not by the total one.
  EXPECT_GE(seconds, c.atLeastSeconds);
  EXPECT_LT(seconds, 3.5);  // every failure is decided by a limit, well before the server gives up
}

// 200 KiB, well over the limit of 64 KiB. It is sent once in the plain way and once in chunks,
// where no length is given beforehand and the client has to count as the data comes in.
const std::string kBig(200 * 1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFetch,
    ::testing::Values(
        FetchCase{"Ok", Route::answer(200, "picture bytes"), true, 200, "picture bytes", 0},
        FetchCase{"NotFound", Route::answer(404, "no such file"), false, 404, "", 0},
        FetchCase{"ServerError", Route::answer(500, "broken"), false, 500, "", 0},
        FetchCase{"NoContent", Route::answer(204, ""), true, 204, "", 0},
        FetchCase{"Late", Route::answer(200, "late but fine").late(0.5), true, 200, "late but fine", 0.45},
        FetchCase{"Stalled", Route::answer(200, "a few bytes and then nothing").stalled(), false, 0, "", 0.9},
        FetchCase{"TooLargeAnnounced", Route::answer(200, kBig), false, 0, "", 0},
        FetchCase{"TooLargeChunked", Route::answer(200, kBig).inChunks(), false, 0, "", 0},
        FetchCase{"SmallChunked", Route::answer(200, "in pieces").inChunks(), true, 200, "in pieces", 0},
        FetchCase{"TwoRedirects", Route::redirect("/hop4"), true, 200, "after the redirects", 0},
        FetchCase{"TooManyRedirects", Route::redirect("/hop1"), false, 0, "", 0}),
    CaseName());

// None of these gets as far as an HTTP answer, so the status stays 0: a port nobody listens on,
// schemes other than http, an empty address and a bare file name. Each still calls back once,
// which fetch checks.
TEST_F(HttpClientTest, RefusedConnectionsAndOtherSchemesFailWithoutAnAnswer) {
  for (const std::string& url : {"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/icon.png",
                                 std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/icon.png"),
                                 std::string(""), std::string("img.png")}) {
    SCOPED_TRACE(url);
    HttpResponse response = fetch(url);
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.status, 0);
  }
}

TEST_F(HttpClientTest, CallsBackOnlyFromTheFrameLoopNeverFromGet) {
  server.route("/a", Route::answer(200, "a"));
  std::vector<std::string> calls;
  // This address can be rejected at once, yet the failure has to wait for the frame loop like any
  // other result. That is why no call has been made and two requests are pending right after both
  // calls to get.
  HttpClient::shared().get("not an address", "bad", [&](HttpClient*, const HttpResponse* r) { calls.push_back(r->tag); });
  HttpClient::shared().get(server.url("/a"), "good", [&](HttpClient*, const HttpResponse* r) { calls.push_back(r->tag); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(HttpClient::shared().pendingCount(), 2);
  HttpClient::shared().waitUntilIdle(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"bad", "good"}));
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
  server.route("/slow", Route::answer(200, "slow").late(0.3));
  server.route("/fast", Route::answer(200, "fast"));
  int slowCalls = 0, fastCalls = 0;
  HttpClient::RequestId slow =
      HttpClient::shared().get(server.url("/slow"), "slow", [&](HttpClient*, const HttpResponse*) { ++slowCalls; });
  HttpClient::shared().get(server.url("/fast"), "fast", [&](HttpClient*, const HttpResponse*) { ++fastCalls; });
  HttpClient::shared().cancel(slow);
  HttpClient::shared().cancel(slow);  // twice is harmless
  // An id that no request here was given; cancelling it must leave the fast request alone.
  HttpClient::shared().cancel(12345);
  EXPECT_TRUE(HttpClient::shared().waitUntilIdle(5));
  EXPECT_EQ(slowCalls, 0);
  EXPECT_EQ(fastCalls, 1);
}

// Changes the client's set of requests while it is in the middle of calling back. The wait must
// also cover requests started from there, or the test would end before the body "2" arrives.
TEST_F(HttpClientTest, ACallBackMayStartAndCancelRequests) {
  server.route("/first", Route::answer(200, "1"));
  server.route("/second", Route::answer(200, "2"));
  std::vector<std::string> bodies;
  HttpClient::shared().get(server.url("/first"), "1", [&](HttpClient* client, const HttpResponse* r) {
    bodies.push_back(r->body);
    HttpClient::RequestId doomed = client->get(server.url("/second"), "x", [&](HttpClient*, const HttpResponse*) {
      bodies.push_back("cancelled one called back");
    });
    // The request is cancelled in the same call-back that started it, before it had a chance to
    // finish.
    client->cancel(doomed);
    client->get(server.url("/second"), "2", [&](HttpClient*, const HttpResponse* r2) { bodies.push_back(r2->body); });
  });
  EXPECT_TRUE(HttpClient::shared().waitUntilIdle(5));
  EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2"}));
}

TEST_F(HttpClientTest, ResetDropsEveryRequestWithoutCallingBack) {
  server.route("/slow", Route::answer(200, "slow").late(0.2));
  int calls = 0;
  HttpClient::shared().get(server.url("/slow"), "slow", [&](HttpClient*, const HttpResponse*) { ++calls; });
  HttpClient::shared().reset();
  // The count drops to zero at once, without waiting for the slow answer.
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0);
  HttpClient::shared().waitUntilIdle(0.5);
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

// A server on 127.0.0.1 that speaks https with a certificate made for the test: /down
// redirects to a plain http address, /up to an https one on itself, /ok answers.
class TlsServer {
 public:
  // Every step that fails returns early and leaves port_ at 0, so running() tells the test whether
  // to go on or skip. The steps build on each other: a folder, then the key and certificate, then
  // the script, then the server process.
  explicit TlsServer(const std::string& plainTarget) {
    // A writable array and not a literal, because mkdtemp replaces the X characters in place with
    // the name it made.
    char pattern[] = "/tmp/count-along-tls-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder_ = pattern;
    // The tests connect by IP address, and a client checks such an address against the
    // certificate's subjectAltName, so the common name alone would not do. The certificate signs
    // itself and can therefore be given to the client as the one to trust.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
                             "subjectAltName=IP:127.0.0.1 -keyout " + folder_ + "/key.pem -out " + folder_ +
                             "/cert.pem > /dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return;
    // The script binds to port 0, so the system picks a free one, and prints the number. The flush
    // matters because output that goes to a file is buffered, and the port would otherwise not
    // appear while the server runs.
    std::ofstream(folder_ + "/serve.py") << R"(import http.server, ssl, sys
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        port = self.server.server_address[1]
        target = {"/down": sys.argv[2], "/up": "https://127.0.0.1:%d/ok" % port}.get(self.path)
        if target:
            self.send_response(302); self.send_header("Location", target); self.send_header("Content-Length", "0"); self.end_headers()
        else:
            body = b"over https"
            self.send_response(200); self.send_header("Content-Length", str(len(body))); self.end_headers(); self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1] + "/cert.pem", sys.argv[1] + "/key.pem")
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";
    // The server runs in the background with its output going to the port file, and $! gives its
    // process id for the destructor to stop it. The exit status is that of the echo, so a zero
    // does not yet mean that the server is up.
    const std::string start = "/usr/bin/python3 " + folder_ + "/serve.py " + folder_ + " " + plainTarget + " > " + folder_ +
                              "/port & echo $! > " + folder_ + "/pid";
    if (std::system(start.c_str()) != 0) return;
    // Waits up to 100 times 50 ms, five seconds, for the port. While the file is missing or empty
    // the read fails and port_ stays 0, which keeps the loop going.
    for (int i = 0; i < 100 && port_ == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream(folder_ + "/port") >> port_;
    }
  }
  ~TlsServer() {
    // An empty name means that no folder was made, so there is nothing to stop or delete.
    if (folder_.empty()) return;
    long pid = 0;
    std::ifstream(folder_ + "/pid") >> pid;
    // The check matters: with a pid of 0, kill would signal the whole process group of the test,
    // which is what a missing pid file would lead to.
    if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    std::filesystem::remove_all(folder_);
  }
  bool running() const { return port_ > 0; }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  std::string certificate() const { return folder_ + "/cert.pem"; }

 private:
  std::string folder_;
  int port_ = 0;
};

// What came over https is never followed down to plain http; https to https is.
TEST_F(HttpClientTest, AnHttpsAddressIsFollowedOnlyToHttps) {
  // The plain address works and would answer 200, so when /down fails it is because the client
  // would not follow it.
  server.route("/icon.png", Route::answer(200, "over plain http"));
  TlsServer tls(server.url("/icon.png"));
  if (!tls.running()) GTEST_SKIP() << "needs openssl and python3 to serve https";
  // A new Limits object, so what is not set here goes back to its defaults instead of the
  // fixture's short values. Six seconds is still less than the eight that fetch waits.
  HttpClient::Limits limits;
  limits.totalSeconds = 6;
  limits.trustedCertificates = tls.certificate();
  HttpClient::shared().setLimits(limits);

  // Comes first to show that the certificate is accepted and that a redirect over https works at
  // all; without it the failure of /down could have another cause.
  const HttpResponse up = fetch(tls.url("/up"));
  EXPECT_TRUE(up.succeeded);
  EXPECT_EQ(up.body, "over https");
  const HttpResponse down = fetch(tls.url("/down"));
  EXPECT_FALSE(down.succeeded);
  EXPECT_EQ(down.body, "");
  // The plain address itself is still fetched when asked for directly.
  EXPECT_TRUE(fetch(server.url("/icon.png")).succeeded);
}

}  // namespace
