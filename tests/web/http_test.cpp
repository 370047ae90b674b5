// Downloads over loopback against the test server's HTTP responder, on the fake clock; the
// fake transfers; the responder's script lines.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/http_qt.h"
#include "platform/web_address.h"
#include "tests/platform/web_addresses.h"
#include "tests/session/net_helpers.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_http.h"
#include "tools/server/http_responder.h"
#include "tools/server/script.h"

namespace {

using platform::FakeClock;
using platform::HttpError;
using platform::HttpReply;
using session::testing::FreePort;
using session::testing::PumpUntil;

constexpr size_t kCap = 1024;

class HttpTransfers : public testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("LUODUI_TEST_TMP");
    folder_ = std::filesystem::path(base ? base : "/tmp") / "http_test";
    std::filesystem::create_directories(folder_);
    Write("hello.txt", "hello");
    Write("exact.bin", std::string(kCap, 'e'));
    Write("big.bin", std::string(kCap + 1, 'b'));
    responder_.folder = folder_.string();
    for (const server::HttpRoute& route : std::initializer_list<server::HttpRoute>{
             {"/hello.txt", 200, "hello.txt"},
             {"/exact.bin", 200, "exact.bin"},
             {"/big.bin", 200, "big.bin"},
             {"/missing", 404, {}},
             {"/broken", 500, {}},
             {"/held", 0, {}},
         }) {
      responder_.Serve(route);
    }
    ASSERT_TRUE(responder_.Listen());
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Url(const std::string& path, uint16_t port = 0) const {
    return "http://127.0.0.1:" + std::to_string(port ? port : responder_.Port()) + path;
  }
  // Starts a GET and waits for its callback.
  std::optional<HttpReply> Fetch(const std::string& url) {
    std::optional<HttpReply> got;
    if (http_.Get(url, [&](const HttpReply& r) { got = r; }) == 0) return std::nullopt;
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); })) << url;
    return got;
  }

  std::filesystem::path folder_;
  server::HttpResponder responder_;
  FakeClock clock_;
  platform::QtHttp http_{clock_, platform::HttpLimits{kCap, 30000}};
};

TEST_F(HttpTransfers, RepliesCarryStatusAndWholeBodyWithinTheCap) {
  const uint16_t closed = FreePort();
  const struct {
    std::string url;
    HttpError error;
    int status;
    std::string body;
  } cases[] = {
      {Url("/hello.txt"), HttpError::kNone, 200, "hello"},
      {Url("/exact.bin"), HttpError::kNone, 200, std::string(kCap, 'e')},
      {Url("/missing"), HttpError::kNone, 404, "404 Not Found\n"},
      {Url("/broken"), HttpError::kNone, 500, "500 Internal Server Error\n"},
      {Url("/nowhere"), HttpError::kNone, 404, "404 Not Found\n"},
      {Url("/big.bin"), HttpError::kTooLarge, 0, ""},  // announced by Content-Length
      {Url("/", closed), HttpError::kNetwork, 0, ""},
  };
  for (const auto& c : cases) {
    const std::optional<HttpReply> reply = Fetch(c.url);
    ASSERT_TRUE(reply) << c.url;
    EXPECT_EQ(reply->error, c.error) << c.url;
    EXPECT_EQ(reply->status, c.status) << c.url;
    EXPECT_EQ(reply->body, c.body) << c.url;
    EXPECT_EQ(reply->Ok(), c.status == 200) << c.url;
  }
  EXPECT_EQ(responder_.Requests("/hello.txt"), 1);
  EXPECT_EQ(responder_.Requests("/nowhere"), 1);
  EXPECT_EQ(http_.Running(), 0u);
}

// Answers every connection with the same raw bytes, then closes it.
class RawServer {
 public:
  explicit RawServer(std::string answer) : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          if (!s->readAll().contains("\r\n\r\n")) return;
          s->write(answer_.data(), static_cast<qint64>(answer_.size()));
          s->disconnectFromHost();
        });
      }
    });
  }
  uint16_t Port() const { return server_.serverPort(); }

 private:
  std::string answer_;
  QTcpServer server_;
};

