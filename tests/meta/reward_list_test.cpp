// The reward list: the whole grant before any row, the reveal frame by frame, the grant flag, an
// empty list, an early close, a chest in the list (nested on the same popup), the close refused
// while a chest is pending, the three entry points and the row's doubled amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "data/Currencies.h"
#include "data/RewardService.h"
#include "data/config/ProductPackageAsset.h"
#include "data/StaminaStore.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "meta/ILvPackageReward.h"
#include "meta/MetaFixture.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupOpenChest.h"
#include "meta/Texts.h"
#include "meta/support/GrantChecks.h"
#include "ui/ItemResource.h"
#include "ui/PopupTemplate.h"
#include "ui/ResourceCounters.h"

namespace {
using namespace game;

using List = std::shared_ptr<std::vector<PackageItem>>;

// The list is shared and not copied, which matters where a test compares the popup's list with its
// own.
List list(std::vector<PackageItem> items) { return std::make_shared<std::vector<PackageItem>>(std::move(items)); }

class RewardList : public metatest::MetaFixture {
 protected:
  // Null when no popup came up or it has another type, so the tests assert the result first. The
  // description and the grant flag change places on the way to the canvas call.
  PopupListPackageReward* show(List items, bool grant = true, std::string_view description = {}) {
    return dynamic_cast<PopupListPackageReward*>(canvas->showPopupListPackageReward(std::move(items), description, grant).get());
  }
  // Searches the live scene each time, so the size of the result tells whether a popup has really
  // gone.
  static std::vector<PopupListPackageReward*> lists() { return engine::findObjectsOfType<PopupListPackageReward>(); }
  static std::vector<PopupOpenChest*> chests() { return engine::findObjectsOfType<PopupOpenChest>(); }
  static std::vector<RewardType> rowTypes(const PopupListPackageReward& popup) {
    std::vector<RewardType> out;
    for (const engine::Ref<ILvPackageReward>& row : popup.rows)
      if (row) out.push_back(row->packageReward().rewardType);
    return out;
  }
  // A row without a text gives a visible placeholder, so a comparison fails with a readable
  // message and does not follow a null.
  static std::string amountText(const ILvPackageReward& row) {
    const ItemResource* cell = row.itemResource.get();
    return cell && cell->textAmount ? cell->textAmount->text() : std::string("<none>");
  }
};

TEST_F(RewardList, EveryStoreIsGrantedBeforeTheFirstRowAndEachRowShowsItsItem) {
  const int diamonds = DiamondResource::value();
  const int hammers = HammerResource::value();
  const int keys = GoldenKeyResource::value();
  const int stamina = StaminaStore::stamina();
  const BigNumber gold = BigCoinResource::value();
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::Diamond, 30), PackageItem(RewardType::Gold, 200),
                                             PackageItem(RewardType::Hammer, 3), PackageItem(RewardType::GoldenKey, 1),
                                             PackageItem(RewardType::Stamina, 5)}));
  ASSERT_NE(popup, nullptr);
  // No frame has been stepped since the popup was shown, yet all five stores below already hold
  // their items. The rows only display the grant, so closing the list during the reveal cannot
  // lose anything.
  EXPECT_TRUE(popup->rows.empty()) << "no row exists yet";
  EXPECT_EQ(DiamondResource::value(), diamonds + 30);
  EXPECT_EQ(HammerResource::value(), hammers + 3);
  EXPECT_EQ(GoldenKeyResource::value(), keys + 1);
  EXPECT_EQ(StaminaStore::stamina(), stamina + 5);
  // Gold is compared through its text form, with the expected 200 passed through the same
  // conversion.
  EXPECT_EQ((BigCoinResource::value() - gold).toString(), BigNumber(200).toString());
  stepSeconds(2);
  ASSERT_EQ(popup->rows.size(), 5u);
  EXPECT_EQ(amountText(*popup->rows[0]), "x30");
  EXPECT_EQ(DiamondResource::value(), diamonds + 30) << "showing grants nothing more";
}

TEST_F(RewardList, RowsAppearAfterTheFirstWaitThenOneInterval_AndAFrameApart) {
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::Diamond, 1), PackageItem(RewardType::Gold, 2),
                                             PackageItem(RewardType::Hammer, 3)}));
  ASSERT_NE(popup, nullptr);
  // At a fixed step of 0.01 s: 0.3 s + 0.09 s + one frame, then 0.09 s + one frame per row.
  std::vector<int> appeared;
  for (int frame = 1; frame <= 80; ++frame) {
    step(0.01f);
    // At most one entry is added per frame, so rows that came together would be noted on
    // consecutive frames. The expected 40, 50 and 60 come from 39 frames of waiting plus one, then
    // 9 plus one for each further row.
    if (popup->rows.size() > appeared.size()) appeared.push_back(frame);
  }
  EXPECT_EQ(appeared, (std::vector<int>{40, 50, 60}));
}

