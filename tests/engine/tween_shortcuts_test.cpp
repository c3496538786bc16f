/*
 * Runs the tween shortcuts against the engine's real UI, sprite, text and audio components. One
 * table lists a starter, a reader and the expected middle and end values for each shortcut, and a
 * single loop plays the rows in turn on shared objects. The rows therefore build on one another: a
 * tween starts from whatever the earlier rows left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/Fixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

using namespace engine;

namespace {

class TweenShortcutsTest : public engine::testing::Fixture {};

// The colour, alpha, position and volume shortcuts on the engine's own components: a one-second
// linear tween is halfway after 30 frames and exactly at its end after 60.
TEST_F(TweenShortcutsTest, ShortcutsDriveTheEngineComponents) {
  RectTransform& canvas = uitest::canvas();
  RectTransform& box = uitest::box(canvas, "Box", {0, 0}, {100, 100});
  Image& image = *box.object().getComponent<Image>();
  Ref<SceneObject> label = SceneObject::createUi("Label", &canvas);
  Text& text = label->addComponent<Text>();
  CanvasGroup& group = canvas.object().addComponent<CanvasGroup>();
  SceneObject& world = *SceneObject::create("World");
  SpriteRenderer& sprite = world.addComponent<SpriteRenderer>();
  WorldText& worldText = world.addComponent<WorldText>();
  AudioSource& source = world.addComponent<AudioSource>();

  // start is a function so that the tween is created when its row runs; made up front, all the
  // tweens would run at once and read their start values too early.
  struct Case {
    const char* name;
    std::function<tween::Tween()> start;
    std::function<float()> read;
    float half, end;
  };
  // Red and white share a full red channel, so the rows that tween to red read green or blue,
  // which do change.
  const Color red = Color::red();
  // The order of the last three rows matters: anchorPos leaves the box at (100, 50), so anchorPosX
  // is at 200 halfway to 300, and anchorPosY passes 0 on its way from 50 to -50.
  const Case cases[] = {
      {"color Image", [&] { return tween::color(image, Color(0, 0, 0, 1), 1); }, [&] { return image.color().r; }, 0.5f, 0},
      {"fade Image", [&] { return tween::fade(image, 0, 1); }, [&] { return image.color().a; }, 0.5f, 0},
      {"color Text", [&] { return tween::color(text, red, 1); }, [&] { return text.color().g; }, 0.5f, 0},
      {"fade Text", [&] { return tween::fade(text, 0.5f, 1); }, [&] { return text.color().a; }, 0.75f, 0.5f},
      {"fade CanvasGroup", [&] { return tween::fade(group, 0, 1); }, [&] { return group.alpha(); }, 0.5f, 0},
      {"color SpriteRenderer", [&] { return tween::color(sprite, red, 1); }, [&] { return sprite.color().b; }, 0.5f, 0},
      {"fade SpriteRenderer", [&] { return tween::fade(sprite, 0, 1); }, [&] { return sprite.color().a; }, 0.5f, 0},
      {"color WorldText", [&] { return tween::color(worldText, red, 1); }, [&] { return worldText.color().g; }, 0.5f, 0},
      {"fade WorldText", [&] { return tween::fade(worldText, 0, 1); }, [&] { return worldText.color().a; }, 0.5f, 0},
      {"fade AudioSource", [&] { return tween::fade(source, 0, 1); }, [&] { return source.volume(); }, 0.5f, 0},
      {"anchorPos", [&] { return tween::anchorPos(box, {100, 50}, 1); }, [&] { return box.anchoredPosition().y; }, 25, 50},
      {"anchorPosX", [&] { return tween::anchorPosX(box, 300, 1); }, [&] { return box.anchoredPosition().x; }, 200, 300},
      {"anchorPosY", [&] { return tween::anchorPosY(box, -50, 1); }, [&] { return box.anchoredPosition().y; }, 0, -50},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.start().setEase(tween::Ease::Linear);
    stepFrames(30);
    EXPECT_NEAR(k.read(), k.half, 1e-4f);
    stepFrames(30);
    // Exact on purpose: the last advance must land on the end value with no rounding left over.
    EXPECT_EQ(k.read(), k.end);
    EXPECT_EQ(tween::activeCount(), 0);
  }
  EXPECT_EQ(box.anchoredPosition(), Vector2(300, -50));
}

TEST_F(TweenShortcutsTest, ATweenDiesWithItsTarget) {
  SceneObject& o = *SceneObject::create("Sprite");
  SpriteRenderer& sprite = o.addComponent<SpriteRenderer>();
  tween::fade(sprite, 0, 1);
  stepFrames(10);
  EXPECT_EQ(tween::activeCount(), 1);
  // Destroys the component alone while its object lives on. Ten frames into a 60-frame fade, the
  // tween cannot have ended by itself two steps later.
  destroy(sprite);
  step();
  step();
  EXPECT_EQ(tween::activeCount(), 0);
}

}  // namespace