TEST_F(HttpTransfers, OversizedUnannouncedTruncatedAndRedirectedAnswers) {
  const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
  const struct {
    std::string name;
    std::string answer;
    HttpError error;
    int status;
    std::string body;
  } cases[] = {
      {"no length, body past the cap", ok + "\r\n" + std::string(kCap + 1, 'x'),
       HttpError::kTooLarge, 0, ""},
      {"no length, body within the cap", ok + "\r\n" + "small", HttpError::kNone, 200, "small"},
      {"body shorter than announced", ok + "Content-Length: 100\r\n\r\nshort", HttpError::kNetwork,
       0, ""},
      {"redirect to a file",
       "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n"
       "Content-Length: 0\r\n\r\n",
       HttpError::kNetwork, 0, ""},
      {"redirect to http",
       "HTTP/1.1 302 Found\r\nLocation: " + Url("/hello.txt") + "\r\nContent-Length: 0\r\n\r\n",
       HttpError::kNone, 200, "hello"},
  };
  for (const auto& c : cases) {
    RawServer raw(c.answer);
    const std::optional<HttpReply> reply = Fetch(Url("/x", raw.Port()));
    ASSERT_TRUE(reply) << c.name;
    EXPECT_EQ(reply->error, c.error) << c.name;
    EXPECT_EQ(reply->status, c.status) << c.name;
    EXPECT_EQ(reply->body, c.body) << c.name;
  }
}

TEST_F(HttpTransfers, TimeOutCountsOnTheClockFromTheStart) {
  clock_.Advance(5000);  // time before the start does not count
  std::optional<HttpReply> got;
  ASSERT_NE(http_.Get(Url("/held"), [&](const HttpReply& r) { got = r; }), 0);
  ASSERT_TRUE(PumpUntil([&] { return responder_.Requests("/held") == 1; }));
  clock_.Advance(29999);
  http_.Poll();
  EXPECT_FALSE(got);
  clock_.Advance(1);
  http_.Poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->error, HttpError::kTimedOut);
  EXPECT_EQ(got->status, 0);
  EXPECT_EQ(http_.Running(), 0u);
}

TEST_F(HttpTransfers, CancelledTransfersNeverCallBack) {
  int cancelledCalls = 0;
  const int held = http_.Get(Url("/held"), [&](const HttpReply&) { ++cancelledCalls; });
  const int quick = http_.Get(Url("/hello.txt"), [&](const HttpReply&) { ++cancelledCalls; });
  ASSERT_TRUE(PumpUntil([&] { return responder_.Requests("/held") == 1; }));
  http_.Cancel(held);
  http_.Cancel(quick);
  http_.Cancel(quick);  // again, and an id never given: nothing
  http_.Cancel(999);
  EXPECT_EQ(http_.Running(), 0u);
  clock_.Advance(60000);
  http_.Poll();
  // A later transfer to the same server completes; the cancelled ones stay silent.
  ASSERT_TRUE(Fetch(Url("/hello.txt")));
  EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(HttpTransfers, CallbackMayStartTheNextTransfer) {
  std::vector<std::string> bodies;
  http_.Get(Url("/hello.txt"), [&](const HttpReply& first) {
    bodies.push_back(first.body);
    http_.Get(Url("/missing"), [&](const HttpReply& second) { bodies.push_back(second.body); });
  });
  ASSERT_TRUE(PumpUntil([&] { return bodies.size() == 2; }));
  EXPECT_EQ(bodies, (std::vector<std::string>{"hello", "404 Not Found\n"}));
}

TEST_F(HttpTransfers, OnlyHttpAndHttpsAreRequested) {
  for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/hello.txt",
                                "javascript:alert(1)", "", "/hello.txt", "http://bad host/"}) {
    bool called = false;
    EXPECT_EQ(http_.Get(url, [&](const HttpReply&) { called = true; }), 0) << url;
    EXPECT_FALSE(called) << url;
  }
  EXPECT_EQ(http_.Running(), 0u);
}

// What the address test lets through is fetched: a space or a bare % goes out encoded.
TEST_F(HttpTransfers, ASpaceOrABarePercentInThePathIsSentEncoded) {
  Write("a b%.txt", "spaced");
  responder_.Serve({"/a%20b%25.txt", 200, "a b%.txt"});
  const std::optional<HttpReply> got = Fetch(Url("/a b%.txt"));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "spaced");
}

