/*
 * Pulls pooled visual effects and plays the sounds that go with them. Every effect passes through
 * pullAt, which turns a missing template into an empty reference, so callers must check what they
 * get back. Sounds, the menu and the background are optional in the same way: what is not wired is
 * skipped.
 */
#include "battle/hud/BattleEffects.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/Combatant.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "core/PoolingManager.h"
#include "core/ResourceLoader.h"
#include "data/NumberFormatter.h"
#include "engine/io/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/SoundManager.h"

namespace game {

namespace {

engine::Ref<engine::SceneObject> pullAt(const PoolingData& data, engine::Vector3 position) {
  if (!data.templateAsset) return {};
  return PoolingManager::instance()->pullObject(data, position);
}

// The text is set after each pull, so a reused object does not show the amount of its last use. An
// effect without a text is still returned.
engine::Ref<engine::SceneObject> floatAmount(const PoolingData& data, engine::Vector3 pos, int amount, std::string_view prefix) {
  engine::Ref<engine::SceneObject> fx = pullAt(data, pos);
  if (engine::SceneObject* o = fx.get())
    if (auto* text = o->getComponentInChildren<engine::Text>())
      text->setText(NumberFormatter::formatNumber(amount, prefix, NumberFormatter::noText));
  return fx;
}

}  // namespace

engine::Ref<engine::SceneObject> MetaEffectDie::showEffect(const Combatant& character) {
  // A unit without a centre point shows the effect at its own position instead.
  const engine::Transform* centre = character.centerPoint();
  return pullAt(effectDie, centre ? centre->position() : character.transform().position());
}

engine::Ref<engine::SceneObject> MetaVfxIngameCurrency::showFxCoin(engine::Vector3 pos, int amount, std::function<void()>,
                                                                   std::string_view prefix) {
  return floatAmount(fxCoin, pos, amount, prefix);
}

engine::Ref<engine::SceneObject> MetaVfxIngameCurrency::showFxDiamond(engine::Vector3 pos, int amount,
                                                                      std::function<void()>, std::string_view prefix) {
  return floatAmount(fxDiamond, pos, amount, prefix);
}

void MetaSoundInGame::play(const SoundBuilder& sound) {
  if (SoundManager* manager = SoundManager::existing()) manager->playClip(sound);
}

void MetaWinEffect::showEffectPopupWin(GameResult gameResult) {
  if (engine::Transform* background = backgroudGame.get())
    engine::tween::scale(*background, SWELL_SCALE, SWELL_DURATION).setEase(engine::tween::Ease::OutQuad).setLink(background->object());
  // The queue is emptied before the menu is shown, whatever the result; only the menu depends on
  // it.
  if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::existing()) queue->clean();
  if (engine::SceneObject* m = menu.get(); m && gameResult != GameResult::Win) m->setActive(true);
  if (MetaSoundInGame* s = sound.get()) s->playGameWin();
}

engine::Ref<engine::SceneObject> MetaWinEffect::showEffect(engine::Vector3 pos) { return pullAt(tubeFullEffectPooler, pos); }

engine::Ref<engine::SceneObject> MetaSkillVisualEffectPooler::pull(std::string_view effectName, engine::Vector3 position) {
  // The map compares with std::less<>, so looking up a string_view needs no temporary string; one
  // is made only when a new pool is stored.
  auto it = pools_.find(effectName);
  if (it == pools_.end()) {
    PoolingData data;
    // With the default folder, a name such as Hit is looked up under SkillEffects. The pool is
    // stored even if the load finds nothing, so later pulls of that name return empty without
    // loading again.
    data.templateAsset = engine::Resources::load<engine::Template>(ResourceLoader::joinPath({effectFolder, effectName}));
    it = pools_.emplace(std::string(effectName), std::move(data)).first;
  }
  return pullAt(it->second, position);
}

}  // namespace game
