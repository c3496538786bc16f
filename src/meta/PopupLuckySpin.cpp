/*
 * Runs one spin of a prize wheel, from the fly-in to the payout. start fills the slots and reveals
 * the button; a press starts the long turn in spinLucky, and a delayed call then has settle cut
 * that turn short and ease the wheel onto a slot boundary. Both tweens go through onWheelAngle,
 * which turns the wheel and ticks the arrow. The prize follows from the angle at the moment settle
 * runs, and the reward is saved and the day's spin used only in presentWinningReward.
 */
#include "meta/PopupLuckySpin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hud/MetaShowVfxReward.h"
#include "core/AppEvents.h"
#include "core/ResourceLoader.h"
#include "data/NumberFormatter.h"
#include "data/RewardService.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/CanvasLocal.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"

namespace game {

namespace tw = engine::tween;

namespace {

engine::Vector3 withZ(engine::Vector3 euler, float z) { return {euler.x, euler.y, z}; }

}  // namespace

// With eight slots of 45 degrees the wheel falls back when it is less than 0.3 * 45 = 13.5 past a
// boundary. 100 is 10 past, so it gives 2 (back to 90); 110 is 20 past, so it gives 3 (on to 135).
// Near the end of the circle the result can equal the slot count: 350 gives 8.
int PopupLuckySpin::settleIndex(float angle, float anglePerItem) {
  const float r = std::fmod(angle, anglePerItem);
  if (std::fabs(r) < settleBackShare * anglePerItem) return static_cast<int>(angle / anglePerItem);
  return static_cast<int>((angle + anglePerItem) / anglePerItem);
}

// Wraps the full-circle index back to the first slot: 8 of 8 gives 0. Adding count before the
// second modulo also brings a negative index into range, as C++ keeps the sign in %.
int PopupLuckySpin::winningSlot(int index, int count) {
  if (count <= 0) return 0;
  return ((index % count) + count) % count;
}

// The placed slot transforms set the count, and the table's items stand in only when there are
// none. Every angle per slot derives from this.
int PopupLuckySpin::itemCount() const {
  return static_cast<int>(listItem.empty() ? items_.size() : listItem.size());
}

void PopupLuckySpin::start() {
  buildItems(round);
  engine::Transform* wheel = spin.get();
  if (!wheel) return;
  const engine::Vector3 to = targetPos ? targetPos->localPosition() : wheel->localPosition();
  tw::Sequence flyIn = tw::sequence();
  // Move and turn run side by side. The turn is added to the present angle, and 720 degrees is two
  // whole turns, so the wheel ends at the angle it started from.
  flyIn.append(tw::localMove(*wheel, to, flyInTime).setEase(tw::Ease::InOutQuart))
      .join(tw::rotate(*wheel, {0, 0, flyInTurn}, flyInTime, tw::RotateMode::WorldAxisAdd).setEase(tw::Ease::InOutQuart));
  flyIn.setLink(object()).onComplete([self = engine::Ref<PopupLuckySpin>(*this)] {
    if (!self) return;
    if (engine::SceneObject* button = self->buttonSpin.get()) button->setActive(true);
    if (engine::SceneObject* under = self->shadow.get()) under->setActive(true);
  });
}

void PopupLuckySpin::buildItems(int forRound) {
  items_ = LuckySpinTable::getListLuckySpinByAmount(forRound);
  const auto state = static_cast<TriState>(LuckySpinTable::getReachingState(forRound));
  if (ItemNode3* node = SpinDecor.get()) node->setState(state);
  if (ItemNode3* node = RibbonDecor.get()) node->setState(state);
  for (std::size_t i = 0; i < items_.size() && i < listItem.size(); ++i) {
    engine::Transform* slot = listItem[i].get();
    // An empty slot is skipped, not closed up, so slot i always stands for items_[i], the match
    // the payout relies on.
    if (!slot) continue;
    auto cell = engine::instantiate(ResourceLoader::getTemplateItemLuckySpin(items_[i].rewardTypeInGame), slot);
    if (!cell) continue;
    if (engine::Text* amount = cell->text_Amount.get()) amount->setText(NumberFormatter::formatNumber(items_[i].amount));
  }
}

void PopupLuckySpin::onClickButtonSpin() {
  // Tested before beginAction, so a press refused for lack of a spin does not take up the
  // opening's one action.
  if (TimedRewardScheduler::getRewardSnapshot(TimedRewardId::SpinFree).availableCount <= 0) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(Texts::luckySpinUsedToday, toastTime);
    return;
  }
  if (!beginAction()) return;
  spinLucky();
  if (engine::SceneObject* button = buttonSpin.get()) button->setActive(false);
}

