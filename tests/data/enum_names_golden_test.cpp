// The members and values of every enumeration the configuration and the battle records use.
// Member names enter saved keys, buff keys and content files, so a change here breaks saved games
// and content: this text only changes with a deliberate migration.
#include <string>
#include <vector>

#include "battle/BuffEntity.h"
#include "battle/DamageableStat.h"
#include "battle/EffectStat.h"
#include "battle/MovementStat.h"
#include "battle/StatType.h"
#include "battle/WeaponEffect.h"
#include "battle/WeaponStat.h"
#include "data/TimedRewardId.h"
#include "data/TimedRewardInfo.h"
#include "data/config/AchievementType.h"
#include "data/config/AttendanceEventType.h"
#include "data/config/BonusCardType.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingType.h"
#include "data/config/ColorGrade.h"
#include "data/config/CurrencyType.h"
#include "data/config/EnemySkillType.h"
#include "data/config/HeroActiveEffectType.h"
#include "data/config/HeroElement.h"
#include "data/config/HeroProfession.h"
#include "data/config/LevelNodeState.h"
#include "data/config/PackageType.h"
#include "data/config/QualityGrade.h"
#include "data/config/RewardType.h"
#include "data/config/SpellClass.h"
#include "data/config/SpellGroup.h"
#include "data/config/SpellId.h"
#include "data/config/SpinRewardType.h"
#include "data/config/WeaponSlotType.h"
#include "engine/testing/Fixture.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TypeName.h"

