#pragma once
// The gold guide, opened under its fixed id when gold is short for an equipment level. On its first
// frame it shows the patrol entry once the player has finished more than one game, and the daily
// pack entry as well while today's pack is unclaimed; the battle entry keeps its template look.
// Each entry opens its screen and leaves the guide open.
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game {

class PopupGuideGold : public Popup {
 public:
  engine::Ref<engine::SceneObject> itemBattle;
  engine::Ref<engine::SceneObject> itemPatrol;
  engine::Ref<engine::SceneObject> itemLimitedPack;

  void showAvailableEntries();
  /// The daily reward pack popup.
  void goLimitedPack();
  /// The patrol (offline) reward popup.
  void goPatrol();
  /// The lobby's world page; a logged no-op without a live pager.
  void goBattle();
  void onClickButtonClose() { Close(); }

  static void buildTemplate(PopupGuideGold& popup);

 protected:
  void start() override { showAvailableEntries(); }
};

}  // namespace game
