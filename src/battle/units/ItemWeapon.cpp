/*
 * Loads a blade model by upgrade tier when the pick-up wakes, and turns each hero contact into a
 * popup request that the queue answers later.
 */
#include "battle/units/ItemWeapon.h"

#include <string>

#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/world/Collider2D.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"

namespace game {

void ItemWeapon::awake() {
  const int tier = HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradeMelee);
  const engine::Asset<engine::Template> blade =
      engine::Resources::load<engine::Template>(ResourceLoader::joinPath({Texts::heroBladePath, std::to_string(tier)}));
  if (!blade) return;  // the missing template is logged by the engine
  engine::Transform* parent = weaponContainer.get();
  engine::instantiate(blade, parent ? parent : &transform());
}

void ItemWeapon::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().tag() != Texts::heroTag) return;
  MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
  if (!queue) return;
  // The queue may run the lambda after this contact has ended, so it captures a Ref instead of the
  // bare pointer. The item and the canvas are both checked at that moment, and an empty popup is
  // returned if either is gone.
  const engine::Ref<ItemWeapon> self(*this);
  queue->enqueue(
      [self]() -> engine::Ref<Popup> {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!self || !canvas) return {};
        return canvas->showPopupCollectWeaponInGame(self);
      },
      true);
}

}  // namespace game
