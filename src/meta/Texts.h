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

/// The daily login calendar: a cell's day label, the reward list's line and the doubled claim's ad.
inline constexpr std::string_view dailyRewardDayFormat = "Day {0}";
inline constexpr std::string_view dailyRewardListDescription = "Daily login reward";
inline constexpr std::string_view dailyRewardAdPlacement = "DailyRewardX2";
inline constexpr std::string_view dailyRewardTitle = "Daily Login";
inline constexpr std::string_view dailyRewardGet = "Claim";
inline constexpr std::string_view dailyRewardGetX2 = "Claim x2 (Ad)";

/// The online-time rewards: a row's time left (minutes and seconds) and the reward list's line.
inline constexpr std::string_view onlineRewardTimerFormat = "{0:00}:{1:00}";
inline constexpr std::string_view onlineRewardListDescription = "Online time rewards";
inline constexpr std::string_view onlineRewardTitle = "Online Rewards";
inline constexpr std::string_view onlineRewardClaim = "Claim";
inline constexpr std::string_view onlineRewardClaimed = "Claimed";

/// The patrol reward: the time to the next step, the full mark and the reward list's line.
inline constexpr std::string_view offlineRewardTimerFormat = "Next in {0:00}:{1:00}:{2:00}";
inline constexpr std::string_view offlineRewardFull = "Full";
inline constexpr std::string_view offlineRewardListDescription = "Patrol reward";
inline constexpr std::string_view offlineRewardTitle = "Patrol";
inline constexpr std::string_view offlineRewardClaim = "Claim";
/// The spare patrol popup nothing opens: its two buttons.
inline constexpr std::string_view patrolRewardClaim = "Claim";
inline constexpr std::string_view patrolRewardBonus = "Bonus";

/// The daily hammers: the ad's placement, the reward list's line and the three button looks.
inline constexpr std::string_view dailyHammerAdPlacement = "DailyHammerAd";
inline constexpr std::string_view dailyHammerListDescription = "Daily hammers";
inline constexpr std::string_view dailyHammerTitle = "Daily Hammers";
inline constexpr std::string_view dailyHammerAmount = "x10";
inline constexpr std::string_view dailyHammerFree = "Free";
inline constexpr std::string_view dailyHammerAd = "Watch Ad";
inline constexpr std::string_view dailyHammerUsedUp = "Come back tomorrow";

/// The daily reward pack: the time left (hours), the reward list's line and the ad's placement.
inline constexpr std::string_view rewardPackTimerFormat = "{0:00}:{1:00}:{2:00}";
inline constexpr std::string_view rewardPackListDescription = "Daily reward pack";
inline constexpr std::string_view rewardPackAdPlacement = "DailyRewardPack";
inline constexpr std::string_view rewardPackTitle = "Daily Pack";
inline constexpr std::string_view rewardPackClaim = "Claim (Ad)";

/// The close button of the daily popups, and the names scripted runs click.
inline constexpr std::string_view buttonCloseName = "ButtonClose";
inline constexpr std::string_view dailyButtonGetName = "ButtonGet";
inline constexpr std::string_view dailyButtonGetX2Name = "ButtonGetX2";
inline constexpr std::string_view onlineButtonClaimName = "ButtonClaim";
inline constexpr std::string_view offlineButtonClaimName = "ButtonClaim";
inline constexpr std::string_view patrolButtonBonusName = "ButtonBonus";
inline constexpr std::string_view hammerButtonDailyName = "ButtonDaily";
inline constexpr std::string_view hammerButtonAdsName = "ButtonAds";
inline constexpr std::string_view packButtonClaimName = "ButtonClaim";

/// Trace kinds of the daily claims.
inline constexpr std::string_view traceDailyClaim = "daily.claim";
inline constexpr std::string_view traceOnlineClaim = "online.claim";
inline constexpr std::string_view traceOfflineClaim = "offline.claim";
inline constexpr std::string_view traceHammerClaim = "hammer.claim";
inline constexpr std::string_view tracePackClaim = "pack.claim";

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

// ---- tutorial director and step tracker ----
inline constexpr std::string_view traceTutorialShow = "tutorial.show";
inline constexpr std::string_view traceTutorialStep = "tutorial.step";
inline constexpr std::string_view traceTutorialEnd = "tutorial.end";

// ---- start-up queue ----
inline constexpr std::string_view traceStartupQueue = "startup.queue";

