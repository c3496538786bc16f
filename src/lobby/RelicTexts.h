#pragma once
// Fixed texts of the relic page, its craft, the formation slots and selected-relic panel, the relic
// info popups and the page tutorials. Placeholders until the game's own wording exists.
#include <string_view>

namespace game::Texts {

// ---- relic page and craft ----
/// The price line: {0} the affordability markup, {1} the diamonds held, {2} the craft's price.
inline constexpr std::string_view relicPriceLineFormat = "{0}{1}</color>/{2}";
/// Put before a relic's level ("Lv.3").
inline constexpr std::string_view relicLevelPrefix = "Lv.";
/// A tap on a relic not owned.
inline constexpr std::string_view relicNotOwnedToast = "Craft this relic first";
/// The rewarded-ad placement of the ad craft.
inline constexpr std::string_view relicCraftAdPlacement = "relic_craft";
/// Logged, followed by the grade, for a relic the page has no group for.
inline constexpr std::string_view relicPageUngrouped = "UiLobbyListRelic: no group for a relic of grade ";
/// A relic cell's object name: the prefix and the relic's id (what scripts click).
inline constexpr std::string_view relicCellPrefix = "Relic";
/// Logged, followed by the id, when the craft test object names no relic.
inline constexpr std::string_view relicCraftTestMissing = "UiLobbyListRelic: the craft test names no relic with id ";
inline constexpr std::string_view relicCraftLabel = "Craft";
inline constexpr std::string_view relicCraftAdLabel = "Craft (Ad)";
inline constexpr std::string_view relicAttributesLabel = "Attributes";
inline constexpr std::string_view relicGroupTitles[] = {"Common", "Rare", "Epic", "Legendary"};
inline constexpr std::string_view relicRewardTitle = "New relic!";
inline constexpr std::string_view relicCloseLabel = "Close";
/// The close button's object name in the craft reward popup (scripts click it).
inline constexpr std::string_view relicRewardCloseName = "ButtonCloseRelicReward";
/// The relic cells' state marker, one label per state: not owned, new, introduced.
inline constexpr std::string_view relicStateLabels[] = {"", "NEW", ""};

// ---- formation slots and selected-relic panel ----
inline constexpr std::string_view relicFormationFullToast = "All relic slots are taken";
inline constexpr std::string_view relicMaxLevelToast = "This relic is at its highest level";
inline constexpr std::string_view relicUnlockToast = "Craft relics to unlock them";
/// The effect preview's level line, filled with the level.
inline constexpr std::string_view relicPreviewLevelFormat = "Lv.{0}";
inline constexpr std::string_view relicEquipLabel = "Equip";
inline constexpr std::string_view relicUnequipLabel = "Unequip";
inline constexpr std::string_view relicUpgradeLabel = "Upgrade";
inline constexpr std::string_view relicUnlockLabel = "Unlock";

// ---- info popups ----
/// The artifact popup's coin cost line: a prefix, the cost, a suffix.
inline constexpr std::string_view relicCoinCostPrefix = "";
inline constexpr std::string_view relicCoinCostSuffix = " coins";

// ---- trace kinds ----
inline constexpr std::string_view traceRelicCraft = "relic.craft";
inline constexpr std::string_view traceRelicLevelUp = "relic.levelup";
inline constexpr std::string_view traceRelicIntroduced = "relic.introduced";
/// The craft's ways of paying, and the level-up's.
inline constexpr std::string_view traceRelicPaidDiamond = "diamond";
inline constexpr std::string_view traceRelicPaidAd = "ad";
inline constexpr std::string_view traceRelicPaidCards = "cards";
inline constexpr std::string_view traceRelicPaidCoins = "coins";

}  // namespace game::Texts
