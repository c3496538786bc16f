/*
 * Keeps one static list for all handlers and offers each Escape press to its last entry alone, so
 * older listeners wait until the newer ones are gone.
 */
#include "core/BackPressHandler.h"

#include <algorithm>

#include "engine/core/StaticRegistry.h"
#include "engine/platform/Input.h"

namespace game {

namespace {
// Oldest registration first. Listeners unregister themselves when disabled, so no entry outlives
// its listener.
engine::StaticSlot<std::vector<IBackPressListener*>> registered("BackPressHandler.listeners");
}

void BackPressHandler::addListener(IBackPressListener* listener) {
  auto& list = registered.get();
  if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

// Does nothing when the listener is not in the list, for example after a handled press dropped it.
void BackPressHandler::removeListener(IBackPressListener* listener) { std::erase(registered.get(), listener); }

const std::vector<IBackPressListener*>& BackPressHandler::listeners() { return registered.get(); }

void BackPressHandler::update() {
  if (!engine::Input::getKeyDown(engine::KeyCode::Escape)) return;
  auto& list = registered.get();
  // back() on an empty vector is undefined, so this test must come first.
  if (list.empty()) return;
  if (list.back()->onBackPress()) list.pop_back();
}

}  // namespace game
