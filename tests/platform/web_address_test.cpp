#include "platform/web_address.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(IsWebAddress, OnlyHttpAndHttpsWithAHost) {
  const struct {
    const char* url;
    bool web;
  } cases[] = {
      {"http://127.0.0.1:8080/ad.html", true},
      {"https://example.test/a?b=c#d", true},
      {"HTTP://EXAMPLE.TEST", true},
      {"hTtPs://x", true},
      {"javascript:alert(1)", false},
      {"JavaScript://x/%0Aalert(1)", false},
      {"file:///etc/passwd", false},
      {"about:blank", false},
      {"data:text/html,hi", false},
      {"ftp://example.test/", false},
      {"mailto:a@b.c", false},
      {"/relative/path", false},
      {"example.test/page", false},
      {"http:example.test", false},  // no "//"
      {"http://", false},            // no host
      {"http:///path", false},       // no host
      {" http://example.test", false},
      {"http://exa\nmple.test", false},  // control characters
      {"http://example.test/\t", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.web) << c.url;
}

}  // namespace
}  // namespace platform
