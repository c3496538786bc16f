#pragma once
// The keys of the configured buffs of a battle: cave debuffs, map flags and level-up cards. Each
// source files and reads its buffs through its builder, so writer and reader always agree.
#include <array>
#include <string>

#include "core/WeightedObject.h"
#include "data/config/QualityGrade.h"

namespace game {

struct DeBuff;
struct FlagBuff;
struct LevelUpBuff;

namespace CaveDebuffKeyBuilder {
/// Entity and stat of the debuff's target.
std::string buildTargetKey(const DeBuff& debuff);
}  // namespace CaveDebuffKeyBuilder

namespace FlagBuffKeyBuilder {
/// Entity and stat, then the building type when the entity is Building.
std::string buildTargetKey(const FlagBuff& buff);
}  // namespace FlagBuffKeyBuilder

namespace LevelUpBuffKeyBuilder {
/// Entity and stat, the building type when the entity is Building, then the condition type when
/// the buff has a condition.
std::string buildTargetKey(const LevelUpBuff& buff);

/// The weights of the level-up card grades (no draw reads them yet).
inline const std::array<WeightedObject<QualityGrade>, 2> gradeWeights{
    WeightedObject<QualityGrade>(QualityGrade::Common, 75), WeightedObject<QualityGrade>(QualityGrade::Rare, 20)};
}  // namespace LevelUpBuffKeyBuilder

}  // namespace game
