#include "battle/units/HwRanged.h"

#include <string>

#include "battle/DamageableModule.h"
#include "battle/EffectStat.h"
#include "battle/LifeBigNumber.h"
#include "battle/Player.h"
#include "battle/PlayerMain.h"
#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"

namespace game {

void HwRanged::reset() {
  projectilePooling.depotType = PoolDepotType::External;
  projectilePooling.useSeparatePoolers = true;
  projectilePooling.setSeparateContext(transform());
}

void HwRanged::initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) {
  WeaponBigNumber::initOnce(attacker, weaponIndex, statSet);
  const int tier = HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradeRanged);
  projectilePooling.templateAsset = engine::Resources::load<engine::Template>(
      ResourceLoader::joinPath({Texts::heroProjectilePath, std::to_string(tier)}));
}

void HwRanged::onProjectileHit(IDamageable* target) {
  WeaponRanged::onProjectileHit(target);
  const DamageableModule* module = target ? target->damageableModule() : nullptr;
  const LifeBigNumber* targetLife = module ? module->life() : nullptr;
  if (!targetLife || targetLife->isAlive()) return;
  const PlayerMain* ledger = PlayerMain::instance();
  Hero* hero = ledger ? ledger->hero() : nullptr;
  if (!hero) return;
  const float value = ledger->getLevelUpBuffValue(BuffEntity::Hero, StatType::AtkSpeed, BuffConditionType::Killed).percent;
  hero->applyEffect(NonMarkerEffectType::WeaponAtkSpeed,
                    EffectStat(EffectStackType::NoStackLonger, value, KILL_BONUS_DURATION, 0));
}

}  // namespace game
