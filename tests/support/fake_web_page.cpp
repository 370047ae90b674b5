/*
 * Reports a navigation's end to onFinished, with an empty address if none was asked for.
 */
#include "tests/support/fake_web_page.h"

namespace platform {

void FakeWebPage::Finish(int status) {
  if (onFinished) onFinished(navigated.empty() ? std::string() : navigated.back(), status);
}

}  // namespace platform
