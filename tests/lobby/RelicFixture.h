#pragma once
// The relic page tests' world: the lobby as the game builds it with the relic page open (stage 1
// reached), and small readers of its cells and popups.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unistd.h>

#include "data/RelicProgressData.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/ILvLobbyRelic.h"
#include "lobby/LobbyFixture.h"
#include "lobby/PopupCraftRelicReward.h"
#include "lobby/UiLobbyListRelic.h"
#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game::testing {

class RelicFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    pager = &openLobby(1);
    pager->goToPage(LobbyMainPanel::PAGE_RELIC_INDEX);  // its cells listen while shown
    stepSeconds(1);
    list = UiLobbyListRelic::existing();
    ASSERT_NE(list, nullptr);
  }

  /// A tap that reaches the button only when it is live and interactable, as a finger's would.
  static void tap(engine::Button& button) {
    engine::PointerEvent e;
    button.onPointerClick(e);
  }
  static bool shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class C>
  static bool shown(const engine::Ref<C>& c) {
    return c && c->object().activeInHierarchy();
  }
  template <class C>
  static std::string textOf(const engine::Ref<C>& t) {
    return t ? t->text() : "<none>";
  }
  static const RelicAsset& relic(int id) {
    const RelicAsset* r = RelicProgressData::getRelicAsset(id);
    EXPECT_NE(r, nullptr) << "relic " << id;
    return *r;
  }
  /// The relic at the level (0: not owned) with the spare cards.
  static void ownRelic(int id, int level, int cards) {
    RelicProgressData::level().setLevel(id, 1);
    RelicProgressData::reserveCard().updateReservedCard(id, cards - RelicProgressData::reserveCard().getReservedCards(id));
    RelicProgressData::level().setLevel(id, level);
  }
  ILvLobbyRelic* cellOf(int id) const {
    for (const engine::Ref<ILvLobbyRelic>& item : list->items)
      if (item && item->relicAsset() && item->relicAsset()->id() == id) return item.get();
    return nullptr;
  }
  static PopupCraftRelicReward* rewardPopup() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || !canvas->isAlreadyShown<PopupCraftRelicReward>(Texts::craftRelicRewardId)) return nullptr;
    return canvas->GOCache().find(Texts::craftRelicRewardId)->second->getComponent<PopupCraftRelicReward>();
  }
  /// Closes the open craft reward popup by its button and lets the close run.
  void closeReward() {
    PopupCraftRelicReward* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    stepSeconds(0.4f);
    popup->onClickClose();
    stepUntil([] { return rewardPopup() == nullptr; }, 60);
  }
  template <class F>
  std::string traced(F run) {
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_relic_trace.jsonl";
    EXPECT_TRUE(engine::trace::open(path));
    run();
    engine::trace::close();
    return engine::Files::readAllText(path).value_or("");
  }
  static int countOf(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }

  LobbyMainPanel* pager = nullptr;
  UiLobbyListRelic* list = nullptr;
};

}  // namespace game::testing
