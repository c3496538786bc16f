#include "battle/hud/ResultWidgets.h"

#include <algorithm>
#include <utility>

#include "core/ResourceLoader.h"
#include "data/config/HeroAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "meta/ILvPackageReward.h"
#include "ui/ItemResource.h"

namespace game {

namespace {
bool samePackage(const PackageItem& a, const PackageItem& b) {
  return a.rewardType == b.rewardType && a.amount == b.amount && a.itemId == b.itemId;
}
}  // namespace

void PanelResultReward::showReward(std::vector<PackageItem> listReward) { startRoutine(showRewardRoutine(std::move(listReward))); }

engine::Routine PanelResultReward::showRewardRoutine(std::vector<PackageItem> listReward) {
  co_await engine::seconds(ITEM_INTERVAL);
  for (const PackageItem& item : listReward) {
    engine::Ref<ILvPackageReward> row =
        itemRewardTemplate ? engine::instantiate(itemRewardTemplate, layoutItemReward.get()) : engine::Ref<ILvPackageReward>();
    if (ILvPackageReward* r = row.get()) {
      r->setData(item);
      listItemReward.push_back(row);
    }
    co_await engine::seconds(ITEM_INTERVAL);
  }
}

void PanelResultReward::showDoubleReward(std::vector<PackageItem> listAdditionalReward) {
  startRoutine(showDoubleRewardRoutine(std::move(listAdditionalReward)));
}

engine::Routine PanelResultReward::showDoubleRewardRoutine(std::vector<PackageItem> listAdditionalReward) {
  // A copy: the list may grow while this walks it.
  const std::vector<engine::Ref<ILvPackageReward>> rows = listItemReward;
  for (const engine::Ref<ILvPackageReward>& row : rows) {
    ILvPackageReward* r = row.get();
    if (!r) continue;
    const PackageItem& item = r->packageItem();
    if (std::ranges::none_of(listAdditionalReward, [&](const PackageItem& extra) { return samePackage(extra, item); }))
      continue;
    r->onClaimOnceMore();
    co_await engine::seconds(DOUBLE_INTERVAL);
  }
}

void ItemResultReward::setData(const PackageItem& reward) {
  packageItem_ = reward;
  if (ItemResource* old = resourceItem_.get()) engine::destroy(old->object());
  resourceItem_ = {};
  if (engine::TemplateOf<ItemResource> tpl = ResourceLoader::getTemplateItemResource(reward.rewardType))
    resourceItem_ = engine::instantiate(tpl, iconHolder.get());
  if (ItemResource* tile = resourceItem_.get()) {
    tile->setData(reward);
    tile->alwaysAlignCenter = true;
  }
  transform().setLocalScale({POP_SCALE, POP_SCALE, POP_SCALE});
  engine::tween::scale(transform(), 1.f, POP_DURATION).setLink(object());
}

void ILvResultHero::setData(const std::shared_ptr<const HeroAsset>& heroAsset) {
  if (engine::Image* card = imageCard.get(); card && heroAsset) card->setSprite(heroAsset->preview.load());
}

}  // namespace game
