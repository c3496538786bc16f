#pragma once
// DraggableBlock: the base of a board piece the player could drag. It takes the engine's pointer
// events on its collider; a drag starts only for a block of the main player that can be dragged,
// and the base answers no to both, so no block is ever dragged.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Collider2D;
}

namespace game {

class DraggableBlock : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
 public:
  /// Squared world distance the pointer must move before a drag begins.
  static constexpr float DRAG_THRESHOLD = 0.12f;
  static constexpr std::size_t RAY_HIT_CAPACITY = 20;
  using RayHits = std::array<engine::Ref<engine::Collider2D>, RAY_HIT_CAPACITY>;

  /// The block being dragged, or none.
  static DraggableBlock* draggingOne();
  /// The ray hits shared by every block.
  static RayHits& rayHits();

  bool isDragging() const { return isDragging_; }

  // Pointer events on the block's collider.
  void onPointerDown(engine::PointerEvent& event) override;
  void onDrag(engine::PointerEvent& event) override;
  void onPointerUp(engine::PointerEvent& event) override;
  void onPointerClick(engine::PointerEvent& event) override;

 protected:
  /// The drag ends: no block is dragged and the shared ray hits are cleared.
  virtual void onEndDrag();
  /// A press: a block of the main player that can be dragged keeps the press position.
  virtual void onPointerDown();
  virtual void onDragSecondStep() {}
  virtual void onBeginDragStep() {}
  virtual void onDragFirstStep() {}
  virtual bool isBelongToMainPlayer() const { return false; }
  virtual void onClick() {}
  virtual bool canBeDragged() const { return false; }
  /// A pointer move: past the threshold the block becomes the dragged one, then both drag steps.
  virtual void onPointerDrag();

 private:
  engine::Vector2 pointer_{};
  engine::Vector2 pressPosition_{};
  bool isDragging_ = false;
};

}  // namespace game
