/*
 * Sends icons from one point to another with tweens: the root travels to the target while its jump
 * layer rises and falls on its own local y, so the two motions add up without driving the same
 * transform. Both doTransition forms play the sound at the call, wait in unscaled time, then
 * place, scale and announce the icon and start hop and move together. The pooled form does this
 * per icon and hands the icons back to the pool; the single form can destroy its icon after
 * landing. The callbacks hold Refs and the shared option, because they can run after the call has
 * returned.
 */
#include "ui/ItemFlyTransition.h"

#include <algorithm>
#include <utility>

#include "core/CommonUtils.h"
#include "core/ObjectPooler.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Random.h"
#include "engine/core/StaticRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/SoundManager.h"

namespace game {

namespace tw = engine::tween;

void ItemCurveTransition::wireDefaults() {
  if (transform().childCount() == 0) return;
  engine::Transform& jump = transform().child(0);
  jumpLayer = engine::Ref<engine::Transform>(jump);
  if (jump.childCount() > 0) iconLayer = engine::Ref<engine::Transform>(jump.child(0));
}

void ItemCurveTransition::dropItem(std::function<void()> action) {
  transform().setLocalScale(engine::Vector3::zero());
  tw::Sequence seq = tw::sequence();
  seq.append(tw::scale(transform(), 1.f, 0.5f).setEase(engine::tween::Ease::OutQuart));
  seq.appendInterval(0.5f);
  if (action) seq.appendCallback(std::move(action));
  // Linked to the object, so destroying it ends the sequence and the action is then not called.
  seq.setLink(object());
}

void ItemRelicTransition::setData(const RelicAsset& relicAsset) {
  if (engine::Image* image = icon.get()) image->setSprite(relicAsset.icon.load());
}

namespace ItemFlyTransition {

namespace {

TransitionOptionPtr makeDefaultOption() {
  auto option = std::make_shared<TransitionOption>();
  option->itemScale = 1.5f;
  option->spawnCount = 10;
  option->spawnInterval = 0;
  option->duration = 1.2f;
  option->jumpingRadius = 200;
  option->jumpingRotationRange = 360;
  option->destroyDelay = 0.05f;
  option->space = TransitionSpace::World;
  option->movementEase = engine::tween::Ease::OutQuad;
  // The manager is looked up when the sound plays: one taken when the option was built would be
  // the first scene's, gone after a scene load.
  option->playSoundCallback = [] {
    if (SoundManager* sound = SoundManager::existing()) sound->playResourceCollectFlying();
  };
  return option;
}

TransitionOptionPtr& defaultSlot() {
  static engine::StaticSlot<TransitionOptionPtr> slot("ItemFlyTransition.defaultOption");
  TransitionOptionPtr& option = slot.get();
  // Built on first use and again if the slot is found empty. Callers get the shared object itself,
  // not a copy.
  if (!option) option = makeDefaultOption();
  return option;
}

void place(engine::Transform& t, engine::Vector3 pos, TransitionSpace space) {
  if (space == TransitionSpace::Local)
    t.setLocalPosition(pos);
  else
    t.setPosition(pos);
}

/// The random turn and the hop up and back down over the whole flight; nothing without a radius.
void hop(ItemCurveTransition& icon, const TransitionOption& option, float minHeightFactor, engine::SceneObject& link) {
  if (option.jumpingRadius == 0) return;
  icon.transform().setLocalEulerAngles({0, 0, engine::Random::range(0.f, option.jumpingRotationRange)});
  engine::Transform* jump = icon.jumpLayer.get();
  // Without a jump layer the random turn stays and just the hop is left out.
  if (!jump) return;
  const float height = option.jumpingRadius * engine::Random::range(minHeightFactor, 1.f);
  // Half the duration goes up and the yoyo loop takes the other half down, so the hop ends
  // together with the move. With the default option a burst icon rises 200 times a factor from 0.4
  // to 1, so 80 to 200 units, in 0.6 s each way.
  tw::localMoveY(*jump, height, option.duration * 0.5f)
      .setEase(engine::tween::Ease::OutQuad)
      .setLoops(2, tw::LoopType::Yoyo)
      .setLink(link);
}

tw::Tween moveTo(engine::Transform& t, engine::Vector3 toPos, const TransitionOption& option) {
  // Must follow the same space as place(), or start and target would be read in different
  // coordinates.
  tw::Tween move = option.space == TransitionSpace::Local ? tw::localMove(t, toPos, option.duration)
                                                          : tw::move(t, toPos, option.duration);
  return move.setEase(option.movementEase);
}

}  // namespace

const TransitionOptionPtr& defaultOption() { return defaultSlot(); }

const TransitionOptionPtr& setSpawnCount(int spawnCount) {
  // Only the top is bounded: 50 becomes 20, while 5 or 0 is stored as given.
  defaultSlot()->spawnCount = std::min(spawnCount, maxDefaultSpawnCount);
  return defaultSlot();
}

void doTransition(ObjectPooler& itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos, TransitionOptionPtr option,
                  std::function<void()> onComplete) {
  // A null option gets a fresh TransitionOption with the class defaults (one icon at scale 1, 1 s,
  // no hop, no sound), not the shared object of defaultOption().
  if (!option) option = std::make_shared<TransitionOption>();
  if (option->playSoundCallback) option->playSoundCallback();
  // The count is fixed here, while scale, duration and space are read as each icon spawns, so a
  // change to a shared option in between reaches the icons still waiting.
  const int count = option->spawnCount;
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  engine::Ref<ObjectPooler> pool(itemPooler);
  for (int i = 0; i < count; ++i) {
    auto spawn = [pool, option, fromPos, toPos, done, last = i + 1 == count] {
      ObjectPooler* pooler = pool.get();
      if (!pooler) return;
      engine::Ref<ItemCurveTransition> icon = pooler->pullObject<ItemCurveTransition>(true);
      // A spawn that gets no icon is skipped; if it is the last one, done is not called.
      if (!icon) return;
      engine::Transform& t = icon->transform();
      place(t, fromPos, option->space);
      t.setLocalScale(engine::Vector3::one() * option->itemScale);
      if (option->onItemSpawnedCallback) option->onItemSpawnedCallback(*icon);
      hop(*icon, *option, 0.4f, pooler->object());
      moveTo(t, toPos, *option)
          .setLink(pooler->object())
          .onComplete([pool, icon, delay = option->destroyDelay, done, last] {
            // The return to the pool waits for destroyDelay, but done runs at the landing itself,
            // so the last icon may still be showing inside that callback.
            CommonUtils::scheduledCallback(delay, [pool, icon] {
              if (pool && icon) pool->pushObject(icon->object(), 0);
            });
            if (last && *done) (*done)();
          });
    };
    // Icon i starts after i intervals: with 0.1 s, icon 3 starts at 0.3 s.
    tw::delayedCall(option->spawnInterval * static_cast<float>(i), std::move(spawn))
        .setUnscaled()
        .setLink(itemPooler.object());
  }
}

void doTransition(ItemCurveTransition& item, engine::Vector3 fromPos, engine::Vector3 toPos, TransitionOptionPtr option,
                  std::function<void()> onComplete) {
  if (!option) option = std::make_shared<TransitionOption>();
  if (option->playSoundCallback) option->playSoundCallback();
  engine::Ref<ItemCurveTransition> ref(item);
  auto start = [ref, option, fromPos, toPos, onComplete = std::move(onComplete)] {
    ItemCurveTransition* icon = ref.get();
    if (!icon) return;
    engine::Transform& t = icon->transform();
    place(t, fromPos, option->space);
    // Multiplies the scale the icon has now: an icon kept by a negative destroyDelay and sent
    // again at itemScale 1.5 goes from 1 to 1.5 and then to 2.25.
    t.setLocalScale(t.localScale() * option->itemScale);
    if (option->onItemSpawnedCallback) option->onItemSpawnedCallback(*icon);
    hop(*icon, *option, 0.5f, icon->object());
    moveTo(t, toPos, *option).setLink(icon->object()).onComplete([ref, delay = option->destroyDelay, onComplete] {
      if (delay >= 0 && ref) engine::destroy(ref->object(), delay);
      if (onComplete) onComplete();
    });
  };
  tw::delayedCall(option->spawnInterval, std::move(start)).setUnscaled().setLink(item.object());
}

}  // namespace ItemFlyTransition

}  // namespace game
