/*
 * Assembles a test client's options from its fakes, with what the setup gives taking their place.
 * The options hold plain pointers into the fakes, so these must outlive the client. A setup with a
 * hall folder returns early, leaving the socket, hall link, downloads and browser unset.
 */
#include "tests/support/test_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace app::testing {

ClientOptions OnFakes(ClientFakes& fakes, const ClientSetup& setup) {
  ClientOptions o;
  o.clock = setup.clock ? setup.clock : &fakes.clock;
  o.shell = setup.shell ? setup.shell : &fakes.shell;
  o.sound = &fakes.sound;
  o.dataDir = setup.dataDir;
  o.programFolder = setup.programFolder;
  if (!setup.hallDir.empty()) {
    o.hallDir = setup.hallDir;
    o.lockPath = setup.hallDir + "/client.lock";
    return o;
  }
  o.socket = &fakes.socket;
  o.hallLink = &fakes.hall;
  o.http = &fakes.http;
  o.urlOpener = &fakes.opener;
  o.pluginLoader = setup.pluginLoader ? setup.pluginLoader : &fakes.pluginLoader;
  o.webPages = setup.webPages;
  if (!o.webPages) {
    o.webPages = [&fakes](QWidget&) {
      auto page = std::make_unique<platform::FakeWebPage>();
      // The caller owns the page; this list only borrows it, so an entry is good as long as its
      // panel keeps the page.
      fakes.webPages.push_back(page.get());
      return page;
    };
  }
  return o;
}

std::string TestDataFolder() {
  const char* base = std::getenv("LUODUI_TEST_TMP");
  // Null outside a running test, so call this only from inside one.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = std::filesystem::path(base ? base : "/tmp") /
                                       (std::string(info->test_suite_name()) + "_" + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

void OnTestScreen(Client& client) {
  client.mainForm->screenSize = [] { return QSize(1280, 1024); };
}

}  // namespace app::testing
