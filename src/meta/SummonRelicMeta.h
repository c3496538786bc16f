#pragma once
// SummonRelicMeta: the lobby's relic-craft test object. While testCraftRelic is on (it is off
// unless a developer sets it), every craft takes the relic with id instead of a drawn one.
#include "core/SingletonBehaviour.h"

namespace game {

class SummonRelicMeta : public SingletonBehaviour<SummonRelicMeta> {
 public:
  bool testCraftRelic = false;
  int id = 0;
};

}  // namespace game
