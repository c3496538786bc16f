/*
 * Turns spell, upgrade, training and fate content into rates and lines of text. Grades and classes
 * are mapped to constants by switches, and the effect lines come from each asset's own buff
 * effect. The group map is the one piece of shared state: getSpellTrainingDescription reads it
 * through buildStringListSpellInGroup, so the map must be filled first or the group text is built
 * around an empty list of names.
 */
#include "data/SpellTextHelper.h"

#include "core/CommonUtils.h"
#include "data/NumberFormatter.h"
#include "data/Texts.h"
#include "data/config/FateAsset.h"
#include "data/config/SpellAsset.h"
#include "data/config/SpellTrainingAsset.h"
#include "data/config/SpellUpgradeAsset.h"
#include "engine/core/StaticRegistry.h"

namespace game {

namespace {
engine::StaticSlot<std::map<SpellGroup, AssetList<SpellAsset>>> groupMap{"SpellTextHelper::spellGroupMap"};

/// The fate whose value is a count, shown as it is rather than as a percentage.
constexpr int countFateId = 2;
}  // namespace

namespace SpellTextHelper {

std::map<SpellGroup, AssetList<SpellAsset>>& spellGroupMap() { return groupMap.get(); }

void lateInit() {}

float getSpellTrainingDropRateByGrade(ColorGrade grade) {
  switch (grade) {
    case ColorGrade::Green: return 0.8f;
    case ColorGrade::Blue: return 0.5f;
    case ColorGrade::Purple: return 0.3f;
    case ColorGrade::Red: return 0.1f;
    default: return 1.f;
  }
}

std::optional<std::string_view> getSpellClassName(const SpellAsset& spell) {
  switch (spell.spellClass) {
    case SpellClass::Vegetable: return Texts::spellClassVegetable;
    case SpellClass::Meat: return Texts::spellClassMeat;
    case SpellClass::Seafood: return Texts::spellClassSeafood;
    default: return std::nullopt;
  }
}

std::string getSpellClassName(SpellClass spellClass) { return engine::enumName(spellClass); }

bool isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgrade) {
  return upgrade.spellId() != SpellId::None;
}

std::string getSpellLeveUpgradeDescription(const SpellUpgradeAsset& upgrade) {
  return upgrade.buffEffect.getFormattedContent();
}

std::string buildStringListSpellInGroup(SpellGroup group) {
  std::string text;
  // Looked up with find rather than the subscript operator, so asking about an unlisted group
  // gives empty text and adds no entry to the shared map.
  const auto it = groupMap.get().find(group);
  if (it == groupMap.get().end()) return text;
  bool first = true;
  for (const AssetRef<SpellAsset>& spell : it->second) {
    // Empty references are passed over before first is touched, so a gap leaves no stray
    // separator: A, empty, B reads as A, separator, B, and a gap at the front puts nothing before
    // A.
    if (!spell) continue;
    if (!first) text += Texts::spellGroupSeparator;
    text += spell->displayName;
    first = false;
  }
  return text;
}

std::string getSpellTrainingDescription(const SpellUpgradeAsset& upgrade) {
  std::vector<std::string> values;
  // One string for each value, kept in the order of listValue, because the description is filled
  // from the whole list at once.
  for (const ValueFormation& v : upgrade.buffEffect.listValue) values.push_back(v.getDisplayedValue(SignOption::Auto));
  return CommonUtils::GetString(
      CommonUtils::FormatString(Texts::spellGroupFormat, buildStringListSpellInGroup(upgrade.affectedGroup)),
      CommonUtils::FormatString(upgrade.description, values));
}

}  // namespace SpellTextHelper

std::string SpellTrainingTextHelper::getStringSpellTrainingEffect(const SpellTrainingAsset& training) {
  return training.buffEffect.getFormattedContent();
}

namespace FateTextHelper {

float getFateRateByGrade(ColorGrade grade) {
  switch (grade) {
    case ColorGrade::Green: return 0.9f;
    case ColorGrade::Blue: return 0.8f;
    case ColorGrade::Purple: return 0.7f;
    case ColorGrade::Red: return 0.6f;
    default: return 1.f;
  }
}

std::string getStringFateEffect(const FateAsset& fate) {
  // A value1 of 0.25 reaches the formatter as 25, while a value1 of 3 on the fate of id 2 stays 3.
  const float value = fate.id() == countFateId ? fate.value1 : fate.value1 * 100.f;
  return CommonUtils::FormatString(fate.description, NumberFormatter::formatNumber(value));
}

}  // namespace FateTextHelper

}  // namespace game
