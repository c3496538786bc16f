#pragma once
// Fixed texts of the UI framework.
#include <string_view>

namespace game::Texts {

/// Logged, followed by the object's name, when a SafeArea has no UI rectangle of its own.
inline constexpr std::string_view SafeAreaWithoutRect = "SafeArea needs a UI rectangle: ";
/// The SafeArea debug line: object, x, y, width, height (after the conform switches), screen size.
inline constexpr std::string_view SafeAreaLogFormat = "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}";

// ---- popups, dialogs and toasts ----

/// The popup's open and close animation states.
inline constexpr std::string_view popupOpenState = "PopupOpen";
inline constexpr std::string_view popupCloseState = "PopupClose";
/// The dim object a popup puts behind itself.
inline constexpr std::string_view popupBackgroundName = "PopupBackground";

/// Custom ids of the dialog layouts.
inline constexpr std::string_view dialogOneButtonId = "DialogOneButton";
inline constexpr std::string_view dialogTwoButtonId = "DialogTwoButton";
/// Custom ids of the plain popups opened by the canvas's entry points.
inline constexpr std::string_view tutorialSummonHeroId = "TutorialSummonHero";
inline constexpr std::string_view getDungeonTicketId = "PopupGetDungeonTicket";
inline constexpr std::string_view loadingBlockerId = "PopupLoadingBlocker";
/// The battle's level-up card popup registers its template under this id.
inline constexpr std::string_view levelUpUpgradeSkillId = "PopupLevelUpUpgradeSkill";
/// The battle's result and resurrection popups and the crafted-relic reward popup register their
/// templates under these ids.
inline constexpr std::string_view resultId = "PopupResult";
inline constexpr std::string_view resurrectionHeroId = "PopupResurrectionHero";
inline constexpr std::string_view resurrectionHomeId = "PopupResurrectionHome";
inline constexpr std::string_view craftRelicRewardId = "PopupCraftRelicReward";
/// The battle's settings popup, round warning and mercenary revive shell register their templates
/// under these ids.
inline constexpr std::string_view settingInGameId = "PopupSettingInGame";
inline constexpr std::string_view roundWarningId = "PopupRoundWarning";
inline constexpr std::string_view mecenaryRevivalId = "PopupMecenaryRevival";
/// The battle's treasure popup and weapon pick-up popup register their templates under these ids.
inline constexpr std::string_view treasureId = "PopupTreasure";
inline constexpr std::string_view collectWeaponInGameId = "PopupCollectWeaponInGame";

/// Objects of the global canvas.
inline constexpr std::string_view canvasGlobalName = "CanvasGlobal";
inline constexpr std::string_view sceneTransitionCoverName = "SceneTransition";
inline constexpr std::string_view battleLoadingCoverName = "LoadingSceneBattle";
inline constexpr std::string_view toastName = "Toast";
inline constexpr std::string_view raycastBlockerName = "RaycastBlocker";

/// Labels of the dialog templates before a showing fills them.
inline constexpr std::string_view dialogDefaultButton = "OK";
inline constexpr std::string_view dialogDefaultLeftButton = "No";
inline constexpr std::string_view dialogDefaultRightButton = "Yes";

/// Trace event kinds.
inline constexpr std::string_view tracePopup = "popup";
/// The kept object that turns the back key (Escape) into a back press.
inline constexpr std::string_view backPressHandlerName = "BackPressHandler";
inline constexpr std::string_view sessionRecorderName = "SessionRecorder";
inline constexpr std::string_view traceToast = "toast";

/// Toasts last this long unless a screen passes another lifetime.
inline constexpr float toastDefaultLifetime = 1.5f;

// ---- markers and small effects ----

/// The built-in level texts of a level badge, each applied to the level number.
inline constexpr std::string_view levelFormatNumberOnly = "{0}";
inline constexpr std::string_view levelFormatShortText = "Lv.{0}";
inline constexpr std::string_view levelFormatLongText = "Level {0}";

/// The floating number: the effect's prefix, then the formatted amount.
inline constexpr std::string_view floatingNumberFormat = "{0}{1}";
/// Put before and after an amount by the number formatter (the floating number, price buttons).
inline constexpr std::string_view amountAffix = "";

/// Logged, followed by the combo and the object's name, when a combo banner has no sprite for it.
inline constexpr std::string_view comboWithoutSprite = "FxWowCombo has no sprite for combo ";
/// Logged, followed by the object's name, when a fitter's object has no UI rectangle.
inline constexpr std::string_view fitterWithoutRect = "Layout fitter needs a UI rectangle: ";
/// Logged, followed by the object's name, when an image fitter has no image or no sprite size.
inline constexpr std::string_view fitterWithoutSprite = "ImageSizeFitter has no sprite to fit: ";
/// Logged, followed by the object's name, when a notification node is reached again while it refreshes.
inline constexpr std::string_view notificationCycle = "NotificationNode is its own sub-node, skipped: ";
/// Logged when the colour wheel finds no start-up host to run on.
inline constexpr std::string_view colorWheelNoHost = "ColorWheelTween: no InitScript to run on";

// ---- static helpers ----

/// The toast shown when a rewarded ad is asked for and none is ready.
inline constexpr std::string_view adNotReadyToast = "No video available right now. Please try again later.";
/// How long that toast stays.
inline constexpr float adNotReadyToastLifetime = 1.5f;
/// Trace event kind of the ad requests and their results.
inline constexpr std::string_view traceAd = "ad";

/// The rating prompt's saved day of the month (an int) and its rated flag (1 once rated).
inline constexpr std::string_view ratingLastDayKey = "Rating.LastDayRequest";
inline constexpr std::string_view ratingRatedKey = "Rating.Rated";
/// The best crossed round of the first party and the PvP winning streak (ints).
inline constexpr std::string_view highScoreBestRoundParty1Key = "HighScore.BestCrossedRoundParty1";
inline constexpr std::string_view highScoreWinningStreakPvpKey = "HighScore.WinningStreakPvp";

/// Logged when JSON text cannot be read: {0} the type asked for; the failure follows.
inline constexpr std::string_view jsonDecodeErrorFormat = "JsonHelper: cannot read a {0} from the text: ";

/// The name under which the game's fixed formatting culture goes.
inline constexpr std::string_view gameCultureName = "en-US";
/// Placed around an amount to show whether the player can afford it. Placeholders.
inline constexpr std::string_view markupCannotAfford = "<color=#FF5A4E>";
inline constexpr std::string_view markupCanAfford = "<color=#FFFFFF>";
inline constexpr std::string_view markupCanAffordAlt = "<color=#7DFF6B>";
inline constexpr std::string_view markupSpare = "<color=#FFD24A>";

/// A row and column pair as text: prefix, row, separator, column, suffix.
inline constexpr std::string_view pairRowColPrefix = "(";
inline constexpr std::string_view pairRowColSeparator = ", ";
inline constexpr std::string_view pairRowColSuffix = ")";

// ---- sound and music ----

/// The sound manager's object and its sources.
inline constexpr std::string_view soundManagerName = "SoundManager";
inline constexpr std::string_view soundRingSourceName = "SoundSource";
inline constexpr std::string_view musicSourceName = "MusicSource";
inline constexpr std::string_view stoppableSourceName = "StoppableSource";
/// Resource paths of the sound manager's clips (placeholder sounds in assets/sounds/).
inline constexpr std::string_view soundButtonClickPath = "sounds/button_click";
inline constexpr std::string_view soundResourceCollectPath = "sounds/resource_collect";
inline constexpr std::string_view soundResultPositivePath = "sounds/result_positive";
inline constexpr std::string_view soundResultNegativePath = "sounds/result_negative";
inline constexpr std::string_view soundRewardPath = "sounds/reward";
inline constexpr std::string_view soundChoppingTreePath = "sounds/chopping_tree";
inline constexpr std::string_view soundHittingMonsterPath = "sounds/hitting_monster";
/// Trace event kind of the music starts.
inline constexpr std::string_view traceMusic = "music";

// ---- loading scene ----

/// The first scene, and its objects.
inline constexpr std::string_view loadingSceneName = "Loading";
inline constexpr std::string_view loadingControllerName = "LoadingScene";
inline constexpr std::string_view loadingCanvasName = "LoadingCanvas";
inline constexpr std::string_view loadingBackgroundName = "Background";
inline constexpr std::string_view loadingBarName = "LoadingBar";
inline constexpr std::string_view loadingBarFillName = "Fill";
inline constexpr std::string_view initScriptObjectName = "InitScript";
/// Trace event kind of the loading route.
inline constexpr std::string_view traceLoading = "loading";


// ---- resource counters, fly-ins, reward items and buttons ----

/// The hammer counter: {0} the affordability markup, {1} the hammers held, {2} the hammers a use
/// needs.
inline constexpr std::string_view hammerCounterFormat = "{0}{1}/{2}</color>";
/// The countdown to the next refill step: {0} hours, {1} minutes, {2} seconds.
inline constexpr std::string_view countdownTimerFormat = "{0:00}:{1:00}:{2:00}";
/// Put before a reward item's amount ("x5").
inline constexpr std::string_view rewardAmountPrefix = "x";
/// Logged, followed by the object's name, when a tap reaches a screen that is not built yet.
inline constexpr std::string_view tapWithoutTarget = "Nothing to open yet for a tap on ";
/// Logged, followed by the object's name, when a counter tap finds no lobby pager (none yet, or in
/// battle).
inline constexpr std::string_view tapWithoutLobbyPager = "No lobby pager for a tap on ";

}  // namespace game::Texts
