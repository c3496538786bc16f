#pragma once
// SortingRenderer: the sorting target of a model part drawn by any renderer on its object.
#include "battle/units/SortingOrderAdapter.h"
#include "engine/world/Renderer.h"

namespace game {

class SortingRenderer : public SortingOrderAdapter<engine::Renderer> {};

}  // namespace game
