/*
 * Builds the first scene in code and then runs it. buildScene fills in the controller's references
 * while the controller is switched off, and switching it on lets start launch loadObjects, which
 * ends in enterGame. Canvas and controller have separate lifetimes: the canvas is kept across
 * scene loads, while the controller goes with its scene, and its onDestroy begins the fade that
 * finally removes the canvas. The early-end event only raises a flag, which the routine polls once
 * a frame.
 */
#include "ui/LoadingScene.h"

#include <string>
#include <string_view>

#include "battle/BattleSession.h"
#include "core/BackPressHandler.h"
#include "core/EventListenerExtensions.h"
#include "core/InitScript.h"
#include "core/SceneTransition.h"
#include "core/SessionRecorder.h"
#include "data/MetaRecoverDungeonTickets.h"
#include "data/StageProgressData.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "meta/TutorialStepTracker.h"
#include "platform/Texts.h"
#include "platform/sdk/KelvaneSDK.h"
#include "ui/Device.h"
#include "ui/RatingHelper.h"
#include "ui/SoundManager.h"
#include "ui/Texts.h"
#include "ui/Palette.h"

namespace game {

namespace {

engine::StaticSlot<engine::Ref<LoadingScene>> instanceSlot("LoadingScene");

// The loading canvas draws above the popups and below the scene-transition covers.
constexpr int kCanvasSortingOrder = 500;
constexpr engine::Color kBackgroundColor = Palette::background;
constexpr engine::Color kBarColor = Palette::track;
constexpr engine::Color kFillColor = Palette::button;
constexpr engine::Vector2 kBarSize{800, 48};
constexpr float kBarY = -640;

// A start-up object: switched off, holding its one component, switched on by the controller.
template <class T>
engine::Ref<engine::SceneObject> startupObject(std::string_view name) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::string(name));
  // Switched off before the component is added, so that the component does not start up until the
  // object is switched on in its turn.
  obj->setActive(false);
  obj->addComponent<T>();
  return obj;
}

engine::Slider& buildBar(engine::RectTransform& canvas) {
  engine::RectTransform& bar = engine::ui::panel(canvas, std::string(Texts::loadingBarName), kBarColor, kBarSize);
  bar.setAnchoredPosition({0, kBarY});
  engine::RectTransform& fill = engine::ui::fill(bar, std::string(Texts::loadingBarFillName));
  fill.object().addComponent<engine::Image>().setColor(kFillColor);
  engine::Slider& slider = bar.object().addComponent<engine::Slider>();
  slider.setFillRect(&fill);
  // The bar only displays progress, so the player must not be able to drag it.
  slider.setInteractable(false);
  return slider;
}

void traceRoute(std::string_view step, std::string_view scene = {}) {
  engine::trace::emit(Texts::traceLoading, {{"step", step}, {"scene", scene}});
}

}  // namespace

engine::Ref<LoadingScene> LoadingScene::instance() { return instanceSlot.get(); }

// Callers receive the staged objects still switched off and must switch them on themselves; the
// ticket refill is not in the returned list.
std::vector<engine::Ref<engine::SceneObject>> LoadingScene::createStartupObjects() {
  RatingHelper::init();
  std::vector<engine::Ref<engine::SceneObject>> startup;
  startup.push_back(startupObject<InitScript>(Texts::initScriptObjectName));
  startup.push_back(SoundManager::build(false));
  startup.push_back(startupObject<KelvaneSDK>(Texts::sdkEntryObjectName));
  // The dungeon tickets refill on every screen from the first frame on (a kept object, not a
  // staged start-up object, so it hears the first focus notice).
  createTicketRecoverers();
  return startup;
}

void LoadingScene::buildScene(engine::Scene&) {
  std::vector<engine::Ref<engine::SceneObject>> startup = createStartupObjects();

  // The one back-key handler of the game, kept for every scene after this one.
  if (!engine::findObjectOfType<BackPressHandler>()) {
    engine::Ref<engine::SceneObject> back = engine::SceneObject::create(std::string(Texts::backPressHandlerName));
    back->addComponent<BackPressHandler>();
    engine::keepAcrossScenes(*back);
  }
  // The running app's values, above all the last battle's result that the lobby's start-up steps
  // read (a rating request after a win, the enhancement guide after a loss); kept the same way.
  if (!SessionRecorder::instance()) {
    engine::Ref<engine::SceneObject> recorder = engine::SceneObject::create(std::string(Texts::sessionRecorderName));
    recorder->addComponent<SessionRecorder>();
    engine::keepAcrossScenes(*recorder);
  }

  engine::RectTransform& canvas = engine::ui::canvas(std::string(Texts::loadingCanvasName), kCanvasSortingOrder);
  engine::CanvasGroup& group = canvas.object().addComponent<engine::CanvasGroup>();
  engine::ui::fill(canvas, std::string(Texts::loadingBackgroundName))
      .object()
      .addComponent<engine::Image>()
      .setColor(kBackgroundColor);
  engine::Slider& bar = buildBar(canvas);

  engine::Ref<engine::SceneObject> controller = engine::SceneObject::create(std::string(Texts::loadingControllerName));
  // Off while the fields are filled: awake reads rootCanvas, and with an empty reference the
  // canvas would not be kept across the scene change.
  controller->setActive(false);
  LoadingScene& loading = controller->addComponent<LoadingScene>();
  loading.rootCanvas = engine::Ref<engine::CanvasGroup>(group);
  loading.loadingBar = engine::Ref<engine::Slider>(bar);
  loading.objectsToLoad = std::move(startup);
  // Starts the controller's life cycle, so every reference must be in place before this line.
  controller->setActive(true);
}

