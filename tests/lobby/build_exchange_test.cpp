// The build page's draws after the swing: the single exchange (forced draws, comparison groups,
// equip after the close, cancel and back key) and the ten-draw with its exchange list (reveal,
// pages per type, equip one, next, equip all once, back key, the tutorial's equip-all).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/BuildingProgressData.h"
#include "data/BuildingSpawn.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/testing/ForceRandom.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "lobby/BuildFixture.h"
#include "lobby/BuildViews.h"
#include "lobby/PanelInforBuilding.h"
#include "lobby/PopupExchangeBuilding.h"
#include "lobby/PopupExchangeListBuilding.h"
#include "lobby/PopupShowListBuilding.h"
#include "meta/BuildTutorials.h"
#include "meta/TutorialStepTracker.h"
#include "ui/ItemNode.h"

namespace {

using namespace game;
using B = BuildingProgressData;
using T = BuildingType;
using G = QualityGrade;
using game::testing::EquipCounter;

class BuildExchangeTest : public game::testing::BuildFixture {
 protected:
  PopupExchangeBuilding& openSingle(std::initializer_list<float> draws) {
    engine::testing::forceRandom(draws);
    CanvasGlobal::instance()->showPopupExchangeBuilding();
    step(dt);  // the popup starts and draws
    PopupExchangeBuilding* popup = open<PopupExchangeBuilding>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  static bool groupShown(const engine::Ref<engine::SceneObject>& group) { return group && group->activeSelf(); }

  /// A list of drawn buildings of the given types, each at grade Common and a level that grows.
  static std::shared_ptr<std::vector<BuildingSpawn>> listOf(std::initializer_list<T> types) {
    auto list = std::make_shared<std::vector<BuildingSpawn>>();
    int level = 2;
    for (T type : types) {
      list->emplace_back(type, G::Common, level, B::getExpectedHp(type, level, 1), B::getBuffStatSecondBuilding(type, level, 1));
      ++level;
    }
    return list;
  }
  PopupExchangeListBuilding& openList(std::shared_ptr<std::vector<BuildingSpawn>> list) {
    TutorialStepTracker::setDone(TutorialStep::ApplyCrafting);  // no tutorial over these tests
    CanvasGlobal::instance()->showPopupExchangeListBuilding(std::move(list));
    step(dt);
    PopupExchangeListBuilding* popup = PopupExchangeListBuilding::instance().get();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  static int items(PopupExchangeListBuilding& popup) { return BuildViews::liveChildCount(*popup.gridLayout); }
  static IlvInforNewBuilding& item(PopupExchangeListBuilding& popup, int index) {
    int seen = 0;
    for (int i = 0; i < popup.gridLayout->childCount(); ++i) {
      engine::SceneObject& child = popup.gridLayout->child(i).object();
      if (!child.activeSelf() || child.isPending()) continue;
      if (seen++ == index) return *child.getComponent<IlvInforNewBuilding>();
    }
    throw std::runtime_error("no such item");
  }
};

TEST_F(BuildExchangeTest, SingleDrawTakesTheTypeThenTheGradeAndComparesWithTheEquippedOne) {
  // Home, Fort, Bonfire and Wall are owned: 0.3 of the type table falls on Fort; grade 0 is Common;
  // k = 1 for the hidden current level and the drawn level 3.
  PopupExchangeBuilding& popup = openSingle({0.3f, 0.f, 0.f, 0.f});
  EXPECT_EQ(popup.drawnType, T::Fort);
  EXPECT_EQ(popup.drawnGrade, G::Common);
  PanelInforBuilding& drawn = *popup.panelInforBuidingNew;
  EXPECT_EQ(drawn.levelNewBuilding(), 3);
  EXPECT_EQ(drawn.textLevel->text(), "Lv.3");
  EXPECT_EQ(popup.panelInforBuildingCurrent->textLevel->text(), "Lv.1");
  EXPECT_FALSE(groupShown(popup.panelInforBuildingCurrent->groupNodeHp));  // the current side compares nothing
  EXPECT_TRUE(groupShown(drawn.groupNodeHp));
  EXPECT_TRUE(drawn.itemNodeUpDownHp->isPositive());
  const float gain = (drawn.hpNewBuilding() - drawn.hpCurrentBuilding()).toValueFloat();
  EXPECT_EQ(drawn.textCompareValueHp->text(), "+" + engine::format("{0}", gain));
}

TEST_F(BuildExchangeTest, OneOwnedTypeAndEqualValuesHideBothGroups) {
  ownOnly({T::Fort});
  // One owned type takes no draw: grade, then the two levels.
  PopupExchangeBuilding& first = openSingle({0.f, 0.f, 0.f});
  EXPECT_EQ(first.drawnType, T::Fort);
  first.onClickEquidment();
  settle();
  PopupExchangeBuilding& again = openSingle({0.f, 0.f, 0.f});
  EXPECT_EQ(again.drawnType, T::Fort);
  EXPECT_FALSE(groupShown(again.panelInforBuidingNew->groupNodeHp));
  EXPECT_FALSE(groupShown(again.panelInforBuidingNew->groupNodeStatSecond));
}

TEST_F(BuildExchangeTest, EquipWritesAfterTheCloseOnceAndTheEventFollowsTheWrites) {
  EquipCounter counter;
  counter.watched = T::Fort;
  PopupExchangeBuilding& popup = openSingle({0.3f, 0.999f, 0.f, 0.f});  // Fort, Mythic
  settle();
  popup.onClickEquidment();
  popup.onClickEquidment();  // a second tap during the close
  step(dt);
  back();  // and the back key
  EXPECT_EQ(B::getLevelBuilding(T::Fort), 1) << "written before the close ended";
  settle();
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(counter.gradeAtEvent, static_cast<int>(G::Mythic));
  EXPECT_EQ(counter.levelAtEvent, 1);  // Mythic at k = 1: (7 - 6) x 0.5 rounded up
  EXPECT_EQ(B::getBuildingGrade(T::Fort), static_cast<int>(G::Mythic));
}

TEST_F(BuildExchangeTest, CancelAndBackKeySaveNothing) {
  EquipCounter counter;
  for (bool byBackKey : {false, true}) {
    PopupExchangeBuilding& popup = openSingle({0.3f, 0.9f, 0.f, 0.f});
    settle();
    if (byBackKey)
      back();
    else
      popup.onClickCancel();
    settle();
    EXPECT_FALSE(shown<PopupExchangeBuilding>()) << byBackKey;
    EXPECT_EQ(B::getBuildingGrade(T::Fort), static_cast<int>(G::Common)) << byBackKey;
  }
  EXPECT_EQ(counter.count, 0);
}

TEST_F(BuildExchangeTest, TenDrawTakesTheGradeFirstAndRevealsOneCellPerStep) {
  ownOnly({T::Wall, T::Fort});
  // Per building: grade, type (Fort comes first in the table), k; Fort and Wall by turns.
  engine::testing::forceRandom({0, .1f, 0, 0, .9f, 0, 0, .1f, 0, 0, .9f, 0, 0, .1f, 0,
                                0, .9f, 0, 0, .1f, 0, 0, .9f, 0, 0, .1f, 0, 0, .9f, 0});
  CanvasGlobal::instance()->showPopupListBuilding(10);
  PopupShowListBuilding& popup = *open<PopupShowListBuilding>();
  ASSERT_EQ(popup.listBuildingSpawn()->size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const BuildingSpawn& s = (*popup.listBuildingSpawn())[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.buildingType, i % 2 ? T::Wall : T::Fort) << i;
    EXPECT_EQ(s.grade, G::Common);
    EXPECT_EQ(s.hpNewBuilding, B::getExpectedHp(s.buildingType, s.levelNewBuilding, 1));
  }
  // One frame, then a cell 0.09 s later and one frame after that, for each drawn building.
  struct Row {
    float at;
    int cells;
  } rows[] = {{0.05f, 0}, {0.15f, 1}, {0.5f, 5}, {1.2f, 10}};
  float now = 0;
  for (const Row& r : rows) {
    stepSeconds(r.at - now, 0.01f);
    now = r.at;
    EXPECT_EQ(BuildViews::liveChildCount(*popup.gridLayout), r.cells) << r.at;
  }
  back();
  EXPECT_TRUE(shown<PopupShowListBuilding>()) << "the back key does nothing";
  const auto drawn = popup.listBuildingSpawn();
  popup.onClick();
  settle();
  EXPECT_FALSE(shown<PopupShowListBuilding>());
  PopupExchangeListBuilding* list = PopupExchangeListBuilding::instance().get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->listInput(), drawn) << "the exchange list works on the drawn list itself";
}

TEST_F(BuildExchangeTest, ExchangeListPagesByTypeEquipsOneUntilEmptyAndSkipsWithNext) {
  EquipCounter counter;
  PopupExchangeListBuilding& popup = openList(listOf({T::Fort, T::Wall, T::Fort, T::Home}));
  settle();
  struct Page {
    T type;
    int entries;
    bool nextShown;
  };
  auto expectPage = [&](Page p, const char* when) {
    ASSERT_FALSE(popup.currentGroup().empty()) << when;
    EXPECT_EQ(popup.currentGroup().front().buildingType, p.type) << when;
    EXPECT_EQ(items(popup), p.entries) << when;
    EXPECT_EQ(popup.nodeButtonNext->isPositive(), p.nextShown) << when;
  };
  expectPage({T::Fort, 2, true}, "first page");
  item(popup, 1).onCLick();  // the second Fort, level 4
  EXPECT_EQ(B::getLevelBuilding(T::Fort), 4);
  expectPage({T::Fort, 1, true}, "after one equip");
  popup.onClickButtonNext();
  expectPage({T::Wall, 1, true}, "after next");
  item(popup, 0).onCLick();
  expectPage({T::Home, 1, false}, "the last type");
  back();
  EXPECT_TRUE(shown<PopupExchangeListBuilding>()) << "the back key does nothing";
  item(popup, 0).onCLick();
  EXPECT_EQ(counter.count, 3);
  settle();
  EXPECT_FALSE(shown<PopupExchangeListBuilding>()) << "the last equip closes the list";
}

TEST_F(BuildExchangeTest, EquipAllWritesTheLastEntryOfEachTypeOnceAfterTheClose) {
  EquipCounter counter;
  PopupExchangeListBuilding& popup = openList(listOf({T::Fort, T::Wall, T::Fort, T::Home, T::Wall}));
  settle();
  popup.onClickEquipAll();
  popup.onClickEquipAll();  // tapped twice
  popup.onClickButtonNext();
  step(dt);
  popup.Close();  // and a second close on the way
  EXPECT_EQ(B::getLevelBuilding(T::Fort), 1) << "nothing is written before the close";
  settle();
  EXPECT_EQ(counter.count, 1);
  struct Row {
    T type;
    int level;
  } rows[] = {{T::Fort, 4}, {T::Wall, 6}, {T::Home, 5}, {T::Bonfire, 1}};
  for (const Row& r : rows) EXPECT_EQ(B::getLevelBuilding(r.type), r.level) << engine::enumName(r.type);
}

TEST_F(BuildExchangeTest, TheTutorialStepOnTheOpenListEquipsAll) {
  EquipCounter counter;
  CanvasGlobal::instance()->showPopupExchangeListBuilding(listOf({T::Fort, T::Wall}));
  EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::ApplyCrafting));
  stepSeconds(0.5f, dt);
  TutorialApplyCrafting* director = engine::findObjectOfType<TutorialApplyCrafting>();
  ASSERT_NE(director, nullptr);
  stepSeconds(1.f, dt);  // past the taps' quiet time
  director->checkToShowNextTut();
  settle();
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(B::getLevelBuilding(T::Wall), 3);
  EXPECT_FALSE(shown<PopupExchangeListBuilding>());
}

}  // namespace
