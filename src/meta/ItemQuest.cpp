/*
 * Binds one quest asset to a row and handles its claim. setData stores the asset and panel and
 * writes the fixed texts; updateUi then derives the flags, button, glow, marker and bar from a
 * scheduler snapshot. A claim goes through QuestData first, then updates the row, adds the stars,
 * and sends a flight to the star counter whose callback announces OnQuestClaimed.
 */
#include "meta/ItemQuest.h"

#include <algorithm>
#include <utility>

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "data/NumberFormatter.h"
#include "data/QuestData.h"
#include "data/config/QuestAsset.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/CounterFlight.h"
#include "meta/PanelQuest.h"
#include "meta/Texts.h"
#include "ui/ResourceCounters.h"
#include "ui/SliderText.h"

namespace game {

namespace tw = engine::tween;

// The snapshot counts steps still available, so done steps are the difference from the limit. With
// stepLimit 4 and questValue 3, a count of 2 gives 2 done, while a count of 0 gives 4, held to 3.
// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
int ItemQuest::stepsDone(const QuestAsset& asset, int availableCount) {
  return std::clamp(asset.timedInfo.stepLimit - availableCount, 0, std::max(asset.questValue(), 0));
}

void ItemQuest::setData(PanelQuest& panelQuest, std::shared_ptr<const QuestAsset> questAsset) {
  panel_ = engine::Ref<PanelQuest>(panelQuest);
  questAsset_ = std::move(questAsset);
  if (!questAsset_) return;
  object().setName(engine::enumName(questAsset_->timedInfo.rewardId));  // scripts find a row by its quest
  if (engine::Text* text = textDescription.get()) text->setText(questAsset_->description);
  if (engine::Text* text = textAmount.get())
    text->setText(NumberFormatter::formatNumber(questAsset_->dailyQuestStarValue, Texts::questStarPrefix,
                                                Texts::questStarSuffix));
  updateUi();
}

void ItemQuest::updateUi(std::optional<TimedRewardSnapshot> snapshot) {
  if (!questAsset_) return;
  // A caller that already holds a snapshot can pass it and spare the lookup; it must belong to
  // this row's quest, which is not checked here.
  const TimedRewardSnapshot now = snapshot ? *snapshot : QuestData::getRewardSnapshot(questAsset_->timedInfo.rewardId);
  isClaimed_ = QuestData::isClaimed(now);
  isReadyClaim_ = QuestData::isReadyClaim(now);
  if (engine::Button* button = buttonClaim.get()) button->setInteractable(isReadyClaim_);
  if (tw::TweenAnimation* glow = animationDone.get()) {
    if (isReadyClaim_)
      glow->play();
    else
      glow->kill();
  }
  if (engine::SceneObject* marker = markerDone.get()) marker->setActive(isClaimed_);
  const int need = questAsset_->questValue();
  const int done = stepsDone(*questAsset_, now.availableCount);
  if (SliderText* bar = progressBar.get()) {
    // A quest that needs no steps shows a full bar, which also avoids dividing by zero. With 2 of
    // 3 steps done the bar stands at about 0.67.
    bar->setValue(need > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(need), 0.f, 1.f) : 1.f);
    bar->setText(CommonUtils::FormatString(Texts::questProgressFormat, done, need));
  }
}

void ItemQuest::onClickButtonClaim() {
  if (!questAsset_ || isClaimed_) return;
  const TimedRewardId id = questAsset_->timedInfo.rewardId;
  // The stars follow only a claim the quest data took: a second tap finds the quest claimed.
  if (!QuestData::setQuestRewardClaimed(id)) return;
  // The flags and button are set by hand, so the row looks claimed at once without waiting for an
  // updateUi.
  isClaimed_ = true;
  isReadyClaim_ = false;
  if (engine::Button* button = buttonClaim.get()) button->setInteractable(false);
  if (engine::SceneObject* marker = markerDone.get()) marker->setActive(true);
  showEffectOnClick();
  // The stars are credited before the flight starts, so the saved total does not depend on the
  // animation finishing.
  const int total = QuestData::getClaimedDailyQuestStar() + questAsset_->dailyQuestStarValue;
  QuestData::setClaimedDailyQuestStar(total);
  engine::trace::emit(Texts::traceQuestClaim, {{"id", engine::enumName(id)},
                                               {"stars", questAsset_->dailyQuestStarValue},
                                               {"dayTotal", total}});
  // Holds a Ref and not a bare pointer because the row may be gone when this runs. The event is
  // sent even then; only the move to the end of the list is skipped.
  auto landed = [row = engine::Ref<ItemQuest>(*this)] {
    if (ItemQuest* self = row.get()) self->transform().setAsLastSibling();
    EventBus::triggerEvent(OnQuestClaimed{});
  };
  // The flight starts at the button, or at the row itself when no button is set.
  const engine::Vector3 from = buttonClaim ? buttonClaim->transform().position() : transform().position();
  flyIntoCounter<UiResourceMilestoneQuest>(from, std::move(landed));
  CheckNotificationEvent::trigger();
}

// Grows the row to 1.05 and back to 1, 0.2 s each way. The link ties the sequence to the row's
// object. The panel's action is invoked right here, without waiting for the bump to finish.
void ItemQuest::showEffectOnClick() {
  tw::Sequence bump = tw::sequence();
  bump.append(tw::scale(transform(), clickScale, clickHalfTime).setEase(tw::Ease::InBack))
      .append(tw::scale(transform(), 1.f, clickHalfTime));
  bump.setLink(object());
  if (PanelQuest* owner = panel_.get()) owner->action.invoke();
}

}  // namespace game
