// Template pools: the pooler, its inactive variant, the factory and the manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectPooler.h"
#include "core/ObjectPoolerInactive.h"
#include "core/PoolerFactory.h"
#include "core/PoolingManager.h"
#include "core/Register.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/Fixture.h"
#include "native/DesktopSdk.h"
#include "ui/SoundManager.h"

namespace {
using namespace game;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using Copy = Ref<SceneObject>;

/// What a pooled copy hears: how often it was switched on, and where it stood then.
struct Shot : engine::Behaviour {
  int enables = 0;
  Vector3 enabledAt{};

 protected:
  void onEnable() override {
    ++enables;
    enabledAt = transform().position();
  }
};

class Pools : public engine::testing::Fixture {
 public:
  using Fixture::log;
  using Fixture::step;
  using Fixture::stepFrames;
  void SetUp() override {
    Fixture::SetUp();
    native::DesktopSdk::install();  // the start-up table starts the ads and analytics
    registerCore();
    engine::Resources::registerTemplate("Test/Shot", [](SceneObject& root) { root.addComponent<Shot>(); });
    engine::Resources::registerTemplate("Test/Spark", [](SceneObject& root) { root.addComponent<Shot>(); });
    shot = engine::Resources::load<engine::Template>("Test/Shot");
    spark = engine::Resources::load<engine::Template>("Test/Spark");
  }

  ObjectPooler& newPool() {
    pool = PoolerFactory::spawnPooler(shot, nullptr);
    return *pool;
  }
  PoolingData request(PoolDepotType depot = PoolDepotType::Self) const {
    PoolingData data;
    data.templateAsset = shot;
    data.depotType = depot;
    return data;
  }
  static bool idle(const ObjectPooler& p, const Copy& c) {
    for (const Copy& listed : p.pooledObjects)
      if (listed == c) return true;
    return false;
  }

