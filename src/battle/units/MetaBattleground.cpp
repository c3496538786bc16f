/*
 * Starting the behaviour runs init, which draws a template id and instantiates that director under
 * this object's transform.
 */
#include "battle/units/MetaBattleground.h"

#include "battle/units/BattlegroundDirector.h"
#include "core/ResourceLoader.h"
#include "engine/core/Random.h"

namespace game {

void MetaBattleground::start() { init(); }

engine::Ref<BattlegroundDirector> MetaBattleground::init() {
  // The upper bound is exclusive: with directorCount 2 the call is range(1, 3), which gives 1 or
  // 2.
  const int id = engine::Random::range(1, directorCount + 1);
  return engine::instantiate(ResourceLoader::getTemplateBattlegroundDirector(id), &transform());
}

}  // namespace game
