// Stage pictures and the layered backdrop: the picture loader's three sources, the director's
// block-by-block growth and the random pick of a director.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "battle/units/BackgroundImageLoader.h"
#include "battle/units/BattlegroundBlock.h"
#include "battle/units/BattlegroundDirector.h"
#include "battle/units/BattlegroundDynamic.h"
#include "battle/units/MetaBattleground.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/config/LevelAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ForceRandom.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "ui/LayoutFitters.h"

namespace {

using namespace game;
using engine::Vector3;
namespace fs = std::filesystem;

/// The start of a PNG file: enough for its size to be read.
std::vector<std::uint8_t> pngOfSize(std::uint32_t w, std::uint32_t h) {
  // The signature and the start of the IHDR chunk, with its announced length of 13, take 16 bytes,
  // so the width and height that follow land where a PNG reader looks for them.
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores both numbers with the highest byte first, hence the shift from 24 down to 0: 300
  // goes out as 0, 0, 1, 44.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  // Five more bytes complete the announced 13: four for the width, four for the height, and these.
  // No checksum or pixel data follows, so a reader that goes beyond the header cannot use the
  // result.
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

// Only the image id is set, so a test built on this must not depend on other level fields, which
// keep their defaults.
LevelAsset levelWithImage(std::string id) {
  LevelAsset level;
  level.imageId = std::move(id);
  return level;
}

// ---- Stage picture loader -----------------------------------------------------------------------

class StageImageTest : public engine::testing::Fixture {
 protected:
  // The engine's data folder is pointed at the test's own one. stored() builds its paths from the
  // same member, so the files a test writes are the files the loader finds.
  engine::EngineConfig config() const override {
    engine::EngineConfig c = Fixture::config();
    c.persistentDataPath = dataFolder;
    return c;
  }
  void SetUp() override {
    // Process ids can come round again, so files left by an aborted run are cleared first. The
    // folder stands again before the base fixture starts up.
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
    Fixture::SetUp();
    engine::Ref<engine::SceneObject> frame = engine::SceneObject::createUi("Frame");
    engine::rectOf(*frame)->setSizeDelta({1080, 1920});
    engine::Ref<engine::SceneObject> picture = engine::SceneObject::createUi("Picture", &frame->transform());
    // The picture starts square. An aspect of 2 or 3 seen later can therefore only come from
    // fitting it to a loaded image.
    engine::rectOf(*picture)->setSizeDelta({10, 10});
    // The loader is kept as a plain pointer and used long after the local Refs here are gone; it
    // relies on the scene keeping the picture object until TearDown.
    loader = &picture->addComponent<BackgroundImageLoader>();
    loader->image = engine::Ref<engine::Image>(picture->addComponent<engine::Image>());
    ImageSizeFitter& fitter = picture->addComponent<ImageSizeFitter>();
    fitter.autoFit = false;
    fitter.wireDefaults();
    loader->sizeFitter = engine::Ref<ImageSizeFitter>(fitter);
  }
  // The reverse of SetUp: the engine goes down first, and only then is the folder it was given
  // removed.
  void TearDown() override {
    Fixture::TearDown();
    fs::remove_all(dataFolder);
  }
  // Gives the full path of a picture file as the tests expect the loader to form it: data folder,
  // stage image folder, file name. The download test compares the save target with it.
  std::string stored(const std::string& fileName) const {
    return (fs::path(dataFolder) / std::string(Texts::stageImageFolder) / fileName).string();
  }
  void store(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const {
    // SetUp creates the data folder only, so the image folder below it has to be made before the
    // first write.
    fs::create_directories(fs::path(stored(fileName)).parent_path());
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on,
    // so later failures in it may just follow from the missing file.
    ASSERT_TRUE(engine::Files::writeAllBytes(stored(fileName), bytes));
  }
  /// The shown picture's size, or (0, 0) for none.
  engine::Vector2 shown() const {
    const auto& sprite = loader->image->sprite();
    return sprite ? engine::Vector2{sprite->rect().width, sprite->rect().height} : engine::Vector2{};
  }
  // Measures the loader's own object, which SetUp names Picture, and not its parent named Frame.
  engine::Vector2 frameSize() const { return engine::rectOf(loader->object())->sizeDelta(); }
  /// The trace lines of one call of the loader.
  std::vector<std::string> tracedLoad(const std::string& id) {
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_stage_image_trace.jsonl";
    // The trace is opened just before the load, so nothing from SetUp or from storing files gets
    // into the result. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(engine::trace::open(path));
    loader->load(levelWithImage(id));
    // Closed before the file is read back, so that the lines are complete on disk.
    engine::trace::close();
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The input stream is still open here, which POSIX allows. Removing the file lets the next
    // call start from nothing.
    fs::remove(path);
    return lines;
  }

  // The process id keeps test programs running side by side out of each other's files. As a member
  // initialiser it is set before SetUp and config() need it.
  const std::string dataFolder = ::testing::TempDir() + std::to_string(::getpid()) + "_stage_images";
  BackgroundImageLoader* loader = nullptr;
};

TEST_F(StageImageTest, ABuiltInPictureIsLoadedByTheRestOfItsIdAndTouchesNoFile) {
  std::shared_ptr<engine::Texture> texture = engine::Texture::fromEncoded(pngOfSize(300, 150), "forest");
  // Registered under the id without its marker. The loader has to build this same path, or it will
  // not find the texture.
  engine::Resources::add<engine::Texture>(ResourceLoader::joinPath({Texts::stageImageFolder, "forest"}), texture);
  // The decoy is 64 x 64 and the real picture 300 x 150, so the size check below would also reveal
  // the wrong source.
  store("@forest.png", pngOfSize(64, 64));  // a stored file of the whole id is never looked at
  EXPECT_TRUE(tracedLoad(std::string(Texts::stageImageBuiltInMarker) + "forest").empty());
  // Compares pointers: it must be the registered texture itself, not an equal copy.
  EXPECT_EQ(loader->image->sprite()->texture(), texture);
  EXPECT_EQ(shown(), (engine::Vector2{300, 150}));
  EXPECT_EQ(loader->image->sprite()->pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(frameSize().x / frameSize().y, 2) << "fitted to the picture's aspect";
  // A built-in picture loads without a message, while the stored and the downloaded one each log
  // an Info line with their id.
  EXPECT_FALSE(log().contains("[BackgroundImageLoader]"));
}

TEST_F(StageImageTest, AStoredPictureIsShownAtOnceWithoutADownload) {
  store("desert.png", pngOfSize(120, 40));
  EXPECT_TRUE(tracedLoad("desert").empty()) << "no download asked";
  EXPECT_EQ(shown(), (engine::Vector2{120, 40}));
  EXPECT_FLOAT_EQ(frameSize().x / frameSize().y, 3);
  // The count covers the whole test, so a second message naming the picture would fail here.
  EXPECT_EQ(log().count(engine::LogLevel::Info, "desert"), 1);
}

TEST_F(StageImageTest, AMissingPictureIsAskedForOnceAndStaysUnshown) {
  const std::vector<std::string> traced = tracedLoad("glacier");
  // Fatal on purpose, because the lines below read traced[0], which does not exist in an empty
  // list.
  ASSERT_EQ(traced.size(), 1u) << "one download";
  EXPECT_NE(traced[0].find(std::string(Texts::stageImageRemotePrefix) + "glacier.png"), std::string::npos);
  EXPECT_NE(traced[0].find(stored("glacier.png")), std::string::npos) << "saved where the loader looks";
  // This test never calls store(), and SetUp makes only the parent folder, so the image folder can
  // only have come from the load itself.
  EXPECT_TRUE(fs::is_directory(fs::path(dataFolder) / std::string(Texts::stageImageFolder)));
  EXPECT_EQ(log().count(engine::LogLevel::Info, "glacier"), 1);
  // Gives a late answer 30 frames to show up before the picture is checked.
  stepFrames(30);
  EXPECT_EQ(shown(), (engine::Vector2{})) << "the cloud store never answers";
}

TEST_F(StageImageTest, AnUnreadablePictureChangesNothing) {
  // A good picture is shown first, so that there is something the failed load could spoil.
  store("old.png", pngOfSize(50, 50));
  loader->load(levelWithImage("old"));
  const engine::Vector2 before = frameSize();
  // The file exists, so the loader takes the stored branch and fails only when it reads the
  // content, not by finding nothing.
  store("corrupt.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  loader->load(levelWithImage("corrupt"));
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "not a PNG or JPEG"), 1);
  EXPECT_EQ(shown(), (engine::Vector2{50, 50})) << "the picture shown before stays";
  EXPECT_EQ(frameSize(), before);
}

// ---- Layered backdrop ---------------------------------------------------------------------------

// Blocks 4 wide with their edges 2 either side of their position; the viewport spans 6.
void buildBlock(engine::SceneObject& root) {
  // Both edges are children of the block and move along with it: a block standing at 4 spans 2 to
  // 6.
  BattlegroundBlock& block = root.addComponent<BattlegroundBlock>();
  engine::Ref<engine::SceneObject> left = engine::SceneObject::create("EdgeLeft", &root.transform());
  left->transform().setLocalPosition({-2, 0, 0});
  engine::Ref<engine::SceneObject> right = engine::SceneObject::create("EdgeRight", &root.transform());
  right->transform().setLocalPosition({2, 0, 0});
  block.edgeLeft = engine::Ref<engine::Transform>(left->transform());
  block.edgeRight = engine::Ref<engine::Transform>(right->transform());
}

void buildViewports(engine::SceneObject& root) {
  BattlegroundDynamic& set = root.addComponent<BattlegroundDynamic>();
  // One pair of edges for each of the two layers the director test sets up. As children of the
  // root they follow whatever the set is attached to.
  for (int layer = 0; layer < 2; ++layer) {
    engine::Ref<engine::SceneObject> left = engine::SceneObject::create("Left", &root.transform());
    left->transform().setLocalPosition({-3, 0, 0});
    engine::Ref<engine::SceneObject> right = engine::SceneObject::create("Right", &root.transform());
    right->transform().setLocalPosition({3, 0, 0});
    set.listViewports.push_back({engine::Ref<engine::Transform>(left->transform()),
                                 engine::Ref<engine::Transform>(right->transform())});
  }
}

class BackdropTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    engine::Resources::registerTemplate("Test/Block", buildBlock);
    engine::Resources::registerTemplate("Test/Viewports", buildViewports);
    // One template for each id the background can pick. The id is captured by value because the
    // builder runs long after the loop has ended, and the name it sets is how the test tells the
    // directors apart.
    for (int id : {1, 2})
      engine::Resources::registerTemplate(
          ResourceLoader::joinPath({ResourcePaths::battlegroundDirectors, std::to_string(id)}),
          [id](engine::SceneObject& root) {
            root.setName("Director" + std::to_string(id));
            root.addComponent<BattlegroundDirector>();
          });
  }
  // World x of each block in list order. The expected rows rely on that order running from left to
  // right.
  static std::vector<float> positions(const std::vector<engine::Ref<BattlegroundBlock>>& layer) {
    std::vector<float> out;
    for (const auto& block : layer) out.push_back(block->transform().position().x);
    return out;
  }
};

TEST_F(BackdropTest, TheDirectorAddsOneBlockPerUpdateOnTheRightAndDropsThemOnTheLeft) {
  engine::Ref<engine::SceneObject> scaler = engine::SceneObject::create("Scaler");
  engine::Ref<engine::SceneObject> movingCamera = engine::SceneObject::create("MovingCamera");
  BattlegroundDirector& director = engine::SceneObject::create("Director")->addComponent<BattlegroundDirector>();
  director.scaler = engine::Ref<engine::Transform>(scaler->transform());
  // Half a second is exactly four steps of 0.125. Both are exact in binary, so no rounding can
  // shift an update into the next group of frames.
  director.updateInterval = 0.5f;
  // Both layers use the same template, which is why one expected row can serve for both.
  director.layerTemplates = {engine::Resources::loadTemplate<BattlegroundBlock>("Test/Block"),
                             engine::Resources::loadTemplate<BattlegroundBlock>("Test/Block")};
  director.viewportSetTemplate = engine::Resources::loadTemplate<BattlegroundDynamic>("Test/Viewports");
  director.transform().setPosition({0, 0, 0});
  director.init(movingCamera->transform());
  ASSERT_EQ(director.layers().size(), 2u);
  // The viewport already reaches from -3 to 3 and the block only from -2 to 2, yet init lays a
  // single block. Filling the view is left to the updates.
  EXPECT_EQ(positions(director.layers()[0]), std::vector<float>{0});
  EXPECT_EQ(director.viewportSet()->transform().parent(), &movingCamera->transform());

  // The camera jumps 10 ahead: the viewport spans 7 to 13, the only block ends at 2.
  movingCamera->transform().setPosition({10, 0, 0});
  // The viewport starts at 7, so block 0, ending at 2, is out of view from the first row on. It
  // still stays for three updates: an update adds on the right while the row ends short of 13, and
  // drops on the left only once the row ends at 14.
  const std::vector<std::vector<float>> expected = {
      {0, 4},         // one block per update, laid against the last one's right edge
      {0, 4, 8},      //
      {0, 4, 8, 12},  // now past the viewport's right end
      {4, 8, 12},     // the first block ends at 2, left of the viewport: it goes
      {8, 12},        // one per update on the left as well
      {8, 12},        // the block ending at 10 is still in view
  };
  for (const std::vector<float>& blocks : expected) {
    stepFrames(4, 0.125f);  // one update interval
    EXPECT_EQ(positions(director.layers()[0]), blocks);
    EXPECT_EQ(positions(director.layers()[1]), blocks) << "every layer alike";
  }
  std::vector<BattlegroundBlock*> live;
  // Each layer made four blocks and kept two. Searching the scene below the scaler also catches a
  // block that left its list but was never destroyed.
  scaler->getComponentsInChildren<BattlegroundBlock>(live);
  EXPECT_EQ(live.size(), 4u) << "the dropped blocks are destroyed";
}

TEST_F(BackdropTest, TheBackgroundPicksOneOfTwoDirectorsAtRandom) {
  for (int pick : {1, 2}) {
    // The two rolls lie near the ends of the range, so one must give the first director and the
    // other the second.
    engine::testing::forceRandom({pick == 1 ? 0.f : 0.99f});
    MetaBattleground& background = engine::SceneObject::create("Background")->addComponent<MetaBattleground>();
    // The director is created during this frame, not while the component is being added.
    step();
    std::vector<BattlegroundDirector*> directors;
    // The background of the first round is still in the scene in the second, so the search is
    // limited to the new one's children.
    background.object().getComponentsInChildren<BattlegroundDirector>(directors);
    ASSERT_EQ(directors.size(), 1u);
    EXPECT_EQ(directors[0]->object().name(), "Director" + std::to_string(pick));
    EXPECT_TRUE(directors[0]->layers().empty()) << "its init is left to the caller";
  }
}

}  // namespace
