#include "platform/web.h"

namespace platform {

void FakeWebPage::Finish(int status) {
  if (onFinished) onFinished(navigated.empty() ? std::string() : navigated.back(), status);
}

}  // namespace platform
