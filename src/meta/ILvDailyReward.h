#pragma once
// ILvDailyReward: one day of the seven-day login calendar: the day label, the day's reward tile, a
// frame picked by the reward's kind and three looks (unclaimed, ready to claim, claimed) made of
// four decoration objects.
#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ILvPackageReward;

class ILvDailyReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textDay;
  engine::Ref<ILvPackageReward> ilvPackageReward;
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::SceneObject> markerLocked;
  engine::Ref<engine::SceneObject> frameClaimed;
  engine::Ref<engine::SceneObject> checkBox;
  engine::Ref<engine::SceneObject> decorReadyClaim;

  /// Keeps the item, writes the day label, fills the tile and picks the frame of the item's kind.
  void setData(int day, const PackageItem& item);
  void setUnclaimed();
  void setReadyClaim();
  void setClaimed();

  const PackageItem& packageItem() const { return packageItem_; }

 private:
  void setLook(bool locked, bool claimed, bool ready);

  PackageItem packageItem_;
};

}  // namespace game
