/*
 * Loads the flag on the first question and answers from memory afterwards.
 */
#include "data/AdsFree.h"

#include <optional>

#include "core/PrefsArrayStore.h"
#include "data/Texts.h"
#include "engine/core/StaticRegistry.h"

namespace game {

namespace {
// Empty means not read yet, which differs from a stored false.
engine::StaticSlot<std::optional<bool>> cached("AdsFree");
}

bool isAdsFree() {
  std::optional<bool>& flag = cached.get();
  if (!flag) flag = PrefsArrayStore::GetBool(Texts::adsFreeKey, false);
  return *flag;
}

void setAdsFree(bool isAdsFree) {
  cached.get() = isAdsFree;
  PrefsArrayStore::SetBool(Texts::adsFreeKey, isAdsFree);
}

}  // namespace game
