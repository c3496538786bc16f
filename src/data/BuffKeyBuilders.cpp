/*
 * Turns each kind of configured buff into its table key by choosing which of its fields count as
 * key parts and passing them to BuffTextFormatter::buildTargetKey, which fixes the spelling.
 */
#include "data/BuffKeyBuilders.h"

#include <optional>

#include "data/BuffKey.h"
#include "data/config/DeBuff.h"
#include "data/config/FlagBuff.h"
#include "data/config/LevelUpBuff.h"

namespace game {

namespace {
// A buildingType set on a buff for another entity must not reach the key, so it becomes an empty
// part there.
std::optional<BuildingType> buildingPart(const BuffTarget& target, BuildingType buildingType) {
  if (target.entity == BuffEntity::Building) return buildingType;
  return std::nullopt;
}
}  // namespace

std::string CaveDebuffKeyBuilder::buildTargetKey(const DeBuff& debuff) {
  return BuffTextFormatter::buildTargetKey(debuff.buffTarget.entity, debuff.buffTarget.stat);
}

std::string FlagBuffKeyBuilder::buildTargetKey(const FlagBuff& buff) {
  return BuffTextFormatter::buildTargetKey(buff.buffTarget.entity, buff.buffTarget.stat,
                                           buildingPart(buff.buffTarget, buff.buildingType));
}

std::string LevelUpBuffKeyBuilder::buildTargetKey(const LevelUpBuff& buff) {
  // An enumeration part writes its name even for None, so a buff without a condition needs an
  // empty optional here.
  const std::optional<BuffConditionType> condition =
      buff.hasCondition ? std::optional(buff.condition.conditionType) : std::nullopt;
  return BuffTextFormatter::buildTargetKey(buff.buffTarget.entity, buff.buffTarget.stat,
                                           buildingPart(buff.buffTarget, buff.buildingType), condition);
}

}  // namespace game
