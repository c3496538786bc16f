#pragma once
// The grade sprites of a hero card (frame and ribbon), looked up in the configuration's maps.
#include <memory>

#include "data/config/PersistenceAsset.h"
#include "data/config/QualityGrade.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game::HeroGradeSprites {

/// The map's sprite for the grade on the image; nothing when either is missing.
template <class Map>
void apply(const engine::Ref<engine::Image>& image, const Map& map, QualityGrade grade) {
  engine::Image* i = image.get();
  if (!i) return;
  const auto found = map.find(grade);
  if (found != map.end()) i->setSprite(found->second.load());
}

inline void applyFrame(const engine::Ref<engine::Image>& image, QualityGrade grade) {
  if (PersistenceAsset* assets = PersistenceAsset::instance()) apply(image, assets->mapHeroCardGrade, grade);
}
inline void applyRibbon(const engine::Ref<engine::Image>& image, QualityGrade grade) {
  if (PersistenceAsset* assets = PersistenceAsset::instance()) apply(image, assets->mapRibbonGrade, grade);
}

}  // namespace game::HeroGradeSprites
