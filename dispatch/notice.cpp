// Notices, command 88: the stop signal (kind 1), a notice shown at once (2) or kept for the next
// player-left record (3), and the settlement of a hand a player escaped from (4). Other kinds
// change nothing.
#include "dispatch/notice_rules.h"
#include "dispatch/routes.h"

namespace dispatch {

void OnNotice(Context& c, const Record& m) {
  const std::optional<Notice> n = ReadNotice(m);
  if (!n) return;
  State& st = c.st();
  switch (n->kind) {
    case kNoticeStop:
      c.form.imggong.SetVisible(false);
      st.g_bTimeLimit = true;
      if (c.n.hand.InGame) st.stopCountdown = true;
      break;
    case kNoticeText:
      social::WriteLogAndTicker(c.log, n->text, social::NoticeRules(c.form.TableScale().x));
      break;
    case kNoticeDeferred:
      if (!n->text.empty()) {
        st.pendingNotice = n->text;
        st.pendingNoticeOn = 1;
      }
      break;
    default:
      break;
  }
}

}  // namespace dispatch
