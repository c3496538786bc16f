#pragma once
// Texts of buffs and the operations that file configured buffs into buff tables. A buff line names
// the entity and stat ("hero ATK"), then shows the value, in a short form ("Hero ATK +10%ATK") or a
// long one ("Increase hero ATK by 10%ATK"); the value (or a ValueIncrement's per-level increment)
// sits in highlight markup. Every number goes through NumberFormatter. Keys: data/BuffKey.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BuffTarget.h"
#include "battle/BuffValue.h"
#include "core/Pair.h"
#include "core/SignOption.h"
#include "data/BuffFormatOption.h"
#include "data/BuffKey.h"

namespace game {

class BuffTable;
class ValueFormation;
class ValueIncrement;
struct BuffFormation;
struct BuffIncrement;
struct ListBuffFormation;

namespace BuffTextFormatter {

// --- Filing into tables (under the target's entity-and-stat key) --------------------------------

void addBuffTo(BuffTable& table, const BuffTarget& target, float value, bool isPercentage);
void addBuffTo(BuffTable& table, const BuffFormation& formation);
void addBuffTo(BuffTable& table, const std::vector<BuffFormation>& formations);
/// The increment's value at upgradedLevel.
void addBuffTo(BuffTable& table, const BuffIncrement& increment, std::int32_t upgradedLevel);

// --- Names ---------------------------------------------------------------------------------------

/// The stat's display text; empty for the stats that have none (DropRate among them).
std::string_view getStatKey(StatType stat);
/// The entity's member name in lower case, the separator, then the stat's display text.
std::string getBuffTargetPrimaryKey(const BuffTarget& target);
/// A fixed text for DmgTaken, empty for every other stat.
std::string_view getBuffTargetSecondaryKey(const BuffTarget& target);
/// (primary key, stat text).
Pair<std::string> getBuffDescKeyPair(const BuffTarget& target);

// --- Lines ---------------------------------------------------------------------------------------

/// A value's line with the pair (name, stat text): short, name + separator + signed value + stat
/// text, first character upper-cased; long, the increase or decrease word by the value's sign +
/// name + joining text + the value without sign + stat text. The value is highlighted.
std::string getStringGrowthBuffEffect(const ValueFormation& value, const Pair<std::string>& pair,
                                      const BuffFormatOption& option);
/// The same for the value at upgradedLevel, unhighlighted, followed by the highlighted increment
/// text when the option includes it; the sign word follows the base value.
std::string getStringGrowthBuffEffect(const ValueIncrement& value, const Pair<std::string>& pair,
                                      std::int32_t upgradedLevel, const BuffFormatOption& option);

std::string getStringBuffEffect(const BuffFormation& formation, std::string_view highlightColorCode);
std::string getStringBuffEffect(const BuffIncrement& increment, std::int32_t upgradedLevel,
                                bool includeIncrementValue, std::string_view highlightColorCode);
/// One line per formation, no colour (the size markup stays), each ended by a line break.
std::string getStringBuffEffect(const std::vector<BuffFormation>& formations);
std::string getStringBuffEffect(const ListBuffFormation& formations);
/// One line per increment, each ended by a line break.
std::string getStringBuffEffect(const std::vector<BuffIncrement>& increments, std::int32_t upgradedLevel,
                                bool includeIncrementValue, std::string_view highlightColorCode);

/// The flat value when it is not 0; otherwise the percentage x 100 with the percent text.
std::string getFormattedContent(const BuffValue& buff, SignOption signOption);

}  // namespace BuffTextFormatter
}  // namespace game
