/*
 * Turns complete logs into a recruited bot. actionOnComsuming checks progress and limit, and
 * spawnBot takes the bot out of the loaded model, sets it up, lists and counts it, and may clear
 * the slot. Because redrawing the slot re-enters actionOnComsuming, recruiting_ must span
 * everything up to the raised count.
 */
#include "battle/units/BotBuilding.h"

#include <algorithm>
#include <string>

#include "battle/Combatant.h"
#include "battle/Player.h"
#include "battle/PlayerMain.h"
#include "battle/units/BotAttackEnemy.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/Texts.h"
#include "core/EventListenerExtensions.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"

namespace game {

int BotBarracks::botLimit() const {
  const PlayerMain* ledger = getPlayer();
  const float buff = ledger ? ledger->getBotMaximumSummonLimitBuff(buildingType).value : 0.f;
  // The buff's fraction is cut off: 2.9 gives 2 + 5 = 7.
  return static_cast<int>(buff) + BASE_BOT_LIMIT;
}

void BotBarracks::actionOnComsuming() {
  // The redraw inside spawnBot runs this again before the count rises: it recruits nothing.
  if (recruiting_) return;
  if (buildingProgress() == 1 && recruitedCount_ != botLimit()) spawnBot();
}

void BotBarracks::spawnBot() {
  engine::Ref<engine::SceneObject> model = loadModel();
  Combatant* found = model ? findBot(*model) : nullptr;
  // Nothing has been counted or listed yet, so a failure leaves the barracks' numbers unchanged.
  if (!found) {
    engine::log::error(std::string(Texts::barracksNoBot) + engine::enumName(buildingType));
    return;
  }
  const engine::Ref<Combatant> bot(*found);
  // Out of the model onto the map, where it stands: clearing the model must not take it along.
  const IngameResourceHolder* holder = IngameResourceHolder::existing();
  if (engine::Transform* container = holder ? holder->gameplayContainer.get() : nullptr)
    bot->transform().setParent(container, true);
  recruiting_ = true;
  bot->setData(getBuildingAsset());
  const bool fighting = isFightingBarracks();
  // A fighting bot is already listed while the slot redraws; any other joins after the count has
  // risen.
  if (fighting) addToList(*bot);
  resetBuildingUi();
  ++recruitedCount_;
  if (!fighting) addToList(*bot);
  recruiting_ = false;
  const int limit = botLimit();
  engine::trace::emit(Texts::traceBotRecruit,
                      {{"type", engine::enumName(buildingType)}, {"count", recruitedCount_}, {"limit", limit}});
  // recruiting_ is already off, but a redraw during the clearing recruits nothing because the
  // count equals the limit.
  if (recruitedCount_ == limit) destroy();
  // Published last, when list, count and slot are settled.
  if (fighting)
    if (auto* fighter = dynamic_cast<BotAttackEnemy*>(bot.get())) SpawnBotAttack::trigger(engine::Ref<BotAttackEnemy>(*fighter));
}

void BotBarracks::onEvent(OnBotDie e) {
  const BotAttackEnemy* bot = e.bot.get();
  if (!bot || &bot->object() != &object()) return;
  recruitedCount_ = std::max(0, recruitedCount_ - 1);
  if (buildingType == BuildingType::BotSoldier) destroy();
}

void BotBarracks::destroyKeepingModel() {
  resetBuildingUi();
  if (engine::SceneObject* group = groupConsuming.get()) group->setActive(recruitedCount_ != botLimit());
}

void BotBarracks::onEnable() {
  MapBuilding::onEnable();
  // Subscribes under the same condition as onDisable unsubscribes, so the two stay paired.
  if (isFightingBarracks()) startEventListener<OnBotDie>(*this);
}

void BotBarracks::onDisable() {
  if (isFightingBarracks()) stopEventListener<OnBotDie>(*this);
  MapBuilding::onDisable();
}

}  // namespace game
