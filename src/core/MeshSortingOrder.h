#pragma once
// MeshSortingOrder: keeps its object's renderer on a sorting layer and order, putting them back
// each frame wherever other code changed them.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

class MeshSortingOrder : public engine::Behaviour {
 public:
  std::string layerName = "Default";
  int order = 0;

 protected:
  void awake() override;
  void update() override;

 private:
  void apply();
  engine::Ref<engine::Renderer> meshRenderer_;
};

}  // namespace game
