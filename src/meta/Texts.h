#pragma once
// Fixed texts of the meta features.
#include <string_view>

namespace game::Texts {

/// Followed by a tutorial step's member name: the key of its saved done flag.
inline constexpr std::string_view tutorialDoneKeyPrefix = "Tutorial.Done.";
/// The folder of the tutorials' templates, each named after its step's member name.
inline constexpr std::string_view tutorialFolder = "Tutorials";
inline constexpr std::string_view rewardListClose = "OK";

/// The custom id of the daily hammer treasure popup, which the build page opens when hammers run out.
inline constexpr std::string_view dailyTreasureHammerId = "PopupDailyTreasureHammer";

/// The build page's tutorial lines: the first ten-draw, then its equip-all.
inline constexpr std::string_view tutorialCraftBuildingLine = "Tap to build ten buildings with your hammers";
inline constexpr std::string_view tutorialApplyCraftingLine = "Tap to equip them all at once";

// ---- page tutorials ----
inline constexpr std::string_view tutorialPageBuildLines[] = {"Your buildings wait on the build page", "Draw buildings with hammers"};
inline constexpr std::string_view tutorialPageHeroLines[] = {"Meet your heroes", "Level them up with cards and coins"};
inline constexpr std::string_view tutorialPageRelicLines[] = {"Relics make you stronger", "Craft your first relic",
                                                             "Tap a relic to see and level it"};

inline constexpr std::string_view traceTutorialPage = "tutorial.page";

}  // namespace game::Texts
