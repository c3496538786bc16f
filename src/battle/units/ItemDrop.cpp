#include "battle/units/ItemDrop.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

void ItemDrop::dropItem(std::function<void()> action) {
  transform().setLocalScale({0, 0, 0});
  engine::tween::scale(transform(), 1.f, popSeconds).setEase(engine::tween::Ease::OutQuart).setLink(object());
  startRoutine(runAfterDelay(std::move(action)));
}

engine::Routine ItemDrop::runAfterDelay(std::function<void()> action) {
  co_await engine::seconds(actionDelay);
  if (action) action();
}

}  // namespace game
