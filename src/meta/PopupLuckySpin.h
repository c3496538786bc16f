#pragma once
// The lucky spin wheel: eight prize slots on a wheel that flies in turning. One press per opening
// spins it five to seven turns, settles it onto a slot boundary and pays the slot under the final
// angle; then the popup closes and the reward effect shows the amount. The wheel pays what it shows
// and spins once a day (the scheduler's SpinFree row); a press with no spin left only shows a toast.
#include <cstdint>
#include <vector>

#include "data/LuckySpinTable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/Popup.h"

namespace game {

class ItemNode3;

class PopupLuckySpin : public Popup {
 public:
  static constexpr float flyInTime = 1.f;
  static constexpr float flyInTurn = 720.f;
  /// Whole turns before the draw: five.
  static constexpr float baseTurn = 1800.f;
  /// The draw adds 0 to this many degrees.
  static constexpr int extraTurnMax = 719;
  static constexpr float degreesPerSecond = 600.f;
  /// The settle starts this long (unscaled) before the spin would end.
  static constexpr float settleLead = 0.2f;
  static constexpr float settleSpeed = 8.f;
  /// Within this share of a slot past a boundary the wheel settles back onto it.
  static constexpr float settleBackShare = 0.3f;
  static constexpr float tickTime = 0.05f;
  static constexpr float toastTime = 1.5f;

  engine::Ref<engine::Transform> spinBack;
  engine::Ref<engine::Transform> spinContent;
  engine::Ref<engine::Transform> spin;
  engine::Ref<engine::Transform> targetPos;
  engine::Ref<engine::Transform> arrow;
  engine::Ref<engine::SceneObject> shadow;
  engine::Ref<engine::SceneObject> buttonSpin;
  /// The slot transforms, in slot order.
  std::vector<engine::Ref<engine::Transform>> listItem;
  std::vector<engine::Ref<engine::SceneObject>> listStartDecord;
  std::vector<engine::Ref<engine::SceneObject>> listLightBuld;
  engine::Ref<ItemNode3> SpinDecor;
  engine::Ref<ItemNode3> RibbonDecor;
  int round = 1;
  engine::Vector3 tickRotation{0, 0, 10};

  /// The items placed on the wheel, in slot order.
  const std::vector<LuckySpinItem>& items() const { return items_; }
  void buildItems(int forRound);
  /// Bound to buttonSpin.
  void onClickButtonSpin();
  void spinLucky();
  void onWheelAngle(float angle);
  void presentWinningReward(int index);

  /// The boundary index the wheel settles onto from angle (0 to 360).
  static int settleIndex(float angle, float anglePerItem);
  /// index modulo count, never negative.
  static int winningSlot(int index, int count);

  // What the last spin drew, and how often the arrow ticked.
  float spinFrom() const { return spinFrom_; }
  float spinTarget() const { return spinTarget_; }
  float spinDuration() const { return spinDuration_; }
  float lastTickAngle() const { return lastTickAngle_; }
  int tickCount() const { return tickCount_; }
  engine::tween::Tween mainTween() const { return mainTween_; }

 protected:
  void start() override;

 private:
  int itemCount() const;
  void settle();

  std::vector<LuckySpinItem> items_;
  engine::tween::Tween mainTween_;
  engine::tween::Tween tickTween_;
  float wheelAngle_ = 0;
  float spinFrom_ = 0;
  float spinTarget_ = 0;
  float spinDuration_ = 0;
  float lastTickAngle_ = 0;
  bool tickRunning_ = false;
  int tickCount_ = 0;
  bool presented_ = false;
};

}  // namespace game
