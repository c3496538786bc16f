/*
 * Stores the pointer position from each engine event, then runs the overridable steps that take no
 * event. One static slot names the dragged block and another holds ray hits, so both are shared by
 * all blocks.
 */
#include "battle/units/DraggableBlock.h"

#include "battle/BattleSession.h"
#include "engine/core/StaticRegistry.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<DraggableBlock>> dragging{"DraggableBlock.draggingOne"};
engine::StaticSlot<DraggableBlock::RayHits> hits{"DraggableBlock.rayHits"};
}  // namespace

DraggableBlock* DraggableBlock::draggingOne() { return dragging.has() ? dragging.get().get() : nullptr; }

DraggableBlock::RayHits& DraggableBlock::rayHits() { return hits.get(); }

void DraggableBlock::onPointerDown(engine::PointerEvent& event) {
  pointer_ = event.position;
  onPointerDown();
}

void DraggableBlock::onDrag(engine::PointerEvent& event) {
  pointer_ = event.position;
  onPointerDrag();
}

void DraggableBlock::onPointerUp(engine::PointerEvent& /*event*/) {
  if (isDragging_ && isBelongToMainPlayer()) onEndDrag();
}

void DraggableBlock::onPointerClick(engine::PointerEvent& /*event*/) {
  if (!isDragging_) onClick();
}

void DraggableBlock::onEndDrag() {
  dragging.get() = nullptr;
  rayHits().fill(nullptr);
}

void DraggableBlock::onPointerDown() {
  if (isBelongToMainPlayer() && canBeDragged()) pressPosition_ = pointer_;
}

void DraggableBlock::onPointerDrag() {
  if (!isBelongToMainPlayer()) return;
  if (!isDragging_) {
    if (!canBeDragged()) return;
    const engine::Vector2 delta = (pointer_ - pressPosition_) * BattleSession::screenToWorldFactor();
    // The threshold is compared with the squared length, which saves a root: a move of (0.3, 0.1)
    // gives 0.10 and waits, while (0.3, 0.2) gives 0.13 and starts the drag.
    if (delta.x * delta.x + delta.y * delta.y < DRAG_THRESHOLD) return;
    // Set before onBeginDragStep, so an override of that step already finds this block through
    // draggingOne.
    dragging.get() = engine::Ref<DraggableBlock>(*this);
    onBeginDragStep();
  }
  isDragging_ = true;
  onDragFirstStep();
  onDragSecondStep();
}

}  // namespace game
