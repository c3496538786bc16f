// The fly-in: the default burst frame by frame, spaced spawns on real time, the spawn cap, a pool
// destroyed mid-flight, the sound of the scene that plays it; and the reward tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CounterFixture.h"
#include "data/Currencies.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/PersistenceAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"
#include "ui/ItemFlyTransition.h"
#include "ui/ItemResource.h"
#include "ui/ItemText.h"
#include "ui/ResourceCounters.h"
#include "ui/SoundManager.h"

namespace {

using namespace game;
using engine::Vector3;

constexpr Vector3 kFrom{0, 0, 0};

// The tests watch a flight from outside, through the active icons below the pool, the counters'
// texts and the completion callback. An icon counts as out while its object is active. One pool
// serves the counters a test builds, and a test that destroys the pool or leaves its scene has to
// set a new one before it flies again.
class FlyIn : public uitest::CounterFixture {
 protected:
  /// The pool's icons that are out.
  std::vector<ItemCurveTransition*> flying() const {
    std::vector<ItemCurveTransition*> out;
    // Icons waiting in the pool remain its children, so the search must leave out inactive ones.
    // With no pool set the list is empty.
    if (pool) pool->object().getComponentsInChildren<ItemCurveTransition>(out, engine::Search::ActiveOnly);
    return out;
  }
  /// A diamond counter with a pool and a landing point at target.
  UiResourceDiamond& diamondCounter(const char* name, Vector3 target) {
    UiResourceDiamond& c = counter<UiResourceDiamond>(name);
    engine::Ref<engine::SceneObject> point = engine::SceneObject::createUi("IconPoint", &c.transform());
    // The point is a child of its counter but is placed by world position, so two counters can
    // share one landing point wherever they stand.
    point->transform().setPosition(target);
    c.iconPoint = engine::Ref<engine::Transform>(point->transform());
    // The first counter creates the pool and later ones reuse it, so icons sent by either are
    // found in one place.
    if (!pool) pool = iconPool("DiamondResource");
    c.itemPooler = pool;
    return c;
  }
  static TransitionOptionPtr option(int count, float interval, float duration) {
    auto o = std::make_shared<TransitionOption>();
    o->spawnCount = count;
    o->spawnInterval = interval;
    o->duration = duration;
    return o;
  }
  engine::Ref<ObjectPooler> pool;
};

TEST_F(FlyIn, TheDefaultBurstHopsLandsRedrawsEveryCounterAndReturnsToThePool) {
  const Vector3 target{100, 500, 0};
  UiResourceDiamond& older = diamondCounter("Header", target);
  // The order of creation matters: the counter made last is the one InstanceStack hands out below.
  UiResourceDiamond& newer = diamondCounter("Shop", target);
  step();  // both draw
  ASSERT_EQ(shown(older.textValue), "100");
  // The text is not redrawn by this call. It stays at 100 until the icons land, although the store
  // already holds 150.
  DiamondResource::update(50, false, true);  // the reward changes the store first
  int completes = 0;
  // Passing no option selects the default burst: ten icons that fly for 1.2 s.
  InstanceStack<UiResourceDiamond>::instance()->tweenValueVisually(kFrom, nullptr, [&] { ++completes; });
  EXPECT_EQ(InstanceStack<UiResourceDiamond>::instance(), &newer);

  // A new key starts at 0, so the running maximum below needs no separate first entry.
  std::map<ItemCurveTransition*, float> highest;
  // At 60 frames a second the spawn falls in frame 1, the landing 72 frames later in frame 73, and
  // the return 0.05 s or three frames after that in frame 76, where the loop ends.
  for (int frame = 1; frame <= 76; ++frame) {
    step();
    for (ItemCurveTransition* icon : flying())
      highest[icon] = std::max(highest[icon], icon->jumpLayer->localPosition().y);
    const auto icons = flying();
    switch (frame) {
      case 1:  // all ten spawn at once, placed and scaled
        ASSERT_EQ(icons.size(), 10u);
        for (ItemCurveTransition* icon : icons) {
          // In their first frame the icons have not moved yet; the flight begins from exactly this
          // point.
          EXPECT_EQ(icon->transform().position(), kFrom);
          EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.5f);
          const float turn = icon->transform().localEulerAngles().z;
          EXPECT_TRUE(turn >= 0 && turn <= 360) << turn;
        }
        break;
      case 72:  // 1.2 s is 72 frames after the spawn: not landed yet
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(shown(older.textValue), "100") << "the fly-in itself does not change the number";
        break;
      case 73:  // landed: both counters of the class redraw, then onComplete
        for (ItemCurveTransition* icon : icons) EXPECT_EQ(icon->transform().position(), target);
        // The callback runs once for the whole burst, not once for each icon. The check after the
        // loop makes sure the returns to the pool do not add another.
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(shown(older.textValue), "150");
        EXPECT_EQ(shown(newer.textValue), "150");
        break;
      case 75:  // back in the pool 0.05 s after landing
        EXPECT_EQ(icons.size(), 10u);
        break;
      case 76:
        EXPECT_TRUE(icons.empty());
        // The icons are kept for the next burst rather than destroyed.
        EXPECT_EQ(pool->pooledObjects.size(), 10u);
        break;
      default: break;
    }
  }
  ASSERT_EQ(highest.size(), 10u);
  for (const auto& [icon, height] : highest) {
    // The height is sampled once a frame, so the true top may lie between two samples; the 1 taken
    // off allows for that.
    EXPECT_GE(height, 80.f - 1) << "the hop reaches 0.4 x 200 at least";
    EXPECT_LE(height, 200.f);
    EXPECT_FLOAT_EQ(icon->jumpLayer->localPosition().y, 0) << "and comes back down";
  }
  EXPECT_EQ(completes, 1);
}

