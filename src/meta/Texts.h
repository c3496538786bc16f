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

// ---- stamina refills ----
/// The amount line of an offer ({0}: the stamina). Placeholder.
inline constexpr std::string_view staminaAmountFormat = "+{0}";
/// Around a diamond price. Placeholders.
inline constexpr std::string_view staminaPricePrefix = "";
inline constexpr std::string_view staminaPriceSuffix = " D";
/// The countdown line: {0} the gain label, {1} the time text. Placeholder.
inline constexpr std::string_view staminaCountdownFormat = "{0} in {1}";
/// The gain label ({0}: the stamina of one step). Placeholder.
inline constexpr std::string_view staminaGainFormat = "+{0}";
inline constexpr std::string_view staminaTimePrefix = "";
inline constexpr std::string_view staminaTimeSuffix = "";
/// {0} minutes, {1} seconds. Placeholder.
inline constexpr std::string_view staminaTimerFormat = "{0:00}:{1:00}";
inline constexpr std::string_view staminaFullLabel = "Full";
inline constexpr std::string_view staminaRewardDescription = "Stamina refilled";
/// Ad placements (the item ids the ads helper reports). Placeholders.
inline constexpr std::string_view buyStaminaAdPlacement = "BuyStamina";
inline constexpr std::string_view buyEnergyAdPlacement = "BuyEnergy";
inline constexpr std::string_view buyEnergyNotEnoughDiamonds = "Not enough diamonds";
inline constexpr std::string_view buyStaminaTitle = "STAMINA";
inline constexpr std::string_view buyEnergyTitle = "ENERGY";
inline constexpr std::string_view buttonBuyWithDiamond = "ButtonBuyWithDiamond";
inline constexpr std::string_view buttonGetAd = "ButtonGetAd";
inline constexpr std::string_view buttonCloseName = "ButtonClose";
inline constexpr std::string_view closeLabel = "Close";
inline constexpr std::string_view watchAdLabel = "Watch ad";
/// The object of the stamina recoverer's routines, kept with the ticket recoverers.
inline constexpr std::string_view traceStaminaRecover = "stamina.recover";
inline constexpr std::string_view traceStaminaBuy = "stamina.buy";

// ---- settings ----
inline constexpr std::string_view settingTitle = "SETTINGS";
inline constexpr std::string_view settingMusicSlider = "SliderMusic";
inline constexpr std::string_view settingSoundSlider = "SliderSound";
inline constexpr std::string_view settingMusicLabel = "Music";
inline constexpr std::string_view settingSoundLabel = "Sound";
inline constexpr std::string_view settingButtonVibration = "ButtonVibration";
inline constexpr std::string_view settingVibrationLabel = "Vibration";
inline constexpr std::string_view settingVibrationOn = "ON";
inline constexpr std::string_view settingVibrationOff = "OFF";
inline constexpr std::string_view settingButtonPolicy = "ButtonPolicy";
inline constexpr std::string_view settingPolicyLabel = "Privacy policy";
inline constexpr std::string_view settingButtonHelp = "ButtonHelp";
inline constexpr std::string_view settingHelpLabel = "Help";
inline constexpr std::string_view settingButtonDebugMode = "ButtonDebugMode";
inline constexpr std::string_view settingDebugModeLabel = "Debug";
inline constexpr std::string_view settingButtonOtherGames = "ButtonOtherGames";
inline constexpr std::string_view settingOtherGamesLabel = "More games";
/// The policy page and the support mail. Placeholders (no real addresses).
inline constexpr std::string_view policyUrl = "https://example.com/privacy-policy";
inline constexpr std::string_view supportMailPrefix = "mailto:";
inline constexpr std::string_view supportMailAddress = "support@example.com";
inline constexpr std::string_view supportMailSubjectJoin = "?subject=";
inline constexpr std::string_view supportMailSubject = "Support request: ";

// ---- black market ----
/// The lobby button of the market (scripts click it by this name) and its time-left text.
inline constexpr std::string_view blackMarketButtonName = "ButtonBlackMarket";
inline constexpr std::string_view blackMarketTimeLeftName = "TimeLeft";
inline constexpr std::string_view blackMarketButtonLabel = "Black market";
/// {0}: the time left as a timer. Placeholder.
inline constexpr std::string_view blackMarketEntranceTimeFormat = "{0}";
/// {0} hours, {1} minutes, {2} seconds. Placeholder.
inline constexpr std::string_view blackMarketPopupTimeFormat = "Ends in {0:00}:{1:00}:{2:00}";
inline constexpr std::string_view blackMarketTitle = "BLACK MARKET";
inline constexpr std::string_view blackMarketButtonRefresh = "ButtonRefresh";
inline constexpr std::string_view blackMarketRefreshLabel = "Refresh";
/// {0} the colour code, {1} the refreshes left, {2} the allowance. Placeholder.
inline constexpr std::string_view blackMarketRefreshFormat = "<color={0}>{1}/{2}</color>";
inline constexpr std::string_view blackMarketRefreshColorLeft = "#FFFFFF";
inline constexpr std::string_view blackMarketRefreshColorNone = "#FF4040";
inline constexpr std::string_view blackMarketPricePrefix = "";
inline constexpr std::string_view blackMarketPriceSuffix = "";
inline constexpr std::string_view blackMarketRewardDescription = "Bought at the black market";
inline constexpr std::string_view blackMarketAdPlacement = "BlackMarketRefresh";
/// A row of the market: "Row0" ... "Row5", each with its price button.
inline constexpr std::string_view blackMarketRowPrefix = "Row";
inline constexpr std::string_view blackMarketButtonPrice = "ButtonPrice";
inline constexpr std::string_view blackMarketSoldOut = "SOLD";
inline constexpr std::string_view traceBlackMarketOpen = "blackMarket.open";
inline constexpr std::string_view traceBlackMarketBuy = "blackMarket.buy";
inline constexpr std::string_view traceBlackMarketRefresh = "blackMarket.refresh";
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
