/*
 * Drives the proxy handshake with no socket: each test plays the proxy by passing literal reply
 * bytes to Feed and checks the result, which says to wait, to send a request, that the tunnel is
 * up, or that it failed. Every test that feeds bytes calls Start first, which yields the greeting
 * and leaves the handshake waiting for the method choice. Each Feed goes on from where the last
 * one stopped, so a reply may come in pieces.
 */
#include "session/socks5.h"

#include <gtest/gtest.h>

#include "tests/session/record_bytes.h"

namespace session {
namespace {

using testing::Hex;
using Outcome = Socks5Handshake::Outcome;

Socks5Handshake Handshake(std::string user = "", std::string password = "") {
  return Socks5Handshake(user, password, {10, 0, 0, 7}, 6000);
}

TEST(Socks5, GreetingOffersNoAuthAndUserPassword) {
  auto h = Handshake();
  // User/password (the last 02) is offered even though both credentials are empty here.
  EXPECT_EQ(h.Start(), Hex("05 02 00 02"));
  EXPECT_EQ(h.ProxyState(), Socks5Handshake::kWaitMethod);
}

TEST(Socks5, NoAuthGoesStraightToConnect) {
  auto h = Handshake("us", "pwd");
  h.Start();
  // The proxy's choice decides, not the credentials: with 00 chosen, "us" and "pwd" are not sent.
  const auto r = h.Feed(Hex("05 00"));
  EXPECT_EQ(r.outcome, Outcome::kSend);
  EXPECT_EQ(r.request, Hex("05 01 00 01 0a 00 00 07 17 70"));
  EXPECT_EQ(h.ProxyState(), Socks5Handshake::kWaitConnect);
}

TEST(Socks5, UserPasswordThenConnect) {
  auto h = Handshake("us", "pwd");
  h.Start();
  auto r = h.Feed(Hex("05 02"));
  EXPECT_EQ(r.outcome, Outcome::kSend);
  // Version 01, then each credential behind its length byte: 2 bytes "us", 3 bytes "pwd".
  EXPECT_EQ(r.request, Hex("01 02 7573 03 707764"));
  r = h.Feed(Hex("01 00"));
  EXPECT_EQ(r.outcome, Outcome::kSend);
  EXPECT_EQ(r.request, Hex("05 01 00 01 0a 00 00 07 17 70"));
}

// Feeds a whole exchange in the given pieces, answering each request, and returns the last result.
Socks5Handshake::Result FeedAll(Socks5Handshake& h,
                                const std::vector<std::vector<uint8_t>>& pieces) {
  Socks5Handshake::Result last;
  for (const auto& p : pieces) last = h.Feed(p);
  return last;
}

TEST(Socks5, ConnectReplyIsCollectedWholeAndOnlyWhatFollowsIsPassedOn) {
  // The fourth byte fixes the reply's length: IPv4 (01) takes 4 + 4 + 2 = 10 bytes and IPv6 (04) 4
  // + 16 + 2 = 22, while a domain name (03) carries its own length, so "host" makes 4 + 1 + 4 + 2
  // = 11.
  const struct {
    const char* name;
    std::vector<std::vector<uint8_t>> pieces;  // after the method choice 05 00
    std::vector<uint8_t> rest;
  } cases[] = {
      {"whole", {Hex("05 00 00 01 7f000001 1f90")}, {}},
      {"byte by byte",
       {Hex("05"), Hex("00"), Hex("00"), Hex("01"), Hex("7f"), Hex("00"), Hex("00"), Hex("01"),
        Hex("1f"), Hex("90")},
       {}},
      {"split inside the address", {Hex("05 00 00 01 7f00"), Hex("0001 1f90 aabb")}, Hex("aabb")},
      {"record bytes behind it", {Hex("05 00 00 01 7f000001 1f90 0000 0012")}, Hex("0000 0012")},
      {"domain name", {Hex("05 00 00 03 04"), Hex("686f7374 0050 cc")}, Hex("cc")},
      {"IPv6", {Hex("05 00 00 04 00000000000000000000000000000001 0050 dd")}, Hex("dd")},
  };
  for (const auto& c : cases) {
    auto h = Handshake();
    h.Start();
    h.Feed(Hex("05 00"));
    // Every piece but the last leaves the handshake waiting.
    for (size_t i = 0; i + 1 < c.pieces.size(); ++i) {
      EXPECT_EQ(h.Feed(c.pieces[i]).outcome, Outcome::kWaiting) << c.name << " piece " << i;
    }
    const auto r = h.Feed(c.pieces.back());
    EXPECT_EQ(r.outcome, Outcome::kDone) << c.name;
    EXPECT_EQ(r.rest, c.rest) << c.name;
    EXPECT_EQ(h.ProxyState(), Socks5Handshake::kDone) << c.name;
  }
}

TEST(Socks5, MethodAndAuthRepliesSplitAcrossReads) {
  auto h = Handshake("u", "p");
  h.Start();
  EXPECT_EQ(h.Feed(Hex("05")).outcome, Outcome::kWaiting);
  EXPECT_EQ(h.Feed(Hex("02")).outcome, Outcome::kSend);
  EXPECT_EQ(h.Feed(Hex("01")).outcome, Outcome::kWaiting);
  EXPECT_EQ(h.Feed(Hex("00")).outcome, Outcome::kSend);
}

TEST(Socks5, Refusals) {
  // A refused connect fails on its second byte, without waiting for an address; an unknown address
  // type fails because the reply's end can't be worked out.
  const struct {
    const char* name;
    std::vector<std::vector<uint8_t>> pieces;
    const char* failure;
  } cases[] = {
      {"no acceptable method", {Hex("05 ff")}, kProxyRequestFailed},
      {"wrong version", {Hex("04 00")}, kProxyRequestFailed},
      {"bad password", {Hex("05 02"), Hex("01 01")}, kProxyAuthFailed},
      {"connect refused", {Hex("05 00"), Hex("05 05")}, kProxyConnectFailed},
      {"connect refused, split", {Hex("05 00"), Hex("05"), Hex("05")}, kProxyConnectFailed},
      {"unknown address type", {Hex("05 00"), Hex("05 00 00 09")}, kProxyConnectFailed},
  };
  for (const auto& c : cases) {
    auto h = Handshake("u", "p");
    h.Start();
    const auto r = FeedAll(h, c.pieces);
    EXPECT_EQ(r.outcome, Outcome::kFailed) << c.name;
    EXPECT_STREQ(r.failure, c.failure) << c.name;
    EXPECT_TRUE(r.request.empty()) << c.name;
    // Nothing more is judged or sent after a refusal.
    EXPECT_EQ(h.Feed(Hex("05 00")).outcome, Outcome::kWaiting) << c.name;
  }
}

TEST(Socks5, CredentialsLongerThanALengthByteAreCut) {
  auto h = Socks5Handshake(std::string(300, 'u'), "p", {1, 2, 3, 4}, 1);
  h.Start();
  const auto r = h.Feed(Hex("05 02"));
  // Version, length, 255 of the 300 user bytes, length, password: 259 bytes.
  ASSERT_EQ(r.request.size(), 1u + 1 + 255 + 1 + 1);
  EXPECT_EQ(r.request[1], 255);
}

}  // namespace
}  // namespace session
