/*
 * Runs whole command lines through ParseCommandLine and compares the returned fields or error,
 * then checks the error texts and ParseIPv4 by themselves. Fields are split at "$" and numbered
 * from 1 in the tests. A result carries one error, so where a line has several defects the order
 * of the parser's checks decides which is reported. The failure table pins that order as well as
 * the single errors.
 */
#include "session/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace session {
namespace {

// A well-formed line: seventeen fields, each followed by "$".
constexpr const char* kDirect = "a$k$10.0.0.1$5000$北京$0$$0$$$0$$$0$0$3$D:\\hall$";

// Empty text fields do not fail a line: 7, 9, 10, 12 and 13 are empty in kDirect. The proxy port
// in field 8 still needs its 0, even with no proxy.
TEST(CommandLine, DirectConnectionLine) {
  const auto r = ParseCommandLine(kDirect);
  ASSERT_TRUE(r.ok());
  const CommandLine& c = r.line;
  EXPECT_EQ(c.hallUserName, "a");
  EXPECT_EQ(c.hallSessionKey, "k");
  EXPECT_EQ(c.ServerIP, "10.0.0.1");
  EXPECT_EQ(c.ServerPort, 5000);
  EXPECT_EQ(c.location, "北京");
  EXPECT_EQ(c.ProxyType, 0);
  EXPECT_EQ(c.siteNo, 3);
  EXPECT_EQ(c.hallFolder, "D:\\hall");
  // The line ends in "$", so nothing is left after it to be read as a watch value.
  EXPECT_FALSE(c.watchMode);
  EXPECT_FALSE(c.captionSwitch);
  // Field 11 is 0, so the caption keeps its start value instead of taking the empty field 12.
  EXPECT_EQ(c.hallCaption, "岚棠山庄");
}

TEST(CommandLine, ProxyCaptionsAndPlugin) {
  // The blanks after the last "$" do not count as a watch value. 65535 is the largest 16-bit port,
  // and field 15 may be negative.
  const auto r = ParseCommandLine(
      "  u$key$192.168.1.9$65535$上海$5$proxy.lan$1080$pu$pp$1$Hall$Table$1$-7$12$/srv/hall$  ");
  ASSERT_TRUE(r.ok());
  const CommandLine& c = r.line;
  EXPECT_EQ(c.ServerPort, 65535);
  EXPECT_EQ(c.ProxyType, 5);
  EXPECT_EQ(c.ProxyHost, "proxy.lan");
  EXPECT_EQ(c.ProxyPort, 1080);
  EXPECT_EQ(c.ProxyUser, "pu");
  EXPECT_EQ(c.ProxyPassword, "pp");
  EXPECT_TRUE(c.captionSwitch);
  EXPECT_EQ(c.hallCaption, "Hall");
  EXPECT_EQ(c.gameCaption, "Table");
  EXPECT_EQ(c.propSwitch, 1);
  EXPECT_EQ(c.propArg15, -7);
  EXPECT_EQ(c.siteNo, 12);
  EXPECT_EQ(c.hallFolder, "/srv/hall");
}

TEST(CommandLine, ShortLineKeepsStartValues) {
  // Fewer than fifteen "$": later fields keep their start values (a direct connection).
  const auto r = ParseCommandLine("a$k$10.0.0.1$5000$x$");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.line.ProxyType, 0);
  EXPECT_EQ(r.line.ProxyHost, "");
  // The folder is the piece before the last "$" and the site number the piece before that. Here
  // they fall on fields 5 and 4, "x" and 5000; in a full line they are fields 17 and 16.
  EXPECT_EQ(r.line.hallFolder, "x");
  EXPECT_EQ(r.line.siteNo, 5000);
}

TEST(CommandLine, WatchModeTakesTheNumberAfterField5) {
  // No "$" closes the last piece, and that is what turns watch mode on.
  const auto r = ParseCommandLine("a$k$10.0.0.1$5000$loc$12.5");
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.line.watchMode);
  EXPECT_DOUBLE_EQ(r.line.watchValue, 12.5);
}

