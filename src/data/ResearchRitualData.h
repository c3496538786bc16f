#pragma once
// The research abilities the player has learned, with the two prices of learning one, and saved
// flags of the soul rituals and trait research. Every operation is static and reads or writes the
// saved preferences at once.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BuffTable.h"
#include "core/Singleton.h"
#include "data/SoulRitualType.h"
#include "data/config/PackageType.h"

namespace game {

class ResearchAsset;
class SoulRitualAsset;

/// A soul ritual's opening rule: the item id the ritual needs, and its shop package.
struct SoulRitualRecord {
  SoulRitualType ritualType = SoulRitualType::Mage;
  std::int32_t requiredItemId = 0;
  PackageType packageType = PackageType::None;
};

class ResearchRitualData : public Singleton<ResearchRitualData> {
 public:
  void init() {}
  void lateInit() {}

  // ---- abilities ----
  static bool isAbilityUnlocked(int id);
  static void setAbilityUnlocked(int id);
  /// Red beans: (ring div 2) x 10 + 10.
  static int getAbilityPointPrice(int ringIndex);
  /// Coins: 8500 x ring + 1500.
  static int getAbilityGoldPrice(int ringIndex);
  /// The buffs of every learned ability of the research screen's list (or of its template).
  static BuffTable buildResearchBuff();

  // ---- soul rituals and traits ----
  /// Empty: nothing adds to it.
  static const std::vector<SoulRitualRecord>& soulRitualRecords();
  static void setSoulRitualChestClaimed(SoulRitualType type, int id);
  static bool isSoulRitualChestClaimed(SoulRitualType type, int id);
  static void setSoulRitualMaxIdUnlocked(SoulRitualType type, int id);
  static int getSoulRitualMaxUnlockedId(SoulRitualType type);
  static bool isSoulRitualItemUnlocked(SoulRitualType type, int id);
  /// The first record of the type; null when none.
  static const SoulRitualRecord* getSoulRitualInfo(SoulRitualType type);
  /// True for Mage; a later ritual opens once the one before reached the item its record names.
  static bool isSoulRitualUnlocked(SoulRitualType type);
  static std::string getSoulRitualPassName(SoulRitualType ritualType);
  static void setTraitResearchUnlocked(ResearchType researchType, int id);
  static bool isTraitResearchUnlocked(ResearchType researchType, int id);
  static std::string getStringResearchEffect(const ResearchAsset& researchAsset);
  static std::string getStringResearchEffect(const SoulRitualAsset& soulRitualAsset);
};

}  // namespace game
