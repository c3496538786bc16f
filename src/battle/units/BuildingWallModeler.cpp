/*
 * Pops the listed segments in one by one, each shrunk to zero at once so that it stays unseen
 * until its own delay is over.
 */
#include "battle/units/BuildingWallModeler.h"

#include "engine/tween/Tween.h"

namespace game {

void BuildingWallModeler::showAppearanceEffect() {
  float delay = 0;
  for (const engine::Ref<engine::SceneObject>& listed : listSegment) {
    if (engine::SceneObject* segment = listed.get()) {
      engine::Transform& t = segment->transform();
      t.setLocalScale({0, 0, 0});
      engine::tween::scale(t, 1.f, appearanceDuration)
          .setEase(engine::tween::Ease::OutBack)
          .setDelay(delay)
          .setLink(*segment);
    }
    // Grows for an empty entry too, so the delay follows the index: index 10 starts at 0.3 s.
    delay += appearanceStagger;
  }
}

}  // namespace game