TEST_F(RewardList, WithoutTheGrantFlagNothingIsGrantedAndTheRowsLookTheSame) {
  const int diamonds = DiamondResource::value();
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::Diamond, 30)}), false, "Seen only");
  ASSERT_NE(popup, nullptr);
  stepSeconds(1);
  EXPECT_EQ(DiamondResource::value(), diamonds);
  ASSERT_EQ(popup->rows.size(), 1u);
  EXPECT_EQ(amountText(*popup->rows[0]), "x30");
  EXPECT_EQ(popup->textDescription->text(), "Seen only");
}

TEST_F(RewardList, AnEmptyListShowsNoRowAndGrantsNothing) {
  const int diamonds = DiamondResource::value();
  // Both an empty list and a null one are tried, since a caller may pass either.
  for (List empty : {list({}), List()}) {
    PopupListPackageReward* popup = show(empty);
    ASSERT_NE(popup, nullptr);
    stepSeconds(1);
    EXPECT_TRUE(popup->rows.empty());
    EXPECT_EQ(DiamondResource::value(), diamonds);
    EXPECT_EQ(popup->textDescription->text(), Texts::rewardListTitle) << "an empty description keeps the line";
  }
}

TEST_F(RewardList, AnEarlyCloseKeepsTheGrantStopsTheRowsAndRedrawsTheCounters) {
  // A diamond counter on a canvas of its own, outside the popup, stands for the counters that the
  // close has to redraw.
  engine::RectTransform& bar = engine::ui::canvas("Counters");
  UiResourceDiamond& counter = bar.object().addComponent<UiResourceDiamond>();
  counter.textValue = engine::Ref<engine::Text>(engine::ui::text(bar, "Value", "stale"));
  const int diamonds = DiamondResource::value();
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::Diamond, 10), PackageItem(RewardType::Diamond, 20),
                                             PackageItem(RewardType::Hammer, 1)}));
  ASSERT_NE(popup, nullptr);
  // The raw pointer is of no use once the popup is destroyed. This reference turns false at that
  // point, so it is what the check after the close reads.
  engine::Ref<PopupListPackageReward> ref(*popup);
  // At this step the first row comes on frame 40 and the second on frame 50, so 41 frames end
  // between the two, with one row shown and two still to come.
  stepFrames(41, 0.01f);
  ASSERT_EQ(popup->rows.size(), 1u);
  // The text is spoiled again just before the close, because an earlier redraw could already have
  // put the right number there.
  counter.textValue->setText("stale");
  popup->Close();
  stepSeconds(1);
  EXPECT_FALSE(ref) << "the popup is gone, and its routine with it";
  // Both diamond items count, 10 + 20, although the row of only one item had appeared.
  EXPECT_EQ(DiamondResource::value(), diamonds + 30);
  EXPECT_EQ(counter.textValue->text(), std::to_string(diamonds + 30)) << "counters redrawn on close";
}

TEST_F(RewardList, AChestOpensItsPopupAndTheRestWaitsUntilItHasClosed) {
  const int diamonds = DiamondResource::value();
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::SpecialChest, 2), PackageItem(RewardType::Diamond, 50)}));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(DiamondResource::value(), diamonds + 50) << "the list grants its own items at once";
  // Counts the entries of the list that still have to be opened and not the chests in them: two
  // chests in one entry give 1.
  EXPECT_EQ(popup->pendingChests(), 1);
  stepSeconds(0.5f);
  ASSERT_EQ(chests().size(), 1u);
  const PopupOpenChest& chest = *chests().front();
  EXPECT_EQ(chest.packageType(), PackageType::SpecialChest);
  EXPECT_EQ(chest.count(), 2);
  EXPECT_TRUE(rowTypes(*popup).empty()) << "no row for the chest";
  // Copied now, because the chest popup and its contents are gone by the time the rows are
  // counted.
  const std::vector<PackageItem> contents = chest.contents();
  // The chest's rows land in the same popup as the outer ones, so the outer row is picked out by
  // type and amount together. Counting diamond rows alone could include one from the chest.
  const auto outerRows = [popup] {
    int n = 0;
    for (const engine::Ref<ILvPackageReward>& row : popup->rows)
      n += row && row->packageReward().rewardType == RewardType::Diamond && row->packageReward().amount == 50;
    return n;
  };
  // Waits for the chest popup to go, with a limit of 400, so a chest that never closes fails here
  // and does not hang the test.
  ASSERT_TRUE(stepUntil([&] { return chests().empty(); }, 400));
  EXPECT_EQ(outerRows(), 0) << "the diamonds wait until the chest popup has closed";
  ASSERT_EQ(lists().size(), 1u) << "the chest's contents reuse the cached list";
  // One interval and a small margin, the time the waiting outer row needs to appear after the
  // chest has closed.
  stepSeconds(PopupListPackageReward::itemInterval + 0.05f);
  EXPECT_EQ(outerRows(), 1) << "the outer row follows once the chest popup has closed";
  EXPECT_EQ(popup->pendingChests(), 0);
  stepSeconds(4);
  EXPECT_EQ(outerRows(), 1) << "once";
  EXPECT_EQ(popup->rows.size(), contents.size() + 1) << "every chest item and the outer row, each once";
  // Two chests were opened, so the package's diamonds count twice, beside the 50 the list granted
  // itself.
  EXPECT_EQ(DiamondResource::value(), diamonds + 50 + RewardService::getDiamondAmount(
                                                         *RewardService::getPackageAsset(PackageType::SpecialChest)) * 2);
}

