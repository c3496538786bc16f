#pragma once
// PopupGuideEnhancement: points the player to the pages where heroes, buildings and relics are
// improved. On its first frame it shows an entry only for a page the reached stage has unlocked;
// an entry's button goes to its page and leaves the popup open.
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game {

class PopupGuideEnhancement : public Popup {
 public:
  engine::Ref<engine::SceneObject> itemHero;
  engine::Ref<engine::SceneObject> itemBuilding;
  engine::Ref<engine::SceneObject> itemRelic;

  /// Hero and relic entries from reached stage 1, the building entry from 2.
  void showAvailableEntries();
  void goHero();
  void goBuilding();
  void goRelic();

 protected:
  void start() override { showAvailableEntries(); }
};

/// The relic list's attributes popup: all its content comes from its template.
class PopupAttributes : public Popup {};

/// A popup nothing opens.
class PopupForge : public Popup {};

}  // namespace game
