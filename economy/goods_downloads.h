#pragma once
// The goods pictures missing from the hall's folder, fetched one at a time on the goods
// window's timer. A picture is stored only from a 2xx answer whose body is a picture: written
// beside the old file and renamed over it, so an error page never replaces a picture. Any
// failure (no answer, an error status, a time-out, a body past the size cap, bytes that are not
// a picture, a file that cannot be written) gives that picture up and the queue goes on.
#include <vector>

#include "economy/state.h"
#include "platform/forms_control.h"
#include "platform/http.h"

namespace economy {

class GoodsDownloads {
 public:
  // pictures: the goods pictures by catalogue entry from 0, where a stored picture goes.
  GoodsDownloads(State& st, platform::Http& http, std::vector<platform::Picture>& pictures);
  // Cancels the running transfer.
  ~GoodsDownloads();
  GoodsDownloads(const GoodsDownloads&) = delete;
  GoodsDownloads& operator=(const GoodsDownloads&) = delete;

  struct TickResult {
    bool showPage = false;   // a picture was stored: the current page is drawn again
    bool stopTimer = false;  // nothing is left to fetch
  };
  // One tick of the download timer: takes up a stored picture, then starts the next transfer
  // when none runs.
  TickResult Tick();

 private:
  void Start();
  void Done(const platform::HttpReply& reply);
  // Stores the body of the current job; false when it is not a picture or cannot be written.
  bool Store(const std::string& body);

  State& st_;
  platform::Http& http_;
  std::vector<platform::Picture>& pictures_;
  int transfer_ = 0;  // the running transfer's id; 0 none
};

}  // namespace economy
