#include "battle/units/BuildingBonFire.h"

#include "battle/CurrentInstance.h"

namespace game {

namespace {
CurrentInstance<BuildingBonFire> current("BuildingBonFire.instance");
}

BuildingBonFire* BuildingBonFire::instance() { return current.get(); }

void BuildingBonFire::awake() { current.set(*this); }

void BuildingBonFire::onDestroy() { current.clear(this); }

}  // namespace game