TEST_F(FlyIn, SpawnsAreSpacedOnRealTimeWhateverTheTimeScale) {
  struct Case {
    float timeScale;
    int completeFrame;  // the last spawn at frame 24, then the 1 s flight in scaled time
  } cases[] = {
      {1.f, 84},    // five spawns 0.1 s apart
      {0.5f, 144},  // the spawns keep their real-time spacing; the flights take twice as long
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::setTimeScale(c.timeScale);
    step();
    // Each row gets a fresh pool and destroys it at its end, so nothing from one time scale
    // carries over to the next.
    pool = iconPool("CoinResource");
    std::vector<std::int64_t> spawnFrames;
    std::int64_t completeFrame = 0;
    // Frames are counted from just before the call, so the numbers do not depend on how many
    // frames earlier rows ran.
    const std::int64_t start = engine::Time::frameCount();
    auto o = option(5, 0.1f, 1.f);
    o->onItemSpawnedCallback = [&](ItemCurveTransition&) { spawnFrames.push_back(engine::Time::frameCount() - start); };
    ItemFlyTransition::doTransition(*pool, kFrom, {0, 300, 0}, o, [&] { completeFrame = engine::Time::frameCount() - start; });
    // The slower row completes at 24 + 120 = 144, so 200 frames are enough for both. The callbacks
    // write to locals of this loop body, so the flight has to be over before the row ends.
    stepFrames(200);
    // Spawn i is due 0.1 x i s after the call; the first, due at once, runs in the next frame.
    EXPECT_EQ(spawnFrames, (std::vector<std::int64_t>{1, 6, 12, 18, 24}));
    // The callback waits for the icon that lands last, which here is the one that spawned last.
    EXPECT_EQ(completeFrame, c.completeFrame);
    engine::destroy(pool->object());
  }
}

