// The address test against the downloads' URL parser over many generated host names beyond
// ASCII: AceHost against QUrl::toAce, IsWebAddress against what QUrl takes, Nfc against
// QString::normalized.
#include <gtest/gtest.h>

#include <QString>
#include <QUrl>
#include <random>
#include <string>
#include <vector>

#include "platform/idna.h"
#include "platform/nfc.h"
#include "platform/web_address.h"

namespace {

// The text as it is (QString::fromUcs4 would drop a byte order mark at the front).
QString Text(std::u32string_view text) {
  QString out;
  for (char32_t c : text) out += QChar::fromUcs4(c);
  return out;
}

// The code points in hex, for the messages.
std::string Codes(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += QString::number(c, 16).toStdString() + " ";
  return out;
}

// The hosts on which the address test and the parser differ, each with both answers.
std::vector<std::string> Disagreements(const std::vector<std::u32string>& hosts) {
  std::vector<std::string> found;
  for (const std::u32string& host : hosts) {
    const QString text = Text(host);
    const std::string qt_ace = QUrl::toAce(text).toStdString();
    const std::string ace = platform::AceHost(host).value_or("");
    const std::string url = "http://" + text.toStdString() + "/x";
    const QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
    const bool qt_web = parsed.isValid() && !parsed.host().isEmpty();
    if (ace != qt_ace || platform::IsWebAddress(url) != qt_web) {
      found.push_back(Codes(host) + ": \"" + ace + "\" against \"" + qt_ace + "\"");
    }
  }
  return found;
}

void ExpectAgreement(const std::vector<std::u32string>& hosts) {
  const std::vector<std::string> found = Disagreements(hosts);
  EXPECT_TRUE(found.empty()) << found.size() << " of " << hosts.size() << ", the first "
                             << found.front();
}

// Every code point of the ranges, alone and after a letter.
std::vector<std::u32string> EachOf(std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
  std::vector<std::u32string> hosts;
  for (const auto& [first, last] : ranges) {
    for (char32_t c = first; c <= last; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      hosts.push_back(std::u32string(1, c));
      hosts.push_back(U"a" + std::u32string(1, c));
    }
  }
  return hosts;
}

TEST(HostAgreement, EveryCodePointOfTheBasicPlaneAndSomeBeyond) {
  ExpectAgreement(EachOf({
      {0x80, 0xFFFF},
      {0x10000, 0x1018F},    // Linear B, Aegean numbers
      {0x1D400, 0x1D7FF},    // mathematical letters and digits, mapped
      {0x1F100, 0x1F2FF},    // enclosed alphanumerics and ideographs
      {0x2F800, 0x2FA1F},    // compatibility ideographs, mapped
      {0xE0000, 0xE01EF},    // tags and variation selectors
      {0x10FFF0, 0x10FFFF},  // unassigned
  }));
}

TEST(HostAgreement, LabelsAroundSixtyThreeBytes) {
  std::vector<std::u32string> hosts;
  for (const char32_t wide : {U'я', U'ü', U'中', U'\U0001F600', U'\U0001D49C', U'Ａ', U'ß'}) {
    for (size_t ascii = 0; ascii <= 64; ++ascii) {
      for (size_t count = 1; count <= 4; ++count) {
        const std::u32string label = std::u32string(ascii, U'a') + std::u32string(count, wide);
        hosts.push_back(label);
        hosts.push_back(U"h." + label + U".");
      }
    }
  }
  ExpectAgreement(hosts);
}

TEST(HostAgreement, CombiningSequences) {
  // "=", "<" and ">" compose with U+0338 into signs that the parser refuses.
  const std::u32string bases = U"aeouAsyjgᄀ가각αωия\u0DD9=<>";
  // Marks of several classes, and the second halves of Hangul and Sinhala pairs.
  const std::u32string marks =
      U"\u0301\u0308\u0323\u0327\u030C\u0304\u031B\u0345\u0338\u11A8\u1161\u0DCF";
  std::vector<std::u32string> hosts;
  for (char32_t base : bases) {
    for (char32_t first : marks) {
      hosts.push_back({base, first});
      for (char32_t second : marks) {
        hosts.push_back({base, first, second});
        for (char32_t third : marks) hosts.push_back({base, first, second, third});
      }
    }
  }
  ExpectAgreement(hosts);
}

TEST(HostAgreement, MappedIgnoredAndDotsMixed) {
  const std::vector<std::u32string> pieces = {
      U"a",      U"Z",      U"-",      U"_",      U"9",      U".",      U"\u3002",     U"\uFF0E",
      U"\uFF61", U"\u00AD", U"\u200B", U"\u200C", U"\u200D", U"\uFE0F", U"\U000E0100", U"\u00DF",
      U"\u03C2", U"\u0130", U"\uFB01", U"\u3300", U"\u00BD", U"\u2474", U"\u2488",     U"\u00A0",
      U"\u0301", U"\uFF21", U"\u1E9E", U"\u0627", U"\u0661", U"xn--",   U"\u3200",
  };
  std::vector<std::u32string> hosts;
  for (const auto& a : pieces) {
    for (const auto& b : pieces) {
      for (const auto& c : pieces) hosts.push_back(a + b + c);
    }
  }
  ExpectAgreement(hosts);
}

TEST(HostAgreement, RandomHostsOfInterestingCodePoints) {
  const std::u32string pool =
      U"aZ-_.9\u3002\u00AD\u200D\u00DF\u0130\uFB01\u0301\u0323\u1100"
      U"\u1161\u11A8\uAC00\u0627\u4E2D\u044F\U0001D400\U0001F600\u2474"
      U"\u3200\uFF21\u0345\u0DD9\u0DCF\u212B";
  std::mt19937 random(51);
  std::uniform_int_distribution<size_t> length(1, 70), pick(0, pool.size() - 1);
  std::vector<std::u32string> hosts(10000);
  for (std::u32string& host : hosts) {
    for (size_t n = length(random); n > 0; --n) host += pool[pick(random)];
  }
  ExpectAgreement(hosts);
}

// Below U+30000 (the planes past it hold no decompositions or combining marks but for the
// language tags and variation selectors, classes 0 and without decompositions).
TEST(NfcAgreement, EveryCodePointAloneAndBetweenMarks) {
  std::vector<std::string> found;
  for (char32_t c = 0; c < 0x30000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    for (const std::u32string& text :
         {std::u32string(1, c), U"a" + std::u32string(1, c) + U"\u0301"}) {
      const QString qt = Text(text).normalized(QString::NormalizationForm_C);
      if (platform::Nfc(text) != qt.toStdU32String()) found.push_back(Codes(text));
    }
  }
  EXPECT_TRUE(found.empty()) << found.size() << ", the first " << found.front();
}

}  // namespace
