// The parts of the effect holders that do not depend on the effect enumeration.
#include "battle/EffectBehaviourSingle.h"

#include "battle/BattleSession.h"
#include "battle/Texts.h"
#include "core/ResourceLoader.h"
#include "engine/io/Template.h"

namespace game::detail {

// Defined here so that the template header does not have to include the battle session.
TzGetter<float> sessionTimeGetter() { return BattleSession::timeGetter(); }

TzGetter<float> sessionDeltaTimeGetter() { return BattleSession::deltaTimeGetter(); }

engine::Ref<engine::SceneObject> makeEffectMarker(engine::Transform& parent, std::string_view typeName) {
  const engine::Asset<engine::Template> markerTemplate =
      engine::Resources::load<engine::Template>(ResourceLoader::joinPath({Texts::effectMarkerFolder, typeName}));
  // The empty Ref makes setMarkerVisible store no entry, so the next activation tries the load
  // again.
  if (!markerTemplate) return {};
  engine::Ref<engine::SceneObject> marker = engine::instantiate(markerTemplate, &parent);
  if (engine::SceneObject* m = marker.get()) {
    m->transform().setLocalPosition({0, 0, 0});
    m->transform().setLocalScale({1, 1, 1});
  }
  return marker;
}

// Destruction waits for the end of the frame, so switching the marker off first hides it at once.
void dropEffectMarker(engine::SceneObject& marker) {
  marker.setActive(false);
  engine::destroy(marker);
}

}  // namespace game::detail
