#pragma once
// What a backend draws for the world: one item per live renderer, ordered per camera.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Renderer;

struct WorldDrawItem {
  Renderer* renderer = nullptr;
  int sortingLayer = 0;  // index in SortingLayers draw order
  int sortingOrder = 0;
  Vector3 position{};
  int layer = 0;         // object layer, for culling masks
  InstanceId id = 0;     // creation order
};

/// Draw order for one camera: sorting layer, sorting order, farther from the camera first, then
/// creation order. Distance is measured along the view direction (+z).
bool drawsBefore(const WorldDrawItem& a, const WorldDrawItem& b, Vector3 cameraPosition);
void sortForCamera(std::vector<WorldDrawItem>& items, Vector3 cameraPosition);

}  // namespace engine
