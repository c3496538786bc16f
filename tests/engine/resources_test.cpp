/*
 * Checks how the resource system finds, caches and builds things by path, with small files beside
 * the tests as its root. Files, objects added by hand and templates share one space of paths, and
 * a load names the kind it expects. A template is a builder function that runs for each copy, and
 * the Probe component records when the copy's hooks run. Those hooks append to a list owned by the
 * fixture, which most tests compare with an exact order.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;

// Points at the running test's list, and is null outside a test so that late hooks record nothing.
std::vector<std::string>* gEvents = nullptr;

// Records its hooks as "label:hook"; label is a field a template builder sets.
struct Probe : Behaviour {
  // A recorded "unset" would mean that a hook ran before the builder had set the label.
  std::string label = "unset";
  // This and the parent's name are captured inside awake() to show that a copy is already placed
  // and attached when its first hook runs.
  Vector3 positionAtAwake;
  std::string parentAtAwake;

 protected:
  void note(const char* hook) {
    if (gEvents) gEvents->push_back(label + ":" + hook);
  }
  void awake() override {
    positionAtAwake = transform().position();
    parentAtAwake = transform().parent() ? transform().parent()->object().name() : "";
    note("awake");
  }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
};

// Not part of any template here, so asking for it on a template's root has to fail.
struct Other : Behaviour {};

// The type's name appears in the error texts the tests compare, so renaming it changes those
// texts.
struct Blob {
  std::string bytes;
};

struct Record {
  int value = 0;
};

class ResourcesTest : public engine::testing::Fixture {
 protected:
  EngineConfig config() const override {
    EngineConfig c = Fixture::config();
    // Found from the path of this source file, so the tests do not depend on the working
    // directory.
    c.assetsPath = (std::filesystem::path(__FILE__).parent_path() / "data").string();
    return c;
  }
  void SetUp() override {
    // Recording starts once the base fixture is ready, so hooks from its own set-up do not reach
    // the list.
    Fixture::SetUp();
    gEvents = &events;
  }
  void TearDown() override {
    // The base goes first because tearing down may still run hooks that write to the list. The
    // pointer is cleared afterwards, before the list is destroyed with the fixture.
    Fixture::TearDown();
    gEvents = nullptr;
  }
  std::vector<std::string> events;
};

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
  const char* refused[] = {"", "/etc/passwd", "..", "../x", "Texts/../hello", "Texts\\hello", "C:/x", "a:b",
                           "Texts//hello", "Texts/", "/", ".", "a/./b"};
  for (const char* path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::isValidPath(path));
    EXPECT_EQ(Resources::load<TextAsset>(path), nullptr);
    // Exactly one line for the two calls: isValidPath() answers silently and the load does the
    // reporting.
    EXPECT_EQ(log().expect(LogLevel::Error, "refused the resource path '" + std::string(path) + "'"), 1);
  }
  // A NUL inside would end the name at the file system: another file than the one named.
  const std::string withNul("Texts/hello\0.png", 16);
  EXPECT_FALSE(Resources::isValidPath(withNul));
  EXPECT_EQ(Resources::load<TextAsset>(withNul), nullptr);
  EXPECT_EQ(log().expect(LogLevel::Error, "refused the resource path 'Texts/hello\\0.png'"), 1);
  // Dots are refused when they make up a whole segment, not inside a name or at its start.
  for (const char* path : {"Texts/hello", "a", "a/b/c", "x..y", ".hidden/f"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(Resources::isValidPath(path));
  }
  Resources::registerTemplate("../Escape", [](SceneObject&) {});
  EXPECT_EQ(log().expect(LogLevel::Error, "refused the resource path '../Escape'"), 1);
}

TEST_F(ResourcesTest, FilesLoadOnceAndStayTheSameObject) {
  Asset<TextAsset> a = Resources::load<TextAsset>("Texts/hello");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), "hello, resources\n");
  EXPECT_EQ(a->name(), "hello");
  EXPECT_EQ(Resources::load<TextAsset>("Texts/hello"), a);
  stepFrames(3);
  // The same object again after some frames: passing frames do not drop a loaded asset.
  EXPECT_EQ(Resources::load<TextAsset>("Texts/hello"), a);

  Asset<TextAsset> json = Resources::load<TextAsset>("Config/table");
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(json->text(), "{\"lives\": 3}\n");
  // Loaders of one kind are tried in registration order: .txt before .json.
  EXPECT_EQ(Resources::load<TextAsset>("Texts/both")->text(), "streamed\n");

  auto record = std::make_shared<const Record>(Record{7});
  // An object added by hand needs no file or loader, and loads return that very object.
  Resources::add<Record>("Config/record", record);
  EXPECT_EQ(Resources::load<Record>("Config/record"), record);
  EXPECT_EQ(Resources::load<Record>("Config/record"), record);
}

TEST_F(ResourcesTest, LoadersRegisteredForAKindServeOnlyThatKind) {
  // Counts the loader's runs: the second load has to be answered without calling it again.
  int reads = 0;
  Resources::registerLoader<Blob>(".blob", [&](const AssetFile& f) {
    ++reads;
    EXPECT_EQ(f.path, "Blobs/thing");
    EXPECT_EQ(f.extension, ".blob");
    EXPECT_TRUE(f.file.ends_with("data/Blobs/thing.blob")) << f.file;
    return std::make_shared<const Blob>(Blob{"x"});
  });
  Asset<Blob> b = Resources::load<Blob>("Blobs/thing");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Resources::load<Blob>("Blobs/thing"), b);
  EXPECT_EQ(reads, 1);
  // A file exists at this path but belongs to another kind, so the error names both kinds instead
  // of calling the path missing.
  EXPECT_EQ(Resources::load<Blob>("Texts/hello"), nullptr);
  EXPECT_EQ(log().expect(LogLevel::Error, "'Texts/hello' holds a TextAsset, not a Blob"), 1);
}

TEST_F(ResourcesTest, WrongKindAndMissingPathsNameBothKinds) {
  Resources::registerLoader<Blob>(".blob", [](const AssetFile&) { return std::make_shared<const Blob>(); });
  Resources::registerTemplate("Units/Tank", [](SceneObject&) {});
  Resources::add<Record>("Config/record", std::make_shared<const Record>());
  struct Case {
    // Kept as a function so that the load runs inside the loop, under its trace and right before
    // its log line is checked.
    std::function<bool()> loadIsEmpty;
    std::string line;
  };
  const Case cases[] = {
      {[] { return !Resources::load<TextAsset>("Blobs/thing"); }, "'Blobs/thing' holds a Blob, not a TextAsset"},
      {[] { return !Resources::load<TextAsset>("Units/Tank"); }, "'Units/Tank' holds a Template, not a TextAsset"},
      {[] { return !Resources::load<Template>("Texts/hello"); }, "'Texts/hello' holds a TextAsset, not a Template"},
      {[] { return !Resources::load<Blob>("Config/record"); }, "'Config/record' holds a Record, not a Blob"},
      {[] { return !Resources::load<TextAsset>("Texts/missing"); }, "no TextAsset at 'Texts/missing'"},
      {[] { return !Resources::load<Template>("Units/Nope"); }, "no Template at 'Units/Nope'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(c.loadIsEmpty());
    EXPECT_EQ(log().expect(LogLevel::Error, c.line), 1);
    EXPECT_TRUE(log().unclaimed().empty());
  }
  // Two errors are expected: the load reports the missing path, then instantiate reports the empty
  // template it was given and returns nothing.
  EXPECT_FALSE(instantiate(Resources::load<Template>("Units/Gone"), nullptr));
  EXPECT_EQ(log().expect(LogLevel::Error, "no Template at 'Units/Gone'"), 1);
  EXPECT_EQ(log().expect(LogLevel::Error, "instantiate: the template is empty"), 1);
}

TEST_F(ResourcesTest, InstantiationRunsNoHookWhileBuildingThenActivatesParentFirst) {
  Resources::registerTemplate("Units/Gun", [](SceneObject& root) { root.addComponent<Probe>().label = "gun"; });
  std::vector<std::string> seenInBuilder;
  Resources::registerTemplate("Units/Tank", [&](SceneObject& root) {
    root.addComponent<Probe>().label = "tank";
    Ref<SceneObject> turret = SceneObject::create("Turret", &root.transform());
    turret->addComponent<Probe>().label = "turret";
    // A template used inside another's builder. The gun is complete and attached here, but its
    // hooks have to wait for the outermost copy.
    Ref<SceneObject> gun = instantiate(Resources::load<Template>("Units/Gun"), &turret->transform());
    EXPECT_TRUE(gun);
    // Copied as the last step of building, after the nested instantiate, so any hook that ran too
    // early would show up in it.
    seenInBuilder = events;
  });
  Ref<SceneObject> base = SceneObject::create("Base");
  base->transform().setPosition({10, 0, 0});
  step();

  Ref<SceneObject> tank = instantiate(Resources::load<Template>("Units/Tank"), &base->transform(),
                                      InstantiateOptions::at({15, 5, 0}, Quaternion::euler(0, 0, 90)));
  ASSERT_TRUE(tank);
  EXPECT_TRUE(seenInBuilder.empty());
  // Activation starts once the whole tree is built and goes from parent to child, finishing awake
  // and onEnable of one object before the next.
  EXPECT_EQ(events, (std::vector<std::string>{"tank:awake", "tank:onEnable", "turret:awake", "turret:onEnable",
                                              "gun:awake", "gun:onEnable"}));
  EXPECT_EQ(tank->name(), "Tank");
  EXPECT_EQ(tank->transform().parent(), &base->transform());
  EXPECT_EQ(tank->scene(), base->scene());
  // Copies are named after the last segment of their path, so "Units/Gun" is found as "Gun" under
  // the turret.
  EXPECT_EQ(tank->transform().find("Turret/Gun")->object().scene(), base->scene());
  const Probe* p = tank->getComponent<Probe>();
  EXPECT_EQ(p->parentAtAwake, "Base");
  EXPECT_FLOAT_EQ(p->positionAtAwake.x, 15);
  EXPECT_FLOAT_EQ(p->positionAtAwake.y, 5);
  // The position in the options is in world space: 15 minus the base's 10 leaves a local 5.
  EXPECT_FLOAT_EQ(tank->transform().localPosition().x, 5);
  EXPECT_NEAR(tank->transform().eulerAngles().z, 90, 1e-3);

  events.clear();
  step();
  // start is left to the next frame; instantiate itself ran just awake and onEnable.
  EXPECT_EQ(events, (std::vector<std::string>{"tank:start", "turret:start", "gun:start"}));

  // Without a parent the copy joins the active scene as a root.
  Ref<SceneObject> loose = instantiate(Resources::load<Template>("Units/Gun"));
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->scene(), SceneManager::activeScene());
  EXPECT_EQ(loose->transform().parent(), nullptr);
  EXPECT_TRUE(loose->activeInHierarchy());
  EXPECT_EQ(SceneManager::activeScene()->roots().back(), loose.get());
}

TEST_F(ResourcesTest, PrototypeIsBuiltOnceAndNeverRunsAHook) {
  // Counts builder runs: one for the prototype and one for the copy, so a copy is built afresh and
  // not cloned from the prototype.
  int builds = 0;
  Resources::registerTemplate("Units/Gun", [&](SceneObject& root) {
    ++builds;
    root.addComponent<Probe>().label = "gun";
    SceneObject::create("Barrel", &root.transform())->addComponent<Probe>().label = "barrel";
  });
  TemplateOf<Probe> gun = Resources::loadTemplate<Probe>("Units/Gun");
  ASSERT_TRUE(gun);
  Probe* proto = gun.prototype();
  ASSERT_NE(proto, nullptr);
  EXPECT_EQ(proto->label, "gun");
  EXPECT_EQ(gun->prototype(), &proto->object());
  EXPECT_FALSE(proto->object().activeInHierarchy());
  EXPECT_EQ(builds, 1);
  // The prototype exists by now but must stay invisible to searches.
  EXPECT_EQ(findObjectOfType<Probe>(), nullptr);

  Ref<Probe> copy = instantiate(gun, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_EQ(builds, 2);
  EXPECT_NE(copy.get(), proto);
  events.clear();
  stepFrames(2);
  destroy(copy->object());
  step();
  // The prototype's components carry the same labels, so a hook run on it would add an extra entry
  // here. Each phase of the teardown covers the whole tree before the next begins.
  EXPECT_EQ(events, (std::vector<std::string>{"gun:start", "barrel:start", "gun:onDisable", "barrel:onDisable",
                                              "gun:onDestroy", "barrel:onDestroy"}));
  EXPECT_FALSE(proto->awoken());
  EXPECT_EQ(gun.prototype(), proto);

  // A single scene load leaves prototypes alone.
  SceneManager::registerScene("Next", [](Scene&) {});
  SceneManager::loadScene("Next");
  step();
  EXPECT_EQ(gun.prototype(), proto);
  EXPECT_EQ(builds, 2);

  EXPECT_FALSE(Resources::loadTemplate<Other>("Units/Gun"));
  EXPECT_EQ(log().expect(LogLevel::Error, "the template 'Units/Gun' has no Other on its root"), 1);
}

TEST_F(ResourcesTest, InactiveInstantiationWaitsForActivation) {
  Resources::registerTemplate("Units/Gun", [](SceneObject& root) { root.addComponent<Probe>().label = "gun"; });
  Ref<SceneObject> copy = instantiate(Resources::load<Template>("Units/Gun"), nullptr, InstantiateOptions::inactive());
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_EQ(copy->scene(), SceneManager::activeScene());
  stepFrames(2);
  EXPECT_TRUE(events.empty());
  // Both hooks run inside setActive(), with no frame step needed.
  copy->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"gun:awake", "gun:onEnable"}));
}

TEST_F(ResourcesTest, ThrowingBuilderGivesNothingAndTearsDownItsPartialCopy) {
  Ref<SceneObject> partial;
  Resources::registerTemplate("Units/Broken", [&](SceneObject& root) {
    root.addComponent<Probe>().label = "broken";
    partial = SceneObject::create("Half", &root.transform());
    throw std::runtime_error("no barrel data");
  });
  Ref<SceneObject> copy = instantiate(Resources::load<Template>("Units/Broken"), nullptr);
  EXPECT_FALSE(copy);
  // Checked through a Ref kept outside the builder: the child made before the throw is gone when
  // instantiate returns.
  EXPECT_FALSE(partial);
  EXPECT_EQ(log().expect(LogLevel::Exception, "template builder of 'Units/Broken' threw: no barrel data"), 1);
  // The half-built copy never awoke, so tearing it down must not run onDisable or onDestroy
  // either.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(findObject("Broken"), nullptr);

  EXPECT_FALSE(Resources::loadTemplate<Probe>("Units/Broken"));
  EXPECT_EQ(log().expect(LogLevel::Exception, "no barrel data"), 2);
  step();
  EXPECT_TRUE(events.empty());
}

// Spawns a copy of a template under its own object while that object's activation walk runs.
struct Spawner : Probe {
 protected:
  void awake() override {
    // Records the spawner's own awake first, so the order shows the copy being activated in the
    // middle of this hook.
    Probe::awake();
    spawned = instantiate(Resources::load<Template>("Units/Gun"), &transform());
  }

 public:
  Ref<SceneObject> spawned;
};

TEST_F(ResourcesTest, InstantiatingFromAwakeJoinsTheWalkInProgress) {
  Resources::registerTemplate("Units/Gun", [](SceneObject& root) { root.addComponent<Probe>().label = "gun"; });
  Ref<SceneObject> holder = SceneObject::create("Holder");
  // Held inactive so that the labels and the sibling are in place before any hook runs.
  holder->setActive(false);
  Spawner& s = holder->addComponent<Spawner>();
  s.label = "spawner";
  SceneObject::create("Sibling", &holder->transform())->addComponent<Probe>().label = "sibling";
  holder->setActive(true);
  ASSERT_TRUE(s.spawned);
  // The copy runs both its hooks inside the spawner's awake, before the spawner's onEnable. It is
  // then a child of the object being walked, yet the walk does not activate it a second time.
  EXPECT_EQ(events, (std::vector<std::string>{"spawner:awake", "gun:awake", "gun:onEnable", "spawner:onEnable",
                                              "sibling:awake", "sibling:onEnable"}));
  EXPECT_EQ(holder->transform().childCount(), 2);
}

struct WideTransform : Transform {};

TEST_F(ResourcesTest, UiTemplatesTakeTheirRootTransformFromTheUiFactory) {
  Resources::registerTemplate("Ui/Panel", [](SceneObject&) {}, {.ui = true});
  Ref<SceneObject> plain = instantiate(Resources::load<Template>("Ui/Panel"));
  ASSERT_TRUE(plain);
  EXPECT_NE(dynamic_cast<RectTransform*>(&plain->transform()), nullptr) << "the engine installs the toolkit's";
  // Replaces the factory for later copies; the panel made before keeps the transform it has.
  Resources::setUiTransformFactory([] { return std::make_unique<WideTransform>(); });
  Ref<SceneObject> wide = instantiate(Resources::load<Template>("Ui/Panel"));
  ASSERT_TRUE(wide);
  EXPECT_NE(dynamic_cast<WideTransform*>(&wide->transform()), nullptr);
  EXPECT_EQ(dynamic_cast<WideTransform*>(&plain->transform()), nullptr);
}

}  // namespace
