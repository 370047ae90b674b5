// The scripted test server:
//   luodui_server [--port N] [--seat BIT] [--seed N] [--script FILE] [--phrases CHAT_INI]
// Without a script it accepts the login, seats four players and plays hand after hand against
// the client with three bots, who say the quick phrases of CHAT_INI now and then. Refused records
// and time-outs go to stderr.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt_clock.h"
#include "social/phrases.h"
#include "tools/server/http_responder.h"
#include "tools/server/script_server.h"

namespace {

constexpr const char* kDefaultScript = "login accept\nseat\nauto\n";

int Usage() {
  std::fprintf(stderr,
               "usage: luodui_server [--port N] [--seat 1|2|4|8] [--seed N] [--script FILE] "
               "[--phrases CHAT_INI]\n");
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
  if (!srv.Listen(static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "cannot listen on port %ld\n", port);
    return 1;
  }
  server::HttpResponder http;
  http.folder = scriptFolder;
  for (const server::HttpRoute& route : script.http) http.Serve(route);
  if (!http.Listen()) {
    std::fprintf(stderr, "cannot listen for HTTP\n");
    return 1;
  }
  std::printf("listening on 127.0.0.1:%u\n", srv.Port());
  std::printf("http on 127.0.0.1:%u\n", http.Port());
  std::printf("seed %lu\n", seed);
  std::fflush(stdout);

  // Waits in the script run on the clock; look at them often.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    srv.Poll();
    for (const std::string& line : srv.TakeLog()) std::fprintf(stderr, "%s\n", line.c_str());
    if (srv.Failed()) {
      std::fprintf(stderr, "scenario failed: %s\n", srv.Failure().c_str());
      app.exit(1);
    }
  });
  poll.start(10);
  return app.exec();
}
