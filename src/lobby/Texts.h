/*
 * Holds the lobby's texts as compile-time views of string literals, so they last for the whole run
 * and reading one allocates nothing. Numbered braces such as {0} are filled in by position, so a
 * changed wording may move them but must keep their meaning. Display texts stand beside
 * identifiers such as object names, path parts and trace names; those are matched or joined by
 * code and are not wording.
 */
#pragma once
// The lobby's own texts.
#include <string_view>

namespace game::Texts {

// ---- Pager --------------------------------------------------------------------------------------
inline constexpr std::string_view lobbyPageTitles[] = {"Shop", "Heroes", "World", "Build", "Relics"};
// Runs in the same order as lobbyPageTitles, so one page index fits both: index 2 gives World and
// WORLD. A new page needs an entry in each.
inline constexpr std::string_view lobbyTabLabels[] = {"SHOP", "HEROES", "WORLD", "BUILD", "RELICS"};
inline constexpr std::string_view lobbyLockedLabel = "LOCKED";
inline constexpr std::string_view lobbyShopLocked = "The shop opens soon";
/// {0}: the stage to clear, itself written with lobbyStageLabel.
inline constexpr std::string_view lobbyPageGuide = "Clear {0} to unlock this page";
// For stage 5 this gives "Stage 5", which makes the page guide read "Clear Stage 5 to unlock this
// page".
inline constexpr std::string_view lobbyStageLabel = "Stage {0}";
inline constexpr std::string_view lobbyPageLocked = "This page is locked";

// ---- World page ---------------------------------------------------------------------------------
/// The world page's settings button (scripts click it by this name).
inline constexpr std::string_view lobbySettingsButtonName = "ButtonSetting";
inline constexpr std::string_view lobbySettingsLabel = "SETTINGS";
inline constexpr std::string_view lobbyPlayLabel = "PLAY";
/// {0}: the number of the stage still to clear.
inline constexpr std::string_view lobbyPlayLocked = "Clear stage {0} first";
inline constexpr std::string_view lobbyNightmareLabel = "Nightmare";
// The stage number is part of the sentence, with no placeholder, so a change of the unlocking
// stage has to be made here by hand.
inline constexpr std::string_view lobbyNightmareLocked = "Nightmare opens once you reach stage 21";
inline constexpr std::string_view lobbyNightmareSoon = "Nightmare is coming soon";
inline constexpr std::string_view lobbyTravelLabel = "MAP";
inline constexpr std::string_view lobbyPlayModeLabel = "MODES";
inline constexpr std::string_view playModeTitle = "Play modes";
/// The preview's stand-ins for the home and hero models.
inline constexpr std::string_view lobbyPreviewHome = "HOME";
inline constexpr std::string_view lobbyPreviewHero = "HERO";
/// The model folder and its path segments: model / building / Home / id, model / hero / id and
/// model / weapon / hero / melee / tier.
inline constexpr std::string_view previewModelFolder = "Models";
// Folder names on the way to a model, in the spelling the path needs; a translated or recased part
// would point somewhere else.
inline constexpr std::string_view previewBuildingPart = "Building";
inline constexpr std::string_view previewHeroPart = "Hero";
inline constexpr std::string_view previewWeaponPart = "Weapon";
inline constexpr std::string_view previewMeleePart = "Melee";
// {0} is the path that was tried.
inline constexpr std::string_view previewModelMissing = "World page: no preview model at '{0}'";

// ---- Stage list ---------------------------------------------------------------------------------
/// {0}: the stage number, {1}: its name.
inline constexpr std::string_view lobbyStageTitle = "{0}. {1}";
// {0} is the stage to clear first, not the locked stage itself.
inline constexpr std::string_view stageListLocked = "Clear stage {0} to unlock";
// Reads the same as lobbyStageLabel but is a separate constant, so either can be reworded alone.
inline constexpr std::string_view stageListTitle = "Stage {0}";
inline constexpr std::string_view stageListSelect = "Select";
// {0} is the chapter's number and {1} what follows it, as in "Chapter 2: ..." for the second.
inline constexpr std::string_view stageMapChapter = "Chapter {0}: {1}";

// ---- Account ------------------------------------------------------------------------------------
/// {0}: the xp gained in the level, {1}: the xp of the level.
inline constexpr std::string_view userLevelProgress = "{0}/{1}";
inline constexpr std::string_view nicknameTitle = "Your name";
// The limits are written out, so a new rule for names needs a new sentence here as well.
inline constexpr std::string_view nicknameInvalid = "3 to 20 letters or digits, no spaces or symbols";
inline constexpr std::string_view nicknameSave = "Save";

// ---- Counters and effects -----------------------------------------------------------------------
inline constexpr std::string_view lobbyDiamondPrefix = "+";
inline constexpr std::string_view lobbyDiamondSuffix = "";

// ---- Traces and logs ----------------------------------------------------------------------------
inline constexpr std::string_view traceLobbyStart = "lobby.start";
// Trace names have the form area.event in lower case and are identifiers, not text for the player.
inline constexpr std::string_view traceLobbyPage = "lobby.page";
inline constexpr std::string_view traceStageSelect = "stage.select";
inline constexpr std::string_view traceLobbyPlay = "lobby.play";
inline constexpr std::string_view traceNicknameSave = "nickname.save";

// ---- Research and talents -----------------------------------------------------------------------
inline constexpr std::string_view researchTitle = "Research";
// buildPageResearch passes this as the left tab, index 0, and the next one as the right tab, index
// 1.
inline constexpr std::string_view researchTabAbility = "Abilities";
inline constexpr std::string_view researchTabPandora = "Pandora";
// The only content of the Pandora group.
inline constexpr std::string_view researchPandoraSoon = "Pandora's research opens soon";
inline constexpr std::string_view researchLearnLabel = "Learn";
// This and the coins label are headings in the ability panel; the prices go into separate texts
// below them, so neither has a placeholder.
inline constexpr std::string_view researchRedBeansLabel = "Red beans";
inline constexpr std::string_view researchCoinsLabel = "Coins";
inline constexpr std::string_view researchLearnShort = "Not enough red beans or coins";
inline constexpr std::string_view talentTitle = "Talents";
/// {0}: the row's reached-stage rule, {1}: talentStageText.
inline constexpr std::string_view talentStageFormat = "{1}: {0}";
// Goes in as {1} but is shown first: with a rule of 12 the row reads "Stages cleared: 12".
// Arguments given in the order they are read would come out swapped.
inline constexpr std::string_view talentStageText = "Stages cleared";
inline constexpr std::string_view talentPayLabel = "Unlock";
// Shared by the research and talent screens, whose Close button comes from one helper.
inline constexpr std::string_view lobbyScreenCloseLabel = "Close";
inline constexpr std::string_view heroResearchLabel = "Research";
inline constexpr std::string_view heroTalentsLabel = "Talents";
inline constexpr std::string_view traceResearchLearn = "research.learn";
inline constexpr std::string_view traceTalentBuy = "talent.buy";

// ---- Enhancement guide and spare popups ---------------------------------------------------------
inline constexpr std::string_view guideEnhancementTitle = "Grow stronger";
// The three entries are paired with goHero, goBuilding and goRelic in the popup's builder, so the
// wording should fit where each button leads.
inline constexpr std::string_view guideHeroEntry = "Level up your heroes";
inline constexpr std::string_view guideBuildingEntry = "Draw better buildings";
inline constexpr std::string_view guideRelicEntry = "Craft and equip relics";
inline constexpr std::string_view guideGoLabel = "Go";
// This and the forge title are all that their popups show for now.
inline constexpr std::string_view popupAttributesTitle = "Attributes";
inline constexpr std::string_view popupForgeTitle = "Forge";

// ---- Scene objects ------------------------------------------------------------------------------
inline constexpr std::string_view lobbyCanvasName = "LobbyCanvas";
// These three name scene objects, so a lookup by name depends on the exact spelling.
inline constexpr std::string_view lobbyPanelName = "LobbyMainPanel";
inline constexpr std::string_view lobbyStartupQueueName = "StartupQueue";

}  // namespace game::Texts
