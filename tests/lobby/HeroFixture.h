#pragma once
// The hero page tests' world: the game's start-up (stores, content, the saved-key check of the
// data tests), the UI templates with the hero page's, a canvas, and small readers of the widgets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/ProgressFixture.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Build.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/PopupListPackageReward.h"
#include "ui/Register.h"

namespace game::testing {

class HeroFixture : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    registerUi();
    PopupListPackageReward::registerTemplates();  // the ladder shows its rewards in it
    startUp();
    canvas = &engine::ui::canvas("Canvas");
  }

  /// A tap that reaches the button only when it is live and interactable, as a finger's would.
  static void tap(engine::Button& button) {
    engine::PointerEvent e;
    button.onPointerClick(e);
  }
  template <class C>
  static bool shown(const engine::Ref<C>& c) {
    return c && c->object().activeInHierarchy();
  }
  static bool shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class C>
  static std::string textOf(const engine::Ref<C>& t) {
    return t ? t->text() : "<none>";
  }
  static const HeroAsset& hero(int id) {
    const HeroAsset* h = HeroProgressData::getHeroAsset(id);
    EXPECT_NE(h, nullptr) << "hero " << id;
    return *h;
  }
  /// The hero at the level (0: not owned) with the cards (a first card owns a hero, so the cards
  /// go in while it is owned).
  static void ownHero(int id, int level, int cards) {
    HeroProgressData::level().setLevel(id, 1);
    HeroProgressData::reserveCard().updateReservedCard(id, cards - HeroProgressData::reserveCard().getReservedCards(id));
    HeroProgressData::level().setLevel(id, level);
  }

  /// A new game: nothing saved, every store started again.
  void relaunchFresh() {
    engine::Prefs::deleteAll();
    relaunch();
  }
  static int countOf(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }

  engine::RectTransform* canvas = nullptr;
};

}  // namespace game::testing
