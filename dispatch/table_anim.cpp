// The 3-2-1 countdown, command 13: the digit 3 in front and the timer that steps it.
#include "dispatch/records.h"
#include "dispatch/routes.h"
#include "table/table_animation.h"

namespace dispatch {

void OnTableAnim(Context& c, const Record& m) {
  const std::optional<TableAnim> anim = ReadTableAnim(m);
  if (!anim || !anim->start) return;
  table::TableAnimation(c.form, c.n.table).Start();
}

}  // namespace dispatch
