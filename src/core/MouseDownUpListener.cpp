/*
 * Turns the two pointer callbacks into signals without arguments, so subscribers do not receive
 * the pointer event.
 */
#include "core/MouseDownUpListener.h"

namespace game {

void MouseDownUpListener::onPointerDown(engine::PointerEvent& /*event*/) { onMouseDown.invoke(); }

void MouseDownUpListener::onPointerUp(engine::PointerEvent& /*event*/) { onMouseUp.invoke(); }

}  // namespace game
