// The bar interface over the toolkit's slider, the labelled slider with its full look, and the
// world-space sliced bar.
#include <gtest/gtest.h>

#include <memory>

#include "WidgetTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "ui/ISlider.h"
#include "ui/ProgressBarNonCanvasSliced.h"
#include "ui/SliderText.h"
#include "ui/TzSlider.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using uitest::child;

using BarsTest = engine::testing::Fixture;

// The raw pointer refers to the component on obj, so it must not be used once obj is destroyed.
struct SlicedBar {
  Ref<SceneObject> obj;
  game::ProgressBarNonCanvasSliced* bar;
};

// Builds a bar whose two renderers start with different heights, 0.2 and 0.1, so a test can tell
// that resizing changes x alone. The renderers and padding are assigned before setWidth, which
// sizes both sprites from them and leaves the bar drawn full.
SlicedBar slicedBar(float width, float padding) {
  Ref<SceneObject> obj = SceneObject::create("HpBar");
  auto& bar = obj->addComponent<game::ProgressBarNonCanvasSliced>();
  auto& back = SceneObject::create("Back", &obj->transform())->addComponent<engine::SpriteRenderer>();
  auto& fill = SceneObject::create("Fill", &obj->transform())->addComponent<engine::SpriteRenderer>();
  back.setSize({1, 0.2f});
  fill.setSize({1, 0.1f});
  bar.background = engine::refOf(back);
  bar.fill = engine::refOf(fill);
  bar.fillWidthPadding = padding;
  bar.setWidth(width);
  return {obj, &bar};
}

// The value is clamped to 0..1, multiplied by the width, reduced by twice the padding and held at
// 0.001 or more. With width 2 and padding 0.1, a value of 0.05 gives 0.1 - 0.2 = -0.1, so the fill
// becomes 0.001.
TEST_F(BarsTest, SlicedBarFillIsScaledValueLessBothPaddings) {
  struct Case {
    const char* why;
    float value;
    float stored, fill;
    bool shown;
  };
  const Case cases[] = {
      {"half: 0.5 x 2 - 0.2", 0.5f, 0.5f, 0.8f, true},
      {"full spans the background less a padding at each end", 1.f, 1.f, 1.8f, true},
      {"padding taken after scaling goes below the minimum", 0.05f, 0.05f, 0.001f, true},
      {"above 1 is clamped", 1.7f, 1.f, 1.8f, true},
      {"below 0 is clamped but does not hide", -0.2f, 0.f, 0.001f, true},
      {"exactly 0 hides the bar", 0.f, 0.f, 0.001f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Built anew for each case, since a bar hidden by 0 does not reappear with a later value.
    SlicedBar b = slicedBar(2, 0.1f);
    game::ISlider& slider = *b.bar;
    slider.setValue(c.value);
    EXPECT_FLOAT_EQ(slider.getValue(), c.stored);
    EXPECT_FLOAT_EQ(b.bar->fillSizeX(), c.fill);
    EXPECT_FLOAT_EQ(b.bar->fill->size().y, 0.1f);  // the height is kept
    // Hiding goes by the value passed in, not the stored one: -0.2 and 0 both store 0, yet only
    // the exact 0 switches the object off.
    EXPECT_EQ(b.obj->activeSelf(), c.shown);
    destroyImmediate(*b.obj);
  }
}

TEST_F(BarsTest, SlicedBarStaysHiddenUntilItsOwnerShowsIt) {
  SlicedBar b = slicedBar(2, 0.1f);
  b.bar->setValue(0);
  b.bar->setValue(0.5f);
  EXPECT_FALSE(b.obj->activeSelf());
  // The fill still follows the value while the object is hidden, so an owner that shows it again
  // gets the current size.
  EXPECT_FLOAT_EQ(b.bar->fillSizeX(), 0.8f);

  // Full here is 3 - 0.2 = 2.8; reapplying the earlier 0.5 would have given 1.3.
  b.bar->setWidth(3);  // drawn full until the next value
  EXPECT_FLOAT_EQ(b.bar->background->size().x, 3.f);
  EXPECT_FLOAT_EQ(b.bar->background->size().y, 0.2f);
  EXPECT_FLOAT_EQ(b.bar->fillSizeX(), 2.8f);
  b.bar->setFillColor(engine::Color::red());
  EXPECT_EQ(b.bar->fill->color(), engine::Color::red());
}

TEST_F(BarsTest, TzSliderClampsAndNotifiesThroughTheBarInterface) {
  Ref<SceneObject> obj = SceneObject::createUi("Slider");
  auto& slider = obj->addComponent<game::TzSlider>();
  int changes = 0;
  slider.onValueChanged().add([&](float) { ++changes; });
  game::ISlider& bar = slider;
  bar.setValue(1.5f);
  EXPECT_FLOAT_EQ(bar.getValue(), 1.f);
  // The earlier 1.5 was stored as 1, so this sets an equal value and the count stays at the one
  // change.
  bar.setValue(1.f);  // no change, no notification
  EXPECT_EQ(changes, 1);
}

TEST_F(BarsTest, SpriteTriggerShowsTheFullLookFromOneUp) {
  Ref<SceneObject> obj = SceneObject::createUi("LevelBar");
  auto& slider = obj->addComponent<engine::Slider>();
  Ref<SceneObject> fillArea = child(*obj, "FillArea");
  Ref<SceneObject> fill = child(*fillArea, "Fill");
  auto& fillImage = fill->addComponent<engine::Image>();
  slider.setFillRect(engine::rectOf(*fillArea));
  auto& label = child(*obj, "Progress")->addComponent<engine::Text>();
  auto& bar = obj->addComponent<game::SliderTextSpriteTrigger>();
  // Run after the hierarchy is complete, because it has to find the slider, label and fill image
  // there. The image sits on the child of the slider's fill rect, not on the rect itself.
  bar.wireDefaults();
  ASSERT_EQ(bar.slider.get(), &slider);
  ASSERT_EQ(bar.textProgress.get(), &label);
  ASSERT_EQ(bar.imageFill.get(), &fillImage);

  auto partial = engine::Sprite::create(nullptr, engine::Rect(0, 0, 4, 4));
  auto full = engine::Sprite::create(nullptr, engine::Rect(0, 0, 8, 4));
  bar.unfulfilled = {partial, engine::Color::white()};
  bar.fulfilled = {full, engine::Color::yellow()};
  struct Case {
    float value;
    bool full;
    float stored;
  };
  const Case cases[] = {
      {0.999f, false, 0.999f},  // just below full
      {1.f, true, 1.f},         // exactly full
      {1.2f, true, 1.f},        // above: full look, the slider clamps
      {0.f, false, 0.f},
  };
  // One bar serves all cases in order, so the closing 0 also proves that the look returns to
  // partial after having been full.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bar.setValue(c.value);
    EXPECT_EQ(fillImage.sprite(), c.full ? full : partial);
    EXPECT_EQ(fillImage.color(), c.full ? engine::Color::yellow() : engine::Color::white());
    EXPECT_FLOAT_EQ(bar.getValue(), c.stored);
  }
  // The label is independent of the value: the slider stands at 0 here and the text is shown as
  // given.
  bar.setText("3/5");
  EXPECT_EQ(label.text(), "3/5");
}

}  // namespace
