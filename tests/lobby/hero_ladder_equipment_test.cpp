// The hero unlock ladder's rows and the equipment slots of the hero page.
#include <gtest/gtest.h>

#include <string>

#include "HeroFixture.h"
#include "battle/BattleSession.h"
#include "core/ResourceLoader.h"
#include "data/Currencies.h"
#include "data/QuestData.h"
#include "data/StageProgressData.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Image.h"
#include "engine/world/SkeletonGraphic.h"
#include "engine/world/TrailRenderer.h"
#include "lobby/HeroPageBuild.h"
#include "lobby/ItemLobbyHeroEquipment.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/ItemUnlockHero.h"
#include "meta/PopupGuideGold.h"
#include "ui/ButtonText.h"
#include "ui/GameConstants.h"

namespace game::testing {
namespace {

// Sets up rows of the unlock ladder from the real row template. The tests put progress, stage and
// gold in place before they ask for a row, because the row is filled in as it is made.
class HeroLadder : public HeroFixture {
 protected:
  // Each call makes another row and leaves the earlier ones on the canvas. The local reference
  // ends with the call, so the returned row relies on the canvas to keep it alive.
  ItemUnlockHero& row(int index) {
    auto tpl = engine::Resources::loadTemplate<ItemUnlockHero>(HeroPageBuild::rowTemplatePath);
    engine::Ref<ItemUnlockHero> r = engine::instantiate(tpl, canvas);
    EXPECT_TRUE(r);
    r->setData(index);
    return *r;
  }
  // Advances the ladder without a stage or gold being set. Row 0 is already claimed on a new game,
  // so n calls leave the unlocked index at n and row n claimed.
  static void buyRows(int n) {
    for (int i = 0; i < n; ++i) HeroProgressData::unlockNextHero();
  }
  static const HeroUnlockingAsset& entry(int i) {
    return *PersistenceAsset::instance()->listHeroUnlockingAsset[static_cast<std::size_t>(i)];
  }
};

enum class RowState { Claimed, Buyable, Locked };

TEST_F(HeroLadder, RowsAreClaimedBuyableOrLockedByProgressAndStage) {
  struct Case {
    int bought, reached, row;
    RowState state;
    const char* why;
  };
  // Required stages of the starter content: row 0 stage 0, row 1 stage 2, row 2 stage 4.
  const Case cases[] = {
      {0, 0, 0, RowState::Claimed, "row 0 is claimed on a new game"},
      {0, 1, 1, RowState::Locked, "row 1 waits for its stage"},
      {0, 2, 1, RowState::Buyable, "the stage reached exactly is enough"},
      {0, 9, 2, RowState::Locked, "row 2 waits for row 1 whatever the stage"},
      {1, 3, 2, RowState::Locked, "the next row still waits for its stage"},
      {1, 4, 2, RowState::Buyable, "bought row 1, stage 4: row 2 is next"},
      {1, 4, 1, RowState::Claimed, "a bought row stays claimed"},
      {2, 99, 4, RowState::Locked, "two rows ahead of the next stays locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Progress only moves forward through these helpers, so each case starts from a new game;
    // otherwise the purchases of earlier cases would add up.
    relaunchFresh();
    buyRows(c.bought);
    // Stops the case if the purchases didn't land, since the states below would then describe
    // another setup.
    ASSERT_EQ(HeroProgressData::unlockedIndex(), c.bought);
    StageProgressData::setReached(c.reached);
    ItemUnlockHero& r = row(c.row);
    // The marker, the button and the stage text exclude one another: each state shows one of them
    // and hides the other two.
    EXPECT_EQ(shown(r.markerClaimed), c.state == RowState::Claimed);
    EXPECT_EQ(shown(r.buttonUnlock), c.state == RowState::Buyable);
    EXPECT_EQ(shown(r.textRequiredStage), c.state == RowState::Locked);
    EXPECT_EQ(r.isLit(), c.state != RowState::Locked);
    ASSERT_NE(r.previewGraphic(), nullptr) << "every configured hero has a preview";
    // The red channel stands in for the whole tint: 0 for a silhouette, 1 for the hero's own
    // colours.
    EXPECT_EQ(r.previewGraphic()->color().r, c.state == RowState::Locked ? 0.f : 1.f) << "locked heroes are silhouettes";
    EXPECT_EQ(textOf(r.nameHero), hero(entry(c.row).heroId).displayName);
  }
}

TEST_F(HeroLadder, PriceIsHalfTheRequiredStagesGoldAndAnEqualBalanceIsEnoughButNotHighlighted) {
  StageProgressData::setReached(2);
  // The price follows the stage the row requires, not the stage reached. If that stage paid 200
  // gold, the row would cost 100.
  const BigNumber price = BattleSession::getGoldRewardForStage(entry(1).requiredStage) * 0.5f;
  struct Case {
    BigNumber gold;
    bool interactable;
    std::string_view highlight;
    const char* why;
  };
  // The button and the colour use different comparisons. At a price of 100, 99 gold disables the
  // button, 100 enables it but keeps the not-enough colour, and 101 changes the colour too.
  const Case cases[] = {
      {price + (-1.f), false, GameConstants::colorNotEnough, "short by one"},
      {price, true, GameConstants::colorNotEnough, "exactly the price: enabled, drawn as not enough"},
      {price + 1.f, true, GameConstants::colorEnough, "more than the price"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BigCoinResource::setValue(c.gold);
    ItemUnlockHero& r = row(1);
    EXPECT_EQ(r.price(), price);
    EXPECT_EQ(r.buttonUnlock->interactable(), c.interactable);
    // The highlight is a prefix written into the label in front of the price, so both are compared
    // as one string.
    EXPECT_EQ(textOf(r.textPrice), std::string(c.highlight) + price.toString());
  }
}

TEST_F(HeroLadder, APurchaseUnlocksPaysGrantsCountsAndHappensOnceOnADoubleTap) {
  struct Case {
    int ownedLevel;  // 0: not owned before
    const char* why;
  };
  const Case cases[] = {{0, "a new hero starts at level 1"}, {7, "a hero owned through cards keeps its level"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    relaunchFresh();
    const HeroUnlockingAsset& e = entry(1);
    // Owned with no cards in reserve, so the single card counted after the purchase must come from
    // the purchase.
    if (c.ownedLevel > 0) ownHero(e.heroId, c.ownedLevel, 0);
    StageProgressData::setReached(e.requiredStage);
    // Holding exactly the price makes the gold left afterwards equal to the row's own gold reward.
    BigCoinResource::setValue(HeroProgressData::getUnlockingPrice(e));
    ItemUnlockHero& r = row(1);
    const int diamonds = DiamondResource::value();
    // The quest's available count goes down with an unlock, so it is noted first and expected to
    // be one lower.
    const int quest1 = QuestData::getRewardSnapshot(TimedRewardId::QdUnlock1NewHero).availableCount;
    // Both taps come without a frame between them, so the second meets whatever state the first
    // left behind. A second purchase would show as a higher index, another trace line or another
    // reward list.
    const std::string trace = traced([&] {
      tap(*r.buttonUnlock);
      tap(*r.buttonUnlock);
    });
    EXPECT_EQ(HeroProgressData::unlockedIndex(), 1);
    EXPECT_EQ(HeroProgressData::level().getLevel(e.heroId, 0), c.ownedLevel > 0 ? c.ownedLevel : 1);
    EXPECT_EQ(HeroProgressData::reserveCard().getReservedCards(e.heroId), 1) << "one card of the hero ends the list";
    // The row's own rewards: its gold (the price was all the gold held) and its diamonds.
    EXPECT_EQ(BigCoinResource::value(), BigNumber(static_cast<float>(e.listPackageAsset->listPackage[0].amount)));
    // The rewards are read by position: entry 0 is the gold and entry 1 the diamonds. Reordering
    // them in the content breaks these two checks.
    EXPECT_EQ(DiamondResource::value(), diamonds + e.listPackageAsset->listPackage[1].amount);
    EXPECT_EQ(QuestData::getRewardSnapshot(TimedRewardId::QdUnlock1NewHero).availableCount, quest1 - 1);
    EXPECT_TRUE(shown(r.markerClaimed));
    EXPECT_FALSE(shown(r.buttonUnlock));
    EXPECT_EQ(countOf(trace, "hero.ladder"), 1) << "paid once";
    EXPECT_EQ(engine::findObjectsOfType<PopupListPackageReward>().size(), 1u) << "one reward list shows what it granted";
  }
}

class HeroEquipment : public HeroFixture {
 protected:
  // Makes a new slot widget on every call and fills it from the stored level, so a level has to be
  // set before the call.
  ItemLobbyHeroEquipment& slot(int id) {
    ItemLobbyHeroEquipment& s = HeroPageBuild::buildEquipmentSlot(*canvas, "Slot" + std::to_string(id));
    s.setData(id);
    return s;
  }
  static bool locked(ItemLobbyHeroEquipment& s) { return s.object().transform().childCount() > 0 && lockMarker(s); }
  // Looks through the direct children for one named "Locked" and returns whether it is active. A
  // slot without such a child gives false, the same as one whose marker is hidden.
  static bool lockMarker(ItemLobbyHeroEquipment& s) {
    for (int i = 0; i < s.transform().childCount(); ++i)
      if (s.transform().child(i).object().name() == "Locked") return s.transform().child(i).object().activeSelf();
    return false;
  }
};

TEST_F(HeroEquipment, ANewGameShowsSlotOneOwnedAndTheOthersNotBought) {
  struct Case {
    int slot;
    bool levelShown;
    bool grey;
    bool lockedMark;
    int icon;
  };
  // Slots 2 and 3 are grey and marked locked but still show their first icon. Slots 4 and 5 have
  // no model, hence icon 0, and neither grey nor mark.
  const Case cases[] = {
      {1, true, false, false, 1}, {2, false, true, true, 1}, {3, false, true, true, 1},
      {4, false, false, false, 0}, {5, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ItemLobbyHeroEquipment& s = slot(c.slot);
    EXPECT_EQ(shown(s.textLevel), c.levelShown);
    // The grey look is a material set on the frame; no material means the default look.
    EXPECT_EQ(s.frame->material() != nullptr, c.grey);
    EXPECT_EQ(lockMarker(s), c.lockedMark);
    EXPECT_EQ(s.shownIconLevel(), c.icon);
    EXPECT_EQ(textOf(s.textPrice), "100");
    // Slot 1 is already owned and has a power of its own, so the empty values are checked on the
    // other slots. Slot 5 writes its power as a percentage.
    if (c.slot != 1) {
      EXPECT_EQ(textOf(s.textPower), c.slot == 5 ? "+0%" : "0");
    }
  }
}

TEST_F(HeroEquipment, IconTierFollowsTheLevelUpToEachSlotsCap) {
  struct Case {
    int slot, level, icon;
  };
  // A tier spans five levels: 5 is still tier 1 and 6 starts tier 2. Slots 1 and 2 stop at tier
  // 10, reached at level 46, and slot 3 stops at tier 6, reached at level 26, so level 90 still
  // shows 6.
  const Case cases[] = {{1, 5, 1}, {1, 6, 2}, {2, 45, 9}, {1, 46, 10}, {2, 200, 10}, {3, 25, 5}, {3, 26, 6}, {3, 90, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " at " + std::to_string(c.level));
    HeroProgressData::heroUpgradeLevels().setLevel(c.slot, c.level);
    ItemLobbyHeroEquipment& s = slot(c.slot);
    EXPECT_EQ(s.shownIconLevel(), c.icon);
    ASSERT_EQ(s.iconHolder->childCount(), 1);
    // The search below includes inactive objects, so hiding the trail wouldn't be enough. The
    // frame gives a removal that waits for the end of the frame time to happen.
    step();
    EXPECT_EQ(s.iconHolder->object().getComponentInChildren<engine::TrailRenderer>(engine::Search::IncludeInactive), nullptr)
        << "the model shows without its trail";
  }
  // Slot 5 gains one percent per level, so level 12 reads +12%.
  HeroProgressData::heroUpgradeLevels().setLevel(5, 12);
  EXPECT_EQ(textOf(slot(5).textPower), "+12%");
}

TEST_F(HeroEquipment, AnUpgradeTakesExactlyThePriceAndAShortfallOpensTheGoldGuide) {
  ItemLobbyHeroEquipment& s = slot(2);
  // Taken once at level 0, so both the shortfall and the exact payment are measured against the
  // same price.
  const BigNumber price = s.price();
  BigCoinResource::setValue(price + (-1.f));
  std::string trace = traced([&] { s.onClickToUpgrade(); });
  EXPECT_EQ(HeroProgressData::heroUpgradeLevels().getLevel(2, 0), 0);
  EXPECT_EQ(BigCoinResource::value(), price + (-1.f));
  EXPECT_EQ(countOf(trace, "\"toast\""), 1);
  step();
  EXPECT_NE(engine::findObjectOfType<PopupGuideGold>(), nullptr);

  // The slot that just refused is used again, which shows that a refusal leaves it able to
  // upgrade.
  BigCoinResource::setValue(price);
  trace = traced([&] { s.onClickToUpgrade(); });
  EXPECT_EQ(HeroProgressData::heroUpgradeLevels().getLevel(2, 0), 1);
  EXPECT_EQ(BigCoinResource::value(), BigNumber::zero);
  EXPECT_EQ(countOf(trace, "hero.equipment"), 1);
  EXPECT_TRUE(shown(s.textLevel));
  EXPECT_EQ(s.frame->material(), nullptr) << "bought: the default look";
  EXPECT_FALSE(lockMarker(s));
}

TEST_F(HeroEquipment, EveryReachableModelPathResolves) {
  for (const auto& h : PersistenceAsset::instance()->listHero)
    EXPECT_TRUE(ResourceLoader::getHeroSkeletonPreview(h->id())) << "preview of hero " << h->id();
  // Levels past 50 show the top tier of every slot.
  for (int slotId = 1; slotId <= 3; ++slotId)
    for (int level = 0; level <= 55; ++level) {
      HeroProgressData::heroUpgradeLevels().setLevel(slotId, level);
      ItemLobbyHeroEquipment& s = slot(slotId);
      EXPECT_EQ(s.iconHolder->childCount(), 1) << "slot " << slotId << " level " << level;
      // The loops make 168 slots, so each is destroyed at once instead of piling up on the canvas.
      // Level 0 is included because a slot not yet bought shows a model as well.
      engine::destroyImmediate(s.object());
    }
}

}  // namespace
}  // namespace game::testing