  engine::Asset<engine::Template> shot, spark;
  Ref<ObjectPooler> pool;
};

struct PoolCase {
  const char* name;
  std::function<void(Pools&)> run;
};

class PoolCases : public Pools, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(PoolCases, Run) { GetParam().run(*this); }

const PoolCase kPoolCases[] = {
    // A fresh pool has its copies ready, off and under itself, and none of them woke up.
    {"FreshPoolHoldsFiveIdleCopies",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       ASSERT_EQ(p.pooledObjects.size(), 5u);
       EXPECT_EQ(p.transform().childCount(), 5);
       for (const Copy& c : p.pooledObjects) {
         EXPECT_EQ(c->transform().parent(), &p.transform());
         EXPECT_FALSE(c->activeSelf());
         EXPECT_FALSE(c->getComponent<Shot>()->awoken());
       }
       EXPECT_EQ(p.depot.place.get(), &p.transform());
     }},
    // The factory places a pool at its parent, or at a given point with no rotation, and can give
    // it a depot elsewhere.
    {"FactoryPlacesThePool",
     [](Pools& t) {
       Ref<SceneObject> parent = SceneObject::create("Parent");
       parent->transform().setPosition({4, 5, 0});
       parent->transform().setRotation(engine::Quaternion::euler(0, 0, 30));
       Ref<ObjectPooler> atParent = PoolerFactory::spawnPooler(t.shot, &parent->transform());
       EXPECT_EQ(atParent->transform().parent(), &parent->transform());
       EXPECT_NEAR((atParent->transform().position() - Vector3{4, 5, 0}).magnitude(), 0, 1e-5f);
       Ref<ObjectPooler> atPoint = PoolerFactory::spawnPooler(t.shot, &parent->transform(), {1, 1, 0});
       EXPECT_NEAR((atPoint->transform().position() - Vector3{1, 1, 0}).magnitude(), 0, 1e-5f);
       EXPECT_NEAR(atPoint->transform().eulerAngles().z, 0, 1e-3f);
       Ref<SceneObject> depot = SceneObject::create("Depot");
       Ref<ObjectPooler> external =
           PoolerFactory::spawnPoolerWithExternalDepot(t.shot, nullptr, {}, depot->transform());
       EXPECT_EQ(external->depot.depotType, PoolDepotType::External);
       EXPECT_EQ(external->pullObject(true)->transform().parent(), &depot->transform());
     }},
    // The most recently returned copy comes back first, placed under the depot and switched on.
    {"LastReturnedComesBackFirst",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy a = p.pullObject(true), b = p.pullObject(true);
       EXPECT_TRUE(a->activeSelf());
       EXPECT_EQ(a->transform().parent(), p.depot.place.get());
       p.pushObject(*a, 0);
       p.pushObject(*b, 0);
       EXPECT_EQ(p.pullObject(true), b);
       EXPECT_EQ(p.pullObject(true), a);
     }},
    // Pulling on an empty list makes a new copy instead of failing.
    {"EmptyPoolMakesANewCopy",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       std::vector<Copy> out;
       for (int i = 0; i < 6; ++i) out.push_back(p.pullObject(true));
       EXPECT_TRUE(p.pooledObjects.empty());
       EXPECT_TRUE(out[5]);
       EXPECT_NE(out[5], out[4]);
     }},
    // A copy destroyed while idle is skipped, not handed out.
    {"PullSkipsDestroyedCopies",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy last = p.pooledObjects.back();
       engine::destroy(*last);
       Copy pulled = p.pullObject(true);
       EXPECT_NE(pulled, last);
       t.step();
       EXPECT_FALSE(last);
       EXPECT_TRUE(pulled);
     }},
    // A positioned pull is placed while still off, so the copy's onEnable already sees its place.
    {"PositionedPullPlacesBeforeSwitchingOn",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Ref<SceneObject> parent = SceneObject::create("Parent");
       parent->transform().setPosition({10, 0, 0});
       Ref<Shot> s = p.pullObject<Shot>(Vector3{3, 4, 0}, &parent->transform(), true);
       ASSERT_TRUE(s);
       EXPECT_EQ(s->transform().parent(), &parent->transform());
       EXPECT_EQ(s->enabledAt, (Vector3{3, 4, 0}));
       EXPECT_EQ(s->enables, 1);
     }},
    // A delayed push hides the copy at once but lists it only when the delay is over (30 frames
    // of 1/60 s); meanwhile a pull takes another copy.
    {"DelayedReturnListsTheCopyLater",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy a = p.pullObject(true);
       a->transform().setPosition({5, 5, 0});
       p.pushObject(*a, 0.5f);
       EXPECT_FALSE(a->activeSelf());
       EXPECT_EQ(a->transform().parent(), &p.transform());
       EXPECT_EQ(a->transform().localPosition(), (Vector3{}));
       EXPECT_FALSE(t.idle(p, a));
       Copy meanwhile = p.pullObject(true);
       EXPECT_NE(meanwhile, a);
       t.stepFrames(29);
       EXPECT_FALSE(t.idle(p, a));
       t.step();
       EXPECT_TRUE(t.idle(p, a));
       EXPECT_EQ(p.pullObject(true), a);
     }},
    // The delayed return goes on while the pooler is switched off.
    {"DelayedReturnOutlivesASwitchedOffPool",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy a = p.pullObject(true);
       p.pushObject(*a, 0.5f);
       p.object().setActive(false);
       t.stepFrames(30);
       EXPECT_TRUE(t.idle(p, a));
     }},
    // Without separate pools one template has one pool, whoever asks.
    {"SameTemplateSharesOnePool",
     [](Pools& t) {
       PoolingManager& m = *PoolingManager::instance();
       Copy a = m.pullObject(t.request());
       Copy b = m.pullObject(t.request());
       EXPECT_EQ(m.poolers.size(), 1u);
       EXPECT_EQ(a->transform().parent(), b->transform().parent());
       EXPECT_EQ(m.poolers.begin()->second->transform().parent(), &m.transform());
     }},
    // Separate pools: one per context, each under its context.
    {"SeparatePoolsLiveUnderTheirContexts",
     [](Pools& t) {
       PoolingManager& m = *PoolingManager::instance();
       Ref<SceneObject> c1 = SceneObject::create("C1"), c2 = SceneObject::create("C2");
       PoolingData d1 = t.request(), d2 = t.request();
       d1.useSeparatePoolers = d2.useSeparatePoolers = true;
       d1.setSeparateContext(c1->transform());
       d2.setSeparateContext(c2->transform());
       ObjectPooler* p1 = m.getPooler(d1);
       ObjectPooler* p2 = m.getPooler(d2);
       ASSERT_TRUE(p1 && p2);
       EXPECT_NE(p1, p2);
       EXPECT_EQ(p1->transform().parent(), &c1->transform());
       EXPECT_EQ(p2->transform().parent(), &c2->transform());
       EXPECT_EQ(m.getPooler(d1), p1);
       EXPECT_EQ(m.poolers.size(), 2u);
     }},
    // External depot: copies pulled through the manager go under the manager itself; a push
    // through the manager finds the same pool.
    {"ExternalDepotPlacesUnderTheManager",
     [](Pools& t) {
       PoolingManager& m = *PoolingManager::instance();
       PoolingData data = t.request(PoolDepotType::External);
       Copy c = m.pullObject(data, Vector3{1, 2, 0});
       EXPECT_EQ(c->transform().parent(), &m.transform());
       EXPECT_TRUE(c->activeSelf());
       m.pushObject(data, *c, 0);
       EXPECT_TRUE(t.idle(*m.getPooler(data), c));
     }},
    // Parent depot: pulled copies go next to the pooler.
    {"ParentDepotPlacesBesideThePool",
     [](Pools& t) {
       Ref<SceneObject> holder = SceneObject::create("Holder");
       Ref<ObjectPooler> p = PoolerFactory::spawnPooler(t.shot, &holder->transform());
       PoolDepot depot;
       depot.depotType = PoolDepotType::Parent;
       p->setDepot(depot);
       EXPECT_EQ(p->pullObject(true)->transform().parent(), &holder->transform());
     }},
    // The inactive variant hands out the first copy that is off, in creation order, and keeps
    // every copy listed; enabling it again makes every copy available.
    {"InactiveVariantReusesSwitchedOffCopies",
     [](Pools& t) {
       Ref<SceneObject> holder = SceneObject::create("InactivePool");
       auto& p = holder->addComponent<ObjectPoolerInactive>();
       p.setTemplate(t.shot);
       const std::vector<Copy> made = p.pooledObjects;
       ASSERT_EQ(made.size(), 5u);
       EXPECT_EQ(p.pullObject(true), made[0]);
       EXPECT_EQ(p.pullObject(true), made[1]);
       p.pushObject(*made[0], 1.f);
       EXPECT_FALSE(made[0]->activeSelf());
       EXPECT_EQ(p.pullObject(true), made[0]);
       EXPECT_EQ(p.pooledObjects.size(), 5u);
       holder->setActive(false);
       holder->setActive(true);
       for (const Copy& c : made) EXPECT_FALSE(c->activeSelf());
     }},
    // The current template again changes nothing; a new one replaces the idle copies at the end
    // of the frame and leaves copies that are out alone.
    {"SetTemplateReplacesOnlyTheIdleCopies",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy out = p.pullObject(true);
       const std::vector<Copy> before = p.pooledObjects;
       p.setTemplate(t.shot);
       EXPECT_EQ(p.pooledObjects, before);
       p.setTemplate(t.spark);
       ASSERT_EQ(p.pooledObjects.size(), 5u);
       EXPECT_TRUE(before[0]);
       t.step();
       for (const Copy& c : before) EXPECT_FALSE(c);
       for (const Copy& c : p.pooledObjects) EXPECT_EQ(c->transform().parent(), &p.transform());
       EXPECT_TRUE(out);
     }},
    // A second push of an idle copy is ignored, so two pulls give two objects.
    {"PushingTwiceIsIgnored",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       p.pooledObjects.clear();
       Copy a = p.pullObject(true);
       p.pushObject(*a, 0);
       p.pushObject(*a, 0);
       EXPECT_EQ(t.log().count(engine::LogLevel::Warning, "is already back in a pool"), 1);
       Copy first = p.pullObject(true), second = p.pullObject(true);
       EXPECT_NE(first, second);
     }},
    // The same for a copy still waiting on its delayed return: it is listed once.
    {"PushingAWaitingCopyIsIgnored",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy a = p.pullObject(true);
       p.pushObject(*a, 0.5f);
       p.pushObject(*a, 0);
       p.pushObject(*a, 0.2f);
       EXPECT_EQ(t.log().count(engine::LogLevel::Warning, "is already back in a pool"), 2);
       t.stepFrames(40);
       EXPECT_EQ(std::count(p.pooledObjects.begin(), p.pooledObjects.end(), a), 1);
     }},
    // A delayed return whose pool is gone is dropped: nothing is touched after the teardown.
    {"DelayedReturnToADestroyedPoolIsDropped",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy a = p.pullObject(true);
       p.pushObject(*a, 0.5f);
       t.stepFrames(12);  // 0.2 s
       engine::destroy(p.object());
       t.stepFrames(60);
       EXPECT_FALSE(t.pool);
       EXPECT_FALSE(a);
     }},
    // A delayed return whose copy is gone leaves the pool as it was.
    {"DelayedReturnOfADestroyedCopyIsDropped",
     [](Pools& t) {
       ObjectPooler& p = t.newPool();
       Copy a = p.pullObject(true);
       p.pushObject(*a, 0.5f);
       engine::destroy(*a);
       t.stepFrames(60);
       EXPECT_EQ(p.pooledObjects.size(), 4u);
       for (const Copy& c : p.pooledObjects) EXPECT_TRUE(c);
     }},
};

