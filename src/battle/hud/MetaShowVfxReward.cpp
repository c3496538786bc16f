/*
 * Plays the large reward effects. showReward picks the effect for the kind, activates it, fills in
 * its data and starts its motion, wrapping the caller's callback so that the object is hidden
 * before the caller hears of the arrival. The coin overrides the motion and drops that wrapper, so
 * its object stays active.
 */
#include "battle/hud/MetaShowVfxReward.h"

#include <utility>

#include "battle/hud/Texts.h"
#include "data/BonusCardHelper.h"
#include "data/NumberFormatter.h"
#include "data/config/BonusCardAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace tw = engine::tween;

void VfxReward::showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) {
  engine::Transform* mover = move.get();
  if (mover) mover->setPosition(fromPos);
  transform().setLocalScale(engine::Vector3::zero());
  tw::Sequence sequence = tw::sequence();
  sequence.append(tw::scale(transform(), 1.f, popTime).setEase(tw::Ease::OutQuart)).appendInterval(holdTime);
  if (mover) {
    // The joined tweens below start together with this move, so hop, flight and shrink share the
    // same 0.6 s.
    sequence.append(tw::move(*mover, toPos, flightTime).setEase(tw::Ease::InQuad));
    if (engine::Transform* hop = jump.get())
      sequence.join(tw::localMoveY(*hop, jumpHeight, flightTime / 2).setEase(tw::Ease::OutCirc).setLoops(2, tw::LoopType::Yoyo));
    sequence.join(tw::scale(*mover, endScale, flightTime).setEase(tw::Ease::OutQuad));
  } else {
    // With nothing to move, the wait keeps the callback at the same 1.6 s.
    sequence.appendInterval(flightTime);
  }
  sequence.setLink(object()).onComplete([done = std::move(callback)] {
    if (done) done();
  });
}

// The id is the coin amount itself, not a key to look up.
void VfxCoin::setData(std::int64_t id) {
  amount_ = id;
  if (engine::Text* text = textCoinValue.get())
    text->setText(NumberFormatter::formatNumber(amount_, Texts::hudCoinPrefix, Texts::hudCoinSuffix));
  // The rise is relative, so without this reset each showing would start 150 higher than the last.
  if (engine::Transform* mover = move.get()) mover->setLocalPosition(engine::Vector3::zero());
}

void VfxCoin::showVfx(engine::Vector3, engine::Vector3, std::function<void()>) {
  engine::Transform* mover = move.get();
  if (!mover) return;
  tw::localMoveY(*mover, rise, 1.f).setRelative().setEase(tw::Ease::OutQuad).setDelay(riseDelay).setLink(object());
}

void VfxBonusCard::setData(std::int64_t id) {
  card_ = findFirst(PersistenceAsset::instance()->listBonusCardAsset,
                    [id](const BonusCardAsset& card) { return card.id() == id; });
  // An unknown id leaves card_ null and the icon and texts as they were.
  if (!card_) return;
  if (engine::Image* image = icon.get()) image->setSprite(card_->cardIcon.load());
  if (engine::Text* text = textName.get()) text->setText(card_->cardName);
  if (engine::Text* text = textDescription.get()) text->setText(BonusCardHelper::getDescription(*card_));
}

VfxReward* MetaShowVfxReward::effectFor(RewardVfxType typeReward) const {
  switch (typeReward) {
    case RewardVfxType::Coin: return vfxCoin.get();
    case RewardVfxType::Diamond: return vfxDiamond.get();
    // HeroCard, MagicCard and BonusCard share this effect.
    default: return bonusCard.get();
  }
}

void MetaShowVfxReward::showReward(RewardVfxType typeReward, std::int64_t id, engine::Vector3 fromPos,
                                   engine::Vector3 toPos, std::function<void()> callback) {
  VfxReward* effect = effectFor(typeReward);
  // With no effect set for the kind, the callback does not run either.
  if (!effect) return;
  effect->object().setActive(true);
  effect->setData(id);
  engine::Ref<engine::SceneObject> shown(effect->object());
  effect->showVfx(fromPos, toPos, [shown, callback = std::move(callback)] {
    // Hiding comes first, so a callback that shows the same effect again does not have it switched
    // off afterwards.
    if (engine::SceneObject* obj = shown.get()) obj->setActive(false);
    if (callback) callback();
  });
}

}  // namespace game
