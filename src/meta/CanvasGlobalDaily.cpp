// CanvasGlobal's entry points to the daily reward popups.
#include "meta/PopupDailyReward.h"
#include "ui/CanvasGlobal.h"

namespace game {

engine::Ref<Popup> CanvasGlobal::showPopupDailyReward() { return showPopup<PopupDailyReward>(); }

}  // namespace game
