#pragma once
// PoolingData: a pooling request set up on scenes and templates: which template, where pulled
// copies go, whether each context gets a pool of its own, and the sound of a pull.
#include "core/ObjectPooler.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/SoundBuilder.h"

namespace game {

struct PoolingData {
  PoolDepotType depotType = PoolDepotType::Self;
  /// One pool per pair of template and context instead of one per template.
  bool useSeparatePoolers = false;
  engine::Ref<engine::Transform> separateContext;
  /// The template to pool.
  engine::Asset<engine::Template> templateAsset;
  SoundBuilder pullingSound;

  void setSeparateContext(engine::Transform& context) { separateContext = engine::Ref<engine::Transform>(context); }
};

}  // namespace game
