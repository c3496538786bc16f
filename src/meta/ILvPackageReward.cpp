/*
 * Replaces the row's reward cell and plays a pop on the row. The item is kept in packageReward_,
 * so onClaimOnceMore doubles the original amount and not the shown one: a repeated call still
 * shows twice, not four times.
 */
#include "meta/ILvPackageReward.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"
#include "ui/ItemResource.h"

namespace game {

void ILvPackageReward::setData(const PackageItem& packageReward) {
  packageReward_ = packageReward;
  if (ItemResource* old = itemResource.get()) engine::destroy(old->object());
  // Cleared at once, so a type without a template ends in the error below and not with the old
  // cell.
  itemResource = {};
  engine::Transform* holder = iconHolder ? iconHolder.get() : &transform();
  if (engine::TemplateOf<ItemResource> tpl = ResourceLoader::getTemplateItemResource(packageReward.rewardType))
    itemResource = engine::instantiate(tpl, holder);
  if (ItemResource* cell = itemResource.get())
    cell->setData(packageReward_);
  else
    engine::log::error("ILvPackageReward: no reward cell for " + std::string(engine::enumName(packageReward.rewardType)));
  playPop();
}

void ILvPackageReward::onClaimOnceMore() {
  if (ItemResource* cell = itemResource.get()) {
    // Doubled in 64 bits, then limited: 1,500,000,000 gives 3,000,000,000, shown as 2,147,483,647.
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(packageReward_.amount);
    const std::int64_t shown = std::clamp<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    cell->setAmount(static_cast<std::int32_t>(shown), {});
  }
  playPop();
}

void ILvPackageReward::playPop() {
  engine::Transform& t = transform();
  // A pop still running would go on writing the scale, so it is stopped before the new start value
  // is set.
  engine::tween::killAllOn(object());
  t.setLocalScale(engine::Vector3{popScale, popScale, popScale});
  engine::tween::scale(t, 1.f, popSeconds).setLink(object());
}

}  // namespace game
