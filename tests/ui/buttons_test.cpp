// Buttons and tabs: the label's tint by state, previous and next arrows, tabs, price buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CounterFixture.h"
#include "WidgetTestSupport.h"
#include "data/config/PackagePricing.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "ui/ButtonControls.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"

namespace {

using namespace game;
using engine::Color;
using engine::SceneObject;

// Builds real controls on the fixture's canvas, drives them through their own calls and reads back
// what they show. The button tests share one builder, which also stores the newest extra icon in a
// member, so a test with two buttons must save the first icon before building the second. Colour
// checks read the renderer's tint after stepping past the 0.1 s fade. The arrow, tab and price
// tests assemble their objects by hand and check both the visible state and how often the callback
// ran.
constexpr Color kPressed{0.5f, 0.5f, 0.5f, 1};
constexpr Color kDisabled{0.4f, 0.4f, 0.4f, 0.5f};
constexpr Color kOwnNormal{1, 0, 0, 1};

class Buttons : public uitest::CounterFixture {
 protected:
  /// A button with an image, texts named by `texts` below it (the first is the label) and an extra
  /// icon; the colour block fades in 0.1 s with a multiplier of 2.
  template <class B = ButtonText>
  B& button(std::vector<const char*> texts = {"Label"}) {
    // Works for a class B with or without wireDefaults, since that call is compiled in only where
    // B has it. An empty `texts` gives a button with no label. Each call builds a separate object,
    // so several buttons can stand side by side in one test.
    engine::Ref<SceneObject> obj = SceneObject::createUi("Button", canvas);
    obj->addComponent<engine::Image>();
    for (const char* name : texts) engine::ui::text(obj->transform(), name, "");
    B& b = obj->addComponent<B>();
    engine::ColorBlock block;
    block.pressed = kPressed;
    block.disabled = kDisabled;
    block.colorMultiplier = 2;
    b.setColors(block);
    if constexpr (requires { b.wireDefaults(); }) b.wireDefaults();
    extra = &engine::ui::image(obj->transform(), "Extra", Color::white(), {10, 10});
    b.listExtraGraphic.emplace_back(*extra);
    return b;
  }
  // Needs a button that has a label, as uiText() is dereferenced without a check.
  static Color label(ButtonText& b) { return b.uiText()->rendererColor(); }
  // Points to the icon of the latest button() call; the next call overwrites it.
  engine::Graphic* extra = nullptr;
};

TEST_F(Buttons, TheLabelAndExtrasTakeTheStateColourOnUnscaledTime) {
  ButtonText& b = button();
  engine::PointerEvent press;
  b.onPointerDown(press);
  stepSeconds(0.1f);
  // One frame more than the 0.1 s fade, so the check does not hang on float rounding at the fade's
  // very end.
  step();
  EXPECT_EQ(label(b), kPressed * 2.f) << "the state's colour times the multiplier";
  EXPECT_EQ(extra->rendererColor(), kPressed * 2.f);
  b.onPointerUp(press);

  engine::Time::setTimeScale(0);  // paused: the fade still runs
  step();
  b.setInteractable(false);
  step();
  // Only one frame of the 0.1 s fade has run here, so the label is still between two colours.
  EXPECT_NE(label(b), kDisabled * 2.f) << "faded, not set at once";
  stepSeconds(0.1f);
  step();
  EXPECT_EQ(label(b), kDisabled * 2.f);

  b.object().setActive(false);  // clearing the state whitens at once
  EXPECT_EQ(label(b), Color::white());
  EXPECT_EQ(extra->rendererColor(), Color::white());
}

TEST_F(Buttons, WithoutALabelNothingMoreIsTintedAndOwnBlocksKeepTheirColours) {
  ButtonText& noLabel = button({});
  // Saved now, because the next button() call points `extra` at the icon of `own`.
  engine::Graphic* noLabelExtra = extra;
  ButtonText& own = button();
  // With syncColorTint off the label takes its colours from m_TextColorBlock, whose multiplier was
  // left alone; that is why the check below expects green times 1 and not times 2.
  own.syncColorTint = false;
  own.m_TextColorBlock.normal = Color::green();
  own.setColorTintNormal(kOwnNormal);  // the button's block only
  EXPECT_EQ(own.colors().normal, kOwnNormal);
  EXPECT_EQ(own.colors().pressed, kPressed) << "the rest of the block stays";
  // Going to disabled and back forces a state change that ends in normal, so the tint is applied
  // again with the colours set above.
  for (ButtonText* b : {&noLabel, &own}) b->setInteractable(false), b->setInteractable(true);
  stepSeconds(0.2f);
  EXPECT_EQ(noLabelExtra->rendererColor(), Color::white()) << "no label: the extras are not tinted either";
  EXPECT_EQ(label(own), Color::green() * 1.f) << "its own block's normal, not the button's";

  ButtonMultiGraphic& multi = button<ButtonMultiGraphic>({});
  multi.setInteractable(false);
  stepSeconds(0.2f);
  EXPECT_EQ(extra->rendererColor(), kDisabled * 2.f) << "the multi-graphic button tints without a label";
}

TEST_F(Buttons, PrevNextArrowsShowWhereTheIndexCanMove) {
  struct Case {
    // `start` is the index given to init. With `maxCount` 4 and two clicks on from 0 the index is
    // 2, the last one is 3, and so both arrows stay visible.
    const char* why;
    int maxCount, start;
    int clicks;  // + next, - previous
    int index;
    bool prev, next;
    int calls;
  } cases[] = {
      {"one item hides both arrows", 1, 0, 0, 0, false, false, 0},
      {"the first item hides the previous arrow", 3, 0, 0, 0, false, true, 0},
      {"next on the last item stays but still calls back", 3, 2, +1, 2, true, false, 1},
      {"previous on the first item stays but still calls back", 3, 0, -1, 0, false, true, 1},
      {"two steps on from the first", 4, 0, +2, 2, true, true, 2},
  };
  for (const Case& c : cases) {
    engine::Ref<SceneObject> obj = SceneObject::createUi("PrevNext", canvas);
    auto& arrows = obj->addComponent<UiPrevNext>();
    arrows.buttonPrev = uitest::child(*obj, "Prev");
    arrows.buttonNext = uitest::child(*obj, "Next");
    int calls = 0;
    // The limit is set before init, which brings the arrows in line with the index. init itself
    // does not call back: the rows without clicks expect 0 calls.
    arrows.setMaxCount(c.maxCount).init(c.start, [&] { ++calls; });
    for (int i = 0; i < std::abs(c.clicks); ++i) c.clicks > 0 ? arrows.onClickButtonNext() : arrows.onClickButtonPrev();
    EXPECT_EQ(arrows.currentIndex(), c.index) << c.why;
    EXPECT_EQ(arrows.buttonPrev->activeSelf(), c.prev) << c.why;
    EXPECT_EQ(arrows.buttonNext->activeSelf(), c.next) << c.why;
    EXPECT_EQ(calls, c.calls) << c.why;
  }
  engine::Ref<SceneObject> obj = SceneObject::createUi("PrevNext", canvas);
  auto& arrows = obj->addComponent<UiPrevNext>();
  arrows.buttonPrev = uitest::child(*obj, "Prev");
  // init is left out on purpose here: with one item it would hide the arrow, as the first row of
  // the table shows.
  arrows.setMaxCount(1);
  EXPECT_TRUE(arrows.buttonPrev->activeSelf()) << "setMaxCount alone leaves the arrows";
}

TEST_F(Buttons, TabsSelectOneAndAlwaysCallBack) {
  engine::Ref<SceneObject> row = SceneObject::createUi("Tabs", canvas);
  auto& tabs = row->addComponent<UiButtonTab>();
  for (int i = 0; i < 3; ++i) {
    engine::Ref<SceneObject> tab = uitest::child(*row, "Tab");
    auto& node = tab->addComponent<ItemNode>();
    node.itemPositive = uitest::child(*tab, "Selected");
    tabs.listButtonTab.emplace_back(node);
  }
  auto selected = [&] {
    std::vector<bool> out;
    for (auto& tab : tabs.listButtonTab) out.push_back(tab->isPositive());
    return out;
  };
  int calls = 0;
  // The list has three tabs, so index 5 selects none of them, yet it is stored as it came and the
  // callback runs once from setData itself.
  tabs.setData(5, [&] { ++calls; });  // outside the list
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(tabs.tabIndex(), 5);
  EXPECT_EQ(calls, 1);
  tabs.onClickTab(1);
  EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(calls, 2);
}

TEST_F(Buttons, APriceGoesToTheTextOfItsOrderAndEveryCallAddsAnIcon) {
  struct Case {
    const char* why;
    std::vector<const char*> texts;
    // `textOrder` counts from 0 over the button's texts; `shown` holds the expected content of
    // each entry of `texts`, in the same order.
    int textOrder;
    std::vector<std::string> shown;
  } cases[] = {
      {"the label", {"Label", "Second", "Third"}, 0, {"250", "", ""}},
      {"the second text", {"Label", "Second", "Third"}, 1, {"", "250", ""}},
      {"the third text", {"Label", "Second", "Third"}, 2, {"", "", "250"}},
      {"one text short: no price text, the icon all the same", {"Label", "Second"}, 2, {"", ""}},
  };
  for (const Case& c : cases) {
    ButtonPrice& b = button<ButtonPrice>(c.texts);
    // Every case gets its own button and container, so the icon counts below start from 0.
    engine::Ref<SceneObject> container = uitest::child(b.object(), "Icons");
    b.iconCurrencyContainer = engine::Ref<engine::Transform>(container->transform());
    b.textOrder = c.textOrder;
    b.setupPrice(PackagePricing(CurrencyType::Gold, 250));
    std::vector<std::string> shown;
    for (const char* name : c.texts) shown.push_back(b.transform().find(name)->object().getComponent<engine::Text>()->text());
    EXPECT_EQ(shown, c.shown) << c.why;
    // Stops the test here if the icon is missing, since child(0) is read next. The count is 1 even
    // in the last case, where order 2 finds no third text.
    ASSERT_EQ(container->transform().childCount(), 1) << c.why;
    auto* icon = container->transform().child(0).object().getComponent<ItemResource>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->object().name(), "Gold") << "the gold price shows the gold reward icon";
    EXPECT_FALSE(icon->textAmount->object().activeSelf()) << "no amount on the icon";
    EXPECT_FALSE(icon->interactable()) << "the click goes to the button";
    // setupPrice does not empty the container first, so a caller that redraws a price has to clear
    // the old icons itself.
    b.setupPrice(PackagePricing(CurrencyType::Gold, 250));
    EXPECT_EQ(container->transform().childCount(), 2) << "a second call adds a second icon";
  }
}

}  // namespace