TEST_F(FlyIn, DefaultFlightsSendAtMostTwentyIcons) {
  struct Case {
    int asked, sent;
  } cases[] = {
      {50, 20},  // capped
      {5, 5},    // below the cap as asked
  };
  pool = iconPool("CoinResource");
  for (const Case& c : cases) {
    // The call changes the shared default and returns that same object, so the count lasts beyond
    // the next flight. Each row therefore sets its own.
    EXPECT_EQ(ItemFlyTransition::setSpawnCount(c.asked).get(), ItemFlyTransition::defaultOption().get())
        << "the shared default itself";
    ItemFlyTransition::doTransition(*pool, kFrom, {0, 300, 0}, ItemFlyTransition::defaultOption(), nullptr);
    step();
    EXPECT_EQ(flying().size(), static_cast<std::size_t>(c.sent)) << c.asked;
    // The flight takes 1.2 s and the return 0.05 s, so all icons are back before the next row
    // counts. Otherwise leftovers would add to its number.
    stepSeconds(2);
  }
}

TEST_F(FlyIn, FlightsThatSendNothingNeverComplete) {
  UiResourceDiamond& noPool = counter<UiResourceDiamond>();
  step();
  // The store moves to 105, so a redraw would show up in the text at the end.
  DiamondResource::update(5, false, true);
  int completes = 0;
  noPool.tweenValueVisually(kFrom, nullptr, [&] { ++completes; });  // no pool: skipped silently
  pool = iconPool("CoinResource");
  // Completion is tied to icons landing, and with a count of 0 none does. A caller must not wait
  // for the callback when the count can be zero or the pool can be absent.
  ItemFlyTransition::doTransition(*pool, kFrom, {0, 1, 0}, option(0, 0, 0.1f), [&] { ++completes; });
  stepSeconds(2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(shown(noPool.textValue), "100") << "no redraw either";
}

TEST_F(FlyIn, DestroyingThePoolMidFlightEndsItSilently) {
  UiResourceDiamond& c = diamondCounter("Header", {0, 400, 0});
  step();
  DiamondResource::update(5, false, true);
  int completes = 0;
  c.tweenValueVisually(kFrom, option(4, 0.2f, 1.f), [&] { ++completes; });
  // No flight has run its 60 frames yet and the last spawn, due at 3 x 0.2 s or frame 36, is still
  // to come. Destroying the pool now hits both icons in the air and a waiting spawn.
  stepFrames(30);  // two icons out, two spawns pending
  engine::destroy(pool->object());
  // This is long enough for every spawn and landing that had been planned, so a leftover timer
  // would show itself by a callback, a redraw or a log line.
  stepSeconds(3);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(shown(c.textValue), "100");
  EXPECT_TRUE(log().unclaimed().empty());
}

TEST_F(FlyIn, TheDefaultSoundIsPlayedByTheManagerOfTheSceneThatFlies) {
  auto sourcesOf = [](SoundManager& m) {
    std::set<engine::InstanceId> ids;
    // Ids are collected rather than references, because the first scene's set is still compared
    // after that scene has gone.
    for (auto& s : m.soundSources) ids.insert(s->instanceId());
    return ids;
  };
  auto playedOn = [&](const std::set<engine::InstanceId>& ids) {
    int n = 0;
    // Only calls that start a sound count, and only those on the given manager's sources.
    for (const auto& call : audio().calls())
      if (call.what == "start" && ids.count(call.source)) ++n;
    return n;
  };
  SoundManager::build();
  const auto sceneA = sourcesOf(*SoundManager::existing());
  pool = iconPool("CoinResource");
  ItemFlyTransition::doTransition(*pool, kFrom, {0, 1, 0}, ItemFlyTransition::defaultOption(), nullptr);
  step();
  // The burst starts its sound once, not once for each icon.
  EXPECT_EQ(playedOn(sceneA), 1);

  engine::SceneManager::registerScene("B", [](engine::Scene&) { SoundManager::build(); });
  engine::SceneManager::loadScene("B");
  // The new scene's manager is looked up only after this frame, once the load has taken place.
  step();
  SoundManager* managerB = SoundManager::existing();
  ASSERT_NE(managerB, nullptr);
  const auto sceneB = sourcesOf(*managerB);
  // The first scene's start is dropped from the record, so the zero expected of it below speaks
  // for the second flight alone.
  audio().clear();
  canvas = nullptr;  // scene A's canvas is gone
  pool = iconPool("CoinResource");
  ItemFlyTransition::doTransition(*pool, kFrom, {0, 1, 0}, ItemFlyTransition::defaultOption(), nullptr);
  step();
  EXPECT_EQ(playedOn(sceneB), 1);
  EXPECT_EQ(playedOn(sceneA), 0);
}

TEST_F(FlyIn, ASingleFlightMovesTheGivenIconAndDestroysItUnlessAskedToKeepIt) {
  struct Case {
    float destroyDelay;
    bool kept;
  } cases[] = {
      {-1.f, true},   // a negative delay leaves the icon where it landed
      {0.1f, false},  // otherwise it is destroyed after the delay
  };
  for (const Case& c : cases) {
    // This icon is made directly from the template and does not belong to a pool, so the flight
    // itself has to decide what becomes of it.
    auto icon = engine::instantiate(
        engine::Resources::loadTemplate<ItemCurveTransition>(
            ResourceLoader::joinPath({ResourcePaths::itemFlyingIcons, "CoinResource"})),
        canvas);
    ASSERT_TRUE(icon);
    icon->transform().setLocalScale({2, 2, 2});
    auto o = option(1, 0.2f, 0.5f);  // the interval is the wait before the start
    o->itemScale = 1.5f;
    o->destroyDelay = c.destroyDelay;
    int completes = 0;
    ItemFlyTransition::doTransition(*icon, kFrom, {0, 200, 0}, o, [&] { ++completes; });
    // The flight starts here, after the wait, and the scale must be set by then: 2 x 1.5 = 3.
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 3.f) << "the icon's own scale times itemScale";
    // At 0.75 s the landing at 0.2 + 0.5 = 0.7 s is past but the destruction at 0.8 s is not, so
    // completion does not wait for the icon to go.
    stepSeconds(0.55f);
    EXPECT_EQ(completes, 1);
    stepSeconds(0.2f);
    // The reference turns false by itself once its object is destroyed, so it can be tested
    // without touching the icon.
    EXPECT_EQ(static_cast<bool>(icon), c.kept) << c.destroyDelay;
    if (c.kept) {
      EXPECT_EQ(icon->transform().position(), (Vector3{0, 200, 0}));
    }
  }
}

