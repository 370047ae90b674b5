/*
 * Downloads missing goods pictures one at a time, moved on by repeated calls of Tick.
 * picDownloadState links the steps: -1 while a transfer runs, 0 when idle, and the goods index
 * once a picture is stored. Done closes a job whether it worked or not, and the next Tick reports
 * a stored picture and starts the following job.
 */
#include "economy/goods_downloads.h"

#include "economy/goods.h"
#include "uikit/file_bytes.h"
#include "uikit/pictures.h"

namespace economy {

GoodsDownloads::GoodsDownloads(State& st, platform::Http& http,
                               std::vector<platform::Picture>& pictures)
    : st_(st), http_(http), pictures_(pictures) {}

GoodsDownloads::~GoodsDownloads() {
  // The reply handler captures this, so a running transfer must not outlive the object.
  if (transfer_ != 0) http_.Cancel(transfer_);
}

GoodsDownloads::TickResult GoodsDownloads::Tick() {
  TickResult r;
  if (st_.picDownloadState > 0) {
    r.showPage = true;
    st_.picDownloadState = 0;
  }
  if (st_.picJobCount > 0 && st_.picDownloadState == 0) {
    if (NextGoodsPicJob(st_)) Start();
    return r;
  }
  // During a transfer the state is -1 and the count above 0, so the timer keeps running.
  r.stopTimer = st_.picJobCount == 0;
  return r;
}

void GoodsDownloads::Start() {
  st_.picDownloadState = -1;
  if (transfer_ != 0) http_.Cancel(transfer_);
  transfer_ = 0;
  const int id = http_.Get(st_.curPicJob.url, [this](const platform::HttpReply& reply) {
    transfer_ = 0;
    Done(reply);
  });
  if (id == 0) {
    Done(platform::HttpReply{platform::HttpError::kNetwork, 0, {}});  // not a web address
    return;
  }
  transfer_ = id;
}

void GoodsDownloads::Done(const platform::HttpReply& reply) {
  const int16_t job = st_.curPicJobIndex;
  if (job >= 1 && static_cast<size_t>(job) <= st_.picJobs.size()) {
    // Failed jobs are marked too; otherwise the scan would pick the same one for ever.
    st_.picJobs[static_cast<size_t>(job - 1)].done = true;
  }
  st_.picDownloadState = 0;
  if (reply.Ok() && Store(reply.body)) st_.picDownloadState = st_.curPicJob.goodsIndex;
  st_.curPicJob = {};
  st_.curPicJobIndex = 0;
}

bool GoodsDownloads::Store(const std::string& body) {
  const int16_t g = st_.curPicJob.goodsIndex;
  if (g < 1 || g > st_.AllGoodsNum() || !IsPlainFileName(st_.curPicJob.sid)) return false;
  platform::Picture picture = uikit::DecodePicture(body);
  // Decoding comes before writing, so a reply that is no picture never reaches the folder.
  if (picture.isNull()) return false;
  const std::string path = st_.goodsPicFolder + st_.curPicJob.sid + st_.curPicJob.ext;
  if (!uikit::WriteFileAtomic(path, body)) return false;
  if (pictures_.size() < st_.AllGoods.size()) pictures_.resize(st_.AllGoods.size());
  pictures_[static_cast<size_t>(g - 1)] = std::move(picture);
  st_.AllGoods[static_cast<size_t>(g - 1)].loaded = true;
  return true;
}

}  // namespace economy