namespace {

// The test rebuilds a text listing from the enumerations as compiled and compares it with this
// literal in one string comparison. Each enumeration becomes one line through the line() template,
// and the test joins those lines in a fixed order. Member names, numeric values, member order,
// line order and spacing therefore all have to agree. The raw string starts right after its
// opening parenthesis and ends with a newline before the closing one; a line break added at either
// end, or indentation added inside, would become part of the expected text and fail the test.
constexpr const char* golden = R"(BuffEntity: None 0, Hero 1, Enemy 2, Pet 3, Building 4, Weapon 5, Diamond 6, Coin 7
StatType: None 0, Atk 1, Def 2, MaxHp 3, AtkSpeed 4, AtkRange 5, CritRate 6, CritDamage 7, Duration 8, Interval 9, MovSpeed 10, TriggerRate 11, DropRate 12, Knockback 13, Penetration 14, ResourceGain 15, BeginningValue 16, DmgTaken 17, StunDuration 18, DmgToStunned 19, Recovery 20, LifeSteal 21, TrueDmg 22, CooldownSkill 23, AtkDefHp 24, LimitCount 25, WeaponSwingSpeed 26, WeaponSize 27, CurrentHp 28, AtkMelee 29, DmgReduction 30, ReflectDmg 31
WeaponStatType: Attack 0, MovSpeed 1, CritRate 2, CritDamage 3, AttackSpeed 4, AttackRange 5, Size 6, Penetration 7, ProjectileCount 8, ProjectileDuration 9, DamageBuffSelf 10
WeaponEffectType: None 0, Knockback 1, Burn 2, Freeze 3, Paralyze 4, Stun 5
DamageableStatType: MaxHp 0, Defense 1, DamageReduction 2, Recovery 3
MovementStatType: MovSpeed 0
EffectStackType: NoStackLonger 0, NoStackShorter 1, StackValue 2, StackTime 3
TimedRewardId: None 0, DailyLogin 1, DailyShop 2, GoldShopAd 3, Gold1 4, Gold2 5, NormalChestAdFree 6, SpecialChestAdFree 7, MythicRelic1 8, MythicHero1 9, StarterPack 10, HeartBundle 11, LegendaryRelic1 12, DiamondShopAd 13, HeartShopAd 14, HeartPack1 15, HeartPack2 16, GoldPack1 17, GoldPack2 18, GoldenKeyPack1 19, GoldenKeyPack2 20, GoldDungeonTicket 21, SoulDungeonTicket 22, TimeDungeonTicket 23, DiamondLobbyFree 24, FreeAdTicketWatchAd 25, FreeAdTicket30Mins 26, FreeAdTicketBuyGem 27, Stamina 28, DailyDeal 29, ResultDouble 30, CumulativeReward 31, QuickCumulativeReward 32, QdLogin 33, QdWatchAds 34, QdCollectCoin 36, QdCollectionDiamond 37, QdOpenNormalChest 38, QdEnhanceHero 39, QdEnhanceEquipment 40, QdEnhanceArtifact 41, QdPlayStage1 42, QdWinStage1 43, QdDefeatEnemies 44, QdDefeatBoss 45, QdTreasure 46, QwBlackMarket5 47, QwBlackMarket10 48, QwBlackMarket15 49, QwCompleteQd6 50, QwCompleteQd14 51, QwCompleteQd20 52, QwKill20000 53, QwKill40000 54, QwKill50Boss 55, RaidTicket 56, GoldDungeonTicketDiamond 57, DiamondDungeonTicketDiamond 58, EternalDungeonTicketDiamond 59, GoldDungeonTicketInterval 60, DiamondDungeonTicketInterval 61, EternalDungeonTicketInterval 62, AdFree24h 63, DailyQuestStar 64, ArtifactAd 65, SpinFree 66, SpinAd 67, DailyHammer 68, WeaponFree 69, OnlineRewardFree 70, QdUnlockNewRelic 71, QdCollectionHammer 72, QdUnlock1NewHero 73, QdUnlock3NewHero 74, QdUnlock5NewHero 75, DailyRewardPack 76, ClaimLimitedPack 77, OfflineReward 78
TimedStyle: FixedHour 0, Interval 1
TimedCycle: Daily 0, Weekly 1
QualityGrade: None 0, Common 1, Magic 2, Rare 3, Epic 4, Legendary 5, Mythic 6
ColorGrade: None 0, White 1, Green 2, Blue 3, Purple 4, Red 5, Cyan 6
RewardType: Diamond 0, Gold 1, Stamina 2, GoldenKey 3, MagicRune 4, RedBean 5, GoldDungeonTicket 6, SoulDungeonTicket 7, TimeDungeonTicket 8, AdFree 9, FreeAdTicket 10, Artifact 11, HeroSkin 12, Ad 13, EquipmentAdvancementStone 14, EquipmentEnhancementStone 15, HeroFragment 16, NormalChest 17, SpecialChest 18, Hammer 19, RelicFragment 20
CurrencyType: Free 0, Diamond 1, Gold 2, Iap 3, Ad 4, Event 5, Stamina 6, GoldenKey 7, MagicRune 8, RedBean 9, GoldDungeonTicket 10, SoulDungeonTicket 11, TimeDungeonTicket 12, Undo 13, AddBottle 14, NextLevel 15
PackageType: None 0, GoldAd 1, Gold1 2, Gold2 3, Gold3 4, Gold4 5, Gold5 6, DiamondAd 7, Diamond1 8, Diamond2 9, Diamond3 10, Diamond4 11, Diamond5 12, Stamina 13, EquipmentAdvancementStoneAdFree 14, EquipmentEnhancementStone20 15, EquipmentEnhancementStone50 16, HeroFragment1 17, HeroFragment2 18, NormalChest 19, SpecialChest 20, GoldenKey1 21, GoldenKey2 22, GoldDungeonTicketAd 23, SoulDungeonTicketAd 24, TimeDungeonTicketAd 25, HeroMiner 26, HeroTinker 27, StarterPack 28, ExclusiveGrowthBundle 29, HeartBundle 30, SuperDeal 31, LegendaryRelic1 32, AdFree 33, AdFreeBundle 34, BoosterPack1 35, BoosterPack2 36, BoosterPack3 37, GoldDungeonTicketDiamond 38, SoulDungeonTicketDiamond 39, TimeDungeonTicketDiamond 40, GameSpeed 41, MythicSale 42, Artifact 43, DailyLoginPass 44, CraftRelic 45
SpinRewardType: Diamond 0, Gold 1, Dice1 2, Dice2 3, Dice3 4, Dice4 5, Dice5 6, Dice6 7, HealPotion 8, RevivePotion 9, Discount70 10, Discount30 11
BuildingType: None 0, Fort 1, Bonfire 2, GoldMine 3, Wall 4, Bot 5, Home 6, BotCarpenter 7, BotArcher 8, BotSoldier 9, BotUmbrella 10, All 11
WeaponSlotType: None 0, MeleeWeapon 1, RangeWeapon 2, Pet 3
HeroElement: None 0, Ember 1, Mist 2, Surge 3, Earth 4, Light 5, Shadow 6
HeroProfession: None 0, Vanguard 1, Blademaster 2, Luminar 3, Arcanist 4, Striker 5
HeroActiveEffectType: None 0, Lightning 1, Tornado 2
EnemySkillType: None 0, Frenzy 1, Necromancy 2, Curse 3, LifeDrain 4, Fear 5, LowMorale 6, Sacrifice 7, Meteor 8
BonusCardType: None 0, Move1Tile 1, Move2Tile 2, Move3Tile 3, Move4Tile 4, Move5Tile 5, Move6Tile 6, Healing 7, Revival 8, Discount 9, Gold 10, Diamond 11
AchievementType: EarnGold 0, EarnDiamond 1, MakeInAppPurchase 2, UnlockHero 3, UnlockHeroSkin 4, UpgradeHero 5, UpgradeArtifact 6, UpgradeTalent 7, KillBoss 8, ClearWaveNormal 9, ClearWaveHard 10, ClearWaveHell 11, UnlockArtifact 12
AttendanceEventType: Attendance14Day 0, Attendance7Day 1
LevelNodeState: Normal 0, Vip 1, Special 2
BuffConditionType: None 0, HomeFullHp 1, Standing 2, NearbyHero 3, ReduceCurrentHp 4, Moving 5, Killed 6, RequireCount 7, NearbyBase 8, OnHit 9, Died 10, LostHp 11, Time 12, IncreaseCount 13, EnemyAttackBuilding 14, BonfireExists 15, EnemyWeakened 16, IsBoss 17, IsAlive 18, LogCount 19, HomeLostHp 20, DealingDamage 21
SpellId: None 0, Cruxcifix 1, Trap 2, Door 3
SpellGroup: None 0, FireBall 1, ForkedLightning 2, Axe 3, Bomb 4, Blade 5, EnergyBall 6, MagicArrow 7, Hellfire 8, ThunderCalling 9, RollingStone 10, SwordWind 11, IceBolt 12, ChaosDragon 13, BlackHole 14, Tornado 15, Spark 16, ShootingStar 17, Boomerang 18, PoisonCloud 19, BabyDragon 20, Laser 21, Missile 22, Bubble 23, Thorns 24, ChainLightning 25
SpellClass: None 0, Vegetable 1, Meat 2, Seafood 3
)";

