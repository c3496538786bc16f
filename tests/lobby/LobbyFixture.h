#pragma once
// The lobby tests' world: the game's start-up (so the stores and the scene switch run), the UI and
// lobby templates, and the lobby scene loaded as the game loads it, with a counter of page events.
// The lobby's start-up step queue is off, so no tutorial or popup opens over the pages; a test about
// the queue turns it on with setLobbyStartupQueue(true) before openLobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BackPressHandler.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "core/InitScript.h"
#include "core/LobbyEvents.h"
#include "core/SceneTransition.h"
#include "data/StageProgressData.h"
#include "engine/core/Scene.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/Register.h"
#include "meta/Register.h"
#include "native/DesktopSdk.h"
#include "ui/CanvasGlobal.h"
#include "ui/Register.h"
#include "ui/Toast.h"

namespace game::testing {

/// Every LobbyPageChangedEvent heard while it lives.
struct PageEvents : IEventListener<LobbyPageChangedEvent> {
  std::vector<int> pages;
  PageEvents() { EventBus::addListener<LobbyPageChangedEvent>(*this); }
  ~PageEvents() override { EventBus::removeListener<LobbyPageChangedEvent>(*this); }
  void onEvent(LobbyPageChangedEvent e) override { pages.push_back(e.toIndex); }
};

class LobbyFixture : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    setLobbyStartupQueue(false);
    native::DesktopSdk::install();
    registerUi();
    registerLobby();
    registerMeta();
    engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_BATTLE), [](engine::Scene&) {});
    InitScript::instance();
    stepFrames(3);
  }

  void TearDown() override {
    Fixture::TearDown();
    setLobbyStartupQueue(true);
  }

  /// Loads the lobby scene and lets its start-up run.
  LobbyMainPanel& openLobby(int reachedIndex = 0) {
    if (reachedIndex > 0) StageProgressData::setReached(reachedIndex);
    engine::SceneManager::loadScene(SceneTransition::SCENE_LOBBY);
    stepFrames(12);
    engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
    EXPECT_TRUE(pager);
    return *pager;
  }

  static engine::Text* toastLabel() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Toast* toast = canvas ? canvas->toast.get() : nullptr;
    return toast ? toast->textMessage.get() : nullptr;
  }
  /// The last toast's text; clearToast() empties it.
  static std::string toastText() { return toastLabel() ? toastLabel()->text() : std::string(); }
  static void clearToast() {
    if (engine::Text* label = toastLabel()) label->setText("");
  }
};

}  // namespace game::testing
