#pragma once
// Golden records written as hex: a record of zeros with the given bytes at the given offsets.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "session/record.h"

namespace session::testing {

inline std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  int high = -1;
  for (char c : hex) {
    int v = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (v < 0) continue;  // spaces separate bytes for reading
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<uint8_t>(high << 4 | v));
      high = -1;
    }
  }
  return out;
}

inline Record Golden(std::initializer_list<std::pair<size_t, std::string_view>> parts) {
  Record r{};
  for (const auto& [offset, hex] : parts) {
    const auto bytes = Hex(hex);
    for (size_t i = 0; i < bytes.size(); ++i) r.at(offset + i) = bytes[i];
  }
  return r;
}

// The non-zero bytes as "offset: hex" runs, so a failing comparison shows where it differs.
inline std::string Dump(const Record& r) {
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i] == 0) continue;
    if (i == 0 || r[i - 1] == 0) s += (s.empty() ? "" : " ") + std::to_string(i) + ":";
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", r[i]);
    s += std::string(" ") + hex;
  }
  return s;
}

}  // namespace session::testing
