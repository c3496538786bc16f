#pragma once
// BattlegroundDirector: an endless side-scrolling backdrop. Each layer repeats its own block
// template edge to edge; every update interval (engine time) a layer gains one block on the right
// when its viewport has passed its last block, or else drops its first block once the viewport has
// left it. The backdrop grows only to the right.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"

namespace game {

class BattlegroundBlock;
class BattlegroundDynamic;

class BattlegroundDirector : public engine::Behaviour {
 public:
  /// Seconds of engine time between two view updates.
  float updateInterval = 1;
  /// Parent of every block.
  engine::Ref<engine::Transform> scaler;
  /// One template per layer; layer i always repeats template i.
  std::vector<engine::TemplateOf<BattlegroundBlock>> layerTemplates;
  /// The viewport set that travels with the moving camera.
  engine::TemplateOf<BattlegroundDynamic> viewportSetTemplate;

  /// Per layer, its live blocks from left to right.
  const std::vector<std::vector<engine::Ref<BattlegroundBlock>>>& layers() const { return layers_; }
  BattlegroundDynamic* viewportSet() const { return viewportSet_.get(); }

  /// Builds the first block of each layer, puts a viewport set under movingCamera at the
  /// director's position and starts the view updates.
  void init(engine::Transform& movingCamera);
  /// One update of every layer.
  void updateView();

 private:
  engine::Routine runViewUpdates();
  void updateLayer(std::size_t index);

  std::vector<std::vector<engine::Ref<BattlegroundBlock>>> layers_;
  engine::Ref<BattlegroundDynamic> viewportSet_;
};

}  // namespace game
