// Every template of the battle core.
#include "battle/Register.h"

#include <set>
#include <string>

#include "battle/EffectBehaviourNonMarker.h"
#include "battle/EnemyPassiveEffectType.h"
#include "battle/HeroPassiveEffectType.h"
#include "battle/BattleScene.h"
#include "battle/ItemIngameWave.h"
#include "battle/Texts.h"
#include "battle/TutorialGameplay.h"
#include "battle/dev/DevBattleRules.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/BattleSparePopups.h"
#include "battle/hud/PopupCheckBuyBuilding.h"
#include "battle/hud/PopupResult.h"
#include "battle/hud/PopupResurrection.h"
#include "battle/hud/PopupRoundWarning.h"
#include "battle/hud/PopupSettingInGame.h"
#include "battle/hud/ResultWidgets.h"
#include "battle/hud/Texts.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/HeroAsset.h"
#include "battle/hud/PopupCollectWeaponInGame.h"
#include "battle/hud/PopupLevelUpUpgradeSkill.h"
#include "battle/hud/PopupTreasure.h"
#include "ui/Texts.h"
#include "core/ResourceLoader.h"
#include "core/SceneTransition.h"
#include "core/ResourcePaths.h"
#include "data/config/HeroActiveEffectType.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "meta/TutorialStepTracker.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"

namespace game {

namespace {

/// The member names of an effect enumeration, added to names.
template <class T>
void addMemberNames(std::set<std::string>& names) {
  for (T type : engine::enumValues<T>()) names.insert(engine::enumName(type));
}

/// Placeholder markers, one per member name of the marker-showing effect enumerations (the
/// enumerations share names, and so their markers): an empty object until the art exists.
void registerEffectMarkers() {
  std::set<std::string> names;
  addMemberNames<HeroActiveEffectType>(names);
  addMemberNames<HeroPassiveEffectType>(names);
  addMemberNames<EnemyPassiveEffectType>(names);
  for (const std::string& name : names)
    engine::Resources::registerTemplate(ResourceLoader::joinPath({Texts::effectMarkerFolder, name}),
                                        [name](engine::SceneObject& root) { root.setName(name + " marker"); });
}

}  // namespace

void registerHeroPopupModel(int heroId) {
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({Texts::heroPopupModelFolder, Texts::heroPopupModelKind, std::to_string(heroId)}),
      [heroId](engine::SceneObject& root) { root.setName("Hero " + std::to_string(heroId) + " model"); });
}

void registerHeroPopupModels() {
  // Placeholders, one per hero of the content: empty objects until the art exists.
  if (const std::shared_ptr<const ContentSet> content = ContentLoader::content())
    for (const auto& hero : content->listHero)
      if (hero) registerHeroPopupModel(hero->id());
}

void registerBattle() {
  // The effect holder of every combatant and fort: an empty table, filled on first use.
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::shared, ResourcePaths::effectBehaviourNonMarker}),
      [](engine::SceneObject& root) { root.addComponent<EffectBehaviourNonMarker>().init(); });
  registerEffectMarkers();
  // The developer scene of a whole battle on its own stage and stand-ins.
  dev::registerBattleRules();
  engine::Resources::registerTemplate(std::string(Texts::waveItemTemplatePath), ItemIngameWave::buildTemplate, {.ui = true});
  engine::Resources::registerTemplate(TutorialStepTracker::templatePath(TutorialStep::Gameplay),
                                      TutorialGameplay::buildTemplate, {.ui = true});
  PopupTemplate::registerPopup<Popup>(Texts::tutorialGameplayPopupId, TutorialGameplay::buildPopup);
  // The in-battle popups the map opens.
  registerBattleHud();
  // The level-up choice and the popups of the map's pick-ups and locked slots, under the canvas's ids.
  PopupTemplate::registerPopup<PopupLevelUpUpgradeSkill>(Texts::levelUpUpgradeSkillId, PopupLevelUpUpgradeSkill::buildTemplate);
  PopupTemplate::registerPopup<PopupTreasure>(Texts::treasureId, PopupTreasure::buildTemplate);
  PopupTemplate::registerPopup<PopupCollectWeaponInGame>(Texts::collectWeaponInGameId, PopupCollectWeaponInGame::buildTemplate);
  PopupTemplate::registerPopup<PopupCheckBuyBuilding>({}, PopupCheckBuyBuilding::buildTemplate);
  registerBattleSparePopups();
  engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_BATTLE), buildBattleScene);
  // The popups of the battle's end, its falls and its pause menu, under the canvas's ids.
  PopupTemplate::registerPopup<PopupResult>(Texts::resultId, PopupResult::buildTemplate);
  PopupTemplate::registerPopup<PopupResurrectionHero>(Texts::resurrectionHeroId, PopupResurrectionHero::buildTemplate);
  PopupTemplate::registerPopup<PopupResurrectionHome>(Texts::resurrectionHomeId, PopupResurrectionHome::buildTemplate);
  PopupTemplate::registerPopup<PopupSettingInGame>(Texts::settingInGameId, PopupSettingInGame::buildTemplate);
  PopupTemplate::registerPopup<PopupRoundWarning>(Texts::roundWarningId, PopupRoundWarning::buildTemplate);
  PopupTemplate::registerPopup<PopupMecenaryRevival>(Texts::mecenaryRevivalId);
  PopupTemplate::registerPopup<PopupBattleVictory>({}, PopupBattleVictory::buildTemplate);
  registerHeroPopupModels();
}

}  // namespace game
