/*
 * Publishes one record of switches through a static slot and hands its forced game result to the
 * session recorder a little later.
 */
#include "core/Testing.h"

#include "core/InitScript.h"
#include "core/SceneObjectExtensions.h"
#include "core/SessionRecorder.h"
#include "engine/core/StaticRegistry.h"

namespace game {

namespace {
engine::StaticSlot<Testing*> registered("Testing.instance");
}

Testing* Testing::instance() { return registered.has() ? registered.get() : nullptr; }

void Testing::init() {
  registered.get() = this;
  if (InitScript* host = InitScript::instance()) {
    SceneObjectExtensions::invokeDelayed(*host, 0, [this] {
      // The switches are read when this runs, not at init, so the record must still exist then.
      if (gameResult)
        if (SessionRecorder* rec = SessionRecorder::instance()) rec->setLastGameResult(result);
    });
  }
}

}  // namespace game