// ---- rating popup ----
inline constexpr std::string_view ratingTitle = "Enjoying the game?";
inline constexpr std::string_view ratingTapStar = "Tap a star to rate us";
inline constexpr std::string_view ratingDoRate = "Thank you! Please rate us in the store";
inline constexpr std::string_view ratingDoFeedback = "Tell us how we can do better";
inline constexpr std::string_view ratingRateButton = "RATE";
inline constexpr std::string_view ratingFeedbackButton = "FEEDBACK";
inline constexpr std::string_view ratingNoStarToast = "Please choose a star first";
/// The feedback link: the three parts, then the escaped subject part followed by the product name.
inline constexpr std::string_view ratingFeedbackUrlParts[] = {"mailto:", "feedback@example.com", "?subject="};
inline constexpr std::string_view ratingFeedbackSubject = "Feedback on ";
/// Placeholder star clips, one per star index.
inline constexpr std::string_view ratingStarSounds[] = {"sounds/button_click", "sounds/button_click", "sounds/button_click",
                                                        "sounds/resource_collect", "sounds/resource_collect"};
inline constexpr std::string_view traceRatingOpen = "rating.open";
inline constexpr std::string_view traceRatingDone = "rating.done";
inline constexpr std::string_view galleryRating = "Rating";
inline constexpr std::string_view galleryTutorialPrefix = "Tutorial";

}  // namespace game::Texts

namespace game::Texts {

// ---- quests and daily star milestones ----
/// A quest row's progress: steps done, steps needed.
inline constexpr std::string_view questProgressFormat = "{0}/{1}";
/// Around a quest's star value.
inline constexpr std::string_view questStarPrefix = "+";
inline constexpr std::string_view questStarSuffix = " stars";
/// Around a milestone's required stars.
inline constexpr std::string_view milestonePrefix = "";
inline constexpr std::string_view milestoneSuffix = "";
inline constexpr std::string_view milestoneRewardDescription = "Daily star reward";
/// The reward list could not open: the reward is granted without it.
inline constexpr std::string_view rewardListMissing = "reward list did not open; granted without it: ";
inline constexpr std::string_view questPopupTitle = "Daily quests";
inline constexpr std::string_view questClaim = "Claim";
inline constexpr std::string_view traceQuestClaim = "quest.claim";
inline constexpr std::string_view traceMilestoneClaim = "milestone.claim";

// ---- achievements ----
inline constexpr std::string_view achievementProgressFormat = "{0}/{1}";
inline constexpr std::string_view achievementAmountPrefix = "x";
inline constexpr std::string_view achievementAmountSuffix = "";
inline constexpr std::string_view achievementPanelTitle = "Achievements";
inline constexpr std::string_view achievementNotReady = "achievement claim refused, not ready: ";
inline constexpr std::string_view achievementAtTop = "achievement claim refused, already at its top level: ";
inline constexpr std::string_view traceAchievementClaim = "achievement.claim";
/// A stage's wave milestone.
inline constexpr std::string_view stageWaveFormat = "Wave {0}";
inline constexpr std::string_view stageAchievementDescription = "Stage reward";
inline constexpr std::string_view stageAchievementTitle = "Stage rewards";
inline constexpr std::string_view stageMilestoneNotReady = "stage milestone claim refused, not ready: ";

// ---- lucky spin ----
inline constexpr std::string_view luckySpinTitle = "Lucky spin";
inline constexpr std::string_view luckySpinButton = "Spin";
/// Shown for 1.5 s when today's free spin is used.
inline constexpr std::string_view luckySpinUsedToday = "Come back tomorrow for another spin";
inline constexpr std::string_view luckySpinNoItem = "lucky spin: no item in slot ";
inline constexpr std::string_view traceSpinResult = "spin.result";

}  // namespace game::Texts

namespace game::Texts {
/// The custom ids of the hosts of the achievement panel and the stage reward list.
inline constexpr std::string_view achievementPanelId = "PopupAchievement";
inline constexpr std::string_view stageAchievementListId = "PopupStageAchievement";
inline constexpr std::string_view questScreenClose = "Close";
}  // namespace game::Texts

namespace game::Texts {
/// Object names that scripts click.
inline constexpr std::string_view questClaimButton = "ButtonClaim";
inline constexpr std::string_view luckySpinButtonName = "ButtonSpin";
}  // namespace game::Texts

