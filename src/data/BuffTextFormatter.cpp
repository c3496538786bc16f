/*
 * Files configured buffs into buff tables and writes the text lines that describe them. The filing
 * overloads unpack their argument step by step until the first one calls BuffTable::update. The
 * text overloads do likewise: lists go line by line to the single-buff functions, which build a
 * pair of name and stat text from the target and pass it with a BuffFormatOption to
 * getStringGrowthBuffEffect, where the line is put together. Nothing here keeps state between
 * calls.
 */
#include "data/BuffTextFormatter.h"

#include <cctype>

#include "battle/BuffTable.h"
#include "core/CommonTexts.h"
#include "core/CommonUtils.h"
#include "core/ValueIncrement.h"
#include "data/NumberFormatter.h"
#include "data/Texts.h"
#include "data/config/BuffFormation.h"
#include "data/config/BuffIncrement.h"
#include "data/config/ListBuffFormation.h"

namespace game::BuffTextFormatter {

using CommonUtils::GetString;

namespace {

// Changes only the first byte and returns an empty text as it is. The cast to unsigned char is
// needed because std::toupper is undefined for a negative char.
std::string upperFirst(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// Zero counts as an increase, so a value of 0 still gets a word.
std::string_view signWord(float value) { return value >= 0 ? Texts::buffIncrease : Texts::buffDecrease; }

// The pair wraps a value: value1 goes right before it and value2 right after it, so both must be
// written or the markup stays open.
Pair<std::string> highlight(std::string_view colorCode) {
  return NumberFormatter::getHighlightedPrefixSuffix(colorCode, 1.f);
}

// The break follows every item, the last one too, so two items give two breaks and an empty list
// gives an empty text.
template <class List, class Line>
std::string joinLines(const List& list, Line line) {
  std::string text;
  for (const auto& item : list) {
    text += line(item);
    text += Texts::buffLineBreak;
  }
  return text;
}

}  // namespace

// The other overloads all end here, so this is the single place where a configured buff enters a
// table.
void addBuffTo(BuffTable& table, const BuffTarget& target, float value, bool isPercentage) {
  table.update(target, value, isPercentage);
}

void addBuffTo(BuffTable& table, const BuffFormation& formation) {
  addBuffTo(table, formation.target, formation.buffValue.value, formation.buffValue.isPercentage);
}

void addBuffTo(BuffTable& table, const std::vector<BuffFormation>& formations) {
  for (const BuffFormation& f : formations) addBuffTo(table, f);
}

// The level is resolved now and only the resulting number is filed; a later level change does not
// reach the table by itself.
void addBuffTo(BuffTable& table, const BuffIncrement& increment, std::int32_t upgradedLevel) {
  addBuffTo(table, increment.target, increment.buffValue.getValue(upgradedLevel), increment.buffValue.isPercentage);
}

// A stat added to StatType needs its own case to be named in buff lines. The default branch
// returns an empty view, so a line for an unlisted stat is still built, just without the stat
// text.
std::string_view getStatKey(StatType stat) {
  switch (stat) {
    case StatType::Atk: return Texts::statAtk;
    case StatType::Def: return Texts::statDef;
    case StatType::MaxHp: return Texts::statMaxHp;
    case StatType::AtkSpeed: return Texts::statAtkSpeed;
    case StatType::AtkRange: return Texts::statAtkRange;
    case StatType::CritRate: return Texts::statCritRate;
    case StatType::CritDamage: return Texts::statCritDamage;
    case StatType::Duration: return Texts::statDuration;
    case StatType::Interval: return Texts::statInterval;
    case StatType::MovSpeed: return Texts::statMovSpeed;
    case StatType::TriggerRate: return Texts::statTriggerRate;
    case StatType::Penetration: return Texts::statPenetration;
    case StatType::ResourceGain: return Texts::statResourceGain;
    case StatType::BeginningValue: return Texts::statBeginningValue;
    case StatType::DmgTaken: return Texts::statDmgTaken;
    case StatType::StunDuration: return Texts::statStunDuration;
    case StatType::DmgToStunned: return Texts::statDmgToStunned;
    case StatType::Recovery: return Texts::statRecovery;
    case StatType::LifeSteal: return Texts::statLifeSteal;
    case StatType::CooldownSkill: return Texts::statCooldownSkill;
    case StatType::AtkDefHp: return Texts::statAtkDefHp;
    default: return {};
  }
}

// The entity name comes from the key builder with the entity as its only part, so Building gives
// "building". It is lower-cased to fit mid-sentence in the long form; the short form raises the
// first letter again through upperFirst.
std::string getBuffTargetPrimaryKey(const BuffTarget& target) {
  std::string entity = buildTargetKey(target.entity);
  for (char& c : entity) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return GetString(entity, Texts::buffSeparator, getStatKey(target.stat));
}

std::string_view getBuffTargetSecondaryKey(const BuffTarget& target) {
  return target.stat == StatType::DmgTaken ? Texts::dmgTakenSecondary : std::string_view();
}

// The stat text is in both halves: inside value1 as part of the name, and alone in value2, which
// the line functions write after the number.
Pair<std::string> getBuffDescKeyPair(const BuffTarget& target) {
  return {getBuffTargetPrimaryKey(target), std::string(getStatKey(target.stat))};
}

// Both forms wrap the same value but show its direction differently. The short form prints the
// sign itself, while the long form leaves it to signWord: -5 reads as the decrease word followed
// by 5, which avoids stating the direction twice.
std::string getStringGrowthBuffEffect(const ValueFormation& value, const Pair<std::string>& pair,
                                      const BuffFormatOption& option) {
  const Pair<std::string> markup = highlight(option.highlightColorCode);
  if (option.isShortType)
    return upperFirst(GetString(pair.value1, Texts::buffSeparator, markup.value1,
                                value.getDisplayedValue(SignOption::Always), markup.value2, pair.value2));
  return GetString(signWord(value.value), pair.value1, Texts::buffJoining, markup.value1,
                   value.getDisplayedValue(SignOption::Never), markup.value2, pair.value2);
}

// Here the highlight belongs to the increment alone, so no markup is made unless the option asks
// for the increment. Otherwise the increment text stays empty and adds nothing to either form.
std::string getStringGrowthBuffEffect(const ValueIncrement& value, const Pair<std::string>& pair,
                                      std::int32_t upgradedLevel, const BuffFormatOption& option) {
  std::string increment;
  if (option.includeIncrementValue) {
    const Pair<std::string> markup = highlight(option.highlightColorCode);
    increment = CommonUtils::FormatString(Texts::buffIncrementFormat, markup.value1,
                                          value.getDisplayedIncrementValue(SignOption::AlwaysPositive), markup.value2);
  }
  if (option.isShortType)
    return upperFirst(GetString(pair.value1, Texts::buffSeparator,
                                value.getDisplayedValue(upgradedLevel, SignOption::Always), increment, pair.value2));
  // signWord gets the base value while the number shown is the one at upgradedLevel.
  return GetString(signWord(value.value), pair.value1, Texts::buffJoining,
                   value.getDisplayedValue(upgradedLevel, SignOption::Never), increment, pair.value2);
}

// The braces fill BuffFormatOption by position: short form, increment shown, highlight colour.
// Reordering its members would change the meaning here and in the BuffIncrement overload. The
// increment flag is false because a fixed formation has no growth per level.
std::string getStringBuffEffect(const BuffFormation& formation, std::string_view highlightColorCode) {
  return getStringGrowthBuffEffect(formation.buffValue, getBuffDescKeyPair(formation.target),
                                   {formation.isShortDesc, false, std::string(highlightColorCode)});
}

std::string getStringBuffEffect(const BuffIncrement& increment, std::int32_t upgradedLevel,
                                bool includeIncrementValue, std::string_view highlightColorCode) {
  return getStringGrowthBuffEffect(increment.buffValue, getBuffDescKeyPair(increment.target), upgradedLevel,
                                   {increment.isShortDesc, includeIncrementValue, std::string(highlightColorCode)});
}

std::string getStringBuffEffect(const std::vector<BuffFormation>& formations) {
  return joinLines(formations, [](const BuffFormation& f) { return getStringBuffEffect(f, {}); });
}

std::string getStringBuffEffect(const ListBuffFormation& formations) { return getStringBuffEffect(formations.list); }

// The lambda may capture by reference because joinLines runs it before this function returns.
std::string getStringBuffEffect(const std::vector<BuffIncrement>& increments, std::int32_t upgradedLevel,
                                bool includeIncrementValue, std::string_view highlightColorCode) {
  return joinLines(increments, [&](const BuffIncrement& i) {
    return getStringBuffEffect(i, upgradedLevel, includeIncrementValue, highlightColorCode);
  });
}

// A non-zero flat value wins even when a percentage is set too. The percentage is held as a
// fraction, so 0.25 prints as 25 plus the suffix; with both at 0 the result is a 0 with the
// suffix.
std::string getFormattedContent(const BuffValue& buff, SignOption signOption) {
  if (buff.value != 0) return NumberFormatter::formatNumber(buff.value, signOption, NumberFormatterTexts::filler);
  return NumberFormatter::formatNumber(buff.percent * 100.f, signOption, NumberFormatterTexts::filler,
                                       CommonTexts::percentSuffix);
}

}  // namespace game::BuffTextFormatter
