#pragma once
// The whole client as the tests build it: every outside service on a fake, its folders the
// test's own.
#include <string>
#include <vector>

#include "app/client.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_hall_link.h"
#include "tests/support/fake_http.h"
#include "tests/support/fake_library.h"
#include "tests/support/fake_socket.h"
#include "tests/support/fake_sound.h"
#include "tests/support/fake_url_opener.h"
#include "tests/support/fake_web_page.h"
#include "tests/support/recording_shell.h"

namespace app::testing {

// The fakes a test's client runs on; the fixture keeps them as long as the client.
struct ClientFakes {
  platform::FakeClock clock;
  platform::FakeSocket socket;
  platform::FakeHallLink hall;
  flow::RecordingShell shell;
  platform::FakeHttp http;
  platform::FakeSound sound;
  platform::FakeUrlOpener opener;
  platform::FakeLibraryLoader pluginLoader;
  std::vector<platform::FakeWebPage*> webPages;  // in the order the panels were made
};

// What differs from one test's client to another's.
struct ClientSetup {
  std::string dataDir{};  // the per-user data folder: a scratch folder of the test's
  // chat.ini, the sound folders and the props plug-in; the program's own when empty.
  std::string programFolder{};
  platform::Clock* clock = nullptr;                 // the fakes' when null
  flow::Shell* shell = nullptr;                     // the fakes' when null
  platform::LibraryLoader* pluginLoader = nullptr;  // the fakes' when null
  platform::WebPageFactory webPages{};  // fake engines, kept in the fakes' list, when empty
  // Against a real server and hall: the socket, the hall link (in `hallDir`, the lock beside
  // it), downloads, the browser and the plug-in loader are the real ones.
  std::string hallDir{};
};

// The options of a client on `fakes` with `setup`'s folders.
ClientOptions OnFakes(ClientFakes& fakes, const ClientSetup& setup);

// A fresh, empty folder named after the running test, under the test binary's scratch folder.
std::string TestDataFolder();

// A client on fakes of its own, in the running test's data folder.
struct TestClient : ClientFakes {
  Client client{OnFakes(*this, {.dataDir = TestDataFolder()})};
};

// The screen the tests' clients lay their table out for.
void OnTestScreen(Client& client);

}  // namespace app::testing