namespace game::Texts {
/// The gallery's buttons of the quests, achievements, stage rewards and wheel.
inline constexpr std::string_view galleryQuests = "Quests";
inline constexpr std::string_view galleryAchievements = "Achievements";
inline constexpr std::string_view galleryStageRewards = "StageRewards";
inline constexpr std::string_view galleryLuckySpin = "LuckySpin";
}  // namespace game::Texts

namespace game::Texts {
/// A stage milestone's state when it is not ready, and once claimed.
inline constexpr std::string_view stageInProgress = "In progress";
inline constexpr std::string_view stageClaimed = "Claimed";
// ---- page tutorials ----
inline constexpr std::string_view tutorialPageBuildLines[] = {"Your buildings wait on the build page", "Draw buildings with hammers"};
inline constexpr std::string_view tutorialPageHeroLines[] = {"Meet your heroes", "Level them up with cards and coins"};
inline constexpr std::string_view tutorialPageRelicLines[] = {"Relics make you stronger", "Craft your first relic",
                                                             "Tap a relic to see and level it"};

inline constexpr std::string_view traceTutorialPage = "tutorial.page";

// ---- the shop ----
/// The shop's affix text: the prefix and suffix of prices and amounts, and the reward list's
/// description (empty: the list keeps its own).
inline constexpr std::string_view shopAffix = "";
/// The ad placement of an ad-priced offer, filled with its package type's name.
inline constexpr std::string_view shopAdPlacementFormat = "Shop_{0}";
inline constexpr std::string_view shopNoPackage = "shop: no package definition for ";
inline constexpr std::string_view traceShopBuy = "shop.buy";
inline constexpr std::string_view traceShopGrant = "shop.grant";

// ---- the shop's limited offers and chest slots ----
/// A daily-limit offer's uses left today, then its limit.
inline constexpr std::string_view shopLimitFormat = "{0}/{1}";
/// A daily-limit offer pressed with no use left today.
inline constexpr std::string_view shopLimitReached = "No more today";
/// A timed offer pressed before its next use is ready.
inline constexpr std::string_view shopTimedNotReady = "Not ready yet";
/// The artifact offer's price: the colour markup, the diamonds held, the price.
inline constexpr std::string_view shopArtifactPriceFormat = "{0}{1}</color>/{2}";
inline constexpr std::string_view shopNoRow = "shop: no timed row for ";
inline constexpr std::string_view shopChestNoItem = "shop chest: no timed item";
inline constexpr std::string_view shopChestNoOpening = "shop chest: the chest popup could not open for ";
inline constexpr std::string_view shopChestItemGone = "shop chest: the paying item is gone; its use is counted on the row ";
inline constexpr std::string_view traceChestQueued = "chest.queued";
/// The shop page's objects of these offers, for scripts: the offers, a chest slot (filled with its
/// package type's name) with its offer, countdown and golden-key card and button.
inline constexpr std::string_view shopFreeOnceName = "ShopFreeOnce";
inline constexpr std::string_view shopDailyLimitName = "ShopDailyLimit";
inline constexpr std::string_view shopDailyLimitFreeOnceName = "ShopDailyLimitFreeOnce";
inline constexpr std::string_view shopArtifactName = "ShopArtifact";
inline constexpr std::string_view shopChestSlotFormat = "ShopChest{0}";
inline constexpr std::string_view shopChestOfferName = "Offer";
inline constexpr std::string_view shopChestCountdownName = "Countdown";
inline constexpr std::string_view shopChestGoldenKeyName = "GoldenKey";
/// The label of a chest's golden-key button.
inline constexpr std::string_view shopGoldenKeyLabel = "KEYS";
inline constexpr std::string_view shopButtonGoldenKey = "ButtonGoldenKey";

}  // namespace game::Texts

namespace game::Texts {
// ---- lobby entrances ----
/// The world page's column of entrance buttons, and each button's object name and label.
inline constexpr std::string_view entranceColumn = "LobbyEntrances";
inline constexpr std::string_view entranceDailyReward = "MetaDailyReward";
inline constexpr std::string_view entranceOnlineReward = "MetaOnlineReward";
inline constexpr std::string_view entrancePatrolReward = "MetaPatrolReward";
inline constexpr std::string_view entranceQuest = "MetaQuest";
inline constexpr std::string_view entranceRewardPack = "MetaRewardPack";
inline constexpr std::string_view entranceRewardPackHolder = "MetaRewardPackHolder";
inline constexpr std::string_view entranceLuckySpin = "MetaLuckySpin";
inline constexpr std::string_view entranceTreasureHammer = "MetaTreasureHammer";
inline constexpr std::string_view entranceDailyRewardLabel = "DAILY";
inline constexpr std::string_view entranceOnlineRewardLabel = "ONLINE";
inline constexpr std::string_view entrancePatrolRewardLabel = "PATROL";
inline constexpr std::string_view entranceQuestLabel = "QUEST";
inline constexpr std::string_view entranceRewardPackLabel = "PACK";
inline constexpr std::string_view entranceLuckySpinLabel = "SPIN";
inline constexpr std::string_view entranceTreasureHammerLabel = "HAMMER";
}  // namespace game::Texts

