#include "tournament/config_download.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "tournament/list_page.h"
#include "uikit/file_bytes.h"
#include "uikit/md5.h"

namespace tournament {
namespace {

constexpr size_t kMaxFileNameBytes = 255;

std::string Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

bool SameDigest(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The panels are reset and the file read; on a failure the tournament is off.
bool LoadConfig(MatchContext& ctx, const std::string& path) {
  State& st = ctx.st;
  ctx.view.InitMatchUI();
  st.panel = PanelModel{};
  if (!GetAllMatch(path, ctx.goods, st)) {
    MatchSwitchOff(ctx);
    return false;
  }
  st.MatchOpen = st.MatchConfigLoaded = true;
  return true;
}

// The end of the download. Nothing is written unless the body is the announced file.
void DownloadDone(MatchContext& ctx, const platform::HttpReply& reply) {
  State& st = ctx.st;
  ctx.configTransfer = 0;
  const std::string digest = uikit::Md5OfBytes(
      reply.body.size(), reinterpret_cast<const unsigned char*>(reply.body.data()));
  if (reply.error != platform::HttpError::kNone || reply.status != 200 ||
      !SameDigest(digest, st.Md5_Server)) {
    MatchSwitchOff(ctx);
    return;
  }
  const std::string path = MatchFilePath(ctx);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!uikit::WriteFileAtomic(path, reply.body)) {
    MatchSwitchOff(ctx);
    return;
  }
  if (!LoadConfig(ctx, path)) return;
  st.MatchFileDownloading = false;
  // The player's own sign-ups came during the download: the list is shown now.
  if (!st.MatchListReceived || !ShowMatchList(ctx)) return;
  for (const MatchInstance& m : st.CurMatch) {
    if (!m.StratTime.empty() && m.CPstate == 1 && m.Signed == 1) {
      ctx.view.ShowSortButton();
      st.panel.sortMatchId = m.CId;
    }
  }
  ShowMatchDetail(ctx, st.panel.rowEntry[0]);
}

}  // namespace

std::optional<std::string> MatchFileNameOf(std::string_view address) {
  const size_t slash = address.rfind('/');
  const std::string name =
      Trim(slash == std::string_view::npos ? address : address.substr(slash + 1));
  if (name.empty() || name == "." || name == ".." || name.front() == '.' ||
      name.size() > kMaxFileNameBytes) {
    return std::nullopt;
  }
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '\\') return std::nullopt;
  }
  return name;
}

bool IsMd5Digest(std::string_view digest) {
  if (digest.size() != 32) return false;
  for (unsigned char c : digest) {
    if (!std::isxdigit(c)) return false;
  }
  return true;
}

std::string MatchFilePath(const MatchContext& ctx) {
  return (std::filesystem::path(ctx.dataFolder) / "match" / ctx.st.MatchFileName).string();
}

void OnConfigAnnouncement(MatchContext& ctx, const ConfigAnnouncement& rec) {
  State& st = ctx.st;
  // A new announcement starts again: the running download stops, the matches are forgotten.
  if (ctx.configTransfer != 0) ctx.http.Cancel(ctx.configTransfer);
  ctx.configTransfer = 0;
  st.MatchFileDownloading = false;
  st.MatchListReceived = false;
  st.CurMatch.clear();
  st.CurMatchShow.clear();
  if (rec.roomBase) st.roombase = *rec.roomBase == 0 ? 200 : *rec.roomBase;

  st.MatchDownloadUrl = Trim(rec.address);
  if (st.MatchDownloadUrl.empty()) {
    MatchSwitchOff(ctx);
    return;
  }
  st.Md5_Server = Trim(rec.digest);
  const std::optional<std::string> name = MatchFileNameOf(st.MatchDownloadUrl);
  st.MatchFileName = name.value_or("");
  if (!IsMd5Digest(st.Md5_Server) || !name) {
    MatchSwitchOff(ctx);
    return;
  }

  const std::string path = MatchFilePath(ctx);
  std::error_code ec;
  const bool local = std::filesystem::is_regular_file(path, ec);
  if (local && SameDigest(uikit::Md5OfFile(path), st.Md5_Server)) {
    LoadConfig(ctx, path);
    return;
  }
  // A file of another digest leaves the list's readiness as it is until the download ends.
  if (!local) st.MatchUIReady = false;
  st.MatchFileDownloading = true;
  // The completion acts only while its transfer is still the current one.
  auto id = std::make_shared<int>(0);
  *id = ctx.http.Get(st.MatchDownloadUrl, [&ctx, id](const platform::HttpReply& reply) {
    if (*id != 0 && *id == ctx.configTransfer) DownloadDone(ctx, reply);
  });
  if (*id == 0) {
    MatchSwitchOff(ctx);
    return;
  }
  ctx.configTransfer = *id;
}

}  // namespace tournament
