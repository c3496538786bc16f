#pragma once
// The fields of the configuration registry, in order: the lists code reaches through
// PersistenceAsset and the registry's images. Lookups in a list walk it from the start and take
// the first match (findFirst); random picks are uniform over the list or over a filtered part.
#include "core/SerializedDictionary.h"
#include "data/config/AssetRef.h"
#include "data/config/BonusCardAsset.h"
#include "data/config/BuffFormationAsset.h"
#include "data/config/BuildingAsset.h"
#include "data/config/DailyShopAsset.h"
#include "data/config/EnemyAsset.h"
#include "data/config/FlagAsset.h"
#include "data/config/HeroAsset.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/OnlineRewardAsset.h"
#include "data/config/PetAsset.h"
#include "data/config/ProductPackageAsset.h"
#include "data/config/QualityGrade.h"
#include "data/config/QuestAsset.h"
#include "data/config/QuizAsset.h"
#include "data/config/RelicAsset.h"
#include "data/config/ResourceRef.h"
#include "data/config/RewardInGameAsset.h"
#include "data/config/RewardType.h"
#include "data/config/StageAchievementAsset.h"
#include "data/config/TreasureAsset.h"

namespace game {

struct RegistryFields {
  SpriteRef defaultAvatar;
  /// Hero lookups by id; random hero draws.
  AssetList<HeroAsset> listHero;
  AssetList<EnemyAsset> listEnemy;
  /// In unlock order.
  AssetList<HeroUnlockingAsset> listHeroUnlockingAsset;
  AssetList<BuffFormationAsset> listBuffFormationAsset;
  /// Relic lookups by id; random relic draws.
  AssetList<RelicAsset> listRelic;
  AssetList<DailyShopAsset> listDailyShopAsset;
  /// Package lookups by packageType.
  AssetList<ProductPackageAsset> listProductPackage;
  /// The scheduler appends each quest's timedInfo.
  AssetList<QuestAsset> listQuestAsset;
  /// Lookups by cardId.
  AssetList<BonusCardAsset> listBonusCardAsset;
  /// Lookups by buildingType.
  AssetList<BuildingAsset> listBuildingAsset;
  /// A map flag takes one entry at random.
  AssetList<FlagAsset> listFlagAsset;
  /// A cave quiz takes one entry at random.
  AssetList<QuizAsset> listQuizAsset;
  AssetList<TreasureAsset> listTreasureAsset;
  /// Lookups by rewardTypeInGame.
  AssetList<RewardInGameAsset> listRewardInGame;
  AssetList<PetAsset> listPetAsset;
  AssetList<StageAchievementAsset> listStageAchievementAsset;
  /// The level-up cards; a card's position is its order.
  AssetList<LevelUpUpgradeAsset> listLevelUpUpgradeAsset;
  /// Online-time rewards in order.
  AssetList<OnlineRewardAsset> listOnlineRewardAsset;
  /// Frame of a daily-login reward by kind.
  SerializedDictionary<RewardType, SpriteRef> mapSpriteFrameDaylyLogin;
  /// Hero card frame by grade.
  SerializedDictionary<QualityGrade, SpriteRef> mapHeroCardGrade;
  SerializedDictionary<QualityGrade, SpriteRef> mapRibbonGrade;
  /// Relic card frame by grade.
  SerializedDictionary<QualityGrade, SpriteRef> mapRelicCardGrade;
};

}  // namespace game