TEST_F(RewardList, BackKeyAndTouchOutsideWaitWhileAChestIsPending) {
  const int diamonds = DiamondResource::value();
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::NormalChest, 1), PackageItem(RewardType::Diamond, 50)}));
  ASSERT_NE(popup, nullptr);
  engine::Ref<PopupListPackageReward> ref(*popup);
  stepFrames(20);
  // Both ways of dismissing the list are tried while the chest is pending. A close at this point
  // would take the list away before its chest had opened.
  input().key(engine::KeyCode::Escape);
  input().tap(engine::Vector2{20, 20});
  stepFrames(30);
  ASSERT_TRUE(ref) << "the list stays";
  ASSERT_EQ(chests().size(), 1u) << "the chest popup still opens";
  // Read after the chest has granted its contents, so any later change would mean that showing the
  // rows pays a second time.
  const BigNumber gold = BigCoinResource::value();
  ASSERT_FALSE(chests().front()->contents().empty()) << "drawn and granted at the start of the opening";
  // Summed while the chest popup still exists. The total must be above zero, or the unchanged gold
  // would prove nothing.
  int contentGold = 0;
  for (const PackageItem& item : chests().front()->contents())
    if (item.rewardType == RewardType::Gold) contentGold += item.amount;
  stepSeconds(4);
  EXPECT_EQ(BigCoinResource::value().toString(), gold.toString()) << "the contents' gold, granted once at the start";
  EXPECT_GT(contentGold, 0);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(chests().empty());
  EXPECT_EQ(popup->pendingChests(), 0);
  int fragments = 0;
  for (const engine::Ref<ILvPackageReward>& row : popup->rows)
    if (row && row->packageReward().rewardType == RewardType::HeroFragment) fragments += row->packageReward().amount;
  EXPECT_GE(fragments, 5) << "five draws of at least one fragment each";
  EXPECT_EQ(DiamondResource::value(), diamonds + 50) << "the diamonds once";
  // The same key that was refused earlier now works, because no chest is pending any more.
  input().key(engine::KeyCode::Escape);
  stepSeconds(1);
  EXPECT_FALSE(ref) << "the back key now closes the list";
}

TEST_F(RewardList, TheThreeEntryPointsFillTheList) {
  struct Row {
    const char* what;
    std::function<engine::Ref<Popup>(CanvasGlobal&)> open;
    PackageItem expected;
  };
  // The only case with an item id, 7, so an entry point that dropped the id would be caught by it
  // alone. It is also shown without a grant.
  PackageItem relic(RewardType::Artifact, 1, 7);
  const Row rows[] = {
      {"a list", [](CanvasGlobal& c) { return c.showPopupListPackageReward(list({PackageItem(RewardType::Gold, 9)})); },
       PackageItem(RewardType::Gold, 9)},
      {"one item", [relic](CanvasGlobal& c) { return c.showPopupListPackageReward(relic, {}, false); }, relic},
      {"type and amount", [](CanvasGlobal& c) { return c.showPopupListPackageReward(RewardType::Hammer, 4); },
       PackageItem(RewardType::Hammer, 4)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto* popup = dynamic_cast<PopupListPackageReward*>(r.open(*canvas).get());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->listReward);
    ASSERT_EQ(popup->listReward->size(), 1u);
    const PackageItem& item = popup->listReward->front();
    EXPECT_EQ(item.rewardType, r.expected.rewardType);
    EXPECT_EQ(item.amount, r.expected.amount);
    EXPECT_EQ(item.itemId, r.expected.itemId);
    // Each popup is closed and given a second to go, so that the next entry point starts without
    // the list of the one before.
    popup->Close();
    stepSeconds(1);
  }
}

