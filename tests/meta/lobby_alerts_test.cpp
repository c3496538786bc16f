// The lobby's hero dots (select, unlock, equipment upgrade) and the hero selection popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/BigNumber.h"
#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "data/IntroducedFlagStore.h"
#include "data/StageProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "battle/BattleSession.h"
#include "engine/ui/Image.h"
#include "engine/world/SkeletonGraphic.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/ILvHero.h"
#include "meta/MetaFixture.h"
#include "meta/MetaLobbyAlerts.h"
#include "meta/PopupSelectHero.h"
#include "meta/support/GrantChecks.h"

namespace {

using namespace game;

class LobbyAlertTest : public metatest::MetaFixture {
 protected:
  // The alerts are components, so each needs a scene object to live on. The scene object owns the
  // component; the returned reference is valid only as long as that object exists.
  template <class H>
  static H& holder() {
    return engine::SceneObject::create("Holder")->addComponent<H>();
  }
  static PersistenceAsset& registry() { return *PersistenceAsset::instance(); }
};

TEST_F(LobbyAlertTest, TheHeroSelectDotShowsUntilTheFirstPressThenForUnintroducedOwnedHeroes) {
  MetaSelectHero& select = holder<MetaSelectHero>();
  EXPECT_TRUE(select.hasNotification()) << "never pressed, even with the default heroes only";
  select.onClick();
  // Gives the popup opened by the press time to appear before it is checked below.
  stepFrames(30);
  EXPECT_TRUE(HeroProgressData::hasIntroducedHeroSelecting());
  EXPECT_FALSE(select.hasNotification()) << "the default heroes count as introduced";
  EXPECT_TRUE(canvas->isAlreadyShown<PopupSelectHero>());

  const HeroAsset* extra = nullptr;
  // Takes the first hero in registry order that isn't owned yet; marking an owned one again would
  // leave nothing new for the dot to show.
  for (const auto& hero : registry().listHero)
    if (!HeroProgressData::level().isOwned(hero->id())) {
      extra = hero.get();
      break;
    }
  ASSERT_NE(extra, nullptr);
  HeroProgressData::level().setOwned(extra->id());
  EXPECT_TRUE(select.hasNotification()) << "a new hero waits to be seen";
  // Writes the introduced flag straight to the store, under the key the hero data itself uses. The
  // hero stays owned, so the flag alone puts the dot out.
  IntroducedFlagStore::setIntroduced(HeroProgressData::instance().mPrefKey()->text(), extra->id());
  EXPECT_FALSE(select.hasNotification());
}

TEST_F(LobbyAlertTest, OnlyTheFirstReachableLockedHeroCountsForTheUnlockDot) {
  auto& list = registry().listHeroUnlockingAsset;
  // The list is a reference into the shared registry asset, so the erase and the sort below change
  // it for other readers too. This copy is put back at the end.
  const auto saved = list;
  // The registry's locked heroes, made so the first candidate costs more than the second.
  std::erase_if(list, [](const auto& a) { return HeroProgressData::level().isOwned(a->heroId); });
  ASSERT_GE(list.size(), 2u);
  // Highest required stage first. Setting the reached stage to the front's requirement then makes
  // the others reachable as well: with stages 9 and 4, reaching 9 covers both, and only list order
  // decides which hero counts.
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->requiredStage > b->requiredStage; });
  StageProgressData::setReached(list.front()->requiredStage);
  const BigNumber costly = HeroProgressData::getUnlockingPrice(*list[0]);
  const BigNumber cheap = HeroProgressData::getUnlockingPrice(*list[1]);
  // The first check below depends on this gap: at equal prices the gold for the second hero would
  // also pay for the first.
  ASSERT_TRUE(cheap < costly);
  MetaUnlockAlert& alert = holder<MetaUnlockAlert>();
  BigCoinResource::setValue(cheap);
  EXPECT_FALSE(alert.hasNotification()) << "the cheaper second hero does not light the dot";
  BigCoinResource::setValue(costly);
  EXPECT_TRUE(alert.hasNotification());
  // Gold still covers the first hero, so only the stage can put the dot out. If the front hero
  // needs stage 0, every hero does after the sort, and the condition lets the lit dot pass.
  StageProgressData::setReached(0);
  EXPECT_FALSE(alert.hasNotification() && list[0]->requiredStage > 0) << "an unreachable hero is skipped";
  list = saved;
}

TEST_F(LobbyAlertTest, TheUpgradeDotLightsWhenGoldCoversCategoryFiveAlone) {
  // Raises the other four categories so that category 5 becomes the cheapest; the loop after it
  // confirms this, as gold equal to its price must buy nothing else.
  for (int category = 1; category <= 4; ++category) HeroProgressData::heroUpgradeLevels().setLevel(category, 30);
  const BigNumber five = BattleSession::getEquipmentPrice(5);
  for (int category = 1; category <= 4; ++category) ASSERT_TRUE(five < BattleSession::getEquipmentPrice(category));
  MetaUpgradeAlert& alert = holder<MetaUpgradeAlert>();
  BigCoinResource::setValue(five);
  alert.refreshNotification();
  EXPECT_TRUE(alert.hasNotification());
  // Half the lowest price, so no category is affordable. The alert is refreshed after each change
  // of gold, before its state is read.
  BigCoinResource::setValue(five * 0.5f);
  alert.refreshNotification();
  EXPECT_FALSE(alert.hasNotification());
}

