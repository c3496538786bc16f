#pragma once
// ItemMapRelic: a hidden relic lying on the stage map. Taking it grants one fragment of the relic
// and saves it as collected at once, then flies its icon into the relic's slot of the battle
// screen's row; the row marks it and counts it as picked when the flight lands.
#include "battle/units/ItemMap.h"
#include "battle/units/Texts.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class RelicAsset;

class ItemMapRelic : public ItemMap {
 public:
  /// Shows the relic on the map.
  engine::Ref<engine::SpriteRenderer> icon;
  /// The last relic item given its relic.
  static engine::Ref<ItemMapRelic>& instance();

  /// Stores the relic and shows its icon; the stage map calls it right after creating the item.
  virtual void setData(const RelicAsset* relicAsset);
  const RelicAsset* relicAsset() const { return relicAsset_; }
  const RelicAsset* getRelicAsset() const { return relicAsset_; }
  void Action() override;
  std::string_view kind() const override { return Texts::pickupRelic; }

 private:
  const RelicAsset* relicAsset_ = nullptr;
};

}  // namespace game
