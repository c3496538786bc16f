/*
 * Shows the improvement entries that the reached stage allows and sends a tap on one to its lobby
 * page through goTo, which only logs a warning when there is no pager.
 */
#include "lobby/PopupGuideEnhancement.h"

#include "data/StageProgressData.h"
#include "engine/core/Log.h"
#include "lobby/LobbyMainPanel.h"

namespace game {

namespace {
void showIf(const engine::Ref<engine::SceneObject>& item, bool on) {
  if (engine::SceneObject* o = item.get()) o->setActive(on);
}

void goTo(int page) {
  engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  if (!pager) {
    engine::log::warning("PopupGuideEnhancement: no lobby pager to go to page " + std::to_string(page));
    return;
  }
  pager->goToPage(page);
}
}  // namespace

void PopupGuideEnhancement::showAvailableEntries() {
  // At index 0 all three entries are hidden, at 1 hero and relic show, and at 2 the building joins
  // them.
  const int reached = StageProgressData::reachedIndex();
  showIf(itemHero, reached > 0);
  showIf(itemBuilding, reached > 1);
  showIf(itemRelic, reached > 0);
}

void PopupGuideEnhancement::goHero() { goTo(LobbyMainPanel::PAGE_HERO_INDEX); }
void PopupGuideEnhancement::goBuilding() { goTo(LobbyMainPanel::PAGE_BUILD_INDEX); }
void PopupGuideEnhancement::goRelic() { goTo(LobbyMainPanel::PAGE_RELIC_INDEX); }

}  // namespace game
