/*
 * Runs the lobby's hero page: awake publishes the page in a static slot and hooks the tab bar, so
 * a tap ends in showSelectedTabGroup, and start builds the unlock ladder. Rows arrive through
 * setUpUnlockRow into listItemUnlock_, which serves updateItemUnlock and also marks the ladder as
 * built.
 */
#include "lobby/PageHero.h"

#include "data/config/PersistenceAsset.h"
#include "engine/core/StaticRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/ItemUnlockHero.h"
#include "lobby/ListviewUnlockHero.h"
#include "lobby/PageHeroButtonTab.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<PageHero>> pageSlot{"PageHero"};
}

PageHero* PageHero::instance() { return pageSlot.has() ? pageSlot.get().get() : nullptr; }

void PageHero::awake() {
  pageSlot.get() = engine::Ref<PageHero>(*this);
  initData();
}

void PageHero::initData() {
  if (PageHeroButtonTab* tabs = buttonTab.get()) tabs->setData([this] { showSelectedTabGroup(); });
}

void PageHero::showSelectedTabGroup() {
  // Without a tab bar group 0 shows; a null group is skipped but keeps its index.
  const int selected = buttonTab ? buttonTab->tabIndex() : 0;
  for (std::size_t i = 0; i < listTabGroup.size(); ++i)
    if (engine::SceneObject* group = listTabGroup[i].get()) group->setActive(static_cast<int>(i) == selected);
}

void PageHero::initUi() {
  ListviewUnlockHero* list = listviewUnlockHero.get();
  if (!list || !listItemUnlock_.empty()) return;
  list->Speed = 1.0f;
  // Set before Init, so that rows made during it reach setUpUnlockRow.
  list->OnUpdateOne = [this](int index, ItemUnlockHero& row) { setUpUnlockRow(index, row); };
  list->OnScrollEnd = [](int, ItemUnlockHero&) {};
  if (engine::Transform* parent = child.get())
    if (auto* rect = engine::rectOf(*parent)) list->mScrollChild = engine::Ref<engine::RectTransform>(*rect);
  PersistenceAsset* assets = PersistenceAsset::instance();
  const int entries = assets ? static_cast<int>(assets->listHeroUnlockingAsset.size()) : 0;
  list->Init(rowTemplate, entries - 1);
}

void PageHero::setUpUnlockRow(int index, ItemUnlockHero& row) {
  row.setData(index);
  // Rows are stored in the order they are set up, and updateItemUnlock takes a position in this
  // list as its index.
  listItemUnlock_.emplace_back(row);
}

void PageHero::updateItemUnlock(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(listItemUnlock_.size())) return;
  if (ItemUnlockHero* row = listItemUnlock_[static_cast<std::size_t>(itemIndex)].get()) row->updateUi();
}

}  // namespace game
