/*
 * Loads small sample assets through Resources and checks the values that come out. The fixture
 * points the engine's asset path at a data folder, and the tests then load by extensionless path
 * plus a requested type. Bad input is checked in two ways: a failed load must give an empty result
 * and an error line, while a bad number inside valid JSON must give a default and a warning. The
 * number tests skip the files and hand JSON text straight to the parsers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Material.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

using namespace engine;

namespace {

class WorldResourcesTest : public engine::testing::Fixture {
 protected:
  // Built from __FILE__, so the assets are found whatever directory the tests run from, as long as
  // the compiler recorded a path that still resolves at run time.
  EngineConfig config() const override {
    EngineConfig c = Fixture::config();
    c.assetsPath = (std::filesystem::path(__FILE__).parent_path() / "data").string();
    return c;
  }
};

TEST_F(WorldResourcesTest, EveryWorldAndAudioKindLoadsFromItsFiles) {
  auto sprite = Resources::load<Sprite>("dot");  // dot.png with its sidecar
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), Rect(1, 0, 2, 2));
  EXPECT_EQ(sprite->pixelsPerUnit(), 50.f);
  EXPECT_EQ(Resources::load<Sprite>("dot"), sprite);  // cached

  auto texture = Resources::load<Texture>("box");  // box.jpg
  ASSERT_TRUE(texture);
  EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(7, 5));
  EXPECT_EQ(texture->format(), Texture::Format::Jpeg);
  // The same name is loaded as a second type here. The sprite covers the full 7 by 5 pixels that
  // the texture reported.
  auto jpegSprite = Resources::load<Sprite>("box");
  ASSERT_TRUE(jpegSprite);
  EXPECT_EQ(jpegSprite->rect(), Rect(0, 0, 7, 5));

  struct Clip {
    const char* path;
    float length;
  };
  for (Clip k : {Clip{"tone", 0.5f}, Clip{"Sounds/blip", 1.5f}, Clip{"Sounds/beep", 0.75f}}) {
    auto clip = Resources::load<AudioClip>(k.path);  // .ogg, .wav, then .mp3 with its sidecar
    ASSERT_TRUE(clip) << k.path;
    EXPECT_FLOAT_EQ(clip->length(), k.length) << k.path;
    EXPECT_EQ(clip->path(), k.path);
  }

  auto skeleton = Resources::load<SkeletonData>("hero");
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(skeleton->bounds(), Rect(-0.5f, 0, 1, 2));

  auto material = Resources::load<Material>("Materials/glow");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader(), Material::Shader::Additive);
  EXPECT_EQ(material->color(), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(material->renderQueue(), 3100);
  EXPECT_EQ(material->name(), "Materials/glow");
}

TEST_F(WorldResourcesTest, WrongKindAndMissingFilesAnswerEmpty) {
  EXPECT_FALSE(Resources::load<AudioClip>("dot"));
  EXPECT_EQ(log().expect(LogLevel::Error, "'dot' holds a Sprite, not a AudioClip"), 1);
  EXPECT_FALSE(Resources::load<Sprite>("Sounds/nothing"));
  EXPECT_EQ(log().expect(LogLevel::Error, "no Sprite at 'Sounds/nothing'"), 1);
}

// Every fixture resets statics before building its engine; the loaders come with the engine's modules.
TEST_F(WorldResourcesTest, WholeNumbersOutOfRangeOrFractionalGiveTheDefault) {
  // The want field is the event's expected int, whose default is 0. A material falls back to 3000
  // instead, so warned picks its expected value: "2.5" must give an int of 0 and a queue of 3000.
  struct Case {
    const char* json;
    int want;
    bool warned;
  };
  const Case cases[] = {
      {"3100", 3100, false},
      {"3100.0", 3100, false},       // a whole number written as a float
      {"2.5", 0, true},              // fractional
      {"1e10", 0, true},             // past int
      {"-2147483649", 0, true},      // one below int
      {"18446744073709551615", 0, true},  // unsigned, past int
      {"\"3000\"", 0, true},          // not a number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The row's text is pasted in as a raw JSON token, so the string row carries its own quotes.
    auto m = Material::fromJson(std::string(R"({"shader": "Additive", "renderQueue": )") + c.json + "}", "m");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->renderQueue(), c.warned ? 3000 : c.want);
    auto d = SkeletonData::fromJson(
        std::string(R"({"animations": {"hit": {"duration": 1, "events": [{"name": "e", "int": )") + c.json + "}]}}}",
        "s");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->animations().at(0).events.at(0).intValue, c.want);
    // One bad token is read by both parsers, hence two warnings. Clearing the log lets the next
    // row count from zero.
    EXPECT_EQ(log().expect(LogLevel::Warning, "not a whole number"), c.warned ? 2 : 0);
    log().clear();
  }
}

TEST_F(WorldResourcesTest, ImagesKnowSpriteSizes) {
  SceneObject& o = *SceneObject::createUi("Icon");
  auto& image = o.addComponent<Image>();
  image.setSprite(Resources::load<Sprite>("dot"));
  // The size is the sprite's 2 by 2 rect, not scaled by its 50 pixels per unit.
  EXPECT_EQ(image.nativeSize(), Vector2(2, 2));
  image.setNativeSize();
  EXPECT_EQ(image.rectTransform().sizeDelta(), Vector2(2, 2));
}

}  // namespace
