/*
 * Holds the wording, amounts and identifiers that the economy popups and their templates read, so
 * that a value used in several places is changed in one. On-screen texts stand beside names that
 * go only to traces, logs, ads or template lookup; changing those affects more than the display.
 * All blocks reopen the same namespace, so a name must be unique across them, and the prefix tells
 * which screen it belongs to. The views refer to string literals, which live as long as the
 * program, so callbacks may keep them.
 */
#pragma once
// Texts of the small economy popups and the dungeon raid.
#include <string_view>

namespace game::Texts {

inline constexpr std::string_view guideGoldTitle = "More gold";
inline constexpr std::string_view guideGoldBattle = "Play a battle";
inline constexpr std::string_view guideGoldPatrol = "Collect the patrol";
inline constexpr std::string_view guideGoldPack = "Daily reward pack";
inline constexpr std::string_view guideGoldGo = "Go";
// Goes to the log when goBattle finds no pager; the player does not see it.
inline constexpr std::string_view guideGoldNoPager = "PopupGuideGold: no lobby pager to go to the world page";

// The one source for the label, the diamonds granted, the traced amount and the reward popup, so
// what is shown matches what is paid.
inline constexpr int freeDiamondAmount = 50;
inline constexpr std::string_view freeDiamondTitle = "Free diamonds";
inline constexpr std::string_view freeDiamondAmountFormat = "x{0}";
// Names the placement to the ad helper; it is not a display text.
inline constexpr std::string_view freeDiamondAdPlacement = "free_diamond";
inline constexpr std::string_view freeDiamondGet = "Watch ad";
inline constexpr std::string_view traceFreeDiamondClaim = "freeDiamondPopup.claim";

inline constexpr std::string_view getDiamondTitle = "Get diamonds";
inline constexpr std::string_view getDiamondContent = "Diamonds come from quests, daily rewards and the shop";
inline constexpr std::string_view replacingFormationTitle = "Replace a hero";
inline constexpr std::string_view economyClose = "Close";

inline constexpr std::string_view purchaseTitle = "Purchase";
inline constexpr std::string_view tracePurchase = "purchase";
// The two values of the trace's "result" field. An ad purchase that is not answered produces
// neither.
inline constexpr std::string_view purchasePaid = "paid";
inline constexpr std::string_view purchaseShort = "short";

}  // namespace game::Texts

namespace game::Texts {

inline constexpr std::string_view raidTitle = "Raid";
inline constexpr std::string_view raidGoldName = "Gold dungeon";
inline constexpr std::string_view raidSoulName = "Soul dungeon";
inline constexpr std::string_view raidTimeName = "Time dungeon";
// Takes two values in order, the lower and upper end of the range.
inline constexpr std::string_view raidRangeFormat = "{0} - {1} per ticket";
inline constexpr std::string_view raidBestScoreFormat = "Best wave: {0}";
inline constexpr std::string_view raidListDescription = "Raid rewards";
inline constexpr std::string_view raidButton = "Raid";
inline constexpr std::string_view traceRaid = "raid";

}  // namespace game::Texts

namespace game::Texts {

inline constexpr std::string_view passAmountPrefix = "x";
inline constexpr std::string_view passListDescription = "Pass reward";
// Takes the day number: day 1 reads "Day 1".
inline constexpr std::string_view passDayFormat = "Day {0}";
inline constexpr std::string_view tracePassClaim = "pass.claim";
inline constexpr std::string_view passReady = "Claim";
inline constexpr std::string_view passClaimed = "Claimed";
inline constexpr std::string_view passLocked = "Locked";
inline constexpr std::string_view passInProgress = "...";

}  // namespace game::Texts

namespace game::Texts {

// At this rate the 61 characters of the first page take about two seconds.
inline constexpr float storyRevealCharsPerSecond = 30.f;
inline constexpr std::string_view storyNext = "Next";
inline constexpr std::string_view storyStart = "Start";
inline constexpr std::string_view traceStoryPage = "story.page";
// Placeholder pages until the story's own pictures and texts exist.
inline constexpr std::string_view storyPages[] = {
    "The kingdom's last fort stands alone at the edge of the wild.",
    "Night after night the monsters come, and every night there are more.",
    "Build, recruit and hold the line: the dawn depends on you.",
};
inline constexpr std::string_view gameOverTitle = "Game over";
inline constexpr std::string_view gameOverRestart = "Restart";
inline constexpr std::string_view gameOverHome = "Home";

}  // namespace game::Texts

namespace game::Texts {

inline constexpr std::string_view rhythmTitle = "Rhythm";
inline constexpr std::string_view rhythmStart = "Start";
inline constexpr std::string_view rhythmPress = "Press";
inline constexpr int rhythmTemplatePoints = 8;

}  // namespace game::Texts

namespace game::Texts {

inline constexpr std::string_view newCardTitle = "New hero";
inline constexpr std::string_view newCardOpen = "Open";
inline constexpr std::string_view newCardOk = "OK";
inline constexpr std::string_view newCardNoHero = "PopupNewCard: opened without a hero";

}  // namespace game::Texts

namespace game::Texts {

// The shells' placeholder contents.
inline constexpr std::string_view prisonTitle = "Prison";
inline constexpr std::string_view resultDeckName = "Player";
inline constexpr std::string_view resultDeckLevel = "Lv. 1";
// The deck places rows 200 apart from x -300. A fifth would be centred at x 500, beyond the right
// edge at 410, so raising this number also means changing the layout.
inline constexpr int resultDeckHeroRows = 4;
inline constexpr std::string_view freeAdTicketAmount = "x1";
inline constexpr std::string_view freeAdTicketCondition = "Daily";
inline constexpr std::string_view freeAdTicketPrice = "Free";

// The gallery's hosts of rows and widgets without a popup of their own, and its sample pass.
inline constexpr std::string_view galleryPassRowId = "GalleryPassRow";
inline constexpr std::string_view galleryPassRowTitle = "Sample pass";
// Like the other two host ids, it is used both to register the host and to open it; both places
// must use the same constant.
inline constexpr std::string_view galleryResultDeckId = "GalleryResultDeck";
inline constexpr std::string_view galleryResultDeckTitle = "Result deck";
inline constexpr std::string_view galleryFreeAdTicketId = "GalleryFreeAdTicket";
inline constexpr std::string_view galleryFreeAdTicketTitle = "Free ticket row";
// Used to start the sample pass and again as the row's key, so the row refers to the pass just
// started.
inline constexpr std::string_view gallerySamplePassKey = "GallerySamplePass";
inline constexpr int gallerySamplePassDays = 7;
// Logged as a warning when sampleHero has to make its placeholder.
inline constexpr std::string_view galleryNoHero = "MetaGallery: no hero in the configuration; the new card shows a placeholder";
inline constexpr std::string_view gallerySampleHeroName = "Sample hero";

}  // namespace game::Texts
