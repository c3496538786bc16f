#pragma once
// Fixed texts of the player data. The key texts below are part of every player's saved data: once
// shipped they never change. Each uses a character that no category or class name, enumeration
// member or decimal id contains, so no composition of one kind of key can spell a key of another.
#include <string_view>

namespace game::Texts {

// ---- saved preference keys ----

/// Between a key's category name and its suffix keys.
inline constexpr std::string_view prefKeySeparator = ":";
/// A per-id entry of a level or card store: {0} the store's key text, {1} the id in decimal (or
/// an enumeration member's name).
inline constexpr std::string_view levelKeyFormat = "{0}#{1}";
/// The slot array of one formation: {0} the formation number in decimal, {1} the formation key.
inline constexpr std::string_view formationKeyFormat = "{0}@{1}";
/// Put before a formation key: the flag that the default formations were written.
inline constexpr std::string_view formationDefaultsWrittenPrefix = "DefaultsWritten=";

// ---- profile, settings and dates (fixed keys) ----

inline constexpr std::string_view userNameKey = "Profile.UserName";
inline constexpr std::string_view userIdKey = "Profile.UserId";
inline constexpr std::string_view userExtraText1Key = "Profile.ExtraText1";
inline constexpr std::string_view userLegacyLinkIdKey = "Profile.LegacyLinkId";
inline constexpr std::string_view userLinkTypeKey = "Profile.LinkType";
inline constexpr std::string_view userLinkIdKey = "Profile.LinkId";
inline constexpr std::string_view userExtraText2Key = "Profile.ExtraText2";
/// A 64-bit value: two ints under this key and the long suffixes.
inline constexpr std::string_view userXpKey = "Profile.Xp";
inline constexpr std::string_view userFacebookConnectedKey = "Profile.FacebookConnected";
/// The name of a player who never chose one, the id of a player without an account, and the link
/// type that marks an account carried over from the old link id. Placeholders.
inline constexpr std::string_view defaultUserName = "Player";
inline constexpr std::string_view noAccountUserId = "guest";
inline constexpr std::string_view fixedLinkType = "legacy";

inline constexpr std::string_view musicVolumeKey = "Settings.Music";
inline constexpr std::string_view soundFxVolumeKey = "Settings.SoundFx";
inline constexpr std::string_view vibrationKey = "Settings.Vibration";
inline constexpr std::string_view sessionCountKey = "Settings.SessionCount";

inline constexpr std::string_view onlineTimeKey = "Dates.OnlineTime";
inline constexpr std::string_view onlineDateKey = "Dates.OnlineDate";
inline constexpr std::string_view signedDayKey = "Dates.SignedDay";
inline constexpr std::string_view onlineTimeInDayKey = "Dates.OnlineTimeInDay";
inline constexpr std::string_view lastOnlineDateKey = "Dates.LastOnlineDate";

// ---- timed rewards ----

/// A scheduler row's saved count and date: {0} the id's member name, or a once-a-day reward's text.
inline constexpr std::string_view timedCountKeyFormat = "Timed.Count.{0}";
inline constexpr std::string_view timedDateKeyFormat = "Timed.Date.{0}";
/// The cycle labels and the limit line: {0} the cycle label, {1} one of the two availability texts,
/// {2} the count available, {3} the row's limit. Placeholders.
inline constexpr std::string_view timedCycleDailyLabel = "Daily";
inline constexpr std::string_view timedCycleWeeklyLabel = "Weekly";
inline constexpr std::string_view timedLimitAvailable = "Available";
inline constexpr std::string_view timedLimitSoldOut = "Sold out";
inline constexpr std::string_view timedLimitFormat = "{0} limit ({1}): {2}/{3}";
inline constexpr std::string_view traceTimedReward = "timedReward";

// ---- small trackers ----

/// Between an owner's key text and a decimal id: whether the player has seen that item.
inline constexpr std::string_view introducedMiddle = ".Introduced.";
/// {0} the scheduler id's member name.
inline constexpr std::string_view seasonStartedKeyFormat = "Season.Started.{0}";
/// Followed by a package's key (a text, or a package type's member name).
inline constexpr std::string_view packageStartPrefix = "Package.Start.";
inline constexpr std::string_view packageClaimedPrefix = "Package.Claimed.";
/// Followed by a weapon slot type's member name.
inline constexpr std::string_view weaponLevelPrefix = "Weapon.Level.";
inline constexpr std::string_view rangeWeaponUnlockedKey = "Weapon.Unlocked.RangeWeapon";
inline constexpr std::string_view petUnlockedKey = "Weapon.Unlocked.Pet";

// ---- heroes, relics and equipment ----

/// {0} the hero id: the skin the hero wears, its unused cards.
inline constexpr std::string_view heroPickedSkinKeyFormat = "Hero.Skin.{0}";
inline constexpr std::string_view heroUnusedCardKeyFormat = "Hero.UnusedCards.{0}";
/// {0} the hero level at which a talent unlocks (one flag per level, shared by all heroes).
inline constexpr std::string_view heroTalentUnlockedKeyFormat = "Hero.TalentUnlocked.{0}";
inline constexpr std::string_view heroSelectingIntroducedKey = "Hero.SelectingIntroduced";
/// Logged with the grade when no hero or relic has it.
inline constexpr std::string_view heroGradeEmpty = "HeroProgressData: no hero of grade ";
inline constexpr std::string_view relicGradeEmpty = "RelicProgressData: no relic of grade ";
inline constexpr std::string_view heroListEmpty = "HeroProgressData: the hero list is empty";
inline constexpr std::string_view relicListEmpty = "RelicProgressData: the relic list is empty";
/// Logged with the id when a preview level is asked of an upgrade line that has none.
inline constexpr std::string_view heroPreviewLineUnknown = "HeroProgressData: no preview levels for upgrade line ";

/// The highlight colour of the values of relic and research effects, and the text after each
/// relic effect line.
/// Placeholders.
inline constexpr std::string_view effectHighlightColor = "#FFD24A";
inline constexpr std::string_view relicEffectSeparator = "\n";

/// The advancement stones; {0} a profession's member name: its enhancement stones.
inline constexpr std::string_view equipmentStoneKey = "Equipment.Stones";
inline constexpr std::string_view equipmentProfessionStoneKeyFormat = "Equipment.Stones.{0}";
/// The effect line of a piece of equipment. Placeholder.
inline constexpr std::string_view equipmentEffect = "Raises the hero's stats";

// ---- research and talents ----

/// {0} the ability id (its place in the ability list).
inline constexpr std::string_view researchAbilityKeyFormat = "Research.Ability.{0}";
/// {0} the soul ritual's member name, {1} the id.
inline constexpr std::string_view soulRitualChestKeyFormat = "Research.RitualChest.{0}.{1}";
inline constexpr std::string_view soulRitualMaxIdKeyFormat = "Research.RitualMaxId.{0}";
/// {0} the research type's member name, {1} the id.
inline constexpr std::string_view traitResearchKeyFormat = "Research.Trait.{0}.{1}";
/// After a soul ritual's name in its pass name. Placeholder.
inline constexpr std::string_view soulRitualPassSuffix = " Pass";
/// {0} the talent id.
inline constexpr std::string_view talentUnlockedKeyFormat = "Talent.Unlocked.{0}";

/// The labels of the talent stats, Damage to DoorRepairCD. Placeholders.
inline constexpr std::string_view talentDamage = "Damage";
inline constexpr std::string_view talentAttackSpeed = "Attack Speed";
inline constexpr std::string_view talentAttackRange = "Attack Range";
inline constexpr std::string_view talentCritRate = "Crit Rate";
inline constexpr std::string_view talentCritDamage = "Crit Damage";
inline constexpr std::string_view talentGoldBed = "Gold Bed";
inline constexpr std::string_view talentHpDoor = "Door HP";
inline constexpr std::string_view talentTrapRate = "Trap Rate";
inline constexpr std::string_view talentRepairStation = "Repair Station";
inline constexpr std::string_view talentCruxcifixStunRate = "Crucifix Stun Rate";
inline constexpr std::string_view talentSummonRate = "Summon Rate";
inline constexpr std::string_view talentKillBossBonus = "Boss Kill Bonus";
inline constexpr std::string_view talentLowHpDoorAttackBuff = "Low-HP Door Attack";
inline constexpr std::string_view talentHpFridge = "Fridge HP";
inline constexpr std::string_view talentHpHealDoor = "Door Healing";
inline constexpr std::string_view talentDoorRepairCD = "Door Repair Cooldown";
// ---- currencies, stamina and the survival pass ----

/// The currencies' names in messages (coins and gold share one). Placeholders.
inline constexpr std::string_view diamondName = "Diamonds";
inline constexpr std::string_view coinName = "Coins";
inline constexpr std::string_view goldenKeyName = "Golden Keys";
inline constexpr std::string_view magicRuneName = "Magic Runes";
inline constexpr std::string_view timeRuneName = "Time Runes";
inline constexpr std::string_view redBeanName = "Red Beans";
inline constexpr std::string_view undoName = "Undos";
inline constexpr std::string_view hammerName = "Hammers";
inline constexpr std::string_view crystalName = "Crystals";
inline constexpr std::string_view milestoneQuestPointName = "Milestone Points";
inline constexpr std::string_view nextLevelName = "Level-Up Items";
inline constexpr std::string_view goldDungeonTicketName = "Gold Dungeon Tickets";
inline constexpr std::string_view diamondDungeonTicketName = "Diamond Dungeon Tickets";
inline constexpr std::string_view timeDungeonTicketName = "Time Dungeon Tickets";
/// The toast of a currency the player holds too little of: {0} its display name. Placeholder.
inline constexpr std::string_view insufficientCurrencyFormat = "Not enough {0}";
/// The toast of too little stamina. Placeholder.
inline constexpr std::string_view insufficientStamina = "Not enough stamina";
/// Logged once by a ticket recoverer whose scheduler row is missing: {0} the currency, {1} the row.
/// The kept object of the three ticket recoverers.
inline constexpr std::string_view ticketRecoverersName = "TicketRecoverers";
inline constexpr std::string_view recoverRowMissingFormat = "{0}: no scheduler row {1}, the tickets do not refill";

inline constexpr std::string_view staminaKey = "Stamina.Value";
inline constexpr std::string_view survivalPassSpentStaminaKey = "SurvivalPass.SpentStamina";
inline constexpr std::string_view survivalPassLastFreeKey = "SurvivalPass.LastClaimedFree";
inline constexpr std::string_view survivalPassLastPremiumKey = "SurvivalPass.LastClaimedPremium";
inline constexpr std::string_view survivalPassLastVipKey = "SurvivalPass.LastClaimedVip";

// ---- stages, buildings and dungeons ----

inline constexpr std::string_view stageReachedKey = "Stage.Reached";
inline constexpr std::string_view stageCompleteGameCountKey = "Stage.CompleteGames";
inline constexpr std::string_view stageDefaultLocksWrittenKey = "Stage.DefaultSlotLocksWritten";
inline constexpr std::string_view stageLastPlayedKey = "Stage.LastPlayed";
/// {0} the stage id of the running battle.
inline constexpr std::string_view stageBestWaveKeyFormat = "Stage.BestWave.{0}";
/// {0} the stage index, {1} the chest index.
inline constexpr std::string_view stageChestClaimedKeyFormat = "Stage.ChestClaimed.{0}.{1}";
/// {0} the stage id, {1} the relic id.
inline constexpr std::string_view stageHiddenRelicKeyFormat = "Stage.HiddenRelic.{0}.{1}";
/// {0} the slot's building type member name, {1} the slot index.
inline constexpr std::string_view stageSlotLockedKeyFormat = "Stage.SlotLocked.{0}.{1}";
/// {0} the stage index.
inline constexpr std::string_view stageRetainedPercentKeyFormat = "Stage.RetainedPercent.{0}";
inline constexpr std::string_view stageDefenseTimeKeyFormat = "Stage.DefenseTime.{0}";

/// {0} the building type's member name ({1} the slot index).
inline constexpr std::string_view buildingGradeKeyFormat = "Building.Grade.{0}";
inline constexpr std::string_view buildingUnlockLogsKeyFormat = "Building.UnlockLogs.{0}.{1}";
inline constexpr std::string_view buildingHpKeyFormat = "Building.Hp.{0}";
inline constexpr std::string_view buildingStatSecondKeyFormat = "Building.StatSecond.{0}";

/// The names of the eight stage maps, in map order. Placeholders.
inline constexpr std::string_view stageMapName1 = "Forsaken Fields";
inline constexpr std::string_view stageMapName2 = "Ashen Woods";
inline constexpr std::string_view stageMapName3 = "Rotting Marsh";
inline constexpr std::string_view stageMapName4 = "Frozen Pass";
inline constexpr std::string_view stageMapName5 = "Dust Canyon";
inline constexpr std::string_view stageMapName6 = "Sunken City";
inline constexpr std::string_view stageMapName7 = "Burning Plains";
inline constexpr std::string_view stageMapName8 = "Last Citadel";
/// The difficulty of a stage by its place in its map: the first seven places, then every later
/// one. Placeholders.
inline constexpr std::string_view stageDifficulty1 = "Very Easy";
inline constexpr std::string_view stageDifficulty2 = "Easy";
inline constexpr std::string_view stageDifficulty3 = "Normal";
inline constexpr std::string_view stageDifficulty4 = "Tricky";
inline constexpr std::string_view stageDifficulty5 = "Hard";
inline constexpr std::string_view stageDifficulty6 = "Very Hard";
inline constexpr std::string_view stageDifficulty7 = "Expert";
inline constexpr std::string_view stageDifficulty8 = "Nightmare";
/// The label of a building's second stat: the bonfire's, the wall's and home's, every other
/// type's. Placeholders.
inline constexpr std::string_view buildingStatSecondBonfire = "Recovery";
inline constexpr std::string_view buildingStatSecondDefense = "Defense";
inline constexpr std::string_view buildingStatSecondAttack = "Attack";
/// {0} the dungeon type's member name. Placeholder.
inline constexpr std::string_view dungeonNameFormat = "{0} Dungeon";

/// The trace event of a moved frontier, an unlocked building type and an equipped building, and
/// its kinds.
inline constexpr std::string_view traceProgress = "progress";
inline constexpr std::string_view traceProgressFrontier = "frontier";
inline constexpr std::string_view traceProgressUnlock = "unlock";
inline constexpr std::string_view traceProgressEquip = "equip";
/// The id of the frontier in its trace event.
inline constexpr std::string_view traceProgressStage = "Stage";

/// Logged when the best wave is read or written outside a battle.
inline constexpr std::string_view stageNoBattle = "StageProgressData: no battle is running; best wave ";
/// Logged with the type when no building asset has it, or its asset has no icon of the grade.
inline constexpr std::string_view buildingAssetMissing = "BuildingProgressData: no building asset of type ";
inline constexpr std::string_view buildingIconMissing = "BuildingProgressData: no icon for grade ";
/// Logged with the number of a dungeon type outside the three.
inline constexpr std::string_view dungeonTypeUnknown = "DungeonProgressData: no dungeon of type ";

// ---- the published key map ----

/// The placeholders of a key pattern: a decimal id (a minus sign allowed), an enumeration
/// member's name, any text a caller gives (empty included).
inline constexpr std::string_view prefKeyIdPlaceholder = "{id}";
inline constexpr std::string_view prefKeyMemberPlaceholder = "{member}";
inline constexpr std::string_view prefKeyTextPlaceholder = "{text}";

/// The opening of the Markdown key map, up to its table.
inline constexpr std::string_view prefKeyMapIntro =
    "# Saved preference keys\n"
    "\n"
    "Every key and key form the game writes to its saved preferences. Generated by\n"
    "`game --list-pref-keys`; regenerate this file with\n"
    "`build/debug/game --list-pref-keys > docs/pref-keys.md` after adding a key.\n"
    "\n"
    "Placeholders: `{id}` a decimal id, `{member}` an enumeration member's name, `{text}` a\n"
    "caller's text (for a store: the key texts its owner appends). Keys never change once shipped.\n"
    "\n"
    "| Pattern | Kind | Default | Owner |\n"
    "|---|---|---|---|\n";
/// One row: pattern, kind, default, owning class.
inline constexpr std::string_view prefKeyMapRowFormat = "| `{0}` | {1} | {2} | {3} |\n";

// ---- buff lines ----

/// The display text of each stat that has one, in the order of StatType (Atk to AtkDefHp).
inline constexpr std::string_view statAtk = "ATK";
inline constexpr std::string_view statDef = "DEF";
inline constexpr std::string_view statMaxHp = "Max HP";
inline constexpr std::string_view statAtkSpeed = "ATK Speed";
inline constexpr std::string_view statAtkRange = "Ranged ATK";
inline constexpr std::string_view statCritRate = "Crit Rate";
inline constexpr std::string_view statCritDamage = "Crit DMG";
inline constexpr std::string_view statDuration = "Duration";
inline constexpr std::string_view statInterval = "Interval";
inline constexpr std::string_view statMovSpeed = "Move Speed";
inline constexpr std::string_view statTriggerRate = "Trigger Rate";
inline constexpr std::string_view statPenetration = "Penetration";
inline constexpr std::string_view statResourceGain = "Resource Gain";
inline constexpr std::string_view statBeginningValue = "Starting Amount";
inline constexpr std::string_view statDmgTaken = "DMG Taken";
inline constexpr std::string_view statStunDuration = "Stun Duration";
inline constexpr std::string_view statDmgToStunned = "DMG to Stunned";
inline constexpr std::string_view statRecovery = "Recovery";
inline constexpr std::string_view statLifeSteal = "Life Steal";
inline constexpr std::string_view statCooldownSkill = "Skill Cooldown";
inline constexpr std::string_view statAtkDefHp = "ATK, DEF and HP";
/// The secondary text of a DmgTaken buff.
inline constexpr std::string_view dmgTakenSecondary = "(lower is better)";
/// Between the entity and the stat of a buff's name, and after the name in a short line.
inline constexpr std::string_view buffSeparator = " ";
/// Between the name and the value in a long line.
inline constexpr std::string_view buffJoining = " by ";
/// The first word of a long line: a value of 0 or more, a negative value.
inline constexpr std::string_view buffIncrease = "Increase ";
inline constexpr std::string_view buffDecrease = "Decrease ";
/// The per-level growth after a value: {0} highlight opening, {1} the increment, {2} closing.
inline constexpr std::string_view buffIncrementFormat = " ({0}{1}{2} per level)";
/// Ends each line of a list of buffs.
inline constexpr std::string_view buffLineBreak = "\n";

/// Logged with the card type when no bonus-card asset has it.
inline constexpr std::string_view bonusCardMissing = "BonusCardHelper: no bonus card asset of type ";

// ---- spell texts ----

/// The display names of the spell classes that have one.
inline constexpr std::string_view spellClassVegetable = "Vegetable";
inline constexpr std::string_view spellClassMeat = "Meat";
inline constexpr std::string_view spellClassSeafood = "Seafood";
/// Between the names of a group's spells.
inline constexpr std::string_view spellGroupSeparator = ", ";
/// Before a training's effect: {0} the names of the group's spells.
inline constexpr std::string_view spellGroupFormat = "{0}: ";

// ---- ad-free state ----

/// The saved ad-free flag (a bool).
inline constexpr std::string_view adsFreeKey = "Ads.AdsFree";

// ---- quests ----

/// The daily quest-star total (an int).
inline constexpr std::string_view questDailyStarKey = "Quest.DailyStars";
/// A milestone mask: {0} the cycle's member name, {1} the period number.
inline constexpr std::string_view questMilestoneKeyFormat = "Quest.Milestone.{0}{1}";
/// Logged with the quest id when a claim finds the quest not ready.
inline constexpr std::string_view questNotReadyToClaim = "QuestData: quest not ready to claim: ";
/// Logged with the index when a milestone index has no bit in the mask.
inline constexpr std::string_view questMilestoneIndexInvalid = "QuestData: no milestone bit for index ";

// ---- achievements ----

/// An achievement's running value (a float) and claimed level (an int): {0} the type's member name.
inline constexpr std::string_view achievementValueKeyFormat = "Achievement.Value.{0}";
inline constexpr std::string_view achievementLevelKeyFormat = "Achievement.Level.{0}";

// ---- reward service ----

/// The display texts of three reward kinds; every other kind shows its member name. Placeholders.
inline constexpr std::string_view rewardAdvancementStoneName = "Advancement Stone";
inline constexpr std::string_view rewardEnhancementStoneName = "Enhancement Stone";
inline constexpr std::string_view rewardHeroFragmentName = "Hero Card";
/// The placement text of an ad that pays a price.
inline constexpr std::string_view rewardAdPlacement = "PriceRewardedAd";
/// Logged with the package type when no shop package has it.
inline constexpr std::string_view rewardPackageMissing = "RewardService: no package of type ";
inline constexpr std::string_view traceReward = "reward";
inline constexpr std::string_view tracePay = "pay";

// ---- reward timers and calculators ----

/// The first launch's date and time: the start of the reward-pack period.
inline constexpr std::string_view rewardPackPeriodStartKey = "RewardPack.PeriodStart";
/// Logged when a treasure's gold is asked for outside a battle.
inline constexpr std::string_view treasureNoMainPlayer = "TreasureRewardCalculator: no main player; the treasure pays 0 gold";

// ---- attendance and passes ----

/// {0} the attendance event's member name: its start date and its last claim date.
inline constexpr std::string_view attendanceStartKeyFormat = "Attendance.Start.{0}";
inline constexpr std::string_view attendanceLastClaimKeyFormat = "Attendance.LastClaim.{0}";
/// The reward index claimed in a season: {0} the event's member name, {1} the season number.
inline constexpr std::string_view attendanceClaimedKeyFormat = "Attendance.Claimed.{0}.{1}";
inline constexpr std::string_view attendanceInitializedKey = "Attendance.Initialized";
/// Logged with the event's member name when the lobby holds no asset for it.
inline constexpr std::string_view attendanceAssetMissing = "AttendanceEventData: no attendance asset for ";
/// Followed by a pass key: the flag that the pass was started once.
inline constexpr std::string_view passInitializedPrefix = "Pass.Initialized.";

// ---- black market ----

/// The offer list (a JSON text), the bought slots (an int array), the rerolls left (an int) and
/// the last show-up time (a date-time text).
inline constexpr std::string_view blackMarketOffersKey = "BlackMarket.Offers";
inline constexpr std::string_view blackMarketBoughtKey = "BlackMarket.Bought";
inline constexpr std::string_view blackMarketRerollsKey = "BlackMarket.Rerolls";
inline constexpr std::string_view blackMarketShowUpKey = "BlackMarket.ShowUp";
/// Logged with the reason when the saved offer list cannot be used; a new list replaces it.
inline constexpr std::string_view blackMarketOffersUnreadable = "BlackMarketData: the saved offer list is unusable, a new one is rolled: ";

}  // namespace game::Texts
