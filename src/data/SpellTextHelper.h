#pragma once
// Rates, names and description lines of the spell, spell-training and fate content. Stateless but
// for the group map, which starts empty: a screen that lists a group's spells fills it first.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/AssetRef.h"
#include "data/config/ColorGrade.h"
#include "data/config/SpellClass.h"
#include "data/config/SpellGroup.h"
#include "data/config/SpellId.h"

namespace game {

class FateAsset;
class SpellAsset;
class SpellTrainingAsset;
class SpellUpgradeAsset;

/// A spell and level picked for a trial.
struct TestSpellId {
  SpellId spellId = SpellId::None;
  std::int32_t level = 1;
};

namespace SpellTextHelper {

/// The upgrade levels of a spell's steps (no screen reads them yet).
inline constexpr std::int32_t levelSteps[] = {10, 20, 40, 60, 100, 150};

/// Each group's spells, in list order; starts empty.
std::map<SpellGroup, AssetList<SpellAsset>>& spellGroupMap();

/// The start-up late step: nothing to set up.
void lateInit();
/// Green 0.8, Blue 0.5, Purple 0.3, Red 0.1; 1 for every other grade.
float getSpellTrainingDropRateByGrade(ColorGrade grade);
/// The display name of the spell's class; nothing for a class without one (None).
std::optional<std::string_view> getSpellClassName(const SpellAsset& spell);
/// The member name.
std::string getSpellClassName(SpellClass spellClass);
/// True when the upgrade belongs to one spell's levels (its spell id is not None).
bool isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgrade);
/// The upgrade's effect filled with its values.
std::string getSpellLeveUpgradeDescription(const SpellUpgradeAsset& upgrade);
/// The display names of the group's spells in the map, joined by the separator.
std::string buildStringListSpellInGroup(SpellGroup group);
/// The group text of the affected group, then the description filled with the effect's values.
std::string getSpellTrainingDescription(const SpellUpgradeAsset& upgrade);

}  // namespace SpellTextHelper

namespace SpellTrainingTextHelper {
/// The training's effect filled with its values.
std::string getStringSpellTrainingEffect(const SpellTrainingAsset& training);
}  // namespace SpellTrainingTextHelper

namespace FateTextHelper {
/// Green 0.9, Blue 0.8, Purple 0.7, Red 0.6; 1 for every other grade.
float getFateRateByGrade(ColorGrade grade);
/// The description filled with value1 (x 100, except for the fate of id 2, whose value is a count).
std::string getStringFateEffect(const FateAsset& fate);
}  // namespace FateTextHelper

}  // namespace game
