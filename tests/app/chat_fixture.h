#pragma once
// The whole client seated at the table, with helpers to type into the chat box, write the
// program's chat.ini and read the chat records sent.
#include <QTest>
#include <fstream>

#include "social/chat_record.h"
#include "social/outgoing_chat.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/session/record_bytes.h"
#include "uikit/gbk.h"

namespace app::testing {

class ChatClient : public WholeClient {
 protected:
  ChatClient() : WholeClient(ProgramInDataFolder{}) {}
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  social::Chat& chat() { return *client.chat; }

  // chat.ini in the program folder, in GBK.
  void WriteChatIni(const std::string& utf8) {
    std::ofstream(client.dataDir + "/chat.ini", std::ios::binary) << uikit::ToGbk(utf8);
  }
  void Type(const std::string& text) { ui().Chat.SetText(text); }
  void Enter() { QTest::keyClick(ui().Chat.Widget(), Qt::Key_Return); }
  // The chat records sent once the main loop has had the time to send what waits.
  std::vector<session::Record> ChatSent() {
    clock.Advance(300);
    std::vector<session::Record> chat;
    for (const session::Record& r : Sent()) {
      if (r[session::kCmdOffset] == session::kCmdChat) chat.push_back(r);
    }
    return chat;
  }
  // A record relayed by the server, handed to the dispatcher at once.
  void Receive(const social::ChatRecord& chat) { Dispatch(Tagged(social::WriteChatRecord(chat))); }
  std::vector<std::string> LogLines() { return ListRows(chat().Talk.Text1()); }
  std::string Ticker(int line) {
    platform::ListBox& box = ui().Sysmsg[line];
    return box.ListCount() > 0 ? box.List(0) : "";
  }
};

}  // namespace app::testing
