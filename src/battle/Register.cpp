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
#include "battle/dev/DevPopups.h"
#include "battle/hud/BattleSparePopups.h"
#include "battle/hud/PopupCheckBuyBuilding.h"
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
  // Stand-ins for the battle popups whose screens are not built yet.
  dev::registerStandInPopups();
  // The level-up choice and the popups of the map's pick-ups and locked slots, under the canvas's ids.
  PopupTemplate::registerPopup<PopupLevelUpUpgradeSkill>(Texts::levelUpUpgradeSkillId, PopupLevelUpUpgradeSkill::buildTemplate);
  PopupTemplate::registerPopup<PopupTreasure>(Texts::treasureId, PopupTreasure::buildTemplate);
  PopupTemplate::registerPopup<PopupCollectWeaponInGame>(Texts::collectWeaponInGameId, PopupCollectWeaponInGame::buildTemplate);
  PopupTemplate::registerPopup<PopupCheckBuyBuilding>({}, PopupCheckBuyBuilding::buildTemplate);
  registerBattleSparePopups();
  engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_BATTLE), buildBattleScene);
}

}  // namespace game
