#pragma once
// The meta screens' world: the lobby's (the game's start-up, the UI and lobby templates, the desktop
// SDK for ads), the kept recoverers' object, a running wall clock, and helpers to find and press a
// popup's buttons.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/MetaRecoverDungeonTickets.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/TextAsset.h"
#include "engine/testing/InputInjector.h"
#include "engine/testing/ManualWallClock.h"
#include "lobby/LobbyFixture.h"
#include "meta/Register.h"
#include "native/DesktopSdk.h"
#include "platform/AdManager.h"
#include "platform/Texts.h"
#include "platform/sdk/KelvaneSDK.h"
#include "ui/CanvasGlobal.h"

namespace game::testing {

class MetaScreensFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    registerMeta();
    wallClock().freeze(false);
    holder = createTicketRecoverers();
    // The SDK's entry object, as the loading scene starts it: ad answers come back through it.
    engine::Ref<engine::SceneObject> sdk = engine::SceneObject::create(std::string(Texts::sdkEntryObjectName));
    engine::keepAcrossScenes(*sdk);
    sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("test-config", "{}");
    // The ad manager's start-up: until then no rewarded ad is ready.
    ASSERT_TRUE(stepUntil([] { return AdManager::isRewardedAdReady(); }, 600));
  }

  static native::DesktopSdk& sim() { return *native::DesktopSdk::current(); }

  /// The popup of class P when it is up.
  template <class P>
  static P* shown() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || !canvas->isAlreadyShown<P>()) return nullptr;
    auto it = canvas->GOCache().find(CanvasGlobal::cacheKey<P>({}));
    return it == canvas->GOCache().end() || !it->second ? nullptr : it->second->template getComponent<P>();
  }
  /// The object at path under root, or a test failure.
  static engine::SceneObject* at(engine::SceneObject& root, std::string_view path) {
    engine::Transform* t = root.transform().find(path);
    EXPECT_NE(t, nullptr) << "no " << path << " under " << root.name();
    return t ? &t->object() : nullptr;
  }
  /// Taps the button at path under the popup's root, as a finger would; the two frames run.
  bool press(engine::Behaviour& popup, std::string_view path) {
    engine::SceneObject* o = at(popup.object(), path);
    if (!o) return false;
    const bool hit = input().tap(*o);
    EXPECT_TRUE(hit) << "nothing to tap at " << path;
    stepFrames(2);  // down, then up: the click
    return hit;
  }
  /// Steps until the popup is gone (its close sequence ends).
  template <class P>
  bool stepUntilClosed(int frames = 120) {
    return stepUntil([] { return shown<P>() == nullptr; }, frames);
  }

  engine::Ref<engine::SceneObject> holder;
};

}  // namespace game::testing
