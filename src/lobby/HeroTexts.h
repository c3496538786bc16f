#pragma once
// Fixed texts of the hero page, its ladder, equipment slots, hero info popup and hero lists.
#include <string_view>

namespace game::Texts {

// ---- unlock ladder ----
/// A ladder row's required stage, filled with the stage.
inline constexpr std::string_view heroLadderRequiredStageFormat = "Reach stage {0}";
/// The shared price text: {0} the highlight markup, {1} the price.
inline constexpr std::string_view heroPriceFormat = "{0}{1}";
/// The reward-list description of a hero bought on the ladder.
inline constexpr std::string_view heroLadderRewardDescription = "New hero unlocked!";

// ---- equipment slots ----
/// A slot's level, filled with the level.
inline constexpr std::string_view heroEquipmentLevelFormat = "Lv.{0}";
/// The log slot's power, a percentage.
inline constexpr std::string_view heroEquipmentPercentFormat = "+{0}%";
/// The icon models' paths, each followed by the icon level: the pet's parts, then the weapons'
/// shared parts and their melee and ranged parts.
inline constexpr std::string_view equipmentIconRoot = "Icons";
inline constexpr std::string_view equipmentIconPet = "Pet";
inline constexpr std::string_view equipmentIconEquipment = "Equipment";
inline constexpr std::string_view equipmentIconWeapon = "Weapon";
inline constexpr std::string_view equipmentIconMelee = "Melee";
inline constexpr std::string_view equipmentIconRanged = "Ranged";
/// The saved flag that would clear the equipment tab's badge; nothing sets it.
inline constexpr std::string_view heroEquipmentSeenKey = "HeroEquipmentTabSeen";
/// The gold guide popup's fixed id.
inline constexpr std::string_view popupGuideGoldId = "PopupGuideGold";

// ---- hero info popup ----
/// The shared one-number format.
inline constexpr std::string_view heroOneNumberFormat = "{0}";
/// The hero level's prefix and suffix around the number.
inline constexpr std::string_view heroLevelPrefix = "Lv.";
inline constexpr std::string_view heroLevelSuffix = "";
/// A stat level in the popup's header, filled with the level.
inline constexpr std::string_view heroStatLevelFormat = "Lv.{0}";
inline constexpr std::string_view heroMaxLevelToast = "The hero is at its highest level";
inline constexpr std::string_view heroNotEnoughCardsToast = "Not enough hero cards";
/// The selected-hero widget's unlock button.
inline constexpr std::string_view heroLockedToast = "Collect this hero's cards to unlock it";
/// A talent row's unlock level prefix.
inline constexpr std::string_view heroTalentLevelPrefix = "Lv.";
/// A stat row: level of maximum; its buff value; the hero level it needs.
inline constexpr std::string_view heroStatRowLevelFormat = "{0}/{1}";
inline constexpr std::string_view heroStatRowBuffFormat = "+{0}";
/// The card slider: held of needed, and the text when no card is needed.
inline constexpr std::string_view heroCardProgressFormat = "{0}/{1}";
inline constexpr std::string_view heroCardProgressNone = "MAX";

// ---- hero lists ----
/// The owned-count title: owned of configured.
inline constexpr std::string_view heroCountTitleFormat = "Heroes {0}/{1}";

// ---- labels and content ----
inline constexpr std::string_view heroLadderBuyLabel = "Unlock";
inline constexpr std::string_view heroTabLadder = "Unlock";
inline constexpr std::string_view heroTabEquipment = "Equipment";
inline constexpr std::string_view heroTabHeroes = "Heroes";
inline constexpr std::string_view heroTabTalents = "Talents";
inline constexpr std::string_view heroTabStats = "Stats";
inline constexpr std::string_view heroLevelUpLabel = "Level up";
inline constexpr std::string_view heroStatLevelUpLabel = "+1";
inline constexpr std::string_view heroStatBatchLabel = "Max";
inline constexpr std::string_view heroCloseLabel = "Close";
inline constexpr std::string_view heroTalentDescription = "A new talent";
/// The animations of a hero preview model.
inline constexpr std::string_view heroPreviewAnimIdle = "idle";
inline constexpr std::string_view heroPreviewAnimWalk = "walk";

// ---- trace kinds ----
inline constexpr std::string_view traceHeroLadder = "hero.ladder";
inline constexpr std::string_view traceHeroEquipment = "hero.equipment";
inline constexpr std::string_view traceHeroLevelUp = "hero.levelup";
inline constexpr std::string_view traceHeroStat = "hero.stat";
/// The level-up paths in the trace.
inline constexpr std::string_view traceLevelUpPathPopup = "popup";
inline constexpr std::string_view traceLevelUpPathTalents = "talents";

}  // namespace game::Texts