// Builds one line of the listing for enumeration E from the engine's compile-time name helpers, so
// no member is typed by hand here. For LevelNodeState the result is "LevelNodeState: Normal 0, Vip
// 1, Special 2" followed by a newline. E has to be a type that typeName, enumValues and enumName
// all support.
template <class E>
std::string line() {
  // The expected text holds bare type names, so game::BuffEntity has to come out as BuffEntity,
  // without its namespace. Moving an enumeration to another namespace leaves the line alone, but
  // renaming the type changes it.
  std::string out = std::string(engine::typeName<E>()) + ":";
  // The first member follows the colon after one space, and later ones follow a comma and a space.
  // Switching the separator inside the loop avoids a trailing comma, so a type with a single
  // member reads "MovementStatType: MovSpeed 0".
  const char* separator = " ";
  // Members appear in the order enumValues returns them, which the expected text has as ascending
  // values. A member that enumValues left out would be missing from the line, and the comparison
  // would then fail.
  for (E v : engine::enumValues<E>()) {
    // The number is the member's real value, not its position in the loop. This matters where
    // values have a gap: in TimedRewardId, QdWatchAds is 34 and QdCollectCoin is 36, and a running
    // counter would print 35 for the second. Inserting a member without an explicit value in the
    // middle of an enumeration shifts the numbers after it, and that shows up here.
    out += separator + engine::enumName(v) + " " + std::to_string(static_cast<int>(v));
    separator = ", ";
  }
  // The newline belongs to the line itself, so the caller can join lines without adding
  // separators, and the last one ends in a newline just as the literal does.
  return out + "\n";
}

using EnumNamesGoldenTest = engine::testing::Fixture;

// Covers exactly the enumerations listed in the test body. A new one is not picked up by itself:
// it needs its header, a line<>() entry and a matching line in the expected text at the same
// position. Adding, renaming, renumbering or removing a member of a listed enumeration fails the
// test until the text is changed too.
TEST_F(EnumNamesGoldenTest, EveryEnumerationMatchesTheCheckedInText) {
  // The entries stand in the same order as the lines of the expected text, from BuffEntity to
  // SpellClass. Swapping two of them fails the test even though no enumeration has changed.
  const std::vector<std::string> lines = {
      line<game::BuffEntity>(),
      line<game::StatType>(),
      line<game::WeaponStatType>(),
      line<game::WeaponEffectType>(),
      line<game::DamageableStatType>(),
      line<game::MovementStatType>(),
      line<game::EffectStackType>(),
      line<game::TimedRewardId>(),
      line<game::TimedStyle>(),
      line<game::TimedCycle>(),
      line<game::QualityGrade>(),
      line<game::ColorGrade>(),
      line<game::RewardType>(),
      line<game::CurrencyType>(),
      line<game::PackageType>(),
      line<game::SpinRewardType>(),
      line<game::BuildingType>(),
      line<game::WeaponSlotType>(),
      line<game::HeroElement>(),
      line<game::HeroProfession>(),
      line<game::HeroActiveEffectType>(),
      line<game::EnemySkillType>(),
      line<game::BonusCardType>(),
      line<game::AchievementType>(),
      line<game::AttendanceEventType>(),
      line<game::LevelNodeState>(),
      line<game::BuffConditionType>(),
      line<game::SpellId>(),
      line<game::SpellGroup>(),
      line<game::SpellClass>()};
  std::string all;
  for (const std::string& l : lines) all += l;
  // The std::string operand makes this a comparison of characters, not of pointers. Comparing the
  // whole text at once also catches an entry that is missing or extra on either side, and on a
  // mismatch GoogleTest prints a line-by-line difference, which points to the enumeration that
  // changed.
  EXPECT_EQ(all, golden);
}

}  // namespace
