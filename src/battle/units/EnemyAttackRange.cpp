/*
 * Tracks which heroes stand in a trigger and searches them for the nearest. Enter and exit
 * contacts maintain the list, and the search only reads it, skipping heroes that no longer exist.
 */
#include "battle/units/EnemyAttackRange.h"

#include <algorithm>

#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "engine/world/Collider2D.h"

namespace game {

Hero* EnemyAttackRange::findHeroTargetNearestInRange() const {
  const engine::Vector3 from = object().transform().position();
  Hero* nearest = nullptr;
  float nearestDistance = 0;
  for (const engine::Ref<Hero>& ref : listHero) {
    Hero* hero = ref.get();
    if (!hero) continue;
    const float distance = engine::Vector3::distance(hero->object().transform().position(), from);
    if (!nearest || distance < nearestDistance) {
      nearest = hero;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void EnemyAttackRange::onTriggerEnter2D(engine::Collider2D& other) {
  if (!other.object().compareTag(Texts::heroTag)) return;
  Hero* hero = other.object().getComponentInParent<Hero>();
  if (!hero) return;
  // A hero with several colliders enters once for each, so a listed hero is not added again.
  if (std::none_of(listHero.begin(), listHero.end(), [hero](const engine::Ref<Hero>& h) { return h.get() == hero; }))
    listHero.emplace_back(*hero);
}

void EnemyAttackRange::onTriggerExit2D(engine::Collider2D& other) {
  if (!other.object().compareTag(Texts::heroTag)) return;
  const Hero* hero = other.object().getComponentInParent<Hero>();
  // Each exit also sweeps out entries whose hero is gone, since those may never send an exit of
  // their own.
  std::erase_if(listHero, [hero](const engine::Ref<Hero>& h) { return !h || h.get() == hero; });
}

}  // namespace game
