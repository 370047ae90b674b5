// The scripted test server:
//   luodui_server [--port N] [--seat BIT] [--seed N] [--script FILE] [--phrases CHAT_INI]
//                 [--ad 0|1] [--bot-delay MS] [--client-timeout MS] [--drop-every S]
// Without a script it accepts the login, seats four players and plays hand after hand against
// the client with three bots, who say the quick phrases of CHAT_INI now and then; every later
// login and relogin is answered too. The login names an advertisement page that its HTTP
// responder serves, with the seat-shuffle page beside it; --ad 0 names none. The bots move after
// --bot-delay (800 ms); a bot moves for the client when its turn or tribute card has waited
// --client-timeout (40 s). --drop-every S drops the client's link now and then, between S/2 and
// 3S/2 seconds after each accepted login or relogin (drawn from the seed), so that the client
// reconnects. Refused records, time-outs, drops and logins go to stderr; "hand <n> ended" to
// stdout as each hand's results go out.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt_clock.h"
#include "social/phrases.h"
#include "tools/server/http_responder.h"
#include "tools/server/script_server.h"
#include "uikit/file_bytes.h"

namespace {

constexpr const char* kDefaultScript = "login accept\nseat\nauto\n";

// The pages an accepted login names: the advertisement, and the seat-shuffle page at its address
// with ".gamead" added.
constexpr const char* kAdPath = "/ad.html";
constexpr const char* kAdPage =
    "<html><body style='margin:0;background:#f0c040;font:bold 13px sans-serif;"
    "text-align:center'>摞对<br>好运</body></html>";
constexpr const char* kShufflePage =
    "<html><body style='margin:0;background:#fff4d0;font:14px sans-serif;text-align:center'>"
    "正在为您随机安排座位，请稍候……</body></html>";

int Usage() {
  std::fprintf(stderr,
               "usage: luodui_server [--port N] [--seat 1|2|4|8] [--seed N] [--script FILE] "
               "[--phrases CHAT_INI] [--ad 0|1] [--bot-delay MS] [--client-timeout MS] "
               "[--drop-every S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  long port = 0;
  long seat = 1;
  unsigned long seed = 1;
  std::string scriptText = kDefaultScript;
  std::string scriptFolder;
  std::vector<std::string> phrases;
  bool namesAd = true;
  long botDelayMs = -1, clientTimeoutMs = -1, dropEverySeconds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--port") {
      port = std::strtol(value.c_str(), nullptr, 10);
      if (port < 0 || port > 65535) return Usage();
    } else if (arg == "--seat") {
      seat = std::strtol(value.c_str(), nullptr, 10);
      if (seat != 1 && seat != 2 && seat != 4 && seat != 8) return Usage();
    } else if (arg == "--seed") {
      char* end = nullptr;
      seed = std::strtoul(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || seed > 0xFFFFFFFFul) return Usage();
    } else if (arg == "--script") {
      std::ifstream in(value);
      if (!in) {
        std::fprintf(stderr, "cannot read %s\n", value.c_str());
        return 1;
      }
      std::ostringstream text;
      text << in.rdbuf();
      scriptText = text.str();
      scriptFolder = std::filesystem::path(value).parent_path().string();
    } else if (arg == "--phrases") {
      phrases = social::LoadPhrases(value);
    } else if (arg == "--ad" && (value == "0" || value == "1")) {
      namesAd = value == "1";
    } else if (arg == "--bot-delay" || arg == "--client-timeout") {
      char* end = nullptr;
      const long ms = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || ms < 0 || ms > 600000) return Usage();
      (arg == "--bot-delay" ? botDelayMs : clientTimeoutMs) = ms;
    } else if (arg == "--drop-every") {
      char* end = nullptr;
      dropEverySeconds = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || dropEverySeconds < 1 || dropEverySeconds > 3600)
        return Usage();
    } else {
      return Usage();
    }
  }
  const server::ParsedScript script = server::ParseScript(scriptText);
  if (!script.error.empty()) {
    std::fprintf(stderr, "script error at %s\n", script.error.c_str());
    return 1;
  }

  platform::QtClock clock;
  server::ScriptServer srv(clock, script.steps);
  srv.clientSeat = static_cast<uint8_t>(seat);
  srv.seed = static_cast<uint32_t>(seed);
  srv.game().phrases = phrases;
  if (botDelayMs >= 0) srv.game().botDelayMs = static_cast<uint32_t>(botDelayMs);
  if (clientTimeoutMs >= 0) srv.game().clientTimeoutMs = static_cast<uint32_t>(clientTimeoutMs);
  srv.dropEveryMs = static_cast<uint32_t>(dropEverySeconds) * 1000;
  if (!srv.Listen(static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "cannot listen on port %ld\n", port);
    return 1;
  }
  server::HttpResponder http;
  http.folder = scriptFolder;
  // The advertisement and the seat-shuffle page, unless the script serves its own.
  QTemporaryDir pages;
  const std::string adPage = pages.filePath("ad.html").toStdString();
  const std::string shufflePage = pages.filePath("shuffle.html").toStdString();
  if (!pages.isValid() || !uikit::WriteFileAtomic(adPage, kAdPage) ||
      !uikit::WriteFileAtomic(shufflePage, kShufflePage)) {
    std::fprintf(stderr, "cannot write the advertisement pages\n");
    return 1;
  }
  http.Serve({kAdPath, 200, adPage});
  http.Serve({std::string(kAdPath) + ".gamead", 200, shufflePage});
  for (const server::HttpRoute& route : script.http) http.Serve(route);
  if (!http.Listen()) {
    std::fprintf(stderr, "cannot listen for HTTP\n");
    return 1;
  }
  if (namesAd) srv.adPageUrl = "http://127.0.0.1:" + std::to_string(http.Port()) + kAdPath;
  std::printf("listening on 127.0.0.1:%u\n", srv.Port());
  std::printf("http on 127.0.0.1:%u\n", http.Port());
  std::printf("seed %lu\n", seed);
  std::fflush(stdout);

  // Waits in the script run on the clock; look at them often.
  QTimer poll;
  int handsEnded = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    srv.Poll();
    if (handsEnded < srv.game().HandsEnded()) {
      std::printf("hand %d ended\n", ++handsEnded);
      std::fflush(stdout);
    }
    for (const std::string& line : srv.TakeLog()) std::fprintf(stderr, "%s\n", line.c_str());
    if (srv.Failed()) {
      std::fprintf(stderr, "scenario failed: %s\n", srv.Failure().c_str());
      app.exit(1);
    }
  });
  poll.start(10);
  return app.exec();
}
