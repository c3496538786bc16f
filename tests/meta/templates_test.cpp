// Every entry point of the meta popups opens its popup from its template.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "meta/MetaFixture.h"
#include "meta/PopupBlackMarket.h"
#include "meta/PopupBuyEnergy.h"
#include "meta/PopupBuyStamina.h"
#include "meta/PopupClaim.h"
#include "meta/PopupClaimReward.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupOnlineReward.h"
#include "meta/PopupOpenChest.h"
#include "meta/PopupPatrolReward.h"
#include "meta/PopupRewardPack.h"
#include "meta/PopupRating.h"
#include "meta/PopupLuckySpin.h"
#include "meta/PopupQuest.h"
#include "meta/PopupSelectHero.h"
#include "meta/QuestScreens.h"
#include "meta/PopupSetting.h"
#include "data/config/PackagePricing.h"
#include "data/DungeonType.h"
#include "meta/PopupFreeDiamond.h"
#include "meta/PopupPurchaseItem.h"
#include "meta/PopupRaidDungeon.h"
#include "meta/PopupReplacingFormationHero.h"
#include "meta/PopupSelectPlayMode.h"
#include "meta/EconomyShells.h"
#include "meta/PopupNewCard.h"
#include "meta/shop/PageShop.h"

namespace {
using namespace game;

// Adds nothing to the fixture; it only gives both tests in this file one suite name. The unnamed
// namespace is opened again further down, and there it is still the same namespace, so the second
// test can use this class too.
class Templates : public metatest::MetaFixture {};

// All rows run on one canvas in one test, and the loop closes nothing between them. Each entry
// point therefore also has to open while the popups of the earlier rows may still be up.
TEST_F(Templates, EveryEntryPointOpensItsPopup) {
  struct Row {
    const char* what;
    // Gives true only when the popup that came back is there and is of the expected class. Rows
    // whose entry point is a free or static function take the canvas and ignore it, so that one
    // signature fits the whole table.
    std::function<bool(CanvasGlobal&)> opens;
  };
  // Two kinds of check are used. Where the call names the class, as in showPopup<PopupClaim>(), a
  // non-empty handle is enough. Where a named method is called, most rows cast the result:
  // dynamic_cast gives null both for an empty handle and for a popup of another class, so a
  // template with the wrong root fails its row as well.
  const Row rows[] = {
      {"reward list, a list", [](CanvasGlobal& c) {
         // The list is present but empty, so the popup has to open with no reward to lay out.
         return dynamic_cast<PopupListPackageReward*>(
                    c.showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(), {}, false).get()) != nullptr;
       }},
      {"reward list, one item", [](CanvasGlobal& c) {
         // The same popup through the overload that takes a single item; the cast target stays the
         // same for all three reward list rows.
         return dynamic_cast<PopupListPackageReward*>(
                    c.showPopupListPackageReward(PackageItem(RewardType::Gold, 1), {}, false).get()) != nullptr;
       }},
      {"reward list, type and amount", [](CanvasGlobal& c) {
         // The third overload takes the type and the amount apart. A row for each overload keeps
         // one from breaking while the others still work.
         return dynamic_cast<PopupListPackageReward*>(c.showPopupListPackageReward(RewardType::Gold, 1, {}, false).get()) !=
                nullptr;
       }},
      {"chest", [](CanvasGlobal& c) {
         return dynamic_cast<PopupOpenChest*>(c.showPopupOpenChest(PackageType::NormalChest).get()) != nullptr;
       }},
      {"claim reward", [](CanvasGlobal& c) {
         return dynamic_cast<PopupClaimReward*>(c.showPopupClaimReward(ClaimRewardType::Diamond, 1).get()) != nullptr;
       }},
      {"in-game claim", [](CanvasGlobal& c) { return bool(c.showPopup<PopupClaim>()); }},
      {"currency claim", [](CanvasGlobal& c) { return bool(c.showPopup<PopupCurrency>()); }},
      {"daily login", [](CanvasGlobal& c) { return dynamic_cast<PopupDailyReward*>(c.showPopupDailyReward().get()) != nullptr; }},
      {"daily hammers", [](CanvasGlobal& c) {
         return dynamic_cast<PopupDailyTreasureHammer*>(c.showPopupDailyTreasureHamer().get()) != nullptr;
       }},
      {"online time", [](CanvasGlobal& c) { return bool(c.showPopup<PopupOnlineReward>()); }},
      {"patrol", [](CanvasGlobal& c) { return bool(c.showPopup<PopupOfflineReward>()); }},
      {"spare patrol", [](CanvasGlobal& c) { return bool(c.showPopup<PopupPatrolReward>()); }},
      {"reward pack", [](CanvasGlobal& c) { return bool(c.showPopup<PopupRewardPack>()); }},
      {"quests", [](CanvasGlobal&) { return bool(showPopupQuest()); }},
      {"achievements", [](CanvasGlobal&) { return bool(showPanelAchievement()); }},
      {"stage rewards", [](CanvasGlobal&) { return bool(showStageAchievements()); }},
      {"lucky spin", [](CanvasGlobal&) { return bool(showPopupLuckySpin()); }},
      {"buy stamina", [](CanvasGlobal& c) { return dynamic_cast<PopupBuyStamina*>(c.showPopupBuyStamina().get()) != nullptr; }},
      {"buy energy", [](CanvasGlobal& c) { return dynamic_cast<PopupBuyEnergy*>(c.showPopupBuyEnergy().get()) != nullptr; }},
      {"black market",
       [](CanvasGlobal& c) { return dynamic_cast<PopupBlackMarket*>(c.showPopupBlackMarket().get()) != nullptr; }},
      {"lobby settings", [](CanvasGlobal& c) { return dynamic_cast<PopupSetting*>(c.showPopupSetting().get()) != nullptr; }},
      {"raid", [](CanvasGlobal& c) {
         return dynamic_cast<PopupRaidDungeon*>(c.showPopupRaidDungeon(DungeonType::Soul).get()) != nullptr;
       }},
      {"purchase", [](CanvasGlobal& c) {
         // Item and price are separate arguments: here 10 gold offered for 5 diamonds. The row
         // only opens the popup and buys nothing.
         return dynamic_cast<PopupPurchaseItem*>(
                    c.showPopupPurchaseItem(PackageItem(RewardType::Gold, 10), PackagePricing(CurrencyType::Diamond, 5)).get()) !=
                nullptr;
       }},
      {"diamond sources", [](CanvasGlobal& c) { return dynamic_cast<PopupGetDiamond*>(c.showPopupGetDiamond().get()) != nullptr; }},
      {"free diamonds", [](CanvasGlobal& c) { return bool(c.showPopup<PopupFreeDiamond>()); }},
      {"formation replacement", [](CanvasGlobal& c) {
         // A null argument is passed on purpose: the popup has to open without one.
         return dynamic_cast<PopupReplacingFormationHero*>(c.showPopupReplacingFormationHero(nullptr).get()) != nullptr;
       }},
      {"play mode", [](CanvasGlobal& c) { return dynamic_cast<PopupSelectPlayMode*>(c.showPopupSelectStage().get()) != nullptr; }},
      {"new card", [](CanvasGlobal& c) { return bool(c.showPopupNewCard()); }},
      {"prison", [](CanvasGlobal& c) { return bool(c.showPopup<PopupPrison>()); }},
      {"hero selection", [](CanvasGlobal& c) { return bool(c.showPopup<PopupSelectHero>()); }},
      {"rating", [](CanvasGlobal& c) { return dynamic_cast<PopupRating*>(c.showPopupRating().get()) != nullptr; }},
      {"shop page, on its own canvas", [](CanvasGlobal&) { return bool(PageShop::openCanvas()); }},
  };
  // EXPECT instead of ASSERT lets the loop go on after a failed row, so one run names every entry
  // point that is broken.
  for (const Row& r : rows) EXPECT_TRUE(r.opens(*canvas)) << r.what;
}

}  // namespace

