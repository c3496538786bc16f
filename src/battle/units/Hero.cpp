#include "battle/units/Hero.h"

#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<Hero>> current("Hero.instance");
}

Hero* Hero::instance() { return current.has() ? current->get() : nullptr; }

void Hero::awake() { current.get() = engine::Ref<Hero>(*this); }

void Hero::onDestroy() {
  if (instance() == this) current.get() = {};
}

}  // namespace game
