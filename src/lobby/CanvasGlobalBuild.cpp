// CanvasGlobal's entry points of the build page's popups.
#include <utility>

#include "lobby/PopupExchangeBuilding.h"
#include "lobby/PopupExchangeListBuilding.h"
#include "lobby/PopupShowListBuilding.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "ui/CanvasGlobal.h"

namespace game {

engine::Ref<Popup> CanvasGlobal::showPopupExchangeBuilding() {
  return showPopup<PopupExchangeBuilding>();
}

engine::Ref<Popup> CanvasGlobal::showPopupListBuilding(int countBuilding) {
  engine::Ref<PopupShowListBuilding> popup = showPopup<PopupShowListBuilding>();
  // The count arrives after showPopup has returned, so code that runs during the showing cannot
  // use it yet. An empty Ref skips setData and is returned as it is.
  if (PopupShowListBuilding* p = popup.get()) p->setData(countBuilding);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupExchangeListBuilding(
    std::shared_ptr<std::vector<BuildingSpawn>> listBuildingExchangeSpawn) {
  engine::Ref<PopupExchangeListBuilding> popup = showPopup<PopupExchangeListBuilding>();
  // The list pointer is moved into the popup, so the parameter must not be read after this line.
  if (PopupExchangeListBuilding* p = popup.get()) p->setData(std::move(listBuildingExchangeSpawn));
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupDailyTreasureHamer() { return showPopup<PopupDailyTreasureHammer>(); }

}  // namespace game