float LoadingScene::getLoadingTime() { return engine::Application::isIPhone() ? 10.f : 5.f; }

void LoadingScene::awake() {
  instanceSlot.get() = engine::Ref<LoadingScene>(*this);
  // Only the canvas is kept, not the controller, so the next scene load destroys the controller
  // and thereby triggers onDestroy.
  if (engine::CanvasGroup* group = rootCanvas.get()) engine::keepAcrossScenes(group->object());
}

void LoadingScene::onEnable() { startEventListener<EarlyLoadEndEvent>(*this); }
void LoadingScene::onDisable() { stopEventListener<EarlyLoadEndEvent>(*this); }

void LoadingScene::start() {
  startRoutine(loadObjects());
  setBar(0);
}

// The last fade, and the one that also destroys the canvas. On the lobby route it is the only one.
void LoadingScene::onDestroy() { fadeCanvas(true); }

// loadObjects first reads the flag in the bar phase, so an event that comes during the staged
// activation does not skip any start-up object; the bar phase then ends at its first check.
void LoadingScene::onEvent(EarlyLoadEndEvent) { isEarlyEnd = true; }

engine::Routine LoadingScene::loadObjects() {
  // The wait also follows the last object and any empty entry: with the three objects from
  // createStartupObjects the bar phase begins after about 0.3 s.
  for (std::size_t i = 0; i < objectsToLoad.size(); ++i) {
    if (engine::SceneObject* obj = objectsToLoad[i].get()) obj->setActive(true);
    co_await engine::seconds(objectWait);
  }
  const float loadingTime = getLoadingTime();
  float timeToEnterGame = loadingTime;
  traceRoute("bar");
  co_await engine::nextFrame();
  while (true) {
    timeToEnterGame -= engine::Time::deltaTime();
    // The elapsed share of the phase: with 5 s in all and 1.25 s left, the bar stands at (5 -
    // 1.25) / 5 = 0.75.
    setBar((loadingTime - timeToEnterGame) / loadingTime);
    // The last frame normally overshoots zero and an early end stops short of it, so the bar is
    // set to exactly 1 in both cases. Returning right after enterGame keeps the scene from being
    // loaded again on the next frame.
    if (timeToEnterGame < 0 || isEarlyEnd) {
      setBar(1);
      enterGame();
      co_return;
    }
    co_await engine::nextFrame();
  }
}

void LoadingScene::enterGame() {
  Device::setScreenOrientation(Device::designOrientation());
  if (TutorialStepTracker::isDone(TutorialStep::FirstSession)) {
    traceRoute("enter", SceneTransition::SCENE_LOBBY);
    engine::SceneManager::loadScene(SceneTransition::SCENE_LOBBY);
    return;
  }
  // Marked on entering the battle, not on finishing it, so the next pass through here takes the
  // lobby route however the battle went.
  TutorialStepTracker::setDone(TutorialStep::FirstSession);
  // The stage must be chosen before the battle scene is loaded.
  BattleSession::setStageInfo(StageProgressData::getStageInfo(StageProgressData::currentStageIndex()));
  traceRoute("enter", SceneTransition::SCENE_BATTLE);
  engine::SceneManager::loadScene(SceneTransition::SCENE_BATTLE);
  // Starts fading without destroying the canvas; the fade from onDestroy takes over later and does
  // that.
  fadeCanvas(false);
}

void LoadingScene::setBar(float value) {
  if (engine::Slider* bar = loadingBar.get()) bar->setValue(value);
}

void LoadingScene::fadeCanvas(bool destroyAfter) {
  engine::CanvasGroup* group = rootCanvas.get();
  if (!group) return;
  // A second fade takes over from wherever the first has got to.
  engine::tween::killTarget(group);
  engine::tween::Tween fade = engine::tween::fade(*group, 0.f, canvasFadeSeconds);
  if (destroyAfter) {
    // The tween can outlive this controller, so the callback holds its own reference to the canvas
    // object instead of using this, and checks it in case the canvas has gone already.
    engine::Ref<engine::SceneObject> canvas(group->object());
    fade.onComplete([canvas] {
      if (engine::SceneObject* obj = canvas.get()) engine::destroy(*obj);
    });
  }
}

}  // namespace game