namespace game::Texts {
// ---- lobby alerts and small controls ----
inline constexpr std::string_view freeDiamondNoneLeft = "No free diamonds left today";
/// Free views left today, then the daily limit.
inline constexpr std::string_view freeDiamondCountFormat = "{0}/{1}";
inline constexpr std::string_view lobbyFreeDiamondAdPlacement = "FreeDiamondLobby";
inline constexpr std::string_view traceLobbyFreeDiamondClaim = "freeDiamond.claim";
inline constexpr std::string_view discountCardEffectPath = "vfx/VfxBonusDiscountCard";
}  // namespace game::Texts

namespace game::Texts {
// ---- lobby alert buttons ----
inline constexpr std::string_view heroSelectButton = "ButtonSelectHero";
inline constexpr std::string_view heroSelectButtonLabel = "HEROES";
inline constexpr std::string_view freeDiamondButton = "GetFreeDiamond";
inline constexpr std::string_view freeDiamondButtonLabel = "FREE";
}  // namespace game::Texts

namespace game::Texts {
// ---- hero selection popup ----
/// An attack or health bonus in percent.
inline constexpr std::string_view selectHeroBonusFormat = "+{0}%";
inline constexpr std::string_view traceHeroSelect = "hero.select";
inline constexpr std::string_view selectHeroTitle = "HEROES";
inline constexpr std::string_view selectHeroSelectLabel = "SELECT";
inline constexpr std::string_view selectHeroInUse = "IN USE";
}  // namespace game::Texts

namespace game::Texts {
// ---- the shop page and the daily shop ----
/// The shop page's object names: its scrolling column and the sections the offers go in.
inline constexpr std::string_view shopPageName = "PageShop";
inline constexpr std::string_view shopCanvasName = "ShopCanvas";
inline constexpr std::string_view shopDailyShopSection = "DailyShop";
inline constexpr std::string_view shopChestSection = "Chests";
inline constexpr std::string_view shopOfferSection = "Offers";
inline constexpr std::string_view shopDailyShopTitle = "DAILY SHOP";
inline constexpr std::string_view shopChestTitle = "CHESTS";
inline constexpr std::string_view shopOfferTitle = "OFFERS";
inline constexpr std::string_view shopBuyButton = "ButtonBuy";
inline constexpr std::string_view shopBuyLabel = "BUY";
inline constexpr std::string_view shopCloseButton = "ButtonClose";
inline constexpr std::string_view shopCloseLabel = "CLOSE";
/// The price looks: free, a rewarded ad, and the template's text of an ad price.
inline constexpr std::string_view shopFreeLabel = "FREE";
inline constexpr std::string_view shopAdLabel = "AD";
inline constexpr std::string_view shopSaleLabel = "SALE";
inline constexpr std::string_view shopSoldOutLabel = "SOLD OUT";
/// The prefix of a package item's amount text.
inline constexpr std::string_view shopAmountPrefix = "x";
/// The gallery's button of the shop page.
inline constexpr std::string_view galleryShop = "Shop";

/// A daily-shop slot's saved record, filled with the slot index and its package type's name.
inline constexpr std::string_view dailyShopRecordKeyFormat = "DailyShop.Slot.{0}.{1}";
/// A daily-shop slot's name: the pick's name (a profession or a hero) and the reward's name.
inline constexpr std::string_view dailyShopNameFormat = "{0} {1}";
inline constexpr std::string_view dailyShopNoAsset = "daily shop: no daily package for ";
inline constexpr std::string_view dailyShopSoldOut = "daily shop: slot sold out, nothing sold: ";
inline constexpr std::string_view dailyShopBadRecord = "daily shop: record does not decode, slot reads as sold out: ";
inline constexpr std::string_view dailyShopNoHeroLeft = "daily shop: no hero left for slot ";
inline constexpr std::string_view traceDailyShopRecord = "dailyShop.record";
}  // namespace game::Texts
