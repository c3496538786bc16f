// The board's pointer flow: the base block refuses every drag; a block of the main player
// that can be dragged starts only past the threshold and ends on release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "battle/units/DraggableBlock.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"

namespace {

using namespace game;
using engine::Vector2;

struct Journal {
  std::vector<std::string> lines;
};

// The base's answers, or a block the main player may drag.
class ProbeBlock : public DraggableBlock {
 public:
  Journal* journal = nullptr;
  bool playable = false;

 protected:
  bool isBelongToMainPlayer() const override { return playable; }
  bool canBeDragged() const override { return playable; }
  void onBeginDragStep() override { journal->lines.push_back("begin"); }
  void onDragFirstStep() override { journal->lines.push_back("first"); }
  void onDragSecondStep() override { journal->lines.push_back("second"); }
  void onClick() override { journal->lines.push_back("click"); }
  void onEndDrag() override {
    journal->lines.push_back("end");
    DraggableBlock::onEndDrag();
  }
};

class BoardPiecesTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    engine::SceneObject& cam = *engine::SceneObject::create("Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<engine::Camera>();  // 192 pixels a world unit on the design screen
    BattleSession::calculateScreenToWorldFactor();
  }
  ProbeBlock& block(bool playable) {
    engine::SceneObject& obj = *engine::SceneObject::create("Block");
    obj.addComponent<engine::BoxCollider2D>().setSize({4, 4});
    ProbeBlock& b = obj.addComponent<ProbeBlock>();
    b.journal = &journal;
    b.playable = playable;
    return b;
  }
  void dragBy(Vector2 pixels) {
    input().drag({540, 960}, Vector2{540, 960} + pixels, 0.05f);
    stepFrames(8);
  }
  Journal journal;
};

TEST_F(BoardPiecesTest, OnlyAPlayableBlockIsDraggedAndOnlyPastTheThreshold) {
  ProbeBlock& inert = block(false);
  dragBy({300, 0});
  EXPECT_EQ(DraggableBlock::draggingOne(), nullptr);
  EXPECT_FALSE(inert.isDragging());
  EXPECT_EQ(journal.lines, std::vector<std::string>{"click"}) << "the base refuses the drag: the release is a click";
  engine::destroyImmediate(inert.object());

  journal.lines.clear();
  block(true);
  // 0.12 squared world units is about 66 pixels here: 40 pixels stay below it.
  dragBy({40, 0});
  EXPECT_EQ(journal.lines, std::vector<std::string>{"click"}) << "below the threshold a release is a click";
  journal.lines.clear();
  dragBy({300, 0});
  EXPECT_EQ(journal.lines[0], "begin");
  EXPECT_EQ(journal.lines[1], "first");
  EXPECT_EQ(journal.lines[2], "second");
  EXPECT_EQ(journal.lines.back(), "end");
  EXPECT_EQ(DraggableBlock::draggingOne(), nullptr) << "released";
}

}  // namespace
