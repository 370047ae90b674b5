#include "platform/web_address.h"

#include <gtest/gtest.h>

#include "tests/platform/web_addresses.h"

namespace platform {
namespace {

TEST(IsWebAddress, OnlyWhatTheDownloadsCanRequest) {
  for (const auto& c : platform_test::WebAddressCases()) {
    EXPECT_EQ(IsWebAddress(c.url), c.web) << c.url;
  }
}

}  // namespace
}  // namespace platform
