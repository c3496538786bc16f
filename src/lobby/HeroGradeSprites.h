#pragma once
// The grade sprites of a hero card (frame and ribbon), looked up in the configuration's maps;
// without art the image is a plain rectangle in the grade's colour.
#include <memory>

#include "data/config/PersistenceAsset.h"
#include "data/config/QualityGrade.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"

namespace game::HeroGradeSprites {

/// The map's sprite for the grade on the image, or the grade's colour when there is no sprite.
template <class Map>
void apply(const engine::Ref<engine::Image>& image, const Map& map, QualityGrade grade) {
  engine::Image* i = image.get();
  if (!i) return;
  const auto found = map.find(grade);
  if (found != map.end()) i->setSprite(found->second.load());
  i->setColor(i->sprite() ? Palette::label : Palette::grade(static_cast<int>(grade)));
}

inline void applyFrame(const engine::Ref<engine::Image>& image, QualityGrade grade) {
  PersistenceAsset* assets = PersistenceAsset::instance();
  apply(image, assets ? assets->mapHeroCardGrade : decltype(assets->mapHeroCardGrade){}, grade);
}
inline void applyRibbon(const engine::Ref<engine::Image>& image, QualityGrade grade) {
  PersistenceAsset* assets = PersistenceAsset::instance();
  apply(image, assets ? assets->mapRibbonGrade : decltype(assets->mapRibbonGrade){}, grade);
}

}  // namespace game::HeroGradeSprites
