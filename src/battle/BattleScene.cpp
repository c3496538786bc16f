/*
 * Builds the battle scene in code, from the camera down to the canvas. buildBattleScene settles
 * the stage first, empties the bot lists, then makes the camera and the resource holder, and last
 * the canvas with what hangs on it. buildBattleCanvas returns references to the parts it made, and
 * its root is passed on to the battle core and the HUD, so it has to run before both. The helpers
 * above it build one widget each and hand back the component that drives it.
 */
#include "battle/BattleScene.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/BattleSceneCore.h"
#include "battle/BattleSession.h"
#include "battle/MetaWaveProgress.h"
#include "battle/Texts.h"
#include "battle/dev/DevHeroTrace.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/MetaTutorialGameplay.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/JoystickMainPlayer.h"
#include "battle/units/Texts.h"
#include "battle/units/UiHiddenRelic.h"
#include "core/ObjectPoolerInactive.h"
#include "data/StageProgressData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "lobby/ILvStageRelic.h"
#include "ui/CanvasGlobal.h"
#include "ui/CanvasLocal.h"
#include "ui/Palette.h"

namespace game {

namespace {

namespace ui = engine::ui;

// Half the height of the view in world units: 9 shows 18 units from top to bottom.
constexpr float cameraSize = 9;
constexpr float cameraZ = -10;
constexpr int relicSlots = 3;
constexpr engine::Color stickBack{1, 1, 1, 0.18f};
constexpr engine::Color stickHandle{1, 1, 1, 0.45f};
constexpr engine::Color relicBack{0.1f, 0.1f, 0.12f, 0.6f};
constexpr engine::Color relicMark = Palette::label;
/// The ground: dark green-grey.
constexpr engine::Color groundColor{0.2f, 0.26f, 0.23f, 1};

// The cast is unchecked: the component must sit on a UI object, whose transform is a
// RectTransform. A plain scene object, such as one made by container, must not be passed.
engine::RectTransform& rectOf(engine::Component& c) { return static_cast<engine::RectTransform&>(c.object().transform()); }

engine::Transform& container(std::string name) { return engine::SceneObject::create(std::move(name))->transform(); }

/// The floating stick: its touch area is the lower two-thirds of the screen; the stick appears
/// where the finger goes down.
engine::Joystick& buildJoystick(engine::RectTransform& canvas) {
  // Alpha 0 keeps the touch area itself invisible; what shows is the background and the handle
  // inside it.
  engine::Image& area = ui::image(canvas, std::string(Texts::battleJoystickName), {0, 0, 0, 0}, {0, 0});
  engine::RectTransform& areaRect = rectOf(area);
  // The anchors span the full width and the lower two-thirds of the height, and a zero size delta
  // makes the rect match them exactly. On a canvas 1920 high the area is 1280 high, and it follows
  // other sizes without further code.
  areaRect.setAnchors({0, 0}, {1, 2.f / 3});
  areaRect.setSizeDelta({0, 0});
  areaRect.setAnchoredPosition({0, 0});
  engine::Image& back = ui::image(areaRect, "Background", stickBack, {260, 260});
  engine::Image& handle = ui::image(rectOf(back), "Handle", stickHandle, {110, 110});
  engine::Joystick& stick = area.object().addComponent<engine::Joystick>();
  stick.setParts(rectOf(back), rectOf(handle));
  stick.setMode(engine::Joystick::Mode::Floating);
  return stick;
}

/// The row of the stage's hidden relics, under the wave bar.
UiHiddenRelic& buildRelicRow(engine::RectTransform& canvas) {
  engine::RectTransform& row = ui::panel(canvas, "HiddenRelics", {0, 0, 0, 0}, {420, 120});
  // Slot sizes and offsets below are in the row's unscaled units; on the canvas the 420 wide row
  // measures 294.
  row.setLocalScale({0.7f, 0.7f, 1});
  row.setAnchors({0.5f, 1}, {0.5f, 1});
  row.setAnchoredPosition({0, -320});
  UiHiddenRelic& relics = row.object().addComponent<UiHiddenRelic>();
  for (int i = 0; i < relicSlots; ++i) {
    engine::Image& slot = ui::image(row, "Relic" + std::to_string(i), relicBack, {110, 110});
    // The offsets are -140, 0 and 140, which centres three slots of 110 with gaps of 30. The 1 is
    // the middle index for relicSlots = 3, so a different slot count needs a different offset
    // here.
    rectOf(slot).setAnchoredPosition({(static_cast<float>(i) - 1) * 140, 0});
    engine::Image& icon = ui::image(rectOf(slot), "Icon", Palette::relic, {90, 90});
    engine::Image& mark = ui::image(rectOf(slot), "Collected", relicMark, {40, 40});
    rectOf(mark).setAnchoredPosition({35, -35});
    ILvStageRelic& item = slot.object().addComponent<ILvStageRelic>();
    item.icon = engine::Ref<engine::Image>(icon);
    item.markCollected = engine::Ref<engine::SceneObject>(mark.object());
    // Slots are listed from left to right, so index 0 is the leftmost relic.
    relics.listHiddenRelic.emplace_back(item);
  }
  return relics;
}

/// The running stage; a scene entered without one plays stage 1.
void ensureStage() {
  if (BattleSession::stageId() > 0) return;
  engine::log::info(std::string(Texts::battleNoStage));
  // The stage list is indexed from 0 while stage ids start at 1. The info is set directly, as
  // enterGame would start another scene switch and count a quest step.
  BattleSession::setStageInfo(StageProgressData::getStageInfo(0));
}

}  // namespace

BattleCanvas buildBattleCanvas() {
  engine::RectTransform& root = ui::canvas(std::string(Texts::battleCanvasName));
  engine::Joystick& stick = buildJoystick(root);
  JoystickMainPlayer::instance()->joystick = engine::Ref<engine::Joystick>(stick);
  UiHiddenRelic& relics = buildRelicRow(root);
  root.object().addComponent<dev::DevHeroTrace>();
  // The battle screen is the scene's local canvas: the gameplay tutorial of the first battle shows
  // under it, over the joystick.
  root.object().addComponent<CanvasLocal>();
  root.object().addComponent<MetaTutorialGameplay>();
  return {root, stick, relics};
}

void buildBattleScene(engine::Scene&) {
  ensureStage();
  // A new battle starts with no bots of the last one listed.
  BuildingArcher::listBot().clear();
  // These lists belong to the classes and not to the scene, so building new scene objects does not
  // empty them.
  BuildingSolider::listBot().clear();
  BuildingZideradev::listBot().clear();
  BuildingCarpenter::listBot().clear();

  engine::Ref<engine::SceneObject> camera = engine::SceneObject::create("Main Camera");
  camera->setTag("MainCamera");
  // The camera stands back from the plane z = 0.
  camera->transform().setPosition({0, 0, cameraZ});
  engine::Camera& lens = camera->addComponent<engine::Camera>();
  lens.setOrthographicSize(cameraSize);
  lens.setBackgroundColor(groundColor);

  IngameResourceHolder& holder = engine::SceneObject::create("IngameResourceHolder")->addComponent<IngameResourceHolder>();
  holder.gameplayContainer = engine::Ref<engine::Transform>(container("Gameplay"));
  holder.enemyContainer = engine::Ref<engine::Transform>(container("Enemies"));
  holder.movProbeContainer = engine::Ref<engine::Transform>(container("MovementProbes"));
  engine::Ref<engine::SceneObject> roots = engine::SceneObject::create("TreeRoots");
  ObjectPoolerInactive& rootPool = roots->addComponent<ObjectPoolerInactive>();
  rootPool.templateAsset = engine::Resources::load<engine::Template>(Texts::treeRootTemplatePath);
  holder.spriteTreeRoot = engine::Ref<ObjectPoolerInactive>(rootPool);
  CanvasGlobal::instance();

  BattleCanvas canvas = buildBattleCanvas();
  // Comes after the holder, and after the canvas because the wave bar is built on its root. The
  // references it returns are not needed here and are dropped.
  addBattleCoreObjects(canvas.root);
  buildBattleHud(canvas.root);
}

}  // namespace game