// The address test lets through exactly what the parser the downloads hand an address to takes
// with a host and a port other than 0; its less usual forms are fetched.
TEST_F(HttpTransfers, TheAddressTestAgreesWithTheDownloads) {
  for (const auto& c : platform_test::WebAddressCases()) {
    const bool control = std::any_of(c.url.begin(), c.url.end(),
                                     [](unsigned char b) { return b < 0x20 || b == 0x7F; });
    const QUrl url(QString::fromStdString(c.url), QUrl::TolerantMode);
    if (control || !url.scheme().startsWith("http", Qt::CaseInsensitive)) continue;
    const bool requestable = url.isValid() && !url.host().isEmpty() && url.port() != 0;
    EXPECT_EQ(platform::IsWebAddress(c.url), requestable) << c.url;
    EXPECT_EQ(c.web, requestable) << c.url;
  }
  const std::string port = std::to_string(responder_.Port());
  const std::optional<HttpReply> got = Fetch("HTTP://u:p@127.0.0.1:0" + port + "/hello.txt#y");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, "hello");
}

TEST_F(HttpTransfers, ClosingTheLayerDropsItsTransfersSilently) {
  bool called = false;
  {
    platform::QtHttp local(clock_);
    local.Get(Url("/held"), [&](const HttpReply&) { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return responder_.Requests("/held") == 1; }));
  }
  session::testing::PumpReady();
  EXPECT_FALSE(called);
}

TEST(FakeHttp, TestEndsTransfersInAnyOrder) {
  platform::FakeHttp http;
  std::vector<std::string> log;
  auto record = [&](const std::string& name) {
    return [&log, name](const HttpReply& r) {
      log.push_back(name + " " + std::to_string(static_cast<int>(r.error)) + " " +
                    std::to_string(r.status) + " " + r.body);
    };
  };
  EXPECT_EQ(http.Get("file:///x", record("refused")), 0);
  const int a = http.Get("http://h/a", record("a"));
  const int b = http.Get("https://h/b", record("b"));
  const int c = http.Get("http://h/c", record("c"));
  EXPECT_EQ(http.requested, (std::vector<std::string>{"http://h/a", "https://h/b", "http://h/c"}));
  EXPECT_EQ(http.Latest(), c);
  http.Cancel(b);
  EXPECT_TRUE(http.Fail(c, HttpError::kTimedOut));
  EXPECT_TRUE(http.Respond(a, 200, "body"));
  EXPECT_FALSE(http.Respond(a, 200, "again"));
  EXPECT_FALSE(http.Respond(b, 200, "cancelled"));
  EXPECT_EQ(log, (std::vector<std::string>{"c 3 0 ", "a 0 200 body"}));
  EXPECT_EQ(http.cancelled, std::vector<int>{b});
}

TEST(HttpResponderScript, HttpLinesConfigureTheResponderBesideTheSteps) {
  const server::ParsedScript script = server::ParseScript(
      "login accept\n"
      "http /ad.html 200 ad.html   # the advertisement\n"
      "http /match/m.xml 404\n"
      "seat\n"
      "http /slow 0\n");
  ASSERT_EQ(script.error, "");
  EXPECT_EQ(script.steps.size(), 2u);
  ASSERT_EQ(script.http.size(), 3u);
  EXPECT_EQ(script.http[0].path, "/ad.html");
  EXPECT_EQ(script.http[0].status, 200);
  EXPECT_EQ(script.http[0].file, "ad.html");
  EXPECT_EQ(script.http[1].status, 404);
  EXPECT_EQ(script.http[1].file, "");
  EXPECT_EQ(script.http[2].status, 0);

  for (const char* bad : {"http ad.html 200", "http /x abc", "http /x 200 a b", "http /x 42",
                          "http /x", "http /x 1000"}) {
    const server::ParsedScript parsed = server::ParseScript(std::string("seat\n") + bad + "\n");
    EXPECT_EQ(parsed.error, std::string("line 2: ") + bad);
    EXPECT_TRUE(parsed.http.empty());
  }
}

}  // namespace