TEST_F(RewardList, TheListIsTheCallersOwnObject) {
  List items = list({PackageItem(RewardType::Gold, 5)});
  PopupListPackageReward* popup = show(items, false);
  ASSERT_NE(popup, nullptr);
  // Compares the pointers and not the contents: an equal copy would fail. The popup shares the
  // caller's object, so changes to the list stay visible on both sides.
  EXPECT_EQ(popup->listReward, items);
}

TEST_F(RewardList, ClaimOnceMoreShowsTwiceTheAmountPlainAndGrantsNothing) {
  PopupListPackageReward* popup = show(list({PackageItem(RewardType::Gold, 50)}));
  ASSERT_NE(popup, nullptr);
  stepSeconds(1);
  ASSERT_EQ(popup->rows.size(), 1u);
  ILvPackageReward& row = *popup->rows[0];
  // Taken after the showing has granted its own 50, so only a grant made by the call below could
  // change it.
  const BigNumber gold = BigCoinResource::value();
  EXPECT_EQ(amountText(row), "x50");
  row.onClaimOnceMore();
  EXPECT_EQ(amountText(row), "100");
  // The doubling touches the text only. The row's reward stays at 50, so code that reads it later
  // does not see 100.
  EXPECT_EQ(row.packageReward().amount, 50);
  // Checked before any frame runs, while the scale is still at the start of the pop; half a second
  // later it is back to 1.
  EXPECT_FLOAT_EQ(row.transform().localScale().x, ILvPackageReward::popScale) << "the pop plays again";
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(row.transform().localScale().x, 1.f);
  EXPECT_EQ(BigCoinResource::value().toString(), gold.toString());
}

// ---- the shared checks over the list and the chest ----

// Grants through the list once per showing, as a meta claim button does.
class PopupListProbe : public Popup {
 public:
  // Filled by the test after the popup is shown, so it has to be set before the first tap.
  List items;
  void onClickClaim() {
    // A refused tap returns before the list is shown, and the list is what grants. One grant per
    // opening rests on this guard, since every showing with the flag set pays again.
    if (!beginAction()) return;
    CanvasGlobal::instance()->showPopupListPackageReward(items, {}, true);
  }
};

// Taps every live popup of this type, so an older one left open would claim as well. With none
// open it does nothing.
void claimOnProbe() {
  for (PopupListProbe* probe : engine::findObjectsOfType<PopupListProbe>()) probe->onClickClaim();
}

std::string diamondStore() { return "diamonds=" + std::to_string(DiamondResource::value()); }

// Has to run before the popup is first shown. The kill test repeats it in its own set-up, next to
// registering the rest of the world.
void registerProbe() { PopupTemplate::registerPopup<PopupListProbe>({}); }

TEST_F(RewardList, AGrantThroughTheListIsOnePerOpening) {
  registerProbe();
  metatest::GrantPath path;
  path.open = [this] {
    // The earlier list and the earlier popup behind it are both closed, and a second passes,
    // before a new one is shown. Each opening thus begins with one fresh popup that has not yet
    // accepted a tap.
    for (PopupListPackageReward* popup : lists()) popup->Close();
    for (PopupListProbe* probe : engine::findObjectsOfType<PopupListProbe>()) probe->Close();
    stepSeconds(1);
    if (engine::Ref<PopupListProbe> probe = canvas->showPopup<PopupListProbe>())
      probe->items = list({PackageItem(RewardType::Diamond, 50)});
  };
  path.tap = claimOnProbe;
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = diamondStore;
  const int start = DiamondResource::value();
  // With 50 diamonds per opening, two openings give start + 100; a second tap that paid would add
  // 50 more.
  path.afterOpenings = [start](int openings) { return "diamonds=" + std::to_string(start + 50 * openings); };
  metatest::expectOneGrantPerOpening(path);
}

TEST_F(RewardList, AListKilledRightAfterItsGrantIsFoundGranted) {
  const int start = DiamondResource::value();
  metatest::KillPath path;
  path.setUp = [] {
    metatest::registerMetaWorld();
    registerProbe();
    // Two different stores are filled by one claim, so a grant of which only a part was kept shows
    // up in the text.
    if (engine::Ref<PopupListProbe> probe = CanvasGlobal::instance()->showPopup<PopupListProbe>())
      probe->items = list({PackageItem(RewardType::Diamond, 50), PackageItem(RewardType::Hammer, 2)});
  };
  path.tap = claimOnProbe;
  path.stores = [] {
    return diamondStore() + " hammers=" + std::to_string(HammerResource::value());
  };
  // Worked out before the kill path runs, from the amounts held now. The set-up only shows the
  // popup, so the single claim accounts for the whole difference of 50 diamonds and 2 hammers.
  path.expected = "diamonds=" + std::to_string(start + 50) + " hammers=" + std::to_string(HammerResource::value() + 2);
  metatest::expectGrantSurvivesKill(config(), path);
}

}  // namespace
