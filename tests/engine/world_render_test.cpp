/*
 * Tests what the world renderers hand over for drawing, and the data they are built from: draw
 * order, positions, materials, image headers, sprites, trails, particles and floating numbers. The
 * checks read lists, bounds and counts; no pixels are compared. Whatever changes over time is
 * moved on with fixed steps, so the expected numbers follow from step length times number of
 * steps. Several tables switch an object off while it is configured, so that its component starts
 * with the final settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/world/FloatingNumbers.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"
#include "engine/world/TrailRenderer.h"
#include "engine/world/WorldDrawList.h"
#include "engine/world/WorldSystem.h"
#include "engine/world/WorldText.h"

using namespace engine;

namespace {

std::string dataPath(const char* name) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/data/" + name;
}
// A file that cannot be opened gives an empty vector and no error here, so the tests that cut the
// bytes at an offset depend on the data being present.
std::vector<std::uint8_t> bytesOf(const char* name) {
  std::ifstream in(dataPath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class WorldRenderTest : public engine::testing::Fixture {};

TEST_F(WorldRenderTest, DrawComparatorTable) {
  struct Case {
    const char* name;
    WorldDrawItem a, b;
    bool aFirst;
  };
  // Depth is measured along z from the camera at -10: z 3 is 13 away and z 1 is 11 away, so z 3
  // draws first. Sorting layer comes before order, order before depth, and the creation number
  // decides what is left.
  const Vector3 cam{0, 0, -10};
  const Case cases[] = {
      {"lower sorting layer first", {nullptr, 0, 5, {0, 0, 0}, 0, 9}, {nullptr, 1, 0, {0, 0, 0}, 0, 1}, true},
      {"lower order first", {nullptr, 1, 5, {0, 0, 0}, 0, 1}, {nullptr, 1, 2, {0, 0, 0}, 0, 9}, false},
      {"farther first", {nullptr, 0, 0, {0, 0, 3}, 0, 9}, {nullptr, 0, 0, {0, 0, 1}, 0, 1}, true},
      {"nearer later", {nullptr, 0, 0, {0, 0, -5}, 0, 1}, {nullptr, 0, 0, {0, 0, 0}, 0, 9}, false},
      {"same depth: creation order", {nullptr, 0, 0, {5, 0, 1}, 0, 2}, {nullptr, 0, 0, {-5, 0, 1}, 0, 3}, true},
      {"x and y do not count", {nullptr, 0, 0, {100, 0, 1}, 0, 3}, {nullptr, 0, 0, {0, 0, 1}, 0, 2}, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(drawsBefore(k.a, k.b, cam), k.aFirst) << k.name;
    // Swapping the items must turn the answer round. A comparator that said yes both ways would
    // break the sort.
    EXPECT_EQ(drawsBefore(k.b, k.a, cam), !k.aFirst) << k.name;
  }
}

TEST_F(WorldRenderTest, SortingLayersAndDrawListOfTheFrame) {
  // The order of the names is the drawing order, so Background lies under Default and Effects on
  // top.
  SortingLayers::define({"Background", "Default", "Units", "Effects"});
  SceneObject& a = *SceneObject::create("A");
  auto& ra = a.addComponent<SpriteRenderer>();
  ra.setSortingLayerName("Effects");
  SceneObject& b = *SceneObject::create("B");
  auto& rb = b.addComponent<SpriteRenderer>();
  // An unknown layer name falls back to Default with a warning, which places B between the other
  // two.
  rb.setSortingLayerName("Nope");
  EXPECT_EQ(rb.sortingLayerName(), "Default");
  EXPECT_EQ(log().lines().back().level, LogLevel::Warning);
  SceneObject& c = *SceneObject::create("C");
  c.addComponent<SpriteRenderer>().setSortingLayerName("Background");
  SceneObject& hidden = *SceneObject::create("Hidden");
  hidden.addComponent<SpriteRenderer>().setEnabled(false);
  step();
  // A copy, so sorting it for a camera leaves the system's own list as it was.
  auto list = engine().module<detail::WorldSystem>().drawList();
  sortForCamera(list, {0, 0, -10});
  std::vector<std::string> names;
  for (auto& item : list) names.push_back(item.renderer->object().name());
  // The result is the reverse of the creation order, so it can come only from the layers. The
  // disabled renderer is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"C", "B", "A"}));
  (void)ra;
}

// The draw position is cached by transform stamps: each kind of change above or on the renderer
// must still reach it.
TEST_F(WorldRenderTest, TheRendererWorldPositionFollowsEveryChangeAboveIt) {
  auto root = SceneObject::create("Root");
  auto mid = SceneObject::create("Mid", &root->transform());
  auto leaf = SceneObject::create("Leaf", &mid->transform());
  auto& r = leaf->addComponent<SpriteRenderer>();
  leaf->transform().setLocalPosition({1, 0, 0});
  EXPECT_EQ(r.worldPosition(), (Vector3{1, 0, 0}));
  root->transform().setPosition({0, 5, 0});  // an ancestor moves
  EXPECT_EQ(r.worldPosition(), (Vector3{1, 5, 0}));
  // The leaf's local x of 1 is doubled by its parent, while the 5 in y comes from the root and is
  // not scaled.
  mid->transform().setLocalScale({2, 2, 2});  // a parent scales
  EXPECT_EQ(r.worldPosition(), (Vector3{2, 5, 0}));
  auto other = SceneObject::create("Other");
  other->transform().setPosition({10, 0, 0});
  // Keeping the local values, the leaf is now at 10 + 2 * 1 = 12, and the root's 5 in y no longer
  // applies.
  mid->transform().setParent(&other->transform(), false);  // re-parented, local values kept
  EXPECT_EQ(r.worldPosition(), (Vector3{12, 0, 0}));
  step();
  EXPECT_EQ(r.worldPosition(), r.transform().position());
}

TEST_F(WorldRenderTest, MaterialCopyOnAccessAndJson) {
  auto shared = Material::fromJson(
      R"({"shader": "Greyscale", "colors": {"_Color": [1, 0, 0, 0.5]}, "floats": {"_Amount": 0.25},
          "textureOffset": [0.5, 0], "textureScale": [2, 1], "renderQueue": 3100})",
      "grey");
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->shader(), Material::Shader::Greyscale);
  EXPECT_EQ(shared->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(shared->getFloat("_Amount"), 0.25f);
  EXPECT_EQ(shared->textureScale(), Vector2(2, 1));
  EXPECT_EQ(shared->renderQueue(), 3100);
  SceneObject& o1 = *SceneObject::create("One");
  SceneObject& o2 = *SceneObject::create("Two");
  auto& r1 = o1.addComponent<SpriteRenderer>();
  auto& r2 = o2.addComponent<SpriteRenderer>();
  r1.setSharedMaterial(shared);
  r2.setSharedMaterial(shared);
  // The first access gives the renderer a copy of its own, so the blue set below stays away from
  // the shared material and from the second renderer. From then on sharedMaterial on this renderer
  // returns the copy as well.
  Material& own = r1.material();
  EXPECT_NE(&own, shared.get());
  EXPECT_EQ(&r1.material(), &own);  // made once
  own.setColor("_Color", Color::blue());
  EXPECT_EQ(shared->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(r2.sharedMaterial()->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(r1.sharedMaterial()->color(), Color::blue());
  // An unknown shader name and broken JSON both give null and one error each, which makes the two
  // counted below.
  EXPECT_FALSE(Material::fromJson(R"({"shader": "Toon"})", "bad"));
  EXPECT_FALSE(Material::fromJson("[", "bad"));
  EXPECT_EQ(log().expect(LogLevel::Error, "Material 'bad'"), 2);
}

TEST_F(WorldRenderTest, ImageHeaderReads) {
  auto png = bytesOf("dot.png");
  auto jpg = bytesOf("box.jpg");
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool ok;
    int w, h;
  };
  // In a PNG the width lies in bytes 16 to 19 and the height in 20 to 23, so a cut at 20 leaves a
  // width but no height. Such a header must be refused as a whole, not reported with half its
  // values.
  const std::vector<Case> cases = {
      {"png", png, true, 3, 2},
      {"jpeg", jpg, true, 7, 5},
      {"png cut in IHDR", std::vector<std::uint8_t>(png.begin(), png.begin() + 20), false, 0, 0},
      {"jpeg cut before the frame", std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + 12), false, 0, 0},
      {"not an image", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, false, 0, 0},
      {"empty", {}, false, 0, 0},
  };
  for (const Case& k : cases) {
    auto h = Texture::readHeader(k.bytes);
    EXPECT_EQ(h.has_value(), k.ok) << k.name;
    if (h) {
      EXPECT_EQ(std::pair(h->width, h->height), std::pair(k.w, k.h)) << k.name;
    }
  }
  auto tex = Texture::fromEncoded(png, "dot");
  ASSERT_TRUE(tex);
  // A texture that came from a PNG gives back the same bytes. For one loaded from a JPEG the call
  // gives no result.
  EXPECT_EQ(tex->encodePng(), png);
  EXPECT_FALSE(Texture::fromEncoded(jpg, "box")->encodePng());
  EXPECT_FALSE(Texture::fromEncoded(cases[4].bytes, "gif"));
  // The two errors belong to the JPEG that could not be encoded and the GIF that could not be
  // loaded. The failed header reads further up add none.
  EXPECT_EQ(log().expect(LogLevel::Error, "Texture"), 2);
}

TEST_F(WorldRenderTest, SpriteSidecarAndSlicedBounds) {
  auto sprite = Sprite::fromFile(dataPath("dot.png"));
  ASSERT_TRUE(sprite);
  // The image is 3 x 2, so this rectangle, the pivot, the scale of 50 and the border come from the
  // data stored beside the file. The same bytes loaded without it get the whole image and 100
  // pixels per unit.
  EXPECT_EQ(sprite->rect(), Rect(1, 0, 2, 2));
  EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0));
  EXPECT_EQ(sprite->pixelsPerUnit(), 50.f);
  EXPECT_EQ(sprite->border(), (Vector4{1, 0, 0, 1}));
  auto plain = Sprite::fromEncoded(bytesOf("dot.png"), "plain");
  EXPECT_EQ(plain->pixelsPerUnit(), 100.f);
  EXPECT_EQ(plain->rect(), Rect(0, 0, 3, 2));

  SceneObject& o = *SceneObject::create("S");
  o.transform().setPosition({1, 1, 0});
  auto& r = o.addComponent<SpriteRenderer>();
  r.setSprite(sprite);
  // 2 pixels at 50 per unit are 0.04 units.
  EXPECT_EQ(r.bounds().size, Vector3(0.04f, 0.04f, 0));
  r.setDrawMode(SpriteRenderer::DrawMode::Sliced);
  r.setSize({2, 3});
  // A sliced sprite takes its set size instead of the pixel size. With the pivot at the bottom
  // edge, the 3 units of height rise from y 1, so the centre is at 1 + 1.5 = 2.5; flipped, they
  // hang below it and the centre is at -0.5.
  EXPECT_EQ(r.bounds().center, Vector3(1, 2.5f, 0));
  r.setFlipY(true);
  EXPECT_EQ(r.bounds().center, Vector3(1, -0.5f, 0));
}

TEST_F(WorldRenderTest, TrailSamplingDropsOldPointsAndClears) {
  SceneObject& o = *SceneObject::create("Comet");
  auto& trail = o.addComponent<TrailRenderer>();
  trail.setTime(0.25f);
  for (int i = 0; i < 6; ++i) {
    o.transform().setPosition({static_cast<float>(i), 0, 0});
    step(0.1f);
  }
  // Samples at t = 0.3 .. 0.6 survive a 0.25 s window ending at 0.6.
  ASSERT_EQ(trail.points().size(), 3u);
  // Position i is sampled at (i + 1) * 0.1 s, so 3, 4 and 5 belong to 0.4, 0.5 and 0.6 s. The
  // window starts at 0.35 s.
  EXPECT_EQ(trail.points().front().position.x, 3.f);
  EXPECT_EQ(trail.points().back().position.x, 5.f);
  step(0.1f);  // not moved: no new point
  // At 0.7 s the window starts at 0.45 s, which leaves the samples of 0.5 and 0.6 s. Points age
  // out even while the object stands still.
  EXPECT_EQ(trail.points().size(), 2u);
  trail.setEmitting(false);
  o.transform().setPosition({9, 0, 0});
  step(0.1f);
  // Not emitting, the trail ignores the move to 9 but goes on dropping old points, so just the
  // sample of 0.6 s is left.
  EXPECT_EQ(trail.points().size(), 1u);
  trail.clear();
  EXPECT_TRUE(trail.points().empty());

  LineRenderer& line = o.addComponent<LineRenderer>();
  line.setUseWorldSpace(false);
  line.setPositions({{0, 0, 0}, {1, 2, 0}});
  // In local space the points move with the object, which now stands at x 9: 9 + 1 = 10.
  EXPECT_EQ(line.worldPositions()[1], Vector3(10, 2, 0));
  WorldText& text = o.addComponent<WorldText>();
  text.setText("<b>+5</b>");
  EXPECT_EQ(text.text(), "<b>+5</b>");
}

TEST_F(WorldRenderTest, ParticleCountTable) {
  using PS = ParticleSystem;
  struct Case {
    const char* name;
    void (*setup)(PS::Settings&);
    void (*act)(PS&, int frame);
    int frames;
    int count;
    bool alive;
  };
  // Each row runs ten frames of 0.1 s, one second in all, so a rate of 10 gives 10 particles. With
  // a lifetime of 0.35 s and one birth every 0.1 s, 4 are alive at the end. The restart drops the
  // first five, simulates 0.2 s for 2 new ones and gains 5 more in the remaining frames, 7 in
  // total. Pausing at frame 5 and playing from frame 7 gives 5 + 3 = 8.
  const Case cases[] = {
      {"rate", [](PS::Settings& s) { s.rate = 10; }, [](PS&, int) {}, 10, 10, true},
      {"bursts", [](PS::Settings& s) { s.rate = 0; s.bursts = {{0, 5}, {0.5f, 3}}; }, [](PS&, int) {}, 10, 8, true},
      {"max particles", [](PS::Settings& s) { s.rate = 100; s.maxParticles = 7; }, [](PS&, int) {}, 10, 7, true},
      {"lifetime", [](PS::Settings& s) { s.rate = 10; s.lifetime = 0.35f; }, [](PS&, int) {}, 10, 4, true},
      {"loop re-bursts", [](PS::Settings& s) { s.rate = 0; s.duration = 0.5f; s.bursts = {{0, 2}}; },
       [](PS&, int) {}, 10, 6, true},  // passes begin at 0, 0.5 and 1.0
      {"once then drains",
       [](PS::Settings& s) { s.rate = 0; s.loop = false; s.duration = 0.2f; s.lifetime = 0.5f; s.bursts = {{0, 3}}; },
       [](PS&, int) {}, 10, 0, false},
      {"stop emitting keeps particles", [](PS::Settings& s) { s.rate = 10; },
       [](PS& p, int f) { if (f == 5) p.stop(true, PS::StopMode::StopEmitting); }, 10, 5, true},
      {"stop and clear", [](PS::Settings& s) { s.rate = 10; },
       [](PS& p, int f) { if (f == 5) p.stop(true, PS::StopMode::StopEmittingAndClear); }, 10, 0, false},
      {"restart", [](PS::Settings& s) { s.rate = 10; },
       [](PS& p, int f) { if (f == 5) p.simulate(0.2f, true, true); }, 10, 7, true},
      {"start delay", [](PS::Settings& s) { s.rate = 10; s.startDelay = 0.5f; }, [](PS&, int) {}, 10, 5, true},
      // A system driven by hand is held between its steps; play lets the frame run it again.
      {"pause holds", [](PS::Settings& s) { s.rate = 10; }, [](PS& p, int f) { if (f == 5) p.pause(); }, 10, 5, true},
      {"play after pause", [](PS::Settings& s) { s.rate = 10; },
       [](PS& p, int f) { if (f == 5) p.pause(); if (f == 7) p.play(); }, 10, 8, true},
  };
  for (const Case& k : cases) {
    SceneObject& o = *SceneObject::create("Sparks");
    // Off until the settings are in place, so that bursts at time 0 and the start delay apply from
    // the first frame.
    o.setActive(false);
    auto& ps = o.addComponent<ParticleSystem>();
    k.setup(ps.settings());
    o.setActive(true);
    for (int f = 0; f < k.frames; ++f) {
      // The action runs before its frame's step, so at f == 5 exactly five steps have passed.
      k.act(ps, f);
      step(0.1f);
    }
    EXPECT_EQ(ps.particleCount(), k.count) << k.name;
    EXPECT_EQ(ps.isAlive(), k.alive) << k.name;
    destroyImmediate(o);
  }
}

TEST_F(WorldRenderTest, ParticleStopActionsAndDeterminism) {
  auto positions = [&] {
    SceneObject& o = *SceneObject::create("Puff");
    auto& ps = o.addComponent<ParticleSystem>();
    ps.settings().shape = ParticleSystem::Shape::Circle;
    stepFrames(3, 0.1f);
    std::vector<float> xs;
    for (auto& p : ps.particles()) xs.push_back(p.position.x);
    return xs;
  };
  auto first = positions();
  EXPECT_EQ(first.size(), 3u);

  SceneObject& d = *SceneObject::create("Once");
  d.setActive(false);
  auto& ps = d.addComponent<ParticleSystem>();
  ps.settings().loop = false;
  ps.settings().duration = 0.1f;
  ps.settings().rate = 0;
  ps.settings().bursts = {{0, 1}};
  ps.settings().lifetime = 0.2f;
  ps.settings().stopAction = ParticleSystem::StopAction::Disable;
  d.setActive(true);
  // One particle is born at the start and lives 0.2 s, longer than the pass of 0.1 s. The stop
  // action waits for that particle to go, so the object is still active after two steps and
  // switched off in the third.
  stepFrames(2, 0.1f);
  EXPECT_TRUE(d.activeSelf());
  step(0.1f);
  EXPECT_FALSE(d.activeSelf());
}

TEST_F(WorldRenderTest, FloatingNumberLife) {
  SceneObject& host = *SceneObject::create("Numbers");
  auto& fn = host.addComponent<FloatingNumbers>();
  FloatingNumberStyle style;
  style.rise = 2;
  style.lifetime = 1;
  style.fade = 0.5f;
  style.punch = 0.5f;
  style.punchTime = 0.25f;
  WorldText* t = fn.spawn(style, {1, 1, 0}, "+25");
  EXPECT_EQ(fn.activeCount(), 1);
  EXPECT_EQ(t->text(), "+25");
  // The punch of 0.5 is added to the scale at birth, 1 + 0.5, and is gone after the punch time of
  // 0.25 s, so the rows below expect 1.
  EXPECT_EQ(t->transform().localScale().x, 1.5f);
  struct Row {
    float y, alpha, scale;
  };
  // The number starts at y 1 and rises 2 units over its 1 s life, so 0.5 per step. The fade covers
  // the last 0.5 s: at 0.75 s half of that is left, which gives an alpha of 0.5.
  const Row rows[] = {{1.5f, 1, 1}, {2, 1, 1}, {2.5f, 0.5f, 1}};
  for (const Row& r : rows) {
    step(0.25f);
    EXPECT_FLOAT_EQ(t->transform().position().y, r.y);
    EXPECT_FLOAT_EQ(t->color().a, r.alpha);
    EXPECT_FLOAT_EQ(t->transform().localScale().x, r.scale);
  }
  step(0.25f);
  EXPECT_EQ(fn.activeCount(), 0);
  EXPECT_FALSE(t->object().activeSelf());
  WorldText* again = fn.spawn(style, {0, 0, 0}, "+1");
  // An expired number is switched off and reused, so a pointer from spawn may stand for another
  // number once its life is over.
  EXPECT_EQ(again, t);  // from the pool
  Time::setTimeScale(0);  // scaled time stands still
  stepFrames(8, 0.25f);
  // Two seconds of frames would end a life of 1 s, but no scaled time has passed.
  EXPECT_EQ(fn.activeCount(), 1);
}

}  // namespace
