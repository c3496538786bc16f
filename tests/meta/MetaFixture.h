#pragma once
// The meta tests' world: the game's start-up objects, the UI, lobby and meta templates, a back-key
// handler and a scene canvas with its touch blocker, as the meta gallery has them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/BackPressHandler.h"
#include "core/InitScript.h"
#include "data/PrefKeyMap.h"
#include "engine/core/Scene.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/Register.h"
#include "meta/Register.h"
#include "meta/support/GrantChecks.h"
#include "native/DesktopSdk.h"
#include "ui/CanvasGlobal.h"
#include "ui/CanvasLocal.h"
#include "ui/Popup.h"
#include "ui/Register.h"

namespace metatest {

/// Registers what a meta screen needs, in a child process of the kill check as in a test.
inline void registerMetaWorld() {
  game::registerUi();
  game::registerLobby();
  game::registerMeta();
  game::InitScript::instance();
  engine::SceneObject::create("BackPressHandler")->addComponent<game::BackPressHandler>();
  game::LobbyResourceHolder::instance();
  engine::RectTransform& sceneCanvas = engine::ui::canvas("SceneCanvas");
  auto& local = sceneCanvas.object().addComponent<game::CanvasLocal>();
  local.raycastBlocker = engine::Ref<engine::SceneObject>(engine::ui::fill(sceneCanvas, "RaycastBlocker").object());
}

/// Closes every popup shown on the global canvas; the closes run in the frames that follow.
inline void closeShownPopups() {
  if (game::CanvasGlobal* canvas = game::CanvasGlobal::instance())
    for (const auto& [key, object] : canvas->GOCache())
      if (object && object->activeInHierarchy())
        if (game::Popup* popup = object->getComponent<game::Popup>()) popup->Close();
}

class MetaFixture : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    native::DesktopSdk::install();
    registerMetaWorld();
    stepFrames(3);
    canvas = game::CanvasGlobal::instance();
  }
  void TearDown() override {
    for (const std::string& key : storedPrefKeys())
      EXPECT_NE(game::PrefKeyMap::find(key), nullptr) << "saved key '" << key << "' is no form of the key map";
    Fixture::TearDown();
  }

  /// A grant path through a popup of the global canvas: each opening first closes what is shown,
  /// and a path through a rewarded ad watches it to its end.
  GrantPath popupGrantPath(std::function<void(game::CanvasGlobal&)> open, std::function<void(game::CanvasGlobal&)> tap,
                           bool ad, std::function<std::string()> stores,
                           std::function<std::string(int openings)> after) {
    GrantPath path;
    path.open = [this, open = std::move(open)] {
      closeShownPopups();
      stepSeconds(1);
      open(*canvas);
    };
    path.tap = [this, tap = std::move(tap)] { tap(*canvas); };
    if (ad) path.finishAd = [this] { stepSeconds(1.5f); };
    path.step = [this](int frames) { stepFrames(frames); };
    path.stores = std::move(stores);
    path.afterOpenings = std::move(after);
    return path;
  }

  game::CanvasGlobal* canvas = nullptr;
};

}  // namespace metatest