#include "engine/core/Scene.h"
#include "meta/Texts.h"
#include "ui/Widgets.h"

namespace {

// The size check returns a list of strings, and comparing it with an empty list makes a failure
// print the entries themselves instead of just a count.
TEST_F(Templates, NoTextOrButtonIsBelowTheLooksMinimum) {
  // The handles are kept in one list so that a single wait serves all the popups. PopupClaim comes
  // back under its own type and is converted by hand to fit the list.
  std::vector<engine::Ref<Popup>> popups{
      canvas->showPopupListPackageReward(PackageItem(RewardType::Gold, 1), {}, false),
      canvas->showPopupOpenChest(PackageType::NormalChest),
      canvas->showPopupClaimReward(ClaimRewardType::Diamond, 1),
      engine::Ref<Popup>(canvas->showPopup<PopupClaim>()),
      canvas->showPopupBuyStamina(),
      canvas->showPopupBuyEnergy(),
      canvas->showPopupBlackMarket(),
      canvas->showPopupSetting(),
  };
  engine::Ref<PageShop> shop = PageShop::openCanvas();
  // Sizes are read after a second of frames, not in the frame of opening, so layout and opening
  // have had time to run.
  stepSeconds(1);
  // Asked after the wait, this also catches a page that went away during that second. It has to be
  // an ASSERT, because the next line dereferences the handle.
  ASSERT_TRUE(shop);
  EXPECT_EQ(Widgets::tooSmall(shop->object()), std::vector<std::string>{}) << "the shop page";
  for (const engine::Ref<Popup>& popup : popups) {
    ASSERT_TRUE(popup);
    // The class name in the message tells which popup of the list failed.
    EXPECT_EQ(Widgets::tooSmall(popup->object()), std::vector<std::string>{}) << popup->className();
  }
  // The gallery comes last: the popups have been measured by now, so those checks do not depend on
  // what loading another scene does to them.
  engine::SceneManager::loadScene(std::string(Texts::metaGallerySceneName));
  // Gives the new scene a few frames to come up before its canvas is looked for by name.
  stepFrames(3);
  engine::SceneObject* gallery = engine::findObject(Texts::metaGalleryCanvasName);
  // Stops here when the canvas is not found, since the pointer is dereferenced below.
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(Widgets::tooSmall(*gallery), std::vector<std::string>{});
}

}  // namespace
