// The ledger's calls into the units of its side: the hero, the map objects it lists, the bots'
// refresh after a card, and the effects and heals of the map flags.
#include <algorithm>

#include "battle/AttackerModule.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/WeaponStat.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingFort.h"
#include "battle/units/BuildingGoldMine.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/Hero.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "data/BuffKeyBuilders.h"
#include "data/config/FlagAsset.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Compares addresses, not contents, so an object that reports itself twice stays listed once. That
// lets removeItem stop at the first match.
template <class T>
void addOnce(std::vector<engine::Ref<T>>& list, T& item) {
  if (std::none_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == &item; }))
    list.emplace_back(item);
}

// An item that is not listed is ignored, so removing twice does no harm. The remaining entries
// keep their order.
template <class T>
void removeItem(std::vector<engine::Ref<T>>& list, const T& item) {
  auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == &item; });
  if (it != list.end()) list.erase(it);
}

// Accepts null, so the flag code can pass on a building that is not on the map without testing it
// first.
template <class T>
void recoverFull(T* building) {
  if (building) building->recoveryFullHp();
}

// The building type is not compared here; the building cases below test it themselves.
bool targets(const FlagBuff& buff, BuffEntity entity, StatType stat) {
  return buff.buffTarget.entity == entity && buff.buffTarget.stat == stat;
}

}  // namespace

// ---- Hero -------------------------------------------------------------------------------------------

Hero* Player::hero() const {
  // The list may hold references whose hero is gone. They are skipped, and the first one that
  // still resolves is returned, which says nothing about its health.
  for (const engine::Ref<Hero>& h : listHero)
    if (Hero* alive = h.get()) return alive;
  return nullptr;
}

void Player::reviveHero() {
  if (Hero* h = hero())
    h->revive(1);
  else
    engine::log::warning("Player: no hero to revive");
}

// ---- Map objects ------------------------------------------------------------------------------------

void Player::addBuildingFortBuilt(BuildingFort& buildingFort) { addOnce(listBuildingFortBuilt, buildingFort); }

void Player::removeBuildingFortBuilt(const BuildingFort& buildingFort) {
  removeItem(listBuildingFortBuilt, buildingFort);
}

void Player::addBuildingGoldMineBuilt(BuildingGoldMine& buildingGoldMine) {
  addOnce(listBuildingGoldMineBuilt, buildingGoldMine);
}

void Player::removeBuildingGoldMineBuilt(const BuildingGoldMine& buildingGoldMine) {
  removeItem(listBuildingGoldMineBuilt, buildingGoldMine);
}

void Player::updateAtkStatFortBuilt() const {
  // Forts compute their attack afresh whenever they attack; asking changes nothing.
  for (const engine::Ref<BuildingFort>& f : listBuildingFortBuilt)
    if (const BuildingFort* fort = f.get()) (void)fort->getAttackBuff();
}

// Goes through the four bot buildings' own static updates, so a further kind of bot building has
// to be added here to be refreshed after a card.
void Player::updateAllStatAfterLevelUp() {
  BuildingCarpenter::updateAllStatBotCarpenter();
  BuildingSolider::updateAllStatBotSoliders();
  BuildingArcher::updateAllStatBotArcher();
  BuildingZideradev::updateAllStatBotZideradev();
}

// ---- Flags ------------------------------------------------------------------------------------------

void Player::addItemFlagBonus(const FlagAsset& flagAsset) {
  // The table has to be raised before the effect is applied, because the fort case reads its total
  // back. In the other order a first flag would give the forts an effect without its own bonus.
  flagBuff.stack(FlagBuffKeyBuilder::buildTargetKey(flagAsset.buffFlag), flagAsset.buffFlag.buffValueFormation.firstValue());
  applyFlagEffect(flagAsset);
  EventBus::triggerEvent(FlagBuffEvent{&flagAsset});
}

// Turns the flag into immediate results according to its target. A target that matches none of the
// cases stays in the flag table but has no further effect here.
void Player::applyFlagEffect(const FlagAsset& flagAsset) {
  const FlagBuff& buff = flagAsset.buffFlag;
  EffectStat effect;
  effect.stackType = EffectStackType::NoStackLonger;
  effect.duration = static_cast<float>(flagAsset.duration);
  effect.cooldown = 0;
  const bool weaponCount = targets(buff, BuffEntity::Weapon, StatType::LimitCount);
  if (weaponCount || targets(buff, BuffEntity::Hero, StatType::MovSpeed)) {
    Hero* h = hero();
    // Giving up the whole call loses nothing else, since a buff that targets the weapon or the
    // hero cannot match the building cases further down.
    if (!h) {
      engine::log::warning("Player: no hero for the flag's timed effect");
      return;
    }
    // Hero effects carry this one flag's percentage, whereas the fort effect below carries the
    // value field of the table's total.
    effect.value = buff.buffValueFormation.firstValue().percent;
    if (weaponCount) {
      h->applyEffect(NonMarkerEffectType::WeaponCount, effect);
      // The effect is applied before the rebuild, here and for the movement speed below; the other
      // way round, the rebuild would run without it.
      if (AttackerModule* attacker = h->attackerModule()) attacker->rebuildStat(0, WeaponStatType::ProjectileCount, true);
    } else {
      h->applyEffect(NonMarkerEffectType::MovSpeed, effect);
      if (MovementModule* movement = h->movementModule()) movement->rebuildAllStats();
    }
    return;
  }
  if (targets(buff, BuffEntity::Building, StatType::AtkSpeed) && buff.buildingType == BuildingType::Fort) {
    // The flag table's total after this flag: a second flag gives the sum of both.
    effect.value = getFlagBuffValue(BuffEntity::Building, StatType::AtkSpeed, BuildingType::Fort).value;
    // Reaches the forts listed at this moment. One that is added later gets nothing from this
    // call, even while the flag's duration is still running.
    for (const engine::Ref<BuildingFort>& f : listBuildingFortBuilt)
      if (BuildingFort* fort = f.get()) fort->applyEffect(NonMarkerEffectType::FortAttackSpeed, effect);
  }
  // All covers the home, the wall and the listed forts and gold mines. The bot buildings are not
  // among them and are healed only by a flag of type Bot.
  if (targets(buff, BuffEntity::Building, StatType::Recovery) && buff.buildingType == BuildingType::All) {
    recoverFull(BuildingHome::instance());
    recoverFull(BuildingWall::instance());
    for (const engine::Ref<BuildingFort>& fort : listBuildingFortBuilt) recoverFull(fort.get());
    for (const engine::Ref<BuildingGoldMine>& mine : listBuildingGoldMineBuilt) recoverFull(mine.get());
  }
  if (targets(buff, BuffEntity::Building, StatType::Recovery) && buff.buildingType == BuildingType::Bot) {
    recoverFull(BuildingCarpenter::instance());
    recoverFull(BuildingSolider::instance());
    recoverFull(BuildingArcher::instance());
    recoverFull(BuildingZideradev::instance());
  }
}

}  // namespace game
