#pragma once
// Which talents of the talent tree are unlocked, and the label of each talent stat. Every
// operation is static and reads or writes the saved preferences at once.
#include <string_view>

#include "battle/BuffTable.h"
#include "core/Singleton.h"
#include "data/TalentStatType.h"

namespace game {

struct BuffTarget;

class TalentData : public Singleton<TalentData> {
 public:
  static bool isTalentUnlocked(int talentId);
  static void setTalentUnlocked(int talentId);
  /// The stat's label; empty for None or a value outside the enumeration.
  static std::string_view getTalentString(TalentStatType talentBuffType);
  /// No talent has an icon.
  static std::nullptr_t getIconTalent(const BuffTarget&) { return nullptr; }
  static BuffTable buildTalentBuff() { return {}; }
  static void getTalentBuff(BuffTable&) {}
};

}  // namespace game