class SelectHeroTest : public LobbyAlertTest {
 protected:
  // Lets the popup settle for 30 frames before handing it out. The reference is good only while
  // the popup exists.
  PopupSelectHero& open() {
    engine::Ref<PopupSelectHero> popup = canvas->showPopup<PopupSelectHero>();
    stepFrames(30);
    return *popup;
  }
  // Finds a row by hero id, not by position, and skips empty entries. It returns null when no row
  // matches, so callers that use the result directly rely on the hero being in the registry.
  static ILvHero* rowOf(PopupSelectHero& popup, int heroId) {
    for (const auto& row : popup.listHeroItem())
      if (row && row->heroAsset()->id() == heroId) return row.get();
    return nullptr;
  }
  // A reference that is empty counts as inactive, the same as an object switched off.
  static bool active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
};

TEST_F(SelectHeroTest, OpensOnTheHeroInUseAndSelectsOnlyUnlockedHeroes) {
  HeroProgressData::unlockNextHero();  // the first two rungs of the ladder unlocked
  PopupSelectHero& popup = open();
  ASSERT_EQ(popup.listHeroItem().size(), registry().listHero.size());
  const int current = HeroProgressData::currentHeroId();
  ASSERT_NE(popup.shownHero(), nullptr);
  EXPECT_EQ(popup.shownHero()->id(), current);
  EXPECT_TRUE(active(popup.textSelected));
  EXPECT_FALSE(active(popup.buttonSelect)) << "the template state until a row is tapped";
  ILvHero* inUse = rowOf(popup, current);
  ASSERT_NE(inUse, nullptr);
  EXPECT_TRUE(active(inUse->iconSelected));
  EXPECT_TRUE(active(inUse->markerSelected));

  // A hero beyond the last unlocked one: preview black when not owned, no buttons.
  const auto& heroes = registry().listHero;
  // Two heroes are unlocked above, so at least three are needed for the last one to lie beyond
  // them.
  ASSERT_GE(heroes.size(), 3u);
  const HeroAsset& far = *heroes.back();
  rowOf(popup, far.id())->onClick();
  EXPECT_FALSE(active(popup.textSelected));
  EXPECT_FALSE(active(popup.buttonSelect));
  EXPECT_FALSE(active(inUse->markerSelected));
  EXPECT_TRUE(active(rowOf(popup, far.id())->markerSelected));
  engine::Transform& previews = *popup.heroPreviewContainer;
  if (previews.childCount() > 0 && !HeroProgressData::level().isOwned(far.id()))
    if (auto* model = previews.child(0).object().getComponent<HeroSkeletonPreview>(); model && model->skeletonGraphic) {
      const engine::Color c = model->skeletonGraphic->color();
      // Color channels aren't negative, so a sum of 0 means all three are 0. Alpha is left out, as
      // a black silhouette may still be opaque.
      EXPECT_EQ(c.r + c.g + c.b, 0.f);
    }

  // An unlocked hero not in use: select moves the in-use icon and saves.
  const HeroAsset* other = nullptr;
  // unlockedIndex() is itself an unlocked position, hence the <=, and the second bound keeps the
  // index inside the list. There is no break, so the last match wins: with index 1 and the first
  // hero in use, the second is taken.
  for (int i = 0; i <= HeroProgressData::unlockedIndex() && i < static_cast<int>(heroes.size()); ++i)
    if (heroes[static_cast<std::size_t>(i)]->id() != current) other = heroes[static_cast<std::size_t>(i)].get();
  ASSERT_NE(other, nullptr);
  ILvHero* otherRow = rowOf(popup, other->id());
  otherRow->onClick();
  EXPECT_TRUE(active(popup.buttonSelect));
  EXPECT_FALSE(active(popup.textSelected));
  popup.onClickSelect();
  EXPECT_EQ(HeroProgressData::currentHeroId(), other->id());
  EXPECT_TRUE(active(otherRow->iconSelected));
  // The icon must leave the old row as well as appear on the new one, since only one hero is in
  // use.
  EXPECT_FALSE(active(inUse->iconSelected));
  EXPECT_TRUE(active(popup.textSelected));
  EXPECT_FALSE(active(popup.buttonSelect));

  // The hero in use: the selected text, no button.
  otherRow->onClick();
  EXPECT_TRUE(active(popup.textSelected));
  EXPECT_FALSE(active(popup.buttonSelect));
}

TEST_F(SelectHeroTest, AKillRightAfterAHeroSelectKeepsIt) {
  const auto& heroes = registry().listHero;
  ASSERT_GE(heroes.size(), 2u);
  const int current = HeroProgressData::currentHeroId();
  // Picks whichever of the first two heroes isn't in use, so the selection has to change the
  // store. Choosing the current hero would pass even if nothing were saved.
  const int chosen = heroes[0]->id() == current ? heroes[1]->id() : heroes[0]->id();
  metatest::KillPath kill;
  kill.setUp = [] {
    metatest::registerMetaWorld();
    // Unlocks only while fewer than two heroes are open, so running the setup again on kept
    // progress doesn't unlock a third.
    if (HeroProgressData::unlockedIndex() < 1) HeroProgressData::unlockNextHero();
    CanvasGlobal::instance()->showPopup<PopupSelectHero>();
  };
  kill.warmFrames = 30;
  // Tapping the row comes first because onClickSelect() acts on the hero being shown, and the
  // popup opens on the one already in use.
  kill.tap = [chosen] {
    auto popup = CanvasGlobal::instance()->showPopup<PopupSelectHero>();
    for (const auto& row : popup->listHeroItem())
      if (row->heroAsset()->id() == chosen) row->onClick();
    popup->onClickSelect();
  };
  kill.stores = [] { return "hero=" + std::to_string(HeroProgressData::currentHeroId()); };
  kill.expected = "hero=" + std::to_string(chosen);
  metatest::expectGrantSurvivesKill(config(), kill);
}

}  // namespace
