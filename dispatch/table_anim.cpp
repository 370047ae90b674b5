// The 3-2-1 countdown, command 13: the digit 3 in front and the timer that steps it.
#include "dispatch/records.h"
#include "dispatch/routes.h"

namespace dispatch {

void OnTableAnim(Context& c, const Record& m) {
  const std::optional<TableAnim> anim = ReadTableAnim(m);
  if (!anim || !anim->start) return;
  c.form.Picture_ani[0].ZOrder(0);
  c.form.Picture_ani[0].SetVisible(true);
  c.n.table.aniPlaying = true;
  c.form.Timer_ani.SetInterval(1500);
  c.form.Timer_ani.SetEnabled(true);
  c.form.Timer_ani.SetTag("0");
}

}  // namespace dispatch