INSTANTIATE_TEST_SUITE_P(Pooling, PoolCases, ::testing::ValuesIn(kPoolCases),
                         [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST(PoolKey, IdsThatRunTogetherAlikeGiveTwoKeys) {
  struct Row {
    engine::InstanceId templateId, contextId, otherTemplate, otherContext;
  };
  const Row rows[] = {
      {12, 345, 123, 45},  // the digits of both pairs read "12345" when joined without a separator
      {1, 11, 11, 1},      // "111" either way
  };
  for (const Row& r : rows)
    EXPECT_NE(PoolingManager::poolKey(r.templateId, r.contextId), PoolingManager::poolKey(r.otherTemplate, r.otherContext))
        << r.templateId << "," << r.contextId;
  // A shared pool's key never meets a separate pool's.
  EXPECT_NE(PoolingManager::poolKey(1234), PoolingManager::poolKey(12, 34));
}

using PoolRequests = Pools;

TEST_F(PoolRequests, BadRequestsAreRefusedWithALine) {
  PoolingManager& m = *PoolingManager::instance();
  PoolingData noTemplate;
  EXPECT_FALSE(m.pullObject(noTemplate));
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "without a usable template"), 1);
  PoolingData noContext = request();
  noContext.useSeparatePoolers = true;
  EXPECT_FALSE(m.pullObject(noContext));
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "without a context"), 1);
  EXPECT_TRUE(m.poolers.empty());
}

