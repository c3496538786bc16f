#pragma once
// The lobby's small amount widgets: six currency counters (each only reads its currency; the base
// redraws every live counter of a class when its currency changes, shortens from 1000 up and
// does nothing on a tap), the discount-card bonus animation and the one-line blocking popup.
#include <functional>
#include <string_view>

#include "battle/hud/MetaShowVfxReward.h"
#include "data/Currencies.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"
#include "ui/UiResource.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class UiResourceGoldenKey : public UiResource<UiResourceGoldenKey> {
 public:
  int getValue() override { return GoldenKeyResource::value(); }
};

class UiResourceMagicRune : public UiResource<UiResourceMagicRune> {
 public:
  int getValue() override { return MagicRuneResource::value(); }
};

class UiResourceNextLevel : public UiResource<UiResourceNextLevel> {
 public:
  int getValue() override { return NextLevelResource::value(); }
};

class UiResourceTimeRune : public UiResource<UiResourceTimeRune> {
 public:
  int getValue() override { return TimeRuneResource::value(); }
};

class UiResourceUndo : public UiResource<UiResourceUndo> {
 public:
  int getValue() override { return UndoResource::value(); }
};

class UiResourceRedBean : public UiResource<UiResourceRedBean> {
 public:
  int getValue() override { return RedBeanResource::value(); }
};

/// The diamond fly-up: the amount, then a rise to the local y of 150 over 1 s from where setData
/// put it. The positions are not read and the callback never runs.
class VfxDiamond : public VfxReward {
 public:
  static constexpr float riseTo = 150;
  engine::Ref<engine::Text> textCoinValue;
  std::int64_t amount = 0;

  void setData(std::int64_t value) override;
  void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) override;
};

/// The discount card's bonus: up 40 and to 1.3 over 1 s and back (2 s in all), then the action
/// runs once and the effect's object goes.
class VfxBonusDiscountCard : public engine::Behaviour {
 public:
  static constexpr float rise = 40;
  static constexpr float grownScale = 1.3f;
  static constexpr float halfTime = 1;
  engine::Ref<engine::Transform> cardDiscount;

  void startAnim(std::function<void()> action);
};

/// A blocking popup with one line of text; the back key does not close it.
class PopupLoading : public Popup {
 public:
  engine::Ref<engine::Text> textContent;

  void setText(std::string_view text);
  bool onBackPress() override { return false; }
};

}  // namespace game
