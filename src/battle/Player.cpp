/*
 * Keeps one side's running totals and the buffs picked up in the run. Each currency method changes
 * the total first and then, if asked, triggers an event, so listeners read the new amount.
 * Experience goes further: updateExp derives the level from the total and queues the card popup
 * when the whole level changes. Picked cards come back through addLevelUpUpgrade into levelUpBuff,
 * which getPetCount reads.
 */
#include "battle/Player.h"

#include <cmath>
#include <limits>

#include "battle/BattleSession.h"
#include "battle/PlayerMain.h"
#include "battle/RunXpCurve.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "data/BuffKeyBuilders.h"
#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/QuizAsset.h"
#include "engine/core/Log.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {

/// Truncated toward zero and held to the int range.
int truncatedXp(float exp) {
  // The int maximum rounds up to 2147483648 as a float, one past what an int holds, hence the >=
  // below: a float under it converts without overflow.
  constexpr float top = static_cast<float>(std::numeric_limits<int>::max());
  // Written as a negation so that NaN also gives 0.
  if (!(exp > 0)) return 0;
  return exp >= top ? std::numeric_limits<int>::max() : static_cast<int>(exp);
}

}  // namespace

// ---- Life -------------------------------------------------------------------------------------------

void Player::awake() { currencyGold = BigNumber(); }

// The relic table is built first, so that overrides of initHero and initPet can already read it.
void Player::init() {
  initOutterBuff();
  initHero();
  initPet();
}

void Player::initOutterBuff() { outterBuff = BattleSession::buildOutterBuff(); }

bool Player::isMain() const { return dynamic_cast<const PlayerMain*>(this) != nullptr; }

// ---- Currencies and experience ----------------------------------------------------------------------

void Player::updateGold(const BigNumber& amount, bool willAlsoUpdateUi) {
  currencyGold = currencyGold + amount;
  if (willAlsoUpdateUi) EventBus::triggerEvent(IngameGoldUpdatedEvent{});
}

void Player::updateDiamond(int amount, bool willAlsoUpdateUi) {
  currencyDiamond += amount;
  DiamondResource::update(amount, true, true);
  if (willAlsoUpdateUi) EventBus::triggerEvent(IngameDiamondUpdatedEvent{});
}

void Player::updateLog(float amount, bool willAlsoUpdateUi) {
  currencyLog += amount;
  // Tenths are cut before rounding up, in single precision: 2.35 shows 3, 2.05 shows 2.
  const float tenths = std::trunc(currencyLog * 10.f);
  currencyLogRounded = static_cast<int>(std::ceil(tenths / 10.f));
  if (willAlsoUpdateUi) EventBus::triggerEvent(IngameLogUpdatedEvent{});
}

void Player::updateExp(bool willAlsoUpdateUi) {
  // The fraction is kept in the total although the level sees whole points: with a percent of 0.5,
  // two calls give 1.5 and 3.0, read as 1 and 3.
  currencyExp += 1 + getHeroResourceGainBuff().percent;
  // Takes the old level together with the experience at which it began; the two are a pair and are
  // both replaced below.
  const float newLevel = RunXpCurve::xpToLevel(truncatedXp(currencyExp), levelRounded, expOfCurrentLevel);
  const int newLevelRounded = static_cast<int>(newLevel);
  if (newLevelRounded != levelRounded) {
    expOfCurrentLevel = RunXpCurve::getXpOfLevel(newLevelRounded);
    expOfNextLevel = RunXpCurve::getXpOfLevel(newLevelRounded + 1);
    // Without a queue the level still rises, but no card is offered.
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
      queue->enqueue(
          [] {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? canvas->showPopupLevelUpUpgradeSkill() : engine::Ref<Popup>();
          },
          true);
  }
  level = newLevel;
  levelRounded = newLevelRounded;
  if (willAlsoUpdateUi) EventBus::triggerEvent(IngameExpUpdatedEvent{});
}

// ---- Buff sources -----------------------------------------------------------------------------------

void Player::addLevelUpUpgrade(std::shared_ptr<const LevelUpUpgradeAsset> asset) {
  if (!asset) {
    engine::log::warning("Player: a level-up card without an asset was picked; nothing changes");
    return;
  }
  listlUpgradeAsset.push_back(asset);
  for (const LevelUpBuff& buff : asset->listBuff) {
    levelUpBuff.update(LevelUpBuffKeyBuilder::buildTargetKey(buff), buff.buffValueFormation.firstValue());
    updateAllStatAfterLevelUp();
  }
}

void Player::addDebuffCave(const QuizAsset& quizAsset) {
  for (const DeBuff& debuff : quizAsset.listDebuff)
    quizDebuff.update(CaveDebuffKeyBuilder::buildTargetKey(debuff), debuff.buffValueFormation.firstValue());
}

// ---- Pets -------------------------------------------------------------------------------------------

int Player::getPetCount() const {
  const int unlocked = HeroProgressData::isPetUnlocked() ? 1 : 0;
  // Truncated, so a card value of 1.9 counts as 1; with the pet line unlocked that makes 2.
  const float cards = getLevelUpBuffValue(BuffEntity::Pet, StatType::LimitCount, BuffConditionType::IncreaseCount).value;
  return unlocked + static_cast<int>(std::trunc(cards));
}

}  // namespace game