TEST_F(PoolRequests, APoolDestroyedUnderTheManagerIsMadeAgain) {
  PoolingManager& m = *PoolingManager::instance();
  ObjectPooler* first = m.getPooler(request());
  engine::destroy(first->object());
  step();
  ObjectPooler* second = m.getPooler(request());
  ASSERT_TRUE(second);
  EXPECT_TRUE(m.pullObject(request()));
  EXPECT_EQ(m.poolers.size(), 1u);
}

TEST_F(PoolRequests, EveryPullPlaysItsPullingSoundOnce) {
  engine::Ref<engine::SceneObject> sound = SoundManager::build(true, 2);
  PoolingManager& m = *PoolingManager::instance();
  PoolingData data = request();
  data.pullingSound.clip = engine::AudioClip::withLength("pull", 0.2f);
  EXPECT_TRUE(m.pullObject(data));
  EXPECT_TRUE(m.pullObject(data, {1, 2, 3}));
  EXPECT_TRUE(m.pullObject<Shot>(data));
  EXPECT_TRUE(m.pullObject<Shot>(data, {1, 2, 3}));
  EXPECT_EQ(audio().count("start"), 4) << "one play per pull, whichever form";
  PoolingData silent = request();
  EXPECT_TRUE(m.pullObject(silent));
  EXPECT_EQ(audio().count("start"), 4) << "a request without a clip pulls in silence";
}

}  // namespace
