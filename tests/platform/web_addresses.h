#pragma once
// Addresses and whether the one address test lets them through to a download: shared by the
// test of the rule and the test that holds it against the parser the downloads hand them to.
#include <string>
#include <vector>

namespace platform_test {

struct WebAddressCase {
  std::string url;
  bool web;
};

inline std::vector<WebAddressCase> WebAddressCases() {
  const std::string label63(63, 'a'), label64(64, 'a');
  return {
      {"http://127.0.0.1:8080/ad.html", true},
      {"https://example.test/a?b=c#d", true},
      {"HTTP://EXAMPLE.TEST", true},
      {"hTtPs://x", true},
      {"http://h?q", true},
      {"http://h#f", true},
      {"http://h/a b%.txt", true},  // the path goes out encoded
      {"http://h:/x", true},        // the scheme's own port
      {"http://h:0000080/x", true},
      {"http://h:65535/x", true},
      {"http://u:p@h/x", true},
      {"http://u p@h:1/x", true},
      {"http://[::1]:8080/x", true},
      {"http://[::ffff:1.2.3.4]/x", true},
      {"http://h_h.a-b.c/x", true},
      {"http://h./x", true},
      {"http://999/x", true},
      {"http://xn--9ca/x", true},
      {"http://h%41/x", true},  // "hA"
      {"http://例子.测试/x", true},
      {"http://" + label63 + ".h/x", true},
      // Ports, hosts and brackets the downloads cannot request.
      {"http://h:99999/x", false},
      {"http://h:80x/x", false},
      {"http://a b/x", false},
      {"http://h%/x", false},
      {"http://h%4/x", false},
      {"http://a%20b/x", false},
      {"http://[::1/x", false},
      {"http://-h-/x", false},
      {"http://h-/x", false},
      {"http://h:0/x", false},
      {"http://h:65536/x", false},
      {"http://h:+80/x", false},
      {"http://h:80:80/x", false},
      {"http://:80/x", false},
      {"http://@/x", false},
      {"http://u@@h/x", false},
      {"http://.h/x", false},
      {"http://h../x", false},
      {"http://a..b/x", false},
      {"http://xn--/x", false},
      {"http://h!/x", false},
      {"http://h\\x/x", false},
      {"http://[1.2.3.4]/x", false},
      {"http://[::1]x/x", false},
      {"http://a\u3000b/x", false},
      {"http://a\xff/x", false},  // not UTF-8
      {"http://" + label64 + ".h/x", false},
      // Not web addresses at all.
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
}

}  // namespace platform_test
