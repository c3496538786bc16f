#pragma once
// The build page tests' scene: the game's start-up, the UI framework's templates, a back-key
// handler, a scene canvas, and helpers that count equips and find the open popups.
#include <string>

#include "core/BackPressHandler.h"
#include "core/EventListenerExtensions.h"
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "data/BuildingProgressData.h"
#include "data/ProgressFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/Register.h"
#include "ui/CanvasGlobal.h"
#include "ui/CanvasLocal.h"
#include "ui/Register.h"

namespace game::testing {

/// Counts OnEquippedBuilding and what was saved for one type at the moment of each.
struct EquipCounter : IEventListener<OnEquippedBuilding> {
  int count = 0;
  BuildingType watched = BuildingType::None;
  int levelAtEvent = -1;
  int gradeAtEvent = -1;
  EquipCounter() { startEventListener<OnEquippedBuilding>(*this); }
  ~EquipCounter() override { stopEventListener<OnEquippedBuilding>(*this); }
  void onEvent(OnEquippedBuilding) override {
    ++count;
    levelAtEvent = BuildingProgressData::getLevelBuilding(watched);
    gradeAtEvent = BuildingProgressData::getBuildingGrade(watched);
  }
};

class BuildFixture : public ProgressFixture {
 protected:
  static constexpr float dt = 0.05f;

  void SetUp() override {
    ProgressFixture::SetUp();
    startUp();
    registerUi();
    registerMeta();  // the daily hammer popup the draws open when hammers run out
    engine::SceneObject::create("BackPressHandler")->addComponent<BackPressHandler>();
    engine::RectTransform& sceneCanvas = engine::ui::canvas("SceneCanvas");
    sceneCanvas.object().addComponent<CanvasLocal>();
    screen = &sceneCanvas;
    step(dt);
  }

  /// Only the given building types stay owned.
  static void ownOnly(std::initializer_list<BuildingType> types) {
    for (int id = 1; id <= 10; ++id) BuildingProgressData::level().setLevel(id, 0);
    for (BuildingType t : types) BuildingProgressData::level().setLevel(static_cast<int>(t), 1);
  }
  template <class T>
  static T* open() {
    return engine::findObjectOfType<T>();
  }
  template <class T>
  static bool shown() {
    T* p = engine::findObjectOfType<T>();
    return p && p->object().activeInHierarchy() && !p->object().isPending();
  }
  void back() {
    input().key(engine::KeyCode::Escape);
    step(dt);
  }
  /// Long enough for any popup's open or close.
  void settle() { stepSeconds(0.6f, dt); }

  engine::RectTransform* screen = nullptr;
};

}  // namespace game::testing
