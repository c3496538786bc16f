#pragma once
// Fixed texts of the meta features.
#include <string_view>

namespace game::Texts {

/// Followed by a tutorial step's member name: the key of its saved done flag.
inline constexpr std::string_view tutorialDoneKeyPrefix = "Tutorial.Done.";
/// The folder of the tutorials' templates, each named after its step's member name.
inline constexpr std::string_view tutorialFolder = "Tutorials";
inline constexpr std::string_view rewardListClose = "OK";
/// The reward list's line when its opener gives no description.
inline constexpr std::string_view rewardListTitle = "Rewards";
/// The reward list's line over a chest's contents.
inline constexpr std::string_view chestContentsDescription = "Chest opened!";
/// The claim popup's amount ("+50"), and the in-game claim popup's.
inline constexpr std::string_view claimAmountPrefix = "+";
inline constexpr std::string_view claimButtonLabel = "Claim";
inline constexpr std::string_view claimTitle = "Reward";

/// The custom id of the daily hammer treasure popup, which the build page opens when hammers run out.
inline constexpr std::string_view dailyTreasureHammerId = "PopupDailyTreasureHammer";

/// The build page's tutorial lines: the first ten-draw, then its equip-all.
inline constexpr std::string_view tutorialCraftBuildingLine = "Tap to build ten buildings with your hammers";
inline constexpr std::string_view tutorialApplyCraftingLine = "Tap to equip them all at once";

/// The developer scene of the meta screens (--scene MetaGallery), its canvas (the root a script
/// clicks through), the scroll view and its column of buttons, and the counter bar.
inline constexpr std::string_view metaGallerySceneName = "MetaGallery";
inline constexpr std::string_view metaGalleryCanvasName = "MetaGallery";
inline constexpr std::string_view metaGalleryListName = "Screens";
inline constexpr std::string_view metaGalleryColumnName = "Column";
inline constexpr std::string_view metaGalleryCountersName = "Counters";

/// The description of the gallery's reward lists.
inline constexpr std::string_view galleryRewardListDescription = "Gallery rewards";

/// Trace events: a gallery button opened its screen (name).
inline constexpr std::string_view traceGalleryOpen = "gallery.open";
/// The reward list got a list (items, grant) and showed a row (index, type, amount).
inline constexpr std::string_view traceRewardListOpen = "rewardList.open";
inline constexpr std::string_view traceRewardListRow = "rewardList.row";
/// A chest opening started (type, count) and its contents were drawn and granted (items).
inline constexpr std::string_view traceChestOpen = "chest.open";
inline constexpr std::string_view traceChestContents = "chest.contents";

}  // namespace game::Texts
