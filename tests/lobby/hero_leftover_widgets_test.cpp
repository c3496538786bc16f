// The hero widgets no screen drives yet: the pet equipment list and the progression bar.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "engine/ui/Slider.h"
#include "lobby/ILvEquipment.h"
#include "lobby/PopupListEquipment.h"
#include "lobby/UiHeroProgression.h"
#include "lobby/UiLobbySelectedHero.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"

namespace game::testing {
namespace {

// Puts the widgets together by hand, assigning their fields directly, so each test gives a widget
// just the parts it needs.
class HeroLeftovers : public HeroFixture {
 protected:
  // The parent's transform keeps the new object in the scene. The flag sets its starting
  // visibility, so a later check sees a change made by the widget and not the default.
  engine::Ref<engine::SceneObject> child(engine::SceneObject& parent, const char* name, bool active = true) {
    engine::Ref<engine::SceneObject> o = engine::SceneObject::createUi(name, &parent.transform());
    o->setActive(active);
    return o;
  }
};

TEST_F(HeroLeftovers, TheEquipmentListSelectsItsFirstItemOrShowsItHasNone) {
  // The empty list has to come first: the selected item is shared by all lists, and the check for
  // none relies on nothing having been selected before.
  for (int count : {0, 2}) {
    SCOPED_TRACE(count);
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("PopupListEquipment", canvas);
    // The popup stays inactive while its node and items are assigned, so that it finds them in
    // place when it is activated below.
    obj->setActive(false);
    auto& popup = obj->addComponent<PopupListEquipment>();
    engine::Ref<engine::SceneObject> nodeObj = child(*obj, "Node");
    auto& node = nodeObj->addComponent<ItemNode>();
    node.itemPositive = child(*nodeObj, "Has");
    node.itemNegative = child(*nodeObj, "None");
    popup.nodePanelEffect_NoEquipment = engine::Ref<ItemNode>(node);
    for (int i = 0; i < count; ++i) {
      engine::Ref<engine::SceneObject> itemObj = child(*obj, "Item");
      auto& item = itemObj->addComponent<ILvEquipment>();
      item.markerSelecting = child(*itemObj, "Selected", false);
      popup.items.emplace_back(item);
    }
    obj->setActive(true);
    step();
    EXPECT_EQ(node.itemPositive->activeSelf(), count > 0);
    EXPECT_EQ(node.itemNegative->activeSelf(), count == 0);
    if (count == 0) {
      EXPECT_EQ(ILvEquipment::selectedItem(), nullptr);
      // The checks after this read items 0 and 1, which an empty list doesn't have.
      continue;
    }
    EXPECT_EQ(ILvEquipment::selectedItem(), popup.items[0].get());
    popup.items[1]->onClick();
    EXPECT_FALSE(popup.items[0]->markerSelecting->activeSelf()) << "one marker at a time";
    EXPECT_TRUE(popup.items[1]->markerSelecting->activeSelf());
  }
}

TEST_F(HeroLeftovers, TheProgressionBarFillsUntilTheCardsReachThePrice) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Progression", canvas);
  auto& bar = obj->addComponent<UiHeroProgression>();
  engine::Ref<engine::SceneObject> sliderObj = child(*obj, "Slider");
  bar.sliderCard = engine::Ref<engine::Slider>(sliderObj->addComponent<engine::Slider>());
  bar.fullBar = child(*obj, "Full", false);
  bar.nodeUpgradable = child(*obj, "Upgradable", false);
  struct Case {
    int cards, price;
    bool ready;
  };
  // 3 of 12 cards fill the slider to 0.25. From 12 on the full bar replaces the slider, and 20
  // cards look the same as 12, so the slider's value is checked only while it shows.
  for (const Case& c : {Case{3, 12, false}, Case{12, 12, true}, Case{20, 12, true}}) {
    bar.setData(3, c.cards, c.price);
    EXPECT_EQ(bar.fullBar->activeSelf(), c.ready);
    EXPECT_EQ(bar.nodeUpgradable->activeSelf(), c.ready);
    EXPECT_EQ(sliderObj->activeSelf(), !c.ready);
    if (!c.ready) {
      EXPECT_FLOAT_EQ(bar.sliderCard->value(), 0.25f);
    }
  }
}

TEST_F(HeroLeftovers, TheSelectedHeroArrowsFollowTheSimulatedLevel) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Selected", canvas);
  auto& selected = obj->addComponent<UiLobbySelectedHero>();
  selected.buttonNext = child(*obj, "Next");
  selected.buttonPrevious = child(*obj, "Previous");
  engine::Ref<engine::SceneObject> upgrade = child(*obj, "Upgrade");
  selected.buttonUpgrade = engine::Ref<ButtonText>(upgrade->addComponent<ButtonText>());
  // Level 4 with 16 cards, exactly what the next level takes, so the button is enabled at the
  // boundary.
  ownHero(3, 4, 16);
  selected.setData(&hero(3));
  EXPECT_TRUE(selected.buttonUpgrade->interactable()) << "owned, below 25, cards cover the level";
  struct Case {
    int simulated;
    bool next, previous;
    const char* why;
  };
  // The previous arrow compares with the hero's own level, 4, and not with 1: it appears from 5
  // on. The next arrow goes away at 25, and 30 is treated like 25.
  const Case cases[] = {
      {1, true, false, "the first level has no previous"},
      {4, true, false, "the hero's own level"},
      {5, true, true, "above the hero's level"},
      {25, false, true, "the top level has no next"},
      {30, false, true, "past the top counts as the top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    selected.refreshSimulatedLevel(c.simulated);
    EXPECT_EQ(selected.buttonNext->activeSelf(), c.next);
    EXPECT_EQ(selected.buttonPrevious->activeSelf(), c.previous);
  }
}

}  // namespace
}  // namespace game::testing
