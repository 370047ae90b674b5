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
  // "я" and 54 "a": "xn--", the 54, "-" and four digits, 63 in all.
  const std::string ace63 = "я" + std::string(54, 'a'), ace64 = "я" + std::string(55, 'a');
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
      {"http://h%41/x", true},     // "hA"
      {"http://a%C3%BB/x", true},  // "aû"
      {"http://例子.测试/x", true},
      {"http://" + label63 + ".h/x", true},
      // Hosts beyond ASCII by their ASCII form.
      {"http://" + ace63 + ".h/x", true},
      {"http://ＡＢ．c/x", true},        // full-width letters and stop: "ab.c"
      {"http://a。b。/x", true},         // ideographic stops
      {"http://a\u00adb/x", true},       // a soft hyphen, dropped
      {"http://straße/x", true},         // ß kept
      {"http://-ü-/x", true},            // "xn----" and a tail that ends in a digit
      {"http://e\u0301\u0323/x", true},  // marks that compose with the e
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
      {"http://a\xff/x", false},      // not UTF-8
      {"http://a\xc3%BB/x", false},   // not UTF-8 before the escape is decoded
      {"http://a=\u0338b/x", false},  // "=" and the mark compose into U+2260
      {"http://a<\u0338b/x", false},  // into U+226E
      {"http://a>\u0338b/x", false},  // into U+226F
      {"http://a=%CC%B8b/x", false},  // the mark as an escape, likewise
      {"http://" + label64 + ".h/x", false},
      {"http://" + ace64 + "/x", false},
      {"http://я" + std::string(60, 'a') + "/x", false},
      {"http://a㈀b/x", false},  // refused by the host names' table
      {"http://a⒈b/x", false},   // "1." refused
      {"http://。h/x", false},   // an empty first label
      {"http://a。。b/x", false},
      {"http://a\u00a0b/x", false},  // mapped to a space
      {"http://\u00ad/x", false},    // nothing left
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
