// CanvasGlobal's entry points of the lobby's guide and attributes popups.
#include "lobby/PopupGuideEnhancement.h"
#include "ui/CanvasGlobal.h"

namespace game {

engine::Ref<Popup> CanvasGlobal::showPopupGuideEnhancement() { return showPopup<PopupGuideEnhancement>(); }

engine::Ref<Popup> CanvasGlobal::showPopupAttributes() { return showPopup<PopupAttributes>(); }

}  // namespace game
