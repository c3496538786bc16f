#pragma once
// ItemMapRelic: a hidden relic lying on the stage map. It holds only what the map's generator gives
// it here: the relic it stands for.
#include "engine/core/Object.h"

namespace game {

class RelicAsset;

class ItemMapRelic : public engine::Behaviour {
 public:
  virtual void setData(const RelicAsset* relicAsset) { relicAsset_ = relicAsset; }
  const RelicAsset* relicAsset() const { return relicAsset_; }

 private:
  const RelicAsset* relicAsset_ = nullptr;
};

}  // namespace game