void PopupLuckySpin::spinLucky() {
  const int count = itemCount();
  engine::Transform* back = spinBack.get();
  if (count <= 0 || !back) {
    engine::log::warning(std::string(Texts::luckySpinNoItem) + "0: the wheel has no slots");
    return;
  }
  spinFrom_ = back->localEulerAngles().z;
  // The turn is 1800 to 2519 degrees, so at 600 degrees per second it lasts 3 to about 4.2
  // seconds.
  spinTarget_ = spinFrom_ + baseTurn + static_cast<float>(engine::Random::range(0, extraTurnMax + 1));
  spinDuration_ = std::fabs(spinTarget_ - spinFrom_) / degreesPerSecond;
  wheelAngle_ = spinFrom_;
  mainTween_ = tw::to([this] { return wheelAngle_; },
                      [this](float angle) {
                        wheelAngle_ = angle;
                        onWheelAngle(angle);
                      },
                      spinTarget_, spinDuration_)
                   .from(spinFrom_)
                   .setEase(tw::Ease::InOutCubic)
                   .setLink(object());
  tw::delayedCall(spinDuration_ - settleLead, [self = engine::Ref<PopupLuckySpin>(*this)] {
    if (PopupLuckySpin* popup = self.get()) popup->settle();
  })
      .setUnscaled()
      .setLink(object());
}

void PopupLuckySpin::settle() {
  // Stopped first, or the long turn would go on writing the angle against the settling tween.
  mainTween_.kill();
  engine::Transform* back = spinBack.get();
  if (!back) return;
  const float anglePerItem = 360.f / static_cast<float>(itemCount());
  const float from = back->localEulerAngles().z;
  const int index = settleIndex(from, anglePerItem);
  tickTween_.kill();
  // The slot is fixed before the elastic tween starts, so its overshoot cannot change the prize.
  const int slot = winningSlot(index, itemCount());
  // Restarts the tween value from the transform's angle within one circle; the running value had
  // grown by several turns, while the target below is at most 360.
  wheelAngle_ = from;
  tw::to([this] { return wheelAngle_; },
         [this](float angle) {
           wheelAngle_ = angle;
           onWheelAngle(angle);
         },
         anglePerItem * static_cast<float>(index), settleSpeed)
      .from(from)
      .setSpeedBased()
      .setEase(tw::Ease::OutElastic)
      .setLink(object())
      .onComplete([self = engine::Ref<PopupLuckySpin>(*this), slot] {
        if (PopupLuckySpin* popup = self.get()) popup->presentWinningReward(slot);
      });
}

void PopupLuckySpin::onWheelAngle(float angle) {
  if (engine::Transform* back = spinBack.get()) back->setLocalEulerAngles(withZ(back->localEulerAngles(), angle));
  if (engine::Transform* content = spinContent.get())
    content->setLocalEulerAngles(withZ(content->localEulerAngles(), angle));
  const int count = itemCount();
  if (count <= 0) return;
  const float anglePerItem = 360.f / static_cast<float>(count);
  // Reduces the running angle to one circle: 1900 becomes 100, whose nearest boundary is 90. The
  // clamp holds a negative angle, which the elastic overshoot around 0 can give, at 0.
  const float turned = std::clamp(std::fmod(angle, 360.f), 0.f, 360.f);
  const float sector = anglePerItem * std::nearbyint(turned / anglePerItem);
  // A boundary passed during a tick is not recorded, so the next update after the tick compares
  // with the last one that ticked.
  if (sector == lastTickAngle_ || tickRunning_) return;
  lastTickAngle_ = sector;
  engine::Transform* pointer = arrow.get();
  if (!pointer) return;
  tickRunning_ = true;
  ++tickCount_;
  tickTween_ = tw::localRotate(*pointer, tickRotation, tickTime, tw::RotateMode::LocalAxisAdd)
                   .setEase(tw::Ease::Linear)
                   .setLoops(2, tw::LoopType::Yoyo)
                   .setLink(object())
                   .onComplete([self = engine::Ref<PopupLuckySpin>(*this)] {
                     if (PopupLuckySpin* popup = self.get()) popup->tickRunning_ = false;
                   });
}

void PopupLuckySpin::presentWinningReward(int index) {
  if (presented_) return;
  presented_ = true;
  // Without an item for the slot the popup closes before anything is paid, and the day's spin is
  // not used.
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    engine::log::warning(std::string(Texts::luckySpinNoItem) + std::to_string(index));
    Close();
    return;
  }
  const LuckySpinItem item = items_[static_cast<std::size_t>(index)];
  const bool diamond = item.rewardTypeInGame == SpinRewardType::Diamond;
  const bool gold = item.rewardTypeInGame == SpinRewardType::Gold;
  // The wheel pays what it shows, then the day's spin is used.
  if (diamond || gold) RewardService::saveReward(PackageItem(diamond ? RewardType::Diamond : RewardType::Gold, item.amount));
  TimedRewardScheduler::countToNextReward(TimedRewardId::SpinFree, 1);
  engine::trace::emit(Texts::traceSpinResult, {{"from", spinFrom_},
                                               {"target", spinTarget_},
                                               {"slot", index},
                                               {"type", engine::enumName(item.rewardTypeInGame)},
                                               {"amount", item.amount}});
  CheckNotificationEvent::trigger();
  // Runs with copied values, not the popup's members. The reward is already saved, so this only
  // shows the effect.
  Close([diamond, gold, amount = item.amount] {
    if (!diamond && !gold) return;
    engine::Transform* canvas = CanvasLocal::instanceTransform();
    const engine::Vector3 at = canvas ? canvas->position() : engine::Vector3::zero();
    if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance())
      vfx->showReward(diamond ? RewardVfxType::Diamond : RewardVfxType::Coin, amount, at, engine::Vector3::zero(), nullptr);
  });
}

}  // namespace game
