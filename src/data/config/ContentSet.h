#pragma once
// The whole configuration content of the game, as read from assets/config: the registry's fields,
// the lists held outside the registry, the extra rows of the timed-reward scheduler, and every
// stage and level file by stage id. Loaded once per process (ContentLoader), read-only after.
#include <map>
#include <vector>

#include "data/TimedRewardInfo.h"
#include "data/config/ContentFinding.h"
#include "data/config/AchievementAsset.h"
#include "data/config/AssetRef.h"
#include "data/config/BattleHudAsset.h"
#include "data/config/EnemySkillAsset.h"
#include "data/config/EventAttendanceAsset.h"
#include "data/config/FateAsset.h"
#include "data/config/HeroSkillAsset.h"
#include "data/config/LevelAsset.h"
#include "data/config/PairPackageItemAsset.h"
#include "data/config/RegistryFields.h"
#include "data/config/ResearchAsset.h"
#include "data/config/ResearchNode.h"
#include "data/config/SpellAsset.h"
#include "data/config/StageAsset.h"
#include "data/config/TalentAsset.h"

namespace game {

struct ContentSet : RegistryFields {
  // Lists outside the registry (the lobby's resource holder and the screens that show them).
  AssetList<EventAttendanceAsset> listEventAttendanceAsset;
  /// The day-pass pairs.
  AssetList<PairPackageItemAsset> listDailyReward;
  AssetList<AchievementAsset> listAchievementAsset;
  /// The talent tree's rows, top first.
  AssetList<TalentAsset> listTalentAsset;
  AssetList<ResearchAsset> listResearchAsset;
  /// The research screen's ability graph, in the order that keys the saved learned flags.
  AssetList<ResearchNode> listResearchNode;
  /// One picture per talent of the tree.
  AssetList<TalentIcon> listTalentIcon;
  AssetList<HeroSkillAsset> listHeroSkillAsset;
  AssetList<EnemySkillAsset> listEnemySkillAsset;
  AssetList<FateAsset> listFateAsset;
  AssetList<SpellAsset> listSpellAsset;
  /// Scheduler rows beyond its built table and the quests' rows.
  std::vector<TimedRewardInfo> listTimedRewardInfo;
  /// The battle screen's floating-number looks and drop flights.
  BattleHudAsset battleHud;
  /// Stage and level files by stage id (ResourceLoader serves the same files by path).
  std::map<int, AssetRef<StageAsset>> stages;
  std::map<int, AssetRef<LevelAsset>> levels;
  /// The values that stand in for content not yet made (config/placeholders.json), each a warning
  /// naming file, pointer and why the value is a stand-in; every pointer resolved when loaded.
  std::vector<ContentFinding> placeholders;
};

}  // namespace game
