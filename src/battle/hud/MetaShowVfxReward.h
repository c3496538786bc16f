#pragma once
// The big reward effects: VfxReward pops up, waits and flies off while it shrinks (1.6 s of engine
// time, tied to its object); VfxCoin only rises and never calls back; VfxBonusCard shows a card
// with the standard motion. MetaShowVfxReward plays the effect of a reward kind.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BonusCardAsset;

enum class RewardVfxType : std::int32_t { Coin = 0, Diamond = 1, HeroCard = 2, MagicCard = 3, BonusCard = 4 };

class VfxReward : public engine::Behaviour {
 public:
  static constexpr float popTime = 0.5f;
  static constexpr float holdTime = 0.5f;
  static constexpr float flightTime = 0.6f;
  static constexpr float jumpHeight = 400;
  static constexpr float endScale = 0.3f;

  engine::Ref<engine::Transform> move;
  engine::Ref<engine::Transform> jump;

  virtual void setData(std::int64_t /*id*/) {}
  virtual void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback);
};

class VfxCoin : public VfxReward {
 public:
  static constexpr float riseDelay = 0.2f;
  static constexpr float rise = 150;
  engine::Ref<engine::Text> textCoinValue;

  void setData(std::int64_t id) override;
  /// Rises in place; the positions are not read and the callback never runs.
  void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) override;

 private:
  std::int64_t amount_ = 0;
};

class VfxBonusCard : public VfxReward {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDescription;

  void setData(std::int64_t id) override;
  const BonusCardAsset* card() const { return card_.get(); }

 private:
  std::shared_ptr<const BonusCardAsset> card_;
};

class MetaShowVfxReward : public SingletonBehaviour<MetaShowVfxReward> {
 public:
  engine::Ref<VfxReward> vfxCoin;
  engine::Ref<VfxReward> vfxDiamond;
  engine::Ref<VfxReward> bonusCard;

  /// id: the amount for coins and diamonds, the card id otherwise; callback may be empty.
  void showReward(RewardVfxType typeReward, std::int64_t id, engine::Vector3 fromPos, engine::Vector3 toPos,
                  std::function<void()> callback);
  VfxReward* effectFor(RewardVfxType typeReward) const;
};

}  // namespace game