// ---- the reward tile ----

class RewardTile : public uitest::CounterFixture {
 protected:
  ItemResource& tile(RewardType type) {
    auto item = engine::instantiate(ResourceLoader::getTemplateItemResource(type), canvas);
    EXPECT_TRUE(item) << engine::enumName(type);
    return *item;
  }
  static ItemText& bubble(ItemResource& item) { return *item.groupDescription; }
  static float bubbleScale(ItemResource& item) { return bubble(item).transform().localScale().x; }
};

TEST_F(RewardTile, EveryRewardTypeHasATemplateWithIconAmountAndBubble) {
  // Running over the enum's own values means that a reward type added later fails here until it
  // has a complete template.
  for (RewardType type : engine::enumValues<RewardType>()) {
    ItemResource& item = tile(type);
    EXPECT_TRUE(item.primaryIcon && item.textAmount && item.groupDescription && item.group) << engine::enumName(type);
    EXPECT_FALSE(bubble(item).activeSelf()) << "the bubble starts hidden";
  }
  // These names are joined to the folder of flying icons and must match the templates there, since
  // a flight cannot get its icon otherwise.
  for (const char* store : {"CoinResource", "DiamondResource", "BigCoinResource", "HammerResource",
                            "MilestoneQuestPointResource"}) {
    auto icon = engine::Resources::loadTemplate<ItemCurveTransition>(
        ResourceLoader::joinPath({ResourcePaths::itemFlyingIcons, store}));
    EXPECT_TRUE(icon.asset()) << store;
  }
}

