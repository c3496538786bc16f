#pragma once
// Page 1 of the lobby: a tab bar over three groups (the unlock ladder, the equipment tab and the
// hero list, in this order; the ladder shows before any tap). The page stores nothing: hero state
// is HeroProgressData's. The ladder is built once, on the first frame, with one row fewer than the
// configured list (the last entry gets no row).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/LobbyPageView.h"

namespace game {

class ItemUnlockHero;
class ListviewUnlockHero;
class PageHeroButtonTab;

class PageHero : public LobbyPageView {
 public:
  engine::Ref<engine::Transform> child;
  engine::Ref<ListviewUnlockHero> listviewUnlockHero;
  engine::TemplateOf<ItemUnlockHero> rowTemplate;
  std::vector<engine::Ref<engine::SceneObject>> listTabGroup;
  engine::Ref<PageHeroButtonTab> buttonTab;

  /// The live page; null before one is made or after it is destroyed.
  static PageHero* instance();

  /// Row itemIndex re-evaluates; nothing for an index at or past the rows made.
  void updateItemUnlock(int itemIndex);
  const std::vector<engine::Ref<ItemUnlockHero>>& listItemUnlock() const { return listItemUnlock_; }
  void initData();
  /// Builds the ladder; only the first call builds.
  void initUi();
  void initStart() { initUi(); }
  /// Shows the group of the selected tab and hides the others.
  void showSelectedTabGroup();

 protected:
  void awake() override;
  void start() override { initUi(); }

 private:
  void setUpUnlockRow(int index, ItemUnlockHero& row);
  std::vector<engine::Ref<ItemUnlockHero>> listItemUnlock_;
};

}  // namespace game
