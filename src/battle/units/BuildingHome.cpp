#include "battle/units/BuildingHome.h"

#include "battle/CurrentInstance.h"

namespace game {

namespace {
CurrentInstance<BuildingHome> current("BuildingHome.instance");
}

BuildingHome* BuildingHome::instance() { return current.get(); }

void BuildingHome::awake() { current.set(*this); }

void BuildingHome::onDestroy() { current.clear(this); }

}  // namespace game
