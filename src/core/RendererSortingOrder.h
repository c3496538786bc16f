#pragma once
// RendererSortingOrder: keeps its object's renderer (of any kind) on a sorting layer and order,
// once a frame, while updateEveryFrame is on; while it is off the renderer is never touched.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

/// Puts renderer on layerName (unless empty) and order, touching only what differs. A layer name
/// that is not defined counts as the default layer, so it is reported once, not every frame.
void keepSorting(engine::Renderer& renderer, std::string_view layerName, int order);

class RendererSortingOrder : public engine::Behaviour {
 public:
  /// Left alone when empty.
  std::string layerName;
  int order = 0;
  bool updateEveryFrame = false;

  void applySorting();

 protected:
  void awake() override;
  void update() override;

 private:
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace game
