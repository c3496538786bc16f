#pragma once
// One of the five equipment slots of the hero page (1 melee, 2 ranged, 3 pet, 4 attack power,
// 5 log), bought and then levelled with gold without limit; the battle reads the levels through
// BattleSession::getEquipmentPower. Affordability is decided at the tap: short of gold, the gold
// toast and the gold guide; otherwise one level more, saved, and the slot redrawn.
#include "core/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class ItemLobbyHeroEquipment : public engine::Behaviour {
 public:
  /// Grey while a weapon or pet slot is not bought.
  engine::Ref<engine::Image> frame;
  /// The icon model's parent (slots 1 to 3).
  engine::Ref<engine::Transform> iconHolder;
  engine::Ref<engine::Text> textPower;
  engine::Ref<engine::Text> textPrice;
  /// Shown only above level 0.
  engine::Ref<engine::Text> textLevel;

  void setData(int catId);
  void refreshSlot();
  /// The buy or level-up button.
  void onClickToUpgrade();

  int slotId() const { return slotId_; }
  const BigNumber& price() const { return price_; }
  /// The icon model level shown (0 before any, and for slots 4 and 5).
  int shownIconLevel() const { return shownIconLevel_; }

 private:
  int slotId_ = 0;
  BigNumber price_;
  int shownIconLevel_ = 0;
};

}  // namespace game
