#pragma once
// Fixed texts of the in-battle interface: counter and button labels, alert texts, trace kinds and
// the content names of the floating numbers and the drop flights; the result, resurrection and
// settings popups, the round warning and the leftover widgets, with their object names (scripts
// click them) and ad placements.
#include <string_view>

namespace game::Texts {

// --- Counters and buttons ---
inline constexpr std::string_view hudLevelPrefix = "Lv.";
inline constexpr std::string_view hudSpeedPrefix = "x";
/// The speed node's texts: the negative one while the battle runs at double speed, the positive
/// one (over the prefixed factor) at normal speed.
inline constexpr std::string_view hudSpeedFast = "x2";
inline constexpr std::string_view hudSpeedNormal = "x1";
inline constexpr std::string_view hudPauseLabel = "II";
inline constexpr std::string_view hudSettingsLabel = "SET";
inline constexpr std::string_view hudLoadingBase = "Loading";
inline constexpr std::string_view hudLoadingDot = ".";
inline constexpr std::string_view hudBossToast = "A boss is coming!";
inline constexpr std::string_view hudCoinPrefix = "+";
inline constexpr std::string_view hudCoinSuffix = "";

// --- Popups of the battle screen ---
inline constexpr std::string_view gamePausedTitle = "Paused";
inline constexpr std::string_view gamePausedResume = "Resume";

// --- Level-up cards ---
inline constexpr std::string_view levelUpTitle = "Level up! Pick a card";
inline constexpr std::string_view levelUpRedrawLabel = "New cards (ad)";
inline constexpr std::string_view levelUpCardName = "Card";
inline constexpr std::string_view levelUpCardButton = "Pick";
/// The card buttons are named this with the card's index (PickCard0 is the first card).
inline constexpr std::string_view levelUpPickName = "PickCard";
inline constexpr std::string_view levelUpBestName = "Best";
inline constexpr std::string_view levelUpBestLabel = "BEST";
inline constexpr std::string_view levelUpRedrawName = "Redraw";
inline constexpr std::string_view levelUpEmptyPool = "PopupLevelUpUpgradeSkill: no card can be offered; the popup closes";

// --- Treasure, weapon and slot popups ---
inline constexpr std::string_view treasureTitle = "Treasure!";
inline constexpr std::string_view treasureClaimName = "Claim";
inline constexpr std::string_view treasureClaimLabel = "Claim";
inline constexpr std::string_view treasureDoubleName = "Double";
inline constexpr std::string_view treasureDoubleLabel = "x2 (ad)";
inline constexpr std::string_view weaponTitle = "A new blade";
inline constexpr std::string_view weaponClaimName = "ClaimFree";
inline constexpr std::string_view weaponClaimLabel = "Claim";
inline constexpr std::string_view weaponClaimAdName = "ClaimAd";
inline constexpr std::string_view weaponClaimAdLabel = "Claim (ad)";
/// The upgrade card a weapon pick-up grants (the template's card, looked up in the catalogue).
inline constexpr int weaponInGameCardId = 13;
inline constexpr std::string_view weaponNoCard = "PopupCollectWeaponInGame: the weapon card is not in the catalogue; nothing is granted";
/// The weapon model: four parts and the blade tier.
inline constexpr std::string_view weaponModelFolder = "Weapons";
inline constexpr std::string_view weaponModelOwner = "Hero";
inline constexpr std::string_view weaponModelKind = "Melee";
inline constexpr std::string_view weaponModelName = "Blade";
inline constexpr std::string_view slotTitle = "Unlock this slot?";
inline constexpr std::string_view slotConfirmName = "Confirm";
inline constexpr std::string_view slotConfirmLabel = "Unlock";
/// Filled with the colour markup and the logs required.
inline constexpr std::string_view slotRequiredLogFormat = "{0}{1} logs</color>";
inline constexpr std::string_view slotShortLabel = "Not enough logs";
/// The model kind of the building shown in the slot popup.
inline constexpr std::string_view slotModelKind = "1";

// --- Ad placements ---
inline constexpr std::string_view adLevelUpRedraw = "LevelUpRedraw";
inline constexpr std::string_view adTreasureDouble = "TreasureDouble";
inline constexpr std::string_view adWeaponClaim = "WeaponInGame";
inline constexpr std::string_view adGameSpeedBoost = "GameSpeedBoost";
inline constexpr std::string_view adIngameBlock = "IngameBlock";

// --- Spare battle popups ---
inline constexpr std::string_view bossAppearId = "PopupBossAppear";
inline constexpr std::string_view bossInfoIngameId = "PopupBossInfoIngame";
inline constexpr std::string_view gzBossBonusId = "PopupGzBossBonus";
inline constexpr std::string_view bonusRewardId = "PopupBonusReward";
inline constexpr std::string_view gameSpeedBoostId = "PopupGameSpeedBoost";
inline constexpr std::string_view getIngameBlockId = "PopupGetIngameBlock";
inline constexpr std::string_view askMoreRouletteId = "PopupAskMoreRoulette";
inline constexpr std::string_view loadBattleId = "PopupLoadBattle";
inline constexpr std::string_view loadRoundId = "PopupLoadRound";
inline constexpr std::string_view confirmSellSpellId = "PopupConfirmSellSpell";
inline constexpr int ingameBlockDiamondPrice = 60;
inline constexpr int gameSpeedBoostMinutes = 10;
inline constexpr std::string_view gameSpeedBoostGuide = "Watch an ad: double speed for {0} minutes";
inline constexpr std::string_view sellSpellPrefix = "Sell for ";
inline constexpr std::string_view sellSpellSuffix = "";
inline constexpr std::string_view extendedTimeFormat = "+{0}s";

// --- Trace kinds ---
inline constexpr std::string_view traceHudSpeed = "hud.speed";
inline constexpr std::string_view traceFlagItem = "flag.item";
inline constexpr std::string_view traceDropLand = "drop.land";
inline constexpr std::string_view traceLevelUpDraw = "levelup.draw";
inline constexpr std::string_view traceLevelUpPick = "levelup.pick";
inline constexpr std::string_view traceLevelUpRedraw = "levelup.redraw";
inline constexpr std::string_view traceTreasureClaim = "treasure.claim";
inline constexpr std::string_view traceWeaponClaim = "weapon.claim";
inline constexpr std::string_view traceSlotConfirm = "slot.confirm";

// --- Templates ---
/// The drop items, one per kind under its kind's name.
inline constexpr std::string_view hudDropItemFolder = "Battle/Hud/Drop";
inline constexpr std::string_view hudFlagItemPath = "Battle/Hud/FlagItem";


// ---- result ----
inline constexpr std::string_view resultWinTitle = "VICTORY";
inline constexpr std::string_view resultDefeatTitle = "DEFEAT";
/// The best passed wave of the stage and its number of rounds.
inline constexpr std::string_view resultBestRecordFormat = "Best record: wave {0}/{1}";
inline constexpr std::string_view resultButtonLobby = "ButtonLobby";
inline constexpr std::string_view resultButtonX2 = "ButtonX2";
inline constexpr std::string_view resultLobbyLabel = "LOBBY";
inline constexpr std::string_view resultX2Label = "x2 AD";
inline constexpr std::string_view adPlacementDoubleResult = "double_result_gold";
/// The victory popup's amounts (coins, then diamonds), one format for both.
inline constexpr std::string_view victoryAmountFormat = "+{0}";
inline constexpr std::string_view victoryButton = "ButtonClaim";
inline constexpr std::string_view victoryButtonLabel = "Claim";

// ---- resurrection ----
inline constexpr std::string_view resurrectionHeroTitle = "Your hero has fallen";
inline constexpr std::string_view resurrectionHomeTitle = "Your home has fallen";
inline constexpr std::string_view resurrectionButtonRevive = "ButtonRevive";
inline constexpr std::string_view resurrectionButtonGiveUp = "ButtonGiveUp";
inline constexpr std::string_view resurrectionReviveLabel = "REVIVE AD";
inline constexpr std::string_view resurrectionGiveUpLabel = "GIVE UP";
inline constexpr std::string_view adPlacementReviveHero = "revive_hero";
inline constexpr std::string_view adPlacementReviveHome = "revive_home";
/// The hero's model in its resurrection popup: these two parts and the hero's id.
inline constexpr std::string_view heroPopupModelFolder = "Models";
inline constexpr std::string_view heroPopupModelKind = "HeroPopup";

// ---- settings and round warning ----
inline constexpr std::string_view settingsTitle = "Paused";
inline constexpr std::string_view settingsMusicSlider = "SliderMusic";
inline constexpr std::string_view settingsSoundSlider = "SliderSound";
inline constexpr std::string_view settingsMusicLabel = "Music";
inline constexpr std::string_view settingsSoundLabel = "Sound";
inline constexpr std::string_view settingsButtonContinue = "ButtonContinue";
inline constexpr std::string_view settingsButtonQuit = "ButtonQuit";
inline constexpr std::string_view settingsContinueLabel = "Continue";
inline constexpr std::string_view settingsQuitLabel = "Quit";
inline constexpr std::string_view quitDialogTitle = "Leave the battle?";
inline constexpr std::string_view quitDialogContent = "You will lose the gold of this run.";
inline constexpr std::string_view quitDialogLeft = "Leave";
inline constexpr std::string_view quitDialogRight = "Stay";
inline constexpr std::string_view roundWarningText = "A strong round is coming!";

// ---- leftovers ----
/// The wave bonus effect text: prefix and suffix around the number.
inline constexpr std::string_view waveBonusEffectPrefix = "";
inline constexpr std::string_view waveBonusEffectSuffix = "%";
inline constexpr std::string_view bossHpFull = "100%";
/// The boss timer: {0} minutes, {1} seconds.
inline constexpr std::string_view bossTimeLeftFormat = "{0:00}:{1:00}";
inline constexpr std::string_view upgradedSkillCountFormat = "x{0}";
/// The turn banner: the main player's turn, another player's.
inline constexpr std::string_view turnBannerYours = "Your turn!";
inline constexpr std::string_view turnBannerOther = "Opponent's turn";

// ---- traces ----
inline constexpr std::string_view traceResultOpen = "result.open";
inline constexpr std::string_view traceResultLeave = "result.leave";
inline constexpr std::string_view traceReviveOffer = "revive.offer";
inline constexpr std::string_view traceReviveChoice = "revive.choice";
inline constexpr std::string_view traceSettingsOpen = "settings.open";
inline constexpr std::string_view traceSettingsQuit = "settings.quit";

}  // namespace game::Texts
