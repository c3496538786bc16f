/*
 * Fills one calendar day and switches its look. setData changes only the content; the look comes
 * from setUnclaimed, setReadyClaim or setClaimed, so a caller needs one of them as well. Parts
 * that are not bound are skipped.
 */
#include "meta/ILvDailyReward.h"

#include <string>

#include "data/config/PersistenceAsset.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ILvPackageReward.h"
#include "meta/Texts.h"

namespace game {

namespace {
void show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.get()) o->setActive(on);
}
}  // namespace

void ILvDailyReward::setData(int day, const PackageItem& item) {
  packageItem_ = item;
  if (engine::Text* label = textDay.get()) label->setText(engine::format(Texts::dailyRewardDayFormat, day));
  if (ILvPackageReward* tile = ilvPackageReward.get()) tile->setData(item);
  engine::Image* image = frame.get();
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!image || !registry) return;
  // A reward type with no entry, or with an empty one, leaves the frame's current sprite in place.
  auto found = registry->mapSpriteFrameDaylyLogin.find(item.rewardType);
  if (found != registry->mapSpriteFrameDaylyLogin.end() && !found->second.empty()) image->setSprite(found->second.load());
}

void ILvDailyReward::setUnclaimed() { setLook(true, false, false); }
void ILvDailyReward::setReadyClaim() { setLook(false, false, true); }
void ILvDailyReward::setClaimed() { setLook(false, true, false); }

// Sets all four decorations on each call, so nothing of the previous look remains; claimed drives
// both frameClaimed and checkBox.
void ILvDailyReward::setLook(bool locked, bool claimed, bool ready) {
  show(markerLocked, locked);
  show(frameClaimed, claimed);
  show(checkBox, claimed);
  show(decorReadyClaim, ready);
}

}  // namespace game
