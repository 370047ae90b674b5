#pragma once
// The jade exchange shop's catalogue: twenty prizes fixed in the client, each with a title, one
// or two detail lines and a picture, shown eight a page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace economy {

struct ExchangeItem {
  std::vector<std::string> lines;  // the title, then one or two detail lines
  int16_t picId = 0;               // numbered picture
};

constexpr int kExchangeSlots = 8;
constexpr int kExchangeItems = 20;

// LoadExchangeList's table, entries 0 to 19.
const std::array<ExchangeItem, kExchangeItems>& ExchangeCatalogue();

// last index \ 8 + 1
constexpr int16_t ExchangePageCount() { return (kExchangeItems - 1) / kExchangeSlots + 1; }

// The entries of page p (1-based): the first and how many, 8 or fewer on the last page.
struct ExchangeSlice {
  int first = 0;
  int count = 0;
};
ExchangeSlice ExchangePageEntries(int16_t page);

// The detail caption under a prize: its first detail line and a line break, then the second
// and a line break when it has one.
std::string ExchangeDetailText(const ExchangeItem& item);

}  // namespace economy