TEST(CommandLine, Failures) {
  // Port 65536 does not fit and fails as a number, while 0 is read and then refused as a port.
  // Likewise proxy type 32768 is kBadNumber, but -1 and 4 are read and then refused as types. The
  // last line also has port 0 and no address, so its error shows that the type is checked before
  // both.
  const struct {
    const char* line;
    CommandLineError error;
  } cases[] = {
      {"   ", CommandLineError::kEmpty},
      {"a$k$10.0.0.1$$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadNumber},       // port empty
      {"a$k$10.0.0.1$50a$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadNumber},    // not a number
      {"a$k$10.0.0.1$65536$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadNumber},  // past 16 bits
      {"a$k$10.0.0.1$-1$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadNumber},
      {"a$k$10.0.0.1$5000$x$0$$$$$0$$$0$0$3$h$", CommandLineError::kBadNumber},  // field 8 empty
      {"a$k$10.0.0.1$5000$x$32768$$0$$$0$$$0$0$3$h$", CommandLineError::kBadNumber},
      {"a$k$10.0.0.1$5000$x$0$$0$$$0$$$0$z$3$h$", CommandLineError::kBadNumber},
      {"a$k$10.0.0.1$0$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadPort},
      {"a$k$10.0.0.1$5000$x$5$p$0$$$0$$$0$0$3$h$", CommandLineError::kBadPort},  // proxy port 0
      {"a$k$10.0.0.256$5000$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadServerAddress},
      {"a$k$server.lan$5000$x$5$p$1080$$$0$$$0$0$3$h$", CommandLineError::kBadServerAddress},
      {"a$k$$5000$x$0$$0$$$0$$$0$0$3$h$", CommandLineError::kBadServerAddress},
      {"a$k$10.0.0.1$5000$x$0$$0$$$0$$$0$0$s$h$", CommandLineError::kBadSiteNo},
      {"a$k", CommandLineError::kTooFewPieces},
      {"a$k$10.0.0.1$5000$loc$12x", CommandLineError::kBadWatchValue},
      {"a$7$10.0.0.1$5000", CommandLineError::kBadWatchValue},
      {"a$k$10.0.0.1$5000$x$0$$0$$$0$$$+-1$0$3$h$", CommandLineError::kBadNumber},  // two signs
      {"a$k$10.0.0.1$5000$x$0$$0$$$0$$$0$0$+-3$h$", CommandLineError::kBadSiteNo},
      {"a$k$10.0.0.1$5000$loc$1e999", CommandLineError::kBadWatchValue},  // not a finite number
      {"a$k$10.0.0.1$5000$x$4$p$1080$$$0$$$0$0$3$h$", CommandLineError::kBadProxyType},  // SOCKS4
      {"a$k$10.0.0.1$5000$x$-1$$0$$$0$$$0$0$3$h$", CommandLineError::kBadProxyType},
      {"a$k$$0$x$9$$0$$$0$$$0$0$3$h$", CommandLineError::kBadProxyType},  // before the address
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.line).error, c.error) << c.line;
  }
}

TEST(CommandLine, ProxyCredentialsUpTo255Characters) {
  const std::string base = "a$k$10.0.0.1$5000$x$5$p$1080$";
  const std::string tail = "$0$$$0$0$3$h$";
  std::string name255;
  for (int i = 0; i < 255; ++i) name255 += "名";  // characters, not bytes
  EXPECT_TRUE(ParseCommandLine(base + name255 + "$pw" + tail).ok());
  // One ASCII letter more makes 256 characters. The password is tried beside a short name, so that
  // only it can cause the error.
  EXPECT_EQ(ParseCommandLine(base + name255 + "x$pw" + tail).error,
            CommandLineError::kProxyTooLong);
  EXPECT_EQ(ParseCommandLine(base + "u$" + std::string(256, 'p') + tail).error,
            CommandLineError::kProxyTooLong);
}

TEST(CommandLine, CaptionSwitchIsTheNumberOne) {
  for (const char* sw : {"1", " 1", "1.0"}) {
    const std::string line = std::string("a$k$10.0.0.1$5000$x$0$$0$$$") + sw + "$H$T$0$0$3$h$";
    EXPECT_EQ(ParseCommandLine(line).line.hallCaption, "H") << sw;
  }
  // With the switch off, both captions keep their start values although the line supplies H and T.
  for (const char* sw : {"", "yes", "2", "0x1"}) {
    const std::string line = std::string("a$k$10.0.0.1$5000$x$0$$0$$$") + sw + "$H$T$0$0$3$h$";
    const auto r = ParseCommandLine(line);
    EXPECT_EQ(r.line.hallCaption, "岚棠山庄") << sw;
    EXPECT_EQ(r.line.gameCaption, "") << sw;
  }
}

// Each error says what is wrong, each in its own words, and none quotes the line.
TEST(CommandLine, EveryErrorHasItsOwnText) {
  EXPECT_EQ(CommandLineErrorText(CommandLineError::kEmpty), "本游戏需从游戏大厅中启动！");
  EXPECT_EQ(CommandLineErrorText(CommandLineError::kNone), "");
  std::set<std::string> texts;
  // This list is kept by hand: a new error code is covered only once it is added here. kNone stays
  // out because its text is empty.
  for (CommandLineError e :
       {CommandLineError::kEmpty, CommandLineError::kBadNumber, CommandLineError::kBadPort,
        CommandLineError::kBadServerAddress, CommandLineError::kProxyTooLong,
        CommandLineError::kTooFewPieces, CommandLineError::kBadSiteNo,
        CommandLineError::kBadWatchValue, CommandLineError::kBadProxyType}) {
    // The function gets only the code, so no session key or password from the line can reach the
    // text.
    const std::string text = CommandLineErrorText(e);
    EXPECT_FALSE(text.empty()) << static_cast<int>(e);
    EXPECT_TRUE(texts.insert(text).second) << text;
  }
}

TEST(ParseIPv4, DottedQuadsOnly) {
  EXPECT_EQ(ParseIPv4("10.0.0.7"), (std::array<uint8_t, 4>{10, 0, 0, 7}));
  // Blanks are not trimmed here, and 0001 fails although its value would fit a byte.
  for (const char* bad : {"", "10.0.0", "10.0.0.7.1", "1.2.3.x", "1.2.3.-4", "1..2.3", "1.2.3.4 ",
                          "0001.2.3.4", "localhost"}) {
    EXPECT_FALSE(ParseIPv4(bad)) << bad;
  }
}

}  // namespace
}  // namespace session
