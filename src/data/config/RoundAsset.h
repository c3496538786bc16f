#pragma once
// Tile pictures of a round map (a declared content type).
#include <vector>

#include "data/config/ResourceRef.h"

namespace game {

class RoundAsset {
 public:
  SpriteRef bg;
  SpriteRef wall;
  SpriteRef connector;
  TemplateRef emptyPrefab;
  std::vector<SpriteRef> floor;
  std::vector<TemplateRef> decor;
};

}  // namespace game
