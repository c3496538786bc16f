/*
 * Draws one achievement row from the saved progress and turns a claim into a level step and a
 * reward. setData fills what is fixed for the asset, then calls updateUi, which reads the progress
 * again on each call and keeps the readiness in isReadyClaim_. A claim clears that flag, raises
 * the level and hands giveReward a callback that sends OnQuestClaimed. The level has to rise
 * before that event goes out, because the redraw it causes reads the level from
 * AchievementProgress.
 */
#include "meta/ILvAchievement.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "core/ResourceLoader.h"
#include "data/AchievementProgress.h"
#include "data/NumberFormatter.h"
#include "data/RewardService.h"
#include "data/config/AchievementAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "meta/CellFit.h"
#include "meta/CounterFlight.h"
#include "meta/Texts.h"
#include "ui/ButtonText.h"
#include "ui/ItemResource.h"
#include "ui/ResourceCounters.h"
#include "ui/SliderText.h"

namespace game {

namespace tw = engine::tween;

void ILvAchievement::setData(std::shared_ptr<const AchievementAsset> asset) {
  achievementAsset_ = std::move(asset);
  // A null asset leaves the drawn row as it was; updateUi, the claim and giveReward then return at
  // once.
  if (!achievementAsset_) return;
  object().setName(engine::enumName(achievementAsset_->achievementType));  // scripts find a row by its kind
  const PackageItem& reward = achievementAsset_->reward;
  if (engine::Transform* container = iconContainer.get())
    if (engine::Ref<ItemResource> cell = engine::instantiate(ResourceLoader::getTemplateItemResource(reward.rewardType), container)) {
      cell->setData(reward);
      // The tile hides its own amount because textAmount shows it with the achievement prefix and
      // suffix.
      cell->hideTextAmount();
      cell->willShowDescription = false;
      fitCellInto(cell->object(), *container);
    }
  if (engine::Text* text = textAmount.get())
    text->setText(NumberFormatter::formatNumber(reward.amount, Texts::achievementAmountPrefix, Texts::achievementAmountSuffix));
  updateUi();
}

void ILvAchievement::updateUi() {
  if (!achievementAsset_) return;
  const AchievementAsset& asset = *achievementAsset_;
  const float required = AchievementProgress::getValueRequired(asset);
  const float current = AchievementProgress::getCurrentValue(asset.achievementType);
  if (engine::Text* text = textDescription.get())
    text->setText(CommonUtils::FormatString(asset.description, NumberFormatter::formatNumber(required)));
  if (SliderText* bar = progressBar.get()) {
    // Only the bar is clamped, the text is not: 30 of 120 fills 0.25, while 150 of 120 stops at 1
    // and still reads 150. A requirement of zero or less skips the division and shows a full bar.
    bar->setValue(required > 0 ? std::clamp(current / required, 0.f, 1.f) : 1.f);
    bar->setText(CommonUtils::FormatString(Texts::achievementProgressFormat, NumberFormatter::formatNumber(current),
                                           NumberFormatter::formatNumber(required)));
  }
  isReadyClaim_ = AchievementProgress::isReadyClaim(asset);
  if (ButtonText* button = buttonClaim.get()) button->setInteractable(isReadyClaim_);
  if (tw::TweenAnimation* glow = animationDone.get()) {
    if (isReadyClaim_)
      glow->play();
    else
      glow->kill();
  }
  if (engine::SceneObject* marker = markerDone.get()) marker->setActive(AchievementProgress::isReachedMaxLevel(asset));
}

void ILvAchievement::onClickButtonClaim() {
  if (!achievementAsset_) return;
  const AchievementAsset& asset = *achievementAsset_;
  const std::string name(engine::enumName(asset.achievementType));
  // Both checks are needed: the cached flag stops a second tap before the redraw, and the fresh
  // read refuses a row whose progress has changed since it was drawn.
  if (!isReadyClaim_ || !AchievementProgress::isReadyClaim(asset)) {
    engine::log::info(std::string(Texts::achievementNotReady) + name);
    return;
  }
  if (AchievementProgress::isReachedMaxLevel(asset)) {
    engine::log::info(std::string(Texts::achievementAtTop) + name);
    return;
  }
  // Dead until the row redraws on the claim's OnQuestClaimed.
  isReadyClaim_ = false;
  if (ButtonText* button = buttonClaim.get()) button->setInteractable(false);
  // Raised before the trace, so the trace reports the level just reached.
  AchievementProgress::increasingLevel(asset.achievementType, 1);
  engine::trace::emit(Texts::traceAchievementClaim,
                      {{"type", name}, {"level", AchievementProgress::getLevel(asset.achievementType)}});
  // Switched on for a claim at any level; the next updateUi sets it again by whether the top level
  // is reached.
  if (engine::SceneObject* marker = markerDone.get()) marker->setActive(true);
  if (tw::TweenAnimation* glow = animationDone.get()) glow->kill();
  // Grows to 1.05 in 0.2 seconds and returns to 1 in another 0.2.
  tw::Sequence bump = tw::sequence();
  bump.append(tw::scale(transform(), clickScale, clickHalfTime).setEase(tw::Ease::InBack))
      .append(tw::scale(transform(), 1.f, clickHalfTime));
  bump.setLink(object());
  // The callback captures nothing of the row, so it can still run if the row is gone when the
  // flight lands.
  giveReward([] { EventBus::triggerEvent(OnQuestClaimed{}); });
}

void ILvAchievement::giveReward(std::function<void()> onComplete) {
  if (!achievementAsset_) return;
  const PackageItem& reward = achievementAsset_->reward;
  // Saved before anything flies, so the grant does not depend on the animation finishing.
  RewardService::saveReward(reward);
  const engine::Vector3 from = transform().position();
  if (reward.rewardType == RewardType::Gold)
    flyIntoCounter<UiResourceCoin>(from, std::move(onComplete));
  else if (reward.rewardType == RewardType::Diamond)
    flyIntoCounter<UiResourceDiamond>(from, std::move(onComplete));
  else if (onComplete)
    onComplete();  // nothing flies: the panel redraws at once
}

}  // namespace game
