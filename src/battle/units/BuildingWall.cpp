#include "battle/units/BuildingWall.h"

#include "battle/CurrentInstance.h"

namespace game {

namespace {
CurrentInstance<BuildingWall> current("BuildingWall.instance");
}

BuildingWall* BuildingWall::instance() { return current.get(); }

void BuildingWall::awake() { current.set(*this); }

void BuildingWall::onDestroy() { current.clear(this); }

}  // namespace game
