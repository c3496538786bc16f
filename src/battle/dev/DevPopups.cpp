#include "battle/dev/DevPopups.h"

namespace game::dev {

void DevPopupPlain::onClickClose() {
  if (!beginAction()) return;
  Close();
}

}  // namespace game::dev
