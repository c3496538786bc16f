/*
 * Builds one ladder row and carries out its purchase. setData looks up the entry, creates the hero
 * preview, fills rewards, name and price, then calls updateUi, which compares the row's index with
 * the shared unlocked index to pick the row's state. onClickBuyHero moves the ladder on, takes the
 * gold, hands out the rewards, redraws this row and has the hero page update the next one, which
 * may have become buyable.
 */
#include "lobby/ItemUnlockHero.h"

#include <memory>

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "data/QuestData.h"
#include "data/RewardService.h"
#include "data/StageProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/ui/Text.h"
#include "engine/world/SkeletonGraphic.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/HeroTexts.h"
#include "lobby/PageHero.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"
#include "ui/GameConstants.h"
#include "ui/ItemResource.h"

namespace game {

namespace {

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* obj = o.get()) obj->setActive(on);
}
// For component references: it switches the component's whole object, not the component alone.
template <class C>
void setActiveOf(const engine::Ref<C>& c, bool on) {
  if (C* comp = c.get()) comp->object().setActive(on);
}

}  // namespace

void ItemUnlockHero::setData(int itemIndex) {
  itemIndex_ = itemIndex;
  // Cleared first, so a failed lookup leaves no entry from an earlier index; updateUi and the buy
  // handler do nothing while it is null.
  unlockingAsset_ = nullptr;
  if (PersistenceAsset* assets = PersistenceAsset::instance()) {
    const auto& list = assets->listHeroUnlockingAsset;
    if (itemIndex >= 0 && itemIndex < static_cast<int>(list.size())) unlockingAsset_ = list[static_cast<std::size_t>(itemIndex)].get();
  }
  if (!unlockingAsset_) {
    engine::log::error("ItemUnlockHero: no ladder entry at index " + std::to_string(itemIndex));
    return;
  }
  const HeroUnlockingAsset& asset = *unlockingAsset_;

  if (engine::Transform* container = heroContainer.get()) {
    if (auto preview = ResourceLoader::getHeroSkeletonPreview(asset.heroId)) {
      if (auto copy = engine::instantiate(preview, container)) {
        engine::SkeletonGraphic* graphic =
            copy->object().getComponentInChildren<engine::SkeletonGraphic>(engine::Search::IncludeInactive);
        // Kept for the tint in updateUi; a preview without a skeleton graphic leaves the reference
        // empty and the tint is skipped.
        previewGraphic_ = graphic ? engine::Ref<engine::SkeletonGraphic>(*graphic) : engine::Ref<engine::SkeletonGraphic>();
      }
    }
  }

  if (asset.listPackageAsset) {
    const auto& items = asset.listPackageAsset->listPackage;
    // Items and widgets are paired by index. With 4 items and 3 widgets the fourth logs one error
    // and ends the loop, but a purchase still grants all 4.
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i >= listItemResource.size()) {
        engine::log::error("ItemUnlockHero: ladder entry " + std::to_string(itemIndex) + " has more rewards than the row shows");
        break;
      }
      if (ItemResource* widget = listItemResource[i].get()) widget->setData(items[i]);
    }
  }

  if (engine::Text* name = nameHero.get()) {
    const HeroAsset* hero = HeroProgressData::getHeroAsset(asset.heroId);
    name->setText(hero ? hero->displayName : std::string());
  }
  // Worked out once per setData and then used for the price text, the button test and the payment,
  // so the three agree.
  price_ = HeroProgressData::getUnlockingPrice(asset);
  if (engine::Text* stage = textRequiredStage.get())
    stage->setText(CommonUtils::FormatString(requiredStagePattern, asset.requiredStage));
  updateUi();
}

void ItemUnlockHero::onEnable() {
  // Gold and stage may have changed while the row was off, so its state is worked out again;
  // before setData there is nothing to draw.
  if (unlockingAsset_) updateUi();
}

void ItemUnlockHero::updateUi() {
  if (!unlockingAsset_) return;
  const BigNumber& gold = BigCoinResource::value();
  // The affordable look only below the gold held; a price equal to it shows as not enough.
  const bool cheaper = price_ < gold;
  if (engine::Text* t = textPrice.get())
    t->setText(CommonUtils::FormatString(Texts::heroPriceFormat,
                                         cheaper ? GameConstants::colorEnough : GameConstants::colorNotEnough,
                                         price_.toString()));

  // With an unlocked index of 2, rows 0 to 2 are claimed, row 3 is the only one that can be
  // buyable, and rows from 4 on stay locked whatever stage is reached.
  const int unlocked = HeroProgressData::unlockedIndex();
  if (itemIndex_ <= unlocked) {
    setActiveOf(buttonUnlock, false);
    setActiveOf(textRequiredStage, false);
    setActive(markerClaimed, true);
    isLit_ = true;
  } else if (itemIndex_ == unlocked + 1 && StageProgressData::reachedIndex() >= unlockingAsset_->requiredStage) {
    setActiveOf(buttonUnlock, true);
    // Gold equal to the price is enough to press the button.
    if (ButtonText* b = buttonUnlock.get()) b->setInteractable(price_ <= gold);
    setActiveOf(textRequiredStage, false);
    isLit_ = true;
  } else {
    // The next row in order also lands here while its stage is still ahead.
    setActive(markerClaimed, false);
    setActiveOf(buttonUnlock, false);
    setActiveOf(textRequiredStage, true);
    isLit_ = false;
  }

  // White keeps the skeleton's own colours; opaque black turns it into the silhouette.
  if (engine::SkeletonGraphic* g = previewGraphic_.get())
    g->setColor(isLit_ ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

void ItemUnlockHero::onClickBuyHero() {
  if (!unlockingAsset_) return;
  const HeroUnlockingAsset& asset = *unlockingAsset_;
  // The ladder has to move on before updateUi below, which shows the row as claimed only by
  // comparing its index with the unlocked one.
  HeroProgressData::unlockNextHero();
  if (!HeroProgressData::level().isOwned(asset.heroId)) HeroProgressData::level().setOwned(asset.heroId);
  BigCoinResource::update(-price_, true);
  engine::trace::emit(Texts::traceHeroLadder,
                      {{"row", itemIndex_}, {"heroId", asset.heroId}, {"price", price_.toString()}});

  // A copy, because the hero's fragment is added to it and the package in the shared asset must
  // stay as configured.
  std::vector<PackageItem> rewards;
  if (asset.listPackageAsset) rewards = asset.listPackageAsset->listPackage;
  rewards.emplace_back(RewardType::HeroFragment, 1, asset.heroId);
  // The reward list shows them and grants them, in list order; with no canvas to show it on (or no
  // list registered) they are granted here, so a purchase never loses its rewards.
  CanvasGlobal* canvas = CanvasGlobal::instance();
  // The popup gets its own copy of the list, so the local one is still complete for the direct
  // grant when the call answers false.
  if (!canvas || !canvas->showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(rewards),
                                                      Texts::heroLadderRewardDescription, true)) {
    engine::log::info("ItemUnlockHero: no reward list to show; the rewards are granted directly");
    RewardService::saveReward(rewards);
  }

  updateUi();
  if (PageHero* page = PageHero::instance()) page->updateItemUnlock(itemIndex_ + 1);
  // One purchase counts as a step for all three quests.
  QuestData::countStepForQuest(TimedRewardId::QdUnlock1NewHero, 1);
  QuestData::countStepForQuest(TimedRewardId::QdUnlock3NewHero, 1);
  QuestData::countStepForQuest(TimedRewardId::QdUnlock5NewHero, 1);
  CheckNotificationEvent::trigger();
}

}  // namespace game