TEST_F(RewardTile, ARandomItemDrawsANewAmountAtEverySetData) {
  ItemResource& item = tile(RewardType::Gold);
  PackageItem fixed(RewardType::Gold, 5);
  item.setData(fixed);
  EXPECT_EQ(shown(item.textAmount), "x5");
  PackageItem ranged(RewardType::Gold, 0);
  ranged.randomAmount = true;
  ranged.rangedAmount = MinMaxInt(1, 1000);
  std::set<std::string> texts;
  for (int i = 0; i < 6; ++i) {
    // The same package is passed each time, so a tile refreshed with it may show another number
    // than before.
    item.setData(ranged);
    texts.insert(shown(item.textAmount));
  }
  // Six equal draws from a range this wide are so unlikely that a single text means the amount was
  // drawn only once.
  EXPECT_GT(texts.size(), 1u);
  item.hideTextAmount();
  EXPECT_FALSE(item.textAmount->object().activeSelf());
}

TEST_F(RewardTile, ATapPopsTheBubbleInAndASecondTapRestartsIt) {
  ItemResource& item = tile(RewardType::Diamond);
  const float canvasX = canvas->position().x;
  // The tile is placed relative to the canvas, because the bubble's place is worked out between
  // the two: 300 to the right of it puts the bubble at 100.
  item.transform().setPosition({canvasX + 300, 0, 0});
  item.onClick();
  EXPECT_FLOAT_EQ(bubble(item).transform().position().x, canvasX + 100) << "a third of the way to the tile";
  EXPECT_TRUE(bubble(item).activeSelf());
  // The tap itself sets the scale to 0, before any frame, so the bubble never flashes at full
  // size.
  EXPECT_FLOAT_EQ(bubbleScale(item), 0);
  // Half of the 0.3 s pop-in has passed, so the second tap comes while the first animation is
  // still running.
  stepSeconds(0.15f);
  EXPECT_GT(bubbleScale(item), 0.5f);
  item.onClick();
  EXPECT_FLOAT_EQ(bubbleScale(item), 0) << "the pop-in starts over";
  stepSeconds(0.2f);
  // The scale may pass 1 a little on its way in, but two animations at work on it must not push it
  // up to 1.2.
  EXPECT_LT(bubbleScale(item), 1.2f);
  stepSeconds(0.15f);
  EXPECT_FLOAT_EQ(bubbleScale(item), 1) << "one pop-in, 0.3 s after the second tap";

  ItemResource& quiet = tile(RewardType::Diamond);
  quiet.willShowDescription = false;
  quiet.onClick();
  EXPECT_FALSE(bubble(quiet).activeSelf());
}

TEST_F(RewardTile, HeroAndRelicTilesShowTheCataloguePicture) {
  auto portrait = engine::Sprite::create(nullptr, engine::Rect(0, 0, 4, 4));
  auto relicIcon = engine::Sprite::create(nullptr, engine::Rect(0, 0, 2, 2));
  // The assets below hold only a path, so the pictures are registered under these paths first. The
  // lookup then goes from the item's id to the asset, and from its path to the sprite.
  engine::Resources::add<engine::Sprite>("Test/Portrait7", portrait);
  engine::Resources::add<engine::Sprite>("Test/Relic3", relicIcon);
  auto set = std::make_shared<ContentSet>();
  auto hero = std::make_shared<HeroAsset>();
  hero->setId(7);
  hero->preview.path = "Test/Portrait7";
  set->listHero.push_back(hero);
  auto relic = std::make_shared<RelicAsset>();
  relic->setId(3);
  relic->icon.path = "Test/Relic3";
  set->listRelic.push_back(relic);
  // The content has to be in place before the first setData, which looks up the id in it.
  ContentLoader::useContent(set);
  struct Case {
    RewardType type;
    int itemId;
    std::shared_ptr<engine::Sprite> expected;
  } cases[] = {
      {RewardType::HeroFragment, 7, portrait},  // found by hero id
      {RewardType::Artifact, 3, relicIcon},     // found by relic id
      {RewardType::HeroFragment, 99, nullptr},  // unknown: the picture stays
  };
  for (const Case& c : cases) {
    // Each row uses a fresh tile. In the unknown row the expected null is the picture the template
    // came with, left untouched.
    ItemResource& item = tile(c.type);
    item.setData(PackageItem(c.type, 1, c.itemId));
    EXPECT_EQ(item.primaryIcon->sprite().get(), c.expected.get()) << c.itemId;
  }
}

}  // namespace
