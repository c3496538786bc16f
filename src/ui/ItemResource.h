#pragma once
// The reward tile of every reward list: an icon, an amount and a description bubble that pops in on
// a tap. The relic-card tile takes its icon from the catalogue; the cells whose icon depends on the
// item id otherwise live with the meta features (meta/shop/).
#include <cstdint>
#include <string_view>

#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class BigNumber;
class ItemText;

class ItemResource : public engine::Behaviour {
 public:
  /// Read by the tiles of other screens.
  engine::Ref<engine::Image> primaryIcon;
  /// May be none: amounts are then not shown.
  engine::Ref<engine::Text> textAmount;
  bool willShowDescription = true;
  /// The description bubble; may be none: taps then do nothing.
  engine::Ref<ItemText> groupDescription;
  /// The bubble sits a third of the way from the canvas's centre towards the tile.
  bool alwaysAlignCenter = true;
  /// Its touch blocking is the tile's interactability.
  engine::Ref<engine::CanvasGroup> group;
  PackageItem currentItem;

  /// Bound to the tile's button: pops the description bubble in (again from scale 0 on every tap).
  virtual void onClick();
  /// Keeps the item, hides the bubble and shows the amount (a new draw for a random amount).
  virtual void setData(const PackageItem& packageItem);
  void setAmount(std::int32_t amount, std::string_view prefix);
  void setAmount(const BigNumber& amount);
  void hideTextAmount();
  bool interactable() const;
  void setInteractable(bool on);
};

class ItemResourceRelic : public ItemResource {
 public:
  engine::Ref<engine::Image> icon;
  /// The base, then the relic's icon when the catalogue has the relic.
  void setData(const PackageItem& packageItem) override;
};

/// Marks a tile of a BigNumber amount.
class ItemResourceBigNumber : public engine::Component {};

/// A reward tile of the battle screens: its amount text only.
class ItemRewardInGame : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text_Amount;
};

}  // namespace game
