/*
 * Switches a lobby page on and off; the delayed switch-off runs as a routine on the page itself,
 * which is what lets show cancel it.
 */
#include "ui/LobbyPageView.h"

#include "core/SceneObjectExtensions.h"

namespace game {

void LobbyPageView::show() {
  stopAllRoutines();
  object().setActive(true);
}

void LobbyPageView::hide(float delay) {
  // A page that is off, itself or through a parent, needs no delayed switch-off.
  if (!object().activeInHierarchy()) return;
  engine::SceneObject& page = object();
  SceneObjectExtensions::invokeDelayed(*this, delay, [&page] { SceneObjectExtensions::setActiveFalse(page); });
}

engine::Routine LobbyPageView::init(int pageIndex, TzCallback<bool, int> stageToUnlockGetter) {
  pageUnlockedChecker = std::move(stageToUnlockGetter);
  setPageIndex(pageIndex);
  engine::Ref<LobbyPageView> self(*this);  // the routine runs on the pager, which may outlive the page
  co_await engine::nextFrame();
  if (self) self->object().setActive(false);
}

}  // namespace game
